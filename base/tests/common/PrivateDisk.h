#ifndef PrivateDiskH
#define PrivateDiskH

// A small file system that only the test sees: a tmpfs mounted on a folder of the test, in a
// mount namespace of the calling thread whose mounts do not propagate to the machine. A
// writer that regresses can then harm nothing but the test's own folder, and a full or
// read-only disk is a real one. A write that never ends on it ends the test program after a
// while, not the test runner's timeout.
//
// The disk is seen by the thread that mounted it, by the threads that thread starts after the
// mount and by the child processes started from those. Threads that already ran when the
// thread made its namespace (on its first mount) stay in the machine's namespace: Qt's D-Bus
// and bearer threads in the window tests, the threads of a pool filled before. What they write
// under the folder lands in the real folder beneath the mount, not on the small disk. So
// every writer under test runs on the test's own thread or on a thread started after the
// mount.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <linux/magic.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace PrivateDisk {

/*! The mount a folder is on, as the calling thread's mount namespace shows it. */
struct MountInfo {
	bool		found = false;
	std::string	mountPoint;
	std::string	fsType;
	std::string	source;
	std::string	sharedPeer;		// "shared:N" when the mount propagates to a peer group, else empty
};

/*! A field of /proc/.../mountinfo with its octal escapes (\040 for a blank) undone. */
inline std::string unescapeMountField(const std::string & field) {
	std::string out;
	for (std::size_t i = 0; i < field.size(); ++i) {
		if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3'
			&& field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7')
		{
			out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
			i += 3;
		}
		else
			out += field[i];
	}
	return out;
}

/*! The mount that path is on in the calling thread's namespace (not the main thread's:
	/proc/thread-self). found is false when path cannot be opened. */
inline MountInfo mountInfoOf(const std::string & path) {
	MountInfo info;
	const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
	if (fd < 0)
		return info;
	std::string mountId;
	{
		std::ifstream fdinfo("/proc/thread-self/fdinfo/" + std::to_string(fd));
		std::string key;
		while (fdinfo >> key) {
			if (key == "mnt_id:") {
				fdinfo >> mountId;
				break;
			}
		}
	}
	::close(fd);
	if (mountId.empty())
		return info;
	std::ifstream mounts("/proc/thread-self/mountinfo");
	std::string line;
	while (std::getline(mounts, line)) {
		std::istringstream fields(line);
		std::string id, parent, device, root, mountPoint, options;
		if (!(fields >> id >> parent >> device >> root >> mountPoint >> options) || id != mountId)
			continue;
		std::string tag;
		while (fields >> tag && tag != "-") {
			if (tag.compare(0, 7, "shared:") == 0)
				info.sharedPeer = tag;
		}
		fields >> info.fsType >> info.source;
		info.mountPoint = unescapeMountField(mountPoint);
		info.source = unescapeMountField(info.source);
		info.found = true;
		break;
	}
	return info;
}

/*! A tmpfs of a given size on a folder; unmounted when the object goes. */
class Mount {
public:
	/*! Mounts a tmpfs of sizeKiB on dir, an existing folder. When that is not possible here
		(no right to make a mount namespace, say), mounted() is false and whyNot() says why.
		When the mount would reach the machine's mounts (it has a shared peer group), it is
		taken off again at once: refused() is true and whyNot() says so. */
	Mount(const std::string & dir, unsigned int sizeKiB) :
		m_dir(dir),
		m_bytes(static_cast<unsigned long long>(sizeKiB) * 1024)
	{
		if (!enterPrivateNamespace(m_whyNot))
			return;
		char * real = ::realpath(m_dir.c_str(), nullptr);
		if (real == nullptr) {
			m_whyNot = "the folder '" + m_dir + "' for the private disk cannot be found: " + std::strerror(errno);
			m_refused = true;
			return;
		}
		m_mountPoint = real;
		std::free(real);
		// a name no other mount has, so that the disk is known again for sure
		static std::atomic<unsigned int> count(0);
		m_source = "morvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
		const std::string options = "size=" + std::to_string(sizeKiB) + "k,mode=0777";
		if (::mount(m_source.c_str(), m_dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) != 0) {
			m_whyNot = "mounting a tmpfs on '" + m_dir + "' failed: " + std::strerror(errno);
			return;
		}
		const MountInfo info = mountInfoOf(m_mountPoint);
		if (!isOurs(info)) {
			if (info.source == m_source)
				::umount2(m_dir.c_str(), MNT_DETACH);
			m_whyNot = "the tmpfs on '" + m_dir + "' is not the one mounted, or does not have the size asked for";
			return;
		}
		if (!info.sharedPeer.empty()) {
			// taken off before anything is written; the unmount reaches the peers as well
			::umount2(m_dir.c_str(), MNT_DETACH);
			m_whyNot = "the tmpfs on '" + m_dir + "' has a shared peer group (" + info.sharedPeer
				+ "): it would be seen, and left behind, outside the test's mount namespace";
			m_refused = true;
			return;
		}
		m_mounted = true;
		m_watchdog = std::thread([this]() {
			std::unique_lock<std::mutex> lock(m_mutex);
			if (!m_ended.wait_for(lock, std::chrono::seconds(WATCHDOG_SECONDS), [this]() { return m_done; })) {
				std::fprintf(stderr, "The test on the private disk '%s' has not ended within %d s; it is stopped.\n",
							 m_dir.c_str(), WATCHDOG_SECONDS);
				std::abort();
			}
		});
	}

