#ifndef ARO_ClimateDataLoaderH
#define ARO_ClimateDataLoaderH

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <ZEP_LinearSpline.h>
#include <ZEP_Path.h>

#include "ARO_Constants.h"

namespace ZEP {
class Unit;
}

namespace ARO {

class SolarRadiationModel;

/*! The number after the first ":" of a header line of a test reference year file. */
double valueFromParaString(const std::string & line);

/*! Climate of one location: the location record and one year of hourly values
	(or a series at arbitrary time points) of nine climate components, with the
	interpolation of all components at a given time.
*/
class ClimateDataLoader {
public:
	/*! Climate components, index of all per-component arrays. */
	enum ClimateComponents {
		TEMPERATURE,
		RELATIVE_HUMIDITY,
		DIRECT_RADIATION,
		DIFFUSE_RADIATION,
		WIND_DIRECTION,
		WIND_VELOCITY,
		LONGWAVE_COUNTER_RADIATION,
		AIR_PRESSURE,
		RAIN,
		NUM_COMPONENTS
	};

	/*! Result codes of the readers of single-quantity files. */
	enum ReadFunctionReturnValues {
		READ_OK = 0,
		READ_CANNOT_OPEN_FILE = 1,
		READ_BAD_HEADER = 2,
		READ_INVALID_TIME_POINT = 3,
		READ_INVALID_LINE_FORMAT = 4
	};

	/*! Units of the components as stored in m_data. Defined here (an inline constant),
		as the climate code is carried by more than one shared library. */
	static constexpr const char * DEFAULT_UNITS[NUM_COMPONENTS] = {
		"C", "%", "W/m2", "W/m2", "Deg", "m/s", "W/m2", "Pa", "l/m2h"
	};

	ClimateDataLoader();

	// --- data preparation ---

	/*! Sets every component and the cloud index to missing values, as many as there
		are time points (8760 without time points). */
	void initDataWithDefault();

	/*! Recomputes m_checkBits and m_firstProblemIndex; to be called after every change of m_data. */
	void updateCheckBits();

	/*! True when the cloud index holds 8760 values, all within 0..8. */
	bool hasValidCloudIndexData() const;

	/*! True when the time points never decrease; otherwise the message (when not null)
		names the first offending position. */
	bool hasValidTimePoints(std::string * message) const;

	// --- time ---

	/*! Computes m_currentData for the local standard time t [s] since the start of the
		year of the data; year matters only for non-cyclic time points. */
	void setTime(int year, double t);

	// --- static helpers for time series ---

	/*! Whether the time points can be used as a repeating annual cycle; message holds the reason otherwise. */
	static bool checkForValidCyclicData(const std::vector<double> & timePoints, std::string & message);
	/*! As above, throws ZEP::Exception with the reason. */
	static void checkForValidCyclicData(const std::vector<double> & timePoints);
	/*! Value of an annual cyclic series at t (wrap-around segment outside the spline's range). */
	static double interpolateCyclicData(const ZEP::LinearSpline & spline, double t);
	/*! Component of an exact quantity name, NUM_COMPONENTS if unknown. */
	static ClimateComponents componentTypeFromQuantity(const std::string & quantity);
	/*! Message text for a reader result code. */
	static std::string composeErrorText(ReadFunctionReturnValues code, const ZEP::Path & path, const std::string & detail);

	// --- file formats ---

	/*! Reads a climate file, the reader chosen by the file name extension. */
	void readClimateData(const ZEP::Path & path, bool headerOnly);

	/*! Reads a binary climate file from an open binary stream. */
	void readClimateDataZEP(std::istream & in, bool headerOnly);
	/*! Reads a binary climate file. */
	void readClimateDataZEP(const ZEP::Path & path, bool headerOnly);
	/*! Writes a binary climate file, replacing an existing one only when the whole file is
		written; throws ZEP::Exception when it cannot be written, with the errno of the failing
		call in errorNumber (when given; 0 after success). */
	void writeClimateDataZEP(const ZEP::Path & path, int * errorNumber = nullptr) const;

