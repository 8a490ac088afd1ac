#ifndef DatabaseTestUtilsH
#define DatabaseTestUtilsH

// Shared set-up of the database tests: a Qt application object (the databases are
// found relative to the program), a temporary HOME (user data directory and
// settings) and a message handler that records what the code reports.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

#include "../../base/tests/common/PerTestHome.h"
#include "../../base/tests/common/RegisteredListener.h"

// readable failure output
inline void PrintTo(const QString & s, std::ostream * os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QMap<QString, QString> & m, std::ostream * os) {
	for (auto it = m.begin(); it != m.end(); ++it)
		*os << "[" << it.key().toStdString() << "]=\"" << it.value().toStdString() << "\" ";
}

namespace dbtest {

/*! Application object and temporary HOME for the whole test program, and a HOME of its own
	for each test (see PerTestHome). */
class Environment : public testing::Environment {
public:
	void SetUp() override {
		m_home.reset(new QTemporaryDir);
		ASSERT_TRUE(m_home->isValid());
		qputenv("HOME", m_home->path().toUtf8());
		qputenv("XDG_CONFIG_HOME", (m_home->path() + "/.config").toUtf8());
		qputenv("XDG_DATA_HOME", (m_home->path() + "/.local/share").toUtf8());
		static int argc = 1;
		static char name[] = "test_database";
		static char * argv[] = {name, nullptr};
		m_app.reset(new QCoreApplication(argc, argv));
		Pavix::Directories::appname = "Morvane";
		Pavix::LanguageHandler::setup("ZEP-test", "Morvane-test", "Morvane_");
		Pavix::LanguageHandler::setLangId("en");
		// every test starts from user files and settings of its own
		m_perTestHome.reset(new testsupport::RegisteredListener<testsupport::PerTestHome>(
			[]() { Pavix::LanguageHandler::setLangId("en"); }));
	}
	void TearDown() override {
		m_perTestHome.reset();
		m_app.reset();
		m_home.reset();
	}
	static QString home() { return QDir::homePath(); }
	/*! The user data folder, or an empty text when it does not lie in the test's own temporary
		home: a test removes it, and must never remove a real user's data. */
	static QString userDataDirOfTheTest() {
		const QString dir = Pavix::Directories::userDataDir();
		const QString temp = QDir::tempPath() + "/";
		return home().startsWith(temp) && dir.startsWith(home() + "/") ? dir : QString();
	}
private:
	std::unique_ptr<QTemporaryDir>		m_home;
	std::unique_ptr<QCoreApplication>	m_app;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::PerTestHome> >	m_perTestHome;
};

/*! Records every message while it is installed. */
class CapturingHandler : public ZEP::MessageHandler {
public:
	struct Entry {
		std::string			text;
		ZEP::msg_type_t		type;
		std::string			functionId;
	};

	CapturingHandler() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~CapturingHandler() override { ZEP::MessageHandlerRegistry::instance().setMessageHandler(nullptr); }

	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int) override {
		m_entries.push_back(Entry{message, type, functionId ? functionId : ""});
	}

	/*! Number of messages of the type whose text contains part. */
	int count(ZEP::msg_type_t type, const std::string & part = std::string()) const {
		int n = 0;
		for (const Entry & e : m_entries)
			if (e.type == type && e.text.find(part) != std::string::npos)
				++n;
		return n;
	}

	std::vector<Entry>	m_entries;
};

/*! Lets item read itself from the first start element of xml; returns the reader's error text. */
template <typename T>
QString readItem(const QString & xml, T & item) {
	QXmlStreamReader reader(xml);
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			item.readXML(reader);
			break;
		}
	}
	return reader.hasError() ? reader.errorString() : QString();
}

/*! The element that item writes. */
template <typename T>
QString writeItem(const T & item) {
	QString text;
	QXmlStreamWriter writer(&text);
	item.writeXML(writer);
	return text;
}

inline bool writeTextFile(const QString & fileName, const QByteArray & content) {
	QFile f(fileName);
	if (!f.open(QIODevice::WriteOnly))
		return false;
	return f.write(content) == content.size();
}

inline QByteArray readTextFile(const QString & fileName) {
	QFile f(fileName);
	if (!f.open(QIODevice::ReadOnly))
		return QByteArray();
	return f.readAll();
}

/*! Item names that hold the separators of the encoded form, as the database pages store
	them: colons, bars, both, at the start and end, in one or both languages; blanks at
	their ends and empty names. */
inline std::vector<QMap<QString, QString>> namesWithSeparators() {
	const std::vector<std::vector<std::pair<QString, QString>>> lists = {
		{{"en", "AW: KS EPS"}},							// a colon, English only
		{{"de", "Wand: innen"}, {"en", "Wall: inside"}},	// colons in both languages
		{{"de", "Stein|neu"}, {"en", "Stone|new"}},		// bars in both languages
		{{"de", "AW: KS|EPS"}},							// both, German only
		{{"de", ":vorn"}, {"en", "end:"}},					// colons at the start and end
		{{"de", "|vorn"}, {"en", "end|"}},					// bars at the start and end
		{{"en", ":"}},										// a colon alone
		{{"en", "de:Beton"}},								// English only, reads as German when bare
		{{"de", "|"}, {"en", "||"}},						// bars alone
		{{"de", "a||b"}, {"en", "de:x|en:y"}},				// doubled bars, a text that reads as encoded
		{{"en", "AW: KS EPS "}},							// a blank at the end
		{{"de", " Ziegel "}, {"en", " a:b"}},				// blanks at both ends, before a colon
		{{"en", ""}},										// an empty name alone
		{{"de", "Wand"}, {"fr", ""}},						// an empty name under another language
		{{"en", "pvc:Rohr"}},								// begins like an id of three letters
	};
	std::vector<QMap<QString, QString>> names;
	for (const auto & l : lists) {
		QMap<QString, QString> m;
		for (const auto & p : l)
			m[p.first] = p.second;
		names.push_back(m);
	}
	return names;
}

/*! Numbers as the user types them that six significant digits would round: many digits,
	tiny, huge, a sum with a binary tail; and values the program keeps in another unit than
	it shows them (1/h kept as 1/s, percent as fraction, Celsius as Kelvin) come from these. */
inline std::vector<double> numbersWithEveryDigit() {
	return {12.3456789, 5.1, 3.3, 9999999, 1.23456789e-7, 1.234567890123e12, 0.1 + 0.2, 1.0 / 3, 21.35, 2.5};
}

/*! The same double, bit for bit (also the sign of a zero). */
inline bool sameBits(double a, double b) {
	return std::memcmp(&a, &b, sizeof(double)) == 0;
}

/*! One line for failure output: the names of a table row. */
inline std::string describe(const QMap<QString, QString> & names) {
	std::string s;
	for (auto it = names.begin(); it != names.end(); ++it)
		s += "[" + it.key().toStdString() + "]=\"" + it.value().toStdString() + "\" ";
	return s;
}

} // namespace dbtest

#endif // DatabaseTestUtilsH
