#ifndef ReportFrameHelperScheduleH
#define ReportFrameHelperScheduleH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "ReportFrameHelperBase.h"

namespace LMP {
	class Chart;
	class LineSeriesContentModel;
}

namespace MV {
	class Schedule;
}

namespace ReportFrameUtils {
	class BlockStack;
}

class QPaintDevice;

/*! Draws a schedule below a frame's content: two day charts for a day-based schedule
	(winter and summer day, or week day and weekend day), one year chart for hourly values
	of the year, nothing for other kinds. The charts are never shown, only rendered.
*/
class ReportFrameHelperSchedule : public ReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameHelperSchedule)
public:
	ReportFrameHelperSchedule(Report * report, QTextDocument * textDocument);
	~ReportFrameHelperSchedule() override;

	/*! schedule (not owned) must live until the last print. Sets titles and the value axis of
		the charts the schedule's kind needs. */
	void setSchedule(const MV::Schedule * schedule, const QString & valueTitle, unsigned int valueUnit,
					 double minimum, double maximum);
	/*! Fills and sizes the charts; returns their height with the spacing (0 without charts). */
	int update(double width) override;
	void print(QPainter * painter, QPointF & position) override;
	/*! The blocks of the charts print() draws, as it draws them on device. */
	void appendSemanticBlocks(ReportFrameUtils::BlockStack & stack, QPaintDevice * device) const;
	/*! A chart of the last update() with the spaces print() draws above and below it. */
	struct ChartPlacement {
		LMP::Chart		*chart;
		unsigned int	spaceAbove;
		unsigned int	spaceBelow;
	};
	/*! The charts of the last update() in the order print() draws them; none without charts.
		For items of a frame that draws the charts so; the helper must outlive them. */
	std::vector<ChartPlacement> chartPlacements() const;

	bool						m_chartsValid;
	double						m_chartSpacing;
	double						m_chartMargin;
	std::unique_ptr<LMP::LineSeriesContentModel>	m_dayModel1;
	std::unique_ptr<LMP::LineSeriesContentModel>	m_dayModel2;
	std::unique_ptr<LMP::LineSeriesContentModel>	m_yearModel;
	// declared after the models they show, so that they go first
	std::unique_ptr<LMP::Chart>		m_dayChart1;
	std::unique_ptr<LMP::Chart>		m_dayChart2;
	std::unique_ptr<LMP::Chart>		m_yearChart;
	const MV::Schedule			*m_schedule;
	unsigned int				m_valueUnit;
};

#endif // ReportFrameHelperScheduleH
