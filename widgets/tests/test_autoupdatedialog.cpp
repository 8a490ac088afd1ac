/*
 * Drives the update dialog through its modal windows against a local HTTPS server and checks the
 * texts shown, the files left on disk and the requests that reached the server. run() blocks until
 * the dialog closes, so the tests queue their handlers on a ModalDriver first, in the order in
 * which the windows will open. The handlers act through delayed clicks and queued calls, and the
 * last step must lead to the dialog closing or run() would not return. The fixture provides the
 * server, its certificate and a temporary download folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <Pavix_AutoUpdateDialog.h>
#include <Pavix_AutoUpdater.h>
#include <Pavix_LanguageHandler.h>

#include "AppSupportNetTestUtils.h"
#include "AppSupportTestUtils.h"
#include "../../base/tests/common/PrivateDisk.h"

namespace {

// googletest takes ownership of the environment and deletes it, so nothing here may do so.
// Registering it during static initialisation puts it in place before the tests start.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

const char * const ORG = "ZEPTest";
const char * const PROGRAM = "AppSupport DialogTest";

// The last path segment is also the name of the stored file, so the tests look for
// setup_3.6.0_x86-64.run in the chosen folder.
const char * const INSTALLER_PATH = "/dl/setup_3.6.0_x86-64.run";

// A missing or unreadable file gives the same empty array as an empty file, so compare the result
// with non-empty content.
QByteArray readFile(const QString & path) {
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QByteArray();
	return f.readAll();
}

template <typename T>
T * child(QWidget * w, const char * name) {
	// A failed lookup is reported by name, but the null pointer is still returned: ASSERT cannot
	// be used in a function that returns a value.
	T * c = w->findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

// googletest builds a new fixture for each test, so routes, recorded requests and the folder start
// out fresh. The proxy, the language and the certificate list are process-wide and are therefore
// set again in SetUp().
class AutoUpdateDialogTest : public testing::Test {
protected:
	void SetUp() override {
		// Without this, a proxy configured on the machine could receive the requests meant for the
		// local server.
		QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
		Pavix::LanguageHandler::setup(ORG, PROGRAM, "Morvane");
		Pavix::LanguageHandler::setLangId("en");
		ASSERT_TRUE(m_dir.isValid());
		// Skipping here leaves out the test body, but TearDown() still runs, so it must not depend
		// on a started server.
		if (!m_server.start())
			GTEST_SKIP() << "no openssl tool to make a test certificate";
		Pavix::AutoUpdater::setAdditionalCaCertificates({m_server.certificate()});
		apptest::HttpsServer::Response installer;
		installer.body = "INSTALLER-BYTES";
		m_server.m_routes[INSTALLER_PATH] = installer;
	}
	void TearDown() override {
		// The list is static and would otherwise carry this server's certificate into later tests.
		Pavix::AutoUpdater::setAdditionalCaCertificates({});
	}

	/*! Handler: starts a download from the update dialog. */
	static apptest::ModalDriver::Handler clickDownload() {
		// The click opens another modal window with its own event loop. Putting it off lets this
		// handler return first.
		return [](QWidget * w) { apptest::clickLater(w->findChild<QPushButton *>("pushButtonDownload")); };
	}
	/*! Handler: picks folder in the folder dialog (an empty folder cancels). */
	static apptest::ModalDriver::Handler chooseFolder(const QString & folder) {
		// The folder is captured by value because the handler runs long after chooseFolder() has
		// returned.
		return [folder](QWidget * w) {
			QFileDialog * fd = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(fd, nullptr);
			if (folder.isEmpty()) {
				fd->reject();
				return;
			}
			fd->setDirectory(folder);
			// the start folder may be a file path, which the dialog types into its name field
			if (QLineEdit * edit = fd->findChild<QLineEdit *>("fileNameEdit"))
				edit->setText(folder);
			// accept() is protected in QFileDialog, hence the call by name. The direct connection
			// closes the dialog before the handler returns, so a caller can start a timer right
			// after the choice.
			QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
		};
	}
	/*! Handler: notes the box's text, clicks button and then closes the dialog dlg. */
	static apptest::ModalDriver::Handler answerBox(QStringList & texts, QMessageBox::StandardButton button,
												   QDialog * closeAfterwards = nullptr)
	{
		// The list is captured by reference and must outlive the dialog run. The box's text is
		// read now, while the box still exists.
		return [&texts, button, closeAfterwards](QWidget * w) {
			QMessageBox * box = qobject_cast<QMessageBox *>(w);
			ASSERT_NE(box, nullptr);
			texts.append(box->text());
			apptest::clickLater(box->button(button));
			// After the last box nothing else would end the update dialog. A null pointer leaves
			// it open for further steps.
			if (closeAfterwards != nullptr)
				QMetaObject::invokeMethod(closeAfterwards, "reject", Qt::QueuedConnection);
		};
	}
	static apptest::ModalDriver::Handler closeDialog() {
		return [](QWidget * w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); };
	}

	// Passes an empty language map, so the plain change log is shown. The return value is the
	// dialog's result code.
	int run(Pavix::AutoUpdateDialog & dlg, const QString & installerUrl) {
		return dlg.run("3.5.0", "3.6.0", "plain change log", QMap<QString, QString>(), installerUrl);
	}

	// Deleted with its contents when the fixture goes, so a stored installer cannot disturb the
	// next test.
	QTemporaryDir			m_dir;
	apptest::HttpsServer	m_server;
};

} // namespace


