#ifndef VELOX_OutputSchedulerH
#define VELOX_OutputSchedulerH

namespace VELOX {

/*! Tells when outputs are due. The default is an hourly grid. */
class OutputScheduler {
public:
	virtual ~OutputScheduler();

	/*! The next output time after t; for t >= 0 the next full hour strictly after t. */
	virtual double nextOutputTime(double t);
};

} // namespace VELOX

#endif // VELOX_OutputSchedulerH
