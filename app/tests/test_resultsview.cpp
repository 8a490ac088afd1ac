// The results view fed with 31 simulated days of the demonstration room: every page shows the
// run, the summary and the balances agree with the output manager and the result files, the
// time axes and trackers read the calendar, and invalid results clear the pages.
#include "AppGuiTestUtils.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include <qwt_plot_canvas.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_div.h>

#include "common/ResultsTestData.h"

#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "HeatFlowBalance.h"
#include "MoistureLoadsHourlyPlot.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "QwtDateTimeScaleDraw.h"
#include "RadiationPlot.h"
#include "ResultsSummaryTabWidget.h"
#include "ResultsTabWidgetDIN4108.h"
#include "ResultsWidget.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"
#include "TimePlotPicker.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

inline void PrintTo(const QImage & image, std::ostream * os) { *os << "image " << image.width() << "x" << image.height(); }

namespace {

const unsigned int DAYS = 31;
const std::size_t OUTPUTS = DAYS * 24 + 1;

/*! The run of the demonstration room, made once for all tests of this program (its folder
	outlives the test that made it). */
struct SharedRun {
	QTemporaryDir									m_dir{apptest::GuiEnvironment::programTempPath() + "/run-XXXXXX"};
	std::unique_ptr<resultstest::DemonstrationRun>	m_run;
	QString resultsDir() const { return m_dir.path() + "/results"; }
};

std::unique_ptr<SharedRun> & sharedRun() {
	static std::unique_ptr<SharedRun> shared;
	return shared;
}

const SharedRun & demonstrationRun() {
	std::unique_ptr<SharedRun> & shared = sharedRun();
	if (shared == nullptr) {
		shared.reset(new SharedRun);
		shared->m_run = resultstest::runDemonstrationRoom(DAYS, false, shared->m_dir.path() + "/log", shared->resultsDir());
	}
	return *shared;
}

/*! Ends the shared run, and removes its folder, while the application still exists: registered
	after the application's environment, it is torn down before it. */
class SharedRunEnvironment : public testing::Environment {
public:
	void TearDown() override { sharedRun().reset(); }
};

testing::Environment * const sharedRunEnv = testing::AddGlobalTestEnvironment(new SharedRunEnvironment);

/*! The run, or a failure of the calling test. */
#define DEMONSTRATION_RUN(name) \
	const SharedRun & shared = demonstrationRun(); \
	ASSERT_TRUE(shared.m_run->m_error.empty()) << shared.m_run->m_error; \
	MV::MorvaneModelInterface & name = shared.m_run->m_model

/*! The column of a result table, by header. */
std::vector<double> tableColumn(const QString & file, const QString & header) {
	std::vector<double> values;
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly)) {
		ADD_FAILURE() << "cannot read " << file.toStdString();
		return values;
	}
	const QList<QByteArray> lines = f.readAll().split('\n');
	const int column = QString::fromUtf8(lines.value(0)).split('\t').indexOf(header);
	if (column < 0) {
		ADD_FAILURE() << "no column '" << header.toStdString() << "' in " << file.toStdString();
		return values;
	}
	for (int i = 1; i < lines.size(); ++i) {
		const QList<QByteArray> fields = lines[i].split('\t');
		if (fields.size() > column)
			values.push_back(std::strtod(fields[column].constData(), nullptr));
	}
	return values;
}

/*! A view of the size of a main window page, shown. */
struct ShownView {
	ShownView() {
		view.resize(1280, 720);
		view.show();
		QApplication::processEvents();
	}
	void select(int tab) {
		view.tabWidget()->setCurrentIndex(tab);
		settle();
	}
	/*! Lets every page take its final size, so that grabs of one state are alike. */
	void layOutAllPages() {
		for (int i = 0; i < view.tabWidget()->count(); ++i)
			select(i);
	}
	static void settle() {
		for (int i = 0; i < 3; ++i)
			QApplication::processEvents();
	}
	ResultsWidget view;
};

QImage pageImage(ShownView & v, int tab) {
	v.select(tab);
	return v.view.tabWidget()->widget(tab)->grab().toImage();
}

QStringList tabTitles(const QTabWidget * tabs) {
	QStringList l;
	for (int i = 0; i < tabs->count(); ++i)
		l << tabs->tabText(i);
	return l;
}

} // namespace


