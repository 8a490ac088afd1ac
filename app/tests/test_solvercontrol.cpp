/*
 * Drives the solver framework through whole runs of a heat conduction model with 20 unknowns and
 * checks which components it picks, when it hands out results, what it stores for a restart and
 * how it reports failures. The framework calls back into RecordingModel, whose public counters and
 * vectors the tests read once restart() or restartFrom() has returned. readBlocks() and
 * writeBlocks() handle the binary restart file without the framework, so stored data can be
 * checked and damaged files built by hand. Models, solvers and schedulers are lent to the
 * framework as plain pointers, so they have to stay alive during its runs.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <ZEP_Exception.h>

#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_JacobianSparseCSR.h>
#include <VELOX_LESDense.h>
#include <VELOX_LESKLU.h>
#include <VELOX_OutputScheduler.h>

#include "SolverControlFramework.h"
#include "IntegratorADI.h"
#include "IntegratorExplicitEuler.h"
#include "LESADIDirect.h"

#include "common/IntegratorTestModels.h"
#include "../../base/tests/common/PrivateDisk.h"
// the generic test model of the solver framework
#include "../../solver/tests/common/HeatConductionModel.cpp"

using namespace VELOX;

namespace {

/*! Heat conduction model that records what the framework hands it, with an abort flag
	and a few doubles of serialized model data. */
class RecordingModel : public HeatConductionModel {
public:
	RecordingModel(unsigned int n, double tEnd) : HeatConductionModel(n, tEnd) {}

	CalculationResult ydot(double * yd) override {
		// The flag takes effect at the next request for a derivative, not at the moment it is set.
		// The error code returned here is what AbortFlagEndsRunWithError expects to come out of
		// restart() as a ZEP::Exception.
		if (m_abort)
			return CALCULATION_UNRECOVERABLE_ERROR;
		return HeatConductionModel::ydot(yd);
	}
	// Keeps the time of every output but the values of the latest one only. The values are copied
	// because y is the caller's memory.
	void cacheOutputs(double t, const double * y) override {
		m_outputTimes.push_back(t);
		m_lastOutput.assign(y, y + n());
		// Zero switches the automatic abort off. The output is recorded before the flag is raised,
		// so with a limit of 5 * 3600 and hourly outputs the last recorded time is 18000 itself.
		if (m_abortAtOutput > 0 && t >= m_abortAtOutput)
			m_abort = true; // what closing the window during a run does
	}
	void stepCompleted(double, const double *) override { ++m_steps; }
	void flushOutputs() override { ++m_flushes; }
	// Size in bytes, and it has to match what serialize() writes and deserialize() skips: two
	// doubles give 16.
	std::size_t serializationSize() const override { return m_serDoubles * 8; }
	// Writes m_counter, m_counter + 1 and so on, thus 7 and 8 for two doubles, and leaves the
	// caller's pointer just behind them, so that whatever is stored next does not overwrite them.
	void serialize(void* & p) const override {
		double * d = static_cast<double*>(p);
		for (unsigned int i = 0; i < m_serDoubles; ++i)
			*d++ = m_counter + i;
		p = d;
	}
	// Keeps only the first value, which is enough to recognise the m_counter of the run that wrote
	// it. The result -1 means called without data, while the initial 0 means not called at all.
	// The pointer moves by the same number of doubles as in serialize().
	void deserialize(void* & p) override {
		double * d = static_cast<double*>(p);
		m_restored = m_serDoubles > 0 ? d[0] : -1;
		p = d + m_serDoubles;
	}

	bool				m_abort = false;
	double				m_abortAtOutput = 0;
	std::vector<double>	m_outputTimes;
	std::vector<double>	m_lastOutput;
	int					m_steps = 0;
	int					m_flushes = 0;
	unsigned int		m_serDoubles = 0;
	double				m_counter = 7;
	double				m_restored = 0;
};

// One record of the restart file: time, number of values, then the values, which are the model's
// unknowns followed by its serialized doubles. The members are read and written one by one because
// the file has 12 bytes before the values, with no padding in between.
struct Block {
	double t;
	std::uint32_t count;
	std::vector<double> values;
};

