#ifndef Lmp_AbstractLineSeriesModelH
#define Lmp_AbstractLineSeriesModelH

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPen>
#include <QString>

#include "Lmp_AbstractCartesianChartModel.h"

namespace LMP {

/*! Entry index modulo 14 of the default line palette. */
QColor colorFromDefault(unsigned int index);


/*! Abstract model of line charts: display settings of every series. A concrete model
	supplies the number of points and the x and y values of each series.
*/
class AbstractLineSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Display settings of one series. */
	struct LineInformation {
		LineInformation();

		QString			title;
		QPen			pen;
		bool			leftAxis;
		/*! A QwtPlotCurve::CurveStyle code. */
		int				lineStyle;
		/*! A QwtSymbol::Style code; -1 means no marker. */
		int				markerStyle;
		bool			inverted;
		bool			fitted;
		bool			inLegend;
		unsigned int	markerSize;
		bool			markerFilled;
		QColor			markerColor;
		QBrush			brush;
	};

	/*! Series roles of seriesData(), setSeriesData() and seriesViewChanged(). */
	enum SeriesDataRole {
		LS_SERIES_SIZE		= 0,
		LS_TITLE_TEXT		= 1,
		LS_TITLE			= 2,
		LS_PEN				= 3,
		LS_PEN_WIDTH		= 4,
		LS_PEN_COLOR		= 5,
		LS_LEFT_AXIS		= 6,
		LS_LINE_STYLE		= 7,
		LS_MARKER_STYLE		= 8,
		LS_INVERTED			= 9,
		LS_FITTED			= 10,
		LS_IN_LEGEND		= 11,
		LS_MARKER_SIZE		= 12,
		LS_MARKER_FILLED	= 13,
		LS_MARKER_COLOR		= 14,
		LS_BRUSH			= 15,
		NUM_LS_ROLES
	};

	explicit AbstractLineSeriesModel(QObject * parent);

	int chartType() const override { return 1; }
	int seriesCount() const override { return m_lineInformation.size(); }
	QVariant seriesData(int seriesIndex, int role) const override;
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;

	/*! Appends "SeriesProperties" to parent, then the cartesian blocks. */
	void writeXML(TiXmlElement * parent) const override;
	/*! Appends one record per "Series" read; throws ZEP::Exception on bad values. */
	void readXML(const TiXmlElement * parent) override;

	void beginInsertSeries(int first, int last) override;
	void beginRemoveSeries(int first, int last) override;
	/*! Drops all series records, then resets axes and chart settings. */
	void clearCachedData() override;

	/*! Replaces the whole record; emits seriesChanged(seriesIndex, seriesIndex). */
	virtual void setSeriesData(int seriesIndex, const LineInformation & info);
	/*! Exchanges two records without a signal. */
	virtual void swapSeriesData(int first, int second);
	virtual const double * xValues(unsigned int seriesIndex) const = 0;
	virtual const double * yValues(unsigned int seriesIndex) const = 0;
	virtual int constructionLinesCount() const { return 0; }

	QColor colorFromIndex(unsigned int index) const { return colorFromDefault(index); }

protected:
	QList<LineInformation>	m_lineInformation;

private:
	/*! Keeps the right axis switched on exactly while a series uses it. */
	void adjustAxesAfterSideChange(bool movedLeft);
};

} // namespace LMP

#endif // Lmp_AbstractLineSeriesModelH
