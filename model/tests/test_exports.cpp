// Varnel material and construction files and the Orvalis project export.

#include <cerrno>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>

#include <Pavix_Directories.h>

#include <MV_ClimateLocationData.h>
#include <MV_Database.h>
#include <MV_OrvalisTemplates.h>
#include <MV_Room.h>
#include <MV_VarnelExport.h>
#include <VARNEL_ConstructionType.h>

#include "DatabaseTestUtils.h"
#include "../../base/tests/common/PrivateDisk.h"

namespace {

// The initialiser runs before main, so the environment is registered before GoogleTest starts the
// tests. GoogleTest owns the object after this call, so it must not be deleted here.
const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

std::string readFile(const ZEP::Path & p) {
	return ZEP::file2String(p);
}

// A fatal assertion returns from the function that contains it, so a failed write ends this helper
// but not the calling test. The failure is still recorded, with the file name.
void writeFile(const std::string & fname, const std::string & content) {
	ASSERT_TRUE(ZEP::write_string_to_file(fname, content)) << fname;
}

/*! Message stack of an exception, newest last. */
std::string allMessages(const ZEP::Exception & ex) {
	// Joining the whole stack lets a test search for the message of an inner throw after outer
	// levels have added their own text; what() is compared separately where the outer level
	// matters.
	std::string s;
	for (const auto & e : ex.messages())
		s += e.what + "\n";
	return s;
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty
// directory and its own copy of these records. Exporters get the address of m_db, and a test may
// therefore change records after it has created the exporter.
class ExportTest : public testing::Test {
protected:
	void SetUp() override {
		// A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
		// unusable directory.
		ASSERT_TRUE(m_tmp.isValid());
		m_dir = ZEP::Path(m_tmp.path().toStdString());

		MV::Material brick;
		brick.setNameString("en:Brick|de:Ziegel");
		brick.m_lambda = 0.03500001; // six significant digits: 0.035
		brick.m_rho = 1800;
		brick.m_cT = 1000;
		brick.m_mu = 10;
		// The first list holds relative humidities, the second moisture contents in kg/m3. Divided
		// by 1000 they appear in the material file as 0.01, 0.02 and 0.15, and the last one is
		// also the THETA_EFF value.
		brick.init({0.5, 0.8, 1.0}, {10, 20, 150});
		m_db.m_materials[1003] = brick;
		// The map key and m_id have to agree. Here the id is set on the stored copy, while the
		// other records get theirs before they are stored.
		m_db.m_materials[1003].m_id = 1003;

		// This material gets no init() call and so has no sorption data. MaterialFileGolden uses
		// it for the file without THETA_EFF and without a moisture storage section.
		MV::Material insulation;
		insulation.setNameString("en:Insulation|de:Dämmung");
		insulation.m_lambda = 0.04;
		insulation.m_rho = 30;
		insulation.m_cT = 1500;
		insulation.m_mu = 1;
		insulation.m_id = 1010;
		m_db.m_materials[1010] = insulation;

		MV::ConstructionType wall;
		wall.setNameString("en:Outer wall|de:Außenwand");
		wall.m_id = 10002;
		// The two lists run in parallel: layer 0 is 0.24 m of material 1003 and layer 1 is 0.1 m
		// of material 1010. Their order becomes the order of XSteps and of the Range indexes in
		// the construction file.
		wall.m_materialIds = {1003, 1010};
		wall.m_d = {0.24, 0.1};
		m_db.m_constructions[10002] = wall;

		MV::ConstructionType inner;
		// A name without a language prefix. It is used as it stands, which gives the file name
		// "Inner wall_10003.vrp" in the project export.
		inner.setNameString("Inner wall");
		inner.m_id = 10003;
		inner.m_materialIds = {1003};
		inner.m_d = {0.115};
		m_db.m_constructions[10003] = inner;

		MV::WindowType win("Window", 0.7, 0.6, 1.3);
		win.m_id = 5;
		// Window 5 has its own value table, while window 6 below is left with what its constructor
		// sets, so the project export meets both kinds.
		win.m_relativeSHGC.setValues({0, 45, 90}, {1, 0.95, 0});
		m_db.m_windows[5] = win;
		MV::WindowType plain("Plain window", 0.8, 0.5, 1.1);
		plain.m_id = 6;
		m_db.m_windows[6] = plain;

		MV::ShadingType blind("Blind", 0.25);
		blind.m_id = 7;
		m_db.m_shadingTypes[7] = blind;
	}

	// The directory is deleted with the fixture object, together with whatever a test has exported
	// into it. m_dir is the same path in the type that the exporter takes.
	QTemporaryDir		m_tmp;
	ZEP::Path			m_dir;
	MV::Database		m_db;
};

} // namespace


TEST_F(ExportTest, MaterialFileGolden) {
	MV::VarnelExport ex(&m_db);
	ZEP::Path p = ex.exportMaterial(1003, m_dir);
	// The file name is made of the English text and the id. The NAME entry inside the file keeps
	// both languages, with de before en although the name was set the other way round.
	EXPECT_EQ(p, m_dir / "Brick_1003.vrm");
	// moisture contents converted from kg/m3 into m3/m3; every digit of the conductivity
	const std::string expected =
		"VARMATL! 006.000\n"
		"\n"
		"[IDENTIFICATION]\n"
		"  NAME                     = de:Ziegel|en:Brick\n"
		"  FLAGS                    = AIR_TIGHT VAPOR_TIGHT WATER_TIGHT\n"
		"\n"
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 1800 kg/m3\n"
		"  CE                       = 1000 J/kgK\n"
		"  THETA_EFF                = 0.15 m3/m3\n"
		"\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.03500001 W/mK\n"
		"  MEW                      = 10 -\n"
		"\n"
		"[MOISTURE_STORAGE]\n"
		"  FUNCTION =              Theta_l(RH)\n"
		"    0.5 0.8 1 \n"
		"    0.01 0.02 0.15 \n";
	// The comparison covers the whole text, so column alignment, blank lines and section order are
	// part of the expected format. An intended change of the format has to be made in the string
	// above as well.
	EXPECT_EQ(readFile(p), expected);
	// a second export replaces the file with the same content
	ex.exportMaterial(1003, m_dir);
	EXPECT_EQ(readFile(p), expected);

	// without sorption data: no THETA_EFF, no moisture storage section
	p = ex.exportMaterial(1010, m_dir);
	const std::string content = readFile(p);
	EXPECT_EQ(content.find("THETA_EFF"), std::string::npos);
	EXPECT_EQ(content.find("[MOISTURE_STORAGE]"), std::string::npos);
	const std::string tail = "  MEW                      = 1 -\n\n";
	// Without this check a file shorter than the tail would make the unsigned subtraction below
	// wrap around, and substr would throw instead of reporting a failed comparison.
	ASSERT_GE(content.size(), tail.size());
	EXPECT_EQ(content.substr(content.size() - tail.size()), tail);
}


TEST_F(ExportTest, FileNamesStayInTargetDirectory) {
	struct Case { const char * encodedName; unsigned int id; const char * fileName; };
	// The English text is preferred, then the German one; with neither, the word "material" is
	// used. The characters '/', '\' and '$' become '_', so "../../etc/passwd" with id 4 gives
	// ".._.._etc_passwd_4.vrm", a single path component. The appended id also keeps ".." from
	// being a directory name.
	const Case cases[] = {
		{"en:Brick|de:Ziegel", 1, "Brick_1.vrm"},
		{"de:Innenwand", 2, "Innenwand_2.vrm"},
		{"fr:Brique", 3, "material_3.vrm"},
		{"en:../../etc/passwd", 4, ".._.._etc_passwd_4.vrm"},
		{"en:a\\b", 5, "a_b_5.vrm"},
		{"en:${Materials}", 6, "_{Materials}_6.vrm"},
		{"en:..", 8, ".._8.vrm"},
	};
	MV::VarnelExport ex(&m_db);
	for (const Case & c : cases) {
		MV::Material m;
		m.setNameString(QString::fromUtf8(c.encodedName));
		m.m_id = c.id;
		// The exporter was created before this record existed. It still has to find it, because
		// the database is looked up at the time of the call.
		m_db.m_materials[c.id] = m;
		EXPECT_EQ(ex.encodedMatFilename(c.id).str(), c.fileName) << c.encodedName;
		ZEP::Path p = ex.exportMaterial(static_cast<int>(c.id), m_dir);
		// A separator left in the name would move the file into another directory, which a
		// comparison of the name alone would not show for the written file.
		EXPECT_EQ(p.parentPath(), m_dir) << c.encodedName;
		EXPECT_TRUE(p.isFile()) << c.encodedName;
	}
	MV::ConstructionType ct;
	ct.setNameString("de:Innenwand");
	// This replaces the wall of the fixture. The name is worked out anew at each call, so renaming
	// the same record below changes the result from the German text to the generic "construction".
	m_db.m_constructions[10002] = ct;
	EXPECT_EQ(ex.encodedConstructionFilename(10002).str(), "Innenwand_10002.vrp");
	m_db.m_constructions[10002].setNameString("fr:Mur");
	EXPECT_EQ(ex.encodedConstructionFilename(10002).str(), "construction_10002.vrp");
}


TEST_F(ExportTest, MaterialErrors) {
	MV::VarnelExport ex(&m_db);
	try {
		ex.exportMaterial(999, m_dir);
		// Reached only if the export returns normally. FAIL() records the failure and leaves the
		// test function, so the catch block is not entered.
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & e) {
		EXPECT_STREQ(e.what(), "Unknown/invalid material id.");
	}
	// The id has to be checked before a file is created: a failed export of an unknown material
	// leaves no empty or partial file behind.
	EXPECT_TRUE(QDir(m_tmp.path()).isEmpty());
	// a file that cannot be written is reported, not returned
	EXPECT_THROW(ex.exportMaterial(1003, m_dir / "missing"), ZEP::Exception);
	// The exporter does not create a missing target directory; the caller has to provide it.
	EXPECT_FALSE((m_dir / "missing").exists());
}


// Material and construction files on a full disk of the test's own: the export throws, names
// the file and its cause for the caller, and the earlier file stays as it was.
TEST_F(ExportTest, FilesOnAFullDiskKeepTheEarlierOnes) {
	const ZEP::Path diskDir = m_dir / "disk";
	// The directory has to exist first, as it is the place where the disk is mounted. The macro
	// below declares the disk object that the loop fills and empties.
	ASSERT_TRUE(ZEP::Path::makePath(diskDir));
	MV_MOUNT_PRIVATE_DISK(disk, diskDir.str(), 256);
	// Each entry takes the exporter as its argument, so the same export can run first with one
	// object and then with a fresh one that carries no failure from before.
	const std::function<ZEP::Path (MV::VarnelExport &)> exports[] = {
		[&](MV::VarnelExport & ex) { return ex.exportMaterial(1003, diskDir); },
		[&](MV::VarnelExport & ex) { return ex.exportConstruction(10002, diskDir, ZEP::Path(), ZEP::Path()); },
	};
	for (const auto & exportFile : exports) {
		MV::VarnelExport earlier(&m_db);
		const ZEP::Path file = exportFile(earlier);
		const std::string content = readFile(file);
		ASSERT_FALSE(content.empty());
		// The disk is filled after the first export, so that there is an earlier file to preserve
		// and the second export is the one that runs out of space.
		ASSERT_TRUE(disk.fill());
		MV::VarnelExport ex(&m_db);
		EXPECT_THROW(exportFile(ex), ZEP::Exception) << file.str();
		// The failure record names the final file, the one the caller asked for, and keeps the
		// system error number, so a caller can tell a full disk from other causes.
		EXPECT_EQ(ex.m_writeFailure.m_path, file.str());
		EXPECT_EQ(ex.m_writeFailure.m_errno, ENOSPC);
		// This holds only if the old file is not truncated or replaced before the new content has
		// been stored completely.
		EXPECT_EQ(readFile(file), content);
		// The next export in the list starts with a write that must succeed, so the space is
		// released again.
		disk.unfill();
	}
}


TEST_F(ExportTest, ConstructionFileGoldenAndReadBack) {
	MV::VarnelExport ex(&m_db);
	// An empty third argument lets the exporter form the file name itself. The fourth is written
	// as the Materials placeholder without being resolved, and the layers then refer to their
	// files through ${Materials}.
	ZEP::Path p = ex.exportConstruction(10002, m_dir, ZEP::Path(), ZEP::Path("${Project Directory}/materials"));
	EXPECT_EQ(p, m_dir / "Outer wall_10002.vrp");
	// The first and third numbers of a Range are the layer index, the second and fourth the top
	// and bottom index, which are zero. The insulation is layer 1 and gets "1 0 1 0".
	const std::string expected =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<VarnelProject fileVersion=\"6.2.0\">\n"
		"\t<ProjectInfo>\n"
		"\t\t<Comment>Generated from Morvane.</Comment>\n"
		"\t\t<DisplayName>de:Außenwand|en:Outer wall</DisplayName>\n"
		"\t</ProjectInfo>\n"
		"\t<DirectoryPlaceholders>\n"
		"\t\t<Placeholder name=\"Materials\">${Project Directory}/materials</Placeholder>\n"
		"\t</DirectoryPlaceholders>\n"
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"Brick\" color=\"#1010101\">${Materials}/Brick_1003.vrm</MaterialReference>\n"
		"\t\t<MaterialReference name=\"Insulation\" color=\"#1010101\">${Materials}/Insulation_1010.vrm</MaterialReference>\n"
		"\t</Materials>\n"
		"\t<Discretization geometryType=\"2D\">\n"
		"\t\t<XSteps unit=\"m\">0.24 0.1 </XSteps>\n"
		"\t</Discretization>\n"
		"\t<Assignments>\n"
		"\t\t<Assignment type=\"Material\" location=\"Element\">\n"
		"\t\t\t<Reference>Brick</Reference>\n"
		"\t\t\t<Range>0 0 0 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t\t<Assignment type=\"Material\" location=\"Element\">\n"
		"\t\t\t<Reference>Insulation</Reference>\n"
		"\t\t\t<Range>1 0 1 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t</Assignments>\n"
		"</VarnelProject>\n";
	EXPECT_EQ(readFile(p), expected);

	VARNEL_LIGHT::ConstructionType ct;
	ct.readXML(p.str());
	// The XML holds no id. The reader takes it from the digits after the underscore in the file
	// name, here "Outer wall_10002.vrp"; a name without such a number gives 0.
	EXPECT_EQ(ct.m_id, 10002u);
	EXPECT_EQ(ct.m_filename, p.str());
	EXPECT_EQ(ct.m_comment, "Generated from Morvane.");
	EXPECT_EQ(ct.m_displayName, "de:Außenwand|en:Outer wall");
	ASSERT_EQ(ct.m_placeholders.size(), 1u);
	EXPECT_EQ(ct.m_placeholders["Materials"].str(), "${Project Directory}/materials");
	// The size has to be right before the layers are indexed below; a fatal assertion stops the
	// test instead of reading past the end.
	ASSERT_EQ(ct.m_materialLayers.size(), 2u);
	EXPECT_DOUBLE_EQ(ct.m_materialLayers[0].m_width.value, 0.24);
	EXPECT_DOUBLE_EQ(ct.m_materialLayers[1].m_width.value, 0.1);
	EXPECT_EQ(ct.m_materialLayers[1].m_materialReference.m_name, "Insulation");
	EXPECT_EQ(ct.m_materialLayers[1].m_materialReference.m_filename.str(), "${Materials}/Insulation_1010.vrm");
	EXPECT_TRUE(ct.containsMaterialReference("Brick"));
	EXPECT_FALSE(ct.containsMaterialReference("brick"));

	// given file name, no material directory: no placeholders
	p = ex.exportConstruction(10003, m_dir, ZEP::Path("inner.vrp"), ZEP::Path());
	// A given file name is used unchanged, without the id, and is placed in the target directory.
	EXPECT_EQ(p, m_dir / "inner.vrp");
	EXPECT_EQ(readFile(p).find("DirectoryPlaceholders"), std::string::npos);

	// same material twice: one reference, two assignments
	m_db.m_constructions[10003].m_materialIds = {1003, 1003};
	m_db.m_constructions[10003].m_d = {0.1, 0.2};
	p = ex.exportConstruction(10003, m_dir, ZEP::Path(), ZEP::Path());
	VARNEL_LIGHT::ConstructionType twice;
	twice.readXML(p.str());
	ASSERT_EQ(twice.m_materialLayers.size(), 2u);
	std::map<std::string, ZEP::Path> refs;
	twice.materialReferences(refs);
	// The references are keyed by name, so two layers of the same material share one entry while
	// both layers keep their own thickness and assignment.
	EXPECT_EQ(refs.size(), 1u);
	// If the first and the last match are at the same position, the element occurs once in the
	// file.
	EXPECT_EQ(readFile(p).find("MaterialReference name=\"Brick\""), readFile(p).rfind("MaterialReference name=\"Brick\""));
}


TEST_F(ExportTest, ConstructionErrors) {
	MV::VarnelExport ex(&m_db);
	EXPECT_THROW(ex.exportConstruction(4711, m_dir, ZEP::Path(), ZEP::Path()), ZEP::Exception);
	// The first layer is valid and the second is not, so the error shows up after one material has
	// been accepted. The directory must still be empty afterwards, which means the layers are
	// resolved before the file is written.
	m_db.m_constructions[10003].m_materialIds = {1003, 4711};
	m_db.m_constructions[10003].m_d = {0.1, 0.2};
	try {
		ex.exportConstruction(10003, m_dir, ZEP::Path(), ZEP::Path());
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & e) {
		EXPECT_STREQ(e.what(), "Unknown/invalid material id.");
	}
	EXPECT_TRUE(QDir(m_tmp.path()).isEmpty());
	EXPECT_THROW(ex.exportConstruction(10002, m_dir / "missing", ZEP::Path(), ZEP::Path()), ZEP::Exception);
}


TEST_F(ExportTest, ConstructionFileReadErrors) {
	// A valid beginning with one material "A" and three layers of 0.1, 0.2 and 0.3 m. Each case
	// that uses it is wrong in its assignment only.
	const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VarnelProject fileVersion=\"6.2.0\">\n"
		"<Materials><MaterialReference name=\"A\">a.vrm</MaterialReference></Materials>\n"
		"<Discretization geometryType=\"2D\"><XSteps unit=\"m\">0.1 0.2 0.3</XSteps></Discretization>\n";
	auto assignment = [](const std::string & ref, const std::string & range) {
		return "<Assignments><Assignment type=\"Material\" location=\"Element\"><Reference>" + ref +
				"</Reference><Range>" + range + "</Range></Assignment></Assignments>\n</VarnelProject>\n";
	};
	// The flag tells whether the message is raised while the Range text is parsed, where the
	// reader adds an outer message about the element, or elsewhere, where it does not.
	struct Case { std::string content; std::string message; bool wrapped; };
	// With three layers the valid indexes are 0 to 2. "2 0 3 0" spans two layers and fails while
	// parsing, whereas "5 0 5 0" is well formed and fails later against the number of layers.
	const std::vector<Case> cases = {
		{head + assignment("A", "2 0 3 0"), "only single-layer assignments are allowed", true},
		{head + assignment("A", "1 1 1 0"), "top and bottom indexes must be zero", true},
		{head + assignment("A", "1 0"), "Invalid format of Range element in Assignment.", true},
		{head + assignment("A", "5 0 5 0"), "Range element holds invalid element range (out of bounds).", false},
		{head + assignment("A", "-1 0 -1 0"), "Range element holds invalid element range (out of bounds).", false},
		{head + assignment("B", "0 0 0 0"), "Material referenced by ID name 'B' is not listed", false},
		{head + assignment("", "0 0 0 0"), "Both 'Reference' and 'Range' tags are needed", false},
		{"<?xml version=\"1.0\" ?>\n<Other/>\n", "Expected VarnelProject as root node in XML file.", false},
		{"<?xml version=\"1.0\" ?>\n<VarnelProject>\n<Open>\n</VarnelProject>\n", "Error in line", false},
		{"<VarnelProject><Discretization><XSteps>0.015 0.24</XSteps></Discretization></VarnelProject>",
			"Invalid format of 'XSteps' element.", false},
	};
	dbtest::CapturingHandler h;
	const std::string fname = (m_dir / "Wall_12.vrp").str();
	for (const Case & c : cases) {
		writeFile(fname, c.content);
		VARNEL_LIGHT::ConstructionType ct;
		try {
			ct.readXML(fname);
			ADD_FAILURE() << "no exception for " << c.content;
		}
		catch (ZEP::Exception & ex) {
			const std::string msgs = allMessages(ex);
			EXPECT_NE(msgs.find(c.message), std::string::npos) << msgs;
			// The comparison works in both directions: a case marked as not wrapped also fails if
			// the outer message is there.
			EXPECT_EQ(std::string(ex.what()) == "Error reading element 'Range' in Assignment element.", c.wrapped) << msgs;
		}
	}

	// a broken or missing file: the report names the file (with line and column when parsed)
	for (const std::string & content : {std::string("<VarnelProject>\n<a b=\"\xF0"), std::string()}) {
		// Empty content stands for the missing file. The previous pass has left a file of this
		// name, so it has to be deleted first.
		if (content.empty())
			std::remove(fname.c_str());
		else
			writeFile(fname, content);
		VARNEL_LIGHT::ConstructionType ct;
		try {
			ct.readXML(fname);
			ADD_FAILURE() << "no exception for " << content;
		}
		catch (ZEP::Exception & ex) {
			const std::string expected = content.empty() ? "Cannot open XML file '" + fname + "'"
														 : "Error in XML file '" + fname + "', line 2, column ";
			// Position 0 means that the message has to start with this text. The column is left
			// open; the line is 2 because the broken attribute follows the first line break.
			EXPECT_EQ(std::string(ex.what()).find(expected), 0u) << allMessages(ex);
		}
	}

	// XSteps in mm: values converted to m, display unit kept
	writeFile((m_dir / "Wall.vrp").str(), "<VarnelProject><Discretization><XSteps unit=\"mm\">0.015 0.24</XSteps>"
			  "</Discretization></VarnelProject>");
	VARNEL_LIGHT::ConstructionType ct;
	ct.readXML((m_dir / "Wall.vrp").str());
	// "Wall.vrp" has no number after an underscore, so there is no id to take.
	EXPECT_EQ(ct.m_id, 0u);
	ASSERT_EQ(ct.m_materialLayers.size(), 2u);
	// 0.015 mm is 0.000015 m. The conversion is a floating-point operation, hence the tolerance
	// instead of an exact comparison.
	EXPECT_NEAR(ct.m_materialLayers[0].m_width.value, 0.000015, 1e-15);
	EXPECT_EQ(ct.m_materialLayers[1].m_width.IO_unit.name(), "mm");
}


TEST(ExportHelpers, FillFieldsDoesNotExpandInsertedText) {
	// The text is filled in one pass: the "${Y}" inserted for ${X} stays as it is, while the
	// "${Y}" of the template becomes "2". A field without an entry, here ${Z}, is left unchanged.
	std::string s = MV::VarnelExport::fillFields("a${X}b${Y}c${Z}", {{"${X}", "${Y}"}, {"${Y}", "2"}});
	EXPECT_EQ(s, "a${Y}b2c${Z}");
	// fixed-width fields stay separated
	EXPECT_EQ(MV::VarnelExport::shgcLine({0, 45, 90}), "\t   0  45  90\n");
	// Each number is preceded by a space and takes at least three characters. 0.875 is wider than
	// that, and without the separate space it would run into 0.95.
	EXPECT_EQ(MV::VarnelExport::shgcLine({1, 0.95, 0.875}), "\t   1 0.95 0.875\n");
}


TEST(ExportHelpers, ClimateSourceFile) {
	QTemporaryDir tmp;
	ZEP::Path user = ZEP::Path(tmp.path().toStdString()) / "user";
	ZEP::Path standard = ZEP::Path(tmp.path().toStdString()) / "std";
	ASSERT_TRUE(ZEP::Path::makePath(user / "Europe"));
	ASSERT_TRUE(ZEP::Path::makePath(standard / "Europe"));
	writeFile((standard / "Europe/a.kvb").str(), "std");
	writeFile((standard / "Europe/b.kvb").str(), "std");
	writeFile((user / "Europe/b.kvb").str(), "user");
	// This file exists one level above both databases, so the paths below that lead to it cannot
	// fail merely because the target is missing.
	writeFile((ZEP::Path(tmp.path().toStdString()) / "secret.kvb").str(), "x");
	EXPECT_EQ(MV::VarnelExport::climateSourceFile("Europe/a.kvb", user, standard), standard / "Europe/a.kvb");
	// The file exists in both places, and the user's database takes precedence over the standard
	// one.
	EXPECT_EQ(MV::VarnelExport::climateSourceFile("Europe/b.kvb", user, standard), user / "Europe/b.kvb");
	// Besides paths that leave the database, the list has an empty path, a file found in neither
	// place and "Europe", which exists but is a directory.
	for (const char * bad : {"", "Europe/c.kvb", "../secret.kvb", "Europe/../../secret.kvb", "/etc/passwd", "Europe"})
		EXPECT_THROW(MV::VarnelExport::climateSourceFile(bad, user, standard), ZEP::Exception) << bad;
}


namespace {

// Adds what a complete project needs to the database of the base fixture: the target folders, a
// climate file, a location and a room whose constructions cover the outside, inside and
// fixed-temperature types and an unused entry.
class OrvalisTest : public ExportTest {
protected:
	void SetUp() override {
		// The base part comes first because it sets m_dir, which the folders below are created in,
		// and fills m_db.
		ExportTest::SetUp();
		for (const char * sub : {"materials", "constructions", "climate"})
			ASSERT_TRUE(ZEP::Path::makePath(m_dir / sub));
		// climate file in the user climate database
		ZEP::Path climateDir = ZEP::Path((Pavix::Directories::userDataDir() + "/DB_climate/Test").toStdString());
		ASSERT_TRUE(ZEP::Path::makePath(climateDir));
		// The room names this file relative to the climate database, as "Test/Potsdam.kvb". The
		// export keeps only the last part and copies it to climate/Potsdam.kvb.
		writeFile((climateDir / "Potsdam.kvb").str(), "climate data");

		m_room.m_height = 2.5;
		m_room.m_area = 20;
		m_room.m_gammaRad = 0.3;
		m_room.m_albedo = 0.2;
		m_room.m_climateLocation = "Test/Potsdam.kvb";
		// The ids in the exported project follow the order of the constructions, so default
		// entries have to go before the known ones are added.
		m_room.m_constructions.clear();

		MV::RoomConstruction outside;
		outside.m_type = MV::RoomConstruction::OUTSIDE;
		outside.m_constructionId = 10002;
		outside.m_orientation = 180;
		outside.m_inclination = 90;
		outside.m_area = 8;
		outside.m_windowArea = 2;
		outside.m_windowId = 5;
		outside.m_Rse = 0.04;
		outside.m_Rsi = 0.13;
		outside.m_absorption = 0.6;
		m_room.m_constructions.push_back(outside);

		MV::RoomConstruction none;
		// Id 0 means that no construction is assigned. The entry is left out and takes no number:
		// the four others become 101 to 104.
		none.m_constructionId = 0;
		m_room.m_constructions.push_back(none);

		MV::RoomConstruction inside;
		inside.m_type = MV::RoomConstruction::INSIDE;
		inside.m_constructionId = 10003;
		inside.m_orientation = 0;
		inside.m_area = 12;
		inside.m_windowId = 4711; // ignored: only outside windows are exported
		m_room.m_constructions.push_back(inside);

		MV::RoomConstruction fixed;
		fixed.m_type = MV::RoomConstruction::FIXED_TEMPERATURE;
		fixed.m_constructionId = 10003;
		fixed.m_orientation = 90;
		fixed.m_area = 15;
		fixed.m_adjacentTemperature = 293.15;
		m_room.m_constructions.push_back(fixed);

		// The copy is taken after the fields of the first wall have been set. It differs in
		// orientation and window and is the one entry with a shading type.
		MV::RoomConstruction outside2 = outside;
		outside2.m_orientation = 270;
		outside2.m_windowId = 6;
		outside2.m_shadingTypeId = 7;
		m_room.m_constructions.push_back(outside2);

		m_location.m_latitude = 52.38;
		m_location.m_longitude = 13.07;
	}

