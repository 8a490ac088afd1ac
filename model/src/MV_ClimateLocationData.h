#ifndef MV_ClimateLocationDataH
#define MV_ClimateLocationDataH

#include <string>
#include <utility>

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace MV {

/*! Location record of one climate data file: station coordinates, city and country
	texts and the texts under which the file is listed, one per language.
*/
class ClimateLocationData {
public:
	ClimateLocationData();

	/*! Adds (or replaces) one record per readable climate file (kvb, epw, wac) in dir
		and all its subdirectories, keyed by absolute path. Descriptions name the
		files relative to baseDir. Only file headers are read; files are never written.
	*/
	static void gatherClimateLocationInfo(const QString & baseDir, const QString & dir,
										  QMap<QString, ClimateLocationData> & locations);

	/*! The text of a climate file in the language when the text is an encoded
		multi-language text (without one its English text, else the first it has); a text
		without language ids as stored. */
	static QString localized(const std::string & text, const QString & langId);

	/*! (language id, "[relative path] city, country"), in the order built. */
	QList<QPair<QString, QString> >	m_descriptionTexts;
	/*! COUNTRY text of the file; may be an encoded multi-language text. */
	QString							m_country;
	/*! CITY text of the file; may be an encoded multi-language text. */
	QString							m_city;
	/*! Latitude in deg, north positive. */
	double							m_latitude;
	/*! Longitude in deg, east positive. */
	double							m_longitude;
	/*! Time zone of the time axis in h from UTC. */
	int								m_timeZone;

private:
	/*! The scan proper; visitedDirs holds the canonical paths of the directories
		scanned so far, so that symbolic links back into the tree end the recursion. */
	static void gather(const QString & baseDir, const QString & dir,
					   QMap<QString, ClimateLocationData> & locations, QSet<QString> & visitedDirs);
};

} // namespace MV

#endif // MV_ClimateLocationDataH
