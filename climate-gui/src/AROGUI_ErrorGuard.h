#ifndef AROGUI_ErrorGuardH
#define AROGUI_ErrorGuardH

#include <exception>

#include <QString>

#include <ZEP_Exception.h>

class QWidget;

namespace AROGUI {

/*! Shows the error in a critical message box (parent may be null); with log set it is
	also written to the log. */
void reportError(QWidget * parent, const QString & title, const QString & text, bool log = true);

/*! Runs f and catches everything it throws: the error is logged and shown in a critical
	box with the given title, so that no exception leaves a slot into the event loop.
	False when f threw.
*/
template <typename F>
bool runGuarded(QWidget * parent, const QString & title, F && f) {
	try {
		f();
		return true;
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		reportError(parent, title, QString::fromStdString(ex.what()), false);
	}
	catch (std::exception & ex) {
		reportError(parent, title, QString::fromLocal8Bit(ex.what()));
	}
	catch (...) {
		reportError(parent, title, QStringLiteral("Unknown error."));
	}
	return false;
}

} // namespace AROGUI

#endif // AROGUI_ErrorGuardH
