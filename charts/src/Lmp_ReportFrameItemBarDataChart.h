#ifndef Lmp_ReportFrameItemBarDataChartH
#define Lmp_ReportFrameItemBarDataChartH

#include <QColor>
#include <QList>
#include <QString>

#include <ZEP_UnitVector.h>

#include "Lmp_BarSeriesContentModel.h"
#include "Lmp_ReportChartItem.h"

namespace LMP {

/*! Report item with a bar chart of one bar per text label, all in one colour. The chart
	is width x width / 2 in the report's drawing units; the y axis scales itself.
*/
class ReportFrameItemBarDataChart : public ReportChartItem<BarSeriesContentModel> {
public:
	ReportFrameItemBarDataChart(QPaintDevice * paintDevice, double width, unsigned int spaceBelow,
								unsigned int spaceAbove, const QString & xAxisTitle, const QString & yAxisTitle,
								bool breakAfter);
	/*! One bar per label with the value of the same index; replaces earlier bars. Throws
		ZEP::Exception when labels and values differ in count or are empty (nothing changes).
	*/
	void addBarData(const QList<QString> & labels, const ZEP::UnitVector & values, const QString & title,
					const QColor & color);
};

} // namespace LMP

#endif // Lmp_ReportFrameItemBarDataChartH
