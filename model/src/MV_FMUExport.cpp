// MorvaneModelInterface::export2FMU: the room project as FMU archive.

#include "MV_MorvaneModelInterface.h"

#include <cstdio>

#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <JlCompress.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>

#include <Pavix_Directories.h>

#include "MV_Database.h"
#include "MV_FMU2ModelDescription.h"
#include "MV_Room.h"

namespace MV {

namespace {

/*! The climate path of a project is joined to the package directory: only plain
	relative paths without ".." stay inside it. */
bool isSafeRelativePath(const std::string & text) {
	if (text.empty() || text[0] == '/' || text[0] == '\\' || text[0] == '~')
		return false;
	if (text.size() >= 2 && text[1] == ':')
		return false;
	std::vector<std::string> parts;
	ZEP::explode(text, parts, "/\\", ZEP::EF_KEEP_EMPTY_TOKENS);
	for (const std::string & p : parts)
		if (p == "..")
			return false;
	return true;
}


void errorMsg(const char * format, const ZEP::Path & p, const char * FUNC_ID) {
	ZEP::ZEP_Message(ZEP::FormatString(format).arg(p.str()), ZEP::MT_ERROR, FUNC_ID, -1);
}

} // namespace


bool MorvaneModelInterface::export2FMU(const ZEP::Path & libraryDirectory, const ZEP::Path & projectFile,
									   const ZEP::Path & fmuFile, const ZEP::Path & resultsRootDirectory)
{
	const char * const FUNC_ID = "[MorvaneModelInterface::export2FMU]";

	// target directory
	const ZEP::Path fmuPath = fmuFile.absolutePath();
	const ZEP::Path targetDir = fmuPath.parentPath();
	if (!targetDir.isDirectory()) {
		ZEP::ZEP_Message(ZEP::FormatString("Creating FMU export directory for package: '%1'\n").arg(targetDir.str()),
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
		if (!ZEP::Path::makePath(targetDir)) {
			errorMsg("Cannot create directory: '%1'\n", targetDir, FUNC_ID);
			return false;
		}
	}

	// package directory: unique, so that concurrent exports and entries planted
	// under a fixed name cannot interfere; removed with everything in it on return
	QTemporaryDir tmpDir(Pavix::Directories::tmpDir() + "/MorvaneFMU-XXXXXX");
	if (!tmpDir.isValid()) {
		errorMsg("Cannot create directory: '%1'\n", ZEP::Path(Pavix::Directories::tmpDir().toStdString()) / "MorvaneFMU-XXXXXX", FUNC_ID);
		return false;
	}
	const ZEP::Path P = ZEP::Path(tmpDir.path().toStdString()) / "MorvaneFMU";

	// package layout
	const ZEP::Path binDir = P / "binaries" / "linux64";
	const ZEP::Path resourcesDir = P / "resources";
	for (const ZEP::Path & d : {P, binDir, P / "documentation", resourcesDir}) {
		if (!ZEP::Path::makePath(d)) {
			errorMsg("Cannot create directory: '%1'\n", d.absolutePath(), FUNC_ID);
			return false;
		}
	}

	// FMU library
	const ZEP::Path libSource = (libraryDirectory / "MorvaneFMI2.so").absolutePath();
	if (!libSource.isFile() || !ZEP::Path::copy(libSource, binDir / "MorvaneFMI2.so")) {
		errorMsg("Cannot copy library: '%1'\n", libSource, FUNC_ID);
		return false;
	}

	// project file, under its fixed name
	if (!projectFile.isFile() || !ZEP::Path::copy(projectFile, resourcesDir / FMU2_PROJECT_FILE)) {
		errorMsg("Cannot copy project file: '%1'\n", projectFile, FUNC_ID);
		return false;
	}

	// read the project
	{
		Database db;
		ZEP::ZEP_Message(ZEP::FormatString("Reading project file: %1\n").arg(projectFile.str()), ZEP::MT_PROGRESS, FUNC_ID, 1);
		// read into a fresh room, so that a broken file leaves the model's room intact
		Room room;
		try {
			room.readProjectFile(QString::fromStdString(projectFile.str()), db);
		}
		catch (ZEP::Exception & ex) {
			ex.writeMsgStackToError();
			errorMsg("Cannot read project file: '%1'\n", projectFile, FUNC_ID);
			return false;
		}
		m_room = room;
	}

	// climate data
	const std::string C = m_room.m_climateLocation.toStdString();
	if (!isSafeRelativePath(C)) {
		ZEP::ZEP_Message(ZEP::FormatString("Invalid climate file path '%1': it must be relative to the climate "
										   "database and must not contain '..'.\n").arg(C), ZEP::MT_ERROR, FUNC_ID, -1);
		return false;
	}
	const ZEP::Path climatePath(C);
	const ZEP::Path B = ZEP::Path(Pavix::Directories::databasesDir().toStdString()) / "DB_climate";
	const ZEP::Path T = resourcesDir / climatePath.parentPath();
	if (!ZEP::Path::makePath(T)) {
		errorMsg("Cannot create directory: '%1'\n", T.absolutePath(), FUNC_ID);
		return false;
	}
	const ZEP::Path climateSource = (B / climatePath).absolutePath();
	if (!climateSource.isFile() || !ZEP::Path::copy(climateSource, T)) {
		errorMsg("Cannot copy climate file: '%1'\n", climateSource, FUNC_ID);
		// a KVD data set: description, quantity files and optionally its kvdx entry
		const ZEP::Path D = climateSource.parentPath();
		ZEP::Path kvdx = D / climatePath.filename();
		kvdx.addExtension("kvdx");
		const bool haveKvdx = kvdx.isFile() && ZEP::Path::copy(kvdx, T);
		if (!haveKvdx)
			errorMsg("Cannot copy climate file: '%1'\n", kvdx, FUNC_ID);
		const ZEP::Path description = D / "description.xml";
		if (!description.isFile() || !ZEP::Path::copy(description, T)) {
			errorMsg("Cannot copy climate file: '%1'\n", description, FUNC_ID);
			return false;
		}
		std::vector<std::string> quantities = {"DiffuseRadiation.kvd", "DirectRadiation.kvd", "Temperature.kvd"};
		if (m_room.m_moistureBalanceEnabled)
			quantities.push_back("RelativeHumidity.kvd");
		bool allQuantities = true;
		for (const std::string & q : quantities) {
			const ZEP::Path src = D / q;
			if (!src.isFile() || !ZEP::Path::copy(src, T)) {
				errorMsg("Cannot copy climate file: '%1'\n", src, FUNC_ID);
				allQuantities = false;
			}
		}
		if (!allQuantities && !haveKvdx)
			return false;
	}

	// model description
	FMU2ModelDescription description(this);
	description.m_resultsRootDir = resultsRootDirectory;
	const ZEP::Path descriptionFile = P / "modelDescription.xml";
	if (!description.write(descriptionFile, m_room.m_interfaceDefinition)) {
		errorMsg("Cannot write model description: '%1'\n", descriptionFile.absolutePath(), FUNC_ID);
		return false;
	}

	// archive: written beside the target and renamed, so that a failure never
	// leaves a truncated archive in place of an older one
	QTemporaryFile part(QString::fromStdString(fmuPath.str()) + ".XXXXXX");
	if (!part.open()) {
		errorMsg("Cannot create FMU archive: '%1'\n", fmuPath, FUNC_ID);
		return false;
	}
	const QString partName = part.fileName();
	part.close();
	// temporary files are private; the archive gets the permissions of a normally created file
	const mode_t mask = ::umask(0);
	::umask(mask);
	::chmod(QFile::encodeName(partName).constData(), 0666 & ~mask);
	if (!JlCompress::compressDir(partName, QString::fromStdString(P.absolutePath().str()), true) ||
		std::rename(QFile::encodeName(partName).constData(), fmuPath.osStr().c_str()) != 0)
	{
		errorMsg("Cannot create FMU archive: '%1'\n", fmuPath, FUNC_ID);
		return false;
	}
	part.setAutoRemove(false);

	ZEP::ZEP_Message(ZEP::FormatString("\nCreated '%1'\n").arg(fmuFile.str()), ZEP::MT_PROGRESS, FUNC_ID, -1);
	return true;
}

} // namespace MV
