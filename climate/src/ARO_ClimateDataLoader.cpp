/*
 * Holds the climate series of one location, moves them to and from a binary file and interpolates
 * them at a given time. A reader fills the public members, then updateCheckBits rates m_data and
 * refreshes the cyclic cache. setTime turns a time into two neighbouring indexes and a weight and
 * leaves the results in m_currentData. An empty m_timePoints means 8760 hourly values that repeat
 * yearly; otherwise value and time point share an index, and the cyclic check decides whether time
 * wraps or counts on from m_startYear. The binary reader and writer depend on the same layout and
 * must change together.
 */
#include "ARO_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_InputOutput.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

namespace ARO {

namespace {

// Stored in m_firstProblemIndex for "none found"; 0 could not serve, as it is a real position.
const unsigned int NO_INDEX = 4294967295u;

// seconds of a 365-day year
const double SECONDS_PER_YEAR = 31536000.0;

// valid ranges (bounds included) of the components
const double VALID_MIN[ClimateDataLoader::NUM_COMPONENTS] = { -100, 0, 0, 0, 0, 0, 0, 0, 0 };
const double VALID_MAX[ClimateDataLoader::NUM_COMPONENTS] = { 100, 100, 1500, 1500, 360, 120, 1500, 200000, 100 };

// used by setTime in place of missing values
const double REPLACEMENT_VALUE[ClimateDataLoader::NUM_COMPONENTS] = { 20, 80, 0, 0, 0, 0, 0, 101325, 0 };

// radiation and rain are hourly sums, described at mid-hour; all others at the end of the hour
const bool MID_HOUR[ClimateDataLoader::NUM_COMPONENTS] = { false, false, true, true, false, false, false, false, true };

const unsigned int HOURS_PER_YEAR = 8760;

// binary format limits
const unsigned int MAX_HEADER_TEXT_LENGTH = 2000;
const unsigned int MAX_VECTOR_LENGTH = 10000000;
// Must equal the number of header strings written by writeClimateDataZEP. The reader takes as many
// strings as the file announces, so a wrong count would shift the vectors that follow.
const unsigned int HEADER_ENTRY_COUNT = 10;

/*! Same result as truncating to int and comparing with DATA_NOT_VALID, without
	the undefined conversion of huge or NaN values. */
inline bool isMissing(double x) {
	// NaN fails both comparisons and so is not missing; updateCheckBits reports it as out of range
	// instead.
	return x > DATA_NOT_VALID - 1 && x <= DATA_NOT_VALID;
}

/*! 0 when the time points can be used cyclically, otherwise the number of the failed rule. */
int cyclicCheckCode(const std::vector<double> & tp) {
	// The size test must come first, as front() and back() are undefined on an empty vector.
	if (tp.size() < 2)
		return 1;
	// Strictly greater: a series ending exactly at 365 d passes, provided that it does not also
	// start at 0.
	if (tp.back() > SECONDS_PER_YEAR)
		return 2;
	// In a yearly cycle 0 d and 365 d are the same instant, so two points there could give it two
	// different values.
	if (tp.front() == 0 && tp.back() == SECONDS_PER_YEAR)
		return 3;
	return 0;
}

const char * cyclicCheckMessage(int code) {
	switch (code) {
		case 1 : return "Missing data, at least two time points are required.";
		case 2 : return "Time points must not exceed 365 d for cyclic use.";
		case 3 : return "Must not have time point 0 d and 365 d for cyclic use.";
		default: return "";
	}
}

/*! Reduces a time into [0, one year). */
inline double reduceToYear(double t) {
	// 365 d becomes 0 and 366 d becomes 1 d, while smaller times pass unchanged. For hourly data
	// setTime lifts negative times before it calls this.
	if (t >= SECONDS_PER_YEAR)
		t = std::fmod(t, SECONDS_PER_YEAR);
	return t;
}


// --- binary I/O ---

std::uint32_t readUInt32(std::istream & in) {
	// Starting from zeros gives a defined result when the stream ends early; callers have to test
	// the stream state to notice that.
	unsigned char b[4] = { 0, 0, 0, 0 };
	in.read(reinterpret_cast<char *>(b), 4);
	// Lowest byte first, whatever the byte order of the machine: the bytes 1, 2, 0, 0 give 1 + 2 *
	// 256 = 513. The casts come before the shifts, because a byte promoted to signed int could
	// overflow when shifted by 24.
	return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
		   (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void writeUInt32(std::ostream & out, std::uint32_t v) {
	const unsigned char b[4] = {
		static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF),
		static_cast<unsigned char>((v >> 16) & 0xFF), static_cast<unsigned char>((v >> 24) & 0xFF)
	};
	out.write(reinterpret_cast<const char *>(b), 4);
}

void writeDoubleVector(std::ostream & out, const std::vector<double> & v) {
	// The count is written byte by byte, the values as they lie in memory. An empty vector is just
	// the count 0, which is how annual data without time points are stored.
	writeUInt32(out, static_cast<std::uint32_t>(v.size()));
	if (!v.empty())
		out.write(reinterpret_cast<const char *>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(double)));
}

/*! Bytes between the read position and the end of the stream, -1 when the stream cannot tell. */
long long remainingBytes(std::istream & in) {
	if (!in)
		return -1;
	const std::streampos pos = in.tellg();
	if (pos == std::streampos(-1))
		return -1;
	in.seekg(0, std::ios_base::end);
	const std::streampos end = in.tellg();
	in.seekg(pos);
	if (end == std::streampos(-1) || !in) {
		// A failed seek sets the fail bit, which would also block the seek back and the reads that
		// follow, so it is cleared first.
		in.clear();
		in.seekg(pos);
		return -1;
	}
	return static_cast<long long>(end - pos);
}

} // namespace


// --- construction and data preparation ---

ClimateDataLoader::ClimateDataLoader() :
	m_longitude(0),
	m_latitude(0),
	m_elevation(0),
	m_timeZone(0),
	m_startYear(2007)
{
	for (unsigned int i = 0; i < NUM_COMPONENTS; ++i) {
		m_currentData[i] = 0;
		// The same rating that updateCheckBits gives to an empty vector, since no data are loaded
		// yet.
		m_checkBits[i] = 1;
		m_firstProblemIndex[i] = std::make_pair(0u, 0u);
	}
	m_currentData[0] = 5;
	m_currentData[1] = 10;
}


void ClimateDataLoader::initDataWithDefault() {
	const std::size_t n = m_timePoints.empty() ? HOURS_PER_YEAR : m_timePoints.size();
	for (unsigned int i = 0; i < NUM_COMPONENTS; ++i)
		m_data[i].assign(n, DATA_NOT_VALID);
	m_cloudIndex.assign(n, DATA_NOT_VALID);
}


void ClimateDataLoader::updateCheckBits() {
	for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
		m_checkBits[c] = 0;
		m_firstProblemIndex[c] = std::make_pair(NO_INDEX, NO_INDEX);
	}
	for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
		const std::vector<double> & v = m_data[c];
		if (v.empty()) {
			// An empty component gets bit 1 alone, and both of its problem indexes stay at
			// NO_INDEX.
			m_checkBits[c] = 1;
			continue;
		}
		std::size_t missingCount = 0;
		std::size_t zeroCount = 0;
		std::size_t outOfRangeCount = 0;
		for (std::size_t i = 0; i < v.size(); ++i) {
			const double x = v[i];
			if (isMissing(x)) {
				if (missingCount == 0)
					m_firstProblemIndex[c].first = static_cast<unsigned int>(i);
				++missingCount;
				// A missing value is left out of the zero and range counts, so the placeholder is
				// not reported as out of range as well.
				continue;
			}
			if (x >= -0.001 && x <= 0.001)
				++zeroCount;
			// Written as a negation so that NaN, for which both comparisons are false, counts as
			// out of range.
			if (!(x >= VALID_MIN[c] && x <= VALID_MAX[c])) {
				if (outOfRangeCount == 0)
					m_firstProblemIndex[c].second = static_cast<unsigned int>(i);
				++outOfRangeCount;
			}
		}
		// A component of nothing but zeros is rated like one that is absent. The bits add up: 8760
		// missing values give 1 + 2 = 3, while 8760 zeros of rain give 1.
		if (missingCount == v.size() || zeroCount == v.size())
			m_checkBits[c] = 1;
		if (missingCount != 0)
			m_checkBits[c] += 2;
		if (outOfRangeCount != 0)
			m_checkBits[c] += 4;
	}
	updateCyclicCache();
}


