// MorvaneModelInterface::export2FMU: the room project as FMU archive.

#include "MV_MorvaneModelInterface.h"

#include <utility>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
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


/*! A line of the export with argument for "%1", in the interface language. */
std::string text(const char * format, const std::string & argument) {
	return QCoreApplication::translate("MorvaneModel", format).arg(QString::fromStdString(argument)).toStdString() + "\n";
}

void errorMsg(const char * format, const std::string & argument, const char * FUNC_ID) {
	ZEP::ZEP_Message(text(format, argument), ZEP::MT_ERROR, FUNC_ID, -1);
}



/*! One entry of the archive: a folder (name ending in '/') or a file with its content. */
struct ArchiveEntry {
	QString				m_name;
	QByteArray			m_data;
	QFile::Permissions	m_permissions;
};


/*! The entries packed as zip archive in memory, so that the archive reaches its file in one
	checked write; false when packing fails. */
bool zipEntries(const std::vector<ArchiveEntry> & entries, QByteArray & archive) {
	archive.clear();
	QBuffer buffer(&archive);
	QuaZip zip(&buffer);
	if (!zip.open(QuaZip::mdCreate))
		return false;
	const QDateTime now = QDateTime::currentDateTime();
	bool packed = true;
	for (const ArchiveEntry & e : entries) {
		QuaZipNewInfo info(e.m_name);
		info.dateTime = now;
		info.setPermissions(e.m_permissions);
		QuaZipFile entry(&zip);
		const bool folder = e.m_name.endsWith('/');
		if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, folder ? 0 : Z_DEFLATED)) {
			packed = false;
			break;
		}
		const bool written = folder || entry.write(e.m_data) == e.m_data.size();
		entry.close();
		if (!written || entry.getZipError() != ZIP_OK) {
			packed = false;
			break;
		}
	}
	zip.close();
	return packed && zip.getZipError() == ZIP_OK;
}

} // namespace


bool MorvaneModelInterface::export2FMU(const ZEP::Path & libraryDirectory, const ZEP::Path & projectFile,
									   const ZEP::Path & fmuFile, const ZEP::Path & resultsRootDirectory,
									   ZEP::FileWriteFailure * failure)
{
	QFile in(QString::fromStdString(projectFile.str()));
	QByteArray project;
	if (projectFile.isFile() && in.open(QIODevice::ReadOnly))
		project = in.readAll();
	if (!in.isOpen() || in.error() != QFileDevice::NoError) {
		errorMsg(QT_TRANSLATE_NOOP("MorvaneModel", "Cannot copy project file: '%1'"), projectFile.str(),
				 "[MorvaneModelInterface::export2FMU]");
		return false;
	}
	return export2FMU(libraryDirectory, project, projectFile, fmuFile, resultsRootDirectory, failure);
}


