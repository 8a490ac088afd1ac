// The detailed room model against references of its own: an outside surface's Stefan-Boltzmann
// balance, the hemispherical mean of an angle table, the long-wave exchange of a closed room,
// where the transmitted sun goes, the diffuse view factor past an overhang, the energy balance
// of a year, the log line and the solver's structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <ZEP_Constants.h>

#include <ARO_ClimateDataLoader.h>
#include <ARO_SkyRadiation.h>

#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_LESCoupledChains.h>

#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_DetailedRoomModel.h"
#include "MV_Material.h"
#include "MV_MorvaneModelInterface.h"
#include "MV_StructuralShading.h"
#include "MV_WindowType.h"
#include "RoomModelTestUtils.h"

namespace {

using roomtest::CONCRETE;
using roomtest::CT_WALL;
using roomtest::WIN;
const unsigned int LIGHT = 2;
const unsigned int CT_LIGHT = 12;
const double SIGMA = 5.67e-8;
const double EPS = 0.9;
const double K = 273.15;

/*! Concrete, a light board, a 20 cm concrete wall, a 2 cm board and a window with an angle table. */
MV::Database makeDatabase() {
	MV::Database db = roomtest::makeWallDatabase();
	MV::Material board("en:Board", 0.1, 100, 1000);
	board.init({0, 1}, {0, 10});
	db.m_materials[LIGHT] = board;
	MV::ConstructionType ct;
	ct.m_d = {0.02};
	ct.m_materialIds = {LIGHT};
	db.m_constructions[CT_LIGHT] = ct;
	MV::WindowType & w = db.m_windows[WIN];
	w.m_relativeSHGC.setValues({0, 40, 60, 80, 90}, {1, 0.97, 0.85, 0.3, 0});
	return db;
}

/*! Bare room with the detailed model and a constant climate: air temperature Ta [C], sky
	radiation L [W/m2] (the climate file's counter radiation), direct normal and diffuse
	horizontal radiation. */
void setupDetailedRoom(MV::MorvaneModel & m, double Ta, double L, double Idir = 0, double Idiff = 0) {
	roomtest::setupBareRoom(m, 15, 3);
	m.m_room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	cl.m_data[ARO::ClimateDataLoader::TEMPERATURE].assign(8760, Ta);
	cl.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY].assign(8760, 60);
	cl.m_data[ARO::ClimateDataLoader::LONGWAVE_COUNTER_RADIATION].assign(8760, L);
	cl.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION].assign(8760, Idir);
	cl.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION].assign(8760, Idiff);
}

MV::RoomConstruction construction(unsigned int type, MV::RoomConstruction::Type kind, double area,
								  double inclination = 90, double orientation = 180)
{
	MV::RoomConstruction c;
	c.m_constructionId = type;
	c.m_type = kind;
	c.m_area = area;
	c.m_inclination = inclination;
	c.m_orientation = orientation;
	return c;
}

/*! Integrates with CVODE to tEnd, stopping at every full hour; after each step quad(weight *
	step) at three Gauss points of the step with the model set to the interpolated state. */
