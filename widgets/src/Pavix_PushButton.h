#ifndef Pavix_PushButtonH
#define Pavix_PushButtonH

#include <QPushButton>

namespace Pavix {

/*! A flat, checkable push button that reports Ctrl+left clicks separately. */
class PushButton : public QPushButton {
	Q_OBJECT
public:
	explicit PushButton(QWidget * parent = nullptr);

signals:
	void controlClicked();

protected:
	void mousePressEvent(QMouseEvent * event) override;
};

} // namespace Pavix

#endif // Pavix_PushButtonH
