/*
 * Saves, loads and edits TinyXML documents and converts parameters, vectors, splines, points and
 * matrices to and from XML elements. Saving prints the node tree in a layout of its own into
 * memory and hands the finished text to write_string_to_file; loading reads the file, unifies line
 * ends and passes the text to parseXmlDocument. The append functions build children that the
 * parent owns, and the read functions take attributes and text from an element and report bad
 * input by an exception with the line number. Parsing depends on a library-wide white space
 * setting, which is switched off before each parse here.
 */
#include "ZEP_TinyXMLUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fstream>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>
#include <type_traits>

#include "ZEP_Exception.h"
#include "ZEP_FileUtils.h"
#include "ZEP_FormatString.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

namespace {

void printTabs(FILE * file, int depth) {
	for (int i = 0; i < depth; ++i)
		std::fputc('\t', file);
}


// Line breaks at the two ends of the comment text are treated as layout and printed outside the
// comment marks. "\nabc\n" gives a line break, the indented <!--abc--> and another line break.
// Empty text prints nothing, and text made of one or two line breaks prints only those.
void printComment(const TiXmlComment * comment, FILE * file, int depth) {
	std::string text = comment->ValueStr();
	if (text.empty())
		return;
	if (text[0] == '\n') {
		std::fputc('\n', file);
		if (text.size() == 1)
			return;
		text.erase(0, 1);
	}
	bool trailingNewline = false;
	if (text[text.size()-1] == '\n') {
		trailingNewline = true;
		if (text.size() == 1) {
			std::fputc('\n', file);
			return;
		}
		text.erase(text.size()-1);
	}
	printTabs(file, depth);
	std::fputs("<!--", file);
	std::fputs(text.c_str(), file);
	std::fputs("-->", file);
	if (trailingNewline)
		std::fputc('\n', file);
}


void printElement(const TiXmlElement * element, FILE * file, int depth) {
	printTabs(file, depth);
	std::fprintf(file, "<%s", element->Value());
	for (const TiXmlAttribute * attrib = element->FirstAttribute(); attrib != nullptr; attrib = attrib->Next()) {
		std::fputc(' ', file);
		attrib->Print(file, depth);
	}
	const TiXmlNode * first = element->FirstChild();
	if (first == nullptr) {
		std::fputs(" />", file);
		return;
	}
	// A single text child stays on the line of its tags, because added line breaks or tabs would
	// become part of the value when the file is read again.
	if (first == element->LastChild() && first->ToText() != nullptr) {
		std::fputc('>', file);
		printXmlNode(first, file, depth + 1);
		std::fprintf(file, "</%s>", element->Value());
		return;
	}
	std::fputc('>', file);
	for (const TiXmlNode * child = first; child != nullptr; child = child->NextSibling()) {
		// No line break goes before a text child, so mixed content starts right behind the
		// preceding tag or sibling.
		if (child->ToText() == nullptr)
			std::fputc('\n', file);
		printXmlNode(child, file, depth + 1);
	}
	std::fputc('\n', file);
	printTabs(file, depth);
	std::fprintf(file, "</%s>", element->Value());
}


// The library keeps the byte-order-mark flag of a loaded document private; its own
// writer emits the mark first, so the first bytes of its output tell us.
bool documentHasBOM(const TiXmlDocument & doc) {
	// the memory stream keeps room for a terminating zero, so give it more than three bytes
	unsigned char buf[8] = {0, 0, 0, 0, 0, 0, 0, 0};
	FILE * f = fmemopen(buf, sizeof(buf), "w");
	if (f == nullptr)
		return false;
	// Without buffering the first bytes reach buf directly. Most documents do not fit into eight
	// bytes, but a failure further on does not matter, since only the first three bytes are
	// compared.
	std::setvbuf(f, nullptr, _IONBF, 0);
	doc.SaveFile(f);
	std::fclose(f);
	return buf[0] == 0xEF && buf[1] == 0xBB && buf[2] == 0xBF;
}


void printDocument(const TiXmlDocument & doc, FILE * file) {
	if (documentHasBOM(doc)) {
		std::fputc(0xEF, file);
		std::fputc(0xBB, file);
		std::fputc(0xBF, file);
	}
	for (const TiXmlNode * node = doc.FirstChild(); node != nullptr; node = node->NextSibling()) {
		printXmlNode(node, file, 0);
		std::fputc('\n', file);
	}
}

} // namespace


