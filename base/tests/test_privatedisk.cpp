// The small private disk of the tests keeps to the test's own folder: the namespace it came from
// and the threads from before the mount do not see it, a mount that would propagate is taken
// off again, and remounting, filling and unmounting act on the disk only.
//
// Every case runs on a thread of its own that has made, and checked, a private mount namespace
// before the code under test runs: whatever a broken check lets through stays in there.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "common/BaseFilesTestSupport.h"
#include "common/PrivateDisk.h"

namespace fs = std::filesystem;

class PrivateDiskMount : public BaseFilesTest::TempDirTest {};

namespace {

std::string mountNamespaceOfThisThread() {
	char link[128] = {};
	const ssize_t n = ::readlink("/proc/thread-self/ns/mnt", link, sizeof(link) - 1);
	return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
}

/*! Runs body on a new thread in a mount namespace of its own whose mounts are all private,
	made here and not by the code under test; returns why not when that cannot be had. */
std::string inOwnNamespace(const std::function<void()> & body) {
	std::string whyNot;
	std::thread([&]() {
		const std::string before = mountNamespaceOfThisThread();
		if (::unshare(CLONE_NEWNS) != 0) {
			whyNot = std::string("no mount namespace of the test's own: ") + std::strerror(errno);
			return;
		}
		if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
			whyNot = std::string("the test's mounts cannot be made private: ") + std::strerror(errno);
			return;
		}
		// nothing is mounted unless the namespace is new and nothing in it propagates
		ASSERT_FALSE(before.empty());
		ASSERT_NE(mountNamespaceOfThisThread(), before);
		std::ifstream in("/proc/thread-self/mountinfo");
		const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		ASSERT_FALSE(table.empty());
		ASSERT_EQ(table.find(" shared:"), std::string::npos) << table;
		body();
	}).join();
	return whyNot;
}

/*! Something is mounted on dir, as this thread sees it. */
bool isMountPoint(const std::string & dir) {
	struct stat here, above;
	return ::stat(dir.c_str(), &here) == 0 && ::stat((dir + "/..").c_str(), &above) == 0 && here.st_dev != above.st_dev;
}

/*! 0 when a small file could be written, else the errno. */
int writeSmallFile(const std::string & file) {
	const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	if (fd < 0)
		return errno;
	const int error = ::write(fd, "x", 1) == 1 ? 0 : errno;
	::close(fd);
	return error;
}

std::vector<std::string> entries(const std::string & dir) {
	std::vector<std::string> names;
	std::error_code ec;
	for (const fs::directory_entry & e : fs::directory_iterator(dir, ec))
		names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

std::string s_sharedDiskDir;

void mountWithTheTestsMacro() {
	MV_MOUNT_PRIVATE_DISK(disk, s_sharedDiskDir, 64);
}

} // namespace


