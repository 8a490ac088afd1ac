#include "Lmp_ReportFrameItemLineDataChart.h"

#include "Lmp_Chart.h"
#include "Lmp_LineSeriesContentModel.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

using CM = AbstractCartesianChartModel;
using LM = AbstractLineSeriesModel;
namespace U = ReportChartItemUtils;

ReportFrameItemLineDataChart::ReportFrameItemLineDataChart(QPaintDevice * paintDevice, double width,
														   unsigned int spaceBelow, unsigned int spaceAbove,
														   const QString & xAxisTitle, const QString & yAxisTitle,
														   bool breakAfter) :
	Pavix::ReportFrameItemBase(paintDevice, width, spaceBelow, spaceAbove, breakAfter),
	m_model(new LineSeriesContentModel(nullptr)),
	m_chart(new Chart(nullptr))
{
	const QFont font = U::chartFont(m_chart, 10);
	U::setupChartWidget(m_chart, int(width), int(width / 2));
	setCurrentRect();

	m_model->setData(QString(), CM::CHART_TITLE_TEXT);
	m_model->setAxisData(xAxisTitle, CM::AXIS_X, CM::AXIS_TITLE_TEXT);
	m_model->setAxisData(yAxisTitle, CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	m_model->setData(false, CM::CHART_LEGEND_VISIBLE);
	m_model->setAxisData(true, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	m_model->setAxisData(true, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	U::setAxisFonts(m_model, font);
	U::setGridPens(m_model, {CM::AXIS_X, CM::AXIS_Y1});
	m_chart->setModel(m_model);
}


ReportFrameItemLineDataChart::~ReportFrameItemLineDataChart() {
	delete m_chart;
	delete m_model;
}


void ReportFrameItemLineDataChart::setAxis(bool xAxis, bool autoscale, const ZEP::Unit & unit, double maxValue,
										   double minValue)
{
	const CM::AxisPosition p = xAxis ? CM::AXIS_X : CM::AXIS_Y1;
	m_model->setAxisData(unit.id(), p, CM::AXIS_UNIT);
	m_model->setAxisData(autoscale, p, CM::AXIS_AUTOSCALE);
	if (autoscale || U::nearlyEqual(maxValue, minValue))
		return;
	m_model->setAxisData(minValue, p, CM::AXIS_MINIMUM);
	m_model->setAxisData(maxValue, p, CM::AXIS_MAXIMUM);
}


void ReportFrameItemLineDataChart::setChartTitle(const QString & title, QFont * font) {
	U::setChartTitle(m_model, title, font);
}


void ReportFrameItemLineDataChart::addLineData(const ZEP::UnitVector & x, const ZEP::UnitVector & y,
											   const QString & title, const QColor & color, int width)
{
	U::addLine(m_model, x, y, title, color, width);
}


void ReportFrameItemLineDataChart::addMarkerData(const ZEP::UnitVector & x, const ZEP::UnitVector & y,
												 const QString & title, const QColor & color, int size,
												 MarkerStyle style)
{
	int index = 0;
	if (m_model->seriesCount() == 0) {
		m_model->setAxisData(y.m_unit.id(), CM::AXIS_Y1, CM::AXIS_UNIT);
		m_model->addDataSet(x, y, title);
	}
	else {
		m_model->addDataSet(x, y, title);
		m_model->setData(true, CM::CHART_LEGEND_VISIBLE);
		index = m_model->seriesCount() - 1;
	}
	m_model->setSeriesData(-1, index, LM::LS_LINE_STYLE);
	m_model->setSeriesData(color, index, LM::LS_MARKER_COLOR);
	m_model->setSeriesData(color, index, LM::LS_PEN_COLOR);
	m_model->setSeriesData(size, index, LM::LS_MARKER_SIZE);
	m_model->setSeriesData(int(style), index, LM::LS_MARKER_STYLE);
}


void ReportFrameItemLineDataChart::clearLineData() {
	m_model->clear();
}


void ReportFrameItemLineDataChart::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	U::appendChartBlock(*this, "ReportFrameItemLineDataChart", "Chart.", blocks);
}


void ReportFrameItemLineDataChart::drawItem(QPainter * painter, QPointF & pos) {
	U::drawChart(m_chart, painter, pos, true);
}


void ReportFrameItemLineDataChart::setCurrentRect() {
	m_currentRect = U::chartRect(m_chart);
}

} // namespace LMP
