/*
 * Stacks report items vertically, measures and paints them, splits the stack into page-sized parts
 * and collects export blocks from it. update() belongs before print() and semanticBlocks(), since
 * both read item sizes that it refreshes. lastItemOnPageList() decides where pages end;
 * numberOfSubFrames() counts its entries, and subFrames() builds one part per entry from the same
 * shared items. A new split destroys the parts of the one before.
 */
#include "Pavix_ReportFrameBase.h"

#include <typeinfo>
#include <utility>

#include <QPainter>

#include "Pavix_Logger.h"
#include "Pavix_ReportFrameItemBase.h"

namespace Pavix {

ReportFrameBase::ReportFrameBase(Report * report, QTextDocument * textDocument) :
	m_onNewPage(false),
	m_hidden(false),
	m_report(report),
	m_textDocument(textDocument),
	m_frameRect(0, 0, 0, 0),
	m_drawItemRect(false)
{
}


ReportFrameBase::~ReportFrameBase() {
	clearSubFrames();
}


void ReportFrameBase::update(QPaintDevice * /*paintDevice*/, double width) {
	Logger & log = Logger::instance();
	if (log.active())
		log.writeLine(std::string("Frame: ") + typeid(*this).name());
	double height = 0;
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items) {
		if (!item->isVisible())
			continue;
		// An item with noYStep shares its line with the next one and adds no height: 30 beside 50
		// adds 50. rect() also refreshes the size of the item it measures, which draw() uses
		// later.
		if (!item->noYStep())
			height += item->rect().height();
		if (log.active())
			log.writeLine(item->posText());
	}
	m_frameRect = QRectF(0, 0, width, height);
}


void ReportFrameBase::print(QPainter * painter, const QRectF & frame) {
	// Only y of this corner places the items: draw() sets x to the item's own xPos, restores it
	// afterwards and moves y on for the next item.
	QPointF pos = frame.topLeft();
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items) {
		if (item->isVisible())
			item->draw(painter, pos);
	}
}


// The item must come from new and be handed over only once; a second shared_ptr made from the same
// raw pointer would delete it twice.
size_t ReportFrameBase::addItem(ReportFrameItemBase * item) {
	item->setDrawItemRect(m_drawItemRect);
	m_items.push_back(std::shared_ptr<ReportFrameItemBase>(item));
	return m_items.size() - 1;
}


size_t ReportFrameBase::addItems(ReportFrameItemBase * first, int offset, ReportFrameItemBase * second) {
	first->setDrawItemRect(m_drawItemRect);
	second->setDrawItemRect(m_drawItemRect);
	// This also withdraws first's break permission, so a page split cannot separate the pair.
	first->setNoYStep(true);
	m_items.push_back(std::shared_ptr<ReportFrameItemBase>(first));
	// With offset 20 and a first item 300 wide, second starts at x = 320.
	second->setXPos(offset + first->rect().width());
	m_items.push_back(std::shared_ptr<ReportFrameItemBase>(second));
	return m_items.size() - 1;
}


ReportFrameItemBase * ReportFrameBase::item(size_t index) {
	if (!(index < m_items.size()))
		qFatal("ReportFrameBase::item: assertion 'index < m_items.size()' failed");
	return m_items[index].get();
}


void ReportFrameBase::setDrawItemRect(bool draw) {
	m_drawItemRect = draw;
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items)
		item->setDrawItemRect(draw);
}


