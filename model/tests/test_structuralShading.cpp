// Structural shading of a window: default geometry, factor files, hourly factors of the
// year and the XML element.

#include <cmath>
#include <fstream>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ZEP_Exception.h>

#include <MV_ClimateLocationData.h>
#include <MV_RoomConstruction.h>
#include <MV_StructuralShading.h>

#include "UsageTestUtils.h"

using MV::StructuralShading;
using ZEPMK::Vector3D;

namespace {

// Checks how a StructuralShading gets its factors over the year, either computed from the sun
// position and the overhang and fins, or loaded from a column of a text file. A test sets the
// geometry, calls initShadingDevice to take over the window of a room construction, then
// updateAll, and asks zF for the factor at a time in seconds. Without values zF answers 1, that
// is, unshaded. The file tests work in a temporary directory and compare the exception's newest
// message and its location. The XML tests cover the exact text written and the clean-up of
// impossible geometry on reading.
const double PI = 3.141592653589793;

// The latitude lies well north of the tropics, so the noon sun stands in the south all year. The
// test with the north window relies on this.
MV::ClimateLocationData potsdam() {
	MV::ClimateLocationData loc;
	loc.m_latitude = 52.38;
	loc.m_longitude = 13.06;
	loc.m_timeZone = 1;
	return loc;
}

// The type has to be OUTSIDE, as an inside construction clears the window data. The defaults
// describe a vertical window facing south.
MV::RoomConstruction outsideWindow(double area, double orientation = 180, double inclination = 90) {
	MV::RoomConstruction c;
	c.m_type = MV::RoomConstruction::OUTSIDE;
	c.m_windowArea = area;
	c.m_orientation = orientation;
	c.m_inclination = inclination;
	return c;
}

// Sets the flag together with the sizes, because sizes assigned directly do not switch the device
// on; only reading XML derives the flag.
void setOverhang(StructuralShading & s, double width, double length, double offset, double distance) {
	s.m_hasOverhang = true;
	s.m_overhangWidth = width;
	s.m_overhangLength = length;
	s.m_overhangOffset = offset;
	s.m_overhangDistance = distance;
}

/*! "what @ location" of the newest entry plus the whole stack. */
struct Thrown {
	std::string newest;
	std::string location;
	std::string stack;
};

// Returns "no exception" as the message when f succeeds, so success and failure are compared in
// the same way. Exceptions of other types pass through and fail the test.
Thrown thrown(const std::function<void()> & f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		return Thrown{ ex.what(), ex.location(), usagetest::messageStack(ex) };
	}
	return Thrown{ "no exception", "", "" };
}

// Day and hour count from 0: day 172, hour 12 is hour 4140 of the year, or 14904000 s.
double hourFactor(const StructuralShading & s, unsigned int day, unsigned int hour) {
	return s.zF(3600.0 * (day * 24 + hour));
}

} // namespace


TEST(StructuralShading, WindowFromConstruction) {
	StructuralShading s;
	s.initShadingDevice(outsideWindow(0.8));
	EXPECT_EQ(s.m_windowArea, 0.8);
	// sqrt(0.8) = 0.89 is cut to 0.
	EXPECT_EQ(s.m_windowHeight, 0); // whole metres: below 1 m2 no default height

	StructuralShading s4;
	s4.initShadingDevice(outsideWindow(4, 90, 60));
	EXPECT_EQ(s4.m_windowHeight, 2);
	EXPECT_EQ(s4.m_orientation, 90);
	EXPECT_EQ(s4.m_inclination, 60);
	ASSERT_TRUE(s4.createSouthWall());
	// The window is the last shading object and lies in the plane y = 0. Area 4 and height 2 give
	// a width of 2, so the corner opposite the origin is (2, 0, 2).
	EXPECT_EQ(s4.m_sunShadingAlgorithm.m_shadingObjects.back().m_polygon.m_polyline[2], Vector3D(2, 0, 2));

	StructuralShading s5;
	s5.initShadingDevice(outsideWindow(5.5));
	EXPECT_EQ(s5.m_windowHeight, 2); // sqrt(5.5) = 2.35 truncated

	StructuralShading stored;
	stored.m_windowHeight = 1.5;
	stored.initShadingDevice(outsideWindow(4));
	// A height set beforehand wins over the default of 2. The width follows from the area: 4 / 1.5
	// = 8/3.
	EXPECT_EQ(stored.m_windowHeight, 1.5);
	ASSERT_TRUE(stored.createSouthWall());
	EXPECT_DOUBLE_EQ(stored.m_sunShadingAlgorithm.m_shadingObjects.back().m_polygon.m_polyline[1].x(), 8.0 / 3);

	MV::RoomConstruction inside = outsideWindow(4);
	inside.m_type = MV::RoomConstruction::INSIDE;
	StructuralShading si;
	si.m_windowHeight = 1.5;
	si.initShadingDevice(inside);
	// An inside construction also clears the stored height of 1.5, and without a window no wall
	// can be built.
	EXPECT_EQ(si.m_windowArea, 0);
	EXPECT_EQ(si.m_windowHeight, 0);
	EXPECT_FALSE(si.createSouthWall());
}


