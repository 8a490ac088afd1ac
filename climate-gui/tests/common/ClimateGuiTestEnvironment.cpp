// Process-wide set-up of the climate GUI tests: offscreen Qt application, C locale,
// isolated settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

namespace {

class ClimateGuiEnvironment : public testing::Environment {
public:
	void SetUp() override {
		if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
			qputenv("QT_QPA_PLATFORM", "offscreen");
		QStandardPaths::setTestModeEnabled(true);
		static int argc = 1;
		static char arg0[] = "climategui_test";
		static char * argv[] = {arg0, nullptr};
		if (QCoreApplication::instance() == nullptr)
			m_app = new QApplication(argc, argv);
		QLocale::setDefault(QLocale::c());
	}
	void TearDown() override {
		delete m_app;
		m_app = nullptr;
	}
private:
	QApplication * m_app = nullptr;
};

testing::Environment * const env = testing::AddGlobalTestEnvironment(new ClimateGuiEnvironment);

} // namespace
