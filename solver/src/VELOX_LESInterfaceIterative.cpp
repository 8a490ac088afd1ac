#include "VELOX_LESInterfaceIterative.h"

#include <iomanip>
#include <ostream>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>

#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_JacobianInterface.h"
#include "VELOX_PrecondInterface.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

namespace {

void sendTimed(const char * text, double T, double wallClockTime, const std::string & unit, const char * fid) {
	ZEP::ZEP_Message(ZEP::FormatString(text)
					 .arg(ZEP::Time::format_time_difference(T, unit, true), 13)
					 .arg(T / wallClockTime * 100, 5, 'f', 2, ' '),
					 ZEP::MT_PROGRESS, fid, 1);
}

void sendTimedCount(const char * text, double T, double wallClockTime, const std::string & unit,
					unsigned int count, const char * fid)
{
	ZEP::ZEP_Message(ZEP::FormatString(text)
					 .arg(ZEP::Time::format_time_difference(T, unit, true), 13)
					 .arg(T / wallClockTime * 100, 5, 'f', 2, ' ')
					 .arg(count, 8),
					 ZEP::MT_PROGRESS, fid, 1);
}

} // namespace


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


void LESInterfaceIterative::updateSUNDIALSStatistics() {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode == nullptr || cvode->cvodeMem() == nullptr)
		return;
	void * mem = cvode->cvodeMem();
	long int v = 0;
	CVodeGetNumLinIters(mem, &v);		m_statNumLinIters = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumLinConvFails(mem, &v);	m_statNumConvFails = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumPrecEvals(mem, &v);		m_statNumPrecEvals = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumPrecSolves(mem, &v);		m_statNumPrecSolves = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumJtimesEvals(mem, &v);		m_statNumJacTimesEvals = static_cast<unsigned int>(v);
	v = 0; CVodeGetNumLinRhsEvals(mem, &v);		m_statNumRHSEvals = static_cast<unsigned int>(v);
}


void LESInterfaceIterative::writeStatisticsHeader(const ZEP::Path & logfilePath, bool doRestart) {
	delete m_statsFileStream;
	m_statsFileStream = nullptr;
	std::ios_base::openmode mode = doRestart ? std::ios_base::app : std::ios_base::trunc;
	m_statsFileStream = ZEP::create_ofstream(logfilePath / "LES_iterative_stats.tsv", mode);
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
	updateSUNDIALSStatistics();
	if (m_statsFileStream == nullptr)
		return;
	std::ostream & o = *m_statsFileStream;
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
	const double tLsSolve = TimerSum(TIMER_FEVAL_LS_SOLVE);
	const double tJacRhs = TimerSum(TIMER_FEVAL_JACOBIAN_GENERATION);
	const double tJac = TimerSum(TIMER_JACOBIAN_GENERATION);
	const double tAtimes = TimerSum(TIMER_ATIMES);
	const double tPreRhs = TimerSum(TIMER_FEVAL_PRE_SETUP);
	const double tPreSetup = TimerSum(TIMER_PRE_SETUP);
	const double tPreSolve = TimerSum(TIMER_PRE_SOLVE);
	const unsigned int jacRhs = m_jacobian != nullptr ? m_jacobian->nRHSEvals() : 0;
	const unsigned int precRhs = m_precond != nullptr ? m_precond->nRHSEvals() : 0;

	ZEP::ZEP_Message(ZEP::FormatString("LES: Linear iterations                     =                          %1\n")
					 .arg(m_statNumLinIters, 8), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("LES: Linear convergence failures           =                          %1\n")
					 .arg(m_statNumConvFails, 8), ZEP::MT_PROGRESS, FUNC_ID, 1);
	sendTimedCount("LES: Function evaluations (LS solve)       = %1 (%2 %%)  %3\n", tLsSolve, wallClockTime, unit,
				   m_statNumRHSEvals, FUNC_ID);
	sendTimedCount("LES: Function evaluations (Jacobian gen.)  = %1 (%2 %%)  %3\n", tJacRhs, wallClockTime, unit,
				   jacRhs, FUNC_ID);
	sendTimed("LES: Jacobian matrix assembly time         = %1 (%2 %%)\n", tJac, wallClockTime, unit, FUNC_ID);
	sendTimedCount("LES: Matrix-vector multiplications         = %1 (%2 %%)  %3\n", tAtimes, wallClockTime, unit,
				   m_statNumJacTimesEvals, FUNC_ID);
	sendTimedCount("LES: Function evaluations (precond. setup) = %1 (%2 %%)  %3\n", tPreRhs, wallClockTime, unit,
				   precRhs, FUNC_ID);
	sendTimedCount("LES: Preconditioner setup                  = %1 (%2 %%)  %3\n", tPreSetup, wallClockTime, unit,
				   m_statNumPrecEvals, FUNC_ID);
	sendTimedCount("LES: Preconditioner solves                 = %1 (%2 %%)  %3\n", tPreSolve, wallClockTime, unit,
				   m_statNumPrecSolves, FUNC_ID);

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
