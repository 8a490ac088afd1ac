/*
 * Formats messages and sends them to the console and to an optional log file. A handler's msg()
 * and openLogFile() forward to writeMessage() and openLog(), which share the log stream and the
 * two verbosity levels. writeMessage() drops what neither target wants, builds the prefix for the
 * log, then lets the message type decide layout, colour and stream. Destruction closes the log and
 * tells the registry, which falls back to its built-in handler if this one was current.
 */
#include "ZEP_MessageHandler.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_FileUtils.h"
#include "ZEP_MessageHandlerRegistry.h"
#include "ZEP_Path.h"

namespace ZEP {

void set_console_text_color(ConsoleColor color) {
	if (color < 0 || color > 31)
		return;
	// Numbers 16 to 31 map in pairs onto the bright entries 8 to 15; 30 and 31 both give 15.
	int idx = color <= 15 ? color : color / 2;
	// Errors go to one stream and the other messages to the other, so both must receive the
	// colour.
	std::cerr << TERMINAL_CODES[idx];
	std::cout << TERMINAL_CODES[idx];
}


void printUtf8(const std::string & text) {
	std::cout << text << std::flush;
}


void printErrorUtf8(const std::string & text) {
	std::cerr << text << std::flush;
}


MessageHandler::MessageHandler() {
	set_console_text_color(7);
}


void MessageHandler::release() {
	closeLogFile();
	MessageHandlerRegistry::handlerDestroyed(this);
}


void MessageHandler::writeMessage(const std::string & message, msg_type_t type, const char * functionId,
								  int verbosity)
{
	// warnings, like errors, are kept in the log whatever their verbosity, which then only
	// chooses what the console shows: what went wrong can always be looked up
	const bool logAlways = type == MT_WARNING || type == MT_ERROR || type == MT_DEBUG;
	// Leaves before any time stamp or prefix is built when neither target would take the message.
	if (!logAlways && m_verbosityLevelLogfile < verbosity && m_verbosityLevelConsole < verbosity)
		return;

	std::string stamp;
	if (!m_timeStampFormat.empty()) {
		std::time_t t = std::time(nullptr);
		std::tm tmLocal;
		localtime_r(&t, &tmLocal);
		std::vector<char> buf(m_timeStampFormat.size() + 500);
		// strftime returns 0 when the text does not fit, in which case the stamp is just the tab.
		std::size_t len = std::strftime(buf.data(), buf.size(), m_timeStampFormat.c_str(), &tmLocal);
		stamp.assign(buf.data(), len);
		stamp += '\t';
	}

	const char * label = "";
	switch (type) {
		case MT_PROGRESS	: label = "[Progress]\t"; break;
		case MT_WARNING		: label = "[Warning ]\t"; break;
		case MT_ERROR		: label = "[Error   ]\t"; break;
		case MT_DEBUG		: label = "[Debug   ]\t"; break;
		default: break;
	}

	std::string column = functionId != nullptr ? functionId : "";
	// Pads short ids to a common column; longer ones are not cut and push the text to the right.
	if (column.size() < static_cast<std::size_t>(m_functionIdWidth))
		column.append(static_cast<std::size_t>(m_functionIdWidth) - column.size(), ' ');
	column += '\t';

	std::string indent;
	if (m_indentLevel > 0)
		indent.assign(static_cast<std::size_t>(m_indentLevel) * 2, ' ');

	const std::string prefix = stamp + label + column + indent;

	// every line of a multi-line message carries the full prefix in the log
	std::string body;
	body.reserve(message.size());
	for (std::size_t i = 0; i < message.size(); ++i) {
		body += message[i];
		// A trailing line break gets no prefix, so "a\nb\n" becomes "a\n", prefix, "b\n" without a
		// dangling prefix at the end.
		if (message[i] == '\n' && i + 1 < message.size())
			body += prefix;
	}

	// Progress and continued messages of verbosity 0 stay out of the log, though the console can
	// still show them.
	const bool toLog = m_logfile != nullptr
		&& (logAlways || (verbosity != 0 && m_verbosityLevelLogfile >= verbosity));
	const bool toConsole = m_verbosityLevelConsole >= verbosity;

	switch (type) {
		// No line break is added for progress messages, so the caller can extend the line with
		// MT_CONTINUED, which is written without prefix or indentation.
		case MT_PROGRESS :
			if (toLog)
				*m_logfile << prefix << body;
			if (toConsole)
				printUtf8(indent + message);
			break;

		case MT_CONTINUED :
			if (toLog)
				*m_logfile << message;
			if (toConsole)
				printUtf8(message);
			break;

		case MT_WARNING :
			if (toLog) {
				*m_logfile << prefix << body << '\n';
				m_logfile->flush();
			}
			if (toConsole) {
				set_console_text_color(14);
				printUtf8(indent + message + '\n');
				set_console_text_color(7);
			}
			break;

		case MT_ERROR :
		case MT_DEBUG :
			// Errors and debug messages do not look at toConsole: they appear at any console
			// level.
			if (m_logfile != nullptr) {
				*m_logfile << prefix << body << '\n';
				m_logfile->flush();
			}
			if (type == MT_ERROR) {
				set_console_text_color(12);
				printErrorUtf8(indent + message + '\n');
			}
			else {
				set_console_text_color(13);
				printUtf8(indent + message + '\n');
			}
			set_console_text_color(7);
			break;

		default:
			break;
	}

	if (m_logfile != nullptr)
		m_logfile->flush();
}


bool MessageHandler::openLog(const std::string & file, bool append, std::string & errorText) {
	// Closing comes first, so even a call that opens nothing ends the previous log.
	closeLogFile();
	if (file.empty() || m_verbosityLevelLogfile == 0)
		return true;

	try {
		const Path logPath(file);
		if (append) {
			m_logfile = create_ofstream(logPath, std::ios_base::app);
			if (m_logfile->good()) {
				*m_logfile << "\n----------- continued -------------\n" << '\n';
				m_logfile->flush();
			}
		}
		else {
			// emptied, then written at its end like an appended one: what another program
			// appends meanwhile is not overwritten
			m_logfile = create_ofstream(logPath, std::ios_base::trunc);
			if (m_logfile->good()) {
				m_logfile->close();
				m_logfile = create_ofstream(logPath, std::ios_base::app);
			}
		}
	}
	catch (Exception &) {
		// a name the path type refuses cannot be opened either
		m_logfile.reset();
	}

	// Covers both failures: a refused name leaves no stream, an unopenable file leaves one in a
	// failed state.
	if (m_logfile == nullptr || !m_logfile->good()) {
		closeLogFile();
		errorText = "Cannot open/create logfile '" + file + "'.";
		return false;
	}
	return true;
}


void MessageHandler::closeLogFile() {
	if (m_logfile == nullptr)
		return;
	m_logfile->close();
	m_logfile.reset();
}

} // namespace ZEP
