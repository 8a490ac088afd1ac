#include "Pavix_SignalingTextEdit.h"

namespace Pavix {

SignalingTextEdit::SignalingTextEdit(QWidget * parent) :
	QTextEdit(parent)
{
}


void SignalingTextEdit::focusOutEvent(QFocusEvent * event) {
	QTextEdit::focusOutEvent(event);
	emit editingFinished();
}

} // namespace Pavix
