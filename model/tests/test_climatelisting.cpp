/*
 * Checks how climate files are found, described, listed and loaded, largely against small
 * databases written into a temporary directory. The helpers write binary files through
 * ARO::ClimateDataLoader or plain garbage, and take snapshots that show whether a directory
 * changed. gatherClimateLocationInfo fills a map from absolute path to record.
 * MV::Climate::parseClimateDataDir merges a standard and a user directory into one list of
 * relative paths, and loadClimateData then reads one of them into the solar radiation model's
 * loader and rebuilds the gliding average temperature, so parsing comes first. The database test
 * reads the directory the build produced instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>

#include <ARO_ClimateDataLoader.h>

#include "MV_Climate.h"
#include "MV_ClimateLocationData.h"
#include "MV_Room.h"

namespace {

/*! Collects all messages while installed. */
class MessageCapture : public ZEP::MessageHandler {
public:
	struct Entry {
		std::string text;
		ZEP::msg_type_t type;
		std::string functionId;
		int verbosity;
	};
	// Registers itself by address, so messages sent from here on land in m_entries. Construct it
	// after the files are written if the messages of writing should not count.
	MessageCapture() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	// Puts the default handler back before the object dies, because the registry was given its raw
	// address. It does not restore a handler installed earlier, so captures are not meant to be
	// nested.
	~MessageCapture() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override {
		// A null function id is stored as an empty text, since a std::string must not be built
		// from a null pointer.
		m_entries.push_back(Entry{message, type, functionId ? functionId : "", verbosity});
	}
	// Matches a part of the text, and the type exactly. An empty text is found in every message,
	// so contains("", ZEP::MT_ERROR) asks whether there was an error at all.
	bool contains(const std::string & text, ZEP::msg_type_t type) const {
		for (const Entry & e : m_entries)
			if (e.type == type && e.text.find(text) != std::string::npos)
				return true;
		return false;
	}
	std::vector<Entry> m_entries;
};

/*! Writes a binary climate file with hourly temperatures given by tempOfHour. */
void writeKvb(const QString & path, const std::string & city, const std::string & country,
			  double lat = 48.2, double lon = 16.4, int timeZone = 1, std::size_t hours = 8760,
			  double (*tempOfHour)(std::size_t) = nullptr)
{
	// Creates the folders above the file first, so that a path such as "/sub/x.kvb" needs no
	// preparation in the test.
	QDir().mkpath(QFileInfo(path).absolutePath());
	ARO::ClimateDataLoader loader;
	loader.m_city = city;
	loader.m_country = country;
	loader.m_latitude = lat;
	loader.m_longitude = lon;
	loader.m_timeZone = timeZone;
	// Gives all components the same number of hours with a filler of 50. This also sizes the
	// temperature vector that the next loop writes by index.
	for (unsigned int c = 0; c < ARO::ClimateDataLoader::NUM_COMPONENTS; ++c)
		loader.m_data[c].assign(hours, 50.0);
	// Without a function the year is constant at 10 degrees Celsius, which the gliding average
	// test expects back as 283.15 K.
	for (std::size_t h = 0; h < hours; ++h)
		loader.m_data[ARO::ClimateDataLoader::TEMPERATURE][h] = tempOfHour ? tempOfHour(h) : 10.0;
	loader.writeClimateDataZEP(ZEP::Path(path.toUtf8().toStdString()));
}

// The stream is closed when the function returns, so the text is on disk before a scan starts.
void writeText(const QString & path, const char * text) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	std::ofstream out(path.toUtf8().toStdString());
	out << text;
}

// Snapshot of a directory tree as a flat list, depth first and sorted by name, hidden entries
// included. Two equal lists mean that no entry was added, removed or renamed and that no
// modification time moved.
QStringList allEntries(const QString & dir) {
	QStringList res;
	QDir d(dir);
	for (const QFileInfo & fi : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
		res << fi.fileName() + "@" + QString::number(fi.lastModified().toMSecsSinceEpoch());
		// Linked directories are listed but not entered, so a link back to a parent cannot make
		// the recursion endless.
		if (fi.isDir() && !fi.isSymLink())
			res << allEntries(fi.absoluteFilePath());
	}
	return res;
}

