/*
 * Checks the heat and vapour balance of ConstructionSolver against closed solutions and hand-made
 * profiles. After init, a test fills the state vector with computeIC or by hand, has decompose
 * turn it into temperatures and humidities, and then calls computeDivergences, which sets the face
 * fluxes and writes the time derivatives. The later steps use what the earlier ones left in the
 * solver. For steady and transient runs, WallModel offers the same calls to the CVODE integrator.
 * Heat and vapour fluxes through the wall count positive from the far side towards the room.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_LESBand.h>
#include <VELOX_ModelInterface.h>

#include "MV_ConstructionSolver.h"
#include "MV_ConstructionType.h"
#include "MV_Material.h"
#include "MV_RoomConstruction.h"
#include "MV_VaporPressure.h"

namespace {

/*! Keeps the console quiet. */
class SilentHandler : public ZEP::MessageHandler {
public:
	SilentHandler() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~SilentHandler() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	void msg(const std::string &, ZEP::msg_type_t, const char *, int) override {}
};

// The values are the keys of Wall::materials and the ids in the layer lists.
enum MatId { CONCRETE = 1, INSULATION = 2, PCM = 3, PLAIN = 4, VAPOUR = 5 };

struct Wall {
	explicit Wall(const std::vector<double> & d, const std::vector<unsigned int> & ids) {
		ct.m_d = d;
		ct.m_materialIds = ids;
		rc.m_constructionType = &ct;
		materials[CONCRETE] = MV::Material("en:Concrete", 2.1, 2400, 1000);
		materials[INSULATION] = MV::Material("en:Insulation", 0.04, 30, 1500);
		// The board melts from 23 °C upwards; the round-trip test below shows a melting range of 3
		// K.
		MV::Material pcm("en:PCM board", 0.2, 800, 1500);
		pcm.m_HPCM = 180000;
		pcm.m_TPCMLow = 23;
		materials[PCM] = pcm;
		materials[PLAIN] = MV::Material("en:Plain", 1.0, 1000, 1000);
		MV::Material vap("en:Vapour", 1.0, 1000, 1000);
		vap.m_mu = 10;
		// Two points make a straight isotherm, w = 100 * phi, so a test can turn a humidity into a
		// moisture content by hand.
		vap.init({0, 1}, {0, 100});
		materials[VAPOUR] = vap;
	}
	void init(MV::ConstructionSolver & s, bool moisture = false) const { s.init(moisture, rc, materials); }
	MV::ConstructionType					ct;
	MV::RoomConstruction					rc;
	std::map<unsigned int, MV::Material>	materials;
};

/*! One wall between a far-side climate and a room of fixed temperature, the room-side
	convective flux formed as the room model does it. */
class WallModel : public VELOX::ModelInterface {
public:
	// The solver must have been initialised before, since m_n gives the size of the state vector.
	// There is one state per element, so this model suits a wall without moisture only; with it,
	// each element has two.
	WallModel(MV::ConstructionSolver & s, double T0, double Tout, double Troom, bool adiabaticRoomSide, double tEnd) :
		m_s(s), m_Tout(Tout), m_Troom(Troom), m_adiabatic(adiabaticRoomSide), m_tEnd(tEnd)
	{
		m_y0.resize(s.m_n);
		s.computeIC(T0, 0.5, m_y0.data());
	}
	unsigned int n() const override { return m_s.m_n; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1; }
	double tEnd() const override { return m_tEnd; }
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	// Temperatures are updated here and merely read in ydot, so ydot is valid only for the states
	// of the last setY.
	CalculationResult setY(const double * y) override { m_s.decompose(y); return CALCULATION_SUCCESS; }
	CalculationResult ydot(double * ydot) override {
		// Positive when the room heats the wall, which is opposite to the direction of the face
		// fluxes m_q.
		const double qRoom = m_adiabatic ? 0.0
			: (m_Troom - m_s.roomSurfaceTemperature()) / m_s.m_construction->m_Rsi;
		m_s.computeDivergences(qRoom, 0, 0, 0, 0, m_Tout, m_Troom, 0, 0, ydot);
		return CALCULATION_SUCCESS;
	}