// Central switch of the printing: printElement and printDocument call back into it for their
// children, so nested elements and comments get the layout used here instead of the library's. The
// depth is the number of tabs before the node.
void printXmlNode(const TiXmlNode * node, FILE * file, int depth) {
	if (node == nullptr)
		return;
	switch (node->Type()) {
		case TiXmlNode::TINYXML_ELEMENT :
			printElement(node->ToElement(), file, depth);
			break;
		case TiXmlNode::TINYXML_COMMENT :
			printComment(node->ToComment(), file, depth);
			break;
		case TiXmlNode::TINYXML_DOCUMENT :
			printDocument(*node->ToDocument(), file);
			break;
		default :
			// declaration, unknown and text nodes print as the library prints them
			node->Print(file, depth);
	}
}


bool saveXmlDocument(const TiXmlDocument & doc, const std::string & fileName, int * errorNumber) {
	// the whole text first, then one checked write beside the file and a rename
	char * data = nullptr;
	std::size_t size = 0;
	FILE * f = open_memstream(&data, &size);
	if (f == nullptr) {
		if (errorNumber != nullptr)
			*errorNumber = errno;
		return false;
	}
	printDocument(doc, f);
	// The error state has to be read before fclose, after which the stream must not be touched.
	const bool printed = (std::ferror(f) == 0);
	std::fclose(f); // data and size are valid from here on
	// open_memstream allocates with malloc, so the buffer needs free rather than delete. The
	// pointer owns it on both return paths below.
	const std::unique_ptr<char, void (*)(void *)> text(data, &std::free);
	if (!printed || data == nullptr) {
		// ferror tells that writing failed but not why; for a stream in memory the failure is
		// reported as ENOMEM.
		if (errorNumber != nullptr)
			*errorNumber = ENOMEM;
		return false;
	}
	// The length is passed along, so the text is not cut at a zero byte. The view stays valid
	// because the buffer is released only after the call.
	return write_string_to_file(fileName, std::string_view(data, size), errorNumber);
}


namespace {

// Element text must keep its white space; switch condensing off as soon as the
// library is loaded, so that even the first parse of a program sees it off.
struct CondenseWhiteSpaceOff {
	CondenseWhiteSpaceOff() { TiXmlBase::SetCondenseWhiteSpace(false); }
} condenseWhiteSpaceOff;

} // namespace


// Repeats the setting of condenseWhiteSpaceOff. The order in which static objects of different
// source files are constructed is not fixed, so a parse during start-up could otherwise come
// before it.
void initXmlParsing() {
	TiXmlBase::SetCondenseWhiteSpace(false);
}


// Replaces the content of doc by the parsed text and returns false when the library reports an
// error, which includes empty text. The nodes hold their own copies of the strings, so the buffer
// may go away at the end.
bool parseXmlDocument(TiXmlDocument & doc, const std::string & text, TiXmlEncoding encoding) {
	initXmlParsing();
	doc.Clear();
	// exactly sized, so that a sanitizer would see any read past the padding
	std::unique_ptr<char[]> buf(new char[text.size() + XML_PARSE_PADDING]);
	std::memcpy(buf.get(), text.data(), text.size());
	// The library reads up to a terminating zero and is given no length, so the zeros after the
	// text mark its end.
	std::memset(buf.get() + text.size(), 0, XML_PARSE_PADDING);
	doc.Parse(buf.get(), nullptr, encoding);
	return !doc.Error();
}


