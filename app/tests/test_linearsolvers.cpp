// The room's default linear solver (the wall chains eliminated onto the room node)
// against KLU on the same Jacobian: the same run, within the integrator's tolerances.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <ZEP_Exception.h>

#include <Pavix_Directories.h>

#include <VELOX_CoupledChains.h>
#include <VELOX_JacobianSparseCSR.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "../../solver/tests/common/DenseReference.h"

#include "../../model/tests/DatabaseTestUtils.h"
#include "common/RoomSolverComparison.h"

namespace {

const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

/*! The figures of a run besides its step count and hourly room air temperatures. */
enum Figures {
	HEATING			= 1,
	COOLING			= 2,
	DEGREE_HOURS	= 4
};

// The integration itself spreads results: KLU runs whose relative tolerance differs in the
// twelfth digit differ by up to a few per cent in their step counts over days and by
// tenths of a kelvin in single hours over a year (a Newton or step decision goes the
// other way, a control switches an hour later). The solvers must agree within the
// limits of the comparison or within five times that spread. Only the figures the case
// produces are compared: a figure that is zero in both runs agrees whatever the solver does.
void expectSameRun(const roomsolvers::Configure & configure, double tStart, double days, int figures) {
	dbtest::CapturingHandler msgs;
	const double tEnd = tStart + days * 86400;
	roomsolvers::RunResult klu, chains;
	roomsolvers::Deviation spread;
	try {
		klu = roomsolvers::runRoom(configure, "KLU", tStart, tEnd);
		chains = roomsolvers::runRoom(configure, "", tStart, tEnd);
		spread = roomsolvers::noise(klu, configure, tStart, tEnd);
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	ASSERT_EQ(klu.solver, "KLU");
	ASSERT_EQ(chains.solver, "coupled chains");
	EXPECT_EQ(chains.states, klu.states);
	EXPECT_EQ(chains.roomAirTemperature.size(), static_cast<std::size_t>(days * 24 + 1));
	roomsolvers::Deviation d = roomsolvers::compare(klu, chains);
	const struct {
		int				figure;
		const char *	name;
		double			value;
		double &		deviation;
		double &		noise;
	} figureChecks[] = {
		{ HEATING, "heating energy", klu.heatingEnergy, d.heating, spread.heating },
		{ COOLING, "cooling energy", klu.coolingEnergy, d.cooling, spread.cooling },
		{ DEGREE_HOURS, "degree hours", klu.degreeHours, d.degreeHours, spread.degreeHours }
	};
	for (const auto & f : figureChecks) {
		if (figures & f.figure)
			EXPECT_NE(f.value, 0) << "the case has no " << f.name;
		else
			f.deviation = f.noise = 0;
	}
	EXPECT_TRUE(d.withinNoise(spread, 5)) << "coupled chains against KLU: " << d.text()
										   << "\nKLU against itself: " << spread.text();
	EXPECT_EQ(msgs.count(ZEP::MT_ERROR), 0);
}

} // namespace


TEST(RoomLinearSolvers, DemonstrationRoomInWinter) {
	expectSameRun(roomsolvers::Configure(), 0, 10, HEATING);
}


TEST(RoomLinearSolvers, DemonstrationRoomInSummer) {
	// cooling towards 23 C by day, heating towards 20 C in cool nights
	expectSameRun([](MV::MorvaneModelInterface & m, MV::Database &) {
		MV::CoolingModel & cooling = m.m_room.m_coolingModel;
		cooling.m_modelType = MV::CoolingModel::SIMPLE;
		cooling.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
		cooling.m_setpointSchedule.m_constantValue = 23;
	}, 190 * 86400.0, 10, HEATING | COOLING);
}


TEST(RoomLinearSolvers, HeavyRooms) {
	// two layers of concrete and insulation warm up over 26 C, four do not
	for (int layers : {2, 4}) {
		SCOPED_TRACE(std::to_string(layers) + " layers");
		expectSameRun([layers](MV::MorvaneModelInterface & m, MV::Database & db) {
			roomsolvers::makeHeavyRoom(m, db, layers);
		}, 190 * 86400.0, 5, layers == 2 ? HEATING | DEGREE_HOURS : HEATING);
	}
}


TEST(RoomLinearSolvers, SolvesTheRoomsNewtonMatrixExactly) {
	dbtest::CapturingHandler msgs;
	for (int layers : {0, 4}) {
		SCOPED_TRACE(layers == 0 ? std::string("demonstration room") : std::to_string(layers) + " layers");
		MV::Database db;
		db.init();
		MV::MorvaneModelInterface m;
		try {
			if (layers > 0)
				roomsolvers::makeHeavyRoom(m, db, layers);
			m.initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
			m.init(db);
		}
		catch (ZEP::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		// the Jacobian the solver framework gets, at the start and one day on
		VELOX::JacobianSparseCSR * jac = dynamic_cast<VELOX::JacobianSparseCSR *>(m.jacobianInterface());
		ASSERT_NE(jac, nullptr);
		jac->init(&m);
		const unsigned int n = m.n();
		const std::vector<double> y(m.y0(), m.y0() + n);
		std::vector<double> f(n);
		m.setTime(86400);
		m.setY(y.data());
		m.ydot(f.data());
		jac->setup(86400, y.data(), f.data(), nullptr, 0);
		VELOX::CoupledChains c;
		ASSERT_TRUE(c.analyse(n, jac->m_ia.data(), jac->m_ja.data()));
		EXPECT_EQ(c.couplingCount(), 1u);	// the room node
		EXPECT_EQ(c.couplingUnknowns()[0], n - 1);
		EXPECT_EQ(c.chainCount(), static_cast<unsigned int>(m.m_room.m_constructions.size()));
		for (double gamma : {1.0, 600.0, 3600.0}) {
			SCOPED_TRACE("gamma " + std::to_string(gamma));
			// M = I - gamma J, as CVODE forms it
			std::vector<double> values(jac->data(), jac->data() + jac->dataSize());
			testref::Dense M(n);
			for (unsigned int i = 0; i < n; ++i) {
				for (unsigned int k = jac->m_ia[i]; k < jac->m_ia[i + 1]; ++k) {
					values[k] *= -gamma;
					if (jac->m_ja[k] == i)
						values[k] += 1;
					M(i, jac->m_ja[k]) = values[k];
				}
			}
			ASSERT_EQ(c.factor(values.data()), 0);
			std::vector<double> b(n);
			for (unsigned int i = 0; i < n; ++i)
				b[i] = std::cos(0.3 * i) * (i + 1 == n ? 10 : 1);
			const std::vector<double> expected = testref::solve(M, b);
			std::vector<double> x = b;
			c.solve(x.data());
			double scale = 0;
			for (double v : expected)
				scale = std::max(scale, std::fabs(v));
			for (unsigned int i = 0; i < n; ++i)
				ASSERT_NEAR(x[i], expected[i], 1e-12 * scale) << "unknown " << i;
			// the same matrix formed inside the factorisation from the Jacobian's values
			ASSERT_EQ(c.factor(jac->data(), -gamma, 1.0), 0);
			x = b;
			c.solve(x.data());
			for (unsigned int i = 0; i < n; ++i)
				ASSERT_NEAR(x[i], expected[i], 1e-12 * scale) << "unknown " << i;
		}
	}
}
