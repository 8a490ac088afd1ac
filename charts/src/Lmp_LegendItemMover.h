#ifndef Lmp_LegendItemMoverH
#define Lmp_LegendItemMoverH

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QRegion>

class QPainter;
class QwtPlot;
class QwtPlotItem;

namespace LMP {

class LegendItem;
class Overlay;
class PlotZoomer;

/*! Lets the user drag the legend inside the canvas with the left mouse button. While
	dragged the legend is drawn on an overlay; on release it snaps to the nearest canvas
	corner, which is written with the distances into the chart's model. Nothing happens
	on a chart without a model.
*/
class LegendItemMover : public QObject {
	Q_OBJECT
public:
	/*! Child of plot, event filter of its canvas; zoomer may be null. */
	LegendItemMover(QwtPlot * plot, LMP::PlotZoomer * zoomer);
	~LegendItemMover() override;

	QwtPlot * plot();
	const QwtPlot * plot() const;
	QRectF canvasRect() const;
	/*! The topmost visible in-canvas legend at the canvas position. */
	QwtPlotItem * itemAt(const QPoint & pos) const;

	bool pressed(const QPoint & pos);
	bool moved(const QPoint & pos);
	void released(const QPoint & pos);
	void setItemVisible(bool visible);

	QRegion maskHint() const;
	void drawOverlay(QPainter * painter) const;

	bool eventFilter(QObject * object, QEvent * event) override;

private:
	bool hasModel() const;

	QPointer<LMP::Overlay>	m_overlay;
	QPointF					m_mousePos;
	LMP::LegendItem *		m_currentItem;
	LMP::PlotZoomer *		m_zoomer;
};

} // namespace LMP

#endif // Lmp_LegendItemMoverH