	MV::ConstructionSolver &	m_s;
	std::vector<double>			m_y0;
	double						m_Tout;
	double						m_Troom;
	bool						m_adiabatic;
	double						m_tEnd;
	double						m_t = 0;
};

/*! Integrates with CVODE to tEnd; leaves the solver decomposed at the final states. */
void integrate(WallModel & model, double tEnd, double maxDt) {
	VELOX::IntegratorSundialsCVODE integ;
	// Each element exchanges heat with its two neighbours only, so one band on either side of the
	// diagonal holds the whole Jacobian.
	VELOX::LESBand les(1, 1);
	integ.m_relTol = 1e-10;
	// The states are energy densities in J/m3, for concrete at room temperature about 7e8, so 1e-3
	// is a tight bound.
	integ.m_absTol = 1e-3;
	integ.m_maxDt = maxDt;
	integ.m_stopTime = tEnd;
	integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	while (integ.t() < tEnd) {
		// A failed assertion leaves this function only, not the test that called it; the caller
		// goes on with its own checks.
		ASSERT_EQ(integ.step(), 1);
	}
	const double * y = integ.yOut(tEnd);
	std::vector<double> yEnd(y, y + model.n());
	// The integrator may have evaluated the model last at some other time or trial state. Setting
	// the final states and calling ydot once more makes the solver's temperatures and fluxes
	// belong to tEnd.
	model.setTime(tEnd);
	model.setY(yEnd.data());
	std::vector<double> ydot(model.n());
	model.ydot(ydot.data());
}

} // namespace


TEST(WallSolverTest, SaturationVapourPressure) {
	EXPECT_NEAR(MV::pSat(273.15), 610.7799961, 1e-9);
	EXPECT_EQ(MV::pSat(373.5), 109347);
	// 100 K and 127 K give the very same value: the curve is flat at its cold end.
	EXPECT_EQ(MV::pSat(100), 1.35e-15);
	EXPECT_EQ(MV::pSat(127), 1.35e-15);
	EXPECT_NEAR(MV::pSat(293.15), 2337, 2);
	EXPECT_NEAR(MV::pSat(263.15), 260, 1); // over ice
}


// After 300 days the wall has settled, so the flux must be U times the temperature difference and
// the same through each face. The layers add 0.15 / 2.1 = 0.071 and 0.08 / 0.04 = 2 m2K/W to the
// two surface resistances.
TEST(WallSolverTest, SteadyStateReproducesUValue) {
	SilentHandler quiet;
	struct Case { MV::RoomConstruction::Type type; double Tout; };
	const Case cases[] = {
		{MV::RoomConstruction::OUTSIDE, 263.15},
		// the zone temperature drives the far side, the outside arguments are ignored
		{MV::RoomConstruction::FIXED_TEMPERATURE, 1000.0}
	};
	for (const Case & c : cases) {
		Wall w({0.15, 0.08}, {CONCRETE, INSULATION});
		w.rc.m_type = c.type;
		w.rc.m_adjacentTemperature = 278.15;
		MV::ConstructionSolver s;
		w.init(s);
		const double Troom = 293.15;
		WallModel model(s, 283.15, c.Tout, Troom, false, 300 * 86400.0);
		integrate(model, 300 * 86400.0, 86400);

		const double Tfar = c.type == MV::RoomConstruction::OUTSIDE ? c.Tout : w.rc.m_adjacentTemperature;
		const double U = 1 / (w.rc.m_Rse + 0.15 / 2.1 + 0.08 / 0.04 + w.rc.m_Rsi);
		// Negative in both cases, as heat leaves the room: the difference is -30 K for the outside
		// wall and -15 K for the fixed zone.
		const double q = U * (Tfar - Troom);
		for (unsigned int j = 0; j <= s.m_n; ++j)
			ASSERT_NEAR(s.m_q[j], q, 1e-5 * std::fabs(q)) << "face " << j;
		EXPECT_NEAR(s.m_heatFluxOutside, q, 1e-5 * std::fabs(q));
		EXPECT_NEAR(s.outsideSurfaceTemperature(), Tfar - q * w.rc.m_Rse, 1e-4);
		EXPECT_NEAR(s.roomSurfaceTemperature(), Troom + q * w.rc.m_Rsi, 1e-4);
		// The room flux keeps the sign in which it was passed in, positive into the wall, hence
		// the minus.
		EXPECT_NEAR(-s.m_heatFluxRoomConvective, q, 1e-5 * std::fabs(q));
	}
}


