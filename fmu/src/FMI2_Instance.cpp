/*
 * Carries out the FMI 2.0 calls on one model instance, for model exchange and for co-simulation. A
 * call first checks interface type, state and arguments and throws a CallError if one is refused.
 * Inputs, time and states are kept here, and updateModel() hands them to the model just before
 * results are needed. In model exchange the host integrates and reports its steps; in
 * co-simulation doStep() drives the model's own integrator. Both ways pass accepted steps through
 * stepCompleted(), which serves the hourly output times. Messages of the model code reach an
 * instance through a thread-local pointer set for the duration of a CurrentInstance.
 */
#include "FMI2_Instance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <system_error>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include <VELOX_IntegratorErrorControlled.h>
#include <VELOX_IntegratorInterface.h>
#include <VELOX_IntegratorSundialsCVODE.h>

#include <MV_Constants.h>
#include <MV_FMU2ModelDescription.h>
#include <MV_FMU2Variables.h>
#include <MV_MorvaneModelFMU.h>

namespace MorvaneFMI2 {

namespace {

// In the static TLS block: dynamic TLS of a library that the host unloads again is left as a
// stale entry that leak checkers then scan; one pointer fits the space glibc keeps for this.
thread_local Instance * t_current __attribute__((tls_model("initial-exec"))) = nullptr;

/*! Sends the model code's messages to the instance at work in this thread. */
class MessageRouter : public ZEP::MessageHandler {
public:
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override {
		// Messages sent while no instance is at work in this thread, for example from a thread
		// that never created a CurrentInstance, are dropped here.
		if (t_current != nullptr)
			t_current->modelMessage(message, type, functionId, verbosity);
	}
};

/*! Discards what goes to the stream while it lives. */
class SilentStream {
public:
	// A stream without a buffer has its badbit set, so whatever is written to it is discarded
	// without an error for the writer.
	explicit SilentStream(std::ostream & s) : m_stream(s), m_state(s.rdstate()), m_buffer(s.rdbuf(nullptr)) {}
	~SilentStream() {
		// Setting the buffer also clears the state bits, so the saved state has to be put back
		// after it, not before.
		m_stream.rdbuf(m_buffer);
		m_stream.clear(m_state);
	}
	SilentStream(const SilentStream &) = delete;
	SilentStream & operator=(const SilentStream &) = delete;
private:
	std::ostream &			m_stream;
	// Declared before m_buffer, and therefore initialised first: taking the buffer away changes
	// the state, which must be read while it is still the original one.
	std::ios::iostate		m_state;
	std::streambuf *		m_buffer;
};

std::string format(const char * fmt, double a) {
	// snprintf cuts off what does not fit and still ends the text with a null, so a long format
	// loses its tail but never overruns the buffer.
	char buf[128];
	std::snprintf(buf, sizeof(buf), fmt, a);
	return buf;
}

std::string format(const char * fmt, double a, double b) {
	char buf[160];
	std::snprintf(buf, sizeof(buf), fmt, a, b);
	return buf;
}

/*! The shortest text that reads back as v: two numbers that differ never print alike. */
std::string exactText(double v) {
	char buf[64];
	// to_chars writes no terminating null, so the string is built from the range up to r.ptr. The
	// shortest form of a double needs at most 24 characters, so 64 are enough.
	const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), v);
	return std::string(buf, r.ptr);
}

const char * stateName(Instance::State s) {
	switch (s) {
		case Instance::INSTANTIATED :			return "instantiated";
		case Instance::INITIALIZATION_MODE :	return "initialization mode";
		case Instance::EVENT_MODE :				return "event mode";
		case Instance::CONTINUOUS_TIME_MODE :	return "continuous-time mode";
		case Instance::STEP_COMPLETE :			return "step complete";
		case Instance::TERMINATED :				return "terminated";
		case Instance::ERROR :					return "error";
	}
	// Reached only by a value that is none of the enumerators; the text keeps the error message
	// usable even then.
	return "unknown";
}

} // namespace


// May be called any number of times and from several threads: the first call installs the router,
// and calls that come in meanwhile wait until it is in place.
void installMessageRouting() {
	static std::once_flag once;
	std::call_once(once, []() {
		// a new message handler writes a console colour code: not into the host's output
		const SilentStream out(std::cout);
		const SilentStream err(std::cerr);
		// the registry exists before the router, so it outlives it
		ZEP::MessageHandlerRegistry & registry = ZEP::MessageHandlerRegistry::instance();
		static MessageRouter router;
		registry.setMessageHandler(&router);
	});
}


// Remembers the instance that was at work before, so the scopes can nest: if a logger called by A
// enters B in the same thread, messages go to B until its scope ends and then to A again. Scopes
// must therefore end in the reverse order of their creation.
CurrentInstance::CurrentInstance(Instance * instance) : m_previous(t_current) {
	t_current = instance;
}


CurrentInstance::~CurrentInstance() {
	t_current = m_previous;
}


