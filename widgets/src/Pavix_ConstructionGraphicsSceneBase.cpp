/*
 * Turns a list of layers into a sketch by running a fixed drawing sequence whose steps the
 * subclasses supply. setup() stores the input, compares it with the last call, picks fonts for
 * screen or print, empties the scene and then calls the position, dimension, wall and marker steps
 * in that order. The setters for background, marked layer and line markers only store values and
 * raise m_changed, which makes the next setup() redraw. The steps share the layer positions,
 * scale, tick size and pens held here, and use the text, hatching and label helpers below.
 */
#include "Pavix_ConstructionGraphicsSceneBase.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGraphicsTextItem>
#include <QPalette>
#include <QStyle>
#include <QTextDocument>

#include "Pavix_Colors.h"
#include "Pavix_ElidedLabel.h"
#include "Pavix_GraphicsRectItemWithHatch.h"
#include "Pavix_GraphicsTextItemInRect.h"
#include "Pavix_Locale.h"
#include "Pavix_TextFrame.h"

namespace Pavix {

namespace {

// qFuzzyCompare() is relative and practically never matches against zero, so a near-zero
// difference is accepted as well. Frames starting at 0 depend on this.
bool fuzzyEqual(double a, double b) {
	return qFuzzyCompare(a, b) || qFuzzyIsNull(a - b);
}

bool sameRect(const QRectF & a, const QRectF & b) {
	return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y())
		&& fuzzyEqual(a.width(), b.width()) && fuzzyEqual(a.height(), b.height());
}

// hatching is deliberately not compared: it alone does not need a new layout
bool sameLayers(const QList<ConstructionLayer> & a, const QList<ConstructionLayer> & b) {
	if (a.size() != b.size())
		return false;
	for (int i = 0; i < a.size(); ++i) {
		// Widths are in metres, so differences up to 0.1 mm count as equal.
		if (std::fabs(a[i].m_width - b[i].m_width) > 1e-4)
			return false;
		if (a[i].m_name != b[i].m_name || a[i].m_color != b[i].m_color || a[i].m_id != b[i].m_id)
			return false;
	}
	return true;
}

QFont sizedFont(int pointSize) {
	QFont f = QApplication::font();
	f.setPointSize(pointSize);
	return f;
}

} // namespace


// Pens for print grow with the resolution factor, while on screen the boundary and cut edge keep
// fixed widths. The thin pen is a tenth of the factor but at least 1, so a factor of 20 gives 2.
void ConstructionGraphicsSceneBase::InternalPens::setPens(const QColor & background) {
	const double r = m_scene->m_resolution;
	const double thin = std::max(1.0, 0.1*r);
	if (m_scene->m_onScreen) {
		m_dimensionPen = QPen(contrastColor(background, Qt::gray), thin);
		m_boundaryPen = QPen(contrastColor(background, Qt::black), 2);
		m_cutEdgePen = QPen(contrastColor(background, Qt::darkGray), 1, Qt::DashLine);
		m_hatchPen = QPen(contrastColor(background, Qt::white), thin);
	}
	else {
		m_dimensionPen = QPen(contrastColor(background, Qt::black), thin);
		m_boundaryPen = QPen(contrastColor(background, Qt::black), 0.3*r);
		m_cutEdgePen = QPen(contrastColor(background, Qt::darkGray), 0.2*r, Qt::DashLine);
		m_hatchPen = QPen(QColor(Qt::gray), thin);
	}
}


// The legend is created hidden because only a dimension drawing needs it; that step makes it
// visible and positions it.
void ConstructionGraphicsSceneBase::InternalStringItems::setStrings(const QColor & background) {
	const QString text = ConstructionGraphicsSceneBase::tr("Layer widths in [%1]").arg(m_scene->unitName());
	m_unitText = m_scene->addText(text, m_scene->m_largeFont);
	m_unitText->setVisible(false);
	m_unitText->setDefaultTextColor(contrastColor(background, Qt::black));
}


