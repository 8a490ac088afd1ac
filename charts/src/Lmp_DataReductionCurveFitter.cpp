#include "Lmp_DataReductionCurveFitter.h"

#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

namespace LMP {

QPolygonF DataReductionCurveFitter::fitCurve(const QPolygonF & points) const {
	// the weeding parameters are settings of the base; this search picks them per call
	DataReductionCurveFitter * self = const_cast<DataReductionCurveFitter*>(this);
	self->setChunkSize(100);
	double tol = 1e-5;
	QPolygonF result;
	for (int i = 0; i < 4; ++i) {
		tol *= 10;
		self->setTolerance(tol);
		result = QwtWeedingCurveFitter::fitCurve(points);
		if (result.size() <= 500)
			break;
	}
	ZEP::ZEP_Message(ZEP::FormatString("Data reduction (tol=%3): %1   -> %2\n")
						 .arg(points.size()).arg(result.size()).arg(tol),
					 ZEP::MT_PROGRESS, "[DataReductionCurveFitter::fitCurve]", 2);
	return result;
}

} // namespace LMP