bool MorvaneModelInterface::export2FMU(const ZEP::Path & libraryDirectory, const QByteArray & project,
									   const ZEP::Path & projectFile, const ZEP::Path & fmuFile,
									   const ZEP::Path & resultsRootDirectory, ZEP::FileWriteFailure * failure)
{
	const char * const FUNC_ID = "[MorvaneModelInterface::export2FMU]";

	// the first file or folder that could not be written tells why
	auto recordFailure = [failure](const ZEP::Path & path, int error) {
		if (failure != nullptr && failure->m_errno == 0 && error != 0) {
			failure->m_path = path.str();
			failure->m_errno = error;
		}
	};
	// the package is gathered in memory and packed there: nothing is staged on a disk, so an
	// export that is killed or fails leaves no folder behind, and the archive reaches its file
	// in one checked write beside the target and a rename, so that a failure (a full disk,
	// a killed process) never leaves anything but the earlier archive in its place
	const QFile::Permissions folderPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
		| QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
	const QFile::Permissions filePermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
	std::vector<ArchiveEntry> entries;
	auto addFolder = [&](const QString & name) {
		entries.push_back(ArchiveEntry{name, QByteArray(), folderPermissions});
	};
	// reads the file source into the entry name; a source that cannot be read gets the message
	// of errorFormat
	auto addFile = [&](const ZEP::Path & source, const QString & name, const char * errorFormat,
					   QFile::Permissions permissions) {
		QFile in(QString::fromStdString(source.str()));
		QByteArray data;
		if (source.isFile() && in.open(QIODevice::ReadOnly))
			data = in.readAll();
		if (!in.isOpen() || in.error() != QFileDevice::NoError) {
			errorMsg(errorFormat, source.str(), FUNC_ID);
			return false;
		}
		entries.push_back(ArchiveEntry{name, std::move(data), permissions});
		return true;
	};

	// target directory
	const ZEP::Path fmuPath = fmuFile.absolutePath();
	const ZEP::Path targetDir = fmuPath.parentPath();
	if (!targetDir.isDirectory()) {
		ZEP::ZEP_Message(text(QT_TRANSLATE_NOOP("MorvaneModel", "Creating FMU export directory for package: '%1'"),
							  targetDir.str()), ZEP::MT_PROGRESS, FUNC_ID, 1);
		int error = 0;
		if (!ZEP::Path::makePath(targetDir, &error)) {
			errorMsg(QT_TRANSLATE_NOOP("MorvaneModel", "Cannot create directory: '%1'"), targetDir.str(), FUNC_ID);
			recordFailure(targetDir, error);
			return false;
		}
	}

	// package layout
	for (const char * folder : {"binaries/", "binaries/linux64/", "documentation/", "resources/"})
		addFolder(folder);

	// FMU library, executable as it is in the installation
	const ZEP::Path libSource = (libraryDirectory / "MorvaneFMI2.so").absolutePath();
	if (!addFile(libSource, "binaries/linux64/MorvaneFMI2.so", QT_TRANSLATE_NOOP("MorvaneModel", "Cannot copy library: '%1'"),
				 filePermissions | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
		return false;

	// project file, under its fixed name
	entries.push_back(ArchiveEntry{QString("resources/") + FMU2_PROJECT_FILE, project, filePermissions});

	// read the project as the FMU reads it, with nothing but the items it carries
	{
		Database db;
		ZEP::ZEP_Message(text(QT_TRANSLATE_NOOP("MorvaneModel", "Reading project file: %1"), projectFile.str()),
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
		// read into a fresh room, so that a broken file leaves the model's room intact
		Room room;
		try {
			room.readProject(project, QString::fromStdString(projectFile.str()), db);
		}
		catch (ZEP::Exception & ex) {
			ex.writeMsgStackToError();
			errorMsg(QT_TRANSLATE_NOOP("MorvaneModel", "Cannot read project file: '%1'"), projectFile.str(), FUNC_ID);
			return false;
		}
		m_room = room;
	}

	// climate data, below resources/ in the folders it has in the climate database
	const std::string C = m_room.m_climateLocation.toStdString();
	if (!isSafeRelativePath(C)) {
		errorMsg(QT_TRANSLATE_NOOP("MorvaneModel", "Invalid climate file path '%1': it must be relative to the climate "
								   "database and must not contain '..'."), C, FUNC_ID);
		return false;
	}
	const ZEP::Path climatePath(C);
	const ZEP::Path B = ZEP::Path(Pavix::Directories::databasesDir().toStdString()) / "DB_climate";
	QString climateFolder = "resources/";
	{
		std::vector<std::string> parts;
		ZEP::explode(climatePath.parentPath().str(), parts, "/\\", 0);
		for (const std::string & p : parts) {
			if (p.empty() || p == ".")
				continue;
			climateFolder += QString::fromStdString(p) + "/";
			addFolder(climateFolder);
		}
	}
	const char * const climateError = QT_TRANSLATE_NOOP("MorvaneModel", "Cannot copy climate file: '%1'");
	auto addClimateFile = [&](const ZEP::Path & source) {
		return addFile(source, climateFolder + QString::fromStdString(source.filename().str()), climateError, filePermissions);
	};
	const ZEP::Path climateSource = (B / climatePath).absolutePath();
	if (!addClimateFile(climateSource)) {
		// a KVD data set: description, quantity files and optionally its kvdx entry
		const ZEP::Path D = climateSource.parentPath();
		ZEP::Path kvdx = D / climatePath.filename();
		kvdx.addExtension("kvdx");
		const bool haveKvdx = addClimateFile(kvdx);
		const ZEP::Path description = D / "description.xml";
		if (!addClimateFile(description))
			return false;
		std::vector<std::string> quantities = {"DiffuseRadiation.kvd", "DirectRadiation.kvd", "Temperature.kvd"};
		if (m_room.m_moistureBalanceEnabled)
			quantities.push_back("RelativeHumidity.kvd");
		bool allQuantities = true;
		for (const std::string & q : quantities) {
			if (!addClimateFile(D / q))
				allQuantities = false;
		}
		if (!allQuantities && !haveKvdx)
			return false;
	}

	// model description
	FMU2ModelDescription description(this);
	description.m_resultsRootDir = resultsRootDirectory;
	entries.push_back(ArchiveEntry{"modelDescription.xml",
		QByteArray::fromStdString(description.text(m_room.m_interfaceDefinition)), filePermissions});

	// archive
	QByteArray archive;
	if (!zipEntries(entries, archive)) {
		errorMsg(QT_TRANSLATE_NOOP("MorvaneModel", "Cannot create FMU archive: '%1'"), fmuPath.str(), FUNC_ID);
		return false;
	}
	int error = 0;
	if (!ZEP::write_string_to_file(fmuPath.str(), std::string_view(archive.constData(), archive.size()), &error)) {
		// the caller says why, from the failure, in its words
		errorMsg(QT_TRANSLATE_NOOP("MorvaneModel", "Cannot create FMU archive: '%1'"), fmuPath.str(), FUNC_ID);
		recordFailure(fmuPath, error);
		return false;
	}

	ZEP::ZEP_Message("\n" + text(QT_TRANSLATE_NOOP("MorvaneModel", "Created '%1'"), fmuFile.str()), ZEP::MT_PROGRESS, FUNC_ID, -1);
	return true;
}

} // namespace MV