// Checks everything that can be checked without loading the project, and throws a CallError at the
// first failure, so no half-made instance comes into being. The model itself is built only in
// initialise().
Instance::Instance(const std::string & name, fmi2Type type, const char * guid, const char * resourceLocation,
				   const fmi2CallbackFunctions & callbacks, bool loggingOn) :
	m_name(name),
	m_type(type),
	m_callbacks(callbacks),
	m_loggingOn(loggingOn),
	m_state(INSTANTIATED),
	m_callStatus(fmi2OK),
	m_startTime(0),
	m_time(0),
	m_convectiveLoad(0),
	m_radiantLoad(0),
	m_liquidWaterFlow(0),
	m_inputsChanged(false),
	m_inputsChangedSinceStep(false),
	m_modelChangedAtStep(false),
	m_nextOutputTime(0),
	m_stepTime(0)
{
	if (type != fmi2ModelExchange && type != fmi2CoSimulation)
		throw CallError("Unknown FMU type " + std::to_string(static_cast<int>(type)) + ".");
	if (guid == nullptr || std::string(guid) != MV::FMU2_GUID)
		throw CallError(std::string("The GUID '") + (guid != nullptr ? guid : "") + "' is not the GUID of this FMU, '" +
						MV::FMU2_GUID + "'.");
	std::string error;
	if (!resourceUriToPath(resourceLocation, m_resourcesDir, error))
		throw CallError(error);
	// With an error code the file system queries do not throw; a path that cannot be examined
	// counts as missing and ends in the CallError below.
	std::error_code ec;
	if (!std::filesystem::is_directory(m_resourcesDir, ec))
		throw CallError("The resource directory '" + m_resourcesDir + "' does not exist.");
	if (!std::filesystem::is_regular_file(m_resourcesDir + "/" + MV::FMU2_PROJECT_FILE, ec))
		throw CallError("The resource directory '" + m_resourcesDir + "' holds no project file '" + MV::FMU2_PROJECT_FILE + "'.");
	// the package root holds the resources and the model description
	const std::string description = std::filesystem::path(m_resourcesDir).parent_path().string() + "/modelDescription.xml";
	// parent_path() drops the last part of the path: resources in /tmp/x/resources give the
	// description /tmp/x/modelDescription.xml.
	if (!readModelDescription(description, m_declared, error))
		throw CallError(error);
	// The host's GUID was compared above; this compares the one in the unpacked description, so
	// that value references and state count are not taken from another FMU's file.
	if (m_declared.m_guid != MV::FMU2_GUID)
		throw CallError("The model description '" + description + "' does not belong to this FMU library (GUID '" +
						m_declared.m_guid + "').");
	applyStartValues();
}


// here, where the model's class is complete
Instance::~Instance() = default;


// Used by the constructor and by reset(), so that a reset instance starts from the same values as
// a new one.
void Instance::applyStartValues() {
	auto start = [this](unsigned int vr) {
		auto it = m_declared.m_realInputs.find(vr);
		// find() instead of operator[], which would add the missing reference to the declared
		// inputs and so make setReal() accept it. An input without an entry starts at 0.
		return it != m_declared.m_realInputs.end() ? it->second : 0.0;
	};
	m_convectiveLoad = start(MV::FMU2_IN_CONVECTIVE_THERMAL_LOAD);
	m_radiantLoad = start(MV::FMU2_IN_RADIANT_THERMAL_LOAD);
	m_liquidWaterFlow = start(MV::FMU2_IN_LIQUID_WATER_MASS_FLOW_RATE);
	m_resultsRootDir = m_declared.m_resultsRootDirStart;
	m_startTime = 0;
}


void Instance::log(fmi2Status status, const std::string & text) {
	// The status values rise with severity, so the call keeps the worst one: a warning followed by
	// an fmi2OK note stays a warning.
	if (status > m_callStatus)
		m_callStatus = status;
	// The file gets the text whether or not the host switched logging on; m_loggingOn only decides
	// about fmi2OK messages to the host's logger.
	if (m_logFile.is_open()) {
		const char * label = status == fmi2OK ? "" : status == fmi2Warning ? "Warning: " : "Error: ";
		m_logFile << label << text << '\n';
		m_logFile.flush();
	}
	// a call that returns a warning or an error has told the logger why
	if (m_callbacks.logger == nullptr || (!m_loggingOn && status < fmi2Warning))
		return;
	const char * category = status == fmi2OK ? "logAll" : status == fmi2Warning ? "logStatusWarning"
						  : status == fmi2Error ? "logStatusError" : "logStatusFatal";
	callLogger(status, category, text);
}


void Instance::callLogger(fmi2Status status, const char * category, const std::string & text) {
	// a logger of a C++ host may throw: not through this library
	try {
		// The text is a temporary that lives until the end of this statement, so the logger gets a
		// pointer that holds only during the call.
		m_callbacks.logger(m_callbacks.componentEnvironment, m_name.c_str(), status, category, loggerText(text).c_str());
	}
	catch (...) {
	}
}


