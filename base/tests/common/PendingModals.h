#ifndef PendingModalsH
#define PendingModalsH

// Handlers of the next modal widget (a message box, a dialog) that belong to the test that set
// them up. A handler waits on a timer until its widget comes; a box that never comes, because
// a check failed first, must not leave the handler waiting for the next test's box with
// references to locals that are gone. So the timers are owned here, and a listener drops them
// when their test ends, whatever its outcome; a fatal failure drops them at once, as the test
// returns and its locals go, and until the test ends every modal widget that comes is closed
// instead of waiting for an answer that will not come.

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include "RegisteredListener.h"

namespace testsupport {

class PendingModals {
public:
	static PendingModals & instance() {
		static PendingModals modals;
		return modals;
	}

	/*! The parent of a handler's timer: it lives until it deletes itself or its test ends. */
	QObject * owner() {
		if (m_owner == nullptr)
			m_owner.reset(new QObject);
		return m_owner.get();
	}

	/*! A fatal failure: no handler runs any more, and the modal widgets that come are closed.
		A handler may be running (it failed): its timer is only stopped, and goes at the end. */
	void fatalFailure() {
		if (m_owner != nullptr) {
			for (QTimer * t : m_owner->findChildren<QTimer *>())
				t->stop();
			m_dropped.push_back(std::move(m_owner));
		}
		if (m_closer == nullptr) {
			m_closer.reset(new QTimer);
			m_closer->setInterval(20);
			QObject::connect(m_closer.get(), &QTimer::timeout, []() {
				QWidget * w = QApplication::activeModalWidget();
				if (w == nullptr || !w->isVisible())
					return;
				if (QDialog * dialog = qobject_cast<QDialog *>(w))
					dialog->reject();
				else
					w->close();
			});
			m_closer->start();
		}
	}

	/*! The test ended: its handlers and the closer go. */
	void testEnded() {
		m_closer.reset();
		m_dropped.clear();
		m_owner.reset();
	}

private:
	PendingModals() = default;

	std::unique_ptr<QObject>				m_owner;
	std::vector<std::unique_ptr<QObject> >	m_dropped;
	std::unique_ptr<QTimer>					m_closer;
};


/*! Drops the handlers of a test when it ends or fails fatally. Register it from the program's
	environment once the application object exists, and drop it before the object goes:
	m_modals.reset(new testsupport::RegisteredListener<testsupport::DropPendingModals>); */
class DropPendingModals : public testing::EmptyTestEventListener {
public:
	~DropPendingModals() override { PendingModals::instance().testEnded(); }
	void OnTestStart(const testing::TestInfo &) override { m_inTest = true; }
	// gtest holds its lock while it reports a result: asking it for the current test would hang
	void OnTestPartResult(const testing::TestPartResult & result) override {
		if (m_inTest && result.fatally_failed())
			PendingModals::instance().fatalFailure();
	}
	void OnTestEnd(const testing::TestInfo &) override {
		m_inTest = false;
		PendingModals::instance().testEnded();
	}
private:
	bool m_inTest = false;
};


/*! Runs action on the next modal widget of type T that appears within timeoutMs (also above
	other modal windows; while one of another type is in front it waits); the action must close
	it. Returns at once; the action runs from the event loop of the widget's exec(). The handler
	is dropped when the test ends or fails fatally, so it never acts on the locals of a test
	that is gone. */
template <typename T>
void onNextModalOf(std::function<void(T *)> action, int timeoutMs = 10000) {
	QTimer * timer = new QTimer(PendingModals::instance().owner());
	QElapsedTimer clock;
	clock.start();
	timer->setInterval(20);
	QObject::connect(timer, &QTimer::timeout, [timer, clock, action, timeoutMs]() {
		T * w = qobject_cast<T *>(QApplication::activeModalWidget());
		if (w != nullptr || clock.elapsed() > timeoutMs) {
			timer->stop();
			timer->deleteLater();
			if (w != nullptr)
				action(w);
		}
	});
	timer->start();
}

/*! Runs action once after ms from the event loop (a handler of a modal widget that opens
	at once), unless its test ends or fails fatally first. */
inline void runLater(int ms, std::function<void()> action) {
	QTimer * timer = new QTimer(PendingModals::instance().owner());
	timer->setSingleShot(true);
	QObject::connect(timer, &QTimer::timeout, [timer, action]() {
		timer->deleteLater();
		action();
	});
	timer->start(ms);
}

} // namespace testsupport

#endif // PendingModalsH
