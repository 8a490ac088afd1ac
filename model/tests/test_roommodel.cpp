// Room model: initialisation, loads, balance, model interface and solver selection.
#include <gtest/gtest.h>

#include <fstream>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <ARO_ClimateDataLoader.h>

#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_JacobianSparseCSR.h>
#include <VELOX_LESDense.h>
#include <VELOX_LESCoupledChains.h>
#include <VELOX_LESKLU.h>

#include "MV_Constants.h"
#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_Material.h"
#include "MV_MorvaneModelInterface.h"
#include "MV_OutputManager.h"
#include "MV_ShadingType.h"
#include "MV_WindowType.h"
#include "RoomModelTestUtils.h"

namespace {

using QuietHandler = roomtest::RecordingHandler;
using roomtest::CONCRETE;
using roomtest::CT_WALL;
using roomtest::WIN;
// Key of a default-constructed construction type, which has no layers. The error case
// "construction without layers" picks it to make init fail on an entry that exists but cannot be
// discretised.
const unsigned int CT_EMPTY = 11;

MV::Database makeDatabase() {
	MV::Database db = roomtest::makeWallDatabase();
	db.m_constructions[CT_EMPTY] = MV::ConstructionType();
	return db;
}

/*! Room with neutral usage models and a climate of constant values. */
void setupRoom(MV::MorvaneModel & m, double Tout = 0, double Idir = 0, double Idiff = 0) {
	// Floor area 15 and height 3 give the air volume of 45 that appears as a bare factor in the
	// expected energies and ventilation flows of the tests below.
	roomtest::setupBareRoom(m, 15, 3);
	ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	// The loader takes the temperature in degrees Celsius while the model works in Kelvin, so a
	// Tout of 15 shows up as 288.15. Equal values in all 8760 hours make the interpolated climate
	// independent of the time a test chooses.
	cl.m_data[ARO::ClimateDataLoader::TEMPERATURE].assign(8760, Tout);
	cl.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY].assign(8760, 60);
	cl.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION].assign(8760, Idir);
	cl.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION].assign(8760, Idiff);
}

// The area is that of the opaque part, with the window area counted separately. A windowId of 0
// stands for no window. Orientation 180 and inclination 90 are the same for every wall made here,
// so walls differ just in type, areas and window.
MV::RoomConstruction wall(MV::RoomConstruction::Type type, double area, unsigned int windowId = 0, double windowArea = 0) {
	MV::RoomConstruction c;
	c.m_constructionId = CT_WALL;
	c.m_type = type;
	c.m_area = area;
	c.m_windowId = windowId;
	c.m_windowArea = windowArea;
	c.m_orientation = 180;
	c.m_inclination = 90;
	return c;
}

/*! Integrates to tEnd with CVODE and the given linear solver; final states into y. */
void integrate(MV::MorvaneModelInterface & m, double tEnd, std::vector<double> & y) {
	// The solver is fetched ahead of the init call because C++ leaves the evaluation order of
	// arguments open, and the getters for solver and Jacobian build their objects on demand.
	VELOX::IntegratorInterface * integ = m.integratorInterface();
	VELOX::LESInterface * les = m.lesInterface();
	// The cast is unchecked and holds only while the model selects CVODE, as it does with an unset
	// integrator name. With the stop time set, the last step ends at tEnd instead of running past
	// it.
	static_cast<VELOX::IntegratorSundialsCVODE *>(integ)->m_stopTime = tEnd;
	// Each call starts from m.t0() and m.y0(). The vector y is output only, so a second call with
	// a later tEnd does not continue from what the first one stored there.
	integ->init(&m, m.t0(), m.y0(), les, m.preconditionerInterface(), m.jacobianInterface());
	while (integ->t() < tEnd) {
		// A failed ASSERT leaves only this function; the calling test goes on with y as it was
		// before the call.
		ASSERT_EQ(integ->step(), 1);
		m.stepCompleted(integ->t(), integ->yOut(integ->t()));
	}
	const double * yo = integ->yOut(tEnd);
	y.assign(yo, yo + m.n());
	// CVODE evaluates the model at trial times and states, so its members may belong to one of
	// those. Setting time and then state again makes room temperature, loads and fluxes match the
	// returned y; the time comes first because the flows computed in setY use the climate of that
	// time.
	m.setTime(tEnd);
	m.setY(y.data());
}

} // namespace


// With no wall in use the state vector shrinks to the room itself: energy alone, or energy
// followed by vapour mass when the moisture balance is on. The test checks that initialisation and
// balance cope with zero surfaces.
TEST(RoomModelInit, RoomNodeOnlyAndInitialEnergy) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	for (bool moisture : {false, true}) {
		MV::MorvaneModelInterface m;
		setupRoom(m);
		m.m_room.m_moistureBalanceEnabled = moisture;
		MV::RoomConstruction unused = wall(MV::RoomConstruction::OUTSIDE, 10);
		// Construction id 0 marks an unused entry. Init must leave it out, so the count stays 0
		// although the room lists one wall.
		unused.m_constructionId = 0;
		m.m_room.m_constructions.push_back(unused);
		m.init(db);
		EXPECT_EQ(m.m_constructionCount, 0u);
		EXPECT_EQ(m.m_n, moisture ? 2u : 1u);
		if (!moisture) {
			// The energy counts from absolute zero: 45 * 1.205 * 1006 is 54550.35 J/K, and times
			// 293.15 K this gives about 1.599e7 J.
			EXPECT_DOUBLE_EQ(m.m_y[0], 45 * 1.205 * 1006 * 293.15);
		}
		// no surfaces: everything stays finite
		m.setTime(0);
		m.setY(m.y0());
		EXPECT_DOUBLE_EQ(m.m_roomTemperature, 293.15);
		EXPECT_TRUE(std::isfinite(m.m_radiantTemperature));
		// With no surface to average over, the operative temperature must fall back to the air
		// temperature, whereas the radiant temperature merely has to be finite.
		EXPECT_DOUBLE_EQ(m.m_operativeTemperature, 293.15);
		std::vector<double> yd(m.n());
		EXPECT_EQ(m.ydot(yd.data()), 0);
		// The index is 0 in both passes, 2 - 2 with moisture and 1 - 1 without: the energy state
		// comes before the vapour mass. Nothing heats or cools this room, so its derivative is
		// exactly 0.
		EXPECT_DOUBLE_EQ(yd[m.n() - (moisture ? 2 : 1)], 0);
	}
}


