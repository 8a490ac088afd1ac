/*
 * Draws the air change rate of a finished run as a line chart for the whole year or for one
 * selected week. update first checks the setting and the results, then cuts the matching stretch
 * out of the output series and hands it to the chart. The cold week is found in the hourly climate
 * data and then located in the outputs by time, while the warm week is found directly as an index
 * into the outputs. The static helpers keep no state, so they depend only on their arguments.
 */
#include "ReportFrameVentilationPlot.h"

#include <algorithm>

#include <ZEP_messages.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <ARO_ClimateDataLoader.h>

#include <Lmp_ReportFrameItemTimeLineDataChart.h>

#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

namespace {

// 52 weeks of 168 hours cover 8736 hours. The last 24 hours of a year with 8760 values therefore
// belong to no week.
const unsigned int HOURS_PER_WEEK = 168;
const unsigned int WEEKS_PER_YEAR = 52;

} // namespace


// The variant is fixed for the lifetime of the frame and selects setting, title and data range in
// update.
ReportFrameVentilationPlot::ReportFrameVentilationPlot(Report * report, QTextDocument * textDocument, int variant) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_S2(0),
	m_variant(variant)
{
}


bool ReportFrameVentilationPlot::enabledBy(const ReportSettings & settings, int variant) {
	switch (variant) {
		case Year :		return settings.m_ventilationChartYear;
		case ColdWeek :	return settings.m_ventilationChartColdWeek;
		case WarmWeek :	return settings.m_ventilationChartHotWeek;
	}
	// update treats a variant other than Year and ColdWeek as the warm week, so an unknown number
	// gives that chart regardless of the settings.
	return true;
}


unsigned int ReportFrameVentilationPlot::coldestWeekStartHour(const std::vector<double> & hourly) {
	// Starting at 20 means a week has to be colder than that to be chosen at all.
	double minimum = 20.0;
	unsigned int start = 0;
	for (unsigned int w = 0; w < WEEKS_PER_YEAR; ++w) {
		const unsigned int first = w * HOURS_PER_WEEK;
		// Stops before a block that would read past the end, so data shorter than one week returns
		// 0.
		if (first + HOURS_PER_WEEK > hourly.size())
			break;
		double sum = 0;
		for (unsigned int h = first; h < first + HOURS_PER_WEEK; ++h)
			sum += hourly[h];
		const double mean = sum / HOURS_PER_WEEK;
		// The strict comparison keeps the earliest of equal weeks: means of 3, 1 and 1 give hour
		// 168.
		if (mean < minimum) {
			minimum = mean;
			start = first;
		}
	}
	return start;
}


std::size_t ReportFrameVentilationPlot::warmestWeekStartIndex(const std::vector<double> & time,
															  const std::vector<double> & values)
{
	const std::size_t n = std::min(time.size(), values.size());
	if (n == 0)
		return 0;
	// Counting starts in week 0 at time 0, so the times must be in days, ascending and measured
	// from the start of the year.
	long week = 0;
	double weekStartTime = 0;
	std::size_t weekStart = 0;
	double integral = 0;
	double maximum = values[0];
	std::size_t chosen = 0;
	for (std::size_t i = 1; i < n; ++i) {
		// Truncation puts day 6.9 into week 0 and day 7.0 into week 1.
		const long w = (long)(time[i] / 7.0);
		if (w > week) {
			// the week that ended at i - 1 is complete; the step into the new week counts in neither
			const double duration = time[i - 1] - weekStartTime;
			// A week with a single output has no duration and no mean, and is skipped to avoid
			// dividing by zero.
			if (duration > 0) {
				const double mean = integral / duration;
				if (mean > maximum) {
					maximum = mean;
					chosen = weekStart;
				}
			}
			week = w;
			weekStartTime = time[i];
			weekStart = i;
			integral = 0;
		}
		else {
			// Trapezoidal rule, so uneven output steps are weighted by their length: 20 at day 0
			// and 22 at day 1 add 21.
			integral += (values[i - 1] + values[i]) * 0.5 * (time[i] - time[i - 1]);
		}
	}
	// A week is judged only once an output of a later week appears, so the unfinished one at the
	// end is left out.
	return chosen;
}


