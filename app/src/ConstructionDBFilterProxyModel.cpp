/*
 * Narrows the construction type table to the rows that meet the name filter and all three kind
 * filters at once. Each setter stores its criterion and triggers a full refilter, during which
 * filterAcceptsRow() tests every source row against the stored values. The initial values let
 * every construction type through.
 */
#include "ConstructionDBFilterProxyModel.h"

#include "DBItemRows.h"

ConstructionDBFilterProxyModel::ConstructionDBFilterProxyModel(QObject * parent) :
	QSortFilterProxyModel(parent),
	m_insulationKindFilter(MV::ConstructionType::IK_MISCELLANEOUS),
	m_materialKindFilter(MV::ConstructionType::MK_MISCELLANEOUS),
	m_constructionKindFilter(MV::ConstructionType::CK_MISCELLANEOUS)
{
}


void ConstructionDBFilterProxyModel::setNameFilter(QString filter) {
	m_nameFilter = filter;
	refilter();
}


void ConstructionDBFilterProxyModel::setInsulationKindFilter(MV::ConstructionType::InsulationKind filter) {
	m_insulationKindFilter = filter;
	refilter();
}


void ConstructionDBFilterProxyModel::setMaterialKindFilter(MV::ConstructionType::MaterialKind filter) {
	m_materialKindFilter = filter;
	refilter();
}


void ConstructionDBFilterProxyModel::setConstructionKindFilter(MV::ConstructionType::ConstructionKind filter) {
	m_constructionKindFilter = filter;
	refilter();
}


void ConstructionDBFilterProxyModel::refilter() {
	// Drops the sorting along with the filter result, so proxy rows may move; indexes into the
	// source model stay as they are.
	invalidate();
	emit layoutChanged();
}


bool ConstructionDBFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const MV::ConstructionType * ct =
		DBItemRows::itemOf<MV::ConstructionType>(sourceModel()->index(sourceRow, 2, sourceParent));
	if (ct == nullptr)
		return false;
	// The text may stand anywhere in the name, in either case: "wall" accepts "Outer Wall".
	if (!m_nameFilter.isEmpty() && !ct->name().contains(m_nameFilter, Qt::CaseInsensitive))
		return false;
	// Kinds must match exactly. Once a specific kind is chosen, types whose own kind is
	// miscellaneous are hidden as well.
	if (m_insulationKindFilter != MV::ConstructionType::IK_MISCELLANEOUS && m_insulationKindFilter != ct->m_insulationKind)
		return false;
	if (m_materialKindFilter != MV::ConstructionType::MK_MISCELLANEOUS && m_materialKindFilter != ct->m_materialKind)
		return false;
	return m_constructionKindFilter == MV::ConstructionType::CK_MISCELLANEOUS
		|| m_constructionKindFilter == ct->m_constructionKind;
}
