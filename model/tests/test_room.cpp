// The room, its constructions, the project file with its embedded database and the
// project items of the database.

#include <cmath>
#include <functional>
#include <iostream>
#include <limits>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_StringUtils.h>

#include <Pavix_Directories.h>

#include <MV_Climate.h>
#include <MV_Database.h>
#include <MV_ProjectInformation.h>
#include <MV_Room.h>
#include <MV_RoomConstruction.h>

#include "DatabaseTestUtils.h"

namespace {

// Registering at namespace scope puts the environment in place before any test runs. GoogleTest
// takes ownership of the object and deletes it, so nothing here may delete it. The constant exists
// only to give the call an initializer; its value is not used.
const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

using dbtest::CapturingHandler;

/*! The built-in databases of the build tree. */
const MV::Database & builtinDatabase() {
	// The database is a function-local static that is filled on the first call. The calls come
	// from test bodies, so the global environment has already been set up when init() runs. The
	// result is shared by the tests and handed out as const: a test that adds or changes items
	// must work on its own copy.
	static MV::Database db;
	static bool done = false;
	// The flag is set after init() returns. If init() throws, done stays false and the next test
	// tries again instead of working with a half-filled database.
	if (!done) {
		db.init();
		done = true;
	}
	return db;
}

// Serialises the room into memory through the same writeXML that takes the database, from which
// the embedded items are drawn. The round-trip tests compare these bytes directly, so the helper
// adds no text of its own.
QByteArray writeRoom(const MV::Room & room, const MV::Database & db) {
	QByteArray data;
	QBuffer buf(&data);
	buf.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buf);
	room.writeXML(writer, &db);
	return data;
}

/*! Reads data into room and db; returns the reader's error text (empty on success). */
QString readRoom(const QByteArray & data, MV::Room & room, MV::Database & db) {
	QXmlStreamReader reader(data);
	// readXML has two ways to fail. Malformed XML and unusable values end up as an error state in
	// the reader, which is returned below; out-of-range simulation parameters and faulty database
	// sections are thrown as ZEP::Exception and pass through this helper to the caller.
	room.readXML(reader, db);
	return reader.hasError() ? reader.errorString() : QString();
}

/*! A project document around the given room section content and embedded database. */
QByteArray project(const QString & room, const QString & embedded = QString(), const QString & root = "RoomModelProject") {
	// The three texts are given to one arg() call, which replaces all markers in a single pass.
	// With chained calls a percent sign followed by a digit inside the room or database text would
	// be taken for a marker. %1 occurs twice, so the start and end tag of the root stay equal.
	return QString("<?xml version=\"1.0\"?><%1 Version=\"3.5.0\"><Room>%2</Room>"
				   "<EmbeddedDataBase>%3</EmbeddedDataBase></%1>").arg(root, room, embedded).toUtf8();
}

// An id of 0 stands for "none", so constructionXml(7) is a wall without window and shading. The
// chained arg() calls are possible here because the inserted texts are plain digits and cannot
// bring in a new marker.
QString constructionXml(unsigned int ct, unsigned int wt = 0, unsigned int st = 0) {
	return QString("<RoomConstruction><constructionId>%1</constructionId><windowId>%2</windowId>"
				   "<shadingTypeId>%3</shadingTypeId></RoomConstruction>").arg(ct).arg(wt).arg(st);
}

template <typename T>
QString itemXml(const T & item) {
	return dbtest::writeItem(item);
}

// Only name and density are set; the id stays at its default until the database assigns one.
// Callers need a named object, since the database's add and import methods take it by non-const
// reference. Names have the form "en:Text", where name() later returns the text without the
// prefix.
MV::Material material(const QString & name, double rho) {
	MV::Material m;
	m.setNameString(name);
	m.m_rho = rho;
	return m;
}

} // namespace


// --- Room construction -------------------------------------------------------------

TEST(RoomConstruction, Validity) {
	const MV::Database & db = builtinDatabase();
	ASSERT_NE(db.constructionById(7), nullptr);
	// A copy with two spoiled items, so that the lookup by id succeeds and the failure comes from
	// the item's own check. This separates "unknown window type" from "error in definition of the
	// window". Built-in window 5 and shading type 2 must exist, because the pointers are used
	// without a test.
	MV::Database broken(db);
	broken.windowById(5)->m_shgc = 2;
	broken.shadingTypeById(2)->m_shadingFactor = -1;

	struct Case { unsigned int ct, wt, st; double area, windowArea; bool useBroken; const char * error; };
	// The order of checks shows in the rows: with both areas at -1 the wall area is reported. Ids
	// are checked even when the window area is 0. For the sum, 1.5e308 + 1e308 = 2.5e308 exceeds
	// the largest double of about 1.8e308, although both terms are finite, while 8e307 + 8e307 =
	// 1.6e308 still fits.
	const Case cases[] = {
		{0, 0, 0, 10, 0, false, "Missing or invalid construction type Id"},
		{7, 0, 0, 10, 0, false, nullptr},
		{7, 5, 2, 10, 20, false, nullptr},		// window larger than wall: not checked here
		{7, 999, 0, 10, 0, false, "Unknown or undefined window type"},
		{7, 5, 0, 10, 0, true, "Error in definition of the window"},
		{7, 0, 999, 10, 0, false, "Unknown or undefined shading type"},		// shading without window
		{7, 0, 2, 10, 0, true, "Error in definition of the shading type"},
		{7, 0, 0, -1, -1, false, "The total wall area cannot be negative."},
		{7, 0, 0, 1, -1, false, "The window area cannot be negative."},
		// infinite areas: no size, and a saved one could not be read again
		{7, 0, 0, std::numeric_limits<double>::infinity(), 0, false, "The wall area must be a finite number."},
		{7, 0, 0, std::nan(""), 0, false, "The wall area must be a finite number."},
		{7, 5, 0, 1, std::numeric_limits<double>::infinity(), false, "The window area must be a finite number."},
		{7, 5, 0, 1.5e308, 1e308, false, "The wall area and the window area must add up to a finite number."},
		{7, 5, 0, 8e307, 8e307, false, nullptr},
	};
	for (const Case & c : cases) {
		MV::RoomConstruction rc;
		rc.m_constructionId = c.ct;
		rc.m_windowId = c.wt;
		rc.m_shadingTypeId = c.st;
		rc.m_area = c.area;
		rc.m_windowArea = c.windowArea;
		// The marker text shows whether isValid wrote to the string: on success it must leave the
		// text alone, on failure it must replace it.
		QString err = "untouched";
		const bool ok = rc.isValid(c.useBroken ? &broken : &db, err);
		EXPECT_EQ(ok, c.error == nullptr) << c.ct << "/" << c.wt << "/" << c.st;
		// Only the beginning of the message is compared, so details that follow it, such as an id,
		// do not matter here. The null check has to come first, because startsWith cannot take the
		// null pointer of a valid row.
		if (c.error != nullptr)
			EXPECT_TRUE(err.startsWith(c.error)) << err.toStdString();
		else
			EXPECT_EQ(err, "untouched");
	}
	EXPECT_EQ(MV::RoomConstruction::typeToString(MV::RoomConstruction::FIXED_TEMPERATURE),
			  "Construction to other thermal zone");
}


TEST(RoomConstruction, XmlValues) {
	// A default construction is of type Outside and has no adjacent zone temperature. Searching
	// for "zoneT" also covers "zoneTKVD", so neither element may appear. The humidity is written
	// anyway, in percent: the default of 0.5 becomes 50.
	MV::RoomConstruction outside;
	const QString out = itemXml(outside);
	EXPECT_EQ(out.indexOf("zoneT"), -1);
	EXPECT_NE(out.indexOf("<zoneRH>50</zoneRH>"), -1);
	EXPECT_NE(out.indexOf("<type>Outside</type>"), -1);

	// The handler has to exist before the read, since it collects the messages logged during its
	// lifetime. The warning about the unknown element is counted from it further down.
	CapturingHandler log;
	MV::RoomConstruction rc;
	EXPECT_TRUE(dbtest::readItem(QString("<RoomConstruction><zoneT>20</zoneT><zoneRH>65</zoneRH><Other><x/></Other>"
										 "<zoneTKVD>zone.kvd</zoneTKVD><type>FixedTemperature</type>"
										 "<AW> 12.5 </AW><constructionId>12</constructionId></RoomConstruction>"), rc).isEmpty());
	// The file holds Celsius and percent, the object Kelvin and a fraction: 20 + 273.15 = 293.15
	// and 65 / 100 = 0.65. The same input shows that blanks around a number are ignored and that
	// an unknown element is skipped together with its child.
	EXPECT_DOUBLE_EQ(rc.m_adjacentTemperature, 293.15);
	EXPECT_DOUBLE_EQ(rc.m_adjacentRelativeHumidity, 0.65);
	EXPECT_EQ(rc.m_type, MV::RoomConstruction::FIXED_TEMPERATURE);
	EXPECT_EQ(rc.m_area, 12.5);
	EXPECT_EQ(rc.m_constructionId, 12u);
	EXPECT_EQ(log.count(ZEP::MT_WARNING, "Found unknown element in RoomConstruction tag: 'Other'."), 1);
	// Writing converts back to the file's units, so 293.15 K has to appear as exactly 20, without
	// rounding digits. With the type FixedTemperature the zone elements are written as one run in
	// this order.
	const QString back = itemXml(rc);
	EXPECT_NE(back.indexOf("<zoneT>20</zoneT><zoneTKVD>zone.kvd</zoneTKVD><zoneRH>65</zoneRH>"), -1)
		<< back.toStdString();

	const std::pair<const char *, MV::RoomConstruction::Type> types[] = {
		{"Inside", MV::RoomConstruction::INSIDE}, {"Outside", MV::RoomConstruction::OUTSIDE},
		{"FixedTemperature", MV::RoomConstruction::FIXED_TEMPERATURE}
	};
	for (const auto & c : types) {
		MV::RoomConstruction t;
		// The default type is Outside, so without this line the "Outside" row would pass even if
		// the element were ignored.
		t.m_type = MV::RoomConstruction::INSIDE;
		EXPECT_TRUE(dbtest::readItem(QString("<RoomConstruction><type>%1</type></RoomConstruction>").arg(c.first), t)
					.isEmpty());
		EXPECT_EQ(t.m_type, c.second) << c.first;
	}

	// values that cannot be used are reader errors naming the element, never a silent 0,
	// an infinite value or a lost construction type
	const std::pair<QString, QString> refused[] = {
		{"<AW>abc</AW>", "Invalid number 'abc' in element 'AW'."},
		{"<AW></AW>", "Invalid number '' in element 'AW'."},
		{"<AF>nan</AF>", "Invalid number 'nan' in element 'AF'."},
		{"<AW>1e400</AW>", "Invalid number '1e400' in element 'AW'."},
		{"<zoneT>-inf</zoneT>", "Invalid number '-inf' in element 'zoneT'."},
		{"<constructionId>-5</constructionId>", "Invalid id '-5' in element 'constructionId'."},
		{"<windowId>4294967296</windowId>", "Invalid id '4294967296' in element 'windowId'."},
		{"<shadingTypeId>x</shadingTypeId>", "Invalid id 'x' in element 'shadingTypeId'."},
		{"<type>inside</type>", "Unknown construction type 'inside' in element 'type'"},
		{"<type></type>", "Unknown construction type '' in element 'type'"},
	};
	// A fresh object is used for each row, so that a value left over from an earlier one cannot
	// hide a failure. The id 4294967296 is 2^32, one more than a 32-bit unsigned value can hold,
	// and would wrap to 0, "no window", if it were merely cut. The type names are case-sensitive:
	// "inside" is refused.
	for (const auto & c : refused) {
		MV::RoomConstruction t;
		const QString err = dbtest::readItem("<RoomConstruction>" + c.first + "</RoomConstruction>", t);
		EXPECT_TRUE(err.startsWith(c.second)) << err.toStdString() << " | " << c.first.toStdString();
	}
}


