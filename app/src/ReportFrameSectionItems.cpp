/*
 * Turns schedules and label-value-unit rows into report items and collects them for a frame. The
 * free functions find a schedule's range, format it, fill value tables and decide whether charts
 * are worthwhile. SectionItems takes text frames, tables and chart helpers from pools that grow on
 * demand, fills them at once, but queues only a maker function for each item. The calls must run
 * begin(), then the content in page order, then end(), since an item's page break depends on what
 * follows it.
 */
#include "ReportFrameSectionItems.h"

#include <algorithm>

#include <ZEP_Unit.h>

#include <Lmp_ReportChartItemUtils.h>
#include <Lmp_ReportFrameItemChart.h>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include <MV_Schedule.h>

#include "Report.h"
#include "ReportFrameHelperSchedule.h"
#include "ReportFrameUtils.h"

namespace ReportFrameUtils {

namespace {

/*! A schedule chart as the shading control frame gives it to the documents: the picture alone,
	without a caption that the page does not show. */
class ScheduleChartItem : public LMP::ReportFrameItemChart {
public:
	using LMP::ReportFrameItemChart::ReportFrameItemChart;
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override {
		LMP::ReportChartItemUtils::appendChartBlock(*this, "ReportFrameItemChart", QString(), blocks);
	}
};

} // namespace


QString rangeText(const QString & lowest, const QString & highest) {
	return QString::fromUtf8("%1 \u2013 %2").arg(lowest, highest);
}


std::pair<double, double> scheduleRange(const MV::Schedule & schedule) {
	// The check for points matters because minmax_element on an empty list returns the end
	// iterator, which must not be dereferenced. A time series without points is therefore
	// evaluated hour by hour like the other kinds.
	if (schedule.m_type == MV::Schedule::DATLINEAR && !schedule.m_datLinearSpline.y().empty()) {
		const std::vector<double> & y = schedule.m_datLinearSpline.y();
		const auto r = std::minmax_element(y.begin(), y.end());
		return std::make_pair(*r.first, *r.second);
	}
	// Hour 0 seeds both bounds, so a schedule that is entirely negative or entirely positive does
	// not pick up a false zero; the loop can then start at hour 1.
	double lowest = schedule.value(0, 0);
	double highest = lowest;
	for (unsigned int h = 1; h < MV::Schedule::HOURS_PER_YEAR; ++h) {
		const double v = schedule.value(h, 3600.0 * h);
		lowest = std::min(lowest, v);
		highest = std::max(highest, v);
	}
	return std::make_pair(lowest, highest);
}


QString scheduleValue(const MV::Schedule & schedule, int prec) {
	const std::pair<double, double> range = scheduleRange(schedule);
	const QString lowest = number(range.first, prec);
	const QString highest = number(range.second, prec);
	// The rounded texts are compared, not the numbers: with two decimals, 0.499 and 0.501 both
	// read 0.50 and give a single value. scheduleHasCharts() compares the unrounded numbers, so
	// such a schedule can still have charts.
	const QString value = lowest == highest ? lowest : rangeText(lowest, highest);
	if (schedule.m_type == MV::Schedule::DATLINEAR)
		return SectionItems::tr("%1 (time series)").arg(value);
	return value;
}


void setValueTable(Pavix::Table & table, const std::vector<ValueRow> & rows, double width) {
	prepareBorderlessTable(table, 3, (unsigned int)rows.size(), width, {0.5, 0.25});
	const QString noValue("-");
	for (unsigned int r = 0; r < rows.size(); ++r) {
		const ValueRow & row = rows[r];
		// Null, not empty, marks a missing part. An empty but non-null text still counts as a
		// value or unit and keeps its own cell.
		if (row.value.isNull()) {
			table.mergeCells(0, r, 3, 1);
			table.setCellText(0, r, row.label, Qt::AlignLeft);
			continue;
		}
		table.setCellText(0, r, row.label, Qt::AlignLeft);
		if (row.unit.isNull()) {
			table.mergeCells(1, r, 2, 1);
			table.setCellText(1, r, row.value, Qt::AlignLeft);
			continue;
		}
		// A lone dash stands for no value and is centred; a real value is right-aligned so that it
		// sits against its unit, which gets a small left margin.
		table.setCellText(1, r, row.value, row.value == noValue ? Qt::AlignCenter : Qt::AlignRight);
		table.setCellText(2, r, row.unit, Qt::AlignLeft);
		table.cell(2, r).setLeftMargin(5);
	}
}


bool scheduleHasCharts(const MV::Schedule & schedule) {
	const bool days = schedule.m_type == MV::Schedule::DAILY_SEASONAL || schedule.m_type == MV::Schedule::DAILY_WEEK;
	// an annual schedule without the values of the year runs with its constant value
	const bool hours = schedule.m_type == MV::Schedule::ANNUAL && schedule.hasAnnualValues();
	if (!days && !hours)
		return false;
	// a profile that never changes says all in its table row
	const std::pair<double, double> range = scheduleRange(schedule);
	return range.first != range.second;
}


SectionItems::SectionItems(Report * report, QTextDocument * textDocument) :
	m_report(report),
	m_textDocument(textDocument),
	m_frame(nullptr),
	m_device(nullptr),
	m_width(0),
	m_textsUsed(0),
	m_tablesUsed(0),
	m_schedulesUsed(0)
{
}


// Defined here because the unique_ptr members need the complete types of what they delete, and the
// header only forward-declares them.
SectionItems::~SectionItems() = default;


void SectionItems::begin(Pavix::ReportFrameBase * frame, QPaintDevice * device, double width) {
	m_frame = frame;
	m_device = device;
	m_width = width;
	// Only the use counts go back to zero. The pooled parts stay allocated, and the next calls
	// overwrite them in the same order.
	m_textsUsed = m_tablesUsed = m_schedulesUsed = 0;
	m_pending.clear();
}


void SectionItems::end() {
	for (std::size_t i = 0; i < m_pending.size(); ++i) {
		// A break is allowed only after a non-heading that is directly followed by a heading. For
		// heading, table, text, heading, table, that is the text alone; the last item never gets
		// one because nothing follows it.
		const bool breakAfter = !m_pending[i].heading && i + 1 < m_pending.size() && m_pending[i + 1].heading;
		m_frame->addItem(m_pending[i].make(breakAfter));
	}
	m_pending.clear();
}


Pavix::TextFrame & SectionItems::nextText() {
	// The pool holds pointers, so growing the vector moves the pointers but not the text frames.
	// The addresses captured by queued makers and given to existing items remain valid.
	if (m_textsUsed == m_texts.size())
		m_texts.emplace_back(new Pavix::TextFrame(m_textDocument, nullptr));
	return *m_texts[m_textsUsed++];
}


Pavix::Table & SectionItems::nextTable() {
	if (m_tablesUsed == m_tables.size())
		m_tables.emplace_back(new Pavix::Table(m_textDocument, true, QSize(-1, -1), nullptr));
	return *m_tables[m_tablesUsed++];
}


void SectionItems::heading(const QString & html, double spaceAfter, double spaceBefore) {
	heading(nextText(), html, spaceAfter, spaceBefore);
}


void SectionItems::heading(Pavix::TextFrame & frame, const QString & html, double spaceAfter, double spaceBefore) {
	setText(frame, html);
	Pavix::TextFrame * f = &frame;
	QPaintDevice * device = m_device;
	const double width = m_width;
	// The maker ignores its argument and passes false, which keeps a heading together with the
	// item after it.
	m_pending.push_back({true, [=](bool) {
		return new Pavix::ReportFrameItemTextFrame(f, device, width, spaceAfter, spaceBefore, false);
	}});
}


void SectionItems::table(const std::vector<ValueRow> & rows, double spaceAfter) {
	Pavix::Table & t = nextTable();
	setValueTable(t, rows, m_width);
	Pavix::Table * table = &t;
	QPaintDevice * device = m_device;
	const double width = m_width;
	// Locals are captured instead of members, so the maker keeps the device and width of this
	// update and does not depend on the object's later state.
	m_pending.push_back({false, [=](bool breakAfter) {
		return new Pavix::ReportFrameItemTable(table, device, width, spaceAfter, 0, breakAfter);
	}});
}


void SectionItems::text(const QString & html, double spaceAfter) {
	Pavix::TextFrame & frame = nextText();
	setText(frame, html);
	Pavix::TextFrame * f = &frame;
	QPaintDevice * device = m_device;
	const double width = m_width;
	m_pending.push_back({false, [=](bool breakAfter) {
		return new Pavix::ReportFrameItemTextFrame(f, device, width, spaceAfter, 0, breakAfter);
	}});
}


void SectionItems::schedule(const MV::Schedule & schedule, const QString & title, const QString & axisTitle,
							const char * unitName, double spaceAfterHeading)
{
	// Leaving before the heading is queued avoids a title with no chart below it.
	if (!scheduleHasCharts(schedule))
		return;
	if (m_schedulesUsed == m_schedules.size())
		m_schedules.emplace_back(new ReportFrameHelperSchedule(m_report, m_textDocument));
	ReportFrameHelperSchedule & charts = *m_schedules[m_schedulesUsed++];
	// the value axis from 0 (or below, for values under 0) to a tenth above the largest value
	const std::pair<double, double> range = scheduleRange(schedule);
	const double minimum = std::min(0.0, range.first);
	// The span is measured from the foot of the axis, not from the lowest value. Values from 0.2
	// to 0.8 give an axis from 0 to 0.88; values from -5 to -1 give -5 to -0.6.
	const double span = range.second > minimum ? range.second - minimum : 1.0;
	charts.setSchedule(&schedule, axisTitle, ZEP::Unit(unitName).id(), minimum, range.second + 0.1 * span);
	charts.update(m_width);
	heading(QString("<h4>%1</h4>").arg(plain(title)), spaceAfterHeading, 0);
	QPaintDevice * device = m_device;
	const double width = m_width;
	// Each maker copies its placement, so it does not refer to the loop variable when end() runs
	// it. The charts are queued as non-headings, hence no break falls between the charts of one
	// schedule.
	for (const ReportFrameHelperSchedule::ChartPlacement & p : charts.chartPlacements())
		m_pending.push_back({false, [=](bool breakAfter) {
			return new ScheduleChartItem(p.chart, device, width, p.spaceBelow, p.spaceAbove, breakAfter);
		}});
}

} // namespace ReportFrameUtils
