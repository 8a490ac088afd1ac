#ifndef ARO_ClimateFileUtilsH
#define ARO_ClimateFileUtilsH

#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <string>

#include <ZEP_Path.h>

namespace ARO {

/*! Longest line the text readers accept; climate text files have lines of a few hundred
	bytes, so anything longer is a damaged or foreign file. */
const std::size_t MAX_TEXT_LINE_LENGTH = 1048576;

/*! Most values a single-quantity series may hold (same bound as the binary format). */
const std::size_t MAX_SERIES_LENGTH = 10000000;

/*! Result of readTextLine(). */
enum TextLineResult {
	TEXT_LINE_READ,
	TEXT_LINE_END,
	TEXT_LINE_TOO_LONG
};

/*! Reads one line without its line feed and a carriage return before it.
	TEXT_LINE_END when the stream holds nothing more; TEXT_LINE_TOO_LONG when the line
	exceeds maxLength bytes (the stream then stands somewhere inside that line).
*/
TextLineResult readTextLine(std::istream & in, std::string & line, std::size_t maxLength = MAX_TEXT_LINE_LENGTH);

/*! As above, false at the end of the stream; an over-long line throws ZEP::Exception
	"Line %1 of file '%2' is longer than %3 bytes." with the given function id.
*/
bool readTextLine(std::istream & in, std::string & line, unsigned int lineNumber, const ZEP::Path & path,
				  const char * functionId);

/*! Opens a text file for reading; false when it cannot be opened or is a directory. */
bool openTextFile(std::ifstream & in, const ZEP::Path & path);

/*! Replaces the file's content through a temporary file and a rename, so that a failed
	write never leaves a partial file; throws ZEP::Exception "Cannot write file '%1': <cause>.".
*/
void writeTextFileReplacing(const ZEP::Path & path, const std::string & content, const char * functionId);

} // namespace ARO

#endif // ARO_ClimateFileUtilsH