TEST(RoomConstruction, AdjacentTemperatureFileMustBeRegularAndSmall) {
	QTemporaryDir dir;
	const QString file = dir.filePath("zone.kvd");
	ASSERT_TRUE(dbtest::writeTextFile(file, "data"));
	// The check reports by exception only, so a regular small file must simply pass. The calls
	// after it cover a directory, a device that delivers data without end, and a path that does
	// not exist.
	EXPECT_NO_THROW(MV::RoomConstruction::checkAdjacentTemperatureFile(ZEP::Path(file.toStdString())));
	EXPECT_THROW(MV::RoomConstruction::checkAdjacentTemperatureFile(ZEP::Path(dir.path().toStdString())), ZEP::Exception);
	EXPECT_THROW(MV::RoomConstruction::checkAdjacentTemperatureFile(ZEP::Path("/dev/zero")), ZEP::Exception);
	EXPECT_THROW(MV::RoomConstruction::checkAdjacentTemperatureFile(ZEP::Path(dir.filePath("none").toStdString())),
				 ZEP::Exception);
	QFile big(dir.filePath("big.kvd"));
	ASSERT_TRUE(big.open(QIODevice::WriteOnly));
	// resize() sets the file length without writing the content, so a file one byte over the limit
	// costs little. It is closed before the check, which opens or measures it by name.
	ASSERT_TRUE(big.resize(MV::RoomConstruction::MAX_ADJACENT_TEMPERATURE_FILE_SIZE + 1));
	big.close();
	EXPECT_THROW(MV::RoomConstruction::checkAdjacentTemperatureFile(ZEP::Path(big.fileName().toStdString())),
				 ZEP::Exception);
}


// --- Project information -------------------------------------------------------------

TEST(ProjectInformation, XmlAndSettings) {
	// Empty fields are still written as empty elements in a fixed order. The resulting text
	// therefore describes the whole object, and the comparisons further down use it in place of a
	// member-by-member check.
	MV::ProjectInformation empty;
	EXPECT_EQ(itemXml(empty), "<ProjectInformation><ProjectName></ProjectName><ConstructionID></ConstructionID>"
							  "<UserName></UserName><Company></Company><Location></Location><Description>"
							  "</Description><DisclaimerText></DisclaimerText></ProjectInformation>");
	MV::ProjectInformation info;
	info.m_projectName = "P";
	info.m_location = "L";
	// Reading XML only replaces the fields whose elements are present: project name and location
	// were set before and must survive. The unknown element is passed over and the entity in the
	// company name is decoded.
	dbtest::readItem(QString("<ProjectInformation><Other>x</Other><Company>C &amp; Co</Company></ProjectInformation>"),
					 info);
	EXPECT_EQ(info.m_company, "C & Co");
	EXPECT_EQ(info.m_projectName, "P");
	EXPECT_EQ(info.m_location, "L");

	QTemporaryDir dir;
	QSettings settings(dir.filePath("s.ini"), QSettings::IniFormat);
	info.m_description = "two\nlines";
	info.writeSettings(settings);
	MV::ProjectInformation back;
	// Unlike the XML reader, readSettings replaces all fields. The user name was empty when the
	// settings were written, so "old" must be gone afterwards; a reader that skipped empty entries
	// would keep it.
	back.m_userName = "old";
	back.readSettings(settings);
	EXPECT_EQ(itemXml(back), itemXml(info));
	// A settings file without entries has to reset the object to the state of a new one, not leave
	// the values read before.
	QSettings other(dir.filePath("other.ini"), QSettings::IniFormat);
	back.readSettings(other);
	EXPECT_EQ(itemXml(back), itemXml(empty));
}


// --- Room ----------------------------------------------------------------------------

TEST(Room, DemonstrationData) {
	// A new room already holds the demonstration data, so tests that start from MV::Room start
	// with four constructions, the first with window 5 and shading type 2.
	MV::Room room;
	ASSERT_EQ(room.m_constructions.size(), 4u);
	EXPECT_DOUBLE_EQ(room.volume(), 45);
	EXPECT_EQ(room.m_constructions[0].m_windowId, 5u);
	EXPECT_EQ(room.m_constructions[0].m_shadingTypeId, 2u);
	EXPECT_EQ(room.m_heatingModel.m_maxPower, 2500);

	// The values are changed first so that setTestData has something to undo: floor area, number
	// of constructions. Project information and file path are set as well, because they belong to
	// the user's project and must not be reset.
	room.m_area = 40;
	room.m_constructions.resize(10);
	room.m_projectInformation.m_projectName = "kept";
	room.m_projectFile = "/x.rmxml";
	// The copy is taken before the reset. That it still has ten constructions at the end shows
	// that the two rooms do not share their list.
	MV::Room copy(room);
	room.setTestData();
	ASSERT_EQ(room.m_constructions.size(), 4u);
	EXPECT_EQ(room.m_constructions[1].m_area, 15);		// the floor area just set, not 40
	EXPECT_EQ(room.m_projectInformation.m_projectName, "kept");
	EXPECT_EQ(room.m_projectFile, "/x.rmxml");
	EXPECT_EQ(copy.m_constructions.size(), 10u);
	// The volume follows the current height at the time of the call; it is not a figure kept from
	// the demonstration data.
	room.m_height = 0;
	EXPECT_EQ(room.volume(), 0);
}


