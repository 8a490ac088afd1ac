/*
 * Fills station records from two origins: climate files on disk and JSON entries of a catalogue.
 * readInfo lets the loader read a file, then derives the availability flags, texts and coordinates
 * from it; the loader stays in the record, so its values can be reused or written out by
 * writeZEPFile. fromJSON and parse fill the record from JSON instead, and toJSON writes it. JSON
 * carries country and province as codes, and complete() must be called afterwards to get the long
 * names and the continent.
 */
#include "AROGUI_StationInformation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <ZEP_Exception.h>
#include <ZEP_MultiLanguageString.h>
#include <ZEP_Path.h>

namespace AROGUI {

namespace {

// Registered once so that queued signals can carry records.
const int registeredTypes = (qRegisterMetaType<AROGUI::StationInformation>("AROGUI::StationInformation"),
							 qRegisterMetaType<const AROGUI::StationInformation *>("const AROGUI::StationInformation*"), 0);

/*! Text of one language only (no language-neutral fallback). */
QString languageText(const std::string & encoded, const QString & langId) {
	ZEP::MultiLanguageString mls(encoded);
	try {
		std::string s = mls.string(langId.toStdString(), false);
		// A text that lacks the requested language falls back to the English one.
		if (s.empty())
			s = mls.string("en", false);
		return QString::fromStdString(s);
	}
	catch (ZEP::Exception &) {
		// the id "all" is refused
		return QString::fromStdString(mls.string("en", false));
	}
}

/*! A free text of the file (source, comment): its text in the language, else the English
	one, else that of the first language id; a text without language ids as stored. */
QString freeText(const std::string & encoded, const QString & langId) {
	const ZEP::MultiLanguageString mls(encoded);
	const std::vector<std::string> languages = mls.languages();
	if (languages.empty())
		return QString::fromStdString(encoded);
	// With langId "DE" and a text in fr and en, de is missing and the English text is returned.
	// The id "all" is skipped because string() refuses it.
	for (const std::string & id : {langId.toLower().toStdString(), std::string("en"), languages.front()})
		if (id != "all" && mls.hasLanguage(id))
			return QString::fromStdString(mls.string(id, false));
	return QString::fromStdString(mls.string(languages.front(), false));
}

// Check bits of 0 mark a component whose data can be used.
bool usable(const ARO::ClimateDataLoader & loader, int component) {
	return loader.m_checkBits[component] == 0;
}

} // namespace


StationInformation::StationInformation(QString langId) :
	m_langId(std::move(langId))
{
	(void)registeredTypes;
}


StationInformation::StationInformation(const QString & name, const QString & filename, ClimateSource source, QString langId) :
	m_climateSource(source),
	m_name(name),
	m_filename(filename),
	m_langId(std::move(langId))
{
}


// A record without a country code stays as it is, but an unknown code overwrites the long name
// with a null string and the continent with SOMEWHERE. Province codes are looked up within their
// country, so they are of no use without one.
void StationInformation::complete(const Countries & countries) {
	if (m_country.isEmpty())
		return;
	m_countryLong = countries.longCountry(m_country);
	m_continent = countries.continent(m_country);
	if (m_province.isEmpty())
		return;
	m_provinceLong = countries.longProvince(m_country, m_province);
}


void StationInformation::readInfo(const QFileInfo & file, ClimateSource source, bool readData, bool clearName) {
	const char * const FUNC_ID = "[StationInformation::readInfo]";
	typedef ARO::ClimateDataLoader L;
	// Cleared first, so that a failed read or one without data leaves the record marked as having
	// none.
	m_hasData = false;
	m_climateSource = source;
	// Has to be determined before m_fileInfo is replaced, as it decides below whether the loader's
	// values belong to this file.
	const bool sameFile = (file == m_fileInfo);
	if (!sameFile) {
		m_fileInfo = file;
		m_filename = file.fileName();
	}
	if (clearName)
		m_name.clear();

	ZEP::Path path(file.absoluteFilePath().toStdString());
	try {
		// Temperature values already loaded for the same file stand for an earlier full read and
		// save parsing it again. A file that yields no temperature values is read anew on each
		// call.
		const bool haveData = readData && sameFile && !m_loader.m_data[L::TEMPERATURE].empty();
		if (!haveData)
			m_loader.readClimateData(path, !readData);
	}
	catch (ZEP::Exception & ex) {
		// Forgetting the file makes the next call treat it as a different one, so whatever the
		// failed read left in the loader is not reused.
		m_fileInfo = QFileInfo();
		m_filename.clear();
		m_name.clear();
		throw ZEP::Exception(ex, "Could not read climate file", FUNC_ID);
	}

	// The check bits are evaluated only after a read with data; otherwise all flags are false,
	// which then means not examined rather than absent.
	if (!readData) {
		m_containsRain = m_containsShortwaveRadiation = m_containsLongwaveRadiation = false;
		m_containsTemperature = m_containsRelHum = m_containsDrivingRain = false;
	}
	else {
		m_containsRain = usable(m_loader, L::RAIN);
		// Short-wave radiation needs both its direct and diffuse parts; in the same way driving
		// rain needs wind direction, wind velocity and rain.
		m_containsShortwaveRadiation = usable(m_loader, L::DIRECT_RADIATION) && usable(m_loader, L::DIFFUSE_RADIATION);
		m_containsLongwaveRadiation = usable(m_loader, L::LONGWAVE_COUNTER_RADIATION);
		m_containsTemperature = usable(m_loader, L::TEMPERATURE);
		m_containsRelHum = usable(m_loader, L::RELATIVE_HUMIDITY);
		m_containsDrivingRain = usable(m_loader, L::WIND_DIRECTION) && usable(m_loader, L::WIND_VELOCITY)
				&& usable(m_loader, L::RAIN);
		// Rain counts only together with wind here, through the driving rain flag.
		m_hasData = m_containsLongwaveRadiation || m_containsTemperature || m_containsRelHum
				|| m_containsShortwaveRadiation || m_containsDrivingRain;
	}

	m_city = languageText(m_loader.m_city, m_langId);
	m_countryLong = languageText(m_loader.m_country, m_langId);
	m_source = freeText(m_loader.m_source, m_langId);
	m_comments = freeText(m_loader.m_comment, m_langId);
	m_latitude = m_loader.m_latitude;
	m_longitude = m_loader.m_longitude;
	m_timeZone = m_loader.m_timeZone;
	m_elevation = m_loader.m_elevation;

	m_nonCyclic = 0;
	if (!m_loader.m_timePoints.empty()) {
		try {
			// The check answers by throwing, so the exception is a result and not an error. Data
			// without time points skip it and count as cyclic.
			L::checkForValidCyclicData(m_loader.m_timePoints);
		}
		catch (ZEP::Exception &) {
			m_nonCyclic = 1;
		}
	}
}


bool StationInformation::writeZEPFile(const ZEP::Path & path, int * errorNumber) const {
	// Reset before the first return, so a caller does not find an old number after a refusal for
	// lack of data.
	if (errorNumber != nullptr)
		*errorNumber = 0;
	if (!m_hasData)
		return false;
	try {
		m_loader.writeClimateDataZEP(path, errorNumber);
	}
	catch (ZEP::Exception & ex) {
		// a file that could not be written must not count as written
		ex.writeMsgStackToError();
		return false;
	}
	return true;
}


QJsonObject StationInformation::toJSON() const {
	QJsonObject o;
	o.insert("name", m_name);
	// The continent and both long names are written, but parse() passes over these keys;
	// complete() derives them again from the codes.
	o.insert("continent", QJsonValue(int(m_continent)));
	o.insert("city", m_city);
	o.insert("country", m_country);
	o.insert("country_long", m_countryLong);
	o.insert("province", m_province);
	o.insert("province_long", m_provinceLong);
	o.insert("source", m_source);
	o.insert("wmo_code", m_wmoCode);
	o.insert("coord_latitude", QJsonValue(m_latitude));
	o.insert("coord_longitude", QJsonValue(m_longitude));
	o.insert("elevation", QJsonValue(m_elevation));
	o.insert("time_zone", QJsonValue(m_timeZone));
	o.insert("average_temperature", QJsonValue(m_averageTemperature));
	o.insert("annual_precipitation", QJsonValue(m_annualPrecipitation));
	o.insert("contains_rain", m_containsRain);
	o.insert("contains_shortwave_radiation", m_containsShortwaveRadiation);
	o.insert("contains_drivingRain", m_containsDrivingRain);
	o.insert("contains_longwave_radiation", m_containsLongwaveRadiation);
	o.insert("contains_temperature", m_containsTemperature);
	o.insert("contains_relhum", m_containsRelHum);
	o.insert("comments", m_comments);
	o.insert("filename", m_filename);
	return o;
}


// Keys that are absent leave their members unchanged. Reading stops at the first bad number with
// the earlier members already set, so a caller should drop the object on false, as fromJSON does.
bool StationInformation::parse(const QJsonObject & obj) {
	m_climateSource = REMOTE_CATALOGUE;
	for (auto it = obj.begin(); it != obj.end(); ++it) {
		const QString & key = it.key();
		const QJsonValue v = it.value();
		// At most one of these gets a target. For an unknown key all three stay null and the entry
		// is ignored.
		QString * text = nullptr;
		bool * flag = nullptr;
		double * number = nullptr;
		if		(key == QLatin1String("city"))			text = &m_city;
		else if (key == QLatin1String("province"))		text = &m_province;
		else if (key == QLatin1String("name"))			text = &m_name;
		else if (key == QLatin1String("filename"))		text = &m_filename;
		else if (key == QLatin1String("country"))		text = &m_country;
		else if (key == QLatin1String("source"))		text = &m_source;
		else if (key == QLatin1String("wmo_code"))		text = &m_wmoCode;
		else if (key == QLatin1String("contains_rain"))					flag = &m_containsRain;
		else if (key == QLatin1String("contains_shortwave_radiation"))	flag = &m_containsShortwaveRadiation;
		else if (key == QLatin1String("contains_longwave_radiation"))	flag = &m_containsLongwaveRadiation;
		else if (key == QLatin1String("contains_temperature"))			flag = &m_containsTemperature;
		else if (key == QLatin1String("contains_relhum"))				flag = &m_containsRelHum;
		else if (key == QLatin1String("contains_drivingRain"))			flag = &m_containsDrivingRain;
		else if (key == QLatin1String("coord_latitude"))		number = &m_latitude;
		else if (key == QLatin1String("coord_longitude"))		number = &m_longitude;
		else if (key == QLatin1String("elevation"))				number = &m_elevation;
		else if (key == QLatin1String("average_temperature"))	number = &m_averageTemperature;
		else if (key == QLatin1String("annual_precipitation"))	number = &m_annualPrecipitation;
		else if (key == QLatin1String("comments")) {
			// Comments may be one string or an array of lines: ["a", "b"] is joined to two lines.
			if (v.isArray()) {
				QStringList lines;
				for (const QJsonValue & line : v.toArray())
					lines << line.toString();
				m_comments = lines.join('\n');
			}
			else
				m_comments = v.toString();
			continue;
		}
		else if (key == QLatin1String("time_zone")) {
			m_timeZone = v.toInt(-999); // also -999 for numbers that are no whole number
			if (m_timeZone < -998)
				return false;
			continue;
		}

		if (text)
			*text = v.toString();
		else if (flag)
			*flag = v.toBool(false);
		else if (number) {
			*number = v.toDouble(-999);
			// -999 is the default for a value that is no number. An elevation given as the text
			// "120" yields -999, which is below -998, and the whole record is refused.
			if (*number < -998)
				return false;
		}
	}
	return true;
}


QString StationInformation::nameFromFile(const QFileInfo & file) {
	// Only the part after the last dot is cut: Berlin.v2.kvb gives Berlin.v2.
	return file.completeBaseName();
}


StationInformation StationInformation::fromJSON(const QString & json, QString langId) {
	QJsonParseError err;
	QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &err);
	if (err.error != QJsonParseError::NoError)
		return StationInformation(langId);
	StationInformation s(langId);
	// A valid document that is not an object, such as an array, gives an empty object here.
	// parse() accepts that, and the result is a blank record marked REMOTE_CATALOGUE.
	if (s.parse(doc.object()))
		return s;
	// A fresh record is returned because s may be partly filled when parse() fails.
	return StationInformation(langId);
}

} // namespace AROGUI
