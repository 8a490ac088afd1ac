#ifndef Lmp_ColorGrid3DDataH
#define Lmp_ColorGrid3DDataH

#include <qwt_raster_data.h>

namespace LMP {

/*! Raster data of a colour grid: points at the model's grid and value arrays without
	copying them (the model keeps them unchanged while a chart shows them). Values are
	stored row after row; NaN marks a missing value. The x grid holds either the value
	points (as many as columns) or the cell boundaries (one more); the y grid always
	holds the cell boundaries (rows + 1). The spectrogram looks values up itself.
*/
class ColorGrid3DData : public QwtRasterData {
public:
	/*! Both grid sizes must be above 0. */
	ColorGrid3DData(unsigned int xGridSize, const double * x, unsigned int yGridSize, const double * y,
					unsigned int columns, unsigned int rows, const double * values);

	/*! Only the z interval is kept; another axis is a programming error. */
	void setInterval(Qt::Axis axis, const QwtInterval & interval) override;
	/*! 0; see PlotSpectrogram::value(). */
	double value(double x, double y) const override;

	unsigned int	m_xGridSize;
	const double *	m_xGrid;
	unsigned int	m_yGridSize;
	const double *	m_yGrid;
	unsigned int	m_columns;
	unsigned int	m_rows;
	const double *	m_values;
};

} // namespace LMP

#endif // Lmp_ColorGrid3DDataH
