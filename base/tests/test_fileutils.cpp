#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ZEP_Exception.h"
#include "ZEP_FileUtils.h"
#include "ZEP_FileUtilsTestHooks.h"
#include "ZEP_TinyXMLUtils.h"
#include "ZEP_UnitList.h"

#include "common/BaseFilesTestSupport.h"
#include "common/PrivateDisk.h"

using ZEP::Path;

namespace fs = std::filesystem;

class FileUtils : public BaseFilesTest::TempDirTest {};


TEST(FileNames, ExtractID) {
	struct Case { const char * path; unsigned int id; };
	const Case cases[] = {
		{ "/data/wall_12.vrm", 12 }, { "/data/wall.vrm", 0 }, { "/data/wall_12b.vrm", 12 }, { "/data/wall_x.vrm", 0 },
		{ "/data/my_dir/wall.vrm", 0 },
		{ "/data/set_4/wall.vrm", 0 },		// directory names never carry the identifier
		{ "/data/set_4/wall_9.vrm", 9 }, { "wall_ 7.vrm", 7 }, { "wall_-3.vrm", 0 }, { "a_b_3", 3 },
		{ "wall_99999999999.vrm", 0 },		// beyond 32 bits
		{ "", 0 }
	};
	for (const Case & c : cases)
		EXPECT_EQ(ZEP::extract_ID_from_filename(Path(c.path)), c.id) << c.path;
}


TEST(FileNames, ReplaceID) {
	struct Case { const char * path; const char * out; };
	const Case cases[] = {
		{ "/data/wall_12.vrm", "/data/wall_7.vrm" }, { "/data/wall.vrm", "/data/wall_7.vrm" }, { "/data/wall", "" },
		{ "/data/my_dir/wall.vrm", "/data/my_dir/wall_7.vrm" },	// only the file name changes
		{ "/d.x/wall", "" }, { "wall_1_2.vrm", "wall_1_7.vrm" }, { "x.a_b", "x_7.a_b" }, { "", "" }
	};
	for (const Case & c : cases)
		EXPECT_EQ(ZEP::replace_ID_in_filename(Path(c.path), 7).str(), c.out) << c.path;
}


TEST(FileNames, NumberSuffix) {
	struct Case { const char * path; const char * result; bool ok; int number; };
	const Case cases[] = {
		{ "climate.tsv?3", "climate.tsv", true, 3 }, { "climate.tsv", "climate.tsv", false, -1 },
		{ "climate.tsv?x", "climate.tsv?x", false, -1 }, { "climate.tsv?", "climate.tsv?", false, -1 },
		{ "dir.d/file?2", "dir.d/file?2", false, -1 }, { "/a/b.csv?12", "/a/b.csv", true, 12 }
	};
	for (const Case & c : cases) {
		Path res("preset");
		int number = -1;
		EXPECT_EQ(ZEP::extract_number_suffix(Path(c.path), res, number), c.ok) << c.path;
		EXPECT_EQ(res.str(), c.result) << c.path;
		EXPECT_EQ(number, c.number) << c.path;
	}
}


TEST_F(FileUtils, ReadOneLine) {
	struct Case { const char * name; std::string content; std::string line; };
	const Case cases[] = {
		{ "lf", "\nsecond", "" }, { "nolf", "whole text", "whole text" }, { "crlf", "a\r\nb", "a\r" }, { "two", "x\ny\n", "x" }
	};
	for (const Case & c : cases) {
		writeFile(c.name, c.content);
		EXPECT_EQ(ZEP::read_one_line(Path(path(c.name))), c.line) << c.name;
	}
	writeFile("empty", "");
	for (const std::string & name : { std::string("empty"), std::string("missing") }) {
		try {
			ZEP::read_one_line(Path(path(name)));
			FAIL() << name;
		}
		catch (ZEP::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Error reading file '" + path(name) + "'");
			EXPECT_STREQ(ex.location(), "[ZEP::readFirstLine]");
		}
	}
}


TEST_F(FileUtils, WholeFilesAndSomeBytes) {
	std::string data("a\0b\r\nc\r", 7);
	writeFile("data", data);
	EXPECT_EQ(ZEP::file2String(Path(path("data"))), data);
	EXPECT_EQ(ZEP::read_file_to_string(path("data")), data);
	EXPECT_EQ(ZEP::file2String(Path(path("missing"))), "");
	EXPECT_EQ(ZEP::read_file_to_string(path("missing")), "");
	writeFile("empty", "");
	EXPECT_EQ(ZEP::file2String(Path(path("empty"))), "");

	writeFile("two", "xy");
	std::string err = "old";
	std::vector<unsigned char> bytes = ZEP::read_some_bytes(Path(path("two")), 4, err);
	EXPECT_EQ(bytes, (std::vector<unsigned char>{ 'x', 'y' }));
	EXPECT_EQ(err, "");
	bytes = ZEP::read_some_bytes(Path(path("two")), 1, err);
	EXPECT_EQ(bytes, (std::vector<unsigned char>{ 'x' }));
	bytes = ZEP::read_some_bytes(Path(path("empty")), 10, err);
	EXPECT_TRUE(bytes.empty());
	EXPECT_EQ(err, "");
	// a huge request on a small file allocates only what is there
	bytes = ZEP::read_some_bytes(Path(path("two")), 0xFFFFFFFFu, err);
	EXPECT_EQ(bytes.size(), 2u);
	EXPECT_LT(bytes.capacity(), 1024u);
	bytes = ZEP::read_some_bytes(Path(path("missing")), 4, err);
	EXPECT_TRUE(bytes.empty());
	EXPECT_EQ(err, "Cannot open file");
}


