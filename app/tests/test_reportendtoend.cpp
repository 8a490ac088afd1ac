// The assessment report of a real run: 31 days of the demonstration room in DIN 4108-2 mode with
// the region B climate, printed through the preview into PDF files that poppler's tools read
// back: every section once and in order, also after refreshes, the verdict, literal user texts,
// and a page with charts rendered to PNG.

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBox>

#include <ZEP_Exception.h>

#include <Pavix_Directories.h>
#include <Pavix_ReportPreview.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "AppGuiTestUtils.h"
#include "HeatFlowBalance.h"
#include "MorvaneReportPageWidget.h"
#include "Report.h"
#include "ReportFrameAnnualLoads.h"
#include "ReportFrameComponentHeatFlows.h"
#include "ReportFrameVentilation.h"
#include "ReportSettings.h"
#include "SolverControlFramework.h"
#include "common/ReportTestFixture.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using reporttest::runTool;

/*! Trimmed lines of the text; pages are separated by form feeds. */
QStringList lines(const QString & text) {
	QStringList result;
	for (const QString & l : text.split(QRegularExpression("[\n\f]")))
		result << l.trimmed();
	return result;
}

/*! Positions of the lines equal to text. */
std::vector<int> positions(const QStringList & lines, const QString & text) {
	std::vector<int> pos;
	for (int i = 0; i < lines.size(); ++i)
		if (lines[i] == text)
			pos.push_back(i);
	return pos;
}

const QString RND = QString::fromUtf8("R&D <B\u00fcro>");

/*! The section headings, in the order of the report. */
const char * const SECTIONS[] = {
	"Room Data", "Climate", "Components", "Outer Components", "Components to areas with fixed temperature",
	"Inner Components", "Windows", "Shading systems", "Constructions", "Ventilation",
	"Ventilation rate in the whole year", "Ventilation rate in a cold week", "Ventilation rate in a warm week",
	"Inner loads", "Heating", "Shading control", "Passive cooling", "Structural shading", "Component details",
	"Results", "Values as bar chart", "Annual heating and cooling loads", "Component heat flows",
	"Other room heat loads", "Temperatures", "Project remarks", "Program description"
};

/*! Checks that the PDF holds every section once and in order, the verdict and the names. */
void checkReportText(const QString & pdf) {
	SCOPED_TRACE(pdf.toStdString());
	// pdftotext writes the fonts' ligatures ("fi", "fl") as single characters
	const QString text = runTool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC);
	ASSERT_FALSE(text.isEmpty());
	const QStringList l = lines(text);
	// the title opens the first page (on two lines)
	EXPECT_EQ(text.simplified().count("Thermal simulation for heat protection in summertime according DIN 4108-2 8.4"), 1);
	EXPECT_LT(text.indexOf("Thermal simulation"), text.indexOf("Room Data"));
	int last = -1;
	for (const char * heading : SECTIONS) {
		const std::vector<int> at = positions(l, heading);
		ASSERT_EQ(at.size(), 1u) << heading;
		EXPECT_GT(at.front(), last) << heading;
		last = at.front();
	}
	// one layer table per construction type, ascending: 7 (renamed), 9, 11
	int previous = -1;
	for (const char * id : {"[7]", "[9]", "[11]"}) {
		int found = -1, count = 0;
		for (int i = 0; i < l.size(); ++i)
			if (l[i].endsWith(id) && !l[i].contains("ID")) {
				found = i;
				++count;
			}
		EXPECT_EQ(count, 1) << id;
		EXPECT_GT(found, previous) << id;
		previous = found;
	}
	// January stays below the reference temperature: the verdict line
	EXPECT_EQ(positions(l, "Verification fullfilled.").size(), 1u);
	EXPECT_TRUE(text.contains(QString::fromUtf8("0 \u2264 1200 Kh/a"))) << "verdict figures";
	EXPECT_TRUE(text.contains("Related to operative room temperature + 2K"));
	// names with markup characters are printed as written: project, construction type and window
	EXPECT_GE(text.count(RND), 4);
	EXPECT_TRUE(text.contains(RND + " [7]"));
	EXPECT_FALSE(text.contains("&amp;"));
	EXPECT_FALSE(text.contains("&lt;"));
}

/*! Fraction of pixels that are not white. */
double inkShare(const QImage & img) {
	long ink = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (qGray(img.pixel(x, y)) < 200)
				++ink;
	return (double)ink / (img.width() * (double)img.height());
}

} // namespace


