// Adding stations to the user climate database: the file import widget, the download
// and import dialog (driven against a responder on 127.0.0.1), the tree selector's add
// button, and the builder of a remote catalogue.

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Path.h>

#include <Pavix_BrowseFilenameWidget.h>
#include <Pavix_FileTreeSelector.h>

#include <AROGUI_AddClimateDataDialog.h>
#include <AROGUI_AddClimateFileWidget.h>
#include <AROGUI_ClimateTreeModelRemote.h>
#include <AROGUI_ClimateTreeSelector.h>
#include <AROGUI_RemoteStations.h>

#include "../../widgets/tests/AppSupportTestUtils.h"
#include "ClimateGuiTestFiles.h"
#include "ClimateGuiTestHelpers.h"
#include "../../base/tests/common/PrivateDisk.h"

namespace {

// Registered during static initialisation, so the application exists before the first test builds
// a widget. GoogleTest takes ownership of the environment.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using namespace AROGUI;
using climateguitest::HttpResponder;
using climateguitest::MessageBoxCloser;
using climateguitest::waitFor;

// The many dots in this name matter: cutting at the first dot instead of the last would leave only
// "USA_CA_San".
const QString EPW_FILE = QStringLiteral(MV_SHARED_DIR "/data/climate/USA_CA_San.Francisco.Intl.AP.724940_TMY3.epw");
const QString DWD_FILE = QStringLiteral(MV_SHARED_DIR "/data/climate/DWD-TRY2015/TRY2015_523938130651_Jahr.dat");

/*! A temporary home for the two climate databases. */
struct Databases {
	QTemporaryDir	tmp;
	Settings		settings;
	// Both folders lie below tmp and vanish with it. They exist but are empty at first, so a test
	// that makes its own Databases starts without any station.
	Databases() {
		settings.m_climateDatabaseDir = tmp.filePath(QStringLiteral("std"));
		settings.m_userClimateDatabaseDir = tmp.filePath(QStringLiteral("user"));
		QDir().mkpath(settings.m_climateDatabaseDir);
		QDir().mkpath(settings.m_userClimateDatabaseDir);
	}
	QString user(const QString & relative) const { return settings.m_userClimateDatabaseDir + '/' + relative; }
	/*! Every file below the temporary directory, relative to it. */
	QStringList allFiles() const {
		// Hidden files are included so that left-over temporary files show up too. The list is
		// sorted because QDirIterator promises no order; folders are not listed.
		QStringList files;
		QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
		while (it.hasNext())
			files << QDir(tmp.path()).relativeFilePath(it.next());
		files.sort();
		return files;
	}
};

// Searches the whole tree below parent by object name. A missing object is reported by that name
// and null is returned.
template <typename T>
T * child(QObject * parent, const char * name) {
	T * c = parent->findChild<T *>(QString::fromLatin1(name));
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! Chooses a source file in the import widget (or the dialog holding it). */
void chooseFile(QObject * w, const QString & file) {
	// The chooser is found at any depth, so the widget and the dialog around it both work as
	// argument. The signal is emitted by hand because setting a text from code is not a finished
	// edit by the user.
	Pavix::BrowseFilenameWidget * chooser = child<Pavix::BrowseFilenameWidget>(w, "editClimatePath");
	chooser->setFilename(file);
	emit chooser->editingFinished();
}

/*! Types a name and the categories (finished edits, as the user would). */
void enterName(QObject * w, const QString & name, const QStringList & categories = QStringList()) {
	// All four boxes are written each time: value(i) gives an empty text beyond the end of the
	// list, so {"Europe"} also clears what an earlier case left in boxes 2 to 4. The name comes
	// last, because its finished edit is the signal sent here and the categories should be in
	// place by then.
	const char * boxes[4] = { "comboBoxCategory1", "comboBoxCategory2", "comboBoxCategory3", "comboBoxCategory4" };
	for (int i = 0; i < 4; ++i)
		child<QComboBox>(w, boxes[i])->setEditText(categories.value(i));
	QLineEdit * edit = child<QLineEdit>(w, "lineEditFileName");
	edit->setText(name);
	emit edit->editingFinished();
}

// A file that cannot be opened gives the same empty result as an empty file, so tests check the
// content before they compare against it.
QByteArray fileBytes(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ARO::ClimateDataLoader load(const QString & file) {
	ARO::ClimateDataLoader l;
	l.readClimateData(ZEP::Path(file.toStdString()), false);
	return l;
}

} // namespace


// ---- import widget ----

TEST(AddClimateFileWidgetTest, TargetPathAndNameRules) {
	Databases db;
	AddClimateFileWidget w;
	w.setupUI(db.settings);
	// A source is chosen once for the whole table, so that a station counting as invalid can be
	// put down to the name or the categories of the case.
	chooseFile(&w, DWD_FILE);
	struct Case { QString name; QStringList categories; QString target; };
	// The suffix is compared with its case, so "Lyon.KVB" gets a second one while "Lyon.kvb"
	// stays. Blanks around a name are cut off, and blank categories are skipped instead of making
	// nameless folders: "Europe", " ", "Bretagne" gives Europe/Bretagne.
	const Case cases[] = {
		{ "Lyon.kvb", {}, "Lyon.kvb" },
		{ "Lyon.KVB", {}, "Lyon.KVB.kvb" },
		{ "Lyon", {}, "Lyon.kvb" },
		{ "Lyon", { "", "Europe" }, "Europe/Lyon.kvb" },
		{ " Brest ", { "Europe", " ", "Bretagne" }, "Europe/Bretagne/Brest.kvb" },
		{ "Brest.epw", { "a", "b", "c", "d" }, "a/b/c/d/Brest.epw.kvb" },
		// refused: empty names and anything that would leave the user database
		{ "", { "Europe" }, "" },
		{ "  ", {}, "" },
		{ "..", {}, "" },
		{ ".", {}, "" },
		{ "../../evil", {}, "" },
		{ "a\\b", {}, "" },
		{ "x", { ".." }, "" },
		{ "x", { "Europe", "a/b" }, "" },
		{ "x", { "..\\.." }, "" },
	};
	for (const Case & c : cases) {
		enterName(&w, c.name, c.categories);
		// The same widget runs through all cases, so this also shows that a refused name does not
		// spoil the next good one, and that the path of a good one does not survive a refusal.
		const ZEP::Path target = w.userClimateFile();
		if (c.target.isEmpty()) {
			EXPECT_FALSE(target.isValid()) << c.name.toStdString() << " -> " << target.str();
			EXPECT_FALSE(w.nameError().isEmpty()) << c.name.toStdString();
			EXPECT_FALSE(w.hasValidStation()) << c.name.toStdString();
			EXPECT_TRUE(w.findChild<Pavix::FileTreeSelector *>()->files().isEmpty()) << "no preview";
		}
		else {
			EXPECT_EQ(QString::fromStdString(target.str()), db.user(c.target)) << c.name.toStdString();
			EXPECT_TRUE(w.nameError().isEmpty()) << c.name.toStdString();
			EXPECT_TRUE(w.hasValidStation()) << c.name.toStdString();
			// the planned file is previewed below its categories
			const QList<Pavix::FileWrapper> files = w.findChild<Pavix::FileTreeSelector *>()->files();
			// The user database is empty here, so the one file in the preview can only be the
			// planned one.
			ASSERT_EQ(files.size(), 1);
			EXPECT_TRUE(files.front().m_toAdd);
			EXPECT_EQ(files.front().m_categories, w.categories());
		}
	}
	// without a name the station is empty
	enterName(&w, QString());
	EXPECT_FALSE(w.currentStation().hasData());
	EXPECT_EQ(w.currentStation().m_climateSource, UNDEFINED_SOURCE);
}


// A chosen file is proposed under its own name without the source's extension, in the
// continent and country folders where the databases keep that country's stations; a file of
// an unknown country, or categories the user typed, get no folders.
TEST(AddClimateFileWidgetTest, ProposesNameAndCountryFolders) {
	Databases db;
	const QString unknown = db.tmp.filePath("nowhere.kvb");
	{
		// Real data with only the country replaced, so the missing folders in this case come from
		// the country and not from an unreadable file.
		ARO::ClimateDataLoader l = load(EPW_FILE);
		l.m_country = "Atlantis";
		l.writeClimateDataZEP(ZEP::Path(unknown.toStdString()));
	}
	const QString named = db.tmp.filePath("Wien.kvb");
	{
		ARO::ClimateDataLoader l = load(EPW_FILE);
		// The text names the country once per language. The two escaped bytes are the UTF-8 form
		// of the capital O with umlaut; the escape ends at the "s", which is no hex digit.
		l.m_country = "en:Austria|de:\xC3\x96sterreich";
		l.writeClimateDataZEP(ZEP::Path(named.toStdString()));
	}
	AddClimateFileWidget w;
	w.setupUI(db.settings);
	struct Case { const char * what; QString file; QStringList typed; QString name; QStringList categories; };
	// The order counts. The unknown country follows Wien, so folders left from Wien would be
	// noticed, and the typed categories come last, because from then on the widget would keep
	// them.
	const Case cases[] = {
		{"EPW, country code", EPW_FILE, {}, "USA_CA_San.Francisco.Intl.AP.724940_TMY3", {"North America", "United States"}},
		{"test reference year, country name", DWD_FILE, {}, "TRY2015_523938130651_Jahr", {"Europe", "Germany"}},
		{"country in two languages", named, {}, "Wien", {"Europe", "Austria"}},
		{"unknown country: the earlier proposal goes", unknown, {}, "nowhere", {}},
		{"typed categories stay", EPW_FILE, {"Mine"}, "USA_CA_San.Francisco.Intl.AP.724940_TMY3", {"Mine"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		// The typed name "x" is replaced by the name of the chosen file, whereas the typed
		// category stays.
		if (!c.typed.isEmpty())
			enterName(&w, "x", c.typed);
		chooseFile(&w, c.file);
		EXPECT_EQ(child<QLineEdit>(&w, "lineEditFileName")->text(), c.name);
		EXPECT_EQ(w.categories(), c.categories);
		// Entering the proposed values again does not turn them into the user's own: the next case
		// still gets the folders of its own country.
		enterName(&w, child<QLineEdit>(&w, "lineEditFileName")->text(), w.categories());
		// The expected path is the categories and the file name joined by slashes. Without
		// categories it is just the name, as in "nowhere.kvb" directly in the user database.
		QStringList relative = c.categories;
		relative << c.name + ".kvb";
		EXPECT_EQ(QString::fromStdString(w.userClimateFile().str()), db.user(relative.join('/')));
	}
}


// The preview names the planned and the stored stations as the climate tree does: a name with
// dots stays whole, in the name field, the preview and the file alike.
TEST(AddClimateFileWidgetTest, PreviewNamesStationsAsTheClimateTree) {
	Databases db;
	const QString stored = db.user("North America/United States/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb");
	// Stored before the widget is set up, so the preview already lists it while no source is
	// chosen.
	climateguitest::writeClimateFile(stored, true, true);
	AddClimateFileWidget w;
	w.setupUI(db.settings);
	Pavix::FileTreeSelector * preview = w.findChild<Pavix::FileTreeSelector *>();
	ASSERT_EQ(preview->files().size(), 1);
	EXPECT_EQ(preview->files().front().m_name, StationInformation::nameFromFile(QFileInfo(stored)));

	chooseFile(&w, EPW_FILE);
	const QString proposed = child<QLineEdit>(&w, "lineEditFileName")->text();
	EXPECT_EQ(proposed, StationInformation::nameFromFile(QFileInfo(EPW_FILE)));
	struct Case { QString typed; QString shown; };
	const Case cases[] = {
		{ proposed, "USA_CA_San.Francisco.Intl.AP.724940_TMY3" },
		{ "Lyon.kvb", "Lyon" },
		{ "St.Gallen", "St.Gallen" },
	};
	for (const Case & c : cases) {
		enterName(&w, c.typed, {"Europe"});
		const QList<Pavix::FileWrapper> files = preview->files();
		// One stored and one planned station. The planned one is expected at the end of the list,
		// which is why back() is looked at below.
		ASSERT_EQ(files.size(), 2) << c.typed.toStdString();
		EXPECT_EQ(files.back().m_name, c.shown);
		// The preview must agree with the name the file will have once stored. "St.Gallen" is
		// planned as St.Gallen.kvb, and cutting the last suffix gives "St.Gallen" again.
		EXPECT_EQ(files.back().m_name,
				  StationInformation::nameFromFile(QFileInfo(QString::fromStdString(w.userClimateFile().str()))));
		// what the tree widget draws
		QTreeWidget * tree = preview->findChild<QTreeWidget *>();
		// Searched recursively, because the station is drawn below the item of its category and
		// not at the top level.
		const QList<QTreeWidgetItem *> drawn = tree->findItems(c.shown, Qt::MatchExactly | Qt::MatchRecursive);
		EXPECT_FALSE(drawn.isEmpty()) << c.shown.toStdString();
	}
}


TEST(AddClimateFileWidgetTest, ReadsSourceFilesAndRefusesUnreadableOnes) {
	Databases db;
	// Two continents with one country each, so the second box has to offer the countries of both,
	// two entries in all.
	climateguitest::writeClimateFile(db.user("Europe/DEU/x.kvb"), true, true);
	climateguitest::writeClimateFile(db.user("Asia/JPN/y.kvb"), true, true);
	QDir().mkpath(db.user("Empty/Nothing")); // holds no file: no proposal
	const QString txt = db.tmp.filePath("notes.txt");
	{
		QFile f(txt);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("no climate data\n");
	}

	AddClimateFileWidget w;
	w.setupUI(db.settings);
	QStringList cat1;
	for (int i = 0; i < child<QComboBox>(&w, "comboBoxCategory1")->count(); ++i)
		cat1 << child<QComboBox>(&w, "comboBoxCategory1")->itemText(i);
	// Sorted first, so the test does not depend on the order of the proposals.
	cat1.sort();
	EXPECT_EQ(cat1, QStringList({"Asia", "Europe"}));
	EXPECT_EQ(child<QComboBox>(&w, "comboBoxCategory2")->count(), 2);
	EXPECT_TRUE(child<QComboBox>(&w, "comboBoxCategory1")->currentText().isEmpty());
	EXPECT_FALSE(child<QGroupBox>(&w, "groupBoxNameCategory")->isEnabled());

	QStringList selected;
	// Announcements are collected here and taken out again after each check, so a size of 1
	// further down means exactly one new announcement.
	QObject::connect(&w, &AddClimateFileWidget::fileSelected, [&](QString f) { selected << f; });
	chooseFile(&w, EPW_FILE);
	ASSERT_EQ(selected.size(), 1);
	// The signal carries the bare file name, not the path that was chosen.
	EXPECT_EQ(selected.takeFirst(), QFileInfo(EPW_FILE).fileName());
	EXPECT_TRUE(child<QGroupBox>(&w, "groupBoxNameCategory")->isEnabled());
	// proposed: the name without the source's extension, in the folder of its country
	EXPECT_EQ(child<QLineEdit>(&w, "lineEditFileName")->text(), QFileInfo(EPW_FILE).completeBaseName());
	EXPECT_EQ(w.categories(), QStringList({"North America", "United States"}));
	EXPECT_EQ(child<QLineEdit>(&w, "lineEditCity")->text(), QStringLiteral("San Francisco Intl Ap"));
	EXPECT_TRUE(w.hasValidStation());
	EXPECT_EQ(w.originalFile(), ZEP::Path(EPW_FILE.toStdString()));

	// an unreadable file and an unknown format: one box each, the chooser emptied, one empty announcement
	for (const QString & bad : { txt, db.tmp.filePath("missing.epw") }) {
		// The closer must exist before the file is chosen: the error box blocks inside chooseFile
		// until the closer's timer dismisses it. A new closer per file starts the count at zero.
		MessageBoxCloser closer;
		chooseFile(&w, bad);
		ASSERT_EQ(closer.titles.size(), 1) << bad.toStdString();
		EXPECT_EQ(closer.titles.front(), QStringLiteral("Error while loading climate file"));
		EXPECT_EQ(closer.texts.front(), QStringLiteral("Error reading climate data file."));
		ASSERT_EQ(selected.size(), 1);
		EXPECT_TRUE(selected.takeFirst().isEmpty());
		EXPECT_TRUE(child<Pavix::BrowseFilenameWidget>(&w, "editClimatePath")->filename().isEmpty());
		EXPECT_FALSE(child<QGroupBox>(&w, "groupBoxNameCategory")->isEnabled());
		EXPECT_FALSE(w.hasValidStation());
	}
	// emptying the chooser: an empty announcement, no box
	MessageBoxCloser closer;
	chooseFile(&w, QString());
	EXPECT_TRUE(closer.titles.isEmpty());
	ASSERT_EQ(selected.size(), 1);
	EXPECT_TRUE(selected.takeFirst().isEmpty());
}


// ---- import through the tree selector's add button ----

namespace {

QToolButton * addButton(ClimateTreeSelector & w) {
	return w.findChild<QToolButton *>(QStringLiteral("toolButtonAddClimateFile"));
}

/*! Opens the selector's add dialog, runs action on it and closes it. */
void withAddDialog(ClimateTreeSelector & w, const std::function<void(QDialog *)> & action) {
	// The click below does not return while the modal dialog is open, so the action has to run
	// from a timer inside the dialog's own event loop. The flag shows afterwards that the dialog
	// really appeared.
	bool ran = false;
	QTimer poll;
	QObject::connect(&poll, &QTimer::timeout, [&]() {
		if (AddClimateDataDialog * dlg = qobject_cast<AddClimateDataDialog *>(QApplication::activeModalWidget())) {
			// Stopped before the action runs, because message boxes opened by the action process
			// events too, and another tick could start the action a second time.
			poll.stop();
			ran = true;
			action(dlg);
			// Closing the dialog ends its event loop, and only then does the click on the add
			// button return.
			dlg->reject();
		}
	});
	poll.start(20);
	addButton(w)->click();
	EXPECT_TRUE(ran);
}

/*! Number of tree entries whose file is path. */
int treeEntries(ClimateTreeSelector & w, const QString & path) {
	QAbstractItemModel * m = w.findChild<QTreeView *>(QStringLiteral("treeView"))->model();
	// An empty model has no index (0, 0) to start the search from.
	if (m->rowCount() == 0)
		return 0;
	// The limit of -1 asks for all hits, so a station listed twice gives 2 and not 1. Entries are
	// compared by the absolute file path they hold under the user role, not by the name shown.
	return m->match(m->index(0, 0), Qt::UserRole, QFileInfo(path).absoluteFilePath(), -1,
					Qt::MatchExactly | Qt::MatchRecursive).size();
}

bool selectFile(ClimateTreeSelector & w, const QString & path) {
	return w.selectClimateFile(ZEP::Path(path.toStdString()), UNDEFINED_SOURCE, false);
}

} // namespace


// The preview of the user climate database lists what the climate tree lists: the climate
// files the program reads, not whatever else lies in the folder.
TEST(AddClimateFileWidgetTest, PreviewListsOnlyTheClimateFilesTheProgramReads) {
	Databases db;
	const QString potsdam = db.user("Europe/DE/Potsdam.kvb");
	const QString upper = db.user("Europe/DE/Rostock.KVB");
	climateguitest::writeClimateFile(potsdam, true, true);
	// A suffix in capitals is accepted for a file that already exists, unlike in the name field,
	// where ".KVB" gets ".kvb" appended.
	ASSERT_TRUE(QFile::copy(potsdam, upper));
	const QByteArray bytes = fileBytes(potsdam);
	struct Case { QString file; QByteArray content; };
	// Each entry fails for another reason: no suffix, a foreign suffix, an empty file, a file cut
	// in half, complete data under a further suffix, and a hidden fragment.
	const Case others[] = {
		{ db.user("filler"), QByteArray(4096, 'x') },
		{ db.user("Europe/notes.txt"), "notes" },
		{ db.user("Europe/DE/empty.kvb"), QByteArray() },
		{ db.user("Europe/DE/half.kvb"), bytes.left(bytes.size() / 2) },
		{ db.user("Europe/DE/Potsdam.kvb.bak"), bytes },
		{ db.user("Europe/DE/.morvane-1-abcdef"), bytes.left(100) },
	};
	for (const Case & c : others) {
		QFile f(c.file);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		ASSERT_EQ(f.write(c.content), c.content.size());
	}
	AddClimateFileWidget w;
	w.setupUI(db.settings);
	Pavix::FileTreeSelector * preview = w.findChild<Pavix::FileTreeSelector *>();
	QStringList listed;
	for (const Pavix::FileWrapper & f : preview->files())
		listed << (f.m_categories + QStringList(f.m_name)).join('/');
	listed.sort();
	EXPECT_EQ(listed, QStringList({"Europe/DE/Potsdam", "Europe/DE/Rostock"}));
	// the proposals of the category boxes come from these files only
	EXPECT_EQ(child<QComboBox>(&w, "comboBoxCategory1")->count(), 1);

	// The preview is built anew at each change of name or category: a file is read again
	// only when its size or time changed. A station broken behind the tree's back, with size
	// and time as before, stays listed; one made whole is listed.
	const auto rewrite = [](const QString & path, const QByteArray & content, const QDateTime & modified) {
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		ASSERT_EQ(f.write(content), content.size());
		ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
	};
	const auto listedNow = [preview]() {
		// Asks for a rebuild by hand, since nothing in the widget was edited.
		preview->update();
		QStringList now;
		for (const Pavix::FileWrapper & f : preview->files())
			now << (f.m_categories + QStringList(f.m_name)).join('/');
		now.sort();
		return now;
	};
	const QString half = db.user("Europe/DE/half.kvb");
	const QDateTime before = QFileInfo(potsdam).lastModified();
	const QDateTime halfBefore = QFileInfo(half).lastModified();
	// Potsdam is filled with junk of the same length and time, so the earlier reading still
	// counts. The half file keeps its time but doubles in size, so it is read again and found
	// complete.
	rewrite(potsdam, QByteArray(bytes.size(), 'x'), before);
	rewrite(half, bytes, halfBefore);
	// Capitals sort before small letters, hence "half" after "Rostock".
	EXPECT_EQ(listedNow(), QStringList({"Europe/DE/Potsdam", "Europe/DE/Rostock", "Europe/DE/half"}));
	// The junk stays the same and only the time moves by one second, which is enough for a new
	// reading that drops the station.
	rewrite(potsdam, QByteArray(bytes.size(), 'x'), before.addSecs(1));
	EXPECT_EQ(listedNow(), QStringList({"Europe/DE/Rostock", "Europe/DE/half"}));
	// Both files get their first content back, so the list of other files fits again for the check
	// of the climate tree.
	rewrite(potsdam, bytes, before);
	rewrite(half, bytes.left(bytes.size() / 2), halfBefore);

	// the climate tree lists the same
	ClimateTreeSelector tree;
	tree.setupUI(db.settings);
	EXPECT_EQ(treeEntries(tree, potsdam), 1);
	EXPECT_EQ(treeEntries(tree, upper), 1);
	for (const Case & c : others)
		EXPECT_EQ(treeEntries(tree, c.file), 0) << c.file.toStdString();
}


TEST(AddClimateDataDialogTest, ImportedFilesAreStoredReadableAndListedAtOnce) {
	Databases db;
	ClimateTreeSelector w;
	w.setupUI(db.settings);
	MessageBoxCloser closer;
	struct Case { QString source; QString name; QStringList categories; QString stored; };
	// The empty middle category leaves no folder level, and ".dat" is kept as part of the name
	// with ".kvb" added after it.
	const Case cases[] = {
		{ EPW_FILE, "San Francisco", { "North America", "", "USA" }, "North America/USA/San Francisco.kvb" },
		{ DWD_FILE, "Potsdam TRY2015.dat", { "Europe", "Germany" }, "Europe/Germany/Potsdam TRY2015.dat.kvb" },
	};
	// Both imports run in one opened dialog: it stays open after a successful add and takes the
	// next file.
	withAddDialog(w, [&](QDialog * dlg) {
		for (const Case & c : cases) {
			closer.clear();
			chooseFile(dlg, c.source);
			enterName(dlg, c.name, c.categories);
			if (c.source == EPW_FILE)
				climateguitest::saveScreenshot(dlg, QStringLiteral("add_climate_file"));
			child<QPushButton>(dlg, "pushButtonAdd")->click();
			// The whole list is compared, so an additional error or question box would fail here
			// as well.
			EXPECT_EQ(closer.texts, QStringList({"Climate data written to user database"})) << c.name.toStdString();
		}
	});

	for (const Case & c : cases) {
		const QString stored = db.user(c.stored);
		ASSERT_TRUE(QFileInfo(stored).isFile()) << stored.toStdString();
		// read back: the same hourly data, and the data source (its attribution) kept
		const ARO::ClimateDataLoader source = load(c.source);
		const ARO::ClimateDataLoader back = load(stored);
		// Compared without tolerance: storing in the binary format must not change a single hourly
		// value.
		EXPECT_EQ(back.m_data[ARO::ClimateDataLoader::TEMPERATURE], source.m_data[ARO::ClimateDataLoader::TEMPERATURE]);
		EXPECT_EQ(back.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY],
				  source.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY]);
		EXPECT_EQ(back.m_source, source.m_source);
		EXPECT_EQ(back.m_city, source.m_city);
		// listed at once, and the entry points at the stored file, not at the source
		EXPECT_EQ(treeEntries(w, stored), 1) << stored.toStdString();
		EXPECT_EQ(treeEntries(w, c.source), 0);
		// Selecting by path goes through the running selector, which was set up before the files
		// existed; no rescan is asked for by the test.
		ASSERT_TRUE(selectFile(w, stored));
		const StationInformation s = w.selectedClimate();
		EXPECT_EQ(s.m_fileInfo.absoluteFilePath(), QFileInfo(stored).absoluteFilePath());
		EXPECT_EQ(s.m_climateSource, USER_CLIMATE_DATABASE);
		EXPECT_EQ(s.m_name, QFileInfo(stored).completeBaseName());
		EXPECT_TRUE(s.hasData());
	}
}


// The file tab has no data group beside it: the tabs take the dialog's whole width, and the
// name fields grow with them.
TEST(AddClimateDataDialogTest, FileTabTakesTheWholeWidth) {
	Databases db;
	AddClimateDataDialog dlg(db.settings);
	// A fixed size makes the width limits below meaningful, and events are processed after showing
	// because the layout is applied only then.
	dlg.resize(831, 544);
	dlg.show();
	QApplication::processEvents();
	QTabWidget * tabs = child<QTabWidget>(&dlg, "tabWidget");
	QWidget * data = child<QWidget>(&dlg, "groupBoxData");
	QWidget * cancel = child<QWidget>(&dlg, "pushButtonCancel");
	// The dialog opens on the file tab, index 1; index 0 is the download tab.
	ASSERT_EQ(tabs->currentIndex(), 1);
	EXPECT_FALSE(data->isVisible());
	EXPECT_GE(tabs->geometry().right(), cancel->geometry().right() - 1);
	EXPECT_GT(child<QLineEdit>(&dlg, "lineEditCity")->width(), 200);

	tabs->setCurrentIndex(0);
	QApplication::processEvents();
	EXPECT_TRUE(data->isVisible());
	// On the download tab the data group is back and the tabs must end to the left of it, without
	// overlap.
	EXPECT_LT(tabs->geometry().right(), data->geometry().left());
	tabs->setCurrentIndex(1);
	QApplication::processEvents();
	EXPECT_GE(tabs->geometry().right(), cancel->geometry().right() - 1);
}


TEST(AddClimateDataDialogTest, TraversalNamesAreRefusedAndNothingIsWritten) {
	Databases db;
	ClimateTreeSelector w;
	w.setupUI(db.settings);
	MessageBoxCloser closer;
	// Taken before the dialog opens and compared at the end, so a stray file in either database,
	// hidden ones included, would be noticed.
	const QStringList before = db.allFiles();
	int added = 0;
	withAddDialog(w, [&](QDialog * dlg) {
		// The signal belongs to the derived class. The cast holds because withAddDialog runs the
		// action only for a dialog of that type.
		QObject::connect(static_cast<AddClimateDataDialog *>(dlg), &AddClimateDataDialog::addStation, [&]() { ++added; });
		const std::pair<QString, QStringList> cases[] = {
			{ "..", {} }, { "../../evil", {} }, { "x", { ".." } }, { "x", { "../.." } }, { "x", { "a", "b\\..\\.." } },
			{ "", { "Europe" } },
		};
		for (const auto & c : cases) {
			closer.clear();
			chooseFile(dlg, DWD_FILE);
			enterName(dlg, c.first, c.second);
			QPushButton * add = child<QPushButton>(dlg, "pushButtonAdd");
			// The button stays enabled with a bad name, and the refusal comes as a box after the
			// click. A failed ASSERT leaves just this lambda; withAddDialog then still closes the
			// dialog.
			ASSERT_TRUE(add->isEnabled());
			add->click();
			ASSERT_EQ(closer.titles.size(), 1) << c.first.toStdString();
			EXPECT_EQ(closer.titles.front(), QStringLiteral("Write error"));
			EXPECT_FALSE(closer.texts.front().isEmpty());
		}
	});
	EXPECT_EQ(added, 0);
	EXPECT_EQ(db.allFiles(), before);
}


TEST(AddClimateDataDialogTest, ExistingFileIsReplacedOnlyAfterAsking) {
	Databases db;
	const QString stored = db.user("Europe/DE/Potsdam.kvb");
	climateguitest::writeClimateFile(stored, true, true); // constant 1.0 everywhere
	ClimateTreeSelector w;
	w.setupUI(db.settings);
	ASSERT_EQ(treeEntries(w, stored), 1);
	MessageBoxCloser closer;
	int added = 0;
	// No comes first, while the stored file still holds its constant 1.0; after Yes that mark is
	// gone.
	for (const QMessageBox::StandardButton answer : { QMessageBox::No, QMessageBox::Yes }) {
		closer.clear();
		// The closer clicks this button in a box that offers it and closes other boxes with Ok, so
		// the success message after Yes needs no special care.
		closer.m_answer = answer;
		withAddDialog(w, [&](QDialog * dlg) {
			QObject::connect(static_cast<AddClimateDataDialog *>(dlg), &AddClimateDataDialog::addStation,
							 [&]() { ++added; });
			chooseFile(dlg, DWD_FILE);
			enterName(dlg, "Potsdam", { "Europe", "DE" });
			child<QPushButton>(dlg, "pushButtonAdd")->click();
		});
		ASSERT_FALSE(closer.texts.isEmpty());
		EXPECT_TRUE(closer.texts.front().contains(QStringLiteral("already exists"))) << closer.texts.front().toStdString();
		// The first temperature is enough to tell the files apart: 1.0 in the old one, the value
		// of the source in the new one.
		const double t0 = load(stored).m_data[ARO::ClimateDataLoader::TEMPERATURE][0];
		if (answer == QMessageBox::No) {
			EXPECT_EQ(closer.texts.size(), 1);
			EXPECT_EQ(t0, 1.0); // untouched
			EXPECT_EQ(added, 0);
		}
		else {
			EXPECT_EQ(closer.texts.last(), QStringLiteral("Climate data written to user database"));
			EXPECT_EQ(t0, load(DWD_FILE).m_data[ARO::ClimateDataLoader::TEMPERATURE][0]);
			// The counter runs over both rounds, so 1 means that the refused round announced
			// nothing.
			EXPECT_EQ(added, 1);
		}
		EXPECT_EQ(treeEntries(w, stored), 1); // replaced, not listed twice
		EXPECT_FALSE(QFileInfo::exists(stored + ".part"));
	}
}


// Replacing a stored file on a full disk of the test's own: the box names the file and the
// cause, and the earlier file stays as it was.
TEST(AddClimateDataDialogTest, ReplacingOnAFullDiskKeepsTheEarlierFile) {
	Databases db;
	const QString folder = db.user("Europe/DE");
	ASSERT_TRUE(QDir().mkpath(folder));
	// The disk is mounted at the station's own folder, so filling it affects neither the other
	// database folders nor the machine's real disk.
	MV_MOUNT_PRIVATE_DISK(disk, folder.toStdString(), 2048);
	const QString stored = folder + "/Potsdam.kvb";
	// Written while there is still room; the disk is filled only after the selector has read the
	// station.
	climateguitest::writeClimateFile(stored, true, true);
	const QByteArray earlier = fileBytes(stored);
	ASSERT_FALSE(earlier.isEmpty());
	ClimateTreeSelector w;
	w.setupUI(db.settings);
	ASSERT_TRUE(disk.fill());
	MessageBoxCloser closer;
	closer.m_answer = QMessageBox::Yes;
	int added = 0;
	withAddDialog(w, [&](QDialog * dlg) {
		QObject::connect(static_cast<AddClimateDataDialog *>(dlg), &AddClimateDataDialog::addStation, [&]() { ++added; });
		chooseFile(dlg, DWD_FILE);
		enterName(dlg, "Potsdam", { "Europe", "DE" });
		child<QPushButton>(dlg, "pushButtonAdd")->click();
	});
	// The first box asks whether to replace the file, the second reports the failure.
	ASSERT_EQ(closer.texts.size(), 2);
	EXPECT_EQ(closer.titles.last(), QStringLiteral("Write error"));
	// The system's own error text is built with the same call here, so the comparison does not
	// depend on its wording.
	EXPECT_EQ(closer.texts.last(), "The climate data file '" + stored + "' could not be written: the disk is full ("
								   + QString::fromLocal8Bit(std::strerror(ENOSPC)) + ").");
	EXPECT_EQ(fileBytes(stored), earlier);
	// Hidden files are listed, so a temporary file left behind would show. QDir sorts without
	// regard to case by default, hence "filler" before "Potsdam.kvb".
	EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"filler", "Potsdam.kvb"}));
	EXPECT_EQ(added, 0);
}


