#ifndef FMI2_SupportH
#define FMI2_SupportH

#include <map>
#include <set>
#include <string>

namespace MorvaneFMI2 {

/*! Turns the resource location of fmi2Instantiate, a file URI ("file:///dir",
	"file://localhost/dir" or "file:/dir", percent-encoded), into a local path without
	trailing slash. False with error set for anything else. */
bool resourceUriToPath(const char * uri, std::string & path, std::string & error);

/*! The variables of the model description, as far as the library checks them. */
struct DeclaredVariables {
	std::string						m_guid;
	std::set<unsigned int>			m_realOutputs;
	/*! Inputs with their start values. */
	std::map<unsigned int, double>	m_realInputs;
	/*! States and derivatives. */
	std::set<unsigned int>			m_realLocals;
	/*! Number of state derivatives in the model structure. */
	unsigned int					m_stateCount = 0;
	bool							m_hasResultsRootDir = false;
	unsigned int					m_resultsRootDirReference = 0;
	std::string						m_resultsRootDirStart;
};

/*! Reads the model description file; false with error set when it cannot be read or
	lacks what the library needs. */
bool readModelDescription(const std::string & file, DeclaredVariables & vars, std::string & error);

/*! The host's logger takes the message as printf format, and "#" starts a variable
	reference there: both are escaped. */
std::string loggerText(const std::string & text);

/*! A file name made of the instance name: characters other than letters, digits, '.',
	'-' and '_' become '_'; an empty name or one of dots only becomes "MorvaneFMI2". */
std::string fileNameOf(const std::string & instanceName);

/*! The process keeps one Qt core application from the first instance on: the first call
	creates it unless the host or another FMU's copy of this library has one (the host's
	LC_NUMERIC is kept). It stays until the process ends, also when the library is
	unloaded. Thread-safe within one copy. */
void acquireApplication();

} // namespace MorvaneFMI2

#endif // FMI2_SupportH
