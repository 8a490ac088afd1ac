// EPW weather files: reading and writing.

#include "ARO_ClimateDataLoader.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Time.h>
#include <ZEP_math.h>

#include "ARO_ClimateFileUtils.h"
#include "ARO_SolarRadiationModel.h"

namespace ARO {

namespace {

// Converts between EPW text files and the hourly series of the loader. Reading goes through the
// header line by line, then picks fields out of 8760 data rows by means of a table that gives
// target series and missing-value marker, and ends with updateCheckBits. Writing takes the
// opposite way: it checks the series, composes header and rows in memory, derives dew point and
// global radiation, which the loader does not store, and replaces the file only at the end. Both
// directions share the field layout, so a changed field position has to be changed in both.
const unsigned int HOURS_PER_YEAR = 8760;
// A complete data row has 35 fields. The reader uses indices up to 22, so this test also keeps its
// accesses within the row.
const unsigned int EPW_MIN_DATA_FIELDS = 35;

// EPW total sky cover is given in tenths, the cloud index in eighths
const double TENTHS_TO_EIGHTHS = 0.8;

/*! Field of a data line, its target component (NUM_COMPONENTS: cloud index) and missing-value marker. */
struct EPWField {
	// Zero-based position in the comma-separated row.
	unsigned int	field;
	// An int rather than the enumeration type, so that NUM_COMPONENTS can stand for the cloud
	// index, which is not kept in m_data.
	int				component;
	// Compared with the raw number from the file, before any scaling.
	double			missingMarker;
};

// Each component except RAIN has one entry and the cloud index has one too, so every row adds one
// value to each of these series and they stay equally long. An entry left out would leave its
// series empty, a doubled one would make it twice as long.
const EPWField EPW_FIELDS[] = {
	{ 6,	ClimateDataLoader::TEMPERATURE,					99.9 },
	{ 8,	ClimateDataLoader::RELATIVE_HUMIDITY,			999 },
	{ 14,	ClimateDataLoader::DIRECT_RADIATION,			9999 },
	{ 15,	ClimateDataLoader::DIFFUSE_RADIATION,			9999 },
	{ 20,	ClimateDataLoader::WIND_DIRECTION,				999 },
	{ 21,	ClimateDataLoader::WIND_VELOCITY,				999 },
	{ 22,	ClimateDataLoader::NUM_COMPONENTS,				99 },
	{ 12,	ClimateDataLoader::LONGWAVE_COUNTER_RADIATION,	9999 },
	{ 9,	ClimateDataLoader::AIR_PRESSURE,				999999 }
};

/*! Number of a field; the fields themselves carry no blanks, but hand-edited files may. */
double fieldValue(const std::string & field) {
	return ZEP::string2val<double>(ZEP::trim_copy(field, " \t\r"));
}

/*! Truncates toward zero to DATA_NOT_VALID (without converting huge values to int). */
inline bool isMissingValue(double x) {
	return x > DATA_NOT_VALID - 1 && x <= DATA_NOT_VALID;
}

/*! Dew point [C] from temperature [C] and relative humidity [%]. */
double dewPoint(double T, double phi) {
	// Inverts a saturation pressure law proportional to (TK - 163.35)^8.02 above freezing and (TK
	// - 124.55)^12.3 below; the exponents used here are 1/8.02 and 1/12.3. The air temperature,
	// not the resulting dew point, selects the branch. Example: 20 C and 50 % give 129.8 * 0.9172
	// - 109.8, about 9.25 C. At 100 % the result is the air temperature itself.
	const double TK = T + 273.15;
	if (TK < 273.15)
		return (TK - 124.55) * ZEP::f_pow(phi / 100, 0.08130081300813008) + 124.55 - 273.15;
	return (TK - 163.35) * ZEP::f_pow(phi / 100, 0.12468827930174564) + 163.35 - 273.15;
}

} // namespace


// Fills the location data from the header and, unless headerOnly is set, all hourly series.
// Members are assigned while the lines are read, so after an exception the object may hold a
// mixture of old and new content.
void ClimateDataLoader::readClimateDataEPW(const ZEP::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataEPW]";

	std::ifstream in;
	if (!openTextFile(in, path))
		throw ZEP::Exception(ZEP::FormatString("Climate data file '%1' does not exist or is not accessible.")
			.arg(path), FUNC_ID);

