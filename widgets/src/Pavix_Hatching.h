#ifndef Pavix_HatchingH
#define Pavix_HatchingH

class QPainter;
class QRectF;

namespace Pavix {

// All functions draw with the painter's current pen; a distance of 0 or less draws no lines.

/*! Horizontal lines, the first one distance below the top edge. */
void drawHorizontalLines(QPainter * painter, const QRectF & rect, double distance);
/*! Vertical lines, the first one distance right of the left edge. */
void drawVerticalLines(QPainter * painter, const QRectF & rect, double distance);
/*! 45 degree lines falling from upper left to lower right, starting at the upper right corner. */
void drawLinesObliqueLeftToRight(QPainter * painter, const QRectF & rect, double distance);
/*! 45 degree lines rising from lower left to upper right, starting at the upper left corner. */
void drawLinesObliqueRightToLeft(QPainter * painter, const QRectF & rect, double distance);
/*! Insulation symbol: a chain of loops joined by crossing lines (distance at least 3).
	Loops are stacked top to bottom when the rectangle is not wider than high or rotated is set.
*/
void drawInsulationHatch(QPainter * painter, const QRectF & rect, double distance, bool rotated);

} // namespace Pavix

#endif // Pavix_HatchingH
