#ifndef ZEP_messagesH
#define ZEP_messagesH

#include <string>

#include "ZEP_FormatString.h"

namespace ZEP {

/*! Kind of a message. */
enum msg_type_t {
	MT_PROGRESS		= 0,
	MT_CONTINUED	= 1,
	MT_WARNING		= 2,
	MT_ERROR		= 3,
	MT_DEBUG		= 4
};

/*! Sends a message to the current message handler. */
void ZEP_Message(const FormatString & text, msg_type_t type, const char * functionId, int verbosity);
/*! The same with a ready text. */
void ZEP_Message(const std::string & text, msg_type_t type, const char * functionId, int verbosity);
/*! Literal texts would otherwise be ambiguous between text and format string. */
void ZEP_Message(const char * text, msg_type_t type, const char * functionId, int verbosity);

/*! Indents the messages of the current handler by one level while it lives. */
class MessageIndentGuard {
public:
	MessageIndentGuard();
	~MessageIndentGuard();
	MessageIndentGuard(const MessageIndentGuard &) = delete;
	MessageIndentGuard & operator=(const MessageIndentGuard &) = delete;
};

} // namespace ZEP

#endif // ZEP_messagesH
