/*
 * Lists the climate files of two database directories, loads one of them into the solar radiation
 * model's data loader and derives a smoothed outdoor temperature from its hourly values.
 * parseClimateDataDir() fills m_descriptions, whose keys are the relative paths that the lookups
 * and loadClimateData() take. The current path and the hourly averages belong together: a failed
 * load and unloadClimateData() both go back to an empty path and 273.15 K. update() takes the
 * start year from the same loader.
 */
#include "MV_Climate.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include "MV_Constants.h"

namespace MV {

namespace {

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

} // namespace


Climate::Climate() :
	m_moistureBalanceEnabled(false),
	m_t(0)
{
}


void Climate::parseClimateDataDir(const QString & climateBaseDir, const QString & userClimateDataDir) {
	const char * const FUNC_ID = "[Climate::parseClimateDataDir]";
	ZEP::ZEP_Message(utf8(QCoreApplication::translate("Climate", "Parsing climate base directory '%1'.").arg(climateBaseDir))
					 + "\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	m_climateBaseDir = climateBaseDir;
	m_userClimateDataDir = userClimateDataDir;

	// The scan keys its records by absolute path; the listing is keyed relative to the database
	// directory, so that a stored path does not depend on where the database lies.
	QMap<QString, ClimateLocationData> locations;
	ClimateLocationData::gatherClimateLocationInfo(climateBaseDir, climateBaseDir, locations);

	m_descriptions.clear();
	const QDir baseDir(climateBaseDir);
	for (auto it = locations.constBegin(); it != locations.constEnd(); ++it)
		m_descriptions[baseDir.relativeFilePath(it.key())] = it.value();

	if (userClimateDataDir.isEmpty())
		return;

	if (!QFileInfo::exists(userClimateDataDir))
		QDir().mkpath(userClimateDataDir);

	ZEP::ZEP_Message(ZEP::FormatString("Parsing user climate data directory '%1'.\n").arg(utf8(userClimateDataDir)),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	locations.clear();
	ClimateLocationData::gatherClimateLocationInfo(userClimateDataDir, userClimateDataDir, locations);
	const QDir userDir(userClimateDataDir);
	// Runs after the standard files, so the assignment replaces a record of the same relative
	// path. loadClimateData() looks in the user directory first too, so listing and loading agree.
	for (auto it = locations.constBegin(); it != locations.constEnd(); ++it)
		m_descriptions[userDir.relativeFilePath(it.key())] = it.value();
}


QStringList Climate::climateDataFilePaths() const {
	return m_descriptions.keys();
}


QString Climate::description(const QString & climateDataFilePath, const QString & langId) const {
	auto it = m_descriptions.constFind(climateDataFilePath);
	if (it == m_descriptions.constEnd())
		return QString();
	const QList<QPair<QString, QString> > & texts = it.value().m_descriptionTexts;
	if (texts.isEmpty())
		return QString();
	int enIndex = -1;
	// An exact match ends the search at once; the English text is only remembered on the way, as a
	// match may still follow it.
	for (int i = 0; i < texts.size(); ++i) {
		if (texts[i].first == langId)
			return texts[i].second;
		if (texts[i].first == "en")
			enIndex = i;
	}
	if (enIndex != -1)
		return texts[enIndex].second;
	return texts.front().second;
}


const ClimateLocationData * Climate::locationData(const QString & climateDataFilePath) const {
	auto it = m_descriptions.constFind(climateDataFilePath);
	if (it == m_descriptions.constEnd())
		return nullptr;
	// Points into m_descriptions, so the pointer must not be kept across parseClimateDataDir(),
	// which rebuilds the map.
	return &it.value();
}


bool Climate::loadClimateData(const QString & climateDataFilePath) {
	const char * const FUNC_ID = "[Climate::loadClimateData]";
	// There is no return here: the load of an unlisted path is still tried.
	if (!m_descriptions.contains(climateDataFilePath))
		ZEP::ZEP_Message(ZEP::FormatString("Expected climate data path '%1' in list of climate data files.")
						 .arg(utf8(climateDataFilePath)), ZEP::MT_ERROR, FUNC_ID, -1);

	const unsigned int HOURS = 8760;
	m_glidingAverageTemperature.assign(HOURS, 273.15);

	try {
		QString absPath;
		if (QFileInfo(climateDataFilePath).isAbsolute())
			absPath = climateDataFilePath;
		else {
			// without a user database the path is looked up in the standard one only,
			// never relative to the working directory
			if (!m_userClimateDataDir.isEmpty())
				absPath = QDir(m_userClimateDataDir).absoluteFilePath(climateDataFilePath);
			if (absPath.isEmpty() || !QFileInfo::exists(absPath))
				absPath = QDir(m_climateBaseDir).absoluteFilePath(climateDataFilePath);
		}
		ZEP::ZEP_Message(utf8(QCoreApplication::translate("Climate", "Reading climate data [%2] from file '%1'")
							  .arg(absPath, climateDataFilePath)) + "\n", ZEP::MT_PROGRESS, FUNC_ID, 1);

		ARO::ClimateDataLoader & loader = m_solarRadiationModel.m_climateDataLoader;
		loader.readClimateData(ZEP::Path(utf8(absPath)), false);
		// Set only after the read came through without an exception, so the path names a file that
		// was read.
		m_currentClimateDataFilePath = climateDataFilePath;

		// gliding average over the full days the file holds; a short file keeps the
		// last average for the rest of the year instead of reading past its data
		const std::vector<double> & T = loader.m_data[ARO::ClimateDataLoader::TEMPERATURE];
		// Only whole days count: 50 values give 2 full days, and a file longer than a year is cut
		// at 365 days.
		const std::size_t fullDays = std::min<std::size_t>(365, T.size() / 24);
		if (T.size() < HOURS)
			ZEP::ZEP_Message(ZEP::FormatString("Climate data file '%1' holds only %2 air temperature values "
											   "instead of %3; the gliding average temperature is incomplete.")
							 .arg(utf8(absPath)).arg(static_cast<unsigned long>(T.size())).arg(HOURS),
							 ZEP::MT_WARNING, FUNC_ID, 1);
		const double weight = 1 - 0.8;
		double r = 273.15;
		for (std::size_t d = 0; d < 365; ++d) {
			if (d < fullDays) {
				double sum = 0;
				for (std::size_t h = 0; h < 24; ++h)
					sum += T[24 * d + h];
				const double m = sum / 24 + 273.15;
				// The first day starts from its own mean, as the 273.15 K start value would
				// otherwise pull down the first weeks. With daily means of 10 C and then 20 C the
				// second day gets 0.2 * 20 + 0.8 * 10 = 12 C.
				r = (d == 0) ? m : weight * m + 0.8 * r;
			}
			for (std::size_t h = 0; h < 24; ++h)
				m_glidingAverageTemperature[24 * d + h] = r;
		}
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		m_currentClimateDataFilePath.clear();
		m_glidingAverageTemperature.assign(HOURS, 273.15);
		return false;
	}
	return true;
}


void Climate::unloadClimateData() {
	m_currentClimateDataFilePath.clear();
	m_solarRadiationModel.m_climateDataLoader = ARO::ClimateDataLoader();
	m_glidingAverageTemperature.assign(8760, 273.15);
}


void Climate::update(double t, bool) {
	m_t = t;
	m_solarRadiationModel.setTime(m_solarRadiationModel.m_climateDataLoader.m_startYear, t);
}


double Climate::correctedSHGC(double, double, double, double g0, unsigned int p, unsigned int q) const {
	// A glazing type outside the list counts as 4 and a pane number outside 1 to 3 as 2. This also
	// keeps q = 0 out of the division for b.
	if (q != 1 && q != 2 && q != 4 && q != 6 && q != 10)
		q = 4;
	if (p < 1 || p > 3)
		p = 2;
	const double alpha = 0.7 * q + 5.2;
	const double b = 0.25 / q;
	const double c = 1 - 8 - b;
	const double gamma = (0.04 * p + 0.73) * q + (0.06 * p + 5.26);
	// angle factor as the system has always evaluated it
	const double z = RAD2DEG / 90;
	return g0 * (1 - 8 * std::pow(z, alpha) - b * z * z - c * std::pow(z, gamma));
}

} // namespace MV
