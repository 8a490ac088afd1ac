#ifndef Pavix_SignalingTextEditH
#define Pavix_SignalingTextEditH

#include <QTextEdit>

class QAction;

namespace Pavix {

/*! Text edit that reports losing the focus as a finished edit.

	While it has the focus, the shortcuts of the enabled actions added to it (QWidget::addAction)
	act here first: it claims their keys before the window's shortcuts are looked at and
	triggers the action on the key press, so a window action with the same key neither fires
	nor makes the key ambiguous.
*/
class SignalingTextEdit : public QTextEdit {
	Q_OBJECT
public:
	explicit SignalingTextEdit(QWidget * parent = nullptr);

	bool event(QEvent * event) override;

signals:
	void editingFinished();

protected:
	void focusOutEvent(QFocusEvent * event) override;
	void keyPressEvent(QKeyEvent * event) override;

private:
	/*! The enabled action of this edit whose shortcut is the key of the event, or null. */
	QAction * actionForKey(const QKeyEvent * event) const;
};

} // namespace Pavix

#endif // Pavix_SignalingTextEditH
