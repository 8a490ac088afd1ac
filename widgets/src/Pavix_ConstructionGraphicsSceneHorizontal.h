#ifndef Pavix_ConstructionGraphicsSceneHorizontalH
#define Pavix_ConstructionGraphicsSceneHorizontalH

#include "Pavix_ConstructionGraphicsSceneBase.h"

namespace Pavix {

/*! Layers side by side from left to right, dimension chains below the wall. */
class ConstructionGraphicsSceneHorizontal : public ConstructionGraphicsSceneBase {
	Q_OBJECT
public:
	ConstructionGraphicsSceneHorizontal(bool onScreen, QPaintDevice * device, QObject * parent);

	/*! pixel rows of the wall's upper and lower cut edge */
	int		m_wallTop = 0;
	int		m_wallBottom = 0;

protected:
	void calculatePositions() override;
	void drawDimensions() override;
	void drawWall() override;
	void drawMarkerLines() override;
	void drawMarkerArea() override;
};

} // namespace Pavix

#endif // Pavix_ConstructionGraphicsSceneHorizontalH
