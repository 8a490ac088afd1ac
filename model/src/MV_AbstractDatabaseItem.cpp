#include "MV_AbstractDatabaseItem.h"

#include <algorithm>

#include <QStringList>
#include <QXmlStreamReader>

#include <Pavix_LanguageHandler.h>

#include "MV_XMLHelpers.h"

namespace MV {

namespace {

/*! Placeholder texts the editors put into new items do not count as names: a name the user
	gives in one language is shown in the other too, not the placeholder there. */
bool isUsableName(const QString & text) {
	static const QStringList placeholders = []() {
		QStringList list{QStringLiteral("unnamed")};
		for (const char * encoded : {AbstractDatabaseItem::NEW_MATERIAL_NAME, AbstractDatabaseItem::NEW_CONSTRUCTION_TYPE_NAME,
									 AbstractDatabaseItem::NEW_WINDOW_TYPE_NAME, AbstractDatabaseItem::NEW_SHADING_TYPE_NAME})
		{
			QMap<QString, QString> names;
			AbstractDatabaseItem::decodeMultiLanguageText(QString::fromUtf8(encoded), names);
			list << names.values();
		}
		return list;
	}();
	const QString t = text.trimmed();
	return !t.isEmpty() && !placeholders.contains(t);
}

/*! A text that would not read back as a bare text. */
bool holdsSeparator(const QString & text) {
	return text.contains(':') || text.contains('|');
}

/*! Length of a language id: two lower-case letters, as the encoder writes them and the
	language handler accepts them. */
const int LANGUAGE_ID_LENGTH = 2;

bool isInterfaceLanguage(const QStringRef & id) {
	return id == QLatin1String("en") || id == QLatin1String("de");
}

/*! Whether piece begins with a language id and a colon; texts such as "AW: KS EPS" and
	"pvc:Rohr" carry no id. Earlier versions wrote an English text without id, so "pv: Modul"
	may be such a text: an id other than the interface languages counts only when its text
	is empty or follows the colon directly, as the encoder writes it. */
bool beginsWithLanguageId(const QString & piece) {
	if (piece.size() <= LANGUAGE_ID_LENGTH || piece.at(LANGUAGE_ID_LENGTH) != ':')
		return false;
	for (int i = 0; i < LANGUAGE_ID_LENGTH; ++i)
		if (piece.at(i) < 'a' || piece.at(i) > 'z')
			return false;
	if (isInterfaceLanguage(piece.leftRef(LANGUAGE_ID_LENGTH)))
		return true;
	return piece.size() == LANGUAGE_ID_LENGTH + 1 || !piece.at(LANGUAGE_ID_LENGTH + 1).isSpace();
}

/*! The entries of an encoded text: split at every single bar, a doubled bar being a bar
	of the text. */
QStringList splitAtSingleBars(const QString & encoded) {
	QStringList pieces;
	QString piece;
	for (int i = 0; i < encoded.size(); ++i) {
		if (encoded.at(i) != '|') {
			piece += encoded.at(i);
			continue;
		}
		if (i + 1 < encoded.size() && encoded.at(i + 1) == '|') {
			piece += '|';
			++i;
			continue;
		}
		pieces << piece;
		piece.clear();
	}
	pieces << piece;
	return pieces;
}

} // namespace


AbstractDatabaseItem::AbstractDatabaseItem() :
	m_id(0),
	m_builtin(false)
{
}


AbstractDatabaseItem::AbstractDatabaseItem(unsigned int id, const QString & name) :
	m_id(id),
	m_builtin(false)
{
	setNameString(name);
}


void AbstractDatabaseItem::setName(const QString & langId, const QString & text) {
	m_names[langId] = text;
}


void AbstractDatabaseItem::setNameString(const QString & encoded) {
	if (encoded.isEmpty()) {
		m_names.clear();
		m_names["en"] = "unnamed";
		return;
	}
	decodeMultiLanguageText(encoded, m_names);
}


QString AbstractDatabaseItem::nameString() const {
	return encodeMultiLanguageText(m_names);
}


QString AbstractDatabaseItem::name() const {
	if (m_names.isEmpty())
		return QString();
	const QString lang = Pavix::LanguageHandler::langId();
	QMap<QString, QString>::const_iterator it = m_names.find(lang);
	if (it != m_names.end() && isUsableName(it.value()))
		return it.value();
	it = m_names.find("en");
	if (it != m_names.end() && isUsableName(it.value()))
		return it.value();
	for (it = m_names.begin(); it != m_names.end(); ++it)
		if (isUsableName(it.value()))
			return it.value();
	// a new item reads as new in the interface's language
	it = m_names.find(lang);
	if (it != m_names.end() && !it.value().trimmed().isEmpty())
		return it.value();
	it = m_names.find("en");
	if (it != m_names.end())
		return it.value();
	return m_names.begin().value();
}


QString AbstractDatabaseItem::name(const QString & langId) const {
	return m_names.value(langId);
}


void AbstractDatabaseItem::decodeMultiLanguageText(const QString & encoded, QMap<QString, QString> & map) {
	map.clear();
	if (encoded.isEmpty())
		return;
	const QStringList pieces = splitAtSingleBars(encoded);
	if (!beginsWithLanguageId(pieces.front())) {
		// a text written without ids, taken whole
		map["en"] = encoded;
		return;
	}
	QString key;
	QString text;
	for (const QString & piece : pieces) {
		if (!beginsWithLanguageId(piece)) {
			// a bar of the text itself, as earlier versions wrote it
			text += '|' + piece;
			continue;
		}
		if (!key.isEmpty())
			map[key] = text;
		key = piece.left(LANGUAGE_ID_LENGTH);
		text = piece.mid(LANGUAGE_ID_LENGTH + 1);
	}
	map[key] = text;
}


unsigned int AbstractDatabaseItem::readKindAttribute(QXmlStreamReader & reader, const QString & attribute,
													 unsigned int last)
{
	return std::min(readUnsignedAttribute(reader, attribute), last);
}


QString AbstractDatabaseItem::encodeMultiLanguageText(const QMap<QString, QString> & map) {
	// an empty bare text would read as "unnamed"
	if (map.size() == 1 && map.begin().key() == QLatin1String("en") && !map.begin().value().isEmpty()
		&& !holdsSeparator(map.begin().value()))
	{
		return map.begin().value();
	}
	QString result;
	for (QMap<QString, QString>::const_iterator it = map.begin(); it != map.end(); ++it) {
		if (it != map.begin())
			result += '|';
		QString text = it.value();
		text.replace('|', QLatin1String("||"));
		if (!isInterfaceLanguage(QStringRef(&it.key()))) {
			// white space right after the id would read as an earlier English text
			int blanks = 0;
			while (blanks < text.size() && text.at(blanks).isSpace())
				++blanks;
			text.remove(0, blanks);
		}
		result += it.key() + ':' + text;
	}
	return result;
}

} // namespace MV