	try {
		std::string line;
		std::vector<std::string> tokens;

		// LOCATION line
		if (!readTextLine(in, line, 1, path, FUNC_ID))
			throw ZEP::Exception("Error reading line 1.", FUNC_ID);
		ZEP::trim(line, " \t\r");
		ZEP::explode_csv(line, tokens);
		// The elevation at index 9 is the last field used from this line.
		if (tokens.size() < 10)
			throw ZEP::Exception("Error reading line 1, bad format.", FUNC_ID);
		m_city = tokens[1];
		m_country = tokens[3];
		m_source = tokens[4];
		m_wmoCode = tokens[5];
		m_latitude = fieldValue(tokens[6]);
		m_longitude = fieldValue(tokens[7]);
		const double tz = fieldValue(tokens[8]);
		// Written as a negated range test so that NaN is refused too; converting NaN or a huge
		// number to int would be undefined.
		if (!(tz >= -24 && tz <= 24))
			throw ZEP::Exception(ZEP::FormatString("Invalid time zone '%1' in line 1.").arg(tokens[8]), FUNC_ID);
		m_timeZone = static_cast<int>(tz);
		m_elevation = fieldValue(tokens[9]);

		// design conditions, typical periods, ground temperatures, holidays
		for (unsigned int i = 2; i <= 5; ++i)
			readTextLine(in, line, i, path, FUNC_ID);

		readTextLine(in, line, 6, path, FUNC_ID);
		ZEP::trim(line, " \t\r");
		ZEP::explode_csv(line, tokens);
		// Exactly two tokens mean a keyword and one text. A data period line in this place has
		// more fields and is not mistaken for a comment.
		if (tokens.size() == 2)
			m_comment = ZEP::trim_copy(tokens[1], " \t\r");

		readTextLine(in, line, 7, path, FUNC_ID);
		ZEP::trim(line, " \t\r");
		ZEP::explode_csv(line, tokens);
		if (tokens.size() == 2) {
			const std::string second = ZEP::trim_copy(tokens[1], " \t\r");
			if (!second.empty())
				m_comment += "\n" + second;
		}
		unsigned int lineNumber = 7;
		// files without a second comment line have the data period in line 7
		if (!tokens.empty() && tokens[0].find("COMMENTS") != std::string::npos) {
			readTextLine(in, line, 8, path, FUNC_ID);
			lineNumber = 8;
		}

		if (headerOnly)
			return;

		for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
			m_data[c].clear();
			m_data[c].reserve(HOURS_PER_YEAR);
		}
		m_cloudIndex.clear();
		m_cloudIndex.reserve(HOURS_PER_YEAR);
		m_timePoints.clear();

		for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i) {
			++lineNumber;
			// A failed read is turned into an empty line, so a file that ends early runs into the
			// field count test and is reported with the hour that is missing.
			if (!readTextLine(in, line, lineNumber, path, FUNC_ID))
				line.clear();
			ZEP::trim(line, " \t\r");
			ZEP::explode_csv(line, tokens);
			if (tokens.size() < EPW_MIN_DATA_FIELDS)
				throw ZEP::Exception(ZEP::FormatString("Error reading file '%1' for hour %2.").arg(path).arg(i),
									 FUNC_ID);
			// The year of the first row stands for the whole series; the year field of later rows
			// is not looked at.
			if (i == 0)
				m_startYear = ZEP::string2val<int>(tokens[0]);
			for (const EPWField & f : EPW_FIELDS) {
				double v = fieldValue(tokens[f.field]);
				// The marker is compared with a tolerance because 99.9, for example, has no exact
				// binary form.
				const bool missing = std::fabs(v - f.missingMarker) < ZEP::NEAR_ZERO;
				if (f.component == NUM_COMPONENTS) {
					// The marker has to be tested before scaling: 99 would otherwise become a
					// cloud index of 79.2. Valid values scale from 10 tenths to 8 eighths, or from
					// 5 to 4.
					if (missing)
						v = DATA_NOT_VALID;
					else
						v *= TENTHS_TO_EIGHTHS;
					m_cloudIndex.push_back(v);
				}
				else {
					if (missing)
						v = DATA_NOT_VALID;
					m_data[f.component].push_back(v);
				}
			}
		}

		// the rain of EPW files is not used
		m_data[RAIN].assign(HOURS_PER_YEAR, DATA_NOT_VALID);

		updateCheckBits();
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, ZEP::FormatString("Error reading file '%1'.").arg(path), FUNC_ID);
	}
}