TEST_F(FileUtils, Streams) {
	std::unique_ptr<std::ofstream> out(ZEP::create_ofstream(Path(path("nodir/x.txt"))));
	ASSERT_TRUE(out != nullptr);
	EXPECT_TRUE(out->fail());
	EXPECT_FALSE(fs::exists(path("nodir")));

	std::ofstream o;
	ASSERT_TRUE(ZEP::open_ofstream(o, Path(path("log.txt"))));
	o << "one\n";
	o.close();
	ASSERT_TRUE(ZEP::open_ofstream(o, Path(path("log.txt")), std::ios_base::app));
	o << "two\n";
	o.close();
	EXPECT_EQ(readFile("log.txt"), "one\ntwo\n");

	std::ifstream i;
	EXPECT_FALSE(ZEP::open_ifstream(i, Path(path("missing"))));
	EXPECT_TRUE(i.fail());
	std::unique_ptr<std::ifstream> in(ZEP::create_ifstream(Path(path("log.txt")), std::ios_base::binary));
	std::string word;
	*in >> word;
	EXPECT_EQ(word, "one");
}


TEST_F(FileUtils, WriteStringToFile) {
	EXPECT_TRUE(ZEP::write_string_to_file(path("out.txt"), "first"));
	EXPECT_EQ(readFile("out.txt"), "first");
	chmod(path("out.txt").c_str(), 0640);
	EXPECT_TRUE(ZEP::write_string_to_file(path("out.txt"), std::string("se\0cond", 7)));
	EXPECT_EQ(readFile("out.txt"), std::string("se\0cond", 7));
	struct stat st;
	ASSERT_EQ(stat(path("out.txt").c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0640u);	// permissions of the replaced file are kept
	EXPECT_TRUE(ZEP::write_string_to_file(path("out.txt"), ""));
	EXPECT_EQ(readFile("out.txt"), "");
	// through a link the linked file is written
	fs::create_symlink(path("out.txt"), path("link.txt"));
	EXPECT_TRUE(ZEP::write_string_to_file(path("link.txt"), "via link"));
	EXPECT_TRUE(fs::is_symlink(path("link.txt")));
	EXPECT_EQ(readFile("out.txt"), "via link");
	// failures are reported
	EXPECT_FALSE(ZEP::write_string_to_file(path("nodir/out.txt"), "x"));
	makeDir("adir");
	EXPECT_FALSE(ZEP::write_string_to_file(path("adir"), "x"));
	EXPECT_FALSE(ZEP::write_string_to_file("", "x"));
	// no temporary files stay behind
	std::vector<std::string> names;
	for (const fs::directory_entry & e : fs::directory_iterator(m_dir))
		names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{ "adir", "link.txt", "out.txt" }));
}


// A staged file replaces its target only when put in place: until then the target, an earlier
// file or none, stays as it was; a staged file never put in place leaves nothing behind; a
// target that cannot be written fails at once with its cause.
TEST_F(FileUtils, StagedFileReplacesItsTargetOnlyWhenPutInPlace) {
	auto entries = [this]() {
		std::vector<std::string> names;
		for (const fs::directory_entry & e : fs::directory_iterator(m_dir))
			names.push_back(e.path().filename().string());
		std::sort(names.begin(), names.end());
		return names;
	};
	const std::string prefix = ZEP::own_temp_file_prefix();
	for (bool earlier : {true, false})
		for (bool put : {true, false}) {
			SCOPED_TRACE(testing::Message() << (earlier ? "earlier file" : "no file") << (put ? ", put" : ", dropped"));
			fs::remove(path("t.png"));
			if (earlier)
				ASSERT_TRUE(ZEP::write_string_to_file(path("t.png"), "earlier"));
			{
				ZEP::StagedFile staged;
				int error = -1;
				ASSERT_TRUE(staged.write(path("t.png"), "new", &error));
				EXPECT_EQ(error, 0);
				EXPECT_EQ(readFile("t.png"), earlier ? "earlier" : "");
				EXPECT_EQ(fs::exists(path("t.png")), earlier);
				const std::vector<std::string> names = entries();
				EXPECT_EQ(names.size(), earlier ? 2u : 1u);
				EXPECT_EQ(std::count_if(names.begin(), names.end(), [&prefix](const std::string & n) {
					return n.compare(0, prefix.size(), prefix) == 0; }), 1);
				if (put) {
					EXPECT_TRUE(staged.putInPlace(&error));
					EXPECT_EQ(error, 0);
				}
			}
			EXPECT_EQ(readFile("t.png"), put ? "new" : (earlier ? "earlier" : ""));
			EXPECT_EQ(entries(), (put || earlier ? std::vector<std::string>{"t.png"} : std::vector<std::string>{}));
		}
	makeDir("adir");
	ZEP::StagedFile staged;
	int error = 0;
	EXPECT_FALSE(staged.write(path("adir"), "x", &error));
	EXPECT_EQ(error, EISDIR);
	EXPECT_FALSE(staged.write(path("nodir/t.png"), "x", &error));
	EXPECT_EQ(error, ENOENT);
	EXPECT_TRUE(staged.putInPlace());
	EXPECT_EQ(entries(), (std::vector<std::string>{"adir"}));
}


