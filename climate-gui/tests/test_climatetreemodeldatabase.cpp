/*
 * Tests the tree model that scans a standard and a user climate directory, and the delegate that
 * paints the data markers of a station. Most cases write climate files into the temporary
 * directories of DatabaseDirs, pass its settings to updateData() and read the tree back through
 * index(), data() and childNames(). The files have to exist before updateData() runs, because the
 * tree holds what that scan found. Other cases skip the disk and feed addItem() with stations from
 * memoryStation(). Folders and stations share one tree; stationFromIndex() tells them apart by
 * returning null for a folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBitArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTextDocument>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Path.h>

#include <AROGUI_ClimateItemDelegate.h>
#include <AROGUI_ClimateTreeModelDatabase.h>

#include "../../widgets/tests/AppSupportTestUtils.h"
#include "ClimateGuiTestFiles.h"

namespace {

// Registered during static initialisation, so the environment is in place before the first test
// runs. Googletest takes ownership of it; the pointer must not be deleted. It has to be a
// QApplication because the delegate tests work with pixmaps and style options.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using AROGUI::ClimateTreeModelDatabase;

/*! Without short-wave data the long-wave series is zero too. */
void writeClimateFile(const QString & path, bool shortwave = true) {
	climateguitest::writeClimateFile(path, shortwave, shortwave);
}

// The categories are the folder names above the station, outermost first; an empty list puts the
// station at the top level.
AROGUI::StationInformation memoryStation(const QString & name, const QStringList & categories) {
	AROGUI::StationInformation s;
	s.m_name = name;
	s.m_categories = categories;
	return s;
}

// An invalid QVariant turns into an empty string here, so a missing text and an empty one look the
// same. Tests that care about the difference call data() and check isValid().
QString text(const ClimateTreeModelDatabase & m, const QModelIndex & idx) {
	return m.data(idx, Qt::DisplayRole).toString();
}

// A station has no display text in column 0, so its name comes from the station itself; a folder
// has no station and falls back to its text.
QStringList childNames(ClimateTreeModelDatabase & m, const QModelIndex & parent) {
	QStringList names;
	for (int r = 0; r < m.rowCount(parent); ++r) {
		const QModelIndex idx = m.index(r, 0, parent);
		const AROGUI::StationInformation * s = m.stationFromIndex(idx);
		names << (s ? s->m_name : text(m, idx));
	}
	return names;
}

// Owns the directories of one test: tmp deletes them with their content when the struct goes out
// of scope, so it has to outlive each scan.
struct DatabaseDirs {
	QTemporaryDir	tmp;
	QString			std;
	QString			user;
	AROGUI::Settings settings;

	DatabaseDirs() {
		// filePath() only composes a path, hence the explicit mkpath() calls below.
		std = tmp.filePath(QStringLiteral("std"));
		user = tmp.filePath(QStringLiteral("user"));
		QDir().mkpath(std);
		QDir().mkpath(user);
		settings.m_climateDatabaseDir = std;
		settings.m_userClimateDatabaseDir = user;
	}
};

} // namespace


