// MorvaneSolver: writes the Modelica package or the FMU of a room project; the model
// export of MorvaneApp starts it (without a shell) and shows its output on failure. With
// --run it simulates a project as the main window does, without a window, and writes the
// result files of the program's automatic save into a folder.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FileUtilsTestHooks.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_NotificationHandler.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include <Pavix_Directories.h>
#include <Pavix_FileErrorText.h>
#include <Pavix_LanguageHandler.h>

#include <MV_Climate.h>
#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_MorvaneModelFMU.h>
#include <MV_ModelicaTemplates.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>
#include <MV_Schedule.h>

#include <RunKeyFigures.h>
#include <SimulationRun.h>
#include <SolverControlFramework.h>

namespace {

enum ExitCode {
	EXIT_SUCCESS_CODE	= 0,
	EXIT_EXPORT_FAILED	= 1,
	EXIT_USAGE			= 2,
	/*! A run failed as an export does: the same status. */
	EXIT_RUN_FAILED		= 1
};

const char * const USAGE =
	"Usage: MorvaneSolver --modelica-export=<file> <project file>\n"
	"       MorvaneSolver --fmu-export=<FMU file> --fmu-result-root=<directory> <project file>\n"
	"       MorvaneSolver --run=<results folder> [--years=1|2] [--quiet] [--overwrite] <project file>\n"
	"\n"
	"Writes the Modelica package or the FMU (FMI 2.0, model exchange and co-simulation)\n"
	"of a Morvane room project (.rmxml), or simulates it, the project file always last\n"
	"(after -- when its name begins with '-').\n"
	"\n"
	"  --modelica-export=<file>        the package goes into the directory named after the\n"
	"                                  file's base name, beside the file\n"
	"  --fmu-export=<FMU file>         the FMU archive; an earlier file is replaced only\n"
	"                                  when the new one is complete\n"
	"  --fmu-result-root=<directory>   start value of the FMU parameter ResultsRootDir,\n"
	"                                  where an FMU instance writes its log\n"
	"  --run=<results folder>          simulates the project as the program does, with its\n"
	"                                  databases and climate data, and writes into the folder\n"
	"                                  the result files of the program's automatic save,\n"
	"                                  summary.tsv with the run's key figures and the run's\n"
	"                                  log (log/); the folder must not exist or be empty, and\n"
	"                                  it gets the files only when all of them are complete\n"
	"  --years=<1 or 2>                with --run: one year (without the option) or two years\n"
	"  --overwrite                     with --run: the results of an earlier run in the folder\n"
	"                                  are replaced (a folder that holds other files is not)\n"
	"  --quiet                         with --run: no progress on standard error\n"
	"  --lang=<id>                     optional: the language of the messages of this program\n"
	"                                  and of the room model, two lower-case letters such as de\n"
	"                                  (English without); the lines below keep their form\n"
	"  --help                          prints this text\n"
	"\n"
	"An option value may stand in one pair of double quotes. Ended by SIGTERM, SIGINT or\n"
	"SIGHUP, the program removes what it wrote, as a failed export does.\n"
	"Exit status: 0 success, 1 the export or the run failed (for a run also a wrong command\n"
	"line, said in one line), 2 wrong command line of an export.\n"
	"A run says the simulated day on standard error, at most once a second. Why it failed\n"
	"is its last line there, the text of the program's message box in one line:\n"
	"  MorvaneSolver: <message>\n"
	"Why an export failed is said on standard error in one line of these, for the calling\n"
	"program:\n"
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
	"      the project's climate file is in no climate database, the standard one nor the\n"
	"      user's\n"
	"  MorvaneSolver: climate-not-carried: <climate location>\n"
	"      for an FMU: the project's climate file is in the user's climate database, but an\n"
	"      FMU can carry only climate data of the standard climate database\n"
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
	"      (a file of the package, the FMU, or a result file of a run), once the\n"
	"      temporary file beside it is made, says \"MorvaneSolver: test stop:\n"
	"      <temporary file>\" on standard error and waits for one of the signals above;\n"
	"      when none comes within a minute, or the program that started it ends first,\n"
	"      it ends as if SIGTERM had come. Left set, it makes every export or run that\n"
	"      writes such a file fail.\n";

// the kinds of the refusal lines, see the usage text
const char * const KIND_INVALID_NAME		= "invalid-name";
const char * const KIND_PROJECT_UNREADABLE	= "project-unreadable";
const char * const KIND_CLIMATE_MISSING		= "climate-missing";
const char * const KIND_CLIMATE_NOT_CARRIED	= "climate-not-carried";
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
	std::string	m_runFolder;
	std::string	m_years;
	bool		m_quiet = false;
	bool		m_overwrite = false;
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
		{"--run=", &cmd.m_runFolder},
		{"--years=", &cmd.m_years},
	};
	struct Flag {
		const char *	name;
		bool *			value;
	};
	const Flag flags[] = {
		{"--quiet", &cmd.m_quiet},
		{"--overwrite", &cmd.m_overwrite},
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
		for (const Flag & f : flags) {
			if (arg != f.name)
				continue;
			if (*f.value) {
				error = "The option " + arg + " is given twice.";
				return false;
			}
			*f.value = known = true;
		}
		if (known)
			continue;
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
	const bool run = !cmd.m_runFolder.empty();
	if (run && (modelica || fmu || !cmd.m_resultRoot.empty())) {
		error = "--run simulates the project and cannot be given together with an export (--modelica-export, "
				"--fmu-export, --fmu-result-root).";
		return false;
	}
	if (!run && (!cmd.m_years.empty() || cmd.m_quiet || cmd.m_overwrite)) {
		error = "--years, --quiet and --overwrite are options of --run, which is not given.";
		return false;
	}
	if (!cmd.m_years.empty() && cmd.m_years != "1" && cmd.m_years != "2") {
		error = "The option --years takes 1 or 2 (years to simulate), not '" + cmd.m_years + "'.";
		return false;
	}
	if (modelica && (fmu || !cmd.m_resultRoot.empty())) {
		error = "Either --modelica-export or --fmu-export may be given, not both.";
		return false;
	}
	if (!modelica && !fmu && !run) {
		error = cmd.m_resultRoot.empty() ? "Neither --modelica-export nor --fmu-export is given. --run=<results folder> "
										   "simulates the project."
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

/*! A line on standard error (directly: a run takes std::cerr from the message handler). */
void failure(const std::string & text) {
	const std::string line = "MorvaneSolver: " + text + "\n";
	std::fputs(line.c_str(), stderr);
	std::fflush(stderr);
}

/*! The texts of this program, in the language of --lang (the protocol's kind lines stay as they are). */
struct Texts {
	Q_DECLARE_TR_FUNCTIONS(MorvaneSolver)
};

/*! A line that tells the user about the run on standard output. */
void progress(const QString & text) {
	const std::string line = "MorvaneSolver: " + utf8(text) + "\n";
	std::fputs(line.c_str(), stdout);
	std::fflush(stdout);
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
	if (fmu && kind == KIND_CLIMATE_NOT_CARRIED)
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
		// the FMU's listing is the standard database alone: the user's may hold the file
		else if (kind == KIND_CLIMATE_MISSING && userClimateDir.isEmpty() && fmu) {
			const QString userDir = Pavix::Directories::userDataDir() + "/DB_climate";
			if (QFileInfo(userDir).isDir()) {
				MV::Climate all;
				all.parseClimateDataDir(climateDir, userDir);
				if (all.climateDataFilePaths().contains(model.m_room.m_climateLocation, Qt::CaseSensitive))
					kind = KIND_CLIMATE_NOT_CARRIED;
			}
		}
		refuseExport(projectFile, fmu, kind, detail, ex);
	}
	return false;
}

/*! Goes through the entries of the folder fd (but "." and ".."), read into buffer of size
	bytes, and calls removeEntry(name) for each; it says whether it removed the entry. Entries
	removed while the folder is read may hide others from that pass: the folder is read again
	after a pass that removed one, four passes at most. Safe in a signal handler. */
template <typename RemoveEntry>
void removeFolderEntries(int fd, char * buffer, std::size_t size, RemoveEntry removeEntry) {
	for (int pass = 0; pass < 4; ++pass) {
		int removed = 0;
		for (ssize_t n; (n = ::getdents64(fd, buffer, size)) > 0; ) {
			for (ssize_t offset = 0; offset < n; ) {
				const struct dirent64 * e = reinterpret_cast<const struct dirent64 *>(buffer + offset);
				offset += e->d_reclen;
				const char * name = e->d_name;
				if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && removeEntry(name))
					++removed;
			}
		}
		if (removed == 0)
			return;
		::lseek(fd, 0, SEEK_SET);
	}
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
			removeFolderEntries(fd, s_buffer, sizeof(s_buffer), [fd](const char * name) {
				// a folder goes when it is empty
				return isNew(name)
					   && (::unlinkat(fd, name, 0) == 0 || (errno == EISDIR && ::unlinkat(fd, name, AT_REMOVEDIR) == 0));
			});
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


/*! What a run removes when it fails or is ended by a signal: its temporary folder beside the
	results folder, with everything in it (the results folder itself stays as it was). The
	signal handler runs it with calls that are safe there only. */
class RunCleanup {
public:
	static void arm(const QString & folder) {
		disarm();
		s_folder = QFile::encodeName(folder).toStdString();
		std::atomic_signal_fence(std::memory_order_seq_cst);
		s_armed = 1;
	}
	static void disarm() {
		s_armed = 0;
		std::atomic_signal_fence(std::memory_order_seq_cst);
	}
	/*! Removes the folder; safe in a signal handler. */
	static void run() {
		if (s_armed == 0)
			return;
		removeTree(AT_FDCWD, s_folder.c_str(), 0);
	}
	/*! Removes the folder name of parent (a descriptor or AT_FDCWD) with what it holds, folders
		down to a few levels; links are removed, never followed. Safe in a signal handler. */
	static void removeTree(int parent, const char * name, int depth) {
		const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
		if (fd >= 0) {
			removeFolderEntries(fd, s_buffers[depth], sizeof(s_buffers[depth]), [fd, depth](const char * entry) {
				if (::unlinkat(fd, entry, 0) == 0)
					return true;
				if (errno != EISDIR || depth + 1 >= MAX_DEPTH)
					return false;
				removeTree(fd, entry, depth + 1);
				return true;
			});
			::close(fd);
		}
		::unlinkat(parent, name, AT_REMOVEDIR);
	}
private:
	/*! The run writes two levels (the folder and its log/). */
	static const int					MAX_DEPTH = 4;
	static std::string					s_folder;
	static volatile std::sig_atomic_t	s_armed;
	alignas(struct dirent64) static char	s_buffers[MAX_DEPTH][4096];
};

std::string							RunCleanup::s_folder;
volatile std::sig_atomic_t			RunCleanup::s_armed = 0;
alignas(struct dirent64) char		RunCleanup::s_buffers[RunCleanup::MAX_DEPTH][4096];


/*! Ends the program after removing what the export or the run wrote. Both write in the main
	thread: there the handler runs, while nothing writes. */
extern "C" void onStopSignal(int signalNumber) {
	if (::syscall(SYS_gettid) != ::getpid()) {
		::syscall(SYS_tgkill, ::getpid(), ::getpid(), signalNumber);
		return;
	}
	ExportCleanup::run();
	RunCleanup::run();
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
		failure("test stop: " + temporary);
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
		// a room model the package cannot hold is the model's refusal, with its cause for the window
		const std::string refused = MV::modelicaExportRefusal(model.m_room);
		if (!refused.empty()) {
			refuseExport(cmd.m_projectFile, false, KIND_MODEL_INVALID, cmd.m_projectFile,
						 ZEP::Exception(refused, "[exportModelica]"));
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



// ---- the run (--run) ----

/*! The names of what a run writes into its folder: the result files of the program's automatic
	save, the summary and the log folder. A folder that holds only these (and temporary files
	of the program's writes) holds results of an earlier run. */
const char * const RUN_ENTRIES[] = {
	"states.tsv", "RoomTemperature.kvd", "RoomRelativeHumidity.kvd", "fluxes.tsv", "flux_integrals.tsv",
	"flux_month_integrals.tsv", "wall_states.tsv", "wall_fluxes.tsv", "wall_flux_integrals.tsv",
	"summary.tsv", "log"
};

/*! The beginning of the name of a run's temporary folder beside its results folder:
	".morvane-run-<pid>-", then six letters. */
const char RUN_TEMP_PREFIX[] = ".morvane-run-";



/*! The lines of a run on standard error (progress and the cause of a failure). The message
	handler writes to the run's log only: its console output would mix the model's messages
	with these lines. */
void runLine(const QString & text) {
	failure(utf8(text));
}

/*! Takes the message handler's console output (std::cout, std::cerr) while it exists, also
	the colour codes it writes when it is made; the run's own lines go to standard error
	directly. */
class ConsoleToLogOnly {
public:
	ConsoleToLogOnly() :
		m_out(std::cout.rdbuf(&m_null)),
		m_err(std::cerr.rdbuf(&m_null))
	{
		m_previousQtHandler = qInstallMessageHandler(&toLog);
	}
	~ConsoleToLogOnly() {
		qInstallMessageHandler(m_previousQtHandler);
		std::cout.rdbuf(m_out);
		std::cerr.rdbuf(m_err);
	}
	ConsoleToLogOnly(const ConsoleToLogOnly &) = delete;
	ConsoleToLogOnly & operator=(const ConsoleToLogOnly &) = delete;
private:
	/*! Takes every character. */
	class NullBuffer : public std::streambuf {
	protected:
		int overflow(int c) override { return traits_type::not_eof(c); }
		std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
	};
	/*! Qt's diagnostics go to the log, as in the program. */
	static void toLog(QtMsgType, const QMessageLogContext &, const QString & msg) {
		ZEP::MessageHandlerRegistry::instance().messageHandler()->msg(utf8(msg), ZEP::MT_DEBUG,
			"[qDebugMessageHandler]", 4);
	}
	NullBuffer			m_null;
	std::streambuf *	m_out;
	std::streambuf *	m_err;
	QtMessageHandler	m_previousQtHandler = nullptr;
};

/*! The failure of a run in one line: the text of the program's message box with its causes,
	root first (without the box's pointer to the log file, which a failed run does not leave). */
QString oneLine(const QString & message, const QStringList & causes = QStringList()) {
	QStringList parts;
	parts << message;
	parts << causes;
	return parts.join(' ').simplified();
}

/*! The simulated day on standard error, at most once a second, unless quiet. */
class RunProgress : public ZEP::NotificationHandler {
public:
	RunProgress(bool quiet, double t0, double tEnd) :
		m_quiet(quiet),
		m_t0(t0),
		m_days(static_cast<long>(std::ceil((tEnd - t0) / 86400 - 1e-9))),
		m_last(std::chrono::steady_clock::now())
	{
	}
	void notify() override {}
	void notify(double t) override {
		if (m_quiet)
			return;
		const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
		if (now - m_last < std::chrono::seconds(1))
			return;
		m_last = now;
		const long day = static_cast<long>(std::floor((t - m_t0) / 86400));
		runLine(Texts::tr("simulated day %1 of %2").arg(day).arg(m_days));
	}
private:
	bool									m_quiet;
	double									m_t0;
	long									m_days;
	std::chrono::steady_clock::time_point	m_last;
};

/*! The absolute, cleaned path of a file named on the command line. Qt takes a name that begins
	with ':' for one of its resources: it is made absolute by hand. */
QString absolutePath(const std::string & name) {
	const QString path = QFile::decodeName(QByteArray::fromStdString(name));
	return QDir::cleanPath(path.startsWith('/') ? path : QDir::currentPath() + "/" + path);
}

/*! Reads the project file path as the main window opens it: into a room and the database with
	the project's own items. False with the text of the main window's box when it cannot. */
bool readProjectAsTheProgram(const QString & path, MV::Room & room, MV::Database & db, QString & failureText) {
	const QString absolute = absolutePath(QFile::encodeName(path).toStdString());
	SimulationRun::ProjectReadFailure failure;
	if (!SimulationRun::readProjectFile(absolute, room, db, failure)) {
		failureText = SimulationRun::projectReadErrorText(path, failure);
		return false;
	}
	room.m_projectFile = absolute;
	return true;
}

/*! True when folder holds nothing but what a run writes (see RUN_ENTRIES); otherwise false
	with the first other entry in other. */
bool holdsOnlyRunResults(const QString & folder, QString & other) {
	const QDir dir(folder);
	for (const QFileInfo & e : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
												 QDir::Name)) {
		const QString name = e.fileName();
		bool ours = name.startsWith(QLatin1String(".morvane-"));
		for (const char * r : RUN_ENTRIES)
			if (name == QLatin1String(r) && (e.isDir() == (name == QLatin1String("log"))) && !e.isSymLink())
				ours = true;
		if (!ours) {
			other = name;
			return false;
		}
	}
	return true;
}

/*! Removes the temporary folders that runs which ended long ago left beside their results
	(killed while they ran); those of running programs, of other users and young ones stay. */
void removeStaleRunFolders(const QString & parent) {
	const QByteArray dirName = QFile::encodeName(parent);
	DIR * dir = ::opendir(dirName.constData());
	if (dir == nullptr)
		return;
	const std::time_t now = std::time(nullptr);
	const std::size_t prefix = sizeof(RUN_TEMP_PREFIX) - 1;
	while (const struct dirent * e = ::readdir(dir)) {
		const char * name = e->d_name;
		if (std::strncmp(name, RUN_TEMP_PREFIX, prefix) != 0)
			continue;
		char * end = nullptr;
		const long pid = std::strtol(name + prefix, &end, 10);
		if (pid <= 0 || end == name + prefix || *end != '-' || std::strlen(end + 1) != 6 || pid == ::getpid())
			continue;
		// EPERM: a running program of another user
		if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
			continue;
		struct stat st;
		if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
			|| st.st_uid != ::geteuid() || now - st.st_mtime < 3600)
			continue;
		// the log grows while a run goes
		struct stat log;
		const std::string logFile = std::string(name) + "/log/screenlog.txt";
		if (::fstatat(::dirfd(dir), logFile.c_str(), &log, AT_SYMLINK_NOFOLLOW) == 0 && now - log.st_mtime < 3600)
			continue;
		RunCleanup::removeTree(::dirfd(dir), name, 0);
	}
	::closedir(dir);
}

/*! Makes a new temporary folder beside target ("<parent>/.morvane-run-<pid>-<6 letters>",
	permissions as any new folder under the umask); its path, or empty with the errno in error. */
QString makeRunFolder(const QString & target, int & error) {
	static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
	const QString parent = QFileInfo(target).absolutePath();
	const std::string base = QFile::encodeName(parent).toStdString() + "/" + RUN_TEMP_PREFIX
							 + std::to_string(::getpid()) + "-";
	for (int attempt = 0; attempt < 100; ++attempt) {
		struct timespec now = {0, 0};
		::clock_gettime(CLOCK_REALTIME, &now);
		std::uint64_t bits = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30)
							 ^ (static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15ull);
		bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
		bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
		std::string name = base;
		for (int i = 0; i < 6; ++i, bits /= sizeof(LETTERS) - 1)
			name += LETTERS[bits % (sizeof(LETTERS) - 1)];
		if (::mkdir(name.c_str(), 0777) == 0)
			return QFile::decodeName(QByteArray::fromStdString(name));
		if (errno != EEXIST) {
			error = errno;
			return QString();
		}
	}
	error = EEXIST;
	return QString();
}

