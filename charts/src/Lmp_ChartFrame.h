#ifndef Lmp_ChartFrameH
#define Lmp_ChartFrameH

#include <memory>

#include <QObject>

class QPainter;
class QPaintDevice;
class QPointF;

namespace LMP {

class AbstractChartModel;
class Chart;

/*! Draws a chart of its own into any painter at a position and width, with the height
	that keeps the chart widget's aspect ratio, like a block of text on a page.
*/
class ChartFrame : public QObject {
	Q_OBJECT
public:
	explicit ChartFrame(QObject * parent = nullptr);
	~ChartFrame() override;

	/*! The model is not owned. */
	void setChartModel(LMP::AbstractChartModel * model);

	/*! Height for the width (the device's width for a width <= 0); 0 without a device. */
	double frameHeight(QPaintDevice * device, double width) const;
	/*! Renders the chart without widget background at pos; nothing without a device. */
	void drawFrame(QPainter * painter, const QPointF & pos, double width);

	LMP::Chart * chart() const { return m_chart.get(); }

private:
	/*! A widget without parent that is never shown. */
	std::unique_ptr<LMP::Chart>	m_chart;
};

} // namespace LMP

#endif // Lmp_ChartFrameH