// Gives each test its own temporary directory with the names of a standard and a user database
// below it. Neither of the two is created here: they come into being with the first file written,
// and the tests about missing directories rely on that. QTemporaryDir removes the tree with the
// fixture.
class ClimateListingTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_base = m_tmp.path() + "/std";
		m_user = m_tmp.path() + "/user";
	}
	QTemporaryDir	m_tmp;
	QString			m_base;
	QString			m_user;
};

} // namespace


// A record that was not filled has no texts but holds a position and a time zone. The empty list
// of descriptions is what gives the empty result for "r" in DescriptionFallbacks.
TEST(ClimateLocationDataTest, DefaultRecord) {
	MV::ClimateLocationData rec;
	EXPECT_EQ(rec.m_timeZone, 1);
	EXPECT_TRUE(rec.m_descriptionTexts.isEmpty());
	EXPECT_TRUE(rec.m_city.isEmpty());
	EXPECT_DOUBLE_EQ(rec.m_latitude, 52.38);
	EXPECT_DOUBLE_EQ(rec.m_longitude, 13.06);
}


TEST_F(ClimateListingTest, GatherListsClimateExtensionsOnlyAndDescribesByLanguage) {
	// City and country hold one text per language, as "de:...|en:...", so this file must give two
	// descriptions.
	writeKvb(m_base + "/a.kvb", "de:Wien|en:Vienna", "de:Österreich|en:Austria", 48.25, 16.36, 1);
	// The upper-case extension must be recognised too: the warning about this file, expected
	// below, shows that it was tried.
	writeText(m_base + "/B.EPW", "not an epw file\n");
	writeText(m_base + "/c.wac", "not a wac file\n");
	writeText(m_base + "/d.dat", "garbage\n");
	writeText(m_base + "/e.txt", "garbage\n");
	// Readable, but hidden: it must be missing from the map, which is why three records are
	// expected and not four.
	writeKvb(m_base + "/.hidden.kvb", "Hidden", "Nowhere");
	writeKvb(m_base + "/sub/x.kvb", "Oslo", "Norway", 59.9, 10.7, 1);
	// The city names a language but the country does not. Compare x.kvb, where neither does.
	writeKvb(m_base + "/sub/y.kvb", "en:Vienna", "Austria", 48.0, 16.0, 2);

	MessageCapture cap;
	QMap<QString, MV::ClimateLocationData> loc;
	MV::ClimateLocationData::gatherClimateLocationInfo(m_base, m_base, loc);

	// The map is keyed by absolute path, while the descriptions show the path relative to the base
	// directory.
	const QString absA = QDir(m_base).absoluteFilePath("a.kvb");
	const QString absX = QDir(m_base).absoluteFilePath("sub/x.kvb");
	const QString absY = QDir(m_base).absoluteFilePath("sub/y.kvb");
	ASSERT_EQ(loc.size(), 3) << loc.keys().join(",").toStdString();
	ASSERT_TRUE(loc.contains(absA));
	ASSERT_TRUE(loc.contains(absX));
	ASSERT_TRUE(loc.contains(absY));

	const MV::ClimateLocationData & a = loc[absA];
	ASSERT_EQ(a.m_descriptionTexts.size(), 2);
	EXPECT_EQ(a.m_descriptionTexts[0].first, "de");
	EXPECT_EQ(a.m_descriptionTexts[0].second, QString::fromUtf8("[a.kvb] Wien, Österreich"));
	EXPECT_EQ(a.m_descriptionTexts[1].first, "en");
	EXPECT_EQ(a.m_descriptionTexts[1].second, "[a.kvb] Vienna, Austria");
	// The record keeps the text with its language marks as the file holds it; only the
	// descriptions are split by language.
	EXPECT_EQ(a.m_city, "de:Wien|en:Vienna");
	EXPECT_EQ(a.m_country, QString::fromUtf8("de:Österreich|en:Austria"));
	EXPECT_DOUBLE_EQ(a.m_latitude, 48.25);
	EXPECT_DOUBLE_EQ(a.m_longitude, 16.36);
	EXPECT_EQ(a.m_timeZone, 1);

	const MV::ClimateLocationData & x = loc[absX];
	ASSERT_EQ(x.m_descriptionTexts.size(), 1);
	// Texts without a language mark are taken as English.
	EXPECT_EQ(x.m_descriptionTexts[0].first, "en");
	EXPECT_EQ(x.m_descriptionTexts[0].second, "[sub/x.kvb] Oslo, Norway");

	const MV::ClimateLocationData & y = loc[absY];
	ASSERT_EQ(y.m_descriptionTexts.size(), 1);
	// The country has no English part beside the marked city, so the description ends after the
	// comma and the blank.
	EXPECT_EQ(y.m_descriptionTexts[0].second, "[sub/y.kvb] Vienna, ");
	EXPECT_EQ(y.m_timeZone, 2);

	// the two unreadable climate files were tried and reported by their absolute path,
	// the other extensions were not even opened
	const std::string absEpw = QDir(m_base).absoluteFilePath("B.EPW").toStdString();
	const std::string absWac = QDir(m_base).absoluteFilePath("c.wac").toStdString();
	EXPECT_TRUE(cap.contains("Error reading climate data file '" + absEpw + "'.", ZEP::MT_WARNING));
	EXPECT_TRUE(cap.contains("Error reading climate data file '" + absWac + "'.", ZEP::MT_WARNING));
	// Garbage behind an unlisted extension must not give a warning; one would show that the file
	// had been opened.
	EXPECT_FALSE(cap.contains("d.dat", ZEP::MT_WARNING));
	EXPECT_FALSE(cap.contains("e.txt", ZEP::MT_WARNING));
	EXPECT_TRUE(cap.contains("", ZEP::MT_ERROR)); // the error stack of the bad files

	// a second scan replaces the records
	MV::ClimateLocationData::gatherClimateLocationInfo(m_base, m_base, loc);
	// The keys are the same absolute paths, so the second scan overwrites the three records and
	// adds none.
	EXPECT_EQ(loc.size(), 3);
}


