#ifndef RoomModelDialogH
#define RoomModelDialogH

#include <memory>

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ZEP_NotificationHandler.h>

#include <MV_Database.h>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QStackedLayout;
class QTabWidget;

class AboutDialog;
class AdvancedSettingsInputWidget;
class ButtonBar;
class CalculationInputWidget;
class ConstructionDBWidget;
class CoolingModelInputWidget;
class DIN4108_2InputWidget2;
class EquipmentLoadModelInputWidget;
class HeatingModelInputWidget;
class MaterialDBWidget;
class MechanicalVentilationInputWidget;
class MoistureLoadInputWidget;
class NaturalVentilationModelInputWidget;
class OccupancyLoadModelInputWidget;
class ProjectInformationEditWidget;
class ReportSettings;
class ResultsWidget;
class ShadingControlModelInputWidget;
class ShadingDBWidget;
class StructuralShadingInputWidget;
class UserDatabaseWatcher;
class WindowDBWidget;

namespace ZEP {
	class Exception;
}
namespace Pavix {
	class AutoUpdater;
}
namespace VELOX {
	class SolverControlFramework;
}
namespace RefusedInputs {
	enum class Use;
}
namespace MV {
	class Climate;
	class Database;
	class MorvaneModelInterface;
	class Room;
}

/*! The main window: owns the database, the climate, the room being edited, the solver
	framework, the model interface of the last run and the report settings (see the owners
	below); shows the room's input pages with the results below them, the database pages and
	the button bar, and runs the project, simulation, report and export commands.
	The constructor only creates the model objects; a short timer builds the widgets once
	the event loop runs. No exception leaves a slot: errors are logged and shown.
	The members are public so that the tests can drive the window.
*/
class RoomModelDialog : public QWidget, public ZEP::NotificationHandler {
	Q_OBJECT
public:
	explicit RoomModelDialog(QWidget * parent = nullptr);
	~RoomModelDialog() override;

	RoomModelDialog(const RoomModelDialog &) = delete;
	RoomModelDialog & operator=(const RoomModelDialog &) = delete;

	/*! Reads a project into the window's room and database; silent suppresses every
		message box. On failure room, database and project path stay as they were. */
	bool loadProject(const QString & path, bool silent);
	/*! Writes the project (temporary file, then rename); on failure a "Write Error" box
		names the reason and the old file stays untouched. */
	bool writeProjectFile(const QString & path);
	/*! Refreshes every input page from the room. */
	void updateInput();
	/*! Shows page 0 (room) or a database page 1..4 and sets the edit buttons to match. */
	void setCurrentPage(int page);
	/*! The user database changed in memory through a merge with the user files (a write or
		a reload): the room's references follow renumbered items, and the database and room
		pages show what the database holds now. Items another window deleted that the
		project keeps, and own new items the user files could not take, are named in a box. */
	void showMergedUserDatabase(const MV::Database::MergeResult & merged);
	/*! Runs one simulation of the current project; true when the run, the aggregation and
		the optional saving of the results succeeded. */
	bool runSimulation();

	void notify() override;
	void notify(double t) override;

	/*! The project as it would be written to its file: room and the database items it uses. */
	QByteArray projectState() const;
	/*! True when the project differs from its file (for a project without file: from the
		state New or the start gave it). */
	bool isModified() const;
	/*! The run's inputs in the form of projectState(), without the project information
		(which the report takes from the room as it is). */
	QByteArray runInputState() const;
	/*! True when complete results of the project as shown exist, false after Load and New. */
	bool hasProjectResults() const;
	/*! True when the room was edited since the run whose results are kept. */
	bool inputsChangedSinceRun() const;

	/*! Window title with the file designation (none when empty). */
	static QString windowTitleText(const QString & fileDesignation);
	/*! Address of the update information; empty (no check) unless the setting
		"UpdateHost" names a server. */
	static QString updateInfoAddress();

	QString								m_commandLineProjectFile;

