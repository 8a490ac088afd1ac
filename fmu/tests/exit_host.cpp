// A host as many FMI importers are: it loads the library, runs instances and returns
// from main without unloading the library again. Run by the importer test as a child
// process, whose exit status must be 0.
//   usage: fmu_exit_host <library> <resource URI> <GUID> one|two|unfreed|error|refused
// "error" goes on calling after a refused step, "refused" after a refused initialisation
// (the package's project must not fit its model description); neither frees its instance.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <signal.h>
#include <unistd.h>

#include "FMI2LibraryTestUtils.h"

namespace {

void logger(fmi2ComponentEnvironment, fmi2String name, fmi2Status, fmi2String, fmi2String message, ...) {
	va_list args;
	va_start(args, message);
	std::fprintf(stderr, "%s: ", name != nullptr ? name : "");
	std::vfprintf(stderr, message, args);
	std::fputc('\n', stderr);
	va_end(args);
}

/*! Ends the host with status 5 when the refused step is still running after its alarm. */
void stepTooLong(int) {
	const char text[] = "fmi2DoStep towards 1e300 s did not return within 10 s\n";
	if (::write(STDERR_FILENO, text, sizeof(text) - 1) < 0) {}
	::_exit(5);
}

/*! An initialised co-simulation instance after one hour, or null. */
fmi2Component run(FMI2Library & lib, const char * name, const char * resources, const char * guid,
				  const fmi2CallbackFunctions & callbacks) {
	fmi2Component c = lib.fmi2Instantiate(name, fmi2CoSimulation, guid, resources, &callbacks, fmi2False, fmi2False);
	if (c == nullptr)
		return nullptr;
	if (lib.fmi2SetupExperiment(c, fmi2False, 0, 0, fmi2False, 0) != fmi2OK ||
		lib.fmi2EnterInitializationMode(c) != fmi2OK || lib.fmi2ExitInitializationMode(c) != fmi2OK ||
		lib.fmi2DoStep(c, 0, 3600, fmi2True) != fmi2OK) {
		lib.fmi2FreeInstance(c);
		return nullptr;
	}
	return c;
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc != 5) {
		std::fprintf(stderr, "usage: %s <library> <resource URI> <GUID> one|two|unfreed|error|refused\n", argv[0]);
		return 2;
	}
	FMI2Library lib;
	std::string error;
	if (!lib.load(argv[1], error)) {
		std::fprintf(stderr, "%s\n", error.c_str());
		return 2;
	}
	const fmi2CallbackFunctions callbacks = {logger, std::calloc, std::free, nullptr, nullptr};
	const std::string mode = argv[4];
	fmi2Real value = 0;
	const fmi2ValueReference first = 0;
	if (mode == "refused") {
		fmi2Component c = lib.fmi2Instantiate("R", fmi2CoSimulation, argv[3], argv[2], &callbacks, fmi2False, fmi2False);
		if (c == nullptr || lib.fmi2SetupExperiment(c, fmi2False, 0, 0, fmi2False, 0) != fmi2OK)
			return 3;
		if (lib.fmi2EnterInitializationMode(c) != fmi2Error)
			return 4;
		// reading values is allowed after an error, for diagnostics; whatever the reference,
		// there is no model to read them from
		for (fmi2ValueReference vr = 0; vr < 64; ++vr)
			if (lib.fmi2GetReal(c, &vr, 1, &value) != fmi2Error)
				return 4;
		return lib.fmi2DoStep(c, 0, 3600, fmi2True) == fmi2Error ? 0 : 4;
	}
	fmi2Component a = run(lib, "A", argv[2], argv[3], callbacks);
	if (a == nullptr)
		return 3;
	if (mode == "two") {
		fmi2Component b = run(lib, "B", argv[2], argv[3], callbacks);
		if (b == nullptr)
			return 3;
		lib.fmi2FreeInstance(b);
	}
	if (mode == "error") {
		// a step that is not refused integrates towards 1e300 s: the host ends instead
		::signal(SIGALRM, stepTooLong);
		::alarm(10);
		if (lib.fmi2DoStep(a, 3600, 1e300, fmi2True) != fmi2Error)
			return 4;
		::alarm(0);
		lib.fmi2GetReal(a, &first, 1, &value);
		lib.fmi2DoStep(a, 3600, 3600, fmi2True);
	}
	else if (mode != "unfreed")
		lib.fmi2FreeInstance(a);
	// no dlclose: the library stays loaded until the process ends
	return 0;
}
