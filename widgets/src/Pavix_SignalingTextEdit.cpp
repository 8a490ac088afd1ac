/*
 * Runs each shortcut key through actionForKey() twice: event() claims it at the override stage,
 * then keyPressEvent() triggers the action. Both need the same match, or a claimed key would end
 * up as ordinary text input.
 */
#include "Pavix_SignalingTextEdit.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

namespace Pavix {

SignalingTextEdit::SignalingTextEdit(QWidget * parent) :
	QTextEdit(parent)
{
}


bool SignalingTextEdit::event(QEvent * event) {
	// accepting the override keeps the key away from the shortcut map; it then comes as a key press
	if (event->type() == QEvent::ShortcutOverride && actionForKey(static_cast<QKeyEvent *>(event)) != nullptr) {
		event->accept();
		return true;
	}
	return QTextEdit::event(event);
}


void SignalingTextEdit::focusOutEvent(QFocusEvent * event) {
	QTextEdit::focusOutEvent(event);
	// Sent for every focus loss, whether or not the text changed.
	emit editingFinished();
}


void SignalingTextEdit::keyPressEvent(QKeyEvent * event) {
	if (QAction * a = actionForKey(event)) {
		// A held key is swallowed even when the action does not repeat.
		if (!event->isAutoRepeat() || a->autoRepeat())
			a->trigger();
		event->accept();
		return;
	}
	QTextEdit::keyPressEvent(event);
}


QAction * SignalingTextEdit::actionForKey(const QKeyEvent * event) const {
	const int key = event->key();
	if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Control || key == Qt::Key_Shift
		|| key == Qt::Key_Alt || key == Qt::Key_Meta)
		return nullptr;
	// Without the keypad flag, keypad keys match shortcuts too.
	const QKeySequence pressed(key | int(event->modifiers() & ~Qt::KeypadModifier));
	const QList<QAction *> own = actions();
	for (QAction * a : own) {
		if (!a->isEnabled())
			continue;
		for (const QKeySequence & s : a->shortcuts())
			if (s == pressed)
				return a;
	}
	return nullptr;
}

} // namespace Pavix