TEST(WallSolverTest, TransientMatchesSemiInfiniteSolidWithSurfaceResistance) {
	SilentHandler quiet;
	// a thick concrete slab: within 6 h the heat front does not reach its far end
	Wall w({0.5}, {CONCRETE});
	MV::ConstructionSolver s;
	w.init(s);
	const double T0 = 283.15, Tinf = 303.15;
	// The diffusivity is 2.1 / 2.4e6 = 8.75e-7 m2/s. After 6 h sqrt(a * t) is 0.14 m, small enough
	// against the 0.5 m slab to treat it as endless.
	const double k = 2.1, a = 2.1 / (2400 * 1000.0), h = 1 / w.rc.m_Rse;
	for (double t : {3600.0, 6 * 3600.0}) {
		// Each time starts anew from T0. The room side is adiabatic, so the room temperature of 0
		// plays no part.
		WallModel model(s, T0, Tinf, 0, true, t);
		integrate(model, t, 600);
		const double sat = std::sqrt(a * t);
		// The textbook solution for a half-space heated through a surface resistance: 0 where the
		// solid still has T0, 1 where it has reached Tinf.
		auto theta = [&](double x) {
			const double xi = x / (2 * sat);
			return std::erfc(xi) - std::exp(h * x / k + h * h * a * t / (k * k)) * std::erfc(xi + h * sat / k);
		};
		for (const MV::Element & e : s.m_elements) {
			// Centres ascend, so the loop can stop at the first one beyond the half of the slab
			// that is compared.
			if (e.x > 0.25)
				break;
			EXPECT_NEAR(s.m_T[e.index], T0 + (Tinf - T0) * theta(e.x), 0.01) << "x = " << e.x << ", t = " << t;
		}
		const double Ts = T0 + (Tinf - T0) * theta(0);
		EXPECT_NEAR(s.outsideSurfaceTemperature(), Ts, 0.02);
		// The tolerance follows from the one above: 0.02 K times h = 25 W/m2K gives 0.5 W/m2.
		EXPECT_NEAR(s.m_heatFluxOutside, h * (Tinf - Ts), 0.5);
	}
}


TEST(WallSolverTest, PhaseChangeDecomposeRoundTrip) {
	Wall w({0.02, 0.05}, {PCM, CONCRETE});
	MV::ConstructionSolver s;
	SilentHandler quiet;
	w.init(s);
	const MV::Material & pcm = w.materials[PCM];
	const double TL = 23 + 273.15;
	std::vector<double> y(s.m_n);
	// The values lie below, at, inside and above the melting range from TL to TL + 3, with close
	// neighbours at both ends, where the inversion changes its branch.
	for (double T0 : {270.0, TL - 0.01, TL, TL + 0.3, TL + 1.5, TL + 2.99, TL + 3, TL + 3.01, 330.0}) {
		s.computeIC(T0, 0.5, y.data());
		// Clears the temperatures so that the values compared below can come from decompose alone.
		std::fill(s.m_T.begin(), s.m_T.end(), 0.0);
		s.decompose(y.data());
		for (unsigned int i = 0; i < s.m_n; ++i)
			ASSERT_NEAR(s.m_T[i], T0, 1e-9) << "T0 = " << T0 << ", element " << i;
	}
	// ordinary material: u = rho*c*T exactly; PCM in the middle of its range carries half the latent heat
	s.computeIC(TL + 1.5, 0.5, y.data());
	// 1.5 K into the 3 K range half of the latent heat is stored: 800 * 180000 / 2 = 7.2e7 J/m3 on
	// top of the sensible part. At TL + 4 below it is the full 1.44e8.
	EXPECT_DOUBLE_EQ(y[0], pcm.m_rho * pcm.m_cT * (TL + 1.5) + pcm.m_rho * pcm.m_HPCM / 2);
	EXPECT_EQ(y[s.m_n - 1], 2400 * 1000.0 * (TL + 1.5));
	s.computeIC(TL + 4, 0.5, y.data());
	EXPECT_DOUBLE_EQ(y[0], pcm.m_rho * pcm.m_cT * (TL + 4) + pcm.m_rho * pcm.m_HPCM);
}


