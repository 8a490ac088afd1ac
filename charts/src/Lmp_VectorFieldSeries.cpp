/*
 * Connects a chart series to its vector-field plot item: separate coordinate and component arrays
 * are packed into samples and passed on, as is the magnitude range.
 */
#include "Lmp_VectorFieldSeries.h"

#include <QVector>

#include <ZEP_Exception.h>

#include "Lmp_PlotVectorField.h"

namespace LMP {

VectorFieldSeries::VectorFieldSeries() :
	ChartSeries(std::make_unique<PlotVectorField>(QString()))
{
}


VectorFieldSeries::VectorFieldSeries(LMP::Chart * chart, const QString & title) :
	ChartSeries(std::make_unique<PlotVectorField>(title), chart)
{
}


LMP::PlotVectorField * VectorFieldSeries::vectorField() const {
	// The cast relies on both constructors handing a PlotVectorField to the base class.
	return static_cast<PlotVectorField *>(m_ser.get());
}


void VectorFieldSeries::setData(unsigned int n, const double * x, const double * y, const double * vx,
								const double * vy)
{
	// Null arrays are accepted when n is 0, which passes on an empty sample list.
	if (n > 0 && (x == nullptr || y == nullptr || vx == nullptr || vy == nullptr))
		throw ZEP::Exception("Missing vector-field data.", "[VectorFieldSeries::setData]");
	QVector<VectorFieldSample> samples;
	samples.reserve(static_cast<int>(n));
	for (unsigned int i = 0; i < n; ++i)
		samples.append(VectorFieldSample(x[i], y[i], vx[i], vy[i]));
	vectorField()->setSamples(samples);
}


void VectorFieldSeries::setZValueRange(const QwtInterval & range) {
	vectorField()->setMagnitudeRange(range);
}

} // namespace LMP