// The broken file sorts between two good ones, so finding c.kvb shows that the scan went on after
// the failure.
TEST_F(ClimateListingTest, BadFileIsSkippedAndScanContinues) {
	writeKvb(m_base + "/a.kvb", "A", "X");
	writeText(m_base + "/b.kvb", "this is no binary climate file");
	writeKvb(m_base + "/c.kvb", "C", "X");

	MessageCapture cap;
	QMap<QString, MV::ClimateLocationData> loc;
	MV::ClimateLocationData::gatherClimateLocationInfo(m_base, m_base, loc);
	EXPECT_EQ(loc.size(), 2);
	EXPECT_TRUE(loc.contains(QDir(m_base).absoluteFilePath("c.kvb")));
	const std::string absB = QDir(m_base).absoluteFilePath("b.kvb").toStdString();
	// The loop below would pass without a single matching warning, so the flag makes sure that one
	// was seen.
	bool found = false;
	for (const MessageCapture::Entry & e : cap.m_entries)
		if (e.type == ZEP::MT_WARNING && e.text.find(absB) != std::string::npos) {
			found = true;
			EXPECT_EQ(e.functionId, "[ClimateLocationData::gatherClimateLocationInfo]");
			EXPECT_EQ(e.verbosity, 2);
		}
	EXPECT_TRUE(found);
}


// Three links are set: a/loop leads to the base and b/self to its own directory, both endless if
// followed blindly, and a/toB offers a second way to two.kvb. The scan must end and still give two
// records.
TEST_F(ClimateListingTest, SymbolicLinkLoopsEndAndListEachFileOnce) {
	writeKvb(m_base + "/a/one.kvb", "One", "X");
	writeKvb(m_base + "/b/two.kvb", "Two", "X");
	// a link back to the base, a link to itself's parent and a link to a sibling
	ASSERT_TRUE(QFile::link(m_base, m_base + "/a/loop"));
	ASSERT_TRUE(QFile::link(m_base + "/b", m_base + "/b/self"));
	ASSERT_TRUE(QFile::link(m_base + "/b", m_base + "/a/toB"));

	QMap<QString, MV::ClimateLocationData> loc;
	MV::ClimateLocationData::gatherClimateLocationInfo(m_base, m_base, loc);
	ASSERT_EQ(loc.size(), 2) << loc.keys().join(",").toStdString();
	int ones = 0, twos = 0;
	for (auto it = loc.constBegin(); it != loc.constEnd(); ++it) {
		// Only the end of the key is compared, because two.kvb can be reached by more than one
		// path and the test does not fix which is kept. Each match adds 1.
		ones += it.key().endsWith("one.kvb");
		twos += it.key().endsWith("two.kvb");
	}
	EXPECT_EQ(ones, 1);
	EXPECT_EQ(twos, 1);
}


