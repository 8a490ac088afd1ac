#ifndef Lmp_ChartRenderWidgetH
#define Lmp_ChartRenderWidgetH

#include <QWidget>

#include <qwt_plot_renderer.h>

class QwtPlot;

namespace LMP {

/*! Shows a chart as it would look on paper of a given size: a framed white page of a
	fixed aspect ratio in the widget's top left corner, into which the chart is rendered
	for vector export. The owner sets the members before the widget paints. Any Qwt plot
	can be shown; an LMP::Chart is prepared for the vector export first.
*/
class ChartRenderWidget : public QWidget {
	Q_OBJECT
public:
	explicit ChartRenderWidget(QWidget * parent = nullptr);

	/*! Page size in the widget for its current size. */
	QSize pageSize() const;

	/*! Not owned; nothing is drawn without. */
	QwtPlot *						m_chart;
	/*! Width divided by height of the page. */
	double							m_aspectRatio;
	/*! Paper size; must be positive before a chart is painted. */
	double							m_widthMM;
	double							m_heightMM;
	/*! Data reduction of long curves. */
	bool							m_fitCurves;
	QwtPlotRenderer::DiscardFlags	m_discardFlags;

protected:
	void paintEvent(QPaintEvent * event) override;
};

} // namespace LMP

#endif // Lmp_ChartRenderWidgetH
