/*
 * Pins down the command-line parser: its help and man pages, parsing rules, default flags,
 * exceptions and line formatting. Most tests build an AppParser, which registers the one option of
 * the program on top of the built-in flags, feed it arguments through run() and then inspect the
 * option values, the positional arguments in m_args and the unknown ones in m_optionsLeft. Printed
 * output goes to a string stream and is compared character by character with the constants below.
 * Parsing changes the state of the parser, so independent cases each start with a new one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <ZEP_ArgParser.h>
#include <ZEP_Exception.h>

#include "AppSupportTestUtils.h"

namespace {

/*! The parser as the program sets it up. */
struct AppParser : public ZEP::ArgParser {
	AppParser() {
		// A short name of 0 means there is none, so the pages list --lang alone. The last argument
		// is the default that option() returns while nothing is given.
		addOption(0, "lang", "(optional) Select different translation language.", "<langID>", "en");
	}
	// Puts a program path in front, as in a real argv, so parse() receives one more entry than
	// args holds. The pointers borrow from the strings in args and are valid during this call
	// only.
	void run(const std::vector<std::string> & args) {
		std::vector<const char *> argv;
		argv.push_back("/opt/x/bin/MorvaneApp");
		for (const std::string & a : args)
			argv.push_back(a.c_str());
		parse(static_cast<int>(argv.size()), argv.data());
	}
};

// Must stay above HELP_PAGE, which uses it during its own initialisation; objects within one
// source file are initialised in order of definition.
const std::string BLANKS20(20, ' ');

// Descriptions start after 20 characters and wrap at 79. The --lang entry takes 21 characters with
// its padding, so its description moves to the next line. The doubled angle brackets arise because
// the parser adds a pair around the registered "<langID>".
const std::string HELP_PAGE =
	"Syntax: <application> [flags] [options] arg1 arg2 ...\n"
	"\n"
	"Flags:\n"
	"  --help            Prints the help page.\n"
	"  --man-page        Prints the man page (source version) to std output.\n"
	"  --cmd-line        Prints the command line as it was understood by the command\n"
	+ BLANKS20 + "line parser.\n"
	"  --options-left    Prints all options that are unknown to the command line\n"
	+ BLANKS20 + "parser.\n"
	"\n"
	"Options:\n"
	"  --lang=<<langID>>  \n"
	+ BLANKS20 + "(optional) Select different translation language.\n"
	"\n";

const std::string MAN_PAGE =
	".TH \"<APPLICATION>\" 1 \"\" \"\" \"\"\n"
	".SH NAME\n"
	".B <application>\\fR \\- \n"
	".SH SYNOPSIS\n"
	".B <application> [flags] [options] arg1 arg2 ...\n"
	".SH DESCRIPTION\n"
	"\n"
	".SH FLAGS\n"
	".IP \"\\fB\\-\\-help\\fR\" 4\n"
	"Prints the help page.\n"
	".IP \"\\fB\\-\\-man-page\\fR\" 4\n"
	"Prints the man page (source version) to std output.\n"
	".IP \"\\fB\\-\\-cmd-line\\fR\" 4\n"
	"Prints the command line as it was understood by the command line parser.\n"
	".IP \"\\fB\\-\\-options-left\\fR\" 4\n"
	"Prints all options that are unknown to the command line parser.\n"
	"\n"
	".SH OPTIONS\n"
	".IP \"\\fB\\-\\-lang=<<langID>>\\fR\" 4\n"
	"(optional) Select different translation language.\n"
	"\n";

// A final newline does not produce an extra empty element, but an empty line before it does. The
// help page therefore gives 14 lines, the last one empty.
std::vector<std::string> splitLines(const std::string & s) {
	std::vector<std::string> lines;
	std::istringstream in(s);
	std::string l;
	while (std::getline(in, l))
		lines.push_back(l);
	return lines;
}

} // namespace


