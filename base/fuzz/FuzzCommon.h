#ifndef FuzzCommonH
#define FuzzCommonH

// Shared set-up of the libFuzzer targets (built by scripts/fuzz, not by the normal build).
// Each target includes it once; it defines the targets' initialisation. A target that
// reads through Qt defines FUZZ_QUIET_QT before including it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_UnitList.h>

#ifdef FUZZ_QUIET_QT
#include <QtGlobal>
#endif

namespace fuzz {

/*! Swallows every message: the readers warn a lot about bad input. */
class SilentHandler : public ZEP::MessageHandler {
public:
	void msg(const std::string &, ZEP::msg_type_t, const char *, int) override {}
};

inline void silenceMessages() {
	static SilentHandler handler;
	ZEP::MessageHandlerRegistry::instance().setMessageHandler(&handler);
}

/*! A private directory of this process for the input files of readers that take a path. */
inline const std::string & workDir() {
	static const std::string dir = [] {
		std::string tmpl = std::string(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp") +
						   "/morvane_fuzz_XXXXXX";
		if (mkdtemp(&tmpl[0]) == nullptr)
			std::abort();
		return tmpl;
	}();
	return dir;
}

/*! Writes the bytes into the file name (inside workDir()) and returns its path. */
inline std::string writeFile(const std::string & name, const std::uint8_t * data, std::size_t size) {
	const std::string path = workDir() + "/" + name;
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
	return path;
}

} // namespace fuzz


extern "C" int LLVMFuzzerInitialize(int *, char ***) {
	fuzz::silenceMessages();
#ifdef FUZZ_QUIET_QT
	qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
#endif
	// created before the first input, so that it is no part of any run
	ZEP::UnitList::instance();
	return 0;
}

#endif // FuzzCommonH
