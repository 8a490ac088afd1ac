/*
 * Builds the cooling section as a list of items, on one of two paths chosen by whether the DIN
 * 4108-2 assessment is active. The active path writes set point, maximum load and yearly cooling
 * energy into m_table; the other hands the room's cooling model, its schedules and the user's
 * explanation to m_sections. Both paths start with the heading and end with the base class update,
 * which has to come after the last item was added. The spacings m_S1 and m_S2 are read anew on
 * each update and shared by both paths.
 */
#include "ReportFramePassiveCooling.h"

#include <algorithm>

#include <QChar>

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameSectionItems.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFramePassiveCooling::ReportFramePassiveCooling(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_S2(0),
	m_S1(0),
	m_sections(report, textDocument)
{
}


// Members are destroyed before the base class, so without this body the inherited m_items would
// outlive m_sections and the tables they point to.
ReportFramePassiveCooling::~ReportFramePassiveCooling() {
	// the items point into m_sections
	m_items.clear();
	clearSubFrames();
}


void ReportFramePassiveCooling::update(QPaintDevice * paintDevice, double width) {
	// Drops the items of an earlier call, as addItem would otherwise append a second set to them.
	m_items.clear();
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const MV::DIN4108_2Assessment & din = model.m_room.m_DIN4108_2Assessment;
	m_S1 = metrics(m_report).m_h1Height;
	m_S2 = metrics(m_report).m_h2Descent;

	setText(m_heading, QString("<h2>%1</h2>").arg(din.m_active ? tr("Passive cooling") : tr("Cooling")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_S2, m_S1, false));

	// This path leaves m_table untouched; its tables come from m_sections.
	if (!din.m_active) {
		updateUserDefined(paintDevice, width);
		Pavix::ReportFrameBase::update(paintDevice, width);
		return;
	}

	std::vector<ValueRow> rows;
	if (!din.m_passiveCooling) {
		rows.push_back(noteRow(tr("No passive cooling.")));
	}
	else {
		const double area = model.m_room.m_area;
		// a floor area of 0 has no per-area values
		const QString noValue("-");
		// The time series serves only for its length here, to keep the index below within the
		// recorded output.
		const std::vector<double> & time = model.m_outputManager.m_stateSeries[MV::OutputManager::SQ_Time];
		const std::vector<double> & I =
				model.m_outputManager.m_fluxIntegralSeries[MV::OutputManager::FQ_CoolingLoad];
		QString total = noValue;
		const std::size_t n = time.size();
		if (area > 0 && n > 0 && !I.empty()) {
			// Index 8760 closes a year of hourly values that starts at index 0. Shorter series end
			// at their last common index: 25 times and 25 integrals give k = 24.
			const std::size_t k = std::min<std::size_t>(std::min(n - 1, I.size() - 1), 8760);
			// The integral runs on over time, so the total is its end minus its start; the sign is
			// turned to show cooling as a positive number. 3600000 J are 1 kWh: a fall of 720 MJ
			// in a room of 20 m2 gives 720e6 / (20 * 3.6e6) = 10.0 kWh/m2.
			total = number(-(I[k] - I[0]) / (area * 3600000.0), 1);
		}
		rows = {
			valueRow(tr("Setpoint temperature:"), number(din.referenceRoomTemperature(), 1), QString("%1C").arg(QChar(0x00B0))),
			valueRow(tr("Maximum cooling load:"), area > 0 ? number(din.m_maximumPassiveCoolingPower / area, 1) : noValue,
					 "W/m<sup>2</sup>"),
			valueRow(tr("Total cooling load:"), total, "kWh/m<sup>2</sup>a")
		};
	}
	// The explanation closes the table in both cases, with and without passive cooling.
	rows.push_back(noteRow(userText(din.m_passiveCoolingExplanation)));
	setValueTable(m_table, rows, width);

	addItem(new Pavix::ReportFrameItemTable(&m_table, paintDevice, width, m_S1, 0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}


void ReportFramePassiveCooling::updateUserDefined(QPaintDevice * paintDevice, double width) {
	const MV::Room & room = appReport(m_report).m_model->m_room;
	const MV::CoolingModel & cooling = room.m_coolingModel;
	const QString celsius = QString("%1C").arg(QChar(0x00B0));
	const QString noValue("-");
	m_sections.begin(this, paintDevice, width);

	// The names of the kinds are looked up in this translation context instead of the report
	// frame's own, so the strings must match the entries there letter for letter.
	const char * const PAGE = "CoolingModelInputWidget";
	QString kind;
	switch (cooling.m_modelType) {
		case MV::CoolingModel::NONE: kind = QCoreApplication::translate(PAGE, "No cooling"); break;
		case MV::CoolingModel::SIMPLE: kind = QCoreApplication::translate(PAGE, "Simple A/C model"); break;
		default: kind = noValue; break;
	}
	std::vector<ValueRow> rows = {textRow(tr("Kind:"), kind)};
	const bool on = cooling.m_modelType == MV::CoolingModel::SIMPLE;
	// The humidity set point counts only when the simple model runs and the room also balances
	// moisture; the table row and the schedule further down both depend on this flag.
	const bool dehumidification = on && room.m_moistureBalanceEnabled;
	if (on) {
		rows.push_back(valueRow(tr("Set point temperature:"), scheduleValue(cooling.m_setpointSchedule, 1), celsius));
		// a power curve gives the power at the hour's set point
		double lowest = cooling.m_maxPower;
		double highest = lowest;
		const bool curve = cooling.m_maxPowerCurve.valid() && !cooling.m_maxPowerCurve.x().empty();
		if (curve) {
			// Hour 0 seeds both bounds, replacing the fixed maximum power, which must not enter
			// the range when a curve applies. The schedule holds degrees Celsius and the curve is
			// read in Kelvin, hence the 273.15.
			lowest = highest = cooling.m_maxPowerCurve.value(cooling.m_setpointSchedule.value(0, 0) + 273.15);
			for (unsigned int h = 1; h < MV::Schedule::HOURS_PER_YEAR; ++h) {
				// The schedule takes the hour's index and the same moment in seconds.
				const double P = cooling.m_maxPowerCurve.value(cooling.m_setpointSchedule.value(h, 3600.0 * h) + 273.15);
				lowest = std::min(lowest, P);
				highest = std::max(highest, P);
			}
		}
		// Compares the formatted texts, not the numbers: bounds of 1999.6 and 2000.4 W both round
		// to 2000 at 0 decimals and show as one value instead of a range. The factor turns W into
		// W/m2 for the second row.
		auto range = [lowest, highest](double factor, int prec) {
			const QString a = number(lowest * factor, prec);
			const QString b = number(highest * factor, prec);
			return a == b ? a : rangeText(a, b);
		};
		rows.push_back(valueRow(curve ? tr("Maximum cooling power (by its curve over the set point):")
									  : tr("Maximum cooling power:"), range(1, 0), "W"));
		rows.push_back(valueRow(tr("Maximum cooling power per floor area:"),
								room.m_area > 0 ? range(1 / room.m_area, 1) : noValue, "W/m<sup>2</sup>"));
		// the model cools the room air alone
		rows.push_back(valueRow(tr("Convective share:"), number(100, 0), "%"));
		if (dehumidification)
			rows.push_back(valueRow(tr("Dehumidification set point (relative humidity):"),
									scheduleValue(cooling.m_humiditySetpointSchedule, 0), "%"));
		else
			rows.push_back(textRow(tr("Dehumidification:"), tr("none, the calculation has no moisture balance")));
	}
	const QString explanation = userText(room.m_DIN4108_2Assessment.m_passiveCoolingExplanation);
	// The condition covers the whole "on or explanation" part: with a schedule or text to follow,
	// the table gets the smaller gap m_S2, otherwise it ends the section with m_S1.
	m_sections.table(rows, on || !explanation.isEmpty() ? m_S2 : m_S1);
	if (on) {
		m_sections.schedule(cooling.m_setpointSchedule, tr("Schedule of the cooling set points"),
							tr("Set point in [°C]"), "C", m_S2);
		if (dehumidification)
			m_sections.schedule(cooling.m_humiditySetpointSchedule, tr("Schedule of the dehumidification set points"),
								tr("Relative humidity in [%]"), "%", m_S2);
	}
	if (!explanation.isEmpty())
		m_sections.text(explanation, m_S1);
	m_sections.end();
}
