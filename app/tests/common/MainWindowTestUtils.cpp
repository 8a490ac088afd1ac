/*
 * Drives the main window from tests: opens it, presses shortcuts, answers the modal widgets it
 * raises and prepares projects and construction types. A modal widget usually blocks the action
 * that opened it, so its answer has to be arranged beforehand, either for the next widget or
 * through the polling timer of modalsDuring(). pressCtrl() and closeDiscarding() build on that
 * timer. An answer must close its widget, or the blocked action does not return.
 */
#include "MainWindowTestUtils.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QPointer>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <MV_Constants.h>
#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "ConstructionDBWidget.h"
#include "ModalScript.h"
#include "RoomModelDialog.h"

namespace mainwindowtest {

QString readFile(const QString & path) {
	QFile f(path);
	// An unreadable file gives a null string, which isEmpty() does not tell apart from an empty
	// file.
	return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}


QByteArray fileHash(const QString & path) {
	QFile f(path);
	// An unreadable file gives an empty array, while an empty file still has a 32-byte hash. Two
	// missing files therefore compare equal.
	return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}


void clearSettings() {
	QSettings s(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	s.remove("LastOpenedProject");
	s.remove("OutputAutomaticSave");
	s.sync();
}


std::unique_ptr<RoomModelDialog> openWindow(int waitMs) {
	std::unique_ptr<RoomModelDialog> w(new RoomModelDialog);
	QElapsedTimer t;
	t.start();
	// The window shows itself from the event loop, so events are processed until it is visible or
	// the time is up. It is returned in both cases, and the caller has to check isVisible().
	while (!w->isVisible() && t.elapsed() < waitMs)
		QApplication::processEvents(QEventLoop::AllEvents, 20);
	// the initial sizing follows from the event loop
	apptest::processPendingEvents();
	return w;
}


void clickBoxButton(QWidget * w, QMessageBox::StandardButton button) {
	QMessageBox * box = qobject_cast<QMessageBox *>(w);
	// A message box that lacks the button falls through to the dialog branch and is rejected, like
	// any other dialog; only a widget that is no dialog gets close().
	QAbstractButton * b = box != nullptr ? box->button(button) : nullptr;
	if (b != nullptr)
		b->click();
	else if (QDialog * dlg = qobject_cast<QDialog *>(w))
		dlg->reject();
	else
		w->close();
}


std::shared_ptr<SeenBox> closeNextBox(QMessageBox::StandardButton button) {
	// The callback runs after this function has returned, so it shares ownership of the record.
	// Title and text stay empty until the box has come.
	auto seen = std::make_shared<SeenBox>();
	apptest::onNextModalOf<QMessageBox>([seen, button](QMessageBox * box) {
		seen->title = box->windowTitle();
		seen->text = box->text();
		clickBoxButton(box, button);
	});
	return seen;
}


void answerFileDialog(const QString & path) {
	apptest::onNextModalOf<QFileDialog>([path](QFileDialog * fd) { apptest::typeIntoFileDialog(fd, path); });
}


std::function<void(QWidget *)> answerWith(const QString & path, QMessageBox::StandardButton button) {
	return [path, button](QWidget * w) {
		if (QFileDialog * fd = qobject_cast<QFileDialog *>(w))
			apptest::typeIntoFileDialog(fd, path);
		else
			clickBoxButton(w, button);
	};
}


QAbstractButton * buttonWithText(QWidget * parent, const QString & text) {
	for (QAbstractButton * b : parent->findChildren<QAbstractButton *>())
		if (b->text() == text)
			return b;
	return nullptr;
}


QString writeDemoProject(const QString & path, MV::Database & db, double days,
						 const std::function<void(MV::Room &)> & prepare)
{
	MV::Room room;
	// The end time is in seconds: days = 2 gives 172800. With 0 the room keeps its own end time.
	if (days > 0)
		room.m_simulationEndTime = days * 86400;
	if (prepare)
		prepare(room);
	QString err;
	EXPECT_TRUE(room.writeProjectFile(path, &db, err)) << err.toStdString();
	return path;
}


unsigned int giveFirstConstructionAnOwnType(RoomModelDialog & w) {
	// Works on a copy so that the original type stays unchanged. The room must have at least one
	// construction.
	MV::ConstructionType copy = *w.m_db->constructionById(w.m_room->m_constructions[0].m_constructionId);
	copy.setNameString("en:Wall of our own");
	copy.m_builtin = false;
	const unsigned int id = w.m_db->addConstructionType(copy, 0);
	w.m_room->m_constructions[0].m_constructionId = id;
	w.m_constructionDBWidget->updateFromDatabase();
	return id;
}


QTableView * selectConstructionType(RoomModelDialog & w, unsigned int id) {
	QTableView * types = w.m_constructionDBWidget->findChild<QTableView *>("tableView");
	if (types == nullptr)
		return nullptr;
	// Rows are found by the id stored under Qt::UserRole, so sorting does not matter. An id that
	// is not listed leaves the current row as it was.
	for (int r = 0; r < types->model()->rowCount(); ++r)
		if (types->model()->index(r, 0).data(Qt::UserRole).toUInt() == id)
			types->selectionModel()->setCurrentIndex(types->model()->index(r, 0),
				QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	return types;
}


std::vector<SeenModal> modalsDuring(const std::function<void()> & action, const std::function<void(QWidget *)> & answer) {
	std::vector<SeenModal> seen;
	QTimer timer;
	timer.setInterval(20);
	QWidget * handled = nullptr;
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QWidget * w = QApplication::activeModalWidget();
		// the answer may open the next modal widget from within this call
		if (w == nullptr || w == handled || !w->isVisible())
			return;
		handled = w;
		// Title and text are read before the answer runs, since closing the widget may destroy it.
		SeenModal m;
		m.className = w->metaObject()->className();
		m.title = w->windowTitle();
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			m.text = box->text();
			m.icon = box->icon();
		}
		seen.push_back(m);
		if (answer)
			answer(w);
		else
			clickBoxButton(w, QMessageBox::Cancel);
		// Forgetting the pointer lets a later widget be handled even if it is created at the same
		// address.
		handled = nullptr;
	});
	timer.start();
	// The timer fires only while action runs an event loop, as a modal exec() does. An action
	// whose dialogs come later has to wait for them itself, because nothing is answered after the
	// stop.
	action();
	timer.stop();
	return seen;
}


