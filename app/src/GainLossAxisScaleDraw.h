#ifndef GainLossAxisScaleDrawH
#define GainLossAxisScaleDrawH

#include <QCoreApplication>

#include <qwt_scale_draw.h>

/*! Bottom axis of the annual balance: "Gains" under x = 0 and "Losses" under x = 1, no numbers. */
class GainLossAxisScaleDraw : public QwtScaleDraw {
	Q_DECLARE_TR_FUNCTIONS(GainLossAxisScaleDraw)
public:
	void draw(QPainter * painter, const QPalette & palette) const override;

protected:
	void drawLabel(QPainter * painter, double value) const override;
};

#endif // GainLossAxisScaleDrawH
