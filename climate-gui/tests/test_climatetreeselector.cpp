/*
 * Exercises the climate tree selector as a user would: it finds the widget's children by object
 * name, clicks them and checks the tree, the selection and the emitted signal. Tests start from
 * two small databases in a temporary directory and hand them to the widget through setupUI.
 * Catalogue requests go to a local HTTP responder, so no outside network is involved. A click that
 * opens a modal dialog blocks until the dialog closes, so whatever inspects and closes it has to
 * be scheduled before the click.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Path.h>

#include <AROGUI_ClimateTreeSelector.h>

#include "../../widgets/tests/AppSupportTestUtils.h"
#include "ClimateGuiTestFiles.h"
#include "ClimateGuiTestHelpers.h"

namespace {

// Runs as a namespace-scope initialiser, because GoogleTest must know the environment before
// RUN_ALL_TESTS starts. GoogleTest owns the object from then on and deletes it, so nothing here
// may do so.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using AROGUI::ClimateTreeSelector;

// Fixes the last argument of the shared helper to true, which leaves the shortwave flag as the one
// thing tests vary. A station written with false starts out disabled in the tree.
void writeClimateFile(const QString & path, bool shortwave = true) {
	climateguitest::writeClimateFile(path, shortwave, true);
}

using climateguitest::HttpResponder;
using climateguitest::MessageBoxCloser;
using climateguitest::waitFor;

// Puts one station into each database under the same Europe/DEU folders, so the tree merges them
// into one country node with two rows. Tests declare the fixture before the widget, which keeps
// the directory and its files on disk until the widget is destroyed.
struct Fixture {
	QTemporaryDir		tmp;
	AROGUI::Settings	settings;
	QString				userFile;
	QString				stdFile;
	Fixture() {
		settings.m_climateDatabaseDir = tmp.filePath(QStringLiteral("std"));
		settings.m_userClimateDatabaseDir = tmp.filePath(QStringLiteral("user"));
		QDir().mkpath(settings.m_climateDatabaseDir);
		QDir().mkpath(settings.m_userClimateDatabaseDir);
		userFile = settings.m_userClimateDatabaseDir + QStringLiteral("/Europe/DEU/x.kvb");
		stdFile = settings.m_climateDatabaseDir + QStringLiteral("/Europe/DEU/dark.kvb");
		writeClimateFile(userFile);
		writeClimateFile(stdFile, false);
	}
};

// Yields null when the widget has no such child. The first test asserts that it exists; the others
// dereference the result directly.
QToolButton * addButton(ClimateTreeSelector & w) {
	return w.findChild<QToolButton *>(QStringLiteral("toolButtonAddClimateFile"));
}

} // namespace


// Leaves the remote base URL at its empty default, the state in which the widget has nothing to
// ask for.
TEST(ClimateTreeSelectorTest, NoAddressNoRequest) {
	Fixture f;
	ClimateTreeSelector w;
	ASSERT_NE(addButton(w), nullptr);
	// Disabled before setupUI and enabled after it: the pair shows that setupUI does the
	// switching, not the constructor.
	EXPECT_FALSE(addButton(w)->isEnabled());
	w.setupUI(f.settings);
	QCoreApplication::processEvents();
	// no catalogue is requested, but files can still be imported: the dialog opens on
	// its File tab and its Remote tab says that no address is set
	ASSERT_TRUE(addButton(w)->isEnabled());
	QString remoteInfo;
	QString currentTab;
	// Scheduled ahead of the click, since click() returns only after the dialog has closed; the
	// lambda runs inside the dialog's own event loop. A failing ASSERT_NE leaves just the lambda,
	// but both strings then stay empty and the checks after the click fail as well.
	testsupport::runLater(50, [&]() {
		QDialog * dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
		ASSERT_NE(dlg, nullptr);
		EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Add climate data"));
		// A hidden label counts as empty text, so a message that is set but never displayed
		// doesn't satisfy the check below.
		if (QLabel * info = dlg->findChild<QLabel *>(QStringLiteral("labelRemoteInfo")))
			remoteInfo = info->isHidden() ? QString() : info->text();
		if (QTabWidget * tabs = dlg->findChild<QTabWidget *>(QStringLiteral("tabWidget")))
			currentTab = tabs->tabText(tabs->currentIndex());
		dlg->reject();
	});
	addButton(w)->click();
	EXPECT_TRUE(remoteInfo.contains(QStringLiteral("No address of a climate catalogue is set"))) << remoteInfo.toStdString();
	EXPECT_EQ(currentTab, QStringLiteral("File"));
	QTreeView * tree = w.findChild<QTreeView *>(QStringLiteral("treeView"));
	ASSERT_NE(tree, nullptr);
	// Both databases hold only Europe, so a single top-level row proves that they are merged
	// rather than listed one after the other.
	EXPECT_EQ(tree->model()->rowCount(), 1);
	EXPECT_TRUE(tree->isExpanded(tree->model()->index(0, 0)));
	// Qt reports a missing resource merely as a null pixmap, so a wrong path would otherwise show
	// up only as a blank button.
	for (const char * icon : {":/gfx/ausklappen_32x32.png", ":/gfx/alle_einklappen_32x32.png",
							  ":/gfx/TableView_24x24.png", ":/gfx/plus.png"})
		EXPECT_FALSE(QPixmap(QString::fromLatin1(icon)).isNull()) << icon;
}


// Each case gets a server and a widget of its own, so neither a box nor a button state carries
// over to the next one.
TEST(ClimateTreeSelectorTest, CatalogueRequest) {
	struct Case { QByteArray status; QByteArray body; qint64 contentLength; bool enabled; int boxes; };
	// The last case announces one byte more than the limit but has a body of a single byte, so the
	// refusal can only rest on the announced length.
	const Case cases[] = {
		{"200 OK", "[]", -1, true, 0},
		{"200 OK", "", -1, true, 0},            // empty body: enabled, clicking does nothing
		{"404 Not Found", "gone", -1, false, 1},
		{"200 OK", "[", ClimateTreeSelector::MAX_CATALOGUE_SIZE + 1, false, 1}, // too large: refused
	};
	Fixture f;
	for (const Case & c : cases) {
		HttpResponder server;
		ASSERT_TRUE(server.isListening());
		server.m_status = c.status;
		server.m_body = c.body;
		server.m_contentLength = c.contentLength;
		// Has to be set before setupUI, after which the request is expected to arrive.
		f.settings.m_remoteBaseUrl = server.baseUrl();
		// Created before the widget and destroyed after it, so an error box is caught whenever the
		// widget raises it.
		MessageBoxCloser closer;
		ClimateTreeSelector w;
		w.setupUI(f.settings);
		EXPECT_TRUE(waitFor([&]() { return server.m_requests == 1; })) << c.status.constData();
		// wait for the outcome the case expects: the error box, or else the enabled button
		EXPECT_TRUE(waitFor([&]() { return c.boxes > 0 ? !closer.titles.isEmpty() : addButton(w)->isEnabled(); }, 10000))
			<< c.status.constData();
		// One more round of events gives a surplus box the chance to appear before the boxes are
		// counted.
		QCoreApplication::processEvents();
		EXPECT_EQ(addButton(w)->isEnabled(), c.enabled) << c.status.constData();
		EXPECT_EQ(closer.titles.size(), c.boxes) << c.status.constData();
		if (c.boxes > 0) {
			// front() must not be called on an empty list, hence ASSERT here where the surrounding
			// checks use EXPECT.
			ASSERT_FALSE(closer.titles.isEmpty()) << c.status.constData();
			ASSERT_FALSE(closer.texts.isEmpty()) << c.status.constData();
			EXPECT_EQ(closer.titles.front(), QStringLiteral("Remote access error"));
			EXPECT_FALSE(closer.texts.front().isEmpty());
			// refused for its announced size, not because the server hung up early
			if (c.contentLength > ClimateTreeSelector::MAX_CATALOGUE_SIZE) {
				EXPECT_TRUE(closer.texts.front().contains(QStringLiteral("larger than 64 MB"))) << closer.texts.front().toStdString();
			}
		}
		if (c.enabled) {
			// with a catalogue the add dialog opens; an empty body gives no catalogue: nothing happens
			int opened = 0;
			QTimer poll;
			// Works from inside the nested event loop of a modal dialog: it counts the dialog and
			// rejects it, which lets click() return. With an empty body no dialog loop runs during
			// the click, so the count stays 0.
			QObject::connect(&poll, &QTimer::timeout, [&]() {
				if (QDialog * dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
					++opened;
					dlg->reject();
				}
			});
			poll.start(20);
			addButton(w)->click();
			EXPECT_EQ(opened, c.body.isEmpty() ? 0 : 1) << c.status.constData();
		}
	}
}


// Covers selection by absolute path, by database placeholder and by name, and counts the signal to
// show which calls emit it.
TEST(ClimateTreeSelectorTest, SelectClimateFile) {
	Fixture f;
	ClimateTreeSelector w;
	w.setupUI(f.settings);
	int emitted = 0;
	QString lastName;
	QObject::connect(&w, &ClimateTreeSelector::climateSelected, [&](AROGUI::StationInformation s) {
		++emitted;
		lastName = s.m_name;
	});

	// With nothing selected the widget still returns a station, marked by its undefined source and
	// carrying the language of the settings.
	const AROGUI::StationInformation none = w.selectedClimate();
	EXPECT_EQ(none.m_climateSource, AROGUI::UNDEFINED_SOURCE);
	EXPECT_EQ(none.langId(), f.settings.m_langId);

	const ZEP::Path abs(QFileInfo(f.userFile).absoluteFilePath().toStdString());
	EXPECT_TRUE(w.hasClimateFile(abs));
	// The last argument decides whether climateSelected is emitted; false changes the selection
	// silently, so the counter stays at 0.
	EXPECT_TRUE(w.selectClimateFile(abs, AROGUI::UNDEFINED_SOURCE, false));
	EXPECT_EQ(emitted, 0);
	EXPECT_EQ(w.selectedClimate().m_name, QStringLiteral("x"));
	EXPECT_TRUE(w.selectedClimate().hasData());

	// a file that is not listed leaves the selection alone
	EXPECT_FALSE(w.selectClimateFile(ZEP::Path("/nowhere/x.kvb"), AROGUI::UNDEFINED_SOURCE, true));
	EXPECT_EQ(w.selectedClimate().m_name, QStringLiteral("x"));

	// The placeholder names the user database, so the path matches only together with
	// USER_CLIMATE_DATABASE. With CLIMATE_DATABASE the same text finds nothing.
	const ZEP::Path placeholder("${User Climate Database}/Europe/DEU/x.kvb");
	EXPECT_FALSE(w.selectClimateFile(placeholder, AROGUI::CLIMATE_DATABASE, true));
	// "dark" lacks solar radiation and is disabled: selecting it gives an empty station
	lastName = QStringLiteral("?");
	EXPECT_TRUE(w.selectByName(QStringLiteral("dark")));
	// The two failed selections above asked for a signal too; a count of 1 shows that they emitted
	// none. The preset "?" shows that the empty name really came with the signal.
	EXPECT_EQ(emitted, 1);
	EXPECT_TRUE(lastName.isEmpty());
	EXPECT_TRUE(w.selectedClimate().m_name.isEmpty());
	EXPECT_TRUE(w.selectClimateFile(placeholder, AROGUI::USER_CLIMATE_DATABASE, true));
	EXPECT_EQ(emitted, 2);
	EXPECT_EQ(lastName, QStringLiteral("x"));
	EXPECT_FALSE(w.selectByName(QStringLiteral("missing")));
}


TEST(ClimateTreeSelectorTest, FilterCheckBoxesEnableStations) {
	Fixture f;
	ClimateTreeSelector w;
	w.setupUI(f.settings);
	QTreeView * tree = w.findChild<QTreeView *>(QStringLiteral("treeView"));
	QAbstractItemModel * m = tree->model();
	// Follows the first child twice, Europe and then DEU. Folder names stand in column 0, station
	// names in column 1.
	const QModelIndex deu = m->index(0, 0, m->index(0, 0));
	ASSERT_EQ(m->rowCount(deu), 2);
	// The order of the two stations isn't assumed: if row 0 is not "dark", it must be row 1.
	int darkRow = m->index(0, 1, deu).data().toString() == QLatin1String("dark") ? 0 : 1;
	const QModelIndex dark = m->index(darkRow, 1, deu);
	EXPECT_FALSE(m->flags(dark).testFlag(Qt::ItemIsEnabled));
	// The click lifts the demand for shortwave radiation, the one thing "dark" lacks. The index
	// taken before stays usable only because the model changes flags and keeps its rows.
	w.findChild<QCheckBox *>(QStringLiteral("checkBoxShortwaveRadiation"))->click();
	EXPECT_TRUE(m->flags(dark).testFlag(Qt::ItemIsEnabled));
	EXPECT_EQ(m->rowCount(deu), 2); // not rebuilt
}


TEST(ClimateTreeSelectorTest, AddedStationKeepsExpansion) {
	Fixture f;
	writeClimateFile(f.settings.m_climateDatabaseDir + QStringLiteral("/Asia/JPN/t.kvb"));
	ClimateTreeSelector w;
	w.setupUI(f.settings);
	QTreeView * tree = w.findChild<QTreeView *>(QStringLiteral("treeView"));
	QAbstractItemModel * m = tree->model();
	// Searches by name on each call, because a plain QModelIndex must not be kept across a change
	// of the model.
	auto topRow = [&](const QString & name) {
		for (int r = 0; r < m->rowCount(); ++r)
			if (m->index(r, 0).data().toString() == name)
				return m->index(r, 0);
		return QModelIndex();
	};
	// With Asia collapsed and Europe open, neither a tree that expands everything after the
	// insertion nor one that collapses everything can pass.
	tree->collapse(topRow(QStringLiteral("Asia")));

	AROGUI::StationInformation s;
	s.m_name = QStringLiteral("new");
	s.m_categories = QStringList({"Europe", "DEU"});
	// Calls the slot through the meta-object system by its name, so the name and argument type
	// must match its declaration. Caller and widget share a thread, so the call is direct and its
	// effect is in place on return.
	QMetaObject::invokeMethod(&w, "onAddStationToUserDatabase", Q_ARG(AROGUI::StationInformation, s));

	const QModelIndex europe = topRow(QStringLiteral("Europe"));
	EXPECT_TRUE(tree->isExpanded(europe));
	EXPECT_TRUE(tree->isExpanded(m->index(0, 0, europe)));
	EXPECT_FALSE(tree->isExpanded(topRow(QStringLiteral("Asia"))));
	// The rows are "dark" and "x" from the fixture plus "new".
	EXPECT_EQ(m->rowCount(m->index(0, 0, europe)), 3);
}


// A station imported into a country folder that also holds collections (Germany beside
// Germany/DIN4108_2) is drawn with its name, as the shown tree is what the user reads.
TEST(ClimateTreeSelectorTest, StationsBesideFoldersAreShownWithTheirNames) {
	Fixture f;
	// DEU now holds four rows: the DIN4108_2 folder and three stations, one of them with dots in
	// its name.
	writeClimateFile(f.settings.m_climateDatabaseDir + QStringLiteral("/Europe/DEU/DIN4108_2/Region_A.kvb"));
	writeClimateFile(f.settings.m_userClimateDatabaseDir + QStringLiteral("/Europe/DEU/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb"));
	ClimateTreeSelector w;
	w.setupUI(f.settings);
	w.resize(600, 400);
	w.show();
	QTreeView * tree = w.findChild<QTreeView *>(QStringLiteral("treeView"));
	QAbstractItemModel * m = tree->model();
	const QModelIndex deu = m->index(0, 0, m->index(0, 0));
	ASSERT_EQ(m->index(0, 0, deu).data().toString(), QStringLiteral("DIN4108_2"));
	QStringList shown;
	// Starts at 1 because row 0 is the folder, as asserted above.
	for (int r = 1; r < m->rowCount(deu); ++r) {
		const QModelIndex nameCell = m->index(r, 1, deu);
		ASSERT_TRUE(nameCell.isValid()) << "row " << r;
		// The model may hold a name while the view gives its cell no area, so both are checked.
		EXPECT_FALSE(tree->visualRect(nameCell).isEmpty()) << "row " << r;
		shown << nameCell.data().toString();
	}
	// Upper and lower case sort together: "dark" comes before "USA_CA...", which a plain
	// comparison of character codes would put first.
	EXPECT_EQ(shown, QStringList({"dark", "USA_CA_San.Francisco.Intl.AP.724940_TMY3", "x"}));
	// a station added after an import lands beside the folder in the same way
	AROGUI::StationInformation s;
	s.m_name = QStringLiteral("new");
	s.m_categories = QStringList({"Europe", "DEU"});
	QMetaObject::invokeMethod(&w, "onAddStationToUserDatabase", Q_ARG(AROGUI::StationInformation, s));
	// Fetched anew after the insertion. The added station is expected in the last row, behind "x",
	// although "new" would sort before it.
	const QModelIndex deuAfter = m->index(0, 0, m->index(0, 0));
	const QModelIndex added = m->index(m->rowCount(deuAfter) - 1, 1, deuAfter);
	EXPECT_EQ(added.data().toString(), QStringLiteral("new"));
	EXPECT_FALSE(tree->visualRect(added).isEmpty());
}


// Destroys the widget while its request is still unanswered; neither a crash nor an error box may
// follow.
TEST(ClimateTreeSelectorTest, DestroyedWhileRequestPending) {
	Fixture f;
	HttpResponder server;
	server.m_silent = true;
	f.settings.m_remoteBaseUrl = server.baseUrl();
	MessageBoxCloser closer;
	{
		// The inner block ends the widget's life first, while the server and the box closer live
		// on to observe what happens.
		ClimateTreeSelector w;
		w.setupUI(f.settings);
		EXPECT_TRUE(waitFor([&]() { return server.m_requests == 1; }));
	}
	// Delivers events still queued from the dropped request, which is when a late error box would
	// appear.
	QCoreApplication::processEvents();
	EXPECT_TRUE(closer.titles.isEmpty());
}


TEST(ClimateTreeSelectorTest, TableViewButton) {
	Fixture f;
	ClimateTreeSelector w;
	w.setupUI(f.settings);
	QToolButton * table = w.findChild<QToolButton *>(QStringLiteral("toolButtonTableView"));
	ASSERT_NE(table, nullptr);
	int shown = 0;
	QTimer closer;
	// Should the first click open a dialog against expectation, this counts and closes it, so the
	// test fails instead of hanging.
	QObject::connect(&closer, &QTimer::timeout, [&]() {
		if (QDialog * dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
			++shown;
			dlg->reject();
		}
	});
	closer.start(20);
	table->click(); // nothing selected: no dialog
	QCoreApplication::processEvents();
	EXPECT_EQ(shown, 0);
	// Without a selection the second click would open nothing, so there is no point in going on if
	// this fails.
	ASSERT_TRUE(w.selectClimateFile(ZEP::Path(QFileInfo(f.userFile).absoluteFilePath().toStdString()),
									AROGUI::UNDEFINED_SOURCE, false));
	table->click(); // returns once the dialog was closed
	EXPECT_EQ(shown, 1);
}
