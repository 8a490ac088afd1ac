// The FMI 2.0 C functions of MorvaneFMI2.so. Every function catches all exceptions:
// none crosses into the host, each failure is reported through the host's logger.

#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <fmi2Functions.h>

#include <ZEP_Exception.h>

#include "FMI2_Instance.h"
#include "FMI2_Support.h"

using MorvaneFMI2::CallError;
using MorvaneFMI2::CurrentInstance;
using MorvaneFMI2::Instance;

namespace {

/*! The live instances: the host's handles are checked against them. */
struct Instances {
	// Guards m_live only and is released before a call runs on its instance, so a long step does
	// not hold up calls on other instances here.
	std::mutex								m_mutex;
	// Does not own the instances. Ownership passes to the host in fmi2Instantiate and comes back
	// in fmi2FreeInstance, which erases the pointer before deleting the object.
	std::set<Instance *>					m_live;
};

// The local static is built on first use, and the language makes that initialisation thread-safe,
// so it does not depend on the order in which globals are set up.
Instances & instances() {
	static Instances s;
	return s;
}

// Looks up the address without dereferencing it, so a handle that was already freed can be passed
// in.
bool isLive(Instance * p) {
	Instances & s = instances();
	std::lock_guard<std::mutex> lock(s.m_mutex);
	return s.m_live.count(p) != 0;
}

/*! Runs f on the instance and turns every exception into fmi2Error with a logged
	message; failures of the model itself leave the instance in its error state. A call
	that goes through returns the worst status it logged (fmi2Warning for a warning of the
	model). After a failed initialisation only a reset (afterFailedInitialisation true)
	reaches f. */
template <typename F>
fmi2Status guarded(fmi2Component c, const char * function, F && f, bool afterFailedInitialisation = false) {
	// The cast alone proves nothing about the handle; nothing may be read through inst until
	// isLive has found it.
	Instance * inst = static_cast<Instance *>(c);
	if (inst == nullptr || !isLive(inst))
		return fmi2Error;		// no instance, no logger to tell
	// Declared outside the try block so that it also lives through the handlers, which log on the
	// same instance.
	CurrentInstance current(inst);
	// Has to come before f, because callStatus reports the worst status logged during this call.
	inst->beginCall();
	try {
		// Throws inside the try block, so a refused call is logged and returns fmi2Error like
		// other failures.
		if (!afterFailedInitialisation)
			inst->requireInitialisationNotFailed(function);
		// f runs to its end before guarded returns, which is why the callers' lambdas may capture
		// their arguments by reference.
		f(*inst);
		return inst->callStatus();
	}
	catch (CallError & ex) {
		// Misuse of a function is logged but leaves the state unchanged, so the host can go on
		// with a correct call. Handlers are tried in order: this one must stay ahead of the
		// general ones, which set ERROR.
		inst->log(fmi2Error, ex.what());
	}
	catch (ZEP::Exception & ex) {
		inst->setState(Instance::ERROR);
		// Logs the whole message stack, so the host sees the inner causes too.
		inst->log(fmi2Error, std::string(function) + " failed: " + ex.msgStack());
	}
	catch (std::exception & ex) {
		inst->setState(Instance::ERROR);
		inst->log(fmi2Error, std::string(function) + " failed: " + ex.what());
	}
	catch (...) {
		// Last resort for types not derived from the classes above; without it such an exception
		// would cross the C interface.
		inst->setState(Instance::ERROR);
		inst->log(fmi2Error, std::string(function) + " failed with an unknown error.");
	}
	// Reached only from the handlers, as a successful call has already returned its status.
	return fmi2Error;
}

/*! A report from where no instance exists (yet). */
void logWithoutInstance(const fmi2CallbackFunctions * functions, const char * name, const std::string & text) {
	// With no callbacks or no logger there is nobody to tell, and the caller's null result is the
	// only sign of failure.
	if (functions == nullptr || functions->logger == nullptr)
		return;
	// Building the text can throw as well, and so may the logger. This runs inside the handlers of
	// fmi2Instantiate, so an exception must end here.
	try {
		// The logger takes its message as a printf format, hence the pass through loggerText. The
		// resulting string is a temporary that lives only until the logger returns.
		functions->logger(functions->componentEnvironment, name != nullptr ? name : "", fmi2Error, "logStatusError",
						  MorvaneFMI2::loggerText(text).c_str());
	}
	catch (...) {
	}
}

// Goes through guarded so that an unknown handle is still rejected first. The CallError makes the
// function return fmi2Error with a logged reason and leaves the instance usable.
fmi2Status unsupported(fmi2Component c, const char * function, const char * what) {
	return guarded(c, function, [&](Instance &) {
		throw CallError(std::string(function) + ": " + what);
	});
}

// Shared by the six functions for storing, restoring, freeing and serialising an FMU state;
// unsupported puts the function's name in front.
const char * const NO_FMU_STATE = "the FMU state cannot be stored or restored (canGetAndSetFMUstate is false).";

} // namespace


