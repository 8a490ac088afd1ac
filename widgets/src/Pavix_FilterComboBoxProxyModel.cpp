/*
 * Hides the source rows whose column 0 text does not contain the current filter text.
 */
#include "Pavix_FilterComboBoxProxyModel.h"

namespace Pavix {

FilterComboBoxProxyModel::FilterComboBoxProxyModel(QObject * parent) :
	QSortFilterProxyModel(parent)
{
	setSortCaseSensitivity(Qt::CaseInsensitive);
}


FilterComboBoxProxyModel::~FilterComboBoxProxyModel() {
}


void FilterComboBoxProxyModel::setFilter(const QString & text) {
	m_filter = text;
	// Makes the proxy run filterAcceptsRow() again for the source rows; without it the old
	// selection of rows would stay.
	invalidate();
}


bool FilterComboBoxProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	QModelIndex idx = sourceModel()->index(sourceRow, 0, sourceParent);
	if (!idx.isValid())
		return true;
	// An empty filter keeps every row, since every string contains the empty one.
	return idx.data(Qt::DisplayRole).toString().contains(m_filter, Qt::CaseInsensitive);
}

} // namespace Pavix
