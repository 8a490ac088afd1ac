#ifndef Lmp_LineSeriesSelectionComboBoxH
#define Lmp_LineSeriesSelectionComboBoxH

#include <QComboBox>

namespace LMP {

class AbstractChartModel;
class AbstractLineSeriesModel;
class SeriesListModel;

/*! Combo box listing the series of a line-series chart model, each drawn as its line,
	marker and title. The combo box's own signals report the chosen series index.
	Disabled and empty without a line-series model.
*/
class LineSeriesSelectionComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit LineSeriesSelectionComboBox(QWidget * parent);

	/*! Shows the series of model when it is a line-series model; otherwise empties and
		disables the box. */
	void setModel(AbstractChartModel * model);

protected:
	void paintEvent(QPaintEvent *) override;

private:
	AbstractLineSeriesModel		*m_model;
	/*! Child of the box: QComboBox::setModel() deletes it when it is replaced. */
	SeriesListModel				*m_listModel;
};

} // namespace LMP

#endif // Lmp_LineSeriesSelectionComboBoxH