TEST(StructuralShading, SmallWindowWithoutHeightCannotBuildWall) {
	const MV::ClimateLocationData loc = potsdam();
	StructuralShading s;
	setOverhang(s, 1, 2, 0, 0.2);
	s.initShadingDevice(outsideWindow(0.8));
	// An overhang is present, so the update needs the wall, and that cannot be built with height
	// 0.
	const Thrown t = thrown([&]{ s.updateAll(ZEP::Path("/tmp"), &loc); });
	EXPECT_EQ(t.newest, "Cannot create base wall.");
	EXPECT_EQ(t.location, "[ShadingControlModel::StructuralShading::update]");
	EXPECT_FALSE(s.hasValues());
}


TEST(StructuralShading, NoDeviceNoFile) {
	const MV::ClimateLocationData loc = potsdam();
	StructuralShading s;
	// Area 2 gives a height of 1, so a wall would be possible. It is the missing device that
	// leaves the factors empty.
	s.initShadingDevice(outsideWindow(2));
	s.updateAll(ZEP::Path("/tmp"), &loc);
	EXPECT_FALSE(s.hasShadingDevice());
	EXPECT_FALSE(s.hasValues());
	// 9000 h lies beyond the 8760 h of the year and must give 1 as well.
	for (double t : { 0.0, 12345.0, 3600.0 * 4000, 3600.0 * 9000 })
		EXPECT_EQ(s.zF(t), 1.0);
	// a device but no location: nothing computed either
	setOverhang(s, 1, 2, 0, 0);
	s.updateAll(ZEP::Path("/tmp"), nullptr);
	EXPECT_FALSE(s.hasValues());
}


TEST(StructuralShading, SunDirectionInWallCoordinates) {
	StructuralShading s;
	const double e = 30 * PI / 180;
	// south-facing vertical window: both rotations are the identity
	s.m_orientation = 180;
	s.m_inclination = 90;
	// Azimuth runs clockwise from north, so 200 degrees is a little west of south. For the south
	// window x points east, y north and z up, and the sun in front of the wall has a negative y:
	// here about (-0.30, -0.81, 0.5).
	const double a = 200 * PI / 180;
	Vector3D v = s.sunDirectionInWallCoordinates(a, e);
	EXPECT_NEAR(v.x(), std::cos(e) * std::sin(a), 1e-6);
	EXPECT_NEAR(v.y(), std::cos(e) * std::cos(a), 1e-6);
	EXPECT_NEAR(v.z(), std::sin(e), 1e-6);
	// west window, sun due west: straight in front of the window
	s.m_orientation = 270;
	v = s.sunDirectionInWallCoordinates(270 * PI / 180, e);
	EXPECT_NEAR(v.x(), 0, 1e-6);
	EXPECT_NEAR(v.y(), -std::cos(e), 1e-6);
	EXPECT_NEAR(v.z(), std::sin(e), 1e-6);
	// west roof window tilted 30 degrees, sun along its normal
	s.m_inclination = 30;
	// A roof tilted 30 degrees from the horizontal has a normal that rises 60 degrees, hence the
	// elevation of 60. A sun along the normal always maps to (0, -1, 0).
	v = s.sunDirectionInWallCoordinates(270 * PI / 180, 60 * PI / 180);
	EXPECT_NEAR(v.x(), 0, 1e-6);
	EXPECT_NEAR(v.y(), -1, 1e-6);
	EXPECT_NEAR(v.z(), 0, 1e-6);
	// east window, sun due south at the horizon: along the wall to the left (seen from outside)
	s.m_orientation = 90;
	s.m_inclination = 90;
	v = s.sunDirectionInWallCoordinates(PI, 0);
	EXPECT_NEAR(v.x(), -1, 1e-6);
	EXPECT_NEAR(v.y(), 0, 1e-6);
}


