#ifndef ZEP_CSVReaderH
#define ZEP_CSVReaderH

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ZEP_Path.h"

namespace ZEP {

/*! Reads a numeric table: one caption line, then rows of numbers separated by one
	separator character (tab by default). Captions may carry a unit in square brackets.
*/
class CSVReader {
public:
	/*! True when the file is tab-separated, false when comma-separated; throws when
		neither fits the first two lines.
	*/
	static bool haveTabSeparationChar(const Path & filename);

	/*! Opens the file and parses it; throws on error.
		\param headerOnly Read only the caption line.
		\param extractUnits Split units in square brackets off the captions.
		\param tolerateMissingValues Keep empty fields and store NaN for fields that are no number.
	*/
	void read(const Path & filename, bool headerOnly, bool extractUnits, bool tolerateMissingValues = false);
	/*! Parses the stream; throws on error. */
	void parse(std::istream & in, bool headerOnly, bool extractUnits, bool tolerateMissingValues = false);
	/*! Parses the text; throws on error. */
	void parse(const std::string & data, bool headerOnly, bool extractUnits, bool tolerateMissingValues = false);

	/*! Receives the values of one row (valid only during the call) and the row's line
		number below the caption line; may throw to stop reading. */
	typedef std::function<void(const std::vector<double> & values, unsigned int lineNumber)> RowHandler;
	/*! As parse(), but hands each row to the handler instead of keeping it, so a large
		table never exists as a whole (m_rows stays empty; m_rowCount counts the rows once all are read). */
	void parseRows(std::istream & in, bool extractUnits, const RowHandler & handler,
				   bool tolerateMissingValues = false);
	/*! As above from a text; errors are wrapped as by parse(). */
	void parseRows(const std::string & data, bool extractUnits, const RowHandler & handler,
				   bool tolerateMissingValues = false);

	/*! Values of one column, top to bottom; empty when there are no rows. */
	std::vector<double> colData(unsigned int index) const;

	/*! Separator of captions and values. */
	char								m_separator = '\t';
	std::vector<std::string>			m_columnCaptions;
	/*! One unit per caption when units are extracted. */
	std::vector<std::string>			m_columnUnits;
	std::vector< std::vector<double> >	m_rows;
	unsigned int						m_columnCount = 0;
	int									m_rowCount = 0;

private:
	/*! Reads the caption line (and units); clears the rows. */
	void parseHeader(std::istream & in, bool extractUnits, bool tolerateMissingValues);
};

} // namespace ZEP

#endif // ZEP_CSVReaderH