ConstructionGraphicsSceneBase::ConstructionGraphicsSceneBase(bool onScreen, QPaintDevice * device, QObject * parent) :
	QGraphicsScene(parent),
	m_smallFont(QApplication::font()),
	m_largeFont(QApplication::font()),
	m_screenSmallFont(sizedFont(8)),
	m_printSmallFont(sizedFont(6)),
	m_screenLargeFont(sizedFont(10)),
	m_printLargeFont(sizedFont(8)),
	m_onScreen(onScreen),
	m_device(device),
	m_pens(this),
	m_stringItems(this)
{
	Q_ASSERT_X(m_device, "ConstructionGraphicsSceneBase", "m_device");
	const QColor window = QApplication::style()->standardPalette().color(QPalette::Window);
	// Both calls read members through the scene pointer, among them m_unit, which is declared
	// after the two helper structs. They therefore have to run in the body, once every member is
	// initialised.
	m_pens.setPens(window);
	m_stringItems.setStrings(window);
}


ConstructionGraphicsSceneBase::~ConstructionGraphicsSceneBase() = default;


void ConstructionGraphicsSceneBase::setup(QRect frame, QPaintDevice * device, double resolution,
										  const QList<ConstructionLayer> & layers,
										  const QString & firstLabel, const QString & secondLabel,
										  int visibleParts)
{
	// The old flags are packed back into the same bit layout before they are overwritten, so that
	// they can be compared with visibleParts below.
	const int oldParts = (m_showDimensions ? 1 : 0) | (m_showLayerNames ? 2 : 0) | (m_showBoundaryLabels ? 4 : 0);
	m_showDimensions = (visibleParts & 1) != 0;
	m_showLayerNames = (visibleParts & 2) != 0;
	m_showBoundaryLabels = (visibleParts & 4) != 0;

	Q_ASSERT_X(device, "ConstructionGraphicsSceneBase::setup", "device");
	m_resolution = resolution;
	m_device = device;
	// Ticks are at least 3 pixels: a factor of 1 gives 3, a factor of 10 gives 8.
	m_tickSize = (0.8*resolution < 3) ? 3 : int(0.8*resolution);

	// QRect::right() is left + width - 1, so the 1 is added back: a frame 100 wide starting at 0
	// has right 99 and yields width 100 again.
	const QRectF newFrame(frame.left(), frame.top(), frame.right() - frame.left() + 1, frame.bottom() - frame.top() + 1);
	const bool unchanged = sameRect(newFrame, m_frame) && sameLayers(layers, m_layers)
						   && visibleParts == oldParts && !m_changed;
	m_leadingLabel = firstLabel;
	m_trailingLabel = secondLabel;
	if (unchanged)
		return;
	m_changed = false;

	if (m_onScreen) {
		m_smallFont = m_screenSmallFont;
		m_largeFont = m_screenLargeFont;
	}
	else {
		m_smallFont = m_printSmallFont;
		m_largeFont = m_printLargeFont;
	}

	{
		// The height of one line in the small font, measured on the output device, later sets the
		// hatch density in hatchDistance().
		TextFrame measure(nullptr);
		measure.setDefaultFont(m_smallFont);
		measure.setText(QStringLiteral("T"));
		m_charHeight = measure.frameRect(m_device, -1).height();
	}

	// Has to follow the choice of fonts and resolution, because clear() rebuilds the pens and the
	// legend from them. It has to precede the assignment of the layers, because it empties
	// m_layers.
	clear();
	m_layers = layers;
	m_frame = newFrame;

	m_totalThickness = 0;
	for (const ConstructionLayer & l : m_layers)
		m_totalThickness += l.m_width;
	if (m_layers.isEmpty())
		return;
	// Written as a negated comparison so that NaN is caught along with zero and negative widths.
	// Returning here leaves the scene without a drawing and keeps calculatePositions() from
	// dividing by a zero total.
	for (const ConstructionLayer & l : m_layers)
		if (!(l.m_width > 0))
			return;

	// The positions come first because every later step reads them. The dimensions precede the
	// wall because they may take room from it, and the markers come last so that they lie on top
	// of the layers.
	calculatePositions();
	if (m_showDimensions)
		drawDimensions();
	drawWall();
	drawMarkerLines();
	drawMarkerArea();

	setSceneRect(m_frame);
	emit changed(QList<QRectF>() << m_frame);
}


