// Control of the movable shading and the structural shadings the model carries.

#include <gtest/gtest.h>

#include <MV_RoomConstruction.h>
#include <MV_ShadingControlModel.h>
#include <MV_ShadingType.h>

#include "UsageTestUtils.h"

using MV::ShadingControlModel;

namespace {

// Checks how ShadingControlModel turns a shading type, a time and an irradiance into the unshaded
// share of a window, and how it travels through XML. The tests set the model's public members
// directly and use small builders that fill in only the field a test depends on. Writing takes the
// room constructions beside the model, because they decide by index which structural shadings
// reach the XML. Reading starts with a stream reader placed on the first element, and a
// MessageRecorder created beforehand collects the warnings.
MV::ShadingType shadingType(double z) {
	MV::ShadingType st;
	st.m_shadingFactor = z;
	return st;
}

// The order of the ids matters: the writer pairs construction i with structural shading i. An id
// of 0 stands for a construction without a construction type.
std::vector<MV::RoomConstruction> constructionsWithIds(std::initializer_list<unsigned int> ids) {
	std::vector<MV::RoomConstruction> res;
	for (unsigned int id : ids) {
		MV::RoomConstruction c;
		c.m_constructionId = id;
		res.push_back(c);
	}
	return res;
}

// The height serves as a marker, so a test can tell which shading was written or read.
MV::StructuralShading shadingWithHeight(double h) {
	MV::StructuralShading s;
	s.m_windowHeight = h;
	return s;
}

QString written(const ShadingControlModel & m, const std::vector<MV::RoomConstruction> & cons) {
	return usagetest::writeToString([&](QXmlStreamWriter & w){ m.writeXML(w, cons); });
}

} // namespace


// The second argument counts hours and the third seconds; where both are set they agree, as in 10
// and 36000. Neither time, irradiance nor orientation may change the constant result.
TEST(ShadingControlModel, ConstantAndScheduled) {
	ShadingControlModel m;
	EXPECT_EQ(m.m_modelType, ShadingControlModel::CONSTANT);
	const MV::ShadingType z25 = shadingType(0.25);
	const MV::ShadingType z1 = shadingType(1);
	EXPECT_EQ(m.unshadedWindowPercentage(&z25, 100, 360000, 0, 180, 90), 0.25);
	EXPECT_EQ(m.unshadedWindowPercentage(&z25, 3000, 0, 900, 0, 0), 0.25);
	EXPECT_EQ(m.unshadedWindowPercentage(&z1, 100, 360000, 900, 180, 90), 1.0);

	m.m_modelType = ShadingControlModel::SCHEDULED;
	// default degree schedule: constant 1, the full factor
	EXPECT_DOUBLE_EQ(m.unshadedWindowPercentage(&z25, 12, 0, 0, 180, 90), 0.25);
	// The degree scales the shaded part, not the factor itself: 1 - 0.5 * (1 - 0.25) = 0.625.
	m.m_shadingDegreeSchedule.m_constantValue = 0.5;
	EXPECT_DOUBLE_EQ(m.unshadedWindowPercentage(&z25, 12, 0, 0, 180, 90), 0.625);
	// Degree 0 means the device is fully open: 1 - 0 * 0.75 = 1.
	m.m_shadingDegreeSchedule.m_constantValue = 0;
	EXPECT_DOUBLE_EQ(m.unshadedWindowPercentage(&z25, 12, 0, 0, 180, 90), 1);
	// daily profile: on in the working hours of a weekday only (day 0 is a Monday)
	m.m_shadingDegreeSchedule.m_type = MV::Schedule::DAILY_WEEK;
	EXPECT_DOUBLE_EQ(m.unshadedWindowPercentage(&z25, 10, 36000, 0, 180, 90), 0.25);
	EXPECT_DOUBLE_EQ(m.unshadedWindowPercentage(&z25, 20, 72000, 0, 180, 90), 1);
	// Hour 130 is 10:00 on day 5, a Saturday, so the weekday profile is off although the time of
	// day matches the shaded case above.
	EXPECT_DOUBLE_EQ(m.unshadedWindowPercentage(&z25, 5 * 24 + 10, 0, 0, 180, 90), 1);

	// 7 is no known model type. The model then counts the window as unshaded, even with a factor
	// of 0.25 and an irradiance of 1000.
	m.m_modelType = 7;
	EXPECT_EQ(m.unshadedWindowPercentage(&z25, 12, 0, 1000, 180, 90), 1.0);
}


