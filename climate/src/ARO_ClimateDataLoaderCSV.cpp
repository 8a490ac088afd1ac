// Climate data as comma- or tab-separated tables.

#include "ARO_ClimateDataLoader.h"

#include <fstream>
#include <locale>
#include <sstream>

#include <ZEP_CSVReader.h>
#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Time.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include "ARO_ClimateFileUtils.h"

namespace ARO {

namespace {

// the table reader keeps the whole table in memory, one allocation per row; annual tables
// are about 1 MB, a year at one-minute steps about 526 000 rows
const long long MAX_TABLE_FILE_SIZE = 64ll * 1024 * 1024;
// Bounds the row count separately, because a file of very short lines can stay below the size
// limit and still cause a huge number of allocations.
const unsigned int MAX_TABLE_LINES = 1000000;

const unsigned int HOURS_PER_YEAR = 8760;

// Indexed by component number, so the order must follow the component enumeration. The units in
// brackets are only text: values are written as stored, without conversion.
const char * const TSV_COMPONENT_CAPTIONS[ClimateDataLoader::NUM_COMPONENTS] = {
	"Temperature [C]",
	"Relative Humidity [%]",
	"DirectRadiationNormal [W/m2]",
	"DiffuseRadiationHorizontal [W/m2]",
	"WindDirection [deg]",
	"WindVelocity [m/s]",
	"LongWaveCounterRadiation [W/m2]",
	"AirPressure [Pa]",
	"Rain [l/m2h]"
};

} // namespace


// Reads one value column of a table together with column 0, which holds the time. Problems in the
// table are reported through the return value, not by a ZEP::Exception. timePoints and values are
// replaced only on READ_OK, while quantity and valueUnit may already be set when a later step
// fails.
ClimateDataLoader::ReadFunctionReturnValues ClimateDataLoader::readCSVFile(const ZEP::Path & path,
	std::vector<double> & timePoints, std::vector<double> & values, std::string & quantity,
	ZEP::Unit & valueUnit, std::string & errorMessage)
{
	const char * const FUNC_ID = "[ClimateDataLoader::readCSVFile]";

	ZEP::Path filePath;
	// The path may carry a column number as suffix; without one, column 1 is read, the first after
	// the time column.
	int column = 1;
	if (!ZEP::extract_number_suffix(path, filePath, column))
		filePath = path;
	if (!filePath.exists())
		return READ_CANNOT_OPEN_FILE;

	try {
		if (filePath.isDirectory())
			throw ZEP::Exception(ZEP::FormatString("'%1' is a directory, not a table file.").arg(filePath), FUNC_ID);
		if (filePath.fileSize() > MAX_TABLE_FILE_SIZE)
			throw ZEP::Exception(ZEP::FormatString("File '%1' is too large for a climate table (more than %2 bytes).")
				.arg(filePath).arg(static_cast<unsigned long>(MAX_TABLE_FILE_SIZE)), FUNC_ID);

		// tab-separated when the caption line holds a tab, else comma-separated; the scan also
		// bounds line lengths and the number of rows before the table reader allocates them
		ZEP::CSVReader reader;
		{
			// The stream lives in its own block, so it is closed before the table reader opens the
			// same file.
			std::ifstream in;
			if (!openTextFile(in, filePath))
				return READ_CANNOT_OPEN_FILE;
			std::string line;
			unsigned int lineNumber = 1;
			if (readTextLine(in, line, lineNumber, filePath, FUNC_ID))
				reader.m_separator = (line.find('\t') != std::string::npos) ? '\t' : ',';
			while (readTextLine(in, line, ++lineNumber, filePath, FUNC_ID)) {
				if (lineNumber > MAX_TABLE_LINES)
					throw ZEP::Exception(ZEP::FormatString("File '%1' has more than %2 lines.").arg(filePath)
						.arg(MAX_TABLE_LINES), FUNC_ID);
			}
		}
		reader.read(filePath, false, true);

		// At least a time and a value column are needed. The column number comes from the path, so
		// it is checked before it indexes captions, units and data; with 3 columns the highest
		// valid number is 2.
		if (reader.m_columnCount < 2 || column < 0 || static_cast<unsigned int>(column) >= reader.m_columnCount) {
			errorMessage.clear();
			return READ_BAD_HEADER;
		}

		quantity = ZEP::trim_copy(reader.m_columnCaptions[static_cast<std::size_t>(column)], " \t\r\"");
		ZEP::Unit timeUnit;
		// Caught separately so that an unknown unit is reported as a bad header. Without this
		// block the outer handler would turn it into an invalid line format.
		try {
			const std::string & unitName = reader.m_columnUnits[static_cast<std::size_t>(column)];
			// A caption without a unit is taken as dimensionless, "-".
			valueUnit.set(unitName.empty() ? std::string("-") : unitName);
			timeUnit.set(reader.m_columnUnits[0]);
		}
		catch (ZEP::Exception &) {
			errorMessage = "Undefined/unknown value unit.";
			return READ_BAD_HEADER;
		}

		ZEP::UnitVector times;
		times.m_unit = timeUnit;
		times.m_data = reader.colData(0);
		// Callers get seconds whatever unit the time column has: 0.5 in a column in days becomes
		// 43200.
		times.convert(ZEP::Unit("s"));
		std::vector<double> vals = reader.colData(static_cast<unsigned int>(column));

		timePoints.swap(times.m_data);
		values.swap(vals);
		return READ_OK;
	}
	catch (ZEP::Exception & ex) {
		// The details go to the message stack here; errorMessage is not set on this path.
		ex.writeMsgStackToError();
		return READ_INVALID_LINE_FORMAT;
	}
}


// Writes hourly data with hour number and date, or, when custom time points exist, one row per
// time point in days. The whole text is built in memory and handed over in one piece at the end,
// so an exception on the way leaves an existing file alone.
void ClimateDataLoader::writeClimateDataTSV(const ZEP::Path & path) {
	const char * const FUNC_ID = "[ClimateDataLoader::writeClimateDataTSV]";

	// checked up front: a short component would otherwise be read past its end
	const std::size_t n = m_timePoints.empty() ? HOURS_PER_YEAR : m_timePoints.size();
	for (unsigned int c = 0; c < NUM_COMPONENTS; ++c) {
		if (m_data[c].size() != n)
			throw ZEP::Exception(ZEP::FormatString("Cannot write file '%1': climate data component #%2 holds %3 values, "
				"expected %4.").arg(path).arg(c).arg(static_cast<unsigned long>(m_data[c].size()))
				.arg(static_cast<unsigned long>(n)), FUNC_ID);
	}

	std::ostringstream out;
	// Fixes the point as decimal separator and avoids digit grouping, which a user locale could
	// bring into the numbers.
	out.imbue(std::locale::classic());
	if (m_timePoints.empty()) {
		out << "Hour of year\tDate/Time\t";
		for (unsigned int c = 0; c < NUM_COMPONENTS; ++c)
			out << TSV_COMPONENT_CAPTIONS[c] << (c + 1 < NUM_COMPONENTS ? "\t" : "");
		out << '\n';
		for (unsigned int h = 1; h <= HOURS_PER_YEAR; ++h) {
			// Rows are labelled with the end of their hour: h = 1 is stamped 3600 s and takes the
			// value at index 0. The year 2000 serves only to form a date.
			out << h << '\t' << ZEP::Time(2000, h * 3600.0).toShortDateFormat() << '\t';
			for (unsigned int c = 0; c < NUM_COMPONENTS; ++c)
				out << m_data[c][h - 1] << '\t';
			out << '\n';
		}
	}
	else {
		out << "Time [d]\t";
		for (unsigned int c = 0; c < NUM_COMPONENTS; ++c)
			out << TSV_COMPONENT_CAPTIONS[c] << (c + 1 < NUM_COMPONENTS ? "\t" : "");
		out << '\n';
		for (std::size_t k = 0; k < m_timePoints.size(); ++k) {
			// Time points are held in seconds and written in days, as the caption says: 129600 s
			// becomes 1.5.
			out << m_timePoints[k] / 86400 << '\t';
			for (unsigned int c = 0; c < NUM_COMPONENTS; ++c)
				out << m_data[c][k] << '\t';
			out << '\n';
		}
	}
	writeTextFileReplacing(path, out.str(), FUNC_ID);
}

} // namespace ARO