// Sorts the model's messages by type and verbosity: errors and warnings go through log() and so
// raise the status of the running call, even if the model code throws nothing. Other messages go
// to the file up to verbosity 2 and to the host up to verbosity 1, without touching the status.
void Instance::modelMessage(const std::string & text, ZEP::msg_type_t type, const char * functionId, int verbosity) {
	std::string t = text;
	// The log file adds its own line end, so those of the model are taken off; a message of line
	// ends alone vanishes.
	while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
		t.pop_back();
	if (t.empty())
		return;
	if (type == ZEP::MT_ERROR || type == ZEP::MT_WARNING) {
		log(type == ZEP::MT_ERROR ? fmi2Error : fmi2Warning, functionId != nullptr ? std::string(functionId) + " " + t : t);
		return;
	}
	if (type == ZEP::MT_DEBUG || verbosity > 2)
		return;
	if (m_logFile.is_open()) {
		m_logFile << t << '\n';
		m_logFile.flush();
	}
	if (m_loggingOn && verbosity <= 1 && m_callbacks.logger != nullptr)
		callLogger(fmi2OK, "logAll", t);
}


// Called before a method changes anything, so a call in the wrong state leaves the instance as it
// was.
void Instance::requireState(const char * function, std::initializer_list<State> allowed) const {
	if (std::find(allowed.begin(), allowed.end(), m_state) == allowed.end())
		throw CallError(std::string(function) + " is not allowed in the state '" + stateName(m_state) + "'.");
}


void Instance::requireType(fmi2Type type, const char * function) const {
	if (m_type != type)
		throw CallError(std::string(function) + " belongs to " + (type == fmi2ModelExchange ? "model exchange" : "co-simulation") +
						", but the instance was created for " +
						(m_type == fmi2ModelExchange ? "model exchange." : "co-simulation."));
}


// Before initialisation and after dropModel() there are no states, so only a count of 0 passes
// then.
void Instance::requireStateCount(std::size_t nx, const char * function) const {
	if (nx != m_states.size())
		throw CallError(std::string(function) + ": " + std::to_string(nx) + " values given, but the model has " +
						std::to_string(m_states.size()) + " states.");
}


void Instance::setDebugLogging(bool loggingOn, std::size_t nCategories, const fmi2String categories[]) {
	// the model description declares no log categories
	if (nCategories > 0) {
		// The category array may be null or hold a null although the count is positive; building a
		// string from a null pointer is undefined, so an empty name is reported instead.
		const std::string first = (categories != nullptr && categories[0] != nullptr) ? categories[0] : "";
		throw CallError("fmi2SetDebugLogging: the FMU declares no log categories, '" + first + "' is unknown.");
	}
	m_loggingOn = loggingOn;
}


void Instance::setupExperiment(double startTime) {
	requireState("fmi2SetupExperiment", {INSTANTIATED});
	// The check for finite numbers has to come before the bound check: a NaN compares false with
	// everything and would pass requireTimeWithinBound().
	if (!std::isfinite(startTime) || startTime < 0)
		throw CallError(format("fmi2SetupExperiment: the start time %g s is not a finite time of at least 0 s.", startTime));
	requireTimeWithinBound("fmi2SetupExperiment: the start time", startTime);
	// Only stored here; initialise() makes it the current time.
	m_startTime = startTime;
}


// Expects that t is not NaN, which the callers make sure of. The time is printed with exactText(),
// because %g rounds to six digits and a time just beyond the bound would read like the bound
// itself.
void Instance::requireTimeWithinBound(const char * what, double t) const {
	if (t > MV::MAX_SIMULATION_TIME)
		throw CallError(std::string(what) + " " + exactText(t) +
						format(" s lies after the latest time of the FMU, %.0f s", MV::MAX_SIMULATION_TIME) +
						format(" (%g years).", MV::MAX_SIMULATION_TIME / ZEP::SECONDS_PER_YEAR));
}


void Instance::requireInitialisationNotFailed(const char * function) const {
	// ERROR has two meanings, told apart by the model: without one the initialisation failed, with
	// one a later step failed and the last values can still be read.
	if (m_state == ERROR && m_model == nullptr)
		throw CallError(std::string(function) + ": the model is not initialised (its initialisation failed; only "
						"fmi2Reset and fmi2FreeInstance are possible).");
}


// Model and state vectors go together, since the length of m_states stands for the model's state
// count elsewhere. It ends in ERROR; reset() sets its own state afterwards.
void Instance::dropModel() {
	m_model.reset();
	m_states.clear();
	m_stepStates.clear();
	m_outputStates.clear();
	m_state = ERROR;
}


