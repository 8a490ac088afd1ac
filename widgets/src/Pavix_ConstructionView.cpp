/*
 * Hosts a construction sketch in a graphics view and keeps the data needed to lay it out again.
 * setData builds a horizontal or vertical scene and stores layers, device and resolution;
 * updateView and resizeEvent pass these to the scene's setup whenever the layout must change.
 * Clicks are resolved here to a layer rectangle, whose data slot 0 holds the layer index, and
 * sceneSelectionChanged turns the selection into m_selectedLayer and a signal. Printing, pixmap
 * and SVG output share exportSize and renderSketch, which draw through a temporary scene.
 */
#include "Pavix_ConstructionView.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QSvgGenerator>

#include "Pavix_ConstructionGraphicsSceneHorizontal.h"
#include "Pavix_ConstructionGraphicsSceneVertical.h"

namespace Pavix {

const QColor ConstructionView::ColorList[12] = {
	QColor("#00ffff"), QColor("#deb887"), QColor("#7fff00"), QColor("#ff7f50"),
	QColor("#6495ed"), QColor("#dc143c"), QColor("#bdb76b"), QColor("#ff8c00"),
	QColor("#8fbc8f"), QColor("#ff1493"), QColor("#1e90ff"), QColor("#ffd700")
};

namespace {

// The selectable flag separates the layer rectangles from other rectangles in the scene, such as a
// marked area; drawWall sets it on each layer.
bool isLayerItem(const QGraphicsItem * item) {
	return item->type() == QGraphicsRectItem::Type && (item->flags() & QGraphicsItem::ItemIsSelectable);
}

} // namespace


ConstructionView::ConstructionView(QWidget * parent) :
	QGraphicsView(parent)
{
	QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	policy.setHorizontalStretch(1);
	policy.setVerticalStretch(1);
	setSizePolicy(policy);
	// The view passes no mouse events on to the scene, so selecting by click depends entirely on
	// the mouse handlers below.
	setInteractive(false);
	setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setCacheMode(QGraphicsView::CacheBackground);
	setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
	setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
	setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}


ConstructionView::~ConstructionView() = default;


std::unique_ptr<ConstructionGraphicsSceneBase> ConstructionView::createScene(bool onScreen, QPaintDevice * device) const {
	if (m_horizontal)
		return std::make_unique<ConstructionGraphicsSceneHorizontal>(onScreen, device, nullptr);
	return std::make_unique<ConstructionGraphicsSceneVertical>(onScreen, device, nullptr);
}


void ConstructionView::setData(QPaintDevice * device, const QList<ConstructionLayer> & layers, double resolution,
							   int visibleParts, bool horizontal)
{
	Q_ASSERT_X(device, "ConstructionView::setData", "m_device");
	// The view is detached before its scene is destroyed. Markers live in the scene and go with
	// it, so they have to be added again after this call; before the first call they are ignored.
	setScene(nullptr);
	m_scene.reset();
	m_horizontal = horizontal;
	m_scene = createScene(true, this);
	setScene(m_scene.get());
	connect(m_scene.get(), &QGraphicsScene::selectionChanged, this, &ConstructionView::sceneSelectionChanged);
	// Kept here in the caller's order, because each relayout and export hands the list to setup
	// again.
	m_layers = layers;
	m_device = device;
	m_visibleParts = visibleParts;
	m_resolution = resolution;
	updateView();
}


QRect ConstructionView::frameFor(const QSize & size) const {
	// QRect built from two points includes both corners, hence the -1: a 400 x 300 view gives (5,
	// 5) to (394, 294), which is 390 x 290 pixels.
	return QRect(QPoint(m_margin, m_margin), QPoint(size.width() - 1 - m_margin, size.height() - 1 - m_margin));
}


void ConstructionView::updateView() {
	if (m_scene == nullptr)
		return;
	m_scene->m_verticalBoundaryLabels = m_verticalBoundaryLabels;
	m_scene->setup(frameFor(size()), m_device, m_resolution, m_layers, m_firstLabel, m_secondLabel, m_visibleParts);
	// resize events arrive with the viewport's size
	m_layoutSize = viewport()->size();
	show();
}


void ConstructionView::clear() {
	m_layers.clear();
	if (m_scene != nullptr)
		m_scene->clear();
}


void ConstructionView::setBackground(const QColor & color) {
	if (m_scene != nullptr)
		m_scene->setBackground(color);
}


void ConstructionView::markLayer(int index) {
	if (m_scene != nullptr)
		m_scene->markLayer(index);
}


void ConstructionView::setAreaMarker(const ConstructionGraphicsSceneBase::AreaMarker & marker) {
	if (m_scene != nullptr)
		m_scene->setAreaMarker(marker);
}


void ConstructionView::removeAreaMarker() {
	if (m_scene != nullptr)
		m_scene->removeAreaMarker();
}


void ConstructionView::clearLineMarkers() {
	if (m_scene == nullptr)
		return;
	m_scene->clearLineMarkers();
	updateView();
}


void ConstructionView::addLinemarker(double pos, const QPen & pen, const QString & name) {
	if (m_scene == nullptr)
		return;
	m_scene->addLinemarker(pos, pen, name);
	updateView();
}


void ConstructionView::changeLayerColor(int index, const QColor & color) {
	if (m_scene == nullptr || index < 0 || index >= m_layers.size())
		return;
	// Changed in the view's own list, from which the relayout below and later exports take their
	// colours.
	m_layers[index].m_color = color;
	updateView();
}


void ConstructionView::deselectItems() {
	if (m_scene == nullptr)
		return;
	const QList<QGraphicsItem *> selected = m_scene->selectedItems();
	for (QGraphicsItem * item : selected) {
		if (item->type() != QGraphicsRectItem::Type)
			continue;
		// Undoes the raise done on selection, so that a formerly selected layer no longer covers
		// its neighbours' edges.
		item->setZValue(0);
		item->setSelected(false);
	}
}


// An index without a matching rectangle leaves nothing selected: m_selectedLayer becomes -1 and
// layerSelected is not emitted.
void ConstructionView::selectLayer(int index) {
	if (m_scene == nullptr)
		return;
	// Deselecting and selecting would each report a change. With the scene's signals blocked, the
	// explicit call at the end handles both as one, and layerSelected is emitted at most once. The
	// previous blocking state is restored, not simply switched off.
	const bool blocked = m_scene->blockSignals(true);
	deselectItems();
	const QList<QGraphicsItem *> all = m_scene->items(Qt::DescendingOrder);
	for (QGraphicsItem * item : all) {
		if (isLayerItem(item) && item->data(0).toInt() == index) {
			item->setZValue(1);
			item->setSelected(true);
			break;
		}
	}
	m_scene->blockSignals(blocked);
	sceneSelectionChanged();
}


void ConstructionView::sceneSelectionChanged() {
	if (m_scene == nullptr)
		return;
	const QList<QGraphicsItem *> selected = m_scene->selectedItems();
	if (selected.size() == 1) {
		m_selectedLayer = selected.front()->data(0).toInt();
		if (m_selectedLayer != -1)
			emit layerSelected(m_selectedLayer);
	}
	else {
		// Clearing the selection is not signalled; callers see it only through selectedLayer().
		m_selectedLayer = -1;
	}
}


void ConstructionView::sceneDoubleClicked() {
	if (m_scene == nullptr)
		return;
	const QList<QGraphicsItem *> selected = m_scene->selectedItems();
	m_selectedLayer = selected.size() == 1 ? selected.front()->data(0).toInt() : -1;
	emit layerDoubleClicked(m_selectedLayer);
}


QGraphicsItem * ConstructionView::layerItemAt(const QPoint & pos) const {
	if (m_scene == nullptr)
		return nullptr;
	// Items come topmost first, so names, lines and other items above the layer are skipped until
	// its rectangle is found.
	const QList<QGraphicsItem *> under = items(pos);
	for (QGraphicsItem * item : under)
		if (isLayerItem(item))
			return item;
	return nullptr;
}


// Needs an existing scene and a non-null item; both callers get the item from layerItemAt, which
// returns null without a scene.
void ConstructionView::selectItem(QGraphicsItem * item) {
	const bool blocked = m_scene->blockSignals(true);
	deselectItems();
	item->setZValue(1);
	item->setSelected(true);
	m_scene->blockSignals(blocked);
	sceneSelectionChanged();
}


void ConstructionView::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton) {
		QGraphicsItem * item = layerItemAt(event->pos());
		// Clicking the selected layer again changes nothing and emits no second layerSelected.
		if (item != nullptr && !item->isSelected())
			selectItem(item);
	}
	QGraphicsView::mousePressEvent(event);
}


