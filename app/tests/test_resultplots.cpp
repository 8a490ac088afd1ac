// The energy figures of a run (heat-flow balance, annual demand), the results summary and
// every result plot, fed with hand-made results whose figures are known.
#include "AppGuiTestUtils.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <qwt_column_symbol.h>
#include <qwt_graphic.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <ARO_ClimateDataLoader.h>

#include <MV_Climate.h>
#include <MV_Constants.h>

#include "common/ResultsTestData.h"

#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "HeatFlowBalance.h"
#include "MoistureLoadsHourlyPlot.h"
#include "MonthAxisScaleDraw.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotZoomer.h"
#include "QwtDateTimeScaleDraw.h"
#include "RadiationPlot.h"
#include "ResultsSummaryTabWidget.h"
#include "ResultsWidget.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"
#include "TimePlotPicker.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

inline void PrintTo(const QImage & image, std::ostream * os) { *os << "image " << image.width() << "x" << image.height(); }

using resultstest::SyntheticRun;
using MV::OutputManager;

namespace {

/*! Records the warnings while it lives. */
class WarningRecorder : public ZEP::MessageHandler {
public:
	WarningRecorder() : m_previous(ZEP::MessageHandlerRegistry::instance().messageHandler()) {
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	~WarningRecorder() override { ZEP::MessageHandlerRegistry::instance().setMessageHandler(m_previous); }
	void msg(const std::string & message, ZEP::msg_type_t type, const char *, int) override {
		if (type == ZEP::MT_WARNING)
			m_warnings.push_back(message);
	}
	std::vector<std::string>	m_warnings;
private:
	ZEP::MessageHandler			*m_previous;
};

/*! Sets the output setting "OutputHeatLoadsPerFloorArea" (or another key) and removes it again. */
class ScopedSetting {
public:
	explicit ScopedSetting(bool on, const char * key = "OutputHeatLoadsPerFloorArea") : m_key(key) {
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue(m_key, on);
	}
	~ScopedSetting() { QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).remove(m_key); }
private:
	const char * m_key;
};

QString legendText(const QwtPlot & plot, const QwtLegend * legend, const QwtPlotItem * item) {
	QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(legend->legendWidget(plot.itemToInfo(const_cast<QwtPlotItem *>(item))));
	return label != nullptr ? label->data().title().text() : QString("<no entry>");
}

QwtLegendLabel * legendLabel(const QwtPlot & plot, const QwtLegend * legend, const QwtPlotItem * item, int index = 0) {
	return qobject_cast<QwtLegendLabel *>(legend->legendWidgets(plot.itemToInfo(const_cast<QwtPlotItem *>(item))).value(index));
}

double lower(const QwtPlot & plot, int axis) { return plot.axisScaleDiv(axis).lowerBound(); }
double upper(const QwtPlot & plot, int axis) { return plot.axisScaleDiv(axis).upperBound(); }

QImage canvasImage(QwtPlot & plot) {
	QApplication::processEvents(); // pending layout of legend changes
	return plot.canvas()->grab().toImage();
}

/*! A climate of constant values (or none, for a component given a negative count). */
void setClimate(MV::Climate & climate, std::size_t hours, double temperature, double humidity, std::size_t humidityHours) {
	ARO::ClimateDataLoader & d = climate.m_solarRadiationModel.m_climateDataLoader;
	d.m_data[ARO::ClimateDataLoader::TEMPERATURE].assign(hours, temperature);
	d.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY].assign(humidityHours, humidity);
	d.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION].assign(hours, 500);
	d.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION].assign(hours, 100);
}

/*! The values of one bar (sample) of a multi-bar chart. */
QVector<double> barValues(const QwtPlotMultiBarChart * chart, int sample) {
	return chart->sample(sample).set;
}

} // namespace


// *** Heat-flow balance and annual demand ***

TEST(HeatFlowBalance, GainsAndLossesOfComponentsAndRoomLoads) {
	SyntheticRun run;
	const unsigned int wall = run.addConstruction(10, "Brick wall", 2, "Double glazing");
	// each named by its kind, as the room's construction table names it
	run.addConstruction(5, "Ceiling", 0, QString(), MV::RoomConstruction::INSIDE);
	const unsigned int unnamed = run.addConstruction(8, QString(), 0, QString(), MV::RoomConstruction::FIXED_TEMPERATURE);
	// convective flux from room into the wall: a loss of the room
	run.setWallFlux(OutputManager::WFQ_InsideConvective, wall, [](std::size_t) { return 2.0; });
	run.setWallFlux(OutputManager::WFQ_WindowRadiation, wall, [](std::size_t) { return 5.0; });
	run.setWallFlux(OutputManager::WFQ_WindowConvective, wall, [](std::size_t) { return -1.0; });
	// heat from the wall into the room in the first half of the year, into the wall later
	run.setWallFlux(OutputManager::WFQ_InsideConvective, unnamed, [](std::size_t i) { return i < 4380 ? -1.0 : 3.0; });
	run.setFlux(OutputManager::FQ_PersonLoad, [](std::size_t) { return 1000.0; });
	// a negative interval of equipment loads still counts as a gain
	run.setFlux(OutputManager::FQ_EquipmentLoad, [](std::size_t i) { return i == 0 || i == 1 ? -500.0 : 100.0; });
	// natural ventilation: half of the year gains, half losses; the integral of the interval decides
	run.setFlux(OutputManager::FQ_NaturalVentilationHeatFlow, [](std::size_t i) { return i <= 4380 ? 200.0 : -100.0; });

	const HeatFlowBalance b = calculateHeatFlowBalance(run.m_model, run.m_outputs);
	ASSERT_TRUE(b.m_valid);
	ASSERT_EQ(b.m_componentFlows.size(), 4u);
	const struct { const char * name; int type; double area, gain, loss; } components[] = {
		{"Outside construction: Brick wall", ComponentHeatFlow::Wall, 10, 0, 2 * 10 * 8.760},
		{"Window: Double glazing", ComponentHeatFlow::Window, 2, 5 * 2 * 8.760, 1 * 2 * 8.760},
		{"Inside construction: Ceiling", ComponentHeatFlow::Wall, 5, 0, 0},
		// 4379 intervals at 1 W/m2, one mixed interval (integral -1 => loss of 1 at 8 m2), 4380 at -3
		{"Construction to fixed-temperature zone: Construction 3", ComponentHeatFlow::Wall, 8, 8 * 4379 * 1e-3,
		 8 * (1 + 4380 * 3) * 1e-3},
	};
	for (std::size_t i = 0; i < 4; ++i) {
		SCOPED_TRACE(components[i].name);
		const ComponentHeatFlow & f = b.m_componentFlows[i];
		EXPECT_EQ(f.m_name, components[i].name);
		EXPECT_EQ(f.m_type, components[i].type);
		EXPECT_DOUBLE_EQ(f.m_area, components[i].area);
		EXPECT_NEAR(f.m_gain, components[i].gain, 1e-9);
		EXPECT_NEAR(f.m_loss, components[i].loss, 1e-9);
	}

	ASSERT_EQ(b.m_roomFlows.size(), 4u);
	const struct { const char * name; double gain, loss; } rooms[] = {
		{"Internal loads (persons)", 8760, 0},
		{"Internal loads (equipment)", 0.5 + 0.2 + 8758 * 0.1, 0},
		// the interval 4380..4381 integrates to 50 Wh: a gain
		{"Natural ventilation", 4380 * 0.2 + 0.05, 4379 * 0.1},
		// no flow at all: the entry stays
		{"Mechanical ventilation", 0, 0},
	};
	for (std::size_t i = 0; i < 4; ++i) {
		SCOPED_TRACE(rooms[i].name);
		EXPECT_EQ(b.m_roomFlows[i].m_name, rooms[i].name);
		EXPECT_NEAR(b.m_roomFlows[i].m_gain, rooms[i].gain, 1e-9);
		EXPECT_NEAR(b.m_roomFlows[i].m_loss, rooms[i].loss, 1e-9);
	}
}


