// WAC climate files (tab-separated tables with a counted header).

#include "ARO_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Time.h>

#include "ARO_ClimateFileUtils.h"
#include "ARO_SolarRadiationModel.h"

namespace ARO {

namespace {

// header lines 3 to 11 carry values
const unsigned int WAC_VALUE_HEADER_LINES = 9;

// columns of the caption line
enum WACColumn {
	// These values index the cols array, so they must run from 0 without gaps and end with
	// NUM_COLS. Their order says nothing about the column order in a file, which the caption line
	// decides.
	COL_TIME, COL_TA, COL_HREL, COL_ISGH, COL_ISDH, COL_ISD, COL_WD, COL_WS, COL_RN, COL_ILAH, COL_PSTA,
	NUM_COLS
};

// The match is exact and case-sensitive. The result -1 makes the caller ignore the column, so a
// file may carry further quantities.
int columnOfKeyword(const std::string & caption) {
	if (caption == "TIME")	return COL_TIME;
	if (caption == "TA")	return COL_TA;
	if (caption == "HREL")	return COL_HREL;
	if (caption == "ISGH")	return COL_ISGH;
	if (caption == "ISDH")	return COL_ISDH;
	if (caption == "ISD")	return COL_ISD;
	if (caption == "WD")	return COL_WD;
	if (caption == "WS" || caption == "WV")	return COL_WS;
	if (caption == "RN")	return COL_RN;
	if (caption == "ILAH")	return COL_ILAH;
	if (caption == "PSTA")	return COL_PSTA;
	return -1;
}

/*! Text before the first tab of a header line. */
std::string headerValue(const std::string & line) {
	// Without a tab, find returns npos and substr yields the whole line, so a header line holding
	// a bare number works as well.
	return line.substr(0, line.find('\t'));
}

} // namespace


// Parses front to back: format mark, header count, value lines, captions, then exactly the
// announced number of data lines; text after those is not read. Results go straight into the
// members, so after an exception those filled so far keep their new values. A last pass converts
// direct radiation from the horizontal surface to normal incidence.
void ClimateDataLoader::readClimateDataWAC(const ZEP::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataWAC]";

	std::ifstream in;
	// Opened ahead of the try block because this message already names the path; the catch clause
	// adds it to errors raised inside.
	if (!openTextFile(in, path))
		throw ZEP::Exception(ZEP::FormatString("Climate data file '%1' does not exist or is not accessible.")
			.arg(path), FUNC_ID);

