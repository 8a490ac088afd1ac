/*
 * Holds what the Krylov solvers have in common: storing their components, choosing the
 * preconditioning side, attaching the solver object to CVODE and reporting the work done. The
 * components must be stored before the side is chosen, since that choice depends on the
 * preconditioner and Jacobian pointers. Once attached, CVODE does the counting; the statistics
 * rows and metrics copy its totals into the members before printing them. Function evaluations
 * made by the Jacobian and preconditioner objects are asked from those objects and reported
 * separately.
 */
#include "VELOX_LESInterfaceIterative.h"

#include <iomanip>
#include <ostream>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>

#include <ZEP_Exception.h>

#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorInterface.h"
#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_JacobianInterface.h"
#include "VELOX_PrecondInterface.h"
#include "VELOX_SolverUtils.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

namespace {

// Sends a progress line with a time and its share of the run but no call count. The caller picks
// the unit from the total run time, so all lines of one report can be compared directly. For T =
// 1.5 and a run time of 60 the share is 1.5 / 60 * 100 = 2.50.
void sendTimed(const char * text, double T, double wallClockTime, const std::string & unit, const char * fid) {
	ZEP::ZEP_Message(ZEP::FormatString(text)
					 .arg(ZEP::Time::format_time_difference(T, unit, true), 13)
					 .arg(T / wallClockTime * 100, 5, 'f', 2, ' '),
					 ZEP::MT_PROGRESS, fid, 1);
}

} // namespace


void LESInterfaceIterative::storeComponents(ModelInterface * model, IntegratorInterface * integrator,
											PrecondInterface * precond, JacobianInterface * jacobian,
											const char * solverName, const char * fid)
{
	m_model = model;
	m_integrator = integrator;
	m_precond = precond;
	m_jacobian = jacobian;
	// A missing preconditioner is only worth a warning, as a Krylov iteration can run without one;
	// a missing Jacobian is accepted silently.
	if (precond == nullptr)
		ZEP::ZEP_Message(ZEP::FormatString("No Preconditioner is set for %1 linear equation solver.").arg(solverName),
						 ZEP::MT_WARNING, fid, -1);
}


int LESInterfaceIterative::cvodePreconditioningSide(const char * solverName, const char * fid) const {
	// This starting side stands when there is no preconditioner; otherwise the preconditioner's
	// own type replaces it, whether or not a Jacobian exists.
	int side = m_jacobian != nullptr ? SUN_PREC_LEFT : SUN_PREC_NONE;
	if (m_precond != nullptr) {
		switch (static_cast<int>(m_precond->preconditionerType())) {
			case PrecondInterface::PRECOND_LEFT:	side = SUN_PREC_LEFT; break;
			case PrecondInterface::PRECOND_RIGHT:	side = SUN_PREC_RIGHT; break;
			case PrecondInterface::PRECOND_BOTH:	side = SUN_PREC_BOTH; break;
			// A preconditioner object that names no side is a contradictory setup, so
			// initialisation stops here.
			case PrecondInterface::PRECOND_NONE:
				throw ZEP::Exception(ZEP::FormatString("Error initialising preconditioner for %1 linear equation "
													   "solver: Preconditioner attribute 'Left', 'Right' or 'Both is "
													   "enforced.").arg(solverName), fid);
			// A type outside the listed ones keeps the starting side, for example left when a
			// Jacobian is present.
			default: break;
		}
	}
	return side;
}


void LESInterfaceIterative::attachToCVODE(IntegratorSundialsCVODE * cvode, SUNLinearSolver LS, const char * moduleName,
										  const char * fid)
{
	// Starting with the memory error lets a null LS share the reporting below with a real
	// allocation failure, without CVODE being called at all.
	int r = CVLS_MEM_FAIL;
	if (LS != nullptr)
		r = cvode->attachLinearSolver(nullptr, LS);
	if (r == CVLS_SUCCESS) {
		// This has to follow the attachment, because CVodeSetEpsLin() stores the factor in the
		// linear solver memory that attaching creates. A coefficient of 0 skips the call.
		if (m_linIterConvCoeff != 0) {
			ZEP::ZEP_Message(ZEP::FormatString("Setting EpsLin (eplifac,linIterConvCoeff) to %1.\n")
							 .arg(m_linIterConvCoeff), ZEP::MT_PROGRESS, fid, 1);
			CVodeSetEpsLin(cvode->cvodeMem(), m_linIterConvCoeff);
		}
		return;
	}
	// Only failures get this far. The message tells the causes apart, while the exception below is
	// the same for all of them.
	if (r == CVLS_MEM_FAIL)
		ZEP::ZEP_Message(ZEP::FormatString("%1 memory initialization error (problem too large?)").arg(moduleName),
						 ZEP::MT_ERROR, fid, -1);
	else if (r == CVLS_ILL_INPUT)
		ZEP::ZEP_Message(ZEP::FormatString("%1 init error (wrong input?)").arg(moduleName), ZEP::MT_ERROR, fid, -1);
	else
		ZEP::ZEP_Message(ZEP::FormatString("%1 init error").arg(moduleName), ZEP::MT_ERROR, fid, -1);
	throw ZEP::Exception("Error initializing linear equation solver.", fid);
}


