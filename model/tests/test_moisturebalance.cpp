// The moisture balance held to references of its own physics: the isothermal ventilated box
// against the exact solution of its vapour balance, the water balance of a year, and one-layer
// walls against the analytic solutions of steady diffusion and of the uptake after a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include <ZEP_Constants.h>

#include <ARO_ClimateDataLoader.h>

#include <VELOX_IntegratorSundialsCVODE.h>

#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_Material.h"
#include "MV_MorvaneModelInterface.h"
#include "MV_VaporPressure.h"
#include "RoomModelTestUtils.h"

namespace {

const double K = 273.15;
const double T20 = 20 + K;

// materials of straight isotherms w = wsat * phi, so that the water a layer holds at its
// humidity is known here without the model
struct TestMaterial { unsigned int id; double lambda, rho, c, mu, wsat; };
const TestMaterial PLASTER = {1, 0.7, 1400, 1000, 10, 40};
const TestMaterial INSULATION = {2, 0.04, 40, 1400, 3, 2};
const TestMaterial BOARD = {3, 0.2, 700, 1200, 5, 5};
const TestMaterial ALL_MATERIALS[] = {PLASTER, INSULATION, BOARD};

const TestMaterial & testMaterial(const MV::Material * m) {
	for (const TestMaterial & t : ALL_MATERIALS)
		if (m->m_lambda == t.lambda && m->m_mu == t.mu)
			return t;
	ADD_FAILURE() << "unknown material";
	return PLASTER;
}

/*! The materials and construction types (id, layers from the outside surface inwards). */
MV::Database makeDatabase(const std::vector<std::pair<unsigned int, std::vector<std::pair<TestMaterial, double> > > > & types) {
	MV::Database db;
	for (const TestMaterial & t : ALL_MATERIALS) {
		MV::Material m("en:Material " + QString::number(t.id), t.lambda, t.rho, t.c);
		m.m_mu = t.mu;
		m.init({0, 1}, {0, t.wsat});
		db.m_materials[t.id] = m;
	}
	for (const auto & type : types) {
		MV::ConstructionType ct;
		for (const auto & layer : type.second) {
			ct.m_materialIds.push_back(layer.first.id);
			ct.m_d.push_back(layer.second);
		}
		db.m_constructions[type.first] = ct;
	}
	return db;
}

MV::RoomConstruction construction(unsigned int typeId, MV::RoomConstruction::Type type, double area,
								  double betaInside = 3e-8)
{
	MV::RoomConstruction c;
	c.m_constructionId = typeId;
	c.m_type = type;
	c.m_area = area;
	c.m_orientation = 180;
	c.m_inclination = 90;
	c.m_betaInside = betaInside;
	return c;
}

/*! A room with the moisture balance, no loads, and an outside climate of hourly temperatures
	and relative humidities (C, %) given by the hour of the year. */
void setupRoom(MV::MorvaneModel & m, double area, double height, const std::function<double(int)> & Tout,
			   const std::function<double(int)> & RHout)
{
	roomtest::setupBareRoom(m, area, height);
	m.m_room.m_RHInitial = RHout(0) / 100;
	m.m_room.m_moistureBalanceEnabled = true;
	ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	for (int h = 0; h < 8760; ++h) {
		cl.m_data[ARO::ClimateDataLoader::TEMPERATURE][h] = Tout(h);
		cl.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY][h] = RHout(h);
	}
}

/*! The same value (g/h) from 9 to 17 h every day, nothing else. */
void setDailyMoistureSource(MV::Room & r, double gramsPerHour) {
	MV::Schedule & s = r.m_moistureLoads.m_moistureLoadSchedule;
	s.m_type = MV::Schedule::DAILY_SEASONAL;
	for (unsigned int h = 0; h < 24; ++h)
		s.m_summerSchedule[h] = s.m_winterSchedule[h] = (h >= 9 && h < 17) ? gramsPerHour : 0;
}

void setConstantSchedule(MV::Schedule & s, double value) {
	s.m_type = MV::Schedule::CONSTANT;
	s.m_constantValue = value;
}

