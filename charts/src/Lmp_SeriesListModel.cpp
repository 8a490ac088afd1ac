/*
 * Presents the series of a chart model as list rows by translating the chart model's signals into
 * the row and reset notifications that item views need. Row counts and titles are read from the
 * chart model on demand, so nothing is cached here. Each "about to" signal has to be followed by
 * its matching completion signal, because the begin and end calls of the Qt model must be paired.
 */
#include "Lmp_SeriesListModel.h"

#include "Lmp_AbstractLineSeriesModel.h"

namespace LMP {

SeriesListModel::SeriesListModel(AbstractLineSeriesModel * model, QObject * parent) :
	QAbstractListModel(parent),
	m_model(nullptr)
{
	setModel(model);
}


void SeriesListModel::setModel(AbstractLineSeriesModel * model) {
	// Without this the old model would go on announcing row changes that do not concern the rows
	// now listed.
	if (m_model != nullptr)
		disconnect(m_model, nullptr, this, nullptr);
	// The pointer changes between begin and end, so that views drop their old indexes and then ask
	// the new model for its row count.
	beginResetModel();
	m_model = model;
	endResetModel();
	if (m_model == nullptr)
		return;
	connect(m_model, SIGNAL(seriesAboutToBeRemoved(int,int)), this, SLOT(onSeriesAboutToBeRemoved(int,int)));
	connect(m_model, SIGNAL(seriesRemoved(int,int)), this, SLOT(onSeriesRemoved(int,int)));
	connect(m_model, SIGNAL(seriesAboutToBeInserted(int,int)), this, SLOT(onSeriesAboutToBeInserted(int,int)));
	connect(m_model, SIGNAL(seriesInserted(int,int)), this, SLOT(onSeriesInserted(int,int)));
	// a cleared chart model drops all series without removal signals
	connect(m_model, &AbstractLineSeriesModel::modelAboutToBeReset, this, &SeriesListModel::beginResetModel);
	connect(m_model, &AbstractLineSeriesModel::modelReset, this, &SeriesListModel::endResetModel);
}


QModelIndex SeriesListModel::index(int row, int column, const QModelIndex & parent) const {
	// one column: item views and their checks expect no index for other columns
	if (m_model == nullptr || parent.isValid() || row < 0 || row >= rowCount() || column != 0)
		return QModelIndex();
	return createIndex(row, column);
}


int SeriesListModel::rowCount(const QModelIndex & parent) const {
	// Rows have no children, hence 0 for a valid parent. Any chart type other than 1 also appears
	// as an empty list, whatever its series count.
	if (m_model == nullptr || parent.isValid() || m_model->chartType() != 1)
		return 0;
	return m_model->seriesCount();
}


QVariant SeriesListModel::data(const QModelIndex & index, int role) const {
	// The row is checked against the current series count, since an index may outlive the series
	// it was made for.
	if (!index.isValid() || m_model == nullptr || role != Qt::ToolTipRole || index.row() >= m_model->seriesCount())
		return QVariant();
	return m_model->seriesData(index.row(), 2);
}


void SeriesListModel::onSeriesAboutToBeRemoved(int start, int end) {
	// Has to run while the series still exist. Both ends are included: 2 and 3 announce the
	// removal of two rows.
	beginRemoveRows(QModelIndex(), start, end);
}


void SeriesListModel::onSeriesRemoved(int /*start*/, int /*end*/) {
	// Qt remembers the range from the begin call, so the arguments are not needed.
	endRemoveRows();
}


void SeriesListModel::onSeriesAboutToBeInserted(int start, int end) {
	beginInsertRows(QModelIndex(), start, end);
}


void SeriesListModel::onSeriesInserted(int /*start*/, int /*end*/) {
	endInsertRows();
}

} // namespace LMP
