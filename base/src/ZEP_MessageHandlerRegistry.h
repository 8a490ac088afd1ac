#ifndef ZEP_MessageHandlerRegistryH
#define ZEP_MessageHandlerRegistryH

#include "ZEP_MessageHandler.h"

namespace ZEP {

/*! The process-wide owner of the current message handler. Its built-in handler is
	current unless another one is installed; the registry does not own installed ones.
*/
class MessageHandlerRegistry {
public:
	/*! The single registry, created on first use. */
	static MessageHandlerRegistry & instance();

	/*! The current handler. */
	MessageHandler * messageHandler() { return m_msgHandler; }
	/*! Makes the given handler current (not owned); null selects the built-in handler. */
	void setMessageHandler(MessageHandler * handler);
	/*! Makes the built-in handler current again. */
	void setDefaultMsgHandler();

	/*! Called by a handler's destructor, so the registry never points to a destroyed handler. */
	static void handlerDestroyed(MessageHandler * handler);

	MessageHandlerRegistry(const MessageHandlerRegistry &) = delete;
	MessageHandlerRegistry & operator=(const MessageHandlerRegistry &) = delete;

private:
	MessageHandlerRegistry();
	~MessageHandlerRegistry();

	MessageHandler		m_defaultMsgHandler;
	MessageHandler		*m_msgHandler;
};

} // namespace ZEP

#endif // ZEP_MessageHandlerRegistryH
