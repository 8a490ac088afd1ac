#include "ExportModelDialog.h"
#include "ui_ExportModelDialog.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include <Pavix_LanguageHandler.h>
#include <Pavix_Style.h>

#include <MV_ClimateLocationData.h>
#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_ModelicaTemplates.h>
#include <MV_Room.h>
#include <MV_VarnelExport.h>

#include "FileErrorText.h"

namespace {

const char * const OPTION_KEY = "ModelExportOption";
const char * const LAST_DIR_KEY = "LastExportDirectory";

enum ExportOption {
	EO_MODELICA	= 0,
	EO_FMU		= 1,
	EO_ORVALIS	= 2
};

// connector bits of the room's interface definition
const int HYGROTHERMAL_INTERFACE	= 16;
const int LIQUID_SOURCE_INTERFACE	= 32;

const int DEFAULT_SOLVER_TIMEOUT_MS	= 5000;

const char * const FMU_NAME_PREFIX = "MorvaneFMUv2_";
const char * const FMU_SUFFIX = ".fmu";
// the package may also be chosen as "<name>.mo"
const char * const MODELICA_SUFFIX = ".mo";

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

/*! The solver's option for the interface language, so that the room model's messages that
	it passes on speak it; none for English, the solver's own. */
QStringList languageArguments() {
	const QString id = Pavix::LanguageHandler::instance().installedLangId();
	return id == QLatin1String("en") ? QStringList() : QStringList("--lang=" + id);
}

QString withoutTerminalCodes(QString text) {
	for (const char * code : ZEP::TERMINAL_CODES)
		text.remove(QString::fromLatin1(code));
	return text;
}


std::size_t byteCount(const QString & name) {
	return static_cast<std::size_t>(QFile::encodeName(name).size());
}

/*! The longest name of an entry of the folder dir, in bytes. */
std::size_t nameMax(const QString & dir) {
	return ZEP::name_max(QFile::encodeName(dir).toStdString());
}

/*! How many bytes of a name fit before suffix into the names of the folder dir. */
std::size_t roomBefore(const QString & suffix, const QString & dir) {
	const std::size_t limit = nameMax(dir);
	return limit > byteCount(suffix) ? limit - byteCount(suffix) : 0;
}

/*! The beginning of name, cut between characters, that fits with suffix into the names of the
	folder dir. */
QString fittingName(const QString & name, const QString & suffix, const QString & dir) {
	const std::string bytes = QFile::encodeName(name).toStdString();
	return QFile::decodeName(QByteArray::fromStdString(
		bytes.substr(0, ZEP::utf8_prefix_length(bytes, roomBefore(suffix, dir)))));
}

/*! Why no entry named name can be made in the folder dir, in the interface language; empty
	when the name fits. */
QString nameTooLongText(const QString & name, const QString & dir) {
	const std::size_t limit = nameMax(dir);
	if (byteCount(name) <= limit)
		return QString();
	return QCoreApplication::translate("ExportModelDialog", "The name '%1' is too long: it has %2 bytes, but the folder "
									   "'%3' takes names of at most %4 bytes.")
		.arg(name).arg(byteCount(name)).arg(dir).arg(limit);
}


/*! The solver program ends with this program, also when that is killed: a solver running on
	would replace the FMU after the program is gone. */
class SolverProcess : public QProcess {
public:
	SolverProcess() : m_parent(::getpid()) {}
protected:
	void setupChildProcess() override {
		// in the child before the program starts, so only calls that are safe after fork. The
		// signal comes when the thread that started it ends: the GUI thread, that is the program.
		// SIGTERM, so that the solver removes what it wrote of a package.
		::prctl(PR_SET_PDEATHSIG, SIGTERM);
		// the program may have ended before that
		if (::getppid() != m_parent)
			::_exit(EXIT_FAILURE);
	}
private:
	const pid_t m_parent;
};


/*! The folder of the solver's project copy in the system's temporary folder; its name holds
	the program's pid, so that a later export can tell one that a killed program left. */
QString stagingFolderTemplate() {
	return QDir::tempPath() + "/MorvaneApp-" + QString::number(::getpid()) + "-XXXXXX";
}

/*! Removes the staging folders that programs left which ended without removing them: only
	folders of ours (our naming and user, a folder and not a link to one) whose program, the pid
	in the name, no longer runs. */
void removeStagingFoldersOfEndedPrograms() {
	static const QRegularExpression ours("^MorvaneApp-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$");
	const QString tmp = QDir::tempPath();
	for (const QString & name : QDir(tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
		const QRegularExpressionMatch m = ours.match(name);
		if (!m.hasMatch())
			continue;
		const qlonglong pid = m.captured(1).toLongLong();
		if (pid > INT_MAX)
			continue;
		const QString path = tmp + "/" + name;
		struct stat st;
		if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
			continue;
		// running (this program too), or a process of another user under that pid
		if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
			continue;
		ZEP::ZEP_Message(ZEP::FormatString("Removing the staging folder '%1' of an ended program.\n").arg(utf8(path)),
						 ZEP::MT_PROGRESS, "[ExportModelDialog]", 1);
		QDir(path).removeRecursively();
	}
}


/*! How one run of the solver program ended. */
struct SolverRun {
	enum Outcome {
		COMPLETED,
		FAILED_TO_START,
		EXIT_CODE,
		CRASHED,
		TIMED_OUT
	};
	Outcome		m_outcome = FAILED_TO_START;
	int			m_exitCode = 0;
	/*! The process's own description of a start failure. */
	QString		m_errorText;
	/*! Standard error, "\n---\n", standard output; without terminal colour codes. */
	QString		m_output;
};

/*! Starts program without a shell and waits at most timeoutMs for it; a program
	still running then is killed. */
SolverRun runSolver(const QString & program, const QStringList & args, int timeoutMs) {
	SolverRun run;
	SolverProcess proc;
	proc.start(program, args, QIODevice::ReadWrite);
	if (!proc.waitForStarted()) {
		run.m_outcome = SolverRun::FAILED_TO_START;
		run.m_errorText = proc.errorString();
		return run;
	}
	// the solver reads nothing from us; end of input instead of a blocked read
	proc.closeWriteChannel();
	proc.waitForFinished(timeoutMs);
	bool timedOut = false;
	if (proc.state() != QProcess::NotRunning) {
		timedOut = true;
		proc.kill();
		proc.waitForFinished(DEFAULT_SOLVER_TIMEOUT_MS);
	}
	run.m_output = withoutTerminalCodes(QString::fromUtf8(proc.readAllStandardError())) + "\n---\n"
			+ withoutTerminalCodes(QString::fromUtf8(proc.readAllStandardOutput()));
	if (timedOut)
		run.m_outcome = SolverRun::TIMED_OUT;
	else if (proc.exitStatus() == QProcess::CrashExit)
		run.m_outcome = SolverRun::CRASHED;
	else if (proc.exitCode() != 0) {
		run.m_outcome = SolverRun::EXIT_CODE;
		run.m_exitCode = proc.exitCode();
	}
	else
		run.m_outcome = SolverRun::COMPLETED;
	return run;
}


/*! The reason, in the interface language, why the solver program refused or failed the
	export, from its line "MorvaneSolver: <kind>: <detail>"; empty without a line of a
	known kind. projectFile is the user's file, which the solver may have read as a copy. */
QString solverRefusalText(const QString & output, const QString & projectFile, bool fmu) {
	static const QRegularExpression fileError("^MorvaneSolver: file error: ([a-z-]+): (.*)$",
											  QRegularExpression::MultilineOption);
	const QRegularExpressionMatch f = fileError.match(output);
	if (f.hasMatch()) {
		const ZEP::FileErrorKind kind = ZEP::fileErrorKindFromName(f.captured(1).toStdString());
		return QCoreApplication::translate("ExportModelDialog", "The file '%1' could not be written: %2.")
			.arg(f.captured(2).trimmed(), FileErrorText::reason(kind));
	}
	static const QRegularExpression line("^MorvaneSolver: (invalid-name|project-unreadable|climate-missing|"
										 "climate-not-carried|climate-unreadable|model-invalid): (.*)$",
										 QRegularExpression::MultilineOption);
	const QRegularExpressionMatch m = line.match(output);
	if (!m.hasMatch())
		return QString();
	const QString kind = m.captured(1);
	const QString detail = m.captured(2).trimmed();
	if (kind == "invalid-name")
		return ExportModelDialog::invalidModelicaNameText(detail);
	if (kind == "project-unreadable")
		return QCoreApplication::translate("ExportModelDialog", "The project file '%1' could not be read.").arg(projectFile);
	// a climate of the user's database, which an FMU cannot carry
	if (kind == "climate-not-carried")
		return QCoreApplication::translate("ExportModelDialog", "An FMU can carry only climate data of the standard "
										   "climate database; the climate data '%1' of the project is not in it.")
			.arg(detail);
	if (kind == "climate-missing") {
		// a climate file that is nowhere: what the run says
		if (fmu)
			return QCoreApplication::translate("RoomModelDialog", "Missing climate data for location '%1'.").arg(detail);
		return QCoreApplication::translate("ExportModelDialog", "The climate data '%1' of the project is not in the climate "
										   "database.").arg(detail);
	}
	if (kind == "climate-unreadable")
		return QCoreApplication::translate("ExportModelDialog", "The climate data '%1' of the project could not be read.")
			.arg(detail);
	// the room model's messages follow, in the interface language where the model has a translation
	static const QRegularExpression causeLine("^MorvaneSolver: cause: (.*)$", QRegularExpression::MultilineOption);
	QStringList causes;
	for (QRegularExpressionMatchIterator i = causeLine.globalMatch(output, m.capturedEnd()); i.hasNext(); ) {
		const QString cause = i.next().captured(1).trimmed();
		if (!cause.isEmpty())
			causes << cause;
	}
	if (causes.isEmpty())
		return QCoreApplication::translate("ExportModelDialog", "The room model of the project '%1' could not be set up.")
			.arg(projectFile);
	return QCoreApplication::translate("ExportModelDialog", "The room model of the project '%1' could not be set up. "
									   "The model reports:").arg(projectFile) + "\n" + causes.join("\n");
}


/*! Which file is at a path: a replaced file (renamed over, as the solver writes it) is
	another one. */
struct FileIdentity {
	explicit FileIdentity(const QString & path) {
		struct stat st;
		m_exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
		if (m_exists) {
			m_device = st.st_dev;
			m_inode = st.st_ino;
			m_modified = st.st_mtim;
		}
	}
	bool sameAs(const FileIdentity & other) const {
		return m_exists == other.m_exists && (!m_exists || (m_device == other.m_device && m_inode == other.m_inode
			&& m_modified.tv_sec == other.m_modified.tv_sec && m_modified.tv_nsec == other.m_modified.tv_nsec));
	}
	bool			m_exists = false;
	dev_t			m_device = 0;
	ino_t			m_inode = 0;
	struct timespec	m_modified = {0, 0};
};


/*! Removes again what a stopped or failed solver left in an existing package folder: the
	entries that were not there before (a solver that was killed cannot do that itself). */
class NewPackageEntries {
public:
	explicit NewPackageEntries(const QString & dir) : m_dir(dir), m_before(entries()) {}
	void remove() const {
		for (const QString & e : entries()) {
			if (m_before.contains(e))
				continue;
			const QFileInfo info(m_dir + "/" + e);
			if (info.isDir() && !info.isSymLink())
				QDir(info.filePath()).removeRecursively();
			else
				QFile::remove(info.filePath());
		}
	}
private:
	QStringList entries() const {
		return QDir(m_dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
	}
	QString		m_dir;
	QStringList	m_before;
};


/*! The model resolves relative shading and adjacent temperature files against the
	project file's directory; a copy elsewhere needs them absolute. */
void makeReferencesAbsolute(MV::Room & room, const QString & projectDir) {
	const ZEP::Path dir(utf8(projectDir));
	for (MV::StructuralShading & s : room.m_shadingControlModel.m_structuralShading) {
		if (s.m_shadingFileName.isEmpty())
			continue;
		// a column selector "?n" follows the file name
		const int q = s.m_shadingFileName.indexOf('?');
		const QString file = q < 0 ? s.m_shadingFileName : s.m_shadingFileName.left(q);
		const QString column = q < 0 ? QString() : s.m_shadingFileName.mid(q);
		ZEP::Path p(utf8(file));
		if (!p.isAbsolute())
			s.m_shadingFileName = QString::fromStdString((dir / p).str()) + column;
	}
	for (MV::RoomConstruction & c : room.m_constructions) {
		const std::string configured = c.m_adjacentTemperatureFile.str();
		if (configured.empty() || c.m_adjacentTemperatureFile.isAbsolute())
			continue;
		const ZEP::Path inProjectDir = dir / c.m_adjacentTemperatureFile;
		if (inProjectDir.isFile())
			c.m_adjacentTemperatureFile = inProjectDir;
	}
}

} // namespace


ExportModelDialog::ExportModelDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::ExportModelDialog),
	m_room(nullptr),
	m_climateLocation(nullptr),
	m_db(nullptr),
	m_solverTimeout(DEFAULT_SOLVER_TIMEOUT_MS)
{
	m_ui->setupUi(this);
	setWindowTitle(tr("Model export"));
	m_ui->radioButtonFMU->setChecked(true);
	connect(m_ui->radioButtonModelica, &QRadioButton::toggled, this, &ExportModelDialog::onRadioButton_toggled);
	connect(m_ui->radioButtonFMU, &QRadioButton::toggled, this, &ExportModelDialog::onRadioButton_toggled);
	connect(m_ui->radioButtonOrvalis, &QRadioButton::toggled, this, &ExportModelDialog::onRadioButton_toggled);
	connect(m_ui->lineEditModelName, &QLineEdit::textChanged, this, &ExportModelDialog::onModelNameChanged);
}


ExportModelDialog::~ExportModelDialog() = default;


void ExportModelDialog::setup(MV::Room * room, MV::Database * db, const MV::ClimateLocationData * location) {
	m_room = room;
	m_db = db;
	m_climateLocation = location;
	m_projectFile = room->m_projectFile;

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	switch (settings.value(OPTION_KEY, static_cast<int>(EO_MODELICA)).toInt()) {
		case EO_MODELICA :	m_ui->radioButtonModelica->setChecked(true); break;
		case EO_FMU :		m_ui->radioButtonFMU->setChecked(true); break;
		case EO_ORVALIS :	m_ui->radioButtonOrvalis->setChecked(true); break;
		default : ; // keeps the constructor's choice
	}
	onRadioButton_toggled(true);

	const bool moisture = room->m_moistureBalanceEnabled;
	m_ui->checkBoxVaporSource->setEnabled(moisture);
	m_ui->checkBoxLiquid->setEnabled(moisture);
	m_ui->checkBoxVaporSource->setChecked(moisture && (room->m_interfaceDefinition & HYGROTHERMAL_INTERFACE));
	m_ui->checkBoxLiquid->setChecked(moisture && (room->m_interfaceDefinition & LIQUID_SOURCE_INTERFACE));
}


QString ExportModelDialog::solverExecutable() {
	return QCoreApplication::applicationDirPath() + "/MorvaneSolver";
}


QString ExportModelDialog::proposedModelicaName(const QString & projectFile, const QString & dir) {
	const std::string name = "modelica_" + utf8(QFileInfo(projectFile).baseName());
	// the identifier is plain ASCII: characters are bytes
	return QString::fromStdString(MV::modelicaIdentifierFrom(name, roomBefore(MODELICA_SUFFIX, dir)));
}


QString ExportModelDialog::proposedFMUName(const QString & projectFile, const QString & dir) {
	return fittingName(FMU_NAME_PREFIX + QFileInfo(projectFile).baseName(), FMU_SUFFIX, dir);
}


QString ExportModelDialog::invalidModelicaNameText(const QString & name) {
	return tr("The name '%1' cannot be the name of a Modelica package: it must start with a letter or '_' and "
			  "may hold only digits, '_' and the letters a to z and A to Z (no umlauts), so no blanks, dots or "
			  "other characters, and it must not be a Modelica keyword such as 'model' or 'package'.").arg(name);
}


void ExportModelDialog::on_pushButtonExport_clicked() {
	// nothing may leave a slot: every failure becomes a box
	try {
		if (m_ui->radioButtonModelica->isChecked() && m_ui->lineEditModelName->text().isEmpty()) {
			showError(tr("Please select a name for the exported model!"));
			return;
		}
		// the solver's own rule and the folder's limit, said here before anything is chosen or written
		const QString problem = modelNameProblem();
		if (!problem.isEmpty()) {
			m_ui->lineEditModelName->setFocus();
			showError(problem);
			return;
		}
		const QString lastDir = startDirectory();
		QString exportDir;
		const bool done = m_ui->radioButtonOrvalis->isChecked() ? exportOrvalis(lastDir, exportDir)
																: exportWithSolver(lastDir, exportDir);
		if (!done)
			return;
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue(LAST_DIR_KEY, exportDir);
		accept();
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		showError(tr("Error during export, see logfile for details."));
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(std::string(ex.what()) + "\n", ZEP::MT_ERROR,
						 "[ExportModelDialog::on_pushButtonExport_clicked]", -1);
		showError(tr("Error during export, see logfile for details."));
	}
}


void ExportModelDialog::on_pushButtonCancel_clicked() {
	reject();
}


void ExportModelDialog::onRadioButton_toggled(bool /*checked*/) {
	m_ui->groupBoxConnectorConfigs->setEnabled(false);
	m_ui->lineEditModelName->setEnabled(true);
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	if (m_ui->radioButtonModelica->isChecked()) {
		settings.setValue(OPTION_KEY, static_cast<int>(EO_MODELICA));
		m_ui->lineEditModelName->setText(proposedModelicaName(m_projectFile, startDirectory()));
	}
	else if (m_ui->radioButtonFMU->isChecked()) {
		m_ui->groupBoxConnectorConfigs->setEnabled(true);
		settings.setValue(OPTION_KEY, static_cast<int>(EO_FMU));
		m_ui->lineEditModelName->setText(proposedFMUName(m_projectFile, startDirectory()));
	}
	else if (m_ui->radioButtonOrvalis->isChecked()) {
		settings.setValue(OPTION_KEY, static_cast<int>(EO_ORVALIS));
		m_ui->lineEditModelName->clear();
		m_ui->lineEditModelName->setEnabled(false);
	}
	onModelNameChanged();
}


void ExportModelDialog::onModelNameChanged() {
	// a name that the export would refuse is marked while it is typed
	QLineEdit * edit = m_ui->lineEditModelName;
	const QString problem = modelNameProblem();
	const bool refused = !problem.isEmpty();
	QPalette pal = edit->palette();
	pal.setColor(QPalette::Base, refused ? QColor(Pavix::Style::ErrorEditFieldBackground) : QPalette().color(QPalette::Base));
	edit->setPalette(pal);
	edit->setToolTip(problem);
	edit->setProperty("invalidName", refused);
}


QString ExportModelDialog::startDirectory() const {
	const QString lastDir = QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).value(LAST_DIR_KEY).toString();
	// without a usable earlier export folder the file dialogs start beside the project,
	// not in whatever folder the program was started from
	if ((lastDir.isEmpty() || !QFileInfo(lastDir).isDir()) && !m_projectFile.isEmpty())
		return QFileInfo(m_projectFile).absolutePath();
	return lastDir;
}


