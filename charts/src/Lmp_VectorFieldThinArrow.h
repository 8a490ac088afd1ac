#ifndef Lmp_VectorFieldThinArrowH
#define Lmp_VectorFieldThinArrowH

#include "Lmp_VectorFieldSymbol.h"

namespace LMP {

/*! A line with two short head strokes of the head width. */
class VectorFieldThinArrow : public VectorFieldSymbol {
public:
	explicit VectorFieldThinArrow(qreal headWidth = 6.0);
	void paint(QPainter * painter) const override;

	qreal headWidth() const { return m_headWidth; }

private:
	qreal	m_headWidth;
};

} // namespace LMP

#endif // Lmp_VectorFieldThinArrowH
