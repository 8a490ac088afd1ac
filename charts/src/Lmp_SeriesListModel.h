#ifndef Lmp_SeriesListModelH
#define Lmp_SeriesListModelH

#include <QAbstractListModel>

namespace LMP {

class AbstractLineSeriesModel;

/*! One row per series of a line-series chart model. The rows carry no display text
	(a delegate draws them); the tool tip is the series title. Follows the chart
	model's series insertion, removal and reset.
*/
class SeriesListModel : public QAbstractListModel {
	Q_OBJECT
public:
	SeriesListModel(AbstractLineSeriesModel * model, QObject * parent);

	/*! Replaces the listed model (may be null) inside a model reset. */
	void setModel(AbstractLineSeriesModel * model);
	AbstractLineSeriesModel * chartModel() const { return m_model; }

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	/*! 0 without a model, for a valid parent or for a chart type other than line chart. */
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	/*! The series title as tool tip; nothing for other roles. */
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;

public slots:
	void onSeriesAboutToBeRemoved(int start, int end);
	void onSeriesRemoved(int start, int end);
	void onSeriesAboutToBeInserted(int start, int end);
	void onSeriesInserted(int start, int end);

private:
	AbstractLineSeriesModel		*m_model;
};

} // namespace LMP

#endif // Lmp_SeriesListModelH
