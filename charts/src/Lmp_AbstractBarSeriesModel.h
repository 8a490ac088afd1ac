#ifndef Lmp_AbstractBarSeriesModelH
#define Lmp_AbstractBarSeriesModelH

#include <vector>

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <qwt_column_symbol.h>

#include "Lmp_AbstractCartesianChartModel.h"

namespace LMP {

/*! Abstract model of a bar chart with its one series: bar layout settings and one
	symbol per bar position within a group. A concrete model supplies the values.
*/
class AbstractBarSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Appearance of the bars at one position within each group. */
	struct BarSymbolInformation {
		BarSymbolInformation();

		/*! A QwtColumnSymbol::FrameStyle code. */
		int			m_frameStyle;
		int			m_lineWidth;
		/*! The Window brush fills the bar, the Dark colour draws its frame. */
		QPalette	m_palette;
	};

	/*! Chart-wide bar settings. */
	struct BarChartInformation {
		BarChartInformation();

		QString		m_titleText;
		/*! A QwtPlotAbstractBarChart::LayoutPolicy code. */
		int			m_layoutPolicy;
		double		m_layoutHint;
		int			m_spacing;
		int			m_margin;
		double		m_baseline;
		/*! A QwtPlotMultiBarChart::ChartStyle code. */
		int			m_barChartStyle;
		/*! A Qt::Orientation code. */
		int			m_orientation;
		std::vector<BarSymbolInformation>	m_barSymbolInformations;
	};

	/*! Series roles of seriesData(), setSeriesData() and seriesViewChanged(). */
	enum SeriesDataRole {
		BS_SERIES_SIZE		= 0,
		BS_TITLE_TEXT		= 1,
		BS_TITLE			= 2,
		BS_LAYOUT_POLICY	= 3,
		BS_LAYOUT_HINT		= 4,
		BS_SPACING			= 5,
		BS_MARGIN			= 6,
		BS_BASELINE			= 7,
		BS_CHART_STYLE		= 8,
		BS_ORIENTATION		= 9,
		/*! Only the role of seriesViewChanged() after a change of a bar symbol. */
		BS_SYMBOLS			= 10
	};

	explicit AbstractBarSeriesModel(QObject * parent);

	int chartType() const override { return 5; }
	QVariant seriesData(int seriesIndex, int role) const override;
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;

	/*! Reads "BarSeriesProperties", then the cartesian blocks; throws ZEP::Exception. */
	void readXML(const TiXmlElement * element) override;
	/*! Appends "BarSeriesProperties" to parent, then the cartesian blocks. */
	void writeXML(TiXmlElement * parent) const override;

	/*! Restores the bar defaults, drops the bar symbols, resets axes and chart. */
	void clearCachedData() override;

	/*! Number of values per x position. */
	virtual unsigned int yValuesCount() const = 0;
	/*! Replaces all bar settings; emits seriesChanged(0, 0). */
	virtual void setSeriesData(const BarChartInformation & info);
	virtual const double * xValues() const = 0;
	virtual const double * yValues(unsigned int index) const = 0;
	virtual QStringList xLabels() const = 0;

	void setValueColor(unsigned int i, const QColor & color);
	QColor valueColor(unsigned int i) const;
	void setValuePalette(unsigned int i, const QPalette & palette);
	QPalette valuePalette(unsigned int i) const;
	void setValueFrameLineWidth(unsigned int i, int width);
	int frameLineWidth(unsigned int i) const;
	void setValueFrameStyle(unsigned int i, QwtColumnSymbol::FrameStyle style);
	QwtColumnSymbol::FrameStyle frameStyle(unsigned int i) const;

protected:
	BarChartInformation		m_barChartInformation;
};

} // namespace LMP

#endif // Lmp_AbstractBarSeriesModelH
