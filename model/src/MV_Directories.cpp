/*
 * Resolves the placeholder names of stored paths to directories, taken from Qt for the
 * installation and from Pavix::Directories for the rest.
 */
#include "MV_Directories.h"

#include <QCoreApplication>

#include <Pavix_Directories.h>

namespace MV {

const char * const PH_INSTALL_DIR			= "INSTALL_DIR";
const char * const PH_RESOURCES_ROOT_DIR	= "RESOURCES_ROOT_DIR";
const char * const PH_USER_DATA_DIR			= "USER_DATA_DIR";
const char * const PH_LOGFILE_DIR			= "LOGFILE_DIR";
const char * const PH_TEMPORARY_DIR			= "TEMPORARY_DIR";


QString Directories::translationsDir(const QString & /*appname*/) {
	return Pavix::Directories::resourcesRootDir() + "/translations";
}


std::map<std::string, ZEP::Path> Directories::placeholderMap() {
	std::map<std::string, ZEP::Path> m;
	// Qt needs an existing QCoreApplication object to answer this. The pointer from constData() is
	// valid only until the end of the statement, here and in the lines below.
	m[PH_INSTALL_DIR]			= ZEP::Path(QCoreApplication::applicationDirPath().toUtf8().constData());
	m[PH_RESOURCES_ROOT_DIR]	= ZEP::Path(Pavix::Directories::databasesDir().toUtf8().constData());
	m[PH_USER_DATA_DIR]			= ZEP::Path(Pavix::Directories::userDataDir().toUtf8().constData());
	// the global log file lies in the user data directory
	m[PH_LOGFILE_DIR]			= ZEP::Path(Pavix::Directories::userDataDir().toUtf8().constData());
	m[PH_TEMPORARY_DIR]			= ZEP::Path(Pavix::Directories::tmpDir().toUtf8().constData());
	return m;
}

} // namespace MV
