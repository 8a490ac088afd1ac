// Gives every chart test executable a Qt application object (fonts and colours
// need one), isolated settings and the C locale; every test a HOME of its own, and its
// handlers of modal widgets dropped when it ends.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../../../base/tests/common/PendingModals.h"
#include "../../../base/tests/common/PerTestHome.h"
#include "../../../base/tests/common/RegisteredListener.h"
#include "../../../base/tests/common/TestRuntimeDir.h"

namespace {

class ChartsTestEnvironment : public testing::Environment {
public:
	void SetUp() override {
		m_home.reset(new QTemporaryDir);
		ASSERT_TRUE(m_home->isValid());
		qputenv("HOME", QFile::encodeName(m_home->path()));
		ASSERT_TRUE(testsupport::useRuntimeDirBelow(m_home->path()));
		qputenv("LC_ALL", "C");
		if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
			qputenv("QT_QPA_PLATFORM", "offscreen");
		QStandardPaths::setTestModeEnabled(true);
		static int argc = 1;
		static char arg0[] = "charts_test";
		static char * argv[] = {arg0, nullptr};
		if (QCoreApplication::instance() == nullptr)
			m_app.reset(new QApplication(argc, argv));
		m_perTestHome.reset(new testsupport::RegisteredListener<testsupport::PerTestHome>);
		m_modals.reset(new testsupport::RegisteredListener<testsupport::DropPendingModals>);
	}
	void TearDown() override {
		m_modals.reset();
		m_perTestHome.reset();
		m_app.reset();
		m_home.reset();
	}

private:
	std::unique_ptr<QTemporaryDir>	m_home;
	std::unique_ptr<QApplication>	m_app;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::PerTestHome> >			m_perTestHome;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::DropPendingModals> >	m_modals;
};

testing::Environment * const env = testing::AddGlobalTestEnvironment(new ChartsTestEnvironment);

} // namespace