// Also called when the results directory changes during initialisation, so an open file is closed
// first. An empty directory means no log file, and an existing file of the same name is
// overwritten.
void Instance::openLogFile() {
	m_logFile.close();
	// Closing a stream that is not open sets its failbit, which is cleared here.
	m_logFile.clear();
	if (m_resultsRootDir.empty())
		return;
	// a missing or unusable results directory only costs the log file
	std::error_code ec;
	std::filesystem::create_directories(m_resultsRootDir, ec);
	const std::string file = m_resultsRootDir + "/" + fileNameOf(m_name) + ".log";
	if (!ec)
		m_logFile.open(file, std::ios::out | std::ios::trunc);
	if (!m_logFile.is_open()) {
		m_logFile.clear();
		// As the file is not open, this warning reaches only the host's logger; it also makes
		// fmi2Warning the least status of the call.
		log(fmi2Warning, "Cannot write the log file '" + file + "'" + (ec ? ": " + ec.message() : std::string()) +
			"; the instance runs without it.");
	}
}


void Instance::enterInitializationMode() {
	requireState("fmi2EnterInitializationMode", {INSTANTIATED});
	// a refused or failed initialisation leaves no model behind, nor states of one
	try {
		initialise();
	}
	catch (...) {
		dropModel();
		throw;
	}
	m_state = INITIALIZATION_MODE;
}


// Builds the model in a local pointer and hands it to m_model only once project, state count and
// inputs have been accepted. If something throws before that, the model is freed on the way out.
void Instance::initialise() {
	openLogFile();
	log(fmi2OK, "Instance '" + m_name + "' of " + (m_type == fmi2ModelExchange ? "model exchange" : "co-simulation") +
		", resources '" + m_resourcesDir + "'.");
	std::unique_ptr<MV::MorvaneModelFMU> model(new MV::MorvaneModelFMU);
	model->init(ZEP::Path(m_resourcesDir + "/" + MV::FMU2_PROJECT_FILE), ZEP::Path(m_resourcesDir));
	// The host sizes its arrays by the model description, so a project with another number of
	// states must not run.
	if (model->n() != m_declared.m_stateCount)
		throw CallError("The project gives a model of " + std::to_string(model->n()) + " states, but the model "
						"description declares " + std::to_string(m_declared.m_stateCount) + ".");
	// the run ends where the host stops, not at the project's end time
	model->m_room.m_cyclicTwoYearSimulation = false;
	model->m_room.m_simulationEndTime = 1e30;
	// the output times of the application's run, at which the model updates its DIN 4108-2 air change
	model->m_room.m_outputTimeStep = 3600;
	// Inputs set before initialisation were only kept in the members, as there was no model yet;
	// here they reach it.
	model->setRealParameter(MV::FMU2_IN_CONVECTIVE_THERMAL_LOAD, m_convectiveLoad);
	model->setRealParameter(MV::FMU2_IN_RADIANT_THERMAL_LOAD, m_radiantLoad);
	model->setRealParameter(MV::FMU2_IN_LIQUID_WATER_MASS_FLOW_RATE, m_liquidWaterFlow);
	m_time = m_startTime;
	// The states are copied, so from here on m_states, not the model's y0, is what the host reads
	// and sets.
	m_states.assign(model->y0(), model->y0() + model->n());
	m_model = std::move(model);
	// Forces the first evaluation in updateModel(), which needs m_model to be set already.
	m_inputsChanged = true;
	m_inputsChangedSinceStep = false;
	m_modelChangedAtStep = false;
	updateModel();
}


void Instance::exitInitializationMode() {
	requireState("fmi2ExitInitializationMode", {INITIALIZATION_MODE});
	try {
		// Takes over inputs that the host set in initialization mode before the run starts from
		// them.
		updateModel();
		if (m_type == fmi2ModelExchange) {
			startRun();
			// In model exchange the host integrates, so the model's integrator is not set up, and
			// the run begins in event mode.
			m_state = EVENT_MODE;
			return;
		}
		VELOX::IntegratorInterface * integrator = m_model->integratorInterface();
		integrator->init(m_model.get(), m_time, m_states.data(), m_model->lesInterface(),
						 m_model->preconditionerInterface(), m_model->jacobianInterface());
		startRun();
	}
	catch (...) {
		dropModel();
		throw;
	}
	// The integrator has just been initialised with the present inputs, so the first doStep()
	// needs no restart for them.
	m_inputsChangedSinceStep = false;
	m_state = STEP_COMPLETE;
}


// Needs the model brought up to date at the start time. Besides the first step and output it sets
// the base, m_stepTime and m_stepStates, from which stepCompleted() interpolates the first model
// exchange step.
void Instance::startRun() {
	// what the program's run says at its start, the host's log says too: a note, as the
	// other progress lines, not a warning that a host may stop at
	const QString note = m_model->runStartNote();
	if (!note.isEmpty())
		log(fmi2OK, note.toStdString());
	// as a run of the solver framework starts: controllers and extreme values from the
	// initial state, which is also the first output
	m_model->completedIntegratorStep(m_time, m_states.data());
	m_model->updateAtOutputTime(m_time, m_states.data());
	m_nextOutputTime = m_model->nextOutputTime(m_time);
	m_stepTime = m_time;
	m_stepStates = m_states;
	m_modelChangedAtStep = true;
}