// The log of the current language wins, then the English one, then the plain text. With logs for
// de and en, "fr" shows "New"; with a log for de alone, "en" shows the plain text and not the
// German one.
TEST_F(AutoUpdateDialogTest, ChangeLogChoice) {
	struct Case {
		const char				*lang;
		QMap<QString, QString>	logs;
		// Expected text after toPlainText(): "<b>Neu</b>" is rendered and becomes "Neu", while the
		// plain log keeps its tags as visible characters.
		QString					shown;
		bool					wrapped;
	};
	QMap<QString, QString> both;
	both["de"] = "<b>Neu</b>";
	both["en"] = "<b>New</b>";
	QMap<QString, QString> onlyDe;
	onlyDe["de"] = "<b>Neu</b>";
	const QList<Case> cases = {
		{"de", both, "Neu", true},
		{"fr", both, "New", true},
		{"de", {}, "<i>plain</i> log", false},
		{"en", onlyDe, "<i>plain</i> log", false},
	};
	for (const Case & c : cases) {
		Pavix::LanguageHandler::setLangId(c.lang);
		Pavix::AutoUpdateDialog dlg(nullptr);
		// The dialog is not shown yet, so isVisible() would be false for any child. isVisibleTo()
		// tells whether the bar would appear along with the dialog.
		EXPECT_FALSE(child<QProgressBar>(&dlg, "progressBarDownload")->isVisibleTo(&dlg));
		apptest::ModalDriver driver;
		QString shown;
		// Neither expected mode has this value, so the comparison fails if the handler did not
		// run.
		QTextEdit::LineWrapMode mode = QTextEdit::FixedPixelWidth;
		QString current, next;
		driver.expect([&](QWidget * w) {
			QTextBrowser * tb = w->findChild<QTextBrowser *>("textBrowserChangeLog");
			shown = tb->toPlainText();
			mode = tb->lineWrapMode();
			current = w->findChild<QLabel *>("labelCurrentVersionNumber")->text();
			next = w->findChild<QLabel *>("labelNewVersionNumber")->text();
			QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
		});
		EXPECT_EQ(dlg.run("3.5.0", "3.6.0", "<i>plain</i> log", c.logs, m_server.url(INSTALLER_PATH)),
				  QDialog::Rejected);
		EXPECT_EQ(shown, c.shown) << c.lang;
		EXPECT_EQ(mode, c.wrapped ? QTextEdit::WidgetWidth : QTextEdit::NoWrap) << c.lang;
		EXPECT_EQ(current, "3.5.0");
		EXPECT_EQ(next, "3.6.0");
		EXPECT_FALSE(dlg.skipUpdate());
	}
}


