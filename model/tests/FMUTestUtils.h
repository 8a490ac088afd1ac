#ifndef FMUTestUtilsH
#define FMUTestUtilsH

// Shared by the tests of the FMU export, the FMU library and the solver program.

#include <QByteArray>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>

#include <MV_Database.h>

namespace fmutest {

/*! The built-in database of the source tree, which holds the items of the demonstration room. */
inline MV::Database builtinDatabase() {
	const QString resources = QString(MV_SOURCE_DIR) + "/resources";
	MV::Database db;
	db.readDBMaterials(resources + "/db_materials.xml");
	db.readDBConstructions(resources + "/db_constructions.xml");
	db.readDBShadingTypes(resources + "/db_shadingTypes.xml");
	db.readDBWindows(resources + "/db_windows.xml");
	return db;
}

/*! Content of an archive entry; empty when the archive or the entry cannot be read. */
inline QByteArray zipEntry(const QString & zipFile, const QString & name) {
	QuaZip zip(zipFile);
	if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
		return QByteArray();
	QuaZipFile f(&zip);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fmutest

#endif // FMUTestUtilsH