// A failed write says why (the errno of the failing call), so that a message can name the
// cause.
TEST_F(FileUtils, WriteStringToFileTellsWhy) {
	makeDir("adir");
	struct Case { std::string file; int error; ZEP::FileErrorKind kind; };
	const Case cases[] = {
		{ path("fresh.txt"), 0, ZEP::FE_NONE },
		{ path("nodir/out.txt"), ENOENT, ZEP::FE_NOT_FOUND },
		{ path("fresh.txt/out.txt"), ENOTDIR, ZEP::FE_NOT_A_DIRECTORY },
		{ path("adir"), EISDIR, ZEP::FE_IS_DIRECTORY },
		{ "", EINVAL, ZEP::FE_OTHER },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file);
		int error = -1;
		EXPECT_EQ(ZEP::write_string_to_file(c.file, "some text", &error), c.error == 0);
		EXPECT_EQ(error, c.error);
		EXPECT_EQ(ZEP::fileErrorKind(error), c.kind);
	}
}


// A file the user may not write is not replaced behind its back by the rename, though the
// folder would allow that: the write fails with the cause and the file stays as it was. Root
// may write anything, so as root the check runs in a child process as another user. The child
// enters the folder before it gives up root and names the files from there: the folders above
// may be closed to others (a private TMPDIR).
TEST_F(FileUtils, WriteStringToFileRefusesAWriteProtectedFile) {
	writeFile("protected.rmxml", "finished project");
	ASSERT_EQ(chmod(path("protected.rmxml").c_str(), 0444), 0);
	ASSERT_EQ(chmod(m_dir.c_str(), 0777), 0);
	enum Result { REFUSED, WRITTEN, OTHER_ERROR, CHANGED, FOLDER_REFUSES, NO_OTHER_USER, RESULTS };
	const char * const meaning[RESULTS] = {
		"refused", "written all the same", "refused with another errno than EACCES", "the file changed",
		"the folder takes no new file from this user either", "no other user here"
	};
	// dir: the folder as the writing user names it, with the closing slash ("" in the folder)
	auto check = [](const std::string & dir) -> int {
		// the folder takes a new file: a refusal is the protected file's own
		if (!ZEP::write_string_to_file(dir + "beside.txt", "new file"))
			return FOLDER_REFUSES;
		int error = 0;
		if (ZEP::write_string_to_file(dir + "protected.rmxml", "changed", &error))
			return WRITTEN;
		if (error != EACCES)
			return OTHER_ERROR;
		std::ifstream in(dir + "protected.rmxml", std::ios::binary);
		const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		return content == "finished project" ? REFUSED : CHANGED;
	};
	int result = REFUSED;
	if (geteuid() != 0)
		result = check(m_dir + "/");
	else {
		int cause[2];
		ASSERT_EQ(pipe(cause), 0);
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0) {
			close(cause[0]);
			const uid_t nobody = 65534;
			if (chdir(m_dir.c_str()) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) {
				const int error = errno;
				[[maybe_unused]] const ssize_t told = write(cause[1], &error, sizeof(error));
				_exit(NO_OTHER_USER);
			}
			_exit(check(""));
		}
		close(cause[1]);
		// a write that hangs fails the test within seconds
		int status = 0;
		pid_t ended = 0;
		for (int waited = 0; (ended = waitpid(child, &status, WNOHANG)) == 0 && waited < 10000; waited += 10)
			usleep(10000);
		if (ended == 0) {
			kill(child, SIGKILL);
			waitpid(child, &status, 0);
		}
		int error = 0;
		const bool causeGiven = read(cause[0], &error, sizeof(error)) == sizeof(error);
		close(cause[0]);
		ASSERT_EQ(ended, child) << "the write as user 65534 has not ended within 10 s";
		ASSERT_TRUE(WIFEXITED(status));
		result = WEXITSTATUS(status);
		if (result == NO_OTHER_USER)
			GTEST_SKIP() << "needs a user other than root, and this process cannot become user 65534 in '" << m_dir
						 << "': " << (causeGiven ? std::strerror(error) : "no cause given");
	}
	ASSERT_GE(result, 0);
	ASSERT_LT(result, RESULTS);
	EXPECT_EQ(result, REFUSED) << meaning[result];
	EXPECT_EQ(readFile("protected.rmxml"), "finished project");
}


// A copy replaces its target only when the whole source was read; a source that is no plain
// file (a pipe without writer, a folder) fails at once instead of waiting or reading forever.
TEST_F(FileUtils, CopyFileWhole) {
	writeFile("project.rmxml", std::string(70000, 'p'));
	writeFile("project.rmxml.bak", "earlier backup");
	int error = -1;
	EXPECT_TRUE(ZEP::copy_file_whole(path("project.rmxml"), path("project.rmxml.bak"), &error));
	EXPECT_EQ(error, 0);
	EXPECT_EQ(readFile("project.rmxml.bak"), std::string(70000, 'p'));

	writeFile("project.rmxml.bak", "earlier backup");
	makeDir("adir");
	ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
	const struct { const char * source; int error; } cases[] = {
		{ "missing.rmxml", ENOENT }, { "adir", EISDIR }, { "pipe", EINVAL },
	};
	alarm(10); // a copy that waits for the pipe ends the test program here
	for (const auto & c : cases) {
		SCOPED_TRACE(c.source);
		EXPECT_FALSE(ZEP::copy_file_whole(path(c.source), path("project.rmxml.bak"), &error));
		EXPECT_EQ(error, c.error);
		EXPECT_EQ(readFile("project.rmxml.bak"), "earlier backup");
	}
	alarm(0);
}


