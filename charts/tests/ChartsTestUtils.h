/*
 * Turns what a chart model does into plain strings, so that a test can compare signals, messages,
 * XML and exception stacks with a single EXPECT_EQ. SignalLog hooks onto a model and is drained
 * with take() between steps, which ties a check to the step just before it. XmlFixture parses
 * literal XML for the model's reader, while xmlText() and childNames() render what its writer
 * built. CapturingMessageHandler swaps itself into the process-wide handler registry for as long
 * as it lives.
 */
#ifndef ChartsTestUtilsH
#define ChartsTestUtilsH

// Helpers shared by the chart model tests (header only).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Lmp_AbstractChartModel.h>

// gtest finds this overload by argument-dependent lookup, so it has to stay in the global
// namespace, where QString lives. Without it a failed comparison would not show the string as
// readable text.
inline void PrintTo(const QString & s, std::ostream * os) {
	*os << '"' << s.toStdString() << '"';
}

namespace charttest {

/*! Records every message while it is the current message handler. */
class CapturingMessageHandler : public ZEP::MessageHandler {
public:
	struct Entry {
		std::string			text;
		ZEP::msg_type_t		type;
		std::string			functionId;
		int					verbosity;
	};

	CapturingMessageHandler() {
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	// Puts the default handler back, not the one that was active before. Of two nested instances,
	// the outer one therefore no longer records after the inner one is gone.
	~CapturingMessageHandler() override {
		ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override {
		// A null functionId becomes an empty string, because constructing std::string from a null
		// pointer is undefined.
		m_entries.push_back(Entry{message, type, functionId ? functionId : "", verbosity});
	}

	std::vector<Entry> m_entries;
};


/*! Records the signals of a chart model as texts such as "chartChanged(0)", in emission order. */
class SignalLog {
public:
	// The lambdas hold this and have no context object, so the connections last until the model
	// dies. Declare the log after the model, do not copy it, and let the model emit nothing once
	// the log is gone.
	explicit SignalLog(LMP::AbstractChartModel * m) {
		using M = LMP::AbstractChartModel;
		QObject::connect(m, &M::chartChanged, [this](int r) { add("chartChanged", {r}); });
		// Axis first, role second: axisChanged(1,4) means that the minimum of AXIS_Y1 changed.
		QObject::connect(m, &M::axisChanged, [this](int a, int r) { add("axisChanged", {a, r}); });
		QObject::connect(m, &M::modelAboutToBeReset, [this]() { add("modelAboutToBeReset", {}); });
		QObject::connect(m, &M::modelReset, [this]() { add("modelReset", {}); });
		QObject::connect(m, &M::modelAboutToBeChanged, [this]() { add("modelAboutToBeChanged", {}); });
		QObject::connect(m, &M::modelChanged, [this]() { add("modelChanged", {}); });
		QObject::connect(m, &M::seriesViewChanged, [this](int s, int e, int r) { add("seriesViewChanged", {s, e, r}); });
		QObject::connect(m, &M::seriesAboutToBeInserted, [this](int s, int e) { add("seriesAboutToBeInserted", {s, e}); });
		QObject::connect(m, &M::seriesInserted, [this](int s, int e) { add("seriesInserted", {s, e}); });
		QObject::connect(m, &M::seriesAboutToBeRemoved, [this](int s, int e) { add("seriesAboutToBeRemoved", {s, e}); });
		QObject::connect(m, &M::seriesRemoved, [this](int s, int e) { add("seriesRemoved", {s, e}); });
		QObject::connect(m, &M::seriesAboutToBeChanged, [this](int s, int e) { add("seriesAboutToBeChanged", {s, e}); });
		QObject::connect(m, &M::seriesChanged, [this](int s, int e) { add("seriesChanged", {s, e}); });
		QObject::connect(m, &M::markerDataChanged, [this](int s, int e, int r) { add("markerDataChanged", {s, e, r}); });
		QObject::connect(m, &M::markerInserted, [this](int s, int e) { add("markerInserted", {s, e}); });
		QObject::connect(m, &M::markerAboutToBeRemoved, [this](int s, int e) { add("markerAboutToBeRemoved", {s, e}); });
		QObject::connect(m, &M::markerChanged, [this](int s, int e) { add("markerChanged", {s, e}); });
	}

	/*! All recorded signals joined by blanks; clears the log. */
	std::string take() {
		std::string s;
		for (const std::string & e : m_entries)
			s += (s.empty() ? "" : " ") + e;
		// An empty result from the next take() thus means that nothing was emitted since this one.
		m_entries.clear();
		return s;
	}

private:
	void add(const char * name, std::vector<int> args) {
		std::string s = std::string(name) + "(";
		for (size_t i = 0; i < args.size(); ++i)
			s += (i ? "," : "") + std::to_string(args[i]);
		m_entries.push_back(s + ")");
	}

	std::vector<std::string> m_entries;
};


/*! Parses an XML text; the root element is the model's settings element. */
class XmlFixture {
public:
	explicit XmlFixture(const std::string & text) {
		// A static TinyXML switch that also affects later parsing in the process. With condensing
		// on, a text such as "a\n\nc" would lose its line breaks.
		TiXmlBase::SetCondenseWhiteSpace(false);
		m_doc.Parse(text.c_str());
		// A constructor cannot use ASSERT_*, so bad XML marks the test as failed but lets it run
		// on, possibly with a null root().
		EXPECT_FALSE(m_doc.Error()) << m_doc.ErrorDesc() << "\n" << text;
	}
	// Owned by m_doc, so the pointer is good only while the fixture lives.
	const TiXmlElement * root() const { return m_doc.RootElement(); }

private:
	TiXmlDocument m_doc;
};


/*! Compact text of an element tree (no whitespace between elements). */
inline std::string xmlText(const TiXmlNode * node) {
	TiXmlPrinter printer;
	printer.SetIndent("");
	printer.SetLineBreak("");
	// The node is dereferenced unchecked and must not be null.
	node->Accept(&printer);
	return printer.CStr();
}

/*! Names of the direct child elements, blank separated. */
inline std::string childNames(const TiXmlElement * e) {
	std::string s;
	// A null element gives an empty string; text and comment nodes are skipped.
	for (const TiXmlElement * c = e ? e->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
		s += (s.empty() ? "" : " ") + c->ValueStr();
	return s;
}

/*! Message stack of an exception, oldest first, joined by " | ". */
inline std::string messages(const ZEP::Exception & ex) {
	std::string s;
	for (const ZEP::Exception::MsgInfo & m : ex.messages())
		s += (s.empty() ? "" : " | ") + m.what;
	return s;
}

} // namespace charttest

#endif // ChartsTestUtilsH