// If the chosen folder vanishes during the download, it is created again and the installer is
// stored at the expected path.
TEST_F(AutoUpdateDialogTest, DownloadIntoRemovedFolder) {
	const QString folder = m_dir.path() + "/chosen";
	ASSERT_TRUE(QDir().mkdir(folder));
	// Holds the answer back for 300 ms, so that the removal 100 ms after the folder choice falls
	// inside the download.
	m_server.m_routes[INSTALLER_PATH].delayMs = 300;

	Pavix::AutoUpdateDialog dlg(nullptr);
	apptest::CapturingMessageHandler messages;
	apptest::ModalDriver driver;
	QStringList texts;
	bool sawProgress = false;
	driver.expect(clickDownload());
	driver.expect([&](QWidget * w) {
		chooseFolder(folder)(w);
		// the folder disappears while the download runs
		testsupport::runLater(100, [&]() {
			// Sampled in mid-download, because both widgets are back in their idle state by the
			// time run() returns.
			sawProgress = dlg.findChild<QProgressBar *>()->isVisible() &&
						  !dlg.findChild<QPushButton *>("pushButtonDownload")->isEnabled();
			QDir(folder).removeRecursively();
		});
	});
	driver.expect(answerBox(texts, QMessageBox::Ok, &dlg));
	run(dlg, m_server.url(INSTALLER_PATH));

	const QString target = folder + "/setup_3.6.0_x86-64.run";
	EXPECT_TRUE(sawProgress);
	EXPECT_EQ(readFile(target), QByteArray("INSTALLER-BYTES"));
	EXPECT_EQ(texts, QStringList({"The software updater has downloaded the new software package in " + target + "."}));
	// Entries in m_seen have the form class name, colon, window title.
	EXPECT_EQ(driver.m_seen.last(), "QMessageBox:Download complete");
	EXPECT_TRUE(messages.contains("Downloading update installer to '" + folder.toStdString() + "'."));
	EXPECT_TRUE(dlg.findChild<QPushButton *>("pushButtonDownload")->isEnabled());
	EXPECT_FALSE(dlg.findChild<QProgressBar *>()->isVisible());
}


TEST_F(AutoUpdateDialogTest, ExistingFileIsReplacedOnlyWhenConfirmed) {
	const QString target = m_dir.path() + "/setup_3.6.0_x86-64.run";
	{
		QFile f(target);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("OLD");
	}
	Pavix::AutoUpdateDialog dlg(nullptr);
	apptest::ModalDriver driver;
	QStringList texts;
	// first answer No: the old file stays
	driver.expect(clickDownload());
	driver.expect(chooseFolder(m_dir.path()));
	// After No the update dialog is still open, so the second download is clicked on it directly.
	// It is no new modal window, which is why no second clickDownload() is queued. The 50 ms let
	// the question box close first.
	driver.expect([&](QWidget * w) {
		answerBox(texts, QMessageBox::No)(w);
		testsupport::runLater(50, [&]() {
			EXPECT_EQ(readFile(target), QByteArray("OLD"));
			clickDownload()(&dlg);
		});
	});
	// then Yes
	driver.expect(chooseFolder(m_dir.path()));
	driver.expect(answerBox(texts, QMessageBox::Yes));
	driver.expect(answerBox(texts, QMessageBox::Ok, &dlg));
	run(dlg, m_server.url(INSTALLER_PATH));

	EXPECT_EQ(driver.m_unexpected, 0);
	EXPECT_TRUE(driver.allHandled());
	// Must stop the test on a mismatch, since the list is indexed below. The entries are the
	// question answered No, the question answered Yes and the completion message.
	ASSERT_EQ(texts.size(), 3);
	EXPECT_EQ(texts[0], "The file " + target + " exists already. Would you like to replace it?");
	EXPECT_EQ(texts[2], "The software updater has downloaded the new software package in " + target + ".");
	EXPECT_EQ(readFile(target), QByteArray("INSTALLER-BYTES"));
	// Exactly one file also means that no partial or temporary download is left beside the
	// installer.
	EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"setup_3.6.0_x86-64.run"}));
}


// A full disk of the test's own: a warning that names the file and the cause, and the earlier
// installer stays as it was.
TEST_F(AutoUpdateDialogTest, FullDiskKeepsTheEarlierInstaller) {
	const QString folder = m_dir.path() + "/disk";
	ASSERT_TRUE(QDir().mkpath(folder));
	// Mounted before the old installer is written, because a mount hides whatever the folder held
	// before.
	MV_MOUNT_PRIVATE_DISK(disk, folder.toStdString(), 256);
	const QString target = folder + "/setup_3.6.0_x86-64.run";
	{
		QFile f(target);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("OLD");
	}
	// The old installer is written while there is still room; fill() then uses up the rest and
	// leaves the file "filler" that the last check lists.
	ASSERT_TRUE(disk.fill());
	Pavix::AutoUpdateDialog dlg(nullptr);
	apptest::ModalDriver driver;
	QStringList texts;
	driver.expect(clickDownload());
	driver.expect(chooseFolder(folder));
	driver.expect(answerBox(texts, QMessageBox::Yes));
	driver.expect(answerBox(texts, QMessageBox::Ok, &dlg));
	run(dlg, m_server.url(INSTALLER_PATH));

	EXPECT_TRUE(driver.allHandled());
	ASSERT_EQ(texts.size(), 2);
	// The cause in brackets is the system's own text for ENOSPC, so it is computed here and not
	// spelled out.
	EXPECT_EQ(texts[1], "The update installer could not be stored as '" + target + "': the disk is full ("
						+ QString::fromLocal8Bit(std::strerror(ENOSPC)) + "). Please download and install the update manually.");
	EXPECT_EQ(driver.m_seen.last(), "QMessageBox:Download error");
	// Holds only if the new data does not go straight into the target: opening that for writing
	// would cut "OLD" to nothing before the disk error shows.
	EXPECT_EQ(readFile(target), QByteArray("OLD"));
	EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"filler", "setup_3.6.0_x86-64.run"}));
}