/*! Syncs the folder's entries (a rename in it) to the disk. */
void syncFolder(const QString & folder) {
	const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd >= 0) {
		::fsync(fd);
		::close(fd);
	}
}

/*! Puts the complete run folder in place of target: a target that does not exist or is empty
	is replaced by it; one that holds an earlier run's results (overwrite) is exchanged with it
	in one step, and the earlier results, then at the run folder's name, removed. The stop
	signals wait until it is done. False with the errno in error; target then is as it was. */
bool putInPlace(const QString & runFolder, const QString & target, bool exists, int & error) {
	sigset_t stops, previous;
	::sigemptyset(&stops);
	for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
		::sigaddset(&stops, signalNumber);
	::sigprocmask(SIG_BLOCK, &stops, &previous);
	const QByteArray from = QFile::encodeName(runFolder);
	const QByteArray to = QFile::encodeName(target);
	bool placed = ::rename(from.constData(), to.constData()) == 0;
	bool exchanged = false;
	if (!placed && exists && (errno == ENOTEMPTY || errno == EEXIST)) {
		placed = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0;
		exchanged = placed;
		if (!placed && (errno == EINVAL || errno == ENOSYS)) {
			// a file system without the exchange: the earlier results step aside first
			int ignored = 0;
			const QString aside = makeRunFolder(target, ignored);
			const QByteArray asideName = QFile::encodeName(aside);
			if (!aside.isEmpty() && ::rename(to.constData(), asideName.constData()) == 0) {
				placed = ::rename(from.constData(), to.constData()) == 0;
				const int e = errno;
				if (placed)
					RunCleanup::removeTree(AT_FDCWD, asideName.constData(), 0);
				else
					::rename(asideName.constData(), to.constData());
				errno = e;
			}
			else if (!aside.isEmpty()) {
				const int e = errno;
				::rmdir(asideName.constData());
				errno = e;
			}
		}
	}
	error = placed ? 0 : errno;
	if (placed) {
		RunCleanup::disarm();
		// after the exchange the earlier results have the run folder's name
		if (exchanged)
			RunCleanup::removeTree(AT_FDCWD, from.constData(), 0);
		syncFolder(QFileInfo(target).absolutePath());
	}
	::sigprocmask(SIG_SETMASK, &previous, nullptr);
	return placed;
}