// Returns the complete blocks in file order. A record cut short ends the reading and is dropped,
// and a file that cannot be opened gives an empty list.
std::vector<Block> readBlocks(const std::string & file) {
	std::vector<Block> blocks;
	std::ifstream in(file, std::ios::binary);
	Block b;
	while (in.read(reinterpret_cast<char*>(&b.t), 8) && in.read(reinterpret_cast<char*>(&b.count), 4)) {
		// The vector needs room for all values before data() is used as a read target. The same
		// Block serves every turn, which works because push_back() stores a copy.
		b.values.resize(b.count);
		if (!in.read(reinterpret_cast<char*>(b.values.data()), b.count * 8))
			break;
		blocks.push_back(b);
	}
	return blocks;
}

// Replaces the whole file, since an ofstream opened this way truncates it. The count is written as
// given and not derived from values, so callers must keep the two equal. The stream closes on
// return, which makes the data visible to the framework's next read.
void writeBlocks(const std::string & file, const std::vector<Block> & blocks) {
	std::ofstream out(file, std::ios::binary);
	for (const Block & b : blocks) {
		out.write(reinterpret_cast<const char*>(&b.t), 8);
		out.write(reinterpret_cast<const char*>(&b.count), 4);
		out.write(reinterpret_cast<const char*>(b.values.data()), b.values.size() * 8);
	}
}

class FixedStepScheduler : public OutputScheduler {
public:
	explicit FixedStepScheduler(double dt) : m_dt(dt) {}
	// Gives the next multiple of m_dt strictly after t: with a step of 3600, t = 3600 leads to
	// 7200. The 1e-9 covers a t that rounding left a hair below a multiple, which would otherwise
	// get that same multiple again. With m_stuck set, the first output is still regular and every
	// later query returns its own t.
	double nextOutputTime(double t) override { return m_stuck && t > 0 ? t : (std::floor(t / m_dt + 1e-9) + 1) * m_dt; }
	double	m_dt;
	bool	m_stuck = false;
};

// The expected messages in CorruptRestartFilesRejected spell out n = 20 and n = 21, so they have
// to change together with this value.
const unsigned int N = 20;
const double DAY = 86400;

} // namespace


TEST(SolverControlFramework, SetModelChoosesComponents) {
	CapturingMessageHandler msgs;
	RecordingModel model(N, DAY);
	SolverControlFramework fw(nullptr);
	EXPECT_EQ(fw.m_restartMode, 1);
	EXPECT_DOUBLE_EQ(fw.m_flushInterval, 5.0);

	// The model brings neither integrator nor linear solver here, so the framework creates both
	// and keeps them in its own pointers, which is why the used and the owned pointer must agree.
	fw.setModel(&model);
	EXPECT_NE(dynamic_cast<IntegratorSundialsCVODE*>(fw.m_integrator), nullptr);
	EXPECT_EQ(fw.m_integrator, fw.m_ownIntegrator.get());
	EXPECT_NE(dynamic_cast<LESDense*>(fw.m_lesSolver), nullptr);
	EXPECT_EQ(fw.m_outputScheduler, fw.m_ownOutputScheduler.get());
	EXPECT_EQ(msgs.count("Creating generic Dense LES solver.\n"), 1);

	// a scheduler set afterwards replaces the default one, which stays alive
	FixedStepScheduler sched(600);
	fw.setOutputScheduler(&sched);
	EXPECT_EQ(fw.m_outputScheduler, &sched);
	EXPECT_NE(fw.m_ownOutputScheduler.get(), nullptr);

	// explicit integrator: no linear solver; with one supplied: error
	IntegratorExplicitEuler euler;
	model.m_integrator = &euler;
	// Calling setModel() again repeats the choice. Now that the model supplies an integrator, the
	// framework's own one from the first call has to be gone.
	fw.setModel(&model);
	EXPECT_EQ(fw.m_integrator, &euler);
	EXPECT_EQ(fw.m_lesSolver, nullptr);
	EXPECT_EQ(fw.m_ownIntegrator.get(), nullptr);
	EXPECT_EQ(msgs.count("Explicit intergrators to not require LES solvers.\n"), 1);
	LESDense dense;
	// The model still carries the explicit Euler integrator from above, and that combination with
	// a linear solver is the error.
	model.m_les = &dense;
	EXPECT_THROW(fw.setModel(&model), ZEP::Exception);

	// ADI integrator: its own line solver wins over the model's
	IntegratorADI adi;
	// m_les still points to the dense solver set above, so this also shows that the integrator's
	// solver takes precedence over one the model offers.
	model.m_integrator = &adi;
	fw.setModel(&model);
	EXPECT_EQ(fw.m_lesSolver, adi.m_lesADI.get());
}