// Not even the base directory exists here. A missing directory gives an empty map without a
// warning, and scanning does not create it.
TEST_F(ClimateListingTest, MissingDirectoryListsNothingSilently) {
	MessageCapture cap;
	QMap<QString, MV::ClimateLocationData> loc;
	MV::ClimateLocationData::gatherClimateLocationInfo(m_base, m_base + "/nothing", loc);
	EXPECT_TRUE(loc.isEmpty());
	EXPECT_FALSE(cap.contains("", ZEP::MT_WARNING));
	EXPECT_FALSE(QFileInfo::exists(m_base + "/nothing"));
}


TEST_F(ClimateListingTest, UserDatabaseOverridesStandardOne) {
	writeKvb(m_base + "/DE/Berlin.kvb", "Berlin-Standard", "DE", 52.5, 13.4);
	writeKvb(m_base + "/DE/Potsdam.kvb", "Potsdam", "DE", 52.4, 13.1);
	writeKvb(m_base + "/a.kvb", "lower", "X");
	writeKvb(m_base + "/B.kvb", "upper", "X");
	writeKvb(m_user + "/DE/Berlin.kvb", "Berlin-User", "DE", 52.52, 13.41);
	writeKvb(m_user + "/mine/Own.kvb", "Own", "X");
	// Taken after the last file is written and before parsing, so that later differences can come
	// only from listing or loading.
	const QStringList stdBefore = allEntries(m_base);
	const QStringList userBefore = allEntries(m_user);

	MV::Climate climate;
	climate.parseClimateDataDir(m_base, m_user);
	// Six files give five entries, because DE/Berlin.kvb is in both databases and is listed once.
	// The order is case-sensitive, with capitals first: "B.kvb" and "DE/..." stand before "a.kvb".
	const QStringList expected = QStringList() << "B.kvb" << "DE/Berlin.kvb" << "DE/Potsdam.kvb" << "a.kvb" << "mine/Own.kvb";
	EXPECT_EQ(climate.climateDataFilePaths(), expected);
	EXPECT_EQ(climate.m_climateBaseDir, m_base);
	EXPECT_EQ(climate.m_userClimateDataDir, m_user);

	const MV::ClimateLocationData * berlin = climate.locationData("DE/Berlin.kvb");
	ASSERT_NE(berlin, nullptr);
	EXPECT_EQ(berlin->m_city, "Berlin-User");
	EXPECT_DOUBLE_EQ(berlin->m_latitude, 52.52);
	EXPECT_EQ(climate.description("DE/Berlin.kvb", "en"), "[DE/Berlin.kvb] Berlin-User, DE");
	// An unlisted path gives a null pointer, so callers have to test the result before they use
	// it.
	EXPECT_EQ(climate.locationData("DE/Nowhere.kvb"), nullptr);

	// the user's file is read for the shared path, the standard one where the user has none
	ASSERT_TRUE(climate.loadClimateData("DE/Berlin.kvb"));
	// The city inside the loaded data tells which of the two files was read, as the relative path
	// is the same for both.
	EXPECT_EQ(climate.m_solarRadiationModel.m_climateDataLoader.m_city, "Berlin-User");
	EXPECT_EQ(climate.m_currentClimateDataFilePath, "DE/Berlin.kvb");
	ASSERT_TRUE(climate.loadClimateData("DE/Potsdam.kvb"));
	EXPECT_EQ(climate.m_solarRadiationModel.m_climateDataLoader.m_city, "Potsdam");

	// listing and loading leave both databases untouched
	EXPECT_EQ(allEntries(m_base), stdBefore);
	EXPECT_EQ(allEntries(m_user), userBefore);

	// a second parse with other directories replaces the listing completely
	const QString other = m_tmp.path() + "/other";
	writeKvb(other + "/z.kvb", "Z", "X");
	// Without a user directory, and with another standard one, nothing of the first listing may
	// remain.
	climate.parseClimateDataDir(other, QString());
	EXPECT_EQ(climate.climateDataFilePaths(), QStringList() << "z.kvb");
	// the loaded data stays
	EXPECT_EQ(climate.m_currentClimateDataFilePath, "DE/Potsdam.kvb");
}


