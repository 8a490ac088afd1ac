// The FMU library as hosts drive it: a call sequence decoded from the input runs on up
// to two instances of an exported package, which scripts/fuzz makes and names in
// MV_FUZZ_FMU_PACKAGE ("package": as exported, "edited": its project uses another
// construction, so the model has other states than the description declares). The
// target links the library as a host without Qt does and never unloads it.
//
// Input: byte 0 picks the package (0, 1 as exported, 2 edited, 3 the model description
// cut short: two bytes give the length, one more an appended byte). Then operations of
// one byte each: bit 7 the instance, the rest the call, followed by its operands. A
// number is one byte, an index into EDGE_VALUES, or 0xff and eight bytes of a double.
// Past the end every byte reads as 0.

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <fmi2Functions.h>

#include <MV_Constants.h>
#include <MV_FMU2ModelDescription.h>
#include <MV_FMU2Variables.h>

namespace {

const double INF = std::numeric_limits<double>::infinity();
const double DAY = 86400;

const double EDGE_VALUES[] = {
	0, 1, -1, 0.5, 1e-9, 1e-300, 5e-324, -0.0, 60, 600, 3600, 5400, 86400, 2 * 86400, 190 * 86400.0,
	31536000, 31536000 - 3600, 1e9, MV::MAX_SIMULATION_TIME - 3600, MV::MAX_SIMULATION_TIME,
	std::nextafter(MV::MAX_SIMULATION_TIME, INF), 1e300, DBL_MAX, -DBL_MAX, INF, -INF,
	std::numeric_limits<double>::quiet_NaN(), 200, 500, 1e6, -1e6, 0.002, 253.15, 293.15, 333.15
};
const std::size_t EDGE_COUNT = sizeof(EDGE_VALUES) / sizeof(EDGE_VALUES[0]);

/*! The packages, read once. */
struct Packages {
	std::string		exportedUri;
	std::string		editedUri;
	/*! A package beside the exported one whose description each input writes anew. */
	std::string		cutDescription;
	std::string		cutUri;
	std::string		guid;
	std::string		description;
	unsigned int	stateCount = 0;
	unsigned int	resultsRootDir = 0;
};

Packages & packages() {
	static Packages p;
	return p;
}

[[noreturn]] void fail(const std::string & text) {
	std::fprintf(stderr, "fuzz_fmu: %s\n", text.c_str());
	std::exit(1);
}

std::string readFile(const std::string & file) {
	std::ifstream in(file, std::ios::binary);
	if (!in)
		fail("cannot read '" + file + "'");
	std::ostringstream s;
	s << in.rdbuf();
	return s.str();
}

std::string uriOf(const std::string & dir) {
	// the package lies in the build tree: no characters that need escapes
	return "file://" + dir;
}

/*! The value of the first attribute name="..." after pos, or empty. */
std::string attribute(const std::string & text, const std::string & name, std::size_t pos = 0) {
	for (std::size_t a = text.find(name + "=\"", pos); a != std::string::npos; a = text.find(name + "=\"", a + 1)) {
		if (a == 0 || !std::isspace(static_cast<unsigned char>(text[a - 1])))
			continue;
		const std::size_t b = a + name.size() + 2;
		return text.substr(b, text.find('"', b) - b);
	}
	return std::string();
}


void logger(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String, fmi2String message, ...) {
	// a printf format, as for every FMI logger
	char buf[2048];
	va_list args;
	va_start(args, message);
	std::vsnprintf(buf, sizeof(buf), message, args);
	va_end(args);
}

const fmi2CallbackFunctions CALLBACKS = {logger, std::calloc, std::free, nullptr, nullptr};


/*! The input's bytes, zeros after the end. */
class Input {
public:
	Input(const std::uint8_t * data, std::size_t size) : m_data(data), m_size(size) {}
	bool atEnd() const { return m_pos >= m_size; }
	std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
	std::uint32_t u32() {
		std::uint32_t v = 0;
		for (int i = 0; i < 4; ++i)
			v = (v << 8) | byte();
		return v;
	}
	double number() {
		const std::uint8_t b = byte();
		if (b != 0xff)
			return EDGE_VALUES[b % EDGE_COUNT];
		std::uint64_t bits = 0;
		for (int i = 0; i < 8; ++i)
			bits = (bits << 8) | byte();
		double v;
		std::memcpy(&v, &bits, sizeof(v));
		return v;
	}
	/*! A value reference: those of the FMU and its neighbours, or any. */
	fmi2ValueReference reference() {
		const std::uint8_t b = byte();
		const unsigned int n = packages().stateCount;
		switch (b % 8) {
			case 0 : return 1001 + b / 8 % 17;									// outputs, 1017
			case 1 : return 2001 + b / 8 % 6;									// inputs, 2006
			case 2 : return MV::FMU2_STATE_REFERENCE + b / 8 % 3 * (n / 2 + 1);	// 0, about n/2, beyond n
			case 3 : return MV::FMU2_DERIVATIVE_REFERENCE + (b / 8 % 2 == 0 ? 0 : n - 1 + b / 16 % 2);
			case 4 : return packages().resultsRootDir;
			case 5 : return u32();
			default : return MV::FMU2_OUT_ZONE_MEAN_AIR_TEMPERATURE;
		}
	}
	/*! A state count: the model's, one less or more, or none. */
	std::size_t count() {
		const unsigned int n = packages().stateCount;
		switch (byte() % 5) {
			case 1 : return n - 1;
			case 2 : return n + 1;
			case 3 : return 0;
			default : return n;
		}
	}

private:
	const std::uint8_t *	m_data;
	std::size_t				m_size;
	std::size_t				m_pos = 0;
};

/*! A step size as given, but steps of more than two days within the latest time are
	shortened: they would only cost time. */
double stepSize(double t, double h) {
	if (std::isfinite(t) && std::isfinite(h) && h > 2 * DAY && t + h <= MV::MAX_SIMULATION_TIME) {
		h = std::fmod(h, 2 * DAY);
		if (h == 0)
			h = 3600;
	}
	return h;
}

/*! One host's instance with the states it last read. */
struct Slot {
	fmi2Component		c = nullptr;
	std::vector<double>	x;
};

const char * const NAMES[2] = {"A", "B"};

} // namespace