// A pipe (or device) has no content to keep: it is written, never replaced by a file.
TEST_F(FileUtils, WriteStringToFileWritesIntoAPipe) {
	ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
	// our own reader end, so that opening the pipe for writing does not wait
	const int reader = ::open(path("pipe").c_str(), O_RDWR | O_NONBLOCK);
	ASSERT_GE(reader, 0);
	EXPECT_TRUE(ZEP::write_string_to_file(path("pipe"), "through the pipe"));
	char buf[64] = {};
	const ssize_t n = ::read(reader, buf, sizeof(buf));
	::close(reader);
	EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "through the pipe");
	struct stat st;
	ASSERT_EQ(lstat(path("pipe").c_str(), &st), 0);
	EXPECT_TRUE(S_ISFIFO(st.st_mode));
}


namespace {

// A disk that fills up after s_room bytes: writes beyond fail with s_error, a write that
// reaches the end is short, as the system's write is.
std::size_t s_room = 0;
int s_error = ENOSPC;
bool s_silent = false; // the end shows as a write of no bytes, without errno
int s_silentCalls = 0;

ssize_t failingWrite(int fd, const void * buffer, std::size_t count) {
	if (s_room == 0) {
		// a writer that kept trying would never end: give up after a while with another errno
		if (s_silent && ++s_silentCalls < 1000)
			return 0;
		errno = s_silent ? EDOM : s_error;
		return -1;
	}
	const std::size_t n = std::min(count, s_room);
	const ssize_t written = ::write(fd, buffer, n);
	if (written > 0)
		s_room -= static_cast<std::size_t>(written);
	return written;
}

std::vector<std::string> folderEntries(const std::string & dir) {
	std::vector<std::string> names;
	for (const fs::directory_entry & e : fs::directory_iterator(dir))
		names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

} // namespace


// A write that fails at any byte leaves the earlier file byte for byte as it was, removes its
// temporary file and hands the errno up.
TEST_F(FileUtils, WriteStringToFileFailingMidwayKeepsTheEarlierFile) {
	const std::string earlier = "<project>earlier content</project>\n";
	std::string content(20000, 'x');
	for (std::size_t i = 0; i < content.size(); ++i)
		content[i] = static_cast<char>('a' + i % 26);
	struct Case { std::size_t room; int error; bool silent; };
	const Case cases[] = {
		{ 0, ENOSPC, false }, { 1, ENOSPC, false }, { 4095, ENOSPC, false }, { 4096, ENOSPC, false },
		{ 16384, ENOSPC, false }, { content.size() - 1, ENOSPC, false },
		{ 100, EDQUOT, false }, { 100, EIO, false }, { 100, 0, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.room);
		SCOPED_TRACE(c.error);
		writeFile("project.rmxml", earlier);
		s_room = c.room;
		s_error = c.error;
		s_silent = c.silent;
		s_silentCalls = 0;
		int error = 0;
		EXPECT_FALSE(ZEP::write_string_to_file(path("project.rmxml"), content, &error, &failingWrite));
		EXPECT_EQ(error, c.silent ? ENOSPC : c.error);
		EXPECT_EQ(readFile("project.rmxml"), earlier);
		EXPECT_EQ(folderEntries(m_dir), std::vector<std::string>{ "project.rmxml" });
	}
	// with room enough the same call writes it all
	s_room = content.size();
	EXPECT_TRUE(ZEP::write_string_to_file(path("project.rmxml"), content, nullptr, &failingWrite));
	EXPECT_EQ(readFile("project.rmxml"), content);
}


// The call set for the whole process is the one that the writes without a call of their own
// go through, until it is taken back.
TEST_F(FileUtils, WriteStringToFileGoesThroughTheDefaultCall) {
	struct Reset {
		~Reset() { ZEP::set_default_write_call(nullptr); }
	} reset;
	writeFile("project.rmxml", "earlier");
	writeFile("source.txt", "source");
	s_room = 0;
	s_error = ENOSPC;
	s_silent = false;
	ZEP::set_default_write_call(&failingWrite);
	int error = 0;
	EXPECT_FALSE(ZEP::write_string_to_file(path("project.rmxml"), "new", &error));
	EXPECT_EQ(error, ENOSPC);
	EXPECT_FALSE(ZEP::copy_file_whole(path("source.txt"), path("project.rmxml"), &error));
	EXPECT_EQ(error, ENOSPC);
	EXPECT_EQ(readFile("project.rmxml"), "earlier");
	ZEP::set_default_write_call(nullptr);
	EXPECT_TRUE(ZEP::write_string_to_file(path("project.rmxml"), "new", &error));
	EXPECT_EQ(readFile("project.rmxml"), "new");
}


namespace {
struct WriteStart {
	std::string target, temporary, targetContent;
	bool temporaryExists = false;
};
std::vector<WriteStart> s_writeStarts;
void recordWriteStart(const std::string & target, const std::string & temporary) {
	std::ifstream in(target, std::ios::binary);
	const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	s_writeStarts.push_back({target, temporary, content, ::access(temporary.c_str(), F_OK) == 0});
}
} // namespace

// The call at the start of a write comes once per file, with the temporary file beside the
// target made and the target (behind a link: the file it leads to) not yet touched.
TEST_F(FileUtils, WriteStartCallSeesTheTargetAndItsTemporaryFile) {
	struct Reset {
		~Reset() { ZEP::set_write_start_call(nullptr); s_writeStarts.clear(); }
	} reset;
	writeFile("project.rmxml", "earlier");
	fs::create_symlink(path("project.rmxml"), path("link.rmxml"));
	ZEP::set_write_start_call(&recordWriteStart);
	ASSERT_TRUE(ZEP::write_string_to_file(path("link.rmxml"), "new"));
	ASSERT_TRUE(ZEP::write_string_to_file(path("other.txt"), "other"));
	ZEP::set_write_start_call(nullptr);
	ASSERT_TRUE(ZEP::write_string_to_file(path("third.txt"), "third"));
	ASSERT_EQ(s_writeStarts.size(), 2u);
	const struct { const char * target; const char * before; } expected[] = {{"project.rmxml", "earlier"}, {"other.txt", ""}};
	for (std::size_t i = 0; i < 2; ++i) {
		SCOPED_TRACE(expected[i].target);
		const WriteStart & w = s_writeStarts[i];
		EXPECT_EQ(w.target, path(expected[i].target));
		EXPECT_EQ(w.targetContent, expected[i].before);
		EXPECT_TRUE(w.temporaryExists);
		EXPECT_EQ(w.temporary.rfind(path(ZEP::own_temp_file_prefix()), 0), 0u) << w.temporary;
	}
	EXPECT_EQ(readFile("project.rmxml"), "new");
}


// The same on a disk that is really full, and on one that is read-only: a small file system
// of the test's own.
TEST_F(FileUtils, WriteStringToFileOnAFullAndAReadOnlyDisk) {
	makeDir("disk");
	MV_MOUNT_PRIVATE_DISK(disk, path("disk"), 64);
	const std::string target = path("disk/project.rmxml");
	const std::string earlier(14000, 'e');
	ASSERT_TRUE(ZEP::write_string_to_file(target, earlier));
	ASSERT_TRUE(disk.fill());
	const std::string changed(15000, 'c');
	int error = 0;
	EXPECT_FALSE(ZEP::write_string_to_file(target, changed, &error));
	EXPECT_EQ(error, ENOSPC);
	EXPECT_EQ(readFile("disk/project.rmxml"), earlier);
	EXPECT_EQ(folderEntries(path("disk")), (std::vector<std::string>{ "filler", "project.rmxml" }));

	disk.unfill();
	ASSERT_TRUE(disk.setReadOnly(true));
	EXPECT_FALSE(ZEP::write_string_to_file(target, changed, &error));
	EXPECT_EQ(error, EROFS);
	EXPECT_EQ(readFile("disk/project.rmxml"), earlier);

	ASSERT_TRUE(disk.setReadOnly(false));
	EXPECT_TRUE(ZEP::write_string_to_file(target, changed, &error));
	EXPECT_EQ(readFile("disk/project.rmxml"), changed);
}


// The writers built on write_string_to_file() hand the cause up as well, and keep the earlier file.
TEST_F(FileUtils, WholeFileWritersOnAFullDisk) {
	makeDir("disk");
	MV_MOUNT_PRIVATE_DISK(disk, path("disk"), 64);
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlElement("Root"));
	const struct { const char * file; std::function<bool (const std::string &, int *)> write; } writers[] = {
		{ "units.txt", [](const std::string & f, int * e) { return ZEP::UnitList::instance().write(f, e); } },
		{ "doc.xml", [&doc](const std::string & f, int * e) { return ZEP::saveXmlDocument(doc, f, e); } },
	};
	for (const auto & w : writers) {
		SCOPED_TRACE(w.file);
		const std::string target = path(std::string("disk/") + w.file);
		ASSERT_TRUE(ZEP::write_string_to_file(target, "earlier"));
		ASSERT_TRUE(disk.fill());
		int error = 0;
		EXPECT_FALSE(w.write(target, &error));
		EXPECT_EQ(error, ENOSPC);
		EXPECT_EQ(readFile(std::string("disk/") + w.file), "earlier");
		disk.unfill();
		EXPECT_TRUE(w.write(target, &error));
		EXPECT_EQ(error, 0);
		EXPECT_NE(readFile(std::string("disk/") + w.file), "earlier");
	}
}


