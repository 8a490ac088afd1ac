/*
 * Checks how the updater fetches update information over HTTPS, takes the installer, version and
 * change logs from it, and reports the outcome. A silent check answers with a code and a version
 * through a signal, which Results collects; an interactive one opens windows instead, which a
 * ModalDriver answers. Checks run asynchronously, so each test starts one and then runs the event
 * loop until the result or window arrives. Short extra waits afterwards bring out surplus results
 * and windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>

#include <Pavix_AutoUpdateDialog.h>
#include <Pavix_AutoUpdater.h>
#include <Pavix_LanguageHandler.h>

#include "AppSupportNetTestUtils.h"
#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

const char * const ORG = "ZEPTest";
const char * const PROGRAM = "AppSupport UpdaterTest";

// Header lines pair a platform with a file name; the change logs by language follow the separator.
// The tests expect the linux entry, and the version is the part of its file name between the
// underscores: setup_3.6.0_x86-64.run gives 3.6.0.
const QByteArray INFO_360 =
	"linux:setup_3.6.0_x86-64.run\n"
	"windows:setup_3.6.0.exe\n"
	"homepage:https://example.invalid/x\n"
	"---HeaderEnd---\n"
	"[lang:de]\nNeu\n"
	"[lang:en]\nNew\n";

/*! Collects what a silent check reports. */
struct Results {
	// The connections hold a plain pointer to this object and have no context object to end them.
	// It must therefore stay where it was built and outlast the last signal.
	explicit Results(Pavix::AutoUpdater & u) {
		QObject::connect(&u, &Pavix::AutoUpdater::updateInfoRetrieved, [this](int res, QString v) {
			codes.append(res);
			versions.append(v);
		});
		QObject::connect(&u, &Pavix::AutoUpdater::updateRejected, [this](QString v) { rejected.append(v); });
	}
	// 0 means that an installer with a version was listed, 1 that the information names none, 2
	// that it could not be retrieved. The entry with the same index in versions belongs to the
	// same result.
	QList<int>		codes;
	QStringList		versions;
	// Versions the user chose to skip in the update dialog.
	QStringList		rejected;
};

class AutoUpdaterTest : public testing::Test {
protected:
	void SetUp() override {
		QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
		Pavix::LanguageHandler::setup(ORG, PROGRAM, "Morvane");
		Pavix::LanguageHandler::setLangId("en");
		if (!m_server.start())
			GTEST_SKIP() << "no openssl tool to make a test certificate";
		// Without this the updater refuses the server's certificate and each check ends with code
		// 2, as CertificateMustVerify shows.
		Pavix::AutoUpdater::setAdditionalCaCertificates({m_server.certificate()});
	}
	void TearDown() override {
		Pavix::AutoUpdater::setAdditionalCaCertificates({});
	}

	/*! Runs a silent check and waits for its one result. */
	int silentCheck(Pavix::AutoUpdater & u, Results & r, const QString & url, const char * version = "3.5.0") {
		// The same Results may serve several checks, so the wait is for growth and not merely for
		// a non-empty list.
		const int before = r.codes.size();
		u.checkForUpdateInfo(url, version, false, QString());
		EXPECT_TRUE(apptest::waitFor([&]() { return r.codes.size() > before; }));
		// -1 means that no result ever arrived. After a timeout with earlier results, the previous
		// code is returned, but the failed wait is already recorded.
		return r.codes.isEmpty() ? -1 : r.codes.last();
	}

	// Serves the body with the response's default status. A second call for the same path replaces
	// the first.
	void route(const QString & path, const QByteArray & body) {
		apptest::HttpsServer::Response resp;
		resp.body = body;
		m_server.m_routes[path] = resp;
	}

	apptest::HttpsServer m_server;
};

} // namespace


