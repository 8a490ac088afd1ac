#include "MV_Database.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_messages.h>

#include <Pavix_Directories.h>

#include "MV_DatabaseFileNames.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

/*! Item with this id, null when there is none; const for a const map. */
template <typename Map>
auto findItem(Map & items, unsigned int id) -> decltype(&items.begin()->second) {
	auto it = items.find(id);
	return it == items.end() ? nullptr : &it->second;
}

/*! The one adding algorithm of all kinds. With clearUserBuiltin an item stored under a
	user id loses the built-in flag it may have been copied with. 0, with nothing stored,
	when automatic numbering has no id left. */
template <typename T>
unsigned int addItem(std::map<unsigned int, T> & items, unsigned int & counter, QSet<unsigned int> & projectIds,
					 T & item, unsigned int id, bool projectItem, const char * kind, bool clearUserBuiltin = false)
{
	unsigned int finalId = id;
	// an id beyond the range is numbered anew, as none
	if (id == 0 || id > MAX_ITEM_ID || items.find(id) != items.end()) {
		finalId = nextFreeId(items, counter);
		if (finalId == 0) {
			ZEP::ZEP_Message(ZEP::FormatString("The %1 '%2' is not added: every id up to %3 is taken or was handed "
											   "out.\n").arg(kind).arg(utf8(item.name())).arg(MAX_ITEM_ID),
							 ZEP::MT_ERROR, "[Database::addItem]", -1);
			return 0;
		}
		counter = finalId;
	}
	item.m_id = finalId;
	// the flag must be cleared before the copy is stored
	if (clearUserBuiltin && finalId >= USER_ID_START)
		item.m_builtin = false;
	items[finalId] = item;
	if (projectItem)
		projectIds.insert(finalId);
	else
		projectIds.remove(finalId);
	return finalId;
}

/*! Removes a user or project item and sets modified; refuses built-in and unknown ids. */
template <typename T>
bool deleteItem(std::map<unsigned int, T> & items, unsigned int id, const char * kind, bool & modified) {
	typename std::map<unsigned int, T>::iterator it = items.find(id);
	if (it == items.end() || it->second.m_builtin) {
		ZEP::ZEP_Message(ZEP::FormatString("Cannot delete %1 with id %2: %3.\n").arg(kind).arg(id)
						 .arg(it == items.end() ? "no such item" : "built-in items cannot be deleted"),
						 ZEP::MT_WARNING, "[Database::deleteItem]", 1);
		return false;
	}
	items.erase(it);
	modified = true;
	return true;
}

template <typename T>
unsigned int largestUserId(const std::map<unsigned int, T> & items) {
	unsigned int largest = 0;
	for (const auto & p : items)
		if (!p.second.m_builtin && p.first > largest)
			largest = p.first;
	return largest;
}

template <typename T>
void setBuiltinFlags(std::map<unsigned int, T> & items) {
	for (auto & p : items)
		p.second.m_builtin = true;
}

const char * const NEGATIVE_VALUE_NAMES[] = {
	QT_TRANSLATE_NOOP("Database", "thermal conductivity"),
	QT_TRANSLATE_NOOP("Database", "density"),
	QT_TRANSLATE_NOOP("Database", "specific heat capacity"),
	QT_TRANSLATE_NOOP("Database", "vapour diffusion resistance factor"),
	nullptr
};

/*! Name of the first physical value of the material that is negative (conductivity,
	density, heat capacity, vapour resistance factor), or null. */
const char * negativeMaterialValue(const Material & m) {
	const double values[] = {m.m_lambda, m.m_rho, m.m_cT, m.m_mu};
	for (int i = 0; i < 4; ++i)
		if (values[i] < 0)
			return NEGATIVE_VALUE_NAMES[i];
	return nullptr;
}

typedef Database::UnreadItem Unread;

/*! What reading left out of a file, to tell the user. */
struct UnreadSink {
	std::vector<Unread> &	items;
	int						kind;
	const QString &			fileName;

	void item(Unread::Reason reason, const AbstractDatabaseItem & item, const QXmlStreamReader & reader,
			  const QString & detail = QString(), bool takenByBuiltin = false) const
	{
		Unread u;
		u.m_reason = reason;
		u.m_kind = kind;
		u.m_fileName = fileName;
		u.m_line = reader.lineNumber();
		u.m_id = item.m_id;
		u.m_name = item.name();
		u.m_takenByBuiltin = takenByBuiltin;
		u.m_detail = detail;
		items.push_back(u);
	}
	void fileError(qint64 line, const QString & detail) const {
		Unread u;
		u.m_kind = kind;
		u.m_fileName = fileName;
		u.m_line = line;
		u.m_detail = detail;
		items.push_back(u);
	}
};

