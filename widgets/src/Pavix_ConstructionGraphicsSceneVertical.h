#ifndef Pavix_ConstructionGraphicsSceneVerticalH
#define Pavix_ConstructionGraphicsSceneVerticalH

#include "Pavix_ConstructionGraphicsSceneBase.h"

namespace Pavix {

/*! Layers stacked, the first layer of the list at the bottom, dimension chains right of the wall. */
class ConstructionGraphicsSceneVertical : public ConstructionGraphicsSceneBase {
	Q_OBJECT
public:
	ConstructionGraphicsSceneVertical(bool onScreen, QPaintDevice * device, QObject * parent);

	/*! pixel columns of the wall's left and right cut edge */
	int		m_wallLeft = 0;
	int		m_wallRight = 0;

protected:
	void calculatePositions() override;
	void drawDimensions() override;
	void drawWall() override;
	void drawMarkerLines() override;
	void drawMarkerArea() override;
};

} // namespace Pavix

#endif // Pavix_ConstructionGraphicsSceneVerticalH