TEST(ResultsView, TabsAndTheMoistureTab) {
	ResultsWidget view;
	const QStringList all = {"Temperatures", "EN 15251", "Results", "Radiation Loads", "Hourly Thermal Loads",
							 "Hourly Moisture Loads", "Monthly Thermal Load", "Annual Results"};
	EXPECT_EQ(tabTitles(view.tabWidget()), all);
	EXPECT_EQ(view.tabWidget()->currentIndex(), 0);
	EXPECT_EQ(view.tabWidget()->tabPosition(), QTabWidget::South);
	EXPECT_EQ(view.thermalLoadsHourlyPlot()->axisScaleDiv(QwtPlot::yLeft).upperBound(), 300);
	EXPECT_EQ(view.temperaturePlot()->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -20);

	// without moisture balance the tab goes (once), with it the tab comes back at its place
	resultstest::SyntheticRun run(25);
	run.m_outputs.m_resultsComplete = false;
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	view.updateResults(&run.m_model, &run.m_outputs);
	view.updateResults(&run.m_model, &run.m_outputs);
	QStringList without = all;
	without.removeAt(5);
	EXPECT_EQ(tabTitles(view.tabWidget()), without);
	run.m_model.m_room.m_moistureBalanceEnabled = true;
	view.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(tabTitles(view.tabWidget()), all);
	EXPECT_EQ(view.tabWidget()->indexOf(view.moistureLoadsHourlyPlot()), 5);
}


TEST(ResultsView, EveryPageShowsTheRun) {
	DEMONSTRATION_RUN(m);
	const MV::OutputManager & om = m.m_outputManager;
	ASSERT_EQ(om.m_stateSeries[MV::OutputManager::SQ_Time].size(), OUTPUTS);
	ResultsWidget view;
	view.updateLoads(&m.m_climate);
	view.setAlbedo(m.m_room.m_albedo);
	view.updateResults(&m, &om);
	EXPECT_EQ(view.tabWidget()->indexOf(view.moistureLoadsHourlyPlot()), -1);

	EXPECT_EQ(view.temperaturePlot()->ambientTemperatureCurve()->dataSize(), 8760u);
	EXPECT_EQ(view.temperaturePlot()->operativeTemperatureCurve()->dataSize(), OUTPUTS);
	EXPECT_TRUE(view.temperaturePlot()->operativeTemperatureCurve()->isVisible());
	EXPECT_EQ(view.radiationPlot()->directCurve()->dataSize(), 8760u);
	EXPECT_GT(view.en15251Plot()->pointsCurve()->dataSize(), 0u);
	const ThermalLoadsHourlyPlot * hourly = view.thermalLoadsHourlyPlot();
	EXPECT_EQ(hourly->curve(ThermalLoadsHourlyPlot::Heating)->dataSize(), OUTPUTS);
	EXPECT_LT(hourly->minValue(), 0);
	EXPECT_GT(hourly->maxValue(), 0);
	// January is the one complete month
	const QwtPlotMultiBarChart * monthly = view.thermalLoadsMonthlyPlot()->barChart();
	EXPECT_TRUE(monthly->isVisible());
	EXPECT_GT(monthly->sample(0).set[6], 0);
	EXPECT_EQ(monthly->sample(1).set[6], 0);
	EXPECT_TRUE(view.thermalLoadsAnnualPlot()->barChart()->isVisible());
	EXPECT_EQ(view.thermalLoadsAnnualPlot()->barChart()->dataSize(), 2u);

	// the heating demand of the balance is the integral written into the result files
	const AnnualEnergyDemand demand = calculateAnnualEnergyDemand(m, om);
	ASSERT_TRUE(demand.m_valid);
	const std::vector<double> I = tableColumn(shared.resultsDir() + "/flux_integrals.tsv", "Heating loads [J] * 1e-6");
	ASSERT_EQ(I.size(), OUTPUTS);
	const double written = (I.back() - I.front()) * 1e6 / 3.6e6;
	EXPECT_GT(written, 10);
	EXPECT_NEAR(demand.m_heating, written, 1e-5 * written);
	EXPECT_NEAR(view.energyRequirementAnnualPlot()->barChart()->sample(0).set[0], written, 1e-5 * written);
	// and the monthly heating bar of January adds up to the same
	EXPECT_NEAR(monthly->sample(0).set[6], written, 1e-5 * written);

	// the components of the balance: each wall of the room, each followed by its window
	const HeatFlowBalance balance = calculateHeatFlowBalance(m, om);
	ASSERT_TRUE(balance.m_valid);
	std::size_t windows = 0;
	for (const MV::RoomConstruction & c : m.m_constructions)
		windows += c.m_windowType != nullptr;
	EXPECT_EQ(balance.m_componentFlows.size(), m.m_constructions.size() + windows);
	EXPECT_GT(windows, 0u);
	EXPECT_EQ(balance.m_roomFlows.size(), 4u);
	// in January the windows gain by radiation and lose by conduction in every hour
	double windowGain = 0, windowLoss = 0;
	for (const ComponentHeatFlow & f : balance.m_componentFlows) {
		if (f.m_type == ComponentHeatFlow::Window) {
			windowGain += f.m_gain;
			windowLoss += f.m_loss;
		}
	}
	const double solar = (om.m_fluxIntegralSeries[MV::OutputManager::FQ_WindowSolarGainsTotal].back()
						  - om.m_fluxIntegralSeries[MV::OutputManager::FQ_WindowSolarGainsTotal].front()) / 3.6e6;
	const double conduction = (om.m_fluxIntegralSeries[MV::OutputManager::FQ_WindowTransmissionTotal].back()
							   - om.m_fluxIntegralSeries[MV::OutputManager::FQ_WindowTransmissionTotal].front()) / 3.6e6;
	EXPECT_GT(solar, 1);
	EXPECT_NEAR(windowGain, solar, 0.02 * solar);
	EXPECT_NEAR(windowLoss, -conduction, 0.02 * std::fabs(conduction));

	// the summary reads the output manager's figures
	const ResultsSummaryTabWidget * summary = view.resultsTabWidget()->summary();
	ASSERT_EQ(summary->table().rowCount(), 8u);
	EXPECT_EQ(summary->table().cell(1, 3).text(), QString("%1 %2C").arg(om.m_maxOperativeTemperature, 0, 'f', 1).arg(QChar(0xB0)));
	EXPECT_EQ(summary->table().cell(1, 4).text(), QString("%1 Kh").arg(std::round(om.m_degreeHoursAbove26), 0, 'f', 0));
	EXPECT_EQ(summary->table().cell(1, 5).text(), QString("%1 kWh/a  (%2 kWh/(m<sup>2</sup>a))")
			  .arg(demand.m_heating, 0, 'f', 1).arg(demand.m_heating / m.m_room.m_area, 0, 'f', 1));
	EXPECT_EQ(summary->table().cell(1, 6).text(), QString("%1 kWh/a  (%2 kWh/(m<sup>2</sup>a))")
			  .arg(demand.m_cooling, 0, 'f', 1).arg(demand.m_cooling / m.m_room.m_area, 0, 'f', 1));
}


