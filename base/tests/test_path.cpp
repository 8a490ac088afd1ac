/*
 * Pins down, mostly through tables of input and expected text, how a Path normalises, joins,
 * splits, relates and expands path strings. Inputs go through the Path constructor, so the
 * expected joins, parents and extensions build on the rules of the normalisation table. Expected
 * errors are compared as one string of message and location, built by thrownMessage. The
 * PathCwdTest cases set the current directory first, because absolute and relative results depend
 * on it. The placeholder cases go from finding brackets, through inserting a name, to expanding
 * names from a map whose values may refer to each other.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <string>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_Path.h"

#include "common/BaseFilesTestSupport.h"

using ZEP::Path;

namespace {

// Joins message and location as "what @location", so one EXPECT_EQ covers both. A call that does
// not throw yields "no exception", which shows up as a plain mismatch; an exception of another
// type is not caught here and fails the test.
template <typename F>
std::string thrownMessage(F f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		return std::string(ex.what()) + " @" + ex.location();
	}
	return "no exception";
}

} // namespace


TEST(PathText, Normalisation) {
	// Only one trailing slash goes, so "a//" ends as "a/", while "/" alone survives. The ".."
	// parts are resolved only in absolute text that contains "/../", which is why "/a/.." and
	// "a/b/../c" stay as written.
	struct Case { const char * in; const char * out; };
	const Case cases[] = {
		{ "  C:\\data\\x.txt  ", "C:/data/x.txt" },
		{ "c:/x", "C:/x" },
		{ "./a", "a" },
		{ "./", "." },
		{ ".", "." },
		{ "/", "/" },
		{ "a//", "a/" },
		{ "a/", "a" },
		{ "\t/home/u/\r", "/home/u" },
		{ "/a/b/../c", "/a/c" },
		{ "a/b/../c", "a/b/../c" },		// relative: kept
		{ "/a/..", "/a/.." },			// no "/../"
		{ "/../a", "" },				// climbs above the root
		{ "/a/../../b", "" },
		{ "/a/./b", "/a/./b" },
		{ "/a//b", "/a//b" },
		{ "/a//b/../c", "/a/c" },		// doubled separator vanishes in the rebuild
		{ "C:/a/../b", "C:/b" },
		{ "${Project Directory}/../x", "${Project Directory}/../x" },
		{ "", "" },
		{ "   ", "" },
	};
	for (const Case & c : cases)
		EXPECT_EQ(Path(c.in).str(), c.out) << "'" << c.in << "'";
	// Climbing above the root leaves an empty path, and empty means invalid; nothing is thrown.
	EXPECT_FALSE(Path("/../a").isValid());
	Path p;
	// Assigning a string has to normalise just as the constructor does: backslashes turn and the
	// last one is dropped.
	p = std::string("x\\y\\");
	EXPECT_EQ(p.str(), "x/y");
}


TEST(PathText, AbsoluteAndDrive) {
	// A drive alone, "C:", already counts as absolute, and the drive is reported in upper case
	// even for "d:/x". A leading placeholder does not make a path absolute.
	struct Case { const char * in; bool absolute; const char * drive; };
	const Case cases[] = {
		{ "/a", true, "" }, { "C:", true, "C:" }, { "d:/x", true, "D:" }, { "a/b", false, "" },
		{ "a", false, "" }, { "", false, "" }, { "${X}/a", false, "" }
	};
	for (const Case & c : cases) {
		EXPECT_EQ(Path(c.in).isAbsolute(), c.absolute) << c.in;
		EXPECT_EQ(Path(c.in).drive(), c.drive) << c.in;
	}
}


TEST(PathText, FirstCharToUpper) {
	Path p;
	EXPECT_EQ(p.firstCharToUpperUtf8(""), "");
	EXPECT_EQ(p.firstCharToUpperUtf8("abc"), "Abc");
	const char * old = std::setlocale(LC_CTYPE, nullptr);
	// The pointer from setlocale may be overwritten by the next setlocale call, so the name is
	// copied before the locale is changed.
	std::string saved = old ? old : "C";
	// Where the C.UTF-8 locale is not installed, the multi-byte expectations are passed over and
	// the test still succeeds.
	if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
		// The two bytes C3 A4 (a umlaut) become C3 84; the "x" behind them is untouched, as only
		// the first character changes, not the first byte.
		EXPECT_EQ(p.firstCharToUpperUtf8("\xC3\xA4x"), "\xC3\x84x");
		// an invalid sequence stays as it is
		EXPECT_EQ(p.firstCharToUpperUtf8("\xC3"), "\xC3");
		EXPECT_EQ(p.firstCharToUpperUtf8("\xFF\xFEq"), "\xFF\xFEq");
	}
	// The locale belongs to the whole process, so it must be put back or later tests would run
	// under a different one.
	std::setlocale(LC_CTYPE, saved.c_str());
}


TEST(PathText, Joining) {
	// Joining puts "/" between the two texts without normalising the result: "/" and "a" give
	// "//a", and an empty left side gives "/a". A left "." is dropped, and a right side of "", "."
	// or "/" adds nothing.
	struct Case { const char * left; const char * right; const char * out; };
	const Case cases[] = {
		{ "", "a", "/a" }, { "/", "a", "//a" }, { "x", "/y", "x/y" }, { "x", ".", "x" }, { "x", "/", "x" },
		{ "x", "", "x" }, { ".", "a", "a" }, { "/a/b", "c/d", "/a/b/c/d" }, { "a//", "b", "a//b" },
		{ "x", "./y", "x/y" }
	};
	for (const Case & c : cases) {
		Path p(c.left);
		p /= Path(c.right);
		EXPECT_EQ(p.str(), c.out) << c.left << " / " << c.right;
		// The overloads for std::string and for a C string must agree with the /= form above, so
		// all three share the same expected value.
		EXPECT_EQ((Path(c.left) / std::string(c.right)).str(), c.out) << c.left << " / text " << c.right;
		EXPECT_EQ((Path(c.left) / c.right).str(), c.out);
	}
	EXPECT_EQ((std::string("a") / Path("b")).str(), "a/b");
	EXPECT_EQ(("a" / Path("b")).str(), "a/b");
	Path q("x");
	q.addPath(Path("y"));
	EXPECT_EQ(q.str(), "x/y");
	// operator+ appends without a separator. The blank before ".tsv" vanishes too, so the added
	// text is trimmed by itself; trimming only the joined text would leave "results .tsv".
	EXPECT_EQ((Path("results") + " .tsv ").str(), "results.tsv");
}


TEST(PathText, Extensions) {
	// The extension starts after the last dot of the last component: "/d.x/f" has none, since its
	// dot is in a folder name. ".bashrc" is all extension, so nothing remains without it.
	struct Case { const char * in; const char * ext; const char * without; };
	const Case cases[] = {
		{ "a.tar.gz", "gz", "a.tar" }, { ".bashrc", "bashrc", "" }, { "name.", "", "name" },
		{ "/d/f.tar.gz", "gz", "/d/f.tar" }, { "/d.x/f", "", "/d.x/f" }, { "f", "", "f" }
	};
	for (const Case & c : cases) {
		EXPECT_EQ(Path(c.in).extension(), c.ext) << c.in;
		EXPECT_EQ(Path(c.in).withoutExtension().str(), c.without) << c.in;
	}
	// A lone "." or blanks add nothing, not even a dot. Otherwise exactly one dot is placed
	// between name and extension, whether or not the argument brings its own.
	struct ExtCase { const char * path; const char * ext; const char * out; };
	const ExtCase ext[] = {
		{ "file", ".", "file" }, { "file", "  ", "file" }, { "file", "x", "file.x" }, { "data", "tsv", "data.tsv" },
		{ "data", ".tsv", "data.tsv" }, { "data", " tsv\t", "data.tsv" }
	};
	for (const ExtCase & c : ext) {
		Path p(c.path);
		p.addExtension(c.ext);
		EXPECT_EQ(p.str(), c.out) << c.path << " + " << c.ext;
	}
}


TEST(PathText, BranchesParentAndFilename) {
	// The root counts as a branch of its own, so "/a/b" has three: "/", "a" and "b".
	EXPECT_EQ(Path("/a/b").branchCount(), 3u);
	EXPECT_EQ(Path("a/b").branchCount(), 2u);
	EXPECT_EQ(Path("/").branchCount(), 1u);
	EXPECT_EQ(Path().branchCount(), 0u);

	Path ab("/a/b");
	// The arguments are start index and count, and a count of 0 means up to the end. With (0, 2)
	// the root "/" is joined to "a" by another "/", hence "//a".
	EXPECT_EQ(ab.subBranch(1, 1).str(), "a");
	EXPECT_EQ(ab.subBranch(0, 0).str(), "/a/b");
	EXPECT_EQ(ab.subBranch(0, 2).str(), "//a");
	EXPECT_EQ(ab.subBranch(1, 0).str(), "a/b");
	// With 3 branches each call trips a different check: start 3 is past the last index 2, count 4
	// exceeds the total, and 2 + 2 passes both of these but not the check on the sum.
	EXPECT_EQ(thrownMessage([&] { ab.subBranch(3, 0); }), "Illegal index for branch start. @[Path::subBranch]");
	EXPECT_EQ(thrownMessage([&] { ab.subBranch(0, 4); }), "Insufficient branches for given count. @[Path::subBranch]");
	EXPECT_EQ(thrownMessage([&] { ab.subBranch(2, 2); }), "Start index or count too large. @[Path::subBranch]");
	EXPECT_EQ(thrownMessage([] { Path().subBranch(0, 1); }), "Invalid path: '' @[Path::subBranch]");
	// doubled separators: branchCount counts more than there are components
	EXPECT_NO_FATAL_FAILURE(thrownMessage([] { Path("/a//b").subBranch(2, 0); }));
	// Start 3 gets past the index check here, whereas on "/a/b" it is rejected as illegal; the
	// later check has to catch it.
	EXPECT_EQ(thrownMessage([] { Path("/a//b").subBranch(3, 1); }), "Start index or count too large. @[Path::subBranch]");

	struct Case { const char * in; const char * parent; };
	// The parent of "/a" is the empty path and not "/", while a single relative name has "." as
	// its parent. A bare drive has no parent and throws, as does an empty path.
	const Case parents[] = { { "/a", "" }, { "a", "." }, { "/a/b", "/a" }, { "C:/x", "C:" }, { "a/b/c", "a/b" } };
	for (const Case & c : parents)
		EXPECT_EQ(Path(c.in).parentPath().str(), c.parent) << c.in;
	EXPECT_EQ(thrownMessage([] { Path("C:").parentPath(); }), "No parent possible. @[Path::parentPath]");
	EXPECT_EQ(thrownMessage([] { Path().parentPath(); }), "Invalid path: '' @[Path::parentPath]");

	// The struct is reused, so the second column holds the expected file name here, although the
	// field is called parent. Root, drive and "." give an empty name without throwing; only the
	// empty path throws.
	const Case names[] = { { "/a", "a" }, { "ab", "ab" }, { "/", "" }, { "C:", "" }, { ".", "" }, { "/x/y.txt", "y.txt" } };
	for (const Case & c : names)
		EXPECT_EQ(Path(c.in).filename().str(), c.parent) << c.in;
	EXPECT_EQ(thrownMessage([] { Path().filename(); }), "Invalid path: '' @[Path::filename]");
}


TEST(PathText, RemoveRelativePartsList) {
	// Each ".." cancels the entry before it: the first removes "b", the last uses up the "." and
	// so leaves "c". If "." were dropped beforehand, "c" would go as well.
	std::list<std::string> l = { "a", "b", "..", "c", ".", ".." };
	Path::removeRelativeParts(l);
	EXPECT_EQ(l, (std::list<std::string>{ "a", "c" }));
	// A ".." with nothing before it empties the whole list, "a" included, in line with "/../a"
	// normalising to an empty path.
	l = { "..", "a" };
	Path::removeRelativeParts(l);
	EXPECT_TRUE(l.empty());
	std::string s = "a/";
	Path::removeTrailingSlash(s);
	EXPECT_EQ(s, "a");
	EXPECT_EQ(Path::removeTrailingSlashCopy("/"), "/");
	EXPECT_EQ(Path::removeTrailingSlashCopy("ab\\"), "ab");
}


// The current directory is shared by the whole process, so each test of this fixture sets it to
// m_dir itself before relying on it.
class PathCwdTest : public BaseFilesTest::TempDirTest {};

TEST_F(PathCwdTest, CurrentAndAbsolute) {
	// Fatal on failure, because every relative case below is resolved against m_dir.
	ASSERT_TRUE(Path::setCurrent(Path(m_dir)));
	EXPECT_EQ(Path::current().str(), m_dir);
	struct Case { const char * in; std::string out; };
	const Case cases[] = {
		{ "", "" },
		{ "/x/y", "/x/y" },
		{ "/x/a/../y", "/x/y" },
		{ "a", m_dir + "/a" },
		{ "./a/b", m_dir + "/a/b" },
		{ "a/../b", m_dir + "/b" },
		{ ".", m_dir },
		{ "${Project Directory}/x", "${Project Directory}/x" },
	};
	// A relative ".." that the constructor keeps is resolved once the path is absolute: "a/../b"
	// becomes m_dir + "/b". Empty paths and paths with a leading placeholder come back unchanged.
	for (const Case & c : cases)
		EXPECT_EQ(Path(c.in).absolutePath().str(), c.out) << c.in;
	EXPECT_FALSE(Path::setCurrent(Path(m_dir + "/missing")));
}


TEST_F(PathCwdTest, RelativePaths) {
	ASSERT_TRUE(Path::setCurrent(Path(m_dir)));
	// The base is taken as a directory: from "/home/u/proj" to "/home/u/data/x.epw" it is one step
	// up, then down into "data". Relative arguments count from the current directory, so the base
	// "." equals m_dir.
	struct Case { std::string path, base, out; };
	const Case cases[] = {
		{ "/home/u/data/x.epw", "/home/u/proj", "../data/x.epw" },
		{ "/home/u/proj/climate/x.epw", "/home/u/proj", "climate/x.epw" },
		{ "/home/u/proj", "/home/u/proj/a/b", "../.." },
		{ "/home/u/proj", "/home/u/proj", "/home/u/proj" },	// unchanged, not "."
		{ "/a", "/b", "../a" },
		{ "sub/f.txt", m_dir, "sub/f.txt" },
		{ m_dir + "/sub/f.txt", ".", "sub/f.txt" },
		{ "/x", "/", "x" },
	};
	for (const Case & c : cases)
		EXPECT_EQ(Path(c.path).relativePath(Path(c.base)).str(), c.out) << c.path << " rel " << c.base;

	std::string err;
	EXPECT_FALSE(Path().canCreateRelativePath(Path("/a"), err));
	EXPECT_EQ(err, "Empty/invalid path.");
	err.clear();
	EXPECT_FALSE(Path("C:/a").canCreateRelativePath(Path("/a"), err));
	EXPECT_EQ(err, "Different drives.");
	// The marker text shows that success leaves the error string alone; it is written on failure
	// only.
	err = "untouched";
	EXPECT_TRUE(Path("/a").canCreateRelativePath(Path("/b"), err));
	EXPECT_EQ(err, "untouched");

	// With an empty base, relativePath returns the path unchanged and reports a single debug
	// message instead of throwing.
	BaseFilesTest::CaptureHandler capture;
	EXPECT_EQ(Path("/a/b").relativePath(Path()).str(), "/a/b");
	// Must be fatal, since the lines below read element 0.
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot create relative paths: Other path argument is an empty/invalid path.");
	EXPECT_EQ(capture.m_entries[0].type, ZEP::MT_DEBUG);
	EXPECT_EQ(capture.m_entries[0].functionId, "[Path::relativePath]");
}


TEST(PathText, IsRootPath) {
	// Either argument may be the root of the other, and a missing leading slash is ignored. Whole
	// components are compared, so "/a/b" is no root of "/a/bb"; an empty path matches nothing.
	struct Case { const char * a; const char * b; bool expected; };
	const Case cases[] = {
		{ "a/b", "/a/b/c", true }, { "/a/b/c", "/a", true }, { "/a/b", "/a/c", false },
		{ "/a/b/f.txt", "/a/b", true }, { "/a/b", "/a/bb", false }, { "", "/a", false }, { "/a", "/a", true }
	};
	for (const Case & c : cases)
		EXPECT_EQ(Path::isRootPath(Path(c.a), Path(c.b)), c.expected) << c.a << " ~ " << c.b;
}


TEST(PathText, FromURI) {
	struct Case { const char * in; const char * out; };
	const Case cases[] = {
		{ "file:///home/u/x.epw", "/home/u/x.epw" }, { "file:/home/u/x.epw", "/home/u/x.epw" },
		{ "file:///C:/x", "C:/x" }, { "file:///ab", "ab" }, { "/plain/path/", "/plain/path" }, { "rel\\x", "rel/x" }
	};
	for (const Case & c : cases)
		EXPECT_EQ(Path::fromURI(c.in).str(), c.out) << c.in;
}


TEST(PathPlaceholders, Inspection) {
	// Only the presence of both brackets of a pair counts, not their order, so "a}b{c" passes
	// while "$(a" does not.
	EXPECT_TRUE(Path("a}b{c").hasPlaceholder());
	EXPECT_FALSE(Path("$(a").hasPlaceholder());
	EXPECT_TRUE(Path("$(a)/b").hasPlaceholder());
	EXPECT_FALSE(Path("/plain").hasPlaceholder());

	// Parentheses take precedence when both kinds occur; a pair of null characters means that
	// there are none.
	EXPECT_EQ(ZEP::placeholderBrackets("$(a)/${b}"), std::make_pair('(', ')'));
	EXPECT_EQ(ZEP::placeholderBrackets("${b}"), std::make_pair('{', '}'));
	EXPECT_EQ(ZEP::placeholderBrackets("x"), std::make_pair('\0', '\0'));

	EXPECT_EQ(Path("${Project Directory}/x").placeholderString(), "Project Directory");
	EXPECT_EQ(Path("$(Install Directory)/x").placeholderString(), "Install Directory");
	EXPECT_EQ(Path("/x").placeholderString(), "");

	std::string name;
	Path rest;
	EXPECT_TRUE(Path("${Install Directory}/db/x.xml").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "Install Directory");
	EXPECT_EQ(rest.str(), "db/x.xml");
	// An empty name is no placeholder. A placeholder without anything behind it is valid and
	// leaves an invalid, empty rest.
	EXPECT_FALSE(Path("${}/x").extractPlaceholder(name, rest));
	EXPECT_TRUE(Path("${X}").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "X");
	EXPECT_FALSE(rest.isValid());
	// On failure the outputs are overwritten as well: the name from the previous call is cleared
	// and rest receives the whole path.
	EXPECT_FALSE(Path("/a/b").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "");
	EXPECT_EQ(rest.str(), "/a/b");
}


TEST(PathPlaceholders, Insert) {
	// The base must match whole components, so "project2" is not taken to lie in "proj". When the
	// result is false, the path keeps its text.
	struct Case { const char * path; const char * base; bool result; const char * out; };
	const Case cases[] = {
		{ "/home/u/proj/climate/x.epw", "/home/u/proj", true, "${Project Directory}/climate/x.epw" },
		{ "/home/u/other/x.epw", "/home/u/proj", false, "/home/u/other/x.epw" },
		{ "/home/u/project2/x.epw", "/home/u/proj", false, "/home/u/project2/x.epw" },
		{ "/home/u/proj", "/home/u/proj", true, "${Project Directory}" },
	};
	for (const Case & c : cases) {
		Path p(c.path);
		EXPECT_EQ(p.insertPlaceholder(ZEP::PLACEHOLDER_PROJECT_DIR, Path(c.base)), c.result) << c.path;
		EXPECT_EQ(p.str(), c.out);
	}
}


TEST(PathPlaceholders, Expansion) {
	std::map<std::string, Path> proj = { { "Project Directory", Path("/home/u/proj") } };
	std::map<std::string, Path> sub = { { "X", Path("sub") } };
	std::map<std::string, Path> chain = { { "A", Path("${B}/a") }, { "B", Path("/root/b") } };
	std::map<std::string, Path> paren = { { "X", Path("px") } };
	// Each row points to its own map. Expansion repeats on the replaced text: "${A}/x" becomes
	// "${B}/a/x" and then "/root/b/a/x".
	struct Case { const char * in; const std::map<std::string, Path> * map; const char * out; };
	const Case cases[] = {
		{ "${Project Directory}/materials/brick.xml", &proj, "/home/u/proj/materials/brick.xml" },
		{ "/root/${X}/a", &sub, "/root/sub/a" },
		{ "${X}/a", &sub, "sub/a" },
		{ "${X}/./a", &sub, "sub/a" },
		{ "${A}/x", &chain, "/root/b/a/x" },			// a value that is a placeholder is expanded further
		{ "/plain/./path/", &sub, "/plain/./path" },	// no brackets: only normalised
		{ "$(X)/${Y}/q", &paren, "px/${Y}/q" },			// only the parentheses count
		{ "${Project Directory}/../x", &proj, "/home/u/proj/../x" },
	};
	for (const Case & c : cases)
		EXPECT_EQ(Path(c.in).withReplacedPlaceholders(*c.map).str(), c.out) << c.in;

	// An absolute value fits only at the start of a path; behind "/data" it is an error.
	EXPECT_EQ(thrownMessage([&] { Path("/data/${Project Directory}/x").withReplacedPlaceholders(proj); }),
			  "Cannot add absolute path '/home/u/proj' (from replacing placeholder '${Project Directory}') "
			  "to path part '/data'. @[Path::withReplacedPlaceholders]");
	EXPECT_EQ(thrownMessage([&] { Path("${Material Database}/x").withReplacedPlaceholders(proj); }),
			  "Unknown or undefined path placeholder '${Material Database}'. Known placeholders are:\n"
			  "${Project Directory} = /home/u/proj @[Project::replacePlaceHolders]");
	// X is defined, yet "data${X}" fails: a placeholder must fill a whole component. The message
	// lists known values as absolute paths, so the expected text is computed from the current
	// directory.
	EXPECT_EQ(thrownMessage([&] { Path("/a/data${X}/b").withReplacedPlaceholders(sub); }),
			  "Unknown or undefined path placeholder '${X}'. Known placeholders are:\n${X} = " +
			  Path("sub").absolutePath().str() + " @[Project::replacePlaceHolders]");
	EXPECT_EQ(thrownMessage([] { Path("${Q}/x").withReplacedPlaceholders({}); }),
			  "Unknown or undefined path placeholder '${Q}'. Known placeholders are:\n @[Project::replacePlaceHolders]");
	// A name that is defined with an empty path gets a message of its own, distinct from the
	// unknown name.
	std::map<std::string, Path> empty = { { "E", Path() } };
	EXPECT_EQ(thrownMessage([&] { Path("${E}/x").withReplacedPlaceholders(empty); }),
			  "Path for placeholder 'E' is empty. @[Path::withReplacedPlaceholders]");
}


TEST(PathPlaceholders, SelfReferenceEnds) {
	std::map<std::string, Path> self = { { "X", Path("${X}/a") } };
	std::map<std::string, Path> cycle = { { "A", Path("${B}") }, { "B", Path("x/${A}") } };
	for (const auto * m : { &self, &cycle }) {
		// Each map defines only one side of "${A}/${X}" in full, and that side never ends: X grows
		// by "/a" per step, A leads to B and back. The self-reference must be reported, not the
		// undefined name.
		std::string msg = thrownMessage([&] { Path("${A}/${X}").withReplacedPlaceholders(*m); });
		EXPECT_NE(msg.find("@[Path::withReplacedPlaceholders]"), std::string::npos) << msg;
		EXPECT_NE(msg.find("refer back to themselves"), std::string::npos) << msg;
	}
	// a long but finite chain still works
	std::map<std::string, Path> chain;
	// P0 refers to P1 and so on up to P19, which refers to P20, so 20 nested steps must not be
	// mistaken for a cycle. The innermost value comes first: "/end", then "/d19" and "/d18", which
	// are the 12 characters compared.
	for (int i = 0; i < 20; ++i)
		chain["P" + std::to_string(i)] = Path("${P" + std::to_string(i + 1) + "}/d" + std::to_string(i));
	chain["P20"] = Path("/end");
	EXPECT_EQ(Path("${P0}").withReplacedPlaceholders(chain).str().substr(0, 12), "/end/d19/d18");
}


TEST(PathNames, CleaningTable) {
	// An accented letter without a transcription turns into one "_" per byte, so "caf" plus a
	// two-byte letter ends in "__". The first literal is split after \x9C because the following
	// "be" would be read as more hex digits.
	struct Case { const char * in; const char * out; };
	const Case cases[] = {
		{ "W\xC3\xA4rme:\xC3\x9C" "bertrag.txt", "Waerme_Uebertrag.txt" },
		{ "a/b", "a_b" }, { "  x  ", "x" }, { "\xC3\x9F", "ss" }, { "caf\xC3\xA9", "caf__" },
		{ "\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96", "oeueAeOe" }, { "tab\there", "tab_here" },
		{ "ok-_.[]() 9", "ok-_.[]() 9" },
		// never a name that means the directory itself or its parent
		{ "", "_" }, { "   ", "_" }, { ".", "_" }, { "..", "__" }, { " .. ", "__" }, { "...", "..." }
	};
	for (const Case & c : cases)
		EXPECT_EQ(Path::replaceInvalidPathChars(c.in), c.out) << "'" << c.in << "'";

	// Slashes stay as separators here, unlike in replaceInvalidPathChars, but the colon of the
	// drive is replaced too.
	Path p("C:/a&b?c*d");
	p.makeFatCompatible();
	EXPECT_EQ(p.str(), "C_/a_b_c_d");
}


TEST(PathText, ValueSemanticsAndFormatString) {
	Path a("/x"), b("/y");
	a.swap(b);
	EXPECT_EQ(a.str(), "/y");
	EXPECT_TRUE(b < a);
	// Equal despite the trailing slash, because the constructor has already removed it.
	EXPECT_TRUE(a == Path("/y/"));
	EXPECT_EQ(a.osStr(), "/y");
	a.clear();
	EXPECT_FALSE(a.isValid());
	// A Path is inserted as plain text, with blanks and without quotes; an empty one inserts
	// nothing.
	EXPECT_EQ(ZEP::FormatString("File '%1' and %2.").arg(Path("/a b/c")).arg(Path()).str(), "File '/a b/c' and .");
}
