/*
 * Saves and loads the descriptive texts of a project, as XML in the project file and as defaults
 * in the settings. One table pairs each name with its member and the four methods loop over it, so
 * a new row extends file and settings together. A name serves both as element name and as settings
 * key; after a rename, values stored under the old name are no longer found.
 */
#include "MV_ProjectInformation.h"

#include "MV_XMLHelpers.h"

namespace MV {

namespace {

const char * const SETTINGS_GROUP = "DefaultProjectSettings";

/*! Element and settings names in the order of file and settings. */
struct Entry {
	const char *	name;
	QString ProjectInformation::*	member;
};

const Entry ENTRIES[] = {
	{"ProjectName",		&ProjectInformation::m_projectName},
	{"ConstructionID",	&ProjectInformation::m_constructionID},
	{"UserName",		&ProjectInformation::m_userName},
	{"Company",			&ProjectInformation::m_company},
	{"Location",		&ProjectInformation::m_location},
	{"Description",		&ProjectInformation::m_description},
	{"DisclaimerText",	&ProjectInformation::m_disclaimerText}
};

} // namespace


void ProjectInformation::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("ProjectInformation");
	for (const Entry & e : ENTRIES)
		writer.writeTextElement(e.name, this->*e.member);
	writer.writeEndElement();
}


void ProjectInformation::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	while (!reader.atEnd()) {
		reader.readNext();
		// The first end tag seen here must be that of ProjectInformation, so the read helpers
		// below have to consume their element up to its own end tag.
		if (reader.isEndElement())
			break;
		if (!reader.isStartElement())
			continue;
		QString ProjectInformation::* member = nullptr;
		for (const Entry & e : ENTRIES)
			if (reader.name() == QLatin1String(e.name)) {
				member = e.member;
				break;
			}
		if (member != nullptr)
			this->*member = readTextElement(reader);
		else
			readUnknownElement(reader);
	}
}


void ProjectInformation::writeSettings(QSettings & settings) const {
	settings.beginGroup(SETTINGS_GROUP);
	for (const Entry & e : ENTRIES)
		settings.setValue(e.name, this->*e.member);
	settings.endGroup();
}


void ProjectInformation::readSettings(QSettings & settings) {
	settings.beginGroup(SETTINGS_GROUP);
	for (const Entry & e : ENTRIES)
		this->*e.member = settings.value(e.name).toString();
	settings.endGroup();
}

} // namespace MV