bool ClimateDataLoader::hasValidCloudIndexData() const {
	if (m_cloudIndex.size() != HOURS_PER_YEAR)
		return false;
	for (double c : m_cloudIndex) {
		// The negated range test also rejects NaN. One bad hour is enough to make the whole cloud
		// index unusable.
		if (c == DATA_NOT_VALID || !(c >= 0 && c <= 8))
			return false;
	}
	return true;
}


bool ClimateDataLoader::hasValidTimePoints(std::string * message) const {
	for (std::size_t i = 1; i < m_timePoints.size(); ++i) {
		// Equal neighbours pass, smaller ones and NaN do not. For the points 0, 10, 5 the loop
		// stops at i = 2, and the message names position 2 and the preceding value 10.
		if (!(m_timePoints[i] >= m_timePoints[i - 1])) {
			if (message != nullptr) {
				char buf[64];
				std::snprintf(buf, sizeof(buf), "%f", m_timePoints[i - 1]);
				*message = "Error at position " + std::to_string(i) + "  at data point " + buf;
			}
			return false;
		}
	}
	return true;
}


void ClimateDataLoader::updateCyclicCache() const {
	m_cyclicValid = (cyclicCheckCode(m_timePoints) == 0);
	// cyclicCheckCode looks at nothing but the number, the first and the last time point.
	// Remembering these three is therefore enough for setTime to tell whether the cached result
	// still applies. A new rule that reads other points would need a wider key.
	m_cyclicCount = m_timePoints.size();
	m_cyclicFirst = m_timePoints.empty() ? 0 : m_timePoints.front();
	m_cyclicLast = m_timePoints.empty() ? 0 : m_timePoints.back();
}


