#ifndef Lmp_VectorFieldArrowH
#define Lmp_VectorFieldArrowH

#include "Lmp_VectorFieldSymbol.h"

namespace LMP {

/*! A filled arrow: a tail of the tail width and a triangular head of the head width. */
class VectorFieldArrow : public VectorFieldSymbol {
public:
	VectorFieldArrow(qreal headWidth = 6.0, qreal tailWidth = 1.0);
	void paint(QPainter * painter) const override;

	qreal headWidth() const { return m_headWidth; }
	qreal tailWidth() const { return m_tailWidth; }

private:
	qreal	m_headWidth;
	qreal	m_tailWidth;
};

} // namespace LMP

#endif // Lmp_VectorFieldArrowH
