#ifndef MV_DatabaseFileNamesH
#define MV_DatabaseFileNamesH

// The names of the database files, shared by the readers and the writer of the database.

namespace MV {

namespace DatabaseFileNames {

const char * const MATERIALS		= "db_materials.xml";
const char * const CONSTRUCTIONS	= "db_constructions.xml";
const char * const WINDOWS			= "db_windows.xml";
const char * const SHADINGTYPES		= "db_shadingTypes.xml";
/*! The four by kind, indexed by ProjectDatabaseItemInfo::ItemType. */
const char * const OF_KIND[]		= {MATERIALS, CONSTRUCTIONS, WINDOWS, SHADINGTYPES};
/*! Attribute of a file's root element: the highest id its kind ever handed out. */
const char * const LAST_ID			= "lastId";
/*! Beside the user files: held while a window reads and writes them. */
const char * const LOCK				= "db.lock";

} // namespace DatabaseFileNames

} // namespace MV

#endif // MV_DatabaseFileNamesH
