/*
 * Assembles the results section: a verification table and, when the settings ask for it, a table
 * and a bar chart of the hours above a ladder of temperatures. Update first clears the items, then
 * fills each text frame or table and adds an item that points to it, so the order of the calls is
 * the order in the report. The ladder is computed once from the operative temperatures and feeds
 * both the hours table and the chart. The verification table has two layouts, one for DIN 4108-2
 * with a verdict and one for the user's limit temperature.
 */
#include "ReportFrameResultsOverTemperature.h"

#include <algorithm>
#include <cmath>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Lmp_ReportFrameItemBarDataChart.h>

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "KelvinHoursText.h"
#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

ReportFrameResultsOverTemperature::ReportFrameResultsOverTemperature(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_verificationHeading(textDocument, nullptr),
	m_verificationTable(textDocument, true, QSize(-1, -1), nullptr),
	m_hoursTable(textDocument, true, QSize(-1, -1), nullptr),
	m_hoursHeading(textDocument, nullptr),
	m_valuesTableHeading(textDocument, nullptr),
	m_chartHeading(textDocument, nullptr)
{
}


std::vector<ReportFrameResultsOverTemperature::Rung>
ReportFrameResultsOverTemperature::hoursOverTemperatures(const std::vector<double> & operative, double start) {
	std::vector<Rung> rungs;
	if (operative.empty())
		return rungs;
	const double Tmax = *std::max_element(operative.begin(), operative.end());
	// Written as a negation so that a NaN on either side also ends here, before it reaches the
	// conversion to an integer below.
	if (!(Tmax >= start))
		return rungs;
	// every rung below the maximum is kept, also the top one (start 26.5, maximum 28.9: 28.5)
	const double n = std::floor(Tmax - start);
	// For start 26.5 and maximum 28.9, n is floor(2.4) = 2 and k = 3: rungs 26.5, 27.5 and 28.5.
	// The limit is applied while the value is still a double, so an absurdly high maximum cannot
	// overflow the unsigned int. A maximum exactly on a rung keeps that rung, with 0 hours.
	const unsigned int k = (unsigned int)std::min<double>(n + 1, MAX_RUNGS);
	for (unsigned int m = 0; m < k; ++m)
		rungs.push_back(Rung{start + m, 0.0});
	// Starts at 1 because each interval needs its two end values: n values give n - 1 intervals,
	// and a single value leaves all rungs at 0 hours.
	for (std::size_t l = 1; l < operative.size(); ++l) {
		// The mean must lie strictly above the limit. Ends of 26 and 28 give 27, which counts for
		// a rung of 26.5 but not for one of 27.
		const double M = (operative[l] + operative[l - 1]) * 0.5;
		for (Rung & r : rungs)
			if (M > r.limit)
				r.hours += 1.0;
	}
	return rungs;
}


void ReportFrameResultsOverTemperature::update(QPaintDevice * paintDevice, double width) {
	// Items of an earlier update go first, or the section would grow with every call.
	m_items.clear();
	const ReportSettings & settings = reportSettings(m_report);
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const MV::DIN4108_2Assessment & din = model.m_room.m_DIN4108_2Assessment;
	const double A = metrics(m_report).m_h2Descent;
	const double B = metrics(m_report).m_h3Height;
	const double C = metrics(m_report).m_h3Descent;
	// Takes the space after the text before the space in front of it, in the order of the item's
	// constructor. The item keeps to the frame passed by address, so f has to be a member that
	// lives as long as the items, not a local.
	auto addText = [&](Pavix::TextFrame & f, const QString & html, double after, double before) {
		setText(f, html);
		addItem(new Pavix::ReportFrameItemTextFrame(&f, paintDevice, width, after, before, false));
	};
	auto addTable = [&](Pavix::Table & t, double after, double before) {
		addItem(new Pavix::ReportFrameItemTable(&t, paintDevice, width, after, before, false));
	};

	addText(m_heading, QString("<h2>%1</h2>").arg(tr("Results")), A, 0);
	if (din.m_active)
		addText(m_verificationHeading, QString("<h3>%1 - %2</h3>")
				.arg(tr("Verification according DIN 4108-2 2013 8.4.1"),
					 din.m_residential ? tr("residential building") : tr("non residential building")), C, 0);
	else
		addText(m_verificationHeading, QString("<h3>%1</h3>")
				.arg(tr("Verification according user defined limit temperature")), C, 0);
	updateVerificationTable(width);
	addTable(m_verificationTable, A, B);

	if (settings.m_overTemperatureTable) {
		addText(m_hoursHeading, QString("<h3>%1</h3>").arg(tr("Hours per year over certain temperatures")), A, B);
		addText(m_valuesTableHeading, QString("<h4>%1</h4>").arg(tr("Table of values")), A, B);
		const double s = settings.m_startOverTemperature;
		// The same start goes to the ladder and to the table, which names it in its message when
		// no rung is reached.
		const std::vector<Rung> rungs =
				hoursOverTemperatures(model.m_outputManager.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature], s);
		updateHoursTable(rungs, s);
		addTable(m_hoursTable, A, B);
		// An empty ladder gets only the table's message; a chart would have no bars.
		if (!rungs.empty() && settings.m_overTemperatureChart) {
			addText(m_chartHeading, QString("<h4>%1</h4>").arg(tr("Values as bar chart")), A, B);
			auto * chart = new LMP::ReportFrameItemBarDataChart(paintDevice, width, (unsigned int)A, 0,
																tr("Limit in °C"), tr("Overtemperature hours in h/a"),
																true);
			QList<QString> labels;
			ZEP::UnitVector hours;
			hours.m_unit = ZEP::Unit("h");
			// Labels and values are matched by position, so both lists must grow together.
			for (const Rung & r : rungs) {
				labels << number(r.limit, 1);
				hours.m_data.push_back(r.hours);
			}
			chart->addBarData(labels, hours, QString(), Qt::red);
			addItem(chart);
		}
	}
	Pavix::ReportFrameBase::update(paintDevice, width);
}