TEST(StructuralShading, HourlyFactorsOfTheYear) {
	const MV::ClimateLocationData loc = potsdam();
	StructuralShading s;
	// Must be set before initShadingDevice, or the default height, 1 for this area, would be used.
	// The width becomes 1.8 / 1.2 = 1.5.
	s.m_windowHeight = 1.2;
	setOverhang(s, 0.8, 3, 0, 0.1);
	s.initShadingDevice(outsideWindow(1.8, 180, 90));
	s.updateAll(ZEP::Path("/tmp"), &loc);
	ASSERT_TRUE(s.hasValues());
	// One factor per hour: 365 * 24.
	ASSERT_EQ(s.m_shadingFactors.size(), 8760u);
	// The list holds the window alone; the overhang is not counted among the shading objects.
	ASSERT_EQ(s.m_sunShadingAlgorithm.m_shadingObjects.size(), 1u);

	// night
	EXPECT_EQ(hourFactor(s, 172, 0), 1.0);
	EXPECT_EQ(hourFactor(s, 10, 23), 1.0);
	// the overhang shades the high summer sun more than the low winter sun
	const double summerNoon = hourFactor(s, 172, 12);
	const double winterNoon = hourFactor(s, 355, 12);
	EXPECT_LT(summerNoon, winterNoon);
	EXPECT_LT(summerNoon, 0.7);
	EXPECT_GT(winterNoon, 0.9);
	// the group factor is close to the exact one of the hour itself
	std::vector<StructuralShading::SunPosition> sun;
	s.createSunNormals(sun);
	ASSERT_EQ(sun.size(), 8760u);
	const StructuralShading::SunPosition & sp = sun[172 * 24 + 12];
	// Works on a copy, because calcShading stores its result in the shading objects and would
	// otherwise change s.
	MV::SunShadingAlgorithm alg = s.m_sunShadingAlgorithm;
	alg.calcShading(s.sunDirectionInWallCoordinates(sp.m_azimuth, sp.m_elevation));
	// Hours with similar sun positions share one computed factor, so the exact value for this hour
	// may differ slightly from the stored one.
	EXPECT_NEAR(alg.m_shadingObjects[0].m_sunlitFraction, summerNoon, 0.05);

	// linear between hours, last value held after the last hour
	unsigned int k = 172 * 24 + 6;
	// Looks for two neighbouring hours with different factors. With equal ones the check below
	// would also pass if zF merely held the last value.
	while (k < 172 * 24 + 18 && s.zF(3600.0 * k) == s.zF(3600.0 * (k + 1)))
		++k;
	ASSERT_LT(k, 172u * 24 + 18);
	// 900 s is a quarter of an hour, which weights the earlier hour with 0.75 and the next with
	// 0.25.
	EXPECT_NEAR(s.zF(3600.0 * k + 900), 0.75 * s.zF(3600.0 * k) + 0.25 * s.zF(3600.0 * (k + 1)), 1e-12);
	const double last = s.zF(3600.0 * 8759);
	EXPECT_EQ(s.zF(3600.0 * 8759 + 1800), last);
	// One and a half years: the time does not wrap round to the start of the year.
	EXPECT_EQ(s.zF(3600.0 * 8760 * 1.5), last);

	// a second update gives the same factors and does not stack a second window
	const std::vector<double> first = s.m_shadingFactors.y();
	s.updateShadingDevice();
	// The update rebuilds the window object. If it only added one, the list would grow with each
	// call.
	EXPECT_EQ(s.m_sunShadingAlgorithm.m_shadingObjects.size(), 1u);
	EXPECT_EQ(s.m_shadingFactors.y(), first);
}