TEST(HeatFlowBalance, IntegrationLimitsAndFallbacks) {
	// a run longer than a year counts 8760 intervals only
	{
		SyntheticRun run(8761 + 48);
		run.setFlux(OutputManager::FQ_PersonLoad, [](std::size_t) { return 1000.0; });
		EXPECT_NEAR(integrateFluxSeries(run.m_outputs, OutputManager::FQ_PersonLoad, 8760).first, 8760, 1e-9);
		EXPECT_NEAR(calculateHeatFlowBalance(run.m_model, run.m_outputs).m_roomFlows[0].m_gain, 8760, 1e-9);
	}
	// the cumulative series (J) decides, whatever the samples say; negative gives a loss
	{
		SyntheticRun run(25);
		std::vector<double> & I = run.m_outputs.m_fluxIntegralSeries[OutputManager::FQ_MechanicalVentilationHeatFlow];
		for (std::size_t i = 0; i < I.size(); ++i)
			I[i] = -3.6e6 * i / 24.0;
		const std::pair<double, double> gl = integrateFluxSeries(run.m_outputs, OutputManager::FQ_MechanicalVentilationHeatFlow, 24);
		EXPECT_DOUBLE_EQ(gl.first, 0);
		EXPECT_NEAR(gl.second, 1, 1e-12);
		// a cumulative series shorter than the time series ends the integration early
		run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 1000.0; });
		run.m_outputs.m_fluxIntegralSeries[OutputManager::FQ_HeatingLoad].resize(3);
		EXPECT_NEAR(integrateFluxSeries(run.m_outputs, OutputManager::FQ_HeatingLoad, 24).first, 2, 1e-12);
		// a construction without series of its own is still listed with (0, 0)
		EXPECT_EQ(integrateWallFluxSeries(run.m_outputs, OutputManager::WFQ_InsideConvective, 5, 24, 10, -1),
				  std::make_pair(0.0, 0.0));
	}
	// no complete results, or fewer than two outputs: invalid, empty, zero
	for (std::size_t outputs : {std::size_t(8761), std::size_t(1)}) {
		SCOPED_TRACE(outputs);
		SyntheticRun run(outputs);
		run.addConstruction(10, "Wall");
		run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 100.0; });
		if (outputs > 1)
			run.m_outputs.m_resultsComplete = false;
		const HeatFlowBalance b = calculateHeatFlowBalance(run.m_model, run.m_outputs);
		EXPECT_FALSE(b.m_valid);
		EXPECT_TRUE(b.m_componentFlows.empty());
		EXPECT_TRUE(b.m_roomFlows.empty());
		const AnnualEnergyDemand d = calculateAnnualEnergyDemand(run.m_model, run.m_outputs);
		EXPECT_FALSE(d.m_valid);
		EXPECT_EQ(d.m_heating, 0);
	}
}


TEST(HeatFlowBalance, AnnualDemandIsPositiveAndPerFloorArea) {
	SyntheticRun run;
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 500.0; });
	run.setFlux(OutputManager::FQ_CoolingLoad, [](std::size_t) { return -200.0; });
	run.m_model.m_room.m_area = 20;
	AnnualEnergyDemand d = calculateAnnualEnergyDemand(run.m_model, run.m_outputs);
	ASSERT_TRUE(d.m_valid);
	EXPECT_NEAR(d.m_heating, 4380, 1e-9);
	EXPECT_NEAR(d.m_cooling, 1752, 1e-9);
	EXPECT_NEAR(d.m_heatingPerArea, 219, 1e-9);
	EXPECT_NEAR(d.m_coolingPerArea, 87.6, 1e-9);

	run.m_model.m_room.m_area = 0;
	d = calculateAnnualEnergyDemand(run.m_model, run.m_outputs);
	EXPECT_NEAR(d.m_heating, 4380, 1e-9);
	EXPECT_EQ(d.m_heatingPerArea, 0);
	EXPECT_EQ(d.m_coolingPerArea, 0);

	// a cumulative series that does not reach the last output cannot give an annual figure
	run.m_outputs.m_fluxIntegralSeries[OutputManager::FQ_CoolingLoad].resize(100);
	EXPECT_FALSE(calculateAnnualEnergyDemand(run.m_model, run.m_outputs).m_valid);
}


// *** Results summary ***

namespace {

QStringList summaryValues(const ResultsSummaryTabWidget & w) {
	QStringList l;
	for (unsigned int r = 0; r < w.table().rowCount(); ++r)
		l << w.table().cell(1, r).text();
	return l;
}

QStringList summaryLabels(const ResultsSummaryTabWidget & w) {
	QStringList l;
	for (unsigned int r = 0; r < w.table().rowCount(); ++r)
		l << w.table().cell(0, r).text();
	return l;
}

/*! Operative temperature 26 C except one output, which puts excess Kh above 26 C. */
void setOverheating(SyntheticRun & run, double excess) {
	run.setState(OutputManager::SQ_OperativeTemperature, [excess](std::size_t i) { return i == 100 ? 26 + excess : 26.0; });
}

} // namespace


TEST(ResultsSummary, RowsWithoutAssessment) {
	SyntheticRun run;
	run.m_model.m_room.m_area = 20;
	run.m_model.m_room.m_height = 2.5;
	run.m_model.m_room.m_DIN4108_2Assessment.m_active = false;
	ResultsSummaryTabWidget w;
	run.m_outputs.m_resultsComplete = false;
	w.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(summaryLabels(w), QStringList({"Building type", "Floor area", "Room air volume", "Maximum operative temperature",
											  QString("Overtemperature degree hours (over 26%1C)").arg(QChar(0xB0)),
											  "Annual heating demand", "Annual cooling demand", "Room model"}));
	EXPECT_EQ(summaryValues(w), QStringList({"Not defined", "20.0 m<sup>2</sup>", "50.0 m<sup>3</sup>", "No results",
											  "No results", "No results", "No results", "Standard"}));

	run.m_outputs.m_resultsComplete = true;
	run.m_outputs.m_maxOperativeTemperature = 27.26;
	run.m_outputs.m_degreeHoursAbove26 = 345.9;
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 500.0; });
	w.updateResults(&run.m_model, &run.m_outputs);
	const QStringList v = summaryValues(w);
	ASSERT_EQ(v.size(), 8);
	EXPECT_EQ(v[3], QString("27.3 %1C").arg(QChar(0xB0)));
	// rounded, as the report prints it
	EXPECT_EQ(v[4], "346 Kh");
	EXPECT_EQ(v[5], "4380.0 kWh/a  (219.0 kWh/(m<sup>2</sup>a))");
	EXPECT_EQ(v[6], "0.0 kWh/a  (0.0 kWh/(m<sup>2</sup>a))");

	// in German the decimal separator follows the language
	{
		const apptest::LocaleScope german(QLocale::German, QLocale::OmitGroupSeparator);
		w.updateResults(&run.m_model, &run.m_outputs);
	}
	EXPECT_EQ(summaryValues(w)[3], QString("27,3 %1C").arg(QChar(0xB0)));
	EXPECT_EQ(summaryValues(w)[5], "4380,0 kWh/a  (219,0 kWh/(m<sup>2</sup>a))");
}