TEST(RoomModelInit, CorrectionsAndErrors) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	{
		MV::MorvaneModelInterface m;
		setupRoom(m);
		// An inside wall cannot keep a window. Init drops the window and adds its area to the
		// wall, so 8 and 2 become 10 and no surface is lost.
		MV::RoomConstruction in = wall(MV::RoomConstruction::INSIDE, 8, WIN, 2);
		MV::RoomConstruction noWin = wall(MV::RoomConstruction::OUTSIDE, 0);
		// A shading id on a wall without a window must end as a null shading type and not as an
		// exception.
		noWin.m_shadingTypeId = 5;
		m.m_room.m_constructions = {in, noWin};
		m.init(db);
		ASSERT_EQ(m.m_constructionCount, 2u);
		EXPECT_EQ(m.m_constructions[0].m_windowId, 0u);
		EXPECT_EQ(m.m_constructions[0].m_windowType, nullptr);
		EXPECT_DOUBLE_EQ(m.m_constructions[0].m_area, 10);
		EXPECT_DOUBLE_EQ(m.m_constructions[0].m_windowArea, 0);
		// A zero wall area is replaced by a tiny positive one, so the wall stays in the model with
		// its own states instead of being removed.
		EXPECT_DOUBLE_EQ(m.m_constructions[1].m_area, 1e-8);
		EXPECT_EQ(m.m_constructions[1].m_shadingType, nullptr);
		EXPECT_EQ(q.m_warnings.size(), 2u);
		// the project room itself is untouched
		EXPECT_EQ(m.m_room.m_constructions[0].m_windowId, WIN);
	}
	// A null message means that just the exception type is checked and its text is left open. As
	// prepare is a plain function pointer, the lambdas in the table cannot capture anything.
	struct Case { const char * what; void (*prepare)(MV::MorvaneModel &); const char * message; };
	const Case cases[] = {
		{"zero volume", [](MV::MorvaneModel & m) { m.m_room.m_height = 0; }, "Room volume must not be negative or zero."},
		{"negative ad", [](MV::MorvaneModel & m) { m.m_room.m_constructions[0].m_absorption = -0.1; },
			"Adsorption coefficient of wall #0 is negative but must be >= 0!"},
		{"zero R_ui", [](MV::MorvaneModel & m) { m.m_room.m_constructions[0].m_Rsi = 0; },
			"Convective heat transfer coefficient R_ui of wall #0 is negative or zero but must be > 0!"},
		{"unknown type", [](MV::MorvaneModel & m) { m.m_room.m_constructions[0].m_constructionId = 99; },
			"Construction type with Id '99' not defined."},
		{"unknown window", [](MV::MorvaneModel & m) { m.m_room.m_constructions[0].m_windowId = 98; },
			"Window type with Id '98' not defined."},
		{"missing temperature", [](MV::MorvaneModel & m) {
			// The stored values are fine, so the check result is set by hand. The value 2 makes
			// init reject the temperature, while the value 1 set for the direct radiation further
			// down is accepted.
			m.m_climate.m_solarRadiationModel.m_climateDataLoader.m_checkBits[ARO::ClimateDataLoader::TEMPERATURE] = 2; },
			"Currently selected climate data has (partly) invalid/missing temperature data."},
		{"construction without layers", [](MV::MorvaneModel & m) { m.m_room.m_constructions[0].m_constructionId = CT_EMPTY; }, nullptr},
		{"initial temperature", [](MV::MorvaneModel & m) { m.m_room.m_TInitial = -300; },
			"Initial room temperature must be above absolute zero."},
		{"NaN storage mass", [](MV::MorvaneModel & m) { m.m_room.m_additionalMass = std::nan(""); m.m_room.m_additionalMassHeatCapacity = 1; }, nullptr},
		// areas of a file that multiply or add up past the largest number
		{"infinite volume", [](MV::MorvaneModel & m) { m.m_room.m_area = 1e307; m.m_room.m_height = 100; },
			"Room volume (floor area times height) must be a finite number."},
		{"infinite wall", [](MV::MorvaneModel & m) { m.m_room.m_constructions[0].m_area = INFINITY; },
			"Wall and window area of wall #0 must be finite numbers."},
		{"inside wall and its window past the largest number", [](MV::MorvaneModel & m) {
			// Both areas are finite, but the largest double is about 1.8e308. The sum of 2.5e308
			// arises only because an inside wall takes over the area of its window, so the
			// finiteness check has to cover the corrected area.
			m.m_room.m_constructions[0] = wall(MV::RoomConstruction::INSIDE, 1.5e308, WIN, 1e308); },
			"Wall and window area of wall #0 must be finite numbers."},
		{"walls past the largest number", [](MV::MorvaneModel & m) {
			// Each wall passes the check of its own area, and only the total of 2e308 overflows.
			// This reaches the separate check on the sum over the walls.
			m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 1e308), wall(MV::RoomConstruction::OUTSIDE, 1e308)}; },
			"The wall areas of the room add up to more than the largest number."},
	};
	for (const Case & c : cases) {
		MV::MorvaneModelInterface m;
		setupRoom(m);
		// Each case starts from a fresh model with one valid wall, so that wall #0 exists for the
		// cases that alter it and the prepared fault is the only reason for init to throw.
		m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10)};
		c.prepare(m);
		try {
			m.init(db);
			// A non-fatal failure, so the remaining cases still run.
			ADD_FAILURE() << c.what << ": no exception";
		}
		catch (ZEP::Exception & ex) {
			if (c.message != nullptr) {
				// The text is searched for rather than compared as a whole, which leaves room for
				// context around the message.
				EXPECT_NE(std::string(ex.what()).find(c.message), std::string::npos) << c.what << ": " << ex.what();
			}
		}
	}
	{
		// radiation that is all zero is accepted
		MV::MorvaneModelInterface m;
		setupRoom(m);
		m.m_climate.m_solarRadiationModel.m_climateDataLoader.m_checkBits[ARO::ClimateDataLoader::DIRECT_RADIATION] = 1;
		EXPECT_NO_THROW(m.init(db));
	}
}


// A model works on its own copy of the database: items the caller changes, removes or
// replaces after init reach neither the running model nor what its results name.
TEST(RoomModelInit, KeepsTheDatabaseItemsItWasBuiltFrom) {
	QuietHandler q;
	// The database lives on the heap so that the test can destroy it while the model is still in
	// use. A pointer kept into it would then dangle.
	std::unique_ptr<MV::Database> db(new MV::Database(makeDatabase()));
	// The string carries a language prefix, and name() gives back the text without it, hence the
	// expected "Concrete wall" below.
	db->constructionById(CT_WALL)->setNameString("en:Concrete wall");
	MV::MorvaneModelInterface m;
	setupRoom(m, 0, 300, 100);
	m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10, WIN, 2)};
	m.init(*db);
	std::vector<double> y;
	integrate(m, 3600, y);
	const double Tafter1h = m.m_roomTemperature;

	db->constructionById(CT_WALL)->setNameString("en:Changed");
	db->windowById(WIN)->m_uValue = 99;
	db->materialById(CONCRETE)->m_lambda = 1000;
	// This reference points into the model's own list. After the second init at the end it is no
	// longer used, and the entry is read afresh, because init may rebuild the list.
	const MV::RoomConstruction & c = m.m_constructions[0];
	EXPECT_EQ(c.m_constructionType->name(), QString("Concrete wall"));
	EXPECT_EQ(c.m_windowType->m_uValue, 1.8);
	// The wall solver reaches its material through pointers stored per element. They have to lead
	// into the model's copy too, or the changed conductivity would alter the running simulation.
	EXPECT_EQ(m.m_constructionSolvers[0].m_elements[0].material->m_lambda, 2.0);

	// the caller's database gone entirely: the model still runs and names its items
	db.reset();
	EXPECT_EQ(c.m_constructionType->name(), QString("Concrete wall"));
	EXPECT_EQ(c.m_windowType->name(), QString("Window"));
	integrate(m, 7200, y);
	EXPECT_GT(m.m_roomTemperature, 0.0);
	// The room starts at 293.15 K with 0 C outside, so the state after two hours differs from that
	// after one. An equal value would mean that the second run did not advance.
	EXPECT_NE(m.m_roomTemperature, Tafter1h);
	// initialised again from its own copy, the model keeps it
	m.init(m.m_database);
	// Here init received the model's own m_database as its argument, so it must not clear or lose
	// the items while taking them over.
	EXPECT_EQ(m.m_constructions[0].m_constructionType->name(), QString("Concrete wall"));
}