TEST(StructuralShading, SunBehindTheWall) {
	const MV::ClimateLocationData loc = potsdam();
	StructuralShading s;
	s.m_windowHeight = 1;
	setOverhang(s, 2, 4, 0, 0);
	s.m_hasSideFinA = true;
	s.m_sideFinAWidth = 1;
	s.m_sideFinAHeight = 2;
	s.m_sideFinADistance = 0.1;
	s.initShadingDevice(outsideWindow(1.5, 0, 90)); // north
	s.updateAll(ZEP::Path("/tmp"), &loc);
	ASSERT_TRUE(s.hasValues());
	// At noon the sun is behind the north wall. No direct sun reaches the window, so the devices
	// have nothing to take away and the factor stays 1.
	for (unsigned int day : { 0u, 80u, 172u, 300u, 355u })
		EXPECT_EQ(hourFactor(s, day, 12), 1.0) << "day " << day;
	// early summer mornings the sun reaches a north window from the north-east
	double minFactor = 1;
	// The minimum over the morning hours avoids tying the test to the exact hour in which the sun
	// reaches the wall.
	for (unsigned int h = 3; h < 8; ++h)
		minFactor = std::min(minFactor, hourFactor(s, 172, h));
	EXPECT_LT(minFactor, 1.0);
}


// ---- factor files ----

class StructuralShadingFile : public ::testing::Test {
protected:
	// Three hourly rows with a fraction column and a percent column. The two columns differ in the
	// last row (0 and 20 %), so a wrong column is noticed.
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_dirPath = ZEP::Path(m_dir.path().toStdString());
		write("factors.tsv", "Time [h]\tA [---]\tB [%]\n0\t1\t100\n1\t0.5\t50\n2\t0\t20\n");
	}

	// Binary mode keeps the line ends exactly as given. An existing file of the same name is
	// replaced.
	void write(const std::string & name, const std::string & content) {
		std::ofstream out((m_dir.path().toStdString() + "/" + name).c_str(), std::ios::binary);
		out << content;
	}

	/*! Exception of updateAll with the given file name (no device, no location). */
	Thrown load(const QString & fileName) {
		// A fresh object for each load, so values from an earlier file cannot hide a failed one.
		m_s = StructuralShading();
		m_s.m_shadingFileName = fileName;
		// Factors from a file need neither a location nor a device, hence the null pointer.
		return thrown([&]{ m_s.updateAll(m_dirPath, nullptr); });
	}

	std::string path(const std::string & name) const { return m_dir.path().toStdString() + "/" + name; }

	// Each test gets its own fixture object and so its own directory, which QTemporaryDir removes
	// at the end.
	QTemporaryDir		m_dir;
	ZEP::Path			m_dirPath;
	StructuralShading	m_s;
};


TEST_F(StructuralShadingFile, ColumnsAndUnits) {
	// no suffix: column 1; relative names are looked up in the project directory
	EXPECT_EQ(load("factors.tsv").newest, "no exception");
	EXPECT_TRUE(m_s.hasValues());
	// Half an hour lies midway between 1 and 0.5.
	EXPECT_DOUBLE_EQ(m_s.zF(1800), 0.75);
	EXPECT_DOUBLE_EQ(m_s.zF(7200), 0);
	EXPECT_DOUBLE_EQ(m_s.zF(1e6), 0); // held after the last time

	// ?2: the percent column, converted to a fraction; an absolute name works as well
	EXPECT_EQ(load(QString::fromStdString(path("factors.tsv")) + "?2").newest, "no exception");
	EXPECT_DOUBLE_EQ(m_s.zF(3600), 0.5);
	// 1.5 h lies midway between 50 % and 20 %, which gives 0.35 as a fraction.
	EXPECT_DOUBLE_EQ(m_s.zF(5400), 0.35);

	// comma separated
	write("factors.csv", "Time [min],F [---]\n0,0.2\n60,0.4\n");
	EXPECT_EQ(load("factors.csv").newest, "no exception");
	// The time column is in minutes here: 1800 s is 30 min, midway between 0.2 and 0.4.
	EXPECT_DOUBLE_EQ(m_s.zF(1800), 0.3);
}