// The Krylov dimension of 50 and the coefficient of 0 are defaults in public members, so they can
// be changed before init(). The coefficient is read once while attaching; a later change does not
// reach CVODE from here.
LESInterfaceIterative::LESInterfaceIterative() :
	m_linIterConvCoeff(0),
	m_maxKrylovDim(50),
	m_statNumLinIters(0),
	m_statNumConvFails(0),
	m_statNumPrecEvals(0),
	m_statNumPrecSolves(0),
	m_statNumJacTimesEvals(0),
	m_precond(nullptr),
	m_jacobian(nullptr)
{
}


// Overwrites the counters with CVODE's running totals and adds nothing up, so it may be called any
// number of times between two steps without counting work twice.
void LESInterfaceIterative::updateSUNDIALSStatistics() {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode == nullptr || cvode->cvodeMem() == nullptr)
		return;
	void * mem = cvode->cvodeMem();
	long int v = 0;
	CVodeGetNumLinIters(mem, &v);		m_statNumLinIters = static_cast<unsigned int>(v);
	// The local is cleared before each query, so a failing query gives 0 and not the count of its
	// neighbour.
	v = 0; CVodeGetNumLinConvFails(mem, &v);	m_statNumConvFails = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumPrecEvals(mem, &v);		m_statNumPrecEvals = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumPrecSolves(mem, &v);		m_statNumPrecSolves = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumJtimesEvals(mem, &v);		m_statNumJacTimesEvals = static_cast<unsigned int>(v);
	// These are the evaluations CVODE itself spends on difference quotients in the linear solve;
	// those of the Jacobian and preconditioner objects are not included.
	v = 0; CVodeGetNumLinRhsEvals(mem, &v);		m_statNumRHSEvals = static_cast<unsigned int>(v);
}


void LESInterfaceIterative::writeStatisticsHeader(const ZEP::Path & logfilePath, bool doRestart) {
	openStatisticsFile(m_statsFileStream, logfilePath, "LES_iterative_stats.tsv", doRestart);
	// A restart adds no second title line; the rows simply go on in the opened stream.
	if (doRestart)
		return;
	std::ostream & o = *m_statsFileStream;
	o << std::right
	  << std::setw(25) << "Time\t"
	  << std::setw(10) << "NLIters\t"
	  << std::setw(10) << "NLCFails\t"
	  << std::setw(10) << "NPEvals\t"
	  << std::setw(10) << "NPSolve\t"
	  << std::setw(13) << "NJvEvals\t"
	  << std::setw(13) << "NRhsEvals" << std::endl;
}


void LESInterfaceIterative::writeStatistics(double t) {
	// The refresh comes before the stream check, so the counters are up to date for other readers
	// even when no statistics file is open.
	updateSUNDIALSStatistics();
	if (m_statsFileStream == nullptr)
		return;
	std::ostream & o = *m_statsFileStream;
	// The field width applies to the next item only and is therefore set again for each column,
	// whereas fixed notation and precision persist but do not affect the integer columns. The
	// order must match the header's.
	o << std::right << std::fixed << std::setprecision(10) << std::setw(25) << t
	  << '\t' << std::setw(10) << m_statNumLinIters
	  << '\t' << std::setw(10) << m_statNumConvFails
	  << '\t' << std::setw(10) << m_statNumPrecEvals
	  << '\t' << std::setw(10) << m_statNumPrecSolves
	  << '\t' << std::setw(13) << m_statNumJacTimesEvals
	  << '\t' << std::setw(13) << m_statNumRHSEvals << std::endl;
}