TEST(RoomModelInterface, TimeOutputTimesAndErrorWeights) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m);
	m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10)};
	m.init(db);
	EXPECT_DOUBLE_EQ(m.tEnd(), 31536000);
	m.m_room.m_cyclicTwoYearSimulation = true;
	// The end time follows the flag although it is set after init, so tEnd() is worked out on each
	// call: 365 * 86400 = 31536000 s, or twice that for the cyclic run.
	EXPECT_DOUBLE_EQ(m.tEnd(), 63072000);
	EXPECT_DOUBLE_EQ(m.dt0(), 1.0);
	EXPECT_DOUBLE_EQ(m.m_integratorCVODE.m_relTol, 1e-6);
	EXPECT_DOUBLE_EQ(m.m_integratorCVODE.m_maxDt, 3600);
	EXPECT_DOUBLE_EQ(m.m_integratorCVODE.m_nonLinConvCoeff, 0.01);
	EXPECT_NE(q.m_all.find("Total number of unknowns = '"), std::string::npos);
	m.setTime(31536000);
	// Exactly one year belongs to the start of the next one, hour 0 and not hour 8760. One second
	// earlier, 31535999 / 3600 = 8759.9997 truncates to 8759.
	EXPECT_DOUBLE_EQ(m.m_hourOfYear, 0);
	m.setTime(31535999);
	EXPECT_DOUBLE_EQ(m.m_hourOfYear, 8759);
	m.setTime(31536000 + 7200.5);
	EXPECT_DOUBLE_EQ(m.m_hourOfYear, 2);
	// half a second either side of an hour of the last year: a time of the year wrong by a
	// second, either way, changes one of them
	m.setTime(MV::MAX_SIMULATION_TIME - 31536000 + 7199.5);
	// 7199.5 / 3600 is 1.99986 and truncates to 1, while 7200.5 / 3600 is 2.00014 and gives 2. The
	// subtraction lands on the start of a year because the maximum simulation time is a whole
	// number of years.
	EXPECT_DOUBLE_EQ(m.m_hourOfYear, 1);
	m.setTime(MV::MAX_SIMULATION_TIME - 31536000 + 7200.5);
	EXPECT_DOUBLE_EQ(m.m_hourOfYear, 2);
	// far beyond what a run reaches: a time of the year still, at once
	m.setTime(1e300);
	// Neighbouring doubles near 1e300 lie far more than a year apart, so no particular hour can be
	// expected, just one in range. Subtracting one year at a time would never finish here.
	EXPECT_GE(m.m_hourOfYear, 0);
	EXPECT_LT(m.m_hourOfYear, 8760);
	// the same time again does no climate work
	m.setTime(5000);
	const double Ta = m.m_ambientTemperature;
	// The climate is altered behind the model's back. The repeated time must still return the old
	// temperature, which proves that the calculation is skipped; one second later the new 15 C
	// appears as 288.15 K.
	m.m_climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE].assign(8760, 15.0);
	m.setTime(5000);
	EXPECT_DOUBLE_EQ(m.m_ambientTemperature, Ta);
	m.setTime(5001);
	EXPECT_NEAR(m.m_ambientTemperature, 288.15, 1e-9);
	EXPECT_DOUBLE_EQ(m.nextOutputTime(0), 3600);
	EXPECT_DOUBLE_EQ(m.nextOutputTime(3600), 7200);
	// A time short of the full hour by no more than rounding error counts as having reached it.
	// Otherwise the next output would be due at 3600 again, practically at the same moment.
	EXPECT_DOUBLE_EQ(m.nextOutputTime(3600 - 1e-11), 7200);

	std::vector<double> w(m.n());
	m.calculateErrorWeights(m.y0(), w.data());
	// Weights are 1 / (relative tolerance * |y| + absolute tolerance). The last state, the room
	// energy, gets ten times that and is thus held to a tighter error: with |y| near 1.6e7 the
	// weight is about 0.0625 * 10 = 0.625.
	const double last = 1 / (1e-6 * std::fabs(m.m_y.back()) + 1e-6) * 10;
	EXPECT_DOUBLE_EQ(w.back(), last);
	EXPECT_DOUBLE_EQ(w[0], 1 / (1e-6 * std::fabs(m.m_y[0]) + 1e-6));
	// The weights can be computed at any time, but the model asks for its own weights function
	// only in the DIN 4108-2 mode, as the test of that mode shows.
	EXPECT_FALSE(m.hasErrorWeightsFunction());

	std::vector<double> yd(m.n());
	// With the abort flag set, ydot returns 2 instead of 0. Init clears the flag, so an aborted
	// model can be used again.
	m.m_abort = true;
	EXPECT_EQ(m.ydot(yd.data()), 2);
	m.init(db);
	EXPECT_EQ(m.ydot(yd.data()), 0);
}