bool loadXmlDocument(TiXmlDocument & doc, const std::string & fileName, std::string * errorMessage) {
	auto fail = [&](const std::string & msg) {
		// Clear removes the nodes but not the error state, and TinyXML keeps the first error it
		// was given. ClearError therefore has to come before SetError, or an error from earlier
		// use of doc would remain.
		doc.Clear();
		doc.ClearError();
		doc.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
		if (errorMessage != nullptr)
			*errorMessage = msg;
		return false;
	};
	std::ifstream in(fileName, std::ios::binary);
	if (!in)
		return fail(FormatString("Cannot open XML file '%1' for reading.").arg(fileName).str());
	in.seekg(0, std::ios::end);
	const std::streamoff size = in.tellg();
	in.seekg(0, std::ios::beg);
	// tellg gives -1 on failure. This has to be sorted out before the conversion to an unsigned
	// type below, where -1 would look like a huge size.
	if (size < 0 || !in)
		return fail(FormatString("Cannot read XML file '%1'.").arg(fileName).str());
	// Checked before the string is allocated, so an oversized file costs no memory.
	if (static_cast<unsigned long long>(size) > MAX_XML_FILE_SIZE)
		return fail(FormatString("XML file '%1' is too large (%2 bytes, at most %3 are read).")
					.arg(fileName).arg(static_cast<unsigned long>(size))
					.arg(static_cast<unsigned long>(MAX_XML_FILE_SIZE)).str());
	std::string text(static_cast<std::size_t>(size), '\0');
	if (size > 0 && !in.read(&text[0], size))
		return fail(FormatString("Cannot read XML file '%1'.").arg(fileName).str());

	// line ends as the library's file loader normalises them
	std::size_t w = 0;
	// Works in place, which is possible because w never overtakes r. A pair "\r\n" and a single
	// "\r" both become one "\n": "a\r\nb\rc" shrinks from 6 to 5 characters, "a\nb\nc".
	for (std::size_t r = 0; r < text.size(); ++r) {
		if (text[r] == '\r') {
			text[w++] = '\n';
			if (r + 1 < text.size() && text[r+1] == '\n')
				++r;
		}
		else
			text[w++] = text[r];
	}
	text.resize(w);

	const bool ok = parseXmlDocument(doc, text);
	// The file name becomes the document's value also after a parse error. TinyXML's SaveFile
	// without arguments writes to the file named there.
	doc.SetValue(fileName);
	if (!ok && errorMessage != nullptr)
		*errorMessage = FormatString("Error in XML file '%1', line %2, column %3: %4").arg(fileName)
						.arg(doc.ErrorRow()).arg(doc.ErrorCol()).arg(std::string(doc.ErrorDesc())).str();
	return ok;
}


// Turns a null result into "", so that callers can build strings and streams from it directly. A
// missing element and an element without text look the same here; GetTextUnsafe returns null for
// both.
const char * GetText(const TiXmlElement * element) {
	const char * text = GetTextUnsafe(element);
	return text == nullptr ? "" : text;
}


const char * GetTextUnsafe(const TiXmlElement * element) {
	if (element == nullptr)
		return nullptr;
	// Only the first child counts: <a>5<b/></a> gives "5", but an element that starts with a
	// comment or a child element gives null even when text follows. The returned pointer belongs
	// to the text node and ends with it.
	const TiXmlNode * child = element->FirstChild();
	if (child == nullptr)
		return nullptr;
	const TiXmlText * text = child->ToText();
	if (text == nullptr)
		return nullptr;
	return text->Value();
}


const TiXmlAttribute * attributeByName(const TiXmlElement * element, const std::string & name) {
	if (element == nullptr)
		return nullptr;
	for (const TiXmlAttribute * attrib = element->FirstAttribute(); attrib != nullptr; attrib = attrib->Next()) {
		if (attrib->NameTStr() == name)
			return attrib;
	}
	return nullptr;
}


// LinkEndChild hands the comment over to the parent, which deletes it later. The parent must not
// be null.
void addComment(TiXmlElement * parent, const std::string & text) {
	TiXmlComment * comment = new TiXmlComment(text.c_str());
	parent->LinkEndChild(comment);
}


void addSeparatorComment(TiXmlElement * parent) {
	// The line breaks at both ends are what printComment turns into an empty line before and a
	// line end after the comment.
	addComment(parent, "\n" + std::string(100, '~') + "\n");
}


// Removes the comments below the node at any depth. The node itself is not deleted when it is a
// comment; the result true tells the caller so. The recursive call can ignore the result because
// comment children are handled in the loop.
bool killAllComments(TiXmlNode * node) {
	if (node == nullptr)
		return false;
	if (node->Type() == TiXmlNode::TINYXML_COMMENT)
		return true;
	TiXmlNode * child = node->FirstChild();
	while (child != nullptr) {
		// Fetched first, since RemoveChild destroys the child together with its sibling link.
		TiXmlNode * next = child->NextSibling();
		if (child->Type() == TiXmlNode::TINYXML_COMMENT)
			node->RemoveChild(child); // also deletes it
		else
			killAllComments(child);
		child = next;
	}
	return false;
}


std::string getIndent(unsigned int level) {
	static const std::string INDENT = std::string(38, ' ') + "+ ";
	std::size_t n = std::min<std::size_t>(2*static_cast<std::size_t>(level), INDENT.size());
	// Takes the end of a 40-character string, so the "+ " mark stays at the right: level 0 gives
	// nothing, level 1 "+ " and level 3 four blanks and "+ ". From level 20 on the width stays at
	// 40.
	return INDENT.substr(INDENT.size() - n);
}


