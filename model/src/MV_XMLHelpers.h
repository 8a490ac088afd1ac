#ifndef MV_XMLHelpersH
#define MV_XMLHelpersH

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_LinearSpline.h>
#include <ZEP_Unit.h>

/*! Helpers on Qt's XML stream classes shared by all readers and writers of the
	room data model. Readers report bad data with QXmlStreamReader::raiseError and
	never throw (except the spline reader, through LinearSpline::setValues); each
	reading helper does nothing once the reader has an error.
*/
namespace MV {

/*! Skips the start element the reader stands on with everything inside it; leaves
	the reader on its end tag. */
void readUnknownElement(QXmlStreamReader & reader);

/*! Reads on until the end tag of the element the reader is in, skipping nested elements. */
void readUntilEndElement(QXmlStreamReader & reader);

/*! Text of the start element the reader stands on; a child element is an error. */
QString readTextElement(QXmlStreamReader & reader);

/*! The text with each control character (a byte 0x01 from another tool, a tab) named in the
	interface language, "[control character U+0001]": file content quoted in a message must
	not vanish on screen. */
QString withVisibleControlCharacters(const QString & text);
/*! The reader's error text for the user: its control characters named as above, and where the
	file holds a character XML does not allow (which the parser quotes as nothing), that
	character named with its line and column. */
QString readerErrorText(const QXmlStreamReader & reader);

/*! Number text of the files: the shortest text that reads back as the same double
	(ZEP::shortest_exact_string). A value that is no finite number, which no reader takes
	back, is noted by the NonFiniteNumberCheck of the thread. */
QString exactNumberText(double value);
/*! The same text as std::string, for the writers of number lists. */
std::string exactNumberString(double value);
/*! Number text of a value that the file holds in another unit than the program (shown),
	which the reader turns into the program's value with toStored: the shortest text that
	gives stored back (ZEP::shortest_value_giving_back). */
QString exactNumberText(double shown, double stored, const std::function<double(double)> & toStored);

/*! While one lives, the number texts that this thread writes (exactNumberText(),
	exactNumberString() and the spline writer) note each value that is no finite number: a
	writer of a file checks with it that every number it wrote is read back. Checks nest, each
	notes what was written during its own life. */
class NonFiniteNumberCheck {
public:
	NonFiniteNumberCheck();
	~NonFiniteNumberCheck();
	NonFiniteNumberCheck(const NonFiniteNumberCheck &) = delete;
	NonFiniteNumberCheck & operator=(const NonFiniteNumberCheck &) = delete;

	/*! How many values that are no finite number were written. */
	unsigned int count() const { return m_count; }
	/*! The text written for the first of them ("inf", "-inf", "1.#QNAN"); empty without one. */
	const std::string & firstText() const { return m_firstText; }

