#ifndef Pavix_DatabaseReferenceH
#define Pavix_DatabaseReferenceH

#include <QString>
#include <QUrl>

namespace Pavix {

/*! Where a database lives: a location kind, two free texts and a URL, with a one-line text form
	"[TOKEN|first|second] url".
*/
class DatabaseReference {
public:
	enum DatabaseLocation {
		LocalDirectory	= 0,
		WebService		= 2
	};

	DatabaseReference() = default;
	DatabaseReference(DatabaseLocation location, const QString & firstText, const QString & secondText,
					  const QUrl & url);

	QString toString() const;
	/*! Malformed text gives the default reference (or the default with only the URL taken over). */
	static DatabaseReference fromString(const QString & text);

	DatabaseLocation	m_location = LocalDirectory;
	QString				m_firstText;
	QString				m_secondText;
	QUrl				m_url;
};

} // namespace Pavix

#endif // Pavix_DatabaseReferenceH