// Same width as getIndent for the same level, but blanks only.
std::string getIndentAlt(unsigned int level) {
	std::size_t n = std::min<std::size_t>(2*static_cast<std::size_t>(level), 40);
	return std::string(n, ' ');
}


int dump_attribs_to_stdout(const TiXmlElement * element, unsigned int level) {
	if (element == nullptr)
		return 0;
	// The caller has left its "Element [...]" line open, so this ends it and the attributes start
	// on lines of their own.
	std::printf("\n");
	int count = 0;
	std::string indent = getIndent(level);
	for (const TiXmlAttribute * attrib = element->FirstAttribute(); attrib != nullptr; attrib = attrib->Next()) {
		std::printf("%s%s: value=[%s]", indent.c_str(), attrib->Name(), attrib->Value());
		// The two conversions are tried independently, so an integer attribute is shown both as
		// int and as d, and plain text as neither.
		int ival;
		if (attrib->QueryIntValue(&ival) == TIXML_SUCCESS)
			std::printf(" int=%d", ival);
		double dval;
		if (attrib->QueryDoubleValue(&dval) == TIXML_SUCCESS)
			std::printf(" d=%1.1f", dval);
		std::printf("\n");
		++count;
	}
	return count;
}


// Prints the node on its line and then calls itself for the children, one level deeper. Attributes
// use that deeper level too and so line up with the child nodes.
void dump_to_stdout(const TiXmlNode * node, unsigned int level) {
	if (node == nullptr)
		return;
	std::printf("%s", getIndent(level).c_str());
	switch (node->Type()) {
		case TiXmlNode::TINYXML_DOCUMENT :
			std::printf("Document");
			break;
		case TiXmlNode::TINYXML_ELEMENT : {
			std::printf("Element [%s]", node->Value());
			int num = dump_attribs_to_stdout(node->ToElement(), level + 1);
			if (num == 0)
				std::printf(" (No attributes)");
			else if (num == 1)
				std::printf("%s1 attribute", getIndentAlt(level).c_str());
			else
				std::printf("%s%d attributes", getIndentAlt(level).c_str(), num);
		} break;
		case TiXmlNode::TINYXML_COMMENT :
			std::printf("Comment: [%s]", node->Value());
			break;
		case TiXmlNode::TINYXML_UNKNOWN :
			std::printf("Unknown");
			break;
		case TiXmlNode::TINYXML_TEXT :
			std::printf("Text: [%s]", node->ToText()->Value());
			break;
		case TiXmlNode::TINYXML_DECLARATION :
			std::printf("Declaration");
			break;
		default :
			break;
	}
	std::printf("\n");
	for (const TiXmlNode * child = node->FirstChild(); child != nullptr; child = child->NextSibling())
		dump_to_stdout(child, level + 1);
}


void dump_to_stdout(const char * fileName) {
	TiXmlDocument doc;
	// No message string is passed, so a missing file and a parse error end in the same output.
	if (loadXmlDocument(doc, fileName)) {
		std::printf("\n%s:\n", fileName);
		dump_to_stdout(&doc, 0);
	}
	else {
		std::printf("Failed to load file \"%s\"\n", fileName);
	}
}


// *** Element helpers ***

namespace {

/*! Number in general notation with the given significant digits, "." as decimal point. */
std::string numberText(double v, int precision) {
	std::ostringstream strm;
	// The classic locale keeps "." as decimal point and adds no digit grouping, whatever global
	// locale the program has set. Files stay readable on machines with other settings.
	strm.imbue(std::locale::classic());
	strm << std::setprecision(precision) << v;
	return strm.str();
}

// Each value is followed by a blank, the last one too: {1, 2, 3} gives "1 2 3 ". The rotation
// matrix writer relies on this when it joins its rows. An empty vector gives empty text.
template <typename T>
std::string listText(const std::vector<T> & values) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	for (const T & v : values)
		strm << v << ' ';
	return strm.str();
}

template <>
std::string listText<double>(const std::vector<double> & values) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	// Six significant digits are kept, so 0.1234567 is written as 0.123457 and reads back slightly
	// changed.
	strm << std::setprecision(6);
	for (double v : values)
		strm << v << ' ';
	return strm.str();
}

[[noreturn]] void throwXmlError(const TiXmlNode * node, const std::string & msg, const char * functionId) {
	int line = node != nullptr ? node->Row() : 0;
	throw Exception(FormatString("Error in XML file, line %1: %2").arg(line).arg(msg), functionId);
}