TEST(ResultsView, SummaryShowsTheAirChangesTheRunUses) {
	// stored above their limits (3 1/h by day, 2 1/h for window ventilation at night)
	MV::MorvaneModel m;
	MV::DIN4108_2Assessment & din = m.m_room.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_enhancedDayVentilation = true;
	din.m_enhancedNightVentilation = true;
	din.setEnhancedDayVentilationValue(5.0 / 3600);
	din.setNightVentilationType(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
	din.setEnhancedNightVentilationValue(4.0 / 3600);
	ResultsSummaryTabWidget summary;
	summary.updateResults(&m, nullptr);
	EXPECT_EQ(summary.table().cell(0, 4).text(), "Enhanced night ventilation");
	EXPECT_EQ(summary.table().cell(1, 4).text(), "2.00 h<sup>-1</sup>");
	EXPECT_EQ(summary.table().cell(0, 5).text(), "Enhanced day ventilation");
	EXPECT_EQ(summary.table().cell(1, 5).text(), "3.00 h<sup>-1</sup>");
}


TEST(ResultsView, TimeAxesAndTrackersOfTheRun) {
	DEMONSTRATION_RUN(m);
	ShownView shown;
	shown.view.updateLoads(&m.m_climate);
	shown.view.updateResults(&m, &m.m_outputManager);
	shown.select(4);
	ThermalLoadsHourlyPlot * plot = shown.view.thermalLoadsHourlyPlot();
	const QwtDateTimeScaleDraw * draw = dynamic_cast<const QwtDateTimeScaleDraw *>(plot->axisScaleDraw(QwtPlot::xBottom));
	ASSERT_NE(draw, nullptr);
	const QFontMetrics fm(plot->axisFont(QwtPlot::xBottom));

	struct Case {
		const char *	name;
		double			x1, x2;
		QList<double>	major;
		QStringList		labels;	// the first ones
	};
	QList<double> mondays, days, midnights;
	for (int d = 42; d <= 77; d += 7)
		mondays << d;
	for (int d = 100; d <= 103; ++d)
		midnights << d;
	const Case cases[] = {
		{"the year", 0, 365, {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
		 {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
		  "November", "December"}},
		{"40 to 80 days", 40, 80, mondays, {"Week 7", "Week 8", "Week 9", "Week 10", "Week 11", "Week 12"}},
		{"100 to 103 days", 100, 103, midnights, {"Wed Apr/11", "Thu Apr/12", "Fri Apr/13", "Sat Apr/14"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		plot->setAxisScale(QwtPlot::xBottom, c.x1, c.x2);
		plot->replot();
		EXPECT_EQ(plot->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick), c.major);
		QStringList texts;
		for (const auto & l : draw->axisLabels(fm))
			texts << l.m_text;
		EXPECT_EQ(texts.mid(0, c.labels.size()), c.labels);
		if (c.x1 == 0) {
			EXPECT_EQ(plot->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MinorTick).size(), 52);
		}
		apptest::saveScreenshot(plot, QString("results_axis_%1_%2").arg(c.x1).arg(c.x2));
	}

	// the picker at a quarter of the first day, with the value and its unit
	TimePlotPicker * picker = shown.view.temperaturePlot()->picker();
	EXPECT_EQ(picker->trackerTextF(QPointF(0.25, 12.5)).text(), QString::fromUtf8("Mon, 01. Jan 06:00:00, 12.50 \u00b0C"));
	EXPECT_EQ(plot->picker()->trackerTextF(QPointF(0.25, -250)).text(), "Mon, 01. Jan 06:00:00, -250.00 [W]");
}


TEST(ResultsView, InvalidResultsClearThePages) {
	DEMONSTRATION_RUN(m);
	ShownView shown;
	shown.view.updateLoads(&m.m_climate);
	shown.view.updateResults(&m, &m.m_outputManager);
	// without moisture balance: temperatures, comfort, summary, hourly, monthly and annual loads
	ASSERT_EQ(shown.view.tabWidget()->count(), 7);
	const int pages[] = {0, 1, 2, 4, 5, 6};
	std::vector<QImage> before;
	for (int tab : pages)
		before.push_back(pageImage(shown, tab));

	// the main window hands over invalid results once the next model is initialised
	MV::OutputManager invalid(&m);
	shown.view.updateResults(&m, &invalid);
	std::vector<QImage> cleared;
	for (std::size_t i = 0; i < before.size(); ++i) {
		SCOPED_TRACE(shown.view.tabWidget()->tabText(pages[i]).toStdString());
		const QImage after = pageImage(shown, pages[i]);
		EXPECT_NE(after, before[i]);
		cleared.push_back(after);
		apptest::saveScreenshot(shown.view.tabWidget()->widget(pages[i]), QString("results_invalid_%1").arg(pages[i]));
	}
	EXPECT_FALSE(shown.view.temperaturePlot()->operativeTemperatureCurve()->isVisible());
	EXPECT_TRUE(shown.view.temperaturePlot()->ambientTemperatureCurve()->isVisible());
	EXPECT_EQ(shown.view.en15251Plot()->pointsCurve()->dataSize(), 0u);
	EXPECT_FALSE(shown.view.thermalLoadsMonthlyPlot()->barChart()->isVisible());
	EXPECT_EQ(shown.view.resultsTabWidget()->summary()->table().cell(1, 3).text(), "No results");

	// the next valid run shows everything again
	shown.view.updateResults(&m, &m.m_outputManager);
	EXPECT_TRUE(shown.view.thermalLoadsHourlyPlot()->curve(ThermalLoadsHourlyPlot::Heating)->isVisible());
	EXPECT_NE(pageImage(shown, 4), cleared[3]);
}


TEST(ResultsView, ScreenshotsOfEveryTab) {
	DEMONSTRATION_RUN(m);
	ShownView shown;
	shown.view.updateLoads(&m.m_climate);
	shown.view.setAlbedo(m.m_room.m_albedo);
	shown.view.updateResults(&m, &m.m_outputManager);
	const QTabWidget * tabs = shown.view.tabWidget();
	for (int i = 0; i < tabs->count(); ++i) {
		shown.select(i);
		const QString file = apptest::saveScreenshot(&shown.view, QString("results_tab_%1").arg(i));
		EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
	}
}