// Called after each accepted step with its end time and states. The integrator is given in
// co-simulation and null in model exchange, where states between steps are interpolated here.
void Instance::stepCompleted(double t, const double * y, VELOX::IntegratorInterface * integrator) {
	m_model->completedIntegratorStep(t, y);
	// the solver framework's order: the step, then the output times it reached (an output
	// time may lie up to 1e-8 s after the step). Each of them sets the air change anew from
	// its own state, so the last one decides, however long the host's step was.
	if (m_nextOutputTime <= t + 1e-8) {
		const double dt = m_model->m_room.m_outputTimeStep;
		double tOut = m_nextOutputTime;
		// Finds the last multiple of the output interval within the step. With dt = 3600, a next
		// output at 3600 and t = 9000, floor(2.5) * 3600 gives 7200, so the output at 3600 is
		// skipped and 7200 decides.
		const double last = std::floor((t + 1e-8) / dt) * dt;
		if (last > tOut && last <= t + 1e-8)
			tOut = last;
		const double * yOut = y;
		if (integrator != nullptr)
			yOut = integrator->yOut(tOut);
		else if (tOut < t && t > m_stepTime) {
			// Linear interpolation between the last two steps: from 1800 to 9000 s with the output
			// at 7200 s, w = 5400 / 7200 = 0.75. The condition above keeps the divisor positive,
			// and the lower limit of 0 prevents extrapolation to before the earlier step.
			const double w = std::max(0.0, (tOut - m_stepTime) / (t - m_stepTime));
			m_outputStates.resize(m_states.size());
			for (std::size_t i = 0; i < m_outputStates.size(); ++i)
				m_outputStates[i] = m_stepStates[i] + w * (y[i] - m_stepStates[i]);
			yOut = m_outputStates.data();
		}
		m_model->updateAtOutputTime(tOut, yOut);
		const double next = m_model->nextOutputTime(tOut);
		// The next output time must lie after this one, or the same output would be handled again
		// at every following step.
		m_nextOutputTime = next > tOut ? next : tOut + dt;
	}
	if (integrator == nullptr) {
		// Only model exchange needs this base for the next step; in co-simulation the integrator
		// supplies the states at an output time.
		m_stepTime = t;
		m_stepStates.assign(y, y + m_states.size());
	}
	// the step may have changed the air change or a controller: not the same model at the same state
	m_modelChangedAtStep = true;
}


void Instance::terminate() {
	requireState("fmi2Terminate", {EVENT_MODE, CONTINUOUS_TIME_MODE, STEP_COMPLETE});
	// The model is kept, so the final values can still be read after termination.
	m_state = TERMINATED;
	log(fmi2OK, format("Terminated at t = %g s.", m_time));
}


// Has no state check, so it also leads out of ERROR. The logging switch stays as the host set it.
void Instance::reset() {
	dropModel();
	m_logFile.close();
	m_logFile.clear();
	applyStartValues();
	m_time = 0;
	m_inputsChanged = false;
	m_inputsChangedSinceStep = false;
	m_modelChangedAtStep = false;
	m_nextOutputTime = 0;
	m_stepTime = 0;
	// Must come last, because dropModel() above has set ERROR.
	m_state = INSTANTIATED;
}


// Brings the model to the present time, states and inputs. Setters only store values or raise
// flags, so anything that reads model results or starts a step calls this first.
void Instance::updateModel() {
	if (m_model == nullptr)
		throw CallError("The model is not initialised.");
	// The flag reports changes that time and states do not show: new inputs, or an air change or
	// controller changed at the last step. The flags are cleared only afterwards, so an exception
	// leaves them set for the next call.
	m_model->updateIfModified(m_time, m_states.data(), m_inputsChanged || m_modelChangedAtStep);
	m_inputsChanged = false;
	m_modelChangedAtStep = false;
}


