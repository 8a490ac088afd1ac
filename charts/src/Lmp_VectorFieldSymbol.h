#ifndef Lmp_VectorFieldSymbolH
#define Lmp_VectorFieldSymbolH

#include <QtGlobal>

class QPainter;

namespace LMP {

/*! Shape of one arrow of a vector field, painted from the tail at (0, 0) to the tip
	at (length, 0); the field moves and turns the painter to each vector.
*/
class VectorFieldSymbol {
public:
	virtual ~VectorFieldSymbol() = default;

	/*! Length in pixels (0 or more). */
	virtual void setLength(qreal length) { m_length = length < 0 ? 0 : length; }
	qreal length() const { return m_length; }
	/*! Paints with the painter's pen and brush. */
	virtual void paint(QPainter * painter) const = 0;

protected:
	qreal	m_length = 0;
};

} // namespace LMP

#endif // Lmp_VectorFieldSymbolH