TEST_F(AutoUpdateDialogTest, CancelledFolderChoiceSendsNothing) {
	Pavix::AutoUpdateDialog dlg(nullptr);
	apptest::CapturingMessageHandler messages;
	apptest::ModalDriver driver;
	driver.expect(clickDownload());
	driver.expect([&](QWidget * w) {
		chooseFolder(QString())(w);
		// No further window opens after the cancel, so a timer has to end the dialog. The 100 ms
		// also give an unwanted request time to reach the server.
		QTimer::singleShot(100, &dlg, &QDialog::reject);
	});
	run(dlg, m_server.url(INSTALLER_PATH));
	EXPECT_TRUE(m_server.m_requests.isEmpty());
	EXPECT_EQ(messages.count(), 0);
	EXPECT_TRUE(dlg.findChild<QPushButton *>("pushButtonDownload")->isEnabled());
}


TEST_F(AutoUpdateDialogTest, FailedDownloadsWriteNothing) {
	struct Case {
		QString		url;
		QString		title;
	};
	const QList<Case> cases = {
		{m_server.url("/dl/missing_3.6.0.run"), "Download error"},
		{m_server.url(INSTALLER_PATH).replace("https:", "http:"), "Download error"},
		{m_server.url("/dl/"), "Download complete"},		// no file name: not stored
	};
	// This download succeeds, but its address ends in a slash and yields no file name. The box
	// therefore says complete although the folder stays empty.
	apptest::HttpsServer::Response dirListing;
	dirListing.body = "listing";
	m_server.m_routes["/dl/"] = dirListing;
	for (const Case & c : cases) {
		Pavix::AutoUpdateDialog dlg(nullptr);
		apptest::ModalDriver driver;
		QStringList texts;
		driver.expect(clickDownload());
		driver.expect(chooseFolder(m_dir.path()));
		driver.expect(answerBox(texts, QMessageBox::Ok, &dlg));
		run(dlg, c.url);
		// Index 2 is the message box, after the update dialog (0) and the folder dialog (1).
		// value() gives an empty string instead of failing when fewer windows were seen.
		EXPECT_EQ(driver.m_seen.value(2), "QMessageBox:" + c.title) << c.url.toStdString();
		EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
		EXPECT_TRUE(dlg.findChild<QPushButton *>("pushButtonDownload")->isEnabled());
	}
	// The http: case uses this path, so its absence shows that the request was not served.
	EXPECT_FALSE(m_server.m_requests.contains(INSTALLER_PATH));
}


// "%2F" decodes to a slash, so the name reads "../../evil.run". Appended to <dir>/a/b it would end
// up as <dir>/evil.run; just the last part is kept and the file lands in <dir>/a/b. The two folder
// levels keep even the wrong place inside the temporary folder, where the last check looks.
TEST_F(AutoUpdateDialogTest, ServerFileNameStaysInFolder) {
	const QString folder = m_dir.path() + "/a/b";
	ASSERT_TRUE(QDir().mkpath(folder));
	apptest::HttpsServer::Response evil;
	evil.body = "EVIL";
	m_server.m_routes["/dl/..%2F..%2Fevil.run"] = evil;

	Pavix::AutoUpdateDialog dlg(nullptr);
	apptest::ModalDriver driver;
	QStringList texts;
	driver.expect(clickDownload());
	driver.expect(chooseFolder(folder));
	driver.expect(answerBox(texts, QMessageBox::Ok, &dlg));
	run(dlg, m_server.url("/dl/..%2F..%2Fevil.run"));
	EXPECT_EQ(m_server.m_requests, QStringList({"/dl/..%2F..%2Fevil.run"}));
	EXPECT_EQ(readFile(folder + "/evil.run"), QByteArray("EVIL"));
	EXPECT_FALSE(QFileInfo::exists(m_dir.path() + "/evil.run"));
}


