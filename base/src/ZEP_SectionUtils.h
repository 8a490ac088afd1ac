#ifndef ZEP_SectionUtilsH
#define ZEP_SectionUtilsH

#include <iosfwd>
#include <string>
#include <vector>

namespace ZEP {

/*! Normalises a title line: removes one leading "[", one trailing "]" and then one
	trailing "=" ("[GENERAL]", "GENERAL=" give "GENERAL"). Blanks are kept. */
void trim_keyword(std::string & str);

/*! Cuts the text at its first ";". */
void remove_comment(std::string & str);

/*! Distributes the lines of the stream over the given section titles: contents gets
	one entry per title with the section's lines, each followed by a line feed.
	Blank lines and lines starting with one of the comment characters are skipped;
	a title occurring twice continues its section. Throws when a line comes before
	the first title. */
void explode_sections(std::istream & in, const std::vector<std::string> & titles,
					  std::vector<std::string> & contents, const std::string & commentChars);

/*! As above on a text, with the comment characters ";#". */
void explode_sections(const std::string & str, const std::vector<std::string> & titles,
					  std::vector<std::string> & contents);

/*! As above on a list of lines; each section is a list of its lines. */
void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & contents, const std::string & commentChars);

/*! Cuts the text into sections that each start with a line equal to the title
	(after trim_keyword). Comments (";") are removed and lines trimmed; each section
	holds its lines followed by a line feed. Throws for text before the first title. */
void explode_section(const std::string & str, const std::string & title, std::vector<std::string> & sections);

/*! As above on a list of lines, which are kept unchanged (no comment handling). */
void explode_section(const std::vector<std::string> & lines, const std::string & title,
					 std::vector<std::vector<std::string> > & sections);

} // namespace ZEP

#endif // ZEP_SectionUtilsH
