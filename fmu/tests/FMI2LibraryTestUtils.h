/*
 * Opens an FMU's shared library at run time and fills one typed pointer per FMI 2.0 function. One
 * list of names is expanded twice, into the pointer members and into their lookups in load(), so
 * both stay in step; the pointers are null until load() has set them.
 */
#ifndef FMI2LibraryTestUtilsH
#define FMI2LibraryTestUtilsH

#include <string>

#include <dlfcn.h>

#include <fmi2FunctionTypes.h>

/*! The library's functions, looked up by their standard names, as an FMI host loads them;
	the handle stays open until the holder closes it. */
struct FMI2Library {
	void *	handle = nullptr;
// Pasting TYPE onto the name gives the standard's function type: fmi2Reset becomes fmi2ResetTYPE *
// fmi2Reset = nullptr.
#define MV_FMI2_FUNCTION(name) name##TYPE * name = nullptr;
// A name added here becomes mandatory, as load() fails on the first one the library does not
// export.
#define MV_FMI2_FUNCTIONS \
	MV_FMI2_FUNCTION(fmi2GetTypesPlatform) MV_FMI2_FUNCTION(fmi2GetVersion) MV_FMI2_FUNCTION(fmi2SetDebugLogging) \
	MV_FMI2_FUNCTION(fmi2Instantiate) MV_FMI2_FUNCTION(fmi2FreeInstance) MV_FMI2_FUNCTION(fmi2SetupExperiment) \
	MV_FMI2_FUNCTION(fmi2EnterInitializationMode) MV_FMI2_FUNCTION(fmi2ExitInitializationMode) \
	MV_FMI2_FUNCTION(fmi2Terminate) MV_FMI2_FUNCTION(fmi2Reset) MV_FMI2_FUNCTION(fmi2GetReal) \
	MV_FMI2_FUNCTION(fmi2SetReal) MV_FMI2_FUNCTION(fmi2GetInteger) MV_FMI2_FUNCTION(fmi2GetString) \
	MV_FMI2_FUNCTION(fmi2SetString) MV_FMI2_FUNCTION(fmi2GetFMUstate) MV_FMI2_FUNCTION(fmi2SerializeFMUstate) \
	MV_FMI2_FUNCTION(fmi2GetDirectionalDerivative) MV_FMI2_FUNCTION(fmi2EnterEventMode) \
	MV_FMI2_FUNCTION(fmi2NewDiscreteStates) MV_FMI2_FUNCTION(fmi2EnterContinuousTimeMode) \
	MV_FMI2_FUNCTION(fmi2CompletedIntegratorStep) MV_FMI2_FUNCTION(fmi2SetTime) \
	MV_FMI2_FUNCTION(fmi2SetContinuousStates) MV_FMI2_FUNCTION(fmi2GetDerivatives) \
	MV_FMI2_FUNCTION(fmi2GetContinuousStates) MV_FMI2_FUNCTION(fmi2GetNominalsOfContinuousStates) \
	MV_FMI2_FUNCTION(fmi2DoStep) MV_FMI2_FUNCTION(fmi2GetRealStatus)
	MV_FMI2_FUNCTIONS
#undef MV_FMI2_FUNCTION

	bool load(const std::string & file, std::string & error) {
		// RTLD_NOW makes unresolved symbols fail here instead of in a later call; RTLD_LOCAL keeps
		// the equally named functions of several loaded FMUs apart.
		handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
		if (handle == nullptr) {
			error = dlerror();
			return false;
		}
// A failed lookup returns with the handle still open and the earlier pointers set.
#define MV_FMI2_FUNCTION(name) \
		name = reinterpret_cast<name##TYPE *>(dlsym(handle, #name)); \
		if (name == nullptr) { error = "missing " #name; return false; }
		MV_FMI2_FUNCTIONS
#undef MV_FMI2_FUNCTION
		return true;
	}
#undef MV_FMI2_FUNCTIONS
};

#endif // FMI2LibraryTestUtilsH
