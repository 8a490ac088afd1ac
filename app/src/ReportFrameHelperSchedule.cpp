/*
 * Turns a schedule into line charts and renders them into the report. The constructor prepares
 * three models and charts once, setSchedule() titles and scales the models that fit the schedule's
 * type, update() fills in the values and sizes the charts, and print() draws them. The calls have
 * to come in that order, because m_chartsValid is set by setSchedule(), while the spaces and chart
 * sizes come from update(). appendSemanticBlocks() and chartPlacements() describe the same charts
 * in the order of print(), so a change of the layout concerns all of them.
 */
#include "ReportFrameHelperSchedule.h"

#include <algorithm>

#include <QPainter>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Lmp_Chart.h>
#include <Lmp_DateScaleDraw.h>
#include <Lmp_LineSeriesContentModel.h>

#include <Pavix_TextProperties.h>

#include <MV_Schedule.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;
typedef LMP::AbstractCartesianChartModel CM;
typedef LMP::AbstractChartModel AM;

ReportFrameHelperSchedule::ReportFrameHelperSchedule(Report * report, QTextDocument * textDocument) :
	ReportFrameHelperBase(report, textDocument),
	m_chartsValid(false),
	m_chartSpacing(0),
	m_chartMargin(0),
	m_dayModel1(new LMP::LineSeriesContentModel),
	m_dayModel2(new LMP::LineSeriesContentModel),
	m_yearModel(new LMP::LineSeriesContentModel),
	m_dayChart1(new LMP::Chart),
	m_dayChart2(new LMP::Chart),
	m_yearChart(new LMP::Chart),
	m_schedule(nullptr),
	m_valueUnit(0)
{
	QFont font = m_dayChart1->font();
	font.setPointSize(10);
	// Models and charts are paired by index when the models are set at the end, so both arrays
	// must keep the same order.
	LMP::LineSeriesContentModel * models[] = {m_dayModel1.get(), m_dayModel2.get(), m_yearModel.get()};
	LMP::Chart * charts[] = {m_dayChart1.get(), m_dayChart2.get(), m_yearChart.get()};
	for (LMP::Chart * c : charts)
		setupReportChart(*c);
	for (LMP::LineSeriesContentModel * m : models) {
		setAxisFonts(*m, font);
		m->setData(QString(), AM::CHART_TITLE_TEXT);
		m->setData(false, AM::CHART_LEGEND_VISIBLE);
	}

	QStringList yearFormats = LMP::DateScaleDraw::defaultFormats();
	// Entries are replaced by index below. A list of another length would put the formats in the
	// wrong place or be written past its end, so the program stops here.
	if (yearFormats.size() != 8)
		qFatal("ReportFrameHelperSchedule: assertion 'dateTimeFormats.size() == 8' failed");
	yearFormats[6] = "MMM";
	yearFormats[7] = "MMM";
	// The axis begins one day before the year and ends one day after it, which keeps the curve off
	// the chart's edges.
	setDateAxis(*m_yearModel, yearFormats, -DAY_MS, YEAR_MS + DAY_MS);

	// The copy takes over the two month entries set above; only the entries 3 and 4 differ for a
	// day.
	QStringList dayFormats = yearFormats;
	if (dayFormats.size() != 8)
		qFatal("ReportFrameHelperSchedule: assertion 'dateTimeFormatsDay.size() == 8' failed");
	dayFormats[3] = "hh";
	dayFormats[4] = "hh";
	for (LMP::LineSeriesContentModel * m : {m_dayModel1.get(), m_dayModel2.get()}) {
		// The axis counts in milliseconds, so the day has a margin of one second at each end.
		setDateAxis(*m, dayFormats, -1000, DAY_MS + 1000);
		m->setAxisData(tr("Time in [h]"), CM::AXIS_X, CM::AXIS_TITLE_TEXT);
	}

	// the chart models keep one grid pen for both axes: the hair line of the value axis
	for (LMP::LineSeriesContentModel * m : models) {
		m->setAxisData(gridPen(Qt::gray, 0), CM::AXIS_X, CM::AXIS_GRID_PEN);
		m->setAxisData(gridPen(Qt::lightGray, 0), CM::AXIS_X, CM::AXIS_MINOR_GRID_PEN);
	}
	for (int i = 0; i < 3; ++i)
		charts[i]->setModel(models[i]);
}


ReportFrameHelperSchedule::~ReportFrameHelperSchedule() = default;


