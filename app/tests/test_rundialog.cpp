/*
 * Drives the run dialog through its child widgets, looked up by object name, and checks what a
 * click leaves behind: the dialog result, the skip flag and the OutputAutomaticSave entry in the
 * settings. The suite setup redirects the settings to a temporary directory before the application
 * object is created, and the fixture empties the store around each test, so no test sees another's
 * choice. The last test instead shows the dialog and measures its introduction label in two
 * languages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

#include <MV_Constants.h>

#include "AppGuiTestUtils.h"
#include "RunDialog.h"

#include "common/IntegratorTestModels.h"

namespace {

/*! Application object and a private settings store for the dialog tests. */
class RunDialogTest : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		// QApplication keeps references to argc and argv for its whole life, so both must outlive
		// this function.
		static int argc = 1;
		static char name[] = "test_rundialog";
		static char * argv[] = { name, nullptr };
		// the settings store is located once per process: point it at a private directory first
		static TempDir configDir;
		qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configDir.path()));
		// nor does anything else reach the user's home or Qt's runtime folder in /tmp
		qputenv("HOME", QByteArray::fromStdString(configDir.path()));
		qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(configDir.path()));
		if (QApplication::instance() == nullptr)
			s_app = new QApplication(argc, argv);
	}
	void SetUp() override {
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).clear();
	}
	void TearDown() override {
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).clear();
	}
	static bool storedAutoSave() {
		QSettings s(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
		return s.value("OutputAutomaticSave", false).toBool();
	}
	// Tells a stored false from a missing key, which storedAutoSave() cannot do because false is
	// also its default.
	static bool hasStoredAutoSave() {
		QSettings s(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
		return s.contains("OutputAutomaticSave");
	}

	static QApplication *s_app;
};

QApplication * RunDialogTest::s_app = nullptr;

} // namespace


TEST_F(RunDialogTest, DefaultsAndOkStoresChoice) {
	{
		RunDialog dlg(nullptr);
		EXPECT_EQ(dlg.windowTitle(), "Start Simulation");
		EXPECT_FALSE(dlg.m_skipSimulation);
		EXPECT_FALSE(dlg.isTwoYearSimulation());
		EXPECT_FALSE(dlg.isAutomaticSave());
		QDialogButtonBox * box = dlg.findChild<QDialogButtonBox*>("buttonBox");
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), "Run simulation");

		dlg.findChild<QRadioButton*>("radioButton2Year")->setChecked(true);
		EXPECT_TRUE(dlg.isTwoYearSimulation());
		EXPECT_FALSE(dlg.findChild<QRadioButton*>("radioButton1Year")->isChecked());
		dlg.findChild<QCheckBox*>("checkBox")->setChecked(true);
		box->button(QDialogButtonBox::Ok)->click();
		EXPECT_EQ(dlg.result(), QDialog::Accepted);
		EXPECT_FALSE(dlg.m_skipSimulation);
	}
	EXPECT_TRUE(storedAutoSave());
	// A second dialog reads the check box state back from the settings, while the two-year choice
	// starts unset again.
	RunDialog again(nullptr);
	EXPECT_TRUE(again.isAutomaticSave());
	EXPECT_FALSE(again.isTwoYearSimulation());
}


TEST_F(RunDialogTest, CancelStoresNothing) {
	RunDialog dlg(nullptr);
	dlg.findChild<QCheckBox*>("checkBox")->setChecked(true);
	// The box was ticked first, so a write on Cancel would leave the key in the store emptied by
	// SetUp().
	dlg.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
	EXPECT_EQ(dlg.result(), QDialog::Rejected);
	EXPECT_FALSE(hasStoredAutoSave());
}


TEST_F(RunDialogTest, ReportModeSkipAndOk) {
	// Pass 0 ends with Ok and a cleared box, pass 1 with the skip button and a ticked one. The
	// store is not emptied in between, so pass 1 must turn the stored false into true.
	for (int useSkip = 0; useSkip < 2; ++useSkip) {
		SCOPED_TRACE(useSkip);
		RunDialog dlg(nullptr);
		dlg.addSkipSimulationButton();
		QVBoxLayout * layout = dlg.findChild<QVBoxLayout*>("verticalLayout");
		ASSERT_NE(layout, nullptr);
		QLabel * label = qobject_cast<QLabel*>(layout->itemAt(0)->widget());
		ASSERT_NE(label, nullptr);
		EXPECT_TRUE(label->text().startsWith("Simulation results need to be updated"));
		EXPECT_NE(layout->itemAt(1)->spacerItem(), nullptr);

		QDialogButtonBox * box = dlg.findChild<QDialogButtonBox*>("buttonBox");
		QPushButton * skip = nullptr;
		for (QAbstractButton * b : box->buttons())
			if (b->text() == "Skip simulation")
				skip = qobject_cast<QPushButton*>(b);
		ASSERT_NE(skip, nullptr);
		// With the accept role the skip button also ends in Accepted, so only m_skipSimulation
		// tells the two outcomes apart.
		EXPECT_EQ(box->buttonRole(skip), QDialogButtonBox::AcceptRole);

		dlg.findChild<QCheckBox*>("checkBox")->setChecked(useSkip == 1);
		if (useSkip)
			skip->click();
		else
			box->button(QDialogButtonBox::Ok)->click();
		EXPECT_EQ(dlg.result(), QDialog::Accepted);
		EXPECT_EQ(dlg.m_skipSimulation, useSkip == 1);
		EXPECT_TRUE(hasStoredAutoSave());
		EXPECT_EQ(storedAutoSave(), useSkip == 1);
	}
}


// The introduction of the report's variant is shown with all its lines, in English and in the
// longer German.
TEST_F(RunDialogTest, ReportIntroductionIsShownWhole) {
	Pavix::Directories::appname = "Morvane";
	Pavix::LanguageHandler::setup(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME, "Morvane");
	for (const char * lang : {"en", "de"}) {
		SCOPED_TRACE(lang);
		// Declared before the dialog, so the language is set while the dialog is built and
		// outlasts it in each pass.
		const apptest::LanguageScope language(lang);
		RunDialog dlg(nullptr);
		dlg.addSkipSimulationButton();
		dlg.show();
		QApplication::processEvents();
		QLabel * label = qobject_cast<QLabel*>(dlg.findChild<QVBoxLayout*>("verticalLayout")->itemAt(0)->widget());
		ASSERT_NE(label, nullptr);
		// Proves the translation is active; otherwise this pass would measure the English text
		// twice.
		if (QString(lang) == "de") {
			EXPECT_TRUE(label->text().startsWith("Vor dem Erstellen des Berichts")) << label->text().toStdString();
		}
		// A label lower than its wrapped text needs at the current width would cut off lines.
		EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->width();
	}
}