// The moisture of a source has no way out of the room air when the room has neither an air
// change nor dehumidification: whatever model is chosen, one that moves no air (or dries
// nothing) in the simulated time counts as none.
TEST(Room, MoistureSourceWithoutOutlet) {
	typedef MV::Room R;
	// Sets the type together with the value, so that the schedule is constant whatever type the
	// demonstration data gave it. The lambdas of the table capture this helper by reference, which
	// is fine only because both live in the test body.
	const auto constant = [](MV::Schedule & s, double v) {
		s.m_type = MV::Schedule::CONSTANT;
		s.m_constantValue = v;
	};
	// Each row changes a fresh demonstration room through its function and states what
	// moistureHasNoOutlet must return. True needs two things at once: a moisture source that acts
	// in the simulated time, and no air change or drying that acts in it.
	const struct Case {
		const char *				name;
		std::function<void(R &)>	set;
		bool						noOutlet;
	} cases[] = {
		{"the demonstration room's 20 g/h", [](R &) {}, true},
		{"moisture balance off", [](R & r) { r.m_moistureBalanceEnabled = false; }, false},
		{"no moisture source", [&](R & r) { constant(r.m_moistureLoads.m_moistureLoadSchedule, 0); }, false},
		{"a source only after the simulated two days", [](R & r) {
			// The annual schedule has 365 * 24 = 8760 hourly values. The only source is in hour
			// 60, while the run ends after 2 * 86400 s = 48 hours, so it is not reached and there
			// is no moisture to carry away.
			MV::Schedule & s = r.m_moistureLoads.m_moistureLoadSchedule;
			s.m_type = MV::Schedule::ANNUAL;
			s.m_annualSchedule.assign(8760, 0);
			s.m_annualSchedule[60] = 100;
			r.m_simulationEndTime = 2 * 86400;
		}, false},
		{"a source late in the year of a two-year run (whose end time is the second year's)", [](R & r) {
			// Here the end time alone would also suggest 48 hours and leave out hour 8000. In the
			// cyclic two-year run a full first year comes before it, so the source does act and
			// the missing outlet has to be reported.
			MV::Schedule & s = r.m_moistureLoads.m_moistureLoadSchedule;
			s.m_type = MV::Schedule::ANNUAL;
			s.m_annualSchedule.assign(8760, 0);
			s.m_annualSchedule[8000] = 100;
			r.m_simulationEndTime = 2 * 86400;
			r.m_cyclicTwoYearSimulation = true;
		}, true},
		{"infiltration of 0.5 1/h", [&](R & r) {
			// Choosing the ventilation model is not enough: the same model with a rate of 0 in the
			// next row moves no air and counts as no outlet.
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
			constant(r.m_naturalVentilationModel.m_airChangeSchedule, 0.5);
		}, false},
		{"infiltration of 0 1/h", [&](R & r) {
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
			constant(r.m_naturalVentilationModel.m_airChangeSchedule, 0);
		}, true},
		{"airing with a base air change only", [&](R & r) {
			// The scheduled extra air change is 0, so the outlet has to be recognised from the
			// base rate of 0.3 alone.
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::MANAGED;
			r.m_naturalVentilationModel.m_baseAirChangeRate = 0.3;
			constant(r.m_naturalVentilationModel.m_airChangeSchedule, 0);
		}, false},
		{"mechanical ventilation of 30 m3/h", [&](R & r) {
			r.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
			constant(r.m_mechanicalVentilationModel.m_ventilationRateSchedule, 30);
		}, false},
		{"mechanical ventilation of 0 m3/h", [&](R & r) {
			r.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
			constant(r.m_mechanicalVentilationModel.m_ventilationRateSchedule, 0);
		}, true},
		{"supply air cooling, which exchanges no vapour", [](R & r) {
			// The supply flow is set to 100 so that the row cannot pass because of a zero flow:
			// the result must come from the kind of model, which cools but takes no vapour out.
			r.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING;
			r.m_mechanicalVentilationModel.m_maxSupplyFlowRate = 100;
		}, true},
		{"dehumidification at 60 %", [&](R & r) {
			// Cooling dries the air only when the humidity can exceed the set point. At 60 % it
			// does; at 100 %, in the next row, the air never gets above it, so the cooling is no
			// outlet for moisture.
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			constant(r.m_coolingModel.m_humiditySetpointSchedule, 60);
		}, false},
		{"cooling with a humidity set point of 100 %", [&](R & r) {
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			constant(r.m_coolingModel.m_humiditySetpointSchedule, 100);
		}, true},
		{"dehumidification without power", [&](R & r) {
			// The set point of 60 % would dry the air, but a maximum power of 0 leaves the model
			// without effect, so the room is treated as having no outlet.
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			r.m_coolingModel.m_maxPower = 0;
			constant(r.m_coolingModel.m_humiditySetpointSchedule, 60);
		}, true},
		{"the DIN 4108-2 assessment, which brings no moisture source", [](R & r) {
			// With the assessment active the room's own moisture load is not used. The
			// demonstration room's 20 g/h therefore no longer count, and there is nothing that
			// would need an outlet.
			r.m_DIN4108_2Assessment.m_active = true;
		}, false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MV::Room room;
		// The balance is switched on before the row's function runs, because one of the rows
		// switches it off again. In the reverse order that row would test nothing.
		room.m_moistureBalanceEnabled = true;
		c.set(room);
		EXPECT_EQ(room.moistureHasNoOutlet(), c.noOutlet);
	}
}


TEST(Room, DemonstrationRoomValidatesAndItsClimateLoads) {
	const MV::Database & db = builtinDatabase();
	MV::Room room;
	// All constructions of the demonstration room must refer to ids that exist in the built-in
	// databases; a renumbered or removed built-in item shows up here.
	for (const MV::RoomConstruction & c : room.m_constructions) {
		QString err;
		EXPECT_TRUE(c.isValid(&db, err)) << err.toStdString();
	}
	MV::Climate climate;
	const QString standard = Pavix::Directories::databasesDir() + "/DB_climate";
	// The directory has to be parsed first: it fills the list of file paths. The room stores its
	// climate location relative to the climate directory, and the same relative form is what the
	// list contains and what loadClimateData takes.
	climate.parseClimateDataDir(standard, QString());
	EXPECT_TRUE(climate.climateDataFilePaths().contains(room.m_climateLocation));
	EXPECT_TRUE(climate.loadClimateData(room.m_climateLocation));
	EXPECT_TRUE(climate.loadClimateData("North America/United States/California/San Francisco/"
										"USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb"));
}


/*! A room that uses every construction kind, windows, shading, all usage models and
	the assessment settings, with user items in the database. */
MV::Room fullRoom(MV::Database & db) {
	// The values differ from the demonstration data wherever a lost or swapped element should be
	// noticed. The function also adds user items to db, so the room is only complete together with
	// that database, and the caller must pass the same one when writing.
	MV::Room room;
	room.m_area = 21.5;
	room.m_height = 2.75;
	room.m_additionalMass = 350;
	room.m_gammaHC = 0.6;
	room.m_gammaRad = 0.4;
	room.m_TInitial = 18.5;
	room.m_RHInitial = 0.55;
	room.m_moistureBalanceEnabled = true;
	room.m_usePerezModel = true;
	room.m_simulationStartTime = 3600;
	// Two years of 365 days: 2 * 31536000 = 63072000 seconds.
	room.m_simulationEndTime = 2 * 31536000.0;
	room.m_interfaceDefinition = 3;
	room.m_albedo = 0.25;
	room.m_climateLocation = "North America/United States/California/San Francisco/x.kvb";
	room.m_projectInformation.m_projectName = "Full <room> & more";
	room.m_projectInformation.m_description = "line 1\nline 2";

	// The order matters: the material is added first because the construction type needs the id
	// the database returns. Passing 0 asks the database to choose the id.
	MV::Material m = material("en:User material", 1234);
	const unsigned int mid = db.addMaterial(m, 0);
	MV::ConstructionType ct;
	ct.setNameString("en:User wall");
	// Material ids and thicknesses are parallel lists, layer by layer: 0.1 of the user material,
	// then 0.2 of built-in material 1. The mix matters for the import test, where only the user
	// material is new to the other database.
	ct.m_materialIds = {mid, 1};
	ct.m_d = {0.1, 0.2};
	const unsigned int ctid = db.addConstructionType(ct, 0);
	MV::WindowType wt("en:User window", 0.8, 0.5, 1.1);
	// The angle table makes the window type carry a spline, so the round trip also covers this
	// nested element and not just plain attributes.
	wt.m_relativeSHGC.setValues({0, 45, 90}, {1, 0.9, 0});
	const unsigned int wtid = db.addWindowType(wt, 0);

	// The user items are placed on constructions of the demonstration room. An item that no
	// construction refers to would not belong to the project, and the tests on embedded items
	// would have nothing to find.
	room.m_constructions[0].m_windowId = wtid;
	room.m_constructions[0].m_orientation = 180;
	room.m_constructions[0].m_absorption = 0.45;
	room.m_constructions[2].m_constructionId = ctid;
	room.m_constructions[3].m_type = MV::RoomConstruction::FIXED_TEMPERATURE;
	room.m_constructions[3].m_adjacentTemperature = 291.15;
	room.m_constructions[3].m_adjacentTemperatureFile = ZEP::Path("zone/temperature.kvd");
	room.m_constructions[3].m_adjacentRelativeHumidity = 0.7;
	MV::RoomConstruction roof;
	roof.m_constructionId = 7;
	roof.m_inclination = 0;
	roof.m_windowId = 5;
	roof.m_shadingTypeId = 3;
	roof.m_windowArea = 1.2;
	// The roof becomes construction number 4, the fifth one. The structural shading below is
	// indexed by this position.
	room.m_constructions.push_back(roof);

	room.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::DAILY_WEEK;
	room.m_heatingModel.m_setpointSchedule.m_weekDaySchedule[7] = 21;
	room.m_coolingModel.m_modelType = 1;
	room.m_coolingModel.m_maxPower = 1500;
	room.m_naturalVentilationModel.m_minRoomTemperature = 23;
	room.m_mechanicalVentilationModel.m_modelType = 1;
	room.m_moistureLoads.m_moistureLoadSchedule.m_constantValue = 0.1;
	room.m_userLoads.m_personLoad = 90;
	room.m_userLoads.m_occupancySchedule.m_constantValue = 2;
	room.m_shadingControlModel.m_modelType = MV::ShadingControlModel::INTENSITY_CONTROLLED;
	// There is one structural shading entry per construction, matched by index. The list can only
	// be sized after the roof has been appended; before that it would have four entries and the
	// access to entry 4 below would be out of range.
	room.m_shadingControlModel.m_structuralShading.resize(room.m_constructions.size());
	room.m_shadingControlModel.m_structuralShading[0].m_hasOverhang = true;
	room.m_shadingControlModel.m_structuralShading[0].m_overhangWidth = 0.8;
	room.m_shadingControlModel.m_structuralShading[0].m_overhangLength = 3;
	room.m_shadingControlModel.m_structuralShading[0].m_windowHeight = 1.5;
	room.m_shadingControlModel.m_structuralShading[4].m_windowHeight = 1;	// as reading sets it for a window
	room.m_DIN4108_2Assessment.m_active = true;
	room.m_DIN4108_2Assessment.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	room.m_DIN4108_2Assessment.m_residential = false;
	room.m_DIN4108_2Assessment.m_enhancedNightVentilation = true;
	return room;
}


TEST(Room, ProjectFileRoundTripIsByteIdentical) {
	// fullRoom adds its user items to this copy, which leaves the shared built-in database
	// unchanged for the other tests.
	MV::Database db(builtinDatabase());
	MV::Room room = fullRoom(db);
	const QByteArray first = writeRoom(room, db);
	ASSERT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE RoomModelProject>"
								 "<RoomModelProject Version=\"3.5.0\">\n    <Room>")) << first.left(200).toStdString();
	// Values that differ from the default are written, while the output time step and the two-year
	// switch do not appear for this room.
	EXPECT_NE(first.indexOf("<SimulationStartTime>3600</SimulationStartTime>"), -1);
	EXPECT_EQ(first.indexOf("OutputTimeSteps"), -1);
	EXPECT_EQ(first.indexOf("CyclicTwoYearSimulation"), -1);

	// Reading merges the embedded items into the database it is given. A separate copy keeps db as
	// it was, so that the sizes can be compared afterwards.
	MV::Database db2(db);
	MV::Room back;
	ASSERT_EQ(readRoom(first, back, db2), QString());
	const QByteArray second = writeRoom(back, db2);
	// the texts themselves on a failure, no file outside the test's own folder
	EXPECT_EQ(QString::fromUtf8(second), QString::fromUtf8(first));
	// every item was found equal in the database: nothing new, no project item
	EXPECT_EQ(db2.m_materials.size(), db.m_materials.size());
	// Equal items must be recognised in a database that already has them. If the comparison
	// failed, for example through a digit lost in the file, each read would add another copy as a
	// project item.
	EXPECT_TRUE(db2.m_projectMaterialIds.isEmpty() && db2.m_projectWindowIds.isEmpty());
	EXPECT_EQ(back.m_shadingControlModel.m_structuralShading.size(), back.m_constructions.size());
	EXPECT_DOUBLE_EQ(back.m_RHInitial, 0.55);
	EXPECT_EQ(back.m_constructions[3].m_adjacentTemperatureFile.str(), "zone/temperature.kvd");

	// on another installation the user items come in as project items and the file stays the same
	MV::Database other(builtinDatabase());
	// This database knows none of the user items. One material, one construction type and one
	// window type are expected: the second layer and the roof's items are built in and must not be
	// imported again.
	MV::Room third;
	ASSERT_EQ(readRoom(first, third, other), QString());
	EXPECT_EQ(other.m_projectMaterialIds.size(), 1);
	EXPECT_EQ(other.m_projectConstructionIds.size(), 1);
	EXPECT_EQ(other.m_projectWindowIds.size(), 1);
	// Items that come with a project do not count as a change of the user's database, so opening a
	// project must not lead to a database that wants saving.
	EXPECT_FALSE(other.m_modified);
	EXPECT_TRUE(writeRoom(third, other) == first);
}


// The room model and the radiant share of the internal loads: a standard room without a share writes
// neither element (files of earlier versions stay byte for byte), and what is written reads back.
TEST(Room, RoomModelAndRadiantShareThroughTheProjectFile) {
	MV::Database db(builtinDatabase());
	MV::Room room;
	const QByteArray standard = writeRoom(room, db);
	// The closing bracket in the search text is needed: the root element is called
	// RoomModelProject, and a search for "RoomModel" alone would find it in any project file.
	EXPECT_EQ(standard.indexOf("RoomModel>"), -1);
	EXPECT_EQ(standard.indexOf("RadiantShareOfInternalLoads"), -1);
	room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	room.m_radiantShareOfInternalLoads = 0.6;
	const QByteArray detailed = writeRoom(room, db);
	EXPECT_NE(detailed.indexOf("<RoomModel>Detailed</RoomModel>"), -1);
	MV::Database db2(db);
	MV::Room back;
	ASSERT_EQ(readRoom(detailed, back, db2), QString());
	EXPECT_EQ(back.m_roomModel, MV::Room::DETAILED_ROOM_MODEL);
	// The bits are compared rather than the values within a tolerance, because the file has to
	// give back exactly the number that was saved.
	EXPECT_TRUE(dbtest::sameBits(back.m_radiantShareOfInternalLoads, 0.6));
	const QByteArray again = writeRoom(back, db2);
	EXPECT_NE(again.indexOf("<RoomModel>Detailed</RoomModel>"), -1);
	EXPECT_NE(again.indexOf("<RadiantShareOfInternalLoads>0.6</RadiantShareOfInternalLoads>"), -1);
	// "New" starts from the standard model again
	back.setTestData();
	EXPECT_EQ(back.m_roomModel, MV::Room::STANDARD_ROOM_MODEL);
	EXPECT_EQ(back.m_radiantShareOfInternalLoads, 0.0);
}


