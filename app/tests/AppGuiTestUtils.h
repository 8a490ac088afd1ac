#ifndef AppGuiTestUtilsH
#define AppGuiTestUtilsH

// Shared set-up of the application's widget tests (header only): a QApplication with a font and
// a style of its own; for every test a fresh temporary HOME (which holds its temporary folder
// and user data folder) and isolated settings, the C locale without group separators and
// English texts, a URL handler that records instead of starting a browser; a helper that acts
// on the next modal dialog (its handler dropped when the test ends), a wait for a condition,
// focus passing through a widget, the bytes of a file, scopes of locale and language, and
// screenshots into the build folder.

#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

#include <MV_Constants.h>

#include "common/UrlRecorder.h"

#include "../../base/tests/common/PendingModals.h"
#include "../../base/tests/common/PerTestHome.h"
#include "../../base/tests/common/RegisteredListener.h"
#include "../../base/tests/common/TestRuntimeDir.h"

inline void PrintTo(const QString & s, std::ostream * os) { *os << '"' << s.toStdString() << '"'; }

namespace apptest {

/*! Makes DejaVu Sans at pointSize (of the package fonts-dejavu-core, which scripts/deps
	installs) the application's font, and Fusion its style, so that what the tests measure
	does not depend on the fonts and the desktop of the machine. */
inline void useTestFont(int pointSize) {
	const char * const file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
	const int id = QFontDatabase::addApplicationFont(file);
	ASSERT_GE(id, 0) << "cannot load " << file << " (package fonts-dejavu-core)";
	const QStringList families = QFontDatabase::applicationFontFamilies(id);
	ASSERT_FALSE(families.isEmpty());
	QApplication::setStyle("Fusion");
	QApplication::setFont(QFont(families.first(), pointSize));
	ASSERT_EQ(QFontInfo(QApplication::font()).family(), families.first());
}

/*! Process-wide set-up for the application's widget tests, and a HOME of its own for each
	test (see PerTestHome). Register it with
	static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);
*/
class GuiEnvironment : public testing::Environment {
public:
	void SetUp() override {
		machineTempPath() = QDir::tempPath();
		m_home.reset(new QTemporaryDir);
		ASSERT_TRUE(m_home->isValid());
		qputenv("HOME", QFile::encodeName(m_home->path()));
		qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + "/.config"));
		qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path() + "/.local/share"));
		ASSERT_TRUE(testsupport::useRuntimeDirBelow(m_home->path()));
		// the exports make their staging folders there and sweep those of ended programs: in
		// the machine's temporary folder they would remove what no test made
		programTempPath() = m_home->path() + "/tmp";
		ASSERT_TRUE(QDir().mkpath(programTempPath()));
		qputenv("TMPDIR", QFile::encodeName(programTempPath()));
		qputenv("TZ", "UTC");
		if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
			qputenv("QT_QPA_PLATFORM", "offscreen");
		QStandardPaths::setTestModeEnabled(true);
		static int argc = 1;
		static char name[] = "app_gui_test";
		static char * argv[] = {name, nullptr};
		if (QCoreApplication::instance() == nullptr)
			m_app.reset(new QApplication(argc, argv));
		Pavix::Directories::appname = "Morvane";
		Pavix::Directories::devdir = "MorvaneApp";
		Pavix::LanguageHandler::setup(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME, "Morvane");
		// the size Qt gives a plain X11 session
		useTestFont(9);
		startOfATest();
		QDesktopServices::setUrlHandler("http", &urls(), "openUrl");
		QDesktopServices::setUrlHandler("https", &urls(), "openUrl");
		QDesktopServices::setUrlHandler("mailto", &urls(), "openUrl");
		QDesktopServices::setUrlHandler("file", &urls(), "openUrl");
		m_perTestHome.reset(new testsupport::RegisteredListener<testsupport::PerTestHome>(&startOfATest));
		m_modals.reset(new testsupport::RegisteredListener<testsupport::DropPendingModals>);
	}
	void TearDown() override {
		m_modals.reset();
		m_perTestHome.reset();
		QDesktopServices::unsetUrlHandler("http");
		QDesktopServices::unsetUrlHandler("https");
		QDesktopServices::unsetUrlHandler("mailto");
		QDesktopServices::unsetUrlHandler("file");
		m_app.reset();
		m_home.reset();
	}
	/*! The running test's HOME. */
	static QString home() { return QDir::homePath(); }
	/*! The system's temporary folder before the set-up gave the tests one of their own. */
	static QString & machineTempPath() { static QString path; return path; }
	/*! The temporary folder of the whole test program, for what its tests share (each test has
		one of its own in its HOME, removed when it ends). */
	static QString & programTempPath() { static QString path; return path; }
	/*! The URLs asked to be opened since the running test started. */
	static UrlRecorder & urls() { static UrlRecorder r; return r; }

