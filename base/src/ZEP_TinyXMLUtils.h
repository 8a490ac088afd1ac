#ifndef ZEP_TinyXMLUtilsH
#define ZEP_TinyXMLUtilsH

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <tinyxml.h>

namespace ZEP {

// *** Printing and small tree operations ***

/*! Prints the node and everything below it: one tab per depth level for elements
	and comments, leading and trailing newlines of comments outside the markers.
*/
void printXmlNode(const TiXmlNode * node, FILE * file, int depth);

/*! Prints the document into the file with write_string_to_file(): an earlier file stays as
	it was unless the whole text is on disk. Returns false when the file cannot be written,
	with the errno of the failing call in errorNumber (when given).
*/
bool saveXmlDocument(const TiXmlDocument & doc, const std::string & fileName, int * errorNumber = nullptr);

/*! Zero bytes behind every text given to the parser: a text ending in a UTF-8 lead
	byte makes it step up to three bytes past the end. */
const std::size_t XML_PARSE_PADDING = 4;

/*! Largest XML file loadXmlDocument() reads (bytes). */
const std::size_t MAX_XML_FILE_SIZE = 32*1024*1024;

/*! Parses an XML text into the document (cleared first) with white-space condensing
	switched off. Every XML text of the system goes through here or loadXmlDocument(),
	which parse a copy of the text followed by XML_PARSE_PADDING zero bytes.
	Returns false for a parse error (doc.ErrorDesc(), ErrorRow(), ErrorCol()).
*/
bool parseXmlDocument(TiXmlDocument & doc, const std::string & text,
					  TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

/*! Loads a document from a file: reads it whole (at most MAX_XML_FILE_SIZE bytes),
	turns CR LF and lone CR into LF as the library's own loader does, and parses it
	with parseXmlDocument(); the document's value becomes the file name.
	Returns false when the file cannot be read or parsed; errorMessage (when not null)
	then receives a text naming the file and the fault, for parse errors with line
	and column (the document's error holds the parser's description).
*/
bool loadXmlDocument(TiXmlDocument & doc, const std::string & fileName, std::string * errorMessage = nullptr);

/*! Switches off the library's white-space condensing (process-wide).
	Must precede the first parse.
*/
void initXmlParsing();

/*! Text of the element's first child when that child is a text node, otherwise
	the empty text; never null.
*/
const char * GetText(const TiXmlElement * element);

/*! Text of the first child when it is a text node, otherwise null. */
const char * GetTextUnsafe(const TiXmlElement * element);

/*! First attribute of the element with exactly that name; null when the element is
	null or has no such attribute.
*/
const TiXmlAttribute * attributeByName(const TiXmlElement * element, const std::string & name);

/*! Appends a comment with the given text to the parent. */
void addComment(TiXmlElement * parent, const std::string & text);

/*! Appends a separator comment (a line of 100 tildes) to the parent. */
void addSeparatorComment(TiXmlElement * parent);

/*! Removes and deletes every comment below the node. Returns true only when the
	node itself is a comment (then nothing is removed).
*/
bool killAllComments(TiXmlNode * node);

/*! Indentation text of the diagnostic dump, ending with "+ ". */
std::string getIndent(unsigned int level);
/*! Indentation text of the diagnostic dump, blanks only. */
std::string getIndentAlt(unsigned int level);

/*! Prints the element's attributes to standard output; returns their number. */
int dump_attribs_to_stdout(const TiXmlElement * element, unsigned int level);
/*! Prints the node and its subtree to standard output. */
void dump_to_stdout(const TiXmlNode * node, unsigned int level);
/*! Loads the file and dumps it to standard output. */
void dump_to_stdout(const char * fileName);

// *** Element helpers for base-library values ***
// Writers append a new element as the last child of the parent. Readers throw
// ZEP::Exception with a text "Error in XML file, line <n>: ..." for malformed elements.

/*! Parameter: element "ZEP:Parameter" with attributes name and unit, or (with
	nameAsElementName) the name as element name; the value as text (10 digits).
	The unit attribute is always written, so every written element reads back.
*/
void appendZEPParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
							   double value, bool nameAsElementName = false);
void appendZEPParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
							   unsigned int value, bool nameAsElementName = false);
void appendZEPParameterElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
							   int value, bool nameAsElementName = false);
/*! Reads name, unit and value; with nameAsElementName the name attribute is not
	required and the name is left unchanged (the element name is the parameter's name).
*/
void readZEPParameterElement(const TiXmlElement * element, std::string & name, std::string & unit,
							 double & value, bool nameAsElementName = false);

void appendZEPUnitVectorElement(TiXmlElement * parent, const std::string & name, const std::string & unit,
								const std::vector<double> & values, bool nameAsElementName = false);
/*! Reads unit and values (and the name, unless nameAsElementName). */
void readZEPUnitVectorElement(const TiXmlElement * element, std::string & name, std::string & unit,
							  std::vector<double> & values, bool nameAsElementName = false);

void appendZEPDateElement(TiXmlElement * parent, const std::string & name, const std::string & languageFormat,
						  const std::string & date, bool nameAsElementName = false);
/*! Reads the date text, the language format when present, and the name unless
	nameAsElementName.
*/
void readZEPDateElement(const TiXmlElement * element, std::string & name, std::string & languageFormat,
						std::string & date, bool nameAsElementName = false);

void appendZEPLinearSplineElement(TiXmlElement * parent, const std::string & name, const std::string & interpolation,
								  const std::string & xUnit, const std::vector<double> & xValues,
								  const std::string & yUnit, const std::vector<double> & yValues);
void readZEPLinearSplineElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
								std::string & xUnit, std::vector<double> & xValues,
								std::string & yUnit, std::vector<double> & yValues);
/*! As readZEPLinearSplineElement, and also accepts a "TSVFile" child in place of X and Y. */
void readZEPLinearSplineParameterElement(const TiXmlElement * element, std::string & name, std::string & interpolation,
										 std::string & xUnit, std::vector<double> & xValues,
										 std::string & yUnit, std::vector<double> & yValues,
										 std::string & tsvFile);

void appendZEPPoint3DElement(TiXmlElement * parent, unsigned int id, const std::string & hint,
							 double x, double y, double z);
void readZEPPoint3DElement(const TiXmlElement * element, unsigned int & id, std::string & hint,
						   double & x, double & y, double & z);

void appendZEPVectorElement(TiXmlElement * parent, const std::string & name, const std::vector<double> & values);
void appendZEPVectorElement(TiXmlElement * parent, const std::string & name, const std::vector<unsigned int> & values);
void appendZEPVectorElement(TiXmlElement * parent, const std::string & name, const std::vector<int> & values);
void readZEPVectorElement(const TiXmlElement * element, std::vector<double> & values);
void readZEPVectorElement(const TiXmlElement * element, std::vector<unsigned int> & values);
void readZEPVectorElement(const TiXmlElement * element, std::vector<int> & values);

/*! Writes all values row after row; attribute elementID when the id is not 0.
	A null parent does nothing.
*/
void appendZEPRotationMatrixElement(TiXmlElement * parent, const std::string & name, int id,
									const std::vector< std::vector<double> > & matrix);
/*! Reads a 3x3 matrix into a matrix that already has three rows of three values (otherwise,
	or for a null element, nothing happens). The id comes from attribute elementID (0 when absent).
	Throws unless the text holds nine numbers.
*/
void readZEPRotationMatrixElement(const TiXmlElement * element, int & id,
								  std::vector< std::vector<double> > & matrix);

/*! Appends an element with an optional attribute (attribName may be null) and a text
	(only when not empty); returns the new element.
*/
TiXmlElement * appendSingleAttributeElement(TiXmlElement * parent, const char * name, const char * attribName,
											const std::string & attribValue, const std::string & text);
/*! Reads the attribute (attribName may be null) and the text of the element. A missing
	attribute is an error unless optional (then attribValue keeps its content).
*/
void readSingleAttributeElement(const TiXmlElement * element, const char * attribName,
								std::string & attribValue, std::string & text, bool optional = false);
/*! Reads attribute (empty when missing) and text of the first child of that name; a
	missing child is an error.
*/
void readSingleAttributeElement(const TiXmlElement * parent, const char * childName, const char * attribName,
								std::string & attribValue, std::string & text);

} // namespace ZEP

#endif // ZEP_TinyXMLUtilsH
