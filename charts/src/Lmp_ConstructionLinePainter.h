#ifndef Lmp_ConstructionLinePainterH
#define Lmp_ConstructionLinePainterH

class QPainter;
class QPen;
class QRectF;
class QwtScaleMap;

namespace TABULA {
	class ConstructionLines2D;
}

namespace LMP {

/*! Draws the construction lines of a cross-section into a canvas rectangle: inner
	lines with the pen, outer lines twice as wide, horizontal lines first. Lines are
	drawn on whole pixels and cut at the rectangle.
*/
class ConstructionLinePainter {
public:
	/*! Which lines next to the rectangle's edges are still drawn. */
	struct Margins {
		/*! Horizontal lines from rect.top + top to rect.top + rect.height + bottom. */
		double	top;
		double	bottom;
		/*! Vertical lines up to the painter's pen width beside the rectangle, else
			only within it. */
		bool	penWidthBeside;
	};

	/*! Nothing for a pen of style Qt::NoPen. */
	static void draw(QPainter * painter, const TABULA::ConstructionLines2D & lines, const QPen & pen,
					 const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap, const Margins & margins);
};

} // namespace LMP

#endif // Lmp_ConstructionLinePainterH