bool integrate(MV::MorvaneModelInterface & m, double tEnd, const std::function<void(double)> & quad = nullptr) {
	VELOX::IntegratorSundialsCVODE & integ = m.m_integratorCVODE;
	integ.m_stopTime = std::min(3600.0, tEnd);
	integ.init(&m, m.t0(), m.y0(), m.lesInterface(), m.preconditionerInterface(), m.jacobianInterface());
	const double g = std::sqrt(0.6);
	const double nodes[3] = {0.5 * (1 - g), 0.5, 0.5 * (1 + g)};
	const double weights[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
	double tLast = m.t0();
	unsigned long steps = 0;
	while (tLast < tEnd) {
		if (integ.step() != 1 || ++steps > 200 * tEnd / 3600) {
			ADD_FAILURE() << "integration failed at t = " << tLast << " s after " << steps << " steps";
			return false;
		}
		const double t = integ.t();
		if (quad)
			for (int k = 0; k < 3; ++k) {
				const double tau = tLast + nodes[k] * (t - tLast);
				m.setTime(tau);
				m.setY(integ.yOut(tau));
				quad(weights[k] * (t - tLast));
			}
		m.stepCompleted(t, integ.yOut(t));
		if (t >= integ.m_stopTime)
			integ.m_stopTime = std::min(integ.m_stopTime + 3600, tEnd);
		tLast = t;
	}
	m.setTime(tEnd);
	m.setY(integ.yOut(tEnd));
	return true;
}

/*! Root of f on [a, b] by bisection (f(a), f(b) of opposite sign). */
double bisect(const std::function<double(double)> & f, double a, double b) {
	double fa = f(a);
	for (int i = 0; i < 200; ++i) {
		const double c = 0.5 * (a + b);
		const double fc = f(c);
		if ((fc < 0) == (fa < 0)) {
			a = c;
			fa = fc;
		}
		else
			b = c;
	}
	return 0.5 * (a + b);
}

/*! Sets every wall element to the temperature of its wall (K), the room air to Tr. */
void setTemperatures(MV::MorvaneModel & m, const std::vector<double> & wallT, double Tr, std::vector<double> & y) {
	y = m.m_y;
	for (unsigned int i = 0; i < m.m_constructionCount; ++i) {
		MV::ConstructionSolver & s = m.m_constructionSolvers[i];
		for (unsigned int e = 0; e < s.m_n; ++e)
			y[m.m_wallStateOffsets[i] + e] = MV::ConstructionSolver::energyDensity(*s.m_elements[e].material, wallT[i]);
	}
	y[m.m_n - 1] = m.m_room.volume() * ZEP::RHO_AIR * ZEP::C_AIR * Tr;
}

} // namespace


// A room whose one construction is its only way out: at steady state the internal load Q
// leaves through the wall's outside surface by convection and long-wave radiation with the
// sky (at L = sigma T_sky^4) and the surroundings at the air temperature, in the shares the
// surface's inclination gives: the sky view factor F = (1 + cos) / 2, of which Walton's
// beta = sqrt(F) radiates at the sky temperature (Walton, NBSIR 83-2655, 1983). The surface temperature
// that balances this by Stefan-Boltzmann's
// law, found by bisection, is the model's; the room air follows through the wall and the room
// side's convective part (a single surface exchanges no radiation with itself).
TEST(DetailedRoomModel, OutsideSurfaceAtSteadyStateObeysStefanBoltzmann) {
	roomtest::RecordingHandler q;
	const MV::Database db = makeDatabase();
	struct Case { const char * name; double inclination; double Ta, L, Q; } cases[] = {
		{"roof under a cold sky", 0, -5, 220, 300},
		{"wall under a cold sky", 90, -5, 220, 300},
		{"roof of 45 deg under a cold sky", 45, -5, 220, 300},
		{"wall facing down: ground only", 180, 10, 150, 300},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MV::MorvaneModelInterface m;
		setupDetailedRoom(m, c.Ta, c.L);
		const double A = 12;
		MV::RoomConstruction roof = construction(CT_LIGHT, MV::RoomConstruction::OUTSIDE, A, c.inclination);
		roof.m_Rse = 0.04;
		roof.m_Rsi = 0.10;
		m.m_room.m_constructions = {roof};
		m.m_room.m_userLoads.m_equipmentLoadSchedule.m_constantValue = c.Q / m.m_room.m_area;
		m.init(db);
		ASSERT_TRUE(integrate(m, 8 * 86400.0));

		const double Ta = c.Ta + K;
		const double F = 0.5 * (1 + std::cos(c.inclination * ZEP::DEG2RAD));
		const double Fsky = F * std::sqrt(F);
		const double hce = 1 / 0.04 - EPS * 4 * SIGMA * std::pow(283.15, 3);
		const double q = c.Q / A;
		const double Tse = bisect([&](double T) {
			return hce * (T - Ta) + EPS * (SIGMA * std::pow(T, 4) - Fsky * c.L - (1 - Fsky) * SIGMA * std::pow(Ta, 4)) - q;
		}, 150, 400);
		const MV::ConstructionSolver & s = m.m_constructionSolvers[0];
		EXPECT_NEAR(s.outsideSurfaceTemperature(), Tse, 2e-3);
		const double hci = 1 / 0.10 - EPS * 4 * SIGMA * std::pow(293.15, 3);
		EXPECT_NEAR(m.m_roomTemperature, Tse + q * (0.02 / 0.1 + 1 / hci), 2e-3);
		EXPECT_NEAR(s.m_heatFluxOutside, -q, 1e-3 * q);
	}
}


