/*
 * Decides which construction types are listed, and in what order, from the type object behind each
 * source row rather than from its display text. Each setter stores one criterion and calls
 * refilter, which makes the base class ask filterAcceptsRow again. lessThan takes effect once
 * sort() has been called on the proxy; until then the source order stands.
 */
#include "ConstructionSelectionListProxyModel.h"

#include <MV_ConstructionType.h>

#include "DBItemRows.h"

ConstructionSelectionListProxyModel::ConstructionSelectionListProxyModel(QObject * parent) :
	QSortFilterProxyModel(parent),
	m_insulationKind(MV::ConstructionType::IK_MISCELLANEOUS),
	m_materialKind(MV::ConstructionType::MK_MISCELLANEOUS),
	m_constructionKind(MV::ConstructionType::CK_MISCELLANEOUS)
{
}


void ConstructionSelectionListProxyModel::setInsulationKindFilter(int kind) {
	m_insulationKind = kind;
	refilter();
}


void ConstructionSelectionListProxyModel::setMaterialKindFilter(int kind) {
	m_materialKind = kind;
	refilter();
}


void ConstructionSelectionListProxyModel::setConstructionKindFilter(int kind) {
	m_constructionKind = kind;
	refilter();
}


void ConstructionSelectionListProxyModel::setUserKey1Filter(const QString & key) {
	m_userKey1 = key;
	refilter();
}


void ConstructionSelectionListProxyModel::setUserKey2Filter(const QString & key) {
	m_userKey2 = key;
	refilter();
}


void ConstructionSelectionListProxyModel::refilter() {
	invalidate();
	emit layoutChanged();
}


bool ConstructionSelectionListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const MV::ConstructionType * ct =
		DBItemRows::itemOf<MV::ConstructionType>(sourceModel()->index(sourceRow, 0, sourceParent));
	if (ct == nullptr)
		return true;
	// All five criteria must hold. With the material kind set to 2 and the rest open, a type of
	// material kind 2 passes and one of kind 3 does not. Types that are themselves Miscellaneous
	// show only while that filter is open.
	return (m_insulationKind == MV::ConstructionType::IK_MISCELLANEOUS || m_insulationKind == ct->m_insulationKind)
		&& (m_materialKind == MV::ConstructionType::MK_MISCELLANEOUS || m_materialKind == ct->m_materialKind)
		&& (m_constructionKind == MV::ConstructionType::CK_MISCELLANEOUS
			|| m_constructionKind == ct->m_constructionKind)
		&& (m_userKey1.isEmpty() || m_userKey1 == ct->m_userKey1)
		&& (m_userKey2.isEmpty() || m_userKey2 == ct->m_userKey2);
}


bool ConstructionSelectionListProxyModel::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	const MV::ConstructionType * l = DBItemRows::itemOf<MV::ConstructionType>(left);
	const MV::ConstructionType * r = DBItemRows::itemOf<MV::ConstructionType>(right);
	// Rows without a type sort first, and two of them compare as equal, which keeps the ordering
	// strict as sorting requires.
	if (l == nullptr || r == nullptr)
		return l == nullptr && r != nullptr;
	return l->name() < r->name();
}
