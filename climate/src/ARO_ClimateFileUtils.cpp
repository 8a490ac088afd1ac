/*
 * Reads text line by line with an upper bound on the line length and opens or replaces whole
 * files. The bounded reader works on the stream buffer and maintains the stream flags itself; the
 * overload with a line number builds on it and turns an over-long line into an exception, so its
 * callers just have to handle the end of the stream.
 */
#include "ARO_ClimateFileUtils.h"

#include <cstring>
#include <istream>
#include <streambuf>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>

namespace ARO {

TextLineResult readTextLine(std::istream & in, std::string & line, std::size_t maxLength) {
	line.clear();
	std::streambuf * buf = in.rdbuf();
	if (!in.good() || buf == nullptr) {
		in.setstate(std::ios_base::failbit);
		return TEXT_LINE_END;
	}
	bool gotAny = false;
	for (;;) {
		// The int keeps the end marker distinct from a byte 0xFF, which a char could not do.
		const int c = buf->sbumpc();
		if (c == std::char_traits<char>::eof()) {
			// A last line without a line feed is still returned as read; the eofbit set here makes
			// the next call report the end.
			in.setstate(std::ios_base::eofbit);
			if (!gotAny) {
				in.setstate(std::ios_base::failbit);
				return TEXT_LINE_END;
			}
			break;
		}
		gotAny = true;
		if (c == '\n')
			break;
		// Tested before appending, so a line of exactly maxLength bytes passes. A carriage return
		// counts towards the limit.
		if (line.size() >= maxLength)
			return TEXT_LINE_TOO_LONG;
		line.push_back(static_cast<char>(c));
	}
	if (!line.empty() && line[line.size() - 1] == '\r')
		line.erase(line.size() - 1);
	return TEXT_LINE_READ;
}


bool readTextLine(std::istream & in, std::string & line, unsigned int lineNumber, const ZEP::Path & path,
				  const char * functionId)
{
	const TextLineResult res = readTextLine(in, line, MAX_TEXT_LINE_LENGTH);
	if (res == TEXT_LINE_TOO_LONG)
		throw ZEP::Exception(ZEP::FormatString("Line %1 of file '%2' is longer than %3 bytes.")
			.arg(lineNumber).arg(path).arg(static_cast<unsigned long>(MAX_TEXT_LINE_LENGTH)), functionId);
	return res == TEXT_LINE_READ;
}


bool openTextFile(std::ifstream & in, const ZEP::Path & path) {
	// a directory opens on this platform and reads as an empty file
	if (path.isDirectory())
		return false;
	return ZEP::open_ifstream(in, path);
}


void writeTextFileReplacing(const ZEP::Path & path, const std::string & content, const char * functionId) {
	int error = 0;
	if (!ZEP::write_string_to_file(path.str(), content, &error))
		throw ZEP::Exception(ZEP::FormatString("Cannot write file '%1': %2.").arg(path).arg(std::strerror(error)),
							 functionId);
}

} // namespace ARO