private:
	/*! What every test starts from in its new HOME: English texts under the C locale, a user
		data folder without user files, no URL opened yet. */
	static void startOfATest() {
		QLocale loc(QLocale::C);
		loc.setNumberOptions(QLocale::OmitGroupSeparator);
		QLocale::setDefault(loc);
		Pavix::LanguageHandler::setLangId("en");
		QDir().mkpath(Pavix::Directories::userDataDir());
		urls().m_urls.clear();
	}

	std::unique_ptr<QTemporaryDir>	m_home;
	std::unique_ptr<QApplication>	m_app;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::PerTestHome> >			m_perTestHome;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::DropPendingModals> >	m_modals;
};

/*! Returns once the events posted and the zero-time timers started before the call have been
	handled (a layout, a resize deferred to the event loop; a timer started now fires after
	them), and the objects to be deleted later are deleted. */
inline void processPendingEvents() {
	bool reached = false;
	QTimer barrier;
	barrier.setSingleShot(true);
	QObject::connect(&barrier, &QTimer::timeout, [&reached]() { reached = true; });
	barrier.start(0);
	QElapsedTimer clock;
	clock.start();
	while (!reached && clock.elapsed() < 10000)
		QApplication::processEvents(QEventLoop::AllEvents, 20);
	// what the event loop deletes when control returns to it (closed dialogs)
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(reached) << "the event loop did not come round within 10 s";
}

/*! Handles events until done() holds, at most timeoutMs; false, with a failure naming what
	was awaited, when it does not. A modal widget that comes meanwhile must be answered by a
	ModalScript or onNextModal(): done() is asked again once its exec() has returned. */
inline bool waitUntil(const std::function<bool()> & done, const std::string & what, int timeoutMs = 10000) {
	QElapsedTimer clock;
	clock.start();
	while (!done()) {
		if (clock.elapsed() > timeoutMs) {
			ADD_FAILURE() << "waited " << timeoutMs << " ms in vain for " << what;
			return false;
		}
		QTest::qWait(10);
	}
	return true;
}

/*! Focus comes to w and leaves it again (Tab, Tab), without typing. */
inline void passFocusThrough(QWidget * w) {
	QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
	QApplication::sendEvent(w, &in);
	QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
	QApplication::sendEvent(w, &out);
}

/*! What the file at path holds; empty when it cannot be read. */
inline QByteArray fileBytes(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! The longest name, in bytes, that the file system of the folder dir takes, as it says itself
	(tests take it from there, not a literal 255); -1 when it does not say. */
inline int nameLimit(const QString & dir) {
	const long limit = ::pathconf(QFile::encodeName(dir).constData(), _PC_NAME_MAX);
	return limit > 0 && limit < 65536 ? static_cast<int>(limit) : -1;
}

/*! Runs action on the next modal widget of type T that appears within timeoutMs (waiting
	while a modal widget of another type is in front); the action must close it. Returns at
	once; the action runs from the event loop of the dialog's exec(). The handler is dropped
	when the test ends or fails fatally: it never acts on the locals of a test that is gone.
*/
template <typename T>
void onNextModalOf(std::function<void(T *)> action, int timeoutMs = 10000) {
	testsupport::onNextModalOf<T>(std::move(action), timeoutMs);
}

/*! Runs action on the next modal widget (message box, dialog) that appears within
	timeoutMs; the action must close it (accept, reject, click a button). Returns at once;
	the action runs from the event loop of the dialog's exec(). Dropped as onNextModalOf().
*/
inline void onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 10000) {
	testsupport::onNextModalOf<QWidget>(std::move(action), timeoutMs);
}

/*! The default locale for the lifetime of the object; the previous one afterwards. */
class LocaleScope {
public:
	explicit LocaleScope(const QLocale & locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
	explicit LocaleScope(QLocale::Language language, QLocale::NumberOptions options = QLocale::DefaultNumberOptions)
		: LocaleScope(withOptions(QLocale(language), options)) {}
	~LocaleScope() { QLocale::setDefault(m_previous); }
	LocaleScope(const LocaleScope &) = delete;
	LocaleScope & operator=(const LocaleScope &) = delete;
private:
	static QLocale withOptions(QLocale l, QLocale::NumberOptions options) { l.setNumberOptions(options); return l; }
	QLocale m_previous;
};

/*! The translators of langId for the lifetime of the object, English ones afterwards, so a
	failed assertion does not leave the language on for later tests. */
class LanguageScope {
public:
	explicit LanguageScope(const QString & langId) { Pavix::LanguageHandler::instance().installTranslator(langId); }
	~LanguageScope() { Pavix::LanguageHandler::instance().installTranslator("en"); }
	LanguageScope(const LanguageScope &) = delete;
	LanguageScope & operator=(const LanguageScope &) = delete;
};

/*! Saves a grab of w as <build>/screenshots/<name>.png; returns the file path. */
inline QString saveScreenshot(QWidget * w, const QString & name) {
	QString dir = QString(MV_BINARY_DIR) + "/screenshots";
	QDir().mkpath(dir);
	QString file = dir + "/" + name + ".png";
	w->grab().save(file);
	return file;
}

} // namespace apptest

#endif // AppGuiTestUtilsH
