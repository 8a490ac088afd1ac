// The solver program's run without a window (MorvaneSolver --run) against the main window's run
// of the same project file: the result files of the window's automatic save and those of the
// solver program are the same bytes, and the figures of its summary.tsv are those that the
// results view shows.

#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <Pavix_Table.h>

#include <MV_Constants.h>
#include <MV_DIN4108_2Assessment.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "common/MainWindowTestUtils.h"
#include "ResultsSummaryTabWidget.h"
#include "ResultsTabWidgetDIN4108.h"
#include "ResultsWidget.h"
#include "RoomModelDialog.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

const QString SOLVER = QString(MV_BINARY_DIR) + "/bin/MorvaneSolver";

/*! The result files of the program's automatic save. */
const char * const RESULT_FILES[] = {
	"states.tsv", "RoomTemperature.kvd", "RoomRelativeHumidity.kvd", "fluxes.tsv", "flux_integrals.tsv",
	"flux_month_integrals.tsv", "wall_states.tsv", "wall_fluxes.tsv", "wall_flux_integrals.tsv"
};

QByteArray content(const QString & file) {
	QFile f(file);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! The first number of a shown value ("323.0 kWh/a  (21.5 ...)", "<font ...>1360 Kh</font>"). */
double shownNumber(const QString & text) {
	const QRegularExpressionMatch m = QRegularExpression("(-?[0-9]+(\\.[0-9]+)?)").match(
		QString(text).remove(QRegularExpression("<[^>]*>")));
	return m.hasMatch() ? m.captured(1).toDouble() : -1e300;
}

/*! The summary's fields by column name. */
QMap<QString, QString> summaryFields(const QString & file) {
	const QList<QByteArray> lines = content(file).split('\n');
	QMap<QString, QString> fields;
	if (lines.size() < 2)
		return fields;
	const QList<QByteArray> names = lines[0].split('\t');
	const QList<QByteArray> values = lines[1].split('\t');
	for (int i = 0; i < names.size() && i < values.size(); ++i)
		fields[QString::fromUtf8(names[i])] = QString::fromUtf8(values[i]);
	return fields;
}

struct Case {
	const char *	name;
	bool			din;
};

void PrintTo(const Case & c, std::ostream * os) {
	*os << c.name;
}

class HeadlessRun : public testing::TestWithParam<Case> {};

} // namespace


TEST_P(HeadlessRun, WritesTheFilesOfTheProgramsAutomaticSaveAndTheFiguresOfTheResultsView) {
	const Case c = GetParam();
	mainwindowtest::clearSettings();
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	ASSERT_TRUE(QFileInfo(SOLVER).isExecutable()) << SOLVER.toStdString();
	MV::Database db;
	db.init();
	const QString project = mainwindowtest::writeDemoProject(tmp.filePath("room.rmxml"), db, 0, [&c](MV::Room & room) {
		if (!c.din)
			return;
		// a residential room in summer region B, with the moisture balance, whose room air
		// can pass saturation
		MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
		din.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
		din.m_active = true;
		din.m_residential = true;
		din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
		room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
		room.m_moistureBalanceEnabled = true;
	});

	// the window's run with the automatic save, as the run dialog stores it
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	ASSERT_TRUE(w);
	ASSERT_TRUE(w->loadProject(project, false));
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("OutputAutomaticSave", true);
	ASSERT_TRUE(w->runSimulation());
	const QString saved = tmp.filePath("room/results");

	// the solver program without a display
	QProcess p;
	QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
	for (const char * v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
		e.remove(v);
	p.setProcessEnvironment(e);
	const QString folder = tmp.filePath("headless");
	p.start(SOLVER, {"--run=" + folder, project});
	ASSERT_TRUE(p.waitForFinished(120000));
	EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
	EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

	// the same files, byte for byte; the run adds its summary and log
	QStringList expected;
	for (const char * f : RESULT_FILES) {
		if (!QFileInfo::exists(saved + "/" + f))
			continue;
		expected << f;
		SCOPED_TRACE(f);
		const QByteArray a = content(saved + "/" + f);
		EXPECT_GT(a.size(), 1000);
		EXPECT_TRUE(a == content(folder + "/" + f));
	}
	EXPECT_EQ(expected.contains("RoomRelativeHumidity.kvd"), c.din);
	expected << "summary.tsv" << "log";
	QStringList written = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
	expected.sort();
	written.sort();
	EXPECT_EQ(written, expected);
	EXPECT_TRUE(QFileInfo(folder + "/log/screenlog.txt").isFile());
	EXPECT_TRUE(QFileInfo(folder + "/log/summary.txt").isFile());

	// the figures as the results view shows them
	const QMap<QString, QString> f = summaryFields(folder + "/summary.tsv");
	const Pavix::Table & t = w->m_resultsWidget->resultsTabWidget()->summary()->table();
	QMap<QString, QString> shown;
	for (unsigned int r = 0; r < t.rowCount(); ++r)
		shown[t.cell(0, r).m_text] = t.cell(1, r).m_text;
	const struct { const char * row; const char * column; } same[] = {
		{"Annual heating demand", "Annual heating demand [kWh]"},
		{"Annual cooling demand", "Annual cooling demand [kWh]"},
		{"Maximum operative temperature", "Maximum operative temperature [C]"},
		{c.din ? "Overtemperature degree hours" : "Overtemperature degree hours (over 26\u00B0C)",
		 c.din ? "DIN 4108-2 overtemperature degree hours [Kh/a]" : "Overtemperature degree hours above 26 C [Kh/a]"},
	};
	for (const auto & s : same) {
		SCOPED_TRACE(s.row);
		ASSERT_TRUE(shown.contains(QString::fromUtf8(s.row))) << QStringList(shown.keys()).join('|').toStdString();
		ASSERT_TRUE(f.contains(s.column));
		EXPECT_EQ(f[s.column].toDouble(), shownNumber(shown[QString::fromUtf8(s.row)])) << f[s.column].toStdString();
		EXPECT_FALSE(f[s.column].isEmpty());
	}
	EXPECT_EQ(f["Room model"], "Standard");
	if (c.din) {
		const bool red = shown["Overtemperature degree hours"].contains("#FF0000");
		EXPECT_EQ(f["DIN 4108-2 requirement met"], red ? "no" : "yes");
		EXPECT_EQ(f["DIN 4108-2 limit [Kh/a]"], "1200");
		// the hours of the results page's note (none without a note)
		const QString note = ResultsWidget::saturationNoteText(w->m_modelInterface.get(),
															   &w->m_modelInterface->m_outputManager);
		EXPECT_EQ(f["Hours above 100 % relative humidity [h]"].toDouble(), note.isEmpty() ? 0 : shownNumber(note));
	}
	else {
		for (const char * empty : {"DIN 4108-2 limit [Kh/a]", "DIN 4108-2 requirement met",
								   "Hours above 100 % relative humidity [h]"})
			EXPECT_TRUE(f.contains(empty) && f[empty].isEmpty()) << empty;
	}
	mainwindowtest::closeDiscarding(*w);
}

INSTANTIATE_TEST_SUITE_P(Projects, HeadlessRun, testing::Values(Case{"DemonstrationRoom", false},
																Case{"DIN4108_2WithMoistureBalance", true}),
						 [](const testing::TestParamInfo<Case> & i) { return std::string(i.param.name); });
