/*
 * Builds a captioned table of any length and cuts it into parts that fit the pages. update must
 * run first: it has the derived class fill caption and table and stores the caption height, which
 * the split then takes off the first page. numberOfSubFrames and subFrames work from the same
 * heights.
 */
#include "Pavix_ReportFrameLongTable.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Pavix_ReportFrameItemTable.h"
#include "Pavix_ReportFrameItemTextFrame.h"
#include "Pavix_ReportFrameTablePart.h"

namespace Pavix {

ReportFrameLongTable::ReportFrameLongTable(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument),
	m_textFrame(textDocument, nullptr),
	m_table(textDocument, false, QSize(-1, -1), nullptr),
	m_spaceAfter(0),
	m_spaceBefore(0),
	m_captionHeight(0)
{
}


void ReportFrameLongTable::update(QPaintDevice * paintDevice, double width) {
	// a repeated update (every layout) replaces the items of the previous one instead of stacking copies
	for (ReportFrameItemBase * old : {m_captionItem, m_tableItem}) {
		if (old == nullptr)
			continue;
		// The index of an item can shift, so the old one is looked up by its address.
		auto it = std::find_if(m_items.begin(), m_items.end(),
							   [old](const std::shared_ptr<ReportFrameItemBase> & p) { return p.get() == old; });
		if (it != m_items.end())
			m_items.erase(it);
	}
	fillCaption(paintDevice, width);
	// Measured only after fillCaption, since the height depends on the text.
	m_captionHeight = m_textFrame.frameRect(paintDevice, width).height();
	m_captionItem = item(addItem(new ReportFrameItemTextFrame(&m_textFrame, paintDevice, width, m_spaceAfter,
															  m_spaceBefore, false)));
	m_table.clear();
	// The width is cut to whole units, 523.7 to 523; -1 leaves the height open.
	m_table.setTableSize(QSize((int)width, -1));
	fillTable(paintDevice, width);
	m_tableItem = item(addItem(new ReportFrameItemTable(&m_table, paintDevice, width, m_spaceAfter, 0, false)));
	ReportFrameBase::update(paintDevice, width);
}


double ReportFrameLongTable::firstTableHeight(double heightFirst) const {
	// One m_spaceAfter belongs to the caption and one to the table: 700 high with caption 30,
	// after 5 and before 10 leaves 650.
	return heightFirst - m_captionHeight - 2 * m_spaceAfter - m_spaceBefore;
}


unsigned int ReportFrameLongTable::numberOfSubFrames(QPaintDevice * paintDevice, double heightFirst,
													 double heightOther) const
{
	return (unsigned int)m_table.fittingTableRows(paintDevice, firstTableHeight(heightFirst), heightOther).size();
}


std::vector<ReportFrameBase *> ReportFrameLongTable::subFrames(QPaintDevice * paintDevice, double heightFirst,
															   double heightOther)
{
	std::vector<std::unique_ptr<Table>> tables =
		m_table.fittingTables(paintDevice, firstTableHeight(heightFirst), heightOther);
	clearSubFrames();
	// The first part gets its own copy of the caption, as m_textFrame is needed again by the next
	// update. Without tables it still carries the caption alone.
	m_subFrames.push_back(std::make_unique<ReportFrameTablePart>(m_report, m_textDocument, m_textFrame.clone(),
		tables.empty() ? nullptr : std::move(tables.front()), m_spaceAfter, m_spaceBefore));
	for (size_t i = 1; i < tables.size(); ++i)
		m_subFrames.push_back(std::make_unique<ReportFrameTablePart>(m_report, m_textDocument, nullptr,
																	 std::move(tables[i]), m_spaceAfter, 0));
	return subFramePointers();
}

} // namespace Pavix
