// The shared widget-test set-up: isolated HOME and settings, no browser.
#include "AppGuiTestUtils.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

// The system's temporary folder of the tests is a folder of their own HOME: what the program
// makes there (the staging folders of exports) and what it sweeps there stays the test's.
TEST(GuiSetup, HomeAndTemporaryFolderAreTemporaryAndUrlsAreRecorded) {
	EXPECT_TRUE(QDir::homePath().startsWith(apptest::GuiEnvironment::machineTempPath() + "/"));
	EXPECT_TRUE(QDir::tempPath().startsWith(QDir::homePath() + "/")) << QDir::tempPath().toStdString();
	EXPECT_TRUE(QFileInfo(QDir::tempPath()).isDir());
	QDesktopServices::openUrl(QUrl("https://example.org/help"));
	ASSERT_EQ(apptest::GuiEnvironment::urls().m_urls.size(), 1);
	EXPECT_EQ(apptest::GuiEnvironment::urls().m_urls.front(), QString("https://example.org/help"));
}

TEST(GuiSetup, ModalBoxIsClosedByTheHelper) {
	apptest::onNextModal([](QWidget * w) {
		auto * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		box->button(QMessageBox::No)->click();
	});
	int res = QMessageBox::question(nullptr, "Question", "Close?", QMessageBox::Yes | QMessageBox::No);
	EXPECT_EQ(res, QMessageBox::No);
}
