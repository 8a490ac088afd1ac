#ifndef SimulationRunH
#define SimulationRunH

#include <cstddef>
#include <vector>

#include <QString>
#include <QStringList>

namespace ZEP {
	class Exception;
}
namespace VELOX {
	class SolverControlFramework;
}
namespace MV {
	class Climate;
	class Database;
	class MorvaneModelInterface;
	class OutputManager;
	class Room;
	class Schedule;
}

/*! The steps of a simulation run that need no window, in the order of a run. The main window's
	run and the solver program's run (--run) go through them, so that both compute the same
	results from the same room. Their texts are those of the main window's messages
	(translation context "RoomModelDialog"). */
namespace SimulationRun {

/*! Where the reading of a project file stopped: opened false when the file could not be
	opened (reason: the system's text), otherwise the reader's line and column and the cause. */
struct ProjectReadFailure {
	bool		opened = false;
	QString		reason;
	qint64		line = 0;
	qint64		column = 0;
};

/*! Reads the project file path into room and db as the main window opens a project: db's
	project items are dropped first, the file's own items merged into it. False with failure
	filled; room and db are then not for use. */
bool readProjectFile(const QString & path, MV::Room & room, MV::Database & db, ProjectReadFailure & failure);
/*! The text of the main window's box for the project file path that readProjectFile() could
	not read with failure. */
QString projectReadErrorText(const QString & path, const ProjectReadFailure & failure);

/*! Empties the screen log file and writes its header ("Morvane <version>, started <date>",
	a line of 70 minus signs, an empty line); a file that cannot be written is left to the
	message handler, which then cannot open it either. */
void startScreenLog(const QString & file);

/*! Copies room and climate into m (the climate with its listing as its owner parsed it),
	loads the room's climate and initialises the model with db. Throws ZEP::Exception, the
	first "Missing climate data for location '%1'." when the listing lacks the room's climate. */
void initModel(MV::MorvaneModelInterface & m, const MV::Room & room, const MV::Climate & climate,
			   const MV::Database & db);

/*! The schedules of the room of a run that it evaluates with their constant values, annual
	hourly schedules without values, each with its place in run.schedules(). */
std::vector<std::pair<std::size_t, const MV::Schedule *> > schedulesWithoutAnnualValues(const MV::Room & run);
/*! The run's note on them, listing names (each naming a schedule and its constant value);
	empty without names. */
QString constantInsteadOfAnnualValuesNote(const QStringList & names);

/*! The outputs before the integration: no complete results, an output every hour. */
void prepareOutputs(MV::MorvaneModelInterface & m);

/*! Integrates m from its start to its end with fw, which writes its statistics into logDir
	and, after the integration, the run's statistics. Throws ZEP::Exception when the
	integration fails; stepFailureText() then says why. */
void integrate(VELOX::SolverControlFramework & fw, MV::MorvaneModelInterface & m, const QString & logDir);

/*! The integration is complete: the results count as complete and are aggregated. */
void completeResults(MV::MorvaneModelInterface & m);

/*! Writes the result files of m into dir; each file not written as a line naming it and
	why. */
QStringList writeResultFiles(const MV::MorvaneModelInterface & m, const QString & dir);

/*! What a failed integrator step of fw's last run means for the user, with the simulated time
	it reached; empty when no step failed. */
QString stepFailureText(const VELOX::SolverControlFramework & fw);

/*! The causes of ex, root first, as the model gave them; cause alone when not empty. */
QStringList causes(const ZEP::Exception & ex, const QString & cause = QString());

/*! The heads of the run's error messages. */
QString initializationErrorText();
QString solverErrorText();
/*! With the simulated time of the results in outputs, 0 d without complete ones. */
QString calculationErrorText(const MV::OutputManager & outputs);
/*! The folder for the result files that could not be made, with the errno. */
QString resultsFolderErrorText(const QString & dir, int error);
/*! The result files not written, one a line. */
QString resultFilesErrorText(const QStringList & failed);

} // namespace SimulationRun

#endif // SimulationRunH
