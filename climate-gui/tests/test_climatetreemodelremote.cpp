/*
 * Tests the tree model that is built from a JSON catalogue of remote stations. station() and
 * catalogue() compose the JSON text, and update() turns it into levels for continent, country,
 * province and city with the stations below. The tests then walk down with firstCity() and
 * childNames() and compare texts, flags and order. The catalogue is passed as text or as a local
 * file. Indexes are taken only after the last successful update(), because each one resets the
 * model.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBitArray>
#include <QFile>

#include <ZEP_Path.h>

#include <AROGUI_ClimateTreeModelRemote.h>

#include "../../widgets/tests/AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using AROGUI::ClimateTreeModelRemote;

// The name fills both %1 places, so the file name follows from it. extra is inserted straight
// after the last field and therefore has to begin with a comma. Nothing is escaped: the texts must
// not contain quotes or backslashes.
QString station(const QString & name, const QString & country, const QString & province, const QString & city,
				const QString & extra = QString())
{
	return QStringLiteral("{\"name\":\"%1\",\"country\":\"%2\",\"province\":\"%3\",\"city\":\"%4\","
						  "\"filename\":\"%1.kvb\"%5}").arg(name, country, province, city, extra);
}

QString catalogue(const QStringList & stations) {
	return QLatin1Char('[') + stations.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString text(const ClimateTreeModelRemote & m, const QModelIndex & idx) {
	return m.data(idx, Qt::DisplayRole).toString();
}

// Column 0 suits the folder levels; to list stations pass 1, since their column 0 has no text.
QStringList childNames(const ClimateTreeModelRemote & m, const QModelIndex & parent, int column = 0) {
	QStringList names;
	for (int r = 0; r < m.rowCount(parent); ++r)
		names << text(m, m.index(r, column, parent));
	return names;
}

// Walks down the first child of each level: continent, country, province, city.
QModelIndex firstCity(const ClimateTreeModelRemote & m) {
	// The invalid index stands for the root, so four steps down end at a city. The tree has to
	// contain at least one station.
	QModelIndex idx;
	for (int level = 0; level < 4; ++level)
		idx = m.index(0, 0, idx);
	return idx;
}

} // namespace


TEST(ClimateTreeModelRemoteTest, EmptyTextsGiveEmptyTreeAfterCompletedReset) {
	ClimateTreeModelRemote m(AROGUI::Settings(), nullptr);
	// Both signals are counted because a reset that begins without ending would leave attached
	// views stuck.
	int aboutToReset = 0, reset = 0;
	QObject::connect(&m, &QAbstractItemModel::modelAboutToBeReset, [&]() { ++aboutToReset; });
	QObject::connect(&m, &QAbstractItemModel::modelReset, [&]() { ++reset; });
	for (const QString & t : {QString(), QStringLiteral("[]"), QStringLiteral("{\"a\":1}"), QStringLiteral("no json")}) {
		m.update(t, nullptr);
		EXPECT_EQ(m.rowCount(), 0) << t.toStdString();
	}
	EXPECT_EQ(aboutToReset, 4);
	EXPECT_EQ(reset, 4);
}


TEST(ClimateTreeModelRemoteTest, ContinentsCountriesAndOrder) {
	ClimateTreeModelRemote m(AROGUI::Settings(), nullptr);
	// The entries are deliberately out of order, so the expected order can only come from the
	// model.
	const QString cat = catalogue({
		station("S9", "XXQ", "", "Nowhere"),			// unknown country
		station("M", "ESP", "", "Madrid"),
		station("b", "DEU", "BY", "aachen"),
		station("a", "DEU", "BY", "Berlin"),
		station("A", "DEU", "BY", "Berlin"),
		QStringLiteral("{\"name\":\"bad\",\"elevation\":\"x\"}"),	// does not parse: skipped
	});
	m.update(cat, nullptr);
	m.update(cat, nullptr); // twice: same tree, no copies

	// Continents follow the order of their enumeration, not the alphabet, and appear only if they
	// have stations. "Somewhere" comes last although its station is first in the catalogue.
	ASSERT_EQ(childNames(m, QModelIndex()), QStringList({"Europe", "Africa", "Somewhere"}));
	const QModelIndex europe = m.index(0, 0);
	ASSERT_EQ(childNames(m, europe), QStringList({"Germany"}));
	const QModelIndex germany = m.index(0, 0, europe);
	const QModelIndex bayern = m.index(0, 0, germany);
	// The tree shows names, not codes: "DEU" became Germany and "BY" became Bayern.
	EXPECT_EQ(text(m, bayern), QStringLiteral("Bayern"));
	EXPECT_EQ(childNames(m, bayern), QStringList({"Berlin", "aachen"})); // case-sensitive order
	const QModelIndex berlin = m.index(0, 0, bayern);
	// Station names differing only in case are separate keys: both entries survive, capital letter
	// first.
	EXPECT_EQ(childNames(m, berlin, 1), QStringList({"A", "a"}));

	// unknown country: "Somewhere", empty country and province names
	const QModelIndex somewhere = m.index(2, 0);
	ASSERT_EQ(m.rowCount(somewhere), 1);
	const QModelIndex noCountry = m.index(0, 0, somewhere);
	EXPECT_TRUE(text(m, noCountry).isEmpty());
	EXPECT_TRUE(text(m, m.index(0, 0, noCountry)).isEmpty());

	// parent() walks back to the same rows
	const QModelIndex st = m.index(1, 1, berlin);
	EXPECT_EQ(m.parent(st), berlin);
	EXPECT_EQ(m.parent(berlin), bayern);
	EXPECT_EQ(m.parent(germany), europe);
	EXPECT_FALSE(m.parent(europe).isValid());
	EXPECT_FALSE(m.parent(QModelIndex()).isValid());
	// The city has two stations, so a row beyond them gives an invalid index.
	EXPECT_FALSE(m.index(5, 0, berlin).isValid());
}


// Both entries agree in country, province, city and name. The later one replaces the earlier, so
// there is one row, with the code "second".
TEST(ClimateTreeModelRemoteTest, DuplicateKeysKeepLaterStation) {
	ClimateTreeModelRemote m(AROGUI::Settings(), nullptr);
	m.update(catalogue({station("X", "DEU", "BY", "C", ",\"wmo_code\":\"first\""),
						station("X", "DEU", "BY", "C", ",\"wmo_code\":\"second\"")}), nullptr);
	const QModelIndex city = firstCity(m);
	ASSERT_EQ(m.rowCount(city), 1);
	AROGUI::StationInformation * s = m.stationFromIndex(m.index(0, 1, city));
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->m_wmoCode, QStringLiteral("second"));
	// The source is set by the model; the JSON has no field for it.
	EXPECT_EQ(s->m_climateSource, AROGUI::REMOTE_CATALOGUE);
}


TEST(ClimateTreeModelRemoteTest, ColumnsFlagsDataAndHeader) {
	AROGUI::Settings settings;
	settings.m_langId = QStringLiteral("de");
	ClimateTreeModelRemote m(settings, nullptr);
	m.update(catalogue({station("X", "DEU", "BY", "C",
		",\"contains_temperature\":true,\"contains_shortwave_radiation\":true,\"contains_rain\":true")}), nullptr);
	const QModelIndex city = firstCity(m);
	// Two steps up from the city: province, then country.
	const QModelIndex country = m.parent(m.parent(city));
	const QModelIndex st0 = m.index(0, 0, city);
	const QModelIndex st1 = m.index(0, 1, city);

	// The root reports two columns even though its children are continents; in the database model
	// a parent that holds only folders reports one.
	EXPECT_EQ(m.columnCount(QModelIndex()), 2);
	EXPECT_EQ(m.columnCount(city), 2);
	EXPECT_EQ(m.columnCount(country), 1);
	EXPECT_EQ(m.columnCount(st0), 1);

	EXPECT_FALSE(m.flags(country).testFlag(Qt::ItemIsSelectable));
	EXPECT_TRUE(m.flags(country).testFlag(Qt::ItemIsEnabled));
	EXPECT_TRUE(m.flags(st1).testFlag(Qt::ItemIsSelectable));
	EXPECT_EQ(m.flags(QModelIndex()), Qt::NoItemFlags);

	// Each station column serves one purpose: column 0 has markers but no text, column 1 has text
	// but no markers.
	EXPECT_FALSE(m.data(st0, Qt::DisplayRole).isValid());
	EXPECT_EQ(m.data(st1, Qt::DisplayRole).toString(), QStringLiteral("X"));
	EXPECT_FALSE(m.data(city, Qt::DecorationRole).isValid());
	EXPECT_FALSE(m.data(st1, Qt::DecorationRole).isValid());
	const QVariant deco = m.data(st0, Qt::DecorationRole);
	// The type is checked first, since toBitArray() on a variant of another type would just give
	// an empty array.
	ASSERT_EQ(deco.userType(), QMetaType::QBitArray);
	QBitArray expected(5);
	expected.setBit(0);
	expected.setBit(2); // rain alone is not shown
	EXPECT_EQ(deco.toBitArray(), expected);
	EXPECT_FALSE(m.data(st0, Qt::ToolTipRole).isValid());

	EXPECT_EQ(m.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("World"));
	EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

	AROGUI::StationInformation * s = m.stationFromIndex(st0);
	ASSERT_NE(s, nullptr);
	// The language of the settings is copied into each station during update().
	EXPECT_EQ(s->m_langId, QStringLiteral("de"));
	EXPECT_EQ(m.stationFromIndex(city), nullptr);
	EXPECT_EQ(m.stationFromIndex(QModelIndex()), nullptr);
}


TEST(ClimateTreeModelRemoteTest, ContinentNamesInOrder) {
	const QStringList expected({"Europe", "Asia", "Africa", "South Pacific", "South America", "North America",
								"Antarctica", "Somewhere"});
	for (int c = 0; c < expected.size(); ++c)
		EXPECT_EQ(ClimateTreeModelRemote::continentNames((AROGUI::Continents)c), expected[c]);
	// The names above use the values 0 to 7; the first value past them gives an empty text.
	EXPECT_TRUE(ClimateTreeModelRemote::continentNames((AROGUI::Continents)8).isEmpty());
}


TEST(ClimateTreeModelRemoteTest, UpdateFromFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	ClimateTreeModelRemote m(AROGUI::Settings(), nullptr);
	const QString path = dir.filePath(QStringLiteral("complete_climate.json"));
	{
		// The block closes the file, so its content is on disk before update() reads it.
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		// Written as UTF-8 with a non-ASCII name, so the check below also covers the decoding of
		// the file.
		f.write(catalogue({station(QString::fromUtf8("Zürich"), "DEU", "BY", "C")}).toUtf8());
	}
	m.update(ZEP::Path(path.toStdString()), nullptr);
	ASSERT_EQ(m.rowCount(), 1);
	EXPECT_EQ(text(m, m.index(0, 1, firstCity(m))), QString::fromUtf8("Zürich"));

	// a missing file leaves the model as it is
	m.update(ZEP::Path(dir.filePath(QStringLiteral("missing.json")).toStdString()), nullptr);
	// Differs from unusable text, which empties the tree: when the file cannot be found, the
	// stations loaded before remain.
	EXPECT_EQ(m.rowCount(), 1);
}