TEST_F(AutoUpdaterTest, SilentCheckCodes) {
	route("/upd/info.txt", INFO_360);
	// An installer is listed, but its name has no version between underscores, so the check gives
	// code 1.
	route("/upd/none.txt", "linux:setup.run\n---HeaderEnd---\n");
	route("/upd/plain.txt", "just some text");
	// Neither line counts as an installer entry: the first has a blank before the colon, the
	// second a further colon in its value.
	route("/upd/spaced.txt", "linux : setup_3.7.0_x.run\nlinux:a:b_3.7.0_x.run\n");

	Pavix::AutoUpdater u(nullptr);
	Results r(u);
	apptest::CapturingMessageHandler messages;

	EXPECT_EQ(silentCheck(u, r, m_server.url("/upd/info.txt")), 0);
	EXPECT_EQ(r.versions.last(), "3.6.0");
	// The address is built from the directory of the information file, /upd/, and the listed file
	// name.
	EXPECT_EQ(u.installerUrl(), m_server.url("/upd/setup_3.6.0_x86-64.run"));
	// the receiver compares versions: the same version still gives code 0
	EXPECT_EQ(silentCheck(u, r, m_server.url("/upd/info.txt"), "3.6.0"), 0);
	EXPECT_EQ(r.versions.last(), "3.6.0");

	EXPECT_EQ(silentCheck(u, r, m_server.url("/upd/none.txt")), 1);
	EXPECT_EQ(silentCheck(u, r, m_server.url("/upd/plain.txt")), 1);
	EXPECT_EQ(silentCheck(u, r, m_server.url("/upd/spaced.txt")), 1);
	// Skips the two results from info.txt; the three checks with code 1 report an empty version.
	EXPECT_EQ(r.versions.mid(2), QStringList({"", "", ""}));

	// Checked before the missing file is requested, so that the message found afterwards must come
	// from that request.
	EXPECT_FALSE(messages.contains("Network error"));
	EXPECT_EQ(silentCheck(u, r, m_server.url("/upd/missing.txt")), 2);
	EXPECT_TRUE(messages.contains("Network error: ContentNotFoundError"));

	// exactly one result per check
	apptest::spin(100);
	// Two checks with code 0, three with code 1 and one with code 2.
	EXPECT_EQ(r.codes.size(), 6);
}


TEST_F(AutoUpdaterTest, UpdateInformationFormat) {
	// Mixes blanks around the entry, a CR LF line end and two odd language sections to pin down
	// what the parser accepts.
	route("/info.txt",
		  "  linux: setup_3.6.0_x.run \r\n"
		  "---HeaderEnd---\n"
		  "[lang:de]\nNeu\n[lang:en]\nNew\n[lang:deu]\nx\n[lang:fr]\r\nrien\n");
	route("/noseparator.txt", "linux:setup_3.6.1_x.run\n");
	route("/server-path.txt", "linux:../../elsewhere/setup_3.6.2_x.run\n");

	Pavix::AutoUpdater u(nullptr);
	Results r(u);
	EXPECT_EQ(silentCheck(u, r, m_server.url("/info.txt")), 0);
	EXPECT_EQ(r.versions.last(), "3.6.0");
	// the blank after the colon is part of the value
	EXPECT_EQ(u.installerUrl(), m_server.url("/ setup_3.6.0_x.run"));
	// The text starts directly after the separator's dashes, so it begins with that line's
	// newline. Carriage returns are kept.
	EXPECT_EQ(u.changeLogText(), "\n[lang:de]\nNeu\n[lang:en]\nNew\n[lang:deu]\nx\n[lang:fr]\r\nrien\n");
	// The three-letter "deu" section and the "fr" section, whose heading ends in CR LF, are left
	// out, and their text is not added to the English log either.
	QMap<QString, QString> expected;
	expected["de"] = "Neu\n";
	expected["en"] = "New\n";
	EXPECT_EQ(u.changeLogs(), expected);

	// without separator the change logs of earlier checks stay
	EXPECT_EQ(silentCheck(u, r, m_server.url("/noseparator.txt")), 0);
	EXPECT_EQ(r.versions.last(), "3.6.1");
	EXPECT_EQ(u.changeLogs(), expected);

	// the installer is a file in the directory of the update information
	EXPECT_EQ(silentCheck(u, r, m_server.url("/server-path.txt")), 0);
	// Of "../../elsewhere/setup_3.6.2_x.run" the last part alone is used.
	EXPECT_EQ(u.installerUrl(), m_server.url("/setup_3.6.2_x.run"));
}


