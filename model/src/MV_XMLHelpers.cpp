/*
 * Reads and writes elements, attributes and number texts on Qt's XML stream classes so that a
 * finite double comes back from a file as the same double. On reading, text goes through strict
 * number parsing, and a bad number is mostly raised on the reader itself, whose error state makes
 * later reading calls return at once; callers therefore check hasError() before they use a result.
 * On writing, doubles pass through exactNumberString, which reports non-finite ones to the checks
 * linked in a thread-local list. The spline functions build on both halves and add unit conversion
 * that is accepted only where it can be reversed exactly.
 */
#include "MV_XMLHelpers.h"

#include <cmath>
#include <limits>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>
#include <ZEP_StringUtils.h>
#include <ZEP_UnitVector.h>

namespace MV {

QString invalidAttributeText(const QString & attribute) {
	return QCoreApplication::translate("XMLHelpers", "Invalid value for attribute '%1'.").arg(attribute);
}

namespace {

QString attributeText(const QXmlStreamReader & reader, const QString & attribute) {
	// A missing attribute and an empty one both come out as an empty string here;
	// unsignedAttributeUnreadable asks the attributes itself because it has to tell them apart.
	return reader.attributes().value(attribute).toString();
}

/*! A word of a file as a message quotes it: cut, so that a long run of text without a blank
	does not fill the box. */
QString quotedWord(const QString & word) {
	const int MAX_CHARACTERS = 40;
	// A word of 40 characters stays whole; one of 41 becomes its first 40 and an ellipsis.
	return word.size() <= MAX_CHARACTERS ? word : word.left(MAX_CHARACTERS) + QChar(0x2026);
}

/*! Calls take with each word of text separated by white space, until it returns false; false then. */
template <typename Take>
bool forEachWord(const QString & text, Take take) {
	const int n = text.size();
	int i = 0;
	for (;;) {
		while (i < n && text.at(i).isSpace())
			++i;
		// Tested after the blanks are skipped, so trailing white space gives no empty word. An
		// empty or blank text returns true without a single call of take.
		if (i == n)
			return true;
		const int start = i;
		while (i < n && !text.at(i).isSpace())
			++i;
		if (!take(text.mid(start, i - start)))
			return false;
	}
}

// The innermost living check of this thread and the head of a list linked through m_outer; null
// while none lives. Being thread_local, it keeps files written at the same time on different
// threads from counting each other's numbers.
thread_local NonFiniteNumberCheck * currentNumberCheck = nullptr;

/*! The character's code point as the messages name it: "0001" of U+0001. */
QString codePoint(QChar c) {
	// Example: U+001F is 31, gives "1f" in base 16, then "1F", and is padded to "001F".
	return QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace


void readUnknownElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return;
	Q_ASSERT(reader.isStartElement());
	// counted instead of recursive: deep nesting in a file must not exhaust the stack
	int depth = 1;
	// atEnd() is also true after a parse error, so a truncated file ends the loop although depth
	// has not reached 0.
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement())
			++depth;
		else if (reader.isEndElement()) {
			// For an element a with one empty child b the depth goes 1, 2, 1, 0. Qt reports an
			// empty element as a start and an end, so both counts stay in step.
			if (--depth == 0)
				break;
		}
	}
}


void readUntilEndElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return;
	while (!reader.atEnd()) {
		reader.readNext();
		// Nested elements are consumed below up to their own end tags, so an end tag that arrives
		// here belongs to the enclosing element and no depth count is needed.
		if (reader.isEndElement())
			break;
		if (reader.isStartElement())
			readUnknownElement(reader);
	}
}


QString readTextElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return QString();
	Q_ASSERT(reader.isStartElement());
	// Moves the reader on to the end tag, where its attributes are gone: callers fetch the
	// attributes they need before this call.
	return reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
}


QString withVisibleControlCharacters(const QString & text) {
	QString result;
	result.reserve(text.size());
	for (const QChar c : text) {
		// This category is wider than what XML forbids: it also takes tab, line feed and the range
		// from U+007F to U+009F, which are legal in a file but hard to see in a message.
		if (c.category() != QChar::Other_Control) {
			result += c;
			continue;
		}
		result += QCoreApplication::translate("XMLHelpers", "[control character U+%1]").arg(codePoint(c));
	}
	return result;
}