TEST(ArgParser, HelpPageGolden) {
	AppParser p;
	std::ostringstream out;
	p.printHelp(out);
	EXPECT_EQ(out.str(), HELP_PAGE);

	const std::vector<std::string> lines = splitLines(out.str());
	ASSERT_EQ(lines.size(), 14u);
	// Checks the layout apart from the text: the longest line, the first one for --cmd-line, fills
	// exactly 79 characters.
	const std::size_t lengths[14] = {53, 0, 6, 41, 71, 79, 32, 75, 27, 0, 8, 21, 69, 0};
	for (std::size_t i = 0; i < 14; ++i)
		EXPECT_EQ(lines[i].size(), lengths[i]) << "line " << i + 1 << ": '" << lines[i] << "'";
}


TEST(ArgParser, ManPageGolden) {
	AppParser p;
	std::ostringstream out;
	p.printManPage(out);
	EXPECT_EQ(out.str(), MAN_PAGE);

	// syntax summary and descriptions given
	p.m_syntaxArguments = "[project file]";
	p.m_manShortDescription = "room simulation";
	std::ostringstream out2;
	p.printManPage(out2);
	EXPECT_NE(out2.str().find(".B <application>\\fR \\- room simulation\n"), std::string::npos);
	EXPECT_NE(out2.str().find(".SH SYNOPSIS\n.B <application>\\fR [project file]\n"), std::string::npos);
	std::ostringstream out3;
	p.printHelp(out3);
	// The syntax line has 36 characters and two newlines follow, so character 39 is the F of
	// "Flags:". The custom arguments thus replace the generic summary completely.
	EXPECT_EQ(out3.str().substr(0, 39), "Syntax: <application> [project file]\n\nF");
}


TEST(ArgParser, ParseTable) {
	struct Case {
		std::vector<std::string>	args;
		bool						langGiven;
		std::string					lang;
		std::vector<std::string>	positional;		// after the program path
		std::vector<std::string>	left;
	};
	// The cases fix these rules: blanks around a value are trimmed, the last occurrence wins, and
	// a bare --lang resets the option to its default. A value after a space is not attached, so
	// "de" becomes positional. Negative numbers and empty strings are positional too, while other
	// unknown arguments with a leading dash, including the wrongly capitalised --Lang, end up in
	// m_optionsLeft.
	const std::vector<Case> cases = {
		{{"--lang=de"},					true,  "de", {}, {}},
		{{"--lang= de\t"},				true,  "de", {}, {}},
		{{"--lang=de", "--lang"},		false, "en", {}, {}},
		{{"--lang", "de"},				false, "en", {"de"}, {}},
		{{"--lang=de", "--lang=fr"},	true,  "fr", {}, {}},
		{{"-5", "-.5", "x.rmxml", ""},	false, "en", {"-5", "-.5", "x.rmxml", ""}, {}},
		{{"-x", "-", "--", "--=a", "-=b", "--Lang=de"}, false, "en", {}, {"-x", "-", "--", "--=a", "-=b", "--Lang=de"}},
		{{"proj.rmxml", "--unknown", "--lang=de"}, true, "de", {"proj.rmxml"}, {"--unknown"}},
	};
	for (std::size_t i = 0; i < cases.size(); ++i) {
		const Case & c = cases[i];
		AppParser p;
		p.run(c.args);
		EXPECT_EQ(p.hasOption("lang"), c.langGiven) << "case " << i;
		EXPECT_EQ(p.option("lang"), c.lang) << "case " << i;
		// m_args keeps the program path as its first element, ahead of the positional arguments.
		std::vector<std::string> expectedArgs{"/opt/x/bin/MorvaneApp"};
		expectedArgs.insert(expectedArgs.end(), c.positional.begin(), c.positional.end());
		EXPECT_EQ(p.m_args, expectedArgs) << "case " << i;
		EXPECT_EQ(p.m_optionsLeft, c.left) << "case " << i;
	}
}