TEST(WallSolverTest, UniformWallOnlyBoundariesDrive) {
	Wall w({0.05, 0.05}, {CONCRETE, INSULATION});
	MV::ConstructionSolver s;
	SilentHandler quiet;
	w.init(s);
	// The extra last entry is a marker that shows whether more than n derivatives are written.
	std::vector<double> y(s.m_n), ydot(s.m_n + 1, -999.0);
	s.computeIC(293.15, 0.5, y.data());
	s.decompose(y.data());
	s.computeDivergences(5.0, 2.0, 0, 0, 100.0, 283.15, 0, 0, 0, ydot.data());
	// Equal temperatures give exactly zero flux, also at the face between concrete and insulation.
	for (unsigned int j = 1; j < s.m_n; ++j)
		EXPECT_EQ(s.m_q[j], 0.0);
	const double qOut = (283.15 - 293.15) / 0.04;
	EXPECT_NEAR(s.m_heatFluxOutside, qOut, 1e-9);
	EXPECT_EQ(s.m_heatFluxOutsideRadiation, 100.0);
	// Convection gives -10 / 0.04 = -250 W/m2 and radiation adds 100, so -150 enters the first
	// element.
	EXPECT_NEAR(s.m_q[0], qOut + 100, 1e-9);
	// Convective 5 and radiative 2 both flow from the room into the wall, against the positive
	// direction. The last element therefore gains (0 - (-7)) / dx.
	EXPECT_EQ(s.m_q[s.m_n], -7.0);
	EXPECT_NEAR(ydot[0], (qOut + 100) / s.m_elements[0].dx, 1e-6);
	EXPECT_NEAR(ydot[s.m_n - 1], 7.0 / s.m_elements[s.m_n - 1].dx, 1e-9);
	for (unsigned int i = 1; i + 1 < s.m_n; ++i)
		EXPECT_EQ(ydot[i], 0.0);
	// without moisture exactly n derivatives are written
	EXPECT_EQ(ydot[s.m_n], -999.0);
	EXPECT_EQ(s.m_g[0], 0.0);
	EXPECT_EQ(s.m_vaporFluxOutside, 0.0);
}


