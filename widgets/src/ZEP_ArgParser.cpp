/*
 * Parses a command line against a table of registered flags and options and prints help, a man
 * page or the command line as understood. The constructor and addOption() fill m_options; parse()
 * then stores values there, puts positional arguments into m_args and unmatched ones into
 * m_optionsLeft. Queries look an entry up through findOption() and fall back to its default value
 * while its value is empty. The help and man page printers walk the same table, so registration
 * order is also output order.
 */
#include "ZEP_ArgParser.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_messages.h>

namespace ZEP {

namespace {

// Starts with a blank because the printers append it directly to the program name.
const char * const DEFAULT_SYNTAX = " [flags] [options] arg1 arg2 ...";

// A 0 gives an empty text; a string made from it would hold a NUL character.
std::string shortNameText(char c) {
	return c == 0 ? std::string() : std::string(1, c);
}

} // namespace


// The default value alone decides between flag and option: "false" makes a flag, "no" an option.
// The value description "true|false" has no influence.
ArgParser::OptionType::OptionType(char shortName, const std::string & longName, const std::string & description,
								  const std::string & valueDescription, const std::string & defaultValue) :
	m_shortName(shortName),
	m_longName(longName),
	m_description(description),
	m_defaultValue(defaultValue),
	m_valueDescription(valueDescription),
	m_isFlag(defaultValue == "true" || defaultValue == "false")
{
}


// The built-in flags are registered first and therefore lead the flag list in help and man page.
// handleDefaultFlags() looks them up by these long names, so a rename has to be made in both
// places.
ArgParser::ArgParser() {
	addOption(0, "help", "Prints the help page.", "true|false", "false");
	addOption(0, "man-page", "Prints the man page (source version) to std output.", "true|false", "false");
	addOption(0, "cmd-line", "Prints the command line as it was understood by the command line parser.",
			  "true|false", "false");
	addOption(0, "options-left", "Prints all options that are unknown to the command line parser.",
			  "true|false", "false");
	m_appname = "<application>";
}


ArgParser::~ArgParser() {
}


void ArgParser::addOption(char shortName, const std::string & longName, const std::string & description,
						  const std::string & valueDescription, const std::string & defaultValue)
{
	OptionType opt(shortName, longName, description, valueDescription, defaultValue);
	if (findOption(shortName, longName) != m_options.size()) {
		ZEP_Message(FormatString("Overwriting existing option '%1' / '%2' not allowed.")
					.arg(shortNameText(shortName)).arg(longName),
					MT_ERROR, "[ArgParser::addOption]", -1);
		// registering a name twice is a programming error: stop with a failure status
		std::exit(EXIT_FAILURE);
	}
	m_options.push_back(opt);
}


// Linear search in which the first match wins. A short name other than 0 is the sole criterion,
// and longName is then ignored. The returned index holds until removeOption() shifts the entries
// behind the removed one.
unsigned int ArgParser::findOption(char shortName, const std::string & longName) const {
	for (unsigned int i = 0; i < m_options.size(); ++i) {
		if (shortName != 0) {
			if (m_options[i].m_shortName == shortName)
				return i;
		}
		else if (m_options[i].m_longName == longName)
			return i;
	}
	return static_cast<unsigned int>(m_options.size());
}


void ArgParser::parse(int argc, const char * const * argv) {
	// Without a program path nothing is stored, and m_args stays as it was.
	if (argc < 1 || argv == nullptr)
		return;
	// The path is stored even if null, as an empty text, so that positional arguments start at
	// index 1 of m_args.
	m_args.push_back(argv[0] != nullptr ? argv[0] : "");
	for (int i = 1; i < argc; ++i) {
		// Building a std::string from a null pointer is undefined behaviour, so such entries are
		// passed over.
		if (argv[i] == nullptr)
			continue;
		const std::string arg = argv[i];
		if (arg.empty() || arg[0] != '-') {
			m_args.push_back(arg);
			continue;
		}

		std::string value;
		std::string namePart;
		// The first equal sign splits the argument, so a value may contain more of them. For
		// "--lang=de" eqPos is 6, namePart becomes "-lang" and value "de". As arg[0] is a dash,
		// eqPos is at least 1 and eqPos - 1 cannot wrap around.
		std::string::size_type eqPos = arg.find('=');
		if (eqPos != std::string::npos) {
			value = trim_copy(arg.substr(eqPos + 1), " \t");
			namePart = arg.substr(1, eqPos - 1);
		}
		else {
			namePart = arg.substr(1);
		}

		// Catches "-" and "-=x", which have no name; the test also protects the access to
		// namePart[0] below.
		if (namePart.empty()) {
			m_optionsLeft.push_back(arg);
			continue;
		}

		// The table size stands for "no match" and remains if neither branch finds an entry.
		unsigned int idx = static_cast<unsigned int>(m_options.size());
		if (namePart[0] == '-') {
			const std::string longName = namePart.substr(1);
			// A bare "--" must not be looked up: an empty long name would match an option
			// registered with a short name only.
			if (!longName.empty())
				idx = findOption(0, longName);
		}
		else {
			const char c = namePart[0];
			idx = findOption(c, std::string());
			// The lookup comes first, so a registered digit wins: with an option '5', "-5" selects
			// it instead of becoming a positional argument.
			if (idx == m_options.size() && std::string("0123456789.").find(c) != std::string::npos) {
				// a negative number such as -5 or -.5
				m_args.push_back(arg);
				continue;
			}
		}

		if (idx == m_options.size()) {
			m_optionsLeft.push_back(arg);
			continue;
		}

		OptionType & opt = m_options[idx];
		// A flag needs no value: "--help" and "--help=" both store "true". An option named without
		// a value stores an empty text and so counts as not given.
		if (value.empty() && opt.m_isFlag)
			value = "true";
		opt.m_value = value;
	}
}


// Shared lookup of the query methods. The caller passes its own name as functionId, so the
// exception points to the public method and not to this helper.
unsigned int ArgParser::checkedIndex(char shortName, const std::string & longName, const char * functionId) const {
	unsigned int idx = findOption(shortName, longName);
	if (idx == m_options.size()) {
		const std::string name = (shortName != 0) ? shortNameText(shortName) : longName;
		throw Exception(FormatString("Option '%1' has not been defined with addOption().").arg(name), functionId);
	}
	return idx;
}


void ArgParser::setOption(char shortName, const std::string & value) {
	unsigned int idx = findOption(shortName, std::string());
	if (idx == m_options.size())
		throw Exception(FormatString("Unknown option '-%1'.").arg(shortNameText(shortName)), "[ArgParser::setOption]");
	// An empty value puts the option back to "not given", and option() returns the default again.
	m_options[idx].m_value = value;
}


void ArgParser::setOption(const std::string & longName, const std::string & value) {
	unsigned int idx = findOption(0, longName);
	if (idx == m_options.size())
		throw Exception(FormatString("Unknown option '--%1'.").arg(longName), "[ArgParser::setOption]");
	m_options[idx].m_value = value;
}


// A default value does not count: an option with default "en" that was not on the command line
// gives false.
bool ArgParser::hasOption(char shortName) const {
	return !m_options[checkedIndex(shortName, std::string(), "[ArgParser::hasOption]")].m_value.empty();
}


bool ArgParser::hasOption(const std::string & longName) const {
	return !m_options[checkedIndex(0, longName, "[ArgParser::hasOption]")].m_value.empty();
}


// The reference points into m_options, so copy the text if options are added, removed or set
// afterwards.
const std::string & ArgParser::option(char shortName) const {
	const OptionType & opt = m_options[checkedIndex(shortName, std::string(), "[ArgParser::option]")];
	return opt.m_value.empty() ? opt.m_defaultValue : opt.m_value;
}


const std::string & ArgParser::option(const std::string & longName) const {
	const OptionType & opt = m_options[checkedIndex(0, longName, "[ArgParser::option]")];
	return opt.m_value.empty() ? opt.m_defaultValue : opt.m_value;
}


void ArgParser::removeOption(const std::string & longName) {
	unsigned int idx = checkedIndex(0, longName, "[ArgParser::removeOption]");
	m_options.erase(m_options.begin() + idx);
}


// The first two flags print and go on, so they can be combined with a page; help comes before
// man-page, and just one of the two pages is printed. After a caught exception the result is
// false, and the caller carries on.
bool ArgParser::handleDefaultFlags(std::ostream & out) const {
	try {
		if (option("cmd-line") == "true")
			out << "Command line: " << commandLine() << std::endl;
		if (option("options-left") == "true" && !m_optionsLeft.empty()) {
			out << "Options left:\n";
			for (const std::string & o : m_optionsLeft)
				out << o << " ";
			out << std::endl;
		}
		if (option("help") == "true") {
			printHelp(out);
			return true;
		}
		if (option("man-page") == "true") {
			printManPage(out);
			return true;
		}
	}
	catch (std::exception & ex) {
		std::cerr << ex.what() << std::endl;
		std::cerr << "Exception while processing default command-line arguments." << std::endl;
	}
	return false;
}


// Puts the path and positional arguments on the first line, then the flags, then the options. Path
// "tool", argument "a.txt", flag 'v' and lang "de" give "tool a.txt", " -v" and " --lang=de" on
// three lines. The short name is preferred where there is one.
std::string ArgParser::commandLine() const {
	std::string res;
	for (std::size_t i = 0; i < m_args.size(); ++i) {
		if (i > 0)
			res += " ";
		res += m_args[i];
	}
	for (const OptionType & opt : m_options) {
		if (!opt.m_isFlag || opt.m_value.empty())
			continue;
		if (opt.m_shortName != 0)
			res += "\n -" + shortNameText(opt.m_shortName);
		else
			res += "\n --" + opt.m_longName;
	}
	for (const OptionType & opt : m_options) {
		if (opt.m_isFlag || opt.m_value.empty())
			continue;
		if (opt.m_shortName != 0)
			res += "\n -" + shortNameText(opt.m_shortName) + "=" + opt.m_value;
		else
			res += "\n --" + opt.m_longName + "=" + opt.m_value;
	}
	return res;
}


// Unlike commandLine(), this gives a single line that starts with m_appname, leaves out positional
// arguments and mixes flags and options as registered.
std::string ArgParser::commandLineForOptions() const {
	std::string res = m_appname;
	for (const OptionType & opt : m_options) {
		if (opt.m_value.empty())
			continue;
		if (opt.m_shortName != 0)
			res += " -" + shortNameText(opt.m_shortName);
		else
			res += " --" + opt.m_longName;
		if (!opt.m_isFlag)
			res += "=" + opt.m_value;
	}
	return res;
}


void ArgParser::formatLines(const std::string & firstColumn, const std::string & description,
							std::vector<std::string> & lines, unsigned int descriptionIndent, unsigned int lineWidth) const
{
	lines.clear();
	std::string line = firstColumn;
	// One less than the indent, because the first word is joined with a blank. With indent 20, "
	// --help  " is padded from 10 to 19 characters and the description starts at index 20. A first
	// column of 19 or more gets a line of its own.
	const std::size_t firstWidth = descriptionIndent > 0 ? descriptionIndent - 1 : 0;
	if (line.size() < firstWidth) {
		line.resize(firstWidth, ' ');
	}
	else {
		lines.push_back(line);
		line.clear();
	}

	// paragraphs at line feeds, empty ones dropped
	std::vector<std::string> paragraphs;
	std::string::size_type start = 0;
	// For "a\n\nb" the ranges are 0-1, 2-2 and 3-4; the middle one is empty and dropped. Setting
	// start to end + 1 moves it past the size after the last paragraph, which ends the loop.
	while (start <= description.size()) {
		std::string::size_type end = description.find('\n', start);
		if (end == std::string::npos)
			end = description.size();
		if (end > start)
			paragraphs.push_back(description.substr(start, end - start));
		start = end + 1;
	}
	// One empty paragraph keeps the loop below running once, so an entry without description still
	// prints its first column.
	if (paragraphs.empty())
		paragraphs.push_back(std::string());

	const std::string indent(descriptionIndent, ' ');
	for (const std::string & para : paragraphs) {
		std::istringstream words(para);
		std::string word;
		// Reading by words collapses runs of blanks and tabs, so spacing inside a description is
		// not kept.
		while (words >> word) {
			std::string candidate = line.empty() ? indent + word : line + " " + word;
			// Words are not split: one longer than the room behind the indent, 59 characters for
			// width 79 and indent 20, stands overlong on its own line.
			if (candidate.size() > lineWidth && !line.empty()) {
				lines.push_back(line);
				line = indent + word;
			}
			else {
				line = candidate;
			}
		}
		// Ends the paragraph's last line; the empty line makes the next paragraph start with the
		// indent.
		lines.push_back(line);
		line.clear();
	}
}


// Lines are collected before anything is written, so the heading is left out when there are no
// flags. With indent 20 a name text of up to 14 characters, such as "--options-left", shares its
// line with the description: 14 plus 4 blanks is 18, below 19.
void ArgParser::printFlags(std::ostream & out, unsigned int lineWidth, unsigned int descriptionIndent) const {
	std::vector<std::string> all;
	std::vector<std::string> lines;
	for (const OptionType & opt : m_options) {
		if (!opt.m_isFlag)
			continue;
		formatLines("  " + composeFlagString(opt.m_shortName, opt.m_longName, false) + "  ",
					opt.m_description, lines, descriptionIndent, lineWidth);
		all.insert(all.end(), lines.begin(), lines.end());
	}
	if (all.empty())
		return;
	out << "Flags:\n";
	for (const std::string & l : all)
		out << l << std::endl;
	out << std::endl;
}


void ArgParser::printOptions(std::ostream & out, unsigned int lineWidth, unsigned int descriptionIndent) const {
	std::vector<std::string> all;
	std::vector<std::string> lines;
	for (const OptionType & opt : m_options) {
		if (opt.m_isFlag)
			continue;
		formatLines("  " + composeOptionString(opt.m_shortName, opt.m_longName, opt.m_valueDescription, false) + "  ",
					opt.m_description, lines, descriptionIndent, lineWidth);
		all.insert(all.end(), lines.begin(), lines.end());
	}
	if (all.empty())
		return;
	out << "Options:\n";
	for (const std::string & l : all)
		out << l << std::endl;
	out << std::endl;
}


void ArgParser::printHelp(std::ostream & out) const {
	out << "Syntax: " << m_appname;
	if (!m_syntaxArguments.empty())
		out << " " << m_syntaxArguments << "\n\n";
	else
		out << DEFAULT_SYNTAX << "\n\n";
	printFlags(out, 79, 20);
	printOptions(out, 79, 20);
}


// Texts are written as they stand, so troff markup in them takes effect. In the output, \fB and
// \fR switch to bold and back to roman, and \- is a minus sign.
void ArgParser::printManPage(std::ostream & out) const {
	out << ".TH \"" << toupper_string(m_appname) << "\" 1 \"" << m_manDate << "\" \"" << m_manSource
		<< "\" \"" << m_manManual << "\"\n";
	out << ".SH NAME\n";
	out << ".B " << m_appname << "\\fR \\- " << m_manShortDescription << "\n";
	out << ".SH SYNOPSIS\n";
	out << ".B " << m_appname;
	if (!m_syntaxArguments.empty())
		out << "\\fR " << m_syntaxArguments << "\n";
	else
		out << DEFAULT_SYNTAX << "\n";
	out << ".SH DESCRIPTION\n";
	out << m_manLongDescription << "\n";

	// Looks ahead so that no section heading appears without entries.
	bool haveFlags = false;
	bool haveOptions = false;
	for (const OptionType & opt : m_options) {
		if (opt.m_isFlag)
			haveFlags = true;
		else
			haveOptions = true;
	}
	if (haveFlags) {
		out << ".SH FLAGS\n";
		for (const OptionType & opt : m_options) {
			if (!opt.m_isFlag)
				continue;
			// The quotes keep a tag with blanks, such as "-h, --help", together as one argument of
			// .IP; 4 is the indent of the description.
			out << ".IP \"" << composeFlagString(opt.m_shortName, opt.m_longName, true) << "\" 4\n"
				<< opt.m_description << std::endl;
		}
		out << std::endl;
	}
	if (haveOptions) {
		out << ".SH OPTIONS\n";
		for (const OptionType & opt : m_options) {
			if (opt.m_isFlag)
				continue;
			out << ".IP \"" << composeOptionString(opt.m_shortName, opt.m_longName, opt.m_valueDescription, true)
				<< "\" 4\n" << opt.m_description << std::endl;
		}
		out << std::endl;
	}
}


std::string composeFlagString(char shortName, const std::string & longName, bool manPage) {
	std::string res;
	if (shortName != 0) {
		if (manPage)
			res = "\\fB\\-" + shortNameText(shortName) + "\\fR";
		else
			res = "-" + shortNameText(shortName);
	}
	if (!longName.empty()) {
		if (!res.empty())
			res += ", ";
		if (manPage)
			res += "\\fB\\-\\-" + longName + "\\fR";
		else
			res += "--" + longName;
	}
	return res;
}


std::string composeOptionString(char shortName, const std::string & longName,
								std::string valueDescription, bool manPage)
{
	// The angle brackets are added below, so "langID" gives "--lang=<langID>" and an empty
	// description "--lang=<...>". The short form shows dots in either case.
	if (valueDescription.empty())
		valueDescription = "...";
	std::string res;
	if (shortName != 0) {
		if (manPage)
			res = "\\fB\\-" + shortNameText(shortName) + "=<...>\\fR";
		else
			res = "-" + shortNameText(shortName) + "=<...>";
	}
	if (!longName.empty()) {
		if (!res.empty())
			res += ", ";
		if (manPage)
			res += "\\fB\\-\\-" + longName + "=<" + valueDescription + ">\\fR";
		else
			res += "--" + longName + "=<" + valueDescription + ">";
	}
	return res;
}

} // namespace ZEP