/*! Names file and position of an XML error. */
void reportFilePosition(const QXmlStreamReader & reader, const QString & fileName, const char * functionId) {
	ZEP::ZEP_Message(ZEP::FormatString("Error in database file '%1' at line %2, column %3: %4\n")
					 .arg(utf8(fileName)).arg(static_cast<unsigned long>(reader.lineNumber()))
					 .arg(static_cast<unsigned long>(reader.columnNumber())).arg(utf8(readerErrorText(reader))),
					 ZEP::MT_ERROR, functionId, -1);
}

/*! Opens an existing database file; false (with a message) when that fails. */
bool openForReading(QFile & file, const char * functionId, const UnreadSink & unread, int & error) {
	errno = 0;
	if (file.open(QIODevice::ReadOnly))
		return true;
	error = errno != 0 ? errno : EIO;
	ZEP::ZEP_Message(ZEP::FormatString("Cannot open database file '%1' for reading: %2\n")
					 .arg(utf8(file.fileName())).arg(utf8(file.errorString())), ZEP::MT_ERROR, functionId, -1);
	unread.fileError(0, file.errorString());
	return false;
}

/*! Raises counter to the highest id the root element (the reader stands on it) records as
	handed out. The record is at most MAX_ITEM_ID, as every id is; any other value is reported
	and ignored, as a file without it. */
void raiseToRecordedLastId(const QXmlStreamReader & reader, const QString & fileName, const char * functionId,
						   unsigned int & counter)
{
	const QStringRef text = reader.attributes().value(DatabaseFileNames::LAST_ID);
	if (text.isNull())
		return;
	bool digits = !text.isEmpty() && text.size() <= 10;
	for (const QChar c : text)
		digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
	const qulonglong value = digits ? text.toULongLong() : 0;
	if (!digits || value > MAX_ITEM_ID) {
		ZEP::ZEP_Message(ZEP::FormatString("Database file '%1': the attribute '%2' of '%3' is not a whole number "
										   "from 0 to %4 ('%5'); it is ignored.\n").arg(utf8(fileName))
						 .arg(DatabaseFileNames::LAST_ID).arg(utf8(reader.name().toString()))
						 .arg(MAX_ITEM_ID).arg(utf8(text.toString())),
						 ZEP::MT_WARNING, functionId, 0);
		return;
	}
	counter = std::max(counter, static_cast<unsigned int>(value));
}

/*! Whether the item's id lies beyond MAX_ITEM_ID; such an item is said, naming file, line and
	item, and not read: no id could follow it. */
bool idOutOfRange(const AbstractDatabaseItem & item, const char * tag, const QXmlStreamReader & reader,
				  const QString & fileName, const char * functionId, const UnreadSink & unread)
{
	if (item.m_id <= MAX_ITEM_ID)
		return false;
	ZEP::ZEP_Message(ZEP::FormatString("%1 with ID %2 ('%3') in database file '%4' near line %5 has an id above %6, "
									   "the highest id the program gives; it is not read.").arg(tag).arg(item.m_id)
					 .arg(utf8(item.name())).arg(utf8(fileName)).arg(static_cast<unsigned long>(reader.lineNumber()))
					 .arg(MAX_ITEM_ID), ZEP::MT_WARNING, functionId, 0);
	unread.item(Unread::ID_ABOVE_RANGE, item, reader);
	return true;
}

/*! Reads a database file with readItems(reader), which returns whether it kept every
	item. True for a missing file; false when the file cannot be opened or read or has an XML
	error, which is reported (after errorHeading and the error text when errorHeading is set).
	counter is raised to the file's record of the highest id handed out. content, when given,
	receives the bytes read (or the errno of the open or read that failed). */