// The last row names the room model of the run's room, in the interface language, with and
// without the DIN 4108-2 assessment, with and without results.
TEST(ResultsSummary, NamesTheRoomModelOfTheRun) {
	const struct { MV::Room::RoomModel model; bool din; bool complete; const char * lang; const char * row; } cases[] = {
		{MV::Room::STANDARD_ROOM_MODEL, false, true, "en", "Room model|Standard"},
		{MV::Room::DETAILED_ROOM_MODEL, false, true, "en", "Room model|Detailed"},
		{MV::Room::DETAILED_ROOM_MODEL, true, false, "en", "Room model|Detailed"},
		{MV::Room::STANDARD_ROOM_MODEL, true, true, "de", "Raummodell|Standard"},
		{MV::Room::DETAILED_ROOM_MODEL, false, false, "de", "Raummodell|Detailliert"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.row);
		const apptest::LanguageScope language(c.lang);
		SyntheticRun run;
		run.m_model.m_room.m_roomModel = c.model;
		run.m_model.m_room.m_DIN4108_2Assessment.m_active = c.din;
		run.m_outputs.m_resultsComplete = c.complete;
		ResultsSummaryTabWidget w;
		w.updateResults(&run.m_model, &run.m_outputs);
		ASSERT_EQ(w.table().rowCount(), c.din ? 12u : 8u);
		EXPECT_EQ(summaryLabels(w).last() + "|" + summaryValues(w).last(), QString::fromUtf8(c.row));
	}
}


TEST(ResultsSummary, VerificationIsColouredByTheVerdict) {
	const QString red = "<font color=\"#FF0000\">%1 Kh</font>";
	const struct Case {
		const char *	name;
		bool			residential;
		double			excess;		// Kh above 26 C
		QString			shown;
	} cases[] = {
		{"residential at the limit", true, 1200, "1200 Kh"},
		{"residential one Kh above", true, 1201, red.arg(1201)},
		// the verification rounds: 1200.6 Kh fail, and the row must not read a plain "1200 Kh"
		{"residential half a Kh above", true, 1200.6, red.arg(1201)},
		{"residential just below half a Kh above", true, 1200.4, "1200 Kh"},
		{"non-residential above 500", false, 501, red.arg(501)},
		{"non-residential at 500", false, 500, "500 Kh"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		SyntheticRun run;
		MV::DIN4108_2Assessment & din = run.m_model.m_room.m_DIN4108_2Assessment;
		din.m_active = true;
		din.m_residential = c.residential;
		din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
		setOverheating(run, c.excess);
		// outside the usage time of a non-residential building nothing counts: Monday 10:00 is inside
		if (!c.residential)
			run.setState(OutputManager::SQ_OperativeTemperature, [&c](std::size_t i) { return i == 10 ? 26 + c.excess : 26.0; });
		run.m_outputs.computeDIN4108_2Results();
		ResultsSummaryTabWidget w;
		w.updateResults(&run.m_model, &run.m_outputs);
		ASSERT_EQ(w.table().rowCount(), 12u);
		EXPECT_EQ(summaryValues(w)[6], c.shown) << "engine: " << run.m_outputs.m_din4108DegreeHours << " Kh, met "
												<< run.m_outputs.m_din4108RequirementMet;
	}
}


TEST(ResultsSummary, AssessmentRows) {
	SyntheticRun run;
	run.m_model.m_room.m_area = 20;
	run.m_model.m_room.m_height = 2.5;
	MV::DIN4108_2Assessment & din = run.m_model.m_room.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_residential = false;
	din.m_enhancedDayVentilation = true;
	din.setEnhancedDayVentilationValue(0.000833334);
	din.m_enhancedNightVentilation = false;
	din.setEnhancedNightVentilationValue(0.001);
	run.m_outputs.m_din4108DegreeHours2K = 12.7;
	run.m_outputs.m_din4108DegreeHours4K = 0.4;

	// without results the degree hours must not read "0 Kh", which looks like a pass
	run.m_outputs.m_resultsComplete = false;
	ResultsSummaryTabWidget w;
	w.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(summaryLabels(w), QStringList({"Building type", "Floor area", "Room air volume", "Maximum operative temperature",
											  "Enhanced night ventilation", "Enhanced day ventilation",
											  "Overtemperature degree hours", "Overtemperature degree hours +2K",
											  "Overtemperature degree hours +4K", "Annual heating demand", "Annual cooling demand",
											  "Room model"}));
	EXPECT_EQ(summaryValues(w), QStringList({"Non-residential building", "20.0 m<sup>2</sup>", "50.0 m<sup>3</sup>", "No results",
											  "Not set", "3.00 h<sup>-1</sup>", "No results", "No results", "No results",
											  "No results", "No results", "Standard"}));

	run.m_outputs.m_resultsComplete = true;
	run.m_outputs.m_din4108DegreeHours = 250;
	run.m_outputs.m_din4108RequirementMet = true;
	w.updateResults(&run.m_model, &run.m_outputs);
	QStringList v = summaryValues(w);
	EXPECT_EQ(v.mid(6, 3), QStringList({"250 Kh", "13 Kh", "0 Kh"}));

	// switching the assessment off between runs: 8 rows, heating row 5
	din.m_active = false;
	w.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(w.table().rowCount(), 8u);
	EXPECT_EQ(summaryLabels(w)[5], "Annual heating demand");

	// painted into the widget width less 10 pixels, at the top
	w.resize(600, 300);
	const QImage image = w.grab().toImage();
	EXPECT_FALSE(image.isNull());
}


// *** Temperature plot ***

TEST(TemperaturePlot, TrackersSayDegreesCelsius) {
	TemperaturePlot plot;
	EXPECT_TRUE(plot.picker()->trackerTextF(QPointF(0.25, 24.93)).text().endsWith(", 24.93 \u00b0C"))
		<< plot.picker()->trackerTextF(QPointF(0.25, 24.93)).text().toStdString();
	EXPECT_TRUE(plot.zoomer()->trackerTextF(QPointF(0.25, 24.93)).text().endsWith(", 24.93 \u00b0C"));
}


TEST(TemperaturePlot, AxisFollowsClimateAndResults) {
	TemperaturePlot plot;
	plot.resetPlotAxes();
	EXPECT_EQ(lower(plot, QwtPlot::yLeft), -20);
	EXPECT_EQ(upper(plot, QwtPlot::yLeft), 60);
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, -20, 365, 80));

	MV::Climate climate;
	const struct { const char * name; double tMin, tMax; double axisMin, axisMax; } climates[] = {
		{"moderate climate", -12, 35, -20, 60},
		{"a hot hour", -12, 62, -20, 62},
	};
	for (const auto & c : climates) {
		SCOPED_TRACE(c.name);
		setClimate(climate, 8760, c.tMin, 60, 8760);
		climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE][4000] = c.tMax;
		plot.updateLoads(&climate);
		EXPECT_EQ(lower(plot, QwtPlot::yLeft), c.axisMin);
		EXPECT_EQ(upper(plot, QwtPlot::yLeft), c.axisMax);
	}
	ASSERT_EQ(plot.ambientTemperatureCurve()->dataSize(), 8760u);
	EXPECT_DOUBLE_EQ(plot.ambientTemperatureCurve()->sample(0).x(), 1 / 24.0);
	EXPECT_DOUBLE_EQ(plot.ambientTemperatureCurve()->sample(8759).x(), 365);
	EXPECT_TRUE(plot.axisEnabled(QwtPlot::yRight));
	EXPECT_EQ(upper(plot, QwtPlot::yRight), 100);

	// room temperatures 18 to 31 C keep the default span, which gets 10 % head room
	setClimate(climate, 8760, 5, 60, 8760);
	plot.updateLoads(&climate);
	SyntheticRun run;
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	run.setState(OutputManager::SQ_RoomAirTemperature, [](std::size_t i) { return i % 2 ? 18.0 : 31.0; });
	run.setState(OutputManager::SQ_OperativeTemperature, [](std::size_t) { return 22.0; });
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_TRUE(plot.operativeTemperatureCurve()->isVisible());
	EXPECT_EQ(plot.operativeTemperatureCurve()->dataSize(), 8761u);
	EXPECT_DOUBLE_EQ(plot.operativeTemperatureCurve()->sample(0).x(), 0);
	EXPECT_DOUBLE_EQ(lower(plot, QwtPlot::yLeft), -22);
	EXPECT_DOUBLE_EQ(upper(plot, QwtPlot::yLeft), 66);
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, -22, 365, 88));

	// an ambient minimum of -25 C in the run's own climate gives a lower end of -27.5
	setClimate(run.m_model.m_climate, 8760, -25, 60, 8760);
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_DOUBLE_EQ(lower(plot, QwtPlot::yLeft), -27.5);
}


