#ifndef Pavix_LineNumberAereaWidgetH
#define Pavix_LineNumberAereaWidgetH

#include <QWidget>

namespace Pavix {

class TextEditorExtended;

/*! Line-number gutter of a TextEditorExtended; the editor paints it. */
class LineNumberAereaWidget : public QWidget {
	Q_OBJECT
public:
	explicit LineNumberAereaWidget(TextEditorExtended * editor);

	QSize sizeHint() const override;

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	TextEditorExtended * m_editor;
};

} // namespace Pavix

#endif // Pavix_LineNumberAereaWidgetH
