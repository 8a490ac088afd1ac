#ifndef ZEP_MessageHandlerH
#define ZEP_MessageHandlerH

#include <fstream>
#include <memory>
#include <string>

#include "ZEP_messages.h"

namespace ZEP {

/*! Colour number: 0..15 index TERMINAL_CODES, 16..31 select the entry at half the number. */
typedef int ConsoleColor;

/*! ANSI escape sequences of the 16 console colours. */
constexpr const char * TERMINAL_CODES[16] = {
	"\x1b[22;30m",
	"\x1b[22;34m",
	"\x1b[22;32m",
	"\x1b[22;36m",
	"\x1b[22;31m",
	"\x1b[22;35m",
	"\x1b[22;33m",
	"\x1b[22;37m",
	"\x1b[01;30m",
	"\x1b[01;34m",
	"\x1b[01;32m",
	"\x1b[01;36m",
	"\x1b[01;31m",
	"\x1b[01;35m",
	"\x1b[01;33m",
	"\x1b[01;37m"
};

/*! Writes the colour's escape sequence to standard error, then to standard output (no flush).
	Numbers outside 0..31 write nothing. */
void set_console_text_color(ConsoleColor color);
/*! Writes the text to standard output and flushes. */
void printUtf8(const std::string & text);
/*! Writes the text to standard error and flushes. */
void printErrorUtf8(const std::string & text);

/*! Writes messages to the console and, when open, to a log file, filtered by message
	type and verbosity, in a fixed line layout. Warnings, errors and debug messages reach
	an open log file whatever their verbosity; for warnings it chooses only what the
	console shows.
*/
class MessageHandler {
public:
	MessageHandler();
	// The virtual functions are defined here and forward to out-of-line code, so the
	// class has no key function: its vtable then has vague linkage in every shared
	// library carrying the base library, rather than one strong definition in each.
	virtual ~MessageHandler() { release(); }

	MessageHandler(const MessageHandler &) = delete;
	MessageHandler & operator=(const MessageHandler &) = delete;

	/*! Writes one message. functionId may be null. */
	virtual void msg(const std::string & message, msg_type_t type, const char * functionId, int verbosity) {
		writeMessage(message, type, functionId, verbosity);
	}

	/*! Opens the log file (closing an open one first). With append, a "continued" marker is
		written first; without, the file is emptied. Every write goes to the file's end. An empty name or log-file level 0 opens nothing and returns true.
		Returns false with errorText set when the file cannot be opened. */
	virtual bool openLogFile(const std::string & file, bool append, std::string & errorText) {
		return openLog(file, append, errorText);
	}

	/*! Closes and deletes the log file stream; nothing when none is open. */
	void closeLogFile();

	void setConsoleVerbosityLevel(int level) { m_verbosityLevelConsole = level; }
	void setLogfileVerbosityLevel(int level) { m_verbosityLevelLogfile = level; }
	int consoleVerbosityLevel() const { return m_verbosityLevelConsole; }
	int logfileVerbosityLevel() const { return m_verbosityLevelLogfile; }

	/*! strftime notation; an empty text switches time stamps off. */
	void setTimeStampFormat(const std::string & fmt) { m_timeStampFormat = fmt; }
	const std::string & timeStampFormat() const { return m_timeStampFormat; }

	/*! The console needs no set-up on this platform. */
	void setupUtf8Console() {}

	bool hasLogFile() const { return m_logfile != nullptr; }

	/*! Indentation level of written lines (two blanks per level). */
	int m_indentLevel = 0;

private:
	/*! The built-in handler's msg(). */
	void writeMessage(const std::string & message, msg_type_t type, const char * functionId, int verbosity);
	/*! The built-in handler's openLogFile(). */
	bool openLog(const std::string & file, bool append, std::string & errorText);
	/*! Closes the log and detaches the handler from the registry. */
	void release();

	int				m_functionIdWidth = 40;
	int				m_verbosityLevelConsole = 4;
	int				m_verbosityLevelLogfile = 2;
	std::unique_ptr<std::ofstream>	m_logfile;
	std::string		m_timeStampFormat = "%Y-%m-%d %H:%M:%S";
};

} // namespace ZEP

#endif // ZEP_MessageHandlerH
