// MorvaneModelInterface::export2FMU: the room project as FMU archive.

#include "MV_MorvaneModelInterface.h"

#include <cstring>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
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


/*! Adds the folder dir below the archive's root folder root: the folder itself as an entry of
	its own (not the root), its sub folders, then its files. */
bool zipFolder(QuaZip & zip, const QDir & root, const QString & dir) {
	if (dir != root.absolutePath()) {
		QuaZipFile entry(&zip);
		if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(root.relativeFilePath(dir) + "/", dir), nullptr, 0, 0))
			return false;
		entry.close();
		if (entry.getZipError() != ZIP_OK)
			return false;
	}
	const QDir folder(dir);
	for (const QFileInfo & sub : folder.entryInfoList(QDir::AllDirs | QDir::NoDotAndDotDot))
		if (!zipFolder(zip, root, sub.absoluteFilePath()))
			return false;
	for (const QFileInfo & file : folder.entryInfoList(QDir::Files)) {
		QFile in(file.absoluteFilePath());
		if (!in.open(QIODevice::ReadOnly))
			return false;
		const QByteArray data = in.readAll();
		if (in.error() != QFileDevice::NoError)
			return false;
		QuaZipFile entry(&zip);
		if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(root.relativeFilePath(file.absoluteFilePath()),
															file.absoluteFilePath())))
			return false;
		const bool written = entry.write(data) == data.size();
		entry.close();
		if (!written || entry.getZipError() != ZIP_OK)
			return false;
	}
	return true;
}


/*! The package folder packed as zip archive in memory, so that the archive reaches its file
	in one checked write; false when the package cannot be read or packed. */
bool zipPackage(const ZEP::Path & packageDir, QByteArray & archive) {
	archive.clear();
	QBuffer buffer(&archive);
	QuaZip zip(&buffer);
	if (!zip.open(QuaZip::mdCreate))
		return false;
	const QString root = QString::fromStdString(packageDir.absolutePath().str());
	const bool packed = zipFolder(zip, QDir(root), QDir(root).absolutePath());
	zip.close();
	return packed && zip.getZipError() == ZIP_OK;
}

} // namespace