TEST(SolverControlFramework, PrintVersionInfo) {
	CapturingMessageHandler msgs;
	SolverControlFramework::printVersionInfo();
	ASSERT_EQ(msgs.m_messages.size(), 3u);
	EXPECT_EQ(msgs.m_messages[0], "Integrator Framework Version                     1.1.0\n");
	// Labels are padded to 49 characters, so the version number starts at index 49.
	EXPECT_EQ(msgs.m_messages[1].find("2.6.2"), 49u);
	EXPECT_EQ(msgs.m_messages[2].substr(49), "4.5.4\n");
}


/*! A full run with hourly output through the framework, dense and sparse, plus statistics. */
TEST(SolverControlFramework, RunHourlyDenseAndKLUWithStatistics) {
	QuietConsole quiet;
	TempDir dir;
	std::vector<std::vector<double> > finals;
	for (int kind = 0; kind < 2; ++kind) {
		RecordingModel model(N, DAY);
		std::unique_ptr<LESInterface> les;
		std::unique_ptr<JacobianInterface> jac;
		if (kind == 1) {
			std::vector<unsigned int> ia, ja;
			model.pattern(ia, ja);
			// The length of ja is the number of nonzeros in the matrix. Matrix and solver are
			// owned by this test and declared before the framework, so they are destroyed after
			// it.
			jac.reset(new JacobianSparseCSR(N, static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
			les.reset(new LESKLU);
			model.m_les = les.get();
			model.m_jac = jac.get();
		}
		SolverControlFramework fw(&model);
		// Set before the run, because the statistics files of the integrator and the linear solver
		// are looked for in this directory as well.
		fw.m_logDirectory = ZEP::Path(dir.path());
		fw.restart(0);

		// One output at t = 0 and 24 hourly ones up to 86400; no scheduler is set, so this is the
		// default interval.
		ASSERT_EQ(model.m_outputTimes.size(), 25u);
		for (unsigned int i = 0; i < 25; ++i)
			EXPECT_DOUBLE_EQ(model.m_outputTimes[i], i * 3600.0);
		EXPECT_GT(model.m_steps, 1);
		EXPECT_GE(model.m_flushes, 1);
		finals.push_back(model.m_lastOutput);

		fw.writeStatistics();
		std::vector<std::string> lines = readLines(dir.path() + "/summary.txt");
		ASSERT_GE(lines.size(), 4u);
		EXPECT_EQ(lines[0].rfind("WallClockTime=", 0), 0u);
		EXPECT_EQ(lines[1].rfind("FrameworkTimeWriteOutputs=", 0), 0u);
		EXPECT_EQ(lines[2].rfind("FrameworkTimeStepCompleted=", 0), 0u);
		EXPECT_NE(lines[3].find('='), std::string::npos);
		// statistics of integrator and linear solver: header plus one row per output step
		std::vector<std::string> cvode = readLines(dir.path() + "/integrator_cvode_stats.tsv");
		std::vector<std::string> lesStats = readLines(dir.path() + "/LES_direct_stats.tsv");
		EXPECT_GE(cvode.size(), 25u);
		EXPECT_GE(lesStats.size(), 25u);
	}
	ASSERT_EQ(finals[0].size(), N);
	for (unsigned int i = 0; i < N; ++i)
		EXPECT_NEAR(finals[0][i], finals[1][i], 1e-3);
}


TEST(SolverControlFramework, StatisticsFileThatCannotBeWrittenIsReported) {
	CapturingMessageHandler msgs;
	RecordingModel model(N, 3600);
	SolverControlFramework fw(&model);
	fw.m_logDirectory = ZEP::Path("/nonexistent-dir/log");
	fw.restart(0);
	fw.writeStatistics();
	EXPECT_EQ(msgs.count("Cannot create statistics file '/nonexistent-dir/log/summary.txt': " + std::string(std::strerror(ENOENT))
						 + "."), 1);
	// The file could not be written, yet the statistics still have to appear among the messages.
	EXPECT_EQ(msgs.count("Wall clock time                            = "), 1);
	// values right-aligned to 13 characters after "= ", percentages with one percent sign
	for (const std::string & m : msgs.m_messages) {
		if (m.rfind("Wall clock time", 0) == 0) {
			// 45 characters of label including the equals sign and blank, 13 for the value and the
			// newline make 59.
			EXPECT_EQ(m.size(), 45u + 13u + 1u) << m;
		}
		if (m.rfind("Framework: ", 0) == 0) {
			EXPECT_EQ(m.find('='), 43u) << m;
			EXPECT_EQ(m.find(" %)    \n"), 45u + 13u + 2u + 5u) << m;
			EXPECT_EQ(m.find("%%"), std::string::npos) << m;
		}
	}
}


// A continued run on a full disk of the test's own: the stored restart data stay as they were,
// and the warnings and the statistics file say why.
TEST(SolverControlFramework, FullDiskKeepsTheStoredRestartData) {
	TempDir dir;
	// Mounted before the first run so that the restart file itself lies on the disk that is filled
	// later.
	MV_MOUNT_PRIVATE_DISK(disk, dir.path(), 256);
	const std::string rf = dir.path() + "/restart.bin";
	{
		QuietConsole quiet;
		RecordingModel model(N, DAY);
		SolverControlFramework fw(&model);
		fw.setRestartFile(rf, 2);
		fw.restart(0);
	}
	std::ifstream in(rf, std::ios::binary);
	// The extra parentheses around the first iterator keep the compiler from reading this line as
	// a function declaration.
	const std::string earlier((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	in.close();
	// Makes sure that the comparison at the end is made against real data and not against an empty
	// file.
	ASSERT_GE(readBlocks(rf).size(), 24u);

	ASSERT_TRUE(disk.fill());
	CapturingMessageHandler msgs;
	RecordingModel cont(N, 2 * DAY);
	SolverControlFramework fw(&cont);
	fw.setRestartFile(rf, 2);
	fw.m_logDirectory = ZEP::Path(dir.path());
	fw.restartFrom(DAY);
	fw.writeStatistics();
	const std::string cause = std::string("': ") + std::strerror(ENOSPC) + "; trying again shortly.";
	EXPECT_GE(msgs.count("Cannot write restart file '" + rf + cause), 1);
	// Equal counts mean that no restart warning lacks the reason. The number itself is open,
	// because the framework tries again during the run.
	EXPECT_EQ(msgs.count("Cannot write restart file"), msgs.count(cause));
	EXPECT_EQ(msgs.count("Cannot create statistics file '" + dir.path() + "/summary.txt': " + std::strerror(ENOSPC) + "."), 1);
	std::ifstream after(rf, std::ios::binary);
	EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()) == earlier);
	disk.unfill();
}


TEST(SolverControlFramework, OutputSchedulerErrorsAndLimits) {
	QuietConsole quiet;
	{
		// outputs are never handed out beyond the model's end
		RecordingModel model(N, 86400);
		FixedStepScheduler sched(5000);
		SolverControlFramework fw(&model);
		fw.setOutputScheduler(&sched);
		fw.restart(0);
		ASSERT_FALSE(model.m_outputTimes.empty());
		// With a step of 5000 the last multiple within 86400 is 17 * 5000 = 85000, and together
		// with t = 0 that makes 18 outputs; 90000 would lie past the end.
		EXPECT_DOUBLE_EQ(model.m_outputTimes.back(), 85000);
		EXPECT_EQ(model.m_outputTimes.size(), 18u);
	}
	{
		RecordingModel model(N, 86400);
		FixedStepScheduler sched(3600);
		sched.m_stuck = true;
		SolverControlFramework fw(&model);
		fw.setOutputScheduler(&sched);
		try {
			// The scheduler first gives 3600 and then, asked at 3600, gives 3600 again. Accepting
			// that would leave the run without progress.
			fw.restart(0);
			FAIL() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			std::string stack = ex.msgStack();
			EXPECT_NE(stack.find("Output scheduler returned output time 3600, which is <= last output time 3600."), std::string::npos);
			EXPECT_NE(stack.find("Error during integration."), std::string::npos);
		}
	}
}


/*! Abort through the model: the run ends with an error, no end state is stored as if it had completed. */
TEST(SolverControlFramework, AbortFlagEndsRunWithError) {
	QuietConsole quiet;
	TempDir dir;
	RecordingModel model(N, DAY);
	model.m_abortAtOutput = 5 * 3600;
	SolverControlFramework fw(&model);
	fw.setRestartFile(dir.path() + "/restart.bin", 2);
	EXPECT_THROW(fw.restart(0), ZEP::Exception);
	EXPECT_DOUBLE_EQ(model.m_outputTimes.back(), 5 * 3600);
	// no closing flush, as for a completed run
	EXPECT_EQ(model.m_flushes, 0);
	std::vector<Block> blocks = readBlocks(dir.path() + "/restart.bin");
	for (const Block & b : blocks)
		EXPECT_LT(b.t, DAY);
}


TEST(SolverControlFramework, RestartModesAndContinuation) {
	QuietConsole quiet;
	TempDir dir;
	const std::string rf = dir.path() + "/restart.bin";

	// reference: two days in one go
	RecordingModel ref(N, 2 * DAY);
	{
		// The model lives outside this block because its final values are compared further down,
		// after the framework is gone.
		SolverControlFramework fw(&ref);
		fw.restart(0);
	}

	{
		RecordingModel model(N, DAY);
		model.m_serDoubles = 2;
		SolverControlFramework fw(&model);
		fw.setRestartFile(rf, 1);
		fw.restart(0);
		std::vector<Block> blocks = readBlocks(rf);
		// Mode 1 leaves just the latest block, here the one at the end of the run.
		ASSERT_EQ(blocks.size(), 1u);
		EXPECT_DOUBLE_EQ(blocks[0].t, DAY);
		// 20 unknowns plus 2 serialized doubles give 22, and index N is the first of the model's
		// own values.
		EXPECT_EQ(blocks[0].count, N + 2);
		EXPECT_DOUBLE_EQ(blocks[0].values[N], 7);
	}

	// mode 2 keeps every block, in time order
	RecordingModel model(N, DAY);
	model.m_serDoubles = 2;
	{
		SolverControlFramework fw(&model);
		// The file still holds the mode 1 block at t = DAY. Had it been kept in front of the new
		// blocks, the check for ascending times below would fail.
		fw.setRestartFile(rf, 2);
		fw.restart(0);
	}
	std::vector<Block> blocks = readBlocks(rf);
	ASSERT_GE(blocks.size(), 24u);
	for (std::size_t i = 1; i < blocks.size(); ++i)
		EXPECT_GE(blocks[i].t, blocks[i-1].t);
	EXPECT_DOUBLE_EQ(blocks.back().t, DAY);

	// continue from the last block into a second day
	{
		RecordingModel cont(N, 2 * DAY);
		cont.m_serDoubles = 2;
		SolverControlFramework fw(&cont);
		fw.setRestartFile(rf, 2);
		// An argument of -1 continues from the last stored block, and 0 starts anew.
		fw.restart(-1);
		EXPECT_DOUBLE_EQ(cont.m_restored, 7);
		ASSERT_FALSE(cont.m_outputTimes.empty());
		// The output at DAY belongs to the earlier run and must not be handed out twice.
		EXPECT_DOUBLE_EQ(cont.m_outputTimes.front(), DAY + 3600);
		EXPECT_DOUBLE_EQ(cont.m_outputTimes.back(), 2 * DAY);
		for (unsigned int i = 0; i < N; ++i)
			EXPECT_NEAR(cont.m_lastOutput[i], ref.m_lastOutput[i], 1e-2);
		// old blocks were kept, new ones appended
		EXPECT_GT(readBlocks(rf).size(), blocks.size());
	}

	// restartFrom: the block before a stored time; before the first block: the first block
	writeBlocks(rf, blocks);
	{
		RecordingModel cont(N, DAY);
		cont.m_serDoubles = 2;
		SolverControlFramework fw(&cont);
		fw.setRestartFile(rf, 2);
		// Ends the call once the solver is initialised, so the integrator's time is still the time
		// of the block it started from.
		fw.m_stopAfterSolverInit = true;
		fw.restartFrom(blocks[3].t);
		EXPECT_DOUBLE_EQ(fw.m_integrator->t(), blocks[2].t);
		fw.restartFrom(-1);
		EXPECT_DOUBLE_EQ(fw.m_integrator->t(), blocks[0].t);
		// step k
		fw.restart(3);
		EXPECT_DOUBLE_EQ(fw.m_integrator->t(), blocks[2].t);
		// restart(3) begins at the third block, index 2, and two blocks are left in the file
		// afterwards. That is why the file is written again for the next part.
		EXPECT_EQ(readBlocks(rf).size(), 2u);
	}
	writeBlocks(rf, blocks);
	{
		CapturingMessageHandler msgs;
		RecordingModel cont(N, DAY);
		cont.m_serDoubles = 2;
		SolverControlFramework fw(&cont);
		fw.setRestartFile(rf, 2);
		EXPECT_THROW(fw.restartFrom(2 * DAY), ZEP::Exception);
		EXPECT_EQ(msgs.count("Error reading block after time t = 86400 in restart file."), 1);
		EXPECT_THROW(fw.restart(static_cast<int>(blocks.size()) + 5), ZEP::Exception);
		// The message contains varying step numbers, so only its fixed part is counted.
		EXPECT_EQ(msgs.count("steps stored, so we cannot continue from step #"), 1);
	}
}


/*! Damaged restart files are rejected with a message, never read past their data. */
TEST(SolverControlFramework, CorruptRestartFilesRejected) {
	QuietConsole quiet;
	TempDir dir;
	const std::string rf = dir.path() + "/restart.bin";
	Block good{3600, N, std::vector<double>(N, 15.0)};

	struct Case {
		const char * name;
		std::string content;
		const char * message;
	};
	std::string one, two;
	{
		writeBlocks(rf, {good});
		std::ifstream in(rf, std::ios::binary);
		one.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}
	// Only the 12 header bytes of this block reach the file. The expected size mismatch therefore
	// requires the count to be checked before any values are read.
	Block huge{3600, 0xFFFFFFFFu, {}};
	// Unlike the truncated cases this block is complete and readable; only its count of 21 gives
	// it away.
	Block wrong{3600, N + 1, std::vector<double>(N + 1, 1.0)};
	std::string hugeText(reinterpret_cast<const char*>(&huge.t), 8);
	hugeText.append(reinterpret_cast<const char*>(&huge.count), 4);
	std::string wrongText(reinterpret_cast<const char*>(&wrong.t), 8);
	wrongText.append(reinterpret_cast<const char*>(&wrong.count), 4);
	wrongText.append(reinterpret_cast<const char*>(wrong.values.data()), wrong.values.size() * 8);
	// A good block has 8 + 4 + 20 * 8 = 172 bytes. Six bytes end inside the time, 169 inside the
	// last value, and 40 bytes of a second block inside its values. In that last case the intact
	// first block is not used as a substitute.
	std::vector<Case> cases = {
		{"empty", "", "Failed to read first block in restart file."},
		{"header only", one.substr(0, 6), "Failed to read first block in restart file."},
		{"truncated values", one.substr(0, one.size() - 3), "Failed to read first block in restart file."},
		{"truncated second block", one + one.substr(0, 40), "Error reading last block in restart file."},
		{"huge count", hugeText, "Size mismatch between restart file (n = 4294967295) and size returned by model (n = 20)"},
		{"other model size", wrongText, "Size mismatch between restart file (n = 21) and size returned by model (n = 20)"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		{
			// The inner scope closes the stream, so the content is on file before the framework
			// opens it.
			std::ofstream out(rf, std::ios::binary | std::ios::trunc);
			out << c.content;
		}
		CapturingMessageHandler msgs;
		RecordingModel model(N, DAY);
		SolverControlFramework fw(&model);
		fw.setRestartFile(rf, 1);
		try {
			fw.restart(-1);
			FAIL() << "accepted";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_NE(ex.msgStack().find("Error reading restart data."), std::string::npos);
		}
		EXPECT_EQ(msgs.count(c.message), 1);
		// Rejection has to come before the first output, so that no results appear from a state
		// that was not read.
		EXPECT_TRUE(model.m_outputTimes.empty());
	}

	CapturingMessageHandler msgs;
	RecordingModel model(N, DAY);
	SolverControlFramework fw(&model);
	fw.setRestartFile(dir.path() + "/missing.bin", 1);
	EXPECT_THROW(fw.restartFrom(0), ZEP::Exception);
	EXPECT_EQ(msgs.count("Cannot open restart file '" + dir.path() + "/missing.bin' for reading."), 1);
}


TEST(SolverControlFramework, NoRestartFileWithoutNameAndUnwritableFileWarns) {
	QuietConsole quiet;
	TempDir dir;
	{
		RecordingModel model(N, 3 * 3600);
		SolverControlFramework fw(&model);
		fw.restart(0);
		std::vector<std::string> names;
		ZEP::Path::files(ZEP::Path(dir.path()), names);
		EXPECT_TRUE(names.empty());
	}
	{
		CapturingMessageHandler msgs;
		RecordingModel model(N, 3 * 3600);
		SolverControlFramework fw(&model);
		fw.setRestartFile(dir.path() + "/no/such/dir/restart.bin", 1);
		// An unwritable restart file costs only a warning: the run still delivers its four outputs
		// at 0, 1, 2 and 3 hours.
		fw.restart(0);
		EXPECT_EQ(model.m_outputTimes.size(), 4u);
		EXPECT_GE(msgs.count("Cannot write restart file '" + dir.path() + "/no/such/dir/restart.bin': "
							 + std::strerror(ENOENT) + "; trying again shortly."), 1);
	}
}


TEST(SolverControlFramework, PrintRestartFileInfo) {
	TempDir dir;
	const std::string rf = dir.path() + "/restart.bin";
	// The times are chosen to hit different units: 90 s becomes 1.5 min, 5400 s 1.5 h, and
	// 31536000 s, which is 365 days, one year. No model is involved, so a single value per block
	// will do.
	writeBlocks(rf, {{45, 1, {1.0}}, {90, 1, {1.0}}, {5400, 1, {1.0}}, {31536000, 1, {1.0}}});
	CapturingMessageHandler msgs;
	SolverControlFramework::printRestartFileInfo(ZEP::Path(rf));
	ASSERT_EQ(msgs.m_messages.size(), 5u);
	EXPECT_EQ(msgs.m_messages[0], "Time points stored in restart file:\n");
	EXPECT_EQ(msgs.m_messages[1], "  45.000 s\n");
	EXPECT_EQ(msgs.m_messages[2], " 1.500 min\n");
	EXPECT_EQ(msgs.m_messages[3], "   1.500 h\n");
	EXPECT_EQ(msgs.m_messages[4], "   1.000 a\n");
}