// The room air humidity of a run may pass 100 % (the model condenses no water out of the room
// air): the humidity axis then covers the run's highest value; otherwise it ends at 100 %.
// Either way its end carries a label: it is a major tick of the scale.
TEST(TemperaturePlot, HumidityAxisCoversTheRunsHighestValue) {
	// in German for its screenshot
	const apptest::LanguageScope german("de");
	TemperaturePlot plot;
	plot.resize(900, 400);
	plot.resetPlotAxes();
	MV::Climate climate;
	setClimate(climate, 8760, 10, 70, 8760);
	plot.updateLoads(&climate);
	SyntheticRun run;
	run.m_model.m_room.m_moistureBalanceEnabled = true;
	setClimate(run.m_model.m_climate, 8760, 10, 70, 8760);
	const struct { const char * name; double peak; double top; } cases[] = {
		{"sealed room at 388 %", 388.2, 400},
		{"just above saturation", 101.3, 120},
		{"below saturation", 98.4, 100},
		{"exactly saturated", 100, 100},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		const double peak = c.peak;
		run.setState(OutputManager::SQ_RelativeHumidity, [peak](std::size_t i) { return i == 5000 ? peak : 60.0; });
		plot.updateResults(&run.m_model, &run.m_outputs);
		ASSERT_TRUE(plot.roomAirHumidityCurve()->isVisible());
		EXPECT_EQ(lower(plot, QwtPlot::yRight), 0);
		EXPECT_EQ(upper(plot, QwtPlot::yRight), c.top);
		EXPECT_GE(upper(plot, QwtPlot::yRight), plot.roomAirHumidityCurve()->maxYValue());
		const QList<double> ticks = plot.axisScaleDiv(QwtPlot::yRight).ticks(QwtScaleDiv::MajorTick);
		ASSERT_FALSE(ticks.isEmpty());
		EXPECT_EQ(ticks.last(), c.top) << "the axis end is labelled";
		EXPECT_GE(ticks.size(), 3);
		if (c.peak == 101.3) {
			plot.show();
			plot.replot();
			apptest::saveScreenshot(&plot, "temperature_plot_humidity_axis_de");
		}
	}
	// the climate alone again: 0 to 100 %
	run.m_outputs.m_resultsComplete = false;
	run.setState(OutputManager::SQ_RelativeHumidity, [](std::size_t) { return 388.0; });
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(upper(plot, QwtPlot::yRight), 100);
}


// The title says what the plot shows: the climate alone, or the room beside it after a run.
TEST(TemperaturePlot, TitleFollowsTheResultsInGerman) {
	const apptest::LanguageScope german("de");
	TemperaturePlot plot;
	EXPECT_EQ(plot.title().text(), "Klimadaten");
	SyntheticRun run;
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	run.setState(OutputManager::SQ_OperativeTemperature, [](std::size_t) { return 22.0; });
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(plot.title().text(), QStringLiteral("Au\u00DFen- und Raumklima"));
	run.m_outputs.m_resultsComplete = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(plot.title().text(), "Klimadaten");
}


TEST(TemperaturePlot, StaleClimateAndResultsLeaveThePlot) {
	TemperaturePlot plot;
	plot.resize(900, 400);
	plot.show();
	plot.resetPlotAxes();
	MV::Climate climate;
	setClimate(climate, 8760, 10, 70, 8760);
	plot.updateLoads(&climate);
	SyntheticRun run;
	run.m_model.m_room.m_moistureBalanceEnabled = true;
	run.setState(OutputManager::SQ_OperativeTemperature, [](std::size_t) { return 24.0; });
	run.setState(OutputManager::SQ_RelativeHumidity, [](std::size_t) { return 50.0; });
	plot.updateResults(&run.m_model, &run.m_outputs);
	ASSERT_TRUE(plot.roomAirHumidityCurve()->isVisible());
	ASSERT_NE(plot.roomAirHumidityLegendLabel(), nullptr);
	EXPECT_FALSE(plot.roomAirHumidityLegendLabel()->isHidden());
	const QImage withResults = canvasImage(plot);

	// a run without moisture balance hides the humidity of the earlier one
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_FALSE(plot.roomAirHumidityCurve()->isVisible());
	EXPECT_EQ(plot.roomAirHumidityLegendLabel(), nullptr) << "no entry in the legend, nor in an exported one";

	// invalid results: the room curves go at once, the climate stays
	run.m_outputs.m_resultsComplete = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_FALSE(plot.operativeTemperatureCurve()->isVisible());
	EXPECT_FALSE(plot.roomAirTemperatureCurve()->isVisible());
	EXPECT_TRUE(plot.ambientTemperatureCurve()->isVisible());
	EXPECT_NE(canvasImage(plot), withResults);

	// a climate without a complete year: logged, and the previous location's curves go
	MV::Climate broken;
	setClimate(broken, 8000, 10, 70, 8000);
	{
		WarningRecorder log;
		plot.updateLoads(&broken);
		EXPECT_EQ(log.m_warnings, std::vector<std::string>({"Missing temperature climate data."}));
	}
	EXPECT_EQ(plot.ambientTemperatureCurve()->dataSize(), 0u);
	EXPECT_EQ(plot.ambientRelativeHumidityCurve()->dataSize(), 0u);
	EXPECT_FALSE(plot.axisEnabled(QwtPlot::yRight));

	// temperatures without humidity hide the humidity axis; humidity brings it back
	setClimate(climate, 8760, 10, 70, 0);
	plot.updateLoads(&climate);
	EXPECT_FALSE(plot.ambientRelativeHumidityCurve()->isVisible());
	EXPECT_FALSE(plot.axisEnabled(QwtPlot::yRight));
	setClimate(climate, 8760, 10, 70, 8760);
	plot.updateLoads(&climate);
	EXPECT_TRUE(plot.axisEnabled(QwtPlot::yRight));
	EXPECT_EQ(upper(plot, QwtPlot::yRight), 100);
}


// *** Comfort classification ***

TEST(EN15251Plot, ClassAndSharesFromTheCounts) {
	const struct Case {
		const char *	name;
		unsigned int	failed[3];		// hours outside category I, II, III
		QString			classText;
		QString			categoryI;
	} cases[] = {
		{"7, 4 and 1 %", {613, 350, 88}, "Class 2 satisfied", "7.0% failed Category 1"},
		{"exactly 5 % meets the category", {438, 100, 0}, "Class 1 satisfied", "5.0% failed Category 1"},
		{"all above 5 %", {900, 800, 700}, "No comfort class satisfied", "10.3% failed Category 1"},
	};
	EN15251Plot plot;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		SyntheticRun run;
		run.m_outputs.m_occupiedHours = 0; // all hours count
		for (int k = 0; k < 3; ++k)
			run.m_outputs.m_comfortExceedanceHours[k] = c.failed[k];
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_EQ(legendText(plot, plot.legend(), plot.pointsCurve()), c.classText);
		EXPECT_EQ(legendText(plot, plot.legend(), plot.limitCurves()[0]), c.categoryI);
		EXPECT_EQ(plot.title().text(), "Operative temperature and comfort classification (DIN EN 15251)");
		EXPECT_EQ(plot.pointsCurve()->dataSize(), 8761u);
	}
	// the lower lines have no legend entry
	EXPECT_EQ(plot.legend()->legendWidget(plot.itemToInfo(plot.limitCurves()[1])), nullptr);
}