// The diffuse value of a window is the mean of its angle table over the hemisphere weighted by
// cos(theta) sin(theta): here against a midpoint sum of 90000 steps over the table's own values.
TEST(DetailedRoomModel, HemisphericalMeanOfTheAngleTable) {
	const struct { const char * name; std::vector<double> x, y; } tables[] = {
		{"double glazing", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, {1, 1, .998, .992, .977, .939, .846, .644, .306, 0}},
		{"coarse table ending before 90 deg", {0, 45, 75}, {1, 0.9, 0.4}},
		{"table starting above 0 deg", {20, 60, 85}, {0.95, 0.8, 0.1}},
	};
	for (const auto & t : tables) {
		SCOPED_TRACE(t.name);
		MV::WindowType w("en:W", 1, 0.6, 1.3);
		w.m_relativeSHGC.setValues(t.x, t.y);
		const int N = 90000;
		double sum = 0;
		for (int k = 0; k < N; ++k) {
			const double deg = (k + 0.5) * 90.0 / N;
			const double th = deg * ZEP::PI / 180;
			sum += w.m_relativeSHGC.value(deg) * 2 * std::sin(th) * std::cos(th) * (ZEP::PI / 2 / N);
		}
		EXPECT_NEAR(w.hemisphericalSHGC(), 0.6 * sum, 1e-8);
	}
	// without a table every angle has g
	EXPECT_EQ(MV::WindowType("en:W", 1, 0.6, 1.3).hemisphericalSHGC(), 0.6);
}


// A closed room (walls, floor, ceiling, a window) whose surfaces, air, outdoor air and sky all
// have one temperature exchanges no long-wave heat between its surfaces; with surfaces at
// different temperatures the exchange still sums to zero, windows included, and the star
// temperature lies between the coldest and the warmest surface.
TEST(DetailedRoomModel, LongWaveExchangeOfAClosedRoom) {
	roomtest::RecordingHandler q;
	const MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	const double T0 = 15 + K;
	setupDetailedRoom(m, T0 - K, SIGMA * std::pow(T0, 4));
	MV::RoomConstruction facade = construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 8);
	facade.m_windowId = WIN;
	facade.m_windowArea = 4;
	MV::RoomConstruction floor = construction(CT_WALL, MV::RoomConstruction::FIXED_TEMPERATURE, 15, 180);
	floor.m_adjacentTemperature = T0;
	floor.m_Rsi = 0.17;
	MV::RoomConstruction ceiling = construction(CT_LIGHT, MV::RoomConstruction::INSIDE, 15, 0);
	ceiling.m_Rsi = 0.25; // below the radiative coefficient: all of it radiates
	m.m_room.m_constructions = {facade, floor, ceiling, construction(CT_LIGHT, MV::RoomConstruction::INSIDE, 30)};
	m.m_room.m_TInitial = T0 - K;
	m.init(db);
	ASSERT_EQ(m.m_detailedModel.m_insideConvective[2], 0.0);

	m.setTime(0);
	m.setY(m.y0());
	for (unsigned int j = 0; j < m.m_constructionCount; ++j)
		EXPECT_NEAR(m.m_insideRadiantHeatFlows[j], 0, 1e-9) << "wall " << j;
	EXPECT_NEAR(m.m_windowSurfaceTemperatures[0], T0, 1e-9);
	EXPECT_NEAR(m.m_windowTransmissionTotal, 0, 1e-9);
	EXPECT_NEAR(m.m_detailedModel.m_starTemperature, T0, 1e-9);

	std::vector<double> y;
	const std::vector<double> wallT = {T0 - 6, T0 + 3, T0 + 8, T0 - 1};
	setTemperatures(m, wallT, T0 + 2, y);
	m.setY(y.data());
	const MV::DetailedRoomModel & d = m.m_detailedModel;
	double sum = 0, coldest = 1e9, warmest = -1e9;
	for (unsigned int j = 0; j < m.m_constructionCount; ++j) {
		const double theta = m.m_constructionSolvers[j].roomSurfaceTemperature();
		sum += m.m_insideRadiantHeatFlows[j];
		coldest = std::min(coldest, theta);
		warmest = std::max(warmest, theta);
	}
	const double pane = m.m_windowSurfaceTemperatures[0];
	sum += d.m_insideRadiative[0] * 4 * (d.m_starTemperature - pane);
	coldest = std::min(coldest, pane);
	warmest = std::max(warmest, pane);
	EXPECT_NEAR(sum, 0, 1e-9 * std::fabs(m.m_insideRadiantHeatFlows[2]));
	EXPECT_GT(std::fabs(m.m_insideRadiantHeatFlows[2]), 100.0);
	EXPECT_GT(d.m_starTemperature, coldest);
	EXPECT_LT(d.m_starTemperature, warmest);
}


