/*
 * Passes messages and indentation changes to the handler that the registry returns at the moment
 * of each call.
 */
#include "ZEP_messages.h"

#include "ZEP_MessageHandler.h"
#include "ZEP_MessageHandlerRegistry.h"

namespace ZEP {

void ZEP_Message(const FormatString & text, msg_type_t type, const char * functionId, int verbosity) {
	MessageHandlerRegistry::instance().messageHandler()->msg(text.str(), type, functionId, verbosity);
}


void ZEP_Message(const std::string & text, msg_type_t type, const char * functionId, int verbosity) {
	MessageHandlerRegistry::instance().messageHandler()->msg(text, type, functionId, verbosity);
}


void ZEP_Message(const char * text, msg_type_t type, const char * functionId, int verbosity) {
	// The explicit std::string selects the overload above; a null text becomes an empty message.
	ZEP_Message(std::string(text != nullptr ? text : ""), type, functionId, verbosity);
}


MessageIndentGuard::MessageIndentGuard() {
	// The destructor looks the handler up again, so the same one must stay installed meanwhile.
	++MessageHandlerRegistry::instance().messageHandler()->m_indentLevel;
}


MessageIndentGuard::~MessageIndentGuard() {
	--MessageHandlerRegistry::instance().messageHandler()->m_indentLevel;
}

} // namespace ZEP