	/*! Notes a text written for a value that is no finite number. */
	static void note(const std::string & text);

private:
	NonFiniteNumberCheck *	m_outer;
	unsigned int			m_count;
	std::string				m_firstText;
};

/*! Where word stands first in the XML document, as a whole attribute value or as one of the
	blank-separated words of an element's text: "element 'WindowHeight', line 57" or "attribute
	'lambda' of element 'Material', line 12", in the interface language; empty when nowhere. */
QString placeOfWord(const QByteArray & document, const QString & word);

void writeNamedString(QXmlStreamWriter & writer, const QString & name, const QString & text);
void writeNamedDouble(QXmlStreamWriter & writer, const QString & name, double value);
void writeNamedInteger(QXmlStreamWriter & writer, const QString & name, int value);
void writeNamedBool(QXmlStreamWriter & writer, const QString & name, bool value);

/*! Writes a "LinearSpline" element with "X" and "Y" children; nothing for an empty spline. */
void writeNamedZEPSplineData(QXmlStreamWriter & writer, const QString & name, const QString & xUnit,
							 const QString & yUnit, const ZEP::LinearSpline & spline);

/*! The numbers that a file shows for values held in another unit: for each held value the one
	with the shortest text that toHeld turns back into exactly that value
	(ZEP::shortest_value_giving_back from toShown). False, with shown untouched, where a value has
	none: the conversion would change it in its last bit or make it infinite. */
bool exactShownValues(const std::vector<double> & held, const std::function<double(double)> & toShown,
					  const std::function<double(double)> & toHeld, std::vector<double> & shown);

/*! Writes a "LinearSpline" element of a spline that holds x in xHeld and y in yHeld, each axis
	in the unit the file shows (xUnit, yUnit) with the digits that the reader's conversion turns
	back into the held values, or in the held unit where one value has no such text in the
	shown unit. Nothing for an empty spline; an invalid one is not written (a warning). */
void writeNamedZEPSplineDataInUnits(QXmlStreamWriter & writer, const QString & name, const ZEP::Unit & xUnit,
									const ZEP::Unit & xHeld, const ZEP::Unit & yUnit, const ZEP::Unit & yHeld,
									const ZEP::LinearSpline & spline);

/*! Converts the values that element ("X" or "Y") of linear spline splineName gave in unit from
	into unit to, as ZEP::UnitVector::convert does. A value that would be no finite number in to
	(beyond its largest number) throws a ZEP::Exception in the interface language that names
	the value, the unit, the element and the spline; so do units that cannot be converted. */
void convertSplineValues(std::vector<double> & values, const ZEP::Unit & from, const ZEP::Unit & to,
						 const QString & element, const QString & splineName);

/*! Finite number of a text in C notation (blanks around it allowed): false for text
	that is no number, for "nan" and "inf" and for values beyond the double range. */
bool toFiniteDouble(const QString & text, double & value);

/*! The numbers of a list separated by white space, each read as toFiniteDouble() reads
	one. False at the first word that is no such number: word then holds it, values the
	numbers before it. */
bool toFiniteDoubles(const QString & text, std::vector<double> & values, QString & word);

/*! Finite number in the text of the start element the reader stands on. Any other
	text raises "Invalid number '%1' in element '%2'." and gives 0. */
double readDoubleElement(QXmlStreamReader & reader);
/*! The list of finite numbers (toFiniteDoubles()) in the text of the start element the
	reader stands on. A word that is no number raises "Invalid number '%1' in element '%2'."
	naming that word, and gives false with values untouched. */
bool readDoubleListElement(QXmlStreamReader & reader, std::vector<double> & values);
/*! Decimal int in the text of the current start element; other text raises
	"Invalid integer '%1' in element '%2'." and gives 0. */
int readIntElement(QXmlStreamReader & reader);
/*! Unsigned 32-bit decimal number (an id) in the text of the current start element;
	other text, a negative number included, raises "Invalid id '%1' in element '%2'."
	and gives 0. */
unsigned int readUnsignedElement(QXmlStreamReader & reader);

/*! Attribute readers: a missing or bad value raises an error unless optional is set.
	Double and bool keep the value on failure, int stores 0. Non-finite numbers are bad values. */
void readDoubleAttribute(QXmlStreamReader & reader, const QString & attribute, double & value, bool optional = false);
void readIntAttribute(QXmlStreamReader & reader, const QString & attribute, int & value, bool optional = false);
void readBoolAttribute(QXmlStreamReader & reader, const QString & attribute, bool & value, bool optional = false);

void readNamedDouble(QXmlStreamReader & reader, QString & name, double & value);
void readNamedInteger(QXmlStreamReader & reader, QString & name, int & value);
void readNamedString(QXmlStreamReader & reader, QString & name, QString & text);

/*! Reads a "LinearSpline" element. A word in "X" or "Y" that is no finite number raises
	"Invalid number '%1' in element '%2' of linear spline '%3'." and leaves the spline as it
	was: the caller checks reader.hasError() before it uses what it read. Throws a
	ZEP::Exception, in the interface language, when X and Y differ in length, are empty or X
	does not increase strictly. */
void readNamedZEPSplineData(QXmlStreamReader & reader, QString & name, QString & xUnit, QString & yUnit,
							ZEP::LinearSpline & spline);

/*! Value of an attribute of the current element as unsigned 32-bit decimal number;
	0 for a missing, negative, non-numeric or too large value. Used for ids and kinds. */
unsigned int readUnsignedAttributeValue(const QXmlStreamReader & reader, const QString & attribute);
/*! The same value, where only a missing attribute may give 0 without a word: any other text
	that is no unsigned 32-bit decimal number (blanks around it allowed) raises
	"Invalid value for attribute '%1'." and gives 0. */
unsigned int readUnsignedAttribute(QXmlStreamReader & reader, const QString & attribute);
/*! Whether the attribute of the current element is there and its text (blanks around it
	allowed) is no unsigned 32-bit decimal number. */
bool unsignedAttributeUnreadable(const QXmlStreamReader & reader, const QString & attribute);

/*! The unit of a file's unit name, the undefined unit (id 0) for a name no unit has. */
ZEP::Unit unitOrNone(const QString & name);

/*! "Invalid value for attribute '%1'." in the interface language. */
QString invalidAttributeText(const QString & attribute);

/*! Text with the five markup characters as entities, for element text and attribute
	values written by hand; with escapeWhitespace also line breaks and tabs as
	character references (attribute values keep them that way). */
std::string xmlEscaped(const std::string & text, bool escapeWhitespace = false);

} // namespace MV

#endif // MV_XMLHelpersH