TEST(EN15251Plot, OccupiedHoursSettingAndStaleResults) {
	SyntheticRun run;
	// occupied from 8:00 to 14:00: 6 of 24 hours, 2190 of the year
	run.setState(OutputManager::SQ_Occupancy, [](std::size_t i) { return i % 24 >= 8 && i % 24 < 14 ? 1.0 : 0.0; });
	run.m_outputs.m_occupiedHours = 2190;
	run.m_outputs.m_comfortExceedanceHoursOccupied[0] = 219;	// 10 %
	run.m_outputs.m_comfortExceedanceHoursOccupied[1] = 100;
	run.m_outputs.m_comfortExceedanceHours[0] = 300;
	EN15251Plot plot;
	plot.resize(800, 500);
	plot.show();
	const QString initialTitle = plot.title().text();
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(plot.pointsCurve()->dataSize(), 365u * 6);
	EXPECT_EQ(legendText(plot, plot.legend(), plot.pointsCurve()), "Class 2 satisfied\n(with 25% of occupancy time)");
	EXPECT_EQ(legendText(plot, plot.legend(), plot.limitCurves()[0]), "10.0% failed Category 1");
	EXPECT_EQ(plot.title().text(), initialTitle);
	EXPECT_EQ(plot.title().font().pointSize(), 10);

	{
		ScopedSetting allHours(true, "OutputENPlotWithoutOccupancy");
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_EQ(plot.pointsCurve()->dataSize(), 8761u);
		EXPECT_EQ(legendText(plot, plot.legend(), plot.limitCurves()[0]), "3.4% failed Category 1");
		EXPECT_EQ(plot.title().text(), "Operative temperature and comfort classification (DIN EN 15251)");
		EXPECT_EQ(plot.title().font().pointSize(), 10);
	}

	// results of an invalid run, or too short to judge, must not show the earlier class
	for (std::size_t outputs : {std::size_t(8761), std::size_t(72)}) {
		SCOPED_TRACE(outputs);
		plot.updateResults(&run.m_model, &run.m_outputs);
		ASSERT_GT(plot.pointsCurve()->dataSize(), 0u);
		const QImage withPoints = canvasImage(plot);
		SyntheticRun next(outputs);
		next.m_outputs.m_resultsComplete = outputs < 8761;
		plot.updateResults(&next.m_model, &next.m_outputs);
		EXPECT_EQ(plot.pointsCurve()->dataSize(), 0u);
		EXPECT_EQ(legendText(plot, plot.legend(), plot.pointsCurve()), "Category not computed, yet.");
		EXPECT_EQ(legendText(plot, plot.legend(), plot.limitCurves()[0]), "Category I");
		EXPECT_EQ(plot.title().text(), initialTitle);
		EXPECT_NE(canvasImage(plot), withPoints);
	}
	SyntheticRun shortRun(73);
	plot.updateResults(&shortRun.m_model, &shortRun.m_outputs);
	EXPECT_EQ(plot.pointsCurve()->dataSize(), 73u);
}


// *** Radiation plot ***

TEST(RadiationPlot, CompleteYearsOnly) {
	RadiationPlot plot;
	plot.resetPlotAxes();
	MV::Climate climate;
	setClimate(climate, 8760, 10, 50, 8760);
	climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION][4000] = 1100;
	plot.updateLoads(&climate);
	ASSERT_EQ(plot.directCurve()->dataSize(), 8760u);
	ASSERT_EQ(plot.diffuseCurve()->dataSize(), 8760u);
	EXPECT_DOUBLE_EQ(plot.directCurve()->sample(0).x(), 1 / 24.0);
	EXPECT_DOUBLE_EQ(plot.directCurve()->sample(8759).x(), 365);
	// the axis does not follow the data
	EXPECT_EQ(upper(plot, QwtPlot::yLeft), 1000);
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, 0, 365, 1000));
	plot.setAlbedo(0.5);
	plot.setUserRadiationFlag(true);
	EXPECT_EQ(plot.directCurve()->dataSize(), 8760u);

	for (std::size_t hours : {std::size_t(8761), std::size_t(0)}) {
		SCOPED_TRACE(hours);
		plot.updateLoads(&climate);
		MV::Climate other;
		setClimate(other, hours, 10, 50, hours);
		WarningRecorder log;
		plot.updateLoads(&other);
		EXPECT_EQ(log.m_warnings, std::vector<std::string>({"Missing solar radiation climate data."}));
		// the radiation of the previous location must not stay
		EXPECT_EQ(plot.directCurve()->dataSize(), 0u);
		EXPECT_EQ(plot.diffuseCurve()->dataSize(), 0u);
	}
}


// *** Annual bar plots ***

TEST(EnergyRequirementAnnualPlot, OneStackedBarInTheUnitShown) {
	SyntheticRun run;
	// 2000, 1500 and 300 kWh over 8760 h
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 2000e3 / 8760; });
	run.setFlux(OutputManager::FQ_CoolingLoad, [](std::size_t) { return -1500e3 / 8760; });
	run.setFlux(OutputManager::FQ_AirConditioningPower, [](std::size_t) { return 300e3 / 8760; });
	run.m_model.m_room.m_area = 20;
	EnergyRequirementAnnualPlot plot;
	plot.updateResults(&run.m_model, &run.m_outputs);
	ASSERT_EQ(plot.barChart()->dataSize(), 1u);
	const QVector<double> v = barValues(plot.barChart(), 0);
	ASSERT_EQ(v.size(), 3);
	EXPECT_NEAR(v[0], 2000, 1e-6);
	EXPECT_NEAR(v[1], 1500, 1e-6); // the negative cooling energy as its magnitude
	EXPECT_NEAR(v[2], 300, 1e-6);
	EXPECT_NEAR(upper(plot, QwtPlot::yLeft), 3830, 1e-6);
	EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Net energy demand [kWh]");
	EXPECT_EQ(plot.picker()->unit(), "[kWh]");

	const struct { const char * name; double area; double heating; const char * title; const char * unit; } cases[] = {
		{"per 20 m2", 20, 100, "Net energy demand [kWh/m2]", "[kWh/m2]"},
		// without a floor area the values stay absolute, and so must the labels
		{"no floor area", 0, 2000, "Net energy demand [kWh]", "[kWh]"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		ScopedSetting perArea(true);
		run.m_model.m_room.m_area = c.area;
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_NEAR(barValues(plot.barChart(), 0)[0], c.heating, 1e-6);
		EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), c.title);
		EXPECT_EQ(plot.picker()->unit(), c.unit);
	}

	plot.resize(300, 400);
	plot.show();
	const QImage withBar = canvasImage(plot);
	run.m_outputs.m_resultsComplete = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_FALSE(plot.barChart()->isVisible());
	EXPECT_NE(canvasImage(plot), withBar);
}