TEST(RoomModelInterface, SparsityPattern) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m);
	m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10)};
	m.init(db);
	// reshape to the three-element example: wall nodes 0..2, room node 3
	m.m_constructionSolvers[0].m_n = 3;
	// The sizes are overwritten by hand to get a pattern that is easy to read. They no longer fit
	// the states and elements built by init, so from here on only the index functions may be
	// called on this model.
	m.m_n = 4;
	m.generateIndexVector();
	// Row i occupies the entries m_ia[i] to m_ia[i + 1] - 1 of m_ja. Row 1 is {0, 1, 2, 3}, row 2
	// is {1, 2, 3} and the room row is {1, 2, 3}: the last two wall nodes both couple with room
	// node 3, in both directions.
	EXPECT_EQ(m.m_ia, (std::vector<unsigned int>{0, 2, 6, 9, 12}));
	EXPECT_EQ(m.m_ja, (std::vector<unsigned int>{0, 1, 0, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
	std::vector<unsigned int> ia = m.m_ia, ja = m.m_ja;
	// The entry (1, 3) is already in the pattern. Asking for it again, even twice, must not insert
	// a duplicate or shift the row starts.
	m.setIndexLocation(1, 3);
	m.setIndexLocation(1, 3);
	EXPECT_EQ(m.m_ia, ia);
	EXPECT_EQ(m.m_ja, ja);

	// inside wall couples its first node with the room too
	m.m_constructions[0].m_type = MV::RoomConstruction::INSIDE;
	m.generateIndexVector();
	// Row 0 gains column 3 and row 3 gains column 0, so the pattern grows from 12 to 14 entries
	// and stays symmetric.
	EXPECT_EQ(m.m_ja, (std::vector<unsigned int>{0, 1, 3, 0, 1, 2, 3, 1, 2, 3, 0, 1, 2, 3}));

	// room without walls, with moisture: the 2x2 diagonal block only
	MV::MorvaneModelInterface m2;
	setupRoom(m2);
	m2.m_room.m_moistureBalanceEnabled = true;
	m2.init(db);
	// The count is 1 during the generation and goes back to 2 afterwards; the full pattern of two
	// rows is expected all the same.
	m2.m_n = 1;
	m2.generateIndexVector();
	m2.m_n = 2;
	EXPECT_EQ(m2.m_ia, (std::vector<unsigned int>{0, 2, 4}));
	EXPECT_EQ(m2.m_ja, (std::vector<unsigned int>{0, 1, 0, 1}));
}


TEST(RoomModelInterface, SolverSelection) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	{
		MV::MorvaneModelInterface m;
		setupRoom(m);
		m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10)};
		m.init(db);
		EXPECT_EQ(m.integratorInterface(), &m.m_integratorCVODE);
		// Jacobian first creates the solver
		VELOX::JacobianInterface * jac = m.jacobianInterface();
		ASSERT_NE(jac, nullptr);
		// the walls are chains on the room node: eliminated directly
		EXPECT_NE(dynamic_cast<VELOX::LESCoupledChains *>(m.m_lesSolver.get()), nullptr);
		// Direct elimination needs no preconditioner, so the getter returns null, which is what
		// the integrator is then given.
		EXPECT_EQ(m.preconditionerInterface(), nullptr);
		EXPECT_EQ(m.lesInterface(), m.m_lesSolver.get());
		// The CSR row starts need one entry more than there are rows, the last being the total
		// number of entries.
		EXPECT_EQ(m.m_ia.size(), m.n() + 1);
		size_t pos = q.m_all.find("Using coupled-chain sparse LES solver.\n");
		ASSERT_NE(pos, std::string::npos);
		// Three getters have been called by now, yet the message may appear once only: the solver
		// is created by the first call and handed out by the later ones.
		EXPECT_EQ(q.m_all.find("Using coupled-chain sparse LES solver.\n", pos + 1), std::string::npos);
	}
	{
		// KLU on request, and wherever the pattern is no set of chains (two states per node)
		struct Case { const char * name; bool moisture; bool chains; };
		// An unknown name falls back to the automatic choice, and "klu" works in either case. With
		// moisture the automatic choice is KLU, because two states per node are not a set of
		// chains.
		const Case cases[] = {
			{"", false, true}, {"anything", false, true}, {"KLU", false, false}, {"klu", false, false},
			{"", true, false}, {"KLU", true, false},
		};
		for (const Case & c : cases) {
			SCOPED_TRACE(std::string(c.name) + (c.moisture ? " with moisture" : ""));
			// The handler gathers the messages of all cases in one string. Searching from the
			// length before this case keeps a line from an earlier model from satisfying the
			// check.
			const std::size_t before = q.m_all.size();
			MV::MorvaneModelInterface m;
			setupRoom(m);
			m.m_room.m_moistureBalanceEnabled = c.moisture;
			m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10), wall(MV::RoomConstruction::INSIDE, 12)};
			m.init(db);
			// The name may be set after init, since the solver is chosen on the first request for
			// it. Once a solver exists, a new name would come too late for this check.
			m.m_lesSolverName = c.name;
			VELOX::LESInterface * les = m.lesInterface();
			EXPECT_EQ(dynamic_cast<VELOX::LESCoupledChains *>(les) != nullptr, c.chains);
			EXPECT_EQ(dynamic_cast<VELOX::LESKLU *>(les) != nullptr, !c.chains);
			EXPECT_NE(m.m_jacobian, nullptr);
			EXPECT_NE(q.m_all.find(c.chains ? "Using coupled-chain sparse LES solver.\n"
											   : "Using KLU sparse LES solver.\n", before), std::string::npos);
		}
	}
	{
		// Choosing the integrator needs no init. Its name is matched with upper and lower case,
		// unlike the KLU name above, so "implicitEuler" falls back to CVODE.
		MV::MorvaneModelInterface m;
		m.m_integratorName = "implicitEuler";
		EXPECT_EQ(m.integratorInterface(), &m.m_integratorCVODE);
		m.m_integratorName = "ImplicitEuler";
		EXPECT_EQ(m.integratorInterface(), &m.m_integratorImplicitEuler);
	}
	struct Case { const char * precond; bool moisture; bool ok; };
	// An empty name still yields a preconditioner for GMRES. "Band(2" lacks its closing bracket
	// and "jacobi" is unknown, and both must throw instead of falling back to a default.
	const Case cases[] = {
		{"", false, true}, {"ILU", true, true}, {"band", false, true}, {"band(5)", true, true},
		{"Band(2", false, false}, {"jacobi", false, false},
	};
	for (const Case & c : cases) {
		MV::MorvaneModelInterface m;
		setupRoom(m);
		m.m_room.m_moistureBalanceEnabled = c.moisture;
		m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10)};
		m.init(db);
		m.m_lesSolverName = "gmres";
		m.m_precondName = c.precond;
		if (c.ok) {
			EXPECT_NE(m.lesInterface(), nullptr) << c.precond;
			EXPECT_NE(m.m_precond, nullptr) << c.precond;
			EXPECT_NE(m.m_jacobian, nullptr);
			if (std::string(c.precond) == "band(5)") {
				// The number is split off while the name is read, so the stored name is the plain
				// "band" and the half-bandwidth of 5 shows up in the message checked at the end.
				EXPECT_EQ(m.m_precondName, "band");
			}
		}
		else {
			EXPECT_THROW(m.lesInterface(), ZEP::Exception) << c.precond;
			// A rejected preconditioner must not leave a solver behind, or the next call to
			// lesInterface() would return it as if it were complete.
			EXPECT_EQ(m.m_lesSolver, nullptr);
		}
	}
	EXPECT_NE(q.m_all.find("Using Band preconditioner (half-bandwidth 5).\n"), std::string::npos);
	EXPECT_NE(q.m_all.find("Using Band preconditioner (half-bandwidth 1).\n"), std::string::npos);
}


