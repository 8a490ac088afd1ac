#include "Lmp_ChartSeries.h"

#include <qwt_plot_item.h>
#include <qwt_text.h>

#include "Lmp_Chart.h"

namespace LMP {

ChartSeries::ChartSeries(QwtPlotItem * item, LMP::Chart * chart) :
	m_ser(item),
	m_chart(nullptr)
{
	addToChart(chart);
}


ChartSeries::~ChartSeries() {
	if (m_ser != nullptr && m_chart != nullptr)
		m_ser->detach();
	delete m_ser;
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

} // namespace LMP