// The parent takes ownership; the returned pointer is for filling in the element and is valid as
// long as the parent keeps it. The parent must not be null.
TiXmlElement * newChild(TiXmlElement * parent, const std::string & name) {
	TiXmlElement * e = new TiXmlElement(name);
	parent->LinkEndChild(e);
	return e;
}

// A text node is created even for empty text, and printElement then writes <a></a> instead of <a
// />.
void addText(TiXmlElement * e, const std::string & text) {
	e->LinkEndChild(new TiXmlText(text));
}

// Null means that the attribute is missing, which differs from an empty value: unit="" passes the
// check for a required unit. The string belongs to the attribute and must not outlive it.
const std::string * attribValue(const TiXmlElement * e, const char * name) {
	const TiXmlAttribute * a = attributeByName(e, name);
	return a != nullptr ? &a->ValueStr() : nullptr;
}

// Writes one of two forms. With name "T", unit "C" and value 20 it is <ZEP:Parameter name="T"
// unit="C">20</ZEP:Parameter>, or <T unit="C">20</T> with nameAsElementName. A reader has to be
// called with the same flag, because the second form has no name attribute.
void appendParameter(TiXmlElement * parent, const std::string & name, const std::string & unit,
					 const std::string & valueText, bool nameAsElementName)
{
	TiXmlElement * e = newChild(parent, nameAsElementName ? name : std::string("ZEP:Parameter"));
	if (!nameAsElementName)
		e->SetAttribute("name", name);
	// always written, also when empty, so that the reader accepts the element
	e->SetAttribute("unit", unit);
	addText(e, valueText);
}

template <typename T>
void readVector(const TiXmlElement * element, std::vector<T> & values, const char * kind, const char * functionId) {
	values.clear();
	std::istringstream tokens(GetText(element));
	std::string token;
	// Reading word by word lets the error message quote the word that failed, such as "abc" or a
	// number too large for T. The values before it are then already in the vector. Empty text
	// gives an empty vector.
	while (tokens >> token) {
		std::istringstream strm(token);
		strm.imbue(std::locale::classic());
		T v;
		// a minus sign would wrap around silently for unsigned numbers
		if ((std::is_unsigned<T>::value && token[0] == '-') || !(strm >> v))
			throwXmlError(element, std::string("Invalid ") + kind + " value '" + token + "' in vector.", functionId);
		values.push_back(v);
	}
}

} // namespace


void appendZEPParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
							   double value, bool nameAsElementName)
{
	// Ten significant digits, more than the six used for vectors and points: 1234.56789012 is
	// written as 1234.56789.
	appendParameter(parent, name, unit, numberText(value, 10), nameAsElementName);
}


void appendZEPParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
							   unsigned int value, bool nameAsElementName)
{
	appendParameter(parent, name, unit, std::to_string(value), nameAsElementName);
}


void appendZEPParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
							   int value, bool nameAsElementName)
{
	appendParameter(parent, name, unit, std::to_string(value), nameAsElementName);
}


void readZEPParameterElement(const TiXmlElement * element, std::string & name, std::string & unit,
							 double & value, bool nameAsElementName)
{
	const char * const FUNC_ID = "[readZEPParameterElement]";
	// With nameAsElementName the name argument is left as it is; the caller has to take the name
	// from the element.
	if (!nameAsElementName) {
		const std::string * n = attribValue(element, "name");
		if (n == nullptr)
			throwXmlError(element, "Missing 'name' attribute in ZEP:Parameter element.", FUNC_ID);
		name = *n;
	}
	const std::string * u = attribValue(element, "unit");
	if (u == nullptr)
		throwXmlError(element, "Missing 'unit' attribute in ZEP:Parameter element.", FUNC_ID);
	unit = *u;
	// The conversion error knows nothing of the file, so it is thrown again with the element's
	// line. Name and unit have already been assigned by then.
	try {
		value = string2val<double>(GetText(element));
	}
	catch (Exception & ex) {
		throwXmlError(element, std::string("Cannot read value in ZEP:Parameter element.") + ex.what(), FUNC_ID);
	}
}


void appendZEPUnitVectorElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
								const std::vector<double> & values, bool nameAsElementName)
{
	TiXmlElement * e = newChild(parent, nameAsElementName ? name : std::string("ZEP:UnitVector"));
	if (!nameAsElementName)
		e->SetAttribute("name", name);
	// Written also when empty, because readZEPUnitVectorElement refuses an element without this
	// attribute.
	e->SetAttribute("unit", unit);
	addText(e, listText(values));
}