TEST(ArgParser, FlagsAndShortNames) {
	AppParser p;
	p.addOption('a', "alpha", "", "", "false");
	p.addOption('b', "beta", "", "", "false");
	p.addOption('c', "gamma", "", "", "false");
	p.addOption('5', "five", "", "", "false");
	EXPECT_EQ(p.option("help"), "false");
	// Short flags are not bundled: -abc sets a and leaves b and c untouched. --help=false counts
	// as given, yet its value stays "false".
	p.run({"-abc", "-5", "--help=false"});
	EXPECT_TRUE(p.hasOption('a'));
	EXPECT_EQ(p.option('a'), "true");
	EXPECT_FALSE(p.hasOption('b'));
	EXPECT_FALSE(p.hasOption("gamma"));
	EXPECT_TRUE(p.hasOption("five"));		// a registered digit wins over the number rule
	EXPECT_TRUE(p.hasOption("help"));
	EXPECT_EQ(p.option("help"), "false");

	std::ostringstream out;
	// Help was given with the value "false", so nothing is printed and the caller is not told to
	// stop.
	EXPECT_FALSE(p.handleDefaultFlags(out));
	EXPECT_EQ(out.str(), "");

	// Lists the given options in order of registration, using the short name where there is one.
	// Being given is what counts, so --help appears despite its value.
	EXPECT_EQ(p.commandLineForOptions(), "<application> --help -a -5");
	// An empty value marks an option as not given.
	p.setOption('a', "");
	EXPECT_FALSE(p.hasOption('a'));
	p.removeOption("alpha");
	// findOption() signals "not found" by returning the number of options, one past the last
	// index.
	EXPECT_EQ(p.findOption('a', ""), p.m_options.size());
}


TEST(ArgParser, HandleDefaultFlags) {
	{
		AppParser p;
		p.run({"--cmd-line", "--lang=de", "project.rmxml"});
		std::ostringstream out;
		// Printing the command line alone does not ask the program to end, so the result is false;
		// help and the man page give true.
		EXPECT_FALSE(p.handleDefaultFlags(out));
		EXPECT_EQ(out.str(), "Command line: /opt/x/bin/MorvaneApp project.rmxml\n --cmd-line\n --lang=de\n");
	}
	{
		AppParser p;
		p.run({"--man-page", "--help"});
		std::ostringstream out;
		EXPECT_TRUE(p.handleDefaultFlags(out));
		// Help takes precedence over the man page, although --man-page came first.
		EXPECT_EQ(out.str(), HELP_PAGE);
	}
	{
		AppParser p;
		p.run({"--help", "--cmd-line", "--options-left", "-q", "--zz"});
		std::ostringstream out;
		EXPECT_TRUE(p.handleDefaultFlags(out));
		// The output order is fixed: command line, unknown options, then help. Each unknown option
		// is followed by a blank, including the last.
		EXPECT_EQ(out.str(), "Command line: /opt/x/bin/MorvaneApp\n --help\n --cmd-line\n --options-left\n"
							 "Options left:\n-q --zz \n" + HELP_PAGE);
	}
	{
		AppParser p;
		p.run({"--man-page"});
		std::ostringstream out;
		EXPECT_TRUE(p.handleDefaultFlags(out));
		EXPECT_EQ(out.str(), MAN_PAGE);
	}
	{
		// a removed built-in flag is reported on standard error, not thrown
		AppParser p;
		p.removeOption("help");
		p.run({});
		std::ostringstream out;
		// Capturing has to start before the call, since the message goes to standard error and not
		// to the stream passed in.
		testing::internal::CaptureStderr();
		EXPECT_FALSE(p.handleDefaultFlags(out));
		const std::string err = testing::internal::GetCapturedStderr();
		EXPECT_EQ(err, "Option 'help' has not been defined with addOption().\n"
					   "Exception while processing default command-line arguments.\n");
	}
}


TEST(ArgParser, UnknownNamesThrow) {
	AppParser p;
	struct Case { std::function<void()> call; std::string message; std::string location; };
	// The lambdas hold p by reference and run in the loop below, so all calls act on the same
	// parser.
	const std::vector<Case> cases = {
		{[&]{ p.hasOption("nope"); },		"Option 'nope' has not been defined with addOption().", "[ArgParser::hasOption]"},
		{[&]{ p.hasOption('q'); },			"Option 'q' has not been defined with addOption().", "[ArgParser::hasOption]"},
		{[&]{ p.option("nope"); },			"Option 'nope' has not been defined with addOption().", "[ArgParser::option]"},
		{[&]{ p.setOption('q', "1"); },		"Unknown option '-q'.", "[ArgParser::setOption]"},
		{[&]{ p.setOption("nope", "1"); },	"Unknown option '--nope'.", "[ArgParser::setOption]"},
		{[&]{ p.removeOption("nope"); },	"Option 'nope' has not been defined with addOption().", "[ArgParser::removeOption]"},
	};
	for (const Case & c : cases) {
		try {
			c.call();
			ADD_FAILURE() << "no exception for " << c.message;
		}
		catch (ZEP::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), c.message);
			EXPECT_EQ(std::string(ex.location()), c.location);
		}
	}
	// Four built-in flags plus --lang: none of the failed calls added or removed an option.
	EXPECT_EQ(p.m_options.size(), 5u);
}


