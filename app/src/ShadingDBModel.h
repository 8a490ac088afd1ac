#ifndef ShadingDBModelH
#define ShadingDBModelH

#include "DBItemTableModel.h"

namespace MV {
	class Database;
}

/*! Read-only table of the database's shading types, one row per type in ascending id
	order, read live from the database. */
class ShadingDBModel : public DBItemTableModel {
	Q_OBJECT
public:
	ShadingDBModel(QObject * parent, MV::Database * database);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

	/*! Adds "<new shading type>" with factor 0.1 under the next user id; returns its row's index. */
	QModelIndex addShadingType();
	/*! Removes the shading type of that row; false for an invalid index. */
	bool removeShadingType(const QModelIndex & index);
	/*! Index (column 0) of the type with that id; invalid when there is none. */
	QModelIndex indexById(int id) const;
	/*! Repaints the row of that type. */
	void shadingTypeChanged(int id);

private:
	MV::Database	*m_db;
};

#endif // ShadingDBModelH