void ReportFrameResultsOverTemperature::updateVerificationTable(double width) {
	const ReportSettings & settings = reportSettings(m_report);
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const MV::DIN4108_2Assessment & din = model.m_room.m_DIN4108_2Assessment;
	const MV::OutputManager & om = model.m_outputManager;
	Pavix::Table & t = m_verificationTable;
	const QString degree("&deg;C");
	const QString kh("Kh/a");

	unsigned int rows = 2;
	unsigned int firstResult = 1;
	const bool P2 = settings.m_overTemperatureHoursP2;
	const bool P4 = settings.m_overTemperatureHoursP4;
	if (din.m_active) {
		// Rows 0 to 3 hold the using hours, the reference temperature, a blank row and the
		// verdict; each of the two options adds one more. With both there are 6 rows, and the
		// result frame spans rows 3 to 5.
		rows = 4 + (P2 ? 1 : 0) + (P4 ? 1 : 0);
		firstResult = 3;
	}
	prepareBorderlessTable(t, 3, rows, width, {0.5});
	t.mergeCells(1, 2, 2, 1);

	if (!din.m_active) {
		const std::vector<double> & time = om.m_stateSeries[MV::OutputManager::SQ_Time];
		const std::vector<double> & T = om.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature];
		// Times and temperatures are read as pairs; qFatal ends the program rather than report a
		// sum from mismatched series.
		if (time.size() != T.size())
			qFatal("ReportFrameResultsOverTemperature::update: assertion 't_vec.size() == top_vec.size()' failed");
		const double theta = model.m_room.m_overTemperatureLimit;
		const double Kh = MV::OutputManager::degreeHoursAbove(time, T, theta);
		t.setCellText(0, 0, tr("Related to room temperature"));
		t.setCellText(1, 0, QString("%L1 %2").arg(theta, 4, 'f', 0).arg(degree));
		t.setCellText(0, 1, tr("Overtemperature Kelvin hours"));
		t.setCellText(1, 1, QString("<b>%1 %2</b>").arg(KelvinHoursText::number(Kh), kh));
	}
	else {
		// The verdict is taken from the calculation and not derived again here. Text and
		// comparison sign both follow this one flag, so they cannot contradict each other, even
		// where the rounded numbers look equal.
		const bool passed = om.m_din4108RequirementMet;
		const int region = din.m_climateRegion;
		// Regions 0, 1 and 2 become A, B and C; other values leave the letter empty.
		const QString letter = region == 0 ? "A" : region == 1 ? "B" : region == 2 ? "C" : "";
		t.setCellText(0, 0, tr("Related to using hours"));
		t.setCellText(1, 0, QString("%L1 %2").arg((double)din.totalUsingHours(), 4, 'f', 0).arg("h"));
		t.setCellText(0, 1, tr("Related to operative room temperature"));
		t.setCellText(1, 1, QString("%L1 %2").arg(din.referenceRoomTemperature(), 4, 'f', 0).arg(degree));
		t.setCellText(2, 1, tr("(Region %1)").arg(letter));
		t.setCellText(0, 2, " ");
		t.setCellText(0, 3, passed ? tr("<b>Verification fullfilled.</b>")
								   : tr("<b><font color=\"red\">Verification failed!</font></b>"));
		// Each arg call replaces the lowest place marker left, so the order of the calls must
		// match the numbering. Only the third number is formatted by arg itself; the first arrives
		// as finished text.
		t.setCellText(1, 3, QString("<b>%1 %2 %L3 %4</b>")
					  .arg(KelvinHoursText::number(om.m_din4108DegreeHours))
					  .arg(passed ? "&le;" : "&gt;")
					  .arg((double)din.overtemperatureHours(), 4, 'f', 0)
					  .arg(kh));
		// Advances only when the 2K row is written, so the 4K row lands in row 5 with it and in
		// row 4 without it.
		unsigned int row = 4;
		if (P2) {
			t.setCellText(0, row, tr("Related to operative room temperature + 2K"));
			t.setCellText(1, row, QString("%1 %2").arg(KelvinHoursText::number(om.m_din4108DegreeHours2K), kh));
			++row;
		}
		if (P4) {
			t.setCellText(0, row, tr("Related to operative room temperature + 4K"));
			t.setCellText(1, row, QString("%1 %2").arg(KelvinHoursText::number(om.m_din4108DegreeHours4K), kh));
		}
		// A line below the verdict sets it apart from the additional rows, and is left out when
		// there are none.
		if (P2 || P4)
			for (unsigned int c = 0; c < 3; ++c)
				t.cell(c, 3).setBorderWidth(Pavix::TableCell::Bottom, settings.m_outerFrameWidth);
		for (unsigned int r = 3; r < rows; ++r)
			t.cell(0, r).setLeftMargin(5.0);
	}
	// Frames the result rows only, over columns 0 to 2: row 1 alone in normal mode, row 3 to the
	// last one for DIN 4108-2.
	Pavix::Table::frameRect(t, 0, 2, firstResult, rows - 1, (int)settings.m_outerFrameWidth);
}