TEST_F(StructuralShadingFile, BadColumnSuffix) {
	const std::string FUNC = "[ShadingControlModel::StructuralShading::init]";
	Thrown t = load("factors.tsv?x");
	EXPECT_EQ(t.newest, "Expected column index after '?' in shading file name, got 'x'.");
	EXPECT_EQ(t.location, FUNC);
	// The index counts from the time column as 0, so only 1 and 2 are valid in this file. -1 is a
	// number and thus fails the range check, not the check for a number as 'x' does.
	for (const char * name : { "factors.tsv?0", "factors.tsv?3", "factors.tsv?-1" }) {
		t = load(name);
		EXPECT_NE(t.newest.find("column"), std::string::npos) << name << ": " << t.newest;
		EXPECT_NE(t.newest.find("3 columns"), std::string::npos) << name << ": " << t.newest;
		EXPECT_EQ(t.location, FUNC);
		EXPECT_FALSE(m_s.hasValues());
	}
}


TEST_F(StructuralShadingFile, MissingOrSpecialFiles) {
	Thrown t = load("nothere.tsv");
	EXPECT_EQ(t.newest, "Cannot find shading file '" + path("nothere.tsv") + "'.");
	EXPECT_EQ(t.location, "[ShadingControlModel::StructuralShading::init]");

	// a directory and a named pipe are refused without being opened (a pipe would block)
	std::filesystem::create_directory(path("adir"));
	EXPECT_EQ(load("adir").newest, "Cannot find shading file '" + path("adir") + "'.");
	// Nothing writes to this pipe, so opening it for reading would hang the test instead of
	// failing it.
	ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
	EXPECT_EQ(load("pipe").newest, "Cannot find shading file '" + path("pipe") + "'.");

	// oversized (sparse) file: refused before reading
	{ std::ofstream(path("huge.tsv")); }
	// Growing the empty file sets its size without writing data. One byte above the maximum is the
	// smallest size that is refused.
	std::filesystem::resize_file(path("huge.tsv"), StructuralShading::MAX_SHADING_FILE_SIZE + 1);
	t = load("huge.tsv");
	EXPECT_EQ(t.newest, "Error reading csv file '" + path("huge.tsv") + "'.");
	// The newest message only names the file; the reason stands in a deeper entry of the stack.
	EXPECT_NE(t.stack.find("too large"), std::string::npos) << t.stack;
}


TEST_F(StructuralShadingFile, RowsLimitedToAYearInMinutes) {
	// a factor per minute of the year, both ends, is read; the row after it is refused
	std::string content = "Time [min]\tA [---]\n";
	// 12 characters per row hold an index of up to nine digits plus tab, 1 and newline.
	content.reserve(12*(StructuralShading::MAX_SHADING_FILE_ROWS + 1));
	// The loop includes the maximum itself, which makes one row more than allowed. The number in
	// the message counts data rows without the header.
	for (unsigned int i = 0; i <= StructuralShading::MAX_SHADING_FILE_ROWS; ++i)
		content += std::to_string(i) + "\t1\n";
	write("minutes.tsv", content);
	const Thrown t = load("minutes.tsv");
	EXPECT_EQ(t.newest, "Error reading csv file '" + path("minutes.tsv") + "'.");
	EXPECT_NE(t.stack.find("Too many rows at line #" + std::to_string(StructuralShading::MAX_SHADING_FILE_ROWS + 1)),
			  std::string::npos) << t.stack;
	EXPECT_FALSE(m_s.hasValues());
}


