/*
 * Places a pixmap in a report, fitted to the item's width and a height limit. setCurrentRect()
 * works out the size and drawItem() stretches the pixmap into it, so measuring comes first. The
 * pixmap is read anew on each use and must outlive the item.
 */
#include "Pavix_ReportFrameItemImage.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>

namespace Pavix {

ReportFrameItemImage::ReportFrameItemImage(const QPixmap * pixmap, QPaintDevice * paintDevice, double width,
										   double spaceAfter, double spaceBefore, bool breakAfter,
										   double maxHeight) :
	ReportFrameItemBase(paintDevice, width, spaceAfter, spaceBefore, breakAfter),
	m_pixmap(pixmap),
	m_maxHeight(maxHeight)
{
}


void ReportFrameItemImage::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Image;
	block.sourceType = "ReportFrameItemImage";
	if (m_pixmap != nullptr && !m_pixmap->isNull()) {
		// The original pixmap is encoded, not the scaled one, so the export keeps its full
		// resolution.
		QBuffer buffer(&block.imageData);
		if (buffer.open(QIODevice::WriteOnly))
			m_pixmap->save(&buffer, "PNG");
	}
	blocks.push_back(block);
}


void ReportFrameItemImage::drawItem(QPainter * painter, QPointF & pos) {
	if (m_pixmap == nullptr)
		return;
	painter->drawPixmap(QRect((int)pos.x(), (int)pos.y(), (int)m_currentRect.width(), (int)m_currentRect.height()),
						*m_pixmap);
}


void ReportFrameItemImage::setCurrentRect() {
	if (m_pixmap == nullptr || m_pixmap->isNull()) {
		m_currentRect = QRectF(0, 0, 0, 0);
		return;
	}
	QPixmap scaled = m_pixmap->scaledToWidth((int)m_width, Qt::FastTransformation);
	const double limit = m_maxHeight > 0 ? m_maxHeight : m_width;
	// Scales again from the original, now by height. A 1000 x 2000 pixmap at width 500 becomes 500
	// x 1000; with a limit of 500 it ends up as 250 x 500. Only the size of the copy is used.
	if (scaled.height() > limit)
		scaled = m_pixmap->scaledToHeight((int)limit, Qt::FastTransformation);
	m_currentRect = QRectF(scaled.rect());
}

} // namespace Pavix
