// CVODE integrator with the KLU, dense and band linear solver modules.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_klu.h>
#include <sunlinsol/sunlinsol_spgmr.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>

#include <VELOX_IntegratorImplicitEuler.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_IntegratorSundialsCVODEImpl.h>
#include <VELOX_JacobianDense.h>
#include <VELOX_JacobianSparseCSR.h>
#include <VELOX_LESBand.h>
#include <VELOX_LESDense.h>
#include <VELOX_LESInterfaceIterative.h>
#include <VELOX_LESKLU.h>
#include <VELOX_PrecondInterface.h>
#include <VELOX_TimingCounters.h>

#include "common/HeatConductionModel.h"

using namespace VELOX;

namespace {

/*! Records every message; restores the previous handler when it goes. */
class CapturingHandler : public ZEP::MessageHandler {
public:
	// The previous handler is read in the initializer list, before the body installs this one.
	// Reading it later would save this object's own address and lose the handler to go back to.
	CapturingHandler() : m_previous(ZEP::MessageHandlerRegistry::instance().messageHandler()) {
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	~CapturingHandler() override {
		// Puts back the pointer saved at construction, so nested capturing handlers have to end in
		// reverse order. As local variables they do so by themselves.
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(m_previous);
	}
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int) override {
		m_messages.push_back(message);
		m_types.push_back(type);
		// A std::string must not be built from a null pointer, so a missing id is stored as an
		// empty string. Pushing an entry in any case keeps the three vectors aligned by index.
		m_ids.push_back(functionId != nullptr ? functionId : "");
	}
	// Counts messages of one type that contain the given part. An empty part is found in every
	// string, so count("", type) gives the number of messages of that type.
	int count(const std::string & part, ZEP::msg_type_t type) const {
		int c = 0;
		// m_types is read with the index of m_messages, so a test that clears one vector must
		// clear the other as well.
		for (std::size_t i = 0; i < m_messages.size(); ++i)
			if (m_types[i] == type && m_messages[i].find(part) != std::string::npos)
				++c;
		return c;
	}
	std::vector<std::string>		m_messages;
	std::vector<ZEP::msg_type_t>	m_types;
	std::vector<std::string>		m_ids;
	ZEP::MessageHandler				*m_previous;
};

/*! Own temporary directory, made anew (never one that was there), removed afterwards. */
struct TempDir {
	// mkdtemp() writes the unique name over the six X characters in place, which is why the
	// pattern is a modifiable string whose buffer is passed.
	TempDir() {
		std::string pattern = (std::filesystem::temp_directory_path() / "velox_cvode_XXXXXX").string();
		// no folder, no test: its files must not go anywhere else
		if (::mkdtemp(&pattern[0]) == nullptr)
			throw std::runtime_error("cannot make the temporary folder " + pattern + ": " + std::strerror(errno));
		// By now the pattern holds the real folder name, so it is stored only after mkdtemp() has
		// succeeded.
		m_path = pattern;
	}
	~TempDir() {
		// The overload with an error code reports failure without throwing. An exception leaving a
		// destructor would end the whole test program.
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
	}
	std::string file(const std::string & name) const { return (m_path / name).string(); }
	std::filesystem::path m_path;
};

// Returns the whole file as text. A file that can't be opened gives an empty string, just as an
// empty file does, so the caller's comparison fails instead of an exception being thrown.
std::string readFile(const std::string & fname) {
	std::ifstream in(fname);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

// The tests cast loop counters 0 to 2 to this type and also use the names as indexes into result
// arrays, so the values must stay consecutive from 0.
enum SolverKind { KLU, DENSE, BAND };

/*! Linear solver and Jacobian for a model with a CSR pattern. */
struct SolverSet {
	// For DENSE and BAND the Jacobian pointer stays null and is handed on as such. The bandwidth
	// counts the diagonals on each side and matters for BAND alone; the default of 1 fits a
	// tridiagonal matrix.
	template <typename M>
	SolverSet(SolverKind kind, const M & model, unsigned int bandwidth = 1) {
		if (kind == KLU) {
			std::vector<unsigned int> ia, ja;
			model.pattern(ia, ja);
			// The length of the column index array is the number of stored elements, here passed
			// as the element count of the CSR pattern.
			jac.reset(new JacobianSparseCSR(model.n(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
			les.reset(new LESKLU);
		}
		else if (kind == DENSE) {
			les.reset(new LESDense);
		}
		else {
			les.reset(new LESBand(bandwidth, bandwidth));
		}
	}
	// The integrator receives raw pointers to these objects through get(), so a SolverSet has to
	// outlive the integration that uses it. The tests declare it before the integrator, which is
	// then destroyed first.
	std::unique_ptr<LESInterface>		les;
	std::unique_ptr<JacobianInterface>	jac;
};

/*! Runs the model to tEnd and collects the hourly states. */
std::vector<std::vector<double> > runHourly(IntegratorSundialsCVODE & integ, ModelInterface & model,
											SolverSet & s, double tEnd, double outputStep = 3600)
{
	// The stop time equals the end of the loop below and is set before init(), so it is in place
	// for the whole run.
	integ.m_stopTime = tEnd;
	integ.init(&model, model.t0(), model.y0(), s.les.get(), nullptr, s.jac.get());
	std::vector<std::vector<double> > outputs;
	double tOut = outputStep;
	while (integ.t() < tEnd) {
		int r = integ.step();
		// EXPECT_EQ records a failure but goes on, so the break is needed as well: a step that
		// keeps failing might never bring t() to tEnd and the loop would not end. Callers notice
		// the early exit by the number of outputs.
		EXPECT_EQ(r, 1);
		if (r != 1)
			break;
		// One step can pass several output times: going from 3500 to 11000 yields the states at
		// 3600, 7200 and 10800. The margin of 1e-8 keeps an output whose time is missed by
		// rounding alone, above all the last one at tEnd.
		while (tOut <= integ.t() + 1e-8 && tOut <= tEnd + 1e-8) {
			const double * y = integ.yOut(tOut);
			// The values are copied at once, because the returned pointer refers to storage of the
			// integrator that later steps may change.
			outputs.emplace_back(y, y + model.n());
			tOut += outputStep;
		}
	}
	return outputs;
}

// Largest absolute difference over all times and components. Times beyond the shorter list are not
// compared and two empty lists give 0, so callers check the number of outputs first.
double maxDiff(const std::vector<std::vector<double> > & a, const std::vector<std::vector<double> > & b) {
	double m = 0;
	for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
		for (std::size_t j = 0; j < a[i].size(); ++j)
			m = std::max(m, std::fabs(a[i][j] - b[i][j]));
	return m;
}

} // namespace


// An integrator that was never initialised must still answer queries: no CVODE memory, the
// documented defaults, and counters that read 0.
TEST(IntegratorSundialsCVODE, DefaultsBeforeInit) {
	IntegratorSundialsCVODE integ;
	EXPECT_STREQ(integ.identifier(), "CVODE");
	EXPECT_EQ(integ.cvodeMem(), nullptr);
	EXPECT_EQ(integ.m_minDt, 0);
	EXPECT_EQ(integ.m_maxDt, 3600);
	EXPECT_EQ(integ.m_maxOrder, 5);
	EXPECT_EQ(integ.m_maxSteps, 100000000);
	EXPECT_EQ(integ.m_maxNonLinIters, 0);
	EXPECT_EQ(integ.m_nonLinConvCoeff, 0);
	EXPECT_FALSE(integ.m_stabLimDet);
	EXPECT_FALSE(integ.m_reinitRequested);
	EXPECT_EQ(integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS), 0u);
	// There is no CVODE memory to set the frequency on yet; -21 is CVODE's code CV_MEM_NULL.
	EXPECT_EQ(integ.setLinearSetupFrequency(5), -21);
	// The statistics file is opened by writeStatisticsHeader(), which has not been called here.
	EXPECT_THROW(integ.writeStatistics(), ZEP::Exception);
}


// The three direct solvers integrate the same wall and must agree.
TEST(IntegratorSundialsCVODE, HeatConductionKLUDenseBandAgree) {
	// Five days with hourly output give 5 * 24 = 120 states, the count asserted below.
	const double tEnd = 5 * 86400.0;
	std::vector<std::vector<double> > results[3];
	// Both arrays are indexed by SolverKind, so results[KLU] is the run with k = 0.
	unsigned int jacEvals[3];
	for (int k = 0; k < 3; ++k) {
		HeatConductionModel model(200, tEnd);
		SolverSet s(static_cast<SolverKind>(k), model);
		IntegratorSundialsCVODE integ;
		integ.m_relTol = 1e-6;
		integ.m_absTol = 1e-6;
		results[k] = runHourly(integ, model, s, tEnd);
		ASSERT_EQ(results[k].size(), 120u);
		jacEvals[k] = integ.stats(IntegratorSundialsCVODE::STAT_NUM_DLS_JACEVALS);
		EXPECT_GT(jacEvals[k], 0u);
		EXPECT_GT(integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS), 10u);
		if (k == KLU) {
			// one evaluation per colour and Jacobian: 3 for the tridiagonal pattern
			EXPECT_EQ(s.jac->nRHSEvals(), 3 * jacEvals[k]);
			LESKLU * klu = static_cast<LESKLU *>(s.les.get());
			// The statistics members of the solver are brought up to date by this call, so they
			// are read after it.
			klu->updateSUNDIALSStatistics();
			EXPECT_EQ(klu->m_statNumJacEvals, jacEvals[k]);
			EXPECT_EQ(klu->m_statNumRHSEvals, 3 * jacEvals[k]);
		}
	}
	// the wall actually warms and cools
	EXPECT_GT(std::fabs(results[KLU].back()[0] - 15.0), 0.5);
	// The limit is much wider than the tolerances of 1e-6, since those bound the error of a single
	// step and the three runs may choose different steps.
	EXPECT_LT(maxDiff(results[KLU], results[DENSE]), 2e-3);
	EXPECT_LT(maxDiff(results[KLU], results[BAND]), 2e-3);
	EXPECT_LT(maxDiff(results[DENSE], results[BAND]), 2e-3);
}


// y' = A y with eigenvalues -1 and -1000.
TEST(IntegratorSundialsCVODE, StiffLinearSystemMatchesAnalyticSolution) {
	// The eigenvectors are (1, 1) with -500.5 + 499.5 = -1 and (1, -1) with -500.5 - 499.5 =
	// -1000. The start (2, 0) is their sum, so the solution is exp(-t) + exp(-1000 t) in the first
	// component and the difference of the two in the second.
	const std::vector<double> A = { -500.5, 499.5, 499.5, -500.5 };
	for (int k = 0; k < 3; ++k) {
		LinearTestModel model(2, A, { 2.0, 0.0 }, 5.0);
		SolverSet s(static_cast<SolverKind>(k), model);
		IntegratorSundialsCVODE integ;
		integ.m_relTol = 1e-8;
		integ.m_absTol = 1e-10;
		// An output step of 0.25 up to t = 5 gives the 20 states asserted next.
		std::vector<std::vector<double> > out = runHourly(integ, model, s, 5.0, 0.25);
		ASSERT_EQ(out.size(), 20u) << "solver " << k;
		for (std::size_t i = 0; i < out.size(); ++i) {
			// The first output is at 0.25 and not at 0, hence i + 1. The fast part is then already
			// exp(-250), far below the tolerance, so both components should be close to exp(-0.25)
			// = 0.7788.
			const double t = 0.25 * (i + 1);
			const double slow = std::exp(-t), fast = std::exp(-1000 * t);
			EXPECT_NEAR(out[i][0], slow + fast, 1e-6) << "solver " << k << " t=" << t;
			EXPECT_NEAR(out[i][1], slow - fast, 1e-6) << "solver " << k << " t=" << t;
		}
		// stiff: far fewer steps than an explicit method would need (t_end / (2/1000))
		EXPECT_LT(integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS), 1000u);
	}
}


TEST(IntegratorSundialsCVODE, RecoverableModelErrorsAreRetried) {
	const double tEnd = 2 * 86400.0;
	// Reference run on a model without forced errors. The runs below must reproduce it although
	// some of their evaluations fail.
	HeatConductionModel clean(50, tEnd);
	SolverSet s0(KLU, clean);
	IntegratorSundialsCVODE integ0;
	std::vector<std::vector<double> > ref = runHourly(integ0, clean, s0, tEnd);

	for (int k = 0; k < 3; ++k) {
		// A new handler for each solver, so that the warning counted below comes from this run. It
		// is declared before the integrator and therefore still exists when the integrator is
		// destroyed.
		CapturingHandler capture;
		HeatConductionModel model(50, tEnd);
		// Four recoverable errors are requested for the time after the first day, when the
		// integration is well under way. The counter must have come down to 0 by the end, which
		// proves that the errors really occurred.
		model.m_recoverableErrors = 4;
		model.m_failAfterTime = 86400;
		SolverSet s(static_cast<SolverKind>(k), model);
		IntegratorSundialsCVODE integ;
		std::vector<std::vector<double> > out = runHourly(integ, model, s, tEnd);
		// runHourly() stops at the first failed step, so equal sizes show that no error got
		// through to step().
		ASSERT_EQ(out.size(), ref.size()) << "solver " << k;
		EXPECT_EQ(model.m_recoverableErrors, 0);
		EXPECT_GE(capture.count("ydot() function (in physical model) returned with 'recoverable error' at time t=",
								ZEP::MT_WARNING), 1);
		EXPECT_LT(maxDiff(out, ref), 2e-3) << "solver " << k;
	}
}


// Calls the right-hand side callback directly, with the implementation object as user data, to
// check the translation of model results into CVODE's convention: 0 for success, positive for
// recoverable and negative for unrecoverable errors.
TEST(IntegratorSundialsCVODE, RightHandSideResultCodes) {
	CapturingHandler capture;
	LinearTestModel model(2, { -1, 0, 0, -1 }, { 1, 1 }, 1);
	SolverSet s(DENSE, model);
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);
	IntegratorSundialsCVODEImpl * d = integ.impl();
	ASSERT_NE(d, nullptr);
	// Clones have the length and the context of the integrator's state vector but their own data,
	// so the direct calls leave the state alone.
	N_Vector y = N_VClone(integ.stateVector());
	N_Vector f = N_VClone(integ.stateVector());
	N_VConst(1.0, y);

