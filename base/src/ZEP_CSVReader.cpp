/*
 * Turns a caption line and the numeric rows below it into stored rows or into one handler call per
 * row. read() opens a file and passes the stream to parse(), which stores rows by way of
 * parseRows() unless only the header is wanted. parseRows() starts with parseHeader(), because the
 * number of captions fixes the width each row must have. m_separator has to be set before parsing;
 * haveTabSeparationChar() only reports the flavour and changes no object. Errors travel as
 * exceptions, and the file and text variants wrap them with context.
 */
#include "ZEP_CSVReader.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "ZEP_Exception.h"
#include "ZEP_FileUtils.h"
#include "ZEP_FormatString.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

// A separator is accepted when both lines split into the same number of parts and that number is
// above one. Tab is tried first; the lines "a,b" and "1,2" have no tab, so they fall through to
// the comma test with 2 and 2 parts.
bool CSVReader::haveTabSeparationChar(const Path & filename) {
	const char * const FUNC_ID = "[CSVReader::haveTabSeparationChar]";
	std::ifstream in;
	if (!open_ifstream(in, filename))
		throw Exception("File doesn't exist or cannot open/access file.", FUNC_ID);
	std::string line1, line2;
	if (!std::getline(in, line1) || !std::getline(in, line2))
		throw Exception("Error reading first two lines of data file.", FUNC_ID);

	std::vector<std::string> tokens1, tokens2;
	std::size_t n1 = explode(line1, tokens1, "\t", 0);
	std::size_t n2 = explode(line2, tokens2, "\t", 0);
	if (n1 > 1 && n1 == n2)
		return true;
	n1 = explode(line1, tokens1, ",", EF_USE_QUOTES);
	n2 = explode(line2, tokens2, ",", EF_USE_QUOTES);
	if (n1 > 1 && n1 == n2)
		return false;
	throw Exception("Unable to determine csv flavour - inconsistent delimiters or missing/wrong quotation characters (or only one column?).", FUNC_ID);
}


void CSVReader::read(const Path & filename, bool headerOnly, bool extractUnits, bool tolerateMissingValues) {
	const char * const FUNC_ID = "[CSVReader::read]";
	try {
		std::ifstream in;
		if (!open_ifstream(in, filename))
			throw Exception("File doesn't exist or cannot open/access file.", FUNC_ID);
		parse(in, headerOnly, extractUnits, tolerateMissingValues);
	}
	catch (Exception & ex) {
		// Adds the file name, which the stream-based parser doesn't know.
		throw Exception(ex, FormatString("Error reading file '%1'.").arg(filename), FUNC_ID);
	}
}


void CSVReader::parse(std::istream & in, bool headerOnly, bool extractUnits, bool tolerateMissingValues) {
	if (headerOnly) {
		parseHeader(in, extractUnits, tolerateMissingValues);
		return;
	}
	// rows read before an error stay in m_rows
	parseRows(in, extractUnits, [this](const std::vector<double> & values, unsigned int) {
		// Stores a copy, since parseRows() overwrites the same vector for the next row.
		m_rows.push_back(values);
	}, tolerateMissingValues);
}


void CSVReader::parse(const std::string & data, bool headerOnly, bool extractUnits, bool tolerateMissingValues) {
	std::istringstream in(data);
	try {
		parse(in, headerOnly, extractUnits, tolerateMissingValues);
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error parsing data.", "[CSVReader::parse]");
	}
}


void CSVReader::parseHeader(std::istream & in, bool extractUnits, bool tolerateMissingValues) {
	// parseRows() builds the same flags for the rows. Both must agree, or a line with empty fields
	// would be counted differently from the captions.
	const int flags = EF_USE_QUOTES | (tolerateMissingValues ? EF_KEEP_EMPTY_TOKENS : 0);
	const std::string trimChars(" \t\r\"");
	std::string line;
	std::getline(in, line);
	explode(line, m_columnCaptions, std::string(1, m_separator), flags);
	m_columnCount = static_cast<unsigned int>(m_columnCaptions.size());
	// Clearing the results of an earlier parse lets one reader object be used again.
	m_rowCount = 0;
	m_columnUnits.clear();
	m_rows.clear();

	if (extractUnits) {
		for (std::string & caption : m_columnCaptions) {
			std::size_t lb = caption.rfind('[');
			std::size_t rb = caption.rfind(']');
			// A missing closing bracket is accepted, a closing one before the opening one is not.
			// For "Power [kW]" the brackets are at 6 and 9, so substr(7, 2) gives "kW" and the
			// caption becomes "Power"; "Power [kW" gives the same. A caption without a unit gets
			// an empty entry, which keeps both lists aligned by index.
			if (lb != std::string::npos && (rb == std::string::npos || rb > lb)) {
				std::size_t end = (rb == std::string::npos) ? caption.size() : rb;
				m_columnUnits.push_back(caption.substr(lb + 1, end - lb - 1));
				caption = trim_copy(caption.substr(0, lb), trimChars);
			}
			else
				m_columnUnits.push_back(std::string());
		}
	}
}