// Accepts only complete hourly data without custom time points, since the rows written are the
// 8760 hours of one year. A missing temperature or humidity in a single hour stops the whole
// export.
void ClimateDataLoader::writeClimateDataEPW(const ZEP::Path & path) {
	const char * const FUNC_ID = "[ClimateDataLoader::writeClimateDataEPW]";

	if (!m_timePoints.empty())
		throw ZEP::Exception("Climate data with custom time points cannot be saved as epw.", FUNC_ID);

	// everything is composed and checked first: the file is only touched when all data can be written
	try {
		// The row loop below indexes all components by hour without further tests, so each must
		// hold exactly 8760 values.
		for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
			if (m_data[c].size() != HOURS_PER_YEAR)
				throw ZEP::Exception(ZEP::FormatString("Climate data component #%1 holds %2 values, expected %3 "
					"hourly values.").arg(c).arg(static_cast<unsigned long>(m_data[c].size())).arg(HOURS_PER_YEAR),
					FUNC_ID);
		}

		std::ostringstream out;
		out.imbue(std::locale::classic());

		out << ZEP::FormatString("LOCATION,%1,%2,%3,%4,%5,%6,%7,%8,%9")
				.arg(m_city).arg("-").arg(m_country).arg(m_source).arg(m_wmoCode)
				.arg(m_latitude, 0, 'g', -1, ' ').arg(m_longitude, 0, 'g', -1, ' ').arg(m_timeZone)
				.arg(m_elevation, 0, 'g', -1, ' ').str();
		out << "\nDESIGN CONDITIONS,0";
		out << "\nTYPICAL/EXTREME PERIODS,0";
		out << "\nGROUND TEMPERATURES,0";
		out << "\nHOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0";
		const std::vector<std::string> commentLines = ZEP::explode(m_comment, '\n', -1);
		if (commentLines.empty())
			out << "\nCOMMENTS 1,\nCOMMENTS 2,";
		else {
			out << ZEP::FormatString("\nCOMMENTS 1,%1").arg(commentLines[0]).str();
			if (commentLines.size() > 1)
				out << ZEP::FormatString("\nCOMMENTS 2,%1").arg(commentLines[1]).str();
			else
				out << "\nCOMMENTS 2,";
		}
		out << "\n" << ZEP::FormatString("DATA PERIODS,%1,%2,%3,%4,%5,%6")
				.arg(1).arg(1).arg("Data").arg("Tuesday").arg("1/1").arg("12/31").str();
		out << "\n";

		SolarRadiationModel solarModel;
		// The sun position model works in radians, the loader holds degrees.
		solarModel.m_sunPositionModel.m_latitude = m_latitude * ZEP::PI / 180;
		solarModel.m_sunPositionModel.m_longitude = m_longitude * ZEP::PI / 180;
		solarModel.m_climateDataLoader.m_timeZone = m_timeZone;

		for (unsigned int o = 0; o < HOURS_PER_YEAR; ++o) {
			// The time is the start of the hour. Month, day and hour count from 0 and get 1 added
			// on output, so o = 0 becomes month 1, day 1, hour 1.
			const ZEP::Time t(m_startYear, o * 3600.0);
			int year;
			unsigned int month, dayOfMonth, dayOfYear, hour, minute, second;
			double secondsOfDay;
			t.decomposeDate(year, month, dayOfMonth, secondsOfDay);
			t.decomposeTOY(dayOfYear, hour, minute, second);

			const double T = m_data[TEMPERATURE][o];
			const double phi = m_data[RELATIVE_HUMIDITY][o];
			// a missing value would make the dew point a wrong number or fail half-way through the file
			if (isMissingValue(T) || isMissingValue(phi) || !(phi >= 0) || !std::isfinite(T))
				throw ZEP::Exception(ZEP::FormatString("Missing or invalid temperature (%1 C) or relative humidity "
					"(%2 %) in hour %3, cannot compute the dew point.").arg(T).arg(phi).arg(o), FUNC_ID);
			const double Td = dewPoint(T, phi);

			const double lw = m_data[LONGWAVE_COUNTER_RADIATION][o];
			const double dirNormal = m_data[DIRECT_RADIATION][o];
			const double diffuse = m_data[DIFFUSE_RADIATION][o];
			double dirHorizontal;
			// The file also wants global horizontal radiation, which needs the direct part
			// projected onto the horizontal. The sun position is taken at the middle of the hour,
			// 1800 s for o = 0.
			solarModel.convertNormalToHorizontalRadiation(o * 3600.0 + 1800, dirNormal, dirHorizontal);
			const double rain = m_data[RAIN][o];
			const bool haveRain = !isMissingValue(rain);

			// The order of these outputs is the field order of the row, constants included; one
			// value more or less would shift all fields behind it.
			out << m_startYear << ',' << (month + 1) << ',' << (dayOfMonth + 1) << ',' << (hour + 1) << ",60,"
				<< "B8E7B8B8?9?0?0?0?0?0?0B8B8B8B8?0?0F8F8A7E7" << ','
				<< T << ',' << Td << ',' << phi << ',' << m_data[AIR_PRESSURE][o] << ",9999,9999,";
			// A negative value, such as a missing one, is replaced by the marker 9999, which
			// readClimateDataEPW turns back into DATA_NOT_VALID.
			if (lw < 0)
				out << 9999;
			else
				out << lw;
			// Global radiation is the sum of diffuse and projected direct radiation; the two parts
			// follow as separate fields.
			out << ',' << (diffuse + dirHorizontal) << ',' << dirNormal << ',' << diffuse
				<< ",999999,999999,999999,9999,"
				<< m_data[WIND_DIRECTION][o] << ',' << m_data[WIND_VELOCITY][o]
				<< ",99,99,9999,99999,0,999999999,"
				// precipitable water is unknown; the rain goes into the liquid precipitation fields
				<< "999,.999,999,99,999,";
			// Rain is written with a duration of 1 hour, or both fields carry their missing
			// markers.
			if (haveRain)
				out << rain << ",1";
			else
				out << "999,99";
			out << '\n';
		}

		writeTextFileReplacing(path, out.str(), FUNC_ID);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, ZEP::FormatString("Error writing EPW file '%1'.").arg(path), FUNC_ID);
	}
}

} // namespace ARO