TEST_F(AutoUpdaterTest, CertificateMustVerify) {
	route("/info.txt", INFO_360);
	// Withdraws the certificate that SetUp() added, so the server is unknown to the updater.
	Pavix::AutoUpdater::setAdditionalCaCertificates({});
	Pavix::AutoUpdater u(nullptr);
	Results r(u);
	apptest::CapturingMessageHandler messages;
	EXPECT_EQ(silentCheck(u, r, m_server.url("/info.txt")), 2);
	EXPECT_TRUE(messages.contains("Network error: SslHandshakeFailedError"));
	// The handshake fails before any HTTP request is sent.
	EXPECT_TRUE(m_server.m_requests.isEmpty());

	// interactive: the connection-error box
	apptest::ModalDriver driver;
	QString text;
	driver.expect([&](QWidget * w) {
		if (auto box = qobject_cast<QMessageBox *>(w))
			text = box->text();
		QMetaObject::invokeMethod(w, "accept", Qt::QueuedConnection);
	});
	u.checkForUpdateInfo(m_server.url("/info.txt"), "3.5.0", true, QString());
	EXPECT_TRUE(apptest::waitFor([&]() { return driver.allHandled(); }));
	// Lets the queued accept close the box, and gives a second window the chance to show up in
	// m_seen.
	apptest::spin(50);
	EXPECT_EQ(driver.m_seen, QStringList({"QMessageBox:Connection error"}));
	EXPECT_EQ(text, "Could not retrieve update information.");
	// The one code is from the silent check; the interactive failure shows a box and emits
	// nothing.
	EXPECT_TRUE(r.codes.size() == 1);
}


TEST_F(AutoUpdaterTest, Redirects) {
	route("/info.txt", INFO_360);
	apptest::HttpsServer::Response moved;
	moved.status = 302;
	moved.reason = "Found";
	moved.location = m_server.url("/info.txt").toUtf8();
	m_server.m_routes["/moved.txt"] = moved;

	QTcpServer plain;
	// Port 0 lets the system choose a free port, which serverPort() then puts into the redirect
	// address.
	ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
	int plainConnections = 0;
	QObject::connect(&plain, &QTcpServer::newConnection, [&]() { ++plainConnections; });
	// Copies the 302 status and reason, so the two redirects differ in their target alone.
	apptest::HttpsServer::Response insecure = moved;
	insecure.location = QString("http://127.0.0.1:%1/info.txt").arg(plain.serverPort()).toUtf8();
	m_server.m_routes["/insecure.txt"] = insecure;

	Pavix::AutoUpdater u(nullptr);
	Results r(u);
	apptest::CapturingMessageHandler messages;
	EXPECT_EQ(silentCheck(u, r, m_server.url("/moved.txt")), 0);
	EXPECT_EQ(r.versions.last(), "3.6.0");
	EXPECT_EQ(m_server.m_requests, QStringList({"/moved.txt", "/info.txt"}));

	// never from https down to http
	EXPECT_EQ(silentCheck(u, r, m_server.url("/insecure.txt")), 2);
	EXPECT_TRUE(messages.contains("Network error: InsecureRedirectError"));
	// New connections are announced through the event loop, so it has to run before a count of
	// zero means anything.
	apptest::spin(50);
	EXPECT_EQ(plainConnections, 0);
}