extern "C" {

// Needs no instance, so a host can check the platform types before it instantiates anything. The
// string is a constant that the host must not free.
const char * fmi2GetTypesPlatform(void) {
	return fmi2TypesPlatform;
}


const char * fmi2GetVersion(void) {
	return fmi2Version;
}


// Any value other than fmi2False switches logging on, whatever number the host uses for true.
fmi2Status fmi2SetDebugLogging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories, const fmi2String categories[]) {
	return guarded(c, "fmi2SetDebugLogging", [&](Instance & i) { i.setDebugLogging(loggingOn != fmi2False, nCategories, categories); });
}


// Returns a handle only once the instance is complete and registered; otherwise it returns null
// after reporting through the host's logger, if there is one. It cannot use guarded, which needs a
// live instance.
fmi2Component fmi2Instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID, fmi2String fmuResourceLocation,
							  const fmi2CallbackFunctions * functions, fmi2Boolean /*visible*/, fmi2Boolean loggingOn)
{
	// Set before the try block and never null, so the handlers can pass it on.
	const char * name = instanceName != nullptr ? instanceName : "";
	try {
		// Stands in when the host passes no callbacks, so that the constructor can always be given
		// a structure, here one without a logger.
		const fmi2CallbackFunctions none = {nullptr, nullptr, nullptr, nullptr, nullptr};
		if (instanceName == nullptr || *instanceName == '\0') {
			logWithoutInstance(functions, name, "fmi2Instantiate: no instance name given.");
			return nullptr;
		}
		MorvaneFMI2::installMessageRouting();
		// Held by unique_ptr until the end: if acquireApplication or the insertion throws, the
		// half-registered instance is destroyed and not leaked.
		std::unique_ptr<Instance> inst(new Instance(name, fmuType, fmuGUID, fmuResourceLocation,
													functions != nullptr ? *functions : none, loggingOn != fmi2False));
		// Comes after the constructor, so an instance that fails to build does not get this far.
		MorvaneFMI2::acquireApplication();
		Instances & s = instances();
		// Taken only now, so building an instance does not block others. It is released before a
		// handler runs, so the host's logger is not called from there with the mutex held.
		std::lock_guard<std::mutex> lock(s.m_mutex);
		// Insertion may throw for lack of memory, so it has to come before release() gives up
		// ownership.
		s.m_live.insert(inst.get());
		return inst.release();
	}
	catch (std::exception & ex) {
		logWithoutInstance(functions, name, std::string("fmi2Instantiate: ") + ex.what());
	}
	catch (...) {
		logWithoutInstance(functions, name, "fmi2Instantiate failed with an unknown error.");
	}
	return nullptr;
}


// A null handle, an unknown one or a second free returns quietly, since the function has no status
// to report with.
void fmi2FreeInstance(fmi2Component c) {
	Instance * inst = static_cast<Instance *>(c);
	if (inst == nullptr)
		return;
	{
		Instances & s = instances();
		std::lock_guard<std::mutex> lock(s.m_mutex);
		// Checks and removes in one step under the lock: if two threads free the same handle, only
		// one gets past this line and deletes it.
		if (s.m_live.erase(inst) == 0)
			return;
	}
	// The lock is already released here, so destroying an instance does not hold up the registry.
	std::unique_ptr<Instance> owner(inst);
	try {
		// Declared before the reset so that the instance's destructor still runs under it. It goes
		// out of scope when the instance is already gone.
		CurrentInstance current(inst);
		owner.reset();
	}
	catch (...) {
	}
}


// Only the start time reaches the instance; the stop time is dropped as well and does not limit
// later steps from here.
fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean /*toleranceDefined*/, fmi2Real /*tolerance*/, fmi2Real startTime,
							   fmi2Boolean /*stopTimeDefined*/, fmi2Real /*stopTime*/)
{
	// the model keeps its own integrator tolerances
	return guarded(c, "fmi2SetupExperiment", [&](Instance & i) { i.setupExperiment(startTime); });
}


fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
	return guarded(c, "fmi2EnterInitializationMode", [](Instance & i) { i.enterInitializationMode(); });
}


fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
	return guarded(c, "fmi2ExitInitializationMode", [](Instance & i) { i.exitInitializationMode(); });
}


fmi2Status fmi2Terminate(fmi2Component c) {
	return guarded(c, "fmi2Terminate", [](Instance & i) { i.terminate(); });
}


