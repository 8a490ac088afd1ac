/*
 * Lays out the report's opening table: a title row, a blank row and one row for each project
 * detail that has visible text. Update fills and measures the table and stores its rectangle and
 * the spaces below it; print and appendSemanticBlocks rely on these, so update has to run first.
 * For printing the table is drawn as it is, while for the semantic blocks the two title rows are
 * split off into a text block of their own.
 */
#include "ReportFrameProjectInfo.h"

#include <algorithm>
#include <cmath>

#include <Pavix_ReportFrameBlocks.h>
#include <Pavix_ReportUtils.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

ReportFrameProjectInfo::ReportFrameProjectInfo(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_spaceAfterTable(0),
	m_spaceAtEnd(0)
{
}


void ReportFrameProjectInfo::update(QPaintDevice * paintDevice, double width) {
	const Pavix::FormatTags F = reportSettings(m_report).m_captionFormat;
	const Pavix::FormatTags G = Pavix::smallerFormatTag(F);
	const MV::Room & room = appReport(m_report).m_model->m_room;
	const MV::ProjectInformation & info = room.m_projectInformation;

	struct Line { QString label; QString text; Pavix::FormatTags format; };
	const Line lines[] = {
		{tr("Project:"), info.m_projectName, F},
		{tr("Variant:"), info.m_constructionID, F},
		{tr("User:"), info.m_userName, G},
		{tr("Company:"), info.m_company, G}
	};
	// a text of nothing the report shows (a pasted control character) gets no row
	unsigned int rows = 2;
	// Counting starts at 2 for the title and the blank row. The filling loop below skips lines by
	// the same test, so both must change together, or rows are left empty or written past the end.
	// Project and user alone give 4 rows.
	for (const Line & l : lines)
		if (!plain(l.text).isEmpty())
			++rows;

	const int w = (int)width;
	m_table.clear();
	m_table.setTableSize(QSize(w, m_report->pageSize().height()));
	m_table.setColumnsRows(2, rows, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setMargin(0);
	m_table.setBackgroundColor(Qt::white, true);

	const QString title = room.m_DIN4108_2Assessment.m_active
			? tr("Thermal simulation for heat protection in summertime according DIN 4108-2 8.4")
			: tr("Thermal simulation for heat protection in summertime");
	// Title and blank row span both columns, so a long title does not widen the label column.
	m_table.mergeCells(0, 0, 2, 1);
	m_table.setCellText(0, 0, Pavix::htmlCaptionFormat(title, F), Qt::AlignLeft);
	m_table.mergeCells(0, 1, 2, 1);
	m_table.setCellText(0, 1, Pavix::htmlCaptionFormat(QStringLiteral(" "), F), Qt::AlignLeft);

	const double descent = metrics(m_report).m_normalDescent;
	// Counts filled rows only, apart from the position in lines, so a skipped company or variant
	// leaves no gap.
	unsigned int row = 2;
	for (const Line & l : lines) {
		if (plain(l.text).isEmpty())
			continue;
		m_table.setCellText(0, row, Pavix::htmlCaptionFormat(l.label, l.format), Qt::AlignLeft);
		m_table.setCellText(1, row, Pavix::htmlCaptionFormat(plain(l.text), l.format), Qt::AlignLeft);
		m_table.cell(1, row).setLeftMargin(descent);
		++row;
	}

	m_tableRect = m_table.tableRect(paintDevice, w);
	// The spaces belong to the frame only when there is a table; without one the frame takes no
	// room at all.
	if (m_tableRect.height() > 0) {
		m_spaceAfterTable = descent;
		m_spaceAtEnd = metrics(m_report).m_h3Height;
		m_frameRect = QRectF(0, 0, width, m_tableRect.height() + m_spaceAfterTable + m_spaceAtEnd);
	}
	else {
		m_frameRect = QRectF(0, 0, 0, 0);
	}
}


void ReportFrameProjectInfo::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	if (m_tableRect.height() <= 0)
		return;
	// the title and the blank row below it are a heading in the documents, not rows of a table
	// that would repeat the title; the project's lines stay a table
	Pavix::SemanticBlock lines = Pavix::tableBlock(m_table, m_tableRect, 0);
	// A reference into lines, so the cuts below change the block that is pushed later.
	Pavix::TableExportModel & t = lines.table;
	const size_t titleRows = 2;
	if (t.cells.size() < titleRows || t.rowFormats.size() < titleRows || t.cells[0].empty())
		return;
	// Has to be read before the two row formats are erased.
	const double titleHeight = t.rowFormats[0].size + t.rowFormats[1].size;
	Pavix::SemanticBlock title;
	title.kind = Pavix::SemanticBlock::Text;
	title.sourceType = lines.sourceType;
	title.text = title.html = t.cells[0][0].text;
	title.width = m_tableRect.width();
	title.height = titleHeight;
	// Cells and row formats are parallel lists by row; they lose the same two rows, and the row
	// count follows.
	t.cells.erase(t.cells.begin(), t.cells.begin() + titleRows);
	t.rowFormats.erase(t.rowFormats.begin(), t.rowFormats.begin() + titleRows);
	t.rows -= (int)titleRows;
	// Clamped, as a table with fewer than two header rows would otherwise get a negative count.
	t.headerRows = std::max(0, t.headerRows - (int)titleRows);
	// What the title block takes is removed here, so both blocks together keep the height of the
	// measured table.
	lines.height -= titleHeight;

	BlockStack stack(blocks);
	stack.push(title);
	// With all project details empty only the title remains, and no empty table is added.
	if (t.rows > 0)
		stack.push(lines);
	stack.spaceBelow(m_spaceAfterTable + m_spaceAtEnd);
}


void ReportFrameProjectInfo::print(QPainter * painter, const QRectF & frame) {
	const double eps = 1e-12;
	// A rectangle of zeros means that update has not run or found nothing to show; the tolerance
	// avoids comparing doubles for equality.
	if (std::fabs(m_tableRect.x()) < eps && std::fabs(m_tableRect.y()) < eps
		&& std::fabs(m_tableRect.width()) < eps && std::fabs(m_tableRect.height()) < eps)
		return;
	m_table.drawTable(painter, frame.topLeft());
}