TEST_F(ClimateListingTest, UserDirectoryCreationRules) {
	writeKvb(m_base + "/a.kvb", "A", "X");
	MV::Climate climate;

	// empty user directory text: standard database only, nothing created
	const QStringList before = QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
	climate.parseClimateDataDir(m_base, QString());
	EXPECT_EQ(climate.climateDataFilePaths(), QStringList() << "a.kvb");
	// The entries beside the standard database are compared by name, so a user directory created
	// by mistake would show up.
	EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

	// a missing user directory is created with its parents and listed as empty
	const QString deepUser = m_user + "/x/y";
	// Two missing levels below a user directory that is missing itself: all are created, and the
	// new empty directory adds nothing to the list.
	climate.parseClimateDataDir(m_base, deepUser);
	EXPECT_TRUE(QFileInfo(deepUser).isDir());
	EXPECT_EQ(climate.climateDataFilePaths(), QStringList() << "a.kvb");

	// a missing standard directory is not created and lists nothing
	const QString missingStd = m_tmp.path() + "/nostd";
	// The standard database is treated differently from the user's: a missing one stays missing
	// and just gives an empty list.
	climate.parseClimateDataDir(missingStd, deepUser);
	EXPECT_TRUE(climate.climateDataFilePaths().isEmpty());
	EXPECT_FALSE(QFileInfo::exists(missingStd));
}


TEST(ClimateTest, DescriptionFallbacks) {
	MV::Climate climate;
	MV::ClimateLocationData rec;
	// English appears twice on purpose, to fix which of the two texts the fallback takes.
	rec.m_descriptionTexts << qMakePair(QString("de"), QString("de-text"))
						   << qMakePair(QString("en"), QString("en-1"))
						   << qMakePair(QString("fr"), QString("fr-text"))
						   << qMakePair(QString("en"), QString("en-2"));
	climate.m_descriptions["p"] = rec;
	MV::ClimateLocationData noEn;
	noEn.m_descriptionTexts << qMakePair(QString("de"), QString("de-only"))
							<< qMakePair(QString("fr"), QString("fr-only"));
	climate.m_descriptions["q"] = noEn;
	climate.m_descriptions["r"] = MV::ClimateLocationData();

	EXPECT_EQ(climate.description("p", "de"), "de-text");
	EXPECT_EQ(climate.description("p", "fr"), "fr-text");
	// A language that is not there falls back to English, and of two English texts the later one
	// is taken.
	EXPECT_EQ(climate.description("p", "it"), "en-2");
	// Language codes are compared with their case, so "DE" is unknown and gives the English text,
	// not the German one.
	EXPECT_EQ(climate.description("p", "DE"), "en-2");
	// Without an English text the first one in the list is used.
	EXPECT_EQ(climate.description("q", "it"), "de-only");
	EXPECT_EQ(climate.description("r", "en"), "");
	EXPECT_EQ(climate.description("unlisted", "en"), "");
}


namespace {
// Temperature that climbs half a degree per hour and starts one degree higher each day, over again
// after ten days. Day 0 runs from 0 to 11.5 with a mean of 5.75, day 1 has 6.75, and day 10 is
// back at 5.75.
double dailyRamp(std::size_t h) { return double(h / 24 % 10) + 0.5 * double(h % 24); }
}