template <typename ReadItems>
bool readDatabaseFile(const QString & fileName, const char * rootName, const char * functionId,
					  const char * errorHeading, unsigned int & counter, const UnreadSink & unread,
					  Database::UserFileContent * content, ReadItems readItems)
{
	if (!QFileInfo::exists(fileName))
		return true;
	Database::UserFileContent read;
	QFile file(fileName);
	if (!openForReading(file, functionId, unread, read.m_errno)) {
		if (content != nullptr)
			*content = read;
		return false;
	}
	// read once: what was read is what a backup of this read keeps
	errno = 0;
	read.m_bytes = file.readAll();
	if (file.error() != QFileDevice::NoError) {
		read.m_errno = errno != 0 ? errno : EIO;
		read.m_bytes.clear();
		ZEP::ZEP_Message(ZEP::FormatString("Cannot read database file '%1': %2\n")
						 .arg(utf8(fileName)).arg(utf8(file.errorString())), ZEP::MT_ERROR, functionId, -1);
		unread.fileError(0, file.errorString());
		if (content != nullptr)
			*content = read;
		return false;
	}
	read.m_read = true;
	if (content != nullptr)
		*content = read;
	// through a buffer, so that an error message can name the character the parser quotes as nothing
	QBuffer buffer(&read.m_bytes);
	buffer.open(QIODevice::ReadOnly);
	QXmlStreamReader reader(&buffer);
	// another kind of file (or a project) must not pass for an empty database
	while (!reader.atEnd() && !reader.isStartElement())
		reader.readNext();
	if (reader.isStartElement() && reader.name() != QLatin1String(rootName))
		reader.raiseError(QString("Expected root element '%1', found '%2'.").arg(rootName, reader.name().toString()));
	else if (reader.isStartElement())
		raiseToRecordedLastId(reader, fileName, functionId, counter);
	bool complete = reader.hasError() ? false : readItems(reader);
	if (reader.hasError()) {
		if (errorHeading != nullptr)
			ZEP::ZEP_Message(errorHeading + utf8(readerErrorText(reader)), ZEP::MT_ERROR, functionId, -1);
		reportFilePosition(reader, fileName, functionId);
		unread.fileError(reader.lineNumber(), readerErrorText(reader));
		complete = false;
	}
	return complete;
}

/*! Reads the item element the reader stands on from a copy of it, so that whatever the item's
	reader refuses (a value, an element, or an exception of any type) costs this item only: the
	file's reader stands on the item's end tag afterwards and reads on. Empty when the item was
	read, else why not; the file's own XML errors stay on reader (the result is then empty, and
	the item holds what its reader took from the part before the error). */
template <typename T>
QString readItemApart(T & item, QXmlStreamReader & reader) {
	QByteArray element;
	{
		QXmlStreamWriter copy(&element);
		for (int depth = 0; !reader.hasError(); reader.readNext()) {
			copy.writeCurrentToken(reader);
			if (reader.isStartElement())
				++depth;
			else if (reader.isEndElement() && --depth == 0)
				break;
		}
	}
	// where the file breaks inside the item, what came before still names it
	QXmlStreamReader itemReader(element);
	while (!itemReader.atEnd() && !itemReader.isStartElement())
		itemReader.readNext();
	if (!itemReader.isStartElement())
		return QString(); // the file broke within the item's start tag
	// an id that is no number would read as id 0, which it is not
	const bool idUnreadable = unsignedAttributeUnreadable(itemReader, "id");
	// no text can be said for an exception of unknown type
	QString failure = QCoreApplication::translate("Database", "the reader of the item failed.");
	try {
		item.readXML(itemReader);
		failure = itemReader.hasError() ? itemReader.errorString() : QString();
	}
	catch (ZEP::Exception & ex) {
		// the root cause says what is wrong with the values
		if (!ex.messages().empty() && !ex.messages().front().what.empty())
			failure = QString::fromStdString(ex.messages().front().what);
	}
	catch (std::exception & ex) {
		if (ex.what()[0] != '\0')
			failure = QString::fromLocal8Bit(ex.what());
	}
	catch (...) {
	}
	if (failure.isEmpty() && idUnreadable)
		failure = invalidAttributeText("id");
	return reader.hasError() ? QString() : failure;
}

/*! Says that the item is not read because its reader refused it, and records it. */
void reportUnreadable(const AbstractDatabaseItem & item, const char * tag, const QString & failure,
					  const QXmlStreamReader & reader, const QString & fileName, const char * functionId,
					  const UnreadSink & unread)
{
	ZEP::ZEP_Message(ZEP::FormatString("%1 with ID %2 ('%3') in database file '%4' near line %5 is not read: %6")
					 .arg(tag).arg(item.m_id).arg(utf8(item.name())).arg(utf8(fileName))
					 .arg(static_cast<unsigned long>(reader.lineNumber())).arg(utf8(failure)),
					 ZEP::MT_ERROR, functionId, -1);
	unread.item(Unread::UNREADABLE, item, reader, failure);
}