	/*! Unmounts the disk when the folder still is the disk; else leaves the folder alone (a
		failure of the test says so). */
	~Mount() {
		if (!m_mounted)
			return;
		{
			std::lock_guard<std::mutex> lock(m_mutex);
			m_done = true;
		}
		m_ended.notify_all();
		m_watchdog.join();
		if (isOurs(mountInfoOf(m_mountPoint)))
			::umount2(m_dir.c_str(), MNT_DETACH);
		else
			ADD_FAILURE() << "the folder '" << m_dir << "' is no longer the test's private disk; it is left as it is";
	}

	/*! How long a test may use the disk. */
	static constexpr int WATCHDOG_SECONDS = 60;

	Mount(const Mount &) = delete;
	Mount & operator=(const Mount &) = delete;

	bool mounted() const { return m_mounted; }
	/*! The disk could be mounted but was taken off: the test fails rather than skips. */
	bool refused() const { return m_refused; }
	const std::string & whyNot() const { return m_whyNot; }
	const std::string & dir() const { return m_dir; }

	/*! Fills the disk to its last byte with the file "filler"; false when the folder is not our
		small private disk (so that nothing ever fills the machine's disk) or the disk did not
		fill. */
	bool fill() {
		if (!isOursAndPrivate())
			return false;
		const std::string filler = m_dir + "/filler";
		const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
		if (fd < 0)
			return false;
		static const char zeros[4096] = {};
		unsigned long long written = 0;
		int lastError = 0;
		// whole blocks first, then single bytes into the last block
		for (std::size_t chunk : { sizeof(zeros), std::size_t(1) }) {
			for (;;) {
				const ssize_t n = ::write(fd, zeros, chunk);
				if (n <= 0) {
					lastError = errno;
					break;
				}
				written += static_cast<unsigned long long>(n);
				if (written > m_bytes) // cannot be: not our disk after all
					break;
			}
		}
		::close(fd);
		return lastError == ENOSPC && written <= m_bytes;
	}

	/*! Removes the filler again. */
	void unfill() {
		::unlink((m_dir + "/filler").c_str());
	}

	/*! Remounts the disk read-only or writable again; false, and nothing remounted, when the
		folder is not our small private disk. */
	bool setReadOnly(bool readOnly) {
		if (!isOursAndPrivate())
			return false;
		unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | MS_NOEXEC;
		if (readOnly)
			flags |= MS_RDONLY;
		const std::string options = "size=" + std::to_string(m_bytes / 1024) + "k";
		return ::mount(m_source.c_str(), m_dir.c_str(), "tmpfs", flags, options.c_str()) == 0;
	}

private:
	/*! The folder is the root of the tmpfs mounted here, of the asked size, not the machine's
		disk nor another mount over or in place of it. */
	bool isOurs(const MountInfo & info) const {
		if (!info.found || info.source != m_source || info.fsType != "tmpfs" || info.mountPoint != m_mountPoint)
			return false;
		struct statfs fs;
		if (::statfs(m_dir.c_str(), &fs) != 0 || fs.f_type != TMPFS_MAGIC)
			return false;
		const unsigned long long total = static_cast<unsigned long long>(fs.f_blocks) * fs.f_bsize;
		return total > 0 && total <= m_bytes;
	}

	/*! Ours, and what is done on it stays in the test's namespace. */
	bool isOursAndPrivate() const {
		if (!m_mounted)
			return false;
		const MountInfo info = mountInfoOf(m_mountPoint);
		return isOurs(info) && info.sharedPeer.empty();
	}

	/*! This thread gets a mount namespace of its own (once), with every mount private. */
	static bool enterPrivateNamespace(std::string & whyNot) {
		thread_local int state = 0; // 0 not tried, 1 done, -1 failed
		thread_local std::string failure;
		if (state == 0) {
			if (::unshare(CLONE_NEWNS) != 0) {
				failure = std::string("no private mount namespace: ") + std::strerror(errno);
				state = -1;
			}
			else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
				failure = std::string("mounts cannot be made private: ") + std::strerror(errno);
				state = -1;
			}
			else
				state = 1;
		}
		whyNot = failure;
		return state == 1;
	}

	std::string				m_dir;
	std::string				m_mountPoint;	// m_dir resolved, as the mount table names it
	std::string				m_source;		// the name of our tmpfs in the mount table
	unsigned long long		m_bytes;
	bool					m_mounted = false;
	bool					m_refused = false;
	std::string				m_whyNot;
	std::thread				m_watchdog;
	std::mutex				m_mutex;
	std::condition_variable	m_ended;
	bool					m_done = false;
};

} // namespace PrivateDisk

/*! Mounts a private disk of sizeKiB on dir into the variable name, or skips the test with
	the reason; a disk that would reach the machine's mounts fails the test. */
#define MV_MOUNT_PRIVATE_DISK(name, dir, sizeKiB) \
	PrivateDisk::Mount name(dir, sizeKiB); \
	if (name.refused()) \
		FAIL() << "the small private file system is refused: " << name.whyNot(); \
	if (!name.mounted()) \
		GTEST_SKIP() << "needs a small private file system: " << name.whyNot()

#endif // PrivateDiskH
