/*
 * Lists the outside constructions with area, orientation, inclination, absorption and surface
 * resistances, followed by a legend. Unlike a frame built from items, it draws itself: update
 * fills the table and measures the parts, print paints them, and appendSemanticBlocks hands them
 * on as document blocks. The latter two rely on the rectangles and spaces stored by update, so
 * update has to run first, and all three must agree on order and spacing.
 */
#include "ReportFrameExteriorComponents.h"

#include <QChar>

#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

ReportFrameExteriorComponents::ReportFrameExteriorComponents(Report * report, QTextDocument * textDocument) :
	ReportFrameTableWithLegend(report, textDocument),
	m_titleFrame(textDocument, nullptr)
{
}


void ReportFrameExteriorComponents::update(QPaintDevice * paintDevice, double width) {
	const Report & report = appReport(m_report);
	// These are positions in the model's construction vector, not database ids; the same number is
	// shown in the ID column.
	const std::vector<unsigned int> rows = constructionsOfType(report, MV::RoomConstruction::OUTSIDE);
	// The eight column widths are fractions of the table width and add up to 1: 0.05 + 0.35 + 6
	// times 0.1.
	prepareHeaderUnitTable(m_table, reportSettings(m_report), 8, (unsigned int)rows.size(), width,
						   {1.0 / 20, 7.0 / 20, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, tr("No outer walls"));
	const QString phi(QChar(0x03D5));
	const QString degree(QChar(0x00B0));
	setHeaderUnitTexts(m_table,
					   {tr("ID"), tr("Construction name"), tr("A"), tr("%1").arg(phi), tr("&beta;"), tr("a"),
						tr("R<sub>si</sub>"), tr("R<sub>se</sub>")},
					   {QString(), QString(), "m<sup>2</sup>", degree, degree, "-", "m<sup>2</sup>K/W",
						"m<sup>2</sup>K/W"});

	for (unsigned int k = 0; k < rows.size(); ++k) {
		const unsigned int r = k + 2;
		const MV::RoomConstruction & c = report.m_model->m_constructions[rows[k]];
		m_table.setCellText(0, r, QString("%1").arg(rows[k]), Qt::AlignCenter);
		m_table.setCellText(1, r, constructionName(report, rows[k]), Qt::AlignLeft);
		// The wall area is stored without its window, so 12 of wall and 3 of window are shown as
		// 15, the total the legend speaks of.
		m_table.setCellText(2, r, number(c.m_area + c.m_windowArea, 2), Qt::AlignRight);
		// A horizontal component faces no direction, so a dash takes the place of the angle.
		if (c.m_inclination == 0)
			m_table.setCellText(3, r, "-", Qt::AlignCenter);
		else
			m_table.setCellText(3, r, QString("%L1").arg(c.m_orientation, 0, 'g'), Qt::AlignRight);
		m_table.setCellText(4, r, QString("%L1").arg(c.m_inclination, 0, 'g'), Qt::AlignRight);
		m_table.setCellText(5, r, number(c.m_absorption, 2), Qt::AlignRight);
		m_table.setCellText(6, r, number(c.m_Rsi, 3), Qt::AlignRight);
		m_table.setCellText(7, r, number(c.m_Rse, 3), Qt::AlignRight);
	}
	centreRowsVertically(m_table, 2);

	const QString legend = tr("A - total wall area (including windows)<br>")
			+ tr("%1 - orientation of the component (0 - North, 90 - East)<br>").arg(phi)
			+ tr("&beta; - inclination of the component (90 - wall, 0 - flat roof)<br>")
			+ tr("a - absorption coefficient of the outer surface<br>")
			+ tr("R<sub>si</sub> - surface resistance inside<br>")
			+ tr("R<sub>se</sub> - surface resistance outside");
	// Has to come before partsHeight below, which needs the measured parts.
	measure(paintDevice, width, tr("Outer Components"), legend);
	// the section heading above the common parts, with the spacing of a level-2 line
	m_spaceAbove = metrics(m_report).m_h2Height;
	setText(m_titleFrame, QString("<h2>%1</h2>").arg(tr("Components")));
	m_titleRect = m_titleFrame.frameRect(paintDevice, width);
	// The height must cover all that print draws: 10 of space, a title of 20 and parts of 200 make
	// 230.
	m_frameRect.setHeight(m_spaceAbove + m_titleRect.height() + partsHeight(m_headingSpace));
}


void ReportFrameExteriorComponents::print(QPainter * painter, const QRectF & frame) {
	// Starts below the same space above that update counted into the frame height.
	double y = frame.top() + m_spaceAbove;
	drawText(painter, m_titleFrame, m_titleRect, frame.left(), y);
	printParts(painter, frame.left(), y, m_headingSpace);
}


void ReportFrameExteriorComponents::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	// Passes on the title with the rectangle and space that print uses, so the document blocks
	// match the drawn page.
	appendPartBlocks(blocks, m_headingSpace, &m_titleFrame, m_titleRect, m_spaceAbove);
}