TEST(WallSolverTest, FarSideBoundaryByConstructionType) {
	Wall w({0.05}, {CONCRETE});
	MV::ConstructionSolver s;
	SilentHandler quiet;
	w.init(s, false);
	std::vector<double> y(s.m_n), ydot(s.m_n);
	s.computeIC(293.15, 0.5, y.data());
	s.decompose(y.data());

	// inside: the far side sees the room air; climate arguments do not matter
	w.rc.m_type = MV::RoomConstruction::INSIDE;
	// The room air has the wall's temperature, so the flux is zero although 500 W/m2 of radiation
	// and 200 K outside are passed in. One kelvin more in the next call gives 1 / Rsi.
	s.computeDivergences(0, 0, 0, 0, 500.0, 200.0, 293.15, 9999, 0, ydot.data());
	EXPECT_EQ(s.m_heatFluxOutside, 0.0);
	EXPECT_EQ(s.m_heatFluxOutsideRadiation, 0.0);
	s.computeDivergences(0, 0, 0, 0, 500.0, 200.0, 294.15, 9999, 0, ydot.data());
	EXPECT_NEAR(s.m_heatFluxOutside, 1 / w.rc.m_Rsi, 1e-9);

	// fixed temperature: zoneT through R_ue
	w.rc.m_type = MV::RoomConstruction::FIXED_TEMPERATURE;
	w.rc.m_adjacentTemperature = 285.15;
	// The zone at 285.15 K is 8 K colder than the wall, whatever climate and room values are
	// passed.
	s.computeDivergences(0, 0, 0, 0, 500.0, 200.0, 400, 9999, 0, ydot.data());
	EXPECT_NEAR(s.m_heatFluxOutside, -8 / w.rc.m_Rse, 1e-9);
	EXPECT_EQ(s.m_heatFluxOutsideRadiation, 0.0);

	// an invalid type is refused before anything changes
	w.rc.m_type = static_cast<MV::RoomConstruction::Type>(3);
	// The type has to be checked before the first write: neither the derivatives nor the stored
	// fluxes may change when the call throws.
	std::vector<double> sentinel(s.m_n, 42.0);
	const double before = s.m_heatFluxOutside;
	try {
		s.computeDivergences(1, 1, 0, 0, 1, 1, 1, 1, 1, sentinel.data());
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid Construction Type!");
		EXPECT_STREQ(ex.location(), "[ConstructionSolver::computeDivergences]");
	}
	for (double v : sentinel)
		EXPECT_EQ(v, 42.0);
	EXPECT_EQ(s.m_heatFluxOutside, before);
}


TEST(WallSolverTest, HeatAndVapourFluxesOfLinearProfiles) {
	Wall w({0.1}, {VAPOUR});
	MV::ConstructionSolver s;
	SilentHandler quiet;
	w.init(s, true);
	const unsigned int n = s.m_n;
	const double T0 = 293.15;
	// With moisture the states are interleaved: energy density at 2 * i and moisture content at 2
	// * i + 1. The derivatives have the same order, plus one marker at the end.
	std::vector<double> y(2 * n), ydot(2 * n + 1, -999.0);
	s.computeIC(T0, 0.5, y.data());
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(y[2 * i + 1], 50.0, 1e-12); // w(0.5) of the linear isotherm

	// T falls by 100 K/m (lambda = 1: 100 W/m2), p_v by 10000 Pa/m through the layer
	for (unsigned int i = 0; i < n; ++i) {
		const double x = s.m_elements[i].x;
		y[2 * i] = MV::ConstructionSolver::energyDensity(w.materials[VAPOUR], T0 + 5 - 100 * x);
		// The isotherm read forwards: phi is vapour pressure over saturation pressure at the
		// element's temperature, and w is 100 * phi.
		y[2 * i + 1] = 100 * (1800 - 10000 * x) / MV::pSat(T0 + 5 - 100 * x);
	}
	s.decompose(y.data());
	EXPECT_NEAR(s.m_pv[0], 1800 - 10000 * s.m_elements[0].x, 1e-6);
	EXPECT_NEAR(s.m_phi[n - 1], (1800 - 10000 * s.m_elements[n - 1].x) / MV::pSat(s.m_T[n - 1]), 1e-12);
	// Humidity and vapour pressure at a surface are those of the outermost element, whereas the
	// temperature is extended to the surface itself, which is exact for a straight profile.
	EXPECT_EQ(s.roomSurfaceRelativeHumidity(), s.m_phi[n - 1]);
	EXPECT_EQ(s.roomSurfaceVaporPressure(), s.m_pv[n - 1]);
	EXPECT_EQ(s.outsideSurfaceVaporPressure(), s.m_pv[0]);
	EXPECT_NEAR(s.outsideSurfaceTemperature(), T0 + 5, 1e-9);
	EXPECT_NEAR(s.roomSurfaceTemperature(), T0 - 5, 1e-9);

	s.computeDivergences(0, 0, 3e-8, 0, 0, 283.15, 0, 1000.0, 0, ydot.data());
	// vapour permeability 2.662e-5 / (10 * 461.89 * 296.15) = 1.94607e-11 kg/(m s Pa)
	for (unsigned int j = 1; j < n; ++j) {
		EXPECT_NEAR(s.m_q[j], 100.0, 1e-7) << j;
		EXPECT_NEAR(s.m_g[j], 1.94607e-7, 0.00002e-7) << j;
	}
	// The first element holds about 1789 Pa against 1000 Pa outside, so the flux is negative:
	// vapour leaves the wall there.
	EXPECT_NEAR(s.m_vaporFluxOutside, 2e-7 * (1000.0 - s.m_pv[0]), 1e-15);
	EXPECT_EQ(s.m_g[0], s.m_vaporFluxOutside);
	EXPECT_EQ(s.m_vaporFluxRoom, -3e-8);
	EXPECT_EQ(s.m_g[n], -3e-8);
	// interleaved derivatives: interior elements of a linear profile stay put
	for (unsigned int i = 1; i + 1 < n; ++i) {
		// What enters an interior element also leaves it, so only the two boundary elements
		// change.
		EXPECT_NEAR(ydot[2 * i], 0, 1e-4);
		EXPECT_NEAR(ydot[2 * i + 1], 0, 1e-14);
	}
	EXPECT_NEAR(ydot[1], (s.m_g[0] - s.m_g[1]) / s.m_elements[0].dx, 1e-15);
	EXPECT_NEAR(ydot[2 * n - 1], (s.m_g[n - 1] + 3e-8) / s.m_elements[n - 1].dx, 1e-15);
	EXPECT_EQ(ydot[2 * n], -999.0);

	// fixed temperature zone: vapour pressure of zoneRH at zoneT
	w.rc.m_type = MV::RoomConstruction::FIXED_TEMPERATURE;
	// Changing the type after init is enough, as the solver reads the construction anew on each
	// call. The 1e6 Pa passed below must have no effect.
	w.rc.m_adjacentTemperature = 288.15;
	w.rc.m_adjacentRelativeHumidity = 0.6;
	s.computeDivergences(0, 0, 0, 0, 0, 0, 0, 1e6, 1e6, ydot.data());
	EXPECT_NEAR(s.m_vaporFluxOutside, 2e-7 * (0.6 * MV::pSat(288.15) - s.m_pv[0]), 1e-15);
}


