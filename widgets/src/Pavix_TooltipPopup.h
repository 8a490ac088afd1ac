#ifndef Pavix_TooltipPopupH
#define Pavix_TooltipPopupH

#include <QWidget>
#include <QColor>

class QLabel;

namespace Pavix {

/*! The frameless, translucent bubble window of a TooltipPopupController. */
class TooltipPopup : public QWidget {
public:
	explicit TooltipPopup(QWidget * parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

	QLabel *	m_label = nullptr;
	QColor		m_backgroundColor;
	QColor		m_borderColor;

protected:
	void paintEvent(QPaintEvent * event) override;
};

} // namespace Pavix

#endif // Pavix_TooltipPopupH