TEST_F(AutoUpdaterTest, OnlyHttpsAddressesAreContacted) {
	route("/info.txt", INFO_360);
	Pavix::AutoUpdater u(nullptr);
	Results r(u);
	apptest::CapturingMessageHandler messages;
	// Same host, port and path as a working address; the scheme is the sole reason for the
	// refusal.
	const QString httpUrl = m_server.url("/info.txt").replace("https:", "http:");
	for (const QString & url : {QString(), QString("   "), httpUrl, QString("ftp://127.0.0.1/x"), QString("info.txt")}) {
		EXPECT_EQ(silentCheck(u, r, url), 2) << url.toStdString();
	}
	EXPECT_TRUE(m_server.m_requests.isEmpty());
	// Three errors for five refused addresses: code 2 does not always come with an error message.
	EXPECT_EQ(messages.count(ZEP::MT_ERROR), 3);
	EXPECT_EQ(r.codes.size(), 5);
}


TEST_F(AutoUpdaterTest, InteractiveDialogs) {
	route("/info.txt", INFO_360);
	// replace() works on a copy, so INFO_360 stays unchanged for the other routes.
	route("/info361.txt", QByteArray(INFO_360).replace("3.6.0", "3.6.1"));
	route("/changes.txt", "linux:none\n---HeaderEnd---\nRelease notes\nCHANGES\n- fixed\n");

	QWidget parent;
	Pavix::AutoUpdater u(&parent);
	Results r(u);

	struct Case {
		QString		path;
		const char	*running;
		// Version the user skipped earlier, passed as the last argument of the check. An update is
		// offered if it is newer than both this and the running version.
		QString		skipped;
		QStringList	dialogs;
	};
	const QList<Case> cases = {
		// not newer: the no-update dialog
		{"/info.txt", "3.6.0", "", {"QDialog:No update available"}},
		// newer, but this version was skipped already
		{"/info.txt", "3.5.0", "3.6.0", {}},
		// newer than the skipped one
		{"/info361.txt", "3.5.0", "3.6.0", {"Pavix::AutoUpdateDialog:Software update"}},
		// skipped version older than the running one
		{"/info.txt", "3.5.0", "3.4.0", {"Pavix::AutoUpdateDialog:Software update"}},
	};
	QStringList texts;
	for (const Case & c : cases) {
		apptest::ModalDriver driver;
		for (int i = 0; i < c.dialogs.size(); ++i) {
			// One handler serves both windows: the no-update dialog has the plain text field with
			// the change log, the update dialog the label with the new version.
			driver.expect([&](QWidget * w) {
				if (auto edit = w->findChild<QPlainTextEdit *>())
					texts.append(edit->toPlainText());
				if (auto label = w->findChild<QLabel *>("labelNewVersionNumber"))
					texts.append(label->text());
				QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
			});
		}
		const int requests = m_server.m_requests.size();
		u.checkForUpdateInfo(m_server.url(c.path), c.running, true, c.skipped);
		// Where no dialog is expected, allHandled() is true from the start, so the wait also needs
		// the request to have reached the server.
		EXPECT_TRUE(apptest::waitFor([&]() { return m_server.m_requests.size() > requests && driver.allHandled(); }));
		// The answer is still to be processed once the request is recorded; a window that should
		// not open would appear during this time.
		apptest::spin(150);
		EXPECT_EQ(driver.m_seen, c.dialogs) << c.path.toStdString() << " " << c.running;
		EXPECT_EQ(driver.m_unexpected, 0);
	}
	// The first case adds the English change log, the second opens no window, and the last two add
	// the offered versions.
	EXPECT_EQ(texts, QStringList({"New\n", "3.6.1", "3.6.0"}));
	EXPECT_TRUE(r.codes.isEmpty());
	EXPECT_TRUE(r.rejected.isEmpty());

	// no installer listed and no change log sections: the change-log text from "CHANGES" on
	Pavix::AutoUpdater fresh(&parent);
	// A separate driver and a new updater, because u still holds the change logs of the checks
	// above.
	apptest::ModalDriver driver;
	driver.expect([&](QWidget * w) {
		if (auto edit = w->findChild<QPlainTextEdit *>())
			texts.append(edit->toPlainText());
		QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
	});
	fresh.checkForUpdateInfo(m_server.url("/changes.txt"), "3.5.0", true, QString());
	EXPECT_TRUE(apptest::waitFor([&]() { return driver.allHandled(); }));
	apptest::spin(50);
	EXPECT_EQ(driver.m_seen, QStringList({"QDialog:No update available"}));
	EXPECT_EQ(texts.last(), "CHANGES\n- fixed\n");
}