	// Owners. The window owns the room being edited, the database and the climate, which the
	// pages edit in place. Each run owns what it used and produced: its model interface holds
	// copies of room, climate and database and the results, so the results view and the report
	// stay right whatever is edited later; the solver framework only drives that model.
	// Declared before m_content, which holds every widget: the widgets go first, then the
	// framework, the last run, the room, the climate and the database.
	std::unique_ptr<MV::Database>					m_db;
	std::unique_ptr<MV::Climate>					m_climate;
	std::unique_ptr<MV::Room>						m_room;
	std::unique_ptr<MV::MorvaneModelInterface>		m_modelInterface;
	std::unique_ptr<VELOX::SolverControlFramework>	m_solverFramework;
	std::unique_ptr<ReportSettings>					m_reportSettings;

	// the widgets below are Qt children of m_content (or of the window) and not owned here
	ButtonBar							*m_buttonBar;
	CalculationInputWidget				*m_calculationInputWidget;
	HeatingModelInputWidget				*m_heatingModelInputWidget;
	CoolingModelInputWidget				*m_coolingModelInputWidget;
	MechanicalVentilationInputWidget	*m_mechanicalVentilationInputWidget;
	NaturalVentilationModelInputWidget	*m_naturalVentilationModelInputWidget;
	EquipmentLoadModelInputWidget		*m_equipmentLoadModelInputWidget;
	OccupancyLoadModelInputWidget		*m_occupancyLoadModelInputWidget;
	MoistureLoadInputWidget				*m_moistureLoadInputWidget;
	ShadingControlModelInputWidget		*m_shadingControlModelInputWidget;
	StructuralShadingInputWidget		*m_structuralShadingInputWidget;
	ProjectInformationEditWidget		*m_projectInformationEditWidget;
	DIN4108_2InputWidget2				*m_din4108_2InputWidget;
	AdvancedSettingsInputWidget			*m_advancedSettingsInputWidget;
	QProgressBar						*m_progressBar;
	/*! Below the progress bar, one line (an elided label): the notes of the last run, or why it
		stopped (hidden while there is nothing to say). */
	QLabel								*m_runNoteLabel;
	ResultsWidget						*m_resultsWidget;

	QStackedLayout						*m_stackedLayout;
	QTabWidget							*m_tabWidget;
	AboutDialog							*m_aboutDialog;
	MaterialDBWidget					*m_materialDBWidget;
	ConstructionDBWidget				*m_constructionDBWidget;
	WindowDBWidget						*m_windowDBWidget;
	ShadingDBWidget						*m_shadingDBWidget;

	QString								m_lastPath;
	QString								m_projectFilePath;
	Pavix::AutoUpdater					*m_autoUpdater;
	QString								m_newestRejectedVersion;
	QMap<QWidget *, int>				m_tabIndex;

	/*! The project as its file holds it (the state after reading, writing or New); the
		project counts as modified exactly while projectState() differs from it. */
	QByteArray							m_savedState;
	/*! The inputs of the last run (runInputState() at its start); empty without results. */
	QByteArray							m_lastRunInputs;
	/*! Project files backed up (or found new) since the project was opened. */
	QSet<QString>						m_backedUpFiles;
	/*! True while runSimulation() runs; a close request then stops the run. */
	bool								m_runGoing;
	/*! Whether the last close request during a run closed the window (else it stays open). */
	bool								m_closedDuringRun;

	/*! Takes in what other program windows write into the user database; made with the
		widgets, gone before the database. */
	std::unique_ptr<UserDatabaseWatcher>	m_userDatabaseWatcher;