TEST(ThermalLoadsAnnualPlot, GainsAndLossesBars) {
	SyntheticRun run;
	const unsigned int wall = run.addConstruction(10, "Wall");
	// 5000 kWh of gains, 5200 kWh of losses
	run.setFlux(OutputManager::FQ_WindowSolarGainsTotal, [](std::size_t) { return 3000e3 / 8760; });
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 2000e3 / 8760; });
	run.setFlux(OutputManager::FQ_NaturalVentilationHeatFlow, [](std::size_t) { return -4000e3 / 8760; });
	// 1200 kWh into the wall's room side: a loss of the room
	run.setWallFlux(OutputManager::WFQ_InsideConvective, wall, [](std::size_t) { return 1000e3 / 8760 / 10; });
	run.setWallFlux(OutputManager::WFQ_InsideRadiation, wall, [](std::size_t) { return 200e3 / 8760 / 10; });
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	ThermalLoadsAnnualPlot plot;
	plot.updateResults(&run.m_model, &run.m_outputs);
	ASSERT_EQ(plot.barChart()->barTitles().size(), 9);
	ASSERT_EQ(plot.barChart()->dataSize(), 2u);
	const QVector<double> gains = barValues(plot.barChart(), 0);
	const QVector<double> losses = barValues(plot.barChart(), 1);
	EXPECT_NEAR(gains[2], 3000, 1e-6);
	EXPECT_NEAR(gains[5], 2000, 1e-6);
	EXPECT_EQ(gains[0], 0);
	EXPECT_NEAR(losses[0], 1200, 1e-6);
	EXPECT_NEAR(losses[4], 4000, 1e-6);
	EXPECT_EQ(losses[2], 0);
	EXPECT_NEAR(upper(plot, QwtPlot::yLeft), 5210, 1e-6);

	// the moisture balance brings the two enthalpy series, and takes them away again
	run.m_model.m_room.m_moistureBalanceEnabled = true;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(plot.barChart()->barTitles().size(), 11);
	EXPECT_EQ(plot.barChart()->barTitles()[10].text(), "Enthalpy (dehumidication)");
	EXPECT_EQ(barValues(plot.barChart(), 0).size(), 11);
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(plot.barChart()->barTitles().size(), 9);

	// the bottom axis always shows the two slots, whatever range is asked for
	plot.setAxisScale(QwtPlot::xBottom, -10, 10);
	plot.replot();
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick), QList<double>({0, 1}));
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), -0.5);

	{
		ScopedSetting perArea(true);
		run.m_model.m_room.m_area = 0;
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Energy gains/losses [kWh]");
		run.m_model.m_room.m_area = 20;
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Energy gains/losses [kWh/m<sup>2</sup>]");
		EXPECT_EQ(plot.picker()->unit(), "[kWh/m2]");
		EXPECT_NEAR(barValues(plot.barChart(), 0)[2], 150, 1e-6);
	}
	run.m_outputs.m_resultsComplete = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_FALSE(plot.barChart()->isVisible());
}


// After another project is opened (no results) a bar plot shows the empty scale it had before
// any run, not the scale of the earlier run without its bars.
TEST(ResultPlots, BarPlotsWithoutResultsForgetTheScaleOfTheEarlierRun) {
	SyntheticRun run;
	run.addConstruction(10, "Wall");
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 2000e3 / 8760; });
	run.setFlux(OutputManager::FQ_NaturalVentilationHeatFlow, [](std::size_t) { return -4000e3 / 8760; });
	EnergyRequirementAnnualPlot energy;
	ThermalLoadsAnnualPlot balance;
	ThermalLoadsMonthlyPlot monthly;
	typedef const MV::MorvaneModel * M;
	typedef const MV::OutputManager * O;
	const struct { const char * name; QwtPlot * plot; std::function<void(M, O)> update; } plots[] = {
		{"annual energy", &energy, [&energy](M m, O o) { energy.updateResults(m, o); }},
		{"annual balance", &balance, [&balance](M m, O o) { balance.updateResults(m, o); }},
		{"monthly loads", &monthly, [&monthly](M m, O o) { monthly.updateResults(m, o); }},
	};
	for (const auto & p : plots) {
		SCOPED_TRACE(p.name);
		QwtPlot & plot = *p.plot;
		const std::function<void(M, O)> & update = p.update;
		plot.replot();
		const QwtScaleDiv fresh = plot.axisScaleDiv(QwtPlot::yLeft);
		update(&run.m_model, &run.m_outputs);
		ASSERT_FALSE(plot.axisScaleDiv(QwtPlot::yLeft) == fresh) << "the run's scale must differ";
		update(nullptr, nullptr);
		EXPECT_TRUE(plot.axisScaleDiv(QwtPlot::yLeft) == fresh)
			<< plot.axisScaleDiv(QwtPlot::yLeft).upperBound() << " instead of " << fresh.upperBound();
		// and the next run scales to its values again
		update(&run.m_model, &run.m_outputs);
		EXPECT_FALSE(plot.axisScaleDiv(QwtPlot::yLeft) == fresh);
	}
}


// *** Hourly plots ***

TEST(ThermalLoadsHourlyPlot, CurvesAxesAndPerFloorArea) {
	ThermalLoadsHourlyPlot plot;
	plot.resetPlotAxes();
	EXPECT_EQ(lower(plot, QwtPlot::yLeft), -300);
	EXPECT_EQ(upper(plot, QwtPlot::yLeft), 300);
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick), QList<double>({-300, 0, 300}));
	for (int i = 0; i < ThermalLoadsHourlyPlot::NUM_CURVES; ++i)
		EXPECT_FALSE(plot.curve(i)->isVisible()) << i;

	SyntheticRun run;
	const unsigned int outside = run.addConstruction(10, "Outside wall");
	const unsigned int inside = run.addConstruction(4, "Inside wall", 0, QString(), MV::RoomConstruction::INSIDE);
	for (unsigned int c : {outside, inside}) {
		run.setWallFlux(OutputManager::WFQ_InsideConvective, c, [](std::size_t) { return 2.0; });
		run.setWallFlux(OutputManager::WFQ_InsideRadiation, c, [](std::size_t) { return 1.0; });
		run.setWallFlux(OutputManager::WFQ_OutsideConvective, c, [](std::size_t) { return -3.0; });
		run.setWallFlux(OutputManager::WFQ_AbsorbedRadiation, c, [](std::size_t) { return 5.0; });
	}
	// a spike at the start value widens the axis but is no extreme of the run
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t i) { return i == 0 ? 5000.0 : 400.0; });
	run.setFlux(OutputManager::FQ_CoolingLoad, [](std::size_t i) { return i == 10 ? -700.0 : 0.0; });
	run.m_model.m_room.m_area = 20;
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	plot.updateResults(&run.m_model, &run.m_outputs);

	EXPECT_NEAR(plot.curve(ThermalLoadsHourlyPlot::RoomSideWallSurfaces)->sample(5).y(), -3 * 14, 1e-9);
	EXPECT_NEAR(plot.curve(ThermalLoadsHourlyPlot::OuterWallSurfaces)->sample(5).y(), 2 * 10, 1e-9); // outside only
	EXPECT_FALSE(plot.curve(ThermalLoadsHourlyPlot::OuterWallSurfaces)->isVisible());
	EXPECT_TRUE(plot.curve(ThermalLoadsHourlyPlot::Heating)->isVisible());
	EXPECT_EQ(plot.minValue(), -700);
	EXPECT_EQ(plot.maxValue(), 400);
	EXPECT_EQ(lower(plot, QwtPlot::yLeft), -730);
	EXPECT_EQ(upper(plot, QwtPlot::yLeft), 5030);
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, -730, 365, 1160));
	EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Heat flow [W]");

	const struct { const char * name; double area; double heating; const char * title; const char * unit; } cases[] = {
		{"per 20 m2", 20, 20, "Heat flow [W/m2]", "[W/m2]"},
		{"no floor area: absolute values and labels", 0, 400, "Heat flow [W]", "[W]"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		ScopedSetting perArea(true);
		run.m_model.m_room.m_area = c.area;
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_NEAR(plot.curve(ThermalLoadsHourlyPlot::Heating)->sample(5).y(), c.heating, 1e-9);
		EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), c.title);
		EXPECT_EQ(plot.zoomer()->unit(), c.unit);
		EXPECT_EQ(plot.picker()->unit(), c.unit);
	}

	// a legend icon of no width is empty; otherwise a framed box of the curve's colour
	const PlotCurveWithFramedLegendIcon * heating = plot.curve(ThermalLoadsHourlyPlot::Heating);
	EXPECT_TRUE(heating->legendIcon(0, QSizeF(0, 8)).isNull());
	const QImage icon = heating->legendIcon(0, QSizeF(8, 8)).toImage(QSize(8, 8));
	EXPECT_EQ(icon.pixelColor(4, 4), QColor(0xa6, 0x0f, 0xf1));
	EXPECT_EQ(icon.pixelColor(0, 4), QColor(Qt::black));
}