// Every number reads back from the project file as the double that was saved, also where the
// file holds it in another unit than the room (relative humidity in percent, the adjacent
// temperature in Celsius) or the value was typed in another one (a night air change in 1/h,
// kept in 1/s); a second save writes the same bytes.
TEST(Room, NumbersKeepEveryDigitThroughTheProjectFile) {
	using dbtest::sameBits;
	// Each number is put into plain, converted and nested fields of one room, so a single pass
	// covers the elements, the lists and the unit conversions. A new database per number keeps the
	// items of one pass out of the next.
	for (double v : dbtest::numbersWithEveryDigit()) {
		SCOPED_TRACE(ZEP::shortest_exact_string(v));
		MV::Database db(builtinDatabase());
		MV::Room room = fullRoom(db);
		room.m_area = v;
		room.m_height = v;
		room.m_albedo = v;
		room.m_additionalMass = v;
		// The room keeps fractions and the file percent. After v / 100 the writer must find a text
		// that leads back to this very double, which simply multiplying by 100 does not guarantee
		// because of rounding.
		room.m_RHInitial = v / 100;
		room.m_constructions[0].m_area = v;
		room.m_constructions[0].m_Rse = v;
		room.m_constructions[3].m_adjacentTemperature = v + 273.15;
		room.m_constructions[3].m_adjacentRelativeHumidity = v / 100;
		// The night air change is kept in 1/s; v is the figure in 1/h, so 3.6 1/h would be stored
		// as 0.001. The division by 3600 usually gives a double with many digits, which the file
		// must reproduce.
		room.m_DIN4108_2Assessment.setEnhancedNightVentilationValue(v / 3600);
		room.m_userLoads.m_personLoad = v;
		room.m_heatingModel.m_setpointSchedule.m_weekDaySchedule[8] = v;
		room.m_shadingControlModel.m_structuralShading[0].m_overhangWidth = v;
		const QByteArray first = writeRoom(room, db);

		MV::Database db2(db);
		MV::Room back;
		ASSERT_EQ(readRoom(first, back, db2), QString());
		const MV::RoomConstruction & c0 = back.m_constructions[0];
		const MV::RoomConstruction & c3 = back.m_constructions[3];
		// Each pair holds the value read back and the value it must equal. For the converted
		// fields the second one is taken from the room that was saved, not computed again, so that
		// the comparison is with what was really stored.
		const std::pair<double, double> values[] = {
			{back.m_area, room.m_area}, {back.m_height, room.m_height}, {back.m_albedo, room.m_albedo},
			{back.m_additionalMass, room.m_additionalMass}, {back.m_RHInitial, room.m_RHInitial},
			{c0.m_area, v}, {c0.m_Rse, v}, {c3.m_adjacentTemperature, room.m_constructions[3].m_adjacentTemperature},
			{c3.m_adjacentRelativeHumidity, room.m_constructions[3].m_adjacentRelativeHumidity},
			{back.m_DIN4108_2Assessment.enhancedNightVentilationValue(), v / 3600},
			{back.m_userLoads.m_personLoad, v}, {back.m_heatingModel.m_setpointSchedule.m_weekDaySchedule[8], v},
			{back.m_shadingControlModel.m_structuralShading[0].m_overhangWidth, v},
		};
		for (std::size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i)
			EXPECT_TRUE(sameBits(values[i].first, values[i].second))
				<< "value " << i << ": " << ZEP::shortest_exact_string(values[i].first);
		EXPECT_TRUE(writeRoom(back, db2) == first);
	}
	// the text is the shortest that gives the number back, the converted ones as typed
	MV::Database db(builtinDatabase());
	// Exactness alone would also be met by long texts. A plain subtraction of 273.15 from the
	// stored sum can leave rounding digits behind 21.35; the writer has to choose the shortest
	// text that still leads back to the stored value, which is the one that was typed.
	MV::Room room = fullRoom(db);
	room.m_area = 12.3456789;
	room.m_RHInitial = 3.3 / 100;
	room.m_constructions[3].m_adjacentTemperature = 21.35 + 273.15;
	const QByteArray text = writeRoom(room, db);
	for (const char * element : {"<Area>12.3456789</Area>", "<RHInitial>3.3</RHInitial>", "<zoneT>21.35</zoneT>"})
		EXPECT_NE(text.indexOf(element), -1) << element;
}


TEST(Room, ConstructionsWithoutTypeAndReadOnlyParametersAreNotWritten) {
	const MV::Database & db = builtinDatabase();
	MV::Room room;
	// Id 0 means no construction type has been chosen. Such an entry is left out of the file, so
	// three of the four constructions come back. That it is three also shows that reading replaces
	// the list of the target room instead of adding to it.
	room.m_constructions[1].m_constructionId = 0;
	// The two rooms get different time steps, 900 and 60. If the writer did put the value into the
	// file, the room read into would end up with 900.
	room.m_outputTimeStep = 900;
	MV::Database copy(db);
	MV::Room back;
	back.m_outputTimeStep = 60;
	ASSERT_EQ(readRoom(writeRoom(room, db), back, copy), QString());
	EXPECT_EQ(back.m_constructions.size(), 3u);
	EXPECT_EQ(back.m_outputTimeStep, 60);		// kept from the room read into
}


TEST(Room, WriteProjectFileReplacesOnlyOnSuccess) {
	const MV::Database & db = builtinDatabase();
	QTemporaryDir dir;
	const QString file = dir.filePath("p.rmxml");
	// The file already has content, so the test covers replacing an existing project and not just
	// creating a new one.
	ASSERT_TRUE(dbtest::writeTextFile(file, "old"));
	MV::Room room;
	QString err;
	ASSERT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();
	EXPECT_EQ(dbtest::readTextFile(file), writeRoom(room, db));
	// Nothing but the project itself may remain in the folder, in particular no temporary file
	// from the writing.
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList() << "p.rmxml");
	// The parent folder does not exist, so the file cannot be created. This has to be reported
	// through the return value and the text, not by an exception.
	EXPECT_FALSE(room.writeProjectFile(dir.filePath("missing/p.rmxml"), &db, err));
	EXPECT_FALSE(err.isEmpty());
}


// A value that is no finite number, wherever it stands (an element, a list, an attribute of an
// embedded item), would make a file that its reader refuses: the project is not written, the
// earlier file stays, and the text names the element, its line and the value.
TEST(Room, ANumberTheReaderRefusesIsNotWritten) {
	const double inf = std::numeric_limits<double>::infinity();
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// The function spoils one value of a valid room; the other members say how the message names
	// the place, which text in the XML marks it, and how the message writes the value. Marker and
	// value can differ: in a schedule list NaN is written as 1.#QNAN, but the message says NaN.
	struct Case {
		const char *	what;
		std::function<void(MV::Room &, MV::Database &)> spoil;
		const char *	place;		// as the text names it
		const char *	marker;		// where the file would hold it
		const char *	value;
	};
	const Case cases[] = {
		{"the room's height", [inf](MV::Room & r, MV::Database &) { r.m_height = inf; }, "element 'Height'",
		 "<Height>inf</Height>", "inf"},
		{"an hour of a day profile", [nan](MV::Room & r, MV::Database &) {
			r.m_heatingModel.m_setpointSchedule.m_weekDaySchedule[3] = nan;
		 }, "element 'WeekDaySchedule'", "1.#QNAN", "NaN"},
		{"the length of an overhang", [inf](MV::Room & r, MV::Database &) {
			r.m_shadingControlModel.m_structuralShading[0].m_overhangLength = -inf;
		 }, "element 'OverhangLength'", "<OverhangLength>-inf</OverhangLength>", "-inf"},
		{"the conductivity of an embedded material", [inf](MV::Room & r, MV::Database & db) {
			// Embedded items are written from the database, not from the room, so the fault is put
			// into db. Construction 2 has the user wall of fullRoom, whose first layer is the user
			// material.
			db.materialById(db.constructionById(r.m_constructions[2].m_constructionId)->m_materialIds[0])->m_lambda = inf;
		 }, "attribute 'lambda' of element 'Material'", "lambda=\"inf\"", "inf"},
	};
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = dir.filePath("p.rmxml");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		MV::Database db(builtinDatabase());
		MV::Room room = fullRoom(db);
		QString err;
		// A valid save comes first, so that there is an earlier file whose content can be compared
		// after the refused one.
		ASSERT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();
		const QByteArray before = dbtest::readTextFile(file);
		c.spoil(room, db);
		// projectXml still produces the text with the faulty value. The test uses it to work out
		// the expected line itself instead of relying on a fixed number that would shift with any
		// new element.
		const QByteArray xml = room.projectXml(&db);
		ASSERT_NE(xml.indexOf(c.marker), -1);
		// The line is the number of line breaks before the marker plus one: a marker in the first
		// line has none before it and gives 1.
		const int line = xml.left(xml.indexOf(c.marker)).count('\n') + 1;
		// The start value -1 differs from the expected 0, so the 0 must have been set by the call.
		int error = -1;
		EXPECT_FALSE(room.writeProjectFile(file, &db, err, &error));
		EXPECT_EQ(error, 0);
		EXPECT_EQ(err, QString("the value of %1, line %2 is not a finite number (%3), which the project file cannot hold")
						   .arg(c.place).arg(line).arg(c.value));
		EXPECT_EQ(dbtest::readTextFile(file), before);
		// Hidden files are included in the listing, so that a temporary file with a leading dot
		// would be noticed too.
		EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList() << "p.rmxml");
	}
}