TEST_F(AutoUpdateDialogTest, UnknownLengthShowsBusyBar) {
	Pavix::AutoUpdateDialog dlg(nullptr);
	QProgressBar * bar = dlg.findChild<QProgressBar *>("progressBarDownload");
	ASSERT_NE(bar, nullptr);
	// Calls the slot by name with exact argument types; a changed signature makes invokeMethod()
	// return false.
	auto progress = [&](qint64 received, qint64 total) {
		ASSERT_TRUE(QMetaObject::invokeMethod(&dlg, "onDownloadProgress", Qt::DirectConnection,
											  Q_ARG(qint64, received), Q_ARG(qint64, total)));
	};
	// Qt reports an unknown total as -1. The range then becomes 0 to 0, which QProgressBar draws
	// as a busy indicator, and the 5000 received bytes are not shown as a value.
	progress(5000, -1);
	EXPECT_EQ(bar->minimum(), 0);
	EXPECT_EQ(bar->maximum(), 0);
	EXPECT_EQ(bar->value(), 0);
	// A known total brings back the normal range: 5000 of 20000.
	progress(5000, 20000);
	EXPECT_EQ(bar->maximum(), 20000);
	EXPECT_EQ(bar->value(), 5000);

	// a server without content length: the whole body is stored
	apptest::HttpsServer::Response r;
	r.body = QByteArray(20000, 'x');
	r.contentLength = false;
	r.delayMs = 100;
	m_server.m_routes[INSTALLER_PATH] = r;
	apptest::ModalDriver driver;
	QStringList texts;
	driver.expect(clickDownload());
	driver.expect(chooseFolder(m_dir.path()));
	driver.expect(answerBox(texts, QMessageBox::Ok, &dlg));
	run(dlg, m_server.url(INSTALLER_PATH));
	EXPECT_EQ(readFile(m_dir.path() + "/setup_3.6.0_x86-64.run").size(), 20000);
}


TEST_F(AutoUpdateDialogTest, SkipAndClose) {
	{
		// No keeps the dialog open; Close ends it without skipping
		Pavix::AutoUpdateDialog dlg(nullptr);
		apptest::ModalDriver driver;
		QStringList texts;
		bool stillOpen = false;
		driver.expect([](QWidget * w) { apptest::clickLater(w->findChild<QPushButton *>("pushButtonSkipUpdate")); });
		driver.expect([&](QWidget * w) {
			answerBox(texts, QMessageBox::No)(w);
			// Waits for the question box to close, then records whether No left the dialog open
			// before Close is clicked.
			testsupport::runLater(50, [&]() {
				stillOpen = dlg.isVisible();
				QDialogButtonBox * bb = dlg.findChild<QDialogButtonBox *>("buttonBox");
				apptest::clickLater(bb->button(QDialogButtonBox::Close));
			});
		});
		EXPECT_EQ(run(dlg, m_server.url(INSTALLER_PATH)), QDialog::Rejected);
		EXPECT_TRUE(stillOpen);
		EXPECT_FALSE(dlg.skipUpdate());
		EXPECT_EQ(texts, QStringList({"Would you like to skip this update and and not be reminded again for this version?"}));
	}
	{
		Pavix::AutoUpdateDialog dlg(nullptr);
		apptest::ModalDriver driver;
		QStringList texts;
		driver.expect([](QWidget * w) { apptest::clickLater(w->findChild<QPushButton *>("pushButtonSkipUpdate")); });
		// Yes ends the dialog by itself, so no dialog to close is passed. The result is Rejected
		// as with Close, and skipUpdate() alone tells the two apart.
		driver.expect(answerBox(texts, QMessageBox::Yes));
		EXPECT_EQ(run(dlg, m_server.url(INSTALLER_PATH)), QDialog::Rejected);
		EXPECT_TRUE(dlg.skipUpdate());
	}
	{
		Pavix::AutoUpdateDialog dlg(nullptr);
		apptest::ModalDriver driver;
		driver.expect([](QWidget * w) {
			// postEvent() takes ownership of the event and deletes it after delivery, so it must
			// be allocated on the heap.
			QKeyEvent * esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
			QCoreApplication::postEvent(w, esc);
		});
		EXPECT_EQ(run(dlg, m_server.url(INSTALLER_PATH)), QDialog::Rejected);
		EXPECT_FALSE(dlg.skipUpdate());
	}
	// A valid installer address was passed each time, yet nothing is fetched until a download is
	// started.
	EXPECT_TRUE(m_server.m_requests.isEmpty());
}
