#include "ZEP_FileUtils.h"
#include "ZEP_FileUtilsTestHooks.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <utility>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ZEP_Exception.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

Path userDirectory() {
	struct passwd * pw = getpwuid(getuid());
	if (pw == nullptr || pw->pw_dir == nullptr)
		return Path();
	return Path(std::string(pw->pw_dir));
}


bool open_ofstream(std::ofstream & out, const Path & p, std::ios_base::openmode mode) {
	if (out.rdbuf()->open(p.osStr().c_str(), mode | std::ios_base::out) != nullptr)
		out.clear();
	else
		out.setstate(std::ios_base::failbit);
	return out.good();
}


bool open_ifstream(std::ifstream & in, const Path & p, std::ios_base::openmode mode) {
	if (in.rdbuf()->open(p.osStr().c_str(), mode | std::ios_base::in) != nullptr)
		in.clear();
	else
		in.setstate(std::ios_base::failbit);
	return in.good();
}


std::unique_ptr<std::ofstream> create_ofstream(const Path & p, std::ios_base::openmode mode) {
	auto out = std::make_unique<std::ofstream>();
	open_ofstream(*out, p, mode);
	return out;
}


std::unique_ptr<std::ifstream> create_ifstream(const Path & p, std::ios_base::openmode mode) {
	auto in = std::make_unique<std::ifstream>();
	open_ifstream(*in, p, mode);
	return in;
}


std::string read_one_line(const Path & p) {
	std::ifstream in;
	open_ifstream(in, p);
	std::string line;
	std::getline(in, line);
	if (in.fail() || in.bad())
		throw Exception("Error reading file '" + p.str() + "'", "[ZEP::readFirstLine]");
	return line;
}


namespace {

std::string readWholeStream(std::ifstream & in) {
	if (!in.is_open() || !in)
		return std::string();
	std::ostringstream buf;
	buf << in.rdbuf(); // sets failbit on buf for an empty file, content stays empty
	return buf.str();
}

} // namespace


std::string file2String(const Path & p) {
	std::ifstream in;
	open_ifstream(in, p, std::ios_base::binary);
	return readWholeStream(in);
}


std::string read_file_to_string(const std::string & fname) {
	std::ifstream in;
	open_ifstream(in, Path(fname));
	return readWholeStream(in);
}


namespace {

/*! Writes all of content to the open descriptor; false with errno set when a write fails. */
bool writeAll(int fd, std::string_view content, WriteCall call) {
	const char * data = content.data();
	std::size_t left = content.size();
	while (left > 0) {
		const ssize_t n = call(fd, data, left);
		if (n < 0) {
			if (errno == EINTR)
				continue;
			return false;
		}
		if (n == 0) { // no progress and no errno: a full disk that does not say so
			errno = ENOSPC;
			return false;
		}
		data += n;
		left -= static_cast<std::size_t>(n);
	}
	return true;
}

/*! Writes all of content to the open descriptor (synced to disk when sync is set) and closes
	it; false with the errno of the failing call in error. */
bool writeAndClose(int fd, std::string_view content, bool sync, WriteCall call, int & error) {
	bool ok = writeAll(fd, content, call);
	if (!ok)
		error = errno;
	// some file systems report a full disk only when the data go to it
	if (ok && sync && ::fsync(fd) != 0) {
		error = errno;
		ok = false;
	}
	if (::close(fd) != 0 && ok) {
		error = errno;
		ok = false;
	}
	return ok;
}

/*! The folder that holds file ("." for a bare name). */
std::string folderOf(const std::string & file) {
	const std::string::size_type slash = file.rfind('/');
	if (slash == std::string::npos)
		return std::string(".");
	return file.substr(0, slash == 0 ? 1 : slash);
}

/*! Makes a rename in folder durable; a failure here cannot be undone any more and is not
	reported. */
void syncFolder(const std::string & folder) {
	const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd >= 0) {
		::fsync(fd);
		::close(fd);
	}
}