TEST(WallSolverTest, CopiesShareConstructionAndMaterials) {
	Wall w({0.05}, {CONCRETE});
	MV::ConstructionSolver s;
	SilentHandler quiet;
	w.init(s);
	// The copy has its own states and fluxes but points to the same construction and materials, so
	// the Wall must outlive both solvers.
	MV::ConstructionSolver copy = s;
	EXPECT_EQ(copy.m_construction, &w.rc);
	EXPECT_EQ(copy.m_elements[0].material, &w.materials[CONCRETE]);
	std::vector<double> y(copy.m_n), ydot(copy.m_n);
	copy.computeIC(290, 0.5, y.data());
	copy.decompose(y.data());
	copy.computeDivergences(0, 0, 0, 0, 0, 280, 0, 0, 0, ydot.data());
	EXPECT_NEAR(copy.m_heatFluxOutside, -10 / 0.04, 1e-9);
}


TEST(WallSolverTest, TemperatureProfileLine) {
	Wall w({0.001}, {CONCRETE});
	MV::ConstructionSolver s;
	SilentHandler quiet;
	w.init(s);
	ASSERT_EQ(s.m_n, 3u);
	std::vector<double> y(3);
	s.computeIC(293.15, 0.5, y.data());
	s.decompose(y.data());
	std::ostringstream out;
	s.appendTemperatureProfile(out);
	// Temperatures are written in °C, 293.15 - 273.15 = 20, each right-aligned in 12 characters
	// and followed by a tab, the last one included.
	EXPECT_EQ(out.str(), "          20\t          20\t          20\t\n");
}