// The kinds travel between programs by name, and are found again from the texts of the
// system (the C library's and Qt's English ones).
TEST(FileErrorKinds, NamesAndSystemTexts) {
	const struct { int error; ZEP::FileErrorKind kind; const char * name; const char * english; } cases[] = {
		{ ENOSPC, ZEP::FE_NO_SPACE, "no-space", "No space left on device" },
		{ EDQUOT, ZEP::FE_QUOTA, "quota", "Disk quota exceeded" },
		{ EROFS, ZEP::FE_READ_ONLY_FILE_SYSTEM, "read-only-file-system", "Read-only file system" },
		{ EACCES, ZEP::FE_PERMISSION, "permission", "Permission denied" },
		{ EPERM, ZEP::FE_PERMISSION, "permission", "Operation not permitted" },
		{ ENOENT, ZEP::FE_NOT_FOUND, "not-found", "No such file or directory" },
		{ ENOTDIR, ZEP::FE_NOT_A_DIRECTORY, "not-a-directory", "Not a directory" },
		{ EISDIR, ZEP::FE_IS_DIRECTORY, "is-directory", "Is a directory" },
		{ ENAMETOOLONG, ZEP::FE_NAME_TOO_LONG, "name-too-long", "File name too long" },
		{ EFBIG, ZEP::FE_FILE_TOO_LARGE, "file-too-large", "File too large" },
		{ EIO, ZEP::FE_IO, "io", "Input/output error" },
		{ EMFILE, ZEP::FE_OTHER, "other", "Too many open files" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(ZEP::fileErrorKind(c.error), c.kind);
		EXPECT_EQ(std::string(ZEP::fileErrorKindName(c.kind)), c.name);
		EXPECT_EQ(ZEP::fileErrorKindFromName(c.name), c.kind);
		EXPECT_EQ(ZEP::fileErrorKindOfSystemText(c.english), c.kind);
		EXPECT_EQ(ZEP::fileErrorKindOfSystemText(std::strerror(c.error)), c.kind);
	}
	EXPECT_EQ(ZEP::fileErrorKind(0), ZEP::FE_NONE);
	EXPECT_EQ(ZEP::fileErrorKindFromName("full"), ZEP::FE_OTHER);
	EXPECT_EQ(ZEP::fileErrorKindOfSystemText("Filename refers to a directory"), ZEP::FE_OTHER);
}


TEST(FileUtilsHome, UserDirectory) {
	struct passwd * pw = getpwuid(getuid());
	ASSERT_NE(pw, nullptr);
	EXPECT_EQ(ZEP::userDirectory().str(), Path(pw->pw_dir).str());
}


namespace {

// A name of exactly bytes bytes ending in ".rmxml"; with multiByte, of two-byte characters
// (byte counts matter, not characters).
std::string nameOfLength(std::size_t bytes, bool multiByte = false) {
	// with an odd number of bytes before the two-byte characters
	std::string name = multiByte ? "x" : "";
	while (name.size() + 6 < bytes)
		name += (multiByte && name.size() + 8 <= bytes) ? "\xc3\xa4" : "x";
	return name + ".rmxml";
}

// The names in dir that the writer saw while it wrote (its temporary file among them).
std::vector<std::string> s_namesWhileWriting;
std::string s_writingDir;

ssize_t listingWrite(int fd, const void * buffer, std::size_t count) {
	s_namesWhileWriting = folderEntries(s_writingDir);
	return ::write(fd, buffer, count);
}

} // namespace


// Every name the file system takes can be written, new or replaced, with the permissions a new
// file gets or the replaced one had: the temporary file is short whatever the target's name.
// One byte more is refused with its cause, never with none.
TEST_F(FileUtils, WriteStringToFileTakesEveryLegalName) {
	const mode_t oldMask = umask(027);
	for (const std::size_t bytes : { 200u, 244u, 250u, 255u }) {
		for (const bool multiByte : { false, true }) {
			const std::string name = nameOfLength(bytes, multiByte);
			ASSERT_EQ(name.size(), bytes);
			SCOPED_TRACE(name);
			makeDir("d");
			s_writingDir = path("d");
			s_namesWhileWriting.clear();
			int error = -1;
			EXPECT_TRUE(ZEP::write_string_to_file(path("d/" + name), "new", &error, &listingWrite));
			EXPECT_EQ(error, 0);
			EXPECT_EQ(readFile("d/" + name), "new");
			// the one other entry while writing: a short hidden name of ours
			ASSERT_EQ(s_namesWhileWriting.size(), 1u);
			EXPECT_EQ(s_namesWhileWriting[0].rfind(".morvane-", 0), 0u) << s_namesWhileWriting[0];
			EXPECT_LE(s_namesWhileWriting[0].size(), 24u) << s_namesWhileWriting[0];
			struct stat st;
			ASSERT_EQ(stat(path("d/" + name).c_str(), &st), 0);
			EXPECT_EQ(st.st_mode & 07777, 0640u);	// 0666 under the umask

			ASSERT_EQ(chmod(path("d/" + name).c_str(), 0604), 0);
			EXPECT_TRUE(ZEP::write_string_to_file(path("d/" + name), "replaced", &error));
			EXPECT_EQ(error, 0);
			EXPECT_EQ(readFile("d/" + name), "replaced");
			ASSERT_EQ(stat(path("d/" + name).c_str(), &st), 0);
			EXPECT_EQ(st.st_mode & 07777, 0604u);
			EXPECT_EQ(folderEntries(path("d")), std::vector<std::string>{ name });
			fs::remove_all(path("d"));
		}
	}
	umask(oldMask);

	const struct { std::string file; int error; } failures[] = {
		{ path(nameOfLength(256)), ENAMETOOLONG },
		{ path(nameOfLength(300) + "/" + nameOfLength(10)), ENAMETOOLONG },
		{ path(nameOfLength(256, true)), ENAMETOOLONG },
	};
	for (const auto & f : failures) {
		int error = 0;
		EXPECT_FALSE(ZEP::write_string_to_file(f.file, "x", &error));
		EXPECT_EQ(error, f.error) << f.file;
	}
	EXPECT_EQ(folderEntries(m_dir), std::vector<std::string>{});
}


// A link that leads nowhere is not replaced by a file behind the user's back: the write fails
// with the cause, the link stays.
TEST_F(FileUtils, WriteStringToFileThroughADanglingLinkFailsWithItsCause) {
	fs::create_symlink(path("nothing/there.rmxml"), path("link.rmxml"));
	int error = 0;
	EXPECT_FALSE(ZEP::write_string_to_file(path("link.rmxml"), "x", &error));
	EXPECT_EQ(error, ENOENT);
	EXPECT_TRUE(fs::is_symlink(path("link.rmxml")));
	EXPECT_EQ(folderEntries(m_dir), std::vector<std::string>{ "link.rmxml" });
}


namespace {

/*! Lets a child process of another user (and group) create the file name in the test's
	folder, so that the file really is another user's. Empty when done (a failure is reported),
	else why this machine cannot do it. */
std::string createAsAnotherUser(const std::string & folder, const std::string & name) {
	if (geteuid() != 0)
		return "only root can act as another user here";
	const uid_t other = 65534;
	const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (dir < 0)
		return std::string("the test's folder cannot be opened: ") + std::strerror(errno);
	// the other user may write into the folder only while the child runs
	struct stat st;
	if (fstat(dir, &st) != 0 || fchmod(dir, 0777) != 0) {
		ADD_FAILURE() << "the test's folder cannot be opened to another user: " << std::strerror(errno);
		close(dir);
		return std::string();
	}
	const pid_t child = fork();
	if (child == 0) {
		if (setgroups(0, nullptr) != 0 || setgid(other) != 0 || setuid(other) != 0)
			_exit(2);
		const int fd = openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
		_exit(fd >= 0 && write(fd, "left behind", 11) == 11 && close(fd) == 0 ? 0 : 1);
	}
	int status = 0;
	const bool ended = child > 0 && waitpid(child, &status, 0) == child;
	fchmod(dir, st.st_mode & 07777);
	close(dir);
	if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 2)
		return "this machine does not let a process switch to user " + std::to_string(other);
	EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
		<< "the child of another user could not create '" << name << "'";
	return std::string();
}

} // namespace


