#ifndef ResultsTestDataH
#define ResultsTestDataH

// Hand-made results for the tests of the result plots, the summary and the heat-flow
// balance: a model with chosen constructions and an output manager whose series are
// set one by one, every other series holding zeros.

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>
#include <MV_RoomConstruction.h>
#include <MV_WindowType.h>

namespace resultstest {

/*! Value of a series at output i (time i / 24 d). */
using Series = std::function<double(std::size_t)>;

/*! Sets series to value at each output of time (d) and integral to its cumulative integral
	(J for W, trapezoid rule). */
void fillSeries(std::vector<double> & series, std::vector<double> & integral, const std::vector<double> & time,
				const Series & value);

/*! Complete results of n hourly outputs (time 0 to (n - 1) / 24 d), all values zero. */
class SyntheticRun {
public:
	explicit SyntheticRun(std::size_t outputs = 8761);

	SyntheticRun(const SyntheticRun &) = delete;
	SyntheticRun & operator=(const SyntheticRun &) = delete;

	/*! Appends a construction with zero series; an empty name leaves its construction type
		(or window type) unset, a window name gives it a window. Returns its index. */
	unsigned int addConstruction(double area, const QString & constructionName = QString(), double windowArea = 0,
								 const QString & windowName = QString(),
								 MV::RoomConstruction::Type type = MV::RoomConstruction::OUTSIDE);

	/*! Sets a state series. */
	void setState(int quantity, const Series & value);
	/*! Sets a room flux series (W) and its cumulative integral (J, trapezoid rule). */
	void setFlux(int quantity, const Series & value);
	/*! Sets a per-construction flux series (W/m2) and its cumulative integral (J/m2). */
	void setWallFlux(int kind, unsigned int construction, const Series & value);

	MV::MorvaneModel		m_model;
	MV::OutputManager		m_outputs;

private:
	std::size_t						m_n;
	// stable addresses for the constructions' pointers
	std::list<MV::ConstructionType>	m_constructionTypes;
	std::list<MV::WindowType>		m_windowTypes;
};

/*! The demonstration room (the default room) simulated with the built-in databases and the
	standard climate by the solver framework, as the main window runs it. */
struct DemonstrationRun {
	MV::Database				m_db;		// must outlive the model
	MV::MorvaneModelInterface	m_model;
	/*! Empty when the run succeeded, else what failed. */
	std::string					m_error;
};

/*! Initialises m with the standard climate and db and runs it to its end, as the main window
	does, with the solver statistics in logDir; a failure throws ZEP::Exception. */
void runToEnd(MV::MorvaneModelInterface & m, const MV::Database & db, const QString & logDir);

/*! Runs the first days of the year and aggregates the results (marked complete), with the
	moisture balance when asked. prepare, when given, changes the room before the climate is read.
	The result files go into resultsDir when it is not empty; solver statistics into logDir. */
std::unique_ptr<DemonstrationRun> runDemonstrationRoom(unsigned int days, bool moistureBalance,
													   const QString & logDir, const QString & resultsDir,
													   const std::function<void(MV::Room &)> & prepare = nullptr);

} // namespace resultstest

#endif // ResultsTestDataH
