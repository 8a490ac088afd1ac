// A close request while a run goes on stops the run. The save question says so; when the
// close is cancelled the window says that the calculation was stopped, in the progress area
// and on the results page, and the log says why. A later run takes the note away.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <Pavix_Directories.h>

#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "ButtonBar.h"
#include "ProjectDatabaseImport.h"
#include "ResultsTabWidgetDIN4108.h"
#include "ResultsWidget.h"
#include "RoomModelDialog.h"
#include "common/MainWindowTestUtils.h"

using mainwindowtest::SeenModal;

namespace {

const testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

QString globalLog() {
	return mainwindowtest::readFile(Pavix::Directories::globalLogFile());
}

} // namespace


TEST(CloseDuringRun, TheWindowSaysThatTheCalculationWasStopped) {
	const struct {
		const char * lang;
		QMessageBox::StandardButton answer;
		const char * question;
		const char * progressNote;
		const char * resultsNote;
		const char * logLine;
	} cases[] = {
		{"en", QMessageBox::Cancel,
		 "Closing the window stops the running calculation, even if you cancel here.\n\n"
		 "Would you like to save the project file?",
		 "The calculation was stopped when the window was asked to close.",
		 "No results: the calculation was stopped when the window was asked to close.",
		 "The simulation was stopped: the window was asked to close, the close was cancelled and the window "
		 "stays open."},
		{"de", QMessageBox::Cancel,
		 "Das Schließen des Fensters bricht die laufende Berechnung ab, auch wenn Sie das Schließen hier "
		 "abbrechen.\n\nMöchten Sie die Projektdatei speichern?",
		 "Die Berechnung wurde abgebrochen, als das Fenster geschlossen werden sollte.",
		 "Keine Ergebnisse: Die Berechnung wurde abgebrochen, als das Fenster geschlossen werden sollte.",
		 "The simulation was stopped: the window was asked to close, the close was cancelled and the window "
		 "stays open."},
		{"en", QMessageBox::Discard,
		 "Closing the window stops the running calculation, even if you cancel here.\n\n"
		 "Would you like to save the project file?",
		 nullptr, nullptr, "The simulation was stopped: the window was closed."},
	};
	QTemporaryDir tmp;
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.lang) + (c.answer == QMessageBox::Cancel ? " Cancel" : " Discard"));
		const apptest::LanguageScope language(c.lang);
		mainwindowtest::clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
		const QString file = mainwindowtest::writeDemoProject(tmp.path() + "/year.rmxml", *w->m_db, 0);
		ASSERT_TRUE(w->loadProject(file, false));
		w->m_room->m_area = 21;
		w->m_room->m_cyclicTwoYearSimulation = true;

		// closed after two simulated days; a run that is not stopped goes on for two years
		bool closed = false;
		bool asked = false;
		QTimer closer;
		closer.setInterval(10);
		QObject::connect(&closer, &QTimer::timeout, [&]() {
			if (w->m_progressBar->value() < 48)
				return;
			closer.stop();
			asked = true;
			closed = w->close();
		});
		closer.start();
		const int logBefore = globalLog().size();
		QElapsedTimer clock;
		clock.start();
		bool ran = true;
		const std::vector<SeenModal> boxes = mainwindowtest::modalsDuring([&]() { ran = w->runSimulation(); },
			mainwindowtest::answerWith(QString(), c.answer));
		closer.stop();
		ASSERT_TRUE(asked) << "the run ended before it was two days in";
		EXPECT_LT(clock.elapsed(), 20000);
		EXPECT_FALSE(ran);
		ASSERT_EQ(boxes.size(), 1u);	// the question, and no error box after it
		EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.question));
		EXPECT_EQ(closed, c.answer == QMessageBox::Discard);
		EXPECT_EQ(w->m_progressBar->value(), 0);
		EXPECT_TRUE(w->m_buttonBar->toolButtonUpdate->isEnabled());
		const QString logged = globalLog().mid(logBefore);
		EXPECT_TRUE(logged.contains(QString::fromUtf8(c.logLine))) << logged.toStdString();
		if (closed)
			continue;

		QLabel * note = w->findChild<QLabel *>("runNoteLabel");
		ASSERT_NE(note, nullptr);
		EXPECT_TRUE(note->isVisible());
		EXPECT_EQ(note->text(), QString::fromUtf8(c.progressNote));
		EXPECT_EQ(w->m_resultsWidget->resultsTabWidget()->note(), QString::fromUtf8(c.resultsNote));

		// without a run the question is the plain one, and the note stays
		const std::vector<SeenModal> plain = mainwindowtest::modalsDuring([&]() { EXPECT_FALSE(w->close()); },
			mainwindowtest::answerWith(QString(), QMessageBox::Cancel));
		ASSERT_EQ(plain.size(), 1u);
		EXPECT_EQ(plain[0].text, QCoreApplication::translate("RoomModelDialog", "Would you like to save the project file?"));
		EXPECT_TRUE(note->isVisible());

		// the next run takes the note away
		w->m_room->m_simulationEndTime = 86400;
		w->m_room->m_cyclicTwoYearSimulation = false;
		EXPECT_TRUE(w->runSimulation());
		EXPECT_FALSE(note->isVisible());
		EXPECT_EQ(w->m_resultsWidget->resultsTabWidget()->note(), QString());
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}
