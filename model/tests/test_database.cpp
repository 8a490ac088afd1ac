// The database: lookups, adding and deleting, construction calculations, the
// database files (built-in and user) and keeping user data that could not be read.

#include <set>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_StringUtils.h>

#include <MV_Database.h>
#include <MV_Directories.h>
#include <MV_Room.h>

#include "DatabaseTestUtils.h"

using dbtest::readTextFile;
using dbtest::writeTextFile;

namespace {

// The variable exists so that the call runs during static initialisation, before main starts the
// tests. GoogleTest takes ownership of the environment and deletes it, so nothing here may do so.
const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

// The position is the number of the item kind: 0 materials, 1 construction types, 2 windows, 3
// shading types. The tables further down index this array with their kind and compare the same
// number with the kind the database records, so the order must stay.
const char * const FILES[] = {"db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml"};

/*! Gives every test an empty user data directory. */
class DatabaseFiles : public testing::Test {
protected:
	void SetUp() override {
		m_userDir = dbtest::Environment::userDataDirOfTheTest();
		// A fatal failure here keeps the test body from running, so that no test writes into a
		// directory that is not its own.
		ASSERT_FALSE(m_userDir.isEmpty()) << Pavix::Directories::userDataDir().toStdString();
		// Removed at the start as well as in TearDown, because an aborted run may have left files
		// behind. The directory itself is not created again: a test that needs it before the first
		// write calls makeUserDir.
		QDir(m_userDir).removeRecursively();
		// the program creates the parents at start-up; the database creates only the last level
		QDir().mkpath(QFileInfo(m_userDir).absolutePath());
	}
	void TearDown() override {
		if (!m_userDir.isEmpty()) // an empty name would be the working folder
			QDir(m_userDir).removeRecursively();
	}
	QString userFile(const char * name) const { return m_userDir + "/" + name; }
	// A failed assertion leaves this helper only, not the test that called it.
	void makeUserDir() const { ASSERT_TRUE(QDir().mkpath(m_userDir)); }

	QString m_userDir;
};

// Builds a material for a test. Id 0 stands for a material without a number, which receives one
// when it is added to a database. Density and heat capacity default to 1000, where a test needs a
// valid item but not its values.
MV::Material material(unsigned int id, const QString & name, double lambda, double rho = 1000, double cT = 1000) {
	MV::Material m(name, lambda, rho, cT);
	m.m_id = id;
	return m;
}

// The two lists run in parallel: layer i consists of the material ids[i] and is d[i] metres thick.
MV::ConstructionType construction(std::vector<unsigned int> ids, std::vector<double> d) {
	MV::ConstructionType c;
	c.m_materialIds = ids;
	c.m_d = d;
	return c;
}

// Finds the copies made of a user file, named like the file with something in between and ".bak"
// at the end. The result holds bare file names, so callers put the directory in front before they
// read one.
QStringList backupsOf(const QString & fileName) {
	QFileInfo fi(fileName);
	return QDir(fi.absolutePath()).entryList({fi.fileName() + ".*.bak"}, QDir::Files);
}

} // namespace


// Both calculations run over the same layers but fail for different reasons. The U-value is 1 /
// (0.13 + sum of d / lambda + 0.04), so it needs a conductivity above 0. Mass and heat capacity
// per area are sums of d * rho and d * rho * cT, and do without it. Both need known materials and
// a thickness above 0.
TEST(ConstructionCalculations, UValueAndArealHeatCapacity) {
	MV::Database db;
	db.m_materials[1] = material(1, "A", 0.5, 1800, 1000);
	db.m_materials[2] = material(2, "NoConductivity", 0, 1800, 1000);
	db.m_materials[3] = material(3, "Insulation", 0.04, 20, 1450);

	// The flag ok speaks of the U-value alone. Whether the mass can be calculated follows from the
	// expected mass, see below.
	struct Case {
		std::vector<unsigned int> ids;
		std::vector<double> d;
		bool ok;
		double U;
		double mass;
		double cap;
	};
	// The first row by hand: 0.13 + 0.2 / 0.5 + 0.04 = 0.57 for the resistance, 0.2 * 1800 = 360
	// for the mass, and 360 * 1000 = 360000 for the heat capacity. In the third row 0.1 / 0.04 =
	// 2.5 comes from the insulation, which adds 0.1 * 20 = 2 to the mass and 2 * 1450 = 2900 to
	// the capacity.
	const Case cases[] = {
		{{1}, {0.2}, true, 1 / 0.57, 360, 360000},
		{{}, {}, true, 1 / 0.17, 0, 0},
		{{3, 1}, {0.1, 0.2}, true, 1 / (0.17 + 2.5 + 0.4), 2 + 360, 2900 + 360000},
		{{2}, {0.2}, false, 0, 360, 360000},	// conductivity 0: no U-value, mass is fine
		{{9}, {0.2}, false, 0, 0, 0},			// unknown material
		{{1}, {0}, false, 0, 0, 0},				// no thickness
	};
	for (const Case & c : cases) {
		MV::ConstructionType ct = construction(c.ids, c.d);
		// A value that no calculation can give. If it is still there after a failed call, the
		// function left its output argument alone, and callers may rely on that.
		double U = -1;
		EXPECT_EQ(ct.calculateUValue(U, &db, 0.13, 0.04), c.ok) << c.ids.size();
		if (c.ok) {
			EXPECT_NEAR(U, c.U, 1e-12);
		}
		else {
			EXPECT_EQ(U, -1);
		}
		double mass = -1, cap = -1;
		bool massOk = ct.calculateRhoCValue(mass, cap, &db);
		// An expected mass of 0 means failure, except for the construction without layers: its
		// mass really is 0 and the call succeeds.
		EXPECT_EQ(massOk, c.mass > 0 || c.ids.empty());
		if (massOk) {
			EXPECT_NEAR(mass, c.mass, 1e-9);
			EXPECT_NEAR(cap, c.cap, 1e-6);
		}
		else {
			EXPECT_EQ(mass, -1);
			EXPECT_EQ(cap, -1);
		}
	}
	EXPECT_NEAR(1 / 0.57, 1.754, 1e-3);

	// validity needs existing, valid materials and positive thicknesses
	EXPECT_TRUE(construction({}, {}).isValid(&db));
	EXPECT_TRUE(construction({1, 3}, {0.2, 0.1}).isValid(&db));
	EXPECT_FALSE(construction({0}, {0.2}).isValid(&db));
	// Conductivity 0 makes the material invalid, and with it the construction, although its mass
	// could be calculated above.
	EXPECT_FALSE(construction({2}, {0.2}).isValid(&db));
	EXPECT_FALSE(construction({1}, {0}).isValid(&db));
}


// Follows the rules by which an added item gets its number. A wished id is kept if it is free; a
// taken one, or the wish 0, gives the next free number after the counter of that kind. The
// counters of the kinds are independent of each other.
TEST(Database, IdNumbering) {
	MV::Database db;
	// Built-in ids, up to the last one below the user range.
	for (unsigned int id : {1u, 2u, 9999u}) {
		db.m_materials[id] = material(id, "B", 1);
		db.m_materials[id].m_builtin = true;
	}
	EXPECT_EQ(db.materialById(0), nullptr);
	MV::Material m = material(0, "New", 1);
	// The counter starts at 10000 and is raised before use, so the first user item gets 10001 and
	// 10000 itself is not handed out.
	EXPECT_EQ(db.addMaterial(m, 0), 10001u);
	// The number is also written into the object that was passed in, which is why the add
	// functions need a variable and not a temporary.
	EXPECT_EQ(m.m_id, 10001u);
	EXPECT_TRUE(db.m_modified);
	ASSERT_NE(db.materialById(10001), nullptr);
	EXPECT_FALSE(db.materialById(10001)->m_builtin);

	// a free wish survives, below the user range too; a taken one is renumbered
	MV::WindowType w1, w2;
	// The id 500 is free, so the wish is granted. It does not start the counter at 500: the next
	// window, which asks for the same id, gets 10001.
	EXPECT_EQ(db.addWindowType(w1, 500), 500u);
	EXPECT_EQ(db.addWindowType(w2, 500), 10001u);
	EXPECT_EQ(w2.m_id, 10001u);

	// the counter skips taken ids
	MV::ShadingType s;
	db.m_shadingTypes[10002] = MV::ShadingType("x", 0.5);
	db.m_shadingTypes[10002].m_id = 10002;
	// The counter says that 10001 was the last number, but 10002 is already in the map. Numbering
	// has to step over it and give 10003.
	db.m_lastShadingTypeId = 10001;
	EXPECT_EQ(db.addShadingType(s, 0), 10003u);
	// The second way to meet a taken number: the counter stands on 10003, which is in use, and the
	// next one is free.
	db.m_lastShadingTypeId = 10003;
	EXPECT_EQ(db.addShadingType(s, 0), 10004u);

	// the built-in flag: cleared for user-range materials only
	MV::Material builtinCopy = material(0, "Copy", 1);
	builtinCopy.m_builtin = true;
	// The item is stored as a user item, and the flag is cleared in the caller's object as well as
	// in the stored one.
	db.addMaterial(builtinCopy, 10050);
	EXPECT_FALSE(builtinCopy.m_builtin);
	EXPECT_FALSE(db.materialById(10050)->m_builtin);
	MV::ConstructionType ct;
	ct.m_builtin = true;
	unsigned int ctId = db.addConstructionType(ct, 10050);
	// Construction types differ from materials here: the flag stays as the caller set it, also in
	// the user range.
	EXPECT_TRUE(db.constructionById(ctId)->m_builtin);
	// Adding a type puts its user key into the set, even if the key is empty as it is here.
	// Rebuilding the set from the same content leaves it empty.
	EXPECT_EQ(db.m_constructionUserKeys1, QSet<QString>({""}));
	db.rebuildUserKeySets();
	EXPECT_TRUE(db.m_constructionUserKeys1.isEmpty());

	// reusing the id of a deleted project item makes it a user item
	MV::Material p = material(0, "P", 1);
	// Added as an item of a project and not as a built-in one, which records its id in
	// m_projectMaterialIds.
	db.addMaterialInternal(p, 20000, false, true);
	EXPECT_TRUE(db.m_projectMaterialIds.contains(20000));
	EXPECT_TRUE(db.deleteMaterial(20000));
	// Deleting the material does not take its id out of the set of project ids. The following
	// addMaterial has to do so; otherwise the new user item would still count as the project's and
	// would be left out of the user files.
	EXPECT_TRUE(db.m_projectMaterialIds.contains(20000));
	db.addMaterial(p, 20000);
	EXPECT_FALSE(db.m_projectMaterialIds.contains(20000));

	// copies are independent
	MV::Database copy = db;
	// A database is copied by value with its maps and counters, so adding to the copy must not
	// move the counter of the original.
	MV::Material c = material(0, "C", 1);
	copy.addMaterial(c, 0);
	EXPECT_EQ(copy.m_materials.size(), db.m_materials.size() + 1);
	EXPECT_NE(copy.m_lastMaterialId, db.m_lastMaterialId);
}


