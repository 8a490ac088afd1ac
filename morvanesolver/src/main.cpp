// MorvaneSolver: writes the Modelica package or the FMU of a room project; the model
// export of MorvaneApp starts it (without a shell) and shows its output on failure.

#include <clocale>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTranslator>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>

#include <Pavix_Directories.h>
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
	"  --lang=<id>                     optional: the language of the room model's messages,\n"
	"                                  two lower-case letters such as de (English without)\n"
	"  --help                          prints this text\n"
	"\n"
	"An option value may stand in one pair of double quotes.\n"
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
	"      that follow it give the room model's messages, the root cause first\n";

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

/*! The export could not write target (a text such as "the FMU '<file>'"): the file that failed
	and why, then the line from which the calling program tells it in its own language:
	"MorvaneSolver: file error: <kind>: <path>". Without a failed file the messages before say why. */
void writeFailed(const std::string & target, const ZEP::FileWriteFailure & f) {
	if (f.m_errno == 0) {
		failure("Could not write " + target + "; the messages above say why.");
		return;
	}
	failure("Could not write " + target + ": could not write '" + f.m_path + "': " + std::strerror(f.m_errno) + ".");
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
	failure("Could not export the project '" + projectFile + "' as " + (fmu ? "FMU" : "Modelica package") + ":\n"
			+ ex.msgStack());
}

/*! Says why the export of projectFile was refused with ex: its messages, the refusal line
	of kind and, for a room model that cannot be set up, the lines of the causes. */
void refuseExport(const std::string & projectFile, bool fmu, const char * kind, const std::string & detail,
				  const ZEP::Exception & ex)
{
	exportFailed(projectFile, fmu, ex);
	// the user's own climate data is in a database of the user's, which the FMU does not carry
	if (fmu && kind == KIND_CLIMATE_MISSING)
		failure("An FMU can carry only climate data of the standard climate database; the climate data '" + detail
				+ "' of the project is not in it.");
	refusal(kind, detail);
	if (kind == KIND_MODEL_INVALID)
		causes(ex);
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

/*! Removes again what a failed Modelica export wrote: the directory when it did not
	exist before, else the entries that are new. */
class ModelicaCleanup {
public:
	explicit ModelicaCleanup(const QString & dir) : m_dir(dir), m_existed(QFileInfo(dir).isDir()) {
		if (m_existed)
			m_before = entries();
	}
	void run() const {
		if (!m_existed) {
			QDir(m_dir).removeRecursively();
			return;
		}
		for (const QString & e : entries()) {
			if (m_before.contains(e))
				continue;
			const QString path = m_dir + "/" + e;
			if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
				QDir(path).removeRecursively();
			else
				QFile::remove(path);
		}
	}
private:
	QSet<QString> entries() const {
		const QStringList list = QDir(m_dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
		return QSet<QString>(list.begin(), list.end());
	}
	QString			m_dir;
	bool			m_existed;
	QSet<QString>	m_before;
};


int exportModelica(const CommandLine & cmd) {
	const QFileInfo chosen(QString::fromStdString(cmd.m_modelicaFile));
	const QString packageDir = chosen.absolutePath() + "/" + chosen.baseName();
	// before anything is read or written: the name appears unquoted in every file
	const std::string packageName = utf8(chosen.baseName());
	if (!MV::isModelicaIdentifier(packageName)) {
		if (packageName.empty())
			failure("The file name '" + cmd.m_modelicaFile + "' gives no package name (the part before its first dot).");
		else
			failure("Invalid Modelica package name '" + packageName + "' of the file '" + cmd.m_modelicaFile + "': it must "
					"start with a letter or '_', hold only letters, digits and '_' and not be a Modelica keyword.");
		refusal(KIND_INVALID_NAME, packageName);
		return EXIT_EXPORT_FAILED;
	}
	std::cout << "MorvaneSolver: writing the Modelica package '" << utf8(packageDir) << "' of the project '"
			  << cmd.m_projectFile << "'." << std::endl;
	const ModelicaCleanup cleanup(packageDir);
	try {
		MV::Database db;
		db.init();
		MV::MorvaneModelInterface model;
		if (!prepare(model, db, cmd.m_projectFile, Pavix::Directories::databasesDir() + "/DB_climate",
					 Pavix::Directories::userDataDir() + "/DB_climate", true, false)) {
			cleanup.run();
			return EXIT_EXPORT_FAILED;
		}
		ZEP::FileWriteFailure writeFailure;
		if (model.export2Modelica(ZEP::Path(utf8(packageDir)), &writeFailure)) {
			std::cout << "MorvaneSolver: the Modelica package '" << utf8(packageDir) << "' is complete." << std::endl;
			return EXIT_SUCCESS_CODE;
		}
		writeFailed("the Modelica package '" + utf8(packageDir) + "'", writeFailure);
	}
	catch (ZEP::Exception & ex) {
		exportFailed(cmd.m_projectFile, false, ex);
	}
	cleanup.run();
	return EXIT_EXPORT_FAILED;
}


int exportFMU(const CommandLine & cmd) {
	std::cout << "MorvaneSolver: writing the FMU '" << cmd.m_fmuFile << "' of the project '" << cmd.m_projectFile
			  << "'." << std::endl;
	const QString libraryDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib");
	const QString climateDir = Pavix::Directories::databasesDir() + "/DB_climate";
	{
		// the project and its climate as the FMU reads them, so that a refusal says which it is
		MV::Database db;
		MV::MorvaneModelInterface check;
		if (!prepare(check, db, cmd.m_projectFile, climateDir, QString(), false, true))
			return EXIT_EXPORT_FAILED;
	}
	try {
		// initialised as the FMU will be at run time, so that the description declares its states
		MV::MorvaneModelFMU model;
		try {
			model.init(ZEP::Path(cmd.m_projectFile), ZEP::Path(utf8(climateDir)));
		}
		catch (ZEP::Exception & ex) {
			refuseExport(cmd.m_projectFile, true, KIND_MODEL_INVALID, cmd.m_projectFile, ex);
			return EXIT_EXPORT_FAILED;
		}
		ZEP::FileWriteFailure writeFailure;
		if (model.export2FMU(ZEP::Path(utf8(libraryDir)), ZEP::Path(cmd.m_projectFile), ZEP::Path(cmd.m_fmuFile),
							 ZEP::Path(cmd.m_resultRoot), &writeFailure))
			return EXIT_SUCCESS_CODE;
		writeFailed("the FMU '" + cmd.m_fmuFile + "'", writeFailure);
	}
	catch (ZEP::Exception & ex) {
		exportFailed(cmd.m_projectFile, true, ex);
	}
	return EXIT_EXPORT_FAILED;
}

} // namespace


int main(int argc, char * argv[]) {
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
				std::cout << "MorvaneSolver: no translation '" << utf8(file) << "', the messages are in English."
						  << std::endl;
		}
		return cmd.m_modelicaFile.empty() ? exportFMU(cmd) : exportModelica(cmd);
	}
	catch (std::exception & ex) {
		failure(std::string("Unexpected error: ") + ex.what());
	}
	return EXIT_EXPORT_FAILED;
}
