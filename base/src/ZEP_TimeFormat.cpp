/*
 * Parses a time format such as "dd.MM.yyyy" into an alternating list of fields and dividers, then
 * uses that list to read time texts. The constructor builds and checks the list; seconds() and
 * time() both walk it through readFields, which cuts out the characters of a field and has them
 * converted to a number and then to seconds. The two entry points differ in the year: one counts
 * it as seconds, the other keeps it as a number. Reading a day value of 0 changes m_dayZeroBased,
 * so an object carries state from one text to the next.
 */
#include "ZEP_TimeFormat.h"

#include <cctype>
#include <cstring>

namespace ZEP {

namespace {

bool isDigit(char c) {
	return c >= '0' && c <= '9';
}

// strchr also finds the terminating zero of its string, so '\0' has to be excluded separately.
bool isFieldChar(char c) {
	return std::strchr("yMdhms", c) != nullptr && c != '\0';
}

/*! Value of one field from its characters; 0 on failure (with an error text for
	malformed characters, without one for a wrong number of digits).
*/
int valueFromDigitField(const char * text, int length, TimeFormat::FormatEntity entity, std::string & errorText) {
	if (length < 1) {
		errorText = "Time string length wrong.";
		return 0;
	}
	int digits = 0;
	int value = 0;
	bool inDigits = false;
	for (int i = 0; i < length; ++i) {
		char c = text[i];
		if (!inDigits) {
			if (c == '\0') {
				errorText = "End of line inside time string";
				return 0;
			}
			// Characters before the first digit are skipped, but after it only digits may follow:
			// " 7" gives 7, while "7 " is an error.
			if (!isDigit(c))
				continue;
			inDigits = true;
		}
		if (!isDigit(c)) {
			errorText = "digits are not continuously.";
			return 0;
		}
		++digits;
		// more than four digits are refused below; stop accumulating to stay in range
		if (digits <= 4)
			value = value*10 + (c - '0');
	}
	if (digits < 1 || digits > 4)
		return 0;
	// The digit count decides here, not the value: "5" and "05" both pass for a day, month or
	// hour, while FE_YEAR4 takes "2007" but not "07".
	switch (entity) {
		case TimeFormat::FE_YEAR4 :
			if (digits != 4)
				return 0;
			break;
		case TimeFormat::FE_DAY_OF_YEAR :
			if (digits > 3)
				return 0;
			break;
		default :
			if (digits > 2)
				return 0;
	}
	return value;
}

bool isField(TimeFormat::FormatEntity e) {
	return e != TimeFormat::FE_DIVIDER;
}

} // namespace


TimeFormat::TimeFormat(const std::string & format) :
	m_format(format)
{
	if (format.empty()) {
		m_errorText = "Format string is empty";
		m_valid = false;
	}
	else {
		std::size_t pos = 0;
		const std::size_t len = format.size();
		bool haveYear = false;
		while (pos < len && m_valid) {
			char c = format[pos];
			if (isFieldChar(c)) {
				std::size_t start = pos;
				while (pos < len && format[pos] == c)
					++pos;
				// The run length selects the entity: in "dd.MM.yyyy" the runs of 2, 2 and 4
				// letters give FE_DAY, FE_MONTH and FE_YEAR4, with a "." divider between
				// neighbouring fields.
				std::size_t run = pos - start;
				switch (c) {
					case 'M' :
						if (run == 2)
							m_entities.push_back(std::make_pair(FE_MONTH, std::string()));
						else
							m_errorText = "Month string has not two characters.";
						break;
					case 'd' :
						if (run == 3)
							m_entities.push_back(std::make_pair(FE_DAY_OF_YEAR, std::string()));
						else if (run == 2)
							m_entities.push_back(std::make_pair(FE_DAY, std::string()));
						else
							m_errorText = "Day string has neither 2 nor 3 characters.";
						break;
					case 'h' :
						if (run == 2)
							m_entities.push_back(std::make_pair(FE_HOUR, std::string()));
						else
							m_errorText = "Hour string has not two characters.";
						break;
					case 'm' :
						if (run == 2)
							m_entities.push_back(std::make_pair(FE_MINUTE, std::string()));
						else
							m_errorText = "Minute string has not two characters.";
						break;
					case 's' :
						if (run == 2)
							m_entities.push_back(std::make_pair(FE_SECOND, std::string()));
						else
							m_errorText = "Second string has not two characters.";
						break;
					case 'y' :
						if (haveYear)
							m_errorText = "More than one year string";
						else if (run == 4)
							m_entities.push_back(std::make_pair(FE_YEAR4, std::string()));
						else if (run == 2)
							m_entities.push_back(std::make_pair(FE_YEAR2, std::string()));
						else
							m_errorText = "Year string has neither 2 nor 4 characters.";
						haveYear = true;
						break;
				}
				if (!m_errorText.empty())
					m_valid = false;
			}
			else {
				std::size_t start = pos;
				while (pos < len && !isFieldChar(format[pos]))
					++pos;
				m_entities.push_back(std::make_pair(FE_DIVIDER, format.substr(start, pos - start)));
			}
		}
	}

	// check the list
	if (m_entities.empty())
		m_valid = false;
	else if (m_entities.size() == 1 && m_entities[0].first == FE_DIVIDER)
		m_valid = false;
	else {
		// A divider extends to the next field letter, so two dividers cannot meet. The loop
		// therefore catches neighbouring fields such as "ddMM", where readFields would have no
		// divider to mark the border. m_errorText stays empty in this case.
		for (std::size_t i = 1; i < m_entities.size(); ++i) {
			if (isField(m_entities[i-1].first) == isField(m_entities[i].first)) {
				m_valid = false;
				break;
			}
		}
	}
	// With the list emptied, hasYear, hasMonth and hasDay answer false for a rejected format.
	if (!m_valid)
		m_entities.clear();
	else if (m_entities.size() == 2) {
		// a field with a divider before or after it: keep only the field
		if (m_entities[0].first == FE_DIVIDER)
			m_entities.erase(m_entities.begin());
		else
			m_entities.pop_back();
	}
}


bool TimeFormat::hasYear() const {
	for (const auto & e : m_entities)
		if (e.first == FE_YEAR4 || e.first == FE_YEAR2)
			return true;
	return false;
}


bool TimeFormat::hasMonth() const {
	for (const auto & e : m_entities)
		if (e.first == FE_MONTH)
			return true;
	return false;
}


bool TimeFormat::hasDay() const {
	for (const auto & e : m_entities)
		if (e.first == FE_DAY)
			return true;
	return false;
}


double TimeFormat::valueToSeconds(int value, FormatEntity entity, bool leapYear) {
	// Calculated in double, because years in seconds exceed a 32-bit integer: 2007*31536000 is
	// about 6.3e10.
	const double v = value;
	switch (entity) {
		case FE_YEAR4 :
			return v*SECONDS_PER_YEAR;
		case FE_YEAR2 :
			return (v + 2000)*SECONDS_PER_YEAR;
		case FE_MONTH : {
			// only months 2..12 lie inside the month table
			if (value < 2 || value > 12)
				return 0;
			double s = SECONDS_UNTIL_MONTH[value - 1];
			// The leap day lies at the end of February, so it shifts month 3 and later: March then
			// starts after 59 + 1 = 60 days, February still after 31.
			if (value >= 3 && leapYear)
				s += SECONDS_PER_DAY;
			return s;
		}
		case FE_DAY :
		case FE_DAY_OF_YEAR :
			// Day 5 normally stands for 4 full days. Once a 0 has been read it stands for 5, also
			// in later calls on the same object.
			if (value == 0) {
				m_dayZeroBased = true;
				return 0;
			}
			return m_dayZeroBased ? v*SECONDS_PER_DAY : (v - 1)*SECONDS_PER_DAY;
		case FE_HOUR :
			return m_hourZeroBased ? v*3600 : (v - 1)*3600;
		case FE_MINUTE :
			return m_minuteZeroBased ? v*60 : (v - 1)*60;
		case FE_SECOND :
			return m_secondZeroBased ? v : v - 1;
		default :
			return 0;
	}
}


double TimeFormat::secondsFromSingleEntityString(const char * text, int length, FormatEntity entity,
												 std::string & errorText, bool leapYear)
{
	int value = valueFromDigitField(text, length, entity, errorText);
	// valueToSeconds gives 0 for a month above 12, the same as for January, so the error text is
	// what tells the two apart.
	if (entity == FE_MONTH && value > 12 && errorText.empty())
		errorText = "Invalid month value.";
	return valueToSeconds(value, entity, leapYear);
}


bool TimeFormat::readFields(const std::string & value, std::string & errorText, bool leapYear,
							bool yearAsValue, int & year, double & sum)
{
	const std::size_t len = value.size();
	std::size_t pos = 0;
	while (pos < len && std::isspace(static_cast<unsigned char>(value[pos])))
		++pos;

	// reads one field from [first, first+n)
	auto readField = [&](FormatEntity e, std::size_t first, std::size_t n) -> bool {
		const char * text = value.c_str() + first;
		int length = static_cast<int>(n);
		// The year is kept out of the sum here; "07" in a two-digit field gives year 2007 and adds
		// no seconds.
		if (yearAsValue && (e == FE_YEAR4 || e == FE_YEAR2)) {
			int v = valueFromDigitField(text, length, e, errorText);
			year = (e == FE_YEAR2) ? v + 2000 : v;
		}
		else
			sum += secondsFromSingleEntityString(text, length, e, errorText, leapYear);
		return errorText.empty();
	};

	std::size_t first = 0;
	// A leading divider is not compared with the text; everything up to the first digit is
	// skipped.
	if (m_entities[0].first == FE_DIVIDER) {
		while (pos < len && !isDigit(value[pos]))
			++pos;
		first = 1;
	}
	// Fields and dividers alternate, so a step of 2 goes from field to field. With "dd.MM.yyyy"
	// and "05.03.2007" the dividers are found at 2 and 5, and the fields start at 0, 3 and 6.
	for (std::size_t i = first; i < m_entities.size(); i += 2) {
		FormatEntity e = m_entities[i].first;
		if (i + 1 < m_entities.size()) {
			const std::string & divider = m_entities[i+1].second;
			// Only the first character of the divider is searched for; its full length is then
			// skipped without comparing the rest.
			std::size_t found = value.find(divider[0], pos);
			if (found == std::string::npos) {
				errorText = "Divider not found";
				return false;
			}
			if (!readField(e, pos, found - pos))
				return false;
			pos = found + divider.size();
			// The text may end inside a longer divider. Without the limit, len - pos would wrap
			// around to a huge length.
			if (pos > len)
				pos = len;
		}
		else {
			if (!readField(e, pos, len - pos))
				return false;
		}
	}
	return true;
}


double TimeFormat::seconds(const std::string & value, std::string & errorText, bool leapYear) {
	errorText.clear();
	if (!m_valid) {
		errorText = "Time format string not valid";
		return 0;
	}
	// Only fills the parameter list; with yearAsValue false, readFields does not write to it.
	int year = INVALID_YEAR;
	double sum = 0;
	if (!readFields(value, errorText, leapYear, false, year, sum))
		return 0;
	return sum;
}


Time TimeFormat::time(const std::string & value, std::string & errorText, bool leapYear) {
	errorText.clear();
	if (!m_valid) {
		errorText = "Time format string not valid";
		return Time();
	}
	// Stays in the result when the format has no year field: "hh:mm" with "01:30" gives 5400
	// seconds, but isValid() is false.
	int year = INVALID_YEAR;
	double sum = 0;
	if (m_entities.size() == 1) {
		// a single field: the result is built even when reading failed
		readFields(value, errorText, leapYear, true, year, sum);
		Time t;
		t.m_year = year;
		t.m_secondsOfYear = sum;
		return t;
	}
	if (!readFields(value, errorText, leapYear, true, year, sum))
		return Time();
	Time t;
	t.set(year, sum);
	return t;
}

} // namespace ZEP