TEST(RoomModelLoads, WindowAndDegenerateCases) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	struct Case { double f; double Idir; double Idiff; };
	const Case cases[] = {
		{0.7, 0, 0},		// night
		{0.7, 300, 100},	// day
		{0.0, 300, 100},	// frame only: no glazing
	};
	for (const Case & c : cases) {
		// The factor must change before init, because the model copies the database there and does
		// not see later changes.
		db.m_windows[WIN].m_frameFactor = c.f;
		MV::MorvaneModelInterface m;
		// The outside air is at 10 C and the room starts at 20 C, so dT is -10 K and the heat
		// flows through the window come out negative.
		setupRoom(m, -10 + 20, c.Idir, c.Idiff);
		m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10, WIN, 2),
									wall(MV::RoomConstruction::INSIDE, 12)};
		m.init(db);
		m.setTime(12 * 3600 + 1800);
		m.setY(m.y0());
		const double dT = m.m_ambientTemperature - m.m_roomTemperature;
		// 2 * 1.8 * -10 = -36 W, with the minus sign for heat leaving the room. The whole window
		// area counts, even when the frame factor is 0.
		EXPECT_NEAR(m.m_windowTransmissionHeatFlows[0], 2 * 1.8 * dT, 1e-9);
		// The inner surface differs from the room air by the share of the inner resistance: 0.13 *
		// 1.8 * -10 = -2.34 K, giving 290.81 K.
		EXPECT_NEAR(m.m_windowSurfaceTemperatures[0], m.m_roomTemperature + 0.13 * 1.8 * dT, 1e-9);
		// inside construction
		EXPECT_DOUBLE_EQ(m.m_incidenceAngles[1], -180);
		// A value of -1 says that the quantity does not apply to an inside wall. It differs from
		// the 0 used for an outside window without radiation.
		EXPECT_DOUBLE_EQ(m.m_windowSHGC[1], -1);
		EXPECT_DOUBLE_EQ(m.m_shadingFactors[1], -1);
		EXPECT_DOUBLE_EQ(m.m_absorbedRadiation[1], 0);
		EXPECT_DOUBLE_EQ(m.m_windowSurfaceTemperatures[1], 0);
		const double I = m.m_directRadiation[0] + m.m_diffuseRadiation[0];
		// Without radiation there is no meaningful ratio of gain to radiation, so the coefficient
		// is set to 0 and the shading factor to 1, unshaded.
		if (I < 1e-20) {
			EXPECT_DOUBLE_EQ(m.m_windowSolarGains[0], 0);
			EXPECT_DOUBLE_EQ(m.m_windowSHGC[0], 0);
			EXPECT_DOUBLE_EQ(m.m_shadingFactors[0], 1);
		}
		else {
			// no relative SHGC table: g for direct and diffuse alike
			EXPECT_DOUBLE_EQ(m.m_windowSHGC[0], 0.6);
			// The frame factor is the glazed share: at 0.7 the gain is 0.6 * 2 * 0.7 = 0.84 times
			// the radiation, at 0 it vanishes.
			EXPECT_NEAR(m.m_windowSolarGains[0], 0.6 * 2 * c.f * I, 1e-9);
			// This 0.7 is the absorption of the wall surface and not the frame factor; it holds in
			// the case with a frame factor of 0 too.
			EXPECT_NEAR(m.m_absorbedRadiation[0], 0.7 * I, 1e-9);
		}
		for (double v : m.m_ydot)
			EXPECT_TRUE(std::isfinite(v));
		// radiant shares split by wall area
		EXPECT_NEAR(m.m_insideRadiantHeatFlows[0] + m.m_insideRadiantHeatFlows[1], 0, 1e-12);
		EXPECT_DOUBLE_EQ(m.m_wallVaporGainTotal, 0);
	}
	db.m_windows[WIN].m_frameFactor = 0.7;
}