	MV::Room					m_room;
	MV::ClimateLocationData		m_location;
};

} // namespace


TEST_F(OrvalisTest, ProjectGolden) {
	MV::VarnelExport ex(&m_db);
	ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("room.orvalis"), &m_location);
	std::string text = readFile(m_dir / "room.orvalis");
	// the creation date follows the day of the export
	const std::string::size_type pos = text.find("created=\"");
	ASSERT_NE(pos, std::string::npos);
	// created=" is 9 characters long and the date after it 10, so exactly the date is replaced by
	// the text that the expected file contains.
	text.replace(pos + 9, 10, "yyyy-MM-dd");
	const std::string golden = readFile(ZEP::Path(MV_SOURCE_DIR) / "model/tests/data/orvalis_project.xml");
	ASSERT_FALSE(golden.empty());
	EXPECT_EQ(text, golden);

	EXPECT_TRUE((m_dir / "constructions/Outer wall_10002.vrp").isFile());
	EXPECT_TRUE((m_dir / "constructions/Inner wall_10003.vrp").isFile());
	EXPECT_TRUE((m_dir / "materials/Brick_1003.vrm").isFile());
	EXPECT_TRUE((m_dir / "materials/Insulation_1010.vrm").isFile());
	EXPECT_EQ(readFile(m_dir / "climate/Potsdam.kvb"), "climate data");
	// a second export gives the same files
	ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("room.orvalis"), &m_location);
	std::string again = readFile(m_dir / "room.orvalis");
	// The position found in the first text is used again, which works because everything before
	// the date is the same in both exports.
	again.replace(pos + 9, 10, "yyyy-MM-dd");
	EXPECT_EQ(again, golden);
}


