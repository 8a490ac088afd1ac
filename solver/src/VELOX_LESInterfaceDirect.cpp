/*
 * Reports the work of the direct linear solvers from two sources: running counters queried from
 * CVODE and summed timers. Both the statistics row and the closing metrics first refresh the
 * counters through the virtual updateSUNDIALSStatistics(), so a derived solver that counts
 * differently changes both outputs by overriding that one method. The header call has to come
 * before the first row, because it opens the stream that the rows go to.
 */
#include "VELOX_LESInterfaceDirect.h"

#include <iomanip>
#include <ostream>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_SolverUtils.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

LESInterfaceDirect::LESInterfaceDirect() :
	m_statNumJacEvals(0)
{
}


void LESInterfaceDirect::updateSUNDIALSStatistics() {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	// With another integrator, or before CVODE's memory exists, the counters keep the values they
	// have.
	if (cvode == nullptr || cvode->cvodeMem() == nullptr)
		return;
	long int v = 0;
	CVodeGetNumJacEvals(cvode->cvodeMem(), &v);
	m_statNumJacEvals = static_cast<unsigned int>(v);
	// Cleared between queries, so that a query that fails yields 0 and not the preceding counter.
	v = 0;
	CVodeGetNumLinRhsEvals(cvode->cvodeMem(), &v);
	m_statNumRHSEvals = static_cast<unsigned int>(v);
}


void LESInterfaceDirect::writeStatisticsHeader(const ZEP::Path & logfilePath, bool doRestart) {
	openStatisticsFile(m_statsFileStream, logfilePath, "LES_direct_stats.tsv", doRestart);
	// On a restart the stream is opened but the column titles are not written again.
	if (doRestart)
		return;
	std::ostream & o = *m_statsFileStream;
	o << std::right << std::setw(25) << "Time\t" << std::setw(13) << "NJacEvals\t" << std::setw(13) << "NRhsEvals"
	  << std::endl;
}


void LESInterfaceDirect::writeStatistics(double t) {
	if (m_statsFileStream == nullptr)
		throw ZEP::Exception("Statistics file is not open, call writeStatisticsHeader() first.",
							 "[LESInterfaceDirect::writeStatistics]");
	updateSUNDIALSStatistics();
	StatisticsRow row;
	// The column order has to match the titles in writeStatisticsHeader().
	row.fixed(t, 25, 10).character('\t').integer(m_statNumJacEvals, 13).character('\t')
	   .integer(m_statNumRHSEvals, 13).character('\n');
	row.writeTo(*m_statsFileStream);
	// Flushing after each row makes finished rows readable while the run is still going on.
	m_statsFileStream->flush();
}


void LESInterfaceDirect::writeMetrics(double wallClockTime, std::ostream * metricsStream) {
	const char * const FUNC_ID = "[LESInterfaceDirect::writeMetrics]";
	updateSUNDIALSStatistics();
	const std::string unit = ZEP::Time::suitableTimeUnit(wallClockTime);
	const double tFact = TimerSum(TIMER_JACOBIAN_FACTORIZATION);
	const double tRhs = TimerSum(TIMER_FEVAL_JACOBIAN_GENERATION);

	// The number of setups is not kept as a member; it is asked for here and stays 0 without a
	// CVODE integrator.
	unsigned int nSetups = 0;
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr && cvode->cvodeMem() != nullptr) {
		long int v = 0;
		CVodeGetNumLinSolvSetups(cvode->cvodeMem(), &v);
		nSetups = static_cast<unsigned int>(v);
	}

	ZEP::ZEP_Message(ZEP::FormatString("LES: Jacobian matrix evaluations           =                          %1\n")
					 .arg(m_statNumJacEvals, 8), ZEP::MT_PROGRESS, FUNC_ID, 1);
	// The share is relative to the whole run: 5 s of factorisation in a 20 s run gives 5 / 20 *
	// 100 = 25.00.
	ZEP::ZEP_Message(ZEP::FormatString("LES: Matrix factorization                  = %1 (%2 %%)  %3\n")
					 .arg(ZEP::Time::format_time_difference(tFact, unit, true), 13)
					 .arg(tFact / wallClockTime * 100, 5, 'f', 2, ' ')
					 .arg(nSetups, 8), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("LES: Function evaluation (Jacobian gen.)   = %1 (%2 %%)  %3\n")
					 .arg(ZEP::Time::format_time_difference(tRhs, unit, true), 13)
					 .arg(tRhs / wallClockTime * 100, 5, 'f', 2, ' ')
					 .arg(m_statNumRHSEvals, 8), ZEP::MT_PROGRESS, FUNC_ID, 1);

	if (metricsStream != nullptr) {
		std::ostream & o = *metricsStream;
		o << "LESSetups=" << nSetups << std::endl;
		o << "LESJacEvals=" << m_statNumJacEvals << std::endl;
		o << "LESTimeJacEvals=" << tFact << std::endl;
		o << "LESRHSEvals=" << m_statNumRHSEvals << std::endl;
		o << "LESTimeRHSEvals=" << tRhs << std::endl;
	}
}

} // namespace VELOX
