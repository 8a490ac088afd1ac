/*
 * Keeps a snapshot of one directory's files and serves it to a view. A new directory and new
 * filters both go through update(), which replaces the snapshot inside a model reset, so changes
 * on disk show up only at the next update.
 */
#include "Pavix_FileListModel.h"

namespace Pavix {

FileListModel::FileListModel(QObject * parent) :
	QAbstractListModel(parent),
	m_dir(QString())
{
}


void FileListModel::update(const QDir & dir) {
	m_dir = dir;
	beginResetModel();
	m_fileInfos = m_dir.entryInfoList(m_filters, QDir::Files);
	endResetModel();
}


void FileListModel::setFilters(const QStringList & filters) {
	// Must be stored before update(), which reads m_filters for the new listing.
	m_filters = filters;
	update(m_dir);
}


QModelIndex FileListModel::indexForFile(const QFileInfo & fileInfo) const {
	for (int i = 0; i < m_fileInfos.size(); ++i)
		if (m_fileInfos[i] == fileInfo)
			return index(i, 0);
	return QModelIndex();
}


int FileListModel::rowCount(const QModelIndex & /*parent*/) const {
	return m_fileInfos.size();
}


QVariant FileListModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.row() >= m_fileInfos.size())
		return QVariant();
	const QFileInfo & fi = m_fileInfos[index.row()];
	switch (role) {
		case Qt::DisplayRole:		return fi.fileName();
		case Qt::DecorationRole:	return m_iconProvider.icon(fi);
		case Qt::UserRole:			return fi.absoluteFilePath();
		default:					return QVariant();
	}
}


Qt::ItemFlags FileListModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	// Without ItemIsSelectable an enabled row still causes the view's click signals but is never
	// selected.
	return Qt::ItemIsEnabled;
}

} // namespace Pavix