// At noon under a clear sky two windows let sun in; a part heats the air ("GammaRad"), the
// rest lands on the floors (the beam) and on every surface (the diffuse sun and what the floors
// reflect), and a part of that leaves through the windows again. With every surface at one
// temperature and no radiant gains the walls' radiant flows are the sun they absorb.
TEST(DetailedRoomModel, SunThatEntersIsAbsorbedOrLeavesAgain) {
	roomtest::RecordingHandler q;
	const MV::Database db = makeDatabase();
	double floorShare[2] = {0, 0};
	for (bool withFloor : {true, false}) {
		SCOPED_TRACE(withFloor ? "with a floor" : "without a floor");
		MV::MorvaneModelInterface m;
		const double T0 = 20 + K;
		setupDetailedRoom(m, T0 - K, SIGMA * std::pow(T0, 4), 700, 150);
		m.m_room.m_usePerezModel = true;
		m.m_climate.m_solarRadiationModel.m_usePerezModel = true;
		m.m_room.m_gammaRad = 0.3;
		MV::RoomConstruction south = construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 8);
		south.m_windowId = WIN;
		south.m_windowArea = 4;
		MV::RoomConstruction roofWindow = construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 10, 30);
		roofWindow.m_windowId = WIN;
		roofWindow.m_windowArea = 2;
		MV::RoomConstruction floor = construction(CT_WALL, MV::RoomConstruction::FIXED_TEMPERATURE, 15, withFloor ? 180 : 90);
		floor.m_adjacentTemperature = T0;
		m.m_room.m_constructions = {south, roofWindow, floor, construction(CT_LIGHT, MV::RoomConstruction::INSIDE, 30)};
		m.m_room.m_TInitial = T0 - K;
		m.init(db);
		// 12:00 on 1 March
		const double t = (31 + 28) * 86400.0 + 12 * 3600;
		m.setTime(t);
		m.setY(m.y0());
		const MV::DetailedRoomModel & d = m.m_detailedModel;
		double gross = 0, beam = 0;
		for (unsigned int j = 0; j < m.m_constructionCount; ++j) {
			gross += d.m_beamGains[j] + d.m_diffuseGains[j];
			beam += d.m_beamGains[j];
		}
		ASSERT_GT(beam, 500.0);
		ASSERT_GT(gross - beam, 50.0);
		double absorbed = 0;
		for (unsigned int j = 0; j < m.m_constructionCount; ++j)
			absorbed += m.m_insideRadiantHeatFlows[j];
		EXPECT_NEAR(gross, m.m_windowSolarGainsAir + absorbed + m.m_windowSolarLossTotal, 1e-9 * gross);
		EXPECT_NEAR(m.m_windowSolarGainsAir, 0.3 * gross, 1e-9 * gross);
		EXPECT_NEAR(m.m_windowSolarGainsTotal, gross - m.m_windowSolarLossTotal, 1e-9 * gross);
		EXPECT_GT(m.m_windowSolarLossTotal, 0.01 * gross);
		floorShare[withFloor] = m.m_insideRadiantHeatFlows[2] / (0.7 * beam);
	}
	// the floor takes the beam first: at least its absorptance of it; as a wall only a part
	EXPECT_GT(floorShare[1], 0.6);
	EXPECT_LT(floorShare[0], 0.5 * floorShare[1]);

	// A facade all window and one wall, diffuse sun only: the window does not see itself, so
	// the wall takes all of it first and absorbs alpha; of the (1 - alpha) it reflects, the
	// window's share A_w f g_hem / (alpha A + A_w f g_hem) leaves again.
	MV::MorvaneModelInterface m;
	const double T0 = 20 + K;
	setupDetailedRoom(m, T0 - K, SIGMA * std::pow(T0, 4), 0, 200);
	m.m_room.m_gammaRad = 0;
	MV::RoomConstruction glass = construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 0);
	glass.m_windowId = WIN;
	glass.m_windowArea = 4;
	m.m_room.m_constructions = {glass, construction(CT_LIGHT, MV::RoomConstruction::INSIDE, 20)};
	m.m_room.m_TInitial = T0 - K;
	m.init(db);
	m.setTime((31 + 28) * 86400.0 + 12 * 3600);
	m.setY(m.y0());
	const MV::WindowType & w = db.m_windows.at(WIN);
	const double gross = m.m_detailedModel.m_diffuseGains[0];
	ASSERT_GT(gross, 50.0);
	const double window = 4 * w.m_frameFactor * w.hemisphericalSHGC(), alpha = 0.6;
	EXPECT_NEAR(gross, window * m.m_diffuseRadiation[0], 1e-9 * gross);
	EXPECT_NEAR(m.m_windowSolarLossTotal, gross * (1 - alpha) * window / (alpha * 20 + window), 1e-9 * gross);
	EXPECT_NEAR(m.m_insideRadiantHeatFlows[1], gross - m.m_windowSolarLossTotal, 1e-9 * gross);
}


