#ifndef ZEP_FileUtilsH
#define ZEP_FileUtilsH

#include <fstream>
#include <ios>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "ZEP_Path.h"

namespace ZEP {

/*! Home directory of the real user (password database); empty path when there is none. */
Path userDirectory();

/*! Opens the stream on the path with mode | out. Returns true when the stream is good. */
bool open_ofstream(std::ofstream & out, const Path & p, std::ios_base::openmode mode = std::ios_base::openmode());
/*! Opens the stream on the path with mode | in. Returns true when the stream is good. */
bool open_ifstream(std::ifstream & in, const Path & p, std::ios_base::openmode mode = std::ios_base::openmode());

/*! New output stream opened on the path (never null; in fail state when not opened). */
std::unique_ptr<std::ofstream> create_ofstream(const Path & p, std::ios_base::openmode mode = std::ios_base::openmode());
/*! New input stream opened on the path (never null; in fail state when not opened). */
std::unique_ptr<std::ifstream> create_ifstream(const Path & p, std::ios_base::openmode mode = std::ios_base::openmode());

/*! First line of the file without the line feed; throws when nothing can be read. */
std::string read_one_line(const Path & p);

/*! Whole file content (binary); empty when the file cannot be opened. */
std::string file2String(const Path & p);
/*! Whole file content; empty when the file cannot be opened. */
std::string read_file_to_string(const std::string & fname);

/*! Replaces the file's content: the one way this program writes a whole file. The content
	goes into a new temporary file in the target's folder, named ".morvane-<pid>-<6 letters>"
	whatever the target's name is; every write, the sync to disk and the close are checked,
	and only then is the temporary file renamed over the target. Such files that a program
	killed long ago left in the folder are removed then, at the first write of this process
	into that folder (later ones do not read the folder again). A failure
	removes the temporary file and leaves an earlier file byte for byte as it was. A device
	or pipe is written directly. Returns true when the file was written; on failure
	errorNumber, when given, receives the errno of the failing call (EISDIR for a folder,
	EINVAL for an invalid name). */
bool write_string_to_file(const std::string & fname, std::string_view content, int * errorNumber = nullptr);

/*! The beginning of the names of the temporary files that write_string_to_file() makes in this
	process: ".morvane-<pid>-". */
std::string own_temp_file_prefix();

/*! The system call through which write_string_to_file() writes; tests pass one that fails
	like a full disk after some bytes. */
using WriteCall = ssize_t (*)(int fd, const void * buffer, std::size_t count);
/*! write_string_to_file() writing through call. */
bool write_string_to_file(const std::string & fname, std::string_view content, int * errorNumber, WriteCall call);

/*! A file written whole under a temporary name beside its target and put in place later, so
	that several files can replace their targets together once every one of them is complete:
	until putInPlace() the target stays as it was. Written as write_string_to_file() writes
	(links followed, permissions kept, every write checked and synced); a device or pipe takes
	the content at once. The temporary file of a file that is not put in place is removed with
	the object. */
class StagedFile {
public:
	StagedFile() = default;
	~StagedFile();
	StagedFile(StagedFile && other) noexcept;
	StagedFile & operator=(StagedFile && other) noexcept;
	StagedFile(const StagedFile &) = delete;
	StagedFile & operator=(const StagedFile &) = delete;

	/*! Writes content for the target fname into a new temporary file in its folder (an earlier
		staged content of this object is dropped). False with the errno of the failing call in
		errorNumber, when given, and nothing left behind. */
	bool write(const std::string & fname, std::string_view content, int * errorNumber = nullptr);
	/*! Renames the temporary file over the target; true when nothing is staged. False with the
		errno in errorNumber, when given; the temporary file is removed then. */
	bool putInPlace(int * errorNumber = nullptr);
	/*! Removes the temporary file, when there is one; the target stays as it was. */
	void discard();

private:
	std::string	m_target;
	std::string	m_temp;
};

/*! Copies the file source to target with write_string_to_file(): an earlier target stays
	whole until the copy is complete. False with the errno of the failing call (reading or
	writing) in errorNumber, when given. */
bool copy_file_whole(const std::string & source, const std::string & target, int * errorNumber = nullptr);

/*! The longest name, in bytes, that an entry of the folder dir may have: the file system's
	limit, NAME_MAX where it does not say (dir missing, say). */
std::size_t name_max(const std::string & dir);

/*! The length of the longest beginning of the UTF-8 text of at most maxBytes bytes that
	ends between two characters. */
std::size_t utf8_prefix_length(const std::string & text, std::size_t maxBytes);

/*! The path beside file whose name is file's name followed by suffix (such as ".bak"). When
	that name would pass the folder's limit of name length, file's name is cut (between two
	characters) and "~" with 16 hex digits of a hash of the whole name goes before suffix: the
	same file always gets the same name, and two long names that begin alike get two. A name
	that already ends like such a cut one ("~" and 16 hex digits) is cut as well, so that two
	files get the same name only when their hashes meet. Empty,
	with ENAMETOOLONG in errorNumber when given, when not even such a name fits. */
std::string name_beside(const std::string & file, const std::string & suffix, int * errorNumber = nullptr);

/*! Kinds of file system errors, so that messages can say in words of their own (and in the
	interface language) what went wrong. */
enum FileErrorKind {
	FE_NONE,
	FE_NO_SPACE,
	FE_QUOTA,
	FE_READ_ONLY_FILE_SYSTEM,
	FE_PERMISSION,
	FE_NOT_FOUND,
	FE_NOT_A_DIRECTORY,
	FE_IS_DIRECTORY,
	FE_NAME_TOO_LONG,
	FE_FILE_TOO_LARGE,
	FE_IO,
	FE_OTHER
};

/*! A file that could not be written and the errno of the failing call (0: none). */
struct FileWriteFailure {
	std::string	m_path;
	int			m_errno = 0;
};

/*! The kind of an errno value (0 is FE_NONE). */
FileErrorKind fileErrorKind(int errorNumber);
/*! The kind whose system text (strerror, as Qt's file error strings give it) is text;
	FE_OTHER when none is. */
FileErrorKind fileErrorKindOfSystemText(const std::string & text);
/*! A fixed ASCII name of the kind ("no-space", ...) for output that programs read. */
const char * fileErrorKindName(FileErrorKind kind);
/*! The kind of such a name; FE_OTHER for an unknown one. */
FileErrorKind fileErrorKindFromName(const std::string & name);

/*! At most byteCount bytes from the start of the file; errmsg is "Cannot open file" when it cannot be opened. */
std::vector<unsigned char> read_some_bytes(const Path & p, unsigned int byteCount, std::string & errmsg);

/*! Identifier after the last underscore of the file name (before the extension), 0 when there is none. */
unsigned int extract_ID_from_filename(const Path & p);
/*! The path with "_<id>" set before the extension of the file name; empty path without extension. */
Path replace_ID_in_filename(const Path & p, unsigned int id);

/*! Splits a column selector "?n" off the extension ("climate.tsv?3"). */
bool extract_number_suffix(const Path & p, Path & pathWithoutSuffix, int & number);

} // namespace ZEP

#endif // ZEP_FileUtilsH
