#ifndef Pavix_PanelButtonH
#define Pavix_PanelButtonH

#include <QToolButton>

namespace Pavix {

/*! Thin checkable arrow button at a window edge that opens (checked) and closes a panel. */
class PanelButton : public QToolButton {
public:
	enum Direction {
		North = 0,
		South = 1,
		East = 2,
		West = 3
	};

	PanelButton(QWidget * parent, Direction direction);

	void retranslateUi();
	Direction direction() const { return m_direction; }

private:
	Direction m_direction;
};

} // namespace Pavix

#endif // Pavix_PanelButtonH