// The share of the sky a window sees past an overhang, against the exact view factor of an
// infinitely long one (a strip of the window at height z sees the sky up to the overhang's edge
// at atan((h + d - z) / W) above the horizon, so its share is sin of that angle); the ground is
// not hidden. Without devices both shares are 1.
TEST(DetailedRoomModel, DiffuseViewFactorPastAnOverhang) {
	struct Case { double height, depth, distance; } cases[] = {{2.0, 1.0, 0.5}, {1.5, 0.6, 0.1}};
	for (const Case & c : cases) {
		SCOPED_TRACE("overhang " + std::to_string(c.depth) + " m deep, " + std::to_string(c.distance) + " m above");
		MV::StructuralShading s;
		s.m_windowArea = 2 * c.height;
		s.m_windowHeight = c.height;
		s.m_orientation = 180;
		s.m_inclination = 90;
		s.m_hasOverhang = true;
		s.m_overhangWidth = c.depth;
		s.m_overhangLength = 400;
		s.m_overhangDistance = c.distance;
		double sky = 0, ground = 0;
		s.diffuseViewFactors(sky, ground);
		const double W = c.depth, H1 = c.distance, H2 = c.distance + c.height;
		const double exact = (std::sqrt(H2 * H2 + W * W) - std::sqrt(H1 * H1 + W * W)) / (H2 - H1);
		EXPECT_NEAR(sky, exact, 0.01);
		EXPECT_NEAR(ground, 1, 1e-12);
	}
	// the model takes its diffuse sun through the window at these shares: sky diffuse only
	// (no ground reflection, no beam) through a window under a deep overhang
	const MV::Database db = makeDatabase();
	double gains[2] = {0, 0}, share = 0;
	for (bool overhang : {false, true}) {
		roomtest::RecordingHandler q;
		MV::MorvaneModelInterface m;
		setupDetailedRoom(m, 10, 300, 0, 200);
		m.m_room.m_albedo = 0;
		MV::RoomConstruction south = construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 8);
		south.m_windowId = WIN;
		south.m_windowArea = 4;
		m.m_room.m_constructions = {south, construction(CT_LIGHT, MV::RoomConstruction::INSIDE, 30)};
		if (overhang) {
			m.m_room.m_shadingControlModel.m_structuralShading.resize(1);
			MV::StructuralShading & s = m.m_room.m_shadingControlModel.m_structuralShading[0];
			s.m_windowHeight = 2;
			s.m_hasOverhang = true;
			s.m_overhangWidth = 1;
			s.m_overhangLength = 400;
			s.m_overhangDistance = 0.5;
		}
		m.init(db);
		m.setTime((31 + 28) * 86400.0 + 12 * 3600);
		m.setY(m.y0());
		gains[overhang] = m.m_detailedModel.m_diffuseGains[0];
		if (overhang)
			share = m.m_detailedModel.m_skyViewShares[0];
	}
	ASSERT_GT(gains[0], 50.0);
	EXPECT_NEAR(share, (std::sqrt(2.5 * 2.5 + 1) - std::sqrt(0.5 * 0.5 + 1)) / 2, 0.01);
	EXPECT_NEAR(gains[1], share * gains[0], 1e-9 * gains[0]);

	MV::StructuralShading none;
	none.m_windowArea = 4;
	none.m_windowHeight = 2;
	double sky = 0, ground = 0;
	none.diffuseViewFactors(sky, ground);
	EXPECT_EQ(sky, 1);
	EXPECT_EQ(ground, 1);
}