double vaporDensity(double T, double phi) {
	return phi * MV::pSat(T) / (ZEP::R_VAPOR * T);
}

/*! Integrates with CVODE up to tEnd, every step ending at the latest on the next full hour,
	where schedules and the climate change their course. After each completed step, at the
	three Gauss points of the step (exact for polynomials of degree five) the model is set to
	the integrator's interpolated state and quad(weight * step) is called, then atHour(t) at
	every full hour t. A run that takes far more steps than a correct one fails. */
bool integrate(MV::MorvaneModelInterface & m, double tEnd, const std::function<void(double)> & quad,
			   const std::function<void(double)> & atHour = std::function<void(double)>())
{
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
		for (int k = 0; k < 3; ++k) {
			const double tau = tLast + nodes[k] * (t - tLast);
			m.setTime(tau);
			m.setY(integ.yOut(tau));
			quad(weights[k] * (t - tLast));
		}
		m.stepCompleted(t, integ.yOut(t));
		m.setTime(t);
		m.setY(integ.yOut(t));
		if (t >= integ.m_stopTime) {
			if (atHour)
				atHour(t);
			integ.m_stopTime = std::min(integ.m_stopTime + 3600, tEnd);
		}
		tLast = t;
	}
	return true;
}

/*! exp(x^2) erfc(x), for large x by its asymptotic series. */
double erfcx(double x) {
	if (x < 25)
		return std::exp(x * x) * std::erfc(x);
	const double u = 1 / (2 * x * x);
	return (1 - u + 3 * u * u - 15 * u * u * u) / (x * std::sqrt(3.14159265358979));
}

/*! Water held by the constructions [kg]: each element's humidity on the isotherm of its
	material, times its volume; at saturation the element's water content (what condensed beyond
	the isotherm's end stays in the pores). */
double constructionWater(MV::MorvaneModel & m, const double * y) {
	double W = 0;
	for (unsigned int j = 0; j < m.m_constructionCount; ++j) {
		MV::ConstructionSolver & s = m.m_constructionSolvers[j];
		const double * yw = y + m.m_wallStateOffsets[j] * m.m_balanceCount;
		s.decompose(yw);
		for (unsigned int i = 0; i < s.m_n; ++i) {
			const double w = s.m_phi[i] < 1 ? testMaterial(s.m_elements[i].material).wsat * s.m_phi[i] : yw[2 * i + 1];
			W += w * s.m_elements[i].dx * m.m_constructions[j].m_area;
		}
	}
	return W;
}

} // namespace