// --- time ---

void ClimateDataLoader::setTime(int year, double t) {
	const char * const FUNC_ID = "[ClimateDataLoader::setTime]";

	// index pairs and weights of hour-end and mid-hour components (for time points only the first set is used)
	std::size_t i1 = 0, i2 = 0;
	std::size_t j1 = 0, j2 = 0;
	double w = 1;
	double wMid = 1;
	double g;
	std::size_t expectedSize;

	if (m_timePoints.empty()) {
		expectedSize = HOURS_PER_YEAR;
		if (!std::isfinite(t))
			t = 0;
		else if (t < 0) {
			// before the start of the year: take the same time of the year before
			t = std::fmod(t, SECONDS_PER_YEAR) + SECONDS_PER_YEAR;
			// For a tiny negative t the sum above can round up to exactly one year, which is the
			// same instant as 0.
			if (t >= SECONDS_PER_YEAR)
				t = 0;
		}
		t = reduceToYear(t);

		// hour end: value k holds at (k + 1) h, the value at time 0 is the last of the year
		if (t < 3600) {
			// The first hour lies between the last value of the year and value 0. At t = 900 s w
			// is 0.75, so value 8759 counts for three quarters.
			i1 = 8759;
			i2 = 0;
			w = 1 - t / 3600;
		}
		else {
			std::size_t h = static_cast<std::size_t>(std::floor(t / 3600));
			// Protects the index in case the division rounds up to 8760 just below the end of the
			// year.
			if (h > 8759)
				h = 8759;
			// At t = 5400 s h is 1, so value 0 (1 h) and value 1 (2 h) are mixed with w = 0.5.
			i1 = h - 1;
			i2 = h;
			w = 1 - (t - 3600.0 * h) / 3600;
		}

		// mid-hour: value k holds at (k + 0.5) h
		const double m = (t >= 31534200) ? t - SECONDS_PER_YEAR : t;
		// The half hours on both sides of New Year share one segment, from value 8759 at -0.5 h to
		// value 0 at 0.5 h. The last half hour enters with negative m: 900 s before the end of the
		// year m is -900 and wMid is 0.75. At m = 0 both values count half.
		if (m < 1800) {
			j1 = 8759;
			j2 = 0;
			wMid = 1 - (m + 1800) / 3600;
		}
		else {
			std::size_t k = static_cast<std::size_t>(std::floor((t - 1800) / 3600));
			// Keeps k + 1 within the 8760 values should the division round up.
			if (k > 8758)
				k = 8758;
			j1 = k;
			j2 = k + 1;
			wMid = 1 - (t - 1800 - 3600.0 * k) / 3600;
		}
		g = t;
	}
	else {
		const std::vector<double> & tp = m_timePoints;
		expectedSize = tp.size();
		// The indexes found below are applied to the data vectors, so a length differing from that
		// of the time points is an error. Only the first component is tested here; in the loop
		// below, others of a different length get their replacement value.
		if (tp.size() != m_data[0].size())
			throw ZEP::Exception("Mismatching sizes of time points vector and data vectors.", FUNC_ID);

		// m_timePoints is public and can change without notice, so the cached result is checked
		// against the current vector before use.
		if (tp.size() != m_cyclicCount || tp.front() != m_cyclicFirst || tp.back() != m_cyclicLast)
			updateCyclicCache();

		if (m_cyclicValid) {
			g = reduceToYear(t);
		}
		else {
			// Time runs on from the start of m_startYear in years of 365 days. With a start year
			// of 2007, hour 1 of 2008 is 31536000 + 3600 = 31539600 s.
			g = (year - m_startYear) * SECONDS_PER_YEAR + t;
			if (!(g >= tp.front() && g <= tp.back()))
				throw ZEP::Exception(ZEP::FormatString("Time point out of range of time points vector (%1;%2), "
					"data available for interval %3 - %4, start year of simulation %5, start year of climate data %6.")
					.arg(year).arg(ZEP::Time::format_time_difference(t))
					.arg(ZEP::Time::format_time_difference(tp.front()))
					.arg(ZEP::Time::format_time_difference(tp.back()))
					.arg(year).arg(m_startYear), FUNC_ID);
		}

		// Finds the first time point not before g. Binary search needs ascending points, which
		// hasValidTimePoints can confirm beforehand; setTime does not test it.
		const std::vector<double>::const_iterator it = std::lower_bound(tp.begin(), tp.end(), g);
		if (it == tp.begin()) {
			i1 = i2 = 0;
			w = 1;
		}
		else if (it == tp.end()) {
			i1 = i2 = tp.size() - 1;
			w = 1;
		}
		else {
			const std::size_t n = static_cast<std::size_t>(it - tp.begin());
			i1 = n - 1;
			i2 = n;
			// Here tp[n - 1] < g <= tp[n], so the divisor is positive even when the series holds
			// duplicate time points. For points at 0 and 100 s and g = 25 s, w is 0.75.
			w = 1 - (g - tp[n - 1]) / (tp[n] - tp[n - 1]);
		}
		j1 = i1;
		j2 = i2;
		wMid = w;
	}

	for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
		// A spline takes precedence over m_data and is evaluated at g, the time already reduced to
		// the year or counted from the start year.
		if (m_componentSplines[c].size() != 0) {
			m_currentData[c] = m_componentSplines[c].value(g);
			continue;
		}
		const std::vector<double> & v = m_data[c];
		// a component without (complete) data counts as missing
		if (v.size() != expectedSize) {
			m_currentData[c] = REPLACEMENT_VALUE[c];
			continue;
		}
		double val;
		if (MID_HOUR[c])
			val = wMid * v[j1] + (1 - wMid) * v[j2];
		else
			val = w * v[i1] + (1 - w) * v[i2];
		m_currentData[c] = isMissing(val) ? REPLACEMENT_VALUE[c] : val;
	}
}


