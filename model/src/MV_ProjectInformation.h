#ifndef MV_ProjectInformationH
#define MV_ProjectInformationH

#include <QSettings>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MV {

/*! Descriptive texts of a project. */
class ProjectInformation {
public:
	ProjectInformation() = default;

	/*! Writes "ProjectInformation" with all seven texts, empty ones as empty elements. */
	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the element the reader stands on; missing texts keep their values. */
	void readXML(QXmlStreamReader & reader);

	/*! Stores the texts as defaults for new projects in the group "DefaultProjectSettings". */
	void writeSettings(QSettings & settings) const;
	/*! Reads the defaults; a missing key gives an empty text. */
	void readSettings(QSettings & settings);

	QString		m_projectName;
	QString		m_constructionID;
	QString		m_userName;
	QString		m_company;
	/*! May hold several lines. */
	QString		m_description;
	QString		m_location;
	QString		m_disclaimerText;
};

} // namespace MV

#endif // MV_ProjectInformationH
