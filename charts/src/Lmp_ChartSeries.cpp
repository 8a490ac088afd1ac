#include "Lmp_ChartSeries.h"

#include <utility>

#include <qwt_plot_item.h>
#include <qwt_text.h>

#include "Lmp_Chart.h"

namespace LMP {

ChartSeries::ChartSeries(std::unique_ptr<QwtPlotItem> item) :
	m_ser(std::move(item)),
	m_chart(nullptr)
{
}


ChartSeries::ChartSeries(std::unique_ptr<QwtPlotItem> item, LMP::Chart * chart) :
	m_ser(std::move(item)),
	m_chart(nullptr)
{
	addToChart(chart);
}


ChartSeries::~ChartSeries() {
	if (m_ser != nullptr && m_chart != nullptr)
		m_ser->detach();
}


void ChartSeries::addToChart(LMP::Chart * chart) {
	if (chart == nullptr || m_ser == nullptr)
		return;
	m_ser->attach(chart);
	m_chart = chart;
}


void ChartSeries::setTitle(const QString & title) {
	Q_ASSERT_X(m_ser != nullptr, "[ChartSeries::setTitle]", "m_ser");
	Q_ASSERT_X(m_chart != nullptr, "[ChartSeries::setTitle]", "m_chart");
	if (m_ser != nullptr)
		m_ser->setTitle(title);
}


QString ChartSeries::title() const {
	return m_ser ? m_ser->title().text() : QString();
}


bool ChartSeries::isLeftAxisAttached() const {
	return m_ser != nullptr && m_ser->yAxis() == QwtPlot::yLeft;
}


void ChartSeries::attachToLeftAxis() {
	if (m_ser == nullptr || m_ser->yAxis() == QwtPlot::yLeft)
		return;
	m_ser->setYAxis(QwtPlot::yLeft);
	if (m_chart != nullptr)
		m_chart->enableAxis(QwtPlot::yLeft, true);
}


void ChartSeries::attachToRightAxis() {
	if (m_ser == nullptr || m_ser->yAxis() != QwtPlot::yLeft)
		return;
	m_ser->setYAxis(QwtPlot::yRight);
	if (m_chart != nullptr)
		m_chart->enableAxis(QwtPlot::yRight, true);
}


void ChartSeries::setShowInLegend(bool show) {
	if (m_ser != nullptr)
		m_ser->setItemAttribute(QwtPlotItem::Legend, show);
}

} // namespace LMP
