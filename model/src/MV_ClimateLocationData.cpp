/*
 * Scans a directory tree for climate files and turns each readable header into a record with
 * coordinates and one listing text per language. gatherClimateLocationInfo() starts the recursion
 * with an empty set of visited directories, which gather() hands down to every level. localized()
 * works apart from the scan and picks one language from a stored city or country text.
 */
#include "MV_ClimateLocationData.h"

#include <QDir>
#include <QFileInfo>

#include <ZEP_Exception.h>
#include <ZEP_MultiLanguageString.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include <ARO_ClimateDataLoader.h>
#include <ARO_SunPositionModel.h>

namespace MV {

ClimateLocationData::ClimateLocationData() :
	m_latitude(ARO::SunPositionModel::DEFAULT_LATITUDE_DEG),
	m_longitude(ARO::SunPositionModel::DEFAULT_LONGITUDE_DEG),
	m_timeZone(1)
{
}


void ClimateLocationData::gatherClimateLocationInfo(const QString & baseDir, const QString & dir,
													QMap<QString, ClimateLocationData> & locations)
{
	QSet<QString> visitedDirs;
	gather(baseDir, dir, locations, visitedDirs);
}


void ClimateLocationData::gather(const QString & baseDir, const QString & dir,
								 QMap<QString, ClimateLocationData> & locations, QSet<QString> & visitedDirs)
{
	const char * const FUNC_ID = "[ClimateLocationData::gatherClimateLocationInfo]";

	QDir d(dir);
	if (!d.exists())
		return;
	// a directory reached a second time (through a symbolic link) is not scanned again
	const QString canonical = QFileInfo(d.absolutePath()).canonicalFilePath();
	// The canonical path has symbolic links resolved, so two routes to one directory compare
	// equal; it is empty when the path cannot be resolved.
	if (canonical.isEmpty() || visitedDirs.contains(canonical))
		return;
	visitedDirs.insert(canonical);

	const QString absDir = d.absolutePath();
	const QDir base(baseDir);

	const QStringList files = d.entryList(QStringList() << "*.kvb" << "*.epw" << "*.wac",
										  QDir::Files, QDir::Name);
	for (const QString & fname : files) {
		const QString absPath = QDir(absDir).absoluteFilePath(fname);
		ARO::ClimateDataLoader loader;
		try {
			loader.readClimateData(ZEP::Path(absPath.toUtf8().toStdString()), true);
		}
		catch (ZEP::Exception & ex) {
			ex.writeMsgStackToError();
			ZEP::ZEP_Message(ZEP::FormatString("Error reading climate data file '%1'.").arg(absPath.toUtf8().toStdString()),
							 ZEP::MT_WARNING, FUNC_ID, 2);
			// One unreadable file costs only its own record; the scan goes on with the next.
			continue;
		}

		ClimateLocationData rec;
		// Kept as stored, with any language ids, so that localized() can still choose a language
		// later; the listing texts below are decoded.
		rec.m_city = QString::fromUtf8(loader.m_city.c_str());
		rec.m_country = QString::fromUtf8(loader.m_country.c_str());
		const QString relPath = base.relativeFilePath(absPath);

		const ZEP::MultiLanguageString city(loader.m_city);
		const ZEP::MultiLanguageString country(loader.m_country);
		const std::vector<std::string> langs = city.languages();
		// The languages of the city text decide which listing texts are built; a language found
		// only in the country text gets none.
		for (const std::string & lang : langs) {
			const QString text = QString("[%3] %1, %2")
					.arg(QString::fromUtf8(city.string(lang, false).c_str()))
					.arg(QString::fromUtf8(country.string(lang, false).c_str()))
					.arg(relPath);
			rec.m_descriptionTexts.append(qMakePair(QString::fromStdString(lang), text));
		}
		// Without language ids the stored texts are listed under "en", the id that
		// Climate::description() falls back to.
		if (langs.empty()) {
			const QString text = QString("[%3] %1, %2").arg(rec.m_city).arg(rec.m_country).arg(relPath);
			rec.m_descriptionTexts.append(qMakePair(QString("en"), text));
		}
		rec.m_latitude = loader.m_latitude;
		rec.m_longitude = loader.m_longitude;
		rec.m_timeZone = loader.m_timeZone;
		locations[absPath] = rec;
	}

	const QStringList subDirs = d.entryList(QStringList() << "*", QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
	// The same baseDir and set go down, so that paths stay relative to the top of the scan and a
	// directory is read once in the whole tree.
	for (const QString & sub : subDirs)
		gather(baseDir, QDir(absDir).absoluteFilePath(sub), locations, visitedDirs);
}



QString ClimateLocationData::localized(const std::string & text, const QString & langId) {
	try {
		const ZEP::MultiLanguageString ml(text);
		if (!ml.languages().empty()) {
			// a language the file has no text for reads the English one, else the first
			for (const std::string & id : {langId.toStdString(), std::string("en"), ml.languages().front()}) {
				// An empty text does not count as found: the loop goes on to "en" and then to the
				// first language.
				const std::string s = ml.string(id, false);
				if (!s.empty())
					return QString::fromStdString(s);
			}
		}
	}
	catch (ZEP::Exception &) {
		// a text that does not decode is shown as stored
	}
	return QString::fromStdString(text);
}

} // namespace MV
