#ifndef Lmp_SeriesDataEmptyH
#define Lmp_SeriesDataEmptyH

#include <qwt_series_data.h>

namespace LMP {

/*! Stand-in data of a locked curve: one sample (0, 0), an empty bounding rectangle. */
class SeriesDataEmpty : public QwtSeriesData<QPointF> {
public:
	size_t size() const override { return 1; }
	QPointF sample(size_t) const override { return QPointF(0, 0); }
	QRectF boundingRect() const override { return QRectF(0, 0, 0, 0); }
};

} // namespace LMP

#endif // Lmp_SeriesDataEmptyH