	EXPECT_EQ(IntegratorSundialsCVODE_f(0.5, y, f, d), 0);
	// With y = 1 in each component and a matrix of -1 on the diagonal, the derivative is -1.
	EXPECT_DOUBLE_EQ(N_VGetArrayPointer(f)[0], -1.0);

	model.m_forcedSetYResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
	unsigned long calls = model.m_ydotCalls;
	EXPECT_EQ(IntegratorSundialsCVODE_f(0.5, y, f, d), 1);
	EXPECT_EQ(model.m_ydotCalls, calls); // ydot not called after a failed setY
	EXPECT_EQ(capture.count("setY() function (in physical model) returned with 'recoverable error' at time t=0.5",
							ZEP::MT_WARNING), 1);

	// setY() has to succeed again, otherwise the callback would return before it gets to the
	// forced ydot() result.
	model.m_forcedSetYResult = ModelInterface::CALCULATION_SUCCESS;
	model.m_forcedYdotResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
	std::size_t nMsg = capture.m_messages.size();
	EXPECT_EQ(IntegratorSundialsCVODE_f(0.5, y, f, d), -1);
	// In contrast to the recoverable case, the callback adds no message of its own here.
	EXPECT_EQ(capture.m_messages.size(), nMsg);

	// an unrecoverable error stops the step
	EXPECT_EQ(integ.step(), -1);
	// Clones belong to the caller. They are destroyed while the integrator, from which they took
	// their context, still exists.
	N_VDestroy(y);
	N_VDestroy(f);
}


