// Process-wide set-up of the climate GUI tests: offscreen Qt application, C locale,
// a temporary HOME, isolated settings.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../../../base/tests/common/TestRuntimeDir.h"

namespace {

// Gives the whole test process a temporary home and a Qt application; HOME and the platform are
// set first because the application reads its environment when created.
class ClimateGuiEnvironment : public testing::Environment {
public:
	void SetUp() override {
		m_home.reset(new QTemporaryDir);
		ASSERT_TRUE(m_home->isValid());
		qputenv("HOME", QFile::encodeName(m_home->path()));
		ASSERT_TRUE(testsupport::useRuntimeDirBelow(m_home->path()));
		if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
			qputenv("QT_QPA_PLATFORM", "offscreen");
		QStandardPaths::setTestModeEnabled(true);
		// QApplication keeps references to these, so they must outlive SetUp.
		static int argc = 1;
		static char arg0[] = "climategui_test";
		static char * argv[] = {arg0, nullptr};
		if (QCoreApplication::instance() == nullptr)
			m_app = new QApplication(argc, argv);
		QLocale::setDefault(QLocale::c());
	}
	void TearDown() override {
		// The application goes before its home directory; deleting null is fine when another
		// application already existed.
		delete m_app;
		m_app = nullptr;
		m_home.reset();
	}
private:
	std::unique_ptr<QTemporaryDir>	m_home;
	QApplication * m_app = nullptr;
};

testing::Environment * const env = testing::AddGlobalTestEnvironment(new ClimateGuiEnvironment);

} // namespace
