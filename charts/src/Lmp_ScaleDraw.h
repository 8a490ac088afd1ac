#ifndef Lmp_ScaleDrawH
#define Lmp_ScaleDrawH

#include <QPainter>
#include <QPen>
#include <QtMath>

#include <qwt_scale_draw.h>

namespace LMP {

/*! Fractional pen width of a scale draw's ticks and backbone. Qwt's scale draws only
	know whole pixels, and vector output wants hair lines of half a pixel.
*/
class ScalePenWidth {
public:
	virtual ~ScalePenWidth() = default;
	qreal penWidthF() const { return m_penWidthF; }
	virtual void setPenWidthF(qreal width) = 0;

protected:
	void applyPenWidth(QPainter * painter) const {
		QPen pen = painter->pen();
		pen.setWidthF(m_penWidthF);
		painter->setPen(pen);
	}

	qreal	m_penWidthF = 1.0;
};


/*! A Qwt scale draw whose ticks and backbone are drawn with the fractional width; its
	whole-pixel width (used for the layout) is the width rounded up, at least 1.
*/
template <class Base>
class FractionalPenScaleDraw : public Base, public ScalePenWidth {
public:
	template <typename... Args>
	explicit FractionalPenScaleDraw(Args... args) : Base(args...) {
		Base::setPenWidth(1);
	}

	void setPenWidthF(qreal width) override {
		m_penWidthF = width;
		Base::setPenWidth(qMax(1, qCeil(width)));
	}

protected:
	void drawTick(QPainter * painter, double value, double len) const override {
		applyPenWidth(painter);
		Base::drawTick(painter, value, len);
	}
	void drawBackbone(QPainter * painter) const override {
		applyPenWidth(painter);
		Base::drawBackbone(painter);
	}
};


/*! The plain scale draw of the chart's axes and inside scales. */
class ScaleDraw : public FractionalPenScaleDraw<QwtScaleDraw> {
public:
	ScaleDraw() = default;
};


/*! Sets the fractional pen width when the draw supports it; false otherwise. */
inline bool setScalePenWidth(QwtAbstractScaleDraw * draw, qreal width) {
	ScalePenWidth * s = dynamic_cast<ScalePenWidth *>(draw);
	if (s == nullptr)
		return false;
	s->setPenWidthF(width);
	return true;
}

/*! The fractional pen width of a draw; its whole-pixel width when it has none. */
inline qreal scalePenWidth(const QwtAbstractScaleDraw * draw) {
	if (const ScalePenWidth * s = dynamic_cast<const ScalePenWidth *>(draw))
		return s->penWidthF();
	return draw ? draw->penWidth() : 0;
}

} // namespace LMP

#endif // Lmp_ScaleDrawH
