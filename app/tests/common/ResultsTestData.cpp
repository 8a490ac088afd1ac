/*
 * Provides results for tests in two ways: series set by hand from functions of the output index,
 * or a run of the default room through the solver framework. The hand-made results start as zero
 * series of one common length, and the setters then overwrite single series. Flux setters
 * integrate over the stored time series, so a changed time series must be set before the fluxes,
 * as integrals already computed are not redone.
 */
#include "ResultsTestData.h"

#include <QDir>

#include <ZEP_Exception.h>

#include <Pavix_Directories.h>

#include "SolverControlFramework.h"

namespace resultstest {

void fillSeries(std::vector<double> & series, std::vector<double> & integral, const std::vector<double> & time,
				const Series & value)
{
	const std::size_t n = time.size();
	series.resize(n);
	integral.assign(n, 0.0);
	for (std::size_t i = 0; i < n; ++i) {
		// The integral starts at 0 and grows by one trapezoid per interval; 86400 turns days into
		// seconds. A constant 100 W over one hour adds 0.5 * 200 * (1 / 24) * 86400 = 360000 J.
		series[i] = value(i);
		if (i > 0)
			integral[i] = integral[i - 1] + 0.5 * (series[i - 1] + series[i]) * (time[i] - time[i - 1]) * 86400;
	}
}


SyntheticRun::SyntheticRun(std::size_t outputs) :
	m_outputs(&m_model),
	m_n(outputs)
{
	for (int k = 0; k < MV::OutputManager::NUM_SQ; ++k)
		m_outputs.m_stateSeries[k].assign(m_n, 0.0);
	for (std::size_t i = 0; i < m_n; ++i)
		m_outputs.m_stateSeries[MV::OutputManager::SQ_Time][i] = i / 24.0;
	for (int k = 0; k < MV::OutputManager::NUM_FQ; ++k) {
		m_outputs.m_fluxSeries[k].assign(m_n, 0.0);
		m_outputs.m_fluxIntegralSeries[k].assign(m_n, 0.0);
	}
	m_outputs.m_resultsComplete = true;
}


unsigned int SyntheticRun::addConstruction(double area, const QString & constructionName, double windowArea,
										   const QString & windowName, MV::RoomConstruction::Type type)
{
	MV::RoomConstruction c;
	c.m_area = area;
	c.m_windowArea = windowArea;
	c.m_type = type;
	if (!constructionName.isEmpty()) {
		m_constructionTypes.emplace_back();
		m_constructionTypes.back().setName("en", constructionName);
		c.m_constructionType = &m_constructionTypes.back();
	}
	if (!windowName.isEmpty()) {
		m_windowTypes.emplace_back(windowName, 0.3, 0.6, 1.3);
		m_windowTypes.back().setName("en", windowName);
		c.m_windowType = &m_windowTypes.back();
	}
	m_model.m_constructions.push_back(c);
	m_model.m_constructionCount = static_cast<std::uint32_t>(m_model.m_constructions.size());
	m_outputs.m_constructionCount = m_model.m_constructionCount;
	// Each kind gains one series per construction, which keeps the series index equal to the
	// returned construction index that setWallFlux expects.
	for (int k = 0; k < MV::OutputManager::NUM_WFQ; ++k) {
		m_outputs.m_wallFluxSeries[k].emplace_back(m_n, 0.0);
		m_outputs.m_wallFluxIntegralSeries[k].emplace_back(m_n, 0.0);
	}
	return m_model.m_constructionCount - 1;
}


void SyntheticRun::setState(int quantity, const Series & value) {
	std::vector<double> & s = m_outputs.m_stateSeries[quantity];
	for (std::size_t i = 0; i < s.size(); ++i)
		s[i] = value(i);
}


void SyntheticRun::setFlux(int quantity, const Series & value) {
	fillSeries(m_outputs.m_fluxSeries[quantity], m_outputs.m_fluxIntegralSeries[quantity],
			   m_outputs.m_stateSeries[MV::OutputManager::SQ_Time], value);
}


// The construction index is not range-checked; it must come from an earlier addConstruction.
void SyntheticRun::setWallFlux(int kind, unsigned int construction, const Series & value) {
	fillSeries(m_outputs.m_wallFluxSeries[kind][construction], m_outputs.m_wallFluxIntegralSeries[kind][construction],
			   m_outputs.m_stateSeries[MV::OutputManager::SQ_Time], value);
}

void runToEnd(MV::MorvaneModelInterface & m, const MV::Database & db, const QString & logDir) {
	m.initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
	m.init(db);
	// The stop time is taken from the initialised model and must be set before restart starts the
	// integration.
	m.m_integratorCVODE.m_stopTime = m.tEnd();
	VELOX::SolverControlFramework fw;
	fw.setModel(&m);
	fw.setOutputScheduler(&m);
	fw.m_logDirectory = ZEP::Path(logDir.toStdString());
	fw.restart(0);
}


std::unique_ptr<DemonstrationRun> runDemonstrationRoom(unsigned int days, bool moistureBalance,
													   const QString & logDir, const QString & resultsDir,
													   const std::function<void(MV::Room &)> & prepare)
{
	std::unique_ptr<DemonstrationRun> run(new DemonstrationRun);
	MV::MorvaneModelInterface & m = run->m_model;
	try {
		run->m_db.init();
		m.m_room.m_moistureBalanceEnabled = moistureBalance;
		m.m_room.m_simulationEndTime = days * 86400.0;
		// Called after the end time and moisture switch are set, so prepare can override both; a
		// ZEP::Exception it throws ends up in m_error like a failed run.
		if (prepare)
			prepare(m.m_room);
		QDir().mkpath(logDir);
		runToEnd(m, run->m_db, logDir);
	}
	catch (ZEP::Exception & ex) {
		// The caller still gets an object, but its results are neither aggregated nor written, so
		// m_error has to be checked first.
		run->m_error = ex.msgStack();
		return run;
	}
	m.m_outputManager.m_resultsComplete = true;
	m.m_outputManager.updateAggregatedOutputs();
	if (!resultsDir.isEmpty())
		m.m_outputManager.writeOutputFiles(resultsDir);
	return run;
}

} // namespace resultstest
