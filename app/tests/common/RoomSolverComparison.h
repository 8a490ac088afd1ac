#ifndef RoomSolverComparisonH
#define RoomSolverComparisonH

// Runs of the room model with a chosen linear solver, and the comparison of two such
// runs; shared by the solver comparison test and the room benchmark.

#include <functional>
#include <string>
#include <vector>

namespace MV {
	class Database;
	class MorvaneModelInterface;
}

namespace roomsolvers {

/*! Changes the demonstration room before its run (may throw ZEP::Exception). */
typedef std::function<void(MV::MorvaneModelInterface &, MV::Database &)> Configure;

/*! Six constructions (two outside walls, one with the demonstration window, four inside)
	of `layers` alternating concrete / insulation layers of 10 cm each; 4 layers give
	about 100 elements per construction. */
void makeHeavyRoom(MV::MorvaneModelInterface & m, MV::Database & db, int layers);

/*! What a run produced. */
struct RunResult {
	std::string				solver;			///< "coupled chains" or "KLU"
	unsigned int			states = 0;
	unsigned int			steps = 0;
	unsigned int			rhsEvals = 0;
	unsigned int			jacEvals = 0;
	unsigned int			newtonIters = 0;
	unsigned int			linSetups = 0;
	double					seconds = 0;	///< wall-clock time of the integration alone
	double					cpuSeconds = 0;	///< processor time of the integration (the thread's)
	double					heatingEnergy = 0;	///< J over the run
	double					coolingEnergy = 0;	///< J over the run
	double					degreeHours = 0;	///< DIN 4108-2 over-temperature degree hours, Kh, not rounded
	std::vector<double>		roomAirTemperature;	///< C, at every output hour
};

/*! Runs the demonstration room changed by `configure` from tStart to tEnd [s] through the
	solver framework with hourly outputs, the linear solver named lesSolverName ("" for
	the default choice) and the integrator's relative tolerance multiplied by
	relTolFactor. Throws ZEP::Exception. */
RunResult runRoom(const Configure & configure, const std::string & lesSolverName, double tStart, double tEnd,
				  double relTolFactor = 1.0);

/*! How far a run lies from a reference run. */
struct Deviation {
	double	steps = 0;			///< relative
	double	heating = 0;		///< relative to the larger energy (0 when both vanish)
	double	cooling = 0;		///< as heating
	double	degreeHours = 0;	///< as heating
	double	roomAirTemperature = 0;	///< K, largest hourly difference
	bool	sameHours = false;

	/*! Step counts within 0.5 %, energies and degree hours within 1e-5, hourly room air
		temperatures within 1e-3 K. */
	bool holds() const;
	/*! Every deviation within the limit of holds() or within factor times the same
		deviation of `noise`. */
	bool withinNoise(const Deviation & noise, double factor) const;
	std::string text() const;
};

Deviation compare(const RunResult & reference, const RunResult & other);
/*! The larger of each deviation. */
Deviation largest(const Deviation & a, const Deviation & b);

/*! How far KLU runs with the relative tolerance changed by 1 +- 1e-12 lie from the KLU run
	`klu`: the spread that the integration itself gives to a change in the last digits
	(its Newton and step decisions), against which another linear solver is judged. */
Deviation noise(const RunResult & klu, const Configure & configure, double tStart, double tEnd);

} // namespace roomsolvers

#endif // RoomSolverComparisonH