	/*! The widget tree; declared last so that it is destroyed before everything it shows. */
	std::unique_ptr<QWidget>			m_content;

public slots:
	void setup();
	void initialResize();
	void onOutputUpdatedNeeded();
	void updateShadingControl(int shadingControlType);
	void onLoadsChanged();
	void onCalculationModeChanged(bool isDIN);
	void onToolButtonAboutClicked();
	void onToolButtonNewClicked();
	void onToolButtonSaveClicked();
	void onToolButtonLoadClicked();
	void onToolButtonUpdateClicked();
	void onToolButtonExportClicked();
	void onToolButtonEditRoomClicked();
	void onToolButtonEditMaterialsClicked();
	void onToolButtonEditConstructionsClicked();
	void onToolButtonEditWindowsClicked();
	void onToolButtonEditShadingTypesClicked();
	void onToolButtonExportModelClicked();
	void onToolButtonReportClicked();
	void onEnableMoistureBalanceInputs(bool enabled);
	void onUpdateInfoRetrieved(int result, QString newestVersion);
	void onUpdateSkipped(QString version);
	void save();

protected:
	/*! The window's shortcuts take precedence over the key bindings of its line edits and
		spin boxes. */
	bool eventFilter(QObject * watched, QEvent * event) override;
	void keyPressEvent(QKeyEvent * event) override;
	void closeEvent(QCloseEvent * event) override;

private:
	void buildWidgets();
	/*! Enables or disables the tab that holds page (nothing when it has none). */
	void setTabEnabled(QWidget * page, bool enabled);
	/*! Logs the exception and shows it in an error box. */
	void showException(const ZEP::Exception & ex, const QString & context);
	/*! Asks for a project file name to save under (".rmxml" appended when missing) and
		updates m_lastPath; empty when cancelled. */
	QString askSaveFileName();
	/*! The name the save dialog proposes: the project's file, for a project without one a new
		name in the last folder that no file has yet. */
	QString proposedFileName() const;
	/*! Commits the field being edited; when inputs hold refused text, names them and asks
		whether use may go on with the values held (Cancel is the default), or shows the
		first of them. False when it may not. */
	bool refusedInputsConfirmed(RefusedInputs::Use use);
	/*! Save under a chosen name, with backup and success box; false when cancelled or failed. */
	bool saveAs();
	/*! Stores project database items, makes the backup and writes file; false when
		cancelled or failed. */
	bool storeAndWrite(const QString & file);
	/*! storeAndWrite() and a confirmation box; false when cancelled or failed. */
	bool saveTo(const QString & file);
	/*! Save under the current project file; false when cancelled or failed. */
	bool saveCurrent();
	/*! On the first save to file since the project was opened, copies the existing file to
		"<file>.bak" (temporary file, then rename over an older backup). A failure is shown
		and the user decides whether to save anyway; false when not. */
	bool makeBackup(const QString & file);
	/*! Stores the project's own database items by the import policy and writes the user
		database (ProjectDatabaseImport); the database pages then list the user items this
		added. False when the user cancelled or the user database could not be written. */
	bool storeProjectDatabaseItems();
	/*! Drops the results of the last run: a fresh model interface and solver framework, the
		results view showing that no results exist. */
	void clearResults();
	/*! Text of a run's error box: message, the causes of ex (root first) and the log file;
		a non-empty cause replaces those of ex. */
	static QString runErrorText(const QString & message, const ZEP::Exception & ex, const QString & logFile,
								const QString & cause = QString());
	/*! What a failed integrator step of the last run means for the user, with the simulated
		time it reached; empty when no step failed. */
	QString stepFailureText() const;
	/*! Stores "LastOpenedProject" and the report settings. */
	void storeSettings(bool withRejectedVersion);
	/*! Replaces the project by the demonstration room without file. */
	void resetToNewProject();
	/*! Shows the room and database now held as an unchanged project of path (empty: none)
		without the results of the project before. */
	void showNewProject(const QString & path);
	/*! The window title with the file name of m_projectFilePath (without a file when empty):
		one form after opening, saving and saving under another name. */
	void showProjectFileInTitle();
	/*! The save question, saying that closing stops the calculation when runGoing; returns
		the QMessageBox button chosen. */
	int askSaveProject(bool runGoing = false);
	/*! What a close request asks and saves; true when the window may close. */
	bool closeConfirmed(bool runGoing);
	/*! Shows in the progress area and on the results page that the run was stopped by a
		close request, and logs it. */
	void showRunStoppedByClose();
	/*! Below the progress bar: when the results page holds a note of this run, where to read
		it, then note (when given). */
	void showRunNotes(const QString & note);
	/*! The note of a run that evaluates annual hourly schedules without values, and so their
		constant values: each schedule by page, quantity and the constant value of run (the
		room of the run); empty when there is none. */
	QString constantInsteadOfAnnualValuesNote(const MV::Room & run) const;
	/*! Working directory of runs: the project file without extension, else
		"MorvaneDefaultProject" in the home directory. */
	QString workingDirectory() const;
	/*! Writes the result files of the last run into dir while a small note is shown;
		returns the files that could not be written. */
	QStringList writeResults(const QString & dir);
};

#endif // RoomModelDialogH