TEST(ThermalLoadsHourlyPlot, LegendShowsAndHidesCurves) {
	ThermalLoadsHourlyPlot plot;
	plot.resize(1000, 500);
	plot.show();
	plot.resetPlotAxes();
	SyntheticRun run;
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 900.0; });
	run.setFlux(OutputManager::FQ_DehumidificationLatentLoad, [](std::size_t) { return 50.0; });
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	PlotCurveWithFramedLegendIcon * heating = plot.curve(ThermalLoadsHourlyPlot::Heating);
	PlotCurveWithFramedLegendIcon * dehumidification = plot.curve(ThermalLoadsHourlyPlot::Dehumidification);
	EXPECT_EQ(dehumidification->plot(), nullptr);
	EXPECT_EQ(legendLabel(plot, plot.legend(), dehumidification), nullptr);

	// unchecking hides the curve at once and keeps it out of the axis range, not of the zoom base
	QwtLegendLabel * label = legendLabel(plot, plot.legend(), heating);
	ASSERT_NE(label, nullptr);
	const QImage shown = canvasImage(plot);
	label->setChecked(false);
	emit label->checked(false);
	EXPECT_FALSE(heating->isVisible());
	EXPECT_NE(canvasImage(plot), shown);
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_FALSE(heating->isVisible());
	EXPECT_EQ(upper(plot, QwtPlot::yLeft), 30);
	EXPECT_EQ(plot.zoomer()->zoomBase().bottom(), 930);

	// the dehumidification curve comes with the moisture balance, checked and switchable,
	// also after a run without moisture balance removed it
	run.m_model.m_room.m_moistureBalanceEnabled = true;
	plot.updateResults(&run.m_model, &run.m_outputs);
	QwtLegendLabel * moistureLabel = legendLabel(plot, plot.legend(), dehumidification);
	ASSERT_NE(moistureLabel, nullptr);
	EXPECT_TRUE(moistureLabel->isChecked());
	EXPECT_TRUE(dehumidification->isVisible());
	moistureLabel->setChecked(false);
	emit moistureLabel->checked(false);
	EXPECT_FALSE(dehumidification->isVisible());
	moistureLabel->setChecked(true);
	emit moistureLabel->checked(true);
	EXPECT_TRUE(dehumidification->isVisible());

	// invalid results after valid ones: every curve goes, visibly
	const QImage before = canvasImage(plot);
	run.m_outputs.m_resultsComplete = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	for (int i = 0; i < ThermalLoadsHourlyPlot::NUM_CURVES; ++i)
		EXPECT_FALSE(plot.curve(i)->isVisible()) << i;
	EXPECT_NE(canvasImage(plot), before);
	// the legend keeps the choices for the next run
	run.m_outputs.m_resultsComplete = true;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_FALSE(heating->isVisible());
	EXPECT_TRUE(dehumidification->isVisible());
}


TEST(MoistureLoadsHourlyPlot, GramsPerHourAndRanges) {
	MoistureLoadsHourlyPlot plot;
	plot.resetPlotAxes();
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, -300, 365, 600));
	SyntheticRun run;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_EQ(plot.minValue(), 0);
	EXPECT_EQ(plot.maxValue(), 0);
	EXPECT_EQ(lower(plot, QwtPlot::yLeft), -1);
	EXPECT_EQ(upper(plot, QwtPlot::yLeft), 1);
	EXPECT_EQ(plot.zoomer()->zoomBase().height(), 2);

	run.setFlux(OutputManager::FQ_MoistureSourceVaporFlow, [](std::size_t) { return 1e-5; });
	run.m_model.m_room.m_area = 20;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_NEAR(plot.curve(MoistureLoadsHourlyPlot::InnerLoads)->sample(3).y(), 36, 1e-9);
	EXPECT_TRUE(plot.curve(MoistureLoadsHourlyPlot::InnerLoads)->isVisible());
	EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Moisture load [g/h]");
	{
		ScopedSetting perArea(true);
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_NEAR(plot.curve(MoistureLoadsHourlyPlot::InnerLoads)->sample(3).y(), 1.8, 1e-9);
		EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Moisture load [g/m2h]");
		EXPECT_EQ(plot.picker()->unit(), "[g/m2h]");
		run.m_model.m_room.m_area = 0;
		plot.updateResults(&run.m_model, &run.m_outputs);
		EXPECT_NEAR(plot.curve(MoistureLoadsHourlyPlot::InnerLoads)->sample(3).y(), 36, 1e-9);
		EXPECT_EQ(plot.zoomer()->unit(), "[g/h]");
	}
	run.m_outputs.m_resultsComplete = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	for (int i = 0; i < MoistureLoadsHourlyPlot::NUM_CURVES; ++i)
		EXPECT_FALSE(plot.curve(i)->isVisible()) << i;
}


// *** Monthly plot ***

TEST(ThermalLoadsMonthlyPlot, MonthlyEnergiesFromTheIntegrals) {
	ThermalLoadsMonthlyPlot plot;
	EXPECT_EQ(plot.barChart()->barTitles().size(), 11);
	SyntheticRun run;
	const unsigned int wall = run.addConstruction(10, "Wall");
	run.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t i) { return i < 2000 ? 1000.0 : 10.0; });
	run.setWallFlux(OutputManager::WFQ_InsideConvective, wall, [](std::size_t) { return 0.5; });
	run.m_model.m_room.m_moistureBalanceEnabled = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	ASSERT_EQ(plot.barChart()->dataSize(), 12u);
	const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	double heating = 0;
	for (int j = 0; j < 12; ++j) {
		const QVector<double> v = barValues(plot.barChart(), j);
		ASSERT_EQ(v.size(), 11);
		heating += v[6];
		// 0.5 W/m2 over 10 m2 flow into the wall: 5 Wh per hour lost by the room
		EXPECT_NEAR(v[0], -24.0 * DAYS[j] * 5e-3, 1e-9) << j;
	}
	const std::vector<double> & I = run.m_outputs.m_fluxIntegralSeries[OutputManager::FQ_HeatingLoad];
	EXPECT_NEAR(heating * 3.6e6, I[8760] - I[0], 1e-3);
	EXPECT_NEAR(upper(plot, QwtPlot::yLeft), 1.02 * 744, 1e-6);

	// a run that ends within February: only January has values, the axis keeps its minimum
	SyntheticRun month(745 + 100);
	month.setFlux(OutputManager::FQ_HeatingLoad, [](std::size_t) { return 0.4 / 744 * 1000; });
	plot.updateResults(&month.m_model, &month.m_outputs);
	EXPECT_NEAR(barValues(plot.barChart(), 0)[6], 0.4, 1e-9);
	EXPECT_EQ(barValues(plot.barChart(), 1)[6], 0);
	EXPECT_EQ(lower(plot, QwtPlot::yLeft), -0.5);
	EXPECT_EQ(upper(plot, QwtPlot::yLeft), 0.5);
	// January widens the axis but is not an extreme of the log
	EXPECT_EQ(plot.maxValue(), 0);

	{
		ScopedSetting perArea(true);
		month.m_model.m_room.m_area = 0;
		plot.updateResults(&month.m_model, &month.m_outputs);
		EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Energy gains/losses [kWh]");
		EXPECT_EQ(plot.picker()->unit(), "[kWh]");
		month.m_model.m_room.m_area = 2;
		plot.updateResults(&month.m_model, &month.m_outputs);
		EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Energy gains/losses [kWh/m<sup>2</sup>]");
		EXPECT_NEAR(barValues(plot.barChart(), 0)[6], 0.2, 1e-9);
	}
}


