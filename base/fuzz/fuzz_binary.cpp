// Binary readers of the base library: texts, vectors, multi-language texts,
// parameters, unit vectors, splines and version headers. The first byte picks the
// reader, the rest is the stream.
#include <sstream>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_InputOutput.h>
#include <ZEP_LinearSpline.h>
#include <ZEP_MultiLanguageString.h>
#include <ZEP_Parameter.h>
#include <ZEP_UnitList.h>
#include <ZEP_UnitVector.h>
#include <ZEP_Version.h>

#include "FuzzCommon.h"

// Runs one binary reader per call on a fresh stream, so no stream position carries over between
// inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	if (size == 0)
		return 0;
	// Skipping the selector byte relies on the size check above; a one-byte input gives the reader
	// an empty stream.
	std::istringstream in(std::string(reinterpret_cast<const char *>(data) + 1, size - 1),
						  std::ios_base::in | std::ios_base::binary);
	// Only ZEP::Exception counts as a normal rejection of bad input. Any other exception type
	// leaves the function uncaught and ends the run as a crash.
	try {
		// The remainder maps any byte value to one of the cases 0 to 7, for example 0x0B is 11 and
		// 11 % 8 = 3.
		switch (data[0] % 8) {
			case 0 : { std::string s; ZEP::read_string_binary(in, s, 10000); } break;
			case 1 : { std::string s; ZEP::read_string_binary_with_termination_character(in, s, 10000); } break;
			case 2 : { std::vector<double> v; ZEP::read_vector_binary(in, v, 10000000); } break;
			case 3 : { ZEP::MultiLanguageString m; m.readBinary(in); } break;
			case 4 : { ZEP::Parameter p; p.readBinary(in); } break;
			case 5 : { ZEP::UnitVector v; v.readBinary(in); } break;
			case 6 : {
				ZEP::LinearSpline s;
				s.readBinary(in);
				std::string err;
				if (s.makeSpline(err))
					s.value(1);
			} break;
			case 7 : {
				bool binary = false;
				unsigned int major = 0, minor = 0;
				ZEP::Version::read(in, 0x1234, 0x5678, 0x41424344, 0x45464748, binary, major, minor);
			} break;
		}
	}
	catch (ZEP::Exception &) {}
	return 0;
}