TEST(ArgParser, FormatLinesEdgeCases) {
	ZEP::ArgParser p;
	std::vector<std::string> lines{"old"};
	p.formatLines("  --x  ", "", lines, 20, 79);
	ASSERT_EQ(lines.size(), 1u);
	// The prefix is trimmed and padded to 19 characters; a separating blank then puts any
	// description at column 20. The old content of lines is discarded.
	EXPECT_EQ(lines[0], "  --x" + std::string(14, ' '));

	p.formatLines("  --a-rather-long-name  ", "", lines, 20, 79);
	ASSERT_EQ(lines.size(), 2u);
	// This prefix has 24 characters, more than the 20 available, so it keeps its line untrimmed
	// and the description, here empty, gets the next one.
	EXPECT_EQ(lines[0], "  --a-rather-long-name  ");
	EXPECT_EQ(lines[1], "");

	// paragraphs: empty ones dropped, each further one on a new indented line
	p.formatLines("  --x  ", "\n\nfirst para\n\nsecond\n", lines, 20, 79);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], "  --x" + std::string(14, ' ') + " first para");
	EXPECT_EQ(lines[1], BLANKS20 + "second");

	// a word longer than the line stays whole
	const std::string longWord(70, 'w');
	p.formatLines("  --x  ", "a " + longWord + " b", lines, 20, 79);
	ASSERT_EQ(lines.size(), 3u);
	// With the indentation the word reaches 90 characters, past the limit of 79, but is not split.
	EXPECT_EQ(lines[1], BLANKS20 + longWord);
	EXPECT_EQ(lines[2], BLANKS20 + "b");
}


TEST(ArgParser, ComposeStrings) {
	// The last argument selects man page markup, which escapes the hyphens and sets the names in
	// bold.
	EXPECT_EQ(ZEP::composeFlagString('h', "help", false), "-h, --help");
	EXPECT_EQ(ZEP::composeFlagString(0, "help", false), "--help");
	EXPECT_EQ(ZEP::composeFlagString('h', "", false), "-h");
	EXPECT_EQ(ZEP::composeFlagString(0, "", false), "");
	EXPECT_EQ(ZEP::composeFlagString('h', "help", true), "\\fB\\-h\\fR, \\fB\\-\\-help\\fR");
	// The short form shows "<...>" even with a value name; the long form does so when that name is
	// empty.
	EXPECT_EQ(ZEP::composeOptionString('l', "lang", "<id>", false), "-l=<...>, --lang=<<id>>");
	EXPECT_EQ(ZEP::composeOptionString(0, "lang", "", false), "--lang=<...>");
	EXPECT_EQ(ZEP::composeOptionString('l', "lang", "<id>", true), "\\fB\\-l=<...>\\fR, \\fB\\-\\-lang=<<id>>\\fR");
}


TEST(ArgParser, DuplicateRegistrationStopsWithFailure) {
	// a second "help" with a short name is a different option and accepted
	AppParser p;
	p.addOption('h', "help", "Other help.", "", "false");
	p.run({"--help"});
	// Both options answer to "help", and the lookup by long name takes the one registered first,
	// so the later one remains unset.
	EXPECT_EQ(p.m_options[0].m_value, "true");
	EXPECT_EQ(p.m_options.back().m_value, "");

	// The statement runs in a child process, so the exit with code 1 does not end the test
	// program. Here both the missing short name and the long name equal those of the built-in
	// flag.
	EXPECT_EXIT({ AppParser q; q.addOption(0, "help", "", "", "false"); },
				testing::ExitedWithCode(1), "Overwriting existing option '' / 'help' not allowed.");
}