// The error code picks the treatment: 0 is dropped, CVODE's warning code 99 becomes a warning and
// a negative code an error. The two message layouts differ, as the warning ends with a line break
// and the error puts CVODE's text on a second line.
TEST(IntegratorSundialsCVODE, ErrorHandlerMessages) {
	CapturingHandler capture;
	// An array and not a literal, because the handler takes a pointer to modifiable characters.
	char text[] = "something";
	CVErrHandlerFn_f(0, "CVODE", "CVode", text, nullptr);
	EXPECT_TRUE(capture.m_messages.empty());
	CVErrHandlerFn_f(99, "CVODE", "CVode", text, nullptr);
	ASSERT_EQ(capture.m_messages.size(), 1u);
	EXPECT_EQ(capture.m_types[0], ZEP::MT_WARNING);
	EXPECT_EQ(capture.m_messages[0], "CVODE Integrator module 'CVODE', function 'CVode': something\n");
	CVErrHandlerFn_f(-1, "CVODE", "CVode", text, nullptr);
	ASSERT_EQ(capture.m_messages.size(), 2u);
	EXPECT_EQ(capture.m_types[1], ZEP::MT_ERROR);
	EXPECT_EQ(capture.m_messages[1], "Error in CVODE Integrator module 'CVODE', function 'CVode':\nsomething");
	EXPECT_EQ(capture.m_ids[1], "[CVErrHandlerFn_f]");
}


namespace {

// Model that supplies its own error weights and can be told to fail while doing so. The call
// counter shows whether CVODE really asks for them.
class WeightedModel : public LinearTestModel {
public:
	WeightedModel() : LinearTestModel(2, { -1, 0, 0, -2 }, { 1, 1 }, 2) {}
	bool hasErrorWeightsFunction() override { return true; }
	CalculationResult calculateErrorWeights(const double * y, double * w) override {
		// Counted before the failure check, so failed calls are included.
		++m_weightCalls;
		if (m_failWeights)
			return CALCULATION_UNRECOVERABLE_ERROR;
		for (unsigned int i = 0; i < 2; ++i)
			w[i] = 1.0 / (1e-6 * std::fabs(y[i]) + 1e-8);
		return CALCULATION_SUCCESS;
	}
	int		m_weightCalls = 0;
	bool	m_failWeights = false;
};

} // namespace


TEST(IntegratorSundialsCVODE, ToleranceSelection) {
	{
		LinearTestModel model(2, { -1, 0, 0, -1 }, { 1, 1 }, 1);
		SolverSet s(DENSE, model);
		// The model has two unknowns, so 1 and 3 are the nearest wrong sizes below and above.
		for (std::size_t size : { std::size_t(1), std::size_t(3) }) {
			IntegratorSundialsCVODE integ;
			integ.m_absTolVec.assign(size, 1e-6);
			try {
				integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);
				// FAIL() leaves the test function without throwing, so it can't end up in the
				// catch block below.
				FAIL() << "no exception";
			}
			catch (ZEP::Exception & ex) {
				EXPECT_STREQ(ex.what(), "Invalid size of absTolVec.");
			}
		}
		IntegratorSundialsCVODE integ;
		integ.m_absTolVec.assign(2, 1e-6);
		integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);
		EXPECT_EQ(integ.step(), 1);
	}
	{
		// error weights win over a vector of the wrong size; their results reach CVODE
		WeightedModel model;
		SolverSet s(DENSE, model);
		IntegratorSundialsCVODE integ;
		// Without the weight function a length of 7 would be refused for two unknowns, as shown
		// above.
		integ.m_absTolVec.assign(7, 1e-6);
		integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);
		EXPECT_EQ(integ.step(), 1);
		EXPECT_GT(model.m_weightCalls, 0);
		// Switched on after a good step, so the failure arises in the running integration and not
		// during init(). CVODE computes the weights again for the next step and must give up.
		model.m_failWeights = true;
		// Installed this late so that messages from init() and from the first step are not
		// counted.
		CapturingHandler capture;
		EXPECT_EQ(integ.step(), -1);
		EXPECT_GE(capture.count("", ZEP::MT_ERROR), 1);
	}
}


// A value of 0 for these two settings means that they are not passed on, which shows in the
// missing messages. Both blocks use the same solver object, which the second init() sets up again
// after the first integrator is gone.
TEST(IntegratorSundialsCVODE, NonlinearSettingsMessages) {
	LinearTestModel model(2, { -1, 0, 0, -1 }, { 1, 1 }, 1);
	SolverSet s(DENSE, model);
	{
		CapturingHandler capture;
		IntegratorSundialsCVODE integ;
		integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);
		EXPECT_EQ(capture.count("Setting NonlinConvCoef", ZEP::MT_PROGRESS), 0);
		EXPECT_EQ(capture.count("Setting MaxNonLinIters", ZEP::MT_PROGRESS), 0);
		EXPECT_EQ(capture.count("Initializing CVODE integrator\n", ZEP::MT_PROGRESS), 1);
	}
	{
		CapturingHandler capture;
		IntegratorSundialsCVODE integ;
		integ.m_nonLinConvCoeff = 0.01;
		integ.m_maxNonLinIters = 4;
		integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);
		EXPECT_EQ(capture.count("Setting NonlinConvCoef to 0.01.\n", ZEP::MT_PROGRESS), 1);
		EXPECT_EQ(capture.count("Setting MaxNonLinIters (maxcor) to 4.\n", ZEP::MT_PROGRESS), 1);
		EXPECT_EQ(integ.step(), 1);
	}
}