void ConstructionView::mouseDoubleClickEvent(QMouseEvent * event) {
	QGraphicsItem * item = layerItemAt(event->pos());
	if (item != nullptr) {
		// If the layer is not selected yet, layerSelected is emitted before layerDoubleClicked,
		// and m_selectedLayer is up to date for the latter.
		if (!item->isSelected())
			selectItem(item);
		emit layerDoubleClicked(m_selectedLayer);
	}
	QGraphicsView::mouseDoubleClickEvent(event);
}


void ConstructionView::paintEvent(QPaintEvent * event) {
	QGraphicsView::paintEvent(event);
}


void ConstructionView::resizeEvent(QResizeEvent * event) {
	// Until setData has supplied a device there is nothing to lay out.
	if (m_device == nullptr)
		return;
	// measured against the last layout, so that many small steps still relayout;
	// the event carries the viewport's size
	const QSize newSize = event->size();
	// Relayout happens once either dimension is at least m_margin away from the last layout. After
	// a layout at 400 px width, 402 and 404 are ignored and 405 triggers it.
	if (std::abs(newSize.width() - m_layoutSize.width()) < m_margin
		&& std::abs(newSize.height() - m_layoutSize.height()) < m_margin)
		return;
	if (m_scene == nullptr)
		return;
	m_scene->m_verticalBoundaryLabels = m_verticalBoundaryLabels;
	const QRect frame = frameFor(newSize);
	m_scene->setup(frame, m_device, m_resolution, m_layers, m_firstLabel, m_secondLabel, m_visibleParts);
	m_layoutSize = newSize;
	emit resized(frame);
}