bool MorvaneModelInterface::export2FMU(const ZEP::Path & libraryDirectory, const ZEP::Path & projectFile,
									   const ZEP::Path & fmuFile, const ZEP::Path & resultsRootDirectory,
									   ZEP::FileWriteFailure * failure)
{
	const char * const FUNC_ID = "[MorvaneModelInterface::export2FMU]";

	// the first file or folder that could not be written tells why
	auto recordFailure = [failure](const ZEP::Path & path, int error) {
		if (failure != nullptr && failure->m_errno == 0 && error != 0) {
			failure->m_path = path.str();
			failure->m_errno = error;
		}
	};
	// copies the file source to target; a source that cannot be read gets the message of
	// errorFormat, a target that cannot be written its cause as well
	auto copyFile = [&](const ZEP::Path & source, const ZEP::Path & target, const char * errorFormat) {
		QFile in(QString::fromStdString(source.str()));
		QByteArray data;
		if (source.isFile() && in.open(QIODevice::ReadOnly))
			data = in.readAll();
		if (!in.isOpen() || in.error() != QFileDevice::NoError) {
			errorMsg(errorFormat, source, FUNC_ID);
			return false;
		}
		int error = 0;
		if (!ZEP::write_string_to_file(target.str(), std::string_view(data.constData(), data.size()), &error)) {
			errorMsg(errorFormat, source, FUNC_ID);
			ZEP::ZEP_Message(ZEP::FormatString("Cannot write file: '%1': %2.\n").arg(target.str()).arg(std::strerror(error)),
							 ZEP::MT_ERROR, FUNC_ID, -1);
			recordFailure(target, error);
			return false;
		}
		return true;
	};

	// target directory
	const ZEP::Path fmuPath = fmuFile.absolutePath();
	const ZEP::Path targetDir = fmuPath.parentPath();
	if (!targetDir.isDirectory()) {
		ZEP::ZEP_Message(ZEP::FormatString("Creating FMU export directory for package: '%1'\n").arg(targetDir.str()),
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
		int error = 0;
		if (!ZEP::Path::makePath(targetDir, &error)) {
			errorMsg("Cannot create directory: '%1'\n", targetDir, FUNC_ID);
			recordFailure(targetDir, error);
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
		int error = 0;
		if (!ZEP::Path::makePath(d, &error)) {
			errorMsg("Cannot create directory: '%1'\n", d.absolutePath(), FUNC_ID);
			recordFailure(d.absolutePath(), error);
			return false;
		}
	}

	// FMU library
	const ZEP::Path libSource = (libraryDirectory / "MorvaneFMI2.so").absolutePath();
	if (!copyFile(libSource, binDir / "MorvaneFMI2.so", "Cannot copy library: '%1'\n"))
		return false;

	// project file, under its fixed name
	if (!copyFile(projectFile, resourcesDir / FMU2_PROJECT_FILE, "Cannot copy project file: '%1'\n"))
		return false;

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
	int dirError = 0;
	if (!ZEP::Path::makePath(T, &dirError)) {
		errorMsg("Cannot create directory: '%1'\n", T.absolutePath(), FUNC_ID);
		recordFailure(T.absolutePath(), dirError);
		return false;
	}
	const char * const climateError = "Cannot copy climate file: '%1'\n";
	auto copyClimateFile = [&](const ZEP::Path & source) {
		return copyFile(source, T / source.filename(), climateError);
	};
	const ZEP::Path climateSource = (B / climatePath).absolutePath();
	if (!copyClimateFile(climateSource)) {
		// a KVD data set: description, quantity files and optionally its kvdx entry
		const ZEP::Path D = climateSource.parentPath();
		ZEP::Path kvdx = D / climatePath.filename();
		kvdx.addExtension("kvdx");
		const bool haveKvdx = copyClimateFile(kvdx);
		const ZEP::Path description = D / "description.xml";
		if (!copyClimateFile(description))
			return false;
		std::vector<std::string> quantities = {"DiffuseRadiation.kvd", "DirectRadiation.kvd", "Temperature.kvd"};
		if (m_room.m_moistureBalanceEnabled)
			quantities.push_back("RelativeHumidity.kvd");
		bool allQuantities = true;
		for (const std::string & q : quantities) {
			if (!copyClimateFile(D / q))
				allQuantities = false;
		}
		if (!allQuantities && !haveKvdx)
			return false;
	}

	// model description
	FMU2ModelDescription description(this);
	description.m_resultsRootDir = resultsRootDirectory;
	const ZEP::Path descriptionFile = P / "modelDescription.xml";
	int error = 0;
	if (!description.write(descriptionFile, m_room.m_interfaceDefinition, &error)) {
		errorMsg("Cannot write model description: '%1'\n", descriptionFile.absolutePath(), FUNC_ID);
		recordFailure(descriptionFile.absolutePath(), error);
		return false;
	}

	// archive: packed in memory, then one checked write beside the target and a rename, so
	// that a failure (a full disk) never leaves a truncated archive in place of an older one
	QByteArray archive;
	if (!zipPackage(P, archive)) {
		errorMsg("Cannot create FMU archive: '%1'\n", fmuPath, FUNC_ID);
		return false;
	}
	if (!ZEP::write_string_to_file(fmuPath.str(), std::string_view(archive.constData(), archive.size()), &error)) {
		ZEP::ZEP_Message(ZEP::FormatString("Cannot create FMU archive: '%1': %2.\n").arg(fmuPath.str())
						 .arg(std::strerror(error)), ZEP::MT_ERROR, FUNC_ID, -1);
		recordFailure(fmuPath, error);
		return false;
	}

	ZEP::ZEP_Message(ZEP::FormatString("\nCreated '%1'\n").arg(fmuFile.str()), ZEP::MT_PROGRESS, FUNC_ID, -1);
	return true;
}

} // namespace MV