TEST(ThermalLoadsMonthlyPlot, LegendAndMonthAxis) {
	ThermalLoadsMonthlyPlot plot;
	plot.resize(1200, 500);
	plot.show();
	const QwtPlotMultiBarChart * chart = plot.barChart();
	// the outer wall surfaces start hidden
	EXPECT_FALSE(legendLabel(plot, plot.legend(), chart, 1)->isChecked());
	EXPECT_EQ(chart->symbol(1)->style(), QwtColumnSymbol::NoStyle);
	EXPECT_EQ(chart->symbol(0)->style(), QwtColumnSymbol::Box);

	// unchecking leaves a gap, checking draws the bars again in their colour and frame
	plot.onLegendChecked(QVariant(), false, 6);
	EXPECT_EQ(chart->symbol(6)->style(), QwtColumnSymbol::NoStyle);
	plot.onLegendChecked(QVariant(), true, 6);
	EXPECT_EQ(chart->symbol(6)->style(), QwtColumnSymbol::Box);
	EXPECT_EQ(chart->symbol(6)->palette().color(QPalette::Window), QColor(0xa6, 0x0f, 0xf1));
	EXPECT_EQ(chart->symbol(6)->lineWidth(), 1);

	// a user's choice survives the moisture balance switch; the new series is shown and checked
	legendLabel(plot, plot.legend(), chart, 4)->setChecked(false);
	plot.onLegendChecked(QVariant(), false, 4);
	SyntheticRun run;
	run.m_model.m_room.m_moistureBalanceEnabled = true;
	plot.updateResults(&run.m_model, &run.m_outputs);
	ASSERT_EQ(chart->barTitles().size(), 12);
	ASSERT_EQ(plot.legend()->legendWidgets(plot.itemToInfo(const_cast<QwtPlotMultiBarChart *>(chart))).size(), 12);
	for (int i = 0; i < 12; ++i) {
		const bool on = i != 1 && i != 4;
		EXPECT_EQ(legendLabel(plot, plot.legend(), chart, i)->isChecked(), on) << i;
		EXPECT_EQ(chart->symbol(i)->style(), on ? QwtColumnSymbol::Box : QwtColumnSymbol::NoStyle) << i;
	}

	// invalid results hide the chart, visibly
	plot.replot();
	const QImage before = canvasImage(plot);
	run.m_outputs.m_resultsComplete = false;
	plot.updateResults(&run.m_model, &run.m_outputs);
	EXPECT_FALSE(chart->isVisible());
	EXPECT_NE(canvasImage(plot), before);

	// the month axis: ticks at the month boundaries, long names when all fit, else short ones
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick).size(), 13);
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick).first(), -0.5);
	const MonthAxisScaleDraw * draw = dynamic_cast<const MonthAxisScaleDraw *>(plot.axisScaleDraw(QwtPlot::xBottom));
	ASSERT_NE(draw, nullptr);
	const QFontMetrics fm(plot.axisFont(QwtPlot::xBottom));
	EXPECT_EQ(draw->monthLabels(fm)[8].second, "September");
	plot.resize(400, 500);
	plot.replot();
	QApplication::processEvents();
	EXPECT_EQ(draw->monthLabels(fm)[8].second, "Sep");
	EXPECT_EQ(draw->monthLabels(fm)[0].second, "Jan");
}


// *** Time axes inside the plots ***

TEST(ResultPlots, TimeAxisZoomerAndPickerAgree) {
	ThermalLoadsHourlyPlot plot;
	plot.resize(1200, 500);
	plot.show();
	plot.resetPlotAxes();
	const struct { double x1, x2; QStringList first; } ranges[] = {
		{0, 365, {"January", "February"}},
		{40, 80, {"Week 7", "Week 8"}},
		{100, 103, {"Wed Apr/11", "Thu Apr/12"}},
	};
	const QwtDateTimeScaleDraw * draw = dynamic_cast<const QwtDateTimeScaleDraw *>(plot.axisScaleDraw(QwtPlot::xBottom));
	ASSERT_NE(draw, nullptr);
	const QFontMetrics fm(plot.axisFont(QwtPlot::xBottom));
	for (const auto & r : ranges) {
		SCOPED_TRACE(r.x1);
		plot.setAxisScale(QwtPlot::xBottom, r.x1, r.x2);
		plot.replot();
		const QVector<QwtDateTimeScaleDraw::AxisLabel> labels = draw->axisLabels(fm);
		QStringList texts;
		for (const auto & l : labels) {
			texts << l.m_text;
			// labels are drawn clipped to their rectangles: the text must fit
			if (r.x1 > 0) {
				EXPECT_GE(l.m_rect.width(), fm.boundingRect(l.m_text).width()) << l.m_text.toStdString();
			}
		}
		EXPECT_EQ(texts.mid(0, 2), r.first);
		if (r.x1 == 40) {
			// "Week 7" starts on Monday, day 42, and stands over that week, not over the one before
			EXPECT_EQ(labels[0].m_rect.left(), int(draw->labelPosition(42).x()));
			EXPECT_NEAR(labels[0].m_rect.right() + 1, draw->labelPosition(49).x(), 1);
		}
	}
	// panned past either end of the year: still drawn, months stay in the table
	for (double shift : {300.0, -200.0}) {
		plot.setAxisScale(QwtPlot::xBottom, shift, shift + 365);
		plot.replot();
		EXPECT_FALSE(plot.grab().isNull());
		for (const auto & l : draw->axisLabels(fm))
			EXPECT_FALSE(l.m_text.isEmpty());
	}
	// the zoomer's dates are the axis' and the picker's
	EXPECT_EQ(plot.zoomer()->trackerTextF(QPointF(59.5, 10)).text(), "Thu, 01. Mar 12:00:00, 10.00 [W]");
	EXPECT_EQ(plot.picker()->trackerTextF(QPointF(59.5, 10)).text(), "Thu, 01. Mar 12:00:00, 10.00 [W]");
	EXPECT_EQ(plot.picker()->trackerTextF(QPointF(0.25, -12.345)).text(), "Mon, 01. Jan 06:00:00, -12.35 [W]");
}


// *** A run with moisture balance ***

TEST(MoistureLoadsHourlyPlot, RunWithMoistureBalance) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const std::unique_ptr<resultstest::DemonstrationRun> run =
			resultstest::runDemonstrationRoom(31, true, dir.path() + "/log", QString());
	ASSERT_TRUE(run->m_error.empty()) << run->m_error;
	const MV::MorvaneModelInterface & m = run->m_model;
	ResultsWidget view;
	view.resize(1280, 720);
	view.show();
	view.updateLoads(&m.m_climate);
	view.updateResults(&m, &m.m_outputManager);
	MoistureLoadsHourlyPlot * plot = view.moistureLoadsHourlyPlot();
	ASSERT_EQ(view.tabWidget()->indexOf(plot), 5);
	for (int i = 0; i < MoistureLoadsHourlyPlot::NUM_CURVES; ++i) {
		EXPECT_EQ(plot->curve(i)->dataSize(), 745u) << i;
		EXPECT_TRUE(plot->curve(i)->isVisible()) << i;
	}
	// the moisture source in g/h, as the output manager has it in kg/s
	EXPECT_NEAR(plot->curve(MoistureLoadsHourlyPlot::InnerLoads)->sample(300).y(),
				m.m_outputManager.m_fluxSeries[OutputManager::FQ_MoistureSourceVaporFlow][300] * 3.6e6, 1e-9);
	EXPECT_LT(plot->minValue(), 0);
	EXPECT_GT(plot->maxValue(), 0);
	EXPECT_TRUE(view.temperaturePlot()->roomAirHumidityCurve()->isVisible());
	EXPECT_EQ(view.thermalLoadsMonthlyPlot()->barChart()->barTitles().size(), 12);
	EXPECT_EQ(view.thermalLoadsAnnualPlot()->barChart()->barTitles().size(), 11);
	view.tabWidget()->setCurrentIndex(5);
	QApplication::processEvents();
	apptest::saveScreenshot(&view, "results_tab_moisture");
	view.tabWidget()->setCurrentIndex(0);
	QApplication::processEvents();
	apptest::saveScreenshot(&view, "results_tab_temperatures_moisture");
}