// A refused deletion returns false, keeps the item and does not mark the database as modified. The
// cases are a built-in material, a built-in window, ids that are not there, and id 0.
TEST(Database, DeletingMissingOrBuiltinItemsIsRefused) {
	dbtest::CapturingHandler h;
	MV::Database db;
	db.m_materials[3] = material(3, "B", 1);
	db.m_materials[3].m_builtin = true;
	db.m_windows[4] = MV::WindowType();
	db.m_windows[4].m_builtin = true;
	EXPECT_FALSE(db.deleteMaterial(3));
	EXPECT_FALSE(db.deleteMaterial(77));
	EXPECT_FALSE(db.deleteConstructionType(1));
	EXPECT_FALSE(db.deleteWindowType(4));
	EXPECT_FALSE(db.deleteShadingType(0));
	EXPECT_FALSE(db.m_modified);
	EXPECT_EQ(db.m_materials.size(), 1u);
	EXPECT_EQ(db.m_windows.size(), 1u);

	MV::ShadingType s;
	unsigned int id = db.addShadingType(s, 0);
	// Adding has already set the flag. It is reset so that the check after the deletion shows what
	// the deletion does.
	db.setModified(false);
	EXPECT_TRUE(db.deleteShadingType(id));
	EXPECT_TRUE(db.m_modified);
	EXPECT_EQ(db.shadingTypeById(id), nullptr);
}


TEST(Database, PlaceholdersAndDirectories) {
	EXPECT_EQ(MV::Database::invalidConstructionText(), "No Construction");
	EXPECT_EQ(MV::Database::noWindowText(), "No Window");
	EXPECT_EQ(MV::Database::invalidMaterialText(), "<select material>");
	EXPECT_EQ(MV::Database::noShadingText(), "No Shading");
	EXPECT_EQ(MV::USER_ID_START, 10000u);
	EXPECT_TRUE(MV::Directories::translationsDir("x").endsWith("/translations"));
	// An empty program name is replaced by "Morvane", so both calls must give the same directory.
	EXPECT_EQ(MV::Directories::translationsDir(""), MV::Directories::translationsDir("Morvane"));
	std::map<std::string, ZEP::Path> m = MV::Directories::placeholderMap();
	// The size is checked before the lookups below, because operator[] of a map adds a missing key
	// and would change it.
	EXPECT_EQ(m.size(), 5u);
	EXPECT_EQ(m["USER_DATA_DIR"].str(), m["LOGFILE_DIR"].str());
	EXPECT_EQ(m["TEMPORARY_DIR"].str(), "/tmp");
}


// Reads the files in the source tree directly and not through init, so that what is tested is
// their content and not the search for the installation. A new built-in item has to meet these
// rules: an id below the user range, a name in English and German, valid values, and layers whose
// materials exist.
TEST(BuiltinDatabase, ItemsAreCompleteAndValid) {
	dbtest::CapturingHandler h;
	const QString dir = QString(MV_SOURCE_DIR) + "/resources/";
	MV::Database db;
	EXPECT_TRUE(db.readDBMaterials(dir + "db_materials.xml"));
	EXPECT_TRUE(db.readDBConstructions(dir + "db_constructions.xml"));
	EXPECT_TRUE(db.readDBShadingTypes(dir + "db_shadingTypes.xml"));
	EXPECT_TRUE(db.readDBWindows(dir + "db_windows.xml"));
	// The readers report a bad item and go on, so their return values are not enough: the counts
	// of errors and warnings have to be 0 as well.
	EXPECT_EQ(h.count(ZEP::MT_ERROR), 0);
	EXPECT_EQ(h.count(ZEP::MT_WARNING), 0);
	// Lower bounds, so that adding built-in items does not break the test, while a file that is
	// read only in part does.
	EXPECT_GE(db.m_materials.size(), 30u);
	EXPECT_GE(db.m_constructions.size(), 15u);
	EXPECT_GE(db.m_windows.size(), 8u);
	EXPECT_GE(db.m_shadingTypes.size(), 6u);

	auto checkNames = [](const MV::AbstractDatabaseItem & item) {
		EXPECT_LT(item.m_id, MV::USER_ID_START);
		EXPECT_FALSE(item.name("en").isEmpty()) << item.m_id;
		EXPECT_FALSE(item.name("de").isEmpty()) << item.m_id;
	};
	for (const auto & p : db.m_materials) {
		checkNames(p.second);
		EXPECT_TRUE(p.second.isValid()) << p.first;
	}
	for (const auto & p : db.m_constructions) {
		checkNames(p.second);
		EXPECT_FALSE(p.second.m_materialIds.empty()) << p.first;
		// Names the missing material for each layer. The validity check after it would only say
		// that the construction is invalid.
		for (unsigned int id : p.second.m_materialIds)
			EXPECT_NE(db.materialById(id), nullptr) << "construction " << p.first << " material " << id;
		EXPECT_TRUE(p.second.isValid(&db)) << p.first;
		// With the surface resistances 0.13 and 0.04 the result has to lie in a plausible range. A
		// thickness given in centimetres instead of metres would leave it: 0.2 m of a material
		// with lambda 0.5 gives 1.75, but 20 m gives about 0.02.
		double U = 0;
		EXPECT_TRUE(p.second.calculateUValue(U, &db, 0.13, 0.04));
		EXPECT_GT(U, 0.1) << p.first;
		EXPECT_LT(U, 3.5) << p.first;
	}
	for (const auto & p : db.m_windows) {
		checkNames(p.second);
		EXPECT_TRUE(p.second.isValid()) << p.first;
		// The angle dependence is interpolated, which takes at least two points.
		EXPECT_GE(p.second.m_relativeSHGC.size(), 2u) << p.first;
	}
	for (const auto & p : db.m_shadingTypes) {
		checkNames(p.second);
		EXPECT_TRUE(p.second.isValid()) << p.first;
	}
	// the items of the demonstration room
	for (unsigned int id : {7u, 9u, 11u})
		EXPECT_NE(db.constructionById(id), nullptr) << id;
	EXPECT_NE(db.windowById(5), nullptr);
	EXPECT_NE(db.shadingTypeById(2), nullptr);
	// Ends the test if the type is missing, as the next line follows the pointer.
	ASSERT_NE(db.constructionById(7), nullptr);
	EXPECT_EQ(db.constructionById(7)->m_constructionKind, MV::ConstructionType::CK_OUTER_WALL);
}


// The user directory does not exist at this point, as SetUp creates only its parent. init has to
// treat that as an empty user database: no error, no change to save, and the counter at the start
// of the user range.
TEST_F(DatabaseFiles, InitLoadsInstalledFilesAsBuiltin) {
	dbtest::CapturingHandler h;
	MV::Database db;
	db.init();
	EXPECT_GE(db.m_materials.size(), 30u);
	EXPECT_NE(db.constructionById(7), nullptr);
	for (const auto & p : db.m_constructions)
		EXPECT_TRUE(p.second.m_builtin);
	for (const auto & p : db.m_windows)
		EXPECT_TRUE(p.second.m_builtin);
	EXPECT_FALSE(db.m_modified);
	EXPECT_EQ(db.m_lastMaterialId, MV::USER_ID_START);
	EXPECT_EQ(h.count(ZEP::MT_ERROR), 0);
	MV::Material m;
	EXPECT_EQ(db.addMaterial(m, 0), 10001u);
	// One progress message for each of the two directories shows that each was read once, the
	// installed files and the user's.
	EXPECT_EQ(h.count(ZEP::MT_PROGRESS, "Reading databases from DB dir"), 1);
	EXPECT_EQ(h.count(ZEP::MT_PROGRESS, "Reading databases from user DB dir"), 1);
}


TEST_F(DatabaseFiles, WriteThenReadEveryFile) {
	MV::Database db;
	db.init();
	// Taken before anything is added, so that the count after reading back does not depend on how
	// many materials are shipped.
	const std::size_t builtinMaterials = db.m_materials.size();

	MV::Material m = material(0, "en:User stone|de:Nutzerstein", 1.7, 2200, 900);
	// The points of the sorption isotherm, relative humidity first. The one at 0.92 equals what
	// the reader derives from the value at 0.8, 10 / 0.8 * 0.92 = 11.5, so the isotherm has the
	// same points whether that point is written or derived again.
	m.init({0, 0.8, 0.92, 1}, {0, 10, 11.5, 20});
	m.setTextString(MV::Material::COMMENT, "en:c|de:k");
	unsigned int mId = db.addMaterial(m, 0);
	MV::Material low = material(0, "Low id", 0.3);
	// A user item with an id below the user range. What decides whether it is written is its flag,
	// not its number, so it has to come back under 500.
	db.addMaterial(low, 500);
	// One layer of the new user material and one of the built-in material 1, so that the type read
	// back refers into both databases.
	MV::ConstructionType ct = construction({mId, 1}, {0.3, 0.02});
	ct.setNameString("en:User wall|de:Nutzerwand");
	ct.m_userKey1 = "Key A";
	ct.m_constructionKind = MV::ConstructionType::CK_FLAT_ROOF;
	unsigned int ctId = db.addConstructionType(ct, 0);
	MV::WindowType w("en:User window|de:Nutzerfenster", 0.75, 0.5, 1.1);
	w.m_relativeSHGC.setValues({0, 45, 90}, {1, 0.9, 0});
	w.m_userKey = "WK";
	w.m_glazingKind = MV::WindowType::GK_TRIPLE_GLAZING;
	unsigned int wId = db.addWindowType(w, 0);
	MV::ShadingType s("en:User blind|de:Nutzerjalousie", 0.2);
	unsigned int sId = db.addShadingType(s, 10007);
	// project items stay out of the files
	MV::ShadingType proj("Project", 0.4);
	// Added after the user's blind. It may neither appear in the file nor raise the id recorded in
	// its root element, which stays at 10007.
	db.addShadingTypeInternal(proj, 0, false, true);

	ASSERT_TRUE(db.writeDatabase());
	// the root records the highest id handed out
	EXPECT_NE(readTextFile(userFile("db_windows.xml")).indexOf("<WindowList lastId=\"10001\">"), -1);
	EXPECT_NE(readTextFile(userFile("db_shadingTypes.xml")).indexOf("<ShadingTypeList lastId=\"10007\">"), -1);
	EXPECT_EQ(readTextFile(userFile("db_shadingTypes.xml")).indexOf("Project"), -1);
	EXPECT_EQ(readTextFile(userFile("db_materials.xml")).indexOf("Stahlbeton"), -1); // no built-in item

	MV::Database back;
	back.init();
	EXPECT_FALSE(back.m_modified);
	// Two more than the built-in ones: the stone and the material with the low id.
	EXPECT_EQ(back.m_materials.size(), builtinMaterials + 2);
	ASSERT_NE(back.materialById(mId), nullptr);
	EXPECT_TRUE(*back.materialById(mId) == m);
	EXPECT_FALSE(back.materialById(mId)->m_builtin);
	// Compared on its own, in addition to the equality of the whole item.
	EXPECT_EQ(back.materialById(mId)->m_comment, m.m_comment);
	ASSERT_NE(back.materialById(500), nullptr);
	ASSERT_NE(back.constructionById(ctId), nullptr);
	EXPECT_TRUE(*back.constructionById(ctId) == ct);
	EXPECT_EQ(back.constructionById(ctId)->m_constructionKind, MV::ConstructionType::CK_FLAT_ROOF);
	// The set of user keys is not stored in a file of its own; reading the types has to fill it.
	EXPECT_TRUE(back.m_constructionUserKeys1.contains("Key A"));
	ASSERT_NE(back.windowById(wId), nullptr);
	EXPECT_TRUE(*back.windowById(wId) == w);
	EXPECT_EQ(back.windowById(wId)->m_relativeSHGC.y(), w.m_relativeSHGC.y());
	EXPECT_EQ(back.windowById(wId)->m_glazingKind, MV::WindowType::GK_TRIPLE_GLAZING);
	EXPECT_TRUE(back.m_windowUserKeys.contains("WK"));
	ASSERT_NE(back.shadingTypeById(sId), nullptr);
	EXPECT_TRUE(*back.shadingTypeById(sId) == s);
	EXPECT_EQ(back.shadingTypeById(proj.m_id), nullptr);
	// After reading, the counter stands on the highest id in the file, so the next window goes on
	// from there. The low id 500 does not pull it back.
	EXPECT_EQ(back.m_lastMaterialId, mId);
	EXPECT_EQ(back.m_lastShadingTypeId, 10007u);

	// the built-in items themselves survive writing and reading too
	MV::Database all = back;
	// With the flag cleared the built-in items count as the user's and are written. This sends the
	// whole shipped content through the writer and the reader.
	for (auto & p : all.m_materials) p.second.m_builtin = false;
	for (auto & p : all.m_constructions) p.second.m_builtin = false;
	for (auto & p : all.m_windows) p.second.m_builtin = false;
	for (auto & p : all.m_shadingTypes) p.second.m_builtin = false;
	ASSERT_TRUE(all.writeDatabase());
	MV::Database again;
	const QString dir = m_userDir + "/";
	// Read one by one into an empty database and not with init: init would load the installed
	// items first, and the items in these files would be dropped because their ids are taken.
	EXPECT_TRUE(again.readDBMaterials(dir + FILES[0]));
	EXPECT_TRUE(again.readDBConstructions(dir + FILES[1]));
	EXPECT_TRUE(again.readDBWindows(dir + FILES[2]));
	EXPECT_TRUE(again.readDBShadingTypes(dir + FILES[3]));
	ASSERT_EQ(again.m_materials.size(), all.m_materials.size());
	for (const auto & p : all.m_materials)
		EXPECT_TRUE(*again.materialById(p.first) == p.second) << p.first;
	ASSERT_EQ(again.m_constructions.size(), all.m_constructions.size());
	for (const auto & p : all.m_constructions)
		EXPECT_TRUE(*again.constructionById(p.first) == p.second) << p.first;
	ASSERT_EQ(again.m_windows.size(), all.m_windows.size());
	for (const auto & p : all.m_windows) {
		EXPECT_TRUE(*again.windowById(p.first) == p.second) << p.first;
		EXPECT_EQ(again.windowById(p.first)->m_relativeSHGC.x(), p.second.m_relativeSHGC.x());
	}
	ASSERT_EQ(again.m_shadingTypes.size(), all.m_shadingTypes.size());
}


