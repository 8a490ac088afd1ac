/*
 * Lets a table take part in a report frame by forwarding measuring, drawing and export to it,
 * using the item's device and width. Drawing relies on the size from an earlier measurement.
 */
#include "Pavix_ReportFrameItemTable.h"

#include "Pavix_Table.h"

namespace Pavix {

ReportFrameItemTable::ReportFrameItemTable(Table * table, QPaintDevice * paintDevice, double width,
										   double spaceAfter, double spaceBefore, bool breakAfter) :
	ReportFrameItemBase(paintDevice, width, spaceAfter, spaceBefore, breakAfter),
	m_table(table),
	m_centered(false)
{
}


void ReportFrameItemTable::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Table;
	block.sourceType = "ReportFrameItemTable";
	if (m_table != nullptr) {
		// Measured first so that the model comes from a table laid out for this item's device and
		// width.
		m_table->tableRect(m_paintDevice, m_width);
		block.table = m_table->exportModel();
	}
	blocks.push_back(block);
}


void ReportFrameItemTable::drawItem(QPainter * painter, QPointF & pos) {
	// Half of the free width: a table of 600 in a width of 1000 moves right by 200. A table wider
	// than the item gives a negative shift and starts at pos.
	const double shift = (m_width - m_table->tableSize().width()) * 0.5;
	if (m_centered && shift > 0)
		m_table->drawTable(painter, QPointF(pos.x() + shift, pos.y()));
	else
		m_table->drawTable(painter, pos);
}


void ReportFrameItemTable::setCurrentRect() {
	m_currentRect = m_table->tableRect(m_paintDevice, m_width);
}

} // namespace Pavix