/*! Accepts every item. */
struct AcceptAll {
	template <typename T>
	bool operator()(const T &, const QXmlStreamReader &) const { return true; }
};

// Reads all items of one kind from a database file; items with id 0 or an id
// already present, and items that their reader or accept refuse, are skipped and make the
// result false.
template <typename T, typename Map, typename OnAdd, typename Accept = AcceptAll>
bool readItemFile(const QString & fileName, const char * rootName, const char * tag, const char * FUNC_ID,
				  Map & items, unsigned int & counter, const UnreadSink & unread, Database::UserFileContent * content,
				  OnAdd onAdd, const char * errorHeading = nullptr, Accept accept = Accept())
{
	return readDatabaseFile(fileName, rootName, FUNC_ID, errorHeading, counter, unread, content,
							[&](QXmlStreamReader & reader) {
		bool complete = true;
		while (!reader.atEnd()) {
			reader.readNext();
			if (!reader.isStartElement() || reader.name() != QLatin1String(tag))
				continue;
			T item;
			const QString failure = readItemApart(item, reader);
			if (reader.hasError())
				break;
			if (!failure.isEmpty()) {
				reportUnreadable(item, tag, failure, reader, fileName, FUNC_ID, unread);
				complete = false;
				continue;
			}
			if (item.m_id == 0) {
				ZEP::ZEP_Message(ZEP::FormatString("%1 with name '%2' has an invalid Id.")
								 .arg(tag).arg(utf8(item.name())), ZEP::MT_WARNING, FUNC_ID, 1);
				unread.item(Unread::ID_ZERO, item, reader);
				complete = false;
				continue;
			}
			if (idOutOfRange(item, tag, reader, fileName, FUNC_ID, unread)) {
				complete = false;
				continue;
			}
			const auto held = items.find(item.m_id);
			if (held != items.end()) {
				ZEP::ZEP_Message(ZEP::FormatString("Definition with name '%1' already exists in database.")
								 .arg(utf8(item.name())), ZEP::MT_WARNING, FUNC_ID, 1);
				unread.item(Unread::ID_TAKEN, item, reader, QString(), held->second.m_builtin);
				complete = false;
				continue;
			}
			if (!accept(item, reader)) {
				complete = false;
				continue;
			}
			items[item.m_id] = item;
			onAdd(item);
		}
		return complete;
	});
}

} // namespace


QByteArray databaseXml(const std::function<void(QXmlStreamWriter &)> & write) {
	QByteArray xml;
	QBuffer buffer(&xml);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	writer.setAutoFormatting(true);
	writer.setAutoFormattingIndent(4);
	write(writer);
	return xml;
}


template <typename T>
QByteArray dbFileContent(const QString & tagName, const std::map<unsigned int, T> & items,
						 const QSet<unsigned int> & projectIds, unsigned int lastId)
{
	return databaseXml([&](QXmlStreamWriter & writer) {
		writer.writeStartDocument();
		writer.writeStartElement(QString("%1List").arg(tagName));
		// the reader takes no record above the range
		if (lastId > USER_ID_START)
			writer.writeAttribute(DatabaseFileNames::LAST_ID, QString::number(std::min(lastId, MAX_ITEM_ID)));
		for (const auto & p : items) {
			if (p.second.m_builtin || projectIds.contains(p.first))
				continue;
			p.second.writeXML(writer);
		}
		writer.writeEndElement();
		writer.writeEndDocument();
	});
}


bool writeDBFileContent(const QString & fileName, const QByteArray & xml, int * errorNumber) {
	const char * const FUNC_ID = "[writeDBFile]";
	// one checked write beside the file and a rename: the old file survives every failure
	int error = 0;
	const bool written = ZEP::write_string_to_file(fileName.toStdString(), std::string_view(xml.constData(), xml.size()), &error);
	if (!written)
		ZEP::ZEP_Message(ZEP::FormatString("Cannot write database file '%1': %2\n")
						 .arg(utf8(fileName)).arg(std::strerror(error)), ZEP::MT_ERROR, FUNC_ID, -1);
	if (errorNumber != nullptr)
		*errorNumber = error;
	return written;
}


