#ifndef WindowDBModelH
#define WindowDBModelH

#include "DBItemTableModel.h"

namespace MV {
	class Database;
	class WindowType;
}

/*! Table of the database's window types, one row per type in ascending id order, read
	live from the database. */
class WindowDBModel : public DBItemTableModel {
	Q_OBJECT
public:
	WindowDBModel(QObject * parent, MV::Database * db);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

	/*! Adds a default window type under the next user id; returns its row's index (column 0). */
	QModelIndex addWindowType();
	/*! Removes the type of that row of this model (not of a proxy); false for an invalid index. */
	bool removeWindowType(const QModelIndex & index);
	/*! Index (column 0) of the type with that id; invalid when there is none. */
	QModelIndex indexById(unsigned int id) const;
	/*! Repaints the row of that type; nothing for an id without row. */
	void windowTypeChanged(unsigned int id);

	/*! The data source as shown: built-in types carry our own English text, which is translated. */
	static QString dataSourceText(const MV::WindowType & type);

private:
	MV::Database	*m_db;
};

#endif // WindowDBModelH
