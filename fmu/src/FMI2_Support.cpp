#include "FMI2_Support.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include <locale.h>
#include <stdlib.h>

#include <QCoreApplication>

#include <tinyxml.h>

#include <ZEP_TinyXMLUtils.h>

namespace MorvaneFMI2 {

namespace {

int hexValue(char c) {
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

bool startsWith(const std::string & text, const char * prefix) {
	return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool parseUnsigned(const char * text, unsigned int & value) {
	if (text == nullptr || *text < '0' || *text > '9')
		return false;
	char * end = nullptr;
	const unsigned long v = std::strtoul(text, &end, 10);
	if (*end != '\0' || v > 0xFFFFFFFFul)
		return false;
	value = static_cast<unsigned int>(v);
	return true;
}

/*! The number at the start of text as the XML reader reads it under the C locale (white space
	before it, a sign, a fraction after a point, an exponent), whatever the host's C locale is:
	a host on a German desktop has a decimal comma there. value stays when there is no number. */
void parseStartValue(const char * text, double & value) {
	if (text == nullptr)
		return;
	static const locale_t cLocale = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
	if (cLocale == static_cast<locale_t>(nullptr))
		return;
	char * end = nullptr;
	const double v = ::strtod_l(text, &end, cLocale);
	if (end != text)
		value = v;
}

} // namespace


bool resourceUriToPath(const char * uri, std::string & path, std::string & error) {
	if (uri == nullptr || *uri == '\0') {
		error = "No resource location given.";
		return false;
	}
	const std::string text(uri);
	std::string encoded;
	if (startsWith(text, "file://localhost/"))
		encoded = text.substr(16);
	else if (startsWith(text, "file:///"))
		encoded = text.substr(7);
	else if (startsWith(text, "file://")) {
		error = "The resource location '" + text + "' names another host; only local files are supported.";
		return false;
	}
	else if (startsWith(text, "file:/"))
		encoded = text.substr(5);
	else if (text[0] == '/')
		encoded = text;		// some hosts pass a plain path
	else {
		error = "The resource location '" + text + "' is no file URI.";
		return false;
	}

	std::string decoded;
	decoded.reserve(encoded.size());
	for (std::size_t i = 0; i < encoded.size(); ++i) {
		if (encoded[i] != '%') {
			decoded += encoded[i];
			continue;
		}
		const int hi = i + 2 < encoded.size() ? hexValue(encoded[i + 1]) : -1;
		const int lo = hi >= 0 ? hexValue(encoded[i + 2]) : -1;
		if (lo < 0) {
			error = "The resource location '" + text + "' holds an invalid percent escape.";
			return false;
		}
		const char c = static_cast<char>(hi * 16 + lo);
		if (c == '\0') {
			error = "The resource location '" + text + "' holds an encoded NUL character.";
			return false;
		}
		decoded += c;
		i += 2;
	}
	while (decoded.size() > 1 && decoded.back() == '/')
		decoded.pop_back();
	path = decoded;
	return true;
}


bool readModelDescription(const std::string & file, DeclaredVariables & vars, std::string & error) {
	TiXmlDocument doc;
	std::string loadError;
	if (!ZEP::loadXmlDocument(doc, file, &loadError)) {
		error = "Cannot read the model description: " + loadError;
		return false;
	}
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr || std::strcmp(root->Value(), "fmiModelDescription") != 0 || root->Attribute("guid") == nullptr) {
		error = "The file '" + file + "' is no FMI model description.";
		return false;
	}
	vars = DeclaredVariables();
	vars.m_guid = root->Attribute("guid");

	const TiXmlElement * list = root->FirstChildElement("ModelVariables");
	for (const TiXmlElement * v = list ? list->FirstChildElement("ScalarVariable") : nullptr; v != nullptr;
		 v = v->NextSiblingElement("ScalarVariable"))
	{
		unsigned int vr = 0;
		const char * name = v->Attribute("name");
		const char * causality = v->Attribute("causality");
		if (!parseUnsigned(v->Attribute("valueReference"), vr) || name == nullptr) {
			error = "The model description '" + file + "' holds a variable without name or value reference.";
			return false;
		}
		const std::string c = causality != nullptr ? causality : "local";
		if (const TiXmlElement * real = v->FirstChildElement("Real")) {
			if (c == "output")
				vars.m_realOutputs.insert(vr);
			else if (c == "input") {
				double start = 0;
				parseStartValue(real->Attribute("start"), start);
				vars.m_realInputs[vr] = start;
			}
			else
				vars.m_realLocals.insert(vr);
		}
		else if (const TiXmlElement * s = v->FirstChildElement("String")) {
			if (std::strcmp(name, "ResultsRootDir") == 0) {
				vars.m_hasResultsRootDir = true;
				vars.m_resultsRootDirReference = vr;
				const char * start = s->Attribute("start");
				vars.m_resultsRootDirStart = start != nullptr ? start : "";
			}
		}
	}
	const TiXmlElement * structure = root->FirstChildElement("ModelStructure");
	const TiXmlElement * derivatives = structure != nullptr ? structure->FirstChildElement("Derivatives") : nullptr;
	for (const TiXmlElement * u = derivatives ? derivatives->FirstChildElement("Unknown") : nullptr; u != nullptr;
		 u = u->NextSiblingElement("Unknown"))
		++vars.m_stateCount;
	return true;
}


std::string loggerText(const std::string & text) {
	std::string res;
	res.reserve(text.size() + 8);
	for (char c : text) {
		if (c == '%' || c == '#')
			res += c;
		res += c;
	}
	return res;
}


std::string fileNameOf(const std::string & instanceName) {
	std::string res;
	bool onlyDots = true;
	for (char c : instanceName) {
		const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
						  c == '.' || c == '-' || c == '_';
		res += keep ? c : '_';
		if (c != '.')
			onlyDots = false;
	}
	if (res.empty() || onlyDots)
		return "MorvaneFMI2";
	return res;
}


namespace {

/*! Argument count and vector of the application object, which must outlive it. */
struct ApplicationArguments {
	int		m_argc = 1;
	char	m_name[12] = "MorvaneFMI2";
	char *	m_argv[2] = {m_name, nullptr};
};

/*! The process's Qt core application, when this copy of the library created it. */
struct ApplicationState {
	~ApplicationState() {
		// Never destroyed from here: at the process's end Qt's own statics may be gone
		// already, and when the library is unloaded another FMU's copy may still use the
		// object. The process's end reclaims it and its arguments.
		(void)m_application.release();
		(void)m_arguments.release();
	}
	std::mutex								m_mutex;
	std::unique_ptr<ApplicationArguments>	m_arguments;
	std::unique_ptr<QCoreApplication>		m_application;
};

ApplicationState & applicationState() {
	static ApplicationState state;
	return state;
}

} // namespace


void acquireApplication() {
	ApplicationState & s = applicationState();
	std::lock_guard<std::mutex> lock(s.m_mutex);
	if (QCoreApplication::instance() == nullptr) {
		// Qt sets the whole locale from the environment; numbers of the host stay as they were
		const char * current = std::setlocale(LC_NUMERIC, nullptr);
		const std::string numeric = current != nullptr ? current : "C";
		s.m_arguments.reset(new ApplicationArguments);
		s.m_application.reset(new QCoreApplication(s.m_arguments->m_argc, s.m_arguments->m_argv));
		std::setlocale(LC_NUMERIC, numeric.c_str());
	}
}


} // namespace MorvaneFMI2
