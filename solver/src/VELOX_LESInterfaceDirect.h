#ifndef VELOX_LESInterfaceDirectH
#define VELOX_LESInterfaceDirectH

#include "VELOX_LESInterface.h"

namespace VELOX {

/*! Base of the linear equation solvers that build and factorise a matrix:
	counters of the work on the iteration matrix, their statistics file and metrics. */
class LESInterfaceDirect : public LESInterface {
public:
	LESInterfaceDirect();

	void writeStatisticsHeader(const ZEP::Path & logfilePath, bool doRestart) override;
	void writeStatistics(double t) override;
	void writeMetrics(double wallClockTime, std::ostream * metricsStream) override;
	void updateSUNDIALSStatistics() override;

	/*! Number of Jacobian (iteration matrix) evaluations. */
	unsigned int m_statNumJacEvals;
};

} // namespace VELOX

#endif // VELOX_LESInterfaceDirectH
