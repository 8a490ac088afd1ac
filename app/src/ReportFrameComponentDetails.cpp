/*
 * Lists the catalogue data behind the room's constructions in two tables, one for outside windows
 * and one for materials. Each update walks the model's constructions, collects the windows and the
 * material ids, and looks up the details in the database. Both tables are set up by the same
 * helper, which needs the number of data rows beforehand, so collecting comes before filling. An
 * id that the database does not know keeps its row and shows only the id.
 */
#include "ReportFrameComponentDetails.h"

#include <set>

#include <Pavix_LanguageHandler.h>
#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"
#include "WindowDBModel.h"

using namespace ReportFrameUtils;

namespace {

/*! Six-column catalogue table with one header row; no rows gives one merged row for emptyText. */
void prepareCatalogueTable(Pavix::Table & table, const ReportSettings & settings, unsigned int dataRows,
						   double width, const QStringList & headers, const QString & emptyText)
{
	// Works on a copy of the report's table settings, so the changes below stay with this table.
	Pavix::TablePrepare prepare = settings.m_tablePrepare;
	prepare.cols = 6;
	// Three data rows give 4 rows with the header; none gives 2, the header and the row for
	// emptyText.
	prepare.rows = dataRows == 0 ? 2 : dataRows + 1;
	prepare.headerRows = 1;
	prepare.width = width;
	table.set(prepare);
	// The six widths add up to 100 and follow the order of the headers, so a new column needs
	// changes here, in the column count and in the merge below.
	table.setFixedColumnSizes({5, 25, 15, 15, 15, 25});
	for (int c = 0; c < headers.size(); ++c)
		table.setCellText((unsigned int)c, 0, headers[c], Qt::AlignCenter);
	if (dataRows == 0) {
		// The arguments are start column, start row, number of columns and number of rows: the
		// cell spans all six columns of row 1.
		table.mergeCells(0, 1, 6, 1);
		table.setCellText(0, 1, emptyText, Qt::AlignCenter);
	}
}

} // namespace


ReportFrameComponentDetails::ReportFrameComponentDetails(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument, nullptr),
	m_windowsTitleFrame(textDocument, nullptr),
	m_windowsTable(textDocument, true, QSize(-1, -1), nullptr),
	m_materialsTitleFrame(textDocument, nullptr),
	m_materialsTable(textDocument, true, QSize(-1, -1), nullptr),
	m_itemSpace(0),
	m_tableSpace(0)
{
}


void ReportFrameComponentDetails::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const Report & report = appReport(m_report);
	const std::vector<MV::RoomConstruction> & constructions = report.m_model->m_constructions;
	m_itemSpace = metrics(m_report).m_h1Descent;
	m_tableSpace = metrics(m_report).m_h2Height;

	setText(m_titleFrame, tr("<h2>Component details</h2>"));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, m_itemSpace, m_tableSpace, false));
	const ReportSettings & settings = reportSettings(m_report);

	setText(m_windowsTitleFrame, tr("<h3>Details of windows</h3>"));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_windowsTitleFrame, paintDevice, width, m_itemSpace, 0, false));
	// Holds pointers into the model's construction vector, which must not change while the table
	// is filled. There is one entry for each construction, not for each window type: two walls
	// with the same window give two rows. A window id of 0 counts as no window.
	std::vector<const MV::RoomConstruction *> windows;
	for (const MV::RoomConstruction & c : constructions)
		if (c.m_type == MV::RoomConstruction::OUTSIDE && c.m_windowId != 0)
			windows.push_back(&c);
	prepareCatalogueTable(m_windowsTable, settings, (unsigned int)windows.size(), width,
						  {tr("ID"), tr("Name"), tr("Producer"), tr("ProductID"), tr("Source"), tr("UserKey")},
						  tr("No windows"));
	for (unsigned int n = 0; n < windows.size(); ++n) {
		const MV::RoomConstruction & c = *windows[n];
		m_windowsTable.setCellText(0, n + 1, QString("%1").arg(c.m_windowId), Qt::AlignHCenter | Qt::AlignTop);
		const MV::WindowType * w = report.m_db->windowById(c.m_windowId);
		if (w == nullptr)
			continue;
		// The order must match the headers from column 1 on, as texts[col - 1] goes into column
		// col.
		const QString texts[] = {w->name(), w->m_producer, w->m_productID, WindowDBModel::dataSourceText(*w), w->m_userKey};
		for (unsigned int col = 1; col <= 5; ++col)
			m_windowsTable.setCellText(col, n + 1, QString("%1").arg(plain(texts[col - 1])), Qt::AlignLeft);
	}
	// ids of user items and single long words (a source, a product id) stay in their column
	fitColumnsToWords(m_windowsTable, paintDevice, {1, 5});
	addItem(new Pavix::ReportFrameItemTable(&m_windowsTable, paintDevice, width, 2 * m_itemSpace, 0, false));

	setText(m_materialsTitleFrame, tr("<h3>Details of used materials</h3>"));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_materialsTitleFrame, paintDevice, width, m_itemSpace, 0, false));
	// The set drops duplicates and sorts by id: layers 7, 3, 7 in one construction and 3, 12 in
	// another give the rows 3, 7, 12. A construction whose type is not in the database adds
	// nothing.
	std::set<unsigned int> materialIds;
	for (const MV::RoomConstruction & c : constructions) {
		const MV::ConstructionType * ct = report.m_db->constructionById(c.m_constructionId);
		if (ct != nullptr)
			materialIds.insert(ct->m_materialIds.begin(), ct->m_materialIds.end());
	}
	prepareCatalogueTable(m_materialsTable, settings, (unsigned int)materialIds.size(), width,
						  {tr("ID"), tr("Name"), tr("Producer"), tr("ProductID"), tr("Source"), tr("Comment")},
						  tr("No materials"));
	// Producer, product id, source and comment of a material are stored per language and read in
	// the interface language.
	const QString lang = Pavix::LanguageHandler::langId();
	unsigned int row = 1;
	for (unsigned int id : materialIds) {
		m_materialsTable.setCellText(0, row, QString("%1").arg(id), Qt::AlignHCenter | Qt::AlignTop);
		// a material no longer in the database shows its id alone
		const MV::Material * m = report.m_db->materialById(id);
		if (m != nullptr) {
			const QString texts[] = {m->name(), m->m_producer.value(lang), m->m_productID.value(lang),
									 m->m_source.value(lang), m->m_comment.value(lang)};
			for (unsigned int col = 1; col <= 5; ++col)
				m_materialsTable.setCellText(col, row, QString("%1").arg(plain(texts[col - 1])), Qt::AlignLeft);
		}
		// Advances for a missing material too, so the rows stay in step with the number of ids the
		// table was sized for.
		++row;
	}
	fitColumnsToWords(m_materialsTable, paintDevice, {1, 5});
	addItem(new Pavix::ReportFrameItemTable(&m_materialsTable, paintDevice, width, m_tableSpace, 0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}