// Temporary files that a killed program left behind go with the first write into their folder
// once they are old; those of running programs, young ones, files that only look alike, links,
// pipes and files of other users stay, and later writes do not look again.
TEST_F(FileUtils, WriteStringToFileRemovesStaleTemporaryFiles) {
	const pid_t ended = fork();
	ASSERT_GE(ended, 0);
	if (ended == 0)
		_exit(0);
	ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
	const std::string dead = std::to_string(ended);
	const std::string alive = std::to_string(getppid());
	enum Kind { FILE, OTHER_USERS_FILE, LINK, FIFO };
	const struct { std::string name; bool old; bool stays; Kind kind; } entries[] = {
		{ ".morvane-" + dead + "-a1B2c3", true, false, FILE },
		{ ".morvane-" + dead + "-a1B2c4", false, true, FILE },		// young: its writer may be elsewhere
		{ ".morvane-" + alive + "-a1B2c3", true, true, FILE },		// a running program
		{ ".morvane-" + dead + "-a1B2c", true, true, FILE },			// not a name of ours
		{ ".morvane-" + dead + "-a1B2c3.rmxml", true, true, FILE },
		{ ".morvane-x" + dead + "-a1B2c3", true, true, FILE },
		{ "morvane-" + dead + "-a1B2c3", true, true, FILE },
		// names of ours, but nothing that our writer made
		{ ".morvane-" + dead + "-u1B2c3", true, true, OTHER_USERS_FILE },
		{ ".morvane-" + dead + "-l1B2c3", true, true, LINK },
		{ ".morvane-" + dead + "-f1B2c3", true, true, FIFO },
	};
	// the link leads to a file of its own, which stays as well
	writeFile("kept.txt", "kept");
	std::vector<std::string> expected{ "kept.txt", "project.rmxml" };
	std::string noOtherUser;
	for (const auto & e : entries) {
		SCOPED_TRACE(e.name);
		const std::string p = path(e.name);
		if (e.kind == OTHER_USERS_FILE) {
			noOtherUser = createAsAnotherUser(m_dir, e.name);
			if (!noOtherUser.empty())
				continue;
			struct stat st;
			ASSERT_EQ(lstat(p.c_str(), &st), 0) << std::strerror(errno);
			ASSERT_NE(st.st_uid, geteuid());
		}
		else if (e.kind == LINK) {
			ASSERT_EQ(symlink(path("kept.txt").c_str(), p.c_str()), 0);
		}
		else if (e.kind == FIFO) {
			ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
		}
		else {
			writeFile(e.name, "left behind");
		}
		if (e.old) {
			const struct timespec times[2] = { { time(nullptr) - 7200, 0 }, { time(nullptr) - 7200, 0 } };
			ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
		}
		if (e.stays)
			expected.push_back(e.name);
	}
	std::sort(expected.begin(), expected.end());
	EXPECT_TRUE(ZEP::write_string_to_file(path("project.rmxml"), "project"));
	EXPECT_EQ(folderEntries(m_dir), expected);
	EXPECT_EQ(readFile("kept.txt"), "kept");

	// the folder is read once per run: a stale file that turns up later stays until the next one
	const std::string later = ".morvane-" + dead + "-b1B2c3";
	writeFile(later, "left behind");
	const struct timespec times[2] = { { time(nullptr) - 7200, 0 }, { time(nullptr) - 7200, 0 } };
	ASSERT_EQ(utimensat(AT_FDCWD, path(later).c_str(), times, 0), 0);
	EXPECT_TRUE(ZEP::write_string_to_file(path("project.rmxml"), "project 2"));
	EXPECT_TRUE(fs::exists(path(later)));
	if (!noOtherUser.empty())
		GTEST_SKIP() << "the row of a file of another user is left out: " << noOtherUser;
}


