#ifndef TestRuntimeDirH
#define TestRuntimeDirH

#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

/*! Gives Qt its runtime folder inside the test's temporary HOME: it would else make
	/tmp/runtime-<user>. False when the folder cannot be made. */
inline bool useRuntimeDirBelow(const QString & home) {
	const QString runtimeDir = home + "/runtime";
	if (!QDir().mkpath(runtimeDir))
		return false;
	QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
	return true;
}

} // namespace testsupport

#endif // TestRuntimeDirH