// A project carries the names of its items exactly: into a database that knows none of
// them (another installation) and back into the one that wrote it, which finds its own
// items again.
TEST(Room, ItemNamesWithSeparatorsSurviveTheProjectFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = dir.filePath("names.rmxml");
	for (const QMap<QString, QString> & n : dbtest::namesWithSeparators()) {
		SCOPED_TRACE(dbtest::describe(n));
		MV::Database db(builtinDatabase());
		// The name given here is only a filler; the whole map of names replaces it in the next
		// line. The same map goes to a material, a construction type, a window type and a shading
		// type, since each kind is written and read on its own.
		MV::Material m = material("x", 1500);
		m.m_names = n;
		const unsigned int mid = db.addMaterial(m, 0);
		MV::ConstructionType ct;
		ct.m_names = n;
		ct.m_materialIds = {mid};
		ct.m_d = {0.2};
		const unsigned int ctid = db.addConstructionType(ct, 0);
		MV::WindowType wt;
		wt.m_names = n;
		const unsigned int wtid = db.addWindowType(wt, 0);
		MV::ShadingType st;
		st.m_names = n;
		const unsigned int stid = db.addShadingType(st, 0);
		MV::Room room;
		room.m_constructions[0].m_constructionId = ctid;
		room.m_constructions[0].m_windowId = wtid;
		room.m_constructions[0].m_shadingTypeId = stid;
		QString err;
		ASSERT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();

		// In a database without these items all four have to be imported, so the names found there
		// can only have come from the file.
		MV::Database other(builtinDatabase());
		MV::Room back;
		try {
			back.readProjectFile(file, other);
		}
		catch (ZEP::Exception & ex) {
			FAIL() << ex.what();
		}
		// The items are looked up through the ids of the room that was read, not through the
		// original ones, because an import may give an item another id. The construction type
		// leads on to its material in the same way.
		const MV::RoomConstruction & c = back.m_constructions[0];
		const MV::ConstructionType * ctBack = other.constructionById(c.m_constructionId);
		ASSERT_NE(ctBack, nullptr);
		EXPECT_EQ(ctBack->m_names, n);
		ASSERT_EQ(ctBack->m_materialIds.size(), 1u);
		ASSERT_NE(other.materialById(ctBack->m_materialIds[0]), nullptr);
		EXPECT_EQ(other.materialById(ctBack->m_materialIds[0])->m_names, n);
		ASSERT_NE(other.windowById(c.m_windowId), nullptr);
		EXPECT_EQ(other.windowById(c.m_windowId)->m_names, n);
		ASSERT_NE(other.shadingTypeById(c.m_shadingTypeId), nullptr);
		EXPECT_EQ(other.shadingTypeById(c.m_shadingTypeId)->m_names, n);

		// A copy of the writing database holds the items already. They must be recognised as
		// equal, which includes the names, so the ids stay and no project item is created. A name
		// changed by the file would show up here as an additional item.
		MV::Database same(db);
		MV::Room again;
		try {
			again.readProjectFile(file, same);
		}
		catch (ZEP::Exception & ex) {
			FAIL() << ex.what();
		}
		EXPECT_EQ(again.m_constructions[0].m_constructionId, ctid);
		EXPECT_EQ(again.m_constructions[0].m_windowId, wtid);
		EXPECT_EQ(again.m_constructions[0].m_shadingTypeId, stid);
		EXPECT_TRUE(same.m_projectMaterialIds.isEmpty() && same.m_projectConstructionIds.isEmpty() &&
					same.m_projectWindowIds.isEmpty() && same.m_projectShadingTypeIds.isEmpty());
	}
}


TEST(Room, ReaderErrors) {
	const MV::Database & base = builtinDatabase();
	struct Case {
		QByteArray doc;
		const char * readerError;		// nullptr: none
		const char * exception;			// nullptr: none; otherwise part of the message stack
		int constructions;				// afterwards, -1: not checked
	};
	// Wraps simulation parameters; each case inserts its elements at the marker.
	const QString params = "<SimulationParameters>%1</SimulationParameters>";
	// The limit of 31536000000 s is 1000 * 365 * 86400 and is itself allowed; one second more is
	// refused. In the case with the nested element, reading stops inside the second construction:
	// the first is in the list, the third is not, giving 1. A wrong root gives 0, although a new
	// room starts with four, so the old list is cleared first.
	const Case cases[] = {
		{project(constructionXml(7), QString(), "Project"), "Expected RoomModelProject-XML.", nullptr, 0},
		{project(params.arg("<OutputTimeSteps>0.5</OutputTimeSteps>")), nullptr,
		 "Output time step must be at least 1 second.", -1},
		{project(params.arg("<SimulationStartTime>0</SimulationStartTime>")), nullptr,
		 "Start time must be > than 0 seconds.", -1},
		{project(params.arg("<SimulationEndTime>-1</SimulationEndTime>")), nullptr,
		 "End time must be > than 0 seconds.", -1},
		{project(params.arg("<SimulationStartTime>1e300</SimulationStartTime>")), nullptr,
		 "Invalid value for 'SimulationStartTime' parameter. Start time must be at most 31536000000 seconds (1000 years).",
		 -1},
		{project(params.arg("<SimulationEndTime>31536000001</SimulationEndTime>")), nullptr,
		 "Invalid value for 'SimulationEndTime' parameter. End time must be at most 31536000000 seconds (1000 years).", -1},
		{project(params.arg("<SimulationStartTime>31536000000</SimulationStartTime>"
							"<SimulationEndTime>31536000000</SimulationEndTime>")), nullptr, nullptr, -1},
		{project(params.arg("<SimulationEndTime>x</SimulationEndTime>")),
		 "Invalid number 'x' in element 'SimulationEndTime'.", nullptr, -1},
		{project(params.arg("<CyclicTwoYearSimulation>true</CyclicTwoYearSimulation><OutputTimeSteps>900</OutputTimeSteps>")),
		 nullptr, "Output time step must exactly 3600 seconds for two-year-simulation", -1},
		{project(params.arg("<CyclicTwoYearSimulation>true</CyclicTwoYearSimulation>"
							"<SimulationEndTime>3600</SimulationEndTime>")), nullptr, "SimulationEndTime must be exactly", -1},
		{project(params.arg("<CyclicTwoYearSimulation>true</CyclicTwoYearSimulation>"
							"<SimulationStartTime>5</SimulationStartTime>")), nullptr, "SimulationStartTime must be exactly", -1},
		{project(params.arg("<CyclicTwoYearSimulation>true</CyclicTwoYearSimulation>")), nullptr, nullptr, -1},
		{project(params.arg("<RoomModel>Detail</RoomModel>")),
		 "Invalid value 'Detail' of the element 'RoomModel': expected 'Standard' or 'Detailed'.", nullptr, -1},
		{project(params.arg("<RadiantShareOfInternalLoads>1.5</RadiantShareOfInternalLoads>")),
		 "Invalid value '1.5' of the element 'RadiantShareOfInternalLoads'", nullptr, -1},
		{project(params.arg("<RadiantShareOfInternalLoads>-0</RadiantShareOfInternalLoads>"
							"<RoomModel>Standard</RoomModel>")), nullptr, nullptr, -1},
		{project("<Geometry><Constructions>" + constructionXml(7) + "<RoomConstruction><AW><b/></AW></RoomConstruction>" +
				 constructionXml(9) + "</Constructions></Geometry>", itemXml(material("en:M", 5))),
		 "Expected character data.", nullptr, 1},
		{project(constructionXml(7), "<Materials>" + itemXml(material("en:A", 1)) + itemXml(material("en:B", 2)) +
				 "<Material id='3' rho='x'/></Materials>"), nullptr,
		 "\nError reading XML tag #3. \nError reading 'Materials' database section.", -1},
		{project(constructionXml(7)).replace("Version=\"3.5.0\"", "Version=\"99.0\""), nullptr, nullptr, 0},
		{project("<Geometry><Constructions>" + constructionXml(7) + "</Constructions></Geometry>")
			 .replace(" Version=\"3.5.0\"", ""), nullptr, nullptr, 1},
	};
	for (const Case & c : cases) {
		MV::Database db(base);
		MV::Room room;
		std::string what;
		QString err;
		// Both kinds of failure are collected, and each row checks both: the one it expects must
		// carry the text, and the other must stay empty.
		try {
			err = readRoom(c.doc, room, db);
		}
		catch (ZEP::Exception & ex) {
			// The whole message stack is kept, because the cause is often a lower level than the
			// last message: the text about the time step lies below the one of the section being
			// read.
			what = ex.msgStack();
		}
		const std::string label = c.doc.toStdString();
		if (c.readerError != nullptr)
			EXPECT_TRUE(err.contains(c.readerError)) << err.toStdString() << " | " << label;
		else
			EXPECT_TRUE(err.isEmpty()) << err.toStdString() << " | " << label;
		if (c.exception != nullptr)
			EXPECT_NE(what.find(c.exception), std::string::npos) << what << " | " << label;
		else
			EXPECT_TRUE(what.empty()) << what << " | " << label;
		if (c.constructions >= 0) {
			EXPECT_EQ(static_cast<int>(room.m_constructions.size()), c.constructions) << label;
		}
		// the database only changes through a merge, which failed documents never reach
		EXPECT_EQ(db.m_materials.size(), base.m_materials.size()) << label;
		// When no exception was thrown, the list of structural shadings has to match the
		// constructions one to one, also after a reader error. Code that uses the room indexes one
		// list with positions of the other.
		if (what.empty()) {
			EXPECT_EQ(room.m_shadingControlModel.m_structuralShading.size(), room.m_constructions.size()) << label;
		}
	}
}


TEST(Room, ProjectFileErrorsNameFileElementAndLine) {
	const MV::Database base(builtinDatabase());
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fileName = dir.filePath("room.rmxml");
	const std::string file = fileName.toStdString();
	// the faulty element stands on line 4 of each document; the column is the end of its end tag
	auto document = [](const QString & geometry, const QString & version = "3.5.0") {
		return QString("<?xml version=\"1.0\"?>\n<RoomModelProject Version=\"%1\">\n<Room><Geometry>\n%2\n"
					   "</Geometry></Room>\n</RoomModelProject>\n").arg(version, geometry);
	};
	// Places the element to be tested after a valid id within a construction. This fixed beginning
	// is 67 characters long and enters the expected columns.
	auto construction = [](const QString & children) {
		return "<Constructions><RoomConstruction><constructionId>7</constructionId>" + children +
			   "</RoomConstruction></Constructions>";
	};
	struct Case { QString content; std::string message; };
	// Columns are the length of the text up to and including the end tag. "<Height>abc</Height>"
	// has 8 + 3 + 9 = 20 characters, hence column 20; "<AF>nan</AF>" with 12 characters after the
	// 67 of the construction's beginning gives 79.
	const Case cases[] = {
		{document("<Height>abc</Height>"), "line 4, column 20: Invalid number 'abc' in element 'Height'."},
		{document("<Area>1e400</Area>"), "line 4, column 18: Invalid number '1e400' in element 'Area'."},
		{document(construction("<AF>nan</AF>")), "line 4, column 79: Invalid number 'nan' in element 'AF'."},
		{document(construction("<type>Roof</type>")),
		 "line 4, column 84: Unknown construction type 'Roof' in element 'type'"},
		{document("<Constructions><RoomConstruction><constructionId>-3</constructionId></RoomConstruction>"
				  "</Constructions>"), "line 4, column 68: Invalid id '-3' in element 'constructionId'."},
		{document("<Height>3</Heigth>"), "line 4, column 18: "}, // malformed XML: the parser's text
	};
	for (const Case & c : cases) {
		ASSERT_TRUE(dbtest::writeTextFile(fileName, c.content.toUtf8()));
		MV::Database db(base);
		MV::Room room;
		try {
			room.readProjectFile(fileName, db);
			// Reached only if no exception was thrown. The failure is recorded without leaving the
			// test, so the remaining documents are still tried.
			ADD_FAILURE() << "no exception for " << c.content.toStdString();
		}
		catch (ZEP::Exception & ex) {
			const std::string expected = "Error in project file '" + file + "' at " + c.message;
			// Only the beginning is compared, because the parser's own text for malformed XML
			// follows the position and is not fixed here.
			EXPECT_EQ(std::string(ex.what()).substr(0, expected.size()), expected) << c.content.toStdString();
			EXPECT_EQ(std::string(ex.location()), "[Room::readProjectFile]");
		}
		EXPECT_EQ(db.m_materials.size(), base.m_materials.size());
	}

	// an exception of a section reader gets the file and the line
	ASSERT_TRUE(dbtest::writeTextFile(fileName, "<RoomModelProject>\n<Room><SimulationParameters>\n"
		"<SimulationStartTime>-5</SimulationStartTime>\n</SimulationParameters></Room></RoomModelProject>"));
	MV::Database db(base);
	MV::Room room;
	try {
		room.readProjectFile(fileName, db);
		ADD_FAILURE() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		// A value that a section reader rejects by exception is wrapped: the outer message has the
		// file and "near line", while the reason stays further down in the stack. Reader errors,
		// as above, have "at line" with a column and the reason in one message.
		EXPECT_EQ(std::string(ex.what()), "Error reading project file '" + file + "' near line 3.");
		EXPECT_NE(ex.msgStack().find("Start time must be > than 0 seconds."), std::string::npos);
	}
	EXPECT_THROW(room.readProjectFile(dir.filePath("none.rmxml"), db), ZEP::Exception);

	// a newer program version: read, with a warning naming the file and the line
	CapturingHandler log;
	// The version numbers have to be compared part by part: 10 is greater than 5, whereas a
	// comparison as text would put "3.10.0" before "3.5.0" and give no warning.
	ASSERT_TRUE(dbtest::writeTextFile(fileName, document("<Height>2.5</Height>", "3.10.0").toUtf8()));
	room.readProjectFile(fileName, db);
	EXPECT_EQ(room.m_height, 2.5);
	EXPECT_EQ(log.count(ZEP::MT_WARNING, "The project file '" + file + "' was written by version 3.10.0 of the "
						"program, which is newer than this version 3.5.0 (element 'RoomModelProject', line 2)"), 1);
	// The same version, older ones and an empty one are read without a warning. The count below is
	// still the single one from the newer file, as the handler has been collecting since then.
	for (const char * older : {"3.5.0", "3.4.9", "1.0", ""}) {
		ASSERT_TRUE(dbtest::writeTextFile(fileName, document("<Height>2.5</Height>", older).toUtf8()));
		room.readProjectFile(fileName, db);
	}
	EXPECT_EQ(log.count(ZEP::MT_WARNING, "newer than this version"), 1);
}


