/*
 * Shows a construction sketch as a report item by building a graphics scene once and rendering it
 * on demand. The constructor picks the horizontal or vertical scene, fixes the item's size and
 * passes the setup on. Painting and export share drawItem(), which export reaches through
 * renderItemToPng().
 */
#include "Pavix_ReportFrameItemConstructionView.h"

#include <QPainter>

#include "Pavix_ConstructionGraphicsSceneHorizontal.h"
#include "Pavix_ConstructionGraphicsSceneVertical.h"
#include "Pavix_ConstructionViewSetup1D.h"

namespace Pavix {

ReportFrameItemConstructionView::ReportFrameItemConstructionView(const ConstructionViewSetup1D & setup,
																 QPaintDevice * paintDevice, double width,
																 bool horizontal, double spaceAfter,
																 double spaceBefore, bool breakAfter) :
	ReportFrameItemBase(paintDevice, width, spaceAfter, spaceBefore, breakAfter)
{
	if (horizontal)
		m_scene.reset(new ConstructionGraphicsSceneHorizontal(false, paintDevice, nullptr));
	else
		m_scene.reset(new ConstructionGraphicsSceneVertical(false, paintDevice, nullptr));
	// Without a positive height in the setup, the sketch is half as high as wide: a width of 1000
	// gives 500.
	const double height = setup.m_height > 0 ? setup.m_height : width * 0.5;
	// Has to be set here, since setCurrentRect() does nothing for this item and the scene setup
	// below uses the rectangle.
	m_currentRect = QRectF(0, 0, (int)width, (int)height);
	for (const ConstructionGraphicsSceneBase::LineMarker & marker : setup.m_lineMarkers)
		m_scene->addLinemarker(marker);
	const ConstructionGraphicsSceneBase::AreaMarker & area = setup.m_areaMarker;
	// The area is passed on only if both positions are above zero and the end lies behind the
	// start.
	if (area.m_startPos > 0 && area.m_endPos > 0 && area.m_endPos > area.m_startPos)
		m_scene->setAreaMarker(area);
	m_scene->setBackground(setup.m_background);
	m_scene->setup(m_currentRect.toRect(), paintDevice, setup.m_resolution, setup.m_layers,
				   setup.m_leftLabel, setup.m_rightLabel, setup.m_visibleItems);
}


// Defined here, where the scene classes are included, because unique_ptr needs the complete type
// to delete the scene.
ReportFrameItemConstructionView::~ReportFrameItemConstructionView() = default;


void ReportFrameItemConstructionView::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Image;
	block.sourceType = "ReportFrameItemConstructionView";
	block.caption = "Construction sketch.";
	renderItemToPng(block.imageData);
	blocks.push_back(block);
}


void ReportFrameItemConstructionView::drawItem(QPainter * painter, QPointF & pos) {
	const QRectF target((int)pos.x(), (int)pos.y(), (int)m_currentRect.width(), (int)m_currentRect.height());
	// The empty source rectangle selects the whole scene. Its proportions are kept, so part of the
	// target may stay blank: a 2:1 scene in 400 x 300 covers 400 x 200.
	m_scene->render(painter, target, QRectF(), Qt::KeepAspectRatio);
}

} // namespace Pavix