TEST_F(DatabaseFiles, ItemNamesWithSeparatorsSurviveTheUserFiles) {
	MV::Database db;
	db.init();
	// The numbers under which one set of names was stored, one for each kind. The entry at
	// position k belongs to names[k].
	struct Ids { unsigned int material, construction, window, shading; };
	std::vector<Ids> ids;
	const std::vector<QMap<QString, QString>> names = dbtest::namesWithSeparators();
	for (const QMap<QString, QString> & n : names) {
		MV::Material m = material(0, "x", 0.5);
		// The maps are set directly. Passing the texts as one string of the form "en:...|de:..."
		// would split them at the very separators the test is about.
		m.m_names = n;
		m.m_source = n;
		Ids i;
		i.material = db.addMaterial(m, 0);
		MV::ConstructionType ct = construction({i.material}, {0.2});
		ct.m_names = n;
		i.construction = db.addConstructionType(ct, 0);
		MV::WindowType w;
		w.m_names = n;
		i.window = db.addWindowType(w, 0);
		MV::ShadingType s;
		s.m_names = n;
		i.shading = db.addShadingType(s, 0);
		ids.push_back(i);
	}
	ASSERT_TRUE(db.writeDatabase());

	MV::Database back;
	back.init();
	for (std::size_t k = 0; k < ids.size(); ++k) {
		const QMap<QString, QString> & n = names[k];
		// Names the set of texts in a failure message, as the loop runs the same checks for each
		// of them.
		SCOPED_TRACE(dbtest::describe(n));
		ASSERT_NE(back.materialById(ids[k].material), nullptr);
		EXPECT_EQ(back.materialById(ids[k].material)->m_names, n);
		EXPECT_EQ(back.materialById(ids[k].material)->m_source, n);
		ASSERT_NE(back.constructionById(ids[k].construction), nullptr);
		EXPECT_EQ(back.constructionById(ids[k].construction)->m_names, n);
		ASSERT_NE(back.windowById(ids[k].window), nullptr);
		EXPECT_EQ(back.windowById(ids[k].window)->m_names, n);
		ASSERT_NE(back.shadingTypeById(ids[k].shading), nullptr);
		EXPECT_EQ(back.shadingTypeById(ids[k].shading)->m_names, n);
	}
}


// Every number of every user database file reads back as the double that was written.
TEST_F(DatabaseFiles, NumbersKeepEveryDigitThroughTheUserFiles) {
	using dbtest::sameBits;
	MV::Database db;
	db.init();
	// Remembers the value written together with the ids, so that the loop after reading knows what
	// to expect for each item.
	struct Ids { double v; unsigned int material, construction, window, shading; };
	std::vector<Ids> ids;
	for (double v : dbtest::numbersWithEveryDigit()) {
		// The same number goes into conductivity, density and heat capacity here, and into further
		// fields below, so that each attribute meets every value of the list.
		MV::Material m = material(0, "Stone", v, v, v);
		m.m_mu = v;
		m.m_HPCM = v;
		m.m_TPCMLow = v;
		Ids i;
		i.v = v;
		i.material = db.addMaterial(m, 0);
		// The tested number is the thickness of the first layer; the second layer has a plain one,
		// so that the first is seen to be kept apart from it.
		MV::ConstructionType ct = construction({i.material, 1}, {v, 0.1});
		i.construction = db.addConstructionType(ct, 0);
		MV::WindowType w("Window", v, v, v);
		i.window = db.addWindowType(w, 0);
		MV::ShadingType s("Blind", v);
		i.shading = db.addShadingType(s, 0);
		ids.push_back(i);
	}
	ASSERT_TRUE(db.writeDatabase());

	MV::Database back;
	back.init();
	for (const Ids & i : ids) {
		SCOPED_TRACE(ZEP::shortest_exact_string(i.v));
		const MV::Material * m = back.materialById(i.material);
		const MV::ConstructionType * ct = back.constructionById(i.construction);
		const MV::WindowType * w = back.windowById(i.window);
		const MV::ShadingType * s = back.shadingTypeById(i.shading);
		// Fails before the pointers are used in the list below.
		ASSERT_TRUE(m != nullptr && ct != nullptr && w != nullptr && s != nullptr);
		for (double read : {m->m_lambda, m->m_rho, m->m_cT, m->m_mu, m->m_HPCM, m->m_TPCMLow, ct->m_d.at(0),
							w->m_uValue, w->m_shgc, w->m_frameFactor, s->m_shadingFactor})
			EXPECT_TRUE(sameBits(read, i.v)) << ZEP::shortest_exact_string(read);
	}
	// A whole number with seven digits is written in full. A form limited to six digits would turn
	// it into 1e+07.
	EXPECT_NE(readTextFile(userFile("db_windows.xml")).indexOf("U=\"9999999\""), -1);
}


TEST_F(DatabaseFiles, OnlyBuiltinAndProjectItemsGiveEmptyFiles) {
	MV::Database db;
	db.init();
	MV::Material p = material(0, "Project", 1);
	// Added as an item of a project, so the user's file has to stay without items.
	db.addMaterialInternal(p, 0, false, true);
	ASSERT_TRUE(db.writeDatabase());
	const QString content = readTextFile(userFile("db_materials.xml"));
	EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << content.toStdString();
	// The root element is empty and carries no lastId: the number the project's material received
	// did not reach this file and is not recorded in it.
	EXPECT_NE(content.indexOf("<MaterialList/>"), -1) << content.toStdString();
	EXPECT_NE(readTextFile(userFile("db_windows.xml")).indexOf("<WindowList/>"), -1);
}


// The root element of a file records the highest id its kind ever handed out, and a window
// that reads it numbers above that. A file without the record reads as before; a record that
// is no whole number in range is said, naming the file, and ignored.
TEST_F(DatabaseFiles, TheHighestIdHandedOutIsReadFromTheRootElement) {
	// One attribute text for the root elements, the id that the next added item must get, and
	// whether the attribute is complained about. Each file holds one item with the id 10005, so
	// 10006 is the answer whenever the attribute does not count.
	struct Case {
		const char *	attribute;
		unsigned int	next;
		bool			warned;
	};
	// The larger of the recorded id and the highest id held decides: 10020 gives 10021, while
	// 10001 is below 10005 and gives 10006. A text with a sign, a leading blank, no digits or a
	// number above 2147483647 is not used. In the fourth row the highest number is recorded as
	// handed out, so no id is left.
	const Case cases[] = {
		{"", 10006, false},
		{" lastId='10020'", 10021, false},
		{" lastId='10001'", 10006, false},
		{" lastId='2147483647'", 0, false}, // every id handed out: nothing is added
		{" lastId='abc'", 10006, true},
		{" lastId='-3'", 10006, true},
		{" lastId=''", 10006, true},
		{" lastId=' 10020'", 10006, true},
		{" lastId='2147483648'", 10006, true},
		{" lastId='99999999999999999999'", 10006, true},
	};
	makeUserDir();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.attribute);
		const QByteArray a = c.attribute;
		writeTextFile(userFile("db_materials.xml"),
			"<MaterialList" + a + "><Material id='10005' name='A' lambda='1' rho='1' cT='1'/></MaterialList>");
		writeTextFile(userFile("db_constructions.xml"), "<ConstructionTypeList" + a
			+ "><ConstructionType id='10005' name='A'><Layers/></ConstructionType></ConstructionTypeList>");
		writeTextFile(userFile("db_windows.xml"),
			"<WindowList" + a + "><WindowType id='10005' name='W' f='1' g='0.5' U='1'/></WindowList>");
		writeTextFile(userFile("db_shadingTypes.xml"),
			"<ShadingTypeList" + a + "><ShadingType id='10005' name='S' z='0.5'/></ShadingTypeList>");
		dbtest::CapturingHandler h;
		MV::Database db;
		db.init();
		// An unusable attribute gives a warning, but the items were read completely, so the file
		// must not be marked as incomplete and needs no backup.
		EXPECT_TRUE(db.m_incompleteUserFiles.isEmpty());
		MV::Material m;
		MV::ConstructionType ct;
		MV::WindowType w;
		MV::ShadingType s;
		EXPECT_EQ(db.addMaterial(m, 0), c.next);
		EXPECT_EQ(db.addConstructionType(ct, 0), c.next);
		EXPECT_EQ(db.addWindowType(w, 0), c.next);
		EXPECT_EQ(db.addShadingType(s, 0), c.next);
		// The same attribute stands in four files, so there are four warnings; the next check
		// picks out the one for the windows by its path.
		EXPECT_EQ(h.count(ZEP::MT_WARNING, "the attribute 'lastId'"), c.warned ? 4 : 0);
		EXPECT_EQ(h.count(ZEP::MT_WARNING, userFile("db_windows.xml").toStdString() + "': the attribute"),
				  c.warned ? 1 : 0);
	}
	// what the writer records, the reader takes: every id the file held, also when its items
	// are deleted, and none that never reached it
	MV::Database db;
	// The files are those of the last case: one item with the id 10005 and an attribute that is
	// ignored.
	db.init();
	MV::Material m;
	// The id 10030 is handed out and its item deleted before anything is written, so no file has
	// seen it. The id 10005 was in the file. The writer must therefore record 10005 and not 10030.
	ASSERT_EQ(db.addMaterial(m, 10030), 10030u);
	ASSERT_TRUE(db.deleteMaterial(10030));
	ASSERT_TRUE(db.deleteMaterial(10005));
	ASSERT_TRUE(db.writeDatabase());
	EXPECT_NE(readTextFile(userFile("db_materials.xml")).indexOf("<MaterialList lastId=\"10005\"/>"), -1)
		<< readTextFile(userFile("db_materials.xml")).toStdString();
	MV::Database back;
	back.init();
	EXPECT_TRUE(back.m_incompleteUserFiles.isEmpty());
	// The list is empty now, and 10005 is still not given out a second time.
	EXPECT_EQ(back.addMaterial(m, 0), 10006u);
}


