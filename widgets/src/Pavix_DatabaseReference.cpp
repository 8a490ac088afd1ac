/*
 * Writes a database reference as one line of text and reads it back; fromString starts from a
 * default reference and fills in only what it could parse.
 */
#include "Pavix_DatabaseReference.h"

#include <QStringList>

namespace Pavix {

DatabaseReference::DatabaseReference(DatabaseLocation location, const QString & firstText,
									 const QString & secondText, const QUrl & url) :
	m_location(location),
	m_firstText(firstText),
	m_secondText(secondText),
	m_url(url)
{
}


QString DatabaseReference::toString() const {
	QString token;
	// A location value outside the enum is written as UNKNOWN, a token fromString does not accept.
	switch (static_cast<int>(m_location)) {
		case LocalDirectory	: token = "LOCAL_DIRECTORY"; break;
		case WebService		: token = "WEBSERVICE"; break;
		default				: token = "UNKNOWN";
	}
	return "[" + token + "|" + m_firstText + "|" + m_secondText + "] " + m_url.toString();
}


DatabaseReference DatabaseReference::fromString(const QString & text) {
	DatabaseReference ref;
	int close = text.indexOf(']');
	int open = text.indexOf('[');
	if (open != 0 || close == -1 || close < open)
		return ref;
	ref.m_url = QUrl(text.mid(close + 1).trimmed(), QUrl::TolerantMode);
	// Empty parts are kept so that "[WEBSERVICE|a|]" still has three. With another count or token
	// only the URL is taken over.
	QStringList parts = text.mid(1, close - 1).split('|', Qt::KeepEmptyParts);
	if (parts.size() == 3) {
		if (parts[0] == "LOCAL_DIRECTORY" || parts[0] == "WEBSERVICE") {
			ref.m_location = parts[0] == "WEBSERVICE" ? WebService : LocalDirectory;
			ref.m_firstText = parts[1];
			ref.m_secondText = parts[2];
		}
	}
	return ref;
}

} // namespace Pavix
