// One simulated year of 1-D wall conduction (hourly outputs) with CVODE and
// the KLU, dense and band linear solvers.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_JacobianSparseCSR.h>
#include <VELOX_LESBand.h>
#include <VELOX_LESDense.h>
#include <VELOX_LESKLU.h>

#include "common/HeatConductionModel.h"

namespace {

enum Solver { KLU, DENSE, BAND };

const unsigned int N_CELLS = 200;
const double YEAR = 365 * 86400.0;

// Runs the whole year once per iteration, including the set-up of model, solver and integrator.
// The counters are overwritten each time and so describe the last run.
void integrateYear(benchmark::State & state, Solver kind) {
	ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(0);
	unsigned int steps = 0, rhs = 0, jacEvals = 0, jacRhs = 0, outputs = 0;
	for (auto _ : state) {
		HeatConductionModel model(N_CELLS, YEAR);
		std::unique_ptr<VELOX::LESInterface> les;
		std::unique_ptr<VELOX::JacobianSparseCSR> jac;
		if (kind == KLU) {
			std::vector<unsigned int> ia, ja;
			model.pattern(ia, ja);
			jac.reset(new VELOX::JacobianSparseCSR(N_CELLS, static_cast<unsigned int>(ja.size()), ia.data(),
												   ja.data()));
			les.reset(new VELOX::LESKLU);
		}
		else if (kind == DENSE) {
			les.reset(new VELOX::LESDense);
		}
		else {
			// In a 1-D wall a cell exchanges heat with its direct neighbours only, so one diagonal
			// on either side is enough.
			les.reset(new VELOX::LESBand(1, 1));
		}
		VELOX::IntegratorSundialsCVODE integ;
		integ.m_relTol = 1e-6;
		integ.m_absTol = 1e-6;
		integ.m_stopTime = YEAR;
		// The integrator gets plain pointers. Model, solver and Jacobian are declared before it
		// and thus outlive it. For dense and band the Jacobian is null.
		integ.init(&model, 0, model.y0(), les.get(), nullptr, jac.get());
		double tOut = 3600;
		double sum = 0;
		outputs = 0;
		while (integ.t() < YEAR) {
			if (integ.step() != 1) {
				state.SkipWithError("CVODE step failed");
				return;
			}
			// Steps have variable length, so one may pass several output times or none: from 3000
			// s to 11000 s it passes 3600, 7200 and 10800. The small tolerance catches a step
			// ending just short of an output time through rounding.
			for (; tOut <= integ.t() + 1e-8; tOut += 3600) {
				sum += integ.yOut(tOut)[0];
				++outputs;
			}
		}
		benchmark::DoNotOptimize(sum);
		steps = integ.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_STEPS);
		rhs = integ.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_RHSEVALS);
		// Has to come before the two solver counters are read. The cast below is unchecked, so
		// each solver selectable above must derive from LESInterfaceDirect.
		les->updateSUNDIALSStatistics();
		jacEvals = static_cast<VELOX::LESInterfaceDirect *>(les.get())->m_statNumJacEvals;
		jacRhs = les->m_statNumRHSEvals;
	}
	state.counters["Steps"] = steps;
	state.counters["RhsEvals"] = rhs;
	state.counters["JacEvals"] = jacEvals;
	state.counters["JacRhsEvals"] = jacRhs;
	state.counters["Outputs"] = outputs;
}

} // namespace

BENCHMARK_CAPTURE(integrateYear, KLU, KLU)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(integrateYear, Dense, DENSE)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(integrateYear, Band, BAND)->Unit(benchmark::kMillisecond)->Iterations(3);
