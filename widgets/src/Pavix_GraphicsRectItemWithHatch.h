#ifndef Pavix_GraphicsRectItemWithHatchH
#define Pavix_GraphicsRectItemWithHatchH

#include <QGraphicsRectItem>
#include <QPen>

#include "Pavix_ConstructionLayer.h"

namespace Pavix {

/*! Rectangle of one layer (or of the area marker) with fill, outline and hatching.
	A selected item shows a thick black outline instead of the dashed selection frame.
*/
class GraphicsRectItemWithHatch : public QGraphicsRectItem {
public:
	GraphicsRectItemWithHatch(HatchingType type, double distance);
	~GraphicsRectItemWithHatch() override;

	const QPen & hatchPen() const { return m_hatchPen; }
	/*! Stores the pen and schedules a repaint. */
	void setHatchPen(const QPen & pen);
	/*! Passed to the insulation hatching; no repaint. */
	void setRotated(bool rotated) { m_rotated = rotated; }

	HatchingType hatchingType() const { return m_hatchingType; }
	double hatchDistance() const { return m_hatchDistance; }
	bool rotated() const { return m_rotated; }

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

private:
	HatchingType	m_hatchingType;
	/*! Line distance in pixels. */
	double			m_hatchDistance;
	QPen			m_hatchPen;
	bool			m_rotated = false;
};

} // namespace Pavix

#endif // Pavix_GraphicsRectItemWithHatchH