// Temporary files are named ".morvane-<pid>-<6 letters or digits>": hidden, never taken for a
// file the user keeps, and short whatever the target's name is, so that any legal name can be
// written.
const char TEMP_PREFIX[] = ".morvane-";
const int TEMP_RANDOM_CHARS = 6;
// a temporary file left by an ended program is removed once it is this old (s): a write
// never takes that long, not even one of a program on another machine sharing the folder
const time_t STALE_TEMP_AGE = 3600;

/*! The process id in the name of a temporary file of ours, 0 for any other name. */
long tempFileOwner(const char * name) {
	const std::size_t prefix = sizeof(TEMP_PREFIX) - 1;
	if (std::strncmp(name, TEMP_PREFIX, prefix) != 0)
		return 0;
	const char * p = name + prefix;
	long pid = 0;
	int digits = 0;
	for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
		if (digits == 9)
			return 0;
		pid = pid * 10 + (*p - '0');
	}
	if (digits == 0 || *p != '-')
		return 0;
	++p;
	for (int i = 0; i < TEMP_RANDOM_CHARS; ++i)
		if (!std::isalnum(static_cast<unsigned char>(p[i])))
			return 0;
	return p[TEMP_RANDOM_CHARS] == '\0' ? pid : 0;
}

/*! True the first time a folder is named in this process: reading a folder of many files
	costs milliseconds, and a stale file is rare, so one look per folder and run suffices. */
bool firstSweepOf(const std::string & folder) {
	// no thread-local data: the FMU library has hardly any room for it
	static std::mutex s_mutex;
	static std::set<std::string> s_swept;
	std::lock_guard<std::mutex> lock(s_mutex);
	return s_swept.insert(folder).second;
}

/*! Removes the temporary files in folder that programs which ended long ago left behind
	(killed while they wrote); files of running programs, of other users and young ones stay.
	Each folder is looked at once per process. */
void removeStaleTempFiles(const std::string & folder) {
	if (!firstSweepOf(folder))
		return;
	DIR * dir = ::opendir(folder.c_str());
	if (dir == nullptr)
		return;
	const time_t now = std::time(nullptr);
	const pid_t self = ::getpid();
	while (const struct dirent * e = ::readdir(dir)) {
		const long owner = tempFileOwner(e->d_name);
		if (owner == 0 || owner == self)
			continue;
		// EPERM: a running program of another user
		if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH)
			continue;
		struct stat st;
		if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
			|| st.st_uid != ::geteuid() || now - st.st_mtime < STALE_TEMP_AGE)
			continue;
		::unlinkat(::dirfd(dir), e->d_name, 0);
	}
	::closedir(dir);
}

/*! Creates a new temporary file in folder, its permissions those of any new file under the
	umask (and the folder's default ACL); its path in tmp. The open descriptor, or -1 with
	the errno in error. */
int createTempFile(const std::string & folder, std::string & tmp, int & error) {
	static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
	const std::uint64_t letterCount = sizeof(LETTERS) - 1;
	// no generator of its own per thread: the FMU library has hardly any room for thread-local
	// data; the exclusive create keeps a name that happens to be taken apart anyway
	static std::atomic<std::uint64_t> s_calls(0);
	const std::string base = (folder == "/" ? std::string() : folder) + "/" + own_temp_file_prefix();
	for (int attempt = 0; attempt < 100; ++attempt) {
		struct timespec now = {0, 0};
		::clock_gettime(CLOCK_REALTIME, &now);
		// splitmix64 of the time and a count of calls
		std::uint64_t bits = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30)
							 ^ (s_calls.fetch_add(1) * 0x9E3779B97F4A7C15ull);
		bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
		bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
		bits ^= bits >> 31;
		std::string name = base;
		for (int i = 0; i < TEMP_RANDOM_CHARS; ++i, bits /= letterCount)
			name += LETTERS[bits % letterCount];
		const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd >= 0) {
			tmp = name;
			return fd;
		}
		if (errno != EEXIST) {
			error = errno;
			return -1;
		}
	}
	error = EEXIST;
	return -1;
}