// At the top of the id range: an item whose id no other could follow is not read, as one with
// id 0, and the file and the item are named; numbering stops at the highest id instead of
// wrapping, and a kind without an id left adds nothing and says so; what is written then, the
// next window reads without a word.
TEST_F(DatabaseFiles, IdsAtTheTopOfTheRangeNeverWrap) {
	// Each case puts an item "Top" beside an ordinary one with the id 10005. If Top is refused,
	// numbering goes on after 10005 with 10006. If Top has the id 2147483646, one number is left,
	// and after it the result is 0. In the last case Top itself is harmless, and the recorded id
	// alone uses up the range.
	const struct Case {
		const char *				name;
		const char *				root;	// attributes of the root elements
		const char *				topId;	// id of the item "Top" beside an item 10005
		bool						topRead;
		std::vector<unsigned int>	adds;	// what automatic numbering gives, in turn (0: nothing added)
	} cases[] = {
		{"an id without successor", "", "4294967295", false, {10006, 10007}},
		{"an id beyond the range", "", "2147483648", false, {10006}},
		{"the highest id", "", "2147483647", true, {0, 0}},
		{"one below the highest", "", "2147483646", true, {2147483647, 0}},
		{"the highest id recorded as handed out", " lastId='2147483647'", "10009", true, {0}},
	};
	makeUserDir();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QByteArray root = c.root;
		const QByteArray top = c.topId;
		// The cases share one user directory, so the files and backups of the previous one are
		// removed first.
		for (const char * f : FILES)
			QFile::remove(userFile(f));
		for (const QString & backup : QDir(m_userDir).entryList({"*.bak"}, QDir::Files))
			QFile::remove(m_userDir + "/" + backup);
		writeTextFile(userFile("db_materials.xml"), "<MaterialList" + root + "><Material id='10005' name='A' "
			"lambda='1' rho='1' cT='1'/><Material id='" + top + "' name='Top' lambda='1' rho='1' cT='1'/></MaterialList>");
		writeTextFile(userFile("db_constructions.xml"), "<ConstructionTypeList" + root + "><ConstructionType "
			"id='10005' name='A'><Layers/></ConstructionType><ConstructionType id='" + top + "' name='Top'><Layers/>"
			"</ConstructionType></ConstructionTypeList>");
		writeTextFile(userFile("db_windows.xml"), "<WindowList" + root + "><WindowType id='10005' name='A' f='1' "
			"g='0.5' U='1'/><WindowType id='" + top + "' name='Top' f='1' g='0.5' U='1'/></WindowList>");
		writeTextFile(userFile("db_shadingTypes.xml"), "<ShadingTypeList" + root + "><ShadingType id='10005' "
			"name='A' z='0.5'/><ShadingType id='" + top + "' name='Top' z='0.5'/></ShadingTypeList>");
		dbtest::CapturingHandler h;
		MV::Database db;
		db.init();
		// Converted through a 64-bit type, because 4294967295 does not fit into a signed 32-bit
		// number.
		const unsigned int topId = static_cast<unsigned int>(top.toULongLong());
		EXPECT_EQ(db.materialById(topId) != nullptr, c.topRead);
		EXPECT_EQ(db.constructionById(topId) != nullptr, c.topRead);
		EXPECT_EQ(db.windowById(topId) != nullptr, c.topRead);
		EXPECT_EQ(db.shadingTypeById(topId) != nullptr, c.topRead);
		// The item is refused in four files, one for each kind, and each of them counts as
		// incomplete.
		EXPECT_EQ(db.m_incompleteUserFiles.size(), c.topRead ? 0 : 4);
		// The beginning of the warning up to the file name. The first count takes the four files
		// together, the second makes sure that the one about the windows names its own path.
		const std::string refused = "ID " + top.toStdString() + " ('Top') in database file '";
		EXPECT_EQ(h.count(ZEP::MT_WARNING, refused), c.topRead ? 0 : 4);
		EXPECT_EQ(h.count(ZEP::MT_WARNING, refused + userFile("db_windows.xml").toStdString()), c.topRead ? 0 : 1);
		EXPECT_EQ(h.count(ZEP::MT_WARNING, "the attribute 'lastId'"), 0);

		for (unsigned int expected : c.adds) {
			// Reset in each round, so that the flag shows whether these four additions changed
			// something.
			db.setModified(false);
			// The sum over the four kinds. It has to grow by four, or not at all if no number is
			// left.
			const std::size_t held = db.m_materials.size() + db.m_constructions.size() + db.m_windows.size()
				+ db.m_shadingTypes.size();
			// The handler keeps the messages of earlier rounds, so the new errors are the
			// difference to this count.
			const int errors = h.count(ZEP::MT_ERROR, "every id up to 2147483647 is taken or was handed out");
			MV::Material m;
			MV::ConstructionType ct;
			MV::WindowType w;
			MV::ShadingType s;
			EXPECT_EQ(db.addMaterial(m, 0), expected);
			EXPECT_EQ(db.addConstructionType(ct, 0), expected);
			EXPECT_EQ(db.addWindowType(w, 0), expected);
			EXPECT_EQ(db.addShadingType(s, 0), expected);
			// An item that was not added is left with id 0, which means no number.
			EXPECT_EQ(w.m_id, expected);
			EXPECT_EQ(db.m_modified, expected != 0);
			EXPECT_EQ(db.m_materials.size() + db.m_constructions.size() + db.m_windows.size()
				+ db.m_shadingTypes.size(), held + (expected != 0 ? 4 : 0));
			EXPECT_EQ(h.count(ZEP::MT_ERROR, "every id up to 2147483647 is taken or was handed out"),
					  errors + (expected != 0 ? 0 : 4));
			// A refused item must not end up in the map under the number 0.
			EXPECT_EQ(db.materialById(0), nullptr);
		}
		// the next window reads what this one writes without a word, and numbers on from it
		const unsigned int next = c.adds.back() == 0 ? 0 : c.adds.back() + 1;
		// The last round may have added nothing and left the flag false. It is set by hand so that
		// each case writes a database that counts as changed.
		db.setModified(true);
		ASSERT_TRUE(db.writeDatabase());
		dbtest::CapturingHandler again;
		MV::Database back;
		back.init();
		EXPECT_TRUE(back.m_incompleteUserFiles.isEmpty());
		EXPECT_EQ(again.count(ZEP::MT_WARNING), 0);
		MV::WindowType w;
		EXPECT_EQ(back.addWindowType(w, 0), next);
		MV::Material m;
		EXPECT_EQ(back.addMaterial(m, 0), next);
	}

	// a wish beyond the range is numbered as none; an item of a project gets no id 0
	for (const char * f : FILES)
		QFile::remove(userFile(f));
	MV::Database db;
	db.init();
	MV::WindowType w;
	// A wish above the highest allowed id is treated like no wish, so the first free user number
	// is given.
	EXPECT_EQ(db.addWindowType(w, 4294967295u), MV::USER_ID_START + 1);
	// The highest id itself is allowed if someone asks for it.
	EXPECT_EQ(db.addWindowType(w, 2147483647u), 2147483647u);
	// Pretends that the last number was handed out, so that from here on a material can be added
	// only under an id that is free and asked for.
	db.m_lastMaterialId = MV::MAX_ITEM_ID;
	MV::Material p = material(0, "Of the project", 1);
	const std::size_t held = db.m_materials.size();
	// The id wished for is taken and there is no other one to give. The result is 0, and neither
	// the map nor the set of project ids may have changed.
	EXPECT_EQ(db.importProjectMaterial(p, 1), 0u); // a built-in id, taken
	EXPECT_EQ(db.m_materials.size(), held);
	EXPECT_TRUE(db.m_projectMaterialIds.isEmpty());
	// what cannot be copied into the user items stays the project's, and so does a type with its layer
	ASSERT_EQ(db.importProjectMaterial(p, 20000), 20000u);
	// A wall of the project with a built-in layer and a layer of the project's own material.
	MV::ConstructionType wall = construction({1, 20000}, {0.2, 0.1});
	const unsigned int wallId = db.importProjectConstructionType(wall, 20000);
	MV::Database::PersistedItems stored;
	// To keep the wall as a user item its material would have to become one too, under a new
	// number, and there is none left. The call fails as a whole: no id is reported as stored, and
	// both items still belong to the project.
	EXPECT_FALSE(db.persistProjectItems({MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::IT_ConstructionType,
																	 wallId, "wall")}, &stored));
	for (const auto & ids : stored.m_ids)
		EXPECT_TRUE(ids.isEmpty());
	EXPECT_TRUE(db.isProjectMaterial(20000));
	EXPECT_TRUE(db.isProjectConstructionType(wallId));
	// The one extra material is the project's own from the import above; the failed attempt left
	// no copy behind.
	EXPECT_EQ(db.m_materials.size(), held + 1);
}


