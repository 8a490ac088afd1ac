#ifndef UsageTestUtilsH
#define UsageTestUtilsH

// Shared helpers of the usage model tests: XML text in and out, and a message
// handler that records what the readers report.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

namespace usagetest {

/*! Records every message while it lives. */
class MessageRecorder : public ZEP::MessageHandler {
public:
	struct Entry {
		std::string			text;
		ZEP::msg_type_t		type;
		std::string			functionId;
		int					verbosity;
	};

	MessageRecorder() {
		setConsoleVerbosityLevel(0);
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	~MessageRecorder() override {
		ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}

	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override {
		m_entries.push_back(Entry{message, type, functionId ? functionId : "", verbosity});
	}

	/*! Texts of the messages of one type. */
	std::vector<std::string> texts(ZEP::msg_type_t type) const {
		std::vector<std::string> res;
		for (const Entry & e : m_entries)
			if (e.type == type)
				res.push_back(e.text);
		return res;
	}

	std::vector<Entry>	m_entries;
};

/*! Reader on the first start element of the text. */
inline void openAtFirstElement(QXmlStreamReader & reader, const QString & xml) {
	reader.addData(xml);
	while (!reader.atEnd() && !reader.isStartElement())
		reader.readNext();
	ASSERT_TRUE(reader.isStartElement()) << xml.toStdString();
}

/*! XML text written by the function, without document header or formatting. */
template <typename F>
QString writeToString(F f) {
	QString text;
	QXmlStreamWriter writer(&text);
	f(writer);
	return text;
}

/*! All messages of the exception's stack, oldest first, joined by " | ". */
inline std::string messageStack(const ZEP::Exception & ex) {
	std::string res;
	for (const ZEP::Exception::MsgInfo & m : ex.messages()) {
		if (!res.empty())
			res += " | ";
		res += m.what;
	}
	return res;
}

} // namespace usagetest

#endif // UsageTestUtilsH