std::atomic<WriteStartCall> s_writeStartCall{nullptr};

/*! How prepareReplacement() left a target. */
enum Preparation {
	PREPARE_FAILED,
	WRITTEN_DIRECTLY,	///< a device or pipe: written at once, nothing to rename
	STAGED				///< the content is complete in the temporary file tmp beside the target
};

/*! The first half of write_string_to_file(): the content written whole, checked and synced,
	into a new temporary file beside the target (in tmp; target receives the real file behind
	a link). The errno of the failing call in error. */
Preparation prepareReplacement(const std::string & fname, std::string_view content, WriteCall call, int & error,
							   std::string & target, std::string & tmp)
{
	Path p(fname);
	if (!p.isValid()) {
		error = EINVAL;
		return PREPARE_FAILED;
	}
	target = p.osStr();
	// write the real file behind a symbolic link, not the link
	struct stat st;
	bool targetExists = (lstat(target.c_str(), &st) == 0);
	if (targetExists && S_ISLNK(st.st_mode)) {
		char * resolved = realpath(target.c_str(), nullptr);
		// a link that leads nowhere: replacing it by a file would change it silently
		if (resolved == nullptr) {
			error = errno;
			return PREPARE_FAILED;
		}
		target = resolved;
		std::free(resolved);
		targetExists = (stat(target.c_str(), &st) == 0);
	}
	if (!targetExists && errno != ENOENT) {
		error = errno; // a name too long, a path through a file, a folder not searchable
		return PREPARE_FAILED;
	}
	if (targetExists && S_ISDIR(st.st_mode)) {
		error = EISDIR;
		return PREPARE_FAILED;
	}
	// a device or pipe has no content to keep, and a rename would replace the node itself
	if (targetExists && !S_ISREG(st.st_mode)) {
		const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
		if (fd < 0) {
			error = errno;
			return PREPARE_FAILED;
		}
		return writeAndClose(fd, content, false, call, error) ? WRITTEN_DIRECTLY : PREPARE_FAILED;
	}
	// the rename would replace a file the user may not write, as if it were writable
	if (targetExists && ::access(target.c_str(), W_OK) != 0) {
		error = errno;
		return PREPARE_FAILED;
	}

	// temporary file beside the target, so that the rename stays on one file system
	const int fd = createTempFile(folderOf(target), tmp, error);
	if (fd < 0)
		return PREPARE_FAILED;
	if (targetExists)
		::fchmod(fd, st.st_mode & 07777); // keep the permissions of the replaced file
	if (const WriteStartCall started = s_writeStartCall)
		started(target, tmp);
	if (!writeAndClose(fd, content, true, call, error)) {
		::unlink(tmp.c_str());
		tmp.clear();
		return PREPARE_FAILED;
	}
	return STAGED;
}

/*! The second half: the complete temporary file renamed over the target. */
bool putTempInPlace(const std::string & tmp, const std::string & target, int & error) {
	if (std::rename(tmp.c_str(), target.c_str()) != 0) {
		error = errno;
		::unlink(tmp.c_str());
		return false;
	}
	const std::string folder = folderOf(target);
	syncFolder(folder);
	removeStaleTempFiles(folder);
	return true;
}

/*! write_string_to_file() with the errno of the failing call in error. */
bool replaceFileContent(const std::string & fname, std::string_view content, WriteCall call, int & error) {
	std::string target;
	std::string tmp;
	switch (prepareReplacement(fname, content, call, error, target, tmp)) {
		case PREPARE_FAILED: return false;
		case WRITTEN_DIRECTLY: return true;
		case STAGED: break;
	}
	return putTempInPlace(tmp, target, error);
}

} // namespace


std::string own_temp_file_prefix() {
	return TEMP_PREFIX + std::to_string(::getpid()) + "-";
}