TEST_F(DatabaseFiles, ReadingBrokenDroppedAndNumberedItems) {
	makeUserDir();
	dbtest::CapturingHandler h;
	// the third material lacks a value
	writeTextFile(userFile("db_materials.xml"),
		"<MaterialList><Material id='10005' name='A' lambda='1' rho='1' cT='1'/>"
		"<Material id='10002' name='B' lambda='1' rho='1' cT='1'/>"
		"<Material id='10009' name='C' rho='1' cT='1'/>"
		"<Material id='10010' name='D' lambda='1' rho='1' cT='1'/></MaterialList>");
	// broken XML after two construction types; the errors of this reader are reported too
	writeTextFile(userFile("db_constructions.xml"),
		"<ConstructionTypeList><ConstructionType id='10001' name='A'><Layers/></ConstructionType>"
		"<ConstructionType id='10002' name='B'/><ConstructionType id='10003' name='C'><Layers></ConstructionType>"
		"</ConstructionTypeList>");
	// id 0 and a built-in id are dropped with a warning
	writeTextFile(userFile("db_windows.xml"),
		"<WindowList><Group><WindowType id='0' name='Zero' f='1' g='0.5' U='1'/>"
		"<WindowType id='5' name='Clash' f='1' g='0.5' U='1'/>"
		"<WindowType id='12000' name='Fine' f='1' g='0.5' U='1'/></Group></WindowList>");
	// The blind lacks the attribute z, so its reader refuses it.
	writeTextFile(userFile("db_shadingTypes.xml"), "<ShadingTypeList><ShadingType id='3' name='S'/></ShadingTypeList>");

	MV::Database db;
	db.init();
	// Two good materials stand before the one without conductivity and one stands after it. All
	// three have to be there, as a value that cannot be read costs its own item only.
	EXPECT_NE(db.materialById(10005), nullptr);
	EXPECT_NE(db.materialById(10002), nullptr);
	EXPECT_EQ(db.materialById(10009), nullptr);
	// the one after it is read
	EXPECT_NE(db.materialById(10010), nullptr);
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "Material with ID 10009 ('C') in database file '"
					  + userFile("db_materials.xml").toStdString()
					  + "' near line 1 is not read: Invalid value for attribute 'lambda'."), 1);
	// The reason on its own is counted too, so that the same failure is not reported a second time
	// in another message.
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "Invalid value for attribute 'lambda'."), 1);
	// The highest id read is that of the item after the bad one, so the next number is 10011.
	EXPECT_EQ(db.m_lastMaterialId, 10010u);
	MV::Material next;
	EXPECT_EQ(db.addMaterial(next, 0), 10011u);

	EXPECT_NE(db.constructionById(10001), nullptr);
	// A type without an element for its layers is accepted. The third type contains the broken
	// XML: it is lost, and the two before it stay.
	EXPECT_NE(db.constructionById(10002), nullptr);
	EXPECT_EQ(db.constructionById(10003), nullptr);
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "db_constructions.xml"), 1);

	EXPECT_EQ(h.count(ZEP::MT_WARNING, "WindowType with name 'Zero' has an invalid Id."), 1);
	EXPECT_EQ(h.count(ZEP::MT_WARNING, "Definition with name 'Clash' already exists in database."), 1);
	// The window with the clashing id is dropped, and the built-in one keeps its place and its
	// flag.
	ASSERT_NE(db.windowById(5), nullptr);
	EXPECT_TRUE(db.windowById(5)->m_builtin);
	// This window stands inside a Group element, which the reader looks into.
	EXPECT_NE(db.windowById(12000), nullptr);

	EXPECT_NE(db.shadingTypeById(2), nullptr); // built-in, read before the broken user item
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "db_shadingTypes.xml"), 1);
	// Each of the four files lost something, whether through a bad value, broken XML or an id that
	// was dropped.
	EXPECT_EQ(db.m_incompleteUserFiles.size(), 4);
}


TEST_F(DatabaseFiles, WrongRootsAndNegativeValuesAreRefused) {
	makeUserDir();
	dbtest::CapturingHandler h;
	// a file of another kind: refused as a whole, naming the file and the position
	writeTextFile(userFile("db_windows.xml"),
		"<?xml version='1.0'?>\n<MaterialList><WindowType id='12000' name='W' f='1' g='0.5' U='1'/></MaterialList>");
	writeTextFile(userFile("db_shadingTypes.xml"), "<RoomModelProject Version='3.5.0'><Room/></RoomModelProject>");
	// negative physical values: the item is refused with its id and name, the others are read
	writeTextFile(userFile("db_materials.xml"),
		"<MaterialList>\n<Material id='10001' name='Good' lambda='1' rho='1' cT='1'/>\n"
		"<Material id='10002' name='Cold' lambda='-0.04' rho='30' cT='1500'/>\n"
		"<Material id='10003' name='Light' lambda='0.04' rho='-30' cT='1500'/>\n"
		"<Material id='10004' name='Last' lambda='2' rho='2000' cT='800'/>\n</MaterialList>");

	MV::Database db;
	db.init();
	// The window itself is well formed, but it stands under the wrong root element. Nothing is
	// taken from such a file.
	EXPECT_EQ(db.windowById(12000), nullptr);
	EXPECT_NE(db.windowById(5), nullptr); // the built-in items stay
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "Error in database file '" + userFile("db_windows.xml").toStdString() +
					  "' at line 2, column 14: Expected root element 'WindowList', found 'MaterialList'."), 1);
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "Error in database file '" + userFile("db_shadingTypes.xml").toStdString() +
					  "' at line 1, column 34: Expected root element 'ShadingTypeList', found 'RoomModelProject'."), 1);

	// The good items before and after the two negative ones are read. The messages tell the two
	// cases apart by id, name, line and the quantity that is negative.
	EXPECT_NE(db.materialById(10001), nullptr);
	EXPECT_EQ(db.materialById(10002), nullptr);
	EXPECT_EQ(db.materialById(10003), nullptr);
	EXPECT_NE(db.materialById(10004), nullptr);
	const std::string file = userFile("db_materials.xml").toStdString();
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "Material with ID 10002 ('Cold') in database file '" + file + "' near line 3 "
					  "has a negative thermal conductivity; it is not read."), 1);
	EXPECT_EQ(h.count(ZEP::MT_ERROR, "Material with ID 10003 ('Light') in database file '" + file + "' near line 4 "
					  "has a negative density; it is not read."), 1);
	// nothing of these files is lost when the database is written back
	EXPECT_TRUE(db.m_incompleteUserFiles.contains("db_materials.xml"));
	// Being marked as incomplete makes the next write keep the old content in a backup, also for a
	// file that was refused as a whole.
	EXPECT_TRUE(db.m_incompleteUserFiles.contains("db_windows.xml"));
	EXPECT_TRUE(db.m_incompleteUserFiles.contains("db_shadingTypes.xml"));
}


TEST_F(DatabaseFiles, UnreadableUserFilesLoseNothing) {
	makeUserDir();
	// The second material is not closed, so the XML breaks and that item is lost.
	const QByteArray brokenMaterials =
		"<MaterialList><Material id='10001' name='Good' lambda='1' rho='1' cT='1'/>"
		"<Material id='10002' name='Lost?' lambda='1' rho='1' cT='1'></MaterialList>";
	// Well-formed XML, but the first item uses the id of a built-in shading type and is dropped.
	// This loses user data as well and has to lead to a backup.
	const QByteArray clashingShading =
		"<ShadingTypeList><ShadingType id='2' name='Mine' z='0.5'/><ShadingType id='10001' name='Other' z='0.4'/>"
		"</ShadingTypeList>";
	// A file without a problem, to show that a backup is made only where something was lost.
	const QByteArray fineWindows = "<WindowList><WindowType id='10001' name='W' f='1' g='0.5' U='1'/></WindowList>";
	writeTextFile(userFile("db_materials.xml"), brokenMaterials);
	writeTextFile(userFile("db_shadingTypes.xml"), clashingShading);
	writeTextFile(userFile("db_windows.xml"), fineWindows);

	dbtest::CapturingHandler h;
	MV::Database db;
	db.init();
	// One warning each for the materials and the shading types, and none for the windows or for
	// the construction types, whose file does not exist.
	EXPECT_EQ(h.count(ZEP::MT_WARNING, "was not read completely"), 2);
	MV::Material added = material(0, "Added", 0.5);
	db.addMaterial(added, 0);
	ASSERT_TRUE(db.writeDatabase());

	// the old content is kept in a backup, the new file holds what was read plus the new item
	const QStringList materialBackups = backupsOf(userFile("db_materials.xml"));
	ASSERT_EQ(materialBackups.size(), 1);
	// The copy has to hold the file as it was, byte for byte, including the part that could not be
	// read.
	EXPECT_EQ(readTextFile(m_userDir + "/" + materialBackups[0]), brokenMaterials);
	const QStringList shadingBackups = backupsOf(userFile("db_shadingTypes.xml"));
	ASSERT_EQ(shadingBackups.size(), 1);
	EXPECT_EQ(readTextFile(m_userDir + "/" + shadingBackups[0]), clashingShading);
	EXPECT_TRUE(backupsOf(userFile("db_windows.xml")).isEmpty());

	MV::Database back;
	back.init();
	EXPECT_NE(back.materialById(10001), nullptr);
	EXPECT_NE(back.materialById(added.m_id), nullptr);
	EXPECT_NE(back.shadingTypeById(10001), nullptr);
	// The files written in between are complete, so this window finds nothing missing. What was
	// lost exists only in the backups.
	EXPECT_TRUE(back.m_incompleteUserFiles.isEmpty());

	// once saved, further writes make no more copies
	ASSERT_TRUE(db.writeDatabase());
	// The mark of the file must be gone after the first successful write; otherwise each further
	// save would add another copy.
	EXPECT_EQ(backupsOf(userFile("db_materials.xml")).size(), 1);

	// an item whose reader throws is left out, and its file marked as well
	writeTextFile(userFile("db_materials.xml"),
		"<MaterialList><Material id='10001' name='Falling' lambda='1' rho='1' cT='1' w50='30' w80='10' wsat='20'/>"
		"</MaterialList>");
	MV::Database thrown;
	// The moisture content falls from 30 at 50 % to 10 at 80 %, which the reader does not accept.
	// The exception must not leave init; if it does, its messages are shown in the failure.
	try {
		thrown.init();
	}
	catch (ZEP::Exception & ex) {
		ADD_FAILURE() << ex.msgStack();
	}
	EXPECT_EQ(thrown.materialById(10001), nullptr);
	EXPECT_TRUE(thrown.m_incompleteUserFiles.contains("db_materials.xml"));
	ASSERT_TRUE(thrown.writeDatabase());
	// The second copy belongs to the file written just above; the first one is still there.
	EXPECT_EQ(backupsOf(userFile("db_materials.xml")).size(), 2);
}


