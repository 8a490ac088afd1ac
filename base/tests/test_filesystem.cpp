#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>
#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "ZEP_Path.h"

#include "common/BaseFilesTestSupport.h"

using ZEP::Path;

namespace fs = std::filesystem;

class PathFileSystem : public BaseFilesTest::TempDirTest {};


TEST_F(PathFileSystem, ExistenceKinds) {
	writeFile("f.txt", "abc");
	makeDir("d");
	ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
	fs::create_symlink(path("d"), path("linkToDir"));
	fs::create_symlink(path("f.txt"), path("linkToFile"));
	fs::create_symlink(path("nothing"), path("dangling"));

	struct Case { std::string p; int code; };
	const Case cases[] = {
		{ "/", 0 }, { m_dir, 0 }, { m_dir + "/", 0 }, { path("d"), 0 }, { path("f.txt"), 1 }, { path("pipe"), 1 },
		{ "/dev/null", 1 }, { path("linkToDir"), 0 }, { path("linkToFile"), 1 }, { path("dangling"), 2 },
		{ path("missing"), 2 }, { "", 2 }
	};
	Path any;
	for (const Case & c : cases) {
		EXPECT_EQ(any.directoryExists(c.p), c.code) << c.p;
		// joining can leave a final separator; the answer is the same
		Path p = Path(c.p);
		EXPECT_EQ(p.exists(), c.code != 2) << c.p;
		EXPECT_EQ(p.isFile(), c.code == 1) << c.p;
		EXPECT_EQ(p.isDirectory(), c.code == 0) << c.p;
	}
	EXPECT_TRUE((Path(m_dir) / "d/").isDirectory());
}


TEST_F(PathFileSystem, SizesAndTimes) {
	writeFile("empty", "");
	writeFile("five", "12345");
	makeDir("d");
	ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
	EXPECT_EQ(Path(path("empty")).fileSize(), 0);
	EXPECT_EQ(Path(path("five")).fileSize(), 5);
	EXPECT_EQ(Path(path("d")).fileSize(), -1);
	EXPECT_EQ(Path(path("missing")).fileSize(), -1);
	EXPECT_EQ(Path(path("pipe")).fileSize(), 0); // must not block on the pipe

	std::tm t{};
	t.tm_year = 2020 - 1900; t.tm_mon = 5; t.tm_mday = 1; t.tm_hour = 12; t.tm_min = 30; t.tm_sec = 15; t.tm_isdst = -1;
	std::time_t expected = std::mktime(&t);
	ASSERT_TRUE(Path::setFileTime(Path(path("five")), 12, 30, 15, 1, 6, 2020));
	EXPECT_EQ(Path(path("five")).lastWriteTime(), static_cast<int64_t>(expected));
	EXPECT_EQ(Path(path("five")).fileTime(), static_cast<int64_t>(expected));
	EXPECT_EQ(Path(path("missing")).lastWriteTime(), 0);

	BaseFilesTest::CaptureHandler capture;
	EXPECT_FALSE(Path::setFileTime(Path(path("missing")), 0, 0, 0, 1, 1, 2000));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot set file time to " + path("missing") + ", some component of the path doesn't exist!");
	EXPECT_EQ(capture.m_entries[0].functionId, "[Path::setFileTime]");
	EXPECT_EQ(capture.m_entries[0].type, ZEP::MT_ERROR);
}


TEST_F(PathFileSystem, MakePath) {
	ASSERT_TRUE(Path::setCurrent(Path(m_dir)));
	EXPECT_TRUE(Path::makePath(Path(path("x/y/z"))));
	EXPECT_TRUE(fs::is_directory(path("x/y/z")));
	EXPECT_EQ(fs::status(path("x/y")).permissions() & fs::perms::others_write, fs::perms::none);
	EXPECT_TRUE(Path::makePath(Path(path("x/y"))));	// exists already
	EXPECT_TRUE(Path::makePath(Path("rel/a")));		// below the working directory
	EXPECT_TRUE(fs::is_directory(path("rel/a")));
	writeFile("file", "x");
	EXPECT_FALSE(Path::makePath(Path(path("file"))));
	EXPECT_FALSE(Path::makePath(Path()));
	BaseFilesTest::CaptureHandler capture;
	EXPECT_FALSE(Path::makePath(Path(path("file/sub"))));
	EXPECT_FALSE(fs::exists(path("file/sub")));
}


