#ifndef Pavix_PanelBaseH
#define Pavix_PanelBaseH

#include <QScrollArea>

namespace Pavix {

/*! Scroll-area base class for panel contents. */
class PanelBase : public QScrollArea {
	Q_OBJECT
public:
	explicit PanelBase(QWidget * parent = nullptr) : QScrollArea(parent) {}
};

} // namespace Pavix

#endif // Pavix_PanelBaseH