// Checks access to the solution at and beyond the current time, then a restart requested through
// m_reinitRequested. Such a request is served and cleared by the next step().
TEST(IntegratorSundialsCVODE, YOutAndRestart) {
	HeatConductionModel model(30, 86400);
	SolverSet s(BAND, model);
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);
	for (int i = 0; i < 20; ++i)
		ASSERT_EQ(integ.step(), 1);
	const double * y = integ.yOut(integ.t());
	// Compares addresses, not values: at the current time yOut() hands out the data of the state
	// vector itself.
	EXPECT_EQ(y, N_VGetArrayPointer(integ.stateVector()));
	// The solution is known up to the current time only, so a later time must raise an exception
	// instead of being extrapolated.
	EXPECT_THROW(integ.yOut(integ.t() + 1e5), ZEP::Exception);

	const unsigned int stepsBefore = integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS);
	TempDir dir;
	// Opens the statistics file after the first 20 steps. No row has been written so far, so the
	// single row read below describes the state after the restart.
	integ.writeStatisticsHeader(ZEP::Path(dir.m_path.string()), false);
	integ.m_reinitRequested = true;
	ASSERT_EQ(integ.step(), 1);
	EXPECT_FALSE(integ.m_reinitRequested);
	// The counter has to run on across the restart: after 20 steps it must read 21 and not 1.
	EXPECT_EQ(integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS), stepsBefore + 1);
	integ.writeStatistics();
	std::string content = readFile(dir.file("integrator_cvode_stats.tsv"));
	// Drops the header line, so that the text starts with the data row.
	std::string row = content.substr(content.find('\n') + 1);
	std::vector<std::string> fields;
	std::stringstream rs(row);
	// Splits at tabs only. The padding of the columns stays in the fields, which is harmless
	// because std::stoi() skips leading blanks.
	for (std::string f; std::getline(rs, f, '\t');)
		fields.push_back(f);
	ASSERT_EQ(fields.size(), 9u);
	// The columns follow the header order: index 1 is Steps and index 7 is Order.
	EXPECT_EQ(std::stoi(fields[1]), static_cast<int>(stepsBefore + 1));
	EXPECT_EQ(std::stoi(fields[7]), 1); // order 1 after the restart
}


TEST(IntegratorSundialsCVODE, StatisticsFileHeaders) {
	TempDir dir;
	const ZEP::Path logDir(dir.m_path.string());
	HeatConductionModel model(20, 86400);
	SolverSet s(DENSE, model);
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), s.les.get(), nullptr, nullptr);

	// Compared character by character, so a change of a column's name, width or order in the
	// output must be repeated here.
	const std::string integHeader =
		"                 Time [s]\t     Steps\t  RhsEvals\t LinSetups\t  NIters\t NConvFails\t  NErrFails\t"
		" Order\t  StepSize [s]\n";
	const std::string lesHeader = "                    Time\t   NJacEvals\t    NRhsEvals\n";

	integ.writeStatisticsHeader(logDir, false);
	integ.writeStatistics(); // before the first step: no row
	s.les->writeStatisticsHeader(logDir, false);
	EXPECT_EQ(readFile(dir.file("integrator_cvode_stats.tsv")), integHeader);
	EXPECT_EQ(readFile(dir.file("LES_direct_stats.tsv")), lesHeader);

	// With a step taken, the next call writes a row, in contrast to the call above.
	ASSERT_EQ(integ.step(), 1);
	integ.writeStatistics();
	s.les->writeStatistics(integ.t());
	std::string rows = readFile(dir.file("integrator_cvode_stats.tsv"));
	ASSERT_GT(rows.size(), integHeader.size());
	std::string row = rows.substr(integHeader.size());
	// The time column is 25 characters wide, so the first tab stands at index 25.
	EXPECT_EQ(row.find('\t'), 25u);
	EXPECT_NE(row.find("         1\t"), std::string::npos); // one step, width 10

	// restart: appended without a second header
	integ.writeStatisticsHeader(logDir, true);
	integ.writeStatistics();
	std::string again = readFile(dir.file("integrator_cvode_stats.tsv"));
	EXPECT_EQ(again.substr(0, rows.size()), rows);
	// In the header the text "Time [s]" begins at index 17. Searching from 18 passes over it, so a
	// hit would mean a second header.
	EXPECT_EQ(again.find("Time [s]", 18), std::string::npos);

	// a fresh start replaces the file
	integ.writeStatisticsHeader(logDir, false);
	EXPECT_EQ(readFile(dir.file("integrator_cvode_stats.tsv")), integHeader);

	// a solver whose statistics file was never opened reports it
	LESDense other;
	EXPECT_THROW(other.writeStatistics(0), ZEP::Exception);
}


TEST(IntegratorSundialsCVODE, MetricsLines) {
	// The switch is global and not tied to this integrator, so it is turned off again near the end
	// of the test. It has to be on before the run whose phases are to be measured.
	TimerSetEnabled(1);
	HeatConductionModel model(200, 2 * 86400.0);
	SolverSet s(KLU, model);
	IntegratorSundialsCVODE integ;
	runHourly(integ, model, s, 2 * 86400.0);
	std::stringstream metrics;
	// Created after the run, so the counts below refer to the output of writeMetrics() alone.
	CapturingHandler capture;
	integ.writeMetrics(1.0, &metrics);
	s.les->writeMetrics(1.0, &metrics);
	const std::string m = metrics.str();
	// With a line break put in front, each key can be searched at the start of a line, the first
	// line included. Without that, a key might also match inside a longer name.
	const std::string lines = "\n" + m;
	for (const char * key : { "IntegratorSteps=", "IntegratorErrorTestFails=", "IntegratorNonLinearConvFails=",
							  "IntegratorFunctionEvals=", "IntegratorTimeFunctionEvals=", "IntegratorLESSetup=",
							  "IntegratorTimeLESSetup=", "IntegratorLESSolve=", "IntegratorTimeLESSolve=",
							  "LESSetups=", "LESJacEvals=", "LESTimeJacEvals=", "LESRHSEvals=", "LESTimeRHSEvals=" })
		EXPECT_NE(lines.find(std::string("\n") + key), std::string::npos) << key;
	// rfind() with position 0 can match at the very beginning only, so this tests what the text
	// starts with.
	EXPECT_EQ(m.rfind("IntegratorSteps=", 0), 0u);
	std::stringstream expectedSteps;
	expectedSteps << "IntegratorSteps=" << integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS) << "\n";
	EXPECT_EQ(m.substr(0, expectedSteps.str().size()), expectedSteps.str());
	EXPECT_EQ(capture.count("Integrator: Steps                          =", ZEP::MT_PROGRESS), 1);
	EXPECT_EQ(capture.count("LES: Jacobian matrix evaluations           =", ZEP::MT_PROGRESS), 1);

	// the phases of a KLU run are all measured, and a new run starts from zero
	for (int idx : { TIMER_FEVAL, TIMER_LS_SETUP, TIMER_LS_SOLVE, TIMER_JACOBIAN_GENERATION,
					 TIMER_JACOBIAN_FACTORIZATION, TIMER_FEVAL_JACOBIAN_GENERATION })
		EXPECT_GT(TimerSum(idx), 0.0) << idx;
	// The factorisation is measured as a part of the linear solver setup, so the setup can't take
	// less time.
	EXPECT_GE(TimerSum(TIMER_LS_SETUP), TimerSum(TIMER_JACOBIAN_FACTORIZATION));
	// Initialising again must reset the timers. No step follows before the check, so the sums have
	// to be exactly 0.
	integ.init(&model, 0, model.y0(), s.les.get(), nullptr, s.jac.get());
	for (int idx = 0; idx < TIMER_COUNT; ++idx)
		EXPECT_EQ(TimerSum(idx), 0.0) << idx;
	// switched off (the default), a run reads no clock and the phases stay 0
	TimerSetEnabled(0);
	runHourly(integ, model, s, 2 * 86400.0);
	for (int idx = 0; idx < TIMER_COUNT; ++idx)
		EXPECT_EQ(TimerSum(idx), 0.0) << idx;
}


