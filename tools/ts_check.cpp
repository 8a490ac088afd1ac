// Checks a Qt translation source (.ts): every entry must have a finished translation that keeps
// the placeholders, rich-text tags and accelerator of its source text.
//   usage: ts_check [--reference <up-to-date.ts>] <file.ts>
// With a reference (the same file after lupdate ran over the current sources) the entries of the
// file that the sources no longer have and the texts of the sources missing from the file are
// reported too. Exit status: 0 complete, 1 problems found (each on one line), 2 unusable input.

#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

struct Entry {
	QString		context;
	QString		source;
	QString		comment;		// disambiguation: part of the key, like the context
	QString		type;			// attribute of <translation>: empty, unfinished, vanished or obsolete
	QStringList	translations;	// one text, or one per plural form
	qint64		line = 0;
};

using Key = std::pair<QString, std::pair<QString, QString>>;

Key keyOf(const Entry & e) {
	return {e.context, {e.source, e.comment}};
}

/*! Reads all entries; false with errorText set when the file is missing or no .ts file. */
bool readTs(const QString & path, std::vector<Entry> & entries, QString & errorText) {
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly)) {
		errorText = QString("cannot open '%1': %2").arg(path, f.errorString());
		return false;
	}
	QXmlStreamReader xml(&f);
	bool root = false;
	QString context;
	while (!xml.atEnd()) {
		// readNextStartElement() would read past the end of the document
		if (xml.readNext() != QXmlStreamReader::StartElement)
			continue;
		const auto name = xml.name();
		if (!root) {
			if (name != QLatin1String("TS")) {
				errorText = QString("'%1' is no Qt translation file (root element '%2').").arg(path, name.toString());
				return false;
			}
			root = true;
		}
		else if (name == QLatin1String("name")) {
			context = xml.readElementText();
		}
		else if (name == QLatin1String("message")) {
			Entry e;
			e.context = context;
			e.line = xml.lineNumber();
			while (xml.readNextStartElement()) {
				const auto child = xml.name();
				if (child == QLatin1String("source"))
					e.source = xml.readElementText();
				else if (child == QLatin1String("comment"))
					e.comment = xml.readElementText();
				else if (child == QLatin1String("translation")) {
					e.type = xml.attributes().value("type").toString();
					bool numerus = false;
					QString text;
					while (!xml.atEnd()) {
						xml.readNext();
						if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
							break;
						if (xml.isCharacters())
							text += xml.text();
						else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
							numerus = true;
							e.translations.append(xml.readElementText());
						}
					}
					if (!numerus)
						e.translations.append(text);
				}
				else
					xml.skipCurrentElement();
			}
			entries.push_back(e);
		}
	}
	if (xml.hasError()) {
		errorText = QString("'%1', line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
		return false;
	}
	if (!root) {
		errorText = QString("'%1' is empty.").arg(path);
		return false;
	}
	return true;
}

