#include "MV_AbstractDatabaseItem.h"

#include <algorithm>

#include <QStringList>
#include <QXmlStreamReader>

#include <Pavix_LanguageHandler.h>

#include "MV_XMLHelpers.h"

namespace MV {

namespace {

/*! Placeholder texts the editors put into new items do not count as names. */
bool isUsableName(const QString & text) {
	QString t = text.trimmed();
	return !t.isEmpty() && t != QLatin1String("unnamed") && t != QLatin1String("<new construction type>");
}

} // namespace


AbstractDatabaseItem::AbstractDatabaseItem() :
	m_id(0),
	m_builtin(false)
{
}


AbstractDatabaseItem::AbstractDatabaseItem(unsigned int id, const QString & name) :
	m_id(id),
	m_builtin(false)
{
	setNameString(name);
}


void AbstractDatabaseItem::setName(const QString & langId, const QString & text) {
	m_names[langId] = text;
}


void AbstractDatabaseItem::setNameString(const QString & encoded) {
	if (encoded.isEmpty()) {
		m_names.clear();
		m_names["en"] = "unnamed";
		return;
	}
	decodeMultiLanguageText(encoded, m_names);
}


QString AbstractDatabaseItem::nameString() const {
	return encodeMultiLanguageText(m_names);
}


QString AbstractDatabaseItem::name() const {
	if (m_names.isEmpty())
		return QString();
	const QString lang = Pavix::LanguageHandler::langId();
	QMap<QString, QString>::const_iterator it = m_names.find(lang);
	if (it != m_names.end() && isUsableName(it.value()))
		return it.value();
	it = m_names.find("en");
	if (it != m_names.end() && isUsableName(it.value()))
		return it.value();
	for (it = m_names.begin(); it != m_names.end(); ++it)
		if (isUsableName(it.value()))
			return it.value();
	it = m_names.find("en");
	if (it != m_names.end())
		return it.value();
	return m_names.begin().value();
}


QString AbstractDatabaseItem::name(const QString & langId) const {
	return m_names.value(langId);
}


void AbstractDatabaseItem::decodeMultiLanguageText(const QString & encoded, QMap<QString, QString> & map) {
	map.clear();
	if (encoded.isEmpty())
		return;
	const QStringList entries = encoded.split('|');
	for (const QString & entry : entries) {
		const QStringList parts = entry.split(':');
		if (parts.size() < 2) {
			// not an encoded text after all: take it whole as the English text
			map["en"] = encoded;
			return;
		}
		map[parts[0].toLower()] = parts[1].trimmed();
	}
}


unsigned int AbstractDatabaseItem::readKindAttribute(const QXmlStreamReader & reader, const QString & attribute,
													 unsigned int last)
{
	return std::min(readUnsignedAttributeValue(reader, attribute), last);
}


QString AbstractDatabaseItem::encodeMultiLanguageText(const QMap<QString, QString> & map) {
	if (map.size() == 1 && map.begin().key() == QLatin1String("en"))
		return map.begin().value();
	QString result;
	for (QMap<QString, QString>::const_iterator it = map.begin(); it != map.end(); ++it) {
		if (it != map.begin())
			result += '|';
		result += QString("%1:%2").arg(it.key(), it.value());
	}
	return result;
}

} // namespace MV
