// A host as many FMI importers are: it loads the library, runs instances and returns
// from main without unloading the library again. Run by the importer test as a child
// process, whose exit status must be 0.
//   usage: fmu_exit_host <library> <resource URI> <GUID> one|two|unfreed

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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
		std::fprintf(stderr, "usage: %s <library> <resource URI> <GUID> one|two|unfreed\n", argv[0]);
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
	fmi2Component a = run(lib, "A", argv[2], argv[3], callbacks);
	if (a == nullptr)
		return 3;
	if (mode == "two") {
		fmi2Component b = run(lib, "B", argv[2], argv[3], callbacks);
		if (b == nullptr)
			return 3;
		lib.fmi2FreeInstance(b);
	}
	if (mode != "unfreed")
		lib.fmi2FreeInstance(a);
	// no dlclose: the library stays loaded until the process ends
	return 0;
}
