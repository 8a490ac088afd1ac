/*
 * Draws the four line lists of a cross-section by converting their coordinates to pixels with the
 * two scale maps, skipping lines beyond the margins and cutting the rest at the rectangle. The two
 * lambdas draw with whatever pen the painter holds, so the pen has to be set before they are
 * called.
 */
#include "Lmp_ConstructionLinePainter.h"

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QPen>
#include <QRectF>

#include <qwt_scale_map.h>

#include "Lmp_ConstructionLines2D.h"

namespace LMP {

void ConstructionLinePainter::draw(QPainter * painter, const TABULA::ConstructionLines2D & lines, const QPen & pen,
								   const QRectF & r, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								   const Margins & margins)
{
	if (pen.style() == Qt::NoPen)
		return;
	const int left = static_cast<int>(r.left());
	const int right = static_cast<int>(r.left() + r.width());
	const int top = static_cast<int>(r.top());
	const int bottom = static_cast<int>(r.top() + r.height());

	auto horizontal = [&](const std::vector<TABULA::ConstructionLine2D> & list) {
		for (const TABULA::ConstructionLine2D & l : list) {
			const int y = static_cast<int>(yMap.transform(l.pos));
			if (y < r.top() + margins.top || y > r.top() + r.height() + margins.bottom)
				continue;
			int x1 = static_cast<int>(xMap.transform(l.start));
			int x2 = static_cast<int>(xMap.transform(l.end));
			if (x1 > x2)
				std::swap(x1, x2);
			painter->drawLine(std::max(left, x1), y, std::min(x2, right), y);
		}
	};
	auto vertical = [&](const std::vector<TABULA::ConstructionLine2D> & list) {
		// Read anew in each call, so the tolerance follows the current pen and is twice as large
		// for the outer lines.
		const double beside = margins.penWidthBeside ? painter->pen().widthF() : 0.0;
		for (const TABULA::ConstructionLine2D & l : list) {
			const int x = static_cast<int>(xMap.transform(l.pos));
			if (x < r.left() - beside || x > r.left() + r.width() + beside)
				continue;
			int y1 = static_cast<int>(yMap.transform(l.start));
			int y2 = static_cast<int>(yMap.transform(l.end));
			// On an axis that grows upwards the start has the larger pixel value. The cut needs
			// ascending ends: 300 and 100 become 100 and 300, and a rectangle from 150 to 250
			// leaves 150 to 250.
			if (y1 > y2)
				std::swap(y1, y2);
			painter->drawLine(x, std::max(top, y1), x, std::min(y2, bottom));
		}
	};

	painter->save();
	painter->setBrush(Qt::NoBrush);
	painter->setPen(pen);
	horizontal(lines.m_horizontalLines);
	vertical(lines.m_verticalLines);
	QPen outer = pen;
	outer.setWidthF(pen.widthF() * 2);
	painter->setPen(outer);
	horizontal(lines.m_horizontalOuterLines);
	vertical(lines.m_verticalOuterLines);
	painter->restore();
}

} // namespace LMP