// Hides the non-virtual QGraphicsScene::clear(), so a call through a base pointer would skip the
// steps after the first. The base call deletes all items including the legend, hence the pointer
// is reset before setStrings() creates a new one.
void ConstructionGraphicsSceneBase::clear() {
	QGraphicsScene::clear();
	m_stringItems.m_unitText = nullptr;
	m_pens.setPens(m_backgroundColor);
	m_stringItems.setStrings(m_backgroundColor);
	m_layers.clear();
}


void ConstructionGraphicsSceneBase::setBackground(const QColor & color) {
	if (color == m_backgroundColor)
		return;
	m_backgroundColor = color;
	// The pens keep their old colours until setup() reaches clear(), which rebuilds them from the
	// new background.
	m_changed = true;
}


void ConstructionGraphicsSceneBase::markLayer(int index) {
	if (index == m_markedLayer)
		return;
	m_markedLayer = index;
	m_changed = true;
}


void ConstructionGraphicsSceneBase::setAreaMarker(const AreaMarker & marker) {
	m_areaMarker.m_startPos = marker.m_startPos;
	m_areaMarker.m_endPos = marker.m_endPos;
	m_areaMarker.m_pen = marker.m_pen;
	m_areaMarker.m_brush = marker.m_brush;
}


// Zero depths fail the range test in drawMarkerArea(), so the next redraw leaves the area out.
void ConstructionGraphicsSceneBase::removeAreaMarker() {
	m_areaMarker.m_startPos = 0;
	m_areaMarker.m_endPos = 0;
}


void ConstructionGraphicsSceneBase::addLinemarker(double pos, const QPen & pen, const QString & name) {
	LineMarker m;
	m.m_pos = pos;
	m.m_pen = pen;
	m.m_name = name;
	addLinemarker(m);
}


void ConstructionGraphicsSceneBase::addLinemarker(const LineMarker & marker) {
	m_lineMarkers.append(marker);
	m_changed = true;
}


void ConstructionGraphicsSceneBase::clearLineMarkers() {
	if (m_lineMarkers.isEmpty())
		return;
	m_lineMarkers.clear();
	m_changed = true;
}


QGraphicsTextItem * ConstructionGraphicsSceneBase::addText(const QString & text, const QFont & font) {
	QGraphicsTextItem * item = new QGraphicsTextItem(text);
	// Layout uses the metrics of the output device, so the text sizes measured later match what is
	// printed or shown.
	item->document()->documentLayout()->setPaintDevice(m_device);
	item->setFont(font);
	setAlignment(item->document(), Qt::AlignVCenter);
	item->setDefaultTextColor(contrastColor(m_backgroundColor, Qt::black));
	addItem(item);
	return item;
}


GraphicsTextItemInRect * ConstructionGraphicsSceneBase::addTextInRect(const QString & text, const QFont & font) {
	GraphicsTextItemInRect * item = new GraphicsTextItemInRect(text);
	item->document()->documentLayout()->setPaintDevice(m_device);
	item->setFont(font);
	setAlignment(item->document(), Qt::AlignVCenter);
	item->m_boxColor = QColor(Qt::white);
	item->m_framePen = QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	item->setDefaultTextColor(contrastColor(Qt::white, Qt::black));
	addItem(item);
	return item;
}