void LESInterfaceIterative::writeMetrics(double wallClockTime, std::ostream * metrics) {
	const char * const FUNC_ID = "[LESInterfaceIterative::writeMetrics]";
	updateSUNDIALSStatistics();
	const std::string unit = ZEP::Time::suitableTimeUnit(wallClockTime);
	// The timer sums are read once, so the messages and the metrics stream below show the same
	// values.
	const double tLsSolve = TimerSum(TIMER_FEVAL_LS_SOLVE);
	const double tJacRhs = TimerSum(TIMER_FEVAL_JACOBIAN_GENERATION);
	const double tJac = TimerSum(TIMER_JACOBIAN_GENERATION);
	const double tAtimes = TimerSum(TIMER_ATIMES);
	const double tPreRhs = TimerSum(TIMER_FEVAL_PRE_SETUP);
	const double tPreSetup = TimerSum(TIMER_PRE_SETUP);
	const double tPreSolve = TimerSum(TIMER_PRE_SOLVE);
	// Both counts come from the objects themselves, as CVODE does not see these evaluations.
	// Without the object the count is 0, and the line is still printed so that the report keeps
	// its shape.
	const unsigned int jacRhs = m_jacobian != nullptr ? m_jacobian->nRHSEvals() : 0;
	const unsigned int precRhs = m_precond != nullptr ? m_precond->nRHSEvals() : 0;

	sendCountLine("LES: Linear iterations                     =                          %1\n", m_statNumLinIters,
				  FUNC_ID);
	sendCountLine("LES: Linear convergence failures           =                          %1\n", m_statNumConvFails,
				  FUNC_ID);
	sendTimeLine("LES: Function evaluations (LS solve)       = %1 (%2 %%)  %3\n", tLsSolve, wallClockTime, unit,
				 m_statNumRHSEvals, FUNC_ID);
	sendTimeLine("LES: Function evaluations (Jacobian gen.)  = %1 (%2 %%)  %3\n", tJacRhs, wallClockTime, unit,
				 jacRhs, FUNC_ID);
	// There is no call counter for the assembly, hence the variant without a third value.
	sendTimed("LES: Jacobian matrix assembly time         = %1 (%2 %%)\n", tJac, wallClockTime, unit, FUNC_ID);
	sendTimeLine("LES: Matrix-vector multiplications         = %1 (%2 %%)  %3\n", tAtimes, wallClockTime, unit,
				 m_statNumJacTimesEvals, FUNC_ID);
	sendTimeLine("LES: Function evaluations (precond. setup) = %1 (%2 %%)  %3\n", tPreRhs, wallClockTime, unit,
				 precRhs, FUNC_ID);
	sendTimeLine("LES: Preconditioner setup                  = %1 (%2 %%)  %3\n", tPreSetup, wallClockTime, unit,
				 m_statNumPrecEvals, FUNC_ID);
	sendTimeLine("LES: Preconditioner solves                 = %1 (%2 %%)  %3\n", tPreSolve, wallClockTime, unit,
				 m_statNumPrecSolves, FUNC_ID);

	// The stream receives one key=value pair per line, with times as plain numbers from the
	// timers, not scaled to a unit as in the messages. Whoever reads the metrics depends on the
	// keys, so renaming one changes the output format.
	if (metrics != nullptr) {
		std::ostream & o = *metrics;
		o << "LESLinearIters=" << m_statNumLinIters << std::endl;
		o << "LESLinearConvFails=" << m_statNumConvFails << std::endl;
		o << "LESRHSEvals=" << m_statNumRHSEvals << std::endl;
		o << "LESTimeRHSEvals=" << tLsSolve << std::endl;
		o << "LESRHSEvalsJacGeneration=" << jacRhs << std::endl;
		o << "LESTimeRHSEvalsJacGeneration=" << tJacRhs << std::endl;
		o << "LESTimeJacAssembly=" << tJac << std::endl;
		o << "LESMatrixVectorMult=" << m_statNumJacTimesEvals << std::endl;
		o << "LESTimeMatrixVectorMult=" << tAtimes << std::endl;
		o << "LESRHSEvalsPreSetup=" << precRhs << std::endl;
		o << "LESTimeRHSEvalsPreSetup=" << tPreRhs << std::endl;
		o << "LESPreSetup=" << m_statNumPrecEvals << std::endl;
		o << "LESTimePreSetup=" << tPreSetup << std::endl;
		o << "LESPreSolves=" << m_statNumPrecSolves << std::endl;
		o << "LESTimePreSolves=" << tPreSolve << std::endl;
	}
}

} // namespace VELOX