	/*! Reads an EPW climate file. */
	void readClimateDataEPW(const ZEP::Path & path, bool headerOnly);
	/*! Reads a WAC climate file. */
	void readClimateDataWAC(const ZEP::Path & path, bool headerOnly);
	/*! Reads a German test reference year file. */
	void readClimateDataBBSRDat(const ZEP::Path & path, bool headerOnly);

	/*! Writes the annual hourly data as EPW file, replacing an existing one. */
	void writeClimateDataEPW(const ZEP::Path & path);

	/*! Reads one series of a KVD file. */
	static ReadFunctionReturnValues readKVDFile(const ZEP::Path & path, std::vector<double> & timePoints,
		std::vector<double> & values, std::string & comment, std::string & quantity, ZEP::Unit & unit,
		std::string & errorMessage);
	/*! Replaces a series by 8760 hourly time points and values. */
	static void expandToAnnualHourlyData(std::vector<double> & timePoints, std::vector<double> & values);
	/*! Fills the components from the KVD files of a directory; paths of missing files are appended
		to missingFiles. */
	void readClimateDataKVDDirectory(const ZEP::Path & directory, SolarRadiationModel & solarModel,
		std::string & missingFiles);
	/*! Reads the location description of a KVD climate directory. */
	void readDescriptionKVD(const ZEP::Path & path);
	/*! Looks up the WMO code in a station data base file; true when found and stored. */
	bool fillWMOCodeFromMLID(const ZEP::Path & path);

	/*! Reads one value column of a CSV or TSV table. */
	static ReadFunctionReturnValues readCSVFile(const ZEP::Path & path, std::vector<double> & timePoints,
		std::vector<double> & values, std::string & quantity, ZEP::Unit & valueUnit, std::string & errorMessage);
	/*! Writes all components as a tab-separated table, replacing an existing file. */
	void writeClimateDataTSV(const ZEP::Path & path);

	/*! ASHRAE 160 moisture severity index of the data. */
	double ashrae160SeverityIndex(double defaultCloudIndex) const;

	// --- data ---

	/*! Longitude [deg], east positive. */
	double						m_longitude;
	/*! Latitude [deg], north positive. */
	double						m_latitude;
	/*! Elevation above sea level [m]. */
	double						m_elevation;
	/*! Time zone [h] relative to UTC, east positive. */
	int							m_timeZone;
	/*! City or station name, may be an encoded multi-language text. */
	std::string					m_city;
	/*! Country name, may be an encoded multi-language text. */
	std::string					m_country;
	std::string					m_wmoCode;
	std::string					m_source;
	/*! Free comment, may contain line breaks. */
	std::string					m_comment;

	/*! Values of each component in DEFAULT_UNITS. */
	std::vector<double>			m_data[NUM_COMPONENTS];
	/*! Hourly cloud index 0..8, only some formats fill it. */
	std::vector<double>			m_cloudIndex;
	/*! Time of each value [s]; empty for annual hourly data. */
	std::vector<double>			m_timePoints;
	/*! Calendar year of the data. */
	int							m_startYear;

	/*! A spline with points replaces the component's values in setTime. */
	ZEP::LinearSpline			m_componentSplines[NUM_COMPONENTS];

	/*! Component values at the time of the last setTime. */
	double						m_currentData[NUM_COMPONENTS];

	/*! Per component: 1 missing component, 2 missing values, 4 values out of range. */
	int							m_checkBits[NUM_COMPONENTS];
	/*! Per component: index of the first missing and of the first out-of-range value
		(4294967295: none). */
	std::pair<unsigned int, unsigned int>	m_firstProblemIndex[NUM_COMPONENTS];

private:
	/*! Result of the cyclic check of m_timePoints, cached for setTime together with
		what the check depends on (number, first and last time point). */
	void updateCyclicCache() const;

	mutable bool				m_cyclicValid = false;
	mutable std::size_t			m_cyclicCount = 0;
	mutable double				m_cyclicFirst = 0;
	mutable double				m_cyclicLast = 0;
};

} // namespace ARO

#endif // ARO_ClimateDataLoaderH