// --- static helpers ---

bool ClimateDataLoader::checkForValidCyclicData(const std::vector<double> & timePoints, std::string & message) {
	const int code = cyclicCheckCode(timePoints);
	if (code != 0) {
		message = cyclicCheckMessage(code);
		return false;
	}
	return true;
}


void ClimateDataLoader::checkForValidCyclicData(const std::vector<double> & timePoints) {
	const int code = cyclicCheckCode(timePoints);
	if (code != 0)
		throw ZEP::Exception(cyclicCheckMessage(code), "[ClimateDataLoader::checkForValidCyclicData]");
}


double ClimateDataLoader::interpolateCyclicData(const ZEP::LinearSpline & spline, double t) {
	const std::vector<double> & x = spline.x();
	const std::vector<double> & y = spline.y();
	if (x.empty())
		return 0;
	const double xFirst = x.front();
	const double xLast = x.back();
	if (t >= xFirst && t <= xLast)
		return spline.value(t);
	// segment from the last point, moved back one year, to the first point
	const double xPrev = xLast - SECONDS_PER_YEAR;
	// With points from 10 d to 355 d, the last one moves to -10 d and span is 20 d. At t = 0 d w
	// is 0.5, the mean of the last and the first value.
	const double span = xFirst - xPrev;
	// The points already cover a full year or more, so no gap is left to interpolate over and the
	// division must be avoided.
	if (span <= 0)
		return y.front();
	const double w = (t - xPrev) / span;
	return w * y.front() + (1 - w) * y.back();
}


