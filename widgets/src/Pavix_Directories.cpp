/*
 * Composes the program's paths from appname and the directories Qt reports, and creates temporary
 * files. The paths read appname at call time, so it must be set before they are used.
 * generateTempFileName tries numbered names in the first directory and falls back to a directory
 * below the user data. It leaves an empty file behind for the caller, and nothing here deletes it.
 */
#include "Pavix_Directories.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

namespace Pavix {

QString Directories::appname;
QString Directories::devdir;
QString Directories::packagename;


namespace {

enum CreateResult {
	CR_CREATED,
	CR_EXISTS,
	CR_FAILED
};

/*! Creates the file exclusively (like mkstemp), readable and writable by the owner only. */
CreateResult createExclusively(const QString & path) {
	const QByteArray nativePath = QFile::encodeName(path);
	int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
	// EEXIST is kept apart because only a taken name makes the next number worth trying; other
	// errors, such as a missing directory, would come back for each name.
	if (fd == -1)
		return errno == EEXIST ? CR_EXISTS : CR_FAILED;
	::close(fd);
	return CR_CREATED;
}

} // namespace


QString Directories::tmpDir() {
	return QStringLiteral("/tmp");
}


QString Directories::updateFilePath() {
	return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}


QString Directories::resourcesRootDir() {
	return QCoreApplication::applicationDirPath() + "/../resources";
}


QString Directories::databasesDir() {
	return resourcesRootDir();
}


QString Directories::translationsFilePath(const QString & langId) {
	// With appname "demo" and langId "de" the file name is demo_de.qm.
	return resourcesRootDir() + QString("/translations/" + appname + "_%1.qm").arg(langId);
}


QString Directories::qtTranslationsFilePath(const QString & langId) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
	const QString qtDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
	return qtDir + QString("/qt_%1.qm").arg(langId);
}


QString Directories::userDataDir() {
	const QString home = QDir(QDir::homePath()).absolutePath();
	const QString text = QDir::toNativeSeparators(home + "/.local/share/" + appname);
	return QFileInfo(text).absoluteFilePath();
}


QString Directories::userExampleFileDir() {
	return QDir::homePath() + "/" + appname + "/examples";
}


QString Directories::globalLogFile() {
	return userDataDir() + "/" + appname + ".log";
}


bool Directories::checkForWriteAccess(const QString & filePath) {
	// An existing file must be ruled out before the probe, because opening with WriteOnly would
	// empty it and remove() would delete it.
	if (QFile::exists(filePath))
		return false;
	QFile f(filePath);
	if (!f.open(QIODevice::WriteOnly))
		return false;
	f.remove();
	return true;
}


QString Directories::generateTempFileName() {
	return generateTempFileName(tmpDir());
}


QString Directories::generateTempFileName(const QString & firstDir) {
	const char * const FUNC_ID = "[Directories::generateTempFileName]";
	// The counter runs on into the second directory: if creating zep_tmp3 fails in the first, the
	// fallback starts with zep_tmp4.
	unsigned int counter = 0;

	QString dir = firstDir;
	QString candidate;
	for (;;) {
		++counter;
		candidate = dir + QString("/zep_tmp%1").arg(counter);
		// Only a quick skip of names in use; the exclusive creation below decides who gets the
		// name.
		if (QFileInfo::exists(candidate))
			continue;
		CreateResult res = createExclusively(candidate);
		if (res == CR_CREATED)
			return candidate;
		if (res == CR_FAILED)
			break;
		// CR_EXISTS: another process took the name meanwhile, try the next one
	}
	// Only a warning, since the user's own directory is still to be tried; failures there are
	// errors.
	ZEP::ZEP_Message(ZEP::FormatString("Cannot write to temporary file '%1'")
					 .arg(candidate.trimmed().toUtf8().toStdString()),
					 ZEP::MT_WARNING, FUNC_ID, -1);

	dir = userDataDir() + "/tmp";
	if (!QDir(dir).exists()) {
		// mkdir() creates just the last level, so the user data directory itself must already
		// exist, otherwise the result is an empty string.
		if (!QDir().mkdir(dir)) {
			ZEP::ZEP_Message(ZEP::FormatString("Cannot create user-tmp directory '%1'")
							 .arg(dir.toUtf8().toStdString()),
							 ZEP::MT_ERROR, FUNC_ID, -1);
			return QString();
		}
	}
	for (;;) {
		++counter;
		candidate = dir + QString("/zep_tmp%1").arg(counter);
		if (QFileInfo::exists(candidate))
			continue;
		CreateResult res = createExclusively(candidate);
		if (res == CR_CREATED)
			return candidate;
		if (res == CR_FAILED)
			break;
	}
	// Reached only when creation in the fallback directory failed for a reason other than a taken
	// name.
	ZEP::ZEP_Message(ZEP::FormatString("Cannot write to temporary file '%1'")
					 .arg(candidate.trimmed().toUtf8().toStdString()),
					 ZEP::MT_ERROR, FUNC_ID, -1);
	return QString();
}

} // namespace Pavix