/*! Simulates the project into cmd.m_runFolder. */
int runProject(const CommandLine & cmd) {
	const char * const FUNC_ID = "[MorvaneSolver::run]";
	const QString projectFile = QString::fromStdString(cmd.m_projectFile);
	// a link to a folder stands for that folder: its results are replaced, not the link
	QString target = absolutePath(cmd.m_runFolder);
	if (QFileInfo(target).isSymLink() && QFileInfo(target).isDir())
		target = QFileInfo(target).canonicalFilePath();
	const QFileInfo targetInfo(target);

	// the folder first: nothing is read for a run that could not put its results anywhere
	const bool exists = targetInfo.exists() || targetInfo.isSymLink();
	if (exists && !targetInfo.isDir()) {
		runLine(SimulationRun::resultsFolderErrorText(target, ENOTDIR));
		return EXIT_RUN_FAILED;
	}
	if (exists && !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
		QString other;
		if (!cmd.m_overwrite) {
			runLine(Texts::tr("The results folder '%1' is not empty; --overwrite replaces the results of an earlier run "
							  "in it.").arg(target));
			return EXIT_RUN_FAILED;
		}
		if (!holdsOnlyRunResults(target, other)) {
			runLine(Texts::tr("The results folder '%1' holds '%2', which is no result of a run; it is not replaced.")
					.arg(target, other));
			return EXIT_RUN_FAILED;
		}
	}

	MV::Database db;
	readProgramDatabase(db);
	MV::Room room;
	QString failure;
	if (!readProjectAsTheProgram(projectFile, room, db, failure)) {
		runLine(oneLine(failure));
		return EXIT_RUN_FAILED;
	}
	// what the run dialog chooses
	room.m_cyclicTwoYearSimulation = cmd.m_years == "2";

	// the climate databases as the room page lists them (a user database that does not exist
	// lists nothing, and is not made here)
	MV::Climate climate;
	const QString userClimateDir = Pavix::Directories::userDataDir() + "/DB_climate";
	climate.parseClimateDataDir(Pavix::Directories::databasesDir() + "/DB_climate",
								QFileInfo(userClimateDir).isDir() ? userClimateDir : QString());

	// everything goes into a folder beside the target first
	int error = 0;
	const QString parent = targetInfo.absolutePath();
	// the folders made for it go again with a failed run
	QString firstMade = parent;
	while (!QFileInfo::exists(QFileInfo(firstMade).absolutePath()) && QFileInfo(firstMade).absolutePath() != firstMade)
		firstMade = QFileInfo(firstMade).absolutePath();
	auto removeMadeFolders = [&]() {
		// only empty ones, from the parent up to the first one made
		for (QString d = parent; ; d = QFileInfo(d).absolutePath()) {
			if (!QDir().rmdir(d) || d == firstMade)
				break;
		}
	};
	const bool parentExisted = QFileInfo(parent).isDir();
	if (!ZEP::Path::makePath(ZEP::Path(QFile::encodeName(parent).toStdString()), &error)) {
		if (!parentExisted)
			removeMadeFolders();
		runLine(SimulationRun::resultsFolderErrorText(target, error));
		return EXIT_RUN_FAILED;
	}
	removeStaleRunFolders(parent);
	const QString folder = makeRunFolder(target, error);
	if (folder.isEmpty()) {
		if (!parentExisted)
			removeMadeFolders();
		runLine(SimulationRun::resultsFolderErrorText(target, error));
		return EXIT_RUN_FAILED;
	}
	RunCleanup::arm(folder);
	auto failed = [&](const QString & line) {
		runLine(line);
		ZEP::MessageHandlerRegistry::instance().messageHandler()->closeLogFile();
		RunCleanup::run();
		RunCleanup::disarm();
		if (!parentExisted)
			removeMadeFolders();
		return EXIT_RUN_FAILED;
	};
	const QString logDir = folder + "/log";
	if (!QDir().mkdir(logDir))
		return failed(SimulationRun::resultsFolderErrorText(target, errno));

	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	const QString screenLog = logDir + "/screenlog.txt";
	SimulationRun::startScreenLog(screenLog);
	std::string errorText;
	handler->openLogFile(screenLog.toStdString(), true, errorText);
	ZEP::ZEP_Message(ZEP::FormatString("Run of the project '%1' into '%2'.\n").arg(utf8(projectFile)).arg(utf8(target)),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);

	MV::MorvaneModelInterface m;
	VELOX::SolverControlFramework framework;
	try {
		SimulationRun::initModel(m, room, climate, db);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		return failed(oneLine(SimulationRun::initializationErrorText(), SimulationRun::causes(ex)));
	}

	// said once for the run, before the integration starts
	QStringList names;
	for (const std::pair<std::size_t, const MV::Schedule *> & s : SimulationRun::schedulesWithoutAnnualValues(m.m_room))
		names << s.second->m_name + ": " + QLocale().toString(s.second->m_constantValue, 'g', QLocale::FloatingPointShortest);
	for (const QString & note : {SimulationRun::constantInsteadOfAnnualValuesNote(names), m.runStartNote()})
		if (!note.isEmpty())
			ZEP::ZEP_Message(note.toStdString(), ZEP::MT_WARNING, FUNC_ID, -1);

	RunProgress progress(cmd.m_quiet, m.t0(), m.tEnd());
	try {
		SimulationRun::prepareOutputs(m);
		m.m_notificationHandler = &progress;
		try {
			SimulationRun::integrate(framework, m, logDir);
		}
		catch (ZEP::Exception & ex) {
			ex.writeMsgStackToError();
			return failed(oneLine(SimulationRun::solverErrorText(),
								  SimulationRun::causes(ex, SimulationRun::stepFailureText(framework))));
		}
		SimulationRun::completeResults(m);
		TestStop::armFromEnvironment();
		QStringList notWritten = SimulationRun::writeResultFiles(m, folder);
		// named as the user knows them: in the results folder, not in the run's hidden one
		for (QString & line : notWritten)
			line.replace("'" + folder + "/", "'" + target + "/");
		if (!notWritten.isEmpty())
			throw ZEP::Exception(SimulationRun::resultFilesErrorText(notWritten).toStdString(), FUNC_ID);
		const QByteArray summary = runKeyFiguresHeader()
								   + runKeyFiguresLine(runKeyFigures(m, m.m_outputManager));
		const QString summaryFile = folder + "/summary.tsv";
		if (!ZEP::write_string_to_file(QFile::encodeName(summaryFile).toStdString(),
									   std::string(summary.constData(), static_cast<std::size_t>(summary.size())), &error))
			throw ZEP::Exception(SimulationRun::resultFilesErrorText({Pavix::FileErrorText::failureLine(
									 ZEP::FileWriteFailure{QFile::encodeName(target + "/summary.tsv").toStdString(), error})})
								 .toStdString(), FUNC_ID);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		return failed(oneLine(SimulationRun::calculationErrorText(m.m_outputManager), SimulationRun::causes(ex)));
	}
	ZEP::ZEP_Message("Run complete.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	handler->closeLogFile();
	if (!putInPlace(folder, target, exists, error))
		return failed(SimulationRun::resultsFolderErrorText(target, error));
	if (!cmd.m_quiet)
		runLine(Texts::tr("the results of '%1' are in '%2'.").arg(projectFile, target));
	return EXIT_SUCCESS_CODE;
}

} // namespace


