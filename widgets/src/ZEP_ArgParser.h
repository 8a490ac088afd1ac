#ifndef ZEP_ArgParserH
#define ZEP_ArgParserH

#include <iosfwd>
#include <string>
#include <vector>

namespace ZEP {

/*! Command-line parser with flags ("--name" or "-c") and options ("--name=value").
	Unknown arguments are collected, never rejected. Prints a help page, a man page
	(troff source) and the command line as understood.

	Usage: construct, register with addOption(), call parse() once, then query.
*/
class ArgParser {
public:
	/*! One registered flag or option. */
	struct OptionType {
		OptionType() = default;
		OptionType(char shortName, const std::string & longName, const std::string & description,
				   const std::string & valueDescription, const std::string & defaultValue);

		/*! Short name; 0 when there is none. */
		char			m_shortName = 0;
		/*! Long name, matched case-sensitively. */
		std::string		m_longName;
		/*! Help text; line feeds separate paragraphs. */
		std::string		m_description;
		/*! Value returned by option() while no value was given. */
		std::string		m_defaultValue;
		/*! Value from the command line; empty means "not given". */
		std::string		m_value;
		/*! Placeholder for the value in help and man page, e.g. "<langID>". */
		std::string		m_valueDescription;
		/*! True when the default value was "true" or "false" at registration. */
		bool			m_isFlag = false;
	};

	/*! Registers the built-in flags help, man-page, cmd-line and options-left. */
	ArgParser();
	virtual ~ArgParser();

	/*! Reads the command line; argv[0] is the program path. Never fails. */
	virtual void parse(int argc, const char * const * argv);
	/*! Writes the help page. */
	virtual void printHelp(std::ostream & out) const;
	/*! Writes the man page in troff source form (section 1). */
	virtual void printManPage(std::ostream & out) const;
	/*! Handles the built-in flags; returns true when help or man page was printed
		(the caller then ends the program). */
	virtual bool handleDefaultFlags(std::ostream & out) const;

	/*! Registers a flag (default value "true" or "false") or an option.
		A duplicate name is a programming error: it is reported and the process ends
		with a non-zero exit status.
	*/
	void addOption(char shortName, const std::string & longName, const std::string & description,
				   const std::string & valueDescription, const std::string & defaultValue);

	void setAppName(const std::string & appname) { m_appname = appname; }

	/*! Index of the first option matching the short name (if not 0), else the long name;
		m_options.size() when nothing matches. */
	unsigned int findOption(char shortName, const std::string & longName) const;

	/*! Replaces an option's value; throws for an unknown name. */
	void setOption(char shortName, const std::string & value);
	void setOption(const std::string & longName, const std::string & value);

	/*! Whether the option was given (its value is not empty); throws for an unknown name. */
	bool hasOption(char shortName) const;
	bool hasOption(const std::string & longName) const;

	/*! The given value, else the default value; throws for an unknown name. */
	const std::string & option(char shortName) const;
	const std::string & option(const std::string & longName) const;

	/*! Removes a registered option; throws for an unknown name. */
	void removeOption(const std::string & longName);

	/*! Program path, positional arguments and the given flags/options, one per line. */
	std::string commandLine() const;
	/*! Program name followed by the given flags and options in registration order. */
	std::string commandLineForOptions() const;

	/*! Wraps one help entry into lines: first column, then the description starting
		at column descriptionIndent+1, lines of at most lineWidth characters. */
	void formatLines(const std::string & firstColumn, const std::string & description,
					 std::vector<std::string> & lines, unsigned int descriptionIndent, unsigned int lineWidth) const;

	void printFlags(std::ostream & out, unsigned int lineWidth, unsigned int descriptionIndent) const;
	void printOptions(std::ostream & out, unsigned int lineWidth, unsigned int descriptionIndent) const;

	/*! Program name in help and man page; "<application>" by default. */
	std::string					m_appname;
	/*! Argument summary after the program name; a generic one is used when empty. */
	std::string					m_syntaxArguments;
	std::string					m_manSource;
	std::string					m_manManual;
	std::string					m_manShortDescription;
	std::string					m_manDate;
	std::string					m_manLongDescription;
	/*! Arguments that looked like options but matched none, as given. */
	std::vector<std::string>	m_optionsLeft;
	/*! Program path followed by the positional arguments. */
	std::vector<std::string>	m_args;
	/*! Registered flags and options in registration order. */
	std::vector<OptionType>		m_options;

private:
	/*! Index of the option by short name (or long name when shortName is 0);
		throws with the "not defined" message and functionId when unknown. */
	unsigned int checkedIndex(char shortName, const std::string & longName, const char * functionId) const;
};

/*! "-h, --help" style text of a flag (man-page form with troff font changes). */
std::string composeFlagString(char shortName, const std::string & longName, bool manPage);
/*! "-l=<...>, --lang=<valueDescription>" style text of an option. */
std::string composeOptionString(char shortName, const std::string & longName,
								std::string valueDescription, bool manPage);

} // namespace ZEP

#endif // ZEP_ArgParserH
