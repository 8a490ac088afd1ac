#ifndef Lmp_BarSeriesH
#define Lmp_BarSeriesH

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <qwt_column_symbol.h>
#include <qwt_plot_multi_barchart.h>

#include "Lmp_ChartSeries.h"

namespace LMP {

class AbstractBarSeriesModel;

/*! The chart's item for a bar model: a multi-bar chart with one column symbol per bar
	position, and the label scale draw on the bottom axis.
*/
class BarSeries : public ChartSeries {
	Q_OBJECT
public:
	BarSeries(LMP::Chart * chart, const QString & title);
	/*! Gives the chart's x axis a plain scale draw back. */
	~BarSeries() override;

	int type() const override { return 5; }

	/*! Takes over positions, values and labels of the model; false (samples unchanged)
		for a null or empty model or missing values. */
	bool setData(LMP::AbstractBarSeriesModel * model);

	void setLayoutPolicy(QwtPlotAbstractBarChart::LayoutPolicy policy);
	void setLayoutHint(double hint);
	void setSpacing(int spacing);
	void setMargin(int margin);
	void setBaseline(double baseline);
	void setBarChartStyle(QwtPlotMultiBarChart::ChartStyle style);
	void setOrientation(Qt::Orientation orientation);

	void setBarFrameStyle(unsigned int i, QwtColumnSymbol::FrameStyle style);
	void setBarLineWidth(unsigned int i, int width);
	void setBarPalette(unsigned int i, const QPalette & palette);
	/*! Fills the bars at position i with the colour, framed in black. */
	void setBarColor(unsigned int i, const QColor & color);
	/*! Legend texts of the bar positions. */
	void setBarTitles(const QStringList & titles);

private:
	QwtPlotMultiBarChart * barChart() const;
	/*! Installs a new Box symbol at i built from the current one with the given changes. */
	void replaceSymbol(unsigned int i, const int * frameStyle, const int * lineWidth, const QPalette * palette);

	int		m_sampleCount;
	int		m_valueCount;
};

} // namespace LMP

#endif // Lmp_BarSeriesH
