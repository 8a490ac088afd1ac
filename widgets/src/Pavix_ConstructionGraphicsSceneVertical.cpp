/*
 * Draws a wall section with its layers stacked from top to bottom and the dimension chains to the
 * right of it. calculatePositions turns thicknesses into pixel rows and reverses the layer list;
 * the drawing methods then read those rows from m_layerPositions, where entry i is the top of
 * rectangle i and the last entry is the wall's lower face. drawDimensions takes the room for its
 * chains out of m_wallRight, so it has to run before the wall and the markers, which use that
 * value as their right edge.
 */
#include "Pavix_ConstructionGraphicsSceneVertical.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsTextItem>
#include <QTextDocument>

#include "Pavix_Colors.h"
#include "Pavix_GraphicsRectItemWithHatch.h"
#include "Pavix_GraphicsTextItemInRect.h"

namespace Pavix {

ConstructionGraphicsSceneVertical::ConstructionGraphicsSceneVertical(bool onScreen, QPaintDevice * device,
																	 QObject * parent) :
	ConstructionGraphicsSceneBase(onScreen, device, parent)
{
}


// Reverses the list and swaps the labels in place, so it may run only once per freshly set list: a
// second run on the same data would put the caller's first layer back on top.
void ConstructionGraphicsSceneVertical::calculatePositions() {
	if (m_layers.isEmpty())
		return;
	const double r = m_resolution;
	int margin, topEnd, bottomEnd;
	if (m_onScreen) {
		m_wallLeft = int(m_frame.left() + 5);
		m_wallRight = int(m_frame.width() - 5);
		margin = 50;
		m_boundaryLabelSize = int(2*m_charHeight);
		topEnd = int(m_frame.top() + 5);
		bottomEnd = int(m_frame.height() - 5);
	}
	else {
		m_wallLeft = int(m_frame.left() + 5*r);
		m_wallRight = int(m_frame.width() - 5*r);
		margin = int(5*r);
		m_boundaryLabelSize = int(10*r);
		topEnd = int(m_frame.top() + 5*r);
		bottomEnd = int(m_frame.top() + m_frame.height() - 5*r);
	}
	// Has to come before the height calculation, so that hidden labels reserve no space above and
	// below the wall.
	if (!m_showBoundaryLabels)
		m_boundaryLabelSize = 0;

	const int available = (bottomEnd - margin) - (topEnd + margin) - 2*m_boundaryLabelSize;
	m_layerPositions.assign(1, topEnd + margin + m_boundaryLabelSize);
	m_scale = available / m_totalThickness;

	// the caller's first layer is drawn at the bottom
	std::reverse(m_layers.begin(), m_layers.end());
	std::swap(m_leadingLabel, m_trailingLabel);
	// Each layer height is truncated to whole pixels: with 300 px for 0.4 m the scale is 750 px/m,
	// and a 0.125 m layer gets 93 px instead of 93.75. The wall can therefore end slightly above
	// the space reserved for it. The list ends up one entry longer than the layers.
	for (const ConstructionLayer & l : m_layers)
		m_layerPositions.push_back(m_layerPositions.back() + int(l.m_width*m_scale));
}


void ConstructionGraphicsSceneVertical::drawDimensions() {
	if (m_layers.isEmpty())
		return;
	const std::vector<double> & p = m_layerPositions;
	const int n = m_layers.size();
	const double m = m_tickSize;
	const QPen & pen = m_pens.m_dimensionPen;

	QList<LabelProperties> fitting, nonFitting;
	double maxH = addDimensionLabels(fitting, nonFitting);

	// Columns are measured from the right in label heights. With right = 500 and maxH = 20 the
	// overall chain is at 480 and the layer chain at 458, or at 438 if some labels need the extra
	// column between the chains; the wall then ends at 438 or 418.
	const double right = m_wallRight;
	const double xT = right - maxH;
	const double xL = !nonFitting.isEmpty() ? right - 3.1*maxH : right - 2.1*maxH;
	m_wallRight = int(xL - maxH);

	for (const LabelProperties & lp : fitting) {
		const double c = (p[lp.m_index] + p[lp.m_index + 1])/2;
		lp.m_item->setDefaultTextColor(contrast());
		// Rotated by -90 degrees around its position, the text extends upwards by its width and to
		// the right by its height. Subtracting the height puts it left of the chain, and adding
		// half the width centres it on the layer.
		lp.m_item->setRotation(-90);
		lp.m_item->setPos(xL - lp.m_rect.height(), c + lp.m_rect.width()/2);
	}

	double prevEnd = 0;
	bool first = true;
	for (const LabelProperties & lp : nonFitting) {
		const double c = (p[lp.m_index] + p[lp.m_index + 1])/2;
		double y = c + lp.m_rect.width()/2;
		if (!first)
			y = std::max(y, prevEnd);
		// centred on an end layer the text would sit across the face's extension line
		// (the text reads upwards: it spans y - width to y)
		if (lp.m_index == 0)
			y = std::min(y, p[0] - faceGap());
		else if (lp.m_index == n - 1)
			y = std::max(y, p[n] + faceGap() + lp.m_rect.width());
		first = false;
		// Lower bound for the next label's lower end. After a label ending at 96 with width 30
		// this is 126, so another 30 px text spans 96 to 126 and starts where this one stops.
		prevEnd = y + lp.m_rect.width();
		lp.m_item->setDefaultTextColor(contrast());
		lp.m_item->setRotation(-90);
		lp.m_item->setPos(xL, y);
		// Leader from the layer's centre on the chain to the middle of the text, which may have
		// been moved away from its layer.
		addLine(QLineF(xL, c, xL + 2*m, y - lp.m_rect.width()/2), pen);
	}

	const double cm = (p[0] + p[n])/2;
	QGraphicsTextItem * total = addText(dimLabel(m_totalThickness), m_smallFont);
	const QRectF tb = total->boundingRect();
	total->setDefaultTextColor(contrast());
	total->setRotation(-90);
	total->setPos(xT - tb.height(), int(cm + tb.width()/2));
	QGraphicsTextItem * unit = m_stringItems.m_unitText;
	unit->setVisible(true);
	unit->setRotation(-90);
	unit->setPos(xT + m, int(cm + unit->boundingRect().width()/2));

	addLine(QLineF(xT, p[0] - m, xT, p[n] + m), pen);
	addLine(QLineF(xL, p[0] - m, xL, p[n] + m), pen);

	const double t = std::floor(0.7*m);
	auto tick = [&](double x, int y) {
		addLine(QLineF(x + t, y - t, x - t, y + t), pen);
	};
	// Inner boundaries reach only the layer chain; the two outer faces continue to the overall
	// chain and get a tick on both.
	for (int i = 0; i <= n; ++i) {
		const int y = int(p[i]);
		if (i > 0 && i < n) {
			addLine(QLineF(int(xL + m - maxH), y, xL + m, y), pen);
		}
		else {
			addLine(QLineF(int(xL + m - maxH), y, xT + m, y), pen);
			tick(xT, y);
		}
		tick(xL, y);
	}
}


void ConstructionGraphicsSceneVertical::drawWall() {
	if (m_layers.isEmpty())
		return;
	const std::vector<double> & p = m_layerPositions;
	const int n = m_layers.size();
	const int W = m_wallRight - m_wallLeft;
	// No index equals -1, so a marked layer beyond the list marks nothing.
	const int k = m_markedLayer < n ? m_markedLayer : -1;
	for (int i = 0; i < n; ++i) {
		// m_layers is reversed: the i-th rectangle from the top is the caller's layer n-1-i
		const int index = n - 1 - i;
		const ConstructionLayer & layer = m_layers[i];
		const int y = int(p[i]);
		const int h = int(p[i+1] - y);
		HatchingType hatch = layer.m_hatch;
		int dist = hatchDistance(hatch);
		// A copy of the shared pen, so the contrast colour for the marked layer does not carry
		// over to the others.
		QPen hatchPen = m_pens.m_hatchPen;
		if (index == k) {
			dist = 10;
			hatchPen.setColor(contrastColor(layer.m_color, Qt::black));
			hatch = HT_LINES_OBLIQUE_LEFT_TO_RIGHT;
		}
		GraphicsRectItemWithHatch * rect = addHatchedRect(m_wallLeft, y, W, h, hatch, dist, hatchPen,
														  QPen(layer.m_color), QBrush(layer.m_color, Qt::SolidPattern));
		rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
		// ConstructionView reads this value back as the selected layer, so it must be the caller's
		// index and not the position in the reversed list.
		rect->setData(0, index);
		setLayerToolTip(rect, layer);
		// The layers run across the scene here: the insulation symbol's loops follow the layer
		// from left to right and its strokes span the layer's thickness (the rectangle's height).
		rect->setRotated(false);

		if (m_showLayerNames) {
			QGraphicsTextItem * text = addText(layer.m_name, m_smallFont);
			// Keeps the name above a selected rectangle, which ConstructionView raises to 1.
			text->setZValue(2);
			text->setTextWidth(W);
			setAlignment(text->document(), Qt::AlignVCenter);
			text->setDefaultTextColor(contrastColor(layer.m_color, Qt::black));
			const double iw = text->document()->idealWidth();
			const QRectF b = text->boundingRect();
			// The text item is as wide as the wall, so the position is shifted to centre the
			// visible text: with the wall from 10 to 410 and an ideal width of 60, x is 180 and
			// the text runs to 240.
			text->setPos(int(m_wallRight - (iw + W)/2), int(y + (h - b.height())/2));
			text->setVisible(h - 2 > b.height());
		}
	}

	const double p0 = p[0];
	const double pn = p[n];
	addLine(QLineF(m_wallLeft, p0, m_wallRight, p0), m_pens.m_boundaryPen);
	addLine(QLineF(m_wallLeft, pn, m_wallRight, pn), m_pens.m_boundaryPen);
	const int pw = m_pens.m_cutEdgePen.width();
	addLine(QLineF(m_wallLeft + pw, p0, m_wallLeft + pw, pn), m_pens.m_cutEdgePen);
	addLine(QLineF(m_wallRight, p0, m_wallRight, pn), m_pens.m_cutEdgePen);

	if (!m_showBoundaryLabels)
		return;
	QGraphicsTextItem * lead = addText(m_leadingLabel, m_smallFont);
	setAlignment(lead->document(), Qt::AlignVCenter);
	lead->setDefaultTextColor(contrast());
	const QRectF lb = lead->boundingRect();
	// Leaves a gap of a tenth of the label height to the face; the lower label does the same.
	lead->setPos((m_wallLeft + m_wallRight - lb.width())/2, p0 - 1.1*lb.height());

	QGraphicsTextItem * trail = addText(m_trailingLabel, m_smallFont);
	setAlignment(trail->document(), Qt::AlignVCenter);
	trail->setDefaultTextColor(contrast());
	const QRectF tb = trail->boundingRect();
	trail->setPos((m_wallLeft + m_wallRight - tb.width())/2, pn + 0.1*tb.height());
}


void ConstructionGraphicsSceneVertical::drawMarkerLines() {
	if (m_lineMarkers.isEmpty() || m_layers.isEmpty())
		return;
	const int p0 = int(m_layerPositions.front());
	double boxWidth = 0;
	for (int j = 0; j < m_lineMarkers.size(); ++j) {
		const LineMarker & marker = m_lineMarkers[j];
		// Scaled on a copy, so the stored marker keeps its own width however often it is drawn.
		QPen pen(marker.m_pen);
		pen.setWidthF(pen.widthF()*m_resolution);
		// depths count from the caller's first layer, which is at the bottom
		const int y = int((m_totalThickness - marker.m_pos)*m_scale) + p0;
		addLine(QLineF(m_wallLeft, y, m_wallRight, y), pen);
		if (marker.m_name.isEmpty())
			continue;
		GraphicsTextItemInRect * item = addTextInRect(marker.m_name, m_largeFont);
		setAlignment(item->document(), Qt::AlignVCenter);
		const QRectF b = item->boundingRect();
		double left = (m_wallRight - m_wallLeft)/4;
		// Markers with an odd index move right by the width of the last name box, so that names of
		// neighbouring lines at similar depths sit side by side.
		if (j % 2 == 1)
			left += 2 + boxWidth;
		item->setDefaultTextColor(contrast());
		item->setPos(left, y - int(b.height())/2);
		boxWidth = b.width();
	}
}


void ConstructionGraphicsSceneVertical::drawMarkerArea() {
	const AreaMarker & a = m_areaMarker;
	if (m_layers.isEmpty() || !(0 < a.m_startPos && 0 < a.m_endPos && a.m_startPos < a.m_endPos))
		return;
	QPen pen(a.m_pen);
	pen.setWidthF(pen.widthF()*m_resolution);
	// The larger depth is nearer the top, so the end position gives the upper edge. For 0.125 to
	// 0.25 m in a 0.5 m wall at 800 px/m, g is 200 and the height is 300 - 200 = 100.
	const int g = int((m_totalThickness - a.m_endPos)*m_scale);
	const int y = int(m_layerPositions.front()) + g;
	const int h = int((m_totalThickness - a.m_startPos)*m_scale) - g;
	const int w = m_wallRight - m_wallLeft;
	QPen & hatchPen = m_pens.m_hatchPen;
	const int dist = std::max(int(3*hatchPen.widthF()), w/20);
	hatchPen.setColor(Qt::gray);
	addHatchedRect(m_wallLeft, y, w, h, HT_CROSS_OBLIQUE, dist, hatchPen, pen, a.m_brush);
}

} // namespace Pavix
