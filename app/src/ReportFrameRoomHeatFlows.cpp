/*
 * Builds the report tables of the room's other gains and losses. The update asks the base class
 * for the heat flow balance, splits its room flows into gains and losses, and passes each list to
 * one shared routine that formats the rows and adds heading and table to the frame. It also looks
 * at the user loads and ventilation models, so that an empty table can explain itself. The base
 * update runs last, once both sections have been added.
 */
#include "ReportFrameRoomHeatFlows.h"

#include <cmath>

#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

namespace {

/*! True when the schedule gives any hour of the year a value other than zero. */
bool anyHourNonZero(const MV::Schedule & schedule) {
	// The schedule takes the hour index and the same moment in seconds, so hour 24 is asked for as
	// 86400 s. The search stops at the first hour whose magnitude exceeds 1e-12; smaller values
	// count as zero, and negative ones count as set.
	for (unsigned int h = 0; h < MV::Schedule::HOURS_PER_YEAR; ++h)
		if (std::fabs(schedule.value(h, h * 3600.0)) > 1e-12)
			return true;
	return false;
}

} // namespace


ReportFrameRoomHeatFlows::ReportFrameRoomHeatFlows(Report * report, QTextDocument * textDocument) :
	ReportFrameHeatFlowTables(report, textDocument)
{
}


void ReportFrameRoomHeatFlows::update(QPaintDevice * paintDevice, double width) {
	HeatFlowBalance b;
	// A false result ends the update before any section is added, because b then holds nothing to
	// show.
	if (!beginUpdate(paintDevice, width, tr("Other room heat loads"), b))
		return;

	std::vector<RoomHeatFlow> gains, losses;
	splitGainsLosses(b.m_roomFlows, gains, losses);

	// in normal mode an empty table says why: the user switched the loads off
	QStringList notes;
	const MV::Room & room = appReport(m_report).m_model->m_room;
	if (!room.m_DIN4108_2Assessment.m_active) {
		const MV::UserLoads & loads = room.m_userLoads;
		// Persons count only when the load is positive and the schedule is non-zero in some hour;
		// equipment is judged by its schedule alone.
		const bool internalLoads = (loads.m_personLoad > 0 && anyHourNonZero(loads.m_occupancySchedule))
				|| anyHourNonZero(loads.m_equipmentLoadSchedule);
		if (!internalLoads)
			notes << tr("No internal loads are enabled.");
		if (room.m_naturalVentilationModel.m_modelType == 0 && room.m_mechanicalVentilationModel.m_modelType == 0)
			notes << tr("No ventilation model is enabled.");
	}
	addRoomFlowSection(m_gainsHeading, m_gainsTable, gains, tr("Other gains"), tr("Gain"), true, paintDevice, width,
					   notes);
	addRoomFlowSection(m_lossesHeading, m_lossesTable, losses, tr("Other losses"), tr("Loss"), false, paintDevice,
					   width, notes);
	Pavix::ReportFrameBase::update(paintDevice, width);
}


void ReportFrameRoomHeatFlows::addRoomFlowSection(Pavix::TextFrame & heading, Pavix::Table & table,
												  const std::vector<RoomHeatFlow> & entries, const QString & title,
												  const QString & columnTitle, bool useGain,
												  QPaintDevice * paintDevice, double width, const QStringList & notes)
{
	std::vector<QStringList> rows;
	for (const RoomHeatFlow & f : entries)
		rows.push_back({plain(f.m_name), QString("%1 kWh/a").arg(number(useGain ? f.m_gain : f.m_loss, 1))});
	// During a DIN 4108-2 assessment the notes stay empty, so an empty table gets this general
	// sentence.
	const QString empty = notes.isEmpty() ? tr("No heat load occurred during the simulation period.")
										  : notes.join(" ");
	const double H2 = metrics(m_report).m_h2Height;
	addTableSection(*this, reportSettings(m_report), heading, table, paintDevice, width, title,
					{QCoreApplication::translate("QObject", "Load"), columnTitle}, {55, 45}, rows, empty,
					metrics(m_report).m_h3Descent, H2, H2);
}