template <typename T>
bool writeDBFile(const QString & fileName, const QString & tagName, const std::map<unsigned int, T> & items,
				 const QSet<unsigned int> & projectIds, int * errorNumber)
{
	return writeDBFileContent(fileName, dbFileContent(tagName, items, projectIds), errorNumber);
}

template QByteArray dbFileContent<Material>(const QString &, const std::map<unsigned int, Material> &,
											const QSet<unsigned int> &, unsigned int);
template QByteArray dbFileContent<ConstructionType>(const QString &, const std::map<unsigned int, ConstructionType> &,
													const QSet<unsigned int> &, unsigned int);
template QByteArray dbFileContent<WindowType>(const QString &, const std::map<unsigned int, WindowType> &,
											  const QSet<unsigned int> &, unsigned int);
template QByteArray dbFileContent<ShadingType>(const QString &, const std::map<unsigned int, ShadingType> &,
											   const QSet<unsigned int> &, unsigned int);
template bool writeDBFile<Material>(const QString &, const QString &, const std::map<unsigned int, Material> &,
									const QSet<unsigned int> &, int *);
template bool writeDBFile<ConstructionType>(const QString &, const QString &,
											const std::map<unsigned int, ConstructionType> &, const QSet<unsigned int> &, int *);
template bool writeDBFile<WindowType>(const QString &, const QString &, const std::map<unsigned int, WindowType> &,
									  const QSet<unsigned int> &, int *);
template bool writeDBFile<ShadingType>(const QString &, const QString &, const std::map<unsigned int, ShadingType> &,
									   const QSet<unsigned int> &, int *);


Database::Database() :
	m_modified(false),
	m_lastMaterialId(USER_ID_START),
	m_lastConstructionId(USER_ID_START),
	m_lastWindowId(USER_ID_START),
	m_lastShadingTypeId(USER_ID_START)
{
}


const Material * Database::materialById(unsigned int id) const {
	return findItem(m_materials, id);
}

const ConstructionType * Database::constructionById(unsigned int id) const {
	return findItem(m_constructions, id);
}

const WindowType * Database::windowById(unsigned int id) const {
	return findItem(m_windows, id);
}

const ShadingType * Database::shadingTypeById(unsigned int id) const {
	return findItem(m_shadingTypes, id);
}

Material * Database::materialById(unsigned int id) {
	return findItem(m_materials, id);
}

ConstructionType * Database::constructionById(unsigned int id) {
	return findItem(m_constructions, id);
}

WindowType * Database::windowById(unsigned int id) {
	return findItem(m_windows, id);
}

ShadingType * Database::shadingTypeById(unsigned int id) {
	return findItem(m_shadingTypes, id);
}


unsigned int Database::addMaterial(Material & item, unsigned int id) {
	return addMaterialInternal(item, id, true, false);
}

unsigned int Database::addConstructionType(ConstructionType & item, unsigned int id) {
	return addConstructionTypeInternal(item, id, true, false);
}

unsigned int Database::addWindowType(WindowType & item, unsigned int id) {
	return addWindowTypeInternal(item, id, true, false);
}

unsigned int Database::addShadingType(ShadingType & item, unsigned int id) {
	return addShadingTypeInternal(item, id, true, false);
}


// The modified flag and the user keys do not depend on the final id; an item not added
// changes neither.

unsigned int Database::addMaterialInternal(Material & item, unsigned int id, bool setModified, bool projectItem) {
	const unsigned int finalId = addItem(m_materials, m_lastMaterialId, m_projectMaterialIds, item, id, projectItem,
										 "material", true);
	if (setModified && finalId != 0)
		m_modified = true;
	return finalId;
}


unsigned int Database::addConstructionTypeInternal(ConstructionType & item, unsigned int id, bool setModified,
												   bool projectItem)
{
	const unsigned int finalId = addItem(m_constructions, m_lastConstructionId, m_projectConstructionIds, item, id,
										 projectItem, "construction type");
	if (finalId == 0)
		return 0;
	if (setModified)
		m_modified = true;
	m_constructionUserKeys1.insert(item.m_userKey1);
	m_constructionUserKeys2.insert(item.m_userKey2);
	return finalId;
}


