#ifndef Lmp_SeriesListDelegateH
#define Lmp_SeriesListDelegateH

#include <QItemDelegate>
#include <QPointer>

namespace LMP {

class AbstractChartModel;
class SeriesListModel;

/*! Draws the rows of a SeriesListModel as each series' line, marker and title. */
class SeriesListDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! model must not be null. */
	SeriesListDelegate(SeriesListModel * model, QObject * parent);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! Draws series seriesIndex of the model into rect: a short line in the series'
		pen with its marker in the middle, then the title (elided in the middle when
		too long). A rectangle too narrow for the title gets the line only. */
	static void paintLineSymbolText(QPainter * painter, const QRect & rect, AbstractChartModel * model, int seriesIndex);

private:
	/*! Guarded: the combo box replaces its list model before it drops this delegate. */
	QPointer<SeriesListModel>	m_model;
};

} // namespace LMP

#endif // Lmp_SeriesListDelegateH