namespace {

/*! A character that XML does not allow at all: a control character other than tab, line feed
	and carriage return. */
bool isForbiddenControlCharacter(QChar c) {
	// U+007F and above pass, as XML 1.0 permits them.
	return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r');
}

/*! The document's text up to the reader's position, when the reader reads a file or a buffer
	(read again, the reader's device is left alone); empty otherwise. */
QString textUpToReader(const QXmlStreamReader & reader) {
	const qint64 characters = reader.characterOffset();
	// The bound keeps the byte count below within an int: at most 268435455 characters give
	// 1073741824 bytes.
	if (characters <= 0 || characters > std::numeric_limits<int>::max() / 8)
		return QString();
	// UTF-8: at most four bytes a character
	const qint64 bytes = 4 * characters + 4;
	// Stays empty for other kinds of device and for a reader without one, since qobject_cast of a
	// null pointer gives null; the result is then an empty text.
	QByteArray data;
	if (const QBuffer * buffer = qobject_cast<const QBuffer *>(reader.device()))
		data = buffer->data().left(static_cast<int>(bytes));
	else if (const QFile * file = qobject_cast<const QFile *>(reader.device())) {
		QFile again(file->fileName());
		if (file->fileName().isEmpty() || !again.open(QIODevice::ReadOnly))
			return QString();
		data = again.read(bytes);
	}
	// The byte count was an upper bound, so plain ASCII brings in up to four times too much; the
	// cut ends the text at the reader's position.
	return QString::fromUtf8(data).left(static_cast<int>(characters));
}

} // namespace


QString readerErrorText(const QXmlStreamReader & reader) {
	QString text = withVisibleControlCharacters(reader.errorString());
	if (reader.error() != QXmlStreamReader::NotWellFormedError)
		return text;
	// the parser quotes a character XML does not allow as nothing ("Unexpected ''."): the
	// file's line up to the error says which one it is
	const QString before = textUpToReader(reader);
	// lastIndexOf gives -1 when there is no line feed, so on the first line the start is 0.
	const int lineStart = before.lastIndexOf(QLatin1Char('\n')) + 1;
	// Runs backwards to name the forbidden character nearest to the error. With an empty text the
	// loop does not run and the parser's message stands alone. Columns count from 1: with
	// lineStart 10 and i 14 the message says column 5.
	for (int i = before.size() - 1; i >= lineStart; --i) {
		if (!isForbiddenControlCharacter(before[i]))
			continue;
		text += " " + QCoreApplication::translate("XMLHelpers", "In line %1, column %2 the file holds the control "
			"character U+%3, which XML does not allow.").arg(reader.lineNumber()).arg(i - lineStart + 1)
			.arg(codePoint(before[i]));
		break;
	}
	return text;
}


NonFiniteNumberCheck::NonFiniteNumberCheck() :
	m_outer(currentNumberCheck),
	m_count(0)
{
	// Pushes this check on the thread's list; m_outer was set to the former head just before.
	currentNumberCheck = this;
}


NonFiniteNumberCheck::~NonFiniteNumberCheck() {
	// Pops the head, which is right only when checks die in reverse order of their creation and on
	// the thread that made them, as local variables do. Another order would leave a dangling
	// pointer in the list.
	currentNumberCheck = m_outer;
}


void NonFiniteNumberCheck::note(const std::string & text) {
	// Walks the whole list, not just the innermost check. If one bad number is written under an
	// outer check and a second after an inner one was created, the outer counts 2 and keeps the
	// first text, the inner counts 1 and keeps the second.
	for (NonFiniteNumberCheck * c = currentNumberCheck; c != nullptr; c = c->m_outer) {
		if (c->m_count == 0)
			c->m_firstText = text;
		++c->m_count;
	}
}


QString placeOfWord(const QByteArray & document, const QString & word) {
	QXmlStreamReader reader(document);
	// Names of the elements still open, innermost last. Text that follows a child's end tag is
	// thus attributed to the parent and not to the child.
	QStringList open;
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			open << reader.name().toString();
			for (const QXmlStreamAttribute & a : reader.attributes())
				if (a.value().trimmed() == word)
					return QCoreApplication::translate("XMLHelpers", "attribute '%1' of element '%2', line %3")
						.arg(a.name().toString(), open.last()).arg(reader.lineNumber());
		}
		else if (reader.isEndElement()) {
			if (!open.isEmpty())
				open.removeLast();
		}
		else if (reader.isCharacters() && !reader.isWhitespace() && !open.isEmpty()) {
			// The callback returns false at a match to stop the walk, so a false result of
			// forEachWord means that the word was found.
			if (!forEachWord(reader.text().toString(), [&word](const QString & w) { return w != word; }))
				return QCoreApplication::translate("XMLHelpers", "element '%1', line %2").arg(open.last())
					.arg(reader.lineNumber());
		}
	}
	// Also reached when the document stops being well-formed before the word turns up.
	return QString();
}