TEST(ShadingControlModel, IntensityControlBySector) {
	ShadingControlModel m;
	m.m_modelType = ShadingControlModel::INTENSITY_CONTROLLED;
	// Five different limits, so that each result shows which sector the model chose. With two
	// equal limits a mix-up between their sectors would go unnoticed.
	m.m_maxRadiationIntensityHorizontal = 100;
	m.m_maxRadiationIntensityWest = 200;
	m.m_maxRadiationIntensityNorth = 300;
	m.m_maxRadiationIntensitySouth = 400;
	m.m_maxRadiationIntensityEast = 500;
	const MV::ShadingType z = shadingType(0.3);

	struct Case { double orientation; double inclination; double limit; };
	// Each sector includes its lower bound and excludes its upper one: east is 45 up to but not
	// including 135, south runs to 225, west to 315, and north covers the rest across 0.
	// Inclinations below 45 count as horizontal.
	const Case cases[] = {
		{  30,    30, 100 },	// roof windows use the horizontal limit whatever their orientation
		{ 200,    44.9, 100 },
		{ 200,    45, 400 },
		{  44,    90, 300 },
		{  45,    90, 500 },
		{ 134.9,  90, 500 },
		{ 135,    90, 400 },
		{ 224.9,  90, 400 },
		{ 225,    90, 200 },
		{ 314.9,  90, 200 },
		{ 315,    90, 300 },
		{   0,    90, 300 },
		{ 359,    60, 300 },
		{ -45,    90, 300 },	// -45 + 360 = 315
		{ -46,    90, 200 },
	};
	for (const Case & c : cases) {
		// irradiance at the limit does not switch the device on, just above does
		EXPECT_EQ(m.unshadedWindowPercentage(&z, 12, 0, c.limit, c.orientation, c.inclination), 1.0)
			<< c.orientation << "/" << c.inclination;
		// The two checks pin the limit from both sides. For south (400), a limit of 300 chosen by
		// mistake would already shade at 400, and one of 500 would still not shade at 400.001.
		EXPECT_EQ(m.unshadedWindowPercentage(&z, 12, 0, c.limit + 0.001, c.orientation, c.inclination), 0.3)
			<< c.orientation << "/" << c.inclination;
	}
}


TEST(ShadingControlModel, WriteStructuralShadingsPerConstruction) {
	ShadingControlModel m;
	m.m_name = "Blinds";
	m.m_modelType = ShadingControlModel::INTENSITY_CONTROLLED;
	m.m_maxRadiationIntensityWest = 180.5;
	m.m_structuralShadingDescription = "two overhangs";
	// Heights 1, 2 and 3 identify the shadings in the output; with ids 5, 0, 7 only 1 and 3 may
	// appear.
	m.m_structuralShading = { shadingWithHeight(1), shadingWithHeight(2), shadingWithHeight(3) };

	// the second construction has no construction type: its shading is left out
	const QString xml = written(m, constructionsWithIds({ 5, 0, 7 }));
	// Only the west limit was set, so the other four show the default of 250. The expected text
	// stops at the start tag of the schedule, which leaves the schedule's own content out of this
	// comparison.
	const QString start = "<ShadingControlModel name=\"Blinds\" modelType=\"INTENSITY_CONTROLLED\">"
		"<MaxRadiationIntensityHorizontal>250</MaxRadiationIntensityHorizontal>"
		"<MaxRadiationIntensityWest>180.5</MaxRadiationIntensityWest>"
		"<MaxRadiationIntensitySouth>250</MaxRadiationIntensitySouth>"
		"<MaxRadiationIntensityNorth>250</MaxRadiationIntensityNorth>"
		"<MaxRadiationIntensityEast>250</MaxRadiationIntensityEast>"
		"<StructuralShadings>"
		"<StructuralShading><WindowHeight>1</WindowHeight></StructuralShading>"
		"<StructuralShading><WindowHeight>3</WindowHeight></StructuralShading>"
		"</StructuralShadings>"
		"<StructuralShadingDescription>two overhangs</StructuralShadingDescription>"
		"<ScheduleShadingDegree";
	EXPECT_TRUE(xml.startsWith(start)) << xml.toStdString();
	EXPECT_TRUE(xml.endsWith("</ShadingControlModel>"));

	// more shadings than constructions: one per construction
	const QString two = written(m, constructionsWithIds({ 1, 2 }));
	// Three shadings meet two constructions, so the third has no partner and is not written.
	EXPECT_EQ(two.count("<StructuralShading>"), 2);
	EXPECT_TRUE(two.contains("<WindowHeight>2</WindowHeight>"));
	EXPECT_FALSE(two.contains("<WindowHeight>3</WindowHeight>"));

	// no construction with a type: no list either, as the project reopened from it has none
	const QString untyped = written(m, constructionsWithIds({ 0, 0 }));
	// The plural name matters: a search for the singular would also hit
	// StructuralShadingDescription, which is written in any case.
	EXPECT_FALSE(untyped.contains("StructuralShadings")) << untyped.toStdString();

	// without shadings no list, but the description element is always there
	m.m_structuralShading.clear();
	m.m_structuralShadingDescription.clear();
	const QString none = written(m, constructionsWithIds({ 1 }));
	EXPECT_FALSE(none.contains("StructuralShadings"));
	// The empty description has separate start and end tags, not the short form with one tag.
	EXPECT_TRUE(none.contains("<StructuralShadingDescription></StructuralShadingDescription>")) << none.toStdString();
}


