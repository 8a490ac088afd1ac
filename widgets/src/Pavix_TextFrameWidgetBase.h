#ifndef Pavix_TextFrameWidgetBaseH
#define Pavix_TextFrameWidgetBaseH

#include <memory>

#include <QWidget>

class QPainter;
class QTextDocument;

namespace Pavix {

/*! Widget that owns a text document and paints through drawFrame(). */
class TextFrameWidgetBase : public QWidget {
	Q_OBJECT
public:
	explicit TextFrameWidgetBase(QWidget * parent = nullptr);
	~TextFrameWidgetBase() override;

	/*! Lays out and draws the content into rect. */
	virtual void drawFrame(QPainter * painter, const QRectF & rect) = 0;

protected:
	void paintEvent(QPaintEvent * event) override;

	/*! Its default font is the widget's font at construction. */
	std::unique_ptr<QTextDocument>	m_textDocument;
};

} // namespace Pavix

#endif // Pavix_TextFrameWidgetBaseH