// On a machine whose mounts propagate (most desktops), the disk stays in the namespace that the
// test's thread makes: the namespace it came from does not see it, nor does a thread that ran
// there before the mount, whose write lands in the real folder beneath. A thread started after
// the mount writes onto the disk.
TEST_F(PrivateDiskMount, NeitherTheNamespaceItCameFromNorItsThreadsSeeIt) {
	makeDir("host/disk");
	const std::string host = path("host");
	const std::string disk = path("host/disk");
	const std::string whyNot = inOwnNamespace([&]() {
		// the test's stand-in for such a machine: its folder propagates mounts
		ASSERT_EQ(::mount(host.c_str(), host.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
		ASSERT_EQ(::mount(nullptr, host.c_str(), nullptr, MS_SHARED, nullptr), 0) << std::strerror(errno);
		std::promise<void> go;
		std::future<void> mounted = go.get_future();
		bool beforeSees = true;
		int beforeWrites = -1;
		std::thread before([&]() {
			if (mounted.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
				return;
			beforeSees = isMountPoint(disk);
			beforeWrites = writeSmallFile(disk + "/from-before");
		});
		bool afterSees = false;
		int afterWrites = -1;
		{
			PrivateDisk::Mount m(disk, 64);
			EXPECT_TRUE(m.mounted()) << m.whyNot();
			if (m.mounted()) {
				std::thread([&]() {
					afterSees = isMountPoint(disk);
					afterWrites = writeSmallFile(disk + "/from-after");
				}).join();
				go.set_value();
				before.join();
				EXPECT_EQ(entries(disk), std::vector<std::string>{ "from-after" });
			}
		}
		if (before.joinable()) {
			go.set_value();
			before.join();
		}
		EXPECT_FALSE(beforeSees);
		EXPECT_EQ(beforeWrites, 0);
		EXPECT_TRUE(afterSees);
		EXPECT_EQ(afterWrites, 0);
		EXPECT_FALSE(isMountPoint(disk));
		EXPECT_EQ(entries(disk), std::vector<std::string>{ "from-before" });
		::umount2(host.c_str(), MNT_DETACH);
	});
	if (!whyNot.empty())
		GTEST_SKIP() << whyNot;
}


// A disk that has a shared peer group once mounted would be seen, and left behind, outside: it is
// taken off before anything is written on it, and the test fails instead of skipping.
TEST_F(PrivateDiskMount, ADiskWithASharedPeerIsTakenOffAndFailsTheTest) {
	makeDir("first");
	makeDir("shared/disk");
	const std::string shared = path("shared");
	s_sharedDiskDir = path("shared/disk");
	const std::string whyNot = inOwnNamespace([&]() {
		{
			// the first disk of the thread makes the disks' namespace; the shared folder goes in there
			PrivateDisk::Mount first(path("first"), 64);
			ASSERT_TRUE(first.mounted()) << first.whyNot();
		}
		ASSERT_EQ(::mount(shared.c_str(), shared.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
		ASSERT_EQ(::mount(nullptr, shared.c_str(), nullptr, MS_SHARED, nullptr), 0) << std::strerror(errno);
		{
			PrivateDisk::Mount disk(s_sharedDiskDir, 64);
			EXPECT_FALSE(disk.mounted());
			EXPECT_TRUE(disk.refused());
			EXPECT_NE(disk.whyNot().find("has a shared peer group (shared:"), std::string::npos) << disk.whyNot();
			EXPECT_FALSE(isMountPoint(s_sharedDiskDir));
			EXPECT_FALSE(disk.fill());
		}
		EXPECT_FATAL_FAILURE(mountWithTheTestsMacro(), "is refused: the tmpfs on");
		EXPECT_FALSE(isMountPoint(s_sharedDiskDir));
		EXPECT_TRUE(entries(s_sharedDiskDir).empty());
		::umount2(shared.c_str(), MNT_DETACH);
	});
	if (!whyNot.empty())
		GTEST_SKIP() << whyNot;
}


// Once the folder is no longer the disk as mounted, nothing is filled or remounted there, and
// at the end a mount that is not the disk stays; a disk made shared is neither filled nor
// remounted, but is taken off at the end.
TEST_F(PrivateDiskMount, FillRemountAndUnmountActOnTheDiskOnly) {
	const auto otherTmpfs = [](const std::string & dir) {
		return ::mount("other", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k") == 0;
	};
	const struct {
		const char *								what;
		std::function<bool(const std::string &)>	change;
		bool										otherStays;
	} cases[] = {
		{ "unmounted, another tmpfs of the same size in its place",
		  [&](const std::string & d) { return ::umount2(d.c_str(), 0) == 0 && otherTmpfs(d); }, true },
		{ "covered by another tmpfs of the same size", otherTmpfs, true },
		{ "made shared", [](const std::string & d) { return ::mount(nullptr, d.c_str(), nullptr, MS_SHARED, nullptr) == 0; }, false },
	};
	const std::string whyNot = inOwnNamespace([&]() {
		int n = 0;
		for (const auto & c : cases) {
			SCOPED_TRACE(c.what);
			const std::string d = path("disk" + std::to_string(++n));
			fs::create_directory(d);
			std::unique_ptr<PrivateDisk::Mount> disk(new PrivateDisk::Mount(d, 64));
			ASSERT_TRUE(disk->mounted()) << disk->whyNot();
			ASSERT_TRUE(c.change(d)) << std::strerror(errno);
			EXPECT_FALSE(disk->fill());
			EXPECT_FALSE(fs::exists(d + "/filler"));
			EXPECT_FALSE(disk->setReadOnly(true));
			struct statvfs v;
			ASSERT_EQ(::statvfs(d.c_str(), &v), 0);
			EXPECT_EQ(v.f_flag & ST_RDONLY, 0u);
			if (c.otherStays) {
				EXPECT_NONFATAL_FAILURE(disk.reset(), "is no longer the test's private disk; it is left as it is");
				EXPECT_EQ(PrivateDisk::mountInfoOf(d).source, "other");
				EXPECT_EQ(writeSmallFile(d + "/still-writable"), 0);
			}
			else {
				disk.reset();
				EXPECT_FALSE(isMountPoint(d));
			}
			for (int i = 0; i < 3 && isMountPoint(d); ++i)
				::umount2(d.c_str(), MNT_DETACH);
		}
	});
	if (!whyNot.empty())
		GTEST_SKIP() << whyNot;
}