void ReportFrameResultsOverTemperature::updateHoursTable(const std::vector<Rung> & rungs, double start) {
	Pavix::Table & t = m_hoursTable;
	t.clear();
	t.setSpacing(0);
	t.setMargin(0);
	// Handled before the layout, which would come to 0 column pairs for an empty ladder.
	if (rungs.empty()) {
		t.setColumnsRows(1, 1, 1);
		t.setOuterFrameWidth(2.0);
		t.setInnerFrameWidth(1.0);
		t.setCellText(0, 0, tr("Maximum temperature is below %L1°C").arg(start, 0, 'f', 1));
		return;
	}
	const unsigned int k = (unsigned int)rungs.size();
	// The ladder is broken into side-by-side pairs of columns, with 5 rungs per pair up to 20
	// rungs and 10 beyond. The division rounds up: 13 rungs give (13 + 4) / 5 = 3 pairs and 6 rows
	// with the header, 23 rungs give 3 pairs and 11 rows.
	unsigned int per = k > 20 ? 10 : 5;
	unsigned int pairs = (k + per - 1) / per;
	unsigned int rows = per + 1;
	// Up to 5 rungs fit one pair, and the table then shrinks to their number instead of showing
	// blank rows.
	if (pairs == 1) {
		per = k;
		rows = k + 1;
	}
	t.setColumnsRows(2 * pairs, rows, 1);
	t.setOuterFrameWidth(2.0);
	t.setInnerFrameWidth(1.0);
	t.setBackgroundColor(Qt::white, true);
	for (unsigned int r = 0; r < rows; ++r)
		t.setRowMargins(r, 4.0, 4.0);
	for (unsigned int p = 0; p < pairs; ++p) {
		t.setCellText(2 * p, 0, tr("T in °C"));
		t.setCellText(2 * p + 1, 0, tr("Hours over in h/a"));
	}
	// each rung is labelled with the temperature it counts the hours over
	for (unsigned int m = 0; m < k; ++m) {
		// Fills downwards first, then moves to the next pair. With 5 per pair, rung 7 goes to
		// column 2 * (7 / 5) = 2 and row 7 % 5 + 1 = 3; row 0 holds the headers.
		const unsigned int c = 2 * (m / per);
		const unsigned int row = m % per + 1;
		t.setCellText(c, row, number(rungs[m].limit, 1));
		t.setCellText(c + 1, row, number(rungs[m].hours, 1));
	}
}