// ---- download ----

namespace {

// Builds one catalogue entry with codes for country and province but no long names, so folder
// names such as "France" must come from the country table. The two climate values are fixed; the
// dialog shows them with two decimals as 9.35 C and 612.40 L.
QString station(const QString & name, const QString & country, const QString & province, const QString & city,
				const QString & filename) {
	QJsonObject o;
	o.insert("name", name);
	o.insert("country", country);
	o.insert("province", province);
	o.insert("city", city);
	o.insert("filename", filename);
	o.insert("average_temperature", 9.345);
	o.insert("annual_precipitation", 612.4);
	return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

/*! The station index of the remote tree whose name is shown in column 1. */
QModelIndex findStation(QAbstractItemModel * m, const QString & name, const QModelIndex & parent = QModelIndex()) {
	for (int r = 0; r < m->rowCount(parent); ++r) {
		const QModelIndex station = m->index(r, 1, parent);
		// The flag is needed for the station with an empty name: by text alone, a row without text
		// in column 1 would match it too.
		if ((m->flags(station) & Qt::ItemIsSelectable) && station.data().toString() == name)
			return station;
		// Children hang below column 0, so the search goes down there although the name is read
		// from column 1. The first hit in depth-first order is returned.
		const QModelIndex found = findStation(m, name, m->index(r, 0, parent));
		if (found.isValid())
			return found;
	}
	return QModelIndex();
}

void selectRemote(QDialog & dlg, const QString & name) {
	QTreeView * tree = child<QTreeView>(&dlg, "treeViewRemote");
	const QModelIndex idx = findStation(tree->model(), name);
	// A failed ASSERT returns from this function only; the calling test runs on with its old
	// selection.
	ASSERT_TRUE(idx.isValid()) << name.toStdString();
	// The whole row is selected in place of any earlier selection, as a click on the station would
	// do.
	tree->selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace


// An import that fails on a full disk of the test's own removes the folders it made for the
// file, and only those: folders that were there before stay, with what they hold. The disk
// takes folders while it is full, but no file.
TEST(AddClimateDataDialogTest, AFailedImportRemovesTheFoldersItMade) {
	struct Case {
		const char *	what;
		QStringList		before;			// folders made before, below the user database
		QStringList		categories;		// of the file tab
		QString			station;		// downloaded instead, when not empty
		QStringList		after;			// folders after the failed import
	};
	// The first four cases import a file and the last two download a station, so both ways of
	// storing are tested for the same clean-up.
	const Case cases[] = {
		{ "new country and continent", {}, { "North America", "United States" }, "", {} },
		{ "continent there before", { "Europe" }, { "Europe", "DE" }, "", { "Europe" } },
		{ "continent with a station there before", { "Europe", "Europe/FR" }, { "Europe", "DE" }, "",
		  { "Europe", "Europe/FR" } },
		{ "every folder there before", { "Europe", "Europe/DE" }, { "Europe", "DE" }, "", { "Europe", "Europe/DE" } },
		{ "download into four new folders", {}, {}, "Brest Airport", {} },
		{ "download below a country there before", { "Europe", "Europe/France" }, {}, "Brest Airport",
		  { "Europe", "Europe/France" } },
	};
	Databases fixtures;
	// The file to be served lies in a separate temporary directory, away from the disk that is
	// about to be filled.
	const QString kvb = fixtures.tmp.filePath("station.kvb");
	climateguitest::writeClimateFile(kvb, true, true);
	const QString catalogue = QLatin1Char('[') + station("Brest Airport", "FRA", "29", "Brest", "FRA_Brest.kvb")
							  + QLatin1Char(']');

	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		Databases db;
		const QString user = db.settings.m_userClimateDatabaseDir;
		MV_MOUNT_PRIVATE_DISK(disk, user.toStdString(), 2048);
		// Each call makes a single level, so the list must name parents first. It also serves as
		// the expected sorted listing below.
		for (const QString & f : c.before)
			ASSERT_TRUE(QDir().mkdir(db.user(f)));
		if (c.before.contains("Europe/FR"))
			climateguitest::writeClimateFile(db.user("Europe/FR/Lyon.kvb"), true, true);
		// Filled only after the earlier folders and the Lyon station are in place, so from here on
		// it is the import that runs out of space.
		ASSERT_TRUE(disk.fill());
		const auto folders = [&user]() {
			QStringList dirs;
			QDirIterator it(user, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
			while (it.hasNext())
				dirs << QDir(user).relativeFilePath(it.next());
			dirs.sort();
			return dirs;
		};
		// Checks the starting point, so the comparison after the import shows only what the import
		// left behind.
		ASSERT_EQ(folders(), c.before);

		MessageBoxCloser closer;
		int added = 0;
		if (c.station.isEmpty()) {
			ClimateTreeSelector w;
			w.setupUI(db.settings);
			withAddDialog(w, [&](QDialog * dlg) {
				QObject::connect(static_cast<AddClimateDataDialog *>(dlg), &AddClimateDataDialog::addStation,
								 [&]() { ++added; });
				chooseFile(dlg, DWD_FILE);
				enterName(dlg, "Potsdam", c.categories);
				child<QPushButton>(dlg, "pushButtonAdd")->click();
			});
		}
		else {
			HttpResponder server;
			ASSERT_TRUE(server.isListening());
			server.m_body = fileBytes(kvb);
			db.settings.m_remoteBaseUrl = server.baseUrl();
			AddClimateDataDialog dlg(db.settings);
			// The catalogue is handed over as text, so the only request to the responder is the
			// one for the station file.
			dlg.setJsonConfig(catalogue, &dlg);
			QObject::connect(&dlg, &AddClimateDataDialog::addStation, [&]() { ++added; });
			child<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(0);
			selectRemote(dlg, c.station);
			child<QPushButton>(&dlg, "pushButtonAdd")->click();
			// The download runs in the background, so the test waits for the result box. The
			// closer records the title before it closes the box, and the events handled next let
			// the rest of the handling finish.
			ASSERT_TRUE(waitFor([&]() { return !closer.titles.isEmpty(); }, 10000));
			QCoreApplication::processEvents();
		}
		ASSERT_EQ(closer.texts.size(), 1) << closer.texts.join('|').toStdString();
		EXPECT_TRUE(closer.texts.front().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
			<< closer.texts.front().toStdString();
		EXPECT_EQ(added, 0);
		EXPECT_EQ(folders(), c.after);
		// nothing but the filler, and the station that was there before
		QStringList files = QDir(user).entryList(QDir::Files | QDir::Hidden);
		if (c.before.contains("Europe/FR"))
			EXPECT_EQ(QDir(db.user("Europe/FR")).entryList(QDir::Files | QDir::Hidden), QStringList({"Lyon.kvb"}));
		EXPECT_EQ(files, QStringList({"filler"}));
	}
}


TEST(AddClimateDataDialogTest, DownloadCases) {
	Databases fixtures;
	const QString kvb = fixtures.tmp.filePath("station.kvb");
	climateguitest::writeClimateFile(kvb, true, true);
	const QByteArray kvbBytes = fileBytes(kvb);
	// Makes sure that the halved copy used below still holds real content and is not just empty.
	ASSERT_GT(kvbBytes.size(), 1000);
	// Two ordinary stations, followed by entries whose name or city cannot be used as a folder or
	// file name: "..", a slash, a climbing path and an empty name.
	const QString catalogue = QLatin1Char('[') + QStringList({
		station("Brest Airport", "FRA", "29", "Brest", "FRA_Brest.kvb"),
		station("Potsdam", "DEU", "", "Potsdam", "DEU_Potsdam.kvb"),
		station("..", "DEU", "", "Berlin", "dots.kvb"),
		station("a/b", "DEU", "", "Berlin", "slash.kvb"),
		station("Evil", "DEU", "", "../../..", "city.kvb"),
		station("", "DEU", "", "Hamburg", "noname.kvb"),
	}).join(',') + QLatin1Char(']');

	enum Reply { KVB, HTML, TRUNCATED, NOT_FOUND, SILENT };
	struct Case {
		const char *	what;
		QString			station;
		Reply			reply;
		QString			base;				// appended to the responder's address
		QString			requestPath;
		QString			stored;				// below the user database; empty: nothing stored
		QString			title;
		QString			text;				// empty: any text
		QString			selectDuring;		// station selected while the request is outstanding
		bool			twice;				// the same download a second time
	};
	const QString added = QStringLiteral("Climate added to user database.");
	const QString cannot = QStringLiteral("Cannot read climate data.");
	// The codes FRA and 29 become the folders France and Finistère, and a station without province
	// has one level less. The address is joined as it stands, so "/cat/" leads to a request with a
	// double slash.
	const Case cases[] = {
		{ "stored by continent, country, province, city", "Brest Airport", KVB, "", "/climate/FRA_Brest.kvb",
		  "Europe/France/Finistère/Brest/Brest Airport.kvb", "Climate data import", added, "", false },
		{ "no province, trailing slash in the address", "Potsdam", KVB, "/cat/", "/cat//climate/DEU_Potsdam.kvb",
		  "Europe/Germany/Potsdam/Potsdam.kvb", "Climate data import", added, "", false },
		{ "already exists", "Brest Airport", KVB, "", "/climate/FRA_Brest.kvb",
		  "Europe/France/Finistère/Brest/Brest Airport.kvb", "Climate data import",
		  "Climate file already exist. Climate not added.", "", true },
		{ "HTML body", "Potsdam", HTML, "", "/climate/DEU_Potsdam.kvb", "", "Climate data import", cannot, "", false },
		{ "truncated file", "Potsdam", TRUNCATED, "", "/climate/DEU_Potsdam.kvb", "", "Climate data import", cannot, "", false },
		{ "name ..", "..", KVB, "", "/climate/dots.kvb", "", "Climate data import", cannot, "", false },
		{ "name with slash", "a/b", KVB, "", "/climate/slash.kvb", "", "Climate data import", cannot, "", false },
		{ "city climbing up", "Evil", KVB, "", "/climate/city.kvb", "", "Climate data import", cannot, "", false },
		{ "empty name", "", KVB, "", "/climate/noname.kvb", "", "Climate data import", cannot, "", false },
		{ "server error", "Potsdam", NOT_FOUND, "", "/climate/DEU_Potsdam.kvb", "", "Remote access error", "", "", false },
		{ "silent server times out", "Potsdam", SILENT, "", "/climate/DEU_Potsdam.kvb", "", "Remote access error", "", "", false },
		{ "selection changes during the request", "Brest Airport", KVB, "", "/climate/FRA_Brest.kvb",
		  "Europe/France/Finistère/Brest/Brest Airport.kvb", "Climate data import", added, "Potsdam", false },
	};

	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		Databases db;
		HttpResponder server;
		ASSERT_TRUE(server.isListening());
		// The unusable bodies are still sent with status 200, so they have to be recognised by
		// their content.
		server.m_body = c.reply == HTML ? QByteArray("<html><body>Login required</body></html>")
									  : c.reply == TRUNCATED ? kvbBytes.left(kvbBytes.size() / 2) : kvbBytes;
		// The body stays the complete valid file, so the refusal can only come from the status.
		if (c.reply == NOT_FOUND)
			server.m_status = "404 Not Found";
		server.m_silent = c.reply == SILENT;
		server.m_hold = !c.selectDuring.isEmpty();
		db.settings.m_remoteBaseUrl = server.baseUrl() + c.base;

		AddClimateDataDialog dlg(db.settings);
		// Short, so the silent case is over after half a second, well within the ten seconds the
		// test waits for the box.
		dlg.setTransferTimeout(500);
		dlg.setJsonConfig(catalogue, &dlg);
		// Stations are kept by value because they are inspected after the signal has returned.
		QList<StationInformation> stations;
		QObject::connect(&dlg, &AddClimateDataDialog::addStation, [&](StationInformation s) { stations << s; });
		child<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(0);
		EXPECT_TRUE(child<QLabel>(&dlg, "labelRemoteInfo")->isHidden()); // an address is set
		selectRemote(dlg, c.station);
		if (c.station == "Brest Airport") {
			EXPECT_EQ(child<QLabel>(&dlg, "labelMeanTemperature")->text(), QStringLiteral("9.35 C"));
			EXPECT_EQ(child<QLabel>(&dlg, "labelRainSum")->text(), QStringLiteral("612.40 L"));
		}
		QPushButton * add = child<QPushButton>(&dlg, "pushButtonAdd");
		if (c.twice) {
			dlg.show();
			QCoreApplication::processEvents();
			climateguitest::saveScreenshot(&dlg, QStringLiteral("add_climate_remote"));
		}
		MessageBoxCloser closer;
		// The second round uses the same dialog and meets the file stored by the first. The closer
		// is cleared each time, so the checks after the loop see the boxes of the last round only.
		for (int round = 0; round < (c.twice ? 2 : 1); ++round) {
			closer.clear();
			ASSERT_TRUE(add->isEnabled());
			add->click();
			EXPECT_FALSE(add->isEnabled()); // while the request is outstanding
			if (!c.selectDuring.isEmpty()) {
				// The selection may change only once the request has reached the responder;
				// otherwise the test would not show that the running download keeps its own
				// station.
				ASSERT_TRUE(waitFor([&]() { return server.m_requests == 1; }));
				selectRemote(dlg, c.selectDuring);
				EXPECT_FALSE(add->isEnabled()); // one download at a time
				// The answer arrives while Potsdam is selected, yet the file must be stored as
				// Brest Airport.
				server.release();
			}
			ASSERT_TRUE(waitFor([&]() { return !closer.titles.isEmpty(); }, 10000));
			QCoreApplication::processEvents();
		}
		// value(0) gives an empty text when no request came, so that case fails as a plain
		// mismatch.
		EXPECT_EQ(server.m_paths.value(0), c.requestPath);
		ASSERT_EQ(closer.titles.size(), 1) << closer.texts.join('|').toStdString();
		EXPECT_EQ(closer.titles.front(), c.title);
		if (!c.text.isEmpty()) {
			EXPECT_EQ(closer.texts.front(), c.text);
		}
		EXPECT_TRUE(add->isEnabled());

		// Covers both databases with hidden files, so a refused download must not leave a partial
		// file either.
		const QStringList files = db.allFiles();
		if (c.stored.isEmpty()) {
			EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
			EXPECT_TRUE(stations.isEmpty());
			continue;
		}
		EXPECT_EQ(files, QStringList({"user/" + c.stored}));
		ASSERT_EQ(stations.size(), 1); // a second download of the same station adds nothing
		const StationInformation & s = stations.front();
		EXPECT_EQ(s.m_fileInfo.absoluteFilePath(), QFileInfo(db.user(c.stored)).absoluteFilePath());
		EXPECT_EQ(s.m_climateSource, USER_CLIMATE_DATABASE);
		// The station handed out must describe its own path: Europe, France, Finistère and Brest
		// joined with the name give the stored file.
		EXPECT_EQ(s.m_categories.join('/') + '/' + s.m_name + ".kvb", c.stored);
		EXPECT_TRUE(s.hasData());
		// the stored file carries the catalogue's names (country and city levels of its path)
		const ARO::ClimateDataLoader back = load(db.user(c.stored));
		// The served file names its city "Testcity", so a match shows that the names were replaced
		// before storing. Level 0 is the continent and level 1 the country; the city is the last
		// level, with or without a province.
		EXPECT_EQ(QString::fromStdString(back.m_city), s.m_categories.last());
		EXPECT_EQ(QString::fromStdString(back.m_country), s.m_categories.value(1));
	}
}


// In the German interface the tree shows "Europa", but the download is filed under the
// folder names of the standard database.
TEST(AddClimateDataDialogTest, DownloadInGermanIsFiledUnderTheStandardFolderNames) {
	QTranslator german;
	ASSERT_TRUE(german.load(QStringLiteral(MV_BINARY_DIR "/resources/translations/Morvane_de.qm")));
	QCoreApplication::installTranslator(&german);
	// Removes the translator on every way out, a failed ASSERT included, so later tests see the
	// untranslated names. It is declared after the translator and is therefore destroyed before
	// it.
	struct Uninstall {
		QTranslator & t;
		~Uninstall() { QCoreApplication::removeTranslator(&t); }
	} uninstall{german};
	// Shows that the translation is active; without it the English folder names below would prove
	// nothing.
	ASSERT_EQ(ClimateTreeModelRemote::continentNames(EUROPE), QStringLiteral("Europa"));

	Databases fixtures;
	const QString kvb = fixtures.tmp.filePath("station.kvb");
	climateguitest::writeClimateFile(kvb, true, true);
	Databases db;
	HttpResponder server;
	ASSERT_TRUE(server.isListening());
	server.m_body = fileBytes(kvb);
	db.settings.m_remoteBaseUrl = server.baseUrl();
	db.settings.m_langId = QStringLiteral("de");

	AddClimateDataDialog dlg(db.settings);
	dlg.setTransferTimeout(5000);
	dlg.setJsonConfig(QLatin1Char('[') + station("Potsdam", "DEU", "", "Potsdam", "DEU_Potsdam.kvb")
					  + QLatin1Char(']'), &dlg);
	QList<StationInformation> stations;
	QObject::connect(&dlg, &AddClimateDataDialog::addStation, [&](StationInformation s) { stations << s; });
	child<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(0);
	QTreeView * tree = child<QTreeView>(&dlg, "treeViewRemote");
	// The display is German, so the English path checked below cannot have been taken from the
	// text of the tree.
	EXPECT_EQ(tree->model()->index(0, 0).data().toString(), QStringLiteral("Europa"));
	selectRemote(dlg, "Potsdam");
	MessageBoxCloser closer;
	child<QPushButton>(&dlg, "pushButtonAdd")->click();
	ASSERT_TRUE(waitFor([&]() { return !closer.titles.isEmpty(); }, 10000));
	QCoreApplication::processEvents();

	EXPECT_EQ(db.allFiles(), QStringList({"user/Europe/Germany/Potsdam/Potsdam.kvb"}));
	ASSERT_EQ(stations.size(), 1);
	// The list handed out with the station uses the standard folder names as well. There are three
	// levels because this station has no province.
	EXPECT_EQ(stations.front().m_categories, QStringList({"Europe", "Germany", "Potsdam"}));
}


// ---- remote catalogue builder ----

namespace {

void writeText(const QString & path, const QByteArray & text) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(text);
}

} // namespace


TEST(RemoteStationsTest, BuildsCatalogueFromDescriptionTree) {
	QTemporaryDir dir;
	{
		// An empty directory must still end with the finished signal and give a valid empty array,
		// without a single count. The scope ends this builder before the files are written.
		RemoteStations empty;
		QList<int> counts;
		int done = 0;
		QObject::connect(&empty, &RemoteStations::fileCountChanged, [&](int n) { counts << n; });
		QObject::connect(&empty, &RemoteStations::finished, [&]() { ++done; });
		ASSERT_TRUE(empty.addFromDirectory(QDir(dir.path())));
		ASSERT_TRUE(waitFor([&]() { return done == 1; }));
		EXPECT_EQ(counts.size(), 0);
		EXPECT_TRUE(empty.jsonDoc().isArray());
		EXPECT_TRUE(empty.jsonDoc().array().isEmpty());
	}

	// The entry's name is expected to be that of the file, so the one inside the text is marked
	// "ignored". The codes DEU and BB have to come out as Germany and Brandenburg.
	writeText(dir.filePath("Europe/Germany/Potsdam.json"),
			  u8"{\"name\":\"ignored\",\"city\":\"Potsdam – Telegrafenberg\",\"country\":\"DEU\",\"province\":\"BB\","
			  "\"coord_latitude\":52.38}");
	// A description that cannot be parsed still gives an entry, with the name of its file, an
	// empty city and a latitude of 0.
	writeText(dir.filePath("Europe/broken.json"), "{ not json");
	// The suffix is found in capitals too, but it is not exchanged for ".kvb": file name and
	// station name keep "a.JSON".
	writeText(dir.filePath("Asia/a.JSON"), "{\"city\":\"Upper\"}");
	writeText(dir.filePath("Asia/readme.txt"), "not a description");
	QDir().mkpath(dir.filePath("Asia/folder.json")); // counted, but cannot be read

	RemoteStations builder;
	QList<int> counts;
	int done = 0;
	QObject::connect(&builder, &RemoteStations::fileCountChanged, [&](int n) { counts << n; });
	QObject::connect(&builder, &RemoteStations::finished, [&]() { ++done; });
	ASSERT_TRUE(builder.addFromDirectory(QDir(dir.path())));
	EXPECT_TRUE(builder.isRunning());
	EXPECT_FALSE(builder.addFromDirectory(QDir(dir.path()))); // no second build while one runs
	ASSERT_TRUE(waitFor([&]() { return done == 1; }));
	EXPECT_FALSE(builder.isRunning());

	// Three files and the folder with a matching name are counted, while readme.txt is not. The
	// folder gives no station, hence four counts but three entries.
	ASSERT_EQ(counts.size(), 4);
	for (int i = 0; i < counts.size(); ++i)
		EXPECT_EQ(counts[i], i + 1);
	const QJsonArray stations = builder.jsonDoc().array();
	ASSERT_EQ(stations.size(), 3);
	// Keyed by file name, because the order of the scan is left open. QMap sorts capitals before
	// small letters, which puts "Europe/Germany" ahead of "Europe/broken".
	QMap<QString, QJsonObject> byFile;
	for (const QJsonValue & v : stations)
		byFile[v.toObject().value("filename").toString()] = v.toObject();
	ASSERT_EQ(byFile.keys(), QStringList({"Asia/a.JSON", "Europe/Germany/Potsdam.kvb", "Europe/broken.kvb"}));
	const QJsonObject potsdam = byFile["Europe/Germany/Potsdam.kvb"];
	EXPECT_EQ(potsdam.value("name").toString(), QStringLiteral("Potsdam"));
	EXPECT_EQ(potsdam.value("city").toString(), QString::fromUtf8(u8"Potsdam – Telegrafenberg"));
	EXPECT_EQ(potsdam.value("country_long").toString(), QStringLiteral("Germany"));
	EXPECT_EQ(potsdam.value("province_long").toString(), QStringLiteral("Brandenburg"));
	EXPECT_EQ(potsdam.value("coord_latitude").toDouble(), 52.38);
	const QJsonObject broken = byFile["Europe/broken.kvb"];
	EXPECT_EQ(broken.value("name").toString(), QStringLiteral("broken"));
	EXPECT_TRUE(broken.value("city").toString().isEmpty());
	EXPECT_EQ(broken.value("coord_latitude").toDouble(), 0.0);
	EXPECT_EQ(byFile["Asia/a.JSON"].value("name").toString(), QStringLiteral("a.JSON"));

	// a second build on the same builder after the first has finished
	ASSERT_TRUE(builder.addFromDirectory(QDir(dir.filePath("Asia"))));
	ASSERT_TRUE(waitFor([&]() { return done == 2; }));
	EXPECT_EQ(builder.jsonDoc().array().size(), 1);
}


TEST(RemoteStationsTest, DestroyedWhileScanning) {
	QTemporaryDir dir;
	// 30 folders of 100 files each, enough that the scan should still be running when the builder
	// is destroyed.
	for (int i = 0; i < 3000; ++i)
		writeText(dir.filePath(QStringLiteral("d%1/s%2.json").arg(i % 30).arg(i)), "{\"city\":\"x\"}");
	for (int round = 0; round < 3; ++round) {
		// Declared outside the builder's scope, because the connected lambda refers to it for as
		// long as the builder lives.
		int finished = 0;
		{
			RemoteStations builder;
			QObject::connect(&builder, &RemoteStations::finished, [&]() { ++finished; });
			ASSERT_TRUE(builder.addFromDirectory(QDir(dir.path())));
			QCoreApplication::processEvents(); // let some counts arrive
		} // stops the worker and waits for it; nothing is delivered afterwards
		// A signal still waiting in the event queue would be delivered here and counted.
		QCoreApplication::processEvents();
		EXPECT_EQ(finished, 0);
	}
}
