#ifndef PerTestHomeH
#define PerTestHomeH

// Every test of a program starts from user files of its own: a test event listener gives each
// test a fresh HOME (with its XDG folders, the settings file and, when the program's set-up put
// it into its HOME, the temporary folder) below the program's temporary HOME, and brings the
// earlier one back when the test ends, whatever its outcome. What one test
// writes into the user data folder or the settings cannot reach the next, in whatever order
// they run.

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include "EnvironmentScope.h"
#include "RegisteredListener.h"

namespace testsupport {

/*! Register it from the program's environment, once the environment's HOME is set:
	m_perTestHome.reset(new testsupport::RegisteredListener<testsupport::PerTestHome>(prepare)); */
class PerTestHome : public testing::EmptyTestEventListener {
public:
	/*! prepare, when given, runs in each test's new HOME before the test (what the program's
		set-up put into the first one: folders, settings). */
	explicit PerTestHome(std::function<void()> prepare = nullptr) : m_prepare(std::move(prepare)) {}

	void OnTestStart(const testing::TestInfo &) override {
		m_home.reset(new QTemporaryDir(QDir::homePath() + "/test-XXXXXX"));
		if (!m_home->isValid()) {
			ADD_FAILURE() << "no HOME of the test's own below " << QDir::homePath().toStdString();
			m_home.reset();
			return;
		}
		const QByteArray home = QFile::encodeName(m_home->path());
		// a temporary folder that the program's set-up put into its HOME moves along
		const bool tempInHome = QDir::tempPath().startsWith(QDir::homePath() + "/");
		m_variables.emplace_back(new EnvironmentScope("HOME", home));
		m_variables.emplace_back(new EnvironmentScope("XDG_CONFIG_HOME", home + "/.config"));
		m_variables.emplace_back(new EnvironmentScope("XDG_DATA_HOME", home + "/.local/share"));
		m_variables.emplace_back(new EnvironmentScope("XDG_CACHE_HOME", home + "/.cache"));
		if (tempInHome) {
			QDir().mkpath(m_home->path() + "/tmp");
			m_variables.emplace_back(new EnvironmentScope("TMPDIR", home + "/tmp"));
		}
		// QSettings keeps the folder it found first for the whole program
		m_settingsDir = settingsDir();
		setSettingsDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
		if (m_prepare)
			m_prepare();
	}

	void OnTestEnd(const testing::TestInfo &) override {
		if (m_home == nullptr)
			return;
		setSettingsDir(m_settingsDir);
		// in the reverse order, so that each variable has its value from before the test
		while (!m_variables.empty())
			m_variables.pop_back();
		m_home.reset();
	}

private:
	/*! The folder of the user's settings files; before the first QSettings, the one it will use. */
	static QString settingsDir() {
		QSettings probe(QSettings::IniFormat, QSettings::UserScope, "probe", "probe");
		// <folder>/probe/probe.ini
		return QDir::cleanPath(probe.fileName() + "/../..");
	}
	static void setSettingsDir(const QString & dir) {
		QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
		QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
	}

	std::function<void()>							m_prepare;
	std::unique_ptr<QTemporaryDir>					m_home;
	std::vector<std::unique_ptr<EnvironmentScope> >	m_variables;
	QString											m_settingsDir;
};

} // namespace testsupport

#endif // PerTestHomeH