void CSVReader::parseRows(std::istream & in, bool extractUnits, const RowHandler & handler, bool tolerateMissingValues) {
	const char * const FUNC_ID = "[CSVReader::parse]";
	parseHeader(in, extractUnits, tolerateMissingValues);
	const int flags = EF_USE_QUOTES | (tolerateMissingValues ? EF_KEEP_EMPTY_TOKENS : 0);
	const std::string sep(1, m_separator);
	const std::string trimChars(" \t\r\"");

	std::string line;
	std::vector<std::string> fields;
	// One buffer serves all rows, so a handler that needs the values later must copy them.
	std::vector<double> row(m_columnCount);
	unsigned int lineNumber = 0;
	int rowCount = 0;
	while (std::getline(in, line)) {
		// Counted before the blank-line test, so skipped lines keep the numbers in messages in
		// step with the file. The first line below the captions is 1.
		++lineNumber;
		// Tabs count as blank here, so a line of nothing but tabs is skipped even when missing
		// values are tolerated.
		if (line.find_first_not_of("\n\r\t ") == std::string::npos)
			continue;
		explode(line, fields, sep, flags);
		// This check also makes the access to fields[j] below valid.
		if (fields.size() != m_columnCount)
			throw Exception(FormatString("Wrong number of columns in line #%1!").arg(lineNumber), FUNC_ID);
		for (unsigned int j = 0; j < m_columnCount; ++j) {
			trim(fields[j], trimChars);
			try {
				row[j] = string2val<double>(fields[j]);
			}
			catch (Exception & ex) {
				// The column number in the message starts at 0, the line number at 1.
				if (!tolerateMissingValues)
					throw Exception(ex, FormatString("Error reading value in column %1 in line #%2.").arg(j).arg(lineNumber), FUNC_ID);
				row[j] = std::numeric_limits<double>::quiet_NaN();
			}
		}
		// An exception from the handler ends the loop and passes to the caller.
		handler(row, lineNumber);
		++rowCount;
	}
	// Set only after the last row, so after an error it still holds the 0 from parseHeader(), even
	// if rows were already handed out.
	m_rowCount = rowCount;
}


void CSVReader::parseRows(const std::string & data, bool extractUnits, const RowHandler & handler,
						  bool tolerateMissingValues)
{
	std::istringstream in(data);
	try {
		parseRows(in, extractUnits, handler, tolerateMissingValues);
	}
	catch (Exception & ex) {
		// Exceptions of other types, such as those a handler may throw, pass through unwrapped.
		throw Exception(ex, "Error parsing data.", "[CSVReader::parse]");
	}
}


std::vector<double> CSVReader::colData(unsigned int index) const {
	const char * const FUNC_ID = "[CSVReader::colData]";
	std::vector<double> col;
	// Without rows the index isn't checked, so even a large one gives an empty result.
	if (m_rows.empty())
		return col;
	if (index >= m_rows[0].size())
		throw Exception(FormatString("Column index %1 out of range. Only have %2 columns in file.")
						.arg(index).arg(static_cast<unsigned int>(m_rows[0].size())), FUNC_ID);
	col.reserve(m_rows.size());
	for (std::size_t r = 0; r < m_rows.size(); ++r) {
		// m_rows is public and may hold rows of unequal length, so each row is checked and not
		// just the first.
		if (index >= m_rows[r].size())
			throw Exception(FormatString("Column index %1 out of range in row %2 (only %3 columns in this row).")
							.arg(index).arg(static_cast<unsigned int>(r)).arg(static_cast<unsigned int>(m_rows[r].size())), FUNC_ID);
		col.push_back(m_rows[r][index]);
	}
	return col;
}

} // namespace ZEP
