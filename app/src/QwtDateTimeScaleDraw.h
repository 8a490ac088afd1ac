#ifndef QwtDateTimeScaleDrawH
#define QwtDateTimeScaleDrawH

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QVector>

#include <qwt_scale_draw.h>

class QFontMetrics;

/*! Time axis in days of a 365-day year that starts on Monday, 1 January 2001: labels
	months (with week numbers at the Mondays when there is room), weeks or days,
	depending on the ticks that QwtDateTimeScaleEngine placed.
*/
class QwtDateTimeScaleDraw : public QwtScaleDraw {
	Q_DECLARE_TR_FUNCTIONS(QwtDateTimeScaleDraw)
public:
	/*! One label of the axis: its text in the rectangle with the alignment flags. */
	struct AxisLabel {
		QRect	m_rect;
		int		m_flags;
		QString	m_text;
	};

	QwtDateTimeScaleDraw();

	/*! The labels that draw() paints, for text measured with fm. */
	QVector<AxisLabel> axisLabels(const QFontMetrics & fm) const;

	/*! Backbone and ticks of the base, then the calendar labels. */
	void draw(QPainter * painter, const QPalette & palette) const override;

protected:
	/*! Numeric tick labels are not wanted. */
	void drawLabel(QPainter * painter, double value) const override;

private:
	void monthLabels(const QFontMetrics & fm, const QList<double> & major,
					 QVector<AxisLabel> & labels) const;

	QString	m_monthNames[12];
	QString	m_monthShortNames[12];
};

#endif // QwtDateTimeScaleDrawH
