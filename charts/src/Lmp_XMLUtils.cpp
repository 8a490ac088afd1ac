/*
 * Small helpers that turn values into XML element text and back, differing in how they treat
 * absent text: an exception, an unchanged value or an invalid colour.
 */
#include "Lmp_XMLUtils.h"

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_TinyXMLUtils.h>

namespace LMP {

std::string xmlBoolText(bool b) {
	return b ? "true" : "false";
}


void xmlAppendText(TiXmlElement * parent, const char * name, const std::string & text) {
	ZEP::appendSingleAttributeElement(parent, name, nullptr, std::string(), text);
}


std::string xmlRequiredText(const TiXmlElement * e, const char * funcID) {
	const char * t = ZEP::GetTextUnsafe(e);
	// Checked first because a std::string must not be built from a null pointer.
	if (t == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Missing value in '%1' tag.").arg(e->ValueStr()), funcID);
	return t;
}


const TiXmlElement * xmlChild(const TiXmlElement * parent, const char * name) {
	return parent->FirstChildElement(name);
}


void xmlReadFont(const TiXmlElement * e, QFont & font) {
	const char * t = ZEP::GetTextUnsafe(e);
	if (t == nullptr)
		return;
	// Parsing goes into a copy, so a failed parse cannot leave the caller's font altered.
	QFont f(font);
	if (f.fromString(QString::fromUtf8(t)))
		font = f;
}


QColor xmlReadColor(const TiXmlElement * e) {
	return QColor(QString::fromUtf8(ZEP::GetText(e)));
}

} // namespace LMP