std::string exactNumberString(double value) {
	std::string text = ZEP::shortest_exact_string(value);
	// The doubles that the writers here put out all come through this function, so this one test
	// covers single values and spline lists alike.
	if (!std::isfinite(value))
		NonFiniteNumberCheck::note(text);
	return text;
}


QString exactNumberText(double value) {
	return QString::fromStdString(exactNumberString(value));
}


QString exactNumberText(double shown, double stored, const std::function<double(double)> & toStored) {
	// The value found goes through the plain overload, so a non-finite one is noted there as well.
	return exactNumberText(ZEP::shortest_value_giving_back(shown, stored, toStored));
}


void writeNamedString(QXmlStreamWriter & writer, const QString & name, const QString & text) {
	writer.writeStartElement("String");
	writer.writeAttribute("name", name);
	// QXmlStreamWriter escapes markup itself; text passed through xmlEscaped beforehand would be
	// escaped twice.
	writer.writeCharacters(text);
	writer.writeEndElement();
}


void writeNamedDouble(QXmlStreamWriter & writer, const QString & name, double value) {
	writer.writeStartElement("Double");
	writer.writeAttribute("name", name);
	writer.writeCharacters(exactNumberText(value));
	writer.writeEndElement();
}


void writeNamedInteger(QXmlStreamWriter & writer, const QString & name, int value) {
	writer.writeStartElement("Integer");
	writer.writeAttribute("name", name);
	writer.writeCharacters(QString::number(value));
	writer.writeEndElement();
}


void writeNamedBool(QXmlStreamWriter & writer, const QString & name, bool value) {
	writer.writeStartElement("Bool");
	writer.writeAttribute("name", name);
	// The element holds a word, whereas readBoolAttribute expects a decimal integer and would
	// refuse "true".
	writer.writeCharacters(value ? "true" : "false");
	writer.writeEndElement();
}


namespace {

/*! False for a spline that is not written: an empty one, and one that could not be read back
	(a warning from funcId). */
bool writableSpline(const QString & name, const ZEP::LinearSpline & spline, const char * funcId) {
	// Comes before the validity test so that an empty spline is left out without a warning.
	if (spline.x().empty())
		return false;
	// The size comparison also protects writeNamedZEPSplineData, which indexes y with the
	// positions of x.
	if (!spline.valid() || spline.y().size() != spline.x().size()) {
		// a table that could not be read back must not be written
		ZEP::ZEP_Message(ZEP::FormatString("Spline '%1' is not valid and is not written.")
						 .arg(name.toUtf8().toStdString()), ZEP::MT_WARNING, funcId, 1);
		return false;
	}
	return true;
}

/*! A "LinearSpline" element of the axes' texts in their units. */
void writeSplineElement(QXmlStreamWriter & writer, const QString & name, const QString & xUnit,
						const std::string & xs, const QString & yUnit, const std::string & ys)
{
	// The order of start and end calls makes the nesting, since writeEndElement closes the
	// innermost open element. Each writeAttribute has to follow its start element before any
	// characters are written.
	writer.writeStartElement("LinearSpline");
	writer.writeAttribute("name", name);
	writer.writeStartElement("X");
	writer.writeAttribute("unit", xUnit);
	writer.writeCharacters(QString::fromStdString(xs));
	writer.writeEndElement();
	writer.writeStartElement("Y");
	writer.writeAttribute("unit", yUnit);
	writer.writeCharacters(QString::fromStdString(ys));
	writer.writeEndElement();
	writer.writeEndElement();
}

} // namespace


void writeNamedZEPSplineData(QXmlStreamWriter & writer, const QString & name, const QString & xUnit,
							 const QString & yUnit, const ZEP::LinearSpline & spline)
{
	// Asked before the first write, so a refused spline leaves no half-written element in the
	// file.
	if (!writableSpline(name, spline, "[writeNamedZEPSplineData]"))
		return;
	const std::vector<double> & x = spline.x();
	const std::vector<double> & y = spline.y();
	std::string xs, ys;
	for (std::size_t i = 0; i < x.size(); ++i) {
		if (i > 0) {
			xs += ' ';
			ys += ' ';
		}
		// The numbers are written as held; the unit names go into the file as labels and nothing
		// is converted to them.
		xs += exactNumberString(x[i]);
		ys += exactNumberString(y[i]);
	}
	writeSplineElement(writer, name, xUnit, xs, yUnit, ys);
}


