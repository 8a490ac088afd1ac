#include "Lmp_ChartFrame.h"

#include <QPainter>
#include <QPaintDevice>

#include <qwt_plot_renderer.h>

#include "Lmp_Chart.h"

namespace LMP {

ChartFrame::ChartFrame(QObject * parent) :
	QObject(parent),
	m_chart(new Chart(nullptr))
{
}


ChartFrame::~ChartFrame() = default;


void ChartFrame::setChartModel(AbstractChartModel * model) {
	m_chart->setModel(model);
}


double ChartFrame::frameHeight(QPaintDevice * device, double width) const {
	if (device == nullptr)
		return 0;
	if (width <= 0)
		width = device->width();
	if (m_chart->width() <= 0)
		return 0;
	return m_chart->height() * width / m_chart->width();
}


void ChartFrame::drawFrame(QPainter * painter, const QPointF & pos, double width) {
	if (painter->device() == nullptr)
		return;
	const double height = frameHeight(painter->device(), width);
	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(QwtPlotRenderer::DiscardBackground);
	renderer.render(m_chart.get(), painter, QRectF(pos.x(), pos.y(), width, height));
}

} // namespace LMP