TEST_F(ClimateListingTest, LoadingAndGlidingAverage) {
	writeKvb(m_base + "/const.kvb", "C", "X");
	writeKvb(m_base + "/ramp.kvb", "R", "X", 48, 16, 1, 8760, dailyRamp);
	// 77 hours are three full days and five hours more; those five must not enter the average.
	writeKvb(m_base + "/short.kvb", "S", "X", 48, 16, 1, 24 * 3 + 5, dailyRamp);
	writeText(m_base + "/broken.kvb", "broken");
	writeKvb(m_tmp.path() + "/elsewhere/unlisted.kvb", "U", "X");

	MessageCapture cap;
	MV::Climate climate;
	climate.parseClimateDataDir(m_base, m_user);

	// constant 10 C
	ASSERT_TRUE(climate.loadClimateData("const.kvb"));
	ASSERT_EQ(climate.m_glidingAverageTemperature.size(), 8760u);
	for (double v : climate.m_glidingAverageTemperature)
		ASSERT_NEAR(v, 283.15, 1e-9);

	// varying days: day 0 is its mean, later days glide with weight 0.2
	ASSERT_TRUE(climate.loadClimateData("ramp.kvb"));
	// The expected daily values are calculated here independently of the class, in Kelvin. Day 0
	// is 5.75 + 273.15 = 278.9 and day 1 is 0.2 * 279.9 + 0.8 * 278.9 = 279.1.
	std::vector<double> r(365);
	for (std::size_t d = 0; d < 365; ++d) {
		double sum = 0;
		for (std::size_t h = 0; h < 24; ++h)
			sum += dailyRamp(24 * d + h);
		const double m = sum / 24 + 273.15;
		// Written as 1 - 0.8 because this is not quite the same double as 0.2, and the results are
		// compared almost to the last digit.
		r[d] = d == 0 ? m : (1 - 0.8) * m + 0.8 * r[d - 1];
	}
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[0], r[0]);
	// The average is stored per hour but changes per day: hours 0 to 23 share one value and hour
	// 24 starts the next.
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[23], r[0]);
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[24], r[1]);
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[24 * 200 + 7], r[200]);
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[8759], r[364]);

	// a file shorter than a year: only its full days are used, the rest keeps the last value
	cap.m_entries.clear();
	ASSERT_TRUE(climate.loadClimateData("short.kvb"));
	ASSERT_EQ(climate.m_glidingAverageTemperature.size(), 8760u);
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[0], r[0]);
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[24 * 2], r[2]);
	// Hour 72 begins the incomplete fourth day, so from here to the end of the year the value of
	// day 2 is repeated.
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[24 * 3], r[2]);
	EXPECT_DOUBLE_EQ(climate.m_glidingAverageTemperature[8759], r[2]);
	EXPECT_TRUE(cap.contains("short.kvb", ZEP::MT_WARNING));

	// an unreadable listed file fails cleanly
	cap.m_entries.clear();
	EXPECT_FALSE(climate.loadClimateData("broken.kvb"));
	// A failed load also clears the current path and sets the average to 0 degrees Celsius, so
	// nothing of the previously loaded file is left in them.
	EXPECT_TRUE(climate.m_currentClimateDataFilePath.isEmpty());
	ASSERT_EQ(climate.m_glidingAverageTemperature.size(), 8760u);
	for (double v : climate.m_glidingAverageTemperature)
		ASSERT_EQ(v, 273.15);
	EXPECT_TRUE(cap.contains("", ZEP::MT_ERROR));

	// a missing file, too
	EXPECT_FALSE(climate.loadClimateData("missing.kvb"));

	// an unlisted absolute path is reported but still read
	cap.m_entries.clear();
	const QString unlisted = m_tmp.path() + "/elsewhere/unlisted.kvb";
	EXPECT_TRUE(climate.loadClimateData(unlisted));
	EXPECT_TRUE(cap.contains("Expected climate data path '" + unlisted.toStdString() + "' in list of climate data files.",
							 ZEP::MT_ERROR));
	// A file outside both databases is remembered by its absolute path, as it was given.
	EXPECT_EQ(climate.m_currentClimateDataFilePath, unlisted);

	// update only moves the time
	climate.update(3600 * 12.0, false);
	EXPECT_EQ(climate.m_t, 43200.0);
}


TEST(ClimateTest, CorrectedSHGCFallbacks) {
	MV::Climate c;
	// The reference call uses 2 and 4 as its last arguments. For the first of them 0 and 7 give
	// the same result as 2, and for the second 3 gives that of 4. The values 3 and 10 are accepted
	// there and change the result.
	const double ref = c.correctedSHGC(0, 0, 0, 0.6, 2, 4);
	EXPECT_EQ(c.correctedSHGC(0, 0, 0, 0.6, 0, 4), ref);
	EXPECT_EQ(c.correctedSHGC(0, 0, 0, 0.6, 7, 4), ref);
	EXPECT_EQ(c.correctedSHGC(0, 0, 0, 0.6, 2, 3), ref);
	EXPECT_NE(c.correctedSHGC(0, 0, 0, 0.6, 3, 4), ref);
	EXPECT_NE(c.correctedSHGC(0, 0, 0, 0.6, 2, 10), ref);
	// the angle factor reduces the value at normal incidence
	EXPECT_LT(ref, 0.6);
	EXPECT_GT(ref, 0.0);
}