GraphicsRectItemWithHatch * ConstructionGraphicsSceneBase::addHatchedRect(double x, double y, double w, double h,
																		   HatchingType hatch, int distance,
																		   const QPen & hatchPen, const QPen & pen,
																		   const QBrush & brush)
{
	bool rotated = false;
	if (w > h) {
		if (hatch == HT_LINES_HORIZONTAL)
			hatch = HT_LINES_VERTICAL;
		else if (hatch == HT_LINES_VERTICAL)
			hatch = HT_LINES_HORIZONTAL;
		rotated = true;
	}
	GraphicsRectItemWithHatch * item = new GraphicsRectItemWithHatch(hatch, distance);
	item->setRotated(rotated);
	item->setRect(x, y, w, h);
	// A default-constructed brush means "not given" and leaves the item's own brush in place.
	if (brush != QBrush())
		item->setBrush(brush);
	item->setPen(pen);
	item->setHatchPen(hatchPen);
	addItem(item);
	return item;
}


double ConstructionGraphicsSceneBase::convertUnit(double metres) const {
	switch (m_unit) {
		case 0: return metres*1000;
		case 1: return metres*100;
		default: return metres;
	}
}


QString ConstructionGraphicsSceneBase::dimLabel(double metres) const {
	const double v = convertUnit(metres);
	const Locale locale;
	// The fraction is taken from the floor: 12.04 becomes "12", while 11.5 keeps its decimal.
	if (std::fabs(v - std::floor(v)) < 0.1)
		return locale.toString(std::floor(v + 0.5), 'f', 0);
	return locale.toString(v, 'f', 1);
}


// Needs the positions from calculatePositions(). Records are appended in layer order, which
// callers can use to avoid overlaps, and m_index leads back to the layer.
double ConstructionGraphicsSceneBase::addDimensionLabels(QList<LabelProperties> & fitting,
														 QList<LabelProperties> & nonFitting)
{
	const std::vector<double> & p = m_layerPositions;
	const int n = m_layers.size();
	const double m = m_tickSize;
	setFont(m_smallFont);

	double maxH = 0;
	for (int i = 0; i < n; ++i) {
		LabelProperties lp;
		lp.m_text = dimLabel(m_layers[i].m_width);
		lp.m_item = addText(lp.m_text, m_smallFont);
		lp.m_rect = lp.m_item->boundingRect();
		lp.m_index = i;
		maxH = std::max(maxH, lp.m_rect.height());
		// A tick's room is kept free at both ends: a layer 40 pixels wide with a tick size of 3
		// takes texts up to 34 pixels.
		lp.m_fits = lp.m_rect.width() <= int(p[i+1] - p[i] - 2*m);
		(lp.m_fits ? fitting : nonFitting).append(lp);
	}
	return maxH;
}


QString ConstructionGraphicsSceneBase::unitName() const {
	switch (m_unit) {
		case 0: return QStringLiteral("mm");
		case 1: return QStringLiteral("cm");
		default: return QStringLiteral("m");
	}
}


// With a hatch pen of width 1 and a character height of 15 the result is max(3, 7) = 7.
int ConstructionGraphicsSceneBase::hatchDistance(HatchingType hatch) const {
	// the insulation symbol's loops are sized by the layer; 3 is the drawing's own minimum
	if (hatch == HT_INSULATION)
		return 3;
	// about half a line of the small font: the same density on screen and in print
	return std::max(int(3*m_pens.m_hatchPen.widthF()), int(0.5*m_charHeight));
}


void ConstructionGraphicsSceneBase::setLayerToolTip(QGraphicsItem * item, const ConstructionLayer & layer) const {
	// the name is dropped from layers too thin to hold it; the tool tip keeps it reachable
	item->setToolTip(plainToolTip(QString("%1\n%2 %3").arg(layer.m_name, dimLabel(layer.m_width), unitName())));
}


double ConstructionGraphicsSceneBase::faceGap() const {
	// The first term is the reach of a tick stroke to either side of its line, and the 1 clears
	// it: a tick size of 3 gives 2 + 1 = 3.
	return std::floor(0.7*m_tickSize) + 1;
}


QColor ConstructionGraphicsSceneBase::contrast() const {
	return contrastColor(m_backgroundColor, Qt::black);
}

} // namespace Pavix