// Sums block heights page by page and closes a page before the block that would reach its limit.
// With heightFirst 100, heightOther 200 and blocks of 60, 50, 120 and 100, the pages hold 60, then
// 50 + 120, then 100, so three indices are returned.
std::vector<size_t> ReportFrameBase::lastItemOnPageList(QPaintDevice * /*paintDevice*/, double heightFirst,
														double heightOther) const
{
	std::vector<size_t> result;
	if (m_items.empty()) {
		// an empty frame occupies one page; its "last item" is size - 1 as an unsigned value
		result.push_back(m_items.size() - 1);
		return result;
	}

	// blocks: ranges of items ending at an item that allows a page break after it
	struct Block {
		size_t	end;
		double	height;
	};
	std::vector<Block> blocks;
	double total = 0;
	double blockHeight = 0;
	for (size_t i = 0; i < m_items.size(); ++i) {
		const double h = m_items[i]->rect().height();
		total += h;
		blockHeight += h;
		if (m_items[i]->breakAfter() || i + 1 == m_items.size()) {
			blocks.push_back(Block{i, blockHeight});
			blockHeight = 0;
		}
	}
	const size_t lastEnd = blocks.back().end;

	// A single block cannot be divided, and a total equal to heightFirst still fits whole. In the
	// loop below, a page's sum must stay strictly under its limit.
	if (blocks.size() == 1 || !(heightFirst < total)) {
		result.push_back(lastEnd);
		return result;
	}

	double e = 0;
	bool firstPage = true;
	for (size_t k = 0; k < blocks.size(); ++k) {
		const double f = blocks[k].height;
		e += f;
		if (k == 0 && !(f < heightFirst)) {
			if (e < heightOther) {
				// the first page gets nothing of this frame
				firstPage = false;
			}
			else {
				result.push_back(blocks[0].end);
				firstPage = false;
				e = 0;
			}
		}
		else if (firstPage) {
			if (!(e < heightFirst)) {
				result.push_back(blocks[k - 1].end);
				firstPage = false;
				// The block that did not fit opens the next page, so the sum restarts with its
				// height instead of 0.
				e = f;
			}
		}
		else {
			if (!(e < heightOther)) {
				result.push_back(blocks[k - 1].end);
				e = f;
			}
		}
	}
	// The loop records a page only when a later block overflows it, so the last page is added
	// here.
	if (result.empty() || result.back() < lastEnd)
		result.push_back(lastEnd);
	return result;
}


unsigned int ReportFrameBase::numberOfSubFrames(QPaintDevice * paintDevice, double heightFirst,
												double heightOther) const
{
	return (unsigned int)lastItemOnPageList(paintDevice, heightFirst, heightOther).size();
}


// The returned pointers stay owned by this frame and are valid until the next subFrames() or
// clearSubFrames() call or the frame's destruction.
std::vector<ReportFrameBase *> ReportFrameBase::subFrames(QPaintDevice * paintDevice, double heightFirst,
														  double heightOther)
{
	clearSubFrames();
	const std::vector<size_t> lastItems = lastItemOnPageList(paintDevice, heightFirst, heightOther);
	if (lastItems.size() == 1)
		return subFramePointers();
	size_t start = 0;
	for (size_t last : lastItems) {
		// Parts are plain base frames, so overrides of a derived frame do not act on them. Their
		// m_frameRect stays empty until update() is called on them.
		std::unique_ptr<ReportFrameBase> part(new ReportFrameBase(m_report, m_textDocument));
		part->m_drawItemRect = m_drawItemRect;
		for (size_t i = start; i <= last && i < m_items.size(); ++i)
			part->m_items.push_back(m_items[i]);
		m_subFrames.push_back(std::move(part));
		start = last + 1;
	}
	return subFramePointers();
}


std::vector<ReportFrameBase *> ReportFrameBase::subFramePointers() const {
	std::vector<ReportFrameBase *> parts;
	for (const std::unique_ptr<ReportFrameBase> & part : m_subFrames)
		parts.push_back(part.get());
	return parts;
}


void ReportFrameBase::clearSubFrames() {
	m_subFrames.clear();
}


std::vector<SemanticBlock> ReportFrameBase::semanticBlocks() const {
	std::vector<SemanticBlock> blocks;
	for (const std::shared_ptr<ReportFrameItemBase> & item : m_items) {
		if (!item->isVisible())
			continue;
		const size_t first = blocks.size();
		item->appendSemanticBlocks(blocks);
		// Read after the item has appended its blocks, so a size refreshed while doing so counts.
		// The height excludes the spacings, which are stored separately.
		const QRectF r = item->currentRect();
		for (size_t i = first; i < blocks.size(); ++i) {
			blocks[i].width = r.width();
			blocks[i].height = r.height();
			blocks[i].spaceAbove = item->spaceBefore();
			blocks[i].spaceBelow = item->spaceAfter();
			blocks[i].noYStep = item->noYStep();
		}
	}
	appendSemanticBlocks(blocks);
	return blocks;
}


void ReportFrameBase::appendSemanticBlocks(std::vector<SemanticBlock> & /*blocks*/) const {
}

} // namespace Pavix
