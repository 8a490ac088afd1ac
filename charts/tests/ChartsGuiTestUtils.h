#ifndef ChartsGuiTestUtilsH
#define ChartsGuiTestUtilsH

// Helpers for the chart library's widget tests (header only).

#include <functional>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "../../base/tests/common/PendingModals.h"

namespace charttest {

/*! Runs action on the next modal widget of type T (message box, dialog) that appears
	within timeoutMs, also above other modal windows; the action must close it. Returns at
	once; the action runs from the event loop of the dialog's exec(). The handler is dropped
	when the test ends or fails fatally: it never acts on the locals of a test that is gone.
*/
template <typename T> void onNextModalOf(std::function<void(T *)> action, int timeoutMs = 10000) {
	testsupport::onNextModalOf<T>(std::move(action), timeoutMs);
}

/*! The same for any modal widget. */
inline void onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 10000) {
	onNextModalOf<QWidget>(action, timeoutMs);
}

/*! Title and text of a message box closed by closeNextMessageBox(). */
struct MessageBoxRecord {
	bool	shown = false;
	QString	title;
	QString	text;
	QMessageBox::Icon icon = QMessageBox::NoIcon;
};

/*! Records and closes the next modal message box; rec must outlive it. */
inline void closeNextMessageBox(MessageBoxRecord & rec) {
	onNextModal([&rec](QWidget * w) {
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			rec.shown = true;
			rec.title = box->windowTitle();
			rec.text = box->text();
			rec.icon = box->icon();
		}
		if (QDialog * d = qobject_cast<QDialog *>(w))
			d->reject();
		else
			w->close();
	});
}

/*! Saves a grab of w as <build>/screenshots/<name>.png; returns the file path. */
inline QString saveScreenshot(QWidget * w, const QString & name) {
	const QString dir = QString(MV_BINARY_DIR) + "/screenshots";
	QDir().mkpath(dir);
	const QString file = dir + "/" + name + ".png";
	w->grab().save(file);
	return file;
}

} // namespace charttest

#endif // ChartsGuiTestUtilsH