// A failure says why, as the errno of the call that failed: the caller's message names it.
TEST_F(PathFileSystem, MakePathTellsWhy) {
	writeFile("file", "x");
	BaseFilesTest::CaptureHandler capture;
	const struct { std::string dir; int error; } cases[] = {
		{path("file"), ENOTDIR},
		{path("file/sub/deeper"), ENOTDIR},
		{path("new/" + std::string(300, 'n')), ENAMETOOLONG},
		{std::string(), EINVAL},
		{path("new/fine"), 0},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.dir);
		int error = -1;
		EXPECT_EQ(Path::makePath(Path(c.dir), &error), c.error == 0);
		EXPECT_EQ(error, c.error);
	}
}


TEST_F(PathFileSystem, CopyFiles) {
	makeDir("a/b");
	makeDir("a/c");
	writeFile("a/b/f.txt", "content");
	// onto its own directory or itself: refused
	EXPECT_FALSE(Path::copy(Path(path("a/b/f.txt")), Path(path("a/b"))));
	EXPECT_FALSE(Path::copy(Path(path("a/b/f.txt")), Path(path("a/b/f.txt"))));
	EXPECT_EQ(readFile("a/b/f.txt"), "content");
	// into an existing directory
	EXPECT_TRUE(Path::copy(Path(path("a/b/f.txt")), Path(path("a/c"))));
	EXPECT_EQ(readFile("a/c/f.txt"), "content");
	// onto a file with another name, also with a relative source
	ASSERT_TRUE(Path::setCurrent(Path(path("a"))));
	writeFile("a/other.txt", "old and longer");
	EXPECT_TRUE(Path::copy(Path("b/f.txt"), Path(path("a/other.txt"))));
	EXPECT_EQ(readFile("a/other.txt"), "content");
	// an empty source is copied, not reported as failure
	writeFile("empty", "");
	writeFile("target", "keep?");
	EXPECT_TRUE(Path::copy(Path(path("empty")), Path(path("target"))));
	EXPECT_EQ(readFile("target"), "");
	EXPECT_TRUE(fs::exists(path("target")));
	// a missing source never touches the destination
	writeFile("target2", "keep");
	EXPECT_FALSE(Path::copy(Path(path("missing")), Path(path("target2"))));
	EXPECT_EQ(readFile("target2"), "keep");
	// a pipe without writer is copied as empty, without hanging
	ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
	EXPECT_TRUE(Path::copy(Path(path("pipe")), Path(path("fromPipe"))));
	EXPECT_EQ(readFile("fromPipe"), "");
	// binary content survives
	std::string bin("a\0b\r\n\xff", 6);
	writeFile("bin", bin);
	EXPECT_TRUE(Path::copy(Path(path("bin")), Path(path("bin2"))));
	EXPECT_EQ(readFile("bin2"), bin);
}


TEST_F(PathFileSystem, CopyUnreadableSourceKeepsDestination) {
	writeFile("dest", "keep");
	// opens fine, but reading at offset 0 fails
	EXPECT_FALSE(Path::copy(Path("/proc/self/mem"), Path(path("dest"))));
	EXPECT_EQ(readFile("dest"), "keep");
	if (geteuid() != 0) {
		writeFile("secret", "data");
		fs::permissions(path("secret"), fs::perms::none);
		EXPECT_FALSE(Path::copy(Path(path("secret")), Path(path("dest"))));
		EXPECT_EQ(readFile("dest"), "keep");
	}
}