// The only call that passes true and so reaches its instance after a failed initialisation;
// without it the host would have to free the instance to recover.
fmi2Status fmi2Reset(fmi2Component c) {
	return guarded(c, "fmi2Reset", [](Instance & i) { i.reset(); }, true);
}


fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]) {
	return guarded(c, "fmi2GetReal", [&](Instance & i) { i.getReal(vr, nvr, value); });
}


// There are no integer variables to read: the request is only checked and value is never written,
// so the host must not use it.
fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Integer /*value*/[]) {
	return guarded(c, "fmi2GetInteger", [&](Instance & i) { i.checkNoVariables(vr, nvr, "integer"); });
}


fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Boolean /*value*/[]) {
	return guarded(c, "fmi2GetBoolean", [&](Instance & i) { i.checkNoVariables(vr, nvr, "boolean"); });
}


fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2String value[]) {
	return guarded(c, "fmi2GetString", [&](Instance & i) { i.getString(vr, nvr, value); });
}


fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]) {
	return guarded(c, "fmi2SetReal", [&](Instance & i) { i.setReal(vr, nvr, value); });
}


fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Integer /*value*/[]) {
	return guarded(c, "fmi2SetInteger", [&](Instance & i) { i.checkNoVariables(vr, nvr, "integer"); });
}


fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Boolean /*value*/[]) {
	return guarded(c, "fmi2SetBoolean", [&](Instance & i) { i.checkNoVariables(vr, nvr, "boolean"); });
}


fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2String value[]) {
	return guarded(c, "fmi2SetString", [&](Instance & i) { i.setString(vr, nvr, value); });
}


// The host's pointer is left untouched, so it holds no state after this call.
fmi2Status fmi2GetFMUstate(fmi2Component c, fmi2FMUstate * /*FMUstate*/) {
	return unsupported(c, "fmi2GetFMUstate", NO_FMU_STATE);
}


fmi2Status fmi2SetFMUstate(fmi2Component c, fmi2FMUstate /*FMUstate*/) {
	return unsupported(c, "fmi2SetFMUstate", NO_FMU_STATE);
}


fmi2Status fmi2FreeFMUstate(fmi2Component c, fmi2FMUstate * /*FMUstate*/) {
	return unsupported(c, "fmi2FreeFMUstate", NO_FMU_STATE);
}


fmi2Status fmi2SerializedFMUstateSize(fmi2Component c, fmi2FMUstate /*FMUstate*/, size_t * /*size*/) {
	return unsupported(c, "fmi2SerializedFMUstateSize", NO_FMU_STATE);
}


fmi2Status fmi2SerializeFMUstate(fmi2Component c, fmi2FMUstate /*FMUstate*/, fmi2Byte /*serializedState*/[], size_t /*size*/) {
	return unsupported(c, "fmi2SerializeFMUstate", NO_FMU_STATE);
}


fmi2Status fmi2DeSerializeFMUstate(fmi2Component c, const fmi2Byte /*serializedState*/[], size_t /*size*/,
								   fmi2FMUstate * /*FMUstate*/)
{
	return unsupported(c, "fmi2DeSerializeFMUstate", NO_FMU_STATE);
}


fmi2Status fmi2GetDirectionalDerivative(fmi2Component c, const fmi2ValueReference /*vUnknown_ref*/[], size_t /*nUnknown*/,
										const fmi2ValueReference /*vKnown_ref*/[], size_t /*nKnown*/,
										const fmi2Real /*dvKnown*/[], fmi2Real /*dvUnknown*/[])
{
	return unsupported(c, "fmi2GetDirectionalDerivative",
					   "directional derivatives are not provided (providesDirectionalDerivative is false).");
}


// --- model exchange ---

fmi2Status fmi2EnterEventMode(fmi2Component c) {
	return guarded(c, "fmi2EnterEventMode", [](Instance & i) { i.enterEventMode(); });
}


fmi2Status fmi2NewDiscreteStates(fmi2Component c, fmi2EventInfo * eventInfo) {
	return guarded(c, "fmi2NewDiscreteStates", [&](Instance & i) { i.newDiscreteStates(eventInfo); });
}


fmi2Status fmi2EnterContinuousTimeMode(fmi2Component c) {
	return guarded(c, "fmi2EnterContinuousTimeMode", [](Instance & i) { i.enterContinuousTimeMode(); });
}


// The ignored flag says whether the host may still go back before this point, which it cannot do
// here because restoring a state is refused.
fmi2Status fmi2CompletedIntegratorStep(fmi2Component c, fmi2Boolean /*noSetFMUStatePriorToCurrentPoint*/,
									   fmi2Boolean * enterEventMode, fmi2Boolean * terminateSimulation)
{
	return guarded(c, "fmi2CompletedIntegratorStep", [&](Instance & i) {
		i.completedIntegratorStep(enterEventMode, terminateSimulation);
	});
}