ClimateDataLoader::ClimateComponents ClimateDataLoader::componentTypeFromQuantity(const std::string & quantity) {
	// The row number is cast to ClimateComponents, so the rows must keep the order of the enum.
	// The null entry marks a missing third spelling and is tested before the comparison, as a
	// std::string must not be compared with a null pointer.
	static const char * const NAMES[NUM_COMPONENTS][3] = {
		{ "Temperature", "TEMPER", "Temper" },
		{ "RelativeHumidity", "RELHUM", "RelHum" },
		{ "SWRadiationDirect", "DIRRAD", "DirRad" },
		{ "SWRadiationDiffuse", "DIFRAD", "DifRad" },
		{ "WindDirection", "WINDDIR", "WindDir" },
		{ "WindVelocity", "WINDVEL", "WindVel" },
		{ "LWRadiationSkyEmission", "SKYEMISS", "SkyRad" },
		{ "GasPressure", "GASPRESS", nullptr },
		{ "RainFluxHorizontal", "HORRAIN", "VertRain" }
	};
	for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
		for (unsigned int j = 0; j < 3; ++j) {
			if (NAMES[c][j] != nullptr && quantity == NAMES[c][j])
				return static_cast<ClimateComponents>(c);
		}
	}
	return NUM_COMPONENTS;
}


std::string ClimateDataLoader::composeErrorText(ReadFunctionReturnValues code, const ZEP::Path & path,
	const std::string & detail)
{
	// Except for the file that cannot be opened, detail is inserted as the line number; path is
	// used in that one case only.
	switch (code) {
		case READ_CANNOT_OPEN_FILE :
			return ZEP::FormatString("Cannot open file '%1'.").arg(path).str();
		case READ_BAD_HEADER :
			return ZEP::FormatString("Bad header format in line %1").arg(detail).str();
		case READ_INVALID_TIME_POINT :
			return ZEP::FormatString("Invalid time point (non monotonic increasing or duplicate time point in line %1")
				.arg(detail).str();
		case READ_INVALID_LINE_FORMAT :
			return ZEP::FormatString("Invalid format of line %1").arg(detail).str();
		default :
			return ZEP::FormatString("Unknown error in line %1\n(ARO developers should add error text here!)")
				.arg(detail).str();
	}
}


// --- reading by extension ---

void ClimateDataLoader::readClimateData(const ZEP::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateData]";
	try {
		const std::string ext = path.extension();
		if (ZEP::string_nocase_compare(ext, "epw"))
			readClimateDataEPW(path, headerOnly);
		else if (ZEP::string_nocase_compare(ext, "kvb"))
			readClimateDataZEP(path, headerOnly);
		else if (ZEP::string_nocase_compare(ext, "wac"))
			readClimateDataWAC(path, headerOnly);
		else if (ZEP::string_nocase_compare(ext, "dat"))
			readClimateDataBBSRDat(path, headerOnly);
		else
			throw ZEP::Exception("Unknown/unsupported climate data file format.", FUNC_ID);
	}
	catch (ZEP::Exception & ex) {
		// Wraps errors of the chosen reader and the unknown extension above alike, so callers get
		// one common outer message.
		throw ZEP::Exception(ex, "Error reading climate data file.", FUNC_ID);
	}
}


// --- binary climate format ---

