/*
 * Holds the window-independent steps of a simulation run and the texts of its messages. A caller
 * reads the project, has initModel build the model from room, climate and database, calls
 * prepareOutputs and then integrate, and on success completeResults before writeResultFiles.
 * Failures come back as a filled structure, as a list of lines or as a ZEP::Exception, which the
 * text functions turn into messages for the user. The flag m_resultsComplete links the steps: it
 * is cleared before the integration, set after it and consulted when an error text quotes a time.
 */
#include "SimulationRun.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QXmlStreamReader>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>

#include <VELOX_IntegratorInterface.h>

#include <MV_Climate.h>
#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>
#include <MV_Schedule.h>
#include <MV_XMLHelpers.h>

#include "FileErrorText.h"
#include "SolverControlFramework.h"

namespace SimulationRun {

namespace {

// Origin given to the exceptions that initModel throws itself.
const char * const RUN_FUNC_ID = "[RoomModelDialog::onToolButtonUpdateClicked]";

/*! The texts are the main window's. */
struct Texts {
	// Gives the struct a static tr() whose translation context is RoomModelDialog; with another
	// name here the existing translations would no longer be found.
	Q_DECLARE_TR_FUNCTIONS(RoomModelDialog)
};

} // namespace


bool readProjectFile(const QString & path, MV::Room & room, MV::Database & db, ProjectReadFailure & failure) {
	failure = ProjectReadFailure();
	QFile file(path);
	// a folder opens, and would read as an empty document
	const bool folder = QFileInfo(path).isDir();
	// For a folder the file is never opened, so errorString() would have no cause to tell; the
	// errno text for a directory is used instead.
	if (folder || !file.open(QIODevice::ReadOnly)) {
		failure.reason = folder ? Pavix::FileErrorText::reasonOfErrno(EISDIR) : file.errorString();
		return false;
	}
	failure.opened = true;
	QXmlStreamReader reader(&file);
	// Runs only once the file is open, so a path that cannot be opened leaves the project items of
	// db in place.
	db.clearProjectData();
	bool failed = false;
	try {
		room.readXML(reader, db);
		// The reader reports malformed XML through its own state, whereas the room's reading may
		// also throw; both ways lead to the same result.
		failed = reader.hasError();
		failure.reason = MV::readerErrorText(reader);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		failed = true;
		failure.reason = QString::fromStdString(ex.msgStack());
	}
	// Taken after either outcome, as the reader still stands where the reading stopped. On success
	// the position is filled in as well, so the return value decides, not these fields.
	failure.line = reader.lineNumber();
	failure.column = reader.columnNumber();
	return !failed;
}


QString projectReadErrorText(const QString & path, const ProjectReadFailure & failure) {
	// The multi-argument form of arg replaces the markers in one pass, so a path that itself
	// contains %2 is not mistaken for a marker.
	if (!failure.opened)
		return Texts::tr("Couldn't open file '%1' for reading: %2.").arg(path, failure.reason);
	return Texts::tr("The project file '%1' cannot be read (line %2, column %3):\n%4")
			.arg(path, QString::number(failure.line), QString::number(failure.column), failure.reason);
}


void startScreenLog(const QString & file) {
	QFile f(file);
	if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
		// Declared after the file and therefore destroyed before it, which flushes the buffered
		// text while the file is still open.
		QTextStream strm(&f);
		strm << "Morvane " << MV::VERSION << ", started " << QDateTime::currentDateTime().toString(Qt::TextDate)
			 << "\n" << QString(70, '-') << "\n\n";
	}
}


void initModel(MV::MorvaneModelInterface & m, const MV::Room & room, const MV::Climate & climate,
			   const MV::Database & db)
{
	m.m_room = room;
	m.m_climate = climate;
	// The room's settings go into the copy, and only after the assignment above, which would
	// overwrite them.
	m.m_climate.m_moistureBalanceEnabled = room.m_moistureBalanceEnabled;
	m.m_climate.m_solarRadiationModel.m_usePerezModel = room.m_usePerezModel;
	const QString location = room.m_climateLocation;
	// The location must match a listed path exactly, including upper and lower case.
	if (!m.m_climate.climateDataFilePaths().contains(location, Qt::CaseSensitive))
		throw ZEP::Exception(Texts::tr("Missing climate data for location '%1'.").arg(location).toStdString(), RUN_FUNC_ID);
	if (!m.m_climate.loadClimateData(location))
		throw ZEP::Exception(Texts::tr("Climata data initialization failed.").toStdString(), RUN_FUNC_ID);
	ARO::SolarRadiationModel & srm = m.m_climate.m_solarRadiationModel;
	// Possible only after loading, which supplies the location's coordinates. They are converted
	// from degrees to radians: a latitude of 51 becomes about 0.890.
	srm.m_sunPositionModel.m_latitude = srm.m_climateDataLoader.m_latitude * ZEP::DEG2RAD;
	srm.m_sunPositionModel.m_longitude = srm.m_climateDataLoader.m_longitude * ZEP::DEG2RAD;
	// Comes last, since it needs the room, the climate data and the sun position to be in place.
	m.init(db);
}