std::size_t ReportFrameVentilationPlot::weekEnd(const std::vector<double> & time, std::size_t j0, std::size_t count) {
	// The bound is tested before time[j] is read, so a j0 equal to count is returned unchanged. A
	// window from day 14 excludes the output at day 21.
	std::size_t j = j0;
	while (j < count && time[j] < time[j0] + 7.0)
		++j;
	return j;
}


void ReportFrameVentilationPlot::update(QPaintDevice * paintDevice, double width) {
	const char * const FUNC_ID = "[ReportFrameVentilationPlot::update]";
	m_items.clear();
	m_S2 = metrics(m_report).m_h2Descent;
	m_heading.setBackgroundColor(Qt::white);
	const ReportSettings * settings = dynamic_cast<const ReportSettings *>(m_report->settings());
	if (settings == nullptr)
		qFatal("ReportFrameVentilationPlot::update: assertion 'settings != nullptr' failed");
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const MV::OutputManager & om = model.m_outputManager;
	// A switched-off chart or an incomplete run leaves the frame without items.
	if (!enabledBy(*settings, m_variant) || !om.m_resultsComplete) {
		// nothing of an earlier update stays on the page
		Pavix::ReportFrameBase::update(paintDevice, width);
		return;
	}

	ZEP::UnitVector x;
	x.m_unit = ZEP::Unit("d");
	ZEP::UnitVector y;
	y.m_unit = ZEP::Unit("1/h");

	const QString title = m_variant == Year ? tr("Ventilation rate in the whole year")
											: m_variant == ColdWeek ? tr("Ventilation rate in a cold week")
																	: tr("Ventilation rate in a warm week");
	setText(m_heading, QString("<h2>%1</h2>").arg(title));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_S2, 3 * m_S2, false));

	const std::vector<double> & time = om.m_stateSeries[MV::OutputManager::SQ_Time];
	const std::vector<double> & rate = om.m_fluxSeries[MV::OutputManager::FQ_VentilationRate];
	// Limits all index ranges to the part that both series have.
	const std::size_t count = std::min(time.size(), rate.size());
	if (m_variant == Year) {
		x.m_data.assign(time.begin(), time.begin() + count);
		y.m_data.assign(rate.begin(), rate.begin() + count);
	}
	else {
		// count stands for no start found; x and y then stay empty.
		std::size_t j0 = count;
		if (m_variant == ColdWeek) {
			const std::vector<double> & outdoor =
					model.m_climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE];
			// The week search relies on a full year of hourly values. The heading has already been
			// added, so only the chart is missing after this return.
			if (outdoor.size() != 8760) {
				ZEP::ZEP_Message(tr("Missing temperature climate data.").toStdString(), ZEP::MT_WARNING, FUNC_ID, 1);
				Pavix::ReportFrameBase::update(paintDevice, width);
				return;
			}
			// Converts the hour to days, the unit of the output times: hour 336 becomes day 14.
			// The first output at or after it starts the chart.
			const double startDay = coldestWeekStartHour(outdoor) / 24.0;
			for (std::size_t j = 0; j < count; ++j)
				if (time[j] >= startDay) {
					j0 = j;
					break;
				}
		}
		else {
			const std::vector<double> & operative = om.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature];
			if (operative.empty())
				qFatal("ReportFrameVentilationPlot::update: assertion '!TeC_room.empty()' failed");
			j0 = warmestWeekStartIndex(time, operative);
		}
		// Also catches a warm week index beyond the end of a shorter rate series.
		if (j0 < count) {
			const std::size_t j1 = weekEnd(time, j0, count);
			x.m_data.assign(time.begin() + j0, time.begin() + j1);
			y.m_data.assign(rate.begin() + j0, rate.begin() + j1);
		}
	}

	auto * chart = new LMP::ReportFrameItemTimeLineDataChart(paintDevice, width, m_variant == Year, (unsigned int)m_S2,
															 0, m_variant == Year ? tr("Time") : tr("Time in [d]"),
															 tr("Air change [1/h]"), true, 10, 0.0);
	chart->addLineData(x, y, QString(), Qt::black, 2);
	addItem(chart);
	Pavix::ReportFrameBase::update(paintDevice, width);
}