TEST_F(OrvalisTest, IdListsAndEmptyRoom) {
	MV::VarnelExport ex(&m_db);
	ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("p.xml"), &m_location);
	std::string text = readFile(m_dir / "p.xml");
	// The first and the last of the four exported constructions are the outside walls, 101 and
	// 104; the inside and fixed-temperature ones in the next line are 102 and 103.
	EXPECT_NE(text.find("<FilterID>101,104</FilterID>"), std::string::npos);
	EXPECT_NE(text.find("<FilterID>102,103</FilterID>"), std::string::npos);
	EXPECT_NE(text.find("<FilterID>201,206</FilterID>"), std::string::npos);
	EXPECT_NE(text.find("<Zone displayName=\"Constant zone\" id=\"1001\" type=\"Constant\">"), std::string::npos);

	m_room.m_constructions.clear();
	ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("empty.xml"), &m_location);
	text = readFile(m_dir / "empty.xml");
	size_t stars = 0;
	for (size_t p = text.find("<FilterID>*</FilterID>"); p != std::string::npos; p = text.find("<FilterID>*</FilterID>", p + 1))
		++stars;
	// Without constructions the three id lists checked above have nothing to name, and each is
	// written as "*" instead of an empty element.
	EXPECT_EQ(stars, 3u);
	EXPECT_NE(text.find("<ConstructionInstances>\n\t</ConstructionInstances>"), std::string::npos);
	EXPECT_NE(text.find("<ConstructionTypes>\n\t\t</ConstructionTypes>"), std::string::npos);
	EXPECT_NE(text.find("<Models>${Models}\n"), std::string::npos);
}