void ClimateDataLoader::readClimateDataZEP(std::istream & in, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataZEP]";

	if (static_cast<int>(readUInt32(in)) != MAGIC_FIRST_NUMBER)
		throw ZEP::Exception("Wrong first magic number!", FUNC_ID);
	if (static_cast<int>(readUInt32(in)) != MAGIC_SECOND_NUMBER)
		throw ZEP::Exception("Wrong second magic number!", FUNC_ID);
	const std::uint32_t version = readUInt32(in);
	// The low byte is the major version and must match. The minor version in the next byte is not
	// compared, so files that differ only in it are accepted. The stream state is tested here too,
	// because a short read yields zeros.
	if (!in || (version & 0xFF) != static_cast<std::uint32_t>(MAJOR_VERSION_NUMBER))
		throw ZEP::Exception("Unsupported file version.", FUNC_ID);
	readUInt32(in); // reserved
	const std::uint32_t headerCount = readUInt32(in);
	if (!in)
		throw ZEP::Exception("Error reading from input stream! Unexpected end of file in the header.", FUNC_ID);

	// every entry needs at least its 4-byte length, so a damaged count is reported as such
	const long long remaining = remainingBytes(in);
	if (remaining >= 0 && static_cast<long long>(headerCount) * 4 > remaining)
		throw ZEP::Exception(ZEP::FormatString("Error reading from input stream! The header announces %1 entries, "
			"but only %2 bytes remain in the file.").arg(static_cast<unsigned int>(headerCount))
			.arg(static_cast<unsigned long>(remaining)), FUNC_ID);

	std::vector<std::string> tokens;
	std::string entry;
	for (std::uint32_t i = 0; i < headerCount; ++i) {
		ZEP::read_string_binary(in, entry, MAX_HEADER_TEXT_LENGTH);
		// Empty tokens are kept so that an entry without a value, such as "CITY=", still splits
		// into two tokens and is accepted.
		ZEP::explode(entry, tokens, "=", ZEP::EF_TRIM_TOKENS | ZEP::EF_KEEP_EMPTY_TOKENS);

		std::string key;
		std::string value;
		if (tokens.size() == 1) {
			if (tokens[0] != "COMMENT")
				throw ZEP::Exception("Invalid key-value format.", FUNC_ID);
			key = tokens[0];
		}
		else if (tokens.size() == 2) {
			key = tokens[0];
			value = tokens[1];
		}
		else if (tokens.size() > 2 && tokens[0] == "COMMENT") {
			key = tokens[0];
			value = tokens[1];
			// A comment may itself contain "=", so its pieces are joined again: "COMMENT=a=b"
			// gives the value "a=b". With other keys a second "=" is an error.
			for (std::size_t j = 2; j < tokens.size(); ++j) {
				if (!tokens[j].empty())
					value += "=" + tokens[j];
			}
		}
		else
			throw ZEP::Exception("Invalid key-value format.", FUNC_ID);

		// Unknown keys are ignored, and a key absent from the file leaves its member as it was
		// before the call.
		if (key == "COUNTRY")
			m_country = value;
		else if (key == "CITY")
			m_city = value;
		else if (key == "WMO")
			m_wmoCode = value;
		else if (key == "SOURCE")
			m_source = value;
		else if (key == "COMMENT")
			m_comment = value;
		else if (key == "TIMEZONE") {
			const double tz = ZEP::string2val<double>(value);
			// Must precede the cast, as converting a double outside the range of int is undefined;
			// the negated form also stops NaN.
			if (!(tz > -1000 && tz < 1000))
				throw ZEP::Exception(ZEP::FormatString("Invalid time zone '%1'.").arg(value), FUNC_ID);
			m_timeZone = static_cast<int>(tz);
		}
		else if (key == "LATITUDE")
			m_latitude = ZEP::string2val<double>(value);
		else if (key == "LONGITUDE")
			m_longitude = ZEP::string2val<double>(value);
		else if (key == "STARTYEAR")
			m_startYear = ZEP::string2val<int>(value);
		else if (key == "ELEVATION")
			// read as a number with decimals; older files hold integers, which read the same
			m_elevation = ZEP::string2val<double>(value);
	}

	if (m_city.empty()) {
		ZEP::ZEP_Message("Missing CITY name.", ZEP::MT_WARNING, FUNC_ID, -1);
		m_city = "---";
	}

	// The location members are set by now, while the series, time points and check bits still hold
	// their earlier state.
	if (headerOnly)
		return;

	// This format carries no cloud index, and one from an earlier file would not belong to the new
	// data.
	m_cloudIndex.clear();

	// the binary helper checks every count against the rest of the stream before it allocates
	for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
		ZEP::read_vector_binary(in, m_data[c], MAX_VECTOR_LENGTH);
		if (c > 0 && m_data[c].size() != m_data[0].size())
			throw ZEP::Exception(ZEP::FormatString("Error reading data file, data vector #%1 has length %2, but "
				"should have length %3 as all previous vectors.").arg(c)
				.arg(static_cast<unsigned long>(m_data[c].size()))
				.arg(static_cast<unsigned long>(m_data[0].size())), FUNC_ID);
	}
	// Comes last, as in the writer. A count of 0 leaves the vector empty and so marks the data as
	// annual hourly values.
	ZEP::read_vector_binary(in, m_timePoints, MAX_VECTOR_LENGTH);

	updateCheckBits();
}


