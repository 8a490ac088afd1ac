#include "ConstructionDBModel.h"

#include <QIcon>

#include <MV_Database.h>

#include "DBItemRows.h"

ConstructionDBModel::ConstructionDBModel(QObject * parent, MV::Database * db) :
	QAbstractTableModel(parent),
	m_db(db)
{
	Q_ASSERT_X(m_db != nullptr, "[ConstructionDBModel::ConstructionDBModel]", "m_db != nullptr");
}


int ConstructionDBModel::rowCount(const QModelIndex &) const {
	return static_cast<int>(m_db->m_constructions.size());
}


int ConstructionDBModel::columnCount(const QModelIndex &) const {
	return 8;
}


QVariant ConstructionDBModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	MV::ConstructionType * ct = DBItemRows::itemAt(m_db->m_constructions, index.row());
	if (ct == nullptr)
		return QVariant();
	switch (role) {
		case Qt::UserRole:		return ct->m_id;
		case Qt::UserRole + 1:	return ct->m_builtin;
		case Qt::UserRole + 2:	return DBItemRows::pointerVariant(ct);
		default: break;
	}
	const int column = index.column();
	if (role == Qt::DisplayRole) {
		switch (column) {
			case 0: return ct->m_id;
			case 2: return ct->name();
			case 3: return MV::ConstructionType::insulationKindString(ct->m_insulationKind);
			case 4: return MV::ConstructionType::materialKindString(ct->m_materialKind);
			case 5: return MV::ConstructionType::constructionKindString(ct->m_constructionKind);
			case 6: return QString("%L1").arg(ct->m_materialIds.size());
			case 7: {
				double U;
				if (!ct->calculateUValue(U, m_db, 0.13, 0.04))
					return tr("---");
				return QString("%L1").arg(U, 0, 'f', 3);
			}
			default: return QVariant();
		}
	}
	if (role == Qt::DecorationRole && column == 1)
		return QIcon(ct->isValid(m_db) ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
	if (role == Qt::TextAlignmentRole && (column == 6 || column == 7))
		return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
	return QVariant();
}


QVariant ConstructionDBModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	switch (section) {
		case 0: return tr("Id");
		case 2: return tr("Name");
		case 3: return tr("Insulation");
		case 4: return tr("Material");
		case 5: return tr("Construction");
		case 6: return tr("Layers");
		case 7: return tr("U [W/m2K]");
		default: return QVariant();
	}
}


QModelIndex ConstructionDBModel::addConstructionType() {
	MV::ConstructionType type;
	type.setNameString("en:<new construction type>");
	return insertConstructionType(type);
}


QModelIndex ConstructionDBModel::copyConstructionType(MV::ConstructionType type) {
	type.m_builtin = false;
	return insertConstructionType(type);
}


bool ConstructionDBModel::removeConstructionType(const QModelIndex & index) {
	if (!index.isValid())
		return false;
	const unsigned int id = index.data(Qt::UserRole).toUInt();
	const MV::ConstructionType * ct = m_db->constructionById(id);
	if (ct == nullptr || ct->m_builtin)
		return false;
	const int row = DBItemRows::rowOf(m_db->m_constructions, id);
	beginRemoveRows(QModelIndex(), row, row);
	m_db->deleteConstructionType(id);
	endRemoveRows();
	return true;
}


QModelIndex ConstructionDBModel::indexById(unsigned int id) const {
	const int row = DBItemRows::rowOf(m_db->m_constructions, id);
	return row < 0 ? QModelIndex() : index(row, 0);
}


void ConstructionDBModel::constructionTypeChanged(unsigned int id) {
	const int row = DBItemRows::rowOf(m_db->m_constructions, id);
	if (row < 0)
		return;
	emit dataChanged(index(row, 0), index(row, 7));
}


void ConstructionDBModel::resetModel() {
	beginResetModel();
	endResetModel();
}


QModelIndex ConstructionDBModel::insertConstructionType(MV::ConstructionType & type) {
	const unsigned int id = DBItemRows::nextFreeId(m_db->m_constructions, m_db->m_lastConstructionId);
	const int row = DBItemRows::insertionRow(m_db->m_constructions, id);
	beginInsertRows(QModelIndex(), row, row);
	m_db->addConstructionType(type, id);
	m_db->m_lastConstructionId = id;
	endInsertRows();
	return indexById(id);
}