// A year of a room with a sunlit facade and window, a roof, an inside wall and a floor on a zone
// of fixed temperature, heated (half radiant), cooled, ventilated, with internal loads of which a
// share radiates, under a sky colder than the air. Integrated at the Gauss points of every
// solver step: the heat stored in the air changes by what the air node gains, the heat stored in
// the walls by what crosses their two surfaces, and the heat stored in room and walls together
// by what crosses the room's outer boundary (the walls' outside surfaces, the windows' glazing,
// the net sun through the windows, the loads, the air change).
TEST(DetailedRoomModel, EnergyBalanceOfAYear) {
	roomtest::RecordingHandler q;
	const MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupDetailedRoom(m, 0, 0);
	ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	for (unsigned int h = 0; h < 8760; ++h) {
		const double day = std::sin(2 * ZEP::PI * (h % 24 - 6) / 24.0);
		const double T = 8 + 10 * std::sin(2 * ZEP::PI * (h / 8760.0 - 0.3)) + 5 * day;
		cl.m_data[ARO::ClimateDataLoader::TEMPERATURE][h] = T;
		cl.m_data[ARO::ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][h] = 0.8 * SIGMA * std::pow(T + K, 4);
		cl.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION][h] = std::max(0.0, 700 * day);
		cl.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION][h] = std::max(0.0, 150 * day);
	}
	MV::Room & r = m.m_room;
	MV::RoomConstruction south = construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 8);
	south.m_windowId = WIN;
	south.m_windowArea = 4;
	MV::RoomConstruction floor = construction(CT_WALL, MV::RoomConstruction::FIXED_TEMPERATURE, 15, 180);
	floor.m_adjacentTemperature = 18 + K;
	r.m_constructions = {south, construction(CT_LIGHT, MV::RoomConstruction::OUTSIDE, 15, 0), floor,
						 construction(CT_LIGHT, MV::RoomConstruction::INSIDE, 30)};
	r.m_gammaHC = 0.5;
	r.m_gammaRad = 0.2;
	r.m_radiantShareOfInternalLoads = 0.4;
	r.m_userLoads.m_equipmentLoadSchedule.m_constantValue = 10;
	r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
	r.m_heatingModel.m_maxPower = 1e6;
	r.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_heatingModel.m_setpointSchedule.m_constantValue = 20;
	r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
	r.m_coolingModel.m_maxPower = 1e6;
	r.m_coolingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_coolingModel.m_setpointSchedule.m_constantValue = 22;
	r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
	r.m_naturalVentilationModel.m_airChangeSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_naturalVentilationModel.m_airChangeSchedule.m_constantValue = 0.5;
	m.init(db);
	ASSERT_TRUE(m.m_detailedModel.m_active);
	const MV::DetailedRoomModel & d = m.m_detailedModel;
	const unsigned int n = m.n();

	auto wallEnergy = [&m](const double * y) {
		double E = 0;
		for (unsigned int i = 0; i < m.m_constructionCount; ++i) {
			const MV::ConstructionSolver & s = m.m_constructionSolvers[i];
			for (unsigned int e = 0; e < s.m_n; ++e)
				E += y[m.m_wallStateOffsets[i] + e] * s.m_elements[e].dx * m.m_constructions[i].m_area;
		}
		return E;
	};
	const double air0 = m.y0()[n - 1], walls0 = wallEnergy(m.y0());

	// integrals of the air node's gains, of the walls' surface flows and of the boundary terms
	double airGains = 0, wallFlows = 0;
	std::vector<double> boundary(8, 0.0), turnover(8, 0.0);
	const bool ok = integrate(m, 365 * 86400.0, [&](double w) {
		const double s = r.m_radiantShareOfInternalLoads;
		airGains += w * (r.m_gammaHC * m.m_heatingLoad + m.m_coolingLoad + m.m_windowSolarGainsAir
						 + (1 - s) * m.m_equipmentLoad + m.m_naturalVentilationHeatFlow
						 + m.m_windowTransmissionTotal + m.m_wallConvectiveGainTotal);
		double outside = 0, glazing = 0;
		for (unsigned int j = 0; j < m.m_constructionCount; ++j) {
			const MV::ConstructionSolver & S = m.m_constructionSolvers[j];
			const double A = m.m_constructions[j].m_area;
			const double q = (S.m_heatFluxOutside + S.m_heatFluxOutsideRadiation) * A;
			outside += q;
			wallFlows += w * (q + m.m_insideConvectiveHeatFlows[j] + m.m_insideRadiantHeatFlows[j]);
			if (m.m_constructions[j].m_windowType != nullptr)
				glazing += d.m_glazingConductance[j] * m.m_constructions[j].m_windowArea
						* (d.m_outerPaneTemperatures[j] - m.m_windowSurfaceTemperatures[j]);
		}
		const double terms[8] = {outside, glazing, m.m_windowSolarGainsTotal, m.m_heatingLoad, m.m_coolingLoad,
								 m.m_equipmentLoad, m.m_naturalVentilationHeatFlow, 0};
		for (unsigned int k = 0; k < 8; ++k) {
			boundary[k] += w * terms[k];
			turnover[k] += w * std::fabs(terms[k]);
		}
	});
	ASSERT_TRUE(ok);
	const double dAir = m.m_y[n - 1] - air0, dWalls = wallEnergy(m.m_y.data()) - walls0;
	double inflow = 0, throughput = 0;
	for (unsigned int k = 0; k < 8; ++k) {
		inflow += boundary[k];
		throughput += turnover[k];
	}
	std::printf("air %.6g MJ, walls %.6g MJ, boundary %.6g MJ (outside %.6g, glazing %.6g, sun %.6g, heating %.6g, "
				"cooling %.6g, loads %.6g, air change %.6g), turnover %.6g MJ\n", dAir * 1e-6, dWalls * 1e-6,
				inflow * 1e-6, boundary[0] * 1e-6, boundary[1] * 1e-6, boundary[2] * 1e-6, boundary[3] * 1e-6,
				boundary[4] * 1e-6, boundary[5] * 1e-6, boundary[6] * 1e-6, throughput * 1e-6);
	// every term moves more than a hundredth of the turnover
	for (unsigned int k = 0; k < 7; ++k)
		EXPECT_GT(turnover[k], 0.01 * throughput) << "term " << k;
	std::printf("residuals: air %.3g, walls %.3g, room %.3g of the turnover\n", (airGains - dAir) / throughput,
				(wallFlows - dWalls) / throughput, (inflow - dAir - dWalls) / throughput);
	EXPECT_NEAR((airGains - dAir) / throughput, 0, 1e-4);
	EXPECT_NEAR((wallFlows - dWalls) / throughput, 0, 1e-4);
	EXPECT_NEAR((inflow - dAir - dWalls) / throughput, 0, 1e-4);
}


