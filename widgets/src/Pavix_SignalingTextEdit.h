#ifndef Pavix_SignalingTextEditH
#define Pavix_SignalingTextEditH

#include <QTextEdit>

namespace Pavix {

/*! Text edit that reports losing the focus as a finished edit. */
class SignalingTextEdit : public QTextEdit {
	Q_OBJECT
public:
	explicit SignalingTextEdit(QWidget * parent = nullptr);

signals:
	void editingFinished();

protected:
	void focusOutEvent(QFocusEvent * event) override;
};

} // namespace Pavix

#endif // Pavix_SignalingTextEditH
