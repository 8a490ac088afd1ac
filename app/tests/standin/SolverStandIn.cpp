// Stand-in for the separate solver program in the model export tests. It records
// its arguments (one per line) in the file named by MV_STANDIN_RECORD and copies
// the project file (its last argument) beside it as <record>.project, then acts as
// MV_STANDIN_MODE says: "exit:<code>" (default exit:0), "crash", "sleep:<ms>",
// "file-error:<kind>" (the line of a file it could not write, naming the export target, and
// exit code 1), "refuse:<kind>:<detail>" (the line "MorvaneSolver: <kind>: <detail>" and exit
// code 1) or "partial-sleep:<ms>" (writes Climate.mo into the Modelica package folder, then
// sleeps) or "slow:<ms>" (writes its pid into <record>.pid, sleeps, then ends as exit:0). On
// exit code 0 it writes a small file at the path of "--fmu-export=". With a record, what is at
// the path of "--fmu-export=" when it starts is copied to <record>.fmu-at-start.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

/*! The values of the arguments "<option><value>", in their order. */
std::vector<std::string> optionValues(int argc, char * argv[], const char * option) {
	std::vector<std::string> values;
	for (int i = 1; i < argc; ++i)
		if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
			values.emplace_back(argv[i] + std::strlen(option));
	return values;
}

} // namespace

int main(int argc, char * argv[]) {
	const char * record = std::getenv("MV_STANDIN_RECORD");
	if (record != nullptr) {
		std::ofstream out(record, std::ios::binary);
		for (int i = 1; i < argc; ++i)
			out << argv[i] << '\n';
		if (argc > 1) {
			std::ifstream project(argv[argc - 1], std::ios::binary);
			std::ofstream copy(std::string(record) + ".project", std::ios::binary);
			copy << project.rdbuf();
		}
		for (const std::string & fmu : optionValues(argc, argv, "--fmu-export=")) {
			std::ifstream earlier(fmu, std::ios::binary);
			if (earlier)
				std::ofstream(std::string(record) + ".fmu-at-start", std::ios::binary) << earlier.rdbuf();
		}
	}
	// coloured output, as the real program writes to a terminal
	std::cout << "\x1b[01;32mstand-in output\x1b[22;37m" << std::endl;
	std::cerr << "\x1b[01;31mstand-in error text\x1b[22;37m" << std::endl;

	const char * modeText = std::getenv("MV_STANDIN_MODE");
	const std::string mode = modeText != nullptr ? modeText : "exit:0";
	if (mode == "crash") {
		// no core file in the build tree
		const rlimit noCore = {0, 0};
		setrlimit(RLIMIT_CORE, &noCore);
		std::signal(SIGSEGV, SIG_DFL);
		std::raise(SIGSEGV);
		return 99;
	}
	if (mode.compare(0, 6, "sleep:") == 0) {
		std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(mode.c_str() + 6)));
		return 0;
	}
	if (mode.compare(0, 11, "file-error:") == 0) {
		for (int i = 1; i < argc; ++i)
			for (const char * option : {"--fmu-export=", "--modelica-export="})
				if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
					std::cerr << "MorvaneSolver: file error: " << mode.substr(11) << ": " << argv[i] + std::strlen(option)
							  << std::endl;
		return 1;
	}
	if (mode.compare(0, 7, "refuse:") == 0) {
		const std::size_t colon = mode.find(':', 7);
		std::cerr << "MorvaneSolver: " << mode.substr(7, colon - 7) << ": "
				  << (colon == std::string::npos ? std::string() : mode.substr(colon + 1)) << std::endl;
		return 1;
	}
	if (mode.compare(0, 14, "partial-sleep:") == 0) {
		for (const std::string & chosen : optionValues(argc, argv, "--modelica-export=")) {
			// the package folder: the chosen file's name up to its first dot, beside it
			const std::size_t slash = chosen.rfind('/');
			const std::size_t dot = chosen.find('.', slash + 1);
			const std::string package = chosen.substr(0, dot);
			std::ofstream(package + "/Climate.mo", std::ios::binary) << "partial";
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(mode.c_str() + 14)));
		return 0;
	}
	if (mode.compare(0, 5, "slow:") == 0) {
		if (record != nullptr)
			std::ofstream(std::string(record) + ".pid", std::ios::binary) << ::getpid() << '\n';
		std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(mode.c_str() + 5)));
	}
	int code = 0;
	if (mode.compare(0, 5, "exit:") == 0)
		code = std::atoi(mode.c_str() + 5);
	if (code == 0) {
		for (const std::string & fmu : optionValues(argc, argv, "--fmu-export="))
			std::ofstream(fmu, std::ios::binary) << "new fmu";
	}
	return code;
}