/*! The placeholders %1 ... %99, %L1 ..., %n and %Ln of a text, sorted. */
QStringList placeholders(const QString & text) {
	static const QRegularExpression RX(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
	QStringList found;
	for (auto it = RX.globalMatch(text); it.hasNext();)
		found.append(it.next().captured());
	found.sort();
	return found;
}

/*! The rich-text tags of a text (opening and closing), sorted. Only real tag names count,
	so that texts such as "<select material>" are not taken for markup. */
QStringList tags(const QString & text) {
	static const QRegularExpression RX(QStringLiteral(
		"</?(?:a|b|big|body|br|center|div|font|h[1-6]|hr|html|i|img|li|ol|p|pre|qt|s|small|span|"
		"strong|sub|sup|table|td|th|tr|tt|u|ul)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
	static const QRegularExpression NAME(QStringLiteral("^</?([A-Za-z0-9]+)"));
	QStringList found;
	for (auto it = RX.globalMatch(text); it.hasNext();) {
		const QString tag = it.next().captured();
		const QString n = NAME.match(tag).captured(1).toLower();
		found.append(tag.startsWith(QLatin1String("</")) ? "/" + n : n);
	}
	found.sort();
	return found;
}

/*! Number of accelerator marks: an '&' before a letter or digit ("&&" is a literal '&'). */
int accelerators(const QString & text) {
	int n = 0;
	for (int i = 0; i + 1 < text.size(); ++i) {
		if (text[i] != '&')
			continue;
		if (text[i + 1] == '&') {
			++i;
			continue;
		}
		if (text[i + 1].isLetterOrNumber())
			++n;
	}
	return n;
}

QString oneLine(QString text) {
	text.replace('\n', QLatin1String("\\n"));
	return text;
}

void report(const QString & path, const Entry & e, const QString & problem) {
	const QString where = e.line > 0 ? QString("%1:%2").arg(path).arg(e.line) : path;
	std::printf("%s: context '%s', source \"%s\": %s\n", qPrintable(where), qPrintable(e.context),
				qPrintable(oneLine(e.source)), qPrintable(problem));
}

/*! The problems of one entry of the file itself. */
QStringList problemsOf(const Entry & e) {
	QStringList p;
	if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
		return {QString("no longer in the sources (type \"%1\"): remove it with scripts/update-translations").arg(e.type)};
	if (e.type == QLatin1String("unfinished"))
		p.append("translation unfinished");
	if (e.translations.isEmpty())
		return p << "no translation element";
	for (const QString & t : e.translations) {
		if (t.trimmed().isEmpty()) {
			p.append("empty translation");
			continue;
		}
		if (e.type == QLatin1String("unfinished"))
			continue;		// reported already; the rest is checked once it is finished
		if (placeholders(t) != placeholders(e.source) && !e.source.contains(QLatin1String("%n")))
			p.append(QString("placeholders differ: source has [%1], translation \"%2\" has [%3]")
					 .arg(placeholders(e.source).join(' '), oneLine(t), placeholders(t).join(' ')));
		if (tags(t) != tags(e.source))
			p.append(QString("rich-text tags differ from the source in \"%1\"").arg(oneLine(t)));
		if (accelerators(t) != accelerators(e.source))
			p.append(QString("source has %1 accelerator mark(s) ('&'), translation \"%2\" has %3")
					 .arg(accelerators(e.source)).arg(oneLine(t)).arg(accelerators(t)));
	}
	// plural forms may drop %n in the singular, but not every form may lose it
	if (e.source.contains(QLatin1String("%n")) && e.type.isEmpty()) {
		bool any = false;
		for (const QString & t : e.translations)
			any = any || t.contains(QLatin1String("%n")) || t.contains(QLatin1String("%Ln"));
		if (!any)
			p.append("no translation keeps the placeholder %n");
	}
	return p;
}

} // namespace


int main(int argc, char * argv[]) {
	QCoreApplication app(argc, argv);
	QStringList args = app.arguments().mid(1);
	QString reference;
	if (args.size() >= 2 && args[0] == QLatin1String("--reference")) {
		reference = args[1];
		args = args.mid(2);
	}
	if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
		std::fprintf(stderr, "usage: ts_check [--reference <up-to-date.ts>] <file.ts>\n");
		return 2;
	}
	const QString path = args[0];

	std::vector<Entry> entries;
	QString errorText;
	if (!readTs(path, entries, errorText)) {
		std::fprintf(stderr, "ts_check: %s\n", qPrintable(errorText));
		return 2;
	}

	int problems = 0;
	std::set<QString> contexts;
	std::set<Key> keys;
	for (const Entry & e : entries) {
		contexts.insert(e.context);
		if (!keys.insert(keyOf(e)).second) {
			report(path, e, "entry given twice");
			++problems;
		}
		for (const QString & p : problemsOf(e)) {
			report(path, e, p);
			++problems;
		}
	}

	if (!reference.isEmpty()) {
		std::vector<Entry> current;
		if (!readTs(reference, current, errorText)) {
			std::fprintf(stderr, "ts_check: %s\n", qPrintable(errorText));
			return 2;
		}
		std::map<Key, const Entry *> currentKeys;
		for (const Entry & e : current)
			if (e.type != QLatin1String("vanished") && e.type != QLatin1String("obsolete"))
				currentKeys[keyOf(e)] = &e;
		for (const Entry & e : entries) {
			if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
				continue;		// reported above
			if (currentKeys.find(keyOf(e)) == currentKeys.end()) {
				report(path, e, "no longer in the sources: run scripts/update-translations");
				++problems;
			}
		}
		for (const auto & k : currentKeys) {
			if (keys.find(k.first) == keys.end()) {
				Entry e = *k.second;
				e.line = 0;
				report(path, e, "text of the sources without translation: run scripts/update-translations "
								"and translate it");
				++problems;
			}
		}
	}

	std::printf("ts_check: %s: %d entries in %d contexts, %d problem(s).\n", qPrintable(path),
				int(entries.size()), int(contexts.size()), problems);
	return problems == 0 ? 0 : 1;
}
