// Simulation run, report and results export of the main window.
#include "RoomModelDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include <Pavix_Directories.h>
#include <Pavix_ReportPreview.h>

#include <MV_Climate.h>
#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "AboutDialog.h"
#include "ButtonBar.h"
#include "EditedValue.h"
#include "MorvaneReportPageWidget.h"
#include "ListedItemsNote.h"
#include "RefusedInputsQuestion.h"
#include "Report.h"
#include "ReportSettings.h"
#include "ResultsTabWidgetDIN4108.h"
#include "ResultsWidget.h"
#include "RunDialog.h"
#include "ScheduleInputWidget.h"
#include "SimulationRun.h"
#include "SolverControlFramework.h"

namespace {

const double SECONDS_PER_YEAR = 31536000.0;
const char * const RUN_FUNC_ID = "[RoomModelDialog::onToolButtonUpdateClicked]";

/*! The small always-on-top note shown while result files are written. */
class SavingOutputsNote {
public:
	explicit SavingOutputsNote(const QString & dir) : m_window(new QWidget(nullptr, Qt::WindowStaysOnTopHint)) {
		m_window->setWindowTitle(RoomModelDialog::tr("Saving outputs"));
		QVBoxLayout * layout = new QVBoxLayout(m_window.get());
		QLabel * label = new QLabel(RoomModelDialog::tr("Storing calculation results in '%1'").arg(dir), m_window.get());
		label->setWordWrap(true);
		layout->addWidget(label);
		m_window->show();
		QCoreApplication::processEvents();
	}
	~SavingOutputsNote() { m_window->close(); }
private:
	std::unique_ptr<QWidget> m_window;
};

} // namespace


QString RoomModelDialog::workingDirectory() const {
	const QString file = m_room->m_projectFile;
	const QString suffix = QFileInfo(file).suffix();
	QString dir = suffix.isEmpty() ? file : file.left(file.length() - suffix.length() - 1);
	if (dir.isEmpty())
		dir = QDir::homePath() + "/MorvaneDefaultProject";
	return dir;
}


bool RoomModelDialog::hasProjectResults() const {
	// Load and New drop the results, so complete ones belong to the project on screen
	const MV::OutputManager & om = m_modelInterface->m_outputManager;
	return om.m_resultsComplete && !om.m_stateSeries[MV::OutputManager::SQ_Time].empty();
}


bool RoomModelDialog::inputsChangedSinceRun() const {
	return runInputState() != m_lastRunInputs;
}


void RoomModelDialog::clearResults() {
	std::unique_ptr<MV::MorvaneModelInterface> previous = std::move(m_modelInterface);
	m_modelInterface.reset(new MV::MorvaneModelInterface);
	// the framework keeps pointers into the model it drove: it goes before that model
	m_solverFramework.reset(new VELOX::SolverControlFramework);
	m_lastRunInputs.clear();
	// no run, no progress of one, and nothing to export until the next run
	if (m_progressBar != nullptr)
		m_progressBar->setValue(0);
	if (m_runNoteLabel != nullptr)
		m_runNoteLabel->hide();
	if (m_resultsWidget != nullptr)
		m_resultsWidget->setRunNote(QString());
	if (m_buttonBar != nullptr)
		m_buttonBar->toolButtonExport->setEnabled(false);
	if (m_resultsWidget != nullptr)
		onOutputUpdatedNeeded();
}


QString RoomModelDialog::runErrorText(const QString & message, const ZEP::Exception & ex, const QString & logFile,
									 const QString & cause)
{
	// the causes, root first, as the model gave them (in the interface language)
	const QStringList causes = SimulationRun::causes(ex, cause);
	QString text = message;
	if (!causes.isEmpty())
		text += "\n\n" + causes.join("\n");
	return text + "\n\n" + tr("Details are in the log file '%1'.").arg(logFile);
}


QString RoomModelDialog::stepFailureText() const {
	return SimulationRun::stepFailureText(*m_solverFramework);
}


QStringList RoomModelDialog::writeResults(const QString & dir) {
	SavingOutputsNote note(dir);
	return SimulationRun::writeResultFiles(*m_modelInterface, dir);
}


void RoomModelDialog::notify() {
	notify(0.0);
}


