#ifndef Lmp_ReportFrameItemLineDataChartH
#define Lmp_ReportFrameItemLineDataChartH

#include <QColor>
#include <QFont>
#include <QString>

#include <qwt_symbol.h>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include "Lmp_LineSeriesContentModel.h"
#include "Lmp_ReportChartItem.h"

namespace LMP {

/*! Report item with x-y data as lines or marker series on two numeric, self-scaling axes.
	The chart is width x width / 2; the y axis takes the unit of the first series, and from
	the second series on a legend is shown.
*/
class ReportFrameItemLineDataChart : public ReportChartItem<LineSeriesContentModel> {
public:
	/*! Marker styles of the line series (the symbol styles of the plot library). */
	enum MarkerStyle {
		NoMarker		= QwtSymbol::NoSymbol,
		Ellipse			= QwtSymbol::Ellipse,
		Rect			= QwtSymbol::Rect,
		Diamond			= QwtSymbol::Diamond,
		Triangle		= QwtSymbol::Triangle,
		DTriangle		= QwtSymbol::DTriangle,
		UTriangle		= QwtSymbol::UTriangle,
		LTriangle		= QwtSymbol::LTriangle,
		RTriangle		= QwtSymbol::RTriangle,
		Cross			= QwtSymbol::Cross,
		XCross			= QwtSymbol::XCross,
		HLine			= QwtSymbol::HLine,
		VLine			= QwtSymbol::VLine,
		Star1			= QwtSymbol::Star1,
		Star2			= QwtSymbol::Star2,
		Hexagon			= QwtSymbol::Hexagon
	};

	ReportFrameItemLineDataChart(QPaintDevice * paintDevice, double width, unsigned int spaceBelow,
								 unsigned int spaceAbove, const QString & xAxisTitle, const QString & yAxisTitle,
								 bool breakAfter);
	/*! Unit and autoscale of the x axis (xAxis true) or the left y axis, and, without
		autoscale and for different limits, the range minValue..maxValue.
	*/
	void setAxis(bool xAxis, bool autoscale, const ZEP::Unit & unit, double maxValue, double minValue);
	void setChartTitle(const QString & title, QFont * font);
	/*! Appends a line; a later line whose unit fits neither y axis throws ZEP::Exception. */
	void addLineData(const ZEP::UnitVector & x, const ZEP::UnitVector & y, const QString & title,
					 const QColor & color, int width);
	/*! Appends a series of markers without connecting line; errors as addLineData. */
	void addMarkerData(const ZEP::UnitVector & x, const ZEP::UnitVector & y, const QString & title,
					   const QColor & color, int size, MarkerStyle style);
};

} // namespace LMP

#endif // Lmp_ReportFrameItemLineDataChartH
