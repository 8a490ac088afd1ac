#ifndef Pavix_FileWrapperH
#define Pavix_FileWrapperH

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace Pavix {

/*! One file entry of the file tree selector: a scanned file or a file still to be added. */
struct FileWrapper {
	/*! Shown name without extension. */
	QString		m_name;
	/*! Name with extension, no directory. */
	QString		m_fileName;
	/*! Sub-directories from the root down to the file's directory. */
	QStringList	m_categories;
	/*! The scanned file; empty for a file to add. */
	QFileInfo	m_fileInfo;
	/*! True for a file that does not exist yet. */
	bool		m_toAdd = false;
};

} // namespace Pavix

#endif // Pavix_FileWrapperH