TEST(IntegratorSundialsCVODE, SetupFrequencyAndStateBuffer) {
	CapturingHandler capture;
	HeatConductionModel model(10, 86400);
	SolverSet s(KLU, model);
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), s.les.get(), nullptr, s.jac.get());
	// CVODE takes 0 as a request for its default frequency, which is 20.
	EXPECT_EQ(integ.setLinearSetupFrequency(0), 0);
	EXPECT_EQ(integ.linearSetupFrequency(), 20);
	// -22 is CVODE's code CV_ILL_INPUT. The refused value must leave the earlier setting in place,
	// which is checked two lines further down.
	EXPECT_EQ(integ.setLinearSetupFrequency(-1), -22);
	EXPECT_EQ(capture.count("A negative setup frequency was provided", ZEP::MT_ERROR), 1);
	EXPECT_EQ(integ.linearSetupFrequency(), 20);

	for (int i = 0; i < 10; ++i)
		ASSERT_EQ(integ.step(), 1);
	const std::size_t size = integ.serializationSize();
	// The eight spare bytes leave room behind the data. The check below shows that serialize()
	// moves the pointer forward by exactly the announced size.
	std::vector<char> buf(size + 8);
	void * p = buf.data();
	integ.serialize(p);
	EXPECT_EQ(static_cast<char *>(p) - buf.data(), static_cast<std::ptrdiff_t>(size));
	const double tSaved = integ.t();
	// Both calls return the same address, since yOut() at the current time gives the state
	// vector's data. The two pointers therefore form a valid range of ten values, which is copied
	// before further steps change it.
	std::vector<double> ySaved(integ.yOut(tSaved), integ.yOut(tSaved) + 10);

	std::vector<char> lesBuf(s.les->serializationSize());
	// Eight bytes can't hold a matrix or its factors, so these must be built anew after a restore.
	EXPECT_EQ(lesBuf.size(), 8u);
	void * lp = lesBuf.data();
	s.les->serialize(lp);

	// Moves the integrator away from the saved state, so that the restore below has something to
	// undo.
	for (int i = 0; i < 5; ++i)
		ASSERT_EQ(integ.step(), 1);
	// serialize() has advanced the pointer to the end of the data, so it must be set back to the
	// start before reading.
	p = buf.data();
	integ.deserialize(p);
	EXPECT_EQ(static_cast<char *>(p) - buf.data(), static_cast<std::ptrdiff_t>(size));
	// Compared without tolerance, because the time and the values are stored and read back
	// unchanged.
	EXPECT_EQ(integ.t(), tSaved);
	const double * y = integ.yOut(tSaved);
	for (unsigned int i = 0; i < 10; ++i)
		EXPECT_EQ(y[i], ySaved[i]);
	ASSERT_EQ(integ.step(), 1);
	EXPECT_GT(integ.t(), tSaved);

	lp = lesBuf.data();
	// A value different from both the default 20 and the expected 1, so the check shows that
	// deserialize() itself changes the frequency. With 1, CVODE calls the linear solver setup in
	// every step.
	integ.setLinearSetupFrequency(7);
	s.les->deserialize(lp);
	EXPECT_EQ(integ.linearSetupFrequency(), 1);

	// a buffer of a different model size is refused
	std::vector<char> bad(buf);
	// The model has 10 unknowns, so a stored length of 11 must not be accepted.
	const std::int64_t wrongLength = 11;
	// The offset of 20 bytes depends on the fields stored before the length and must follow any
	// change to them. memcpy() is used because the position is not a multiple of eight and might
	// not be aligned for a direct write.
	std::memcpy(bad.data() + 20, &wrongLength, sizeof(wrongLength)); // after magic, version, order, last step
	p = bad.data();
	EXPECT_THROW(integ.deserialize(p), ZEP::Exception);
}


namespace {

// An integrator that is not CVODE and does no work. It exists to be passed to a solver's init(),
// where the type or identifier decides about acceptance.
class DummyIntegrator : public IntegratorInterface {
public:
	explicit DummyIntegrator(const char * id) : m_id(id) {}
	const char * identifier() const override { return m_id; }
	void init(ModelInterface *, double, const double *, LESInterface *, PrecondInterface *,
			  JacobianInterface *) override {}
	int step() override { return 1; }
	double t() const override { return 0; }
	double dt() const override { return 0; }
	const double * yOut(double) const override { return nullptr; }
	// Keeps the pointer and not a copy of the text, so the id must outlive the object. The tests
	// pass string literals.
	const char * m_id;
};

// Preconditioner without function whose init counter lets the tests show that direct solvers leave
// it alone.
class DummyPrecond : public PrecondInterface {
public:
	DummyPrecond() : PrecondInterface(PRECOND_LEFT) {}
	PreconditionerType preconditionerType() const override { return m_precondType; }
	void init(ModelInterface *, IntegratorInterface *, const JacobianInterface *) override { ++m_initCalls; }
	int setup(double, const double *, const double *, const double *, bool, bool &, double) override { return 0; }
	int solve(double, const double *, const double *, const double *, const double *, double *, double, double,
			  int) override { return 0; }
	unsigned int nRHSEvals() const override { return 0; }
	int m_initCalls = 0;
};

// Runs init() and turns its outcome into a string: the message of a ZEP::Exception, or an empty
// string if nothing was thrown. Other exception types pass through and fail the test.
std::string initError(LESInterface & les, ModelInterface * model, IntegratorInterface * integ,
					  PrecondInterface * precond, JacobianInterface * jac)
{
	try {
		les.init(model, integ, precond, jac);
	}
	catch (ZEP::Exception & ex) {
		return ex.what();
	}
	return "";
}

} // namespace


