/*
 * Draws the sketch with the layers side by side from left to right, depth running along x.
 * calculatePositions() fixes the pixel boundaries, the scale and the vertical extent of the wall.
 * drawDimensions() then stacks its rows at the bottom and moves m_wallBottom up, so it has to run
 * before the wall and marker steps, which all draw between m_wallTop and m_wallBottom. Markers
 * convert their depth with the same scale and first boundary as the layers, which keeps them
 * aligned with the wall.
 */
#include "Pavix_ConstructionGraphicsSceneHorizontal.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsTextItem>
#include <QTextDocument>

#include "Pavix_Colors.h"
#include "Pavix_GraphicsRectItemWithHatch.h"
#include "Pavix_GraphicsTextItemInRect.h"

namespace Pavix {

ConstructionGraphicsSceneHorizontal::ConstructionGraphicsSceneHorizontal(bool onScreen, QPaintDevice * device,
																		 QObject * parent) :
	ConstructionGraphicsSceneBase(onScreen, device, parent)
{
}


void ConstructionGraphicsSceneHorizontal::calculatePositions() {
	if (m_layers.isEmpty())
		return;
	const double r = m_resolution;
	const double f = (int(m_frame.width()) - int(m_frame.left()))*0.03;
	int leftMargin, rightMargin;
	if (m_onScreen) {
		m_wallTop = int(m_frame.top() + 5);
		m_wallBottom = int(m_frame.height() - 15);
		leftMargin = 40;
		rightMargin = 50;
		m_boundaryLabelSize = f < 10 ? 10 : int(f);
	}
	else {
		m_wallTop = int(m_frame.top() + 5*r);
		m_wallBottom = int(m_frame.top() + m_frame.height() - 5*r);
		leftMargin = rightMargin = int(5*r);
		m_boundaryLabelSize = int(std::max(10*r, f));
	}
	if (!m_showBoundaryLabels)
		m_boundaryLabelSize = 0;

	// On screen, a frame 800 wide at 0 gives label margins of 24, so 800 - 50 - 40 - 48 = 662
	// pixels remain for the wall, which starts at 64. A total of 0.331 m then gives a scale of
	// 2000 pixels per metre.
	const int available = int(m_frame.width()) - rightMargin - (leftMargin + int(m_frame.left())) - 2*m_boundaryLabelSize;
	m_layerPositions.assign(1, leftMargin + int(m_frame.left()) + m_boundaryLabelSize);
	m_scale = available / m_totalThickness;
	// Each width is cut to whole pixels, so neighbouring layers meet exactly, but the last
	// boundary may fall a few pixels short of the available width.
	for (const ConstructionLayer & l : m_layers)
		m_layerPositions.push_back(m_layerPositions.back() + int(l.m_width*m_scale));
}


void ConstructionGraphicsSceneHorizontal::drawDimensions() {
	if (m_layers.isEmpty())
		return;
	const std::vector<double> & p = m_layerPositions;
	const int n = m_layers.size();
	const double m = m_tickSize;
	const QPen & pen = m_pens.m_dimensionPen;

	QList<LabelProperties> fitting, nonFitting;
	double maxH = addDimensionLabels(fitting, nonFitting);

	// Rows are stacked upwards from the bottom in units of the tallest text. With bottom 485,
	// height 20 and several layers, the total line is at 465 and the layer line at 443, or at 423
	// if some texts need the space below it; the wall then ends at 423 - 20 = 403.
	const double bottom = m_wallBottom;
	double y0 = bottom - maxH;
	double yL = bottom - 2.1*maxH;
	QList<double> rows;
	rows << y0;
	if (n >= 2)
		rows << yL;
	if (!nonFitting.isEmpty()) {
		yL = bottom - 3.1*maxH;
		rows.last() = yL;
	}
	m_wallBottom = int(rows.last() - maxH);
	// Read again because with a single layer the row just moved is also the row of the total.
	y0 = rows.first();

	for (const LabelProperties & lp : fitting) {
		const double c = (p[lp.m_index] + p[lp.m_index + 1])/2;
		lp.m_item->setDefaultTextColor(contrast());
		lp.m_item->setPos(c - lp.m_rect.width()/2, yL - lp.m_rect.height());
	}

	// The texts come in layer order, so pushing each one right to the end of the previous one
	// prevents overlaps: inner layers centred at 100 and 104 with texts 20 wide start at 90 and
	// 110.
	double prevEnd = 0;
	bool first = true;
	for (const LabelProperties & lp : nonFitting) {
		const double c = (p[lp.m_index] + p[lp.m_index + 1])/2;
		double x = c - lp.m_rect.width()/2;
		if (!first)
			x = std::max(x, prevEnd);
		// centred on an end layer the text would sit across the face's extension line
		if (lp.m_index == 0)
			x = std::min(x, p[0] - faceGap() - lp.m_rect.width());
		else if (lp.m_index == n - 1)
			x = std::max(x, p[n] + faceGap());
		first = false;
		prevEnd = x + lp.m_rect.width();
		lp.m_item->setDefaultTextColor(contrast());
		lp.m_item->setPos(x, yL);
		// A leader line ties the text, which may have been shifted, to the centre of its layer.
		addLine(QLineF(x + lp.m_rect.width()/2, yL + 2*m, c, yL), pen);
	}

	const double cm = (p[0] + p[n])/2;
	QGraphicsTextItem * total = addText(dimLabel(m_totalThickness), m_smallFont);
	const QRectF tb = total->boundingRect();
	total->setDefaultTextColor(contrast());
	total->setPos(int(cm - tb.width()/2), y0 - tb.height());
	// clear() has recreated this item earlier in the same setup(), so the pointer is valid here.
	QGraphicsTextItem * unit = m_stringItems.m_unitText;
	unit->setVisible(true);
	unit->setPos(int(cm - unit->boundingRect().width()/2), y0 + m);

	addLine(QLineF(p[0] - m, y0, p[n] + m, y0), pen);
	addLine(QLineF(p[0] - m, yL, p[n] + m, yL), pen);

	const double t = std::floor(0.7*m);
	auto tick = [&](int x, double y) {
		addLine(QLineF(x - t, y + t, x + t, y - t), pen);
	};
	// Inner boundaries only reach the layer line; the two outer faces extend down to the total
	// line and get a tick on both.
	for (int i = 0; i <= n; ++i) {
		const int x = int(p[i]);
		if (i > 0 && i < n) {
			addLine(QLineF(x, int(yL + m - maxH), x, yL + m), pen);
			tick(x, yL);
		}
		else {
			addLine(QLineF(x, int(yL + m - maxH), x, y0 + m), pen);
			tick(x, y0);
			tick(x, yL);
		}
	}
}


void ConstructionGraphicsSceneHorizontal::drawWall() {
	if (m_layers.isEmpty())
		return;
	const std::vector<double> & p = m_layerPositions;
	const int n = m_layers.size();
	const int h = m_wallBottom - m_wallTop;
	// An index past the last layer becomes -1, which matches no layer, just like any negative
	// index.
	const int k = m_markedLayer < n ? m_markedLayer : -1;
	for (int i = 0; i < n; ++i) {
		const ConstructionLayer & layer = m_layers[i];
		const int x = int(p[i]);
		const int w = int(p[i+1] - x);
		HatchingType hatch = layer.m_hatch;
		int dist = hatchDistance(hatch);
		QPen hatchPen = m_pens.m_hatchPen;
		if (i == k) {
			// The marked layer's hatching scales with its width: 200 pixels give a distance of 10,
			// while narrow layers fall back to three pen widths.
			dist = std::max(int(3*hatchPen.widthF()), w/20);
			hatchPen.setColor(contrastColor(layer.m_color, Qt::black));
			hatch = HT_LINES_OBLIQUE_LEFT_TO_RIGHT;
		}
		GraphicsRectItemWithHatch * rect = addHatchedRect(x, m_wallTop, w, h, hatch, dist, hatchPen,
														  QPen(layer.m_color), QBrush(layer.m_color, Qt::SolidPattern));
		rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
		// Stores the layer index under key 0, so that a selected rectangle can be traced back to
		// its layer.
		rect->setData(0, i);
		setLayerToolTip(rect, layer);

		if (m_showLayerNames) {
			QGraphicsTextItem * text = addText(layer.m_name, m_smallFont);
			// Keeps the name above the marker items, which are added later at the default Z value
			// of 0.
			text->setZValue(2);
			text->setTextWidth(h);
			setAlignment(text->document(), Qt::AlignVCenter);
			text->setDefaultTextColor(contrastColor(layer.m_color, Qt::black));
			text->setRotation(-90);
			const double iw = text->document()->idealWidth();
			const QRectF b = text->boundingRect();
			// After the rotation by -90 degrees the text runs upwards from its position, so y is
			// its lower end and its height counts along x. With a wall 400 high and a text 100
			// long it starts 150 above the wall's bottom.
			text->setPos(int(x + (w - b.height())/2), int(m_wallBottom - (h - iw)/2));
			// A name that does not fit across the layer with 2 pixels to spare is hidden rather
			// than clipped.
			text->setVisible(w - 2 > b.height());
		}
	}

	const int p0 = int(p[0]);
	const int pn = int(p[n]);
	addLine(QLineF(p0, m_wallTop, p0, m_wallBottom), m_pens.m_boundaryPen);
	addLine(QLineF(pn, m_wallTop, pn, m_wallBottom), m_pens.m_boundaryPen);
	const int pw = m_pens.m_cutEdgePen.width();
	addLine(QLineF(p0, m_wallTop + pw, pn, m_wallTop + pw), m_pens.m_cutEdgePen);
	addLine(QLineF(p0, m_wallBottom, pn, m_wallBottom), m_pens.m_cutEdgePen);

	if (!m_showBoundaryLabels)
		return;
	const int trailingWidth = int(m_frame.width() - p[n]);
	if (!m_verticalBoundaryLabels) {
		QGraphicsTextItem * lead = addText(m_leadingLabel, m_smallFont);
		lead->setTextWidth(p[0]);
		setAlignment(lead->document(), Qt::AlignVCenter);
		lead->setDefaultTextColor(contrast());
		lead->setPos((p[0] - lead->document()->idealWidth())/2, m_wallTop - 2);

		QGraphicsTextItem * trail = addText(m_trailingLabel, m_smallFont);
		trail->setTextWidth(trailingWidth);
		setAlignment(trail->document(), Qt::AlignVCenter);
		trail->setDefaultTextColor(contrast());
		trail->setPos((trailingWidth - trail->document()->idealWidth())/2 + p[n], m_wallTop - 2);
	}
	else {
		auto rotatedLabel = [&](const QString & label) {
			QGraphicsTextItem * item = addText(label, m_largeFont);
			item->setTextWidth(h);
			setAlignment(item->document(), Qt::AlignHCenter | Qt::AlignVCenter);
			item->setDefaultTextColor(contrast());
			item->setRotation(-90);
			return item;
		};
		QGraphicsTextItem * lead = rotatedLabel(m_leadingLabel);
		// The label is rotated, so its document height is what has to be centred in the margin,
		// and it starts at the wall's bottom and runs upwards.
		lead->setPos((p[0] - lead->document()->size().height())/2, m_wallBottom);
		QGraphicsTextItem * trail = rotatedLabel(m_trailingLabel);
		trail->setPos((trailingWidth - trail->document()->size().height())/2 + p[n], m_wallBottom);
	}
}


void ConstructionGraphicsSceneHorizontal::drawMarkerLines() {
	if (m_lineMarkers.isEmpty() || m_layers.isEmpty())
		return;
	const int p0 = int(m_layerPositions.front());
	const int pn = int(m_layerPositions.back());
	double boxHeight = 0;
	for (int j = 0; j < m_lineMarkers.size(); ++j) {
		const LineMarker & marker = m_lineMarkers[j];
		QPen pen(marker.m_pen);
		pen.setWidthF(pen.widthF()*m_resolution);
		const int x = int(marker.m_pos*m_scale) + p0;
		addLine(QLineF(x, m_wallBottom, x, m_wallTop), pen);
		if (marker.m_name.isEmpty())
			continue;
		GraphicsTextItemInRect * item = addTextInRect(marker.m_name, m_largeFont);
		setAlignment(item->document(), Qt::AlignVCenter);
		const int iw = int(item->document()->idealWidth());
		const int g = x - iw/2;
		int left = g;
		// Near the right face the box moves to the left of the line, and further by the amount it
		// passes the limit. With pn 726, label size 24, x 720 and text width 20, g is 710, beyond
		// 702, so left becomes 700 - 8 = 692.
		if (g > pn - m_boundaryLabelSize)
			left = (x - iw) - (m_boundaryLabelSize + g - pn);
		double top = (m_wallBottom - m_wallTop)*0.75 + m_wallTop;
		// Every second marker's box is lowered by the height of the last box drawn, so that the
		// names of close neighbours do not cover each other.
		if (j % 2 == 1)
			top += 2 + boxHeight;
		item->setDefaultTextColor(contrast());
		item->setPos(left, top);
		boxHeight = item->boundingRect().height();
	}
}


void ConstructionGraphicsSceneHorizontal::drawMarkerArea() {
	const AreaMarker & a = m_areaMarker;
	if (m_layers.isEmpty() || !(0 < a.m_startPos && 0 < a.m_endPos && a.m_startPos < a.m_endPos))
		return;
	QPen pen(a.m_pen);
	pen.setWidthF(pen.widthF()*m_resolution);
	const int g = int(a.m_startPos*m_scale);
	const int x = int(m_layerPositions.front()) + g;
	// Subtracting the truncated start puts the right edge on the same pixel as a marker line at
	// the end depth.
	const int w = int(a.m_endPos*m_scale) - g;
	// This is a reference, so the grey stays in m_pens. That does not reach the layers, because
	// this is the last drawing step and clear() rebuilds the pens before the next one.
	QPen & hatchPen = m_pens.m_hatchPen;
	const int dist = std::max(int(3*hatchPen.widthF()), w/20);
	hatchPen.setColor(Qt::gray);
	addHatchedRect(x, m_wallTop, w, m_wallBottom - m_wallTop, HT_CROSS_OBLIQUE, dist, hatchPen, pen, a.m_brush);
}

} // namespace Pavix