// A word that is no number inside a list of numbers (a schedule's day or year, the x or y
// values of a spline) is an error of the project file naming the file, the line, the element
// and the word, also where it stands at the same place of both lists of a spline, which a
// reader that stops at it would take as a shorter table. The forms the files use are read.
TEST(Room, AWordInANumberListIsNamedWithFileAndLine) {
	const MV::Database base(builtinDatabase());
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fileName = dir.filePath("lists.rmxml");
	const std::string file = fileName.toStdString();
	// the list stands on line 4
	auto inRoom = [](const QString & content) {
		return "<?xml version=\"1.0\"?>\n<RoomModelProject Version=\"3.5.0\">\n<Room>\n" + content +
			   "\n</Room>\n</RoomModelProject>\n";
	};
	auto inEmbedded = [](const QString & content) {
		return "<?xml version=\"1.0\"?>\n<RoomModelProject Version=\"3.5.0\">\n<Room/><EmbeddedDataBase>\n" + content +
			   "\n</EmbeddedDataBase>\n</RoomModelProject>\n";
	};
	auto day = [](const QString & word, int at) {
		// Builds 24 hourly values that repeat 20, 21, 22 and inserts the word at the given
		// position, so the list has 25 entries. Position 3 gives "20 21 22 abc 20 ..."; position
		// 24 puts the word behind the last hour, where a reader that stops after 24 values would
		// miss it.
		QStringList values;
		for (int h = 0; h < 24; ++h)
			values << QString::number(20 + h % 3);
		values.insert(at, word);
		return values.join(' ');
	};
	auto schedule = [](const QString & type, const QString & list) {
		return QString("<CoolingModel name='C' modelType='SIMPLE'><ScheduleSetPoints type='%1'>%2</ScheduleSetPoints>"
					   "</CoolingModel>").arg(type, list);
	};
	auto spline = [](const QString & name, const QString & x, const QString & y, const QString & units) {
		// The units come as one text, the first word for X and the second for Y. All five parts go
		// into one arg() call, so the percent sign used as a unit is not mistaken for a marker.
		return QString("<LinearSpline name='%1'><X unit='%2'>%3</X><Y unit='%4'>%5</Y></LinearSpline>")
			.arg(name, units.section(' ', 0, 0), x, units.section(' ', 1, 1), y);
	};
	struct Case { const char * what; QString content; QString message; };
	// In the spline rows the bad word stands at the same index in X and Y, so both lists have
	// equal length even when cut there; only checking each word finds it. X is read first and is
	// the one named. The 100-letter word is shortened to 40 letters and an ellipsis.
	const Case cases[] = {
		{"a word in a working day", inRoom(schedule("DAILY_WEEK", "<WeekDaySchedule>" + day("abc", 3) + "</WeekDaySchedule>")),
		 "Invalid number 'abc' in element 'WeekDaySchedule'."},
		{"a number with a word stuck to it", inRoom(schedule("DAILY_SEASONAL", "<SummerSchedule>" + day("45abc", 0) +
		 "</SummerSchedule>")), "Invalid number '45abc' in element 'SummerSchedule'."},
		{"a word after the 24 hours", inRoom(schedule("DAILY_WEEK", "<WeekEndSchedule>" + day("x", 24) +
		 "</WeekEndSchedule>")), "Invalid number 'x' in element 'WeekEndSchedule'."},
		{"a decimal comma", inRoom(schedule("DAILY_SEASONAL", "<WinterSchedule>" + day("20,5", 7) + "</WinterSchedule>")),
		 "Invalid number '20,5' in element 'WinterSchedule'."},
		{"a number past the largest in the year", inRoom(schedule("ANNUAL", "<AnnualSchedule>1 2 1e999 4</AnnualSchedule>")),
		 "Invalid number '1e999' in element 'AnnualSchedule'."},
		{"a word at the same place of both lists of a time series",
		 inRoom(schedule("DATLINEAR", spline("DatLinear", "0 45 abc 90", "1 2 abc 4", "s ---"))),
		 "Invalid number 'abc' in element 'X' of linear spline 'DatLinear'."},
		{"an infinite power of the cooling curve",
		 inRoom("<CoolingModel name='C' modelType='SIMPLE'>" + spline("MaxPowerCurve", "20 30", "1 inf", "C kW") +
				"</CoolingModel>"), "Invalid number 'inf' in element 'Y' of linear spline 'MaxPowerCurve'."},
		{"a word in the angle table of an embedded window type",
		 inEmbedded("<WindowTypes><WindowType id='10001' name='W' f='0.7' g='0.5' U='1.1'>" +
					spline("RelativeSHGC", "0 45 abc 90", "100 90 abc 50", "Deg %") + "</WindowType></WindowTypes>"),
		 "Invalid number 'abc' in element 'X' of linear spline 'RelativeSHGC'."},
		{"a long word is cut in the message", inRoom(schedule("ANNUAL", "<AnnualSchedule>1 " + QString(100, 'w') +
		 "</AnnualSchedule>")), "Invalid number '" + QString(40, 'w') + QChar(0x2026) + "' in element 'AnnualSchedule'."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(dbtest::writeTextFile(fileName, c.content.toUtf8()));
		MV::Database db(base);
		MV::Room room;
		try {
			room.readProjectFile(fileName, db);
			ADD_FAILURE() << "read without a word about it";
		}
		catch (ZEP::Exception & ex) {
			// a reader error of the room says it in one line, one of an embedded item below the file's
			const QString what = QString::fromStdString(ex.what());
			const QString stack = QString::fromStdString(ex.msgStack());
			const QString file4 = QString::fromStdString("project file '" + file + "' ");
			EXPECT_TRUE(what.startsWith("Error in " + file4 + "at line 4, column ") ? what.endsWith(": " + c.message)
						: what == "Error reading " + file4 + "near line 4." && stack.startsWith(c.message + "\n"))
				<< ex.msgStack();
		}
		EXPECT_EQ(db.m_windows.size(), base.m_windows.size());
	}

	// the forms the writers use and others that are numbers: any white space between them
	const QString forms = "1e+06\t-0\n5e-324 .5 +2 12.3456789 0.0014166666666666666 " + day("", 0).trimmed();
	// The seven numbers are followed by 24 more, 31 in total. Numbers beyond the 24 hours are
	// accepted, unlike a word at such a place. Tabs, line breaks and blanks separate them equally
	// well.
	ASSERT_TRUE(dbtest::writeTextFile(fileName, inRoom("<CoolingModel name='C' modelType='SIMPLE'><ScheduleSetPoints "
		"type='DAILY_WEEK'><WeekDaySchedule>" + forms + "</WeekDaySchedule></ScheduleSetPoints>" +
		spline("MaxPowerCurve", "20\n25 30", "1 2.5 3", "C kW") + "</CoolingModel>").toUtf8()));
	MV::Database db(base);
	MV::Room room;
	ASSERT_NO_THROW(room.readProjectFile(fileName, db));
	const double * read = room.m_coolingModel.m_setpointSchedule.m_weekDaySchedule;
	// The eighth value, 20, is the first of the appended day and shows that none of the seven
	// before it was dropped or split. The bits are compared because -0.0 == 0.0 would hold and
	// hide a lost sign; 5e-324 is the smallest double above zero.
	const double expected[] = {1e6, -0.0, 5e-324, 0.5, 2, 12.3456789, 0.0014166666666666666, 20};
	for (std::size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i)
		EXPECT_TRUE(dbtest::sameBits(read[i], expected[i])) << i << ": " << read[i];
	EXPECT_EQ(room.m_coolingModel.m_maxPowerCurve.size(), 3u);
}


TEST(Room, UnknownElementsAndStructuralShadings) {
	MV::Database db(builtinDatabase());
	CapturingHandler log;
	QString shadings;
	for (int i = 0; i < 3; ++i)
		shadings += "<StructuralShading/>";
	// The five constructions have identical text, so a fifth of the length is exactly one of them.
	// That is how the unknown element is placed between the first and the second further down.
	QString cons;
	for (int i = 0; i < 5; ++i)
		cons += constructionXml(9);
	MV::Room room;
	// The room is wrapped in a further element, which must not prevent it from being found. The
	// replacement looks for "<Room>" with its bracket and so leaves the "<RoomConstruction>" tags
	// alone.
	const QByteArray doc = project("<Geometry><Constructions>" + cons.left(cons.size() / 5) + "<Wall/>" +
								   cons.mid(cons.size() / 5) + "</Constructions><Depth>1</Depth></Geometry>"
								   "<Bogus/><ShadingControlModel><StructuralShadings>" + shadings +
								   "</StructuralShadings></ShadingControlModel>").replace("<Room>", "<Wrapper><Room>")
								   .replace("</Room>", "</Room></Wrapper>");
	ASSERT_EQ(readRoom(doc, room, db), QString());
	EXPECT_EQ(room.m_constructions.size(), 5u);
	// The file has three structural shadings for five constructions; reading has to fill the list
	// up to the number of constructions.
	EXPECT_EQ(room.m_shadingControlModel.m_structuralShading.size(), 5u);
	// An unknown element between the constructions is reported under the Geometry tag, and the
	// constructions after it are still read, as the count of five shows.
	EXPECT_EQ(log.count(ZEP::MT_WARNING, "Found unknown element in Geometry tag: 'Wall'."), 1);
	EXPECT_EQ(log.count(ZEP::MT_WARNING, "Found unknown element in Geometry tag: 'Depth'."), 1);
	EXPECT_EQ(log.count(ZEP::MT_WARNING, "Found unknown element in Room tag: 'Bogus'."), 1);
}


// --- Merging the embedded items ------------------------------------------------------

TEST(Room, MergeScenarios) {
	const MV::Database & base = builtinDatabase();
	ASSERT_NE(base.materialById(5), nullptr);
	// A copy of the item, not a pointer, so that the stored one can be compared with its original
	// state after each merge.
	const MV::Material builtin5 = *base.materialById(5);

	// database states
	MV::Material userA = material("en:User A", 700);		// stored as 10007 below
	MV::ConstructionType otherCt;
	otherCt.setNameString("en:Other");
	otherCt.m_materialIds = {1};
	otherCt.m_d = {0.3};

	// The members are the ids that the room's first and second construction must have after the
	// merge: construction type, window, shading. The layers are only looked at in the first case.
	// Where an id is not known in advance, the entry is 0 and the case has its own check below.
	struct Expect { unsigned int ct0, ct1, wt0, wt1, st0, st1; std::vector<unsigned int> layers; int newProjectMaterials; };
	struct Case {
		const char * name;
		QString embedded;
		std::vector<QString> constructions;
		Expect expect;
		const char * message;	// must be logged
	};

	// Has the id of built-in material 5 but a different density. Built-in items win: the file's
	// version must be ignored, and layer 5 must keep meaning the material of the installation.
	MV::Material changed5 = builtin5;
	changed5.m_id = 5;
	changed5.m_rho += 100;
	// The same material as userA, but under the id 10003 of another installation. The prepared
	// database has it as 10007, so references to 10003 have to be redirected.
	MV::Material eq10003 = userA;
	eq10003.m_id = 10003;
	MV::Material same10007 = userA;
	same10007.m_id = 10007;
	MV::ConstructionType ct10001;
	ct10001.setNameString("en:Imported wall");
	// One layer that is redirected and one that is not: the stored type must have {10007, 5}. For
	// this the materials have to be merged before the construction types.
	ct10001.m_materialIds = {10003, 5};
	ct10001.m_d = {0.1, 0.2};
	ct10001.m_id = 10001;
	MV::WindowType wA("en:A", 0.7, 0.5, 1.0), wB("en:B", 0.7, 0.5, 1.2), wAglazing("en:A", 0.7, 0.5, 1.0);
	wA.m_id = 10001;
	wAglazing.m_id = 10001;
	wAglazing.m_glazingKind = MV::WindowType::GK_TRIPLE_GLAZING;
	// equality covers what the simulation uses: glazing kind and angle table too
	EXPECT_FALSE(wA == wAglazing);
	MV::WindowType wTable = wA;
	wTable.m_relativeSHGC.setValues({0, 90}, {1, 0});
	EXPECT_FALSE(wA == wTable);
	// The key, the id and the producer are descriptive and have no influence on equality, so two
	// windows that differ only in them end up as one item.
	wTable.m_userKey = "texts do not count";
	MV::WindowType wTable2 = wTable;
	wTable2.m_id = 77;
	wTable2.m_producer = "other";
	EXPECT_TRUE(wTable == wTable2);
	// The same shading type twice in one file under two ids. The first is taken as 10001; the
	// second is then found equal to it and its references must be changed from 10002 to 10001.
	MV::ShadingType s1("en:S", 0.3), s2("en:S", 0.3);
	s1.m_id = 10001;
	s2.m_id = 10002;

	auto listOf = [](const QString & tag, const QString & items) { return "<" + tag + ">" + items + "</" + tag + ">"; };

	// The database holds user material 10007 (= userA) and user construction type 10001 (otherCt, different).
	MV::Database prepared(base);
	// Copies are passed because the add methods take a non-const reference; the originals are
	// still needed for the cases. The requested ids are free, so they are kept as given.
	MV::Material a = userA;
	ASSERT_EQ(prepared.addMaterial(a, 10007), 10007u);
	MV::ConstructionType o = otherCt;
	ASSERT_EQ(prepared.addConstructionType(o, 10001), 10001u);
	MV::WindowType wAstored = wA;
	// Adding user items marks the database as changed. The flag is taken back so that it can show
	// afterwards whether the merge set it.
	prepared.m_modified = false;

	// window A's file id 10001 is taken by a user window; B has the file id that A receives
	MV::WindowType wAclash = wA;
	MV::Database prepared2(prepared);
	MV::WindowType taken("en:Taken", 0.5, 0.5, 3);
	prepared2.addWindowType(taken, 10001);
	prepared2.m_modified = false;
	// Finds out on a throwaway copy which id the next imported window gets. prepared2 itself is
	// not touched, so window A will receive the same id in the real merge.
	MV::Database probe(prepared2);
	MV::WindowType dummy;
	const unsigned int aNew = probe.importProjectWindowType(dummy, 0);
	MV::WindowType bFile = wB;
	// Window B has in the file the very id that A receives in the database. A becomes aNew and B,
	// whose id is then taken, aNew + 1. If the replacements were applied one after the other to
	// the constructions, the first would go from 10001 to aNew and on to aNew + 1, ending up with
	// the wrong window.
	bFile.m_id = aNew;

	const Case cases[] = {
		{"built-in id keeps built-in item",
		 listOf("Materials", itemXml(changed5) + itemXml(eq10003)) + listOf("ConstructionTypes", itemXml(ct10001)),
		 {constructionXml(10001)}, {0, 0, 0, 0, 0, 0, {10007, 5}, 0}, "Replacing material (ID #10003 -> #10007)"},
		{"equal material under another id is reused",
		 listOf("Materials", itemXml(eq10003)), {constructionXml(7)}, {7, 0, 0, 0, 0, 0, {}, 0},
		 "Imported material 'User A'exists already in DB (with ID #10007]."},
		{"equal material under its own id",
		 listOf("Materials", itemXml(same10007)), {constructionXml(7)}, {7, 0, 0, 0, 0, 0, {}, 0},
		 "DB-Material (id #10007) has same parameters, reusing this material."},
		{"construction type id clash gets a new id",
		 listOf("ConstructionTypes", itemXml(ct10001)), {constructionXml(10001), constructionXml(9)},
		 {0, 9, 0, 0, 0, 0, {}, 0}, "Adding construction type 'Imported wall' [origID #10001, newID #"},
		{"window ids redirected once",
		 listOf("WindowTypes", itemXml(wAclash) + itemXml(bFile)),
		 {constructionXml(7, 10001), constructionXml(7, aNew)}, {7, 7, aNew, aNew + 1, 0, 0, {}, 0},
		 "Adding window type 'B' [origID #"},
		{"equal shading types end as one",
		 listOf("ShadingTypes", itemXml(s1) + itemXml(s2)), {constructionXml(7, 0, 10001), constructionXml(7, 0, 10002)},
		 {7, 7, 0, 0, 10001, 10001, {}, 0}, "Imported shading type 'S'exists already in DB (with ID #10001]."},
		{"window differing only in glazing kind is not replaced",
		 listOf("WindowTypes", itemXml(wAglazing)), {constructionXml(7, 10001)}, {7, 0, 10001, 0, 0, 0, {}, 0},
		 "Importing window type 'A' (id #10001) into database."},
	};

	for (const Case & c : cases) {
		const bool windows = std::string(c.name) == "window ids redirected once";
		MV::Database db(windows ? prepared2 : prepared);
		// The stored window equals the file's one in everything but the glazing kind. It must not
		// be reused: the file's window is taken in under its own id 10001, which is free in this
		// database.
		if (std::string(c.name) == "window differing only in glazing kind is not replaced") {
			MV::WindowType stored = wAstored;
			db.addWindowType(stored, 10002);		// equal except for the glazing kind
			db.m_modified = false;
		}
		// Taken after the preparation of the case, so that the difference comes from the merge
		// alone.
		const std::size_t materialsBefore = db.m_materials.size();
		QString cons;
		for (const QString & s : c.constructions)
			cons += s;
		CapturingHandler log;
		MV::Room room;
		ASSERT_EQ(readRoom(project("<Geometry><Constructions>" + cons + "</Constructions></Geometry>", c.embedded),
						   room, db), QString()) << c.name;
		// The message may come as progress or as a warning; the case only requires that it was
		// logged at least once.
		EXPECT_GE(log.count(ZEP::MT_PROGRESS, c.message) + log.count(ZEP::MT_WARNING, c.message), 1) << c.name;
		// On a failure the collected log is printed, since the handler has kept the messages from
		// being seen otherwise.
		if (HasFailure())
			for (const CapturingHandler::Entry & en : log.m_entries)
				std::cout << en.text;
		EXPECT_FALSE(db.m_modified) << c.name;
		EXPECT_EQ(db.m_materials.size(), materialsBefore + c.expect.newProjectMaterials) << c.name;
		const Expect & e = c.expect;
		if (std::string(c.name) == "built-in id keeps built-in item") {
			// the construction type was stored with the redirected layer, under a new id
			const unsigned int ctId = room.m_constructions[0].m_constructionId;
			// The id 10001 belongs to a different user construction type, so the imported one must
			// have moved. The room has to point to the new id, and the built-in material must be
			// unchanged.
			EXPECT_NE(ctId, 10001u);
			ASSERT_NE(db.constructionById(ctId), nullptr);
			EXPECT_EQ(db.constructionById(ctId)->m_materialIds, e.layers);
			EXPECT_TRUE(*db.materialById(5) == builtin5);
			EXPECT_TRUE(db.isProjectConstructionType(ctId));
			// The general checks below compare with fixed ids, which this case does not have for
			// its construction type.
			continue;
		}
		if (std::string(c.name) == "construction type id clash gets a new id") {
			// The new id is not fixed by the test; what matters is that it is not 10001, that it
			// names a project item, and that the user's own type still stands under 10001.
			EXPECT_NE(room.m_constructions[0].m_constructionId, 10001u);
			EXPECT_TRUE(db.isProjectConstructionType(room.m_constructions[0].m_constructionId));
			EXPECT_EQ(log.count(ZEP::MT_PROGRESS, "Replacing construction type (ID #10001 -> #"), 1);
			EXPECT_EQ(db.constructionById(10001)->name(), "Other");
		}
		else
			EXPECT_EQ(room.m_constructions[0].m_constructionId, e.ct0) << c.name;
		// Several cases have only one construction, so the second may be accessed only after this
		// test of the number.
		if (c.constructions.size() > 1) {
			EXPECT_EQ(room.m_constructions[1].m_constructionId, e.ct1) << c.name;
		}
		EXPECT_EQ(room.m_constructions[0].m_windowId, e.wt0) << c.name;
		EXPECT_EQ(room.m_constructions[0].m_shadingTypeId, e.st0) << c.name;
		if (c.constructions.size() > 1) {
			EXPECT_EQ(room.m_constructions[1].m_windowId, e.wt1) << c.name;
			EXPECT_EQ(room.m_constructions[1].m_shadingTypeId, e.st1) << c.name;
		}
	}

	// empty lists give no header
	MV::Database db(prepared);
	CapturingHandler log;
	MV::Room room;
	// Sections that are present but empty must not produce the "Importing" heading in the log.
	ASSERT_EQ(readRoom(project(constructionXml(7), "<Materials/><ConstructionTypes/><WindowTypes/><ShadingTypes/>"),
					   room, db), QString());
	EXPECT_EQ(log.count(ZEP::MT_PROGRESS, "Importing"), 0);
}


// --- Project items of the database ---------------------------------------------------

TEST(DatabaseProjectItems, ImportListClearAndPersist) {
	const MV::Database & base = builtinDatabase();
	MV::Database db(base);
	ASSERT_NE(base.materialById(1), nullptr);
	const MV::Material builtin1 = *base.materialById(1);

	// import keeps a free id, renumbers a taken one, never sets the modified flag
	MV::Material p1 = material("en:Project 1", 111);
	// A requested id that is free is kept. The second material asks for the same one and gets
	// another, which is returned and also written into the object passed in.
	EXPECT_EQ(db.importProjectMaterial(p1, 10005), 10005u);
	MV::Material p2 = material("en:Project 2", 222);
	const unsigned int p2id = db.importProjectMaterial(p2, 10005);
	EXPECT_NE(p2id, 10005u);
	EXPECT_EQ(p2.m_id, p2id);
	// Importing directly does not look for equal items: this copy of built-in material 1 becomes a
	// project item of its own. Persisting, further down, is the step that has to recognise it.
	MV::Material copyOf1 = builtin1;
	const unsigned int c1id = db.importProjectMaterial(copyOf1, 10020);
	EXPECT_TRUE(db.isProjectMaterial(10005) && db.isProjectMaterial(p2id) && !db.isProjectMaterial(1));
	EXPECT_FALSE(db.m_modified);

	MV::ConstructionType ct;
	ct.setNameString("en:Project wall");
	ct.m_userKey1 = "only-project-key";
	// The three layers are three different cases for persisting: a material that must be copied,
	// one that is equal to a built-in item, and a built-in one that stays.
	ct.m_materialIds = {10005, c1id, 1};
	ct.m_d = {0.1, 0.1, 0.1};
	const unsigned int ctid = db.importProjectConstructionType(ct, 10030);
	// A user construction type that has a project material as its layer. The type is not a project
	// item itself, but its material must still appear in the list of used items.
	MV::ConstructionType userCt;
	userCt.setNameString("en:User wall");
	userCt.m_materialIds = {p2id};
	userCt.m_d = {0.2};
	const unsigned int userCtId = db.addConstructionType(userCt, 0);
	MV::WindowType w("en:Project window", 0.5, 0.5, 1);
	const unsigned int wid = db.importProjectWindowType(w, 10040);
	db.m_modified = false;

	// Three constructions: the project wall with and without the window, and the user wall. The
	// repeated wall shows that an item used twice is listed once.
	MV::Room room;
	room.m_constructions.clear();
	MV::RoomConstruction rc;
	rc.m_constructionId = ctid;
	rc.m_windowId = wid;
	room.m_constructions.push_back(rc);
	rc.m_windowId = 0;
	room.m_constructions.push_back(rc);
	rc.m_constructionId = userCtId;
	room.m_constructions.push_back(rc);
	db.m_projectWindowIds.insert(0);		// id 0 never names a window
	const QList<MV::ProjectDatabaseItemInfo> used = db.usedProjectItems(room);
	ASSERT_EQ(used.size(), 5);
	// The list follows the constructions: the type, its project materials in layer order, then the
	// window, and last the material of the user wall. Built-in material 1 and the user wall itself
	// are not project items and are missing, as is the id 0 inserted above.
	const unsigned int expectIds[] = {ctid, 10005, c1id, wid, p2id};
	const MV::ProjectDatabaseItemInfo::ItemType expectTypes[] = {
		MV::ProjectDatabaseItemInfo::IT_ConstructionType, MV::ProjectDatabaseItemInfo::IT_Material,
		MV::ProjectDatabaseItemInfo::IT_Material, MV::ProjectDatabaseItemInfo::IT_WindowType,
		MV::ProjectDatabaseItemInfo::IT_Material};
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(used[i].m_id, expectIds[i]) << i;
		EXPECT_EQ(used[i].m_type, expectTypes[i]) << i;
	}
	EXPECT_EQ(used[0].m_name, "Project wall");

	// persisting the construction type alone brings its project materials; the copy of
	// built-in material 1 is reused and redirects the layer
	QList<MV::ProjectDatabaseItemInfo> only;
	// Only the construction type is selected. A stored wall cannot refer to materials that
	// disappear with the project, so persisting has to bring in the materials it needs.
	only.append(used[0]);
	const std::size_t materialsBefore = db.m_materials.size();
	const std::size_t constructionsBefore = db.m_constructions.size();
	EXPECT_TRUE(db.persistProjectItems(only));
	EXPECT_TRUE(db.m_modified);
	EXPECT_EQ(db.m_materials.size(), materialsBefore + 1);		// project 1 only
	EXPECT_EQ(db.m_constructions.size(), constructionsBefore + 1);
	const MV::ConstructionType * found = nullptr;
	// Persisting makes a copy under a new id and leaves the project item in place. Both have the
	// same name, so the search has to pass over the project one.
	for (const auto & p : db.m_constructions)
		if (p.second.name() == "Project wall" && !db.isProjectConstructionType(p.first))
			found = &p.second;
	ASSERT_NE(found, nullptr);
	const MV::ConstructionType & persisted = *found;
	EXPECT_GE(persisted.m_id, MV::USER_ID_START + 1);
	// The second layer pointed to the project copy of built-in material 1; the stored wall refers
	// to the built-in item itself.
	EXPECT_EQ(persisted.m_materialIds[1], 1u);
	EXPECT_FALSE(db.isProjectConstructionType(persisted.m_id));
	// The room still refers to the project items, so these have to stay valid and the list of used
	// items keeps its five entries.
	EXPECT_TRUE(db.isProjectConstructionType(ctid));
	EXPECT_EQ(db.usedProjectItems(room).size(), 5);

	// a second time finds the copies
	db.m_modified = false;
	// This call stores what the first one left out. The size is taken after it, so that the next
	// call, with nothing new to store, must leave the number of materials unchanged.
	EXPECT_TRUE(db.persistProjectItems(used));
	const std::size_t afterAll = db.m_materials.size();
	EXPECT_TRUE(db.persistProjectItems(used));
	EXPECT_EQ(db.m_materials.size(), afterAll);
	EXPECT_TRUE(db.persistProjectItems(QList<MV::ProjectDatabaseItemInfo>()));
	// A type outside the enumeration, and a material that exists but is no project item. Both
	// entries are passed over without an error and without adding anything.
	QList<MV::ProjectDatabaseItemInfo> bogus;
	bogus.append(MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::ItemType(7), 10005, "x"));
	bogus.append(MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::IT_Material, 1, "built-in"));
	EXPECT_TRUE(db.persistProjectItems(bogus));
	EXPECT_EQ(db.m_materials.size(), afterAll);

	// clearing removes the project items and the keys only they used
	EXPECT_TRUE(db.m_constructionUserKeys1.contains("only-project-key"));
	// The copy made before clearing must keep its items, which shows that the two databases share
	// no state.
	MV::Database untouched(db);
	db.clearProjectData();
	EXPECT_EQ(db.materialById(10005), nullptr);
	EXPECT_EQ(db.constructionById(ctid), nullptr);
	EXPECT_EQ(db.windowById(wid), nullptr);
	EXPECT_TRUE(db.m_projectMaterialIds.isEmpty() && db.m_projectWindowIds.isEmpty());
	EXPECT_NE(db.constructionById(userCtId), nullptr);
	// The list of keys is reduced to those still in use. The project wall is gone, but its stored
	// copy has the same key, so the key stays; below, a key that only a project item used has to
	// go.
	EXPECT_TRUE(db.m_constructionUserKeys1.contains("only-project-key"));		// the persisted copy keeps it
	EXPECT_NE(untouched.materialById(10005), nullptr);

	// A database without user items, so nothing but the imported type uses the new key and
	// clearing must bring the number of construction types back to that of the built-in database.
	MV::Database fresh(base);
	MV::ConstructionType keyed = ct;
	keyed.m_userKey1 = "key of a project item only";
	fresh.importProjectConstructionType(keyed, 0);
	EXPECT_TRUE(fresh.m_constructionUserKeys1.contains("key of a project item only"));
	fresh.clearProjectData();
	EXPECT_FALSE(fresh.m_constructionUserKeys1.contains("key of a project item only"));
	EXPECT_EQ(fresh.m_constructions.size(), base.m_constructions.size());
}


