#ifndef MV_DirectoriesH
#define MV_DirectoriesH

#include <map>
#include <string>

#include <QString>

#include <ZEP_Path.h>

namespace MV {

/*! Placeholder names of stored paths, see Directories::placeholderMap(). */
extern const char * const PH_INSTALL_DIR;
extern const char * const PH_RESOURCES_ROOT_DIR;
extern const char * const PH_USER_DATA_DIR;
extern const char * const PH_LOGFILE_DIR;
extern const char * const PH_TEMPORARY_DIR;

/*! Directories of the room model library, on top of Pavix::Directories. */
class Directories {
public:
	Directories() = delete;

	/*! <resources root>/translations; the argument is not used. */
	static QString translationsDir(const QString & appname = QString());

	/*! Placeholder name -> directory of this installation and user, for
		ZEP::Path::withReplacedPlaceholders(). Asks the directory services anew each call.
	*/
	static std::map<std::string, ZEP::Path> placeholderMap();
};

} // namespace MV

#endif // MV_DirectoriesH