// The run names the annual schedules without values that it replaces by their constant values;
// it must name just the schedules it evaluates. A schedule is evaluated when another constant
// value of it changes a load of the room or a result of the hour (the occupancy, which the
// comfort evaluation counts, also in the DIN 4108-2 assessment).
TEST(RoomModelLoads, SchedulesInUseAreThoseWhoseValuesReachTheLoads) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	const unsigned int SHADE = 30;
	db.m_shadingTypes[SHADE] = MV::ShadingType("en:Blind", 0.3);
	typedef MV::Room R;
	// every schedule of the room, with a low and a high value that differ in their effect
	const struct Sched {
		const char *						name;
		// A function instead of a pointer, because each run builds a new room and the schedule has
		// to be found in that one.
		std::function<MV::Schedule &(R &)>	of;
		// Low and high refer to the effect on the room and not to the number: for cooling, 30 C
		// asks for little and 10 C for much.
		double								low, high;
	} schedules[] = {
		{"heating set point", [](R & r) -> MV::Schedule & { return r.m_heatingModel.m_setpointSchedule; }, 10, 30},
		{"cooling set point", [](R & r) -> MV::Schedule & { return r.m_coolingModel.m_setpointSchedule; }, 30, 10},
		{"cooling humidity", [](R & r) -> MV::Schedule & { return r.m_coolingModel.m_humiditySetpointSchedule; }, 90, 10},
		{"supply air cooling set point", [](R & r) -> MV::Schedule & { return r.m_mechanicalVentilationModel.m_setpointSchedule; }, 30, 10},
		{"ventilation humidity", [](R & r) -> MV::Schedule & { return r.m_mechanicalVentilationModel.m_humiditySetpointSchedule; }, 90, 10},
		{"supply air flow", [](R & r) -> MV::Schedule & { return r.m_mechanicalVentilationModel.m_ventilationRateSchedule; }, 0, 100},
		{"air change", [](R & r) -> MV::Schedule & { return r.m_naturalVentilationModel.m_airChangeSchedule; }, 0, 2},
		{"equipment", [](R & r) -> MV::Schedule & { return r.m_userLoads.m_equipmentLoadSchedule; }, 0, 5},
		{"occupancy", [](R & r) -> MV::Schedule & { return r.m_userLoads.m_occupancySchedule; }, 0, 2},
		{"moisture", [](R & r) -> MV::Schedule & { return r.m_moistureLoads.m_moistureLoadSchedule; }, 0, 100},
		{"shading", [](R & r) -> MV::Schedule & { return r.m_shadingControlModel.m_shadingDegreeSchedule; }, 0, 1},
	};
	// N also serves as the argument for "no schedule changed", since valid indices end at N - 1.
	const std::size_t N = sizeof(schedules) / sizeof(schedules[0]);
	typedef MV::DIN4108_2Assessment D;
	const struct Setting {
		const char *				name;
		std::function<void(R &)>	set;
	} settings[] = {
		{"every model on, moisture balance", [](R & r) {
			r.m_moistureBalanceEnabled = true;
			r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			r.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
			r.m_shadingControlModel.m_modelType = MV::ShadingControlModel::SCHEDULED;
		}},
		{"supply air cooling, managed airing", [](R & r) {
			r.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING;
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::MANAGED;
			// The limit lies below the starting temperature of 20 C, so it does not hold back the
			// airing whose schedule is under test.
			r.m_naturalVentilationModel.m_minRoomTemperature = 10;
			r.m_shadingControlModel.m_modelType = MV::ShadingControlModel::SCHEDULED;
			// no device to shade
			r.m_constructions[0].m_shadingTypeId = 0;
		}},
		{"airing of the DIN kind in the user-defined mode", [](R & r) {
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::DIN;
			r.m_naturalVentilationModel.m_minRoomTemperature = 10;
			r.m_naturalVentilationModel.m_minRoomTemperatureNight = 10;
		}},
		{"DIN 4108-2 leaving the shading to the user", [](R & r) {
			r.m_moistureBalanceEnabled = true;
			r.m_DIN4108_2Assessment.m_active = true;
			r.m_DIN4108_2Assessment.m_shadingControlType = D::USER_DEFINED_SHADING;
			r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
			r.m_shadingControlModel.m_modelType = MV::ShadingControlModel::SCHEDULED;
		}},
		{"DIN 4108-2 with its own shading", [](R & r) {
			r.m_DIN4108_2Assessment.m_active = true;
			r.m_DIN4108_2Assessment.m_shadingControlType = D::AUTOMATED_SHADING;
			r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
			r.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
			r.m_shadingControlModel.m_modelType = MV::ShadingControlModel::SCHEDULED;
		}},
	};
	for (const Setting & s : settings) {
		SCOPED_TRACE(s.name);
		// Both lists hold names in the order of the table. The final comparison therefore also
		// requires schedulesInUse() to keep the order of schedules().
		std::vector<std::string> used, changing;
		// the loads at noon with every schedule at its low value, except the one changed
		auto loads = [&](std::size_t changed) {
			MV::MorvaneModelInterface m;
			setupRoom(m, 0, 300, 100);
			MV::RoomConstruction window = wall(MV::RoomConstruction::OUTSIDE, 10, WIN, 2);
			window.m_shadingTypeId = SHADE;
			m.m_room.m_constructions = {window, wall(MV::RoomConstruction::INSIDE, 12)};
			// The setting is applied after the walls are in place, because one of them takes the
			// shading off the first wall.
			s.set(m.m_room);
			for (std::size_t i = 0; i < N; ++i) {
				MV::Schedule & sched = schedules[i].of(m.m_room);
				sched.m_type = MV::Schedule::CONSTANT;
				sched.m_constantValue = i == changed ? schedules[i].high : schedules[i].low;
			}
			// Done in the base run only, so that each schedule in use is recorded once per
			// setting. A name is looked up by position, which works only while the table follows
			// the order of Room::schedules().
			if (changed == N) {
				const std::vector<const MV::Schedule *> all = m.m_room.schedules();
				EXPECT_EQ(all.size(), N);
				for (const MV::Schedule * p : m.m_room.schedulesInUse())
					used.push_back(schedules[std::find(all.begin(), all.end(), p) - all.begin()].name);
				// Confirms that order entry by entry. The access through at() throws on a list
				// that is too short instead of reading past its end.
				for (std::size_t i = 0; i < N; ++i)
					EXPECT_EQ(all.at(i), &schedules[i].of(m.m_room)) << schedules[i].name;
			}
			m.init(db);
			m.setTime(12.5 * 3600);
			m.setY(m.y0());
			// The occupancy is read from the output manager, whose values are refreshed here. The
			// call has to follow setY, so that it sees the results of this time and state.
			m.m_outputManager.updateOutputQuantities();
			return std::vector<double>{m.m_outputManager.m_states[MV::OutputManager::SQ_Occupancy], m.m_heatingLoad, m.m_coolingLoad, m.m_dehumidificationVaporFlow,
				m.m_mechanicalVentilationHeatFlow, m.m_supplyFlowRate, m.m_airConditioningPower,
				m.m_naturalVentilationHeatFlow, m.m_ventilationRate, m.m_personLoad, m.m_equipmentLoad,
				m.m_moistureSourceVaporFlow, m.m_windowSolarGainsTotal};
		};
		// Runs that differ in a single schedule follow the same calculation otherwise, so the
		// exact comparison of doubles below is sound: a difference of any size shows that the
		// schedule had an effect.
		const std::vector<double> base = loads(N);
		for (std::size_t i = 0; i < N; ++i)
			if (loads(i) != base)
				changing.push_back(schedules[i].name);
		EXPECT_EQ(used, changing);
	}
}


TEST(RoomModelBalance, ExternalHeatFlowAndStates) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m);
	m.init(db);
	// There are no walls and no other loads, so these 100 W are the entire balance and must appear
	// unchanged as the derivative of the room energy.
	m.m_externalHeatFlow = 100;
	m.setTime(0);
	m.setY(m.y0());
	EXPECT_DOUBLE_EQ(m.m_ydot[0], 100);
	// 1212.23 is 1.205 * 1006, the volumetric heat capacity of the air, so this energy belongs to
	// 300 K.
	std::vector<double> y(1, 45 * 1212.23 * 300);
	m.setY(y.data());
	EXPECT_NEAR(m.m_roomTemperature, 300, 1e-9);

	MV::MorvaneModelInterface mm;
	setupRoom(mm);
	mm.m_room.m_moistureBalanceEnabled = true;
	mm.init(db);
	mm.setTime(0);
	// A slightly negative vapour mass can turn up as a trial state of the integrator. It has to be
	// read as dry air, density and humidity 0, while the temperature still follows from the energy
	// alone.
	std::vector<double> ym = {45 * 1.205 * 1006 * 290.0, -0.1};
	mm.setY(ym.data());
	EXPECT_DOUBLE_EQ(mm.m_roomVaporDensity, 0);
	EXPECT_DOUBLE_EQ(mm.m_roomRelativeHumidity, 0);
	EXPECT_NEAR(mm.m_roomTemperature, 290, 1e-9);
}


TEST(RoomModelRun, SteadyStateHeatingMatchesTransmissionAndVentilation) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m, 0.0);
	MV::Room & r = m.m_room;
	r.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10)};
	r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
	// The limit is far above the demand of under 1 kW, so the heating can hold the set point and
	// the balance is not cut off.
	r.m_heatingModel.m_maxPower = 1e6;
	r.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_heatingModel.m_setpointSchedule.m_constantValue = 20;
	r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
	r.m_naturalVentilationModel.m_airChangeSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_naturalVentilationModel.m_airChangeSchedule.m_constantValue = 0.5;
	m.init(db);
	std::vector<double> y;
	// Twenty days let the wall settle. The balance below leaves out heat storage and would not
	// hold earlier.
	integrate(m, 20 * 86400.0, y);
	const double Tr = m.m_roomTemperature;
	EXPECT_NEAR(Tr, 293.15, 0.5);
	// Outer surface, 0.2 of concrete with conductivity 2 and inner surface in series: 0.04 + 0.1 +
	// 0.13 = 0.27, so U is about 3.70. At 20 K over 10 m2 that makes some 741 W.
	const double U = 1 / (0.04 + 0.2 / 2.0 + 0.13);
	const double transmission = U * 10 * (Tr - 273.15);
	// Half an air change per hour of 45 m3 is 0.00625 m3/s, which at 20 K carries about 152 W. The
	// measured room temperature is used, since the control may settle slightly off the set point.
	const double ventilation = 0.5 / 3600 * 45 * 1.205 * 1006 * (Tr - 273.15);
	EXPECT_NEAR(m.m_heatingLoad, transmission + ventilation, 0.01 * (transmission + ventilation));
	// The ventilation flow counts as negative when it cools the room. It depends on the present
	// temperatures alone and not on the settled wall, hence a much tighter tolerance than for the
	// heating.
	EXPECT_NEAR(-m.m_naturalVentilationHeatFlow, ventilation, 1e-6 * ventilation);
}


