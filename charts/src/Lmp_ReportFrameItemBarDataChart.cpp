#include "Lmp_ReportFrameItemBarDataChart.h"

#include <vector>

#include <ZEP_Exception.h>

namespace LMP {

using CM = AbstractCartesianChartModel;
namespace U = ReportChartItemUtils;

ReportFrameItemBarDataChart::ReportFrameItemBarDataChart(QPaintDevice * paintDevice, double width,
														 unsigned int spaceBelow, unsigned int spaceAbove,
														 const QString & xAxisTitle, const QString & yAxisTitle,
														 bool breakAfter) :
	ReportChartItem("ReportFrameItemBarDataChart", paintDevice, width, spaceBelow, spaceAbove, breakAfter)
{
	const QFont font = U::chartFont(m_chart.get(), 10);
	U::setupChartWidget(m_chart.get(), int(width), int(width / 2));
	setCurrentRect();

	U::setTitlesWithoutLegend(m_model.get(), xAxisTitle, yAxisTitle);
	m_model->setAxisData(true, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	U::setAxisFonts(m_model.get(), font);
	// the y axis' grid pens (the model keeps one grid for the whole chart)
	U::setGridPens(m_model.get(), {CM::AXIS_Y1});
	m_chart->setModel(m_model.get());
}


void ReportFrameItemBarDataChart::addBarData(const QList<QString> & labels, const ZEP::UnitVector & values,
											 const QString & title, const QColor & color)
{
	if (labels.isEmpty() || (size_t)labels.size() != values.size())
		throw ZEP::Exception(ZEP::FormatString("Bar chart needs one value per label, got %1 labels and %2 values.")
							 .arg((int)labels.size()).arg((int)values.size()),
							 "[ReportFrameItemBarDataChart::addBarData]");
	std::vector<ZEP::UnitVector> bars(values.size());
	for (size_t i = 0; i < values.size(); ++i) {
		bars[i].m_unit = values.m_unit;
		bars[i].m_data.assign(1, values.m_data[i]);
	}
	m_model->setAxisData(values.m_unit.id(), CM::AXIS_Y1, CM::AXIS_UNIT);
	m_model->setValues(QStringList(labels), bars, title);
	m_model->setValueColor(0, color);
	// one axis unit per category, centred on its position
	m_model->setAxisData(false, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	m_model->setAxisData(-0.5, CM::AXIS_X, CM::AXIS_MINIMUM);
	m_model->setAxisData(labels.size() - 0.5, CM::AXIS_X, CM::AXIS_MAXIMUM);
	// as many major ticks as bars: a step of one, so each label sits once under its bar
	// (the label draw names the bar nearest to every tick, also to ticks between bars)
	m_model->setAxisData(labels.size(), CM::AXIS_X, CM::AXIS_MAX_MAJOR_SCALE);
}

} // namespace LMP
