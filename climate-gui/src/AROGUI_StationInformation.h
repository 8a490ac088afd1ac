#ifndef AROGUI_StationInformationH
#define AROGUI_StationInformationH

#include <QFileInfo>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <ARO_ClimateDataLoader.h>

#include "AROGUI_Countries.h"
#include "AROGUI_Settings.h"

namespace ZEP {
class Path;
}

namespace AROGUI {

/*! One climate station, that is one climate data file: where it is, what the
	location is called, which data it contains and, once read, its hourly data.
	A value type; copying copies the held data.
*/
class StationInformation {
public:
	/*! Empty record with the given language id. */
	explicit StationInformation(QString langId = QStringLiteral("en"));
	/*! Empty record with name, file name and source set. */
	StationInformation(const QString & name, const QString & filename, ClimateSource source, QString langId);

	void setFilename(const QString & filename) { m_filename = filename; }
	void setLangId(const QString & langId) { m_langId = langId; }
	const QString & langId() const { return m_langId; }
	bool hasData() const { return m_hasData; }

	/*! The held climate data (header and, after a full read, data). */
	const ARO::ClimateDataLoader * loader() const { return &m_loader; }

	/*! Fills long country/province names and the continent from the codes. */
	void complete(const Countries & countries);

	/*! Reads the climate file: the header only when readData is false. clearName
		empties m_name first. Throws ZEP::Exception when the file cannot be read.
	*/
	void readInfo(const QFileInfo & file, ClimateSource source, bool readData, bool clearName);

	/*! Writes the held data as binary climate file; false when the record holds
		no data (errno 0) or the file could not be written (the error is logged, its errno
		goes to errorNumber when given). An earlier file stays unless the new one is complete. */
	bool writeZEPFile(const ZEP::Path & path, int * errorNumber = nullptr) const;

	/*! The station record (all keys). */
	QJsonObject toJSON() const;
	/*! Fills members from a station record; false for a missing or invalid number. */
	bool parse(const QJsonObject & obj);
	/*! Parses a text holding one station record; an empty record on any error. */
	static StationInformation fromJSON(const QString & json, QString langId);
	/*! The station name of a climate file: its name without the last suffix, since names
		such as "USA_CA_San.Francisco.Intl.AP.724940_TMY3" hold dots of their own. */
	static QString nameFromFile(const QFileInfo & file);

	ClimateSource			m_climateSource = UNDEFINED_SOURCE;
	Continents				m_continent = SOMEWHERE;
	QString					m_name;
	QString					m_city;
	/*! Country code of the country table. */
	QString					m_country;
	QString					m_countryLong;
	/*! Province code. */
	QString					m_province;
	QString					m_provinceLong;
	QString					m_source;
	QString					m_wmoCode;
	double					m_latitude = 0;
	double					m_longitude = 0;
	double					m_elevation = 0;
	int						m_timeZone = 0;
	/*! Annual mean air temperature [C]. */
	double					m_averageTemperature = 0;
	/*! Annual rain sum [l/m2 a]. */
	double					m_annualPrecipitation = 0;
	bool					m_containsRain = false;
	bool					m_containsShortwaveRadiation = false;
	bool					m_containsLongwaveRadiation = false;
	bool					m_containsTemperature = false;
	bool					m_containsRelHum = false;
	/*! Wind direction, wind speed and rain present. */
	bool					m_containsDrivingRain = false;
	/*! Lines separated by "\n". */
	QString					m_comments;
	/*! File name without directory. */
	QString					m_filename;
	QFileInfo				m_fileInfo;
	/*! Directory names from the database directory down to the file's directory. */
	QStringList				m_categories;
	/*! 1 when the time points cannot be used cyclically over one year. */
	int						m_nonCyclic = 0;
	ARO::ClimateDataLoader	m_loader;
	bool					m_hasData = false;
	QString					m_langId;
};

} // namespace AROGUI

Q_DECLARE_METATYPE(AROGUI::StationInformation)
Q_DECLARE_METATYPE(const AROGUI::StationInformation *)

#endif // AROGUI_StationInformationH
