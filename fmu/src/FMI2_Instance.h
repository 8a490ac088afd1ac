#ifndef FMI2_InstanceH
#define FMI2_InstanceH

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmi2Functions.h>

#include <ZEP_messages.h>

#include "FMI2_Support.h"

namespace MV {
	class MorvaneModelFMU;
}

namespace VELOX {
	class IntegratorInterface;
}

namespace MorvaneFMI2 {

/*! A refused call (wrong argument or wrong state): reported, the instance stays usable. */
class CallError : public std::runtime_error {
public:
	explicit CallError(const std::string & text) : std::runtime_error(text) {}
};

/*! One FMU instance: the room model of the package's project, driven by the host in
	model exchange (the host integrates) or co-simulation (the model's own integrator
	advances it over each communication step).
*/
class Instance {
public:
	enum State {
		INSTANTIATED,
		INITIALIZATION_MODE,
		EVENT_MODE,				///< model exchange
		CONTINUOUS_TIME_MODE,	///< model exchange
		STEP_COMPLETE,			///< co-simulation
		TERMINATED,
		ERROR					///< after a failure of the model or its integrator
	};

	/*! Checks GUID and resources and reads the model description; throws CallError. */
	Instance(const std::string & name, fmi2Type type, const char * guid, const char * resourceLocation,
			 const fmi2CallbackFunctions & callbacks, bool loggingOn);
	~Instance();

	Instance(const Instance &) = delete;
	Instance & operator=(const Instance &) = delete;

	void setState(State s) { m_state = s; }
	/*! After a refused or failed initialisation the instance holds no model: every call
		but fmi2Reset and fmi2FreeInstance is refused (throws CallError). */
	void requireInitialisationNotFailed(const char * function) const;

	/*! To the host's logger (warnings and errors always, the rest with debug logging on) and the
		log file. The call at work returns at least this status: the host reads a warning in the
		status of the call during which it was logged. */
	void log(fmi2Status status, const std::string & text);
	/*! A call of the host begins: nothing logged in it yet. */
	void beginCall() { m_callStatus = fmi2OK; }
	/*! The worst status logged since beginCall(): the status the call returns. */
	fmi2Status callStatus() const { return m_callStatus; }
	/*! A message of the model code while this instance is at work. */
	void modelMessage(const std::string & text, ZEP::msg_type_t type, const char * functionId, int verbosity);

	void setDebugLogging(bool loggingOn, std::size_t nCategories, const fmi2String categories[]);
	void setupExperiment(double startTime);
	void enterInitializationMode();
	void exitInitializationMode();
	void terminate();
	void reset();

	void getReal(const fmi2ValueReference vr[], std::size_t nvr, fmi2Real value[]);
	void setReal(const fmi2ValueReference vr[], std::size_t nvr, const fmi2Real value[]);
	void getString(const fmi2ValueReference vr[], std::size_t nvr, fmi2String value[]);
	void setString(const fmi2ValueReference vr[], std::size_t nvr, const fmi2String value[]);
	/*! Integer and boolean: the FMU has no such variables. */
	void checkNoVariables(const fmi2ValueReference vr[], std::size_t nvr, const char * type);

	// model exchange
	void enterEventMode();
	void newDiscreteStates(fmi2EventInfo * info);
	void enterContinuousTimeMode();
	void completedIntegratorStep(fmi2Boolean * enterEventMode, fmi2Boolean * terminateSimulation);
	void setTime(double t);
	void setContinuousStates(const fmi2Real x[], std::size_t nx);
	void getDerivatives(fmi2Real derivatives[], std::size_t nx);
	void getEventIndicators(std::size_t ni);
	void getContinuousStates(fmi2Real x[], std::size_t nx);
	void getNominalsOfContinuousStates(fmi2Real nominals[], std::size_t nx);

	// co-simulation
	void doStep(double currentCommunicationPoint, double communicationStepSize);
	double lastSuccessfulTime() const { return m_time; }

private:
	void requireState(const char * function, std::initializer_list<State> allowed) const;
	void requireType(fmi2Type type, const char * function) const;
	void requireStateCount(std::size_t nx, const char * function) const;
	/*! Times after MV::MAX_SIMULATION_TIME are refused; what names the time in the message. */
	void requireTimeWithinBound(const char * what, double t) const;
	/*! The model of the project, its states and the time from the start time. */
	void initialise();
	/*! No model, no states of one, the error state (until a reset makes the instance new). */
	void dropModel();
	/*! Brings the model to the instance's time, states and inputs. */
	void updateModel();
	/*! The start of a run at the instance's time and states: as the solver framework starts one. */
	void startRun();
	/*! After a completed step: the model's updates there and at the output times up to t,
		with the integrator's states there (co-simulation) or those between the host's
		steps (model exchange, integrator null). */
	void stepCompleted(double t, const double * y, VELOX::IntegratorInterface * integrator);
	void openLogFile();
	void callLogger(fmi2Status status, const char * category, const std::string & text);
	void applyStartValues();

	std::string						m_name;
	fmi2Type						m_type;
	fmi2CallbackFunctions			m_callbacks;
	bool							m_loggingOn;
	std::string						m_resourcesDir;
	DeclaredVariables				m_declared;
	State							m_state;
	/*! The worst status logged in the call at work. */
	fmi2Status						m_callStatus;

	std::string						m_resultsRootDir;
	std::ofstream					m_logFile;

	double							m_startTime;
	/*! Time and states as the host set them (model exchange) or as the last step ended. */
	double							m_time;
	std::vector<double>				m_states;
	/*! Input values by value reference 2001, 2002, 2005. */
	double							m_convectiveLoad;
	double							m_radiantLoad;
	double							m_liquidWaterFlow;
	/*! Inputs set since the model last took them. */
	bool							m_inputsChanged;
	/*! Inputs set since the last communication step: the integrator restarts there. */
	bool							m_inputsChangedSinceStep;
	/*! A completed step changed the model (air change, controllers): it is evaluated anew
		even at the same time and states. */
	bool							m_modelChangedAtStep;
	/*! Output times of the model's run (hourly): the model updates itself there as in a run. */
	double							m_nextOutputTime;
	/*! Time and states of the last completed step (model exchange: the state at an output
		time between two steps lies on the line between them). */
	double							m_stepTime;
	std::vector<double>				m_stepStates;
	std::vector<double>				m_outputStates;

	std::unique_ptr<MV::MorvaneModelFMU>	m_model;
};

/*! Makes the instance the receiver of the model code's messages in this thread while it lives. */
class CurrentInstance {
public:
	explicit CurrentInstance(Instance * instance);
	~CurrentInstance();
	CurrentInstance(const CurrentInstance &) = delete;
	CurrentInstance & operator=(const CurrentInstance &) = delete;
private:
	Instance * m_previous;
};

/*! Routes the model code's messages to the current instance; installed with the first instance. */
void installMessageRouting();

} // namespace MorvaneFMI2

#endif // FMI2_InstanceH
