#ifndef AppSupportTestUtilsH
#define AppSupportTestUtilsH

// Small helpers shared by the application-support tests (header only).

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QString>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include "../../base/tests/common/PendingModals.h"
#include "../../base/tests/common/PerTestHome.h"
#include "../../base/tests/common/RegisteredListener.h"
#include "../../base/tests/common/TestRuntimeDir.h"

/*! Readable QString values in test failure messages. */
inline void PrintTo(const QString & s, std::ostream * os) {
	*os << '"' << s.toStdString() << '"';
}

namespace apptest {

/*! Records every message while it is the current message handler. */
class CapturingMessageHandler : public ZEP::MessageHandler {
public:
	struct Entry {
		std::string			text;
		ZEP::msg_type_t		type;
		std::string			functionId;
		int					verbosity;
	};

	CapturingMessageHandler() {
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	~CapturingMessageHandler() override {
		ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}

	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override {
		m_entries.push_back(Entry{message, type, functionId ? functionId : "", verbosity});
	}

	/*! Number of messages of the given type (all types for -1). */
	int count(int type = -1) const {
		int n = 0;
		for (const Entry & e : m_entries)
			if (type < 0 || e.type == type)
				++n;
		return n;
	}

	/*! Whether some message contains the text. */
	bool contains(const std::string & text) const {
		for (const Entry & e : m_entries)
			if (e.text.find(text) != std::string::npos)
				return true;
		return false;
	}

	std::vector<Entry> m_entries;
};

/*! Sets the default locale for one scope and restores the one before. */
class LocaleGuard {
public:
	explicit LocaleGuard(const QLocale & locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
	/*! German as in Germany, any other language as in the United States. */
	explicit LocaleGuard(QLocale::Language lang) :
		LocaleGuard(QLocale(lang, lang == QLocale::German ? QLocale::Germany : QLocale::UnitedStates)) {}
	~LocaleGuard() { QLocale::setDefault(m_old); }

	LocaleGuard(const LocaleGuard &) = delete;
	LocaleGuard & operator=(const LocaleGuard &) = delete;

private:
	QLocale m_old;
};

/*! Process-wide test set-up: a temporary HOME, isolated settings (QStandardPaths test
	mode), the C locale unless a test runs as child with its own locale, and the Qt
	application object of type App; every test a HOME of its own (see PerTestHome), and its
	handlers of modal widgets dropped when it ends. Register it with
	static auto * env = testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);
*/
template <typename App>
class QtTestEnvironment : public testing::Environment {
public:
	void SetUp() override {
		m_oldHome = qgetenv("HOME");
		m_home.reset(new QTemporaryDir);
		ASSERT_TRUE(m_home->isValid());
		qputenv("HOME", QFile::encodeName(m_home->path()));
		ASSERT_TRUE(testsupport::useRuntimeDirBelow(m_home->path()));
		if (qEnvironmentVariableIsEmpty("APPSUPPORT_CHILD_LOCALE"))
			qputenv("LC_ALL", "C");
		else
			qputenv("LC_ALL", qgetenv("APPSUPPORT_CHILD_LOCALE"));
		if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
			qputenv("QT_QPA_PLATFORM", "offscreen");
		QStandardPaths::setTestModeEnabled(true);
		static int argc = 1;
		static char arg0[] = "appsupport_test";
		static char * argv[] = {arg0, nullptr};
		if (QCoreApplication::instance() == nullptr)
			m_app.reset(new App(argc, argv));
		m_perTestHome.reset(new testsupport::RegisteredListener<testsupport::PerTestHome>);
		m_modals.reset(new testsupport::RegisteredListener<testsupport::DropPendingModals>);
	}
	void TearDown() override {
		m_modals.reset();
		m_perTestHome.reset();
		m_app.reset();
		m_home.reset();
		qputenv("HOME", m_oldHome);
	}
	/*! The temporary home directory. */
	static QString home() { return QDir::homePath(); }

private:
	QByteArray						m_oldHome;
	std::unique_ptr<QTemporaryDir>	m_home;
	std::unique_ptr<App>			m_app;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::PerTestHome> >			m_perTestHome;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::DropPendingModals> >	m_modals;
};

} // namespace apptest

#endif // AppSupportTestUtilsH
