#ifndef ConstructionDBModelH
#define ConstructionDBModelH

#include <MV_ConstructionType.h>

#include "DBItemTableModel.h"

namespace MV {
	class Database;
}

/*! Table of all construction types of the database, one row per type in ascending id
	order, read live from the database. */
class ConstructionDBModel : public DBItemTableModel {
	Q_OBJECT
public:
	ConstructionDBModel(QObject * parent, MV::Database * db);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

	/*! Adds a new user construction type; returns the index (column 0) of its row. */
	QModelIndex addConstructionType();
	/*! Adds type as a new user type (new id, built-in flag cleared); returns its row's index. */
	QModelIndex copyConstructionType(MV::ConstructionType type);
	/*! Removes the type of that row; false for an invalid index. */
	bool removeConstructionType(const QModelIndex & index);
	/*! Index (column 0) of the type with that id; invalid when there is none. */
	QModelIndex indexById(unsigned int id) const;
	/*! Repaints the row of that type. */
	void constructionTypeChanged(unsigned int id);

private:
	/*! Stores type under the next user id, announcing the row where it appears. */
	QModelIndex insertConstructionType(MV::ConstructionType & type);

	MV::Database	*m_db;
};

#endif // ConstructionDBModelH