TEST_F(StructuralShadingFile, BadContents) {
	struct Case { const char * content; std::string expected; };
	// In order: a value that is no number, an unknown time unit, a length where a factor is
	// expected, times that go backwards, and a header without rows. The '%' stands for the full
	// path of the file.
	const Case cases[] = {
		{ "Time [h]\tA [---]\n0\t1\n1\tabc\n", "Error reading csv file '%'." },
		{ "Time [parsec]\tA [---]\n0\t1\n1\t0.5\n", "Error extracting time column from csv-file." },
		{ "Time [h]\tA [m]\n0\t1\n1\t0.5\n", "Error extracting column 1 from csv-file." },
		{ "Time [h]\tA [---]\n0\t1\n2\t0.5\n1\t0.2\n", "Invalid data in csv-file." },
		{ "Time [h]\tA [---]\n", "Invalid data in csv-file." },
	};
	for (const Case & c : cases) {
		write("bad.tsv", c.content);
		std::string expected = c.expected;
		const std::size_t pct = expected.find('%');
		if (pct != std::string::npos)
			expected.replace(pct, 1, path("bad.tsv"));
		const Thrown t = load("bad.tsv");
		EXPECT_EQ(t.newest, expected) << c.content << "\n" << t.stack;
		EXPECT_EQ(t.location, "[ShadingControlModel::StructuralShading::init]");
		EXPECT_FALSE(m_s.hasValues());
		// After a failed load the object behaves like one without any factors.
		EXPECT_EQ(m_s.zF(0), 1.0);
	}
}


// ---- XML ----

namespace {

// Starts from an object with a side fin B already set, to show that reading clears earlier
// devices. A successful read is required, so impossible geometry must not surface as a reader
// error.
StructuralShading readFrom(const QString & xml, usagetest::MessageRecorder * rec = nullptr) {
	(void)rec;
	QXmlStreamReader reader;
	usagetest::openAtFirstElement(reader, xml);
	StructuralShading s;
	s.m_hasSideFinB = true; // reset by reading
	s.m_sideFinBWidth = 3;
	s.readXML(reader);
	EXPECT_FALSE(reader.hasError());
	return s;
}

} // namespace


TEST(StructuralShadingXML, WriteAndReadBack) {
	StructuralShading s;
	// The column suffix is part of the stored name and has to survive the round trip.
	s.m_shadingFileName = "shade.tsv?2";
	s.m_windowHeight = 1.25;
	setOverhang(s, 0.8, 2.5, -0.1, 0.3);
	s.m_hasSideFinB = true;
	s.m_sideFinBWidth = 0.4;
	s.m_sideFinBHeight = 1.6;
	s.m_sideFinBOffset = 0.2;
	s.m_sideFinBDistance = 0.05;
	const QString xml = usagetest::writeToString([&](QXmlStreamWriter & w){ s.writeXML(w); });
	// Sizes are written only for devices that are switched on, so side fin A is absent. The flags
	// have no elements of their own.
	EXPECT_EQ(xml.toStdString(),
			  "<StructuralShading><ShadingFileName>shade.tsv?2</ShadingFileName><WindowHeight>1.25</WindowHeight>"
			  "<OverhangWidth>0.8</OverhangWidth><OverhangLength>2.5</OverhangLength>"
			  "<OverhangOffset>-0.1</OverhangOffset><OverhangDistance>0.3</OverhangDistance>"
			  "<SideFinBWidth>0.4</SideFinBWidth><SideFinBHeight>1.6</SideFinBHeight>"
			  "<SideFinBOffset>0.2</SideFinBOffset><SideFinBDistance>0.05</SideFinBDistance></StructuralShading>");
	const StructuralShading r = readFrom(xml);
	EXPECT_EQ(r.m_shadingFileName, s.m_shadingFileName);
	EXPECT_EQ(r.m_windowHeight, 1.25);
	EXPECT_TRUE(r.m_hasOverhang);
	EXPECT_EQ(r.m_overhangOffset, -0.1);
	// With no sizes for fin A in the text, the reader leaves it switched off.
	EXPECT_FALSE(r.m_hasSideFinA);
	EXPECT_TRUE(r.m_hasSideFinB);
	EXPECT_EQ(r.m_sideFinBDistance, 0.05);

	// nothing but the element for a default object
	EXPECT_EQ(usagetest::writeToString([&](QXmlStreamWriter & w){ StructuralShading().writeXML(w); }).toStdString(),
			  "<StructuralShading/>");
}


