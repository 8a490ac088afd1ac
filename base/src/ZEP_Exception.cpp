/*
 * Builds and reports the message stack of an exception. Constructors append at the back, and those
 * taking an earlier Exception copy its stack first, so the root cause stays in front and the
 * newest context is what location() returns. The whole stack can be joined into one text or sent
 * to the message handler.
 */
#include "ZEP_Exception.h"

#include "ZEP_MessageHandler.h"
#include "ZEP_MessageHandlerRegistry.h"
#include "ZEP_messages.h"

namespace ZEP {

Exception::Exception(const std::string & message, const std::string & location) {
	m_msgStack.emplace_back(message, location);
}


Exception::Exception(const char * message, const std::string & location) {
	// A null pointer becomes an empty text, as std::string must not be built from null.
	m_msgStack.emplace_back(std::string(message != nullptr ? message : ""), location);
}


Exception::Exception(const FormatString & message, const std::string & location) {
	m_msgStack.emplace_back(message.str(), location);
}


Exception::Exception(const std::exception & cause, const FormatString & message, const std::string & location) {
	// A standard exception carries no location, so both entries get the one of the catching code.
	m_msgStack.emplace_back(std::string(cause.what()), location);
	m_msgStack.emplace_back(message.str(), location);
}


Exception::Exception(const Exception & previous, const FormatString & message, const std::string & location) :
	m_msgStack(previous.m_msgStack)
{
	m_msgStack.emplace_back(message.str(), location);
}


Exception::Exception(const Exception & previous, const std::string & message, const std::string & location) :
	m_msgStack(previous.m_msgStack)
{
	m_msgStack.emplace_back(message, location);
}


Exception::Exception(const Exception & previous, const char * message, const std::string & location) :
	m_msgStack(previous.m_msgStack)
{
	m_msgStack.emplace_back(std::string(message != nullptr ? message : ""), location);
}


const char * Exception::location() const {
	// back() on an empty list is undefined, and a default-constructed exception has no entries.
	if (m_msgStack.empty())
		return "";
	return m_msgStack.back().location.c_str();
}


std::string Exception::msgStack() const {
	std::string res;
	for (auto it = m_msgStack.begin(); it != m_msgStack.end(); ++it) {
		// No separator before the first entry: "A" and "B" give "A \nB".
		if (it != m_msgStack.begin())
			res += " \n";
		res += it->what;
	}
	return res;
}


void Exception::writeMsgStackToError() const {
	MessageHandler * handler = MessageHandlerRegistry::instance().messageHandler();
	// Entries go out one by one instead of as the joined text, so that each keeps its own
	// location.
	for (const MsgInfo & m : m_msgStack)
		handler->msg(m.what, MT_ERROR, m.location.c_str(), 1);
}

} // namespace ZEP
