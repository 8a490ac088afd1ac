/*
 * Drives a filename widget through its line edit and tool button, found as child widgets, and
 * checks the text shown, the name returned and the signals emitted. Names set by code must stay
 * silent, while Return and a confirmed dialog count as finished editing. The dialog test installs
 * a handler before it clicks the button, because the dialog is inspected and closed from that
 * handler while the click is still running. A table covers open and save, file and directory, each
 * once cancelled and once accepted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <Pavix_BrowseFilenameWidget.h>

#include "AppSupportNetTestUtils.h"
#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Counts emissions of a parameterless signal. */
struct Counter {
	// The connection captures this without a context object, so a Counter must stay at its address
	// and the sender must not emit after the Counter is gone.
	template <typename Sender, typename Signal>
	Counter(Sender * s, Signal sig) { QObject::connect(s, sig, [this]() { ++n; }); }
	int count() const { return n; }
	int n = 0;
};

// The ;; separates two filters, which is why the file rows below expect a count of 2.
const char * const FILTER = "Climate files (*.kvb *.epw);; All files (*.*)";

struct Parts {
	QLineEdit	*edit;
	QToolButton	*button;
};

// Looks the children up by type. The checks are EXPECT and not ASSERT because ASSERT needs a
// function returning void, so a missing child is reported but the null pointer is still returned.
Parts parts(Pavix::BrowseFilenameWidget & w) {
	Parts p{w.findChild<QLineEdit *>(), w.findChild<QToolButton *>()};
	EXPECT_NE(p.edit, nullptr);
	EXPECT_NE(p.button, nullptr);
	return p;
}

TEST(BrowseFilenameWidget, SetFilenameNormalisesAndFilenameTrims) {
	struct Case { const char * in; const char * shown; };
	const Case cases[] = {
		{"/data/climate/../other/x.kvb",	"/data/other/x.kvb"},
		{"data/climate/../other/x.kvb",		"data/climate/../other/x.kvb"},	// relative: kept
		{"\\data\\climate\\",				"/data/climate"},
		{"  /data/x.kvb\t",					"/data/x.kvb"},
		{"",								""},
	};
	Pavix::BrowseFilenameWidget w;
	Parts p = parts(w);
	// Connected before the first change, so the zero at the end covers each setFilename call as
	// well as setup.
	Counter finished(&w, &Pavix::BrowseFilenameWidget::editingFinished);
	for (const Case & c : cases) {
		w.setFilename(QString::fromUtf8(c.in));
		EXPECT_EQ(p.edit->text(), QString::fromUtf8(c.shown)) << c.in;
	}
	w.setFilename(QString::fromUtf8("/d\xc3\xa4ta/../\xc3\xb6/x.kvb"));
	EXPECT_EQ(p.edit->text(), QString::fromUtf8("/\xc3\xb6/x.kvb"));

	// setup shows the name as given
	w.setup("  ./a/../b.kvb ", true, true, FILTER, true);
	EXPECT_EQ(p.edit->text(), QString("  ./a/../b.kvb "));
	EXPECT_EQ(w.filename(), QString("./a/../b.kvb"));
	EXPECT_EQ(finished.count(), 0);
}

TEST(BrowseFilenameWidget, ReturnRelaysBothSignals) {
	Pavix::BrowseFilenameWidget w;
	Parts p = parts(w);
	Counter finished(&w, &Pavix::BrowseFilenameWidget::editingFinished);
	Counter returned(&w, &Pavix::BrowseFilenameWidget::returnPressed);
	p.edit->setText("/x.kvb");
	// Sent straight to the edit, so the test needs neither a shown window nor keyboard focus.
	QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
	QApplication::sendEvent(p.edit, &press);
	EXPECT_EQ(returned.count(), 1);
	EXPECT_EQ(finished.count(), 1);
}