// Each user item that reading leaves out is recorded for the user with its file, line, kind,
// id, name and why (where the rest of a file cannot be read: from which line on); the file is
// then kept in one backup copy: a second call and the next write name that copy and make none.
TEST_F(DatabaseFiles, WhatReadingLeavesOutIsRecordedAndKeptInOneBackup) {
	typedef MV::Database::UnreadItem U;
	// One file per row and what must be recorded about it. The kind is the position in FILES, and
	// the line is where the item or the error stands. For an error of the whole file there is no
	// item, so id and name are empty. The flag builtin tells whether a built-in item holds the id.
	// In the row with the control character the literal is split after \x01, because the B that
	// follows is a hexadecimal digit and would become part of the escape.
	const struct Case {
		const char *	what;
		const char *	file;
		const char *	content;
		U::Reason		reason;
		int				kind;
		qint64			line;
		unsigned int	id;
		const char *	name;
		bool			builtin;
		const char *	detail;
	} cases[] = {
		{"an id above the range", "db_materials.xml", "<MaterialList>\n<Material id='10001' name='Good' lambda='1' "
		 "rho='1' cT='1'/>\n<Material id='4294967295' name='Top' lambda='1' rho='1' cT='1'/>\n</MaterialList>",
		 U::ID_ABOVE_RANGE, 0, 3, 4294967295u, "Top", false, ""},
		{"id 0", "db_materials.xml", "<MaterialList>\n\n<Material id='0' name='Zero' lambda='1' rho='1' cT='1'/>\n"
		 "</MaterialList>", U::ID_ZERO, 0, 3, 0, "Zero", false, ""},
		{"a built-in id", "db_materials.xml", "<MaterialList>\n<Material id='1' name='Mine' lambda='1' rho='1' "
		 "cT='1'/>\n</MaterialList>", U::ID_TAKEN, 0, 2, 1, "Mine", true, ""},
		{"an id twice", "db_materials.xml", "<MaterialList>\n<Material id='10001' name='First' lambda='1' rho='1' "
		 "cT='1'/>\n<Material id='10001' name='Second' lambda='1' rho='1' cT='1'/>\n</MaterialList>",
		 U::ID_TAKEN, 0, 3, 10001, "Second", false, ""},
		{"a negative value", "db_materials.xml", "<MaterialList>\n<Material id='10002' name='Light' lambda='0.04' "
		 "rho='-30' cT='1500'/>\n</MaterialList>", U::NEGATIVE_VALUE, 0, 2, 10002, "Light", false, "density"},
		{"broken XML", "db_constructions.xml", "<ConstructionTypeList>\n<ConstructionType id='10001' name='A'/>\n"
		 "<ConstructionType id='10002' name='B'><Layers></ConstructionType>\n</ConstructionTypeList>",
		 U::FILE_ERROR, 1, 3, 0, "", false, "Opening and ending tag mismatch."},
		{"a window type above the range", "db_windows.xml", "<WindowList>\n<WindowType id='2147483648' name='W' f='1' "
		 "g='0.5' U='1'/>\n</WindowList>", U::ID_ABOVE_RANGE, 2, 2, 2147483648u, "W", false, ""},
		{"a control character", "db_materials.xml", "<MaterialList>\n<Material id='10001' name='A\x01" "B' "
		 "lambda='1' rho='1' cT='1'/>\n</MaterialList>", U::FILE_ERROR, 0, 2, 0, "", false, "Unexpected ''. In line 2, "
		 "column 29 the file holds the control character U+0001, which XML does not allow."},
		{"a file of another kind", "db_shadingTypes.xml", "<MaterialList>\n</MaterialList>", U::FILE_ERROR, 3, 1, 0, "",
		 false, "Expected root element 'ShadingTypeList', found 'MaterialList'."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		// Starts each case without the files and backups of the one before, as the backups are
		// counted below.
		QDir(m_userDir).removeRecursively();
		makeUserDir();
		writeTextFile(userFile(c.file), c.content);
		MV::Database db;
		db.init();
		// One record is expected, and the next line takes it by index.
		ASSERT_EQ(db.m_unreadUserItems.size(), 1u);
		const U & u = db.m_unreadUserItems[0];
		EXPECT_EQ(u.m_reason, c.reason);
		EXPECT_EQ(u.m_kind, c.kind);
		EXPECT_EQ(u.m_fileName, userFile(c.file));
		EXPECT_EQ(u.m_line, c.line);
		EXPECT_EQ(u.m_id, c.id);
		EXPECT_EQ(u.m_name, QString(c.name));
		EXPECT_EQ(u.m_takenByBuiltin, c.builtin);
		EXPECT_EQ(u.m_detail, QString(c.detail));

		// one copy, whoever asks for it
		const QHash<QString, MV::Database::UserFileBackup> backups = db.backUpIncompleteUserFiles();
		ASSERT_EQ(backups.size(), 1);
		const MV::Database::UserFileBackup b = backups.value(c.file);
		EXPECT_EQ(b.m_errno, 0);
		EXPECT_EQ(QFileInfo(b.m_path).absolutePath(), m_userDir);
		EXPECT_EQ(readTextFile(b.m_path), QString(c.content));
		// A second request must return the copy that exists instead of making another one.
		EXPECT_EQ(db.backUpIncompleteUserFiles().value(c.file).m_path, b.m_path);
		// A change to save. The write after it would normally make the backup itself and has to
		// recognise that there is one already.
		MV::ShadingType s("Written", 0.5);
		db.addShadingType(s, 0);
		ASSERT_TRUE(db.writeDatabase());
		// Exactly the one copy returned above, and its content is still that of the file before
		// the write.
		EXPECT_EQ(backupsOf(userFile(c.file)), QStringList(QFileInfo(b.m_path).fileName()));
		EXPECT_EQ(readTextFile(b.m_path), QString(c.content));
	}

	// the installation's files are no user items, and a complete user file needs no copy
	QDir(m_userDir).removeRecursively();
	makeUserDir();
	writeTextFile(userFile("db_materials.xml"), "<MaterialList><Material id='10001' name='Good' lambda='1' rho='1' "
				  "cT='1'/></MaterialList>");
	MV::Database db;
	db.init();
	// Reading the installed files goes through the same readers, but nothing about them may appear
	// among the user's unread items.
	EXPECT_TRUE(db.m_unreadUserItems.empty());
	EXPECT_TRUE(db.backUpIncompleteUserFiles().isEmpty());
	EXPECT_TRUE(backupsOf(userFile("db_materials.xml")).isEmpty());
}


TEST_F(DatabaseFiles, FailedWritesAreReported) {
	// a directory where the materials file belongs can be neither read nor replaced
	ASSERT_TRUE(QDir().mkpath(userFile("db_materials.xml")));
	dbtest::CapturingHandler h;
	MV::Database db;
	db.init();
	// A directory in the file's place exists but cannot be read, so it counts as a file not read
	// completely, unlike a file that is missing.
	EXPECT_TRUE(db.m_incompleteUserFiles.contains("db_materials.xml"));
	MV::ShadingType s("S", 0.5);
	db.addShadingType(s, 0);
	// One file that cannot be replaced makes the whole result false, although the other three are
	// written.
	EXPECT_FALSE(db.writeDatabase());
	EXPECT_TRUE(QFileInfo(userFile("db_materials.xml")).isDir());
	// the other kinds are still written
	EXPECT_NE(readTextFile(userFile("db_shadingTypes.xml")).indexOf("name=\"S\""), -1);
	EXPECT_GE(h.count(ZEP::MT_ERROR), 1);
	// no temporary files are left behind
	EXPECT_EQ(QDir(m_userDir).entryList(QDir::Files).size(), 3);

	// the user directory cannot be created below a file
	QDir(m_userDir).removeRecursively();
	// Puts a plain file where the parent of the user directory was, so that the directory cannot
	// be created. The level above is made first, as the file needs a place to stand in.
	const QString parent = QFileInfo(m_userDir).absolutePath();
	QDir().mkpath(QFileInfo(parent).absolutePath());
	QDir(parent).removeRecursively();
	ASSERT_TRUE(writeTextFile(parent, "not a directory"));
	EXPECT_FALSE(db.writeDatabase());
	// Removed again, since TearDown looks at the user directory only and the next test could not
	// create its folders below a file.
	QFile::remove(parent);
}


// An item of a user file with a value or element that its reader refuses, or whose reader
// fails with an exception, is left out alone: it is recorded with file, line, kind, id, name
// and the reader's reason, the file counts as not read completely (its content goes into a
// backup), and the good item after it is read. Every kind, every value that can fail.
TEST_F(DatabaseFiles, AnUnreadableItemIsLeftOutAloneAndTheNextIsRead) {
	typedef MV::Database::UnreadItem U;
	// The angle table of the good window, put in place of %1 in its text below. It shows that a
	// valid table after a refused one is read.
	const QString spline = "<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 90</X><Y unit='%'>100 50</Y>"
						   "</LinearSpline>";
	// The bad item has the id 10001 and the name "Bad" in each row, except where the id itself
	// cannot be read. The reason is the text the reader gives. A layer is checked in the same way
	// as the attributes of the item, so a bad layer costs its construction type.
	const struct Case {
		const char *	what;
		int				kind;
		QString			badItem;	// on line 2, ending on line 2 + its line breaks
		const char *	detail;		// the reason recorded, or (ending in '*') its beginning
	} cases[] = {
		{"a conductivity that is no number", 0, "<Material id='10001' name='Bad' lambda='abc' rho='1' cT='1'/>",
		 "Invalid value for attribute 'lambda'."},
		{"an empty density", 0, "<Material id='10001' name='Bad' lambda='1' rho='' cT='1'/>",
		 "Invalid value for attribute 'rho'."},
		{"an infinite heat capacity", 0, "<Material id='10001' name='Bad' lambda='1' rho='1' cT='inf'/>",
		 "Invalid value for attribute 'cT'."},
		{"a vapour resistance that is no number", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' mu='viel'/>", "Invalid value for attribute 'mu'."},
		{"a moisture content that is no number", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' w80='abc' wsat='20'/>",
		 "Invalid value for attribute 'w80'."},
		{"a storage point that is no number", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' w50='x' w80='10' wsat='20'/>",
		 "Invalid value for attribute 'w50'."},
		{"a phase change value that is no number", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' TPCMLow='warm'/>",
		 "Invalid value for attribute 'TPCMLow'."},
		{"a category that is no number", 0, "<Material id='10001' category='stone' name='Bad' lambda='1' rho='1' cT='1'/>",
		 "Invalid value for attribute 'category'."},
		{"an id that is no number", 0, "<Material id='zehn' name='Bad' lambda='1' rho='1' cT='1'/>",
		 "Invalid value for attribute 'id'."},
		{"a storage function the reader refuses", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' w80='10' wsat='11'/>",
		 "Invalid sorption isotherm data for material for material name 'Bad'."},
		{"a storage point above saturation", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' w80='10' w105='25' wsat='20'/>",
		 "The storage point 'w105' of material 'Bad' lies at 105 % relative humidity, outside 0 to 100 %: a "
		 "sorption isotherm ends at saturation, whose moisture content is 'wsat'."},
		{"a storage point below dry", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' w-5='-1' w80='10' wsat='20'/>",
		 "The storage point 'w-5' of material 'Bad' lies at -5 % relative humidity, outside 0 to 100 %: a "
		 "sorption isotherm ends at saturation, whose moisture content is 'wsat'."},
		{"a storage function whose reader throws", 0,
		 "<Material id='10001' name='Bad' lambda='1' rho='1' cT='1' w50='30' w80='10' wsat='20'/>",
		 "The sorption isotherm of material 'Bad' cannot be used: its moisture content must rise with the relative "
		 "humidity."},
		{"a layer thickness that is no number", 1,
		 "<ConstructionType id='10001' name='Bad'>\n<Layers><Layer materialId='1' d='dick'/></Layers>\n"
		 "</ConstructionType>", "Invalid value for attribute 'd'."},
		{"a layer material that is no number", 1,
		 "<ConstructionType id='10001' name='Bad'><Layers><Layer materialId='Beton' d='0.2'/></Layers>"
		 "</ConstructionType>", "Invalid value for attribute 'materialId'."},
		{"a construction kind that is no number", 1,
		 "<ConstructionType id='10001' name='Bad' Construction='wall'><Layers><Layer materialId='1' d='0.2'/>"
		 "</Layers></ConstructionType>", "Invalid value for attribute 'Construction'."},
		{"an angle table without the unit of its values", 2,
		 "<WindowType id='10001' name='Bad' f='0.7' g='0.5' U='1.1'>\n<LinearSpline name='RelativeSHGC'>"
		 "<X unit='Deg'>0 90</X><Y>100 50</Y></LinearSpline>\n</WindowType>",
		 "Invalid y-value unit for LinearSpline of RelativeSHGC parameter."},
		{"an angle table with a unit the program does not know", 2,
		 "<WindowType id='10001' name='Bad' f='0.7' g='0.5' U='1.1'><LinearSpline name='RelativeSHGC'>"
		 "<X unit='Deg'>0 90</X><Y unit='Prozent'>100 50</Y></LinearSpline></WindowType>",
		 "Invalid y-value unit for LinearSpline of RelativeSHGC parameter."},
		{"an angle table in radians", 2,
		 "<WindowType id='10001' name='Bad' f='0.7' g='0.5' U='1.1'><LinearSpline name='RelativeSHGC'>"
		 "<X unit='Rad'>0 1.5</X><Y unit='%'>100 50</Y></LinearSpline></WindowType>",
		 "Invalid x-value unit for LinearSpline of RelativeSHGC parameter."},
		{"angles out of order", 2,
		 "<WindowType id='10001' name='Bad' f='0.7' g='0.5' U='1.1'><LinearSpline name='RelativeSHGC'>"
		 "<X unit='Deg'>0 90 45</X><Y unit='%'>100 50 60</Y></LinearSpline></WindowType>",
		 "Error reading LinearSpline data from WindowType parameter with id='10001'."},
		{"a word at the same place of both lists of the angle table", 2,
		 "<WindowType id='10001' name='Bad' f='0.7' g='0.5' U='1.1'><LinearSpline name='RelativeSHGC'>"
		 "<X unit='Deg'>0 45 abc 90</X><Y unit='%'>100 90 abc 50</Y></LinearSpline></WindowType>",
		 "Invalid number 'abc' in element 'X' of linear spline 'RelativeSHGC'."},
		{"a U-value with a decimal comma", 2, "<WindowType id='10001' name='Bad' f='0.7' g='0.5' U='1,1'/>",
		 "Invalid value for attribute 'U'."},
		{"a glazing kind that is no number", 2,
		 "<WindowType id='10001' name='Bad' f='0.7' g='0.5' U='1.1' GlazingKind='double'/>",
		 "Invalid value for attribute 'GlazingKind'."},
		{"a shading factor with a decimal comma", 3, "<ShadingType id='10001' name='Bad' z='0,5'/>",
		 "Invalid value for attribute 'z'."},
	};
	const char * const lists[] = {"MaterialList", "ConstructionTypeList", "WindowList", "ShadingTypeList"};
	const char * const goodItems[] = {
		"<Material id='10002' name='Good' lambda='1' rho='1' cT='1'/>",
		"<ConstructionType id='10002' name='Good'><Layers><Layer materialId='1' d='0.2'/></Layers></ConstructionType>",
		"<WindowType id='10002' name='Good' f='0.7' g='0.5' U='1.1'>%1</WindowType>",
		"<ShadingType id='10002' name='Good' z='0.5'/>"};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QDir(m_userDir).removeRecursively();
		makeUserDir();
		// Replaced as plain text for the window; the other kinds have no such mark and stay as
		// they are.
		const QString good = QString(goodItems[c.kind]).replace("%1", spline);
		// The three texts are passed to one call of arg, which fills the marks in a single pass.
		// With a call for each of them, a percent sign inside an inserted item could be taken for
		// a mark.
		const QByteArray content = QString("<%1>\n%2\n%3\n</%1>").arg(lists[c.kind], c.badItem, good).toUtf8();
		const QString file = userFile(FILES[c.kind]);
		writeTextFile(file, content);

		dbtest::CapturingHandler h;
		MV::Database db;
		try {
			db.init();
		}
		catch (ZEP::Exception & ex) {
			ADD_FAILURE() << "the start fails: " << ex.msgStack();
			// Without a loaded database the checks below mean nothing, so the next case follows.
			continue;
		}
		// One entry for each kind, picked by the kind of the case. Good items have the id 10002
		// and bad ones 10001.
		const MV::AbstractDatabaseItem * const read[] = {db.materialById(10002), db.constructionById(10002),
														 db.windowById(10002), db.shadingTypeById(10002)};
		const MV::AbstractDatabaseItem * const bad[] = {db.materialById(10001), db.constructionById(10001),
														db.windowById(10001), db.shadingTypeById(10001)};
		EXPECT_NE(read[c.kind], nullptr) << "the item after it is lost";
		EXPECT_EQ(bad[c.kind], nullptr);
		ASSERT_EQ(db.m_unreadUserItems.size(), 1u);
		const U & u = db.m_unreadUserItems[0];
		EXPECT_EQ(u.m_reason, U::UNREADABLE);
		EXPECT_EQ(u.m_kind, c.kind);
		EXPECT_EQ(u.m_fileName, file);
		// The recorded line is where the item ends: an item on one line gives 2, and the
		// construction type written over three lines gives 4.
		EXPECT_EQ(u.m_line, 2 + QString(c.badItem).count('\n'));
		// If the id is what cannot be read, 0 is recorded in its place; the name is still known.
		EXPECT_EQ(u.m_id, QString(c.badItem).contains("zehn") ? 0u : 10001u);
		EXPECT_EQ(u.m_name, QString("Bad"));
		const std::string detail = c.detail;
		if (detail.back() == '*') {
			EXPECT_FALSE(u.m_detail.isEmpty());
		}
		else {
			EXPECT_EQ(u.m_detail.toStdString(), detail);
		}
		// The message for the log and the record for the user have to agree in file, line and
		// reason.
		EXPECT_EQ(h.count(ZEP::MT_ERROR, "in database file '" + file.toStdString() + "' near line "
						  + std::to_string(u.m_line) + " is not read: " + u.m_detail.toStdString()), 1);
		// the file as it was is kept before anything is written
		EXPECT_TRUE(db.m_incompleteUserFiles.contains(FILES[c.kind]));
		// The backup holds the file as it was written here, with the bad item in it, and it exists
		// before the database has been saved.
		EXPECT_EQ(readTextFile(db.backUpIncompleteUserFiles().value(FILES[c.kind]).m_path), content);
	}
}


namespace {

/*! The text of the element of material id in a file, without its id. */
std::string materialElement(const QByteArray & file, unsigned int id) {
	// The closing quotation mark belongs to the search text, so that the id 1000 does not match an
	// element with the id 10001.
	const QByteArray start = "<Material id=\"" + QByteArray::number(id) + "\"";
	const int from = file.indexOf(start);
	if (from < 0)
		return std::string();
	// Takes what lies between the id and the end of the element. It relies on a material being
	// written as one element without children. The id is left out because a material may have
	// another number after it was read from a project.
	return file.mid(from + start.size(), file.indexOf("/>", from) - from - start.size()).toStdString();
}

} // namespace


// The sorption isotherm of a material comes back from the user database and from a project,
// point for point and bit for bit, as the attributes of its element gave it: storage points at
// fractional percents, close to each other or to the points the reader adds (0, 92 and 100 %),
// a measured point at 92 % in place of the one derived from w80; a point at 100 % in place of a
// derived one. The second save writes what the first wrote.
TEST_F(DatabaseFiles, SorptionIsothermsComeBackPointForPoint) {
	// The attributes of a material element and the points they must give, humidity as a fraction
	// and moisture content, compared without tolerance.
	struct Case {
		const char *		what;
		const char *		attributes;
		std::vector<double>	rh;	// the points the attributes give
		std::vector<double>	w;
	};
	// The reader adds a point at 0 % and takes wsat for 100 %. In these rows the point at 92 % is
	// derived only where no attribute gives one above 80 %: w80 of 10 gives 10 / 0.8 * 0.92 =
	// 11.5. Humidities such as 50.2 / 100 are written as the division, because a decimal literal
	// could be a different double.
	const Case cases[] = {
		{"w80 and wsat", "w80='10' wsat='20'", {0, 0.8, 0.92, 1}, {0, 10, 10 / 0.8 * 0.92, 20}},
		{"fractional percents", "w50.2='40' w50.4='41' w80='60' wsat='80'",
		 {0, 50.2 / 100, 50.4 / 100, 0.8, 0.92, 1}, {0, 40, 41, 60, 60 / 0.8 * 0.92, 80}},
		{"a measured point at 92 %", "w80='85' w92='120' wsat='150'", {0, 0.8, 0.92, 1}, {0, 85, 120, 150}},
		{"a measured point at 92 % that is the derived one", "w80='10' w92='11.5' wsat='20'", {0, 0.8, 0.92, 1},
		 {0, 10, 11.5, 20}},
		{"close points", "w50='5' w50.000000000001='5.1' w80='10' w91.99999999999='11' w99.99999999999='19' wsat='20'",
		 {0, 0.5, 50.000000000001 / 100, 0.8, 91.99999999999 / 100, 99.99999999999 / 100, 1},
		 {0, 5, 5.1, 10, 11, 19, 20}},
		{"points next to dry", "w1e-9='0.001' w0.333='0.5' w80='10' wsat='20'",
		 {0, 1e-9 / 100, 0.333 / 100, 0.8, 0.92, 1}, {0, 0.001, 0.5, 10, 10 / 0.8 * 0.92, 20}},
		{"a point at 100 % and none derived", "w80='10' w100='20' wsat='20'", {0, 0.8, 1}, {0, 10, 20}},
		{"many points", "w10='1' w20.5='2' w33.333='3' w80='10' w95='15' w99.5='19' wsat='20'",
		 {0, 0.1, 0.205, 33.333 / 100, 0.8, 0.95, 0.995, 1}, {0, 1, 2, 3, 10, 15, 19, 20}},
	};
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString projectFile = dir.filePath("isotherm.rmxml");
	// one case's failed assertion ends that case only
	auto check = [&](const Case & c) {
		QDir(m_userDir).removeRecursively();
		MV::Material m;
		// An empty text means that the element was read without an error. The expected points are
		// checked here first, so that a later difference must come from saving or reading back.
		ASSERT_EQ(dbtest::readItem(QString("<Material id='10001' name='M' lambda='1' rho='2' cT='3' %1/>")
								   .arg(c.attributes), m), QString());
		EXPECT_EQ(m.m_sorptionIsotherm.x(), c.rh);
		EXPECT_EQ(m.m_sorptionIsotherm.y(), c.w);

		// the user database
		MV::Database db;
		db.init();
		const unsigned int id = db.addMaterial(m, 0);
		ASSERT_TRUE(db.writeDatabase());
		// Kept as text, to be compared with what the second save writes.
		const QByteArray saved = readTextFile(userFile(FILES[0]));
		MV::Database back;
		back.init();
		EXPECT_TRUE(back.m_unreadUserItems.empty());
		ASSERT_NE(back.materialById(id), nullptr) << saved.toStdString();
		EXPECT_TRUE(*back.materialById(id) == m) << saved.toStdString();
		EXPECT_EQ(back.materialById(id)->m_sorptionIsotherm.x(), c.rh);
		EXPECT_EQ(back.materialById(id)->m_sorptionIsotherm.y(), c.w);
		// Reading leaves the database unmodified. Marking it as changed lets the second save run,
		// which must give the same bytes.
		back.setModified(true);
		MV::Database::MergeResult merged;
		ASSERT_TRUE(back.writeDatabase(nullptr, &merged));
		EXPECT_EQ(readTextFile(userFile(FILES[0])), saved);

		// a project whose wall has a layer of it
		QDir(m_userDir).removeRecursively();
		// The user directory is empty again, so the material is new in this database and reaches
		// the project file only through the wall that uses it.
		MV::Database pdb;
		pdb.init();
		const unsigned int mId = pdb.addMaterial(m, 0);
		MV::ConstructionType ct = construction({mId, 1}, {0.02, 0.2});
		ct.setNameString("Wall");
		MV::Room room;
		room.m_constructions.at(0).m_constructionId = pdb.addConstructionType(ct, 0);
		QString err;
		ASSERT_TRUE(room.writeProjectFile(projectFile, &pdb, err)) << err.toStdString();
		const QByteArray project = readTextFile(projectFile);
		// A database with the built-in items alone. If the layer's material is found after
		// opening, it came out of the project file.
		MV::Database odb;
		odb.init();
		MV::Room opened;
		ASSERT_NO_THROW(opened.readProjectFile(projectFile, odb)) << project.toStdString();
		// Looked up through the room and the wall, not by the old numbers, as opening a project
		// may give its items others.
		const MV::ConstructionType * wall = odb.constructionById(opened.m_constructions.at(0).m_constructionId);
		ASSERT_NE(wall, nullptr);
		const MV::Material * layer = odb.materialById(wall->m_materialIds.at(0));
		ASSERT_NE(layer, nullptr);
		EXPECT_EQ(layer->m_sorptionIsotherm.x(), c.rh) << project.toStdString();
		EXPECT_EQ(layer->m_sorptionIsotherm.y(), c.w);
		ASSERT_TRUE(opened.writeProjectFile(projectFile, &odb, err)) << err.toStdString();
		// Compared without the ids for the same reason; the attributes of the two saves have to be
		// the same text.
		EXPECT_EQ(materialElement(readTextFile(projectFile), layer->m_id), materialElement(project, mId));
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		check(c);
	}

	// a point that is no sorption point is named with the file and its line; the project is not opened
	writeTextFile(projectFile, "<?xml version=\"1.0\"?>\n<RoomModelProject Version=\"3.5.0\">\n<Room/>\n"
		"<EmbeddedDataBase><Materials>\n<Material id='10001' name='M' lambda='1' rho='2' cT='3' w80='10' "
		"w120='30' wsat='20'/>\n</Materials></EmbeddedDataBase>\n</RoomModelProject>\n");
	MV::Database db;
	db.init();
	// Taken before the attempt, so that the check at the end shows that a refused project leaves
	// no material behind.
	const std::size_t materials = db.m_materials.size();
	MV::Room room;
	try {
		room.readProjectFile(projectFile, db);
		// Reached only if no exception came, which is itself the failure.
		ADD_FAILURE() << "a storage point above saturation is read";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Error reading project file '" + projectFile.toStdString() + "' near line 5.");
		EXPECT_NE(ex.msgStack().find("The storage point 'w120' of material 'M' lies at 120 % relative humidity, "
									 "outside 0 to 100 %"), std::string::npos) << ex.msgStack();
	}
	EXPECT_EQ(db.m_materials.size(), materials);
}


// Where the materials file cannot be read through (broken XML, or an item left out), a user
// construction type with a layer of a material that was not read is not read either: it is
// named with that material, its file is kept in a backup, and no write, of this window or of
// one that started before the file broke, leaves a user file with a layer whose material the
// files lack. The types whose materials were read, also built-in ones, stay.
TEST_F(DatabaseFiles, NoWriteLeavesALayerOnAMaterialTheFilesLack) {
	typedef MV::Database::UnreadItem U;
	// Three user materials, each on a line of its own, used as the starting point of the window
	// that is already running.
	const QByteArray goodMaterials =
		"<MaterialList>\n<Material id='10001' name='A' lambda='1' rho='1' cT='1'/>\n"
		"<Material id='10002' name='B' lambda='1' rho='1' cT='1'/>\n"
		"<Material id='10003' name='C' lambda='1' rho='1' cT='1'/>\n</MaterialList>";
	const QByteArray constructions =
		"<ConstructionTypeList>\n"
		"<ConstructionType id='10001' name='On A'><Layers><Layer materialId='10001' d='0.1'/></Layers></ConstructionType>\n"
		"<ConstructionType id='10002' name='On B'><Layers><Layer materialId='10002' d='0.1'/></Layers></ConstructionType>\n"
		"<ConstructionType id='10003' name='On built-in and C'><Layers><Layer materialId='1' d='0.1'/>"
		"<Layer materialId='10003' d='0.1'/></Layers></ConstructionType>\n"
		"<ConstructionType id='10004' name='On built-in'><Layers><Layer materialId='1' d='0.1'/></Layers>"
		"</ConstructionType>\n</ConstructionTypeList>";
	// The lost materials are the ones that are missing after the damage. Broken XML takes along
	// what follows it, hence two of them, while a bad value costs only its own item.
	const struct Case {
		const char *	what;
		QByteArray		materials;
		bool			brokenAfterStart;	// the materials were read whole, the file broke later
		std::set<unsigned int> lostMaterials;
	} cases[] = {
		{"broken XML after the first material",
		 "<MaterialList>\n<Material id='10001' name='A' lambda='1' rho='1' cT='1'/>\n"
		 "<Material id='10002' name='B' lambda='1' rho='1' cT='1'>\n"
		 "<Material id='10003' name='C' lambda='1' rho='1' cT='1'/>\n</MaterialList>", false, {10002, 10003}},
		{"one material with a value that cannot be read",
		 "<MaterialList>\n<Material id='10001' name='A' lambda='1' rho='1' cT='1'/>\n"
		 "<Material id='10002' name='B' lambda='abc' rho='1' cT='1'/>\n"
		 "<Material id='10003' name='C' lambda='1' rho='1' cT='1'/>\n</MaterialList>", false, {10002}},
		{"one material with a negative value",
		 "<MaterialList>\n<Material id='10001' name='A' lambda='1' rho='1' cT='1'/>\n"
		 "<Material id='10002' name='B' lambda='1' rho='1' cT='1'/>\n"
		 "<Material id='10003' name='C' lambda='1' rho='-1' cT='1'/>\n</MaterialList>", false, {10003}},
		{"a window that started before the file broke",
		 "<MaterialList>\n<Material id='10001' name='A' lambda='1' rho='1' cT='1'/>\n"
		 "<Material id='10002' name='B' lambda='1' rho='1' cT='1'>\n</MaterialList>", true, {10002, 10003}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QDir(m_userDir).removeRecursively();
		makeUserDir();
		// The window that is already running must have read good files, so the broken text
		// replaces them after init.
		writeTextFile(userFile("db_materials.xml"), c.brokenAfterStart ? goodMaterials : c.materials);
		writeTextFile(userFile("db_constructions.xml"), constructions);
		MV::Database db;
		db.init();
		if (c.brokenAfterStart)
			writeTextFile(userFile("db_materials.xml"), c.materials);
		else {
			// named: each type on a lost material, with the first such material
			std::set<unsigned int> keptBack;
			// The lost materials have records of their own, which are skipped here. Only the types
			// that were left out because of them are compared.
			for (const U & u : db.m_unreadUserItems) {
				if (u.m_kind != MV::ProjectDatabaseItemInfo::IT_ConstructionType)
					continue;
				EXPECT_EQ(u.m_reason, U::LAYER_MATERIAL_UNREAD);
				EXPECT_EQ(u.m_fileName, userFile("db_constructions.xml"));
				EXPECT_EQ(u.m_line, 1 + u.m_id - 10000);
				// For this reason the detail is the id of the missing material, as a text.
				EXPECT_TRUE(c.lostMaterials.count(u.m_detail.toUInt()));
				keptBack.insert(u.m_id);
			}
			// Works because the types 10002 and 10003 have the same numbers as the user materials
			// they are made of.
			std::set<unsigned int> expected;
			for (unsigned int id : {10002u, 10003u})
				if (c.lostMaterials.count(id))
					expected.insert(id);
			EXPECT_EQ(keptBack, expected);
			for (unsigned int id : expected) {
				EXPECT_EQ(db.constructionById(id), nullptr) << id;
			}
			EXPECT_TRUE(db.m_incompleteUserFiles.contains("db_constructions.xml"));
		}
		// a change of this window writes all four files
		MV::ShadingType s("Written", 0.5);
		// The changed kind is a different one on purpose: saving a blind also writes the materials
		// and the construction types, and this is where a layer could lose its material.
		db.addShadingType(s, 0);
		ASSERT_TRUE(db.writeDatabase());

		// A fresh window reads what was written and must find the files consistent with each
		// other: nothing left out, and a material for each layer.
		MV::Database back;
		back.init();
		EXPECT_TRUE(back.m_unreadUserItems.empty());
		for (const auto & p : back.m_constructions)
			for (unsigned int m : p.second.m_materialIds) {
				EXPECT_NE(back.materialById(m), nullptr) << "type " << p.first << " has a layer of material " << m
					<< ", which no file holds:\n" << readTextFile(userFile("db_constructions.xml")).toStdString()
					<< "\n" << readTextFile(userFile("db_materials.xml")).toStdString();
			}
		// These two types do not depend on a lost material in any of the cases, so they must
		// survive all of them.
		EXPECT_NE(back.constructionById(10001), nullptr);
		EXPECT_NE(back.constructionById(10004), nullptr);
		// what was left out is in the backups
		const QStringList typeBackups = backupsOf(userFile("db_constructions.xml"));
		// Expected in each case, also for the window that had read the construction types without
		// a problem.
		ASSERT_EQ(typeBackups.size(), 1);
		EXPECT_EQ(readTextFile(m_userDir + "/" + typeBackups[0]), constructions);
		const QStringList materialBackups = backupsOf(userFile("db_materials.xml"));
		ASSERT_EQ(materialBackups.size(), 1);
		// The copy holds the broken text that was on disk at the time of writing, not the good one
		// the running window had read.
		EXPECT_EQ(readTextFile(m_userDir + "/" + materialBackups[0]), c.materials);
	}
}