TEST_F(PathFileSystem, CopyTrees) {
	makeDir("src/sub");
	writeFile("src/a.txt", "A");
	writeFile("src/sub/b.txt", "B");
	makeDir("dst");
	writeFile("dst/a.txt", "old");
	writeFile("dst/own.txt", "own");
	EXPECT_TRUE(Path::copy(Path(path("src")), Path(path("dst"))));
	EXPECT_EQ(readFile("dst/a.txt"), "A");		// overwritten
	EXPECT_EQ(readFile("dst/own.txt"), "own");	// merged
	EXPECT_EQ(readFile("dst/sub/b.txt"), "B");
	EXPECT_TRUE(Path::copy(Path(path("src")), Path(path("fresh"))));
	EXPECT_EQ(readFile("fresh/sub/b.txt"), "B");
	// a directory onto an existing file, or into itself
	writeFile("file", "x");
	EXPECT_FALSE(Path::copy(Path(path("src")), Path(path("file"))));
	EXPECT_FALSE(Path::copy(Path(path("src")), Path(path("src/sub/inner"))));
	EXPECT_FALSE(fs::exists(path("src/sub/inner")));

	// a failed entry is reported, the other entries are still copied
	fs::create_symlink(path("nothing"), path("src/dangling"));
	EXPECT_FALSE(Path::copy(Path(path("src")), Path(path("dst2"))));
	EXPECT_EQ(readFile("dst2/a.txt"), "A");
	EXPECT_EQ(readFile("dst2/sub/b.txt"), "B");
}


TEST_F(PathFileSystem, CopyEndsOnLinkLoop) {
	makeDir("src");
	writeFile("src/a.txt", "A");
	fs::create_directory_symlink(path("src"), path("src/loop"));
	EXPECT_FALSE(Path::copy(Path(path("src")), Path(path("dst"))));
	EXPECT_EQ(readFile("dst/a.txt"), "A");
	EXPECT_FALSE(fs::exists(path("dst/loop/loop")));
}


TEST_F(PathFileSystem, MoveReplacesTarget) {
	writeFile("f1", "one");
	writeFile("f2", "two");
	EXPECT_TRUE(Path::move(Path(path("f1")), Path(path("f2"))));
	EXPECT_FALSE(fs::exists(path("f1")));
	EXPECT_EQ(readFile("f2"), "one");

	makeDir("t1/sub");
	writeFile("t1/sub/x", "new");
	makeDir("t2/old");
	writeFile("t2/old/y", "old");
	EXPECT_TRUE(Path::move(Path(path("t1")), Path(path("t2"))));
	EXPECT_FALSE(fs::exists(path("t1")));
	EXPECT_EQ(readFile("t2/sub/x"), "new");
	EXPECT_FALSE(fs::exists(path("t2/old")));

	// a file onto a directory tree and a tree onto a file
	writeFile("f3", "three");
	EXPECT_TRUE(Path::move(Path(path("f3")), Path(path("t2"))));
	EXPECT_EQ(readFile("t2"), "three");
	makeDir("t3/s");
	EXPECT_TRUE(Path::move(Path(path("t3")), Path(path("t2"))));
	EXPECT_TRUE(fs::is_directory(path("t2/s")));

	// nothing left behind beside the target
	for (const fs::directory_entry & e : fs::directory_iterator(m_dir))
		EXPECT_EQ(e.path().filename().string().find(".~mv"), std::string::npos) << e.path();
}


TEST_F(PathFileSystem, MoveNeverLosesTarget) {
	writeFile("target", "precious");
	makeDir("tree/sub");
	writeFile("tree/sub/f", "f");
	BaseFilesTest::CaptureHandler capture;
	// missing source: the target stays
	EXPECT_FALSE(Path::move(Path(path("missing")), Path(path("target"))));
	EXPECT_EQ(readFile("target"), "precious");
	EXPECT_TRUE(capture.contains("Cannot move to " + path("target") + ", some component of the path doesn't exist!"));
	// into its own tree or onto a directory above it: refused, nothing changes
	EXPECT_FALSE(Path::move(Path(path("tree")), Path(path("tree/sub/x"))));
	EXPECT_FALSE(Path::move(Path(path("tree/sub")), Path(path("tree"))));
	EXPECT_EQ(readFile("tree/sub/f"), "f");
	// a rename that fails for a missing target directory keeps the source
	EXPECT_FALSE(Path::move(Path(path("target")), Path(path("nodir/target"))));
	EXPECT_EQ(readFile("target"), "precious");
}