TEST_F(OrvalisTest, DatabaseNamesCannotInjectFields) {
	// The name looks like a field of the project template and also contains characters that XML
	// reserves.
	m_db.m_constructions[10002].setNameString("en:${OutsideConstructionIDs}<&>");
	MV::VarnelExport ex(&m_db);
	ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("p.xml"), &m_location);
	const std::string text = readFile(m_dir / "p.xml");
	// The display name keeps the text literally, with the XML characters escaped. In the file name
	// '$' has become '_', while '<', '&' and '>' stay in the name and are escaped only in the
	// project file.
	EXPECT_NE(text.find("displayName=\"${OutsideConstructionIDs}&lt;&amp;&gt;\">${Constructions}/_{OutsideConstructionIDs}&lt;&amp;&gt;_10002.vrp"),
			  std::string::npos) << text;
}


TEST_F(OrvalisTest, ErrorsAreReported) {
	MV::VarnelExport ex(&m_db);
	const QStringList subs = {"materials", "constructions", "climate"};
	// Looks at the three target folders and at p.xml, so the exports checked with it have to use
	// that project file name.
	auto nothingWritten = [&]() {
		for (const QString & s : subs)
			if (!QDir(m_tmp.path() + "/" + s).isEmpty())
				return false;
		return !QFile::exists(m_tmp.path() + "/p.xml");
	};

	// unknown window id of an outside construction
	MV::Room room = m_room;
	// Construction 0 is an outside wall, where the window id counts. The inside wall of the
	// fixture has an unknown window id too, and it causes no error.
	room.m_constructions[0].m_windowId = 99;
	try {
		ex.exportOrvalisModel(room, m_dir, ZEP::Path("p.xml"), &m_location);
		ADD_FAILURE() << "no exception";
	}
	catch (ZEP::Exception & e) {
		EXPECT_STREQ(e.what(), "Invalid/unknown window ID.");
	}
	EXPECT_TRUE(nothingWritten());

	// no location record, no or unknown climate location
	EXPECT_THROW(ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("p.xml"), nullptr), ZEP::Exception);
	// Starting again from the valid room removes the wrong window id, so that the climate location
	// is the only thing wrong.
	room = m_room;
	room.m_climateLocation.clear();
	EXPECT_THROW(ex.exportOrvalisModel(room, m_dir, ZEP::Path("p.xml"), &m_location), ZEP::Exception);
	room.m_climateLocation = "Test/Nowhere.kvb";
	EXPECT_THROW(ex.exportOrvalisModel(room, m_dir, ZEP::Path("p.xml"), &m_location), ZEP::Exception);
	EXPECT_TRUE(nothingWritten());

	// missing climate directory: the copy fails and no project file is written
	ASSERT_TRUE(ZEP::Path::remove(m_dir / "climate"));
	EXPECT_THROW(ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("p.xml"), &m_location), ZEP::Exception);
	EXPECT_FALSE(QFile::exists(m_tmp.path() + "/p.xml"));
	// The folder is restored so that the next case can fail only because of its project file.
	ASSERT_TRUE(ZEP::Path::makePath(m_dir / "climate"));

	// project file that cannot be written
	ASSERT_TRUE(ZEP::Path::makePath(m_dir / "dir.xml"));
	EXPECT_THROW(ex.exportOrvalisModel(m_room, m_dir, ZEP::Path("dir.xml"), &m_location), ZEP::Exception);
}