// Each case uses a new solver object and breaks one requirement. In the first cases the CVODE
// integrator is not initialised, which does not matter, as the checks for model and Jacobian
// report first.
TEST(LESKLU, InitChecks) {
	HeatConductionModel model(10, 86400);
	std::vector<unsigned int> ia, ja;
	model.pattern(ia, ja);
	JacobianSparseCSR jac(10, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	JacobianDense dense;
	DummyIntegrator euler("Implicit Euler (ODE)");
	IntegratorSundialsCVODE cvode;
	LinearTestModel small(2, { -1, 0, 0, -1 }, { 1, 1 }, 1);

	LESKLU a;
	EXPECT_EQ(initError(a, nullptr, &cvode, nullptr, &jac), "Missing model.");
	LESKLU b;
	EXPECT_EQ(initError(b, &model, &cvode, nullptr, nullptr),
			  "Error initializing LESKLU linear solver: missing Jacobian.");
	LESKLU c;
	EXPECT_EQ(initError(c, &model, &cvode, nullptr, &dense),
			  "Error initializing LESKLU linear solver: only JacobianSparseCSR  is allowed.");
	LESKLU d;
	EXPECT_EQ(initError(d, &model, &euler, nullptr, &jac),
			  "Error initializing KLU linear solver: solver is only defined for CVODE integrator");

	// without the diagonal CVODE would rebuild the matrix behind KLU's back
	const unsigned int iaOff[3] = { 0, 1, 2 };
	const unsigned int jaOff[2] = { 1, 0 };
	JacobianSparseCSR offDiag(2, 2, iaOff, jaOff);
	LESKLU e;
	SolverSet dummy(DENSE, small);
	IntegratorSundialsCVODE integ;
	// The dense solver serves just to get an initialised integrator, so that the check of the
	// pattern is what makes init() fail.
	integ.init(&small, 0, small.y0(), dummy.les.get(), nullptr, nullptr);
	// This Jacobian was not passed to the integrator's init(), so it is initialised by hand.
	offDiag.init(&small);
	EXPECT_NE(initError(e, &small, &integ, nullptr, &offDiag).find("lacks the diagonal element of row 0"),
			  std::string::npos);

	// a preconditioner is reported and left alone
	CapturingHandler capture;
	DummyPrecond precond;
	LESKLU f;
	IntegratorSundialsCVODE integ2;
	integ2.init(&model, 0, model.y0(), &f, &precond, &jac);
	EXPECT_EQ(capture.count("LESKLU linear solver is chosen: Preconditioner will be ignored.", ZEP::MT_WARNING), 1);
	EXPECT_EQ(precond.m_initCalls, 0);
	EXPECT_EQ(integ2.step(), 1);
}


// The pattern is analysed once; later Jacobians only refactorise.
TEST(LESKLU, SymbolicAnalysisKept) {
	HeatConductionModel model(40, 10 * 86400.0);
	SolverSet s(KLU, model);
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), s.les.get(), nullptr, s.jac.get());
	SUNLinearSolver LS = integ.impl()->m_linSolver;
	ASSERT_NE(LS, nullptr);
	// Steps until the first Jacobian evaluation, since the analysis is made with the first matrix
	// and there is no symbolic object before it.
	while (integ.stats(IntegratorSundialsCVODE::STAT_NUM_DLS_JACEVALS) < 1)
		ASSERT_EQ(integ.step(), 1);
	sun_klu_symbolic * symbolic = SUNLinSol_KLUGetSymbolic(LS);
	ASSERT_NE(symbolic, nullptr);
	// the flop estimate is informational only; a new analysis would overwrite the mark
	symbolic->est_flops = -12345.0;
	const unsigned int steps = integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS);
	// The end time bounds the loop, so it also ends if the expected evaluations never come. The
	// check after it then reports the shortage.
	while (integ.stats(IntegratorSundialsCVODE::STAT_NUM_DLS_JACEVALS) < 4 && integ.t() < model.tEnd())
		ASSERT_EQ(integ.step(), 1);
	EXPECT_GE(integ.stats(IntegratorSundialsCVODE::STAT_NUM_DLS_JACEVALS), 4u);
	EXPECT_GT(integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS), steps);
	ASSERT_EQ(SUNLinSol_KLUGetSymbolic(LS), symbolic);
	// Equal addresses alone prove little, as a freed object's memory may be handed out again. The
	// mark still being there shows that it is the same analysis.
	EXPECT_EQ(SUNLinSol_KLUGetSymbolic(LS)->est_flops, -12345.0);
}


// The Jacobian callback copies the full pattern into a cleared matrix and
// hands model failures on to CVODE.
TEST(LESKLU, SparseJacobianCallback) {
	// Row by row a tridiagonal 3 x 3 matrix with different diagonal values, so that swapped rows
	// or columns would be noticed.
	const std::vector<double> A = { -2, 1, 0, 1, -3, 1, 0, 1, -4 };
	LinearTestModel model(3, A, { 1, 2, 3 }, 1);
	std::vector<unsigned int> ia, ja;
	model.pattern(ia, ja);
	JacobianSparseCSR jac(3, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	LESKLU les;
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), &les, nullptr, &jac);

	SUNMatrix M = SUNSparseMatrix(3, 3, static_cast<sunindextype>(ja.size()), CSR_MAT, integ.sunContext());
	// Clearing a sparse matrix also sets its row pointers and column indexes to 0. The callback
	// therefore has to write the pattern along with the values.
	SUNMatZero(M);
	N_Vector y = N_VClone(integ.stateVector());
	N_Vector fy = N_VClone(integ.stateVector());
	N_Vector t1 = N_VClone(integ.stateVector()), t2 = N_VClone(integ.stateVector()), t3 = N_VClone(integ.stateVector());
	N_VConst(0.5, y);
	// Fills fy with the right-hand side at y, which the Jacobian callback expects as its input.
	IntegratorSundialsCVODE_f(0, y, fy, integ.impl());

	ASSERT_EQ(CVSlsSparseJacFn_f(0, y, fy, M, integ.impl(), t1, t2, t3), 0);
	const sunindextype * rp = SUNSparseMatrix_IndexPointers(M);
	const sunindextype * ci = SUNSparseMatrix_IndexValues(M);
	const double * v = SUNSparseMatrix_Data(M);
	// CSR has one row pointer more than rows, hence four entries for three rows.
	for (unsigned int i = 0; i <= 3; ++i)
		EXPECT_EQ(rp[i], static_cast<sunindextype>(ia[i]));
	for (std::size_t k = 0; k < ja.size(); ++k)
		EXPECT_EQ(ci[k], static_cast<sunindextype>(ja[k]));
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int k = ia[i]; k < ia[i + 1]; ++k)
			EXPECT_NEAR(v[k], A[i * 3 + ja[k]], 1e-6);
	EXPECT_EQ(les.m_statNumRHSEvals, 1u);

	model.m_forcedYdotResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
	EXPECT_EQ(CVSlsSparseJacFn_f(0, y, fy, M, integ.impl(), t1, t2, t3), 1);
	model.m_forcedYdotResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
	EXPECT_EQ(CVSlsSparseJacFn_f(0, y, fy, M, integ.impl(), t1, t2, t3), -1);

	// an integrator whose solver module is not KLU is refused, not dereferenced
	LESDense dense;
	IntegratorSundialsCVODE other;
	// Takes back the forced failure, so that the next init() and the refusal tested below are not
	// influenced by it.
	model.m_forcedYdotResult = ModelInterface::CALCULATION_SUCCESS;
	other.init(&model, 0, model.y0(), &dense, nullptr, nullptr);
	EXPECT_EQ(CVSlsSparseJacFn_f(0, y, fy, M, other.impl(), t1, t2, t3), -1);

	// The matrix and the vectors were created by the test and are freed before the integrator that
	// provided their context.
	SUNMatDestroy(M);
	for (N_Vector w : { y, fy, t1, t2, t3 })
		N_VDestroy(w);
}