int main(int argc, char * argv[]) {
	handleStopSignals();
	// a run says only its own lines on the console, from the start
	std::unique_ptr<ConsoleToLogOnly> runConsole;
	for (int i = 1; i < argc; ++i)
		if (std::strncmp(argv[i], "--run=", 6) == 0)
			runConsole.reset(new ConsoleToLogOnly);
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
			// a run's caller (a batch) reads its last line as the cause: no usage after it
			if (runConsole)
				return EXIT_RUN_FAILED;
			std::fputs("\n", stderr);
			std::fputs(USAGE, stderr);
			return EXIT_USAGE;
		}
		if (cmd.m_help) {
			std::fputs(USAGE, stdout);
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
		// a run's numbers as the program's boxes show them in that language: without groups
		if (!cmd.m_runFolder.empty()) {
			QLocale locale(cmd.m_langId == "de" ? QLocale(QLocale::German) : QLocale(QLocale::English));
			locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
			QLocale::setDefault(locale);
		}
		if (!cmd.m_runFolder.empty())
			return runProject(cmd);
		return cmd.m_modelicaFile.empty() ? exportFMU(cmd) : exportModelica(cmd);
	}
	catch (std::exception & ex) {
		failure(utf8(Texts::tr("Unexpected error: %1").arg(QString::fromLocal8Bit(ex.what()))));
	}
	return EXIT_EXPORT_FAILED;
}