void ClimateDataLoader::readClimateDataZEP(const ZEP::Path & path, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataZEP]";
	std::ifstream in;
	if (!ZEP::open_ifstream(in, path, std::ios_base::binary))
		throw ZEP::Exception(ZEP::FormatString("Climate data file '%1' does not exist or is not accessible.").arg(path),
							 FUNC_ID);
	try {
		readClimateDataZEP(in, headerOnly);
	}
	catch (ZEP::Exception & ex) {
		// the stream reader knows no file name
		throw ZEP::Exception(ex, ZEP::FormatString("Error reading binary climate data file '%1'.").arg(path), FUNC_ID);
	}
}


void ClimateDataLoader::writeClimateDataZEP(const ZEP::Path & path, int * errorNumber) const {
	const char * const FUNC_ID = "[ClimateDataLoader::writeClimateDataZEP]";

	// the whole file in memory, then one checked write beside the target and a rename
	std::ostringstream out(std::ios_base::binary);
	writeUInt32(out, static_cast<std::uint32_t>(MAGIC_FIRST_NUMBER));
	writeUInt32(out, static_cast<std::uint32_t>(MAGIC_SECOND_NUMBER));
	// The minor version goes into the second byte, the major into the lowest, where the reader
	// looks for it: minor 2 and major 3 would give 2 * 256 + 3 = 515.
	writeUInt32(out, static_cast<std::uint32_t>((MINOR_VERSION_NUMBER << 8) | MAJOR_VERSION_NUMBER));
	writeUInt32(out, 0);
	writeUInt32(out, HEADER_ENTRY_COUNT);

	ZEP::write_string_binary(out, "COUNTRY=" + m_country);
	ZEP::write_string_binary(out, "CITY=" + m_city);
	ZEP::write_string_binary(out, "WMO=" + m_wmoCode);
	ZEP::write_string_binary(out, "SOURCE=" + m_source);
	ZEP::write_string_binary(out, "TIMEZONE=" + ZEP::val2string<int>(m_timeZone));
	ZEP::write_string_binary(out, "LATITUDE=" + ZEP::val2string<double>(m_latitude));
	ZEP::write_string_binary(out, "LONGITUDE=" + ZEP::val2string<double>(m_longitude));
	ZEP::write_string_binary(out, "STARTYEAR=" + ZEP::val2string<int>(m_startYear));
	ZEP::write_string_binary(out, "ELEVATION=" + ZEP::val2string<double>(m_elevation));
	ZEP::write_string_binary(out, "COMMENT=" + m_comment);

	// The vectors carry no names, so their position alone tells the reader which component they
	// belong to.
	for (unsigned int c = 0; c < NUM_COMPONENTS; ++c)
		writeDoubleVector(out, m_data[c]);
	writeDoubleVector(out, m_timePoints);

	int error = 0;
	ZEP::write_string_to_file(path.str(), out.str(), &error);
	// Set before the exception is thrown, so the caller finds the error code in either case.
	if (errorNumber != nullptr)
		*errorNumber = error;
	if (error != 0)
		throw ZEP::Exception(ZEP::FormatString("Error writing climate data file '%1': %2.")
							 .arg(path).arg(std::strerror(error)), FUNC_ID);
}

} // namespace ARO