// The standard climate database as the build ships it: measured data only, the default
// project's climate, and the three summer climate regions for the DIN 4108-2 assessment.
TEST(ClimateTest, StandardDatabase) {
	// An empty user directory keeps the listing to the shipped files.
	QTemporaryDir user;
	ASSERT_TRUE(user.isValid());
	MV::Climate climate;
	climate.parseClimateDataDir(MV_BINARY_DIR "/resources/DB_climate", user.path());
	const QStringList paths = climate.climateDataFilePaths();

	// The assessment mode offers the paths naming DIN4108_2, sorted by description; the region
	// follows from the path ("Region_A" ...) and, once loaded, from the city ("Region A" ...).
	QList<QPair<QString, QString> > offered;
	for (const QString & p : paths)
		if (p.contains("DIN4108_2"))
			offered << qMakePair(climate.description(p, "en"), p);
	// Pairs sort by description first and by path second. The loop below relies on this giving the
	// regions in the order A, B, C.
	std::sort(offered.begin(), offered.end());
	// region, reference station and its position
	const struct { const char * letter; const char * station; double latitude, longitude; } regions[] = {
		{ "A", "Rostock", 54.0878, 12.1412 },
		{ "B", "Potsdam", 52.3938, 13.0651 },
		{ "C", "Mannheim", 49.4902, 8.4637 },
	};
	ASSERT_EQ(offered.size(), 3);
	for (int k = 0; k < 3; ++k) {
		const QString letter = regions[k].letter;
		const QString & path = offered[k].second;
		SCOPED_TRACE(path.toStdString());
		EXPECT_TRUE(path.contains("Region_" + letter));
		// The path may name its own region and neither of the other two, since the region is taken
		// from the path.
		for (const QString & other : QStringList{"Region_A", "Region_B", "Region_C"})
			EXPECT_EQ(path.contains(other), other.endsWith(letter));
		const MV::ClimateLocationData * rec = climate.locationData(path);
		ASSERT_NE(rec, nullptr);
		EXPECT_EQ(rec->m_city, "Region " + letter);
		EXPECT_NEAR(rec->m_latitude, regions[k].latitude, 0.01);
		EXPECT_NEAR(rec->m_longitude, regions[k].longitude, 0.01);
		ASSERT_TRUE(climate.loadClimateData(path));
		const ARO::ClimateDataLoader & c = climate.m_solarRadiationModel.m_climateDataLoader;
		EXPECT_NE(c.m_comment.find(std::string("station ") + regions[k].station), std::string::npos) << c.m_comment;
	}

	// the default project's climate: the measured Potsdam year, the same data as region B
	const QString defaultPath = MV::Room().m_climateLocation;
	ASSERT_TRUE(paths.contains(defaultPath));
	ASSERT_TRUE(climate.loadClimateData(offered[1].second));
	// A copy, because the next load overwrites the loader's data in place.
	const std::vector<double> regionB = climate.m_solarRadiationModel.m_climateDataLoader.m_data[0];
	ASSERT_TRUE(climate.loadClimateData(defaultPath));
	const ARO::ClimateDataLoader & potsdam = climate.m_solarRadiationModel.m_climateDataLoader;
	EXPECT_EQ(potsdam.m_city, "Potsdam");
	EXPECT_EQ(potsdam.m_country, "Germany");
	EXPECT_NE(potsdam.m_source.find("TRY 2015 mean year"), std::string::npos) << potsdam.m_source;
	EXPECT_EQ(potsdam.m_data[0], regionB);

	// every shipped file: a whole year of measured data that names its source
	EXPECT_TRUE(paths.contains("North America/United States/California/San Francisco/"
							   "USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb"));
	for (const QString & p : paths) {
		SCOPED_TRACE(p.toStdString());
		ASSERT_TRUE(climate.loadClimateData(p));
		const ARO::ClimateDataLoader & c = climate.m_solarRadiationModel.m_climateDataLoader;
		EXPECT_EQ(c.m_data[ARO::ClimateDataLoader::TEMPERATURE].size(), 8760u);
		EXPECT_FALSE(c.m_source.empty());
		// The first letter is left out so that the search finds the word with a capital and with a
		// small one.
		EXPECT_EQ((c.m_source + c.m_comment).find("ynthetic"), std::string::npos);
		if (c.m_country == "Germany") {
			EXPECT_NE(c.m_comment.find("Source: Deutscher Wetterdienst (DWD)."), std::string::npos) << c.m_comment;
		}
	}
}
