#ifndef ExportModelDialogH
#define ExportModelDialogH

#include <memory>

#include <QDialog>
#include <QString>

namespace Ui {
	class ExportModelDialog;
}

namespace MV {
	class ClimateLocationData;
	class Database;
	class Room;
}

/*! Exports the room as an Orvalis simulation project (written here), as a Modelica
	package or as an FMU (both written by the separate solver program "MorvaneSolver"
	from the application directory). The user's project file is never rewritten: the
	FMU export hands the solver a temporary copy of the room as edited.
	The dialog closes itself after a successful export; every failure is shown and
	leaves it open.
*/
class ExportModelDialog : public QDialog {
	Q_OBJECT
public:
	explicit ExportModelDialog(QWidget * parent = nullptr);
	~ExportModelDialog() override;

	ExportModelDialog(const ExportModelDialog &) = delete;
	ExportModelDialog & operator=(const ExportModelDialog &) = delete;

	/*! Hands the dialog the main window's room and database (not owned, must outlive
		the dialog) and the location record of the room's climate file (may be null:
		the Orvalis export then reports an error). Call before exec. */
	void setup(MV::Room * room, MV::Database * db, const MV::ClimateLocationData * location);

	/*! Longest wait for the solver program in ms (5000 by default); a program still
		running then is stopped and the export reported as failed. */
	void setSolverTimeout(int milliseconds) { m_solverTimeout = milliseconds; }

	/*! The solver program: "MorvaneSolver" in the application directory (never
		searched on PATH). */
	static QString solverExecutable();

	/*! The Modelica package name proposed for a project file: "modelica_" and the file's base
		name, made a valid name (umlauts spelled out, other characters '_'), cut so that the
		package folder fits into the names of the folder dir, also as "<name>.mo". */
	static QString proposedModelicaName(const QString & projectFile, const QString & dir);

	/*! The FMU name proposed for a project file: "MorvaneFMUv2_" and the file's base name, cut
		between characters so that "<name>.fmu" fits into the names of the folder dir. */
	static QString proposedFMUName(const QString & projectFile, const QString & dir);

	/*! Why name cannot name a Modelica package, with the rule, in the interface language. */
	static QString invalidModelicaNameText(const QString & name);

private slots:
	void on_pushButtonExport_clicked();
	void on_pushButtonCancel_clicked();
	/*! Updates the options from the checked model type; the argument is not used. */
	void onRadioButton_toggled(bool checked);
	/*! Marks a Modelica name that the solver program would refuse. */
	void onModelNameChanged();

private:
	/*! Each returns true after a successful export and sets exportDir to the directory
		remembered for the next export; false when it stopped (cancelled or reported). */
	bool exportOrvalis(const QString & lastDir, QString & exportDir);
	bool exportWithSolver(const QString & lastDir, QString & exportDir);

	/*! The folder the file dialogs start in: the last export's, else the project's. */
	QString startDirectory() const;
	/*! Why the model name cannot be exported, in the interface language; empty when it can. */
	QString modelNameProblem() const;

	void showError(const QString & text, const QString & details = QString());

	std::unique_ptr<Ui::ExportModelDialog>			m_ui;
	/*! The room's project file when setup was called. */
	QString							m_projectFile;
	MV::Room						*m_room;
	const MV::ClimateLocationData	*m_climateLocation;
	MV::Database					*m_db;
	int								m_solverTimeout;
};

#endif // ExportModelDialogH
