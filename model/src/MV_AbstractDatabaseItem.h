#ifndef MV_AbstractDatabaseItemH
#define MV_AbstractDatabaseItemH

#include <QMap>
#include <QString>

class QXmlStreamReader;

namespace MV {

/*! Common base of the database items: id, built-in flag and a name per language.

	Encoded multi-language texts are entries "lang:text" joined by "|"; a single "en"
	entry is encoded as its bare text.
*/
class AbstractDatabaseItem {
public:
	AbstractDatabaseItem();
	AbstractDatabaseItem(unsigned int id, const QString & name);

	/*! Stores text under the language id exactly as given. */
	void setName(const QString & langId, const QString & text);
	/*! Replaces all names by the decoded text; an empty text gives "en" = "unnamed". */
	void setNameString(const QString & encoded);
	/*! Encoded text of all names. */
	QString nameString() const;
	/*! Display name in the current user interface language. */
	QString name() const;
	/*! Text stored under exactly this language id, empty when there is none. */
	QString name(const QString & langId) const;

	/*! Decodes a non-empty encoded text into map (cleared first); an empty text gives an empty map. */
	static void decodeMultiLanguageText(const QString & encoded, QMap<QString, QString> & map);
	/*! Encodes map (a single "en" entry as its bare text). */
	static QString encodeMultiLanguageText(const QMap<QString, QString> & map);

	/*! Database id; 0 means not assigned. */
	unsigned int				m_id;
	/*! True for an item of the built-in database. */
	bool						m_builtin;
	/*! Name per language id, ascending by id. */
	QMap<QString, QString>		m_names;

protected:
	/*! A kind stored as number in an attribute of the current element; numbers past
		last (the catch-all kind) mean last. */
	static unsigned int readKindAttribute(const QXmlStreamReader & reader, const QString & attribute,
										  unsigned int last);
};

} // namespace MV

#endif // MV_AbstractDatabaseItemH
