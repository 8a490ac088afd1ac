// German test reference years of 2017 (".dat" text files).

#include "ARO_ClimateDataLoader.h"

#include <fstream>
#include <locale>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_math.h>

#include "ARO_ClimateFileUtils.h"
#include "ARO_SolarRadiationModel.h"

namespace ARO {

namespace {

// Reads a text file in one forward pass: four header lines with the position, a skipped part up to
// a line with ***, then 8760 hourly rows. valueFromParaString takes the numbers out of the header
// lines, and readClimateDataBBSRDat projects them to longitude and latitude and spreads the row
// columns over m_data. The position has to be known before the last step, because the direct
// radiation arrives on the horizontal plane and is converted to normal radiation with a solar
// model set up for that place. updateCheckBits comes last, when the series are complete.
const unsigned int HOURS_PER_YEAR = 8760;
const unsigned int TRY_COLUMNS = 17;

bool isBlankLine(const std::string & line) {
	return line.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace


// Reads one number behind the first colon and ignores what follows it, so "Elevation : 34 m" gives
// 34. A line without a colon, or without a number right after it, throws.
double valueFromParaString(const std::string & line) {
	const char * const FUNC_ID = "[ARO::ClimateDataLoader::valueFromParaString]";
	const std::string::size_type pos = line.find(':');
	if (pos == std::string::npos)
		throw ZEP::Exception("Invalid header.\n", FUNC_ID);
	std::istringstream strm(line.substr(pos + 1));
	// The classic locale keeps the point as decimal separator, whatever global locale the
	// application has set.
	strm.imbue(std::locale::classic());
	double value;
	if (!(strm >> value))
		throw ZEP::Exception(ZEP::FormatString("Invalid header line '%1', expected format <keyword> : <value> <unit>.\n")
			.arg(line), FUNC_ID);
	return value;
}


void ClimateDataLoader::readClimateDataBBSRDat(const ZEP::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataBBSRDat]";

	std::ifstream in;
	if (!openTextFile(in, path))
		throw ZEP::Exception(ZEP::FormatString("Climate data file '%1' does not exist or is not accessible.")
			.arg(path), FUNC_ID);

	try {
		std::string header[4];
		for (unsigned int i = 0; i < 4; ++i) {
			if (!readTextLine(in, header[i], i + 1, path, FUNC_ID))
				throw ZEP::Exception("Missing header lines.\n", FUNC_ID);
		}
		const double easting = valueFromParaString(header[1]);
		const double northing = valueFromParaString(header[2]);
		const double elevation = valueFromParaString(header[3]);

		m_city = "BBSR";
		m_comment = "Import from BBSR-Data";
		m_country = "Germany";
		m_source = "DWD/BBSR TRY 2017";
		ZEP::transformLambertProjectionToWSG84(easting, northing, m_longitude, m_latitude);
		m_elevation = elevation;
		m_timeZone = 1;

		std::string line;
		unsigned int lineNumber = 4;
		for (;;) {
			// Counting goes on from the four lines already read, so error messages name the real
			// line of the file.
			++lineNumber;
			if (!readTextLine(in, line, lineNumber, path, FUNC_ID))
				throw ZEP::Exception("Error reading last header line with ***.", FUNC_ID);
			if (line.find("***") != std::string::npos)
				break;
		}

		// A header-only call ends here and leaves series, cloud index and time points as they
		// were.
		if (headerOnly)
			return;

		for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
			m_data[c].clear();
			m_data[c].reserve(HOURS_PER_YEAR);
		}
		m_timePoints.clear();
		// No cloud cover is imported, but the series still gets its full length so that it can be
		// indexed by hour.
		m_cloudIndex.assign(HOURS_PER_YEAR, DATA_NOT_VALID);

		std::vector<double> values;
		unsigned int count = 0;
		for (;;) {
			++lineNumber;
			// A blank line ends the data like the end of the file does. One in the middle
			// therefore leaves the count short, and the file is refused below.
			if (!readTextLine(in, line, lineNumber, path, FUNC_ID) || isBlankLine(line))
				break;
			ZEP::string2valueVector(line, values);
			if (values.size() != TRY_COLUMNS)
				throw ZEP::Exception(ZEP::FormatString("Invalid data line: %1, invalid number of columns (expected 17).")
					.arg(line), FUNC_ID);
			++count;
			// lines beyond one year are only counted: the file is refused below anyway
			if (count > HOURS_PER_YEAR)
				continue;
			m_data[TEMPERATURE].push_back(values[5]);
			// The file gives hPa, the component holds Pa: 1013 becomes 101300.
			m_data[AIR_PRESSURE].push_back(values[6] * 100);
			m_data[WIND_DIRECTION].push_back(values[7]);
			m_data[WIND_VELOCITY].push_back(values[8]);
			m_data[RELATIVE_HUMIDITY].push_back(values[11]);
			m_data[DIRECT_RADIATION].push_back(values[12]);
			m_data[DIFFUSE_RADIATION].push_back(values[13]);
			m_data[LONGWAVE_COUNTER_RADIATION].push_back(values[14]);
			m_data[RAIN].push_back(DATA_NOT_VALID);
		}
		if (count != HOURS_PER_YEAR)
			throw ZEP::Exception(ZEP::FormatString("Missing data, only got %1 values, expected 8760 hourly values.")
				.arg(count), FUNC_ID);

		SolarRadiationModel solarModel;
		// The sun position model takes radians; the factor is pi / 180.
		solarModel.m_sunPositionModel.m_latitude = m_latitude * 0.01745329252;
		solarModel.m_sunPositionModel.m_longitude = m_longitude * 0.01745329252;
		solarModel.m_climateDataLoader.m_timeZone = m_timeZone;
		std::vector<double> & direct = m_data[DIRECT_RADIATION];
		for (unsigned int k = 0; k < HOURS_PER_YEAR; ++k) {
			double qNormal;
			// Each row stands for a whole hour, so the sun position is taken at its middle: row 0
			// at 1800 s, row 12 at 45000 s (12:30).
			solarModel.convertHorizontalToNormalRadiation(k * 3600.0 + 1800, direct[k], qNormal);
			direct[k] = qNormal;
		}

		updateCheckBits();
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, ZEP::FormatString("Error reading file '%1'.").arg(path), FUNC_ID);
	}
}

} // namespace ARO
