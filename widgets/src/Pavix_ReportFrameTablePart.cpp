/*
 * Holds one part of a split table together with its optional caption and turns them into report
 * items on each update. The part owns both objects while its items only point to them, which fixes
 * the order of destruction.
 */
#include "Pavix_ReportFrameTablePart.h"

#include <algorithm>
#include <utility>

#include "Pavix_ReportFrameItemTable.h"
#include "Pavix_ReportFrameItemTextFrame.h"
#include "Pavix_Table.h"
#include "Pavix_TextFrame.h"

namespace Pavix {

ReportFrameTablePart::ReportFrameTablePart(Report * report, QTextDocument * textDocument,
										   std::unique_ptr<TextFrame> textFrame, std::unique_ptr<Table> table,
										   double spaceAfter, double spaceBefore) :
	ReportFrameBase(report, textDocument),
	m_textFrame(std::move(textFrame)),
	m_table(std::move(table)),
	m_spaceAfter(spaceAfter),
	m_spaceBefore(spaceBefore)
{
}


ReportFrameTablePart::~ReportFrameTablePart() {
	// the items point to caption and table: they go first
	m_items.clear();
}


void ReportFrameTablePart::update(QPaintDevice * paintDevice, double width) {
	// a repeated update must not stack further copies of caption and table
	m_items.resize(m_items.size() - std::min(m_ownItemCount, m_items.size()));
	m_ownItemCount = 0;
	if (m_textFrame != nullptr) {
		addItem(new ReportFrameItemTextFrame(m_textFrame.get(), paintDevice, width, m_spaceAfter, m_spaceBefore, false));
		++m_ownItemCount;
	}
	if (m_table != nullptr) {
		// With a caption, the caption's item already carries the space before.
		const double before = m_textFrame != nullptr ? 0 : m_spaceBefore;
		addItem(new ReportFrameItemTable(m_table.get(), paintDevice, width, m_spaceAfter, before, false));
		++m_ownItemCount;
	}
	ReportFrameBase::update(paintDevice, width);
}

} // namespace Pavix
