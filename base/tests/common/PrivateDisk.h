#ifndef PrivateDiskH
#define PrivateDiskH

// A small file system that only the test sees: a tmpfs mounted on a folder of the test, in a
// mount namespace of the calling thread whose mounts do not propagate to the machine. Child
// processes started from this thread see it too. A writer that regresses can then harm
// nothing but the test's own folder, and a full or read-only disk is a real one. A write that
// never ends on it ends the test program after a while, not the test runner's timeout.

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <linux/magic.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace PrivateDisk {

/*! A tmpfs of a given size on a folder; unmounted when the object goes. */
class Mount {
public:
	/*! Mounts a tmpfs of sizeKiB on dir, an existing folder. When that is not possible here
		(no right to make a mount namespace, say), mounted() is false and whyNot() says why. */
	Mount(const std::string & dir, unsigned int sizeKiB) :
		m_dir(dir),
		m_bytes(static_cast<unsigned long long>(sizeKiB) * 1024)
	{
		if (!enterPrivateNamespace(m_whyNot))
			return;
		const std::string options = "size=" + std::to_string(sizeKiB) + "k,mode=0777";
		if (::mount("morvane-test", m_dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) != 0) {
			m_whyNot = "mounting a tmpfs on '" + m_dir + "' failed: " + std::strerror(errno);
			return;
		}
		m_mounted = isOurs();
		if (!m_mounted) {
			::umount2(m_dir.c_str(), MNT_DETACH);
			m_whyNot = "the tmpfs on '" + m_dir + "' does not have the size asked for";
			return;
		}
		m_watchdog = std::thread([this]() {
			std::unique_lock<std::mutex> lock(m_mutex);
			if (!m_ended.wait_for(lock, std::chrono::seconds(WATCHDOG_SECONDS), [this]() { return m_done; })) {
				std::fprintf(stderr, "The test on the private disk '%s' has not ended within %d s; it is stopped.\n",
							 m_dir.c_str(), WATCHDOG_SECONDS);
				std::abort();
			}
		});
	}

	~Mount() {
		if (!m_mounted)
			return;
		{
			std::lock_guard<std::mutex> lock(m_mutex);
			m_done = true;
		}
		m_ended.notify_all();
		m_watchdog.join();
		::umount2(m_dir.c_str(), MNT_DETACH);
	}

	/*! How long a test may use the disk. */
	static constexpr int WATCHDOG_SECONDS = 60;

	Mount(const Mount &) = delete;
	Mount & operator=(const Mount &) = delete;

	bool mounted() const { return m_mounted; }
	const std::string & whyNot() const { return m_whyNot; }
	const std::string & dir() const { return m_dir; }

	/*! Fills the disk to its last byte with the file "filler"; false when the folder is not our
		small disk (so that nothing ever fills the machine's disk) or the disk did not fill. */
	bool fill() {
		if (!m_mounted || !isOurs())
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

	/*! Remounts the disk read-only or writable again. */
	bool setReadOnly(bool readOnly) {
		if (!m_mounted)
			return false;
		unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | MS_NOEXEC;
		if (readOnly)
			flags |= MS_RDONLY;
		const std::string options = "size=" + std::to_string(m_bytes / 1024) + "k";
		return ::mount("morvane-test", m_dir.c_str(), "tmpfs", flags, options.c_str()) == 0;
	}

private:
	/*! The folder is a tmpfs of the asked size, not the machine's disk. */
	bool isOurs() const {
		struct statfs fs;
		if (::statfs(m_dir.c_str(), &fs) != 0 || fs.f_type != TMPFS_MAGIC)
			return false;
		const unsigned long long total = static_cast<unsigned long long>(fs.f_blocks) * fs.f_bsize;
		return total > 0 && total <= m_bytes;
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
	unsigned long long		m_bytes;
	bool					m_mounted = false;
	std::string				m_whyNot;
	std::thread				m_watchdog;
	std::mutex				m_mutex;
	std::condition_variable	m_ended;
	bool					m_done = false;
};

} // namespace PrivateDisk

/*! Mounts a private disk of sizeKiB on dir into the variable name, or skips the test with
	the reason. */
#define MV_MOUNT_PRIVATE_DISK(name, dir, sizeKiB) \
	PrivateDisk::Mount name(dir, sizeKiB); \
	if (!name.mounted()) \
		GTEST_SKIP() << "needs a small private file system: " << name.whyNot()

#endif // PrivateDiskH
