#ifndef Pavix_NotificationH
#define Pavix_NotificationH

#include <ZEP_NotificationHandler.h>

namespace Pavix {

/*! Progress of printing: notify(double) receives the done fraction between 0 and 1. */
class Notification : public ZEP::NotificationHandler {
public:
	using ZEP::NotificationHandler::notify;
	void notify() override {}
};

} // namespace Pavix

#endif // Pavix_NotificationH