TEST_F(AutoUpdaterTest, SkipInUpdateDialogEmitsRejected) {
	route("/info.txt", INFO_360);
	QWidget parent;
	Pavix::AutoUpdater u(&parent);
	Results r(u);
	apptest::ModalDriver driver;
	driver.expect([](QWidget * w) {
		apptest::clickLater(w->findChild<QPushButton *>("pushButtonSkipUpdate"));
	});
	driver.expect([](QWidget * w) {
		auto box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		apptest::clickLater(box->button(QMessageBox::Yes));
	});
	u.checkForUpdateInfo(m_server.url("/info.txt"), "3.5.0", true, QString());
	// The signal comes after the question is answered with Yes, so waiting for it covers both
	// windows.
	EXPECT_TRUE(apptest::waitFor([&]() { return !r.rejected.isEmpty(); }));
	// The signal carries the offered version, not the running 3.5.0.
	EXPECT_EQ(r.rejected, QStringList({"3.6.0"}));
	EXPECT_EQ(driver.m_seen, QStringList({"Pavix::AutoUpdateDialog:Software update", "QMessageBox:Skip update"}));
	EXPECT_TRUE(r.codes.isEmpty());
}


TEST_F(AutoUpdaterTest, BadVersionNumbersAreReported) {
	// The name yields "3.x", which is found to be no version number when an interactive check
	// compares it.
	route("/bad.txt", "linux:setup_3.x_x86-64.run\n");
	route("/info.txt", INFO_360);
	QWidget parent;
	Pavix::AutoUpdater u(&parent);
	Results r(u);
	apptest::CapturingMessageHandler messages;

	// an offered version that is no version number: an error box, nothing escapes the slot
	{
		apptest::ModalDriver driver;
		driver.expect([](QWidget * w) { QMetaObject::invokeMethod(w, "accept", Qt::QueuedConnection); });
		u.checkForUpdateInfo(m_server.url("/bad.txt"), "3.5.0", true, QString());
		EXPECT_TRUE(apptest::waitFor([&]() { return driver.allHandled(); }));
		apptest::spin(50);
		EXPECT_EQ(driver.m_seen, QStringList({"QMessageBox:Connection error"}));
		EXPECT_TRUE(messages.contains("Bad version numbers."));
	}
	// a broken skipped version is ignored
	{
		apptest::ModalDriver driver;
		driver.expect([](QWidget * w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); });
		// The offered version is valid here, so the update dialog opens as if nothing had been
		// skipped.
		u.checkForUpdateInfo(m_server.url("/info.txt"), "3.5.0", true, "junk");
		EXPECT_TRUE(apptest::waitFor([&]() { return driver.allHandled(); }));
		apptest::spin(50);
		EXPECT_EQ(driver.m_seen, QStringList({"Pavix::AutoUpdateDialog:Software update"}));
		EXPECT_TRUE(messages.contains("Invalid skipped version 'junk' ignored."));
	}
	// silent checks do not compare and report the listed version
	EXPECT_EQ(silentCheck(u, r, m_server.url("/bad.txt")), 0);
	// The text is passed on as listed, so a receiver of the signal must be prepared for something
	// that does not parse as a version.
	EXPECT_EQ(r.versions.last(), "3.x");
}