extern "C" int LLVMFuzzerInitialize(int *, char ***) {
	const char * dir = std::getenv("MV_FUZZ_FMU_PACKAGE");
	if (dir == nullptr)
		fail("MV_FUZZ_FMU_PACKAGE names no directory (scripts/fuzz sets it)");
	Packages & p = packages();
	const std::string root(dir);
	p.exportedUri = uriOf(root + "/package/resources");
	p.editedUri = uriOf(root + "/edited/resources");
	p.description = readFile(root + "/package/modelDescription.xml");
	p.guid = attribute(p.description, "guid");
	const std::size_t derivatives = p.description.find("<Derivatives>");
	const std::size_t end = p.description.find("</Derivatives>");
	for (std::size_t pos = derivatives; end != std::string::npos && pos != std::string::npos && pos < end;
		 pos = p.description.find("<Unknown ", pos + 1))
		if (pos != derivatives)
			++p.stateCount;
	const std::size_t rr = p.description.find("name=\"ResultsRootDir\"");
	if (p.guid.empty() || p.stateCount == 0 || rr == std::string::npos)
		fail("no model description of an FMU in '" + root + "/package'");
	p.resultsRootDir = static_cast<unsigned int>(std::strtoul(attribute(p.description, "valueReference", rr).c_str(),
															  nullptr, 10));

	std::string tmpl = std::string(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp") +
					   "/morvane_fuzz_fmu_XXXXXX";
	if (mkdtemp(&tmpl[0]) == nullptr)
		fail("cannot make a temporary directory");
	const std::string cut = tmpl + "/cut";
	if (mkdir(cut.c_str(), 0700) != 0 || symlink((root + "/package/resources").c_str(), (cut + "/resources").c_str()) != 0)
		fail("cannot make the package in '" + cut + "'");
	p.cutDescription = cut + "/modelDescription.xml";
	p.cutUri = uriOf(cut + "/resources");
	return 0;
}


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	Input in(data, size);
	const Packages & p = packages();
	std::string uri = p.exportedUri;
	switch (in.byte() % 4) {
		case 2 : uri = p.editedUri; break;
		case 3 : {
			const std::size_t high = in.byte();
			const std::size_t length = (high << 8 | in.byte()) % (p.description.size() + 1);
			std::string text = p.description.substr(0, length);
			if (const std::uint8_t extra = in.byte())
				text += static_cast<char>(extra);
			std::ofstream(p.cutDescription, std::ios::binary | std::ios::trunc) << text;
			uri = p.cutUri;
		} break;
		default : break;
	}

	const std::size_t n = p.stateCount;
	Slot instances[2];
	// enough room for every count the input asks for
	std::vector<double> buffer(n + 2);
	// at most this many calls: a run stays short
	for (int calls = 0; calls < 64 && !in.atEnd(); ++calls) {
		const std::uint8_t op = in.byte();
		Slot & s = instances[op >> 7];
		const char * name = NAMES[op >> 7];
		fmi2Component c = s.c;
		switch ((op & 0x7f) % 24) {
			case 0 :
			case 1 :
				if (c == nullptr)
					s.c = fmi2Instantiate(name, (op & 0x7f) % 24 == 0 ? fmi2ModelExchange : fmi2CoSimulation, p.guid.c_str(),
										  uri.c_str(), &CALLBACKS, fmi2False, in.byte() % 2 ? fmi2True : fmi2False);
				break;
			case 2 : {
				const double start = in.number();
				const double stop = in.number();
				const std::uint8_t flags = in.byte();
				fmi2SetupExperiment(c, flags & 1, in.number(), start, flags & 2 ? fmi2True : fmi2False, stop);
			} break;
			case 3 : fmi2EnterInitializationMode(c); break;
			case 4 : fmi2ExitInitializationMode(c); break;
			case 5 : {
				fmi2ValueReference vr[3];
				double v[3];
				const std::size_t k = in.byte() % 3 + 1;
				for (std::size_t i = 0; i < k; ++i) {
					vr[i] = in.reference();
					v[i] = in.number();
				}
				fmi2SetReal(c, vr, k, v);
			} break;
			case 6 : {
				fmi2ValueReference vr[4];
				double v[4];
				const std::size_t k = in.byte() % 5;
				for (std::size_t i = 0; i < k; ++i)
					vr[i] = in.reference();
				fmi2GetReal(c, k > 0 ? vr : nullptr, k, k > 0 ? v : nullptr);
			} break;
			case 7 : fmi2SetTime(c, in.number()); break;
			case 8 :
				if (fmi2GetContinuousStates(c, buffer.data(), in.count()) == fmi2OK)
					s.x.assign(buffer.begin(), buffer.begin() + n);
				break;
			case 9 : {
				std::vector<double> x = s.x.size() == n ? s.x : std::vector<double>(n, 293.15);
				x.resize(n + 2, 293.15);
				const std::uint8_t i = in.byte();
				if (i % 2 == 1)
					x[std::size_t(i / 2) * (n + 1) / 127] = in.number();
				fmi2SetContinuousStates(c, x.data(), in.count());
			} break;
			case 10 : fmi2GetDerivatives(c, buffer.data(), in.count()); break;
			case 11 : {
				fmi2Boolean enterEventMode, terminate;
				fmi2CompletedIntegratorStep(c, fmi2True, &enterEventMode, &terminate);
			} break;
			case 12 : fmi2EnterEventMode(c); break;
			case 13 : {
				fmi2EventInfo info;
				fmi2NewDiscreteStates(c, &info);
			} break;
			case 14 : fmi2EnterContinuousTimeMode(c); break;
			case 15 : {
				// mostly from where the instance is
				double t = 0;
				if (fmi2GetRealStatus(c, fmi2LastSuccessfulTime, &t) != fmi2OK)
					t = 0;
				if (in.byte() % 4 == 0)
					t = in.number();
				fmi2DoStep(c, t, stepSize(t, in.number()), fmi2True);
			} break;
			case 16 : fmi2Terminate(c); break;
			case 17 : fmi2Reset(c); break;
			case 18 :
				fmi2FreeInstance(c);
				s = Slot();
				break;
			case 19 : fmi2GetNominalsOfContinuousStates(c, buffer.data(), in.count()); break;
			case 20 : {
				double t;
				fmi2Boolean terminated;
				fmi2GetRealStatus(c, static_cast<fmi2StatusKind>(in.byte() % 4), &t);
				fmi2GetBooleanStatus(c, static_cast<fmi2StatusKind>(in.byte() % 4), &terminated);
			} break;
			case 21 : {
				const fmi2String categories[1] = {"logAll"};
				fmi2SetDebugLogging(c, in.byte() % 2 ? fmi2True : fmi2False, in.byte() % 2, categories);
			} break;
			case 22 : {
				const fmi2ValueReference vr = in.reference();
				fmi2String text = nullptr;
				if (fmi2GetString(c, &vr, 1, &text) == fmi2OK && text != nullptr)
					(void)std::strlen(text);
			} break;
			case 23 : {
				// a host's explicit Euler steps of model exchange
				const double h = in.number();
				const int steps = in.byte() % 8 + 1;
				double t = 0;
				fmi2GetRealStatus(c, fmi2LastSuccessfulTime, &t);
				std::vector<double> x(n), der(n);
				if (fmi2GetContinuousStates(c, x.data(), n) != fmi2OK)
					break;
				for (int k = 0; k < steps; ++k) {
					if (fmi2GetDerivatives(c, der.data(), n) != fmi2OK)
						break;
					for (std::size_t i = 0; i < n; ++i)
						x[i] += h * der[i];
					t += h;
					fmi2Boolean enterEventMode, terminate;
					// a warning (room air above saturation) lets the host go on
					if (fmi2SetTime(c, t) != fmi2OK || fmi2SetContinuousStates(c, x.data(), n) != fmi2OK ||
						fmi2CompletedIntegratorStep(c, fmi2True, &enterEventMode, &terminate) > fmi2Warning)
						break;
				}
				s.x = x;
			} break;
		}
	}
	for (Slot & s : instances)
		fmi2FreeInstance(s.c);
	return 0;
}