TEST(ClimateTreeModelDatabaseTest, UserStationInFolders) {
	DatabaseDirs dirs;
	const QString file = dirs.user + QStringLiteral("/Europe/DEU/x.kvb");
	writeClimateFile(file);
	ClimateTreeModelDatabase m;
	m.updateData(dirs.settings);

	// ASSERT rather than EXPECT, since the indexes taken below make sense only if this level is
	// right.
	ASSERT_EQ(childNames(m, QModelIndex()), QStringList({"Europe"}));
	const QModelIndex europe = m.index(0, 0);
	ASSERT_EQ(childNames(m, europe), QStringList({"DEU"}));
	const QModelIndex deu = m.index(0, 0, europe);
	ASSERT_EQ(m.rowCount(deu), 1);
	const QModelIndex x0 = m.index(0, 0, deu);
	// Column 0 of a station carries the markers, column 1 its name.
	const QModelIndex x1 = m.index(0, 1, deu);
	EXPECT_EQ(text(m, x1), QStringLiteral("x"));
	EXPECT_FALSE(m.data(x0, Qt::DisplayRole).isValid());
	// Blue marks a station from the user database; one from the standard database is black.
	// Folders set no colour of their own.
	EXPECT_EQ(m.data(x0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
	EXPECT_FALSE(m.data(deu, Qt::ForegroundRole).isValid());
	EXPECT_EQ(m.parent(x1), deu);
	EXPECT_EQ(m.parent(deu), europe);
	EXPECT_FALSE(m.parent(europe).isValid());

	// markers: everything but long-wave (its series is all ones, thus usable too)
	const QBitArray bits = m.data(x0, Qt::DecorationRole).toBitArray();
	ASSERT_EQ(bits.size(), 5);
	EXPECT_TRUE(bits.testBit(0) && bits.testBit(1) && bits.testBit(2));
	EXPECT_FALSE(m.data(x1, Qt::DecorationRole).isValid());

	// The model hands out the absolute path in both columns, and the same text leads back to the
	// station through itemByFilename().
	const QString absPath = QFileInfo(file).absoluteFilePath();
	EXPECT_EQ(m.data(x0, Qt::UserRole).toString(), absPath);
	EXPECT_EQ(m.data(x1, Qt::UserRole).toString(), absPath);
	const QModelIndex found = m.itemByFilename(ZEP::Path(absPath.toStdString()));
	ASSERT_TRUE(found.isValid());
	EXPECT_EQ(m.stationFromIndex(found)->m_name, QStringLiteral("x"));
	EXPECT_EQ(m.stationFromIndex(found)->m_climateSource, AROGUI::USER_CLIMATE_DATABASE);
	// The path comparison respects case, so the upper-case spelling finds nothing.
	EXPECT_FALSE(m.itemByFilename(ZEP::Path(absPath.toUpper().toStdString())).isValid());
	EXPECT_EQ(m.stationFromIndex(deu), nullptr);
	EXPECT_EQ(m.stationFromIndex(QModelIndex()), nullptr);

	EXPECT_EQ(m.headerData(1, Qt::Vertical).toString(), QStringLiteral("World"));
}


// Both databases contain Europe/DEU. The scan has to merge them into one folder holding a and b
// instead of listing the folder twice.
TEST(ClimateTreeModelDatabaseTest, ScanSharesFoldersAndNamesStations) {
	DatabaseDirs dirs;
	writeClimateFile(dirs.std + QStringLiteral("/Europe/DEU/a.kvb"));
	writeClimateFile(dirs.user + QStringLiteral("/Europe/DEU/b.kvb"));
	writeClimateFile(dirs.std + QStringLiteral("/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb"));
	// The extension is matched regardless of case, so this file is listed as UPPER.
	writeClimateFile(dirs.std + QStringLiteral("/Asia/UPPER.KVB"));
	{
		// The enclosing block destroys both QFile objects, which flushes and closes them before
		// the scan reads the directory.
		QFile f(dirs.std + QStringLiteral("/Asia/broken.kvb"));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("not a climate file");
		QFile other(dirs.std + QStringLiteral("/Asia/notes.txt"));
		ASSERT_TRUE(other.open(QIODevice::WriteOnly));
	}
	// Has to exist before updateData(), otherwise the error about broken.kvb is not captured.
	apptest::CapturingMessageHandler messages;
	ClimateTreeModelDatabase m;
	m.updateData(dirs.settings);

	QStringList top = childNames(m, QModelIndex());
	// Sorted so that only the set of names matters here; the order of the model has a test of its
	// own.
	top.sort();
	// the name keeps its own dots: only the extension goes
	EXPECT_EQ(top, QStringList({"Asia", "Europe", "USA_CA_San.Francisco.Intl.AP.724940_TMY3"}));
	const QModelIndex europe = m.itemByName(QStringLiteral("Europe"));
	const QModelIndex deu = m.index(0, 0, europe);
	ASSERT_EQ(m.rowCount(europe), 1);
	ASSERT_EQ(m.rowCount(deu), 2);
	EXPECT_EQ(text(m, m.index(0, 1, deu)), QStringLiteral("a")); // standard database first
	EXPECT_EQ(text(m, m.index(1, 1, deu)), QStringLiteral("b"));
	EXPECT_EQ(m.data(m.index(0, 1, deu), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));

	// the unreadable file is logged and left out
	const QModelIndex asia = m.itemByName(QStringLiteral("Asia"));
	EXPECT_EQ(childNames(m, asia), QStringList({"UPPER"}));
	EXPECT_GE(messages.count(ZEP::MT_ERROR), 1);
}


// Whatever order the directories hand out, the tree lists alphabetically (case ignored), the
// folders of a level before its stations; standard and user stations of one folder mix.
TEST(ClimateTreeModelDatabaseTest, ListsFoldersAndStationsAlphabetically) {
	DatabaseDirs dirs;
	for (const char * f : {"Europe/Germany/DIN4108_2/Region_C.kvb", "Europe/Germany/DIN4108_2/Region_A.kvb",
						   "Europe/Germany/DIN4108_2/Region_B.kvb", "Europe/Germany/TRY2011/Potsdam.kvb",
						   "North America/United States/x.kvb", "asia/y.kvb", "Top.kvb"})
		writeClimateFile(dirs.std + "/" + f);
	// Region_AB comes from the user directory but belongs between Region_A and Region_B of the
	// standard one, which only works if the merged list is sorted, not each database by itself.
	for (const char * f : {"Europe/Germany/DIN4108_2/Region_AB.kvb", "Europe/Austria/Wien.kvb", "Brest.kvb"})
		writeClimateFile(dirs.user + "/" + f);
	ClimateTreeModelDatabase m;
	m.updateData(dirs.settings);

	// By character code "asia" would follow "North America"; it comes first because case is
	// ignored. Brest and Top are stations and therefore stand behind the three folders, although
	// Brest sorts before Europe.
	EXPECT_EQ(childNames(m, QModelIndex()), QStringList({"asia", "Europe", "North America", "Brest", "Top"}));
	const QModelIndex europe = m.index(1, 0);
	EXPECT_EQ(childNames(m, europe), QStringList({"Austria", "Germany"}));
	const QModelIndex germany = m.index(1, 0, europe);
	EXPECT_EQ(childNames(m, germany), QStringList({"DIN4108_2", "TRY2011"}));
	EXPECT_EQ(childNames(m, m.index(0, 0, germany)), QStringList({"Region_A", "Region_AB", "Region_B", "Region_C"}));
}


// A place name is text: one that looks like markup shows as written.
TEST(ClimateTreeModelDatabaseTest, StationToolTipNamesCityAndCountry) {
	DatabaseDirs dirs;
	// A null tip means that the model must return an invalid QVariant, not an empty text.
	struct Case { const char * file; const char * city; const char * country; const char * tip; };
	// With language "en" the text "de:München|en:Munich" is reduced to "Munich". An empty country
	// also drops the comma, and with both names empty there is no tip at all.
	const Case cases[] = {
		{"/plain.kvb", "San Francisco Intl Ap", "USA", "San Francisco Intl Ap, USA"},
		{"/languages.kvb", "de:München|en:Munich", "de:Deutschland|en:Germany", "Munich, Germany"},
		{"/city.kvb", "Potsdam", "", "Potsdam"},
		{"/nothing.kvb", "", "", nullptr},
		{"/markup.kvb", "Stein <b>am</b> Rhein", "CH", "Stein <b>am</b> Rhein, CH"},
	};
	// what a tool tip shows of a text: Qt takes one that looks like markup for markup
	const auto shown = [](const QString & tip) {
		// Plain text is returned unchanged, while a rich-looking tip is rendered first. If the
		// model passed "<b>am</b>" on unescaped, rendering would swallow the tags and the
		// comparison would fail; escaped, they come back as written.
		if (!Qt::mightBeRichText(tip))
			return tip;
		QTextDocument doc;
		doc.setHtml(tip);
		return doc.toPlainText();
	};
	for (const Case & c : cases) {
		ARO::ClimateDataLoader loader;
		loader.m_city = c.city;
		loader.m_country = c.country;
		for (int k = 0; k < 9; ++k)
			loader.m_data[k].assign(8760, 1.0);
		loader.writeClimateDataZEP(ZEP::Path((dirs.std + c.file).toStdString()));
	}
	// Must be set before updateData(), the call through which this model gets its settings.
	dirs.settings.m_langId = "en";
	ClimateTreeModelDatabase m;
	m.updateData(dirs.settings);
	for (const Case & c : cases) {
		// The station is found by its file name without extension, not by the city stored in the
		// file: "/city.kvb" gives "city".
		const QString name = QFileInfo(c.file).completeBaseName();
		const QModelIndex idx = m.itemByName(name);
		ASSERT_TRUE(idx.isValid()) << c.file;
		// The tip belongs to the whole row, so markers and name must give the same one.
		for (int column : {0, 1}) {
			const QVariant tip = m.data(idx.sibling(idx.row(), column), Qt::ToolTipRole);
			if (c.tip == nullptr)
				EXPECT_FALSE(tip.isValid()) << c.file;
			else
				EXPECT_EQ(shown(tip.toString()), QString::fromUtf8(c.tip)) << c.file;
		}
	}
	// folders have none
	writeClimateFile(dirs.std + QStringLiteral("/Europe/x.kvb"));
	// The new scan rebuilds the tree, so the folder index is looked up afresh instead of reusing
	// an older one.
	m.updateData(dirs.settings);
	EXPECT_FALSE(m.data(m.itemByName("Europe"), Qt::ToolTipRole).isValid());
}


TEST(ClimateTreeModelDatabaseTest, EmptyDirectoryTextScansWorkingDirectory) {
	DatabaseDirs dirs;
	writeClimateFile(dirs.std + QStringLiteral("/w.kvb"));
	const QString oldCwd = QDir::currentPath();
	// The working directory belongs to the whole process, so the old one is saved above and put
	// back right after the scan, before dirs deletes the directory it points to.
	ASSERT_TRUE(QDir::setCurrent(dirs.std));
	AROGUI::Settings s;
	s.m_climateDatabaseDir.clear();
	s.m_userClimateDatabaseDir = dirs.user;
	ClimateTreeModelDatabase m;
	m.updateData(s);
	QDir::setCurrent(oldCwd);
	EXPECT_EQ(childNames(m, QModelIndex()), QStringList({"w"}));
}


// A fresh model already demands something that dark.kvb lacks, so its station starts out disabled.
// Stations that fail the view flags stay in the tree and only lose their selectable and enabled
// flags.
TEST(ClimateTreeModelDatabaseTest, ViewFlagsDisableStations) {
	DatabaseDirs dirs;
	writeClimateFile(dirs.std + QStringLiteral("/dark.kvb"), false);
	ClimateTreeModelDatabase m;
	m.updateData(dirs.settings);
	ASSERT_EQ(m.rowCount(), 1);
	const QModelIndex st = m.index(0, 1);
	// Used as a mask, so that other item flags do not influence the comparisons.
	const Qt::ItemFlags both = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
	EXPECT_EQ(m.flags(st) & both, Qt::ItemFlags());

	// Changing the view flags announces a layout change, not a reset, and the row stays where it
	// is; that is why st can be used throughout.
	int layoutChanges = 0;
	QObject::connect(&m, &QAbstractItemModel::layoutChanged, [&]() { ++layoutChanges; });
	m.setViewFlags(false, false, false);
	EXPECT_EQ(layoutChanges, 1);
	EXPECT_EQ(m.flags(st) & both, both);
	m.setViewFlags(false, true, false);  // no long-wave either
	EXPECT_EQ(m.flags(st) & both, Qt::ItemFlags());
	m.setViewFlags(false, false, true);  // driving rain present (wind and rain series are ones)
	EXPECT_EQ(m.flags(st) & both, both);
	EXPECT_EQ(m.flags(QModelIndex()), Qt::NoItemFlags);
}


TEST(ClimateTreeModelDatabaseTest, AddItemColumnsAndNameLookup) {
	ClimateTreeModelDatabase m;
	int resets = 0;
	QObject::connect(&m, &QAbstractItemModel::modelReset, [&]() { ++resets; });
	// With true as second argument each call ends in a model reset of its own, so indexes are
	// taken only after the last one. The result is A with X (holding s1) and s3, B with its own X
	// (holding s2), and s4 at the top.
	m.addItem(memoryStation("s1", {"A", "X"}), true);
	m.addItem(memoryStation("s2", {"B", "X"}), true);
	m.addItem(memoryStation("s3", {"A"}), true);
	m.addItem(memoryStation("s4", {}), true);
	EXPECT_EQ(resets, 4);

	EXPECT_EQ(childNames(m, QModelIndex()), QStringList({"A", "B", "s4"}));
	const QModelIndex a = m.index(0, 0);
	EXPECT_EQ(childNames(m, a), QStringList({"X", "s3"}));
	const QModelIndex ax = m.index(0, 0, a);

	// A parent has two columns as soon as one of its direct children is a station, at whatever
	// row; otherwise one. The root has two because of s4.
	EXPECT_EQ(m.columnCount(QModelIndex()), 2);
	EXPECT_EQ(m.columnCount(a), 2);     // a folder first, then the station s3
	EXPECT_EQ(m.data(m.index(1, 1, a)).toString(), QStringLiteral("s3"));
	EXPECT_EQ(m.columnCount(ax), 2);    // first child is a station
	EXPECT_EQ(m.columnCount(m.index(0, 0, ax)), 1); // no children
	EXPECT_EQ(m.columnCount(m.index(1, 0)), 1);     // B holds a folder only
	// Folders can be opened but not chosen.
	EXPECT_FALSE(m.flags(a).testFlag(Qt::ItemIsSelectable));
	EXPECT_TRUE(m.flags(a).testFlag(Qt::ItemIsEnabled));

	EXPECT_EQ(m.itemByName(QStringLiteral("X")), ax); // first of two equal folders, depth-first
	EXPECT_EQ(m.stationFromIndex(m.itemByName(QStringLiteral("s2")))->m_name, QStringLiteral("s2"));
	EXPECT_EQ(m.stationFromIndex(m.itemByName(QStringLiteral("s4")))->m_name, QStringLiteral("s4"));
	// Name lookup respects case, unlike the sorting.
	EXPECT_FALSE(m.itemByName(QStringLiteral("x")).isValid());
	EXPECT_FALSE(m.itemByFilename(ZEP::Path("/nowhere/a.kvb")).isValid());
}


TEST(ClimateTreeModelDatabaseTest, FolderPath) {
	struct Case { const char * db; const char * dir; QStringList expected; };
	// The result is the folder names below db, outermost first. Trailing and doubled slashes do
	// not count, and case matters. It is empty if dir equals db, lies above it or is somewhere
	// else.
	const Case cases[] = {
		{"/opt/db", "/opt/db/Europe/DEU", {"Europe", "DEU"}},
		{"/opt/db/", "/opt/db//Europe", {"Europe"}},
		{"/opt/db", "/opt/db", {}},
		{"/opt/db", "/opt/other/Europe", {}},
		{"/opt/db", "/opt/DB/Europe", {}},
		{"/opt/db", "/opt", {}},
	};
	for (const Case & c : cases)
		EXPECT_EQ(ClimateTreeModelDatabase::folderPath(c.db, c.dir), c.expected) << c.db << " " << c.dir;
}


// Each bit owns a stripe 6 pixels wide at its position: bit 0 covers x 0 to 5 and bit 2 covers 12
// to 17. An unset bit leaves its stripe transparent instead of closing the gap.
TEST(ClimateItemDelegateTest, MarkerPicture) {
	AROGUI::ClimateItemDelegate d{AROGUI::Settings()};
	QBitArray bits(5);
	bits.setBit(0);
	bits.setBit(2);
	const QPixmap pm = d.createTypePixmap(bits, QRect(0, 0, 100, 20));
	ASSERT_EQ(pm.size(), QSize(36, 18));
	const QImage img = pm.toImage();
	for (int x = 0; x < 36; ++x) {
		QColor expected(Qt::transparent);
		if (x < 6)
			expected = QColor("#e00000");
		else if (x >= 12 && x < 18)
			expected = QColor("#ffee00");
		// First and last row, to show that a stripe fills the full height of 18.
		for (int y : {0, 17}) {
			const QColor c = img.pixelColor(x, y);
			if (expected.alpha() == 0)
				EXPECT_EQ(c.alpha(), 0) << x << "," << y;
			else
				EXPECT_EQ(c.rgb(), expected.rgb()) << x << "," << y;
		}
	}
	// The picture is 2 pixels lower than the cell (20 gives 18), so a cell of height 2 leaves
	// nothing to draw.
	EXPECT_TRUE(d.createTypePixmap(bits, QRect(0, 0, 100, 2)).isNull());
}


TEST(ClimateItemDelegateTest, PaintsMarkersOfStationCells) {
	ClimateTreeModelDatabase m;
	AROGUI::StationInformation s = memoryStation("s", {});
	s.m_containsTemperature = true;
	m.addItem(s, true);
	AROGUI::ClimateItemDelegate d{AROGUI::Settings()};
	QImage img(60, 20, QImage::Format_ARGB32);
	// A new QImage has undefined pixels; the white fill makes "nothing drawn" detectable.
	img.fill(Qt::white);
	{
		// The block ends the painter before the pixels are read.
		QPainter p(&img);
		QStyleOptionViewItem opt;
		opt.rect = QRect(0, 0, 60, 20);
		d.paint(&p, opt, m.index(0, 0));
	}
	// Temperature is bit 0, so x = 2 falls into the red stripe, while x = 50 lies to the right of
	// the markers.
	EXPECT_EQ(img.pixelColor(2, 5).rgb(), QColor("#e00000").rgb());
	EXPECT_EQ(img.pixelColor(50, 5).rgb(), QColor(Qt::white).rgb()); // nothing else drawn
}