// The name of a file beside another (a backup): the plain name where it fits, else a cut name
// that is the same for one file and different for two.
TEST_F(FileUtils, NameBeside) {
	const std::string dir = m_dir + "/";
	const struct { std::size_t bytes; bool multiByte; bool plain; } cases[] = {
		{ 200, false, true }, { 244, false, true }, { 251, false, true },
		{ 252, false, false }, { 255, false, false }, { 255, true, false }, { 250, true, true },
	};
	for (const auto & c : cases) {
		const std::string file = dir + nameOfLength(c.bytes, c.multiByte);
		SCOPED_TRACE(file);
		int error = -1;
		const std::string backup = ZEP::name_beside(file, ".bak", &error);
		EXPECT_EQ(error, 0);
		if (c.plain) {
			EXPECT_EQ(backup, file + ".bak");
			continue;
		}
		const std::string name = backup.substr(dir.size());
		EXPECT_EQ(backup.substr(0, dir.size()), dir);
		EXPECT_EQ(name.size(), c.multiByte ? 254u : 255u);	// a two-byte character is not cut
		EXPECT_EQ(name.substr(name.size() - 4), ".bak");
		EXPECT_EQ(name[name.size() - 21], '~');
		EXPECT_EQ(file.compare(dir.size(), name.size() - 21, name, 0, name.size() - 21), 0);
		EXPECT_EQ(ZEP::name_beside(file, ".bak"), backup);
		// another name that begins alike
		std::string other = file;
		other[other.size() - 7] = 'y';
		EXPECT_NE(ZEP::name_beside(other, ".bak"), backup);
	}
	// no room left for any name
	int error = 0;
	EXPECT_EQ(ZEP::name_beside(dir + "a.rmxml", std::string(250, 's'), &error), "");
	EXPECT_EQ(error, ENAMETOOLONG);
	EXPECT_EQ(ZEP::name_beside("a.rmxml", ".bak", &error), "a.rmxml.bak");
	EXPECT_EQ(error, 0);
}