QSize ConstructionView::exportSize(QPrinter & printer) const {
	if (width() <= 0 || height() <= 0)
		return QSize();
	const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
	// Scales the view to the printable width and keeps its proportions: a 350 x 200 view on 700
	// printable pixels has k = 2 and gives 700 x 400. The empty size returned for a view without
	// area makes the exports stop early.
	const double k = double(printable.width()) / width();
	return QSize(int(k*width()), int(k*height()));
}


void ConstructionView::renderSketch(QPainter & painter, QPaintDevice * device, const QSize & size) {
	// A separate scene leaves the one on screen, its layout and its selection untouched. It is
	// built in on-screen mode even for paper, with resolution 1, so margins are fixed pixel values
	// of the output size.
	const std::unique_ptr<ConstructionGraphicsSceneBase> scene = createScene(true, device);
	scene->setup(QRect(0, 0, size.width(), size.height()), device, 1, m_layers, m_firstLabel, m_secondLabel,
				 m_visibleParts);
	scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
}


void ConstructionView::print(QPrinter * printer) {
	// Changes the caller's printer, and must come before exportSize, which reads the page layout.
	printer->setPageSize(QPageSize(QPageSize::A4));
	const QSize size = exportSize(*printer);
	if (size.isEmpty())
		return;
	QPainter painter(printer);
	renderSketch(painter, printer, size);
}


QPixmap ConstructionView::createPixmap() {
	// Nothing is printed; the printer only supplies the A4 page measurements at screen resolution.
	QPrinter printer(QPrinter::ScreenResolution);
	printer.setPageSize(QPageSize(QPageSize::A4));
	const QSize size = exportSize(printer);
	if (size.isEmpty())
		return QPixmap();
	QPixmap pixmap(size);
	// A new pixmap has undefined content, so it needs a background before the sketch is painted.
	pixmap.fill(Qt::white);
	QPainter painter(&pixmap);
	renderSketch(painter, &pixmap, size);
	return pixmap;
}


void ConstructionView::createSvg(QIODevice * device) {
	QPrinter printer(QPrinter::ScreenResolution);
	printer.setPageSize(QPageSize(QPageSize::A4));
	const QSize size = exportSize(printer);
	if (size.isEmpty())
		return;
	QSvgGenerator generator;
	generator.setOutputDevice(device);
	generator.setSize(size);
	// The view box equals the size, so one scene unit corresponds to one unit of the SVG.
	generator.setViewBox(QRect(0, 0, size.width(), size.height()));
	generator.setTitle(tr("Construction Sketch"));
	generator.setDescription(QString());
	// Declared after the generator and therefore destroyed first, which ends painting while the
	// generator still exists.
	QPainter painter(&generator);
	renderSketch(painter, &generator, size);
}

} // namespace Pavix
