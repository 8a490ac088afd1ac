#ifndef Lmp_XMLUtilsH
#define Lmp_XMLUtilsH

#include <string>

#include <QColor>
#include <QFont>

#include <ZEP_StringUtils.h>

class TiXmlElement;

namespace LMP {

/*! Element helpers shared by the chart models' writeXML()/readXML(). */

/*! "true" or "false". */
std::string xmlBoolText(bool b);

/*! Appends a child element 'name' holding only the given text. */
void xmlAppendText(TiXmlElement * parent, const char * name, const std::string & text);

/*! Text of the element; an element without text is refused with an exception from funcID. */
std::string xmlRequiredText(const TiXmlElement * e, const char * funcID);

/*! Child element 'name' of a node (nullptr when missing); keeps TinyXML out of the template below. */
const TiXmlElement * xmlChild(const TiXmlElement * parent, const char * name);

/*! Reads the text of child element 'name' into value; false (value unchanged) when there is no such child. */
template <typename T>
bool xmlReadChild(const TiXmlElement * parent, const char * name, T & value, const char * funcID) {
	const TiXmlElement * e = xmlChild(parent, name);
	if (e == nullptr)
		return false;
	value = ZEP::string2val<T>(xmlRequiredText(e, funcID));
	return true;
}

/*! Font from the element's text; font unchanged when there is no text or it does not parse. */
void xmlReadFont(const TiXmlElement * e, QFont & font);

/*! Color from the element's text (an empty text gives an invalid color). */
QColor xmlReadColor(const TiXmlElement * e);

} // namespace LMP

#endif // Lmp_XMLUtilsH