// A file named like the cut name of a long one gets a name of its own: saving the one never
// replaces the backup of the other. Names that only come close stay as they are.
TEST_F(FileUtils, NameBesideOfANameThatLooksCutIsCutToo) {
	const std::string dir = m_dir + "/";
	const std::string longFile = dir + nameOfLength(255);
	const std::string longBackup = ZEP::name_beside(longFile, ".bak");
	ASSERT_EQ(longBackup.size(), dir.size() + 255);
	const std::string lookalike = longBackup.substr(0, longBackup.size() - 4);
	std::string upperCase = lookalike;
	std::transform(upperCase.end() - 16, upperCase.end(), upperCase.end() - 16, [](char c) { return std::toupper(c); });
	const struct { std::string file; bool plain; } cases[] = {
		{ lookalike, false }, { upperCase, false }, { dir + "notes~0123456789abcdef", false },
		{ dir + "notes~0123456789abcdeg", true }, { dir + "notes~0123456789abcde", true },
		{ dir + "notes_0123456789abcdef", true }, { dir + "notes~0123456789abcdef.rmxml", true },
	};
	ASSERT_TRUE(ZEP::write_string_to_file(longFile, "long"));
	ASSERT_TRUE(ZEP::write_string_to_file(longBackup, "backup of the long one"));
	for (const auto & c : cases) {
		SCOPED_TRACE(c.file);
		ASSERT_TRUE(ZEP::write_string_to_file(c.file, "lookalike"));
		int error = -1;
		const std::string backup = ZEP::name_beside(c.file, ".bak", &error);
		EXPECT_EQ(error, 0);
		EXPECT_EQ(ZEP::name_beside(c.file, ".bak"), backup);
		if (c.plain) {
			EXPECT_EQ(backup, c.file + ".bak");
			continue;
		}
		EXPECT_NE(backup, longBackup);
		// as much of the name as fits, then the hash of the whole name
		const std::string name = backup.substr(dir.size());
		EXPECT_LE(name.size(), 255u);
		EXPECT_EQ(name.substr(name.size() - 21, 1), "~");
		EXPECT_EQ(name.substr(name.size() - 4), ".bak");
		EXPECT_EQ(backup.compare(0, std::min(c.file.size(), backup.size() - 21), c.file, 0,
								 std::min(c.file.size(), backup.size() - 21)), 0);
		ASSERT_TRUE(ZEP::write_string_to_file(backup, "backup of the lookalike"));
		EXPECT_EQ(readFile(longBackup.substr(dir.size())), "backup of the long one");
	}
}
