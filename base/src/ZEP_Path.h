#ifndef ZEP_PathH
#define ZEP_PathH

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZEP {

/*! Placeholder names used by the system. */
constexpr const char * PLACEHOLDER_CLIMATE_DIR = "Climate Database";
constexpr const char * PLACEHOLDER_MATERIALS_DIR = "Material Database";
constexpr const char * PLACEHOLDER_INSTALL_DIR = "Install Directory";
constexpr const char * PLACEHOLDER_PROJECT_DIR = "Project Directory";

/*! A file or directory name, kept normalised with "/" as the only separator.
	An empty text is an invalid path. Path components of the form ${name} or $(name)
	are placeholders that withReplacedPlaceholders() expands.
*/
class Path {
public:
	/*! Empty, invalid path. */
	Path() {}
	Path(const std::string & text) { set(text); }
	Path(const char * text) { set(text ? std::string(text) : std::string()); }

	Path & operator=(const std::string & text) { set(text); return *this; }
	Path & operator=(const char * text) { set(text ? std::string(text) : std::string()); return *this; }

	/*! Replaces the text and normalises it. */
	void set(const std::string & text);
	/*! Empties the text. */
	void clear() { m_path.clear(); }
	void swap(Path & other) { m_path.swap(other.m_path); }

	/*! The path text. */
	const std::string & str() const { return m_path; }
	/*! The text handed to the operating system's file functions. */
	const std::string & osStr() const { return m_path; }

	bool isValid() const { return !m_path.empty(); }
	/*! Begins with "/" or with a drive ("C:"). */
	bool isAbsolute() const;
	/*! Drive letter followed by ":", or empty. */
	std::string drive() const;

	// *** File-system queries and operations ***

	/*! 0: a directory is there; 1: another kind of entry; 2: nothing (or not accessible).
		Symbolic links are followed. The path's own text is not used. */
	int directoryExists(const std::string & text) const;
	bool exists() const { return directoryExists(m_path) != 2; }
	bool isFile() const { return directoryExists(m_path) == 1; }
	bool isDirectory() const { return directoryExists(m_path) == 0; }

	/*! Size in bytes; -1 when the path is not a file, 0 when it cannot be read or is not a regular file. */
	int64_t fileSize() const;
	/*! Modification time in seconds since 1970 (UTC); 0 when the status cannot be queried. */
	int64_t lastWriteTime() const;
	/*! Same as lastWriteTime(). */
	int64_t fileTime() const { return lastWriteTime(); }

	/*! Sets the modification time to the given local time (month 1..12, full year). */
	static bool setFileTime(const Path & p, int hour, int minute, int second, int day, int month, int year);
	/*! Creates the directory and all missing parents (mode 0755). errorNumber, when given,
		receives 0 or the errno of the failing call (ENOTDIR when a file stands in the way,
		EINVAL for an invalid path). */
	static bool makePath(const Path & p, int * errorNumber = nullptr);
	/*! Copies a file or a directory tree. A file copied onto an existing directory goes into it. */
	static bool copy(const Path & source, const Path & target);
	/*! Renames source to target, replacing an existing target. The old target is kept when
		the move fails. */
	static bool move(const Path & source, const Path & target);
	/*! Removes a file or a whole directory tree (links are removed, not followed).
		The flag has no effect. */
	static bool remove(const Path & p, bool flag = false);
	/*! Names of the sub-directories of dir. */
	static void subdirectories(const Path & dir, std::vector<std::string> & names);
	/*! Names of all other entries of dir. */
	static void files(const Path & dir, std::vector<std::string> & names);

	// *** Operations on the text ***

	/*! Joins another path, inserting "/" as needed; no further normalisation. */
	Path & operator/=(const Path & other);
	/*! Joins a text; an empty text, "." and "/" change nothing. */
	Path & operator/=(const std::string & text);
	Path & operator/=(const char * text) { return operator/=(std::string(text ? text : "")); }
	void addPath(const Path & other) { operator/=(other); }

	/*! Path of this text followed by the trimmed argument (no separator inserted). */
	Path operator+(const std::string & text) const;
	Path operator+(const char * text) const { return operator+(std::string(text ? text : "")); }

	/*! Appends "." and the extension (unless it starts with "." already). */
	void addExtension(const std::string & ext);

	/*! Number of components; a leading "/" counts as one. */
	unsigned int branchCount() const;
	/*! count components from start; count 0 means up to the end. */
	Path subBranch(unsigned int start, unsigned int count) const;
	/*! Path without its last component ("." for a single relative component). */
	Path parentPath() const;
	/*! Last component. */
	Path filename() const;
	/*! Text of the file name after its last "."; empty when there is none. */
	std::string extension() const;
	/*! Path without the last "." and the extension of its file name. */
	Path withoutExtension() const;

	/*! Resolves ".." components of an absolute path without placeholders. */
	void removeRelativeParts();
	/*! Removes every ".." together with the element before it; a leading ".." empties the list. */
	static void removeRelativeParts(std::list<std::string> & components);
	/*! Removes one final separator from a text of at least two characters. */
	static void removeTrailingSlash(std::string & text);
	static std::string removeTrailingSlashCopy(const std::string & text);

	/*! The text with its first (multibyte) character upper-cased. */
	std::string firstCharToUpperUtf8(const std::string & text) const;

	/*! The process's current working directory; empty path on failure. */
	static Path current();
	/*! Changes the current working directory. */
	static bool setCurrent(const Path & p);

	/*! Absolute form against the current working directory; placeholders are kept as they are. */
	Path absolutePath() const;
	/*! Tells whether relativePath() can relate this path to other; errmsg explains why not. */
	bool canCreateRelativePath(const Path & other, std::string & errmsg) const;
	/*! This path relative to base; unchanged when that is not possible or both are equal. */
	Path relativePath(const Path & base) const;

	/*! True when one path is a leading part of the other, compared component by component. */
	static bool isRootPath(const Path & a, const Path & b);
	/*! isRootPath(current(), p). */
	static bool isRootPath(const Path & p);

	/*! Path from a "file:" URI (or plain text). */
	static Path fromURI(std::string uri);

	// *** Placeholders ***

	/*! Text contains "{" and "}", or "$(" and ")". */
	bool hasPlaceholder() const;
	/*! Name of the first placeholder. */
	std::string placeholderString() const;
	/*! Replaces the leading base directory by ${name}. A path equal to base becomes ${name}. */
	bool insertPlaceholder(const std::string & name, const Path & base);
	/*! Splits "${name}/rest" into name and rest. */
	bool extractPlaceholder(std::string & name, Path & rest) const;
	/*! Expands placeholders with the directories of the map; throws on unknown, empty,
		misplaced absolute or self-referencing placeholders. */
	Path withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const;

	// *** Cleaning names ***

	/*! Replaces ":", "&", "?" and "*" by "_". */
	void makeFatCompatible();
	/*! A safe single file name: umlauts transcribed, other characters outside
		[0-9a-zA-Z-_.[]() ] replaced by "_", blanks trimmed. Never "", "." or "..". */
	static std::string replaceInvalidPathChars(const std::string & text);

	bool operator==(const Path & other) const { return m_path == other.m_path; }
	bool operator!=(const Path & other) const { return m_path != other.m_path; }
	bool operator<(const Path & other) const { return m_path < other.m_path; }

private:
	std::string		m_path;
};

Path operator/(const Path & lhs, const Path & rhs);
Path operator/(const Path & lhs, const std::string & rhs);
Path operator/(const std::string & lhs, const Path & rhs);
Path operator/(const Path & lhs, const char * rhs);
Path operator/(const char * lhs, const Path & rhs);

/*! Brackets of the placeholders in the text: ('(', ')'), ('{', '}') or two zero characters. */
std::pair<char, char> placeholderBrackets(const std::string & text);

} // namespace ZEP

#endif // ZEP_PathH