TEST(RoomModelRun, EnergyConservationAndKLUDenseAgree) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	std::vector<double> results[2];
	// The first pass keeps the automatic solver choice and the second uses the dense solver. Both
	// must satisfy the energy balance on their own and then agree with each other.
	for (int k = 0; k < 2; ++k) {
		MV::MorvaneModelInterface m;
		setupRoom(m, 5.0, 200, 80);
		MV::RoomConstruction in = wall(MV::RoomConstruction::INSIDE, 20);
		m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10, WIN, 2), in};
		if (k == 1)
			m.m_lesSolverName = "Dense";
		m.init(db);
		// stored energy of air and walls changes by what crosses the outer boundaries
		const double tEnd = 2 * 86400.0;
		// The integration is written out here because the balance needs the boundary flows after
		// every single step, which integrate() does not provide.
		VELOX::IntegratorInterface * integ = m.integratorInterface();
		static_cast<VELOX::IntegratorSundialsCVODE *>(integ)->m_stopTime = tEnd;
		integ->init(&m, 0, m.y0(), m.lesInterface(), m.preconditionerInterface(), m.jacobianInterface());
		auto totalEnergy = [&m](const double * y) {
			// walls store u per m3: sum of u * dx * area
			double E = y[m.n() - 1];
			// The wall states start at the offset of each wall and hold energy per volume, so they
			// are scaled by element thickness and wall area before they are added to the room
			// state, which is already a total.
			for (unsigned int i = 0; i < m.m_constructionCount; ++i) {
				const MV::ConstructionSolver & s = m.m_constructionSolvers[i];
				for (unsigned int e = 0; e < s.m_n; ++e)
					E += y[m.m_wallStateOffsets[i] + e] * s.m_elements[e].dx * m.m_constructions[i].m_area;
			}
			return E;
		};
		const double E0 = totalEnergy(m.y0());
		double inflow = 0, tLast = 0, pLast = 0;
		m.setTime(0);
		m.setY(m.y0());
		// Sums flows that the model stored in its last setY, so time and state must be set before
		// each call. Positive values add energy.
		auto boundaryPower = [&m]() {
			const MV::ConstructionSolver & s = m.m_constructionSolvers[0];
			return (s.m_heatFluxOutside + s.m_heatFluxOutsideRadiation) * m.m_constructions[0].m_area + m.m_windowTransmissionTotal
				+ m.m_windowSolarGainsTotal + m.m_heatingLoad + m.m_coolingLoad + m.m_equipmentLoad
				+ m.m_personLoad + m.m_naturalVentilationHeatFlow + m.m_mechanicalVentilationHeatFlow
				+ m.m_constructionSolvers[1].m_heatFluxOutside * m.m_constructions[1].m_area;
		};
		pLast = boundaryPower();
		while (integ->t() < tEnd) {
			ASSERT_EQ(integ->step(), 1);
			const double t = integ->t();
			m.setTime(t);
			m.setY(integ->yOut(t));
			const double p = boundaryPower();
			// Trapezoidal rule over the step: 100 W at its start and 200 W at its end over 10 s
			// add 1500 J. The step length varies, so the previous time and power are carried
			// along.
			inflow += 0.5 * (p + pLast) * (t - tLast);
			pLast = p;
			tLast = t;
		}
		const double E1 = totalEnergy(integ->yOut(tEnd));
		// The trapezoids only approximate the flow between steps, hence 0.1 percent of the inflow.
		// The extra 1000 J keep the bound usable when the net inflow is close to zero.
		EXPECT_NEAR(E1 - E0, inflow, 1e-3 * std::fabs(inflow) + 1e3) << "solver " << k;
		results[k].assign(integ->yOut(tEnd), integ->yOut(tEnd) + m.n());
		m.setY(results[k].data());
		// The room temperature is appended behind the states, so that back() compares temperatures
		// in Kelvin and not the much larger energies.
		results[k].push_back(m.m_roomTemperature);
	}
	EXPECT_NEAR(results[0].back(), results[1].back(), 1e-3);
}


TEST(RoomModelLoads, StructuralShadingRepeatsEveryYear) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m, 10, 300, 100);
	m.m_room.m_cyclicTwoYearSimulation = true;
	m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10, WIN, 2)};
	m.m_room.m_shadingControlModel.m_structuralShading.resize(1);
	m.init(db);
	// The factors are put into the project room after init, so the model must read them from there
	// while running.
	ZEP::LinearSpline & s = m.m_room.m_shadingControlModel.m_structuralShading[0].m_shadingFileFactors;
	// A straight line from 0.2 to 1.0 over the year gives each time of the year its own factor, so
	// a wrong time shows up as a wrong value.
	s.setValues({0, 31536000}, {0.2, 1.0});
	std::string err;
	ASSERT_TRUE(s.makeSpline(err));
	// Noon after 180 days is 15595200 s, or 0.4945 of the year, and the factor is 0.2 + 0.8 *
	// 0.4945 = 0.5956.
	const double t1 = 180 * 86400.0 + 12 * 3600;
	m.setTime(t1);
	m.setY(m.y0());
	const double f1 = m.m_structuralShadingFileFactors[0];
	const double q1 = m.m_windowSolarGains[0];
	EXPECT_NEAR(f1, 0.2 + 0.8 * t1 / 31536000, 1e-12);
	for (const double years : {1.0, 999.0}) {
		m.setTime(t1 + years * 31536000);
		m.setY(m.y0());
		EXPECT_DOUBLE_EQ(m.m_structuralShadingFileFactors[0], f1) << years;
		EXPECT_NEAR(m.m_windowSolarGains[0], q1, 1e-9 * q1) << years;
	}
	m.setTime(1e300);
	m.setY(m.y0());
	// At such a time no exact factor can be expected, but it must stay within the table and not be
	// extrapolated beyond the year.
	EXPECT_GE(m.m_structuralShadingFileFactors[0], 0.2);
	EXPECT_LE(m.m_structuralShadingFileFactors[0], 1.0);
}


