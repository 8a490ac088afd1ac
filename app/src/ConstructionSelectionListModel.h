#ifndef ConstructionSelectionListModelH
#define ConstructionSelectionListModelH

#include <utility>
#include <vector>

#include <QAbstractListModel>

namespace MV {
	class ConstructionType;
	class Database;
}

/*! All construction types of the database in ascending id order, taken once when the
	model is built (the chooser that shows it is built anew for every edit). Roles:
	display the name, Qt::UserRole the id, Qt::UserRole + 1 the built-in flag,
	Qt::UserRole + 2 the type's pointer. */
class ConstructionSelectionListModel : public QAbstractListModel {
	Q_OBJECT
public:
	/*! db must not be null and must outlive the model. */
	ConstructionSelectionListModel(MV::Database * db, QObject * parent);

	QModelIndex index(int row, int column = 0, const QModelIndex & parent = QModelIndex()) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Index (column 0) of the type with that id; invalid when it is not listed. */
	QModelIndex indexById(unsigned int id) const;

private:
	MV::Database											*m_db;
	std::vector<std::pair<unsigned int, MV::ConstructionType *> >	m_entries;
};

#endif // ConstructionSelectionListModelH