TEST(BrowseFilenameWidget, ReadOnlyTogglesButtonAndEdit) {
	Pavix::BrowseFilenameWidget w;
	Parts p = parts(w);
	EXPECT_EQ(p.button->text(), QString("..."));
	w.setReadOnly(true);
	EXPECT_FALSE(p.button->isEnabled());
	EXPECT_TRUE(p.edit->isReadOnly());
	w.setReadOnly(false);
	EXPECT_TRUE(p.button->isEnabled());
	EXPECT_FALSE(p.edit->isReadOnly());
}

// One row per dialog kind: what the dialog must look like, and what choosing returns.
TEST(BrowseFilenameWidget, BrowseDialogs) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString existingFile = tmp.filePath("station.kvb");
	{
		// The inner block closes the file, leaving an empty one for the row that wants an existing
		// file.
		QFile f(existingFile);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	}
	const QString existingDir = tmp.filePath("db");
	ASSERT_TRUE(QDir().mkpath(existingDir));

	struct Case {
		bool		filenameMode;
		bool		mustExist;
		bool		noNative;
		QString		caption;
		bool		parented;
		QFileDialog::AcceptMode	acceptMode;
		QFileDialog::FileMode	fileMode;
		int			filterCount;	// -1: not checked
		QString		choice;
	};
	const Case cases[] = {
		{true,  true,  true,  "Select filename",  false, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, 2, existingFile},
		{true,  false, false, "Select filename",  true,  QFileDialog::AcceptSave, QFileDialog::AnyFile, 2, tmp.filePath("new.kvb")},
		{false, true,  true,  "Select filename",  true,  QFileDialog::AcceptOpen, QFileDialog::Directory, -1, existingDir},
		{false, false, false, "Select directory", true,  QFileDialog::AcceptSave, QFileDialog::AnyFile, 1, tmp.filePath("newdir")},
	};

	for (const Case & c : cases) {
		for (bool cancel : {true, false}) {
			SCOPED_TRACE(testing::Message() << c.caption.toStdString() << " mode " << c.filenameMode
						 << c.mustExist << (cancel ? " cancel" : " choose"));
			Pavix::BrowseFilenameWidget w;
			Parts p = parts(w);
			w.setup("", c.filenameMode, c.mustExist, FILTER, c.noNative);
			w.show();
			p.edit->setFocus();
			// Set before the Counter is connected; the text serves as a mark that cancelling must
			// leave untouched.
			p.edit->setText("start");
			Counter finished(&w, &Pavix::BrowseFilenameWidget::editingFinished);

			apptest::ModalDriver driver;
			bool seen = false;
			driver.expect([&](QWidget * mw) {
				seen = true;
				QFileDialog * fd = qobject_cast<QFileDialog *>(mw);
				ASSERT_NE(fd, nullptr);
				EXPECT_EQ(fd->windowTitle(), c.caption);
				EXPECT_EQ(fd->parentWidget() == &w, c.parented);
				EXPECT_EQ(fd->acceptMode(), c.acceptMode);
				EXPECT_EQ(fd->fileMode(), c.fileMode);
				EXPECT_EQ(fd->testOption(QFileDialog::DontUseNativeDialog), c.noNative);
				if (c.filterCount >= 0) {
					EXPECT_EQ(fd->nameFilters().size(), c.filterCount) << fd->nameFilters().join("|").toStdString();
				}
				if (cancel) {
					// Queued, so that the dialog closes from the event loop after this handler has
					// returned.
					QMetaObject::invokeMethod(fd, "reject", Qt::QueuedConnection);
					return;
				}
				// The choice is also typed into the edit that Qt's own dialog names fileNameEdit;
				// a native dialog has no such child, hence the test for null.
				fd->selectFile(c.choice);
				if (QLineEdit * edit = fd->findChild<QLineEdit *>("fileNameEdit"))
					edit->setText(c.choice);
				QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
			});
			p.button->click();
			EXPECT_TRUE(seen);
			EXPECT_EQ(driver.m_unexpected, 0);
			if (cancel) {
				EXPECT_EQ(p.edit->text(), QString("start"));
				EXPECT_EQ(finished.count(), 0);
			}
			else {
				EXPECT_EQ(w.filename(), c.choice);
				EXPECT_EQ(finished.count(), 1);
			}
		}
	}
}

} // namespace