TEST(RoomModelClimate, ZoneTemperatureFile) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const std::string dir = tmp.path().toStdString();
	// Both files have the same content, so the suffix alone decides: "TSV" in capitals is accepted
	// and "csv" is refused.
	for (const char * name : {"/zone.TSV", "/zone.csv"}) {
		std::ofstream f(dir + name);
		f << "Time [h]\tTemperature [C]\n1\t10\n4380\t20\n8759\t12\n";
	}
	struct Case { const char * file; bool ok; };
	const Case cases[] = { {"zone.TSV", true}, {"zone.csv", false}, {"missing.tsv", false} };
	for (const Case & c : cases) {
		MV::MorvaneModelInterface m;
		setupRoom(m);
		// relative to the project file, not to the working directory
		m.m_room.m_projectFile = QString::fromStdString(dir + "/room.mvp");
		MV::RoomConstruction z = wall(MV::RoomConstruction::FIXED_TEMPERATURE, 10);
		z.m_adjacentTemperatureFile = ZEP::Path(c.file);
		m.m_room.m_constructions = {z};
		if (!c.ok) {
			EXPECT_THROW(m.init(db), ZEP::Exception) << c.file;
			continue;
		}
		m.init(db);
		const ZEP::LinearSpline & s = m.m_constructions[0].m_adjacentTemperatureSpline;
		// The three points of the file are completed by one at 0 and one at the end of the year,
		// so that the curve closes. From 12 C at 8759 h to 10 C at 8761 h, the value halfway is 11
		// C.
		ASSERT_EQ(s.size(), 5u);
		EXPECT_DOUBLE_EQ(s.x().front(), 0);
		EXPECT_DOUBLE_EQ(s.x().back(), 31536000);
		EXPECT_DOUBLE_EQ(s.y().front(), s.y().back());
		// between 12 C at 8759 h and 10 C at 1 h + one year
		EXPECT_NEAR(s.y().front(), 273.15 + 11, 1e-9);
		m.setTime(31536000);
		EXPECT_NEAR(m.m_constructions[0].m_adjacentTemperature, 273.15 + 11, 1e-9);
		// One hour into the second year the curve is back at the first point of the file, 10 C or
		// 283.15 K.
		m.setTime(31536000 + 3600);
		EXPECT_NEAR(m.m_constructions[0].m_adjacentTemperature, 283.15, 1e-9);
		m.setY(m.y0());
		for (double v : m.m_ydot)
			EXPECT_TRUE(std::isfinite(v));
	}
}


// An hourly zone temperature that jumps by 10 K from one hour to the next: a time of the year
// wrong by one second moves it by 3 mK. Late years must find the same time of the year as the
// first; the times lie off the hours and are exact doubles up to the latest simulation time.
TEST(RoomModelClimate, ZoneTemperatureOfTheSameTimeInLaterYears) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	// Odd hours lie 10 K above even ones, and the small term separates hours of the same parity,
	// so an error of two hours is noticed as well.
	auto celsius = [](int h) { return 10.0 + 10.0 * (h % 2) + 0.001 * h; };
	{
		std::ofstream f(tmp.path().toStdString() + "/hourly.tsv");
		f << "Time [h]\tTemperature [C]\n";
		// With 17 digits a double survives the way through the text unchanged, which the tolerance
		// of 1e-9 relies on.
		f.precision(17);
		for (int h = 0; h < 8760; ++h)
			f << h << '\t' << celsius(h) << '\n';
	}
	MV::MorvaneModelInterface m;
	setupRoom(m);
	m.m_room.m_projectFile = tmp.path() + "/room.mvp";
	MV::RoomConstruction z = wall(MV::RoomConstruction::FIXED_TEMPERATURE, 10);
	z.m_adjacentTemperatureFile = ZEP::Path("hourly.tsv");
	m.m_room.m_constructions = {z};
	m.init(db);
	// The file already starts at hour 0, so just the closing point at the end of the year is added
	// to the 8760 values.
	ASSERT_EQ(m.m_constructions[0].m_adjacentTemperatureSpline.size(), 8761u);

	const double Y = 31536000;
	// the last hour runs towards the first value again, at the end of the year
	auto expected = [&](double ty) {
		// For 1234.5 s this is hour 0, and the result is 273.15 + 10 + 10.001 * 1234.5 / 3600,
		// about 286.58 K.
		const int h = static_cast<int>(ty / 3600);
		const double next = h == 8759 ? celsius(0) : celsius(h + 1);
		return 273.15 + celsius(h) + (next - celsius(h)) * (ty - h * 3600.0) / 3600;
	};
	for (const double ty : {1234.5, 4380 * 3600.0 + 1799.25, 8759 * 3600.0 + 600.125, Y - 0.5}) {
		m.setTime(ty);
		const double first = m.m_constructions[0].m_adjacentTemperature;
		EXPECT_NEAR(first, expected(ty), 1e-9) << "t = " << ty << " s";
		for (const double year : {1.0, 998.0, 999.0}) {
			// Guards the test itself: a time beyond the simulation limit would say nothing about
			// the years a run can reach.
			ASSERT_LE(year * Y + ty, MV::MAX_SIMULATION_TIME);
			m.setTime(year * Y + ty);
			EXPECT_NEAR(m.m_constructions[0].m_adjacentTemperature, first, 1e-9)
				<< "t = " << ty << " s in year " << year + 1;
		}
	}
}


TEST(RoomModelLoads, DINModeVentilation) {
	QuietHandler q;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m, 30);
	m.m_room.m_constructions = {wall(MV::RoomConstruction::OUTSIDE, 10)};
	m.m_room.m_DIN4108_2Assessment.m_active = true;
	m.init(db);
	EXPECT_TRUE(m.hasErrorWeightsFunction());
	m.setTime(3600);
	// The value -1 means that no ventilation decision has been made yet; setTime makes it.
	EXPECT_NE(m.m_DINVentilationUpdateTime, -1);
	// The air change is overwritten between the two calls on purpose: setTime decides it and setY
	// uses it. It is given per second, so 1e-4 corresponds to 0.36 per hour, and at 10 K it brings
	// about 54.55 W.
	m.m_room.m_DIN4108_2Assessment.m_ventilationAirChange = 1e-4;
	m.setY(m.y0());
	const double dT = m.m_ambientTemperature - m.m_roomTemperature;
	EXPECT_NEAR(m.m_naturalVentilationHeatFlow, dT * 1e-4 * 1006 * 1.205 * 45, 1e-9);
	EXPECT_NEAR(m.m_ventilationRate, 0.36, 1e-12);
	EXPECT_DOUBLE_EQ(m.m_personLoad, 0);
	EXPECT_DOUBLE_EQ(m.m_mechanicalVentilationHeatFlow, 0);
	std::vector<double> w(m.n());
	m.calculateErrorWeights(m.y0(), w.data());
	EXPECT_DOUBLE_EQ(w.back(), 10 / (1e-6 * std::fabs(m.m_y.back()) + 1e-6));
}


TEST(RoomModelInit, ProjectAndClimateErrors) {
	QuietHandler q;
	MV::Database db;
	MV::MorvaneModelInterface m;
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	try {
		m.readProject(tmp.path() + "/none.mvp", db);
		ADD_FAILURE() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("Cannot open project file"), std::string::npos) << ex.what();
	}
	// Both climate directories are created so that the missing location is the only thing left to
	// fail on.
	QDir(tmp.path()).mkpath("std");
	QDir(tmp.path()).mkpath("user");
	m.m_room.m_climateLocation = "Nowhere/none.epw";
	try {
		m.initClimate(tmp.path() + "/std", tmp.path() + "/user");
		ADD_FAILURE() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		// The whole text is compared here, so a change of wording or added context breaks this
		// check.
		EXPECT_EQ(std::string(ex.what()), "Missing climate data for location 'Nowhere/none.epw'.");
	}
}