bool exactShownValues(const std::vector<double> & held, const std::function<double(double)> & toShown,
					  const std::function<double(double)> & toHeld, std::vector<double> & shown)
{
	std::vector<double> values;
	values.reserve(held.size());
	for (double h : held) {
		const double v = ZEP::shortest_value_giving_back(toShown(h), h, toHeld);
		// With toShown multiplying by 1000 and toHeld by 0.001, a held 0.25 is looked for near
		// 250, and the number found must turn back into the very double 0.25. The comparison is
		// written as a negated equality so that a NaN on either side counts as failure.
		if (!std::isfinite(v) || !(toHeld(v) == h))
			return false;
		values.push_back(v);
	}
	// Swapped in only after each value has passed, which keeps shown untouched on failure. An
	// empty held list succeeds and leaves shown empty.
	shown.swap(values);
	return true;
}


namespace {

/*! The conversion of one value from unit from into unit to with the arithmetic of
	ZEP::UnitVector::convert, which the readers use; a failure gives a NaN. */
std::function<double(double)> unitConversion(const ZEP::Unit & from, const ZEP::Unit & to) {
	// Equal units need no factor, and returning the value as it is rules out any rounding.
	if (from.id() == to.id())
		return [](double v) { return v; };
	double fact = 1;
	unsigned int op = 0;
	try {
		from.relate_to(to, fact, op);
	}
	catch (ZEP::Exception &) {
		// The NaN makes exactShownValues fail, so a spline axis whose units do not relate is
		// written in its held unit.
		return [](double) { return std::numeric_limits<double>::quiet_NaN(); };
	}
	// The operation code from relate_to picks the arithmetic: 1 adds fact, 3 multiplies by it, 5
	// sends the value through a UnitVector of length one, and other codes leave it unchanged. The
	// form matters: v * 0.001 and v / 1000 can differ in the last bit, and exactShownValues
	// compares exactly. The lambdas capture by value, so the result may outlive the arguments.
	switch (op) {
		case 1 : return [fact](double v) { return v + fact; };
		case 3 : return [fact](double v) { return v * fact; };
		case 5 : return [from, to](double v) {
			ZEP::UnitVector one;
			one.m_unit = from;
			one.m_data.assign(1, v);
			try {
				one.convert(to);
			}
			catch (ZEP::Exception &) {
				return std::numeric_limits<double>::quiet_NaN();
			}
			return one.m_data[0];
		};
		default : return [](double v) { return v; };
	}
}

/*! The values of one axis as the file shows them: in unit where every held value has a text
	there that gives it back, else in the held unit (which needs no conversion). */
QString axisText(const std::vector<double> & held, const ZEP::Unit & unit, const ZEP::Unit & heldUnit,
				 std::string & text)
{
	std::vector<double> shown;
	// The first conversion leads from the held unit to the file's, the second back as the reader
	// will do it. The choice holds for the whole axis, because an axis has just one unit
	// attribute: a single value that fails puts all of them in the held unit.
	const bool inUnit = exactShownValues(held, unitConversion(heldUnit, unit), unitConversion(unit, heldUnit), shown);
	// a value that is no number is written as well, so that the file's check of its numbers sees it
	const std::vector<double> & values = inUnit ? shown : held;
	text.clear();
	for (std::size_t i = 0; i < values.size(); ++i)
		text += (i > 0 ? " " : "") + exactNumberString(values[i]);
	// Must follow the same choice as values above, or the file would label the numbers with the
	// wrong unit.
	return QString::fromStdString((inUnit ? unit : heldUnit).name());
}

} // namespace


void writeNamedZEPSplineDataInUnits(QXmlStreamWriter & writer, const QString & name, const ZEP::Unit & xUnit,
									const ZEP::Unit & xHeld, const ZEP::Unit & yUnit, const ZEP::Unit & yHeld,
									const ZEP::LinearSpline & spline)
{
	if (!writableSpline(name, spline, "[writeNamedZEPSplineDataInUnits]"))
		return;
	std::string xs, ys;
	// The axes are decided separately, so X may stand in the file's unit while Y falls back to its
	// held one.
	const QString xName = axisText(spline.x(), xUnit, xHeld, xs);
	const QString yName = axisText(spline.y(), yUnit, yHeld, ys);
	writeSplineElement(writer, name, xName, xs, yName, ys);
}