void RoomModelDialog::notify(double t) {
	if (t > SECONDS_PER_YEAR)
		t -= SECONDS_PER_YEAR;
	if (m_progressBar != nullptr)
		m_progressBar->setValue(static_cast<int>(t / 3600));
	// paint events, input and a close request are handled here while a run goes on
	QCoreApplication::processEvents();
}


void RoomModelDialog::showRunNotes(const QString & note) {
	QStringList lines;
	// the results page has the room for longer notes; below the plots fits one line, which
	// says first where to read them whole
	ResultsTabWidgetDIN4108 * page = m_resultsWidget->resultsTabWidget();
	if (!page->note().isEmpty() || !page->saturationNote()->isHidden()) {
		const QTabWidget * tabs = m_resultsWidget->tabWidget();
		lines << tr("Notes on this calculation: see the tab \"%1\".").arg(tabs->tabText(tabs->indexOf(page)));
	}
	if (!note.isEmpty())
		lines << note;
	m_runNoteLabel->setText(lines.join("\n"));
	m_runNoteLabel->setVisible(!lines.isEmpty());
}


void RoomModelDialog::showRunStoppedByClose() {
	// the log that goes on after the run's own
	ZEP::ZEP_Message(m_closedDuringRun ? "The simulation was stopped: the window was closed."
									   : "The simulation was stopped: the window was asked to close, the close was "
										 "cancelled and the window stays open.",
					 ZEP::MT_WARNING, RUN_FUNC_ID, -1);
	m_runNoteLabel->setText(tr("The calculation was stopped when the window was asked to close."));
	m_runNoteLabel->show();
	m_resultsWidget->setRunNote(tr("No results: the calculation was stopped when the window was asked to close."));
}


QString RoomModelDialog::constantInsteadOfAnnualValuesNote(const MV::Room & run) const {
	// the run's room is a copy of the window's: the same place in schedules() is the
	// schedule that an editor of the window shows
	const std::vector<const MV::Schedule *> shown = m_room->schedules();
	const QList<ScheduleInputWidget *> editors = m_content->findChildren<ScheduleInputWidget *>();
	QStringList names;
	for (const std::pair<std::size_t, const MV::Schedule *> & found : SimulationRun::schedulesWithoutAnnualValues(run)) {
		const std::size_t i = found.first;
		const MV::Schedule * s = found.second;
		QString name = s->m_name + ": " + EditedValue::text(s->m_constantValue);
		for (const ScheduleInputWidget * e : editors) {
			if (e->schedule() != shown.at(i))
				continue;
			QString page;
			for (int t = 0; t < m_tabWidget->count(); ++t)
				if (m_tabWidget->widget(t)->isAncestorOf(e))
					page = m_tabWidget->tabText(t) + " – ";
			name = page + e->constantValueText(s->m_constantValue);
			break;
		}
		names << name;
	}
	return SimulationRun::constantInsteadOfAnnualValuesNote(names);
}


void RoomModelDialog::onToolButtonUpdateClicked() {
	try {
		RunDialog dlg(this);
		if (dlg.exec() != QDialog::Accepted)
			return;
		m_room->m_cyclicTwoYearSimulation = dlg.isTwoYearSimulation();
		if (dlg.isAutomaticSave() && m_room->m_projectFile.isEmpty()) {
			QMessageBox::critical(this, tr("Project not yet saved"),
				tr("Please save the project at least once before running the simulation (otherwise the output directory is undefined)!"));
			return;
		}
		// nothing runs with a value that the pages do not show
		if (!refusedInputsConfirmed(RefusedInputs::Use::Run))
			return;
		runSimulation();
	}
	catch (ZEP::Exception & ex) {
		showException(ex, tr("Solver error"));
	}
	catch (std::exception & ex) {
		showException(ZEP::Exception(ex, ZEP::FormatString("Simulation failed."), RUN_FUNC_ID), tr("Solver error"));
	}
}


