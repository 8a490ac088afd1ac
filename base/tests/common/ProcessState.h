#ifndef ProcessStateH
#define ProcessStateH

#include <cerrno>

#include <signal.h>
#include <sys/types.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testsupport {

/*! False once the process has ended (a zombie has, whoever reaps it). */
inline bool isRunning(pid_t pid) {
	if (::kill(pid, 0) != 0)
		return errno != ESRCH;
	QFile stat("/proc/" + QString::number(pid) + "/stat");
	if (!stat.open(QIODevice::ReadOnly))
		return ::kill(pid, 0) == 0;
	const QByteArray fields = stat.readAll();
	const int name = fields.lastIndexOf(')');
	return name < 0 || fields.mid(name + 2, 1) != "Z";
}

/*! Kills the process pid at the end of its scope when it still runs the program executable
	(the pid may have gone to another program meanwhile); 0: none. */
struct ProcessEnder {
	~ProcessEnder() {
		if (pid > 0 && isRunning(pid)
			&& QFileInfo("/proc/" + QString::number(pid) + "/exe").canonicalFilePath() == QFileInfo(executable).canonicalFilePath())
			::kill(pid, SIGKILL);
	}
	pid_t	pid = 0;
	QString	executable;
};

} // namespace testsupport

#endif // ProcessStateH
