// KVD files (one series of one quantity) and KVD climate directories.

#include "ARO_ClimateDataLoader.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>
#include <ZEP_messages.h>

#include "ARO_ClimateFileUtils.h"
#include "ARO_SolarRadiationModel.h"

namespace ARO {

namespace {

// Loads climate data kept as one text file per quantity. readKVDFile parses a single file into
// time points and values and reports problems by return code. expandToAnnualHourlyData then fills
// the gaps left by constant stretches until there are 8760 hourly values.
// readClimateDataKVDDirectory runs both for each component, converts units, turns horizontal
// direct radiation into normal radiation and stores the result in m_data. This order matters: gaps
// can only be recognised as constant before the radiation is converted with the changing sun
// position.
const unsigned int HOURS_PER_YEAR = 8760;
// 8760 * 3600, the end of the last hour.
const double SECONDS_PER_YEAR = 31536000.0;

// Indexed by component number; the order must match the component enumeration and DEFAULT_UNITS,
// as the directory import uses one index for all of them.
const char * const KVD_FILE_NAMES[ClimateDataLoader::NUM_COMPONENTS] = {
	"Temperature.kvd",
	"RelativeHumidity.kvd",
	"DirectRadiation.kvd",
	"DiffuseRadiation.kvd",
	"WindDirection.kvd",
	"WindVelocity.kvd",
	"SkyRadiation.kvd",
	"TotalPressure.kvd",
	"VerticalRain.kvd"
};

bool isBlankLine(const std::string & line) {
	return line.find_first_not_of(" \t\r") == std::string::npos;
}

std::string lineMessage(unsigned int lineNumber, const std::string & line) {
	return ZEP::FormatString("#%1: %2").arg(lineNumber, 3).arg(line).str();
}

/*! Day, time of day and value of a data line; false when it does not hold exactly these. */
bool parseDataLine(const std::string & text, double & t, double & value) {
	// With the colons replaced, the whole line is a list of numbers separated by blanks. "12
	// 06:30:00 4.5" gives t = 12 * 86400 + 6 * 3600 + 30 * 60 = 1060200 s and the value 4.5.
	std::istringstream strm(ZEP::replace_string(text, ":", " "));
	strm.imbue(std::locale::classic());
	int day, hours, minutes, seconds;
	if (!(strm >> day >> hours >> minutes >> seconds >> value))
		return false;
	// Skips trailing blanks, so that only real extra text keeps the stream from its end and makes
	// the line invalid.
	strm >> std::ws;
	if (!strm.eof())
		return false;
	t = day * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds;
	return true;
}

} // namespace


// Reads comment lines, one line with quantity and unit, then data lines with strictly increasing
// time. On an error errorMessage holds line number and text. timePoints and values are cleared
// only after the header is accepted; if a data line fails later, they hold the lines before it.
ClimateDataLoader::ReadFunctionReturnValues ClimateDataLoader::readKVDFile(const ZEP::Path & path,
	std::vector<double> & timePoints, std::vector<double> & values, std::string & comment,
	std::string & quantity, ZEP::Unit & unit, std::string & errorMessage)
{
	const char * const FUNC_ID = "[ClimateDataLoader::readKVDFile]";

	std::ifstream in;
	if (!openTextFile(in, path))
		return READ_CANNOT_OPEN_FILE;

	ZEP_Message(ZEP::FormatString("%1\n").arg(path), ZEP::MT_PROGRESS, FUNC_ID, 2);

	comment.clear();
	std::string line;
	unsigned int lineNumber = 0;

	// header: comment lines up to the quantity line
	bool haveQuantity = false;
	for (;;) {
		// This overload reports an overlong line as a result instead of needing a path and
		// function name for an exception, which suits a function that returns codes.
		const TextLineResult res = readTextLine(in, line, MAX_TEXT_LINE_LENGTH);
		if (res == TEXT_LINE_END)
			break;
		++lineNumber;
		if (res == TEXT_LINE_TOO_LONG) {
			errorMessage = lineMessage(lineNumber, "(line too long)");
			return READ_BAD_HEADER;
		}
		if (isBlankLine(line))
			continue;
		if (line[0] == '#') {
			const std::string text = line.substr(1);
			const std::string::size_type pos = text.find_first_not_of(" \t\r");
			// A line with only # adds nothing to the comment. Other lines lose the blanks after
			// the # and are joined by line breaks.
			if (pos != std::string::npos)
				comment += text.substr(pos) + "\n";
			continue;
		}
		std::istringstream strm(line);
		strm.imbue(std::locale::classic());
		std::string quantityName, unitName;
		if (!(strm >> quantityName >> unitName)) {
			errorMessage = lineMessage(lineNumber, line);
			return READ_BAD_HEADER;
		}
		// Parsed into a local unit first, so an unknown name leaves the caller's quantity and unit
		// unchanged.
		ZEP::Unit u;
		try {
			u.set(unitName);
		}
		catch (ZEP::Exception &) {
			errorMessage = lineMessage(lineNumber, line);
			return READ_BAD_HEADER;
		}
		quantity = quantityName;
		unit = u;
		haveQuantity = true;
		break;
	}

	timePoints.clear();
	values.clear();
	// An empty file, or one with comments only, counts as read: the result is READ_OK with empty
	// vectors, and quantity and unit stay as passed in.
	if (!haveQuantity)
		return READ_OK;

	for (;;) {
		const TextLineResult res = readTextLine(in, line, MAX_TEXT_LINE_LENGTH);
		if (res == TEXT_LINE_END)
			break;
		++lineNumber;
		if (res == TEXT_LINE_TOO_LONG) {
			errorMessage = lineMessage(lineNumber, "(line too long)");
			return READ_INVALID_LINE_FORMAT;
		}
		if (isBlankLine(line) || line[0] == '#')
			continue;
		// Cuts off a comment behind the data. Without a # find gives npos and substr keeps the
		// whole line.
		std::string text = line.substr(0, line.find('#'));
		ZEP::trim(text, " \t\r");
		if (text.empty())
			continue;
		double t, value;
		// A series at its maximum length is reported as a format error on the first line that
		// would exceed it.
		if (!parseDataLine(text, t, value) || timePoints.size() >= MAX_SERIES_LENGTH) {
			errorMessage = lineMessage(lineNumber, line);
			return READ_INVALID_LINE_FORMAT;
		}
		// An equal time is refused as well, so each time point occurs only once.
		if (!timePoints.empty() && !(t > timePoints.back())) {
			errorMessage = lineMessage(lineNumber, line);
			return READ_INVALID_TIME_POINT;
		}
		timePoints.push_back(t);
		values.push_back(value);
	}
	return READ_OK;
}


// Turns a series that may leave out hours into exactly 8760 hourly values, at 3600 s to 31536000 s
// when it started at 0. Both vectors are replaced together at the end; when an exception is thrown
// they keep their content.
void ClimateDataLoader::expandToAnnualHourlyData(std::vector<double> & timePoints, std::vector<double> & values) {
	const char * const FUNC_ID = "[ClimateDataLoader::expandToAnnualHourlyData]";

	checkForValidCyclicData(timePoints);
	if (values.size() != timePoints.size())
		throw ZEP::Exception(ZEP::FormatString("Mismatching sizes of time points (%1) and values (%2).")
			.arg(static_cast<unsigned long>(timePoints.size())).arg(static_cast<unsigned long>(values.size())),
			FUNC_ID);

	std::vector<double> tp;
	std::vector<double> vals;
	tp.reserve(HOURS_PER_YEAR + 1);
	vals.reserve(HOURS_PER_YEAR + 1);
	tp.push_back(timePoints[0]);
	vals.push_back(values[0]);

	const char * const TOO_MANY = "Error in expansion algorithm, more than 8760 hourly values in data series.";
	for (std::size_t i = 1; i < timePoints.size(); ++i) {
		const double t = timePoints[i];
		const double v = values[i];
		// the range test keeps the conversion to unsigned defined
		if (!(t >= 0 && t <= SECONDS_PER_YEAR) || t != static_cast<double>(static_cast<unsigned int>(t)) ||
			static_cast<unsigned int>(t) % 3600 != 0)
		{
			throw ZEP::Exception(ZEP::FormatString("Time point '%1' is not a valid hourly value in seconds.")
				.arg(t, 0, 'g', 10), FUNC_ID);
		}
		const double tl = tp.back();
		const double vl = vals.back();
		// Hours may be left out only where the value does not change. Points at 3600 s and 14400
		// s, both with 5, get 7200 s and 10800 s with 5 in between; with 5 and 6 the values
		// between would be a guess, and the series is refused.
		if (t > tl + 3600) {
			if (vl != v)
				throw ZEP::Exception(ZEP::FormatString("Missing hourly value and previous value '%1' (at time point "
					"%2 s) and next value '%3' differ.").arg(vl).arg(tl).arg(v), FUNC_ID);
			for (double tm = tl + 3600; tm < t; tm += 3600) {
				if (tp.size() >= HOURS_PER_YEAR)
					throw ZEP::Exception(TOO_MANY, FUNC_ID);
				tp.push_back(tm);
				vals.push_back(vl);
			}
		}
		// unordered input could otherwise grow the series without bound
		if (tp.size() >= HOURS_PER_YEAR)
			throw ZEP::Exception(TOO_MANY, FUNC_ID);
		tp.push_back(t);
		vals.push_back(v);
	}
	if (tp.size() != HOURS_PER_YEAR)
		throw ZEP::Exception(TOO_MANY, FUNC_ID);

	// hour-end convention: the value at 0 belongs to the end of the year
	if (tp[0] == 0) {
		const double v0 = vals[0];
		// The first value moves to the end: a series from 0 to 31532400 s becomes one from 3600 to
		// 31536000 s, still with 8760 values.
		tp.erase(tp.begin());
		vals.erase(vals.begin());
		tp.push_back(SECONDS_PER_YEAR);
		vals.push_back(v0);
	}
	timePoints.swap(tp);
	values.swap(vals);
}


// solarModel must already be set up for the location, because the position is neither read nor set
// here. missingFiles is only appended to, one path per line, so the caller decides whether a gap
// is acceptable.
void ClimateDataLoader::readClimateDataKVDDirectory(const ZEP::Path & directory, SolarRadiationModel & solarModel,
	std::string & missingFiles)
{
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataKVDDirectory]";