void ReportFrameHelperSchedule::setSchedule(const MV::Schedule * schedule, const QString & valueTitle,
											unsigned int valueUnit, double minimum, double maximum)
{
	m_schedule = schedule;
	m_valueUnit = valueUnit;
	// Stays false for a null or constant schedule and for a type without a case below; print(),
	// the blocks and the placements then give nothing. A null schedule is accepted here, but
	// update() stops the program on it.
	m_chartsValid = false;
	if (schedule == nullptr || schedule->m_type == MV::Schedule::CONSTANT)
		return;

	struct Chart { LMP::LineSeriesContentModel * model; QString title; };
	std::vector<Chart> charts;
	switch (schedule->m_type) {
		case MV::Schedule::DAILY_SEASONAL:
			charts = {{m_dayModel1.get(), tr("Day schedule for winter time")},
					  {m_dayModel2.get(), tr("Day schedule for summer time")}};
			break;
		case MV::Schedule::DAILY_WEEK:
			charts = {{m_dayModel1.get(), tr("Day schedule for week day")},
					  {m_dayModel2.get(), tr("Day schedule for weekend day")}};
			break;
		case MV::Schedule::ANNUAL:
			charts = {{m_yearModel.get(), tr("Year schedule with hourly values")}};
			break;
		default:
			return;
	}
	for (const Chart & c : charts) {
		c.model->setAxisData(valueTitle, CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
		// The caller gives the value range, so the axis must not scale itself to the data. Both
		// day charts get the same range and can be compared by eye.
		c.model->setAxisData(false, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
		c.model->setAxisData(valueUnit, CM::AXIS_Y1, CM::AXIS_UNIT);
		c.model->setAxisData(minimum, CM::AXIS_Y1, CM::AXIS_MINIMUM);
		c.model->setAxisData(maximum, CM::AXIS_Y1, CM::AXIS_MAXIMUM);
		c.model->setData(c.title, AM::CHART_TITLE_TEXT);
	}
	m_chartsValid = true;
}


namespace {

/*! Adds the series, or replaces the values of series 0, with the pen. */
void setSeries(LMP::LineSeriesContentModel & model, const ZEP::UnitVector & x, const ZEP::UnitVector & y,
			   const QString & title, double penWidth)
{
	// The title is used only when the series is added; later calls for the same model replace just
	// the values. This way repeated updates do not pile up series.
	if (model.seriesCount() == 0)
		model.addDataSet(x, y, title);
	else
		model.setValues(0, x, y);
	// Comes after the values, because series 0 has to exist before it can get a pen.
	model.setSeriesData(seriesPen(Qt::green, penWidth), 0, LMP::AbstractLineSeriesModel::LS_PEN);
}

} // namespace


int ReportFrameHelperSchedule::update(double width) {
	if (m_schedule == nullptr)
		qFatal("ReportFrameHelperSchedule::update: assertion 'm_schedule != nullptr' failed");
	m_chartSpacing = m_report->textProperties().m_h1Height;
	m_chartMargin = m_chartSpacing;
	const int w = (int)width;
	// Each chart is half as high as it is wide.
	const int h = (int)(width * 0.5);

	const MV::Schedule & s = *m_schedule;
	if (s.m_type == MV::Schedule::DAILY_SEASONAL || s.m_type == MV::Schedule::DAILY_WEEK) {
		const bool seasonal = s.m_type == MV::Schedule::DAILY_SEASONAL;
		// p1 feeds the first day chart and p2 the second, in the same order as the titles in
		// setSchedule(). Each table must hold 24 values.
		const double * p1 = seasonal ? s.m_winterSchedule : s.m_weekDaySchedule;
		const double * p2 = seasonal ? s.m_summerSchedule : s.m_weekEndSchedule;
		ZEP::UnitVector x, y1, y2;
		x.m_unit = ZEP::Unit("ms");
		y1.m_unit = ZEP::Unit(m_valueUnit);
		y2.m_unit = y1.m_unit;
		// each hour is a step from h:00 to h+1:00
		for (int hour = 0; hour < 24; ++hour) {
			// Two points with the same value per hour make the step: hour 7 gives points at
			// 25200000 ms and 28800000 ms. The day has 48 points, and a change of value shows as a
			// vertical line.
			x.m_data.push_back(hour * 3600000.0);
			x.m_data.push_back((hour + 1) * 3600000.0);
			y1.m_data.insert(y1.m_data.end(), 2, p1[hour]);
			y2.m_data.insert(y2.m_data.end(), 2, p2[hour]);
		}
		setSeries(*m_dayModel1, x, y1, seasonal ? tr("Day schedule for wintertime") : tr("Weekday schedule"), 4.0);
		setSeries(*m_dayModel2, x, y2, seasonal ? tr("Day schedule for summertime") : tr("Weekend schedule"), 4.0);
		m_dayChart1->setModel(m_dayModel1.get());
		m_dayChart2->setModel(m_dayModel2.get());
		m_dayChart1->setGeometry(0, 0, w, h);
		m_dayChart2->setGeometry(0, 0, w, h);
		// Margin above and below, two charts and the space between them: a width of 600 with a
		// heading height of 20 gives 20 + 20 + 300 + 300 + 20 = 660.
		return (int)(m_chartMargin + m_chartMargin + width * 0.5 + width * 0.5 + m_chartSpacing);
	}
	if (s.m_type == MV::Schedule::ANNUAL) {
		// a table of another length than the year is drawn as far as it goes
		const std::size_t n = std::min<std::size_t>(s.m_annualSchedule.size(), MV::Schedule::HOURS_PER_YEAR);
		ZEP::UnitVector x, y;
		x.m_unit = ZEP::Unit("ms");
		y.m_unit = ZEP::Unit(m_valueUnit);
		for (std::size_t i = 0; i < n; ++i)
			x.m_data.push_back(i * 3600000.0);
		// Copies just n values, so that x and y keep the same length. Value i lies at the start of
		// hour i, and the points are joined directly instead of drawn as steps.
		y.m_data.assign(s.m_annualSchedule.begin(), s.m_annualSchedule.begin() + n);
		setSeries(*m_yearModel, x, y, tr("Annual hourly data"), 2.0);
		m_yearChart->setModel(m_yearModel.get());
		m_yearChart->setGeometry(0, 0, w, h);
		return (int)(m_chartMargin + m_chartMargin + width * 0.5);
	}
	// Other types take no height, which fits print(), where they draw nothing.
	return 0;
}


void ReportFrameHelperSchedule::appendSemanticBlocks(BlockStack & stack, QPaintDevice * device) const {
	if (!m_chartsValid || m_schedule == nullptr)
		return;
	// The size is the one that update() gave the chart, so update() has to run before the blocks
	// are built.
	auto rect = [](const LMP::Chart & c) { return QRectF(0, 0, c.width(), c.height()); };
	if (m_schedule->m_type == MV::Schedule::ANNUAL) {
		stack.chart(*m_yearChart, rect(*m_yearChart), m_chartMargin, device);
	}
	else {
		stack.chart(*m_dayChart1, rect(*m_dayChart1), m_chartMargin, device);
		stack.chart(*m_dayChart2, rect(*m_dayChart2), m_chartSpacing, device);
	}
	// update() counts a margin below the charts too
	stack.spaceBelow(m_chartMargin);
}


std::vector<ReportFrameHelperSchedule::ChartPlacement> ReportFrameHelperSchedule::chartPlacements() const {
	if (!m_chartsValid || m_schedule == nullptr)
		return {};
	// The cast drops fractions: a margin of 20.7 becomes 20 in the placement, while print() uses
	// the full value.
	const unsigned int margin = (unsigned int)m_chartMargin;
	const unsigned int spacing = (unsigned int)m_chartSpacing;
	if (m_schedule->m_type == MV::Schedule::ANNUAL)
		return {{m_yearChart.get(), margin, margin}};
	// The space between the two charts belongs to the second one as its space above. The first has
	// 0 below, otherwise the gap would count twice.
	return {{m_dayChart1.get(), margin, 0}, {m_dayChart2.get(), spacing, margin}};
}


void ReportFrameHelperSchedule::print(QPainter * painter, QPointF & position) {
	if (!m_chartsValid || m_schedule == nullptr)
		return;
	// Without the backgrounds of chart and canvas, whatever is already painted on the page shows
	// through.
	const QwtPlotRenderer::DiscardFlags discard = QwtPlotRenderer::DiscardBackground
			| QwtPlotRenderer::DiscardCanvasBackground;
	// Charts start at the left edge whatever x the caller passes in; only y is carried on.
	position.setX(0);
	position.ry() += m_chartMargin;
	if (m_schedule->m_type == MV::Schedule::ANNUAL) {
		m_yearChart->render(painter, position, true, QwtPlotRenderer::FrameWithScales, discard);
		// The position ends at the chart's lower edge; the margin below it is part of the height
		// from update() but is not added here.
		position.ry() += m_yearChart->height();
		return;
	}
	m_dayChart1->render(painter, position, true, QwtPlotRenderer::FrameWithScales, discard);
	position.ry() += m_dayChart1->height();
	position.ry() += m_chartSpacing;
	m_dayChart2->render(painter, position, true, QwtPlotRenderer::FrameWithScales, discard);
	position.ry() += m_dayChart2->height();
}
