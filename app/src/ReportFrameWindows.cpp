/*
 * Builds the report table of the windows in outside constructions, one row per window, with a
 * legend below. update first collects the matching constructions, which fixes the number of rows,
 * then fills each row from three sources: the construction itself, the window type in the database
 * and the room's list of structural shadings. That list follows the room's numbering rather than
 * the model's, so roomPosition translates between them.
 */
#include "ReportFrameWindows.h"

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

namespace {

/*! Position in the room's list of the component at position in the model's list; the model
	leaves out components without construction type, so the two can differ. */
unsigned int roomPosition(const MV::MorvaneModel & model, unsigned int position) {
	// The index list is used only when it has one entry per model construction. If the second of
	// four room components was left out, it holds 0, 2, 3 and position 1 becomes 2. Otherwise the
	// position is taken to be the same in both lists.
	if (model.m_roomConstructionIndices.size() == model.m_constructions.size())
		return model.m_roomConstructionIndices[position];
	return position;
}

} // namespace


ReportFrameWindows::ReportFrameWindows(Report * report, QTextDocument * textDocument) :
	ReportFrameTableWithLegend(report, textDocument)
{
}


// Rows are gathered as indices, not copies, because the index itself is needed later as wall ID
// and for the shading lookup.
void ReportFrameWindows::update(QPaintDevice * paintDevice, double width) {
	const Report & report = appReport(m_report);
	const MV::MorvaneModel & model = *report.m_model;
	std::vector<unsigned int> rows;
	for (unsigned int i = 0; i < model.m_constructions.size(); ++i) {
		const MV::RoomConstruction & c = model.m_constructions[i];
		// A window id of 0 means that the construction has no window.
		if (c.m_type == MV::RoomConstruction::OUTSIDE && c.m_windowId != 0)
			rows.push_back(i);
	}

	// The nine width fractions add up to 1, and both text lists below also have nine entries; a
	// new column needs a change in all of them.
	prepareHeaderUnitTable(m_table, reportSettings(m_report), 9, (unsigned int)rows.size(), width,
						   {1.0 / 20, 7.0 / 20, 0.1, 0.1, 1.0 / 20, 1.0 / 20, 0.1, 0.1, 0.1}, tr("No windows"));
	setHeaderUnitTexts(m_table,
					   {tr("ID"), tr("Name"), tr("Wall ID"), tr("A"), tr("g"), tr("f<sub>R</sub>"), tr("U-Value"),
						tr("Shading ID"), tr("Struct. Shading")},
					   {QString(), QString(), QString(), "m<sup>2</sup>", "-", "-", "W/m<sup>2</sup>K", QString(),
						QString()});

	const std::vector<MV::StructuralShading> & shadings = model.m_room.m_shadingControlModel.m_structuralShading;
	for (unsigned int k = 0; k < rows.size(); ++k) {
		// Rows 0 and 1 hold the headings and units, so the first window goes into row 2.
		const unsigned int r = k + 2;
		const MV::RoomConstruction & c = model.m_constructions[rows[k]];
		// The lookup can return null. Ids and area come from the construction and are still shown,
		// while the type's values become dashes and the name stays empty.
		const MV::WindowType * w = report.m_db->windowById(c.m_windowId);
		m_table.setCellText(0, r, QString("%1").arg(c.m_windowId), Qt::AlignCenter);
		m_table.setCellText(2, r, QString("%1").arg(rows[k]), Qt::AlignCenter);
		m_table.setCellText(3, r, number(c.m_windowArea, 2), Qt::AlignRight);
		if (w != nullptr) {
			m_table.setCellText(1, r, QString("%1").arg(plain(w->name())), Qt::AlignLeft);
			m_table.setCellText(4, r, number(w->m_shgc, 2), Qt::AlignRight);
			m_table.setCellText(5, r, number(w->m_frameFactor, 2), Qt::AlignRight);
			m_table.setCellText(6, r, number(w->m_uValue, 3), Qt::AlignRight);
		}
		else {
			for (unsigned int col = 4; col <= 6; ++col)
				m_table.setCellText(col, r, "-", Qt::AlignCenter);
		}
		// Id 0 stands for no shading system.
		if (c.m_shadingTypeId != 0) {
			m_table.setCellText(7, r, QString("%L1").arg(c.m_shadingTypeId), Qt::AlignRight);
		}
		else {
			m_table.setCellText(7, r, tr("No"), Qt::AlignLeft);
		}
		// Using rows[k] directly could show the shading of a neighbouring component. A position
		// past the end of the list counts as unshaded.
		const unsigned int pos = roomPosition(model, rows[k]);
		const bool shaded = pos < shadings.size() && shadings[pos].hasValues();
		m_table.setCellText(8, r, shaded ? tr("Yes") : tr("No"), Qt::AlignCenter);
	}
	centreRowsVertically(m_table, 2);

	// ids of user items and the headings must not run into the next column
	fitColumnsToWords(m_table, paintDevice, {1});

	// every explanation on a line of its own; A is the window's area and f the glazed share,
	// as the model uses them
	const QString legend = tr("Wall-ID - ID of ther outer wall there the window is located<br>")
			+ tr("A - window area<br>")
			+ tr("g - solar transmission for glazing (percentage of transmitted radiation)<br>")
			+ tr("f<sub>R</sub> - frame factor (glazed share of the window area)<br>")
			+ tr("U-value - U-value of the complete window (glazing and frame)") + "<br>"
			+ tr("Shading ID - ID of the shading system which is used<br>")
			+ tr("Struct. Shading - Existence of a structural shading (see relevant section of the report)<br>");
	// Comes last, once the cell texts and column widths are final.
	measure(paintDevice, width, tr("Windows"), legend);
}