std::vector<SeenModal> pressCtrl(QWidget & window, QWidget * focus, Qt::Key key,
								 const std::function<void(QWidget *)> & answer, Qt::KeyboardModifiers further) {
	const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | further;
	// a closed dialog leaves no window active on the offscreen platform
	window.activateWindow();
	QApplication::setActiveWindow(&window);
	EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
	focus->setFocus();
	EXPECT_EQ(QApplication::focusWidget(), focus);
	// Without the focus the key would reach some other widget, so nothing is pressed.
	if (QApplication::focusWidget() != focus)
		return std::vector<SeenModal>();
	// a button clicks after its press animation, from the event loop; an action's shortcut
	// acts at once
	const QKeySequence pressed(static_cast<int>(modifiers) | key);
	// Collected before the key press, because the click may delete buttons; a QPointer then
	// becomes null and is skipped in busy().
	std::vector<QPointer<QAbstractButton> > buttons;
	for (QAbstractButton * b : window.findChildren<QAbstractButton *>())
		if (b->shortcut() == pressed)
			buttons.push_back(b);
	auto busy = [&buttons]() {
		for (const QPointer<QAbstractButton> & b : buttons)
			if (b != nullptr && b->isDown())
				return true;
		return QApplication::activeModalWidget() != nullptr;
	};
	return modalsDuring([&]() {
		QTest::keyClick(QApplication::focusWidget(), key, modifiers);
		// the dialogs that the click opens are answered while it runs
		QElapsedTimer clock;
		clock.start();
		// Waits inside the action, so modalsDuring() still answers dialogs that open after the
		// animation; the limit of 10 s keeps a stuck dialog from hanging the test here.
		while (busy() && clock.elapsed() < 10000)
			QTest::qWait(10);
		EXPECT_FALSE(busy()) << pressed.toString().toStdString()
							 << ": still clicking or a dialog open after 10 s";
	}, answer);
}


bool closeDiscarding(QWidget & window) {
	bool closed = false;
	// File dialogs would get an empty path and thus be cancelled. closed stays false when the
	// window refuses to close.
	modalsDuring([&]() { closed = window.close(); }, answerWith(QString(), QMessageBox::Discard));
	return closed;
}

} // namespace mainwindowtest