	try {
		m_cloudIndex.assign(HOURS_PER_YEAR, DATA_NOT_VALID);
		m_timePoints.clear();

		for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
			// fixed file names: nothing read from a file decides where we read
			const ZEP::Path file = directory / std::string(KVD_FILE_NAMES[c]);
			try {
				std::vector<double> timePoints;
				std::vector<double> values;
				std::string comment, quantity, message;
				ZEP::Unit unit;
				const ReadFunctionReturnValues res = readKVDFile(file, timePoints, values, comment, quantity, unit,
																 message);
				if (res == READ_CANNOT_OPEN_FILE) {
					// A missing file is no error. The component gets full length with invalid
					// values, so later code can still index it by hour.
					m_data[c].assign(HOURS_PER_YEAR, DATA_NOT_VALID);
					missingFiles += file.str() + "\n";
					continue;
				}
				if (res != READ_OK)
					throw ZEP::Exception(composeErrorText(res, file, message), FUNC_ID);

				checkForValidCyclicData(timePoints);
				expandToAnnualHourlyData(timePoints, values);

				const ZEP::Unit expected(DEFAULT_UNITS[c]);
				// A different unit is fine as long as it has the same base unit; only then can the
				// values be converted.
				if (unit != expected) {
					if (unit.base_id() != expected.base_id())
						throw ZEP::Exception(ZEP::FormatString("Incompatible units in file '%1'. Expected '%2', got '%3'.")
							.arg(file).arg(std::string(DEFAULT_UNITS[c])).arg(unit.name()), FUNC_ID);
					ZEP::UnitVector vec;
					vec.m_unit = unit;
					// The values are moved into the vector and back by swapping, which avoids two
					// copies.
					vec.m_data.swap(values);
					vec.convert(expected);
					values.swap(vec.m_data);
				}

				if (c == DIRECT_RADIATION) {
					// The file holds radiation on the horizontal plane, the component normal
					// radiation. Each hour needs its own sun position, so this comes after
					// expansion and after the conversion to the expected unit.
					for (std::size_t k = 0; k < values.size(); ++k) {
						double qNormal;
						solarModel.convertHorizontalToNormalRadiation(timePoints[k], values[k], qNormal);
						values[k] = qNormal;
					}
				}
				m_data[c].swap(values);
			}
			catch (ZEP::Exception & ex) {
				throw ZEP::Exception(ex, ZEP::FormatString("Error importing KVD file '%1'.").arg(file), FUNC_ID);
			}
		}
		updateCheckBits();
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error importing KVD files from climate data directory.", FUNC_ID);
	}
}

} // namespace ARO