void convertSplineValues(std::vector<double> & values, const ZEP::Unit & from, const ZEP::Unit & to,
						 const QString & element, const QString & splineName)
{
	const char * const FUNC_ID = "[convertSplineValues]";
	ZEP::UnitVector v;
	v.m_unit = from;
	// Works on a copy; when an exception leaves this function, values still holds the numbers in
	// the old unit.
	v.m_data = values;
	try {
		v.convert(to);
	}
	catch (ZEP::Exception & ex) {
		// the value that has no number in the target unit, as the user wrote it in the file's unit
		const std::function<double(double)> convert = unitConversion(from, to);
		for (double value : values) {
			if (std::isfinite(value) && !std::isfinite(convert(value)))
				throw ZEP::Exception(QCoreApplication::translate("XMLHelpers", "The value %1 %2 in element '%3' "
					"of linear spline '%4' is too large: in %5 it lies beyond the largest number.")
					.arg(exactNumberText(value), QString::fromStdString(from.name()), element, splineName,
						 QString::fromStdString(to.name())).toStdString(), FUNC_ID);
		}
		throw ZEP::Exception(ex, QCoreApplication::translate("XMLHelpers", "The values of element '%1' of linear "
			"spline '%2' cannot be converted from %3 into %4.").arg(element, splineName,
			QString::fromStdString(from.name()), QString::fromStdString(to.name())).toStdString(), FUNC_ID);
	}
	values.swap(v.m_data);
}


bool toFiniteDouble(const QString & text, double & value) {
	bool ok = false;
	const double v = text.toDouble(&ok);
	// The finite test is needed besides ok because Qt parses "nan" and "inf" as valid. Parsing
	// follows the C locale, so "1.5" is taken and "1,5" refused. On failure value is untouched.
	if (!ok || !std::isfinite(v))
		return false;
	value = v;
	return true;
}


bool toFiniteDoubles(const QString & text, std::vector<double> & values, QString & word) {
	return forEachWord(text, [&values, &word](const QString & w) {
		double v = 0;
		if (!toFiniteDouble(w, v)) {
			word = w;
			return false;
		}
		// Appends without clearing, so callers pass an empty list. For "1 2 x 4" the list ends as
		// 1 and 2, word is "x" and the result is false.
		values.push_back(v);
		return true;
	});
}


bool readDoubleListElement(QXmlStreamReader & reader, std::vector<double> & values) {
	if (reader.hasError())
		return false;
	const QString tag = reader.name().toString();
	const QString text = readTextElement(reader);
	if (reader.hasError())
		return false;
	// Collected in a local list because toFiniteDoubles leaves the numbers before a bad word
	// behind; values is replaced only on success. An element without text counts as success and
	// gives an empty list.
	std::vector<double> read;
	QString word;
	if (!toFiniteDoubles(text, read, word)) {
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid number '%1' in element '%2'.")
						  .arg(quotedWord(word), tag));
		return false;
	}
	values.swap(read);
	return true;
}


double readDoubleElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return 0;
	const QString tag = reader.name().toString();
	const QString text = readTextElement(reader);
	double v = 0;
	// The reader's error is asked first, so that the cause found by readTextElement is not
	// replaced by a complaint about the number.
	if (!reader.hasError() && !toFiniteDouble(text, v)) {
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid number '%1' in element '%2'.")
						  .arg(text, tag));
		return 0;
	}
	return v;
}


int readIntElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return 0;
	const QString tag = reader.name().toString();
	const QString text = readTextElement(reader);
	bool ok = false;
	// Base 10 is fixed: "010" is 10 and "0x10" is refused.
	const int v = text.trimmed().toInt(&ok, 10);
	if (!reader.hasError() && !ok) {
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid integer '%1' in element '%2'.")
						  .arg(text, tag));
		return 0;
	}
	return ok ? v : 0;
}


