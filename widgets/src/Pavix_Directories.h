#ifndef Pavix_DirectoriesH
#define Pavix_DirectoriesH

#include <QString>

namespace Pavix {

/*! Where the program finds its installed resources, per-user data, global log file
	and temporary files. All paths are composed on demand from appname and from what
	Qt reports; nothing is cached. Set appname (and devdir) at the very start of main().
*/
class Directories {
public:
	Directories() = delete;

	/*! Application name, part of user data dir, log file and translation file names. */
	static QString appname;
	/*! Developer directory name. */
	static QString devdir;
	/*! Package name. */
	static QString packagename;

	/*! "/tmp". */
	static QString tmpDir();
	/*! The user's download directory. */
	static QString updateFilePath();
	/*! <application dir>/../resources (needs the Qt application object). */
	static QString resourcesRootDir();
	/*! The built-in database files lie directly in the resources root. */
	static QString databasesDir();
	/*! <resources>/translations/<appname>_<langId>.qm */
	static QString translationsFilePath(const QString & langId);
	/*! <Qt translations dir>/qt_<langId>.qm */
	static QString qtTranslationsFilePath(const QString & langId);
	/*! <home>/.local/share/<appname> */
	static QString userDataDir();
	/*! <home>/<appname>/examples */
	static QString userExampleFileDir();
	/*! <user data dir>/<appname>.log */
	static QString globalLogFile();

	/*! True if no file exists at filePath and one can be created there (the probe
		file is removed again). */
	static bool checkForWriteAccess(const QString & filePath);

	/*! Creates a new, empty temporary file "zep_tmp<n>" (first in tmpDir(), else in
		<user data dir>/tmp) and returns its path; empty string on failure.
		The file is created exclusively, so no other process can take the name.
	*/
	static QString generateTempFileName();
	/*! Same, but probing firstDir instead of tmpDir() first. */
	static QString generateTempFileName(const QString & firstDir);
};

} // namespace Pavix

#endif // Pavix_DirectoriesH