fmi2Status fmi2SetTime(fmi2Component c, fmi2Real time) {
	return guarded(c, "fmi2SetTime", [&](Instance & i) { i.setTime(time); });
}


fmi2Status fmi2SetContinuousStates(fmi2Component c, const fmi2Real x[], size_t nx) {
	return guarded(c, "fmi2SetContinuousStates", [&](Instance & i) { i.setContinuousStates(x, nx); });
}


fmi2Status fmi2GetDerivatives(fmi2Component c, fmi2Real derivatives[], size_t nx) {
	return guarded(c, "fmi2GetDerivatives", [&](Instance & i) { i.getDerivatives(derivatives, nx); });
}


// Only the number is passed on; the host's array is never filled.
fmi2Status fmi2GetEventIndicators(fmi2Component c, fmi2Real /*eventIndicators*/[], size_t ni) {
	return guarded(c, "fmi2GetEventIndicators", [&](Instance & i) { i.getEventIndicators(ni); });
}


fmi2Status fmi2GetContinuousStates(fmi2Component c, fmi2Real x[], size_t nx) {
	return guarded(c, "fmi2GetContinuousStates", [&](Instance & i) { i.getContinuousStates(x, nx); });
}


fmi2Status fmi2GetNominalsOfContinuousStates(fmi2Component c, fmi2Real x_nominal[], size_t nx) {
	return guarded(c, "fmi2GetNominalsOfContinuousStates", [&](Instance & i) { i.getNominalsOfContinuousStates(x_nominal, nx); });
}


// --- co-simulation ---

fmi2Status fmi2SetRealInputDerivatives(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t /*nvr*/,
									   const fmi2Integer /*order*/[], const fmi2Real /*value*/[])
{
	return unsupported(c, "fmi2SetRealInputDerivatives", "inputs are held over a step (canInterpolateInputs is false).");
}


fmi2Status fmi2GetRealOutputDerivatives(fmi2Component c, const fmi2ValueReference /*vr*/[], size_t /*nvr*/,
										const fmi2Integer /*order*/[], fmi2Real /*value*/[])
{
	return unsupported(c, "fmi2GetRealOutputDerivatives", "output derivatives are not provided (maxOutputDerivativeOrder is 0).");
}


fmi2Status fmi2DoStep(fmi2Component c, fmi2Real currentCommunicationPoint, fmi2Real communicationStepSize,
					  fmi2Boolean /*noSetFMUStatePriorToCurrentPoint*/)
{
	return guarded(c, "fmi2DoStep", [&](Instance & i) { i.doStep(currentCommunicationPoint, communicationStepSize); });
}


fmi2Status fmi2CancelStep(fmi2Component c) {
	return unsupported(c, "fmi2CancelStep", "steps are never asynchronous (canRunAsynchronuously is false).");
}


fmi2Status fmi2GetStatus(fmi2Component c, const fmi2StatusKind /*s*/, fmi2Status * /*value*/) {
	return unsupported(c, "fmi2GetStatus", "there is no asynchronous step whose status could be asked for.");
}


fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind s, fmi2Real * value) {
	return guarded(c, "fmi2GetRealStatus", [&](Instance & i) {
		// Both conditions are tested before value is written. Another status kind and a null
		// pointer give the same CallError, which leaves the instance's state as it was.
		if (s != fmi2LastSuccessfulTime || value == nullptr)
			throw CallError("fmi2GetRealStatus: only fmi2LastSuccessfulTime is provided.");
		*value = i.lastSuccessfulTime();
	});
}


fmi2Status fmi2GetIntegerStatus(fmi2Component c, const fmi2StatusKind /*s*/, fmi2Integer * /*value*/) {
	return unsupported(c, "fmi2GetIntegerStatus", "no integer status is provided.");
}


fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind s, fmi2Boolean * value) {
	return guarded(c, "fmi2GetBooleanStatus", [&](Instance &) {
		// The answer for fmi2Terminated is always false, whatever the instance's state, as long as
		// guarded lets the call through.
		if (s != fmi2Terminated || value == nullptr)
			throw CallError("fmi2GetBooleanStatus: only fmi2Terminated is provided.");
		*value = fmi2False;
	});
}


fmi2Status fmi2GetStringStatus(fmi2Component c, const fmi2StatusKind /*s*/, fmi2String * /*value*/) {
	return unsupported(c, "fmi2GetStringStatus", "no string status is provided.");
}

} // extern "C"
