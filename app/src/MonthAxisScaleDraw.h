#ifndef MonthAxisScaleDrawH
#define MonthAxisScaleDrawH

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QVector>

#include <qwt_scale_draw.h>

class QFontMetrics;

/*! Bottom axis of the monthly balance: the month names centred between the month
	boundaries of MonthScaleEngine, long ones when all of them fit, else short ones. */
class MonthAxisScaleDraw : public QwtScaleDraw {
	Q_DECLARE_TR_FUNCTIONS(MonthAxisScaleDraw)
public:
	MonthAxisScaleDraw();

	/*! Rectangles and texts of the twelve labels for text measured with fm. */
	QVector<QPair<QRect, QString> > monthLabels(const QFontMetrics & fm) const;

	void draw(QPainter * painter, const QPalette & palette) const override;

protected:
	void drawLabel(QPainter * painter, double value) const override;

private:
	QString	m_monthNames[12];
	QString	m_monthShortNames[12];
};

#endif // MonthAxisScaleDrawH