unsigned int Database::addWindowTypeInternal(WindowType & item, unsigned int id, bool setModified, bool projectItem) {
	const unsigned int finalId = addItem(m_windows, m_lastWindowId, m_projectWindowIds, item, id, projectItem,
										 "window type");
	if (finalId == 0)
		return 0;
	if (setModified)
		m_modified = true;
	m_windowUserKeys.insert(item.m_userKey);
	return finalId;
}


unsigned int Database::addShadingTypeInternal(ShadingType & item, unsigned int id, bool setModified,
											  bool projectItem)
{
	const unsigned int finalId = addItem(m_shadingTypes, m_lastShadingTypeId, m_projectShadingTypeIds, item, id,
										 projectItem, "shading type");
	if (setModified && finalId != 0)
		m_modified = true;
	return finalId;
}


bool Database::deleteMaterial(unsigned int id) {
	return deleteItem(m_materials, id, "material", m_modified);
}

bool Database::deleteConstructionType(unsigned int id) {
	return deleteItem(m_constructions, id, "construction type", m_modified);
}

bool Database::deleteWindowType(unsigned int id) {
	return deleteItem(m_windows, id, "window type", m_modified);
}

bool Database::deleteShadingType(unsigned int id) {
	return deleteItem(m_shadingTypes, id, "shading type", m_modified);
}


void Database::addConstructionUserkey1(const QString & key) {
	m_constructionUserKeys1.insert(key);
}

void Database::addConstructionUserkey2(const QString & key) {
	m_constructionUserKeys2.insert(key);
}

void Database::addWindowUserkey(const QString & key) {
	m_windowUserKeys.insert(key);
}


void Database::rebuildUserKeySets() {
	m_constructionUserKeys1.clear();
	m_constructionUserKeys2.clear();
	m_windowUserKeys.clear();
	for (const auto & p : m_constructions) {
		if (!p.second.m_userKey1.isEmpty())
			m_constructionUserKeys1.insert(p.second.m_userKey1);
		if (!p.second.m_userKey2.isEmpty())
			m_constructionUserKeys2.insert(p.second.m_userKey2);
	}
	for (const auto & p : m_windows)
		if (!p.second.m_userKey.isEmpty())
			m_windowUserKeys.insert(p.second.m_userKey);
}


QString Database::invalidConstructionText() {
	return QCoreApplication::translate("Database", "No Construction");
}

QString Database::noWindowText() {
	return QCoreApplication::translate("Database", "No Window");
}

QString Database::invalidMaterialText() {
	return QCoreApplication::translate("Database", "<select material>");
}

QString Database::noShadingText() {
	return QCoreApplication::translate("Database", "No Shading");
}


void Database::init() {
	m_modified = false;
	m_materials.clear();
	m_constructions.clear();
	m_windows.clear();
	m_shadingTypes.clear();
	m_projectMaterialIds.clear();
	m_projectConstructionIds.clear();
	m_projectWindowIds.clear();
	m_projectShadingTypeIds.clear();
	for (QSet<unsigned int> & marks : m_deletedElsewhereIds)
		marks.clear();
	for (QSet<unsigned int> & deleted : m_deletedHereIds)
		deleted.clear();
	m_constructionUserKeys1.clear();
	m_constructionUserKeys2.clear();
	m_windowUserKeys.clear();
	m_lastMaterialId = USER_ID_START;
	m_lastConstructionId = USER_ID_START;
	m_lastWindowId = USER_ID_START;
	m_lastShadingTypeId = USER_ID_START;
	m_incompleteUserFiles.clear();
	m_incompleteUserFileContent.clear();
	m_unreadUserItems.clear();
	for (auto & items : m_userFileItems)
		items.clear();
	for (UserFileStamp & stamp : m_userFileStamps)
		stamp = UserFileStamp();
	readDatabase();
}


