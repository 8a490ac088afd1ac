/*
 * Describes one construction type by a header with its name and id and a table of its layers, from
 * outside to inside. The frame keeps only the type's id and looks the type and its materials up in
 * the database at each update, so it follows changes there and copes with missing entries. In the
 * first frame of the series the section title and the legend come before the header.
 */
#include "ReportFrameConstruction.h"

#include <algorithm>

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_Database.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

ReportFrameConstruction::ReportFrameConstruction(Report * report, QTextDocument * textDocument, bool isFirst,
												 unsigned int constructionTypeId) :
	Pavix::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument, nullptr),
	m_legendFrame(textDocument, nullptr),
	m_headerFrame(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_isFirst(isFirst),
	m_constructionTypeId(constructionTypeId),
	m_itemSpace(0),
	m_tableSpace(0)
{
}


void ReportFrameConstruction::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const Report & report = appReport(m_report);
	m_itemSpace = metrics(m_report).m_h2Descent;
	m_tableSpace = metrics(m_report).m_h2Height;
	if (m_isFirst) {
		setText(m_titleFrame, QString("<h2>%1</h2>").arg(tr("Constructions")));
		addItem(new Pavix::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, m_itemSpace, 0, false));
		const QString legend = tr("Layers will shown from outside (top) to inside.<br>")
				+ tr("Symbols:<br>")
				+ tr("d - thickness of layer<br>")
				+ tr("&lambda; - thermal conductivity<br>")
				+ tr("&rho; - bulk density of dry material<br>")
				+ tr("c - specific heat capacity");
		setText(m_legendFrame, QString("<small>%1</small>").arg(legend));
		addItem(new Pavix::ReportFrameItemTextFrame(&m_legendFrame, paintDevice, width, m_itemSpace, 0, false));
	}

	// the database may have changed since the run: a missing type shows its id alone
	const MV::ConstructionType * ct = report.m_db->constructionById(m_constructionTypeId);
	// The title and legend above used the h2 descent as their space; from here on the member holds
	// the h1 descent for the type's header, so the order of these assignments matters.
	m_itemSpace = metrics(m_report).m_h1Descent;
	setText(m_headerFrame, QString("<h3>%1 [%2]</h3>")
			.arg(ct != nullptr ? plain(ct->name()) : QString()).arg(m_constructionTypeId));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_headerFrame, paintDevice, width, m_itemSpace, 0, false));

	// Without the type there is no table: a missing type 5 leaves just the header "[5]".
	if (ct != nullptr) {
		// thicknesses and materials should pair up; a damaged type shows the layers both have
		const unsigned int n = (unsigned int)std::min(ct->m_materialIds.size(), ct->m_d.size());
		Pavix::TablePrepare prepare = reportSettings(m_report).m_tablePrepare;
		prepare.cols = 6;
		// Rows 0 and 1 hold the titles and the units, and the layers start at row 2: four layers
		// give 6 rows. Without layers one row is kept for the "No layers" text.
		prepare.rows = n == 0 ? 3 : n + 2;
		prepare.headerRows = 1;
		prepare.width = width;
		m_table.set(prepare);
		m_table.setFixedColumnSizes({5, 55, 10, 10, 10, 10});
		// ID and Material have no unit, so each joins its title and unit cells into one that is
		// two rows high.
		m_table.mergeCells(0, 0, 1, 2);
		m_table.mergeCells(1, 0, 1, 2);
		setHeaderUnitTexts(m_table, {tr("ID"), tr("Material"), tr("d"), tr("&lambda;"), tr("&rho;"), tr("c")},
						   {QString(), QString(), "mm", "W/mK", "kg/m<sup>3</sup>", "J/kgK"});
		for (unsigned int i = 0; i < n; ++i) {
			const unsigned int r = i + 2;
			const unsigned int id = ct->m_materialIds[i];
			m_table.setCellText(0, r, QString("%1").arg(id), Qt::AlignCenter);
			// The factor turns metres into the millimetres of the header: 0.175 is shown as 175
			// with two decimals.
			m_table.setCellText(2, r, number(1000 * ct->m_d[i], 2), Qt::AlignRight);
			const MV::Material * m = report.m_db->materialById(id);
			// A material missing from the database keeps its row with id and thickness, both
			// written above; the other cells stay empty.
			if (m == nullptr)
				continue;
			m_table.setCellText(1, r, QString("%1").arg(plain(m->name())), Qt::AlignLeft);
			m_table.setCellText(3, r, number(m->m_lambda, 3), Qt::AlignRight);
			m_table.setCellText(4, r, number(m->m_rho, 1), Qt::AlignRight);
			m_table.setCellText(5, r, number(m->m_cT, 0), Qt::AlignRight);
		}
		centreRowsVertically(m_table, 2);
		if (n == 0) {
			// The row kept for this case becomes one cell across all six columns.
			m_table.mergeCells(0, 2, 6, 1);
			m_table.setCellText(0, 2, tr("No layers"), Qt::AlignCenter);
		}
		addItem(new Pavix::ReportFrameItemTable(&m_table, paintDevice, width, m_tableSpace, 0, false));
	}
	Pavix::ReportFrameBase::update(paintDevice, width);
}