TEST(ReportEndToEnd, DinRunOf31DaysPrintsEverySectionOnce) {
	reporttest::MessageRecorder log; // keeps the run's progress lines out of the output
	MV::Database db;
	db.init();
	MV::MorvaneModelInterface m; // the demonstration room
	MV::Room & room = m.m_room;
	ASSERT_EQ(room.m_constructions.size(), 4u);
	MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	din.m_residential = true;
	din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	// both enhanced air changes above their limits (3 1/h, 2 1/h for window ventilation)
	din.m_enhancedDayVentilation = true;
	din.setEnhancedDayVentilationValue(5.0 / 3600);
	din.m_enhancedNightVentilation = true;
	din.setNightVentilationType(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
	din.setEnhancedNightVentilationValue(4.0 / 3600);
	room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
	room.m_simulationEndTime = 31 * 86400.0;
	room.m_projectInformation.m_projectName = RND;
	room.m_projectInformation.m_company = "Planning office";
	room.m_projectInformation.m_description = "Demonstration room, first month of the year.";
	// an overhang above the window and a shading schedule give the report its charts
	room.m_shadingControlModel.m_structuralShading.resize(room.m_constructions.size());
	MV::StructuralShading & overhang = room.m_shadingControlModel.m_structuralShading[0];
	overhang.m_hasOverhang = true;
	overhang.m_overhangWidth = 1.0;
	overhang.m_overhangLength = 3.0;
	overhang.m_overhangDistance = 0.2;
	overhang.m_overhangOffset = 0;
	room.m_constructions[0].m_orientation = 180;
	din.m_shadingControlType = MV::DIN4108_2Assessment::USER_DEFINED_SHADING;
	room.m_shadingControlModel.m_modelType = MV::ShadingControlModel::SCHEDULED;
	MV::Schedule & schedule = room.m_shadingControlModel.m_shadingDegreeSchedule;
	schedule.m_type = MV::Schedule::DAILY_SEASONAL;
	for (int h = 0; h < 24; ++h) {
		schedule.m_winterSchedule[h] = 0;
		schedule.m_summerSchedule[h] = (h >= 10 && h < 18) ? 0.8 : 0;
	}
	ASSERT_NE(db.constructionById(room.m_constructions[0].m_constructionId), nullptr);
	ASSERT_EQ(room.m_constructions[0].m_constructionId, 7u);
	db.constructionById(7)->setName(Pavix::LanguageHandler::langId(), RND);
	db.windowById(room.m_constructions[0].m_windowId)->setName(Pavix::LanguageHandler::langId(), RND);

	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	try {
		m.initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
		m.init(db);
		m.m_integratorCVODE.m_stopTime = m.tEnd();
		ASSERT_TRUE(QDir(tmp.path()).mkpath("log"));
		VELOX::SolverControlFramework fw;
		fw.setModel(&m);
		fw.setOutputScheduler(&m);
		fw.m_logDirectory = ZEP::Path((tmp.path() + "/log").toStdString());
		fw.restart(0);
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	// as the main window does once the solver has finished
	m.m_outputManager.m_resultsComplete = true;
	m.m_outputManager.updateAggregatedOutputs();
	ASSERT_EQ(m.m_outputManager.m_stateSeries[MV::OutputManager::SQ_Time].size(), 31u * 24 + 1);
	ASSERT_TRUE(room.m_shadingControlModel.m_structuralShading[0].hasValues());
	EXPECT_TRUE(log.m_errors.empty());

	// the heating demand of the report's balance agrees with the hourly heating loads summed
	// by the trapezoid rule, and the room's heat flows balance with heating and cooling
	const MV::OutputManager & om = m.m_outputManager;
	const AnnualEnergyDemand demand = calculateAnnualEnergyDemand(m, om);
	const HeatFlowBalance balance = calculateHeatFlowBalance(m, om);
	ASSERT_TRUE(demand.m_valid && balance.m_valid);
	const std::vector<double> & t = om.m_stateSeries[MV::OutputManager::SQ_Time];
	const std::vector<double> & heating = om.m_fluxSeries[MV::OutputManager::FQ_HeatingLoad];
	double heatingSum = 0;
	for (std::size_t j = 0; j + 1 < t.size(); ++j)
		heatingSum += (heating[j] + heating[j + 1]) * 0.5 * (t[j + 1] - t[j]) * 24 / 1000;
	EXPECT_GT(demand.m_heating, 10.0);
	EXPECT_NEAR(demand.m_heating, std::fabs(heatingSum), 0.01 * demand.m_heating);
	double net = demand.m_heating - demand.m_cooling;
	double gross = demand.m_heating + demand.m_cooling;
	for (const ComponentHeatFlow & c : balance.m_componentFlows) {
		net += c.m_gain - c.m_loss;
		gross += c.m_gain + c.m_loss;
	}
	for (const RoomHeatFlow & r : balance.m_roomFlows) {
		net += r.m_gain - r.m_loss;
		gross += r.m_gain + r.m_loss;
	}
	EXPECT_NEAR(net, 0.0, 0.01 * gross);

	ReportSettings settings;
	settings.m_overTemperatureHoursP2 = true;
	settings.m_overTemperatureTable = true;
	settings.m_overTemperatureChart = true;
	// January stays below 26 C: a lower start gives the ladder its bars
	settings.m_startOverTemperature = 18;
	settings.m_ventilationChartYear = true;
	settings.m_ventilationChartColdWeek = true;
	settings.m_ventilationChartHotWeek = true;
	Report report(&settings, settings.m_textPointSize);
	MorvaneReportData data(&m, &db);
	report.setReportData(&data);
	Pavix::ReportPreview preview(&report, &data, nullptr);
	auto * input = new MorvaneReportPageWidget(&preview, &m, 0);
	auto * output = new MorvaneReportPageWidget(&preview, &m, 1);
	preview.addPage("Input options", input);
	preview.addPage("Output options", output);
	preview.resize(1200, 900);
	preview.show();
	QApplication::processEvents();
	preview.findChild<QToolBox *>()->setCurrentWidget(output);
	QApplication::processEvents();
	apptest::saveScreenshot(&preview, "report_preview_din_run");

	auto printPdf = [&](const QString & name) {
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
		const QString path = tmp.path() + "/" + name;
		printer.setOutputFileName(path);
		preview.printReport(&printer);
		EXPECT_TRUE(QFile(path).size() > 10000) << name.toStdString();
		return path;
	};
	const QString first = printPdf("first.pdf");
	const int pages = report.pageCount();
	// the tables print the figures of the balance
	auto * annual = dynamic_cast<ReportFrameAnnualLoads *>(report.frameByKind(11).at(0));
	ASSERT_NE(annual, nullptr);
	const QString heatingText = QString("%L1 kWh/a").arg(demand.m_heating, 0, 'f', 1);
	EXPECT_EQ(reporttest::cellText(annual->m_table, 1, 1), heatingText);
	auto * components = dynamic_cast<ReportFrameComponentHeatFlows *>(report.frameByKind(12).at(0));
	ASSERT_NE(components, nullptr);
	unsigned int row = 1;
	for (const ComponentHeatFlow & c : balance.m_componentFlows)
		if (c.m_gain > 0) {
			EXPECT_EQ(reporttest::cellText(components->m_gainsTable, 0, row), c.m_name);
			EXPECT_EQ(reporttest::cellText(components->m_gainsTable, 2, row),
					  QString("%L1 kWh/a").arg(c.m_gain, 0, 'f', 1));
			++row;
		}
	EXPECT_EQ(components->m_gainsTable.rowCount(), std::max(2u, row));
	// the air changes as the run used them, the stored ones beside
	auto * ventilation = dynamic_cast<ReportFrameVentilation *>(report.frameByKind(8).at(0));
	ASSERT_NE(ventilation, nullptr);
	EXPECT_EQ(reporttest::cellText(ventilation->m_dayVentilationTable, 1, 0).simplified(),
			  "3.00 h-1 (upper limit; entered: 5.00 h-1)");
	EXPECT_EQ(reporttest::cellText(ventilation->m_nightVentilationTable, 1, 1).simplified(),
			  "2.00 h-1 (upper limit; entered: 4.00 h-1)");
	EXPECT_GE(pages, 4);
	// two refreshes, the second after a settings change
	printPdf("second.pdf");
	output->m_checkBoxOverTemperatureTable->setChecked(false);
	output->m_checkBoxOverTemperatureTable->setChecked(true);
	const QString third = printPdf("third.pdf");
	EXPECT_EQ(report.pageCount(), pages);

	const QString shots = QString(MV_BINARY_DIR) + "/screenshots";
	QDir().mkpath(shots);
	QFile::remove(shots + "/report.pdf");
	QFile::copy(third, shots + "/report.pdf");

	const QString missing = reporttest::missingTools({"pdftotext", "pdftoppm"});
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString() << " not installed (poppler-utils): the printed report is not read back";
	checkReportText(first);
	checkReportText(third);
	EXPECT_TRUE(runTool("pdftotext", {third, "-"}).contains(heatingText)) << heatingText.toStdString();

	// the page of the temperature chart, rendered, keeps its chart (not only text)
	const QStringList pageTexts = runTool("pdftotext", {third, "-"}).normalized(QString::NormalizationForm_KC).split('\f');
	int chartPage = -1;
	for (int p = 0; p < pageTexts.size(); ++p)
		if (lines(pageTexts[p]).contains("Temperatures"))
			chartPage = p + 1;
	ASSERT_GT(chartPage, 0);
	for (int p = 1; p <= pages; ++p) {
		runTool("pdftoppm", {"-r", "60", "-f", QString::number(p), "-l", QString::number(p), "-png", "-singlefile",
							 third, shots + QString("/report_page_%1").arg(p)});
	}
	const QImage chart(shots + QString("/report_page_%1.png").arg(chartPage));
	ASSERT_FALSE(chart.isNull());
	// text alone inks a few per cent of a page; the curves and the grid add to it
	EXPECT_GT(inkShare(chart), 0.03);
	preview.close();
}