bool write_string_to_file(const std::string & fname, std::string_view content, int * errorNumber, WriteCall call) {
	int error = 0;
	bool ok = replaceFileContent(fname, content, call, error);
	// a failure always has a cause
	if (!ok && error == 0)
		error = EIO;
	if (errorNumber != nullptr)
		*errorNumber = ok ? 0 : error;
	return ok;
}


namespace {
std::atomic<WriteCall> s_defaultWriteCall{nullptr};
}

void set_default_write_call(WriteCall call) {
	s_defaultWriteCall = call;
}

void set_write_start_call(WriteStartCall call) {
	s_writeStartCall = call;
}


namespace {
WriteCall defaultWriteCall() {
	const WriteCall call = s_defaultWriteCall;
	return call != nullptr ? call : &::write;
}
}

bool write_string_to_file(const std::string & fname, std::string_view content, int * errorNumber) {
	return write_string_to_file(fname, content, errorNumber, defaultWriteCall());
}


StagedFile::~StagedFile() {
	discard();
}


StagedFile::StagedFile(StagedFile && other) noexcept :
	m_target(std::move(other.m_target)),
	m_temp(std::move(other.m_temp))
{
	other.m_temp.clear();
}


StagedFile & StagedFile::operator=(StagedFile && other) noexcept {
	if (this != &other) {
		discard();
		m_target = std::move(other.m_target);
		m_temp = std::move(other.m_temp);
		other.m_temp.clear();
	}
	return *this;
}


bool StagedFile::write(const std::string & fname, std::string_view content, int * errorNumber) {
	discard();
	int error = 0;
	std::string target;
	std::string tmp;
	const Preparation done = prepareReplacement(fname, content, defaultWriteCall(), error, target, tmp);
	if (done == PREPARE_FAILED && error == 0)
		error = EIO;
	if (errorNumber != nullptr)
		*errorNumber = done == PREPARE_FAILED ? error : 0;
	if (done == PREPARE_FAILED)
		return false;
	m_target = target;
	m_temp = tmp; // empty for a device, which took the content at once
	return true;
}


bool StagedFile::putInPlace(int * errorNumber) {
	int error = 0;
	bool ok = true;
	if (!m_temp.empty()) {
		ok = putTempInPlace(m_temp, m_target, error);
		if (!ok && error == 0)
			error = EIO;
		m_temp.clear();
	}
	if (errorNumber != nullptr)
		*errorNumber = error;
	return ok;
}


void StagedFile::discard() {
	if (!m_temp.empty())
		::unlink(m_temp.c_str());
	m_temp.clear();
}


bool copy_file_whole(const std::string & source, const std::string & target, int * errorNumber) {
	int error = 0;
	std::string content;
	// never wait for a pipe's writer, nor read a device without end
	const int fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	struct stat st;
	if (fd < 0)
		error = errno;
	else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
		error = (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) ? EISDIR : EINVAL;
		::close(fd);
	}
	else {
		char buf[65536];
		for (;;) {
			const ssize_t n = ::read(fd, buf, sizeof(buf));
			if (n < 0) {
				if (errno == EINTR)
					continue;
				error = errno;
				break;
			}
			if (n == 0)
				break;
			content.append(buf, static_cast<std::size_t>(n));
		}
		::close(fd);
	}
	if (error == 0)
		write_string_to_file(target, content, &error);
	if (errorNumber != nullptr)
		*errorNumber = error;
	return error == 0;
}


std::size_t name_max(const std::string & dir) {
	const long limit = ::pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
	return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}


std::size_t utf8_prefix_length(const std::string & text, std::size_t maxBytes) {
	if (text.size() <= maxBytes)
		return text.size();
	std::size_t cut = maxBytes;
	// never through a character of several bytes
	while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
		--cut;
	return cut;
}


