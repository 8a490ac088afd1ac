#ifndef MV_ClimateH
#define MV_ClimateH

#include <vector>

#include <QMap>
#include <QString>
#include <QStringList>

#include <ARO_SolarRadiationModel.h>

#include "MV_ClimateLocationData.h"

namespace MV {

/*! The climate of the room: the listing of the standard and the user climate
	database, the loaded climate file and its solar radiation model, and the gliding
	average of the daily mean outdoor temperature.
*/
class Climate {
public:
	Climate();

	/*! Rebuilds the listing from the standard and the user database (the user's
		files hide standard files of the same relative path). An empty user directory
		text lists the standard database only; a missing user directory is created. */
	void parseClimateDataDir(const QString & climateBaseDir, const QString & userClimateDataDir);

	/*! Relative paths of all listed files, in map order. */
	QStringList climateDataFilePaths() const;

	/*! Description of a listed file in the language langId, falling back to "en",
		then to the first text; empty for an unlisted path. */
	QString description(const QString & climateDataFilePath, const QString & langId) const;

	/*! Record of a listed file inside m_descriptions, or nullptr. */
	const ClimateLocationData * locationData(const QString & climateDataFilePath) const;

	/*! Loads the file completely (user database first, then the standard one) and
		computes the gliding average; false (errors logged) on failure. */
	bool loadClimateData(const QString & climateDataFilePath);

	/*! Drops the loaded file: no path, no data, the gliding average at 0 C. For a climate
		location that no database holds, whose data nothing may take from another file. */
	void unloadClimateData();

	/*! Moves the solar radiation model to simulation time t [s of the year]. */
	void update(double t, bool);

	/*! Solar heat gain coefficient g0 at normal incidence corrected by the angular
		model of Karlsson and Roos (p panes, glazing type q). */
	double correctedSHGC(double, double, double, double g0, unsigned int p, unsigned int q) const;

	bool									m_moistureBalanceEnabled;
	/*! Time of the last update() in s. */
	double									m_t;
	ARO::SolarRadiationModel				m_solarRadiationModel;
	/*! 8760 hourly values of the gliding average of the daily mean outdoor temperature in K. */
	std::vector<double>						m_glidingAverageTemperature;
	/*! Path given to the last successful loadClimateData(). */
	QString									m_currentClimateDataFilePath;
	QString									m_climateBaseDir;
	QString									m_userClimateDataDir;
	/*! Listed files by path relative to their database directory. */
	QMap<QString, ClimateLocationData>		m_descriptions;
};

} // namespace MV

#endif // MV_ClimateH