// The run's log names the room model, and for the detailed one where its sky radiation comes
// from: the climate file's counter radiation where every value is there, else a clear-sky
// emissivity of air temperature and humidity, or of the air temperature alone.
TEST(DetailedRoomModel, LogNamesTheModelAndTheSky) {
	const MV::Database db = makeDatabase();
	const struct { const char * name; bool detailed; bool counter; bool humidity; const char * line; } cases[] = {
		{"standard", false, true, true, "Room model: standard.\n"},
		{"counter radiation", true, true, true,
		 "Room model: detailed; sky radiation from the climate file's long-wave counter radiation.\n"},
		{"humidity", true, false, true, "the clear-sky emissivity of Berdahl and Martin"},
		{"air temperature only", true, false, false, "the clear-sky emissivity of Swinbank"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		roomtest::RecordingHandler q;
		MV::MorvaneModelInterface m;
		setupDetailedRoom(m, 10, 300);
		if (!c.detailed)
			m.m_room.m_roomModel = MV::Room::STANDARD_ROOM_MODEL;
		ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
		if (!c.counter)
			cl.m_data[ARO::ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][17] = 0;
		if (!c.humidity)
			cl.m_checkBits[ARO::ClimateDataLoader::RELATIVE_HUMIDITY] = 1;
		m.m_room.m_constructions = {construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 8)};
		m.init(db);
		EXPECT_NE(q.m_all.find(c.line), std::string::npos) << q.m_all;
		EXPECT_EQ(q.m_all.find("Room model:"), q.m_all.rfind("Room model:"));
		EXPECT_EQ(m.m_detailedModel.m_active, c.detailed);
	}
	// the sky radiation of the two emissivities against their published forms at 10 C, 70 %
	const double T = 283.15, Tdp = 4.78; // dew point of 10 C, 70 % (psychrometric tables)
	EXPECT_NEAR(ARO::SkyRadiation::dewPoint(10, 70), Tdp, 0.02);
	const double x = Tdp / 100;
	EXPECT_NEAR(ARO::SkyRadiation::clearSkyRadiation(T, 70), (0.711 + 0.56 * x + 0.73 * x * x) * SIGMA * std::pow(T, 4), 0.1);
	EXPECT_NEAR(ARO::SkyRadiation::clearSkyRadiation(T, -1), 5.31e-13 * std::pow(T, 6), 0.05);
}