bool RoomModelDialog::runSimulation() {
	// the results view moves to the new model before the old one goes
	clearResults();
	MV::MorvaneModelInterface & m = *m_modelInterface;
	// a close request while the run goes on stops it
	const QScopedValueRollback<bool> runGoing(m_runGoing, true);
	m_closedDuringRun = false;
	// what this run simulates, to tell later whether the room was edited since
	const QByteArray inputs = runInputState();

	m_buttonBar->toolButtonUpdate->setFocus(Qt::OtherFocusReason);
	m_buttonBar->setButtonsEnabled(false);
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();

	const QString workDir = workingDirectory();
	if (!QDir(workDir).exists())
		QDir().mkdir(workDir);
	if (!QDir(workDir + "/log").exists())
		QDir().mkdir(workDir + "/log");
	const QString screenLog = workDir + "/log/screenlog.txt";
	SimulationRun::startScreenLog(screenLog);
	std::string errorText;
	handler->openLogFile(screenLog.toStdString(), true, errorText);

	// back to the global log and the buttons usable again, whatever happened
	auto finish = [&]() {
		std::string err;
		handler->openLogFile(Pavix::Directories::globalLogFile().toStdString(), true, err);
		m_buttonBar->setButtonsEnabled(true);
	};
	// a failed or aborted run leaves no full progress bar behind
	auto finishWithEmptyBar = [&]() {
		finish();
		m_progressBar->setValue(0);
	};
	auto fail = [&](const QString & message, const ZEP::Exception & ex, const QString & cause = QString()) {
		finishWithEmptyBar();
		QMessageBox::critical(this, tr("Solver error"), runErrorText(message, ex, screenLog, cause));
	};

	try {
		SimulationRun::initModel(m, *m_room, *m_climate, *m_db);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		fail(SimulationRun::initializationErrorText(), ex);
		return false;
	}

	// said once for the run, before the integration starts
	const QString scheduleNote = constantInsteadOfAnnualValuesNote(m.m_room);
	if (!scheduleNote.isEmpty())
		ZEP::ZEP_Message(scheduleNote.toStdString(), ZEP::MT_WARNING, RUN_FUNC_ID, -1);
	const QString outletNote = m.runStartNote();
	if (!outletNote.isEmpty())
		ZEP::ZEP_Message(outletNote.toStdString(), ZEP::MT_WARNING, RUN_FUNC_ID, -1);
	// whole on the results page, also the note that the line below the plots shows
	QStringList pageNotes;
	for (const QString & n : {outletNote, scheduleNote})
		if (!n.isEmpty())
			pageNotes << n;
	if (!pageNotes.isEmpty())
		m_resultsWidget->setRunNote(pageNotes.join("\n"));
	showRunNotes(scheduleNote);

	try {
		SimulationRun::prepareOutputs(m);
		m_resultsWidget->updateResults(&m, &m.m_outputManager);
		m_progressBar->setMaximum(8760);
		notify(0.0);
		m.m_notificationHandler = this;
		try {
			SimulationRun::integrate(*m_solverFramework, m, workDir + "/log");
		}
		catch (ZEP::Exception & ex) {
			if (m.m_abort) {
				ZEP::ZEP_Message("Simulation aborted.\n", ZEP::MT_PROGRESS, RUN_FUNC_ID, -1);
				finishWithEmptyBar();
				showRunStoppedByClose();
			}
			else {
				ex.writeMsgStackToError();
				fail(SimulationRun::solverErrorText(), ex, stepFailureText());
			}
			return false;
		}

		SimulationRun::completeResults(m);
		notify(SECONDS_PER_YEAR);

		QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
		if (settings.value("OutputAutomaticSave", false).toBool()) {
			const QString resultsDir = workDir + "/results";
			// without the folder every file would fail for a reason that is not the cause
			int error = 0;
			if (!ZEP::Path::makePath(ZEP::Path(QFile::encodeName(resultsDir).toStdString()), &error))
				throw ZEP::Exception(SimulationRun::resultsFolderErrorText(resultsDir, error).toStdString(), RUN_FUNC_ID);
			const QStringList failed = writeResults(resultsDir);
			if (!failed.isEmpty())
				throw ZEP::Exception(SimulationRun::resultFilesErrorText(failed).toStdString(), RUN_FUNC_ID);
		}
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		if (m.m_outputManager.m_resultsComplete)
			m_lastRunInputs = inputs;
		m_resultsWidget->updateResults(&m, &m.m_outputManager);
		fail(SimulationRun::calculationErrorText(m.m_outputManager), ex);
		return false;
	}

	finish();
	m_lastRunInputs = inputs;
	m_resultsWidget->updateResults(&m, &m.m_outputManager);
	// the results may have brought a note of their own
	showRunNotes(scheduleNote);
	return true;
}