TEST_F(ExportTest, LightConstructionWriteRules) {
	// no layers, no texts: the root element only
	VARNEL_LIGHT::ConstructionType empty;
	const std::string fname = (m_dir / "empty.vrp").str();
	empty.writeXML(fname);
	EXPECT_EQ(readFile(ZEP::Path(fname)),
			  "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VarnelProject fileVersion=\"6.2.0\" />\n");

	// shared names: the first layer's reference; an unnamed layer is not listed and cannot be read back
	VARNEL_LIGHT::ConstructionType ct;
	// Layers 0 and 1 share the name "A" but point to different files, and layer 2 has a file but
	// no name.
	ct.m_materialLayers.resize(3);
	ct.m_materialLayers[0].m_materialReference.m_name = "A";
	ct.m_materialLayers[0].m_materialReference.m_filename = "${Materials}/a.vrm";
	ct.m_materialLayers[0].m_materialReference.m_hatchCode = 3;
	ct.m_materialLayers[1].m_materialReference.m_name = "A";
	ct.m_materialLayers[1].m_materialReference.m_filename = "${Materials}/b.vrm";
	ct.m_materialLayers[2].m_materialReference.m_filename = "${Materials}/c.vrm";
	ct.m_placeholders["Materials"] = ZEP::Path("/data/materials");
	std::set<ZEP::Path> files;
	// The files are collected layer by layer with the placeholder resolved, so b.vrm and c.vrm are
	// included even though the written XML refers to neither.
	ct.materialFiles(files);
	EXPECT_EQ(files, (std::set<ZEP::Path>{ZEP::Path("/data/materials/a.vrm"), ZEP::Path("/data/materials/b.vrm"),
										   ZEP::Path("/data/materials/c.vrm")}));
	ct.writeXML(fname);
	const std::string text = readFile(ZEP::Path(fname));
	EXPECT_NE(text.find("<MaterialReference name=\"A\" color=\"#1010101\" hatchCode=\"3\">${Materials}/a.vrm</MaterialReference>"),
			  std::string::npos) << text;
	EXPECT_EQ(text.find("b.vrm"), std::string::npos);
	EXPECT_EQ(text.find("c.vrm"), std::string::npos);
	// The unnamed layer still gets its assignment, with an empty reference. That is what the
	// reader rejects below.
	EXPECT_NE(text.find("<Reference />"), std::string::npos) << text;
	VARNEL_LIGHT::ConstructionType back;
	try {
		back.readXML(fname);
		ADD_FAILURE() << "no exception";
	}
	catch (ZEP::Exception & e) {
		EXPECT_STREQ(e.what(), "Both 'Reference' and 'Range' tags are needed in Assignment element.");
	}
	// a file that cannot be written is reported
	EXPECT_THROW(ct.writeXML((m_dir / "missing/x.vrp").str()), ZEP::Exception);
}
