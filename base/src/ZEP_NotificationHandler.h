#ifndef ZEP_NotificationHandlerH
#define ZEP_NotificationHandlerH

namespace ZEP {

/*! Progress callback of long computations. The receiver implements notify();
	what the number of notify(double) means is up to the caller.
*/
class NotificationHandler {
public:
	virtual ~NotificationHandler() {}
	virtual void notify() = 0;
	virtual void notify(double /*value*/) { notify(); }
	virtual void notify(double /*value*/, const char * /*text*/) { notify(); }
};

} // namespace ZEP

#endif // ZEP_NotificationHandlerH
