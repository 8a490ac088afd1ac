/*
 * Lists the room's sizes, an optional storage mass, the way the run was calculated and the kind of
 * building in a three-column table of label, value and unit. Update collects the rows first,
 * because their number sizes the table and the common number format depends on all values shown.
 * It then stores the measured rectangles and spacings, which print and appendSemanticBlocks use to
 * place heading and table in the same order.
 */
#include "ReportFrameRoomData.h"

#include <algorithm>
#include <cmath>

#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"
#include "RoomSizeText.h"

using namespace ReportFrameUtils;

QString ReportFrameRoomData::simulatedPeriod(const MV::Room & room) {
	// Checked first, as the start and end times do not matter for the text of a two-year run.
	if (room.m_cyclicTwoYearSimulation)
		return tr("2 years (results of the second year)");
	// Start and end are in seconds, 86400 to a day.
	const double days = (room.m_simulationEndTime - room.m_simulationStartTime) / 86400;
	if (std::fabs(days - 365) < 1e-9)
		return tr("1 year");
	// A whole number of days is shown without decimals, within a small tolerance for the division:
	// 30 days appear as 30, 30.5 days with one decimal.
	return tr("%1 days").arg(number(days, std::fabs(days - std::round(days)) < 1e-9 ? 0 : 1));
}


ReportFrameRoomData::ReportFrameRoomData(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_spaceBetween(0),
	m_spaceBefore(0)
{
}


void ReportFrameRoomData::update(QPaintDevice * paintDevice, double width) {
	const MV::Room & room = appReport(m_report).m_model->m_room;
	m_spaceBefore = metrics(m_report).m_h1Height;
	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Room Data")));
	m_headingRect = m_heading.frameRect(paintDevice, width);
	m_spaceBetween = metrics(m_report).m_h2Descent;

	const bool mass = room.m_additionalMass > 0;

	// one field width and one number of decimals for all numbers, so that they line up on
	// the decimal point; as many decimals as the entered values have (2.75 m is no 2.8 m)
	double D = 1.0;
	std::vector<double> sized = {room.m_area, room.m_height, room.m_area * room.m_height};
	// the room sizes as everywhere else; the storage mass rows may ask for more
	int decimals = RoomSizeText::decimals(room);
	if (mass) {
		// The mass and its heat capacity join the list only when their rows are shown, so hidden
		// values do not widen the numbers.
		sized.push_back(room.m_additionalMass);
		sized.push_back(room.m_additionalMassHeatCapacity);
		decimals = std::max({decimals, RoomSizeText::enteredDecimals(room.m_additionalMass),
							 RoomSizeText::enteredDecimals(room.m_additionalMassHeatCapacity)});
	}
	// Zero and negative values are passed over, since log10 has no finite result for them; D then
	// stays at its start value of 1.
	for (double v : sized)
		if (v > 0)
			D = std::max(D, std::log10(v));
	// Digits before the point plus the point itself, then the decimals. For 25 m2, 2.5 m and 62.5
	// m3 with 2 decimals, D is log10(62.5) = 1.8, the cast gives 3 and the width is 5, just enough
	// for 62.50.
	const int fieldWidth = (int)(D + 2.0) + decimals;
	auto value = [fieldWidth, decimals](double v, const char * pattern) {
		return QString(pattern).arg(v, fieldWidth, 'f', decimals);
	};

	struct Row { QString label; QString value; QString unit; };
	std::vector<Row> content = {
		{tr("Net Floor Space:"), value(room.m_area, "%L1 "), "m<sup>2</sup>"},
		{tr("Clear Room Height:"), value(room.m_height, "%L1 "), "m"},
		{tr("Room Air Volume:"), value(room.m_area * room.m_height, "%L1 "), "m<sup>3</sup>"}
	};
	if (mass) {
		content.push_back({tr("Additional thermal mass:"), value(room.m_additionalMass, "%L1"), "kg"});
		content.push_back({tr("Specific Heat Capacity of Thermal Mass:"),
						   value(room.m_additionalMassHeatCapacity, "%L1"), "J/kgK"});
	}
	// the type of use counts only for the DIN 4108-2 assessment, as in the results table
	const MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	if (!din.m_active) {
		// how the run calculated, which the assessment fixes
		content.push_back({tr("Room model:"), room.m_roomModel == MV::Room::DETAILED_ROOM_MODEL ? tr("Detailed")
																								: tr("Standard"), QString()});
		content.push_back({tr("Simulated period:"), simulatedPeriod(room), QString()});
	}
	content.push_back({tr("<b>Kind of building:</b>"),
					   !din.m_active ? tr("<b>Not defined</b>")
									 : din.m_residential ? tr("<b>Residential building</b>")
														 : tr("<b>Non-residential building</b>"),
					   QString()});
	// Only now is the number of rows final, as the mass and the calculation rows depend on the
	// project.
	prepareBorderlessTable(m_table, 3, (unsigned int)content.size(), width, {0.5, 0.25});
	for (unsigned int r = 0; r < content.size(); ++r) {
		m_table.setCellText(0, r, content[r].label, Qt::AlignLeft);
		m_table.setCellText(1, r, content[r].value, Qt::AlignRight);
		// Rows without a unit carry a null string, not merely an empty one, and their third cell
		// is left alone.
		if (!content[r].unit.isNull()) {
			m_table.setCellText(2, r, content[r].unit, Qt::AlignLeft);
			m_table.cell(2, r).setLeftMargin(5.0);
		}
	}

	m_tableRect = m_table.tableRect(paintDevice, width);
	// Space before, heading, gap and table add up to the reserved height; print uses the same two
	// gaps, so a change to one needs the other, or the drawing leaves its frame.
	m_frameRect = QRectF(0, 0, width, m_headingRect.height() + m_spaceBetween + m_tableRect.height() + m_spaceBefore);
}


void ReportFrameRoomData::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	BlockStack stack(blocks);
	// The space above the heading and the gap before the table are passed on, so the blocks keep
	// the spacing of the printed section.
	stack.text(m_heading, m_headingRect, m_spaceBefore);
	stack.table(m_table, m_tableRect, m_spaceBetween);
}


void ReportFrameRoomData::print(QPainter * painter, const QRectF & frame) {
	double y = frame.top() + m_spaceBefore;
	drawText(painter, m_heading, m_headingRect, frame.left(), y);
	y += m_spaceBetween;
	drawTable(painter, m_table, m_tableRect, m_tableRect.left(), y);
}