QString ExportModelDialog::modelNameProblem() const {
	const QString name = m_ui->lineEditModelName->text();
	if (name.isEmpty() || m_ui->radioButtonOrvalis->isChecked())
		return QString();
	if (m_ui->radioButtonModelica->isChecked()) {
		if (!MV::isModelicaIdentifier(utf8(name)))
			return invalidModelicaNameText(name);
		// the package folder
		return nameTooLongText(name, startDirectory());
	}
	return nameTooLongText(name + FMU_SUFFIX, startDirectory());
}


bool ExportModelDialog::exportOrvalis(const QString & lastDir, QString & exportDir) {
	// the export names and copies the project's own climate: none while no database holds it
	if (m_climateLocation == nullptr) {
		showError(tr("The climate data '%1' of the project is not in the climate database.").arg(m_room->m_climateLocation));
		return false;
	}
	QString proposed = QFileInfo(m_projectFile).baseName() + ".orvalis";
	if (!lastDir.isEmpty())
		proposed = lastDir + "/" + proposed;
	QString fileName = QFileDialog::getSaveFileName(this, tr("Select ORVALIS project file"), proposed, QString(),
													nullptr, QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return false;
	if (QFileInfo(fileName).suffix() != "orvalis")
		fileName += ".orvalis";

	const QFileInfo file(fileName);
	const QDir dir = file.absoluteDir();
	for (const char * sub : {"materials", "constructions", "climate"}) {
		int error = 0;
		if (!ZEP::Path::makePath(ZEP::Path(QFile::encodeName(dir.filePath(sub)).toStdString()), &error)) {
			showError(tr("Could not create export directory '%1': %2.").arg(dir.filePath(sub), FileErrorText::reasonOfErrno(error)));
			return false;
		}
	}
	// a failure of the export throws: a file that could not be written is named here, the caller
	// reports the rest
	MV::VarnelExport exporter(m_db);
	try {
		exporter.exportOrvalisModel(*m_room, ZEP::Path(utf8(dir.absolutePath())), ZEP::Path(utf8(file.fileName())),
									m_climateLocation);
	}
	catch (ZEP::Exception & ex) {
		if (exporter.m_writeFailure.m_errno == 0)
			throw;
		ex.writeMsgStackToError();
		const ZEP::FileWriteFailure & f = exporter.m_writeFailure;
		showError(tr("The file '%1' could not be written: %2.")
				  .arg(QString::fromStdString(f.m_path), FileErrorText::reasonOfErrno(f.m_errno)));
		return false;
	}
	QMessageBox::information(this, tr("Export complete"), tr("ORVALIS project was exported successfully."));
	exportDir = dir.absolutePath();
	return true;
}


bool ExportModelDialog::exportWithSolver(const QString & lastDir, QString & exportDir) {
	const char * const FUNC_ID = "[ExportModelDialog::on_pushButtonExport_clicked]";
	const bool fmu = m_ui->radioButtonFMU->isChecked();
	const QString modelName = m_ui->lineEditModelName->text();
	// before a file is asked for: the package cannot hold the room as it is set up
	if (!fmu) {
		const std::string refusal = MV::modelicaExportRefusal(*m_room);
		if (!refusal.empty()) {
			showError(QString::fromStdString(refusal));
			return false;
		}
	}

	// for an FMU the file dialog proposes the .fmu file itself, so its overwrite
	// question is about the file that is replaced
	QString proposed = modelName;
	if (fmu && !proposed.isEmpty())
		proposed += FMU_SUFFIX;
	if (!lastDir.isEmpty())
		proposed = lastDir + "/" + proposed;
	const QString chosen = QFileDialog::getSaveFileName(this, tr("Select export file name"), proposed, QString(),
														nullptr, QFileDialog::DontUseNativeDialog);
	if (chosen.isEmpty())
		return false;
	const QFileInfo chosenInfo(chosen);
	const QString chosenDir = chosenInfo.absolutePath();
	const QString program = solverExecutable();

	removeStagingFoldersOfEndedPrograms();
	QStringList args;
	std::unique_ptr<QTemporaryDir> copyDir;		// holds the solver's project copy while the solver runs
	QString fmuPath;
	int interfaceBits = 0;
	QString packageDir;
	QString newPackageDir;		// made here: removed again when the export fails
	std::unique_ptr<NewPackageEntries> newEntries;	// in an earlier package folder: removed on failure
	if (!fmu) {
		// the package is named after the chosen file, which may differ from the field
		if (!MV::isModelicaIdentifier(utf8(chosenInfo.baseName()))) {
			showError(invalidModelicaNameText(chosenInfo.baseName()));
			return false;
		}
		packageDir = chosenDir + "/" + chosenInfo.baseName();
		if (!QFileInfo(packageDir).isDir())
			newPackageDir = packageDir;
		int error = 0;
		if (!ZEP::Path::makePath(ZEP::Path(QFile::encodeName(packageDir).toStdString()), &error)) {
			showError(tr("Could not create export directory '%1': %2.")
					  .arg(packageDir, FileErrorText::reasonOfErrno(error)));
			return false;
		}
		if (newPackageDir.isEmpty())
			newEntries.reset(new NewPackageEntries(packageDir));
		args << "--modelica-export=" + chosen;
		args << languageArguments();
		args << m_projectFile;
	}
	else {
		fmuPath = chosenDir + "/" + chosenInfo.completeBaseName() + FMU_SUFFIX;
		// the file dialog lets a name pass by its characters, not its bytes, and knows nothing
		// of the suffix (the result root's name, "_FMU" in place of it, is never longer)
		const QString tooLong = nameTooLongText(QFileInfo(fmuPath).fileName(), chosenDir);
		if (!tooLong.isEmpty()) {
			showError(tooLong);
			return false;
		}
		// the file dialog asked only about the chosen name
		if (QFileInfo::exists(fmuPath) && QFileInfo(fmuPath).absoluteFilePath() != chosenInfo.absoluteFilePath()) {
			if (QMessageBox::question(this, tr("Replace FMU file"),
									  tr("The file '%1' exists already. Do you want to replace it?").arg(fmuPath),
									  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
				return false;
		}
		// an earlier FMU keeps its name: the solver writes the new one beside it and renames
		// it over, so that a failed, stopped or killed export leaves the earlier one in place

		if (m_ui->checkBoxVaporSource->isChecked())
			interfaceBits += HYGROTHERMAL_INTERFACE;
		if (m_ui->checkBoxLiquid->isChecked())
			interfaceBits += LIQUID_SOURCE_INTERFACE;

		// the solver reads a copy of the room as edited; the user's file stays as saved
		copyDir = std::make_unique<QTemporaryDir>(stagingFolderTemplate());
		if (!copyDir->isValid()) {
			showError(tr("Could not create a temporary directory for the project copy: %1")
					  .arg(FileErrorText::reasonOfSystemText(copyDir->errorString())));
			return false;
		}
		QString copyName = QFileInfo(m_projectFile).fileName();
		if (copyName.isEmpty())
			copyName = "project.rmxml";
		const QString copyFile = copyDir->filePath(copyName);
		MV::Room copy(*m_room);
		copy.m_interfaceDefinition = interfaceBits;
		makeReferencesAbsolute(copy, QFileInfo(m_projectFile).absolutePath());
		QString errorText;
		int error = 0;
		if (!copy.writeProjectFile(copyFile, m_db, errorText, &error)) {
			showError(tr("Could not write the project copy '%1' for the solver: %2")
					  .arg(copyFile, error == 0 && !errorText.isEmpty() ? errorText : FileErrorText::reasonOfErrno(error)));
			return false;
		}
		args << "--fmu-export=" + fmuPath;
		args << "--fmu-result-root=" + chosenDir + "/" + chosenInfo.baseName() + "_FMU";
		args << languageArguments();
		args << copyFile;
	}
	const FileIdentity earlierFmu(fmuPath);

	ZEP::ZEP_Message(ZEP::FormatString("Export triggered with command line:\n%1\n")
					 .arg(utf8(QString("%1 %2").arg(program, args.join(" ")))), ZEP::MT_PROGRESS, FUNC_ID, 1);

	const SolverRun run = runSolver(program, args, m_solverTimeout);
	// not kept while a box waits for the user
	copyDir.reset();
	QString failure;
	switch (run.m_outcome) {
		case SolverRun::COMPLETED :
			// the earlier file still in place is no new FMU
			if (fmu && (!QFileInfo(fmuPath).isFile() || FileIdentity(fmuPath).sameAs(earlierFmu)))
				failure = tr("The solver executable '%1' ended without writing the FMU file '%2'.").arg(program, fmuPath);
			break;
		case SolverRun::FAILED_TO_START :
			failure = tr("Could not start solver executable '%1'. For details, see log file.").arg(program);
			break;
		case SolverRun::EXIT_CODE : {
			// the solver's reason in the interface language where it gives one of its kinds
			const QString reason = solverRefusalText(run.m_output, m_projectFile, fmu);
			if (!reason.isEmpty())
				failure = tr("The export failed.") + "\n\n" + reason;
			else
				failure = tr("The solver executable '%1' ended with exit code %2. The export failed, for details see "
							 "log file.").arg(program).arg(run.m_exitCode);
		} break;
		case SolverRun::CRASHED :
			failure = tr("The solver executable '%1' crashed. The export failed, for details see log file.").arg(program);
			break;
		case SolverRun::TIMED_OUT :
			failure = tr("The solver executable '%1' did not finish within %2 s and was stopped. The export failed, "
						 "for details see log file.").arg(program).arg(m_solverTimeout / 1000.0);
			break;
	}
	if (!failure.isEmpty()) {
		const bool notStarted = run.m_outcome == SolverRun::FAILED_TO_START;
		// the system's own wording of a start failure goes to the log only
		ZEP::ZEP_Message(utf8(failure + "\n" + (notStarted ? run.m_errorText : run.m_output) + "\n"), ZEP::MT_ERROR,
						 FUNC_ID, -1);
		if (!newPackageDir.isEmpty())
			QDir(newPackageDir).removeRecursively();
		else if (newEntries)
			newEntries->remove();
		showError(failure, notStarted ? tr("The program file does not exist or cannot be executed.") : run.m_output);
		return false;
	}

	if (fmu) {
		m_room->m_interfaceDefinition = interfaceBits;
		QMessageBox::information(this, tr("Export completed"), tr("Export of the FMU file '%1' completed.").arg(fmuPath));
	}
	else
		QMessageBox::information(this, tr("Export completed"), tr("Export of model '%1' completed.")
								 .arg(chosenInfo.baseName()));
	exportDir = chosenDir;
	return true;
}


void ExportModelDialog::showError(const QString & text, const QString & details) {
	QMessageBox box(QMessageBox::Critical, tr("Export error"), text, QMessageBox::Ok, this);
	if (!details.isEmpty())
		box.setDetailedText(details);
	box.exec();
}
