/*
 * Presents the database's construction types as a table without keeping a copy, so every cell is
 * computed from the database when a view asks for it. Adding, copying and removing go through the
 * helpers of the base class, which receive the matching database call as a lambda. Changes made to
 * a type elsewhere need constructionTypeChanged() to be announced.
 */
#include "ConstructionDBModel.h"

#include <QIcon>

#include <MV_Database.h>

#include "DBItemRows.h"

ConstructionDBModel::ConstructionDBModel(QObject * parent, MV::Database * db) :
	DBItemTableModel(parent),
	m_db(db)
{
	// The methods use the pointer without testing it again, so the database has to outlive the
	// model.
	Q_ASSERT_X(m_db != nullptr, "[ConstructionDBModel::ConstructionDBModel]", "m_db != nullptr");
}


int ConstructionDBModel::rowCount(const QModelIndex &) const {
	return static_cast<int>(m_db->m_constructions.size());
}


int ConstructionDBModel::columnCount(const QModelIndex &) const {
	// Has to agree with the column cases in data() and headerData(). Column 1 has no text in
	// either; it only carries the validity icon.
	return 8;
}


QVariant ConstructionDBModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	MV::ConstructionType * ct = DBItemRows::itemAt(m_db->m_constructions, index.row());
	if (ct == nullptr)
		return QVariant();
	// Custom roles are answered before the column is looked at, so they give the same value in
	// every column of a row.
	if (role >= Qt::UserRole)
		return itemRole(ct, role);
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
				// A type whose U-value cannot be calculated shows dashes instead of a number, as U
				// holds nothing usable then.
				if (!ct->calculateUValue(U, m_db, 0.13, 0.04))
					return tr("---");
				// The L puts the number in the default locale's form: 0.2404 reads 0.240 in
				// English and 0,240 in German.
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
	type.setNameString(MV::AbstractDatabaseItem::NEW_CONSTRUCTION_TYPE_NAME);
	return insertConstructionType(type);
}


// Taking the type by value keeps the caller's object unchanged when the built-in mark is cleared
// for the copy.
QModelIndex ConstructionDBModel::copyConstructionType(MV::ConstructionType type) {
	type.m_builtin = false;
	return insertConstructionType(type);
}


bool ConstructionDBModel::removeConstructionType(const QModelIndex & index) {
	return removeItem(m_db->m_constructions, index, [this](unsigned int id) { m_db->deleteConstructionType(id); });
}


QModelIndex ConstructionDBModel::indexById(unsigned int id) const {
	return indexOfId(m_db->m_constructions, id);
}


void ConstructionDBModel::constructionTypeChanged(unsigned int id) {
	itemChanged(m_db->m_constructions, id);
}



// insertItem() hands the id to the lambda, so neither adding nor copying chooses one here; a
// copied type's old id is not passed on.
QModelIndex ConstructionDBModel::insertConstructionType(MV::ConstructionType & type) {
	return insertItem(m_db->m_constructions, m_db->m_lastConstructionId,
					  [&](unsigned int id) { m_db->addConstructionType(type, id); });
}