void Instance::getReal(const fmi2ValueReference vr[], std::size_t nvr, fmi2Real value[]) {
	requireState("fmi2GetReal", {INITIALIZATION_MODE, EVENT_MODE, CONTINUOUS_TIME_MODE, STEP_COMPLETE, TERMINATED, ERROR});
	if (nvr == 0)
		return;
	if (vr == nullptr || value == nullptr)
		throw CallError("fmi2GetReal: no value reference or value array given.");
	// All references are checked before the model is evaluated and before anything is written to
	// value.
	for (std::size_t i = 0; i < nvr; ++i) {
		if (m_declared.m_realOutputs.count(vr[i]) == 0 && m_declared.m_realInputs.count(vr[i]) == 0 &&
			m_declared.m_realLocals.count(vr[i]) == 0)
			throw CallError("fmi2GetReal: there is no real variable with value reference " + std::to_string(vr[i]) + ".");
	}
	updateModel();
	// States and derivatives occupy one block of references each: the state reference base + 2
	// reads m_states[2]. The count n ends each block, so the index stays within the array.
	const unsigned int n = static_cast<unsigned int>(m_states.size());
	for (std::size_t i = 0; i < nvr; ++i) {
		const unsigned int r = vr[i];
		if (r == MV::FMU2_IN_CONVECTIVE_THERMAL_LOAD)
			value[i] = m_convectiveLoad;
		else if (r == MV::FMU2_IN_RADIANT_THERMAL_LOAD)
			value[i] = m_radiantLoad;
		else if (r == MV::FMU2_IN_LIQUID_WATER_MASS_FLOW_RATE)
			value[i] = m_liquidWaterFlow;
		else if (r >= MV::FMU2_STATE_REFERENCE && r < MV::FMU2_STATE_REFERENCE + n)
			value[i] = m_states[r - MV::FMU2_STATE_REFERENCE];
		else if (r >= MV::FMU2_DERIVATIVE_REFERENCE && r < MV::FMU2_DERIVATIVE_REFERENCE + n)
			value[i] = m_model->m_ydot[r - MV::FMU2_DERIVATIVE_REFERENCE];
		else if (m_declared.m_realOutputs.count(r) != 0)
			m_model->getRealParameter(static_cast<int>(r), value[i]);
		else
			throw CallError("fmi2GetReal: the variable with value reference " + std::to_string(r) + " cannot be read.");
	}
}


void Instance::setReal(const fmi2ValueReference vr[], std::size_t nvr, const fmi2Real value[]) {
	requireState("fmi2SetReal", {INSTANTIATED, INITIALIZATION_MODE, EVENT_MODE, CONTINUOUS_TIME_MODE, STEP_COMPLETE});
	if (nvr == 0)
		return;
	if (vr == nullptr || value == nullptr)
		throw CallError("fmi2SetReal: no value reference or value array given.");
	// all or nothing
	for (std::size_t i = 0; i < nvr; ++i) {
		const unsigned int r = vr[i];
		if (m_declared.m_realInputs.count(r) == 0) {
			const bool known = m_declared.m_realOutputs.count(r) != 0 || m_declared.m_realLocals.count(r) != 0;
			throw CallError("fmi2SetReal: " + (known ? "the variable with value reference " + std::to_string(r) + " is no input."
												   : "there is no real variable with value reference " + std::to_string(r) + "."));
		}
		if (r != MV::FMU2_IN_CONVECTIVE_THERMAL_LOAD && r != MV::FMU2_IN_RADIANT_THERMAL_LOAD &&
			r != MV::FMU2_IN_LIQUID_WATER_MASS_FLOW_RATE)
			throw CallError("fmi2SetReal: the input with value reference " + std::to_string(r) + " is not supported.");
		if (!std::isfinite(value[i]))
			throw CallError("fmi2SetReal: the value " + format("%g", value[i]) + " of the input with value reference " +
							std::to_string(r) + " is not a finite number.");
	}
	// All entries have passed by now. If a reference occurs twice, the later value wins.
	for (std::size_t i = 0; i < nvr; ++i) {
		const unsigned int r = vr[i];
		// The last branch needs no test of its own, since the loop above lets only these three
		// references through.
		double & target = r == MV::FMU2_IN_CONVECTIVE_THERMAL_LOAD ? m_convectiveLoad
						: r == MV::FMU2_IN_RADIANT_THERMAL_LOAD ? m_radiantLoad : m_liquidWaterFlow;
		// A host may set the same value before every step; skipping it avoids a needless
		// evaluation and a restart of the integrator.
		if (target == value[i])
			continue;
		target = value[i];
		if (m_model != nullptr)
			m_model->setRealParameter(static_cast<int>(r), value[i]);
		// Two flags, because they are used up at different places: a getReal() between setReal()
		// and doStep() clears m_inputsChanged through updateModel(), but the integrator must still
		// learn of the jump.
		m_inputsChanged = true;
		m_inputsChangedSinceStep = true;
	}
}


void Instance::getString(const fmi2ValueReference vr[], std::size_t nvr, fmi2String value[]) {
	requireState("fmi2GetString", {INITIALIZATION_MODE, EVENT_MODE, CONTINUOUS_TIME_MODE, STEP_COMPLETE, TERMINATED, ERROR});
	if (nvr == 0)
		return;
	if (vr == nullptr || value == nullptr)
		throw CallError("fmi2GetString: no value reference or value array given.");
	for (std::size_t i = 0; i < nvr; ++i) {
		if (!m_declared.m_hasResultsRootDir || vr[i] != m_declared.m_resultsRootDirReference)
			throw CallError("fmi2GetString: there is no string variable with value reference " + std::to_string(vr[i]) + ".");
		// The pointer refers to the member's own text and holds only until the directory is
		// changed by setString() or reset().
		value[i] = m_resultsRootDir.c_str();
	}
}