unsigned int readUnsignedElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return 0;
	const QString tag = reader.name().toString();
	const QString text = readTextElement(reader);
	const QString t = text.trimmed();
	// A sign is refused before parsing, so "+5" is as invalid for an id as "-5".
	bool ok = !t.startsWith('-') && !t.startsWith('+');
	const qulonglong v = ok ? t.toULongLong(&ok, 10) : 0;
	// Parsed in 64 bits and then compared, because a plain cast would wrap: 4294967295 passes,
	// while 4294967296 would turn into id 0.
	if (!ok || v > std::numeric_limits<unsigned int>::max()) {
		if (!reader.hasError())
			reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid id '%1' in element '%2'.")
							  .arg(text, tag));
		return 0;
	}
	return static_cast<unsigned int>(v);
}


void readDoubleAttribute(QXmlStreamReader & reader, const QString & attribute, double & value, bool optional) {
	if (reader.hasError())
		return;
	double v = 0;
	// Parsed into a local variable, so with optional set a default that the caller stored in value
	// survives.
	const bool ok = toFiniteDouble(attributeText(reader, attribute), v);
	if (ok)
		value = v;
	else if (!optional)
		reader.raiseError(invalidAttributeText(attribute));
}


void readIntAttribute(QXmlStreamReader & reader, const QString & attribute, int & value, bool optional) {
	if (reader.hasError())
		return;
	bool ok = false;
	int v = attributeText(reader, attribute).toInt(&ok, 10);
	value = ok ? v : 0;
	if (!ok && !optional)
		reader.raiseError(invalidAttributeText(attribute));
}


void readBoolAttribute(QXmlStreamReader & reader, const QString & attribute, bool & value, bool optional) {
	if (reader.hasError())
		return;
	bool ok = false;
	int v = attributeText(reader, attribute).toInt(&ok, 10);
	// Any integer other than 0 means true, "2" and "-1" included; the words "true" and "false" are
	// bad values here.
	if (ok)
		value = (v != 0);
	else if (!optional)
		reader.raiseError(invalidAttributeText(attribute));
}


void readNamedDouble(QXmlStreamReader & reader, QString & name, double & value) {
	if (reader.hasError())
		return;
	name = attributeText(reader, "name");
	QString text = readTextElement(reader);
	// Needed because toFiniteDouble leaves its target alone on failure, and the caller's old value
	// would otherwise look like one that was read.
	value = 0;
	const bool ok = toFiniteDouble(text, value);
	// The placeholders go by number, not by position: %1 is the name although the text %2 stands
	// before it. Both are passed in one arg call, so a "%2" inside the name is not replaced.
	if (!ok && !reader.hasError())
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value '%2' for Double element '%1'.")
						  .arg(name, text));
}


void readNamedInteger(QXmlStreamReader & reader, QString & name, int & value) {
	if (reader.hasError())
		return;
	name = attributeText(reader, "name");
	QString text = readTextElement(reader);
	bool ok = false;
	value = text.toInt(&ok, 10);
	if (!ok)
		value = 0;
	if (!ok && !reader.hasError())
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value '%2' for Integer element '%1'.")
						  .arg(name, text));
}


void readNamedString(QXmlStreamReader & reader, QString & name, QString & text) {
	if (reader.hasError())
		return;
	name = attributeText(reader, "name");
	text = readTextElement(reader);
}