TEST(StructuralShadingXML, InvalidDevicesAreRemoved) {
	// The offset of 5 is there to show that removing the overhang also resets its remaining sizes.
	const QString overhang = "<OverhangWidth>0.8</OverhangWidth><OverhangLength>%1</OverhangLength>"
							 "<OverhangOffset>5</OverhangOffset><OverhangDistance>0.1</OverhangDistance>";
	const QString finA = "<SideFinAWidth>0.5</SideFinAWidth><SideFinAHeight>1</SideFinAHeight>"
						 "<SideFinAOffset>-3</SideFinAOffset><SideFinADistance>%1</SideFinADistance>";
	// overhang length 0: removed; negative offsets are fine
	StructuralShading s = readFrom("<StructuralShading><WindowHeight>1</WindowHeight>" + overhang.arg("0") +
								   finA.arg("0") + "</StructuralShading>");
	EXPECT_FALSE(s.m_hasOverhang);
	EXPECT_EQ(s.m_overhangOffset, 0);
	// A distance of 0 is valid, since the fin may touch the window edge, whereas a length of 0
	// leaves no device.
	EXPECT_TRUE(s.m_hasSideFinA);
	EXPECT_EQ(s.m_sideFinAOffset, -3);
	EXPECT_FALSE(s.m_hasSideFinB);
	EXPECT_EQ(s.m_sideFinBWidth, 0);

	// fin distance -0.1: removed
	s = readFrom("<StructuralShading><WindowHeight>1</WindowHeight>" + overhang.arg("2") + finA.arg("-0.1") +
				 "</StructuralShading>");
	// Each device is judged on its own: the bad fin does not take the valid overhang with it.
	EXPECT_TRUE(s.m_hasOverhang);
	EXPECT_FALSE(s.m_hasSideFinA);
	EXPECT_EQ(s.m_sideFinAWidth, 0);
	// a text that is no finite number is a reader error naming the element
	for (const char * bad : {"abc", "inf", "1e999"}) {
		QXmlStreamReader reader;
		usagetest::openAtFirstElement(reader, "<StructuralShading><WindowHeight>1</WindowHeight>" + overhang.arg(bad) +
									  "</StructuralShading>");
		StructuralShading b;
		b.readXML(reader);
		// "inf" is refused although C number parsing accepts it, and 1e999 is beyond the range of
		// a double.
		EXPECT_EQ(reader.errorString(), QString("Invalid number '%1' in element 'OverhangLength'.").arg(bad));
	}

	// no window height: every device goes
	s = readFrom("<StructuralShading><WindowHeight>0</WindowHeight>" + overhang.arg("2") + finA.arg("0") +
				 "</StructuralShading>");
	EXPECT_EQ(s.m_windowHeight, 0);
	EXPECT_FALSE(s.hasShadingDevice());
	// A missing height counts like 0, because the default height is 0.
	s = readFrom("<StructuralShading>" + overhang.arg("2") + "</StructuralShading>");
	EXPECT_FALSE(s.hasShadingDevice());
}


TEST(StructuralShadingXML, UnknownElementIsSkipped) {
	usagetest::MessageRecorder rec;
	QXmlStreamReader reader;
	usagetest::openAtFirstElement(reader, "<R><StructuralShading><WindowHeight>2</WindowHeight>"
		"<Fancy><OverhangWidth>9</OverhangWidth></Fancy><OverhangWidth>1</OverhangWidth>"
		"<OverhangLength>1</OverhangLength></StructuralShading><Next/></R>");
	// The reader stands on R at first; this step moves it to the StructuralShading element, where
	// readXML expects it.
	reader.readNextStartElement();
	StructuralShading s;
	s.readXML(reader);
	EXPECT_FALSE(reader.hasError());
	// The width of 9 inside Fancy must be skipped with its parent and not be taken as the
	// overhang's width.
	EXPECT_EQ(s.m_overhangWidth, 1);
	EXPECT_TRUE(s.m_hasOverhang);
	ASSERT_EQ(rec.texts(ZEP::MT_WARNING).size(), 1u);
	EXPECT_EQ(rec.m_entries[0].text, "Found unknown element 'Fancy' in StructuralShading tag.");
	EXPECT_EQ(rec.m_entries[0].functionId, "[ShadingControlModel::StructuralShading::readXML]");
	EXPECT_EQ(rec.m_entries[0].verbosity, 1);
	// the reader stands on the element's end tag
	EXPECT_TRUE(reader.isEndElement());
	// Whoever reads the parent can then go straight on to the next sibling, here Next.
	EXPECT_EQ(reader.name().toString(), "StructuralShading");
}