	try {
		std::string line;
		if (!readTextLine(in, line, 1, path, FUNC_ID))
			throw ZEP::Exception("Error reading line 1.", FUNC_ID);
		if (line.find("WAC") == std::string::npos)
			throw ZEP::Exception("Invalid file format, expected WAC in line 1.", FUNC_ID);

		unsigned int headerSize = 0;
		{
			bool ok = readTextLine(in, line, 2, path, FUNC_ID);
			if (ok) {
				std::istringstream strm(line);
				strm.imbue(std::locale::classic());
				std::string first;
				// A minus sign is refused here because extracting "-5" into an unsigned value
				// succeeds and wraps to a huge count.
				ok = static_cast<bool>(strm >> first) && first.find('-') == std::string::npos;
				if (ok) {
					std::istringstream num(first);
					num.imbue(std::locale::classic());
					ok = static_cast<bool>(num >> headerSize);
				}
			}
			if (!ok)
				throw ZEP::Exception("Error reading number of header lines from line 2.", FUNC_ID);
		}

		// only the value lines are kept; further header lines are just counted
		std::vector<std::string> headerLines;
		unsigned int storedHeaderLines = 0;
		for (unsigned long j = 3; j <= static_cast<unsigned long>(headerSize) + 1; ++j) {
			if (!readTextLine(in, line, static_cast<unsigned int>(j), path, FUNC_ID))
				throw ZEP::Exception(ZEP::FormatString("Expected header lines (offset) %1, but got an error reading "
					"line #%2.").arg(headerSize).arg(j), FUNC_ID);
			if (headerLines.size() < WAC_VALUE_HEADER_LINES)
				headerLines.push_back(line);
			++storedHeaderLines;
		}
		if (headerLines.size() < WAC_VALUE_HEADER_LINES)
			throw ZEP::Exception("Missing header lines, expected at least 9 lines.", FUNC_ID);

		m_city = ZEP::trim_copy(headerLines[0], " \t\r");
		m_comment = headerLines[1];
		m_longitude = ZEP::string2val<double>(headerValue(headerLines[2]));
		m_latitude = ZEP::string2val<double>(headerValue(headerLines[3]));
		m_elevation = ZEP::string2val<double>(headerValue(headerLines[4]));
		const double tz = ZEP::string2val<double>(headerValue(headerLines[5]));
		// The negated range also rejects NaN.
		if (!(tz >= -24 && tz <= 24))
			throw ZEP::Exception(ZEP::FormatString("Invalid time zone '%1' in line 8.").arg(headerValue(headerLines[5])),
								 FUNC_ID);
		m_timeZone = static_cast<int>(tz);
		// Zones counted eastwards beyond 12 move to their western equivalent: 13 becomes -11 and
		// 24 becomes 0.
		if (m_timeZone > 12)
			m_timeZone -= 24;
		const double timeStep = ZEP::string2val<double>(headerValue(headerLines[6]));
		const unsigned int dataLineCount = ZEP::string2val<unsigned int>(headerValue(headerLines[7]));
		const unsigned int columnCount = ZEP::string2val<unsigned int>(headerValue(headerLines[8]));

		std::string captionLine;
		if (!readTextLine(in, captionLine, storedHeaderLines + 3, path, FUNC_ID))
			throw ZEP::Exception("Error reading last header line with table captions.", FUNC_ID);
		std::vector<std::string> captions;
		ZEP::explode(captionLine, captions, "\t", ZEP::EF_TRIM_TOKENS);
		int cols[NUM_COLS];
		std::fill(cols, cols + NUM_COLS, -1);
		for (std::size_t i = 0; i < captions.size(); ++i) {
			const int k = columnOfKeyword(captions[i]);
			if (k != -1)
				cols[k] = static_cast<int>(i);
		}

		// For an annual file m_timePoints stays empty and the index of a value gives its time. Any
		// other file must have a time column, which lets the data loop index cols[COL_TIME]
		// without a further check.
		const bool annual = (dataLineCount == 8760 && timeStep == 1);
		if (cols[COL_TIME] == -1 && !annual)
			throw ZEP::Exception("WAC files without time column must be annual climate data files with 8760 values "
								 "spaced at 1 h time difference.", FUNC_ID);
		if (cols[COL_TA] == -1)
			throw ZEP::Exception("Missing air temperature column (TA).", FUNC_ID);
		if (cols[COL_HREL] == -1)
			throw ZEP::Exception("Missing relative humidity column (HREL).", FUNC_ID);
		const bool haveGlobal = (cols[COL_ISGH] != -1);
		if (!haveGlobal && cols[COL_ISDH] == -1)
			throw ZEP::Exception("Missing direct radiation or global radiation, either must be present!", FUNC_ID);
		if (haveGlobal) {
			if (cols[COL_ISD] == -1)
				throw ZEP::Exception("Diffuse radiation is required to split global radiation into direct radiation "
									 "component!", FUNC_ID);
			// From here on the direct column points at the global one, and a separate ISDH column
			// is ignored. The data loop reads global radiation into the direct component and then
			// takes off the diffuse part.
			cols[COL_ISDH] = cols[COL_ISGH];
		}
		if (cols[COL_ISD] == -1)
			throw ZEP::Exception("Missing diffuse radiation column (ISD).", FUNC_ID);

		// The column checks have run by now, so a header-only call rejects the same files.
		// m_startYear and the data vectors keep what they held.
		if (headerOnly)
			return;

		// the announced count is only a hint for the allocation
		const std::size_t reserveCount = std::min<std::size_t>(dataLineCount, 100000);
		for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
			m_data[c].clear();
			m_data[c].reserve(reserveCount);
		}
		m_timePoints.clear();
		m_cloudIndex.clear();

		std::string previousLine = captionLine;
		std::vector<std::string> items;
		ZEP::Time startTime;
		const ZEP::Time::TimeFormatInfo timeFormat = ZEP::Time::formatInfo("yyyy-MM-dd hh:mm");

		// Captures items by reference and so reads the line split last. An absent column yields
		// DATA_NOT_VALID, which keeps the filled component vectors equally long.
		auto columnValue = [&items](int col) -> double {
			if (col == -1)
				return DATA_NOT_VALID;
			return ZEP::string2val<double>(items[static_cast<std::size_t>(col)]);
		};