namespace {

const std::size_t HASH_DIGITS = 16;

/*! The name ends in "~" and 16 hex digits, as a name that name_beside() cut does before its
	suffix (either case: a folder may not tell them apart). */
bool endsLikeCutName(const std::string & name) {
	if (name.size() < HASH_DIGITS + 1 || name[name.size() - HASH_DIGITS - 1] != '~')
		return false;
	return std::all_of(name.end() - HASH_DIGITS, name.end(), [](char c) {
		return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
	});
}

} // namespace


std::string name_beside(const std::string & file, const std::string & suffix, int * errorNumber) {
	if (errorNumber != nullptr)
		*errorNumber = 0;
	const std::string::size_type slash = file.rfind('/');
	const std::string dir = (slash == std::string::npos) ? std::string() : file.substr(0, slash + 1);
	const std::string name = file.substr(dir.size());
	const std::size_t maxName = name_max(dir);
	// a name that ends like a cut one is cut as well, or it would meet the long name it resembles
	if (name.size() + suffix.size() <= maxName && !endsLikeCutName(name))
		return file + suffix;
	// FNV-1a of the whole name keeps shortened names of different files apart
	std::uint64_t hash = 14695981039346656037ull;
	for (const char c : name) {
		hash ^= static_cast<unsigned char>(c);
		hash *= 1099511628211ull;
	}
	char tag[24];
	std::snprintf(tag, sizeof(tag), "~%0*llx", static_cast<int>(HASH_DIGITS), static_cast<unsigned long long>(hash));
	const std::size_t tagLength = std::strlen(tag);
	const std::size_t cut = (maxName > suffix.size() + tagLength)
		? utf8_prefix_length(name, maxName - suffix.size() - tagLength) : 0;
	if (cut == 0) {
		if (errorNumber != nullptr)
			*errorNumber = ENAMETOOLONG;
		return std::string();
	}
	return dir + name.substr(0, cut) + tag + suffix;
}

namespace {

struct FileErrorKindInfo {
	FileErrorKind	kind;
	const char *	name;
};

const FileErrorKindInfo FILE_ERROR_KINDS[] = {
	{FE_NONE, "none"},
	{FE_NO_SPACE, "no-space"},
	{FE_QUOTA, "quota"},
	{FE_READ_ONLY_FILE_SYSTEM, "read-only-file-system"},
	{FE_PERMISSION, "permission"},
	{FE_NOT_FOUND, "not-found"},
	{FE_NOT_A_DIRECTORY, "not-a-directory"},
	{FE_IS_DIRECTORY, "is-directory"},
	{FE_NAME_TOO_LONG, "name-too-long"},
	{FE_FILE_TOO_LARGE, "file-too-large"},
	{FE_IO, "io"},
	{FE_OTHER, "other"}
};

/*! The errno values that have a kind of their own, with the English system text: Qt gives
	some of these in English whatever the locale of the C library is. */
const struct {
	int				errorNumber;
	FileErrorKind	kind;
	const char *	english;
} KNOWN_ERRNOS[] = {
	{ENOSPC, FE_NO_SPACE, "No space left on device"},
	{EDQUOT, FE_QUOTA, "Disk quota exceeded"},
	{EROFS, FE_READ_ONLY_FILE_SYSTEM, "Read-only file system"},
	{EACCES, FE_PERMISSION, "Permission denied"},
	{EPERM, FE_PERMISSION, "Operation not permitted"},
	{ENOENT, FE_NOT_FOUND, "No such file or directory"},
	{ENOTDIR, FE_NOT_A_DIRECTORY, "Not a directory"},
	{EISDIR, FE_IS_DIRECTORY, "Is a directory"},
	{ENAMETOOLONG, FE_NAME_TOO_LONG, "File name too long"},
	{EFBIG, FE_FILE_TOO_LARGE, "File too large"},
	{EIO, FE_IO, "Input/output error"}
};

} // namespace


FileErrorKind fileErrorKind(int errorNumber) {
	if (errorNumber == 0)
		return FE_NONE;
	for (const auto & e : KNOWN_ERRNOS)
		if (e.errorNumber == errorNumber)
			return e.kind;
	return FE_OTHER;
}