TEST(ShadingControlModel, ReadBack) {
	ShadingControlModel m;
	m.m_name = "Awning";
	m.m_modelType = ShadingControlModel::SCHEDULED;
	// Five distinct limits reveal two elements swapped between writing and reading.
	m.m_maxRadiationIntensityHorizontal = 111;
	m.m_maxRadiationIntensityWest = 222;
	m.m_maxRadiationIntensitySouth = 333;
	m.m_maxRadiationIntensityNorth = 444;
	m.m_maxRadiationIntensityEast = 555;
	m.m_shadingDegreeSchedule.m_constantValue = 0.4;
	// The ampersand has to be escaped in XML and must come back as a plain character.
	m.m_structuralShadingDescription = "fins & overhang";
	MV::StructuralShading s = shadingWithHeight(1.4);
	// The flag itself is not written; reading derives it from the sizes. Width and length must be
	// positive here, or the overhang would be removed on reading.
	s.m_hasOverhang = true;
	s.m_overhangWidth = 1;
	s.m_overhangLength = 2;
	m.m_structuralShading = { s, shadingWithHeight(2.2) };
	// Both ids are non-zero, so both shadings are written.
	const QString xml = written(m, constructionsWithIds({ 3, 4 }));

	usagetest::MessageRecorder rec;
	QXmlStreamReader reader;
	usagetest::openAtFirstElement(reader, xml);
	ShadingControlModel r;
	r.m_structuralShading = { shadingWithHeight(9) }; // reading appends
	r.readXML(reader);
	EXPECT_FALSE(reader.hasError());
	EXPECT_TRUE(rec.m_entries.empty());
	EXPECT_EQ(r.m_name, "Awning");
	EXPECT_EQ(r.m_modelType, ShadingControlModel::SCHEDULED);
	EXPECT_EQ(r.m_maxRadiationIntensityHorizontal, 111);
	EXPECT_EQ(r.m_maxRadiationIntensityWest, 222);
	EXPECT_EQ(r.m_maxRadiationIntensitySouth, 333);
	EXPECT_EQ(r.m_maxRadiationIntensityNorth, 444);
	EXPECT_EQ(r.m_maxRadiationIntensityEast, 555);
	EXPECT_EQ(r.m_shadingDegreeSchedule.m_constantValue, 0.4);
	EXPECT_EQ(r.m_structuralShadingDescription, "fins & overhang");
	// One shading was present before reading and two are added behind it, in file order.
	ASSERT_EQ(r.m_structuralShading.size(), 3u);
	EXPECT_EQ(r.m_structuralShading[0].m_windowHeight, 9);
	EXPECT_EQ(r.m_structuralShading[1].m_windowHeight, 1.4);
	EXPECT_TRUE(r.m_structuralShading[1].m_hasOverhang);
	EXPECT_EQ(r.m_structuralShading[2].m_windowHeight, 2.2);
}


