#ifndef Pavix_LoggerH
#define Pavix_LoggerH

#include <fstream>
#include <string>

namespace Pavix {

/*! Process-wide debug log of the report layout (GUI thread only). */
class Logger {
public:
	static Logger & instance();

	/*! Opens (truncates) the file; fails and keeps the old file while one is open. */
	bool open(const std::string & path);
	void close();
	bool active() const { return m_active; }
	/*! Writes one line and flushes, when active. */
	void writeLine(const std::string & line);

private:
	Logger() = default;
	Logger(const Logger &) = delete;
	Logger & operator=(const Logger &) = delete;

	bool			m_active = false;
	std::ofstream	m_stream;
};

} // namespace Pavix

#endif // Pavix_LoggerH