// A project item that needs a new id, in a database that has none left, is not taken under id 0:
// reading the project fails with a message that names the item, and the database keeps what
// it held.
TEST(Room, AProjectItemWithoutAFreeIdIsRefused) {
	MV::Database db = builtinDatabase();
	MV::WindowType own("en:Own window", 0.7, 0.5, 1.1);
	ASSERT_EQ(db.addWindowType(own, 10001), 10001u);
	// New ids are given out above the last one. Setting it to the largest allowed id leaves none,
	// although few ids are really in use, which spares the test from filling the database.
	db.m_lastWindowId = MV::MAX_ITEM_ID;
	const std::size_t held = db.m_windows.size();
	MV::WindowType fromProject("en:Window of the project", 0.8, 0.6, 1.3);
	// The same id as the user's own window but different values, so it can neither be reused nor
	// keep its id: the import is forced to ask for a new one.
	fromProject.m_id = 10001;
	MV::Room room;
	std::string said;
	try {
		// The refusal comes as an exception, so the reader's error text is not of interest. If
		// nothing is thrown, the text below stays empty and the checks fail.
		readRoom(project("<Geometry><Constructions>" + constructionXml(7, 10001) + "</Constructions></Geometry>",
						 "<WindowTypes>" + itemXml(fromProject) + "</WindowTypes>"), room, db);
	}
	catch (ZEP::Exception & ex) {
		said = ex.msgStack();
	}
	EXPECT_NE(said.find("The window type 'Window of the project' (id 10001) of the project cannot be added"),
			  std::string::npos) << said;
	EXPECT_NE(said.find("every id up to 2147483647"), std::string::npos) << said;
	// The failed import must leave no trace: the number of windows is the same, nothing was stored
	// under 0, which stands for "no window", and no id was noted as a project item.
	EXPECT_EQ(db.m_windows.size(), held);
	EXPECT_EQ(db.windowById(0), nullptr);
	EXPECT_TRUE(db.m_projectWindowIds.isEmpty());
}