void Instance::setString(const fmi2ValueReference vr[], std::size_t nvr, const fmi2String value[]) {
	requireState("fmi2SetString", {INSTANTIATED, INITIALIZATION_MODE});
	if (nvr == 0)
		return;
	if (vr == nullptr || value == nullptr)
		throw CallError("fmi2SetString: no value reference or value array given.");
	for (std::size_t i = 0; i < nvr; ++i) {
		if (!m_declared.m_hasResultsRootDir || vr[i] != m_declared.m_resultsRootDirReference)
			throw CallError("fmi2SetString: there is no string variable with value reference " + std::to_string(vr[i]) + ".");
		if (value[i] == nullptr)
			throw CallError("fmi2SetString: no text given for ResultsRootDir.");
	}
	const std::string old = m_resultsRootDir;
	// Every accepted entry has the same reference, so only the last one counts.
	m_resultsRootDir = value[nvr - 1];
	// during initialisation the log moves along
	if (m_state == INITIALIZATION_MODE && m_resultsRootDir != old)
		openLogFile();
}


// For variable types of which the FMU has none: an empty request succeeds, and any other is
// refused with its first reference.
void Instance::checkNoVariables(const fmi2ValueReference vr[], std::size_t nvr, const char * type) {
	if (nvr == 0)
		return;
	throw CallError(std::string("There is no ") + type + " variable with value reference " +
					(vr != nullptr ? std::to_string(vr[0]) : std::string("?")) + ".");
}


void Instance::enterEventMode() {
	requireType(fmi2ModelExchange, "fmi2EnterEventMode");
	requireState("fmi2EnterEventMode", {EVENT_MODE, CONTINUOUS_TIME_MODE});
	// Entering event mode from event mode is allowed and changes nothing.
	m_state = EVENT_MODE;
}


void Instance::newDiscreteStates(fmi2EventInfo * info) {
	requireType(fmi2ModelExchange, "fmi2NewDiscreteStates");
	requireState("fmi2NewDiscreteStates", {EVENT_MODE});
	if (info == nullptr)
		throw CallError("fmi2NewDiscreteStates: no event information given.");
	// no events: nothing changes at an event
	info->newDiscreteStatesNeeded = fmi2False;
	info->terminateSimulation = fmi2False;
	info->nominalsOfContinuousStatesChanged = fmi2False;
	info->valuesOfContinuousStatesChanged = fmi2False;
	info->nextEventTimeDefined = fmi2False;
	info->nextEventTime = 0;
}


void Instance::enterContinuousTimeMode() {
	requireType(fmi2ModelExchange, "fmi2EnterContinuousTimeMode");
	requireState("fmi2EnterContinuousTimeMode", {EVENT_MODE});
	m_state = CONTINUOUS_TIME_MODE;
}


void Instance::completedIntegratorStep(fmi2Boolean * enterEventMode, fmi2Boolean * terminateSimulation) {
	requireType(fmi2ModelExchange, "fmi2CompletedIntegratorStep");
	requireState("fmi2CompletedIntegratorStep", {CONTINUOUS_TIME_MODE});
	if (enterEventMode == nullptr || terminateSimulation == nullptr)
		throw CallError("fmi2CompletedIntegratorStep: no result flags given.");
	// The host may have set time and states since the last evaluation, so the model is brought to
	// the accepted point before the step is completed there.
	updateModel();
	stepCompleted(m_time, m_states.data(), nullptr);
	*enterEventMode = fmi2False;
	*terminateSimulation = fmi2False;
}


void Instance::setTime(double t) {
	requireType(fmi2ModelExchange, "fmi2SetTime");
	requireState("fmi2SetTime", {EVENT_MODE, CONTINUOUS_TIME_MODE});
	if (!std::isfinite(t) || t < 0)
		throw CallError(format("fmi2SetTime: the time %g s is not a finite time of at least 0 s.", t));
	requireTimeWithinBound("fmi2SetTime: the time", t);
	// Only stored, and it may go back, as when a host's solver repeats a step; the model follows
	// at the next updateModel().
	m_time = t;
}


void Instance::setContinuousStates(const fmi2Real x[], std::size_t nx) {
	requireType(fmi2ModelExchange, "fmi2SetContinuousStates");
	requireState("fmi2SetContinuousStates", {EVENT_MODE, CONTINUOUS_TIME_MODE});
	requireStateCount(nx, "fmi2SetContinuousStates");
	if (nx > 0 && x == nullptr)
		throw CallError("fmi2SetContinuousStates: no state array given.");
	// Checked in full before copying, so a NaN or infinity leaves the old states untouched.
	for (std::size_t i = 0; i < nx; ++i) {
		if (!std::isfinite(x[i]))
			throw CallError("fmi2SetContinuousStates: the state x[" + std::to_string(i) + "] = " + format("%g", x[i]) +
							" is not a finite number.");
	}
	std::copy(x, x + nx, m_states.begin());
}