std::vector<std::pair<std::size_t, const MV::Schedule *> > schedulesWithoutAnnualValues(const MV::Room & run) {
	const std::vector<const MV::Schedule *> all = run.schedules();
	std::vector<std::pair<std::size_t, const MV::Schedule *> > found;
	for (const MV::Schedule * s : run.schedulesInUse()) {
		if (!s->annualValuesMissing())
			continue;
		// Schedules are matched by address, not by content, so two equal schedules keep separate
		// places. With the third entry of schedules() the place is 2. The result has the order of
		// schedulesInUse() and carries pointers taken from run, not copies.
		const std::size_t i = static_cast<std::size_t>(std::find(all.begin(), all.end(), s) - all.begin());
		found.emplace_back(i, s);
	}
	return found;
}


QString constantInsteadOfAnnualValuesNote(const QStringList & names) {
	if (names.isEmpty())
		return QString();
	return Texts::tr("Annual hourly schedule without values, the calculation used the constant value: %1.")
			.arg(names.join("; "));
}


void prepareOutputs(MV::MorvaneModelInterface & m) {
	// Cleared before the integration, so that after a failure calculationErrorText does not quote
	// the time of earlier results.
	m.m_outputManager.m_resultsComplete = false;
	m.m_room.m_outputTimeStep = 3600;
}


void integrate(VELOX::SolverControlFramework & fw, MV::MorvaneModelInterface & m, const QString & logDir) {
	fw.m_logDirectory = ZEP::Path(logDir.toStdString());
	// setModel chooses an output scheduler itself, so the one for this run has to be set
	// afterwards. The log directory is needed before restart, where the statistics headers are
	// written.
	fw.setModel(&m);
	fw.setOutputScheduler(&m);
	m.m_integratorCVODE.m_stopTime = m.tEnd();
	// Index 0 starts from the model's initial values. When this throws, the statistics below are
	// skipped.
	fw.restart(0);
	fw.writeStatistics();
}


void completeResults(MV::MorvaneModelInterface & m) {
	// the engine leaves this to its caller: the year (or two) is complete now
	m.m_outputManager.m_resultsComplete = true;
	m.m_outputManager.updateAggregatedOutputs();
}


QStringList writeResultFiles(const MV::MorvaneModelInterface & m, const QString & dir) {
	QStringList failed;
	for (const ZEP::FileWriteFailure & f : m.m_outputManager.writeOutputFiles(dir))
		failed << FileErrorText::failureLine(f);
	// An empty list means that no write failure was reported.
	return failed;
}


QString stepFailureText(const VELOX::SolverControlFramework & fw) {
	using VELOX::IntegratorInterface;
	QString what;
	switch (fw.m_stepFailure) {
		case IntegratorInterface::SF_NONE :
			return QString();
		case IntegratorInterface::SF_STEP_SIZE_TOO_SMALL : {
			const double h = fw.m_integrator != nullptr ? fw.m_integrator->failedStepSize() : 0;
			what = Texts::tr("The integrator reduced its step size to %L1 s and could still not meet its error and "
							 "convergence tests: the room's equations cannot be solved with these inputs. Check the room's "
							 "dimensions (floor area, height) and the loads.").arg(h, 0, 'g', 2);
		} break;
		case IntegratorInterface::SF_TOO_MANY_STEPS :
			what = Texts::tr("The integrator needed too many steps for one output interval. Check the room's dimensions "
							 "(floor area, height) and the loads.");
			break;
		case IntegratorInterface::SF_MODEL_FAILED :
			what = Texts::tr("The room model could not be evaluated for the states the integrator tried. Check the room's "
							 "dimensions (floor area, height) and the loads.");
			break;
		case IntegratorInterface::SF_LINEAR_SOLVER_FAILED :
			what = Texts::tr("The integrator's linear equation solver failed. Check the room's dimensions (floor area, "
							 "height) and the loads.");
			break;
		// Includes SF_OTHER, which the framework sets when an integrator fails without giving a
		// reason.
		default :
			what = Texts::tr("The integrator could not complete a step.");
	}
	// Seconds become days: 129600 / 86400 gives 1.500. The arg call applies to this last text
	// alone, so the message before it is not scanned for markers.
	return what + "\n" + Texts::tr("Simulated time reached: %L1 d.")
						  .arg(fw.m_stepFailureTime / 86400, 0, 'f', 3);
}


QStringList causes(const ZEP::Exception & ex, const QString & cause) {
	QStringList list;
	if (!cause.isEmpty())
		list << cause;
	else
		for (const ZEP::Exception::MsgInfo & m : ex.messages())
			list << QString::fromStdString(m.what).trimmed();
	// An empty QString equals a null one, so this drops the messages that held nothing but white
	// space.
	list.removeAll(QString());
	return list;
}


QString initializationErrorText() {
	return Texts::tr("Error during solver initialization:");
}


QString solverErrorText() {
	return Texts::tr("Error while running solver:");
}


QString calculationErrorText(const MV::OutputManager & outputs) {
	// the time series holds days already
	const std::vector<double> & time = outputs.m_stateSeries[MV::OutputManager::SQ_Time];
	// Without complete results or without stored times the text says 0 d; with a series ending at
	// 365 it says 365 d.
	const double days = (outputs.m_resultsComplete && !time.empty()) ? time.back() : 0;
	return Texts::tr("Calculation error at %L1 d:").arg(days, 0, 'g', 6);
}


QString resultsFolderErrorText(const QString & dir, int error) {
	// The error number is handed in because errno could have changed between the failed call and
	// this text.
	return Texts::tr("Cannot create the folder '%1' for the result files: %2.")
			.arg(dir, FileErrorText::reasonOfErrno(error));
}


QString resultFilesErrorText(const QStringList & failed) {
	return Texts::tr("Cannot write result files:\n%1").arg(failed.join("\n"));
}

} // namespace SimulationRun
