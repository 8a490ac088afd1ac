/*
 * Presents the shading types of the database as a table for a Qt view. Rows are not cached: the
 * count and the cell values are fetched from the database on request, while adding, removing and
 * change notices go through helpers of the base class. The role values from Qt::UserRole upwards
 * carry item data such as the id, which the page and the editor use to find the type again.
 */
#include "ShadingDBModel.h"

#include <QIcon>

#include <MV_Database.h>

#include "DBItemRows.h"

ShadingDBModel::ShadingDBModel(QObject * parent, MV::Database * database) :
	DBItemTableModel(parent),
	m_db(database)
{
	// Checked in debug builds only; the other methods dereference m_db without a test.
	Q_ASSERT_X(m_db != nullptr, "[ShadingDBModel::ShadingDBModel]", "m_db != nullptr");
}


int ShadingDBModel::rowCount(const QModelIndex &) const {
	return static_cast<int>(m_db->m_shadingTypes.size());
}


int ShadingDBModel::columnCount(const QModelIndex &) const {
	return 4;
}


QVariant ShadingDBModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	MV::ShadingType * st = DBItemRows::itemAt(m_db->m_shadingTypes, index.row());
	if (st == nullptr)
		return QVariant();
	// Decided before the column is looked at, so the item roles answer alike for any cell of the
	// row.
	if (role >= Qt::UserRole)
		return itemRole(st, role);
	const int column = index.column();
	if (role == Qt::DisplayRole) {
		switch (column) {
			case 0: return st->m_id;
			case 2: return st->name();
			case 3: return QString("%L1").arg(st->m_shadingFactor, 0, 'f', 2);
			// Column 1 has no text, as it shows the validity icon below.
			default: return QVariant();
		}
	}
	if (role == Qt::DecorationRole && column == 1)
		return QIcon(st->isValid() ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
	if (role == Qt::TextAlignmentRole && column == 3)
		return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
	return QVariant();
}


QVariant ShadingDBModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal)
		return QVariant();
	if (role == Qt::DisplayRole) {
		switch (section) {
			case 0: return tr("Id");
			case 2: return tr("Name");
			case 3: return tr("Shading factor [-]");
			default: return QVariant();
		}
	}
	if (role == Qt::ToolTipRole && section == 3)
		return tr("Percentage of solar radiation that still passes through the window (0-fully shaded, ..., "
				  "1-no shading).");
	return QVariant();
}


QModelIndex ShadingDBModel::addShadingType() {
	MV::ShadingType type(MV::AbstractDatabaseItem::NEW_SHADING_TYPE_NAME, 0.1);
	// The helper picks the id and passes it to the lambda, which stores the type; an invalid index
	// means nothing was added.
	return insertItem(m_db->m_shadingTypes, m_db->m_lastShadingTypeId,
					  [&](unsigned int id) { m_db->addShadingType(type, id); });
}


bool ShadingDBModel::removeShadingType(const QModelIndex & index) {
	return removeItem(m_db->m_shadingTypes, index, [this](unsigned int id) { m_db->deleteShadingType(id); });
}



QModelIndex ShadingDBModel::indexById(int id) const {
	// Tested before the cast, which would turn -1 into 4294967295.
	return id < 0 ? QModelIndex() : indexOfId(m_db->m_shadingTypes, static_cast<unsigned int>(id));
}


void ShadingDBModel::shadingTypeChanged(int id) {
	if (id >= 0)
		itemChanged(m_db->m_shadingTypes, static_cast<unsigned int>(id));
}