void readZEPUnitVectorElement(const TiXmlElement * element, std::string & name, std::string & unit,
							  std::vector<double> & values, bool nameAsElementName)
{
	const char * const FUNC_ID = "[readZEPUnitVectorElement]";
	if (!nameAsElementName) {
		const std::string * n = attribValue(element, "name");
		if (n == nullptr)
			throwXmlError(element, "Missing 'name' attribute in ZEP:UnitVector element.", FUNC_ID);
		name = *n;
	}
	const std::string * u = attribValue(element, "unit");
	if (u == nullptr)
		throwXmlError(element, "Missing 'unit' attribute in ZEP:UnitVector element.", FUNC_ID);
	unit = *u;
	try {
		string2valueVector(GetText(element), values);
	}
	catch (Exception & ex) {
		throwXmlError(element, ex.what(), FUNC_ID);
	}
}


void appendZEPDateElement(TiXmlElement * parent, const std::string & name, const std::string & languageFormat,
						  const std::string & date, bool nameAsElementName)
{
	TiXmlElement * e = newChild(parent, nameAsElementName ? name : std::string("ZEP:Date"));
	if (!nameAsElementName)
		e->SetAttribute("name", name);
	if (!languageFormat.empty())
		e->SetAttribute("languageFormat", languageFormat);
	addText(e, date);
}


void readZEPDateElement(const TiXmlElement * element, std::string & name, std::string & languageFormat,
						std::string & date, bool nameAsElementName)
{
	const char * const FUNC_ID = "[readZEPDateElement]";
	if (!nameAsElementName) {
		const std::string * n = attribValue(element, "name");
		if (n == nullptr)
			throwXmlError(element, "Missing 'name' attribute in ZEP:Date element.", FUNC_ID);
		name = *n;
	}
	const std::string * lf = attribValue(element, "languageFormat");
	// A missing languageFormat is not an error and leaves the caller's string alone, so a default
	// can be set before the call.
	if (lf != nullptr)
		languageFormat = *lf;
	date = GetText(element);
}


void appendZEPLinearSplineElement(TiXmlElement * parent, const std::string & name, const std::string & interpolation,
								  const std::string & xUnit, const std::vector<double> & xValues,
								  const std::string & yUnit, const std::vector<double> & yValues)
{
	TiXmlElement * e = newChild(parent, "ZEP:LinearSpline");
	e->SetAttribute("name", name);
	if (!interpolation.empty())
		e->SetAttribute("interpolation", interpolation);
	// The axes use the short form with the element name, <X unit="..."> and <Y unit="...">, which
	// the spline readers expect.
	appendZEPUnitVectorElement(e, "X", xUnit, xValues, true);
	appendZEPUnitVectorElement(e, "Y", yUnit, yValues, true);
}


void readZEPLinearSplineElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
								std::string & xUnit, std::vector<double> & xValues,
								std::string & yUnit, std::vector<double> & yValues)
{
	const char * const FUNC_ID = "[readZEPLinearSplineElement]";
	const std::string * n = attribValue(element, "name");
	if (n == nullptr)
		throwXmlError(element, "Missing 'name' attribute in ZEP:LinearSpline element.", FUNC_ID);
	name = *n;
	const std::string * ip = attribValue(element, "interpolation");
	interpolation = (ip != nullptr) ? *ip : std::string();
	// Receives nothing: with the last argument true, readZEPUnitVectorElement does not touch the
	// name.
	std::string dummy;
	// The children may come in either order. A missing X or Y is not reported and leaves the
	// caller's unit and values unchanged, while other element names throw.
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() == "X")
			readZEPUnitVectorElement(c, dummy, xUnit, xValues, true);
		else if (c->ValueStr() == "Y")
			readZEPUnitVectorElement(c, dummy, yUnit, yValues, true);
		else
			throwXmlError(c, "Undefined child element '" + c->ValueStr() + "' in ZEP:LinearSpline element, should be either X or Y.", FUNC_ID);
	}
}


void readZEPLinearSplineParameterElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
										 std::string & xUnit, std::vector<double> & xValues,
										 std::string & yUnit, std::vector<double> & yValues,
										 std::string & tsvFile)
{
	const char * const FUNC_ID = "[readZEPLinearSplineParameterElement]";
	const std::string * n = attribValue(element, "name");
	if (n == nullptr)
		throwXmlError(element, "Missing 'name' attribute in linear spline element.", FUNC_ID);
	name = *n;
	const std::string * ip = attribValue(element, "interpolation");
	interpolation = (ip != nullptr) ? *ip : std::string();
	std::string dummy;
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() == "X")
			readZEPUnitVectorElement(c, dummy, xUnit, xValues, true);
		else if (c->ValueStr() == "Y")
			readZEPUnitVectorElement(c, dummy, yUnit, yValues, true);
		else if (c->ValueStr() == "TSVFile") {
			const TiXmlNode * first = c->FirstChild();
			if (first == nullptr)
				throwXmlError(c, "Missing 'TSVFile' element", FUNC_ID);
			tsvFile = first->ValueStr();
		}
		else
			throwXmlError(c, "Undefined child element '" + c->ValueStr() + "' in linear spline element, should be either 'X', 'Y' or 'TSVFile'.", FUNC_ID);
	}
	// Accepts either two vectors of equal length or a TSVFile, but not both: 3 X and 3 Y values
	// pass, 3 and 2 throw, and none pass only with a file name. The arguments are not cleared
	// first, so values left in them by the caller count as well; pass them in empty.
	if (xValues.empty() && yValues.empty()) {
		if (tsvFile.empty())
			throwXmlError(element, "Expected either X and Y, or TSVFile tag within linear spline element.", FUNC_ID);
	}
	else if (xValues.empty() || yValues.empty() || xValues.size() != yValues.size()) {
		throwXmlError(element, "X and Y vectors in linear spline element must be both present and have the same number of values.", FUNC_ID);
	}
	else if (!tsvFile.empty()) {
		throwXmlError(element, "Either X and Y, or TSVFile tag must be defined within linear spline element, bot not both.", FUNC_ID);
	}
}


void appendZEPPoint3DElement(TiXmlElement * parent, unsigned int id, const std::string & hint,
							 double x, double y, double z)
{
	TiXmlElement * e = newChild(parent, "ZEP:Point3D");
	// 0 stands for "no id" and is left out; readZEPPoint3DElement returns 0 for the missing
	// attribute, so the value survives a round trip.
	if (id != 0)
		e->SetAttribute("id", std::to_string(static_cast<int>(id)));
	if (!hint.empty())
		e->SetAttribute("hint", hint);
	addText(e, numberText(x, 6) + " " + numberText(y, 6) + " " + numberText(z, 6));
}


void readZEPPoint3DElement(const TiXmlElement * element, unsigned int & id, std::string & hint,
						   double & x, double & y, double & z)
{
	const char * const FUNC_ID = "[readZEPPoint3DElement]";
	const std::string * idText = attribValue(element, "id");
	if (idText != nullptr) {
		std::istringstream strm(*idText);
		strm.imbue(std::locale::classic());
		if (!(strm >> id))
			throwXmlError(element, "Invalid integer value '" + *idText + "' for 'id' attribute in ZEP:Point3D element.", FUNC_ID);
	}
	else
		id = 0;
	const std::string * h = attribValue(element, "hint");
	hint = (h != nullptr) ? *h : std::string();
	std::string text = GetText(element);
	std::istringstream strm(text);
	strm.imbue(std::locale::classic());
	// Reads straight into the caller's variables, so they may be partly changed when this throws.
	// Text after the third number is not looked at.
	if (!(strm >> x >> y >> z))
		throwXmlError(element, "Invalid value/encoding '" + text + "' of ZEP:Point3D value.", FUNC_ID);
}


// The vector form has neither name nor unit attribute; the name is the element name itself, as in
// <A>1 2 3 </A>.
void appendZEPVectorElement(TiXmlElement * parent, const std::string & name, const std::vector<double> & values) {
	addText(newChild(parent, name), listText(values));
}


void appendZEPVectorElement(TiXmlElement * parent, const std::string & name, const std::vector<unsigned int> & values) {
	addText(newChild(parent, name), listText(values));
}


void appendZEPVectorElement(TiXmlElement * parent, const std::string & name, const std::vector<int> & values) {
	addText(newChild(parent, name), listText(values));
}


void readZEPVectorElement(const TiXmlElement * element, std::vector<double> & values) {
	// The text "floating point" only serves the error message; the type of the vector decides how
	// words are read.
	readVector(element, values, "floating point", "[readZEPVectorElement]");
}


void readZEPVectorElement(const TiXmlElement * element, std::vector<unsigned int> & values) {
	readVector(element, values, "unsigned integer", "[readZEPVectorElement]");
}


