/*
 * Writes debug lines to the file given to open(), and silently drops them while none is open.
 */
#include "Pavix_Logger.h"

namespace Pavix {

Logger & Logger::instance() {
	static Logger logger;
	return logger;
}


bool Logger::open(const std::string & path) {
	if (m_stream.is_open())
		return false;
	m_stream.open(path, std::ios::out | std::ios::trunc);
	m_active = m_stream.is_open();
	return m_active;
}


void Logger::close() {
	if (m_stream.is_open())
		m_stream.close();
	m_stream.clear();
	m_active = false;
}


void Logger::writeLine(const std::string & line) {
	if (!m_active)
		return;
	// Flushing each line keeps the last ones readable after a crash.
	m_stream << line << std::endl;
}

} // namespace Pavix
