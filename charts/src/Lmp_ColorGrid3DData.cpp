#include "Lmp_ColorGrid3DData.h"

namespace LMP {

ColorGrid3DData::ColorGrid3DData(unsigned int xGridSize, const double * x, unsigned int yGridSize, const double * y,
								 unsigned int columns, unsigned int rows, const double * values) :
	m_xGridSize(xGridSize),
	m_xGrid(x),
	m_yGridSize(yGridSize),
	m_yGrid(y),
	m_columns(columns),
	m_rows(rows),
	m_values(values)
{
	Q_ASSERT_X(xGridSize > 0 && yGridSize > 0, "[ColorGrid3DData::ColorGrid3DData]", "xGridSize > 0 && yGridSize > 0");
}


void ColorGrid3DData::setInterval(Qt::Axis axis, const QwtInterval & interval) {
	Q_ASSERT_X(axis == Qt::ZAxis, "[ColorGrid3DData::setInterval]", "axis == Qt::ZAxis");
	if (axis == Qt::ZAxis)
		QwtRasterData::setInterval(axis, interval);
}


double ColorGrid3DData::value(double, double) const {
	return 0.0;
}

} // namespace LMP
