/*
 * Fills a six-column table with the constructions of type INSIDE and their U-values. On update the
 * row indices are collected from the room's constructions, the table is prepared for that many
 * rows, headers, units and values go in, and measure finishes the frame with title and legend.
 */
#include "ReportFrameInteriorComponents.h"

#include <QChar>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

ReportFrameInteriorComponents::ReportFrameInteriorComponents(Report * report, QTextDocument * textDocument) :
	ReportFrameTableWithLegend(report, textDocument)
{
}


void ReportFrameInteriorComponents::update(QPaintDevice * paintDevice, double width) {
	const Report & report = appReport(m_report);
	const std::vector<unsigned int> rows = constructionsOfType(report, MV::RoomConstruction::INSIDE);
	// The six widths are shares of the frame width and add up to 1 (0.05 + 0.55 + 4 * 0.1), so
	// widening one column means narrowing another.
	prepareHeaderUnitTable(m_table, reportSettings(m_report), 6, (unsigned int)rows.size(), width,
						   {1.0 / 20, 11.0 / 20, 0.1, 0.1, 0.1, 0.1}, tr("No inner components"));
	setHeaderUnitTexts(m_table, {tr("ID"), tr("Construction"), tr("A"), QStringLiteral(" "), tr("R<sub>si</sub>"), tr("U-Value")},
					   {QString(), QString(), "m<sup>2</sup>", QStringLiteral(" "), "m<sup>2</sup>K/W", "W/m<sup>2</sup>K"});
	fillUValueComponentRows(m_table, report, rows, false);
	const QString legend = tr("A - total wall area<br>")
			+ tr("R<sub>si</sub> - surface resistance inside<br>")
			+ tr("U-value - U-value of the wall with given surface resistance on both sides");
	measure(paintDevice, width, tr("Inner Components"), legend);
}
