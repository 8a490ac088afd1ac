/*
 * Drives a model and an integrator through simulated time and keeps a restart file of states along
 * the way. setModel collects the parts, taking them from the model where it supplies them and
 * creating defaults for missing ones it needs. restart and restartFrom initialise the integrator,
 * from the model's start values or from a stored block, and then, unless told to stop there, enter
 * run, which steps, caches outputs, flushes and stores states up to the model's end time. A
 * restart block consists of a time, a value count and the values: the integrator's states followed
 * by the model's serialised data.
 */
#include "SolverControlFramework.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_Time.h>

#include <VELOX_IntegratorInterface.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_JacobianInterface.h>
#include <VELOX_LESDense.h>
#include <VELOX_LESInterface.h>
#include <VELOX_ModelInterface.h>
#include <VELOX_OutputScheduler.h>
#include <VELOX_PrecondInterface.h>
#include <VELOX_TimingCounters.h>

#include "IntegratorADI.h"
#include "IntegratorExplicitEuler.h"
#include "IntegratorRungeKutta45.h"
#include "LESADIDirect.h"

namespace VELOX {

namespace {

const char * const SEPARATOR =
	"------------------------------------------------------------------------------\n";

/*! Size of time and count that precede the values of a block. */
const std::uint64_t BLOCK_HEADER_SIZE = 12;

// Scales seconds to the unit that suits their size: 90 gives 1.500 min, 5400 gives 1.500 h and
// 129600 gives 1.500 d. A year counts as 365 days, and anything below 60 stays in seconds.
std::string simTimeText(double x) {
	const char * unit;
	double v;
	if (x < 60)					{ v = x;				unit = " s"; }
	else if (x < 3600)			{ v = x / 60;			unit = " min"; }
	else if (x < 86400)			{ v = x / 3600;			unit = " h"; }
	else if (x < 31536000)		{ v = x / 86400;		unit = " d"; }
	else						{ v = x / 31536000;		unit = " a"; }
	std::stringstream strm;
	strm << std::fixed << std::setprecision(3) << std::setw(6) << std::right << v << unit;
	return strm.str();
}

// Only reports; the callers add their own return false or exception, so a call to this does not
// end the reading by itself.
void restartError(const ZEP::FormatString & text) {
	ZEP::ZEP_Message(text, ZEP::MT_ERROR, "", -1);
}

/*! Reads the time and count of a block. */
bool readBlockHeader(std::istream & in, double & t, std::uint32_t & count) {
	// Two separate reads take 8 + 4 = 12 bytes, as BLOCK_HEADER_SIZE says; a struct of both would
	// commonly be padded to 16. If either read falls short the stream tests false, and t and count
	// must not be used.
	in.read(reinterpret_cast<char*>(&t), sizeof(double));
	in.read(reinterpret_cast<char*>(&count), sizeof(std::uint32_t));
	return static_cast<bool>(in);
}

// y needs room for count doubles, so callers compare count with the expected number before they
// come here.
bool readValues(std::istream & in, double * y, std::uint32_t count) {
	in.read(reinterpret_cast<char*>(y), static_cast<std::streamsize>(count) * 8);
	return static_cast<bool>(in);
}

// Writes the layout that readBlockHeader and readValues take back, in the byte order of the
// machine. appendRestartInfo builds the same layout by itself, so a change here has to be made
// there too.
void writeBlock(std::ostream & out, double t, std::uint32_t count, const double * y) {
	out.write(reinterpret_cast<const char*>(&t), sizeof(double));
	out.write(reinterpret_cast<const char*>(&count), sizeof(std::uint32_t));
	out.write(reinterpret_cast<const char*>(y), static_cast<std::streamsize>(count) * 8);
}

} // namespace


SolverControlFramework::SolverControlFramework(ModelInterface * model) :
	m_restartMode(1),
	m_stopAfterSolverInit(false),
	m_statisticsEveryStep(false),
	m_flushInterval(5.0),
	m_stepFailure(IntegratorInterface::SF_NONE),
	m_stepFailureTime(0),
	m_model(nullptr),
	m_integrator(nullptr),
	m_lesSolver(nullptr),
	m_precond(nullptr),
	m_jacobian(nullptr),
	m_outputScheduler(nullptr)
{
	m_stopWatch.start();
	m_flushStopWatch.start();
	// The first backup of the restart file is timed from here, not from the start of a run.
	m_backupStopWatch.start();
	if (model != nullptr)
		setModel(model);
}


SolverControlFramework::~SolverControlFramework() {
	deleteOwnComponents();
}


// The plain pointers may still refer to what is deleted here. setModel therefore assigns them anew
// afterwards, and the destructor no longer uses them.
void SolverControlFramework::deleteOwnComponents() {
	m_ownIntegrator.reset();
	m_ownLESSolver.reset();
	m_ownOutputScheduler.reset();
}


// Does nothing here. run calls it with true for each output time, with false after each completed
// step and once more with false at the end.
void SolverControlFramework::progressNotification(bool /*outputWritten*/, double /*t*/) {
}


void SolverControlFramework::setModel(ModelInterface * model) {
	const char * const FUNC_ID = "[SolverControlFramework::setModel]";
	// Parts created for an earlier model go first; parts supplied by a model are never deleted
	// here, as they stay outside the own pointers.
	deleteOwnComponents();
	m_model = model;

	m_integrator = model->integratorInterface();
	if (m_integrator == nullptr) {
		m_ownIntegrator.reset(new IntegratorSundialsCVODE);
		m_integrator = m_ownIntegrator.get();
	}

	m_lesSolver = model->lesInterface();
	// This integrator brings its own equation solver, which takes precedence over one that the
	// model supplies.
	if (IntegratorADI * adi = dynamic_cast<IntegratorADI*>(m_integrator))
		m_lesSolver = adi->m_lesADI.get();

	// Explicit integrators solve no equation system, so m_lesSolver stays null for them. That is
	// why later uses of it are guarded by a test.
	if (dynamic_cast<IntegratorRungeKutta45*>(m_integrator) != nullptr ||
		dynamic_cast<IntegratorExplicitEuler*>(m_integrator) != nullptr)
	{
		if (m_lesSolver != nullptr)
			throw ZEP::Exception("Providing LES solvers for explicit integrators is not needed and hence treated as an error.", FUNC_ID);
		ZEP::ZEP_Message("Explicit intergrators to not require LES solvers.\n", ZEP::MT_PROGRESS, FUNC_ID, 2);
	}
	else if (m_lesSolver == nullptr) {
		ZEP::ZEP_Message("Creating generic Dense LES solver.\n", ZEP::MT_PROGRESS, FUNC_ID, 2);
		m_ownLESSolver.reset(new LESDense);
		m_lesSolver = m_ownLESSolver.get();
	}

	// Both may be null: unlike the integrator and the output scheduler they get no default, and
	// null is handed on to the integrator's init.
	m_precond = model->preconditionerInterface();
	m_jacobian = model->jacobianInterface();

	m_outputScheduler = model->outputScheduler();
	if (m_outputScheduler == nullptr) {
		m_ownOutputScheduler.reset(new OutputScheduler);
		m_outputScheduler = m_ownOutputScheduler.get();
	}
}


// The mode decides what appendRestartInfo leaves in the file: 2 adds a block to those already
// there, other values replace the contents by one block. With 0 run stores just the end state;
// otherwise it also stores states after steps that wrote outputs.
void SolverControlFramework::setRestartFile(const std::string & filename, int restartMode) {
	m_restartFile = ZEP::Path(filename);
	m_restartMode = restartMode;
}


void SolverControlFramework::printVersionInfo() {
	const char * const FUNC_ID = "[SolverControlFramework::printVersionInfo]";
	// The version numbers printed here are literals, not asked from the libraries, so they do not
	// follow a change of library by themselves.
	ZEP::ZEP_Message(ZEP::FormatString("Integrator Framework Version                     %1\n").arg("1.1.0"),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("SUNDIALS Version                                 %1\n").arg("2.6.2"),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Suite Sparse Version                             %1.%2.%3\n").arg(4).arg(5).arg(4),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
}


std::size_t SolverControlFramework::restartValueCount() const {
	// serializationSize counts bytes, a block counts doubles. With 5 states and 24 serialised
	// bytes this gives 5 + 3 = 8 values, and the block takes 12 + 64 = 76 bytes.
	return m_model->n() + m_model->serializationSize() / 8;
}


void SolverControlFramework::run(double t) {
	const char * const FUNC_ID = "[SolverControlFramework::run]";
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw ZEP::Exception("Missing model, integrator or outputScheduler.", FUNC_ID);

	ZEP::ZEP_Message("\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	std::string dateText = m_model->simTime2DateTimeString(t);
	ZEP::ZEP_Message(ZEP::FormatString("Running solver from time t=%1 (%2)\n").arg(t).arg(dateText),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);

	const double tEnd = m_model->tEnd();
	// output times past the end are never handed to the model
	const double tOutLimit = tEnd + 1e-8;
	// Asks for the first output after the start; the state at the start itself is cached
	// separately below when the run is a fresh one.
	double tOut = m_outputScheduler->nextOutputTime(t);
	m_stepFailure = IntegratorInterface::SF_NONE;
	m_stepFailureTime = t;
	m_stopWatch.start();
	m_flushStopWatch.start();

	try {
		// Any start other than the model's t0 counts as a continuation: the initial outputs are
		// not cached a second time, and the statistics writers are told so.
		const bool restarting = (t != m_model->t0());
		m_model->stepCompleted(m_integrator->t(), m_integrator->yOut(m_integrator->t()));
		if (!restarting) {
			m_model->cacheOutputs(m_model->t0(), m_model->y0());
			m_flushStopWatch.start();
		}

		m_integrator->writeStatisticsHeader(m_logDirectory, restarting);
		if (m_lesSolver != nullptr)
			m_lesSolver->writeStatisticsHeader(m_logDirectory, restarting);
		if (m_precond != nullptr)
			m_precond->writeStatisticsHeader(m_logDirectory, restarting);

		while (tEnd > t) {
			// Any result other than 1 is a failure. Its kind and the time reached are kept in
			// members, since the exception carries just a general text and stepFailureText needs
			// both.
			if (m_integrator->step() != 1) {
				m_stepFailure = m_integrator->stepFailure();
				// an integrator that does not tell still failed
				if (m_stepFailure == IntegratorInterface::SF_NONE)
					m_stepFailure = IntegratorInterface::SF_OTHER;
				m_stepFailureTime = m_integrator->t();
				throw ZEP::Exception("Error during integrator step call.", FUNC_ID);
			}
			t = m_integrator->t();
			const double * y = m_integrator->yOut(t);

			TimerStart(TIMER_STEP_COMPLETED);
			// Told to the model before the outputs of the step are cached, so the model has seen
			// the completed step by then.
			m_model->stepCompleted(t, y);
			TimerStop(TIMER_STEP_COMPLETED);

			bool outputsWritten = false;
			// One step can pass several output times. With hourly outputs, tOut = 3600 and a step
			// ending at 9000, the states at 3600 and 7200 are obtained from yOut and cached; the
			// next time, 10800, ends the loop.
			while (t + 1e-8 >= tOut && tOut <= tOutLimit) {
				const double * yOutput = m_integrator->yOut(tOut);
				TimerStart(TIMER_WRITE_OUTPUTS);
				m_model->cacheOutputs(tOut, yOutput);
				TimerStop(TIMER_WRITE_OUTPUTS);
				progressNotification(true, tOut);
				double next = m_outputScheduler->nextOutputTime(tOut);
				// Without progress in the output times this loop would never end, so a scheduler
				// that returns 3600 after 3600 stops the run.
				if (next <= tOut)
					throw ZEP::Exception(ZEP::FormatString("Output scheduler returned output time %1, which is <= last output time %2.")
										 .arg(next).arg(tOut), FUNC_ID);
				outputsWritten = true;
				tOut = next;
			}
			// yOut(tOut) may have replaced the interpolation buffer, not the current state
			y = m_integrator->yOut(t);

			// Statistics normally follow the outputs, not the steps, which keeps these files small
			// when many steps lie between two outputs.
			if (outputsWritten || m_statisticsEveryStep) {
				m_integrator->writeStatistics();
				if (m_lesSolver != nullptr)
					m_lesSolver->writeStatistics(t);
				if (m_precond != nullptr)
					m_precond->writeStatistics(t);
			}

			// Flushing is limited by wall clock time: the interval is in seconds, the watch in
			// milliseconds, so the default of 5.0 means 5000 ms. The last step flushes regardless,
			// as no later one would.
			if ((outputsWritten && m_flushStopWatch.difference() >= m_flushInterval * 1000) || t >= tEnd) {
				m_model->flushOutputs();
				m_flushStopWatch.start();
				// a last step may end past tEnd: its state would precede the end block out of order
				if (m_restartMode != 0 && t < tEnd)
					appendRestartInfo(y, t);
			}

			progressNotification(false, t);

			// The end state is taken at exactly tEnd, also when the last step went beyond it, and
			// it is stored in every mode if a restart file is set.
			if (t >= tEnd)
				appendRestartInfo(m_integrator->yOut(tEnd), tEnd);
			else if (outputsWritten && m_restartMode != 0)
				appendRestartInfo(y, t);
		}
	}
	catch (ZEP::Exception & ex) {
		// Stopped on failure as well, so that the time writeStatistics reports does not go on
		// growing after the run.
		m_stopWatch.stop();
		throw ZEP::Exception(ex, "Error during integration.", FUNC_ID);
	}
	catch (std::exception & ex) {
		m_stopWatch.stop();
		throw ZEP::Exception(ZEP::FormatString("%1\nError during integration.").arg(ex.what()), FUNC_ID);
	}

	progressNotification(false, t);
	m_stopWatch.stop();
}


void SolverControlFramework::appendRestartInfo(const double * y, double t) {
	// Without a valid path nothing is stored. Failures to read or write give a warning and return,
	// so the integration goes on and the next call tries again.
	const char * const FUNC_ID = "[SolverControlFramework::appendRestartInfo]";
	if (!m_restartFile.isValid())
		return;

	// The limit of 600000 ms is ten minutes of wall clock time; a file that does not exist yet is
	// not moved and leaves the watch running.
	if (m_backupStopWatch.difference() > 600000 && m_restartFile.isFile()) {
		ZEP::Path::move(m_restartFile, m_restartFile + ".bak");
		m_backupStopWatch.start();
	}

	// one block; mode 2 keeps the blocks before it
	const unsigned int n = m_model->n();
	// The number of values is computed as in restartValueCount, which is what readRestartData
	// compares a stored count with. Both must change together, or stored files are rejected.
	const std::size_t serDoubles = m_model->serializationSize() / 8;
	const std::uint32_t count = static_cast<std::uint32_t>(n + serDoubles);
	std::string content;
	if (m_restartMode == 2 && m_restartFile.isFile()) {
		std::ifstream in(m_restartFile.osStr().c_str(), std::ios_base::binary);
		content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		// Going on with partial contents would overwrite the file and lose the blocks already
		// stored, so this state is skipped instead.
		if (!in.is_open() || in.bad()) {
			ZEP::ZEP_Message(ZEP::FormatString("Cannot read restart file '%1' to append to it, trying again shortly.")
							 .arg(m_restartFile), ZEP::MT_WARNING, FUNC_ID, 1);
			return;
		}
	}
	content.append(reinterpret_cast<const char*>(&t), sizeof(double));
	content.append(reinterpret_cast<const char*>(&count), sizeof(std::uint32_t));
	// The states come first and the serialised data after them; restart relies on this order when
	// it finds the model's part at offset n.
	content.append(reinterpret_cast<const char*>(y), static_cast<std::size_t>(n) * 8);
	if (serDoubles > 0) {
		std::vector<double> data(serDoubles, 0.0);
		void * ptr = data.data();
		m_model->serialize(ptr);
		content.append(reinterpret_cast<const char*>(data.data()), serDoubles * 8);
	}
	// a full disk must not pass as a stored state, nor cost the stored one
	int error = 0;
	if (!ZEP::write_string_to_file(m_restartFile.str(), content, &error)) {
		ZEP::ZEP_Message(ZEP::FormatString("Cannot write restart file '%1': %2; trying again shortly.")
						 .arg(m_restartFile).arg(std::strerror(error)), ZEP::MT_WARNING, FUNC_ID, 1);
		return;
	}
	ZEP::ZEP_Message("Wrote restart file.\n", ZEP::MT_PROGRESS, FUNC_ID, 2);
}


bool SolverControlFramework::readRestartData(int selection, double & t, double * y, std::ostream * copy,
											 double tRequested)
{
	// The selection says which block to return: -1 the last one, -2 the one before a requested
	// time, and 1 or more that step counted from 1. t and y receive the block, and y must have
	// room for restartValueCount() doubles. If copy is given, -1 writes the whole file to it and a
	// step number writes the blocks before that step. After a false return t and y may be partly
	// changed.
	std::ifstream in(m_restartFile.osStr().c_str(), std::ios_base::binary);
	if (!in) {
		restartError(ZEP::FormatString("Cannot open restart file '%1' for reading.").arg(m_restartFile));
		return false;
	}
	std::uint32_t count = 0;
	if (!readBlockHeader(in, t, count)) {
		restartError(ZEP::FormatString("Failed to read first block in restart file."));
		return false;
	}
	// the stored count is checked against the model before anything is sized from it
	const std::size_t expected = restartValueCount();
	if (count != expected) {
		restartError(ZEP::FormatString("Size mismatch between restart file (n = %1) and size returned by model (n = %2)")
					 .arg(static_cast<unsigned long>(count)).arg(m_model->n()));
		return false;
	}
	// The first block is read whatever the selection, because its count fixes the length of the
	// blocks and its values are the answer when the search ends there.
	std::vector<double> first(count);
	if (!readValues(in, first.data(), count)) {
		restartError(ZEP::FormatString("Failed to read first block in restart file."));
		return false;
	}
	// Blocks have equal length, so block i, counted from 0, starts at i * L. With 8 values L is
	// 76, and the third block starts at byte 152.
	const std::uint64_t L = static_cast<std::uint64_t>(count) * 8 + BLOCK_HEADER_SIZE;

	in.seekg(0, std::ios_base::end);
	const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
	in.seekg(0, std::ios_base::beg);

	if (selection == -1) {
		// a truncated last block would otherwise be read from the middle of a block
		if (fileSize % L != 0) {
			restartError(ZEP::FormatString("Error reading last block in restart file."));
			return false;
		}
		// fileSize is at least L here, as the first block was read completely, so the subtraction
		// cannot wrap. With L = 76 and 228 bytes the last block starts at 152.
		in.seekg(static_cast<std::streamoff>(fileSize - L), std::ios_base::beg);
		if (!in) {
			restartError(ZEP::FormatString("Error seeking."));
			return false;
		}
		std::uint32_t c = 0;
		if (!readBlockHeader(in, t, c) || c != count || !readValues(in, y, count)) {
			restartError(ZEP::FormatString("Error reading last block in restart file."));
			return false;
		}
		if (copy != nullptr) {
			in.clear();
			in.seekg(0, std::ios_base::beg);
			std::vector<char> buf(static_cast<std::size_t>(L));
			for (std::uint64_t i = 0; i < fileSize / L; ++i) {
				in.read(buf.data(), static_cast<std::streamsize>(L));
				copy->write(buf.data(), static_cast<std::streamsize>(L));
			}
		}
		return true;
	}

	// From here on y holds the values that belong to tPrev; both searches below keep the two in
	// step.
	std::memcpy(y, first.data(), count * sizeof(double));
	double tPrev = t;
	std::uint64_t blocksRead = 1;
	if (selection == -2) {
		// If the first block is already at or after the requested time, no earlier one exists and
		// the first is returned.
		if (t > tRequested - 1e-10)
			return true;
		for (;;) {
			const std::uint64_t offset = blocksRead * L;
			// Reached when no stored time is as late as the requested one: the search needs a
			// later or equal block to know that it is done, so such a request fails.
			if (offset >= fileSize) {
				restartError(ZEP::FormatString("Error reading block after time t = %1 in restart file.").arg(tPrev));
				return false;
			}
			in.seekg(static_cast<std::streamoff>(offset), std::ios_base::beg);
			double ti;
			std::uint32_t c = 0;
			if (!in || !readBlockHeader(in, ti, c)) {
				restartError(ZEP::FormatString("Error reading block after time t = %1 in restart file.").arg(tPrev));
				return false;
			}
			// The values of this block have not been read yet, so y still belongs to the block
			// before. With blocks at 0, 3600 and 7200 and a request for 7200, the state at 3600 is
			// returned.
			if (ti > tRequested - 1e-10) {
				t = tPrev;
				return true;
			}
			if (c != count || !readValues(in, y, count)) {
				restartError(ZEP::FormatString("Error reading block after time t = %1 in restart file.").arg(tPrev));
				return false;
			}
			tPrev = ti;
			++blocksRead;
		}
	}

	// step k: blocks 1 .. k-1 go to the copy, block k is handed back
	if (selection < 1)
		return false;
	// Other selections below 1 have returned false by now, so the conversion to an unsigned number
	// is valid.
	const std::uint64_t k = static_cast<std::uint64_t>(selection);
	// For k = 3 the first pass copies block 1 and reads block 2, the second copies block 2 and
	// reads block 3, and then the loop ends. The copy has to come first, because reading
	// overwrites y.
	while (blocksRead < k) {
		if (copy != nullptr)
			writeBlock(*copy, tPrev, count, y);
		const std::uint64_t offset = blocksRead * L;
		if (offset >= fileSize) {
			restartError(ZEP::FormatString("Restart file has only %1 steps stored, so we cannot continue from step #%2")
						 .arg(static_cast<unsigned long>(blocksRead)).arg(selection));
			return false;
		}
		in.seekg(static_cast<std::streamoff>(offset), std::ios_base::beg);
		double ti;
		std::uint32_t c = 0;
		if (!in || !readBlockHeader(in, ti, c) || c != count || !readValues(in, y, count)) {
			restartError(ZEP::FormatString("Error reading block after time t = %1 in restart file.").arg(tPrev));
			return false;
		}
		tPrev = ti;
		++blocksRead;
	}
	t = tPrev;
	return true;
}


void SolverControlFramework::restart(int index) {
	const char * const FUNC_ID = "[SolverControlFramework::restart]";
	// a failure before the first step is none of an earlier run
	m_stepFailure = IntegratorInterface::SF_NONE;
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw ZEP::Exception("Missing model, integrator or outputScheduler.", FUNC_ID);

	// Index 0 means a fresh start from the model's own initial time and values; other indexes are
	// passed to readRestartData as its selection.
	if (index == 0) {
		try {
			m_integrator->init(m_model, m_model->t0(), m_model->y0(), m_lesSolver, m_precond, m_jacobian);
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, "Initialization of Integrator failed.", FUNC_ID);
		}
		// Returning before the restart file is emptied leaves the states of an earlier run intact
		// when just the initialisation is tried.
		if (m_stopAfterSolverInit) {
			ZEP::ZEP_Message("Stopping after successful initialization of integrator.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
			return;
		}
		// a fresh restart file for this run; one that cannot be emptied would give the blocks of
		// this run after those of an earlier one
		int error = 0;
		if (m_restartFile.isValid() && !ZEP::write_string_to_file(m_restartFile.str(), std::string(), &error))
			ZEP::ZEP_Message(ZEP::FormatString("Cannot write restart file '%1': %2; trying again shortly.")
							 .arg(m_restartFile).arg(std::strerror(error)), ZEP::MT_WARNING, FUNC_ID, 1);
		run(m_model->t0());
		return;
	}

	// Sized from the model, not from the file; readRestartData refuses a block with another count
	// before it writes into the buffer.
	std::vector<double> buffer(restartValueCount(), 0.0);
	if (!m_restartFile.isValid()) {
		restartError(ZEP::FormatString("Cannot open restart file '%1' for reading.").arg(m_restartFile));
		throw ZEP::Exception("Error reading restart data.", FUNC_ID);
	}
	ZEP::Path tmpPath = m_restartFile;
	tmpPath.addExtension("tmp");
	double t = 0;
	{
		// the restart data up to the chosen block, kept as temporary file and then as the
		// restart file itself; each write replaces its file only when complete
		std::ostringstream copy(std::ios_base::binary);
		// With -1 the copy holds the whole file; with step 3 it holds blocks 1 and 2, so the
		// chosen block and later ones are gone from the file once it is replaced.
		if (!readRestartData(index, t, buffer.data(), &copy, 0.0))
			throw ZEP::Exception("Error reading restart data.", FUNC_ID);
		const std::string data = copy.str();
		int error = 0;
		if (!ZEP::write_string_to_file(tmpPath.str(), data, &error) ||
			!ZEP::write_string_to_file(m_restartFile.str(), data, &error))
		{
			throw ZEP::Exception(ZEP::FormatString("Couldn't copy temporary file '%1' to '%2': %3.")
								 .arg(tmpPath).arg(m_restartFile).arg(std::strerror(error)), FUNC_ID);
		}
	}

	try {
		m_integrator->init(m_model, t, buffer.data(), m_lesSolver, m_precond, m_jacobian);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Initialization of Integrator failed.", FUNC_ID);
	}
	// The buffer was sized before init, so this compares it with the sizes the model reports now;
	// a difference would make deserialize read beyond or short of the stored data.
	if (buffer.size() - m_model->n() != m_model->serializationSize() / 8)
		throw ZEP::Exception("Invalid data size in restart file. You MUST NOT add/remove outputs with time integration/averaging when restarting!", FUNC_ID);
	void * ptr = buffer.data() + m_model->n();
	// Has to come before run, which calls stepCompleted on the model at once and would otherwise
	// work with unrestored data.
	m_model->deserialize(ptr);
	if (m_stopAfterSolverInit) {
		ZEP::ZEP_Message("Stopping after successful initialization of integrator.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		return;
	}
	run(t);
}


void SolverControlFramework::restartFrom(double t) {
	const char * const FUNC_ID = "[SolverControlFramework::restartFrom]";
	// a failure before the first step is none of an earlier run
	m_stepFailure = IntegratorInterface::SF_NONE;
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw ZEP::Exception("Invalid pointers to model, integrator or outputScheduler.", FUNC_ID);

	std::vector<double> buffer(restartValueCount(), 0.0);
	double tRestart = 0;
	// Selection -2 looks for the last block before t, or the first block if t is not later than
	// that. No copy is passed, so the restart file is not rewritten here, in contrast to restart.
	if (!readRestartData(-2, tRestart, buffer.data(), nullptr, t))
		throw ZEP::Exception("Reading of restart file failed.", FUNC_ID);
	try {
		m_integrator->init(m_model, tRestart, buffer.data(), m_lesSolver, m_precond, m_jacobian);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Initialization of Integrator failed.", FUNC_ID);
	}
	if (m_stopAfterSolverInit) {
		ZEP::ZEP_Message("Stopping after successful initialization of integrator.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		return;
	}
	if (buffer.size() - m_model->n() != m_model->serializationSize() / 8)
		throw ZEP::Exception("Invalid data size in restart file. You MUST NOT add/remove outputs with time integration/averaging when restarting!", FUNC_ID);
	void * ptr = buffer.data() + m_model->n();
	m_model->deserialize(ptr);
	// Continues from the time of the block found, which usually lies before the requested one,
	// since the states belong to that time.
	run(tRestart);
}


void SolverControlFramework::printRestartFileInfo(const ZEP::Path & restartFile) {
	std::ifstream in(restartFile.osStr().c_str(), std::ios_base::binary);
	if (!in) {
		restartError(ZEP::FormatString("Cannot open restart file '%1' for reading.").arg(restartFile));
		return;
	}
	double t;
	std::uint32_t count = 0;
	if (!readBlockHeader(in, t, count)) {
		restartError(ZEP::FormatString("Failed to read first block in restart file."));
		return;
	}
	ZEP::ZEP_Message("Time points stored in restart file:\n", ZEP::MT_PROGRESS,
					 "[SolverControlFramework::printRestartFileInfo]", 1);
	// The count of the first block sets the distance between blocks for the whole file; it is not
	// compared with a model, so the listing needs none.
	const std::uint64_t L = static_cast<std::uint64_t>(count) * 8 + BLOCK_HEADER_SIZE;
	in.seekg(0, std::ios_base::end);
	const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
	// only blocks whose time lies inside the file are listed
	for (std::uint64_t offset = 0; offset + 8 <= fileSize; offset += L) {
		in.clear();
		in.seekg(static_cast<std::streamoff>(offset), std::ios_base::beg);
		if (!in.read(reinterpret_cast<char*>(&t), sizeof(double)))
			break;
		ZEP::ZEP_Message(ZEP::FormatString("%1\n").arg(simTimeText(t), 10), ZEP::MT_PROGRESS, "", -1);
	}
}


// Needs a model and an integrator, as both are asked for their metrics without a test for null.
void SolverControlFramework::writeStatistics() {
	const char * const FUNC_ID = "[SolverControlFramework::writeStatistics]";
	ZEP::ZEP_Message("\nSolver statistics\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(SEPARATOR, ZEP::MT_PROGRESS, FUNC_ID, 1);

	// The watch gives milliseconds, W is in seconds. The unit chosen for W is used for the partial
	// times as well, so the printed figures can be compared directly.
	const double W = m_stopWatch.difference() * 0.001;
	const std::string unit = ZEP::Time::suitableTimeUnit(W);
	ZEP::ZEP_Message(ZEP::FormatString("Wall clock time                            = %1\n")
					 .arg(ZEP::Time::format_time_difference(W, unit, true), 13), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(SEPARATOR, ZEP::MT_PROGRESS, FUNC_ID, 1);

	// the summary is collected in memory and written as a whole at the end
	std::unique_ptr<std::ostringstream> summary;
	if (m_logDirectory.isValid()) {
		summary.reset(new std::ostringstream);
		*summary << "WallClockTime=" << W << "\n";
	}

	const double T19 = TimerSum(TIMER_WRITE_OUTPUTS);
	const double T20 = TimerSum(TIMER_STEP_COMPLETED);
	// The test avoids a division by zero for a run too short to measure. With W = 60 and 1.5 s of
	// output writing the share is 2.50 %.
	const double share19 = W > 0 ? T19 / W * 100 : 0;
	const double share20 = W > 0 ? T20 / W * 100 : 0;
	ZEP::ZEP_Message(ZEP::FormatString("Framework: Output writing                  = %1 (%2 %%)    \n")
					 .arg(ZEP::Time::format_time_difference(T19, unit, true), 13).arg(share19, 5, 'f', 2),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Framework: Step-completed calculations     = %1 (%2 %%)    \n")
					 .arg(ZEP::Time::format_time_difference(T20, unit, true), 13).arg(share20, 5, 'f', 2),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	if (summary) {
		*summary << "FrameworkTimeWriteOutputs=" << T19 << "\n";
		*summary << "FrameworkTimeStepCompleted=" << T20 << "\n";
	}

	// The integrator, the equation solver and the model add their own lines to the same summary;
	// without a valid log directory the pointer passed is null.
	m_integrator->writeMetrics(W, summary.get());
	if (m_lesSolver != nullptr)
		m_lesSolver->writeMetrics(W, summary.get());
	m_model->writeMetrics(W, summary.get());

	ZEP::ZEP_Message(SEPARATOR, ZEP::MT_PROGRESS, FUNC_ID, 1);
	if (summary) {
		ZEP::Path summaryPath = m_logDirectory;
		summaryPath /= "summary.txt";
		int error = 0;
		// A summary that cannot be written gives a warning and no exception, so a finished
		// calculation is not lost over it.
		if (!ZEP::write_string_to_file(summaryPath.str(), summary->str(), &error))
			ZEP::ZEP_Message(ZEP::FormatString("Cannot create statistics file '%1': %2.").arg(summaryPath)
							 .arg(std::strerror(error)), ZEP::MT_WARNING, FUNC_ID, 1);
	}
}

} // namespace VELOX
