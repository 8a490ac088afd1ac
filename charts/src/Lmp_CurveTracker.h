#ifndef Lmp_CurveTrackerH
#define Lmp_CurveTrackerH

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPen>
#include <QVariant>

#include <qwt_plot_picker.h>

#include "Lmp_PlotPickerText.h"

class QwtPlotItem;

namespace LMP {

class ChartAxis;
class PlotCurve;

/*! Follows the mouse over the canvas with a vertical line and a box next to it: a
	title with the x and y values at the mouse and one row per curve crossing the line
	near the mouse (legend icon, value, title), the nearest curve in bold. Only tracked
	curves (PlotCurve::isTracked) take part. Shown while the chart switches it on.
*/
class CurveTracker : public QwtPlotPicker, public PlotPickerText {
public:
	/*! One row of the box: the curve and its data (a QwtGraphic icon when the curve
		has one, then the QwtText). */
	struct LayoutItem {
		const QwtPlotItem *	plotItem = nullptr;
		QList<QVariant>		data;
	};

	/*! At most this many rows. */
	static const int MAX_ROWS = 20;

	CurveTracker(QWidget * canvas, const LMP::ChartAxis * xAxis);

	bool isVisible() const { return m_visible; }
	/*! Shows the line and the box (or neither). */
	void setVisible(bool visible);
	char numberFormat() const { return m_numberFormat; }
	/*! A QString::arg format letter for the curve values. */
	void setNumberFormat(char format) { m_numberFormat = format; }
	int numberPrecision() const { return m_numberPrecision; }
	void setNumberPrecision(int precision) { m_numberPrecision = precision; }

	void setBorderPen(const QPen & pen) { m_borderPen = pen; }
	const QPen & borderPen() const { return m_borderPen; }
	void setBorderRadius(double radius) { m_borderRadius = radius; }
	double borderRadius() const { return m_borderRadius; }
	void setBackgroundBrush(const QBrush & brush) { m_backgroundBrush = brush; }
	const QBrush & backgroundBrush() const { return m_backgroundBrush; }
	void setTitleFont(const QFont & font) { m_titleFont = font; }
	const QFont & titleFont() const { return m_titleFont; }

	/*! The x and left y values at the tracker position; empty without a plot. */
	virtual QwtText title() const;
	/*! The row of a curve at pos (plot coordinates): icon and "value: title"; empty for
		other items, where the curve has no value, and for a curve without x extent. */
	virtual QList<QVariant> trackerDataAt(const QwtPlotItem * item, const QPointF & pos) const;
	/*! Fills the rows for the canvas position pos: the curves within their y axis at
		that x, up to 20 nearest to the mouse, the nearest in bold. */
	virtual void updateLayoutItems(const QPointF & pos, QList<LayoutItem> & layout) const;
	/*! The rows of the last mouse position. */
	const QList<LayoutItem> & layoutItems() const { return m_layoutItems; }

	/*! The box beside the tracker position, kept inside the canvas; empty while hidden. */
	QRect trackerRect(const QFont & font) const override;
	QwtText trackerText(const QPoint & pos) const override;
	/*! Draws the box while visible. */
	void drawTracker(QPainter * painter) const override;

protected:
	void append(const QPoint & pos) override;
	void move(const QPoint & pos) override;

private:
	/*! Size of the box for the current rows. */
	QSize boxSize() const;

	bool				m_visible;
	char				m_numberFormat;
	int					m_numberPrecision;
	QPen				m_borderPen;
	double				m_borderRadius;
	QBrush				m_backgroundBrush;
	QFont				m_titleFont;
	QList<LayoutItem>	m_layoutItems;
};

/*! Orders candidate pairs (value, curve) by value. */
bool lessThanByDistance(const QPair<double, const LMP::PlotCurve *> & a, const QPair<double, const LMP::PlotCurve *> & b);

} // namespace LMP

#endif // Lmp_CurveTrackerH