void readNamedZEPSplineData(QXmlStreamReader & reader, QString & name, QString & xUnit, QString & yUnit,
							ZEP::LinearSpline & spline)
{
	if (reader.hasError())
		return;
	name = attributeText(reader, "name");
	std::vector<double> x, y;
	// a word that is no number is named, never the end of the list
	auto readList = [&reader, &name](std::vector<double> & list, QString & unit) {
		// A repeated X or Y element replaces the earlier list instead of adding to it.
		list.clear();
		unit = attributeText(reader, "unit");
		const QString element = reader.name().toString();
		const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
		QString word;
		if (!reader.hasError() && !toFiniteDoubles(text, list, word))
			reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid number '%1' in element '%2' of "
							  "linear spline '%3'.").arg(quotedWord(word), element, name));
	};
	// X and Y may come in either order. Each branch consumes its child up to the end tag, so the
	// end tag that breaks the loop is that of the spline element itself.
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			if (reader.name() == QLatin1String("X"))
				readList(x, xUnit);
			else if (reader.name() == QLatin1String("Y"))
				readList(y, yUnit);
			else {
				ZEP::ZEP_Message(ZEP::FormatString("Unknown element '%1' in LinearSpline '%2', skipped.\n")
								 .arg(reader.name().toString().toUtf8().toStdString())
								 .arg(name.toUtf8().toStdString()),
								 ZEP::MT_WARNING, "[readNamedZEPSplineData]", 1);
				// An unknown child costs only a warning; without this skip its end tag would be
				// taken for the end of the spline.
				readUnknownElement(reader);
			}
		}
		else if (reader.isEndElement())
			break;
	}
	// the reader's own error names the place: the spline stays as it was
	if (reader.hasError())
		return;
	// said in the interface language: the box that refuses the file shows it
	const char * const FUNC_ID = "[readNamedZEPSplineData]";
	// An axis that is absent is caught here too: three X values and no Y element give 3 against 0.
	// Only when both lists are empty does the next test apply.
	if (x.size() != y.size())
		throw ZEP::Exception(QCoreApplication::translate("XMLHelpers", "The linear spline '%1' has %2 X values but %3 "
							 "Y values.").arg(name).arg(x.size()).arg(y.size()).toStdString(), FUNC_ID);
	if (x.empty())
		throw ZEP::Exception(QCoreApplication::translate("XMLHelpers", "The linear spline '%1' holds no values.")
							 .arg(name).toStdString(), FUNC_ID);
	try {
		spline.setValues(x, y);
	}
	catch (ZEP::Exception & ex) {
		// Logs the original cause before the exception is replaced by the message meant for the
		// user, which does not carry it along.
		ex.writeMsgStackToError();
		throw ZEP::Exception(QCoreApplication::translate("XMLHelpers", "The X values of the linear spline '%1' must "
							 "increase strictly.").arg(name).toStdString(), FUNC_ID);
	}
}


unsigned int readUnsignedAttributeValue(const QXmlStreamReader & reader, const QString & attribute) {
	QString text = attributeText(reader, attribute).trimmed();
	// The reader is const, so nothing can be raised on it: a failure is just 0, the same as a real
	// "0".
	if (text.startsWith('-'))
		return 0;
	bool ok = false;
	qulonglong v = text.toULongLong(&ok, 10);
	if (!ok || v > std::numeric_limits<unsigned int>::max())
		return 0;
	return static_cast<unsigned int>(v);
}


ZEP::Unit unitOrNone(const QString & name) {
	try {
		return ZEP::Unit(name.toStdString());
	}
	catch (ZEP::Exception &) {
		return ZEP::Unit();
	}
}


bool unsignedAttributeUnreadable(const QXmlStreamReader & reader, const QString & attribute) {
	const QStringRef text = reader.attributes().value(attribute);
	// value() gives a null reference only for a missing attribute. One that is present but empty
	// goes on, fails to parse and counts as unreadable.
	if (text.isNull())
		return false;
	// the texts that readUnsignedAttributeValue takes
	const QString t = text.trimmed().toString();
	bool ok = !t.startsWith('-');
	const qulonglong v = ok ? t.toULongLong(&ok, 10) : 0;
	return !ok || v > std::numeric_limits<unsigned int>::max();
}


unsigned int readUnsignedAttribute(QXmlStreamReader & reader, const QString & attribute) {
	if (reader.hasError())
		return 0;
	// Has to be asked first, because readUnsignedAttributeValue turns each kind of failure into 0.
	// After this test a 0 can only come from a missing attribute or from text that really says 0.
	if (unsignedAttributeUnreadable(reader, attribute)) {
		reader.raiseError(invalidAttributeText(attribute));
		return 0;
	}
	return readUnsignedAttributeValue(reader, attribute);
}

std::string xmlEscaped(const std::string & text, bool escapeWhitespace) {
	std::string res;
	res.reserve(text.size());
	// A single pass over the input, so the ampersands of entities already added are not escaped
	// again. Bytes of multi-byte UTF-8 characters match no case and are copied unchanged.
	for (char c : text) {
		switch (c) {
			case '&'  : res += "&amp;"; break;
			case '<'  : res += "&lt;"; break;
			case '>'  : res += "&gt;"; break;
			case '"'  : res += "&quot;"; break;
			case '\'' : res += "&apos;"; break;
			// A parser turns a literal line break or tab in an attribute value into a space; a
			// character reference is kept as the character.
			case '\n' : res += escapeWhitespace ? "&#10;" : "\n"; break;
			case '\r' : res += escapeWhitespace ? "&#13;" : "\r"; break;
			case '\t' : res += escapeWhitespace ? "&#9;" : "\t"; break;
			default   : res += c;
		}
	}
	return res;
}

} // namespace MV
