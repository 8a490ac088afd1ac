#ifndef SolverControlFrameworkH
#define SolverControlFrameworkH

#include <iosfwd>
#include <memory>
#include <string>

#include <ZEP_Path.h>
#include <ZEP_StopWatch.h>

#include <VELOX_IntegratorInterface.h>

namespace VELOX {

class ModelInterface;
class LESInterface;
class PrecondInterface;
class JacobianInterface;
class OutputScheduler;

/*! Drives a model with an integrator, linear solver and output scheduler from
	its start to its end time, with periodic flushing, optional restart data
	and run statistics. Components supplied by the model or a setter are not
	owned; defaults created by setModel() are.
*/
class SolverControlFramework {
public:
	explicit SolverControlFramework(ModelInterface * model = nullptr);
	virtual ~SolverControlFramework();

	SolverControlFramework(const SolverControlFramework &) = delete;
	SolverControlFramework & operator=(const SolverControlFramework &) = delete;

	/*! Hook for derived classes: after each output time (true) and each step / the end (false). */
	virtual void progressNotification(bool outputWritten, double t);

	/*! Binds the model and takes (or creates) its numerical components. */
	void setModel(ModelInterface * model);
	void setIntegrator(IntegratorInterface * integrator) { m_integrator = integrator; }
	void setLESSolver(LESInterface * les) { m_lesSolver = les; }
	void setPreconditioner(PrecondInterface * precond) { m_precond = precond; }
	void setJacobian(JacobianInterface * jacobian) { m_jacobian = jacobian; }
	void setOutputScheduler(OutputScheduler * scheduler) { m_outputScheduler = scheduler; }
	void setRestartFile(const std::string & filename, int restartMode);

	/*! Integrates from t to the model's end time; the integrator must be initialised for t. */
	void run(double t);
	/*! 0 starts from the model's initial state, -1 continues from the last stored block,
		k >= 1 from stored step k. */
	void restart(int index);
	/*! Continues from the last block stored before t. */
	void restartFrom(double t);
	/*! Writes one restart block (nothing without a restart file name). */
	void appendRestartInfo(const double * y, double t);
	/*! Writes the statistics of the last run to the log and "summary.txt". */
	void writeStatistics();

	static void printVersionInfo();
	static void printRestartFileInfo(const ZEP::Path & restartFile);

	ZEP::Path				m_logDirectory;
	ZEP::Path				m_restartFile;
	int						m_restartMode;
	bool					m_stopAfterSolverInit;
	bool					m_statisticsEveryStep;
	double					m_flushInterval;
	/*! Why the last run() ended in a failed step, and the time it had reached; SF_NONE
		when no step failed. */
	IntegratorInterface::StepFailure	m_stepFailure;
	double					m_stepFailureTime;

	ModelInterface			*m_model;
	IntegratorInterface		*m_integrator;
	LESInterface			*m_lesSolver;
	PrecondInterface		*m_precond;
	JacobianInterface		*m_jacobian;
	OutputScheduler			*m_outputScheduler;

	ZEP::StopWatch			m_stopWatch;
	ZEP::StopWatch			m_flushStopWatch;
	ZEP::StopWatch			m_backupStopWatch;

	std::unique_ptr<IntegratorInterface>	m_ownIntegrator;
	std::unique_ptr<LESInterface>			m_ownLESSolver;
	std::unique_ptr<OutputScheduler>		m_ownOutputScheduler;

private:
	/*! selection: -2 by time (tRequested), -1 last block, k >= 1 step k. */
	bool readRestartData(int selection, double & t, double * y, std::ostream * copy, double tRequested);
	/*! Number of doubles in one restart block of the current model. */
	std::size_t restartValueCount() const;
	void deleteOwnComponents();
};

} // namespace VELOX

#endif // SolverControlFrameworkH