void Instance::getDerivatives(fmi2Real derivatives[], std::size_t nx) {
	requireType(fmi2ModelExchange, "fmi2GetDerivatives");
	requireState("fmi2GetDerivatives", {INITIALIZATION_MODE, EVENT_MODE, CONTINUOUS_TIME_MODE, TERMINATED, ERROR});
	requireStateCount(nx, "fmi2GetDerivatives");
	if (nx > 0 && derivatives == nullptr)
		throw CallError("fmi2GetDerivatives: no derivative array given.");
	updateModel();
	if (m_model->ydot(derivatives) != VELOX::ModelInterface::CALCULATION_SUCCESS)
		throw CallError(format("fmi2GetDerivatives: the model could not compute the derivatives at t = %g s.", m_time));
}


void Instance::getEventIndicators(std::size_t ni) {
	requireType(fmi2ModelExchange, "fmi2GetEventIndicators");
	if (ni != 0)
		throw CallError("fmi2GetEventIndicators: the FMU has no event indicators, " + std::to_string(ni) + " asked for.");
}


void Instance::getContinuousStates(fmi2Real x[], std::size_t nx) {
	requireType(fmi2ModelExchange, "fmi2GetContinuousStates");
	requireState("fmi2GetContinuousStates", {INITIALIZATION_MODE, EVENT_MODE, CONTINUOUS_TIME_MODE, TERMINATED, ERROR});
	requireStateCount(nx, "fmi2GetContinuousStates");
	if (nx > 0 && x == nullptr)
		throw CallError("fmi2GetContinuousStates: no state array given.");
	// The states are kept here, so no model evaluation is needed to return them.
	std::copy(m_states.begin(), m_states.end(), x);
}


void Instance::getNominalsOfContinuousStates(fmi2Real nominals[], std::size_t nx) {
	requireType(fmi2ModelExchange, "fmi2GetNominalsOfContinuousStates");
	requireState("fmi2GetNominalsOfContinuousStates",
				 {INITIALIZATION_MODE, EVENT_MODE, CONTINUOUS_TIME_MODE, TERMINATED, ERROR});
	requireStateCount(nx, "fmi2GetNominalsOfContinuousStates");
	if (nx > 0 && nominals == nullptr)
		throw CallError("fmi2GetNominalsOfContinuousStates: no array given.");
	std::fill(nominals, nominals + nx, 1.0);
}


// Integrates from the instance's time to the end of the communication step. m_time and m_states
// change only at the end, so after a failed integration they still hold the start of the step.
void Instance::doStep(double currentCommunicationPoint, double communicationStepSize) {
	const char * const FUNC_ID = "[fmi2DoStep]";
	requireType(fmi2CoSimulation, "fmi2DoStep");
	requireState("fmi2DoStep", {STEP_COMPLETE});
	if (!std::isfinite(communicationStepSize) || communicationStepSize <= 0)
		throw CallError(format("fmi2DoStep: the communication step size %g s is not a positive number.", communicationStepSize));
	// the FMU cannot go back in time, so a step must start where the last one ended
	if (!std::isfinite(currentCommunicationPoint) ||
		std::fabs(currentCommunicationPoint - m_time) > 1e-9 * std::max(1.0, std::fabs(m_time)))
		throw CallError(format("fmi2DoStep: the communication point %.17g s is not the time of the instance, %.17g s.",
							   currentCommunicationPoint, m_time));

	// Counted from the instance's own time, not from the host's, which may differ by the tolerance
	// above: 1e-9 s near zero, 3.6e-6 s at t = 3600 s. A sum that overflows to infinity is caught
	// by the bound check.
	const double tEnd = m_time + communicationStepSize;
	requireTimeWithinBound("fmi2DoStep: the end of the communication step", tEnd);

	updateModel();
	VELOX::IntegratorInterface * integrator = m_model->integratorInterface();
	if (m_inputsChangedSinceStep) {
		// inputs jump at the communication point: the integrator starts afresh there
		if (VELOX::IntegratorSundialsCVODE * cvode = dynamic_cast<VELOX::IntegratorSundialsCVODE *>(integrator))
			cvode->m_reinitRequested = true;
		m_inputsChangedSinceStep = false;
	}
	if (VELOX::IntegratorErrorControlled * ec = dynamic_cast<VELOX::IntegratorErrorControlled *>(integrator))
		ec->m_stopTime = tEnd;
	// If the integrator already stands at or beyond tEnd, no step is taken and the states come
	// from yOut() alone.
	while (integrator->t() < tEnd) {
		if (integrator->step() != 1) {
			// The model is kept, so the getters still work, but another doStep() is refused until
			// fmi2Reset.
			m_state = ERROR;
			throw ZEP::Exception(ZEP::FormatString("Integration failed at t = %1 s, within the communication step from "
												   "%2 s to %3 s.").arg(integrator->t()).arg(m_time).arg(tEnd), FUNC_ID);
		}
		const double t = integrator->t();
		stepCompleted(t, integrator->yOut(t), integrator);
	}
	// The integrator's time may lie beyond tEnd, so the states are asked for at tEnd itself and
	// not taken from the last step.
	const double * y = integrator->yOut(tEnd);
	std::copy(y, y + m_states.size(), m_states.begin());
	m_time = tEnd;
}

} // namespace MorvaneFMI2
