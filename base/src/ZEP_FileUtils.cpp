#include "ZEP_FileUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <pwd.h>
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

/*! Writes content into the file at path (created with mode when new), synced to disk when
	sync is set; the errno of the failing call in error. */
bool writeFile(const std::string & path, std::string_view content, int flags, mode_t mode, bool sync,
			   WriteCall call, int & error)
{
	const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, mode);
	if (fd < 0) {
		error = errno;
		return false;
	}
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

/*! Makes a rename in the folder of file durable; a failure here cannot be undone any more and
	is not reported. */
void syncFolderOf(const std::string & file) {
	const std::string::size_type slash = file.rfind('/');
	const std::string dir = (slash == std::string::npos) ? std::string(".") : file.substr(0, slash == 0 ? 1 : slash);
	const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd >= 0) {
		::fsync(fd);
		::close(fd);
	}
}

/*! write_string_to_file() with the errno of the failing call in error. */
bool replaceFileContent(const std::string & fname, std::string_view content, WriteCall call, int & error) {
	Path p(fname);
	if (!p.isValid()) {
		error = EINVAL;
		return false;
	}
	std::string target = p.osStr();
	// write the real file behind a symbolic link, not the link
	struct stat st;
	if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
		char * resolved = realpath(target.c_str(), nullptr);
		if (resolved != nullptr) {
			target = resolved;
			std::free(resolved);
		}
	}
	const bool targetExists = (stat(target.c_str(), &st) == 0);
	if (targetExists && S_ISDIR(st.st_mode)) {
		error = EISDIR;
		return false;
	}
	// a device or pipe has no content to keep, and a rename would replace the node itself
	if (targetExists && !S_ISREG(st.st_mode))
		return writeFile(target, content, 0, 0, false, call, error);
	// the rename would replace a file the user may not write, as if it were writable
	if (targetExists && ::access(target.c_str(), W_OK) != 0) {
		error = errno;
		return false;
	}

	// temporary file beside the target, so that the rename stays on one file system
	std::string tmp;
	for (int i = 0; i < 1000; ++i) {
		std::string candidate = target + ".~tmp" + std::to_string(getpid()) + "_" + std::to_string(i);
		struct stat st2;
		if (lstat(candidate.c_str(), &st2) != 0) {
			tmp = candidate;
			break;
		}
	}
	if (tmp.empty()) {
		error = EEXIST;
		return false;
	}
	if (!writeFile(tmp, content, O_CREAT | O_EXCL | O_TRUNC, 0666, true, call, error)) {
		std::remove(tmp.c_str());
		return false;
	}
	if (targetExists)
		chmod(tmp.c_str(), st.st_mode & 07777); // keep the permissions of the replaced file
	if (std::rename(tmp.c_str(), target.c_str()) != 0) {
		error = errno;
		std::remove(tmp.c_str());
		return false;
	}
	syncFolderOf(target);
	return true;
}

} // namespace


bool write_string_to_file(const std::string & fname, std::string_view content, int * errorNumber, WriteCall call) {
	int error = 0;
	const bool ok = replaceFileContent(fname, content, call, error);
	if (errorNumber != nullptr)
		*errorNumber = ok ? 0 : error;
	return ok;
}


bool write_string_to_file(const std::string & fname, std::string_view content, int * errorNumber) {
	return write_string_to_file(fname, content, errorNumber, &::write);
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
