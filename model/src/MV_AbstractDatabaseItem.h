#ifndef MV_AbstractDatabaseItemH
#define MV_AbstractDatabaseItemH

#include <QMap>
#include <QString>

class QXmlStreamReader;

namespace MV {

/*! Common base of the database items: id, built-in flag and a name per language.

	Encoded multi-language texts are entries "lang:text" joined by "|", the language id
	two lower-case letters; a bar inside a text is written twice ("de:Stein||neu|en:Stone").
	A single non-empty "en" entry without ":" and "|" is encoded as its bare text. Reading
	splits an entry at its first ":" only and keeps every blank of the text, as the editors
	store names as typed; a text that does not begin with a language id ("Beton",
	"AW: KS EPS", "pvc:Rohr") is taken whole as the "en" text, and a single bar followed by
	no language id belongs to the text before it, as earlier versions wrote bars unmarked.
*/
class AbstractDatabaseItem {
public:
	/*! Names of new items, in both interface languages, so that an item reads as new in
		either whichever language it was made in; a construction type counts as unnamed by its
		placeholder, so that a name given in one language is shown in the other too. */
	static constexpr const char * NEW_MATERIAL_NAME = "en:<new material>|de:<Neues Material>";
	static constexpr const char * NEW_CONSTRUCTION_TYPE_NAME = "en:<new construction type>|de:<Neuer Konstruktionstyp>";
	static constexpr const char * NEW_WINDOW_TYPE_NAME = "en:<New Window Type>|de:<Neuer Fenstertyp>";
	static constexpr const char * NEW_SHADING_TYPE_NAME = "en:<new shading type>|de:<Neuer Sonnenschutz>";

	AbstractDatabaseItem();
	AbstractDatabaseItem(unsigned int id, const QString & name);

	/*! Stores text under the language id exactly as given. */
	void setName(const QString & langId, const QString & text);
	/*! Replaces all names by the decoded text; an empty text gives "en" = "unnamed". */
	void setNameString(const QString & encoded);
	/*! Encoded text of all names. */
	QString nameString() const;
	/*! Display name in the current user interface language: its own name, else a usable name
		of another language, else (only placeholders) the interface language's own text. */
	QString name() const;
	/*! Text stored under exactly this language id, empty when there is none. */
	QString name(const QString & langId) const;

	/*! Decodes a non-empty encoded text into map (cleared first); an empty text gives an
		empty map. */
	static void decodeMultiLanguageText(const QString & encoded, QMap<QString, QString> & map);
	/*! Encodes map so that decoding gives it back, for language ids as keys. Only a text
		under an id other than "en" and "de" loses white space at its start, which would
		read as an earlier English text such as "pv: Modul"; neither the editors nor the
		decoder make such a text. */
	static QString encodeMultiLanguageText(const QMap<QString, QString> & map);

	/*! Database id; 0 means not assigned. */
	unsigned int				m_id;
	/*! True for an item of the built-in database. */
	bool						m_builtin;
	/*! Name per language id, ascending by id. */
	QMap<QString, QString>		m_names;

protected:
	/*! A kind stored as number in an attribute of the current element; numbers past
		last (the catch-all kind) mean last, other text is a reader error (0). */
	static unsigned int readKindAttribute(QXmlStreamReader & reader, const QString & attribute,
										  unsigned int last);
};

} // namespace MV

#endif // MV_AbstractDatabaseItemH
