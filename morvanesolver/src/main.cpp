// MorvaneSolver: writes the Modelica package or the FMU of a room project; the model
// export of MorvaneApp starts it (without a shell) and shows its output on failure.

#include <algorithm>
#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FileUtilsTestHooks.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>

#include <Pavix_Directories.h>
#include <Pavix_FileErrorText.h>
#include <Pavix_LanguageHandler.h>

#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_MorvaneModelFMU.h>
#include <MV_ModelicaTemplates.h>
#include <MV_MorvaneModelInterface.h>

namespace {

enum ExitCode {
	EXIT_SUCCESS_CODE	= 0,
	EXIT_EXPORT_FAILED	= 1,
	EXIT_USAGE			= 2
};

const char * const USAGE =
	"Usage: MorvaneSolver --modelica-export=<file> <project file>\n"
	"       MorvaneSolver --fmu-export=<FMU file> --fmu-result-root=<directory> <project file>\n"
	"\n"
	"Writes the Modelica package or the FMU (FMI 2.0, model exchange and co-simulation)\n"
	"of a Morvane room project (.rmxml), the project file always last.\n"
	"\n"
	"  --modelica-export=<file>        the package goes into the directory named after the\n"
	"                                  file's base name, beside the file\n"
	"  --fmu-export=<FMU file>         the FMU archive; an earlier file is replaced only\n"
	"                                  when the new one is complete\n"
	"  --fmu-result-root=<directory>   start value of the FMU parameter ResultsRootDir,\n"
	"                                  where an FMU instance writes its log\n"
	"  --lang=<id>                     optional: the language of the messages of this program\n"
	"                                  and of the room model, two lower-case letters such as de\n"
	"                                  (English without); the lines below keep their form\n"
	"  --help                          prints this text\n"
	"\n"
	"An option value may stand in one pair of double quotes. Ended by SIGTERM, SIGINT or\n"
	"SIGHUP, the program removes what it wrote, as a failed export does.\n"
	"Exit status: 0 success, 1 the export failed, 2 wrong command line. Why an export\n"
	"failed is said on standard error in one line of these, for the calling program:\n"
	"  MorvaneSolver: file error: <kind>: <file>\n"
	"      the file or folder could not be written; kind one of no-space, quota,\n"
	"      read-only-file-system, permission, not-found, not-a-directory, is-directory,\n"
	"      name-too-long, file-too-large, io or other\n"
	"  MorvaneSolver: invalid-name: <name>\n"
	"      the package name (the base name of the Modelica file) is no Modelica name:\n"
	"      it must start with a letter or '_', hold only the letters a-z and A-Z,\n"
	"      digits and '_', and not be a Modelica keyword\n"
	"  MorvaneSolver: project-unreadable: <project file>\n"
	"      the project file cannot be read\n"
	"  MorvaneSolver: climate-missing: <climate location>\n"
	"      the project's climate file is not in the climate database; for an FMU: not in\n"
	"      the standard climate database, the only climate data an FMU can carry\n"
	"  MorvaneSolver: climate-unreadable: <climate location>\n"
	"      the project's climate file cannot be read\n"
	"  MorvaneSolver: model-invalid: <project file>\n"
	"      the room model of the project cannot be set up; the lines\n"
	"  MorvaneSolver: cause: <message>\n"
	"      that follow it give the room model's messages, the root cause first\n"
	"\n"
	"For tests:\n"
	"  MV_SOLVER_TEST_STOP_AT_WRITE=<file name>\n"
	"      in the environment: the export stops in its write of the file of that name\n"
	"      (a file of the package, or the FMU), once the temporary file beside it is\n"
	"      made, says \"MorvaneSolver: test stop: <temporary file>\" on standard error\n"
	"      and waits for one of the signals above; when none comes within a minute, or\n"
	"      the program that started it ends first, it ends as if SIGTERM had come. Left\n"
	"      set, it makes every export that writes such a file fail.\n";

// the kinds of the refusal lines, see the usage text
const char * const KIND_INVALID_NAME		= "invalid-name";
const char * const KIND_PROJECT_UNREADABLE	= "project-unreadable";
const char * const KIND_CLIMATE_MISSING		= "climate-missing";
const char * const KIND_CLIMATE_UNREADABLE	= "climate-unreadable";
const char * const KIND_MODEL_INVALID		= "model-invalid";
const char * const KIND_CAUSE				= "cause";

/*! What the command line asks for. */
struct CommandLine {
	bool		m_help = false;
	std::string	m_modelicaFile;
	std::string	m_fmuFile;
	std::string	m_resultRoot;
	std::string	m_langId;
	std::string	m_projectFile;
};

std::string unquoted(const std::string & value) {
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
		return value.substr(1, value.size() - 2);
	return value;
}

/*! Reads the arguments; false with error set for a command line that asks for nothing sound. */
bool parse(int argc, char * argv[], CommandLine & cmd, std::string & error) {
	struct Option {
		const char *	name;
		std::string *	value;
	};
	const Option options[] = {
		{"--modelica-export=", &cmd.m_modelicaFile},
		{"--fmu-export=", &cmd.m_fmuFile},
		{"--fmu-result-root=", &cmd.m_resultRoot},
		{"--lang=", &cmd.m_langId},
	};
	std::vector<std::string> positional;
	bool optionsEnd = false;
	for (int i = 1; i < argc; ++i) {
		const std::string arg = argv[i];
		if (optionsEnd || arg.empty() || arg[0] != '-') {
			if (!positional.empty()) {
				error = "Only one project file may be given, found '" + positional.front() + "' and '" + arg + "'.";
				return false;
			}
			positional.push_back(arg);
			continue;
		}
		if (!positional.empty()) {
			error = "The project file '" + positional.front() + "' must be the last argument.";
			return false;
		}
		if (arg == "--") {
			optionsEnd = true;
			continue;
		}
		if (arg == "--help" || arg == "-h") {
			cmd.m_help = true;
			continue;
		}
		bool known = false;
		for (const Option & o : options) {
			const std::string name = o.name;
			if (arg.compare(0, name.size(), name) != 0)
				continue;
			known = true;
			const std::string value = unquoted(arg.substr(name.size()));
			const std::string optionName = name.substr(0, name.size() - 1);
			if (!o.value->empty()) {
				error = "The option " + optionName + " is given twice.";
				return false;
			}
			if (value.empty()) {
				error = "The option " + optionName + " needs a value.";
				return false;
			}
			*o.value = value;
		}
		if (!known) {
			error = "Unknown option '" + arg + "'.";
			return false;
		}
	}
	if (cmd.m_help)
		return true;
	// the id becomes part of a file path
	if (!cmd.m_langId.empty() && !QRegularExpression("^[a-z]{2}$").match(QString::fromStdString(cmd.m_langId)).hasMatch()) {
		error = "The option --lang needs a language id of two lower-case letters, such as de, not '" + cmd.m_langId + "'.";
		return false;
	}
	const bool modelica = !cmd.m_modelicaFile.empty();
	const bool fmu = !cmd.m_fmuFile.empty();
	if (modelica && (fmu || !cmd.m_resultRoot.empty())) {
		error = "Either --modelica-export or --fmu-export may be given, not both.";
		return false;
	}
	if (!modelica && !fmu) {
		error = cmd.m_resultRoot.empty() ? "Neither --modelica-export nor --fmu-export is given."
										 : "--fmu-result-root is given without --fmu-export.";
		return false;
	}
	if (fmu && cmd.m_resultRoot.empty()) {
		error = "--fmu-export needs --fmu-result-root as well.";
		return false;
	}
	if (positional.empty()) {
		error = "No project file is given.";
		return false;
	}
	cmd.m_projectFile = positional.front();
	return true;
}

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

void failure(const std::string & text) {
	std::cerr << "MorvaneSolver: " << text << std::endl;
}

/*! The texts of this program, in the language of --lang (the protocol's kind lines stay as they are). */
struct Texts {
	Q_DECLARE_TR_FUNCTIONS(MorvaneSolver)
};

/*! A line that tells the user about the run on standard output. */
void progress(const QString & text) {
	std::cout << "MorvaneSolver: " << utf8(text) << std::endl;
}

/*! The export could not write the FMU or the package target: the file that failed and why, then
	the line from which the calling program tells it in its own language:
	"MorvaneSolver: file error: <kind>: <path>". Without a failed file the messages before say why. */
void writeFailed(bool fmu, const QString & target, const ZEP::FileWriteFailure & f) {
	if (f.m_errno == 0) {
		failure(utf8((fmu ? Texts::tr("Could not write the FMU '%1'; the messages above say why.")
						  : Texts::tr("Could not write the Modelica package '%1'; the messages above say why."))
					 .arg(target)));
		return;
	}
	const QString file = QString::fromStdString(f.m_path);
	const QString reason = Pavix::FileErrorText::reasonOfErrno(f.m_errno);
	failure(utf8((fmu ? Texts::tr("Could not write the FMU '%1': could not write '%2': %3.")
					  : Texts::tr("Could not write the Modelica package '%1': could not write '%2': %3."))
				 .arg(target, file, reason)));
	failure(std::string("file error: ") + ZEP::fileErrorKindName(ZEP::fileErrorKind(f.m_errno)) + ": " + f.m_path);
}

/*! The line from which the calling program tells, in its own language, why the export was
	refused: "MorvaneSolver: <kind>: <detail>". */
void refusal(const char * kind, const std::string & detail) {
	failure(std::string(kind) + ": " + detail);
}

/*! The lines "MorvaneSolver: cause: <message>" that follow a refusal: the messages of ex, the
	root cause first, one line each, so that the calling program can show them as they are
	(the room model gives them in the language of --lang where it has a translation). */
void causes(const ZEP::Exception & ex) {
	for (const ZEP::Exception::MsgInfo & m : ex.messages()) {
		QString text = QString::fromStdString(m.what).simplified();
		if (!text.isEmpty())
			failure(std::string(KIND_CAUSE) + ": " + utf8(text));
	}
}

/*! The export of projectFile as FMU or Modelica package failed with ex: its messages. */
void exportFailed(const std::string & projectFile, bool fmu, const ZEP::Exception & ex) {
	const QString project = QString::fromStdString(projectFile);
	failure(utf8((fmu ? Texts::tr("Could not export the project '%1' as FMU:")
					  : Texts::tr("Could not export the project '%1' as Modelica package:")).arg(project))
			+ "\n" + ex.msgStack());
}

/*! Says why the export of projectFile was refused with ex: its messages, the refusal line
	of kind and, for a room model that cannot be set up, the lines of the causes. */
void refuseExport(const std::string & projectFile, bool fmu, const char * kind, const std::string & detail,
				  const ZEP::Exception & ex)
{
	exportFailed(projectFile, fmu, ex);
	// the user's own climate data is in a database of the user's, which the FMU does not carry
	if (fmu && kind == KIND_CLIMATE_MISSING)
		failure(utf8(Texts::tr("An FMU can carry only climate data of the standard climate database; the climate "
							   "data '%1' of the project is not in it.").arg(QString::fromStdString(detail))));
	refusal(kind, detail);
	if (kind == KIND_MODEL_INVALID)
		causes(ex);
}

/*! The database the program reads at its start: the installation's built-in items, whose ids
	name them in every project, then the user's. Its progress lines, which the program keeps to
	its log, are left out of what the user reads here. */
void readProgramDatabase(MV::Database & db) {
	// the console's verbosity comes back however the reading ends
	struct QuietConsole {
		ZEP::MessageHandler *	handler;
		int						verbosity;
		~QuietConsole() { handler->setConsoleVerbosityLevel(verbosity); }
	};
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	const QuietConsole quiet{handler, handler->consoleVerbosityLevel()};
	handler->setConsoleVerbosityLevel(std::min(quiet.verbosity, 0));
	db.init();
}

/*! Reads the project and its climate data into model (and initialises the model when
	initModel is set). A failure prints what went wrong and the refusal line of its kind,
	and gives false. */
bool prepare(MV::MorvaneModelInterface & model, MV::Database & db, const std::string & projectFile,
			 const QString & climateDir, const QString & userClimateDir, bool initModel, bool fmu)
{
	const char * kind = KIND_PROJECT_UNREADABLE;
	std::string detail = projectFile;
	try {
		model.readProject(QString::fromStdString(projectFile), db);
		kind = KIND_CLIMATE_MISSING;
		detail = utf8(model.m_room.m_climateLocation);
		model.initClimate(climateDir, userClimateDir);
		if (initModel) {
			kind = KIND_MODEL_INVALID;
			detail = projectFile;
			model.init(db);
		}
		return true;
	}
	catch (ZEP::Exception & ex) {
		// the climate database is listed before its data is read: a listed file is one that
		// could not be read
		if (kind == KIND_CLIMATE_MISSING
			&& model.m_climate.climateDataFilePaths().contains(model.m_room.m_climateLocation, Qt::CaseSensitive))
			kind = KIND_CLIMATE_UNREADABLE;
		refuseExport(projectFile, fmu, kind, detail, ex);
	}
	return false;
}

/*! What an export removes again when it fails or is ended by a signal (SIGTERM, also the one
	that comes when the program that started it ends; SIGINT, SIGHUP): a Modelica export the
	entries of the package folder that it wrote, and the folder when it made it; an FMU export
	its temporary file beside the FMU, so that the earlier one stays alone. One at a time; the
	signal handler runs it with calls that are safe there only. */
class ExportCleanup {
public:
	/*! For the package folder dir: what is in it now stays. */
	static void armForPackage(const QString & dir) {
		disarm();
		s_dir = QFile::encodeName(dir).toStdString();
		s_removeFolder = !QFileInfo(dir).isDir();
		s_onlyPrefix.clear();
		s_before.clear();
		for (const QString & e : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
			s_before.push_back(QFile::encodeName(e).toStdString());
		std::sort(s_before.begin(), s_before.end());
		arm();
	}
	/*! For the FMU's folder dir: only this process's temporary files go. */
	static void armForTemporaryFiles(const QString & dir) {
		disarm();
		s_dir = QFile::encodeName(dir).toStdString();
		s_removeFolder = false;
		s_onlyPrefix = ZEP::own_temp_file_prefix();
		s_before.clear();
		arm();
	}
	/*! The export is complete: nothing goes. */
	static void disarm() {
		s_armed = 0;
		std::atomic_signal_fence(std::memory_order_seq_cst);
	}
	/*! Removes what the export wrote; safe in a signal handler. */
	static void run() {
		if (s_armed == 0)
			return;
		const int fd = ::open(s_dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
		if (fd >= 0) {
			// entries removed while the folder is read may hide others from that pass
			for (int pass = 0; pass < 4 && removeNewEntries(fd) > 0; ++pass)
				::lseek(fd, 0, SEEK_SET);
			::close(fd);
			if (s_removeFolder)
				::rmdir(s_dir.c_str());
		}
	}
private:
	static void arm() {
		std::atomic_signal_fence(std::memory_order_seq_cst);
		s_armed = 1;
	}
	static bool isNew(const char * name) {
		if (!s_onlyPrefix.empty())
			return std::strncmp(name, s_onlyPrefix.c_str(), s_onlyPrefix.size()) == 0;
		std::size_t lo = 0, hi = s_before.size();
		while (lo < hi) {
			const std::size_t mid = lo + (hi - lo) / 2;
			const int c = std::strcmp(s_before[mid].c_str(), name);
			if (c == 0)
				return false;
			if (c < 0)
				lo = mid + 1;
			else
				hi = mid;
		}
		return true;
	}
	/*! One pass over the folder fd; the number of entries removed. */
	static int removeNewEntries(int fd) {
		int removed = 0;
		for (;;) {
			const ssize_t n = ::getdents64(fd, s_buffer, sizeof(s_buffer));
			if (n <= 0)
				return removed;
			for (ssize_t offset = 0; offset < n; ) {
				const struct dirent64 * e = reinterpret_cast<const struct dirent64 *>(s_buffer + offset);
				offset += e->d_reclen;
				const char * name = e->d_name;
				if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 || !isNew(name))
					continue;
				// a folder goes when it is empty
				if (::unlinkat(fd, name, 0) == 0 || (errno == EISDIR && ::unlinkat(fd, name, AT_REMOVEDIR) == 0))
					++removed;
			}
		}
	}

	static std::string					s_dir;
	static bool							s_removeFolder;
	static std::string					s_onlyPrefix;
	/*! Sorted byte by byte. */
	static std::vector<std::string>		s_before;
	static volatile std::sig_atomic_t	s_armed;
	alignas(struct dirent64) static char	s_buffer[8192];
};

std::string							ExportCleanup::s_dir;
bool								ExportCleanup::s_removeFolder = false;
std::string							ExportCleanup::s_onlyPrefix;
std::vector<std::string>			ExportCleanup::s_before;
volatile std::sig_atomic_t			ExportCleanup::s_armed = 0;
alignas(struct dirent64) char		ExportCleanup::s_buffer[8192];


/*! Ends the program after removing what the export wrote. The export writes in the main
	thread: there the handler runs, while nothing writes. */
extern "C" void onStopSignal(int signalNumber) {
	if (::syscall(SYS_gettid) != ::getpid()) {
		::syscall(SYS_tgkill, ::getpid(), ::getpid(), signalNumber);
		return;
	}
	ExportCleanup::run();
	// ended by the signal, as without this handler
	::signal(signalNumber, SIG_DFL);
	sigset_t set;
	::sigemptyset(&set);
	::sigaddset(&set, signalNumber);
	::sigprocmask(SIG_UNBLOCK, &set, nullptr);
	::raise(signalNumber);
	::_exit(EXIT_EXPORT_FAILED);
}

/*! For tests only (see "For tests" in the usage text): with MV_SOLVER_TEST_STOP_AT_WRITE=<file
	name> in the environment the export stops in its write of the file of that name, once the
	temporary file beside it is made, says so on standard error and waits there for the signal
	of the test. When the program that started it ends first, or no signal comes within a
	minute, it ends as if the signal had come: a stop never outlives its test, nor writes
	anything later. Without the variable nothing changes. */
class TestStop {
public:
	/*! Makes the writes from now on go through the stop when the environment asks for it. */
	static void armFromEnvironment() {
		const char * value = std::getenv("MV_SOLVER_TEST_STOP_AT_WRITE");
		if (value == nullptr || *value == '\0')
			return;
		s_fileName = value;
		ZEP::set_write_start_call(&onWriteStart);
	}
private:
	static void onWriteStart(const std::string & target, const std::string & temporary) {
		if (target.substr(target.rfind('/') + 1) != s_fileName)
			return;
		std::cerr << "MorvaneSolver: test stop: " << temporary << std::endl;
		// a parent that is gone leaves this process to another one
		for (int i = 0; i < 600 && ::getppid() == s_parent; ++i)
			::usleep(100000);
		::raise(SIGTERM);
	}
	static std::string			s_fileName;
	/*! The program that started this one, as the start found it. */
	static const pid_t			s_parent;
};

std::string TestStop::s_fileName;
const pid_t TestStop::s_parent = ::getppid();


void handleStopSignals() {
	struct sigaction action;
	std::memset(&action, 0, sizeof(action));
	action.sa_handler = onStopSignal;
	action.sa_flags = SA_RESTART;
	::sigemptyset(&action.sa_mask);
	for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
		::sigaction(signalNumber, &action, nullptr);
}


int exportModelica(const CommandLine & cmd) {
	const QFileInfo chosen(QString::fromStdString(cmd.m_modelicaFile));
	const QString packageDir = chosen.absolutePath() + "/" + chosen.baseName();
	// before anything is read or written: the name appears unquoted in every file
	const std::string packageName = utf8(chosen.baseName());
	if (!MV::isModelicaIdentifier(packageName)) {
		const QString file = QString::fromStdString(cmd.m_modelicaFile);
		if (packageName.empty())
			failure(utf8(Texts::tr("The file name '%1' gives no package name (the part before its first dot).")
						 .arg(file)));
		else
			failure(utf8(Texts::tr("Invalid Modelica package name '%1' of the file '%2': it must start with a letter "
								   "or '_', hold only letters, digits and '_' and not be a Modelica keyword.")
						 .arg(QString::fromStdString(packageName), file)));
		refusal(KIND_INVALID_NAME, packageName);
		return EXIT_EXPORT_FAILED;
	}
	progress(Texts::tr("writing the Modelica package '%1' of the project '%2'.")
			 .arg(packageDir, QString::fromStdString(cmd.m_projectFile)));
	ExportCleanup::armForPackage(packageDir);
	try {
		MV::Database db;
		readProgramDatabase(db);
		MV::MorvaneModelInterface model;
		if (!prepare(model, db, cmd.m_projectFile, Pavix::Directories::databasesDir() + "/DB_climate",
					 Pavix::Directories::userDataDir() + "/DB_climate", true, false)) {
			ExportCleanup::run();
			return EXIT_EXPORT_FAILED;
		}
		ZEP::FileWriteFailure writeFailure;
		TestStop::armFromEnvironment();
		if (model.export2Modelica(ZEP::Path(utf8(packageDir)), &writeFailure)) {
			ExportCleanup::disarm();
			progress(Texts::tr("the Modelica package '%1' is complete.").arg(packageDir));
			return EXIT_SUCCESS_CODE;
		}
		writeFailed(false, packageDir, writeFailure);
	}
	catch (ZEP::Exception & ex) {
		exportFailed(cmd.m_projectFile, false, ex);
	}
	ExportCleanup::run();
	return EXIT_EXPORT_FAILED;
}


int exportFMU(const CommandLine & cmd) {
	const QString fmuFile = QString::fromStdString(cmd.m_fmuFile);
	progress(Texts::tr("writing the FMU '%1' of the project '%2'.")
			 .arg(fmuFile, QString::fromStdString(cmd.m_projectFile)));
	const QString libraryDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib");
	const QString climateDir = Pavix::Directories::databasesDir() + "/DB_climate";
	try {
		// the project as the program reads it, whose built-in ids name this installation's
		// items, written anew with every item it uses: the FMU on another machine has no other
		QByteArray packedProject;
		{
			MV::Database db;
			readProgramDatabase(db);
			MV::MorvaneModelInterface check;
			// the project and its climate, so that a refusal says which it is
			if (!prepare(check, db, cmd.m_projectFile, climateDir, QString(), false, true))
				return EXIT_EXPORT_FAILED;
			packedProject = check.m_room.projectXml(&db);
		}
		// initialised as the FMU will be at run time, from the packed project alone, so that
		// the description declares its states
		MV::MorvaneModelFMU model;
		try {
			model.init(ZEP::Path(cmd.m_projectFile), ZEP::Path(utf8(climateDir)), &packedProject);
		}
		catch (ZEP::Exception & ex) {
			refuseExport(cmd.m_projectFile, true, KIND_MODEL_INVALID, cmd.m_projectFile, ex);
			return EXIT_EXPORT_FAILED;
		}
		ZEP::FileWriteFailure writeFailure;
		ExportCleanup::armForTemporaryFiles(QFileInfo(fmuFile).absolutePath());
		TestStop::armFromEnvironment();
		const bool written = model.export2FMU(ZEP::Path(utf8(libraryDir)), packedProject, ZEP::Path(cmd.m_projectFile),
											  ZEP::Path(cmd.m_fmuFile), ZEP::Path(cmd.m_resultRoot), &writeFailure);
		ExportCleanup::disarm();
		if (written)
			return EXIT_SUCCESS_CODE;
		writeFailed(true, fmuFile, writeFailure);
	}
	catch (ZEP::Exception & ex) {
		exportFailed(cmd.m_projectFile, true, ex);
	}
	return EXIT_EXPORT_FAILED;
}

} // namespace


int main(int argc, char * argv[]) {
	handleStopSignals();
	Pavix::Directories::appname = "Morvane";
	Pavix::Directories::devdir = "MorvaneApp";
	QCoreApplication app(argc, argv);
	// numbers in files always use the decimal point
	std::setlocale(LC_NUMERIC, "C");
	Pavix::LanguageHandler::setup(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME, "Morvane");
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	handler->setConsoleVerbosityLevel(1);
	QTranslator translator;

	try {
		CommandLine cmd;
		std::string error;
		if (!parse(argc, argv, cmd, error)) {
			failure(error);
			std::cerr << "\n" << USAGE;
			return EXIT_USAGE;
		}
		if (cmd.m_help) {
			std::cout << USAGE;
			return EXIT_SUCCESS_CODE;
		}
		// the room model's messages in the caller's language; the settings are not touched
		if (!cmd.m_langId.empty() && cmd.m_langId != "en") {
			const QString file = Pavix::Directories::translationsFilePath(QString::fromStdString(cmd.m_langId));
			if (QFileInfo(file).isFile() && translator.load(file))
				QCoreApplication::installTranslator(&translator);
			else
				progress(QString("no translation '%1', the messages are in English.").arg(file));
		}
		return cmd.m_modelicaFile.empty() ? exportFMU(cmd) : exportModelica(cmd);
	}
	catch (std::exception & ex) {
		failure(utf8(Texts::tr("Unexpected error: %1").arg(QString::fromLocal8Bit(ex.what()))));
	}
	return EXIT_EXPORT_FAILED;
}
