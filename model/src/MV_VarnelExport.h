#ifndef MV_VarnelExportH
#define MV_VarnelExportH

#include <string>
#include <utility>
#include <vector>

#include <ZEP_FileUtils.h>
#include <ZEP_Path.h>

namespace MV {

class Database;
class Room;
class ClimateLocationData;

/*! Writes database materials and construction types as Varnel material and
	construction files, and a room as Orvalis project data set.
	All writers replace their files through a temporary file and throw
	ZEP::Exception when a file cannot be written.
*/
class VarnelExport {
public:
	/*! db must outlive the exporter. */
	explicit VarnelExport(const Database * db) : m_db(db) {}

	/*! File name "<name>_<id>.vrm" of a database material (the id must exist). */
	ZEP::Path encodedMatFilename(unsigned int materialId) const;
	/*! File name "<name>_<id>.vrp" of a database construction type (the id must exist). */
	ZEP::Path encodedConstructionFilename(unsigned int constructionId) const;

	/*! Writes the material file into directory and returns its path. */
	ZEP::Path exportMaterial(int materialId, const ZEP::Path & directory);
	/*! Writes the construction project file into targetDir (file name: fileName, or
		the encoded name when empty) and returns its path. With a non-empty
		materialDir the file defines the placeholder "Materials". Material files are
		not written. */
	ZEP::Path exportConstruction(int constructionId, const ZEP::Path & targetDir, const ZEP::Path & fileName,
								 const ZEP::Path & materialDir);

	/*! Writes the room as Orvalis project exportDir/projectFileName together with its
		construction, material and climate files (the subdirectories "constructions",
		"materials" and "climate" must exist). location must be the record of the
		room's climate file. */
	void exportOrvalisModel(const Room & room, const ZEP::Path & exportDir, const ZEP::Path & projectFileName,
							const ClimateLocationData * location);

	/*! The climate file of a climate location (a path relative to the climate
		databases): the user database's file when it exists, else the standard one.
		Throws ZEP::Exception for a location that is empty, absolute or leaves the
		database directory, or names no file in either database. */
	static ZEP::Path climateSourceFile(const std::string & climateLocation, const ZEP::Path & userClimateDir,
									   const ZEP::Path & standardClimateDir);

	/*! Replaces the fields in one scan: inserted text is never searched again, so
		text from the database cannot turn into another field. */
	static std::string fillFields(const std::string & text,
								  const std::vector<std::pair<std::string, std::string> > & fields);

	/*! Values of one relative SHGC line: a tab, each value right-aligned in four
		characters (longer ones behind a blank), a line feed. */
	static std::string shgcLine(const std::vector<double> & values);

	/*! The first file that an export could not write and why (errno 0 when every file was
		written): an export that throws on a write failure sets it first. */
	ZEP::FileWriteFailure	m_writeFailure;

	const Database *		m_db;

private:
	/*! Keeps the first failure in m_writeFailure. */
	void recordFailure(const ZEP::Path & path, int error);
	/*! Writes content to path; on failure records it and throws errorFormat with the path
		and the system's reason. */
	void writeFile(const ZEP::Path & path, const std::string & content, const char * errorFormat,
				   const char * functionId);
};

} // namespace MV

#endif // MV_VarnelExportH