void Database::readDatabase() {
	const char * const FUNC_ID = "Database::readDatabase()";

	const QString dbDir = Pavix::Directories::databasesDir();
	ZEP::ZEP_Message(ZEP::FormatString("Reading databases from DB dir: '%1'.\n").arg(utf8(dbDir)),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	readDBMaterials(dbDir + "/" + DatabaseFileNames::MATERIALS);
	readDBConstructions(dbDir + "/" + DatabaseFileNames::CONSTRUCTIONS);
	readDBShadingTypes(dbDir + "/" + DatabaseFileNames::SHADINGTYPES);
	readDBWindows(dbDir + "/" + DatabaseFileNames::WINDOWS);

	setBuiltinFlags(m_materials);
	setBuiltinFlags(m_constructions);
	setBuiltinFlags(m_shadingTypes);
	setBuiltinFlags(m_windows);

	const QString userDir = Pavix::Directories::userDataDir();
	ZEP::ZEP_Message(ZEP::FormatString("Reading databases from user DB dir: '%1'.\n").arg(utf8(userDir)),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	// the user is told of what the user files lose, not of the installation's
	m_unreadUserItems.clear();

	// A user file counts as incomplete until it was read through: this covers read
	// errors and dropped items alike (an item reader's exception drops its item).
	m_incompleteUserFileContent.clear();
	const int order[] = {ProjectDatabaseItemInfo::IT_Material, ProjectDatabaseItemInfo::IT_ConstructionType,
						 ProjectDatabaseItemInfo::IT_ShadingType, ProjectDatabaseItemInfo::IT_WindowType};
	for (int kind : order) {
		const char * const name = DatabaseFileNames::OF_KIND[kind];
		const QString fileName = userDir + "/" + name;
		// taken before reading: a change while reading shows as a change afterwards
		m_userFileStamps[kind] = UserFileStamp::of(fileName);
		UserFileContent content;
		bool complete = false;
		switch (kind) {
			case ProjectDatabaseItemInfo::IT_Material :
				complete = readDBMaterials(fileName, &content);
				break;
			case ProjectDatabaseItemInfo::IT_ConstructionType :
				complete = readDBConstructions(fileName, &content,
											   m_incompleteUserFiles.contains(DatabaseFileNames::MATERIALS));
				break;
			case ProjectDatabaseItemInfo::IT_ShadingType :
				complete = readDBShadingTypes(fileName, &content);
				break;
			default :
				complete = readDBWindows(fileName, &content);
				break;
		}
		if (complete)
			continue;
		m_incompleteUserFiles.insert(name);
		// a folder or the like in the file's place holds nothing that a backup could keep
		if (QFileInfo(fileName).isFile())
			m_incompleteUserFileContent.insert(name, content);
		ZEP::ZEP_Message(ZEP::FormatString("User database file '%1' was not read completely; it is saved as "
										   "a backup copy before it is written again.\n").arg(utf8(fileName)),
						 ZEP::MT_WARNING, FUNC_ID, 0);
	}

	m_lastMaterialId = std::max(m_lastMaterialId, largestUserId(m_materials));
	m_lastConstructionId = std::max(m_lastConstructionId, largestUserId(m_constructions));
	m_lastShadingTypeId = std::max(m_lastShadingTypeId, largestUserId(m_shadingTypes));
	m_lastWindowId = std::max(m_lastWindowId, largestUserId(m_windows));
	rememberUserFiles();
}


bool Database::readDBMaterials(QString fileName, UserFileContent * content) {
	const char * const FUNC_ID = "Database::readDBMaterials()";
	// the XML error text is reported without heading
	const UnreadSink unread{m_unreadUserItems, ProjectDatabaseItemInfo::IT_Material, fileName};
	return readDatabaseFile(fileName, "MaterialList", FUNC_ID, "", m_lastMaterialId, unread, content,
							[&](QXmlStreamReader & reader) {
		bool complete = true;
		QString lastName;
		while (!reader.atEnd() && !reader.hasError()) {
			reader.readNext();
			if (reader.isStartElement() && reader.name() == QLatin1String("Material")) {
				Material mat;
				const QString failure = readItemApart(mat, reader);
				if (reader.hasError()) {
					ZEP::ZEP_Message(ZEP::FormatString("Error reading material with ID %2 ('%1'): ")
									 .arg(utf8(mat.name())).arg(mat.m_id), ZEP::MT_ERROR, FUNC_ID, -1);
					continue;
				}
				if (!failure.isEmpty()) {
					reportUnreadable(mat, "Material", failure, reader, fileName, FUNC_ID, unread);
					complete = false;
					continue;
				}
				lastName = mat.name();
				const char * negative = negativeMaterialValue(mat);
				if (negative != nullptr) {
					ZEP::ZEP_Message(ZEP::FormatString("Material with ID %2 ('%1') in database file '%3' near line %4 "
						"has a negative %5; it is not read.").arg(utf8(mat.name())).arg(mat.m_id).arg(utf8(fileName))
						.arg(static_cast<unsigned long>(reader.lineNumber())).arg(negative),
						ZEP::MT_ERROR, FUNC_ID, -1);
					unread.item(Unread::NEGATIVE_VALUE, mat, reader, QString::fromLatin1(negative));
					complete = false;
					continue;
				}
				if (mat.m_id == 0) {
					ZEP::ZEP_Message(ZEP::FormatString("Material with name '%1' has an invalid Id.")
									 .arg(utf8(mat.name())), ZEP::MT_WARNING, FUNC_ID, 1);
					unread.item(Unread::ID_ZERO, mat, reader);
					complete = false;
					continue;
				}
				if (idOutOfRange(mat, "Material", reader, fileName, FUNC_ID, unread)) {
					complete = false;
					continue;
				}
				const auto held = m_materials.find(mat.m_id);
				if (held != m_materials.end()) {
					ZEP::ZEP_Message(ZEP::FormatString("Definition with ID %2 ('%1') already exists in database.")
									 .arg(utf8(mat.name())).arg(mat.m_id), ZEP::MT_WARNING, FUNC_ID, 1);
					unread.item(Unread::ID_TAKEN, mat, reader, QString(), held->second.m_builtin);
					complete = false;
					continue;
				}
				m_materials[mat.m_id] = mat;
			}
			else if (reader.hasError()) {
				ZEP::ZEP_Message(ZEP::FormatString("Error reading material db, after reading material ('%1'): ")
								 .arg(utf8(lastName)), ZEP::MT_ERROR, FUNC_ID, -1);
			}
		}
		return complete;
	});
}


bool Database::readDBConstructions(QString fileName, UserFileContent * content, bool materialsIncomplete) {
	const char * const FUNC_ID = "Database::readDBConstructions()";
	const UnreadSink unread{m_unreadUserItems, ProjectDatabaseItemInfo::IT_ConstructionType, fileName};
	// a layer whose material the materials file may have lost: the type waits for it, unread
	auto haveTheirMaterials = [&](const ConstructionType & con, const QXmlStreamReader & reader) {
		if (!materialsIncomplete)
			return true;
		for (unsigned int m : con.m_materialIds) {
			if (m == 0 || m_materials.find(m) != m_materials.end())
				continue;
			ZEP::ZEP_Message(ZEP::FormatString("ConstructionType with ID %1 ('%2') in database file '%3' near line %4 "
				"is not read: a layer of it is of the material with ID %5, which was not read.").arg(con.m_id)
				.arg(utf8(con.name())).arg(utf8(fileName)).arg(static_cast<unsigned long>(reader.lineNumber())).arg(m),
				ZEP::MT_ERROR, FUNC_ID, -1);
			unread.item(Unread::LAYER_MATERIAL_UNREAD, con, reader, QString::number(m));
			return false;
		}
		return true;
	};
	return readItemFile<ConstructionType>(fileName, "ConstructionTypeList", "ConstructionType", FUNC_ID,
		m_constructions, m_lastConstructionId, unread, content,
		[this](const ConstructionType & con) {
			if (!con.m_userKey1.isEmpty())
				m_constructionUserKeys1.insert(con.m_userKey1);
			if (!con.m_userKey2.isEmpty())
				m_constructionUserKeys2.insert(con.m_userKey2);
		}, nullptr, haveTheirMaterials);
}


bool Database::readDBShadingTypes(QString fileName, UserFileContent * content) {
	return readItemFile<ShadingType>(fileName, "ShadingTypeList", "ShadingType", "Database::readDBShadingTypes()",
		m_shadingTypes, m_lastShadingTypeId, UnreadSink{m_unreadUserItems, ProjectDatabaseItemInfo::IT_ShadingType, fileName},
		content, [](const ShadingType &) {});
}


bool Database::readDBWindows(QString fileName, UserFileContent * content) {
	return readItemFile<WindowType>(fileName, "WindowList", "WindowType", "[Database::readDBWindows]",
		m_windows, m_lastWindowId, UnreadSink{m_unreadUserItems, ProjectDatabaseItemInfo::IT_WindowType, fileName},
		content, [this](const WindowType & win) {
			if (!win.m_userKey.isEmpty())
				m_windowUserKeys.insert(win.m_userKey);
		}, "Error reading Window-Database:\n");
}


} // namespace MV
