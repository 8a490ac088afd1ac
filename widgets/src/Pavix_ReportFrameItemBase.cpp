/*
 * Implements what report items have in common: size with spacings, the movement of the drawing
 * position, and export as a block or PNG. draw() wraps the derived drawItem() between
 * setStartPos() and setEndPos(), so drawItem() sees only the item's own corner. Sizes come from
 * the derived setCurrentRect(), which rect() and renderItemToPng() call but draw() does not, so an
 * item must be measured before it is drawn.
 */
#include "Pavix_ReportFrameItemBase.h"

#include <cmath>
#include <typeinfo>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QPen>

namespace Pavix {

ReportFrameItemBase::ReportFrameItemBase(QPaintDevice * paintDevice, double width, double spaceAfter,
										 double spaceBefore, bool breakAfter) :
	m_paintDevice(paintDevice),
	m_currentRect(0, 0, 0, 0),
	m_width(width),
	m_visible(true),
	m_spaceBefore(spaceBefore),
	m_spaceAfter(spaceAfter),
	m_xPos(0),
	m_breakAfter(breakAfter),
	m_noYStep(false),
	m_savedX(0),
	m_drawItemRect(false)
{
}


ReportFrameItemBase::~ReportFrameItemBase() {
}


// m_currentRect itself stays without spacings: 5 above, a height of 40 and 10 below return 55
// here.
QRectF ReportFrameItemBase::rect() {
	setCurrentRect();
	return QRectF(m_currentRect.x(), m_currentRect.y(), m_currentRect.width(),
				  m_spaceBefore + m_currentRect.height() + m_spaceAfter);
}


void ReportFrameItemBase::setNoYStep(bool noYStep) {
	m_noYStep = noYStep;
	// One-way: a later setNoYStep(false) does not bring the break permission back.
	if (noYStep)
		m_breakAfter = false;
}


// The noYStep flag, the saved x and the outline flag are not copied; item keeps its own.
void ReportFrameItemBase::setInternals(ReportFrameItemBase * item) const {
	if (item == nullptr)
		qFatal("ReportFrameItemBase::setInternals: assertion 'item != nullptr' failed");
	item->m_paintDevice = m_paintDevice;
	item->m_currentRect = m_currentRect;
	item->m_width = m_width;
	item->m_visible = m_visible;
	item->m_spaceBefore = m_spaceBefore;
	item->m_spaceAfter = m_spaceAfter;
	item->m_breakAfter = m_breakAfter;
	item->m_xPos = m_xPos;
}


// Must be paired with setEndPos(), which restores the x saved here. From y = 100 with 5 above, the
// item is drawn at 105; a height of 40 and 10 below then lead to 155.
void ReportFrameItemBase::setStartPos(QPointF & pos) {
	pos.ry() += m_spaceBefore;
	m_savedX = pos.x();
	pos.setX(m_xPos);
}


void ReportFrameItemBase::setEndPos(QPointF & pos) {
	// With noYStep, y stays at this item's top so that the next item is drawn beside it.
	if (!m_noYStep)
		pos.ry() += m_currentRect.height() + m_spaceAfter;
	pos.setX(m_savedX);
}


void ReportFrameItemBase::draw(QPainter * painter, QPointF & pos) {
	if (m_drawItemRect) {
		painter->save();
		painter->setPen(QPen(Qt::red, 10));
		// Drawn before setStartPos() because pos.y() is still the top edge including the upper
		// spacing.
		painter->drawRect(QRectF(m_xPos, pos.y(), m_currentRect.width(),
								 m_spaceBefore + m_currentRect.height() + m_spaceAfter));
		painter->restore();
	}
	setStartPos(pos);
	// pos is passed by reference and setEndPos() adds to what drawItem() leaves in it, so an
	// override should not move y.
	drawItem(painter, pos);
	setEndPos(pos);
}


std::string ReportFrameItemBase::posText() const {
	std::string text = typeid(*this).name();
	text += "\n";
	text += "b: " + std::to_string(m_spaceBefore) + "\n";
	text += "h: " + std::to_string(m_currentRect.height()) + "\n";
	text += "a: " + std::to_string(m_spaceAfter) + "\n\n";
	return text;
}


// Fallback for items without an export of their own: the block names the type but has no content.
void ReportFrameItemBase::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Unknown;
	block.sourceType = QString::fromLatin1(typeid(*this).name());
	blocks.push_back(block);
}


bool ReportFrameItemBase::renderItemToPng(QByteArray & png) const {
	// refreshing the size and drawing change nothing a caller relies on
	ReportFrameItemBase * self = const_cast<ReportFrameItemBase *>(this);
	self->setCurrentRect();
	// An image without width or height would be null, so an empty item yields a picture of one
	// white pixel.
	const int w = std::max(1, (int)m_currentRect.width());
	const int h = std::max(1, (int)m_currentRect.height());
	QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
	if (image.isNull())
		return false;
	image.fill(Qt::white);
	if (m_paintDevice != nullptr) {
		const int dpiX = m_paintDevice->logicalDpiX();
		const int dpiY = m_paintDevice->logicalDpiY();
		// Point-sized fonts follow the image's resolution, so it is set before painting; 96 dpi
		// become 3780 dots per metre.
		const int dpmX = dpiX >= 1 ? (int)std::lround(dpiX / 0.0254) : 0;
		const int dpmY = dpiY >= 1 ? (int)std::lround(dpiY / 0.0254) : 0;
		if (dpmX > 0)
			image.setDotsPerMeterX(dpmX);
		if (dpmY > 0)
			image.setDotsPerMeterY(dpmY);
	}
	{
		QPainter painter(&image);
		QPointF pos(0, 0);
		// Calls drawItem() instead of draw(), which keeps spacings, x position and debug outline
		// out of the picture.
		self->drawItem(&painter, pos);
		painter.end();
	}
	png.clear();
	QBuffer buffer(&png);
	if (!buffer.open(QIODevice::WriteOnly))
		return false;
	return image.save(&buffer, "PNG");
}

} // namespace Pavix