void RoomModelDialog::onToolButtonReportClicked() {
	try {
		RunDialog dlg(this);
		// only results of the project on screen can be reported without a run
		if (hasProjectResults())
			dlg.addSkipSimulationButton(inputsChangedSinceRun());
		else
			dlg.addRunRequiredText();
		if (dlg.exec() != QDialog::Accepted)
			return;
		if (dlg.m_skipSimulation) {
			if (!hasProjectResults()) {
				QMessageBox::critical(this, tr("Report Error"), tr("Valid simulation results are needed for the report."));
				return;
			}
			// the report shows the current project texts; all else comes from the run's own copies
			m_modelInterface->m_room.m_projectInformation = m_room->m_projectInformation;
		}
		else {
			m_room->m_cyclicTwoYearSimulation = dlg.isTwoYearSimulation();
			if (dlg.isAutomaticSave() && m_room->m_projectFile.isEmpty()) {
				QMessageBox::critical(this, tr("Project not yet saved"),
					tr("Please save the project at least once before running the simulation (otherwise the output directory is undefined)!"));
				return;
			}
			if (!refusedInputsConfirmed(RefusedInputs::Use::Run))
				return;
			if (!runSimulation()) {
				// a run stopped by a close request says so in the window
				if (m_modelInterface->m_abort)
					return;
				QMessageBox::critical(this, tr("Report Error"),
					tr("There were errors during the simulation. Valid simulation results are needed for the report."));
				return;
			}
		}

		std::unique_ptr<Report> report(new Report(m_reportSettings.get(), m_reportSettings->m_textPointSize));
		// the database items the run used, not the window's database as it is now
		MorvaneReportData data(m_modelInterface.get(), &m_modelInterface->m_database);
		report->setReportData(&data);
		const QString version = QString("%1 %2").arg(QString::fromLatin1(MV::PROGRAM_NAME), QString::fromLatin1(MV::LONG_VERSION));
		const QString header = QString("%1 - %2").arg(QString::fromLatin1(MV::PROGRAM_NAME), AboutDialog::productSubtitle());
		std::unique_ptr<Pavix::ReportPreview> preview(new Pavix::ReportPreview(report.get(), &data, this));
		preview->set(header, version, m_modelInterface->m_room.m_projectInformation.m_projectName, tr("Assessment report"));
		// the exports start beside the project (a project without file: in the last folder used)
		preview->setExportDirectory(QFileInfo(proposedFileName()).absolutePath());
		preview->addPage(tr("Input options"), new MorvaneReportPageWidget(preview.get(), m_modelInterface.get(), 0));
		preview->addPage(tr("Output options"), new MorvaneReportPageWidget(preview.get(), m_modelInterface.get(), 1));
		preview->exec();
		preview.reset();
	}
	catch (ZEP::Exception & ex) {
		showException(ex, tr("Report Error"));
	}
	catch (std::exception & ex) {
		showException(ZEP::Exception(ex, ZEP::FormatString("Report failed."), "[RoomModelDialog::onToolButtonReportClicked]"), tr("Report Error"));
	}
}


void RoomModelDialog::onToolButtonExportClicked() {
	// the same rule as the report: only complete results of the project on screen
	if (!hasProjectResults()) {
		QMessageBox::critical(this, tr("Export Error"),
			tr("There are no complete simulation results to export. Please run the simulation first."));
		return;
	}
	const QString dir = QFileDialog::getExistingDirectory(this, tr("Select target directory"), m_lastPath,
														  QFileDialog::DontUseNativeDialog);
	if (dir.isEmpty())
		return;
	m_lastPath = dir;
	const QStringList failed = writeResults(dir);
	if (!failed.isEmpty()) {
		ListedItemsNote note;
		note.m_parts = {ListedItemsNote::around(tr("These result files could not be written:\n%1"), failed)};
		note.exec(this, QMessageBox::Critical, tr("Export Error"), "resultsNotWrittenNote");
	}
}
