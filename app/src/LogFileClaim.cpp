#include "LogFileClaim.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

/*! Another program holds the exclusive lock only while it decides and empties the log. */
const int WAIT_MS = 2000;

/*! A lock on the whole file that belongs to this open file (not to the process), so that
	two claims of one process exclude each other as two programs do. */
bool lockFile(int fd, short type) {
	struct flock lock = {};
	lock.l_type = type;
	lock.l_whence = SEEK_SET;
	lock.l_start = 0;
	lock.l_len = 0;
	return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

} // namespace


LogFileClaim::LogFileClaim(const QString & fileName) {
	m_fd = ::open(QFile::encodeName(fileName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
	if (m_fd < 0)
		return;
	// exclusive only when no other program holds its claim
	if (lockFile(m_fd, F_WRLCK)) {
		m_alone = true;
		m_exclusive = true;
		return;
	}
	// a program that is deciding right now holds the exclusive lock for a moment
	QElapsedTimer waited;
	waited.start();
	while (!lockFile(m_fd, F_RDLCK) && (errno == EAGAIN || errno == EACCES) && waited.elapsed() < WAIT_MS)
		QThread::msleep(10);
}


void LogFileClaim::share() {
	// a single step from the exclusive to the shared lock: no start in between finds the
	// file unclaimed
	if (m_exclusive)
		lockFile(m_fd, F_RDLCK);
	m_exclusive = false;
}


LogFileClaim::~LogFileClaim() {
	if (m_fd >= 0)
		::close(m_fd);
}
