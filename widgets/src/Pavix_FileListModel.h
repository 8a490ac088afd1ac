#ifndef Pavix_FileListModelH
#define Pavix_FileListModelH

#include <QAbstractListModel>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QList>
#include <QStringList>

namespace Pavix {

/*! Flat list of the files of one directory that match a set of name filters.
	Rows are enabled but not selectable.
*/
class FileListModel : public QAbstractListModel {
	Q_OBJECT
public:
	explicit FileListModel(QObject * parent = nullptr);

	/*! Lists the files of dir (no sub-directories, no hidden files) in the directory's sort order. */
	void update(const QDir & dir);
	/*! Wildcard name filters (an empty list means every file); lists the current directory again. */
	void setFilters(const QStringList & filters);
	/*! Index of the first row that refers to the same file; invalid when there is none. */
	QModelIndex indexForFile(const QFileInfo & fileInfo) const;

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	/*! Display: file name; decoration: icon; user role: absolute file path. */
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

private:
	QList<QFileInfo>	m_fileInfos;
	QStringList			m_filters;
	QDir				m_dir;
	QFileIconProvider	m_iconProvider;
};

} // namespace Pavix

#endif // Pavix_FileListModelH
