#include "ZEP_MessageHandlerRegistry.h"

namespace ZEP {

namespace {
// set while the registry lives; lets handler destructors run safely before its creation and after its end
MessageHandlerRegistry * s_registry = nullptr;
}


MessageHandlerRegistry & MessageHandlerRegistry::instance() {
	static MessageHandlerRegistry registry;
	return registry;
}


MessageHandlerRegistry::MessageHandlerRegistry() :
	m_msgHandler(&m_defaultMsgHandler)
{
	s_registry = this;
}


MessageHandlerRegistry::~MessageHandlerRegistry() {
	m_msgHandler = &m_defaultMsgHandler;
	s_registry = nullptr;
}


void MessageHandlerRegistry::setMessageHandler(MessageHandler * handler) {
	m_msgHandler = handler != nullptr ? handler : &m_defaultMsgHandler;
}


void MessageHandlerRegistry::setDefaultMsgHandler() {
	m_msgHandler = &m_defaultMsgHandler;
}


void MessageHandlerRegistry::handlerDestroyed(MessageHandler * handler) {
	if (s_registry != nullptr && s_registry->m_msgHandler == handler)
		s_registry->m_msgHandler = &s_registry->m_defaultMsgHandler;
}

} // namespace ZEP
