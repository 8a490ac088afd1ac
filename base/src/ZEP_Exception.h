#ifndef ZEP_ExceptionH
#define ZEP_ExceptionH

#include <exception>
#include <list>
#include <string>

#include "ZEP_FormatString.h"

namespace ZEP {

/*! The exception type of our own code. It carries a stack of messages, the root
	cause first and the outermost context last: a caller that can say more catches
	and throws a new exception made of the caught one plus its own message.
*/
class Exception : public std::exception {
public:
	/*! One entry of the message stack. */
	struct MsgInfo {
		MsgInfo() = default;
		MsgInfo(const std::string & w, const std::string & l) : what(w), location(l) {}
		std::string what;
		std::string location;
	};

	Exception() = default;
	Exception(const std::string & message, const std::string & location);
	Exception(const FormatString & message, const std::string & location);
	/*! Takes a standard exception into the stack: its what() text, then the message. */
	Exception(const std::exception & cause, const FormatString & message, const std::string & location);
	Exception(const Exception & previous, const FormatString & message, const std::string & location);
	Exception(const Exception & previous, const std::string & message, const std::string & location);
	/*! Literal messages would otherwise be ambiguous between text and format string. */
	Exception(const char * message, const std::string & location);
	Exception(const Exception & previous, const char * message, const std::string & location);

	// The virtual functions are defined here, so the class has no key function: its
	// vtable then has vague linkage in every shared library carrying the base library,
	// rather than one strong definition in each.
	~Exception() noexcept override {}

	/*! Message of the newest entry; empty text for an empty stack. */
	const char * what() const noexcept override { return m_msgStack.empty() ? "" : m_msgStack.back().what.c_str(); }
	/*! Location of the newest entry; empty text for an empty stack. */
	const char * location() const;
	/*! All messages, oldest first, joined by " \n". */
	std::string msgStack() const;
	/*! Sends every entry, oldest first, as error message to the current message handler. */
	void writeMsgStackToError() const;

	const std::list<MsgInfo> & messages() const { return m_msgStack; }

private:
	std::list<MsgInfo>	m_msgStack;
};

} // namespace ZEP

#endif // ZEP_ExceptionH
