#include "Lmp_ChartRenderWidget.h"

#include <QPainter>
#include <QScreen>

#include <qwt_plot.h>

#include "Lmp_ExportFile.h"

namespace LMP {

namespace {
const double INCH_PER_MM = 0.03937007874015748;
}

ChartRenderWidget::ChartRenderWidget(QWidget * parent) :
	QWidget(parent),
	m_chart(nullptr),
	m_aspectRatio(1.0),
	m_widthMM(-1.0),
	m_heightMM(-1.0),
	m_fitCurves(false),
	m_discardFlags(QwtPlotRenderer::DiscardNone)
{
}


QSize ChartRenderWidget::pageSize() const {
	if (m_aspectRatio <= 0)
		return QSize(width(), height());
	const int h = int(width() / m_aspectRatio);
	if (height() <= h)
		return QSize(int(height() * m_aspectRatio), height());
	return QSize(width(), h);
}


void ChartRenderWidget::paintEvent(QPaintEvent * event) {
	QWidget::paintEvent(event);
	// a paper size not set yet would give an empty window
	if (m_chart == nullptr || m_widthMM <= 0 || m_heightMM <= 0)
		return;
	const QSize page = pageSize();

	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(m_discardFlags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);

	QPainter painter(this);
	painter.setPen(QPen());
	painter.drawRect(0, 0, page.width(), page.height());
	const QRect inner(1, 1, page.width() - 2, page.height() - 2);
	painter.fillRect(inner, Qt::white);

	const ExportPreparation prepared(m_chart, ExportPreparation::Vector,
									 !m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend), m_fitCurves);
	const QScreen * s = screen();
	const int dpi = int(s != nullptr ? s->logicalDotsPerInch() : logicalDpiX());
	const int paperW = int(m_widthMM * INCH_PER_MM * dpi);
	const int paperH = int(m_heightMM * INCH_PER_MM * dpi);
	painter.setWindow(0, 0, paperW, paperH);
	painter.setViewport(inner);
	painter.setRenderHint(QPainter::Antialiasing, true);
	renderer.render(m_chart, &painter, QRectF(0, 0, paperW, paperH));
	painter.end();
}

} // namespace LMP
