/*
 * Logs an error text on request, before the modal box blocks the caller until the user closes it.
 */
#include "AROGUI_ErrorGuard.h"

#include <QMessageBox>

#include <ZEP_messages.h>

namespace AROGUI {

void reportError(QWidget * parent, const QString & title, const QString & text, bool log) {
	if (log)
		ZEP::ZEP_Message(text.toStdString(), ZEP::MT_ERROR, "[AROGUI::reportError]", 0);
	QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

} // namespace AROGUI