// The box of 8 x 6 x 2.7 m with vapour-tight inside surfaces, outside air of 20 C and 30 % at
// 0.5 1/h, 500 g/h of moisture from 9 to 17 h. Nothing heats or cools it, so it stays at 20 C,
// and its vapour follows d(rhov)/dt = G(t)/V - n (rhov - rhov_out), solved exactly for the
// piecewise constant source. With ideal heating and cooling at 20 C neither has anything to do.
TEST(MoistureBalanceReference, IsothermalVentilatedBoxFollowsTheExactSolution) {
	roomtest::RecordingHandler q;
	const unsigned int WALL = 10;
	// light walls: siding, insulation, plasterboard
	const MV::Database db = makeDatabase({{WALL, {{BOARD, 0.009}, {INSULATION, 0.066}, {BOARD, 0.012}}}});
	const double V = 8 * 6 * 2.7, n = 0.5, G = 0.5 / 3600;
	const double rhovOut = vaporDensity(T20, 0.3);
	const unsigned int DAYS = 4;
	struct Case { const char * name; bool idealHeatingAndCooling; } cases[] = {
		{"free floating", false},
		{"ideal heating and cooling at 20 C", true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MV::MorvaneModelInterface m;
		setupRoom(m, 48, 2.7, [](int) { return 20.0; }, [](int) { return 30.0; });
		MV::Room & r = m.m_room;
		r.m_simulationEndTime = DAYS * 86400.0;
		r.m_constructions = {construction(WALL, MV::RoomConstruction::OUTSIDE, 2 * (8 + 6) * 2.7, 0),
							 construction(WALL, MV::RoomConstruction::OUTSIDE, 48, 0),
							 construction(WALL, MV::RoomConstruction::OUTSIDE, 48, 0)};
		r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
		setConstantSchedule(r.m_naturalVentilationModel.m_airChangeSchedule, n);
		setDailyMoistureSource(r, 500);
		if (c.idealHeatingAndCooling) {
			r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
			setConstantSchedule(r.m_heatingModel.m_setpointSchedule, 20);
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			setConstantSchedule(r.m_coolingModel.m_setpointSchedule, 20);
			setConstantSchedule(r.m_coolingModel.m_humiditySetpointSchedule, 100);
		}
		m.init(db);

		// exact: e = rhov - rhov_out relaxes towards G/(kV) while the source runs, towards 0 else
		const double k = n / 3600;
		double e = 0;
		double maxTempDeviation = 0, heatingCooling = 0, sumSq = 0;
		std::vector<double> peak(DAYS, 0), peakExact(DAYS, 0);
		const bool ok = integrate(m, DAYS * 86400.0,
			[&](double w) { heatingCooling += w * (std::fabs(m.m_heatingLoad) + std::fabs(m.m_coolingLoad)); },
			[&](double t) {
				const int hourOfDay = (static_cast<int>(std::lround(t / 3600)) + 23) % 24; // the hour just ended
				const double eq = (hourOfDay >= 9 && hourOfDay < 17) ? G / (k * V) : 0.0;
				e = eq + (e - eq) * std::exp(-k * 3600);
				const double rhExact = 100 * (rhovOut + e) * ZEP::R_VAPOR * T20 / MV::pSat(T20);
				const double rh = 100 * m.m_roomRelativeHumidity;
				maxTempDeviation = std::max(maxTempDeviation, std::fabs(m.m_roomTemperature - T20));
				sumSq += (rh - rhExact) * (rh - rhExact);
				const std::size_t day = static_cast<std::size_t>((t - 1) / 86400);
				peak[day] = std::max(peak[day], rh);
				peakExact[day] = std::max(peakExact[day], rhExact);
			});
		ASSERT_TRUE(ok);
		const double rms = std::sqrt(sumSq / (DAYS * 24));
		std::printf("%s: |T - 20 C| <= %.3g K, heating + cooling %.3g kWh, RH peak of the last day %.4f %% (exact %.4f %%), "
					"hourly RMS %.3g %%\n", c.name, maxTempDeviation, heatingCooling / 3.6e6, peak.back(), peakExact.back(), rms);
		EXPECT_LT(maxTempDeviation, 0.01);
		EXPECT_LT(heatingCooling / 3.6e6, 1e-3 * DAYS); // kWh; a day's fault was 0.32 kWh
		for (unsigned int d = 0; d < DAYS; ++d)
			EXPECT_NEAR(peak[d], peakExact[d], 0.05) << "day " << d + 1;
		EXPECT_LT(rms, 0.05);
	}
}


// A year of a heated room with an outside wall, an inside wall (whose far side faces air of the
// room's own state) and a floor on a zone of fixed climate, a daily moisture source, and air
// change by windows and by a supply with heat recovery. The water the source gives off is
// found again in the air, in every construction (on the isotherm of its material), in what
// left through the far-side surfaces and in what the air change carried away: n V per hour of
// room air replaced by as much outside air (the supply air holding at most saturation at its
// temperature). The same with the detailed room model, whose outside surfaces fall below the
// outside air's dew point under the clear night sky (what condenses is held as the state's water).
TEST(MoistureBalanceReference, WaterBalanceOfAYear) {
	roomtest::RecordingHandler q;
	const unsigned int OUTSIDE_WALL = 10, INSIDE_WALL = 11, FLOOR = 12;
	const MV::Database db = makeDatabase({{OUTSIDE_WALL, {{PLASTER, 0.02}, {INSULATION, 0.1}, {PLASTER, 0.015}}},
										   {INSIDE_WALL, {{BOARD, 0.1}}}, {FLOOR, {{PLASTER, 0.2}}}});
	const double G = 0.1 / 3600; // kg/s
	struct Case { const char * name; double airChange, supplyFlow, recovery; bool detailed; } cases[] = {
		{"windows and supply air with heat recovery", 0.2, 20, 0.7, false},
		{"the same with the detailed room model", 0.2, 20, 0.7, true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MV::MorvaneModelInterface m;
		const double PI = 3.14159265358979;
		setupRoom(m, 15, 3,
				  [PI](int h) { return 4 + 9 * std::sin(2 * PI * (h / 8760.0 - 0.3)) + 4 * std::sin(2 * PI * h / 24.0); },
				  [PI](int h) { return 78 - 12 * std::sin(2 * PI * (h / 8760.0 - 0.3)) - 10 * std::sin(2 * PI * h / 24.0); });
		MV::Room & r = m.m_room;
		MV::RoomConstruction floor = construction(FLOOR, MV::RoomConstruction::FIXED_TEMPERATURE, 15);
		floor.m_adjacentTemperature = 15 + K;
		floor.m_adjacentRelativeHumidity = 0.6;
		r.m_constructions = {construction(OUTSIDE_WALL, MV::RoomConstruction::OUTSIDE, 12),
							 construction(INSIDE_WALL, MV::RoomConstruction::INSIDE, 20), floor};
		r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
		setConstantSchedule(r.m_heatingModel.m_setpointSchedule, 20);
		r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
		setConstantSchedule(r.m_naturalVentilationModel.m_airChangeSchedule, c.airChange);
		if (c.supplyFlow > 0) {
			MV::MechanicalVentilationModel & mv = r.m_mechanicalVentilationModel;
			mv.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
			setConstantSchedule(mv.m_ventilationRateSchedule, c.supplyFlow);
			mv.m_heatRecoveryEfficiency = c.recovery;
			mv.m_heatRecoverySetpoint = 40; // never bypassed
		}
		setDailyMoistureSource(r, G * 3.6e6);
		if (c.detailed)
			r.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
		m.init(db);
		ASSERT_EQ(m.m_detailedModel.m_active, c.detailed);
		// at the model's own 1e-6 the integration leaves 6e-5 of the throughput; this check
		// looks for less
		m.m_integratorCVODE.m_relTol = 1e-7;
		m.m_integratorCVODE.m_absTol = 1e-10;
		const double V = r.volume();
		const unsigned int n = m.n();

		const double air0 = m.y0()[n - 1];
		const double walls0 = constructionWater(m, m.y0());
		double throughSurfaces = 0, byAirChange = 0;
		const bool ok = integrate(m, 365 * 86400.0, [&](double w) {
			for (unsigned int j = 0; j < m.m_constructionCount; ++j) {
				const MV::RoomConstruction & rc = m.m_constructions[j];
				double pFar = m.m_ambientVaporPressure;
				if (rc.m_type == MV::RoomConstruction::INSIDE)
					pFar = m.m_roomVaporPressure;
				else if (rc.m_type == MV::RoomConstruction::FIXED_TEMPERATURE)
					pFar = rc.m_adjacentRelativeHumidity * MV::pSat(rc.m_adjacentTemperature);
				throughSurfaces += w * rc.m_betaOutside * (pFar - m.m_constructionSolvers[j].m_pv[0]) * rc.m_area;
			}
			const double Ta = m.m_ambientTemperature, Tr = m.m_roomTemperature;
			const double rhovOut = m.m_ambientVaporDensity, rhovRoom = m.m_roomVaporDensity;
			double inflow = c.airChange / 3600 * V * (rhovOut - rhovRoom);
			if (c.supplyFlow > 0) {
				const double Tsup = Ta + c.recovery * (Tr - Ta);
				inflow += c.supplyFlow / 3600 * (std::min(rhovOut, vaporDensity(Tsup, 1)) - rhovRoom);
			}
			byAirChange += w * inflow;
		});
		ASSERT_TRUE(ok);
		const std::vector<double> yEnd(m.m_y);
		const double source = 365 * 8 * 3600 * G;
		const double dAir = yEnd[n - 1] - air0;
		const double dWalls = constructionWater(m, yEnd.data()) - walls0;
		const double residual = source + throughSurfaces + byAirChange - dAir - dWalls;
		const double throughput = source + std::fabs(throughSurfaces) + std::fabs(byAirChange);
		std::printf("%s: source %.6g kg = air %.3g kg + constructions %.6g kg + surfaces %.6g kg + air change %.6g kg, "
					"residual %.3g of the throughput\n", c.name, source, dAir, dWalls, -throughSurfaces, -byAirChange,
					residual / throughput);
		EXPECT_GT(std::fabs(dWalls), 0.01 * source);
		EXPECT_NEAR(residual / throughput, 0, 1e-5);
	}
}


// A room at 20 C whose only construction lets vapour through: a constant source G drives the
// steady flow through the room-side transfer, the wall and the outside transfer in series, so a
// sealed room settles at p_room = p_out + G Z / A, with the diffusion resistance Z of the wall's
// own grid (element centre to element centre, the surface elements' vapour pressure taken at the
// surfaces); with an air change n the air carries n V (p_room - p_out) / (R_v T) of it besides.
// The run is as long as the correct model needs to settle to 1e-5.
TEST(MoistureBalanceReference, SteadyDiffusionThroughOneWall) {
	roomtest::RecordingHandler q;
	const unsigned int WALL = 10;
	struct Case { const char * name; TestMaterial material; double thickness, area, G, airChange; } cases[] = {
		{"board, 2 cm", BOARD, 0.02, 20, 0.09 / 3600, 0},
		{"plaster, 1 cm", PLASTER, 0.01, 30, 0.12 / 3600, 0},
		{"board, 2 cm, air change 0.5 1/h", BOARD, 0.02, 20, 0.4 / 3600, 0.5},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const MV::Database db = makeDatabase({{WALL, {{c.material, c.thickness}}}});
		MV::MorvaneModelInterface m;
		setupRoom(m, 15, 3, [](int) { return 20.0; }, [](int) { return 30.0; });
		m.m_room.m_constructions = {construction(WALL, MV::RoomConstruction::OUTSIDE, c.area)};
		setConstantSchedule(m.m_room.m_moistureLoads.m_moistureLoadSchedule, c.G * 3.6e6);
		m.m_room.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
		setConstantSchedule(m.m_room.m_naturalVentilationModel.m_airChangeSchedule, c.airChange);
		m.init(db);
		const MV::ConstructionSolver & s = m.m_constructionSolvers[0];
		const MV::RoomConstruction & rc = m.m_constructions[0];
		const double permeability = ZEP::DV_AIR / (c.material.mu * ZEP::R_VAPOR * ZEP::T_REF_23);
		double Z = 1 / rc.m_betaInside + 1 / rc.m_betaOutside;
		for (unsigned int i = 1; i < s.m_n; ++i)
			Z += 0.5 * (s.m_elements[i - 1].dx + s.m_elements[i].dx) / permeability;
		const double pOut = 0.3 * MV::pSat(T20);
		const double airConductance = c.airChange / 3600 * m.m_room.volume() / (ZEP::R_VAPOR * T20);
		const double expected = pOut + c.G / (airConductance + c.area / Z);
		ASSERT_LT(expected, 0.9 * MV::pSat(T20));
		ASSERT_TRUE(integrate(m, 6 * 86400.0, [](double) {}));
		const double continuous = pOut + c.G / (airConductance
				+ c.area / (c.thickness / permeability + 1 / rc.m_betaInside + 1 / rc.m_betaOutside));
		std::printf("%s: p_room %.6f Pa, steady %.6f Pa (with the continuous wall %.6f Pa), T %.6f C\n",
					c.name, m.m_roomVaporPressure, expected, continuous, m.m_roomTemperature - K);
		EXPECT_NEAR((m.m_roomVaporPressure - pOut) / (expected - pOut), 1, 1e-5);
		// sealed, everything at 20 C: the vapour brings no heat that would move the air
		if (c.airChange == 0)
			EXPECT_NEAR(m.m_roomTemperature - K, 20, 1e-6);
	}
}


// A thick layer in equilibrium with 30 % takes up water after the room air steps to 70 %.
// Its room-side surface exchanges vapour with the transfer coefficient beta, its inside is a
// semi-infinite medium of the diffusivity D = delta / xi (xi = dw/dp): the uptake is
// M(t) = xi dp / h (exp(h^2 D t) erfc(h sqrt(D t)) - 1 + 2 h sqrt(D t / pi)) with h = beta / delta,
// which grows with sqrt(t), the surface at s(t) = 1 - exp(h^2 D t) erfc(h sqrt(D t)) of the step.
// The grid takes the room-side element's vapour pressure as the surface's, so the outer half of
// that element holds the surface's water in front of the medium: it adds dw s(t) dx / 2. The
// wall's area is so small against the room that its air keeps the 70 %.
TEST(MoistureBalanceReference, UptakeOfAThickLayerAfterAStep) {
	roomtest::RecordingHandler q;
	const unsigned int WALL = 10;
	const double PI = 3.14159265358979;
	struct Case { const char * name; TestMaterial material; double beta; } cases[] = {
		{"plaster", PLASTER, 3e-8},
		{"board, ten times the surface transfer", BOARD, 3e-7},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const MV::Database db = makeDatabase({{WALL, {{c.material, 0.4}}}});
		MV::MorvaneModelInterface m;
		setupRoom(m, 15, 3, [](int) { return 20.0; }, [](int) { return 30.0; });
		const double A = 1e-4;
		m.m_room.m_constructions = {construction(WALL, MV::RoomConstruction::OUTSIDE, A, c.beta)};
		m.init(db);
		const unsigned int n = m.n();
		const double V = m.m_room.volume();
		const double rhov = vaporDensity(T20, 0.7);
		m.m_y[n - 1] = V * rhov;
		m.m_y[n - 2] = V * ((ZEP::RHO_AIR * ZEP::C_AIR + ZEP::C_VAPOR * rhov) * T20 + ZEP::H_EVAP * rhov);
		const MV::ConstructionSolver & s = m.m_constructionSolvers[0];
		auto water = [&](const double * y) {
			double W = 0;
			for (unsigned int i = 0; i < s.m_n; ++i)
				W += y[m.m_wallStateOffsets[0] * 2 + 2 * i + 1] * s.m_elements[i].dx;
			return W;
		};
		const double W0 = water(m.y0());

		const double delta = ZEP::DV_AIR / (c.material.mu * ZEP::R_VAPOR * ZEP::T_REF_23);
		const double xi = c.material.wsat / MV::pSat(T20);
		const double D = delta / xi, h = c.beta / delta, dp = 0.4 * MV::pSat(T20);
		double worst = 0;
		ASSERT_TRUE(integrate(m, 3 * 86400.0, [](double) {}, [&](double t) {
			if (std::lround(t / 3600) % 6 != 0)
				return;
			const double x = h * std::sqrt(D * t);
			const double expected = xi * dp / h * (erfcx(x) - 1 + 2 * x / std::sqrt(PI))
					+ xi * dp * (1 - erfcx(x)) * 0.5 * s.m_elements.back().dx;
			const double M = water(m.m_y.data()) - W0;
			worst = std::max(worst, std::fabs(M / expected - 1));
			if (std::lround(t / 3600) % 24 == 0)
				std::printf("%s: after %2.0f h %.6g kg/m2, exact %.6g kg/m2 (medium alone %.6g kg/m2, pure sqrt(t) %.6g kg/m2)\n",
							c.name, t / 3600, M, expected, xi * dp / h * (erfcx(x) - 1 + 2 * x / std::sqrt(PI)),
							2 * xi * dp * std::sqrt(D * t / PI));
			EXPECT_NEAR(M / expected, 1, 0.005) << "after " << t / 3600 << " h";
		}));
		std::printf("%s: largest deviation %.3g\n", c.name, worst);
		// the layer is thick: its far side has not seen the step
		EXPECT_NEAR(s.m_phi[0], 0.3, 1e-4);
		EXPECT_NEAR(m.m_roomRelativeHumidity, 0.7, 1e-3);
	}
}
