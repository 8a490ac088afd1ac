/*
 * Loads the country table from an embedded JSON resource and answers lookups of names, provinces
 * and continents by code. The constructor registers the resource, decodes the file and passes it
 * to readTable, which fills m_countries; the lookups then search that vector linearly. Failures
 * show up as an empty table or an empty answer, not as exceptions.
 */
#include "AROGUI_Countries.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTextStream>

// The resource lives in this library; make sure it is registered even when the
// library is linked statically.
static void initCountryResources() {
	static bool initialized = false;
	if (!initialized) {
		// This macro declares an external function, so the helper must stay outside any namespace
		// or linking fails.
		Q_INIT_RESOURCE(AROGUI);
		initialized = true;
	}
}

namespace AROGUI {

Continents continentType(const QString & text) {
	if (text == QLatin1String("Europe"))						return EUROPE;
	if (text == QLatin1String("Asia"))							return ASIA;
	if (text == QLatin1String("Africa"))						return AFRICA;
	if (text == QLatin1String("Southwest Pacific"))				return SOUTH_PACIFIC;
	if (text == QLatin1String("South America"))					return SOUTH_AMERICA;
	if (text == QLatin1String("North and Central America"))		return NORTH_AMERICA;
	if (text == QLatin1String("Antarctica"))					return ANTARCTICA;
	return SOMEWHERE;
}


Countries::Countries() {
	initCountryResources();
	QFile file(QStringLiteral(":/text/country_codes.json"));
	if (!file.open(QIODevice::ReadOnly))
		return;
	QTextStream strm(&file);
	strm.setCodec("UTF-8");
	readTable(strm.readAll().toUtf8());
}


void Countries::readTable(const QByteArray & json) {
	// Clearing comes before parsing, so invalid text does not leave the former table in place.
	m_countries.clear();
	QJsonParseError err;
	QJsonDocument doc = QJsonDocument::fromJson(json, &err);
	if (err.error != QJsonParseError::NoError)
		return;
	const QJsonObject top = doc.object();
	for (auto it = top.begin(); it != top.end(); ++it) {
		Country c;
		c.m_shortName = it.key();
		const QJsonObject obj = it.value().toObject();
		for (auto pit = obj.begin(); pit != obj.end(); ++pit) {
			const QString text = pit.value().toString();
			// "_name" and "_continent" describe the country itself; every other key is taken as a
			// province code.
			if (pit.key() == QLatin1String("_name"))
				c.m_longName = text;
			else if (pit.key() == QLatin1String("_continent"))
				c.m_continent = continentType(text);
			else
				c.m_provinces[pit.key()] = text;
		}
		m_countries.push_back(std::move(c));
	}
}


// The pointer refers into m_countries and becomes invalid when readTable runs again.
const Country * Countries::find(const QString & countryCode) const {
	for (const Country & c : m_countries)
		if (c.m_shortName == countryCode)
			return &c;
	return nullptr;
}


const Country * Countries::country(const QString & codeOrName) const {
	// Codes are searched through the whole table first, so a matching code wins over a country
	// whose long name is the same text.
	if (const Country * c = find(codeOrName))
		return c;
	for (const Country & c : m_countries)
		if (c.m_longName.compare(codeOrName, Qt::CaseInsensitive) == 0)
			return &c;
	return nullptr;
}


QString Countries::longCountry(const QString & countryCode) const {
	const Country * c = find(countryCode);
	return c ? c->m_longName : QString();
}


Continents Countries::continent(const QString & countryCode) const {
	const Country * c = find(countryCode);
	return c ? c->m_continent : SOMEWHERE;
}


QString Countries::longProvince(const QString & countryCode, const QString & provinceCode) const {
	const Country * c = find(countryCode);
	if (!c)
		return QString();
	auto it = c->m_provinces.find(provinceCode);
	return it == c->m_provinces.end() ? QString() : it->second;
}

} // namespace AROGUI