		for (unsigned int d = 0; d < dataLineCount; ++d) {
			const unsigned int totalLine = storedHeaderLines + d + 2;
			// file line numbers count the two leading lines and the caption line as well
			if (!readTextLine(in, line, totalLine + 2, path, FUNC_ID))
				throw ZEP::Exception(ZEP::FormatString("Error reading data line #%1 (total line #%2), last "
					"successfully read line was '%3'.").arg(d + 1).arg(totalLine).arg(previousLine), FUNC_ID);
			ZEP::trim(line, " \t\r");
			if (line.empty())
				throw ZEP::Exception(ZEP::FormatString("Missing data, empty line encountered in data line #%1 (total "
					"line #%2), expected %3 lines of data.").arg(d + 1).arg(totalLine).arg(dataLineCount), FUNC_ID);
			ZEP::explode(line, items, "\t", 0);
			if (items.size() != columnCount)
				throw ZEP::Exception(ZEP::FormatString("Error reading data line #%1 (total line #%2); not enough columns "
					"(expected %3 columns, got %4 columns)!").arg(d + 1).arg(totalLine).arg(columnCount)
					.arg(static_cast<unsigned long>(items.size())), FUNC_ID);
			// column indices refer to the caption line, which may name more columns than a data line holds
			for (int k = 0; k < NUM_COLS; ++k) {
				// The size is cast to int so that an absent column (-1) passes; in an unsigned
				// comparison -1 would become the largest value and fail.
				if (cols[k] >= static_cast<int>(items.size()))
					throw ZEP::Exception(ZEP::FormatString("Error reading data line #%1 (total line #%2); column '%3' "
						"is missing.").arg(d + 1).arg(totalLine).arg(captions[static_cast<std::size_t>(cols[k])]),
						FUNC_ID);
			}

			if (annual) {
				if (cols[COL_TIME] == -1)
					m_startYear = 2007;
				else if (d == 0) {
					// Turns "2010-01-01 00:30" into "2010 01 01 00 30" for the stream extraction.
					// Month, day and hour are parsed as a format check; just the year is kept, and
					// the time entries of later lines are not evaluated.
					const std::string timeText = ZEP::replace_string(ZEP::replace_string(
						items[static_cast<std::size_t>(cols[COL_TIME])], ":", " "), "-", " ");
					std::istringstream strm(timeText);
					strm.imbue(std::locale::classic());
					int year, month, day, hour;
					if (!(strm >> year >> month >> day >> hour))
						throw ZEP::Exception(ZEP::FormatString("Error parsing date/time entry in line #%1 (total line "
							"#%2)").arg(d + 1).arg(totalLine), FUNC_ID);
					m_startYear = year;
				}
			}
			else {
				const ZEP::Time t = ZEP::Time::fromString(items[static_cast<std::size_t>(cols[COL_TIME])],
														  timeFormat, false);
				if (!t.isValid())
					throw ZEP::Exception(ZEP::FormatString("Error parsing date/time entry in line #%1 (total line "
						"#%2)").arg(d + 1).arg(totalLine), FUNC_ID);
				if (d == 0) {
					m_startYear = t.m_year;
					startTime = ZEP::Time(m_startYear, 0.0);
				}
				m_timePoints.push_back(startTime.secondsUntil(t));
			}

			m_data[TEMPERATURE].push_back(columnValue(cols[COL_TA]));
			// From a fraction to percent: 0.8 becomes 80.
			m_data[RELATIVE_HUMIDITY].push_back(columnValue(cols[COL_HREL]) * 100);
			m_data[DIRECT_RADIATION].push_back(columnValue(cols[COL_ISDH]));
			m_data[DIFFUSE_RADIATION].push_back(columnValue(cols[COL_ISD]));
			if (haveGlobal) {
				double & direct = m_data[DIRECT_RADIATION].back();
				// Global 500 and diffuse 200 leave 300 of direct radiation, still on the
				// horizontal surface.
				direct -= m_data[DIFFUSE_RADIATION].back();
				if (direct < 0)
					throw ZEP::Exception(ZEP::FormatString("Error in line #%1 (total line #%2): global radiation "
						"intensity must not be smaller than diffuse radiation intensity!").arg(d + 1).arg(totalLine),
						FUNC_ID);
			}
			m_data[RAIN].push_back(columnValue(cols[COL_RN]));
			m_data[WIND_DIRECTION].push_back(columnValue(cols[COL_WD]));
			m_data[WIND_VELOCITY].push_back(columnValue(cols[COL_WS]));
			m_data[LONGWAVE_COUNTER_RADIATION].push_back(columnValue(cols[COL_ILAH]));
			// Turns hPa into Pa, 1013.25 into 101325. The marker must bypass the factor, since
			// -9999 * 100 would no longer equal DATA_NOT_VALID, the value the Perez model tests
			// for missing pressure.
			m_data[AIR_PRESSURE].push_back(cols[COL_PSTA] == -1 ? DATA_NOT_VALID : columnValue(cols[COL_PSTA]) * 100);

			previousLine = line;
		}

		SolarRadiationModel solarModel;
		// Position (in radians) and time zone must be set before the first conversion, which
		// derives the solar time from them.
		solarModel.m_sunPositionModel.m_latitude = m_latitude * 0.01745329252;
		solarModel.m_sunPositionModel.m_longitude = m_longitude * 0.01745329252;
		solarModel.m_climateDataLoader.m_timeZone = m_timeZone;
		std::vector<double> & direct = m_data[DIRECT_RADIATION];
		for (std::size_t k = 0; k < direct.size(); ++k) {
			// Annual values stand for the middle of their hour: index 0 is 1800 s, index 12 is
			// 45000 s.
			const double t = m_timePoints.empty() ? k * 3600.0 + 1800 : m_timePoints[k];
			double qNormal;
			solarModel.convertHorizontalToNormalRadiation(t, direct[k], qNormal);
			direct[k] = qNormal;
		}

		updateCheckBits();
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, ZEP::FormatString("Error reading file '%1'.").arg(path), FUNC_ID);
	}
}

} // namespace ARO