// The star node couples the room side of every wall with all others; the solver still takes
// the walls as chains on the room node and the walls' room sides, and agrees with KLU.
TEST(DetailedRoomModel, WallsStayChainsOnTheStarNode) {
	roomtest::RecordingHandler q;
	const MV::Database db = makeDatabase();
	double T[2] = {0, 0};
	for (const char * solver : {"", "KLU"}) {
		SCOPED_TRACE(solver);
		MV::MorvaneModelInterface m;
		setupDetailedRoom(m, -5, 250, 300, 100);
		MV::RoomConstruction south = construction(CT_WALL, MV::RoomConstruction::OUTSIDE, 8);
		south.m_windowId = WIN;
		south.m_windowArea = 4;
		m.m_room.m_constructions = {south, construction(CT_LIGHT, MV::RoomConstruction::OUTSIDE, 15, 0),
									construction(CT_WALL, MV::RoomConstruction::INSIDE, 15, 180),
									construction(CT_LIGHT, MV::RoomConstruction::INSIDE, 30)};
		m.init(db);
		m.m_lesSolverName = solver;
		m.lesInterface();
		const auto * chains = dynamic_cast<VELOX::LESCoupledChains *>(m.m_lesSolver.get());
		EXPECT_EQ(chains != nullptr, *solver == '\0');
		ASSERT_TRUE(integrate(m, 3 * 86400.0));
		if (chains != nullptr) {
			EXPECT_EQ(chains->m_chains.couplingCount(), 4u + 1u);
		}
		T[*solver == '\0'] = m.m_roomTemperature;
	}
	EXPECT_NEAR(T[0], T[1], 1e-3);
}