FileErrorKind fileErrorKindOfSystemText(const std::string & text) {
	for (const auto & e : KNOWN_ERRNOS)
		if (text == e.english || text == std::strerror(e.errorNumber))
			return e.kind;
	return FE_OTHER;
}


const char * fileErrorKindName(FileErrorKind kind) {
	for (const FileErrorKindInfo & k : FILE_ERROR_KINDS)
		if (k.kind == kind)
			return k.name;
	return "other";
}


FileErrorKind fileErrorKindFromName(const std::string & name) {
	for (const FileErrorKindInfo & k : FILE_ERROR_KINDS)
		if (name == k.name)
			return k.kind;
	return FE_OTHER;
}


std::vector<unsigned char> read_some_bytes(const Path & p, unsigned int byteCount, std::string & errmsg) {
	errmsg.clear();
	std::vector<unsigned char> data;
	std::ifstream in;
	in.rdbuf()->pubsetbuf(nullptr, 0);
	open_ifstream(in, p, std::ios_base::binary);
	if (!in.is_open()) {
		errmsg = "Cannot open file";
		return data;
	}
	// never allocate more than the file can deliver
	std::size_t count = byteCount;
	struct stat st;
	if (stat(p.osStr().c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) < count)
		count = static_cast<std::size_t>(st.st_size);
	data.resize(count);
	if (count > 0) {
		in.read(reinterpret_cast<char *>(data.data()), static_cast<std::streamsize>(count));
		data.resize(static_cast<std::size_t>(in.gcount()));
	}
	return data;
}


namespace {

// File name without its extension, or an empty text for an invalid path.
std::string fileStem(const Path & p) {
	if (!p.isValid())
		return std::string();
	std::string fname = p.filename().str();
	std::string::size_type dot = fname.rfind('.');
	if (dot != std::string::npos)
		fname.erase(dot);
	return fname;
}

} // namespace


unsigned int extract_ID_from_filename(const Path & p) {
	// only the file name carries the identifier, never a directory name
	std::string stem = fileStem(p);
	std::string::size_type pos = stem.rfind('_');
	if (pos == std::string::npos)
		return 0;
	std::string rest = stem.substr(pos + 1);
	std::string::size_type first = rest.find_first_not_of(" \t\n\v\f\r");
	if (first == std::string::npos || !std::isdigit(static_cast<unsigned char>(rest[first])))
		return 0; // no sign: a minus would wrap around silently
	std::istringstream strm(rest);
	unsigned int id = 0;
	if (!(strm >> id))
		return 0;
	return id;
}


Path replace_ID_in_filename(const Path & p, unsigned int id) {
	if (!p.isValid())
		return Path();
	std::string fname = p.filename().str();
	std::string::size_type dot = fname.rfind('.');
	if (dot == std::string::npos)
		return Path();
	std::string stem = fname.substr(0, dot);
	std::string ext = fname.substr(dot + 1);
	std::string::size_type us = stem.rfind('_');
	if (us != std::string::npos)
		stem.erase(us);
	std::string dir;
	std::string::size_type slash = p.str().rfind('/');
	if (slash != std::string::npos)
		dir = p.str().substr(0, slash + 1);
	return Path(dir + stem + "_" + std::to_string(id) + "." + ext);
}


bool extract_number_suffix(const Path & p, Path & pathWithoutSuffix, int & number) {
	try {
		std::string ext = p.extension();
		std::string::size_type q = ext.find('?');
		if (q == std::string::npos) {
			pathWithoutSuffix = p;
			return false;
		}
		number = static_cast<int>(string2val<unsigned int>(ext.substr(q + 1)));
		pathWithoutSuffix = p.withoutExtension() + ("." + ext.substr(0, q));
		return true;
	}
	catch (...) {
		pathWithoutSuffix = p;
		return false;
	}
}

} // namespace ZEP