void readZEPVectorElement(const TiXmlElement * element, std::vector<int> & values) {
	readVector(element, values, "integer", "[readZEPVectorElement]");
}


void appendZEPRotationMatrixElement(TiXmlElement * parent, const std::string & name, int id,
									const std::vector< std::vector<double> > & matrix)
{
	if (parent == nullptr)
		return;
	TiXmlElement * e = newChild(parent, name);
	if (id != 0)
		e->SetAttribute("elementID", std::to_string(id));
	std::string text;
	// Rows are written one after the other as a flat list; the blank that listText leaves at the
	// end separates the last number of a row from the first of the next.
	for (const std::vector<double> & row : matrix)
		text += listText(row);
	addText(e, text);
}


void readZEPRotationMatrixElement(const TiXmlElement * element, int & id,
								  std::vector< std::vector<double> > & matrix)
{
	const char * const FUNC_ID = "[readZEPRotationMatrixElement]";
	if (element == nullptr)
		return;
	// The caller has to provide a 3x3 matrix. With other dimensions the function returns without
	// reading and leaves id and matrix unchanged.
	if (matrix.size() != 3 || matrix[0].size() != 3 || matrix[1].size() != 3 || matrix[2].size() != 3)
		return;
	// the id is written as elementID; older files name it element
	const std::string * idText = attribValue(element, "elementID");
	if (idText == nullptr)
		idText = attribValue(element, "element");
	// Kept apart from id until the numbers have been read too, so an exception leaves both of the
	// caller's arguments unchanged. Without an id attribute the result is 0, matching the writer,
	// which omits 0.
	int newId = 0;
	if (idText != nullptr) {
		std::istringstream strm(*idText);
		strm.imbue(std::locale::classic());
		if (!(strm >> newId))
			throwXmlError(element, "Invalid integer value '" + *idText + "' for 'elementID' attribute in ZEP:RotationMatrix element.", FUNC_ID);
	}
	// read all nine values before touching the matrix, so a short or broken text
	// never leaves rows of the wrong length behind
	std::string text = GetText(element);
	std::istringstream strm(text);
	strm.imbue(std::locale::classic());
	double vals[9];
	for (double & v : vals) {
		if (!(strm >> v))
			throwXmlError(element, "Invalid value/encoding '" + text + "' of ZEP:RotationMatrix value, expected 9 numbers.", FUNC_ID);
	}
	id = newId;
	// The nine numbers are in row order: row 1, column 2 comes from vals[3*1 + 2], the sixth
	// number.
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int j = 0; j < 3; ++j)
			matrix[i][j] = vals[3*i + j];
}


// A null attribName means no attribute, while an empty attribValue is still written. Empty text
// adds no text node, so the element is printed in the short form ending in " />". The returned
// element belongs to the parent and can be given further children.
TiXmlElement * appendSingleAttributeElement(TiXmlElement * parent, const char * name, const char * attribName,
											const std::string & attribValue, const std::string & text)
{
	TiXmlElement * e = newChild(parent, name);
	if (attribName != nullptr)
		e->SetAttribute(attribName, attribValue);
	if (!text.empty())
		addText(e, text);
	return e;
}


void readSingleAttributeElement(const TiXmlElement * element, const char * attribName,
								std::string & attribValue, std::string & text, bool optional)
{
	if (attribName != nullptr) {
		// The parameter attribValue hides the helper function of that name, so the attribute is
		// looked up directly.
		const TiXmlAttribute * a = attributeByName(element, attribName);
		if (a != nullptr)
			attribValue = a->ValueStr();
		else if (!optional)
			throwXmlError(element, std::string("Missing '") + attribName + "' attribute in element.", "[readSingleAttributeElement]");
	}
	text = GetText(element);
}


void readSingleAttributeElement(const TiXmlElement * parent, const char * childName, const char * attribName,
								std::string & attribValue, std::string & text)
{
	// Looks at direct children only and takes the first one with this name.
	const TiXmlElement * c = parent->FirstChildElement(childName);
	if (c == nullptr)
		throwXmlError(parent, std::string("Missing child element '") + childName + "'.", "[readSingleAttributeElement]");
	if (attribName != nullptr) {
		const TiXmlAttribute * a = attributeByName(c, attribName);
		// Unlike the overload that takes the element itself, a missing attribute is no error here
		// and resets the value to an empty string.
		attribValue = (a != nullptr) ? a->ValueStr() : std::string();
	}
	text = GetText(c);
}

} // namespace ZEP