TEST_F(PathFileSystem, RemoveTreesAndFiles) {
	makeDir("t/a/b");
	writeFile("t/a/b/f", "x");
	fs::create_symlink(m_dir, path("t/linkOut"));	// a link is removed, not followed
	writeFile("keep", "k");
	EXPECT_TRUE(Path::remove(Path(path("t"))));
	EXPECT_FALSE(fs::exists(path("t")));
	EXPECT_EQ(readFile("keep"), "k");
	EXPECT_TRUE(Path::remove(Path(path("keep"))));
	EXPECT_FALSE(fs::exists(path("keep")));
	EXPECT_TRUE(Path::remove(Path(path("missing"))));
	EXPECT_FALSE(Path::remove(Path()));
	// placeholders are not expanded here, so such a path stays relative and is left alone
	makeDir("${X}/y");
	ASSERT_TRUE(Path::setCurrent(Path(m_dir)));
	EXPECT_FALSE(Path::remove(Path("${X}/y")));
	EXPECT_TRUE(fs::is_directory(path("${X}/y")));

	// "." and ".." as last component are never removed
	makeDir("d/e");
	ASSERT_TRUE(Path::setCurrent(Path(path("d/e"))));
	EXPECT_FALSE(Path::remove(Path(".")));
	EXPECT_FALSE(Path::remove(Path("..")));
	EXPECT_FALSE(Path::remove(Path(path("d/e/.."))));
	EXPECT_TRUE(fs::is_directory(path("d/e")));
}


TEST_F(PathFileSystem, RemoveLeavesWorkingDirectoryOnlyWhenInside) {
	makeDir("tree/inner");
	makeDir("treeX");
	makeDir("other/deep");

	// working directory above the removed tree: unchanged
	ASSERT_TRUE(Path::setCurrent(Path(m_dir)));
	EXPECT_TRUE(Path::remove(Path(path("other/deep"))));
	EXPECT_EQ(Path::current().str(), m_dir);

	// a sibling with the same prefix is not "inside"
	ASSERT_TRUE(Path::setCurrent(Path(path("treeX"))));
	makeDir("tre");
	EXPECT_TRUE(Path::remove(Path(path("tre"))));
	EXPECT_EQ(Path::current().str(), path("treeX"));

	// inside: moves to the parent of the removed tree, then removes it
	ASSERT_TRUE(Path::setCurrent(Path(path("tree/inner"))));
	EXPECT_TRUE(Path::remove(Path(path("tree"))));
	EXPECT_EQ(Path::current().str(), m_dir);
	EXPECT_FALSE(fs::exists(path("tree")));

	// a relative path is removed by its absolute form, also after leaving the tree
	makeDir("rel/sub");
	ASSERT_TRUE(Path::setCurrent(Path(path("rel/sub"))));
	EXPECT_TRUE(Path::remove(Path("../../rel")));
	EXPECT_FALSE(fs::exists(path("rel")));
	EXPECT_EQ(Path::current().str(), m_dir);
	EXPECT_TRUE(fs::is_directory(path("treeX")));

	// a not normalised spelling of the working directory counts as inside as well
	makeDir("n/m");
	ASSERT_TRUE(Path::setCurrent(Path(path("n/m"))));
	EXPECT_TRUE(Path::remove(Path(m_dir + "/./n")));
	EXPECT_EQ(Path::current().str(), m_dir);
	EXPECT_FALSE(fs::exists(path("n")));
}


TEST_F(PathFileSystem, Listings) {
	makeDir("dir/sub1");
	makeDir("dir/sub2");
	writeFile("dir/f.txt", "x");
	fs::create_symlink(path("dir/sub1"), path("dir/linkDir"));
	fs::create_symlink(path("nothing"), path("dir/dangling"));

	std::vector<std::string> names = { "stale" };
	Path::subdirectories(Path(path("dir")), names);
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{ "linkDir", "sub1", "sub2" }));
	Path::files(Path(path("dir")), names);
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{ "dangling", "f.txt" }));

	names = { "stale" };
	Path::files(Path(path("dir/f.txt")), names);
	EXPECT_TRUE(names.empty());
	names = { "stale" };
	Path::subdirectories(Path(path("missing")), names);
	EXPECT_TRUE(names.empty());
}