TEST(LESDenseBand, InitChecksAndWarnings) {
	HeatConductionModel model(10, 86400);
	DummyIntegrator other("Other");
	LESDense dense;
	EXPECT_EQ(initError(dense, &model, &other, nullptr, nullptr),
			  "Error initialising Dense linear solver: solver is only defined for CVODE, IDA or implicit Euler "
			  "integrator");
	// A missing integrator must give the same message as an unsuitable one, not a crash.
	LESDense dense2;
	EXPECT_EQ(initError(dense2, &model, nullptr, nullptr, nullptr),
			  "Error initialising Dense linear solver: solver is only defined for CVODE, IDA or implicit Euler "
			  "integrator");
	LESBand band(1, 1);
	// Both arguments are unusable here; the message shows that the model is checked first.
	EXPECT_EQ(initError(band, nullptr, &other, nullptr, nullptr), "Missing model.");
	LESBand band2(1, 1);
	EXPECT_EQ(initError(band2, &model, &other, nullptr, nullptr),
			  "Error initializing Band linear solver: solver is only defined for CVODE, IDA or implicit Euler "
			  "integrator");

	CapturingHandler capture;
	DummyPrecond precond;
	std::vector<unsigned int> ia, ja;
	model.pattern(ia, ja);
	JacobianSparseCSR jac(10, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	LESBand band3(1, 1);
	IntegratorSundialsCVODE integ;
	integ.init(&model, 0, model.y0(), &band3, &precond, &jac);
	// One warning for the preconditioner and one for the Jacobian. The assertion also guarantees
	// that the search below finds a message and stays within the vector.
	ASSERT_EQ(capture.count("LESBand linear solver is chosen", ZEP::MT_WARNING), 2);
	std::size_t first = 0;
	while (capture.m_messages[first].find("LESBand") == std::string::npos)
		++first;
	EXPECT_EQ(capture.m_messages[first], "LESBand linear solver is chosen: Preconditioner will be ignored.");
	EXPECT_EQ(capture.m_messages[first + 1], "LESBand linear solver is chosen: Jacobian will be ignored.");
	EXPECT_EQ(precond.m_initCalls, 0);
	EXPECT_EQ(integ.step(), 1);
	// Together with CVODE the band solver has no data of its own to save. In the own-matrix mode
	// tested below the same call throws.
	EXPECT_EQ(band3.serializationSize(), 0u);

	// bandwidths beyond the matrix are accepted
	LESBand wide(50, 50);
	IntegratorSundialsCVODE integ3;
	integ3.init(&model, 0, model.y0(), &wide, nullptr, nullptr);
	EXPECT_EQ(integ3.step(), 1);

	LESDense dense3;
	IntegratorSundialsCVODE integ2;
	integ2.init(&model, 0, model.y0(), &dense3, &precond, nullptr);
	// The handler is still the one from the band test, so the text names LESDense to leave the
	// earlier warnings out.
	EXPECT_EQ(capture.count("LESDense solver is chosen: Preconditioner will be ignored.", ZEP::MT_WARNING), 1);
	EXPECT_EQ(integ2.step(), 1);
}


// The own-matrix mode used by the implicit Euler integrator.
TEST(LESDenseBand, OwnNewtonMatrix) {
	// tridiagonal A, n = 10
	const unsigned int n = 10;
	std::vector<double> A(n * n, 0.0);
	for (unsigned int i = 0; i < n; ++i) {
		// The diagonal runs from -2.0 in the first row to -2.9 in the last, so a value assigned to
		// the wrong row would change the solution.
		A[i * n + i] = -2.0 - 0.1 * i;
		if (i > 0)
			A[i * n + i - 1] = 1.0;
		if (i + 1 < n)
			A[i * n + i + 1] = 0.5;
	}
	std::vector<double> y0(n);
	for (unsigned int i = 0; i < n; ++i)
		y0[i] = 1.0 + i;
	LinearTestModel model(n, A, y0, 1);
	IntegratorImplicitEuler euler;
	std::vector<double> ydot(n);
	// The model keeps the state given by setY(), and ydot() is evaluated for it, so the order
	// matters. The result is the right-hand side at y0 that the setups below receive.
	model.setY(y0.data());
	model.ydot(ydot.data());
	const double gamma = 0.3;

	// b = M x for a known x; both solvers must return x
	std::vector<double> x(n), b(n, 0.0);
	for (unsigned int i = 0; i < n; ++i)
		x[i] = std::sin(1.0 + i);
	for (unsigned int i = 0; i < n; ++i) {
		// Multiplies x by the Newton matrix M = I - gamma * A. For row 0 this gives (1 + 0.3 * 2)
		// * x[0] - 0.3 * 0.5 * x[1] = 1.6 * x[0] - 0.15 * x[1].
		b[i] = x[i];
		for (unsigned int j = 0; j < n; ++j)
			b[i] -= gamma * A[i * n + j] * x[j];
	}

	LESBand band(1, 1);
	band.init(&model, &euler, nullptr, nullptr);
	band.setup(y0.data(), ydot.data(), nullptr, gamma);
	// Columns that are 1 + 1 + 1 = 3 apart share no row, so they can be disturbed together: 0, 3,
	// 6 and 9, then 1, 4 and 7, then 2, 5 and 8. That makes three evaluations for ten columns.
	EXPECT_EQ(band.m_statNumRHSEvals, 3u);
	EXPECT_EQ(band.m_statNumJacEvals, 1u);
	// solve() replaces the right-hand side by the solution, so it works on a copy and b stays
	// usable for the dense solver.
	std::vector<double> xb(b);
	band.solve(xb.data());

	LESDense dense;
	dense.init(&model, &euler, nullptr, nullptr);
	dense.setup(y0.data(), ydot.data(), nullptr, gamma);
	// Without a known pattern each column needs its own evaluation, here ten.
	EXPECT_EQ(dense.m_statNumRHSEvals, n);
	std::vector<double> xd(b);
	dense.solve(xd.data());
	for (unsigned int i = 0; i < n; ++i) {
		EXPECT_NEAR(xb[i], x[i], 1e-6);
		EXPECT_NEAR(xd[i], x[i], 1e-6);
	}
	EXPECT_THROW(dense.serializationSize(), ZEP::Exception);
	EXPECT_THROW(band.serializationSize(), ZEP::Exception);

	// band wider than the matrix: one evaluation per column
	LESBand wide(6, 6);
	wide.init(&model, &euler, nullptr, nullptr);
	wide.setup(y0.data(), ydot.data(), nullptr, gamma);
	// The full band would ask for 6 + 6 + 1 = 13 groups, but there are only 10 columns.
	EXPECT_EQ(wide.m_statNumRHSEvals, n);

	// the model asking to stop ends the setup
	model.m_forcedYdotResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
	// setup() has no return value, so the failure of the model is passed on as an exception.
	EXPECT_THROW(band.setup(y0.data(), ydot.data(), nullptr, gamma), ZEP::Exception);
	EXPECT_THROW(dense.setup(y0.data(), ydot.data(), nullptr, gamma), ZEP::Exception);
}


namespace {

/*! Smallest Krylov solver: CVODE's GMRES module, attached like the real solvers do. */
class TestKrylovSolver : public LESInterfaceIterative {
public:
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override
	{
		// The members of the base class have to be filled before the solver is attached, as the
		// shared callbacks and statistics work with them.
		m_model = model;
		m_integrator = integrator;
		m_precond = precond;
		m_jacobian = jacobian;
		IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
		// Asks for left preconditioning only if there is a preconditioner. The 10 is the largest
		// dimension of the Krylov space.
		SUNLinearSolver LS = SUNLinSol_SPGMR(cvode->stateVector(),
											 precond != nullptr ? SUN_PREC_LEFT : SUN_PREC_NONE, 10,
											 cvode->sunContext());
		// GMRES needs only products of the matrix with a vector, so no matrix is passed. ASSERT_EQ
		// returns from init() alone, and the test itself goes on after a failure.
		ASSERT_EQ(cvode->attachLinearSolver(nullptr, LS), 0);
	}
	// Both stay empty because CVODE drives the attached GMRES module itself.
	void setup(const double *, const double *, const double *, double) override {}
	void solve(double *) override {}
};

// Preconditioner that acts as the identity: it copies the residual to the result. It changes
// nothing in the convergence, but its counters show that CVODE gets through to it.
class CopyPrecond : public PrecondInterface {
public:
	CopyPrecond() : PrecondInterface(PRECOND_LEFT) {}
	PreconditionerType preconditionerType() const override { return m_precondType; }
	void init(ModelInterface *, IntegratorInterface *, const JacobianInterface *) override { ++m_initCalls; }
	int setup(double, const double *, const double *, const double *, bool, bool & jacUpdated, double) override {
		++m_setupCalls;
		// Tells the caller that no Jacobian data was renewed in this call.
		jacUpdated = false;
		return 0;
	}
	int solve(double, const double *, const double *, const double *, const double * r, double * z, double,
			  double, int) override
	{
		++m_solveCalls;
		for (unsigned int i = 0; i < m_n; ++i)
			z[i] = r[i];
		return 0;
	}
	unsigned int nRHSEvals() const override { return 0; }
	// Must be set to the number of unknowns before the first solve. With 0 the loop copies nothing
	// and z is not filled.
	unsigned int m_n = 0;
	int m_initCalls = 0, m_setupCalls = 0, m_solveCalls = 0;
};

} // namespace


TEST(LESInterfaceIterative, PreconditionerCallbacksAndStatistics) {
	HeatConductionModel model(20, 86400);
	CopyPrecond precond;
	precond.m_n = 20;
	TestKrylovSolver les;
	{
		CapturingHandler capture;
		IntegratorSundialsCVODE integ;
		integ.init(&model, 0, model.y0(), &les, &precond, nullptr);
		EXPECT_EQ(capture.count("Using DQ-Approximation for J*v function.\n", ZEP::MT_PROGRESS), 1);
		EXPECT_EQ(capture.count("Initializing Preconditioner implementation\n", ZEP::MT_PROGRESS), 1);
		EXPECT_EQ(precond.m_initCalls, 1);
		for (int i = 0; i < 10; ++i)
			ASSERT_EQ(integ.step(), 1);
		EXPECT_GT(precond.m_solveCalls, 0);

		TempDir dir;
		les.writeStatisticsHeader(ZEP::Path(dir.m_path.string()), false);
		les.writeStatistics(integ.t());
		const std::string content = readFile(dir.file("LES_iterative_stats.tsv"));
		const std::string header = "                    Time\t  NLIters\t NLCFails\t  NPEvals\t  NPSolve\t"
								   "    NJvEvals\t    NRhsEvals\n";
		ASSERT_GT(content.size(), header.size());
		EXPECT_EQ(content.substr(0, header.size()), header);
		// writeStatistics() has just refreshed the solver's counters and no step lies in between,
		// so both numbers must be the same.
		EXPECT_EQ(les.m_statNumPrecSolves, integ.stats(IntegratorSundialsCVODE::STAT_NUM_SPILS_PRECSOLVES));
		EXPECT_GT(les.m_statNumLinIters, 0u);

		std::stringstream metrics;
		// Messages and types are emptied together to keep them aligned for count(), which then
		// sees the output of writeMetrics() alone.
		capture.m_messages.clear();
		capture.m_types.clear();
		les.writeMetrics(1.0, &metrics);
		EXPECT_EQ(capture.count("LES: ", ZEP::MT_PROGRESS), 9);
		EXPECT_EQ(metrics.str().rfind("LESLinearIters=", 0), 0u);
		EXPECT_NE(metrics.str().find("\nLESTimePreSolves="), std::string::npos);
		capture.m_messages.clear();
		capture.m_types.clear();
		// A null stream is allowed: the nine message lines must still appear, and just the metrics
		// output is left out.
		les.writeMetrics(1.0, nullptr);
		EXPECT_EQ(capture.count("LES: ", ZEP::MT_PROGRESS), 9);
	}
	{
		// own Jacobian: J*v from the sparse Jacobian, refreshed in the preconditioner setup
		CapturingHandler capture;
		std::vector<unsigned int> ia, ja;
		model.pattern(ia, ja);
		JacobianSparseCSR jac(20, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
		TestKrylovSolver les2;
		IntegratorSundialsCVODE integ;
		// The preconditioner is used a second time, with a new integrator and a new solver.
		integ.init(&model, 0, model.y0(), &les2, &precond, &jac);
		EXPECT_EQ(capture.count("Registering own Jacobian implementation with J*v function.\n", ZEP::MT_PROGRESS), 1);
		for (int i = 0; i < 10; ++i)
			ASSERT_EQ(integ.step(), 1);
		// CopyPrecond never touches the Jacobian, so these evaluations must come from the refresh
		// made around its setup.
		EXPECT_GT(jac.nRHSEvals(), 0u);
		EXPECT_GT(integ.stats(IntegratorSundialsCVODE::STAT_NUM_SPILS_JTIMESEVALS), 0u);
	}
	// never opened: rows are dropped without harm
	TestKrylovSolver fresh;
	// Unlike the direct solvers, which throw in this case, the iterative one ignores the call. The
	// test passes if no exception arises.
	fresh.writeStatistics(0);
	SUCCEED();
}