TEST(ShadingControlModel, ReadUnknownAndInvalidElements) {
	usagetest::MessageRecorder rec;
	QXmlStreamReader reader;
	// Gadget and Foo both wrap a StructuralShading. An unknown element has to be skipped with its
	// whole content, or these inner shadings would end up in the list.
	usagetest::openAtFirstElement(reader,
		"<ShadingControlModel name=\"x\" modelType=\"SOMETIMES\">"
		"<MaxRadiationIntensityEast>250</MaxRadiationIntensityEast>"
		"<Gadget><StructuralShading/></Gadget>"
		"<StructuralShadings>"
		"<StructuralShading><WindowHeight>1</WindowHeight></StructuralShading>"
		"<Foo><StructuralShading><WindowHeight>7</WindowHeight></StructuralShading></Foo>"
		"<StructuralShading><WindowHeight>2</WindowHeight></StructuralShading>"
		"</StructuralShadings>"
		"</ShadingControlModel>");
	ShadingControlModel m;
	// Differs from the default CONSTANT, so a type that was kept can be told from one that was
	// reset.
	m.m_modelType = ShadingControlModel::INTENSITY_CONTROLLED;
	m.readXML(reader);
	EXPECT_FALSE(reader.hasError());
	EXPECT_EQ(m.m_modelType, ShadingControlModel::INTENSITY_CONTROLLED); // unknown keyword keeps the type
	EXPECT_EQ(m.m_maxRadiationIntensityEast, 250);
	ASSERT_EQ(m.m_structuralShading.size(), 2u);
	EXPECT_EQ(m.m_structuralShading[1].m_windowHeight, 2);
	const std::vector<std::string> warnings = rec.texts(ZEP::MT_WARNING);
	// Exactly two: the unknown keyword SOMETIMES is passed over without a warning.
	ASSERT_EQ(warnings.size(), 2u);
	EXPECT_EQ(warnings[0], "Found unknown element in ShadingControlModel tag: 'Gadget'.");
	// Foo stands inside the StructuralShadings list, yet the message names the enclosing
	// ShadingControlModel tag, since the model reads the list itself.
	EXPECT_EQ(warnings[1], "Found unknown element in ShadingControlModel tag: 'Foo'.");
	EXPECT_EQ(rec.m_entries[0].functionId, "[ShadingControlModel::readXML]");
	EXPECT_EQ(rec.m_entries[0].verbosity, 1);

	// a limit that is no number is a reader error, not 0
	QXmlStreamReader notANumber;
	usagetest::openAtFirstElement(notANumber, "<ShadingControlModel><MaxRadiationIntensityEast>abc"
											  "</MaxRadiationIntensityEast></ShadingControlModel>");
	ShadingControlModel b;
	b.readXML(notANumber);
	EXPECT_EQ(notANumber.errorString(), QString("Invalid number 'abc' in element 'MaxRadiationIntensityEast'."));

	// a structural shading whose reading failed is dropped and reading stops with the reader error
	usagetest::MessageRecorder rec2;
	QXmlStreamReader bad;
	// The child element b inside WindowHeight, which may hold text only, makes the second shading
	// fail.
	usagetest::openAtFirstElement(bad,
		"<ShadingControlModel><StructuralShadings>"
		"<StructuralShading><WindowHeight>1</WindowHeight></StructuralShading>"
		"<StructuralShading><WindowHeight>1<b/></WindowHeight></StructuralShading>"
		"<StructuralShading><WindowHeight>3</WindowHeight></StructuralShading>"
		"</StructuralShadings><StructuralShadingDescription>d</StructuralShadingDescription></ShadingControlModel>");
	ShadingControlModel mb;
	mb.readXML(bad);
	EXPECT_TRUE(bad.hasError());
	// The shading read before the failure stays, and the valid one after it is not reached.
	ASSERT_EQ(mb.m_structuralShading.size(), 1u);
	EXPECT_EQ(mb.m_structuralShading[0].m_windowHeight, 1);
	// The description follows the list in the text, so it stays empty once reading has stopped.
	EXPECT_TRUE(mb.m_structuralShadingDescription.isEmpty());
	const std::vector<std::string> w2 = rec2.texts(ZEP::MT_WARNING);
	ASSERT_EQ(w2.size(), 1u);
	EXPECT_EQ(w2[0], "Invalid data in StructuralShading tag.");
}
