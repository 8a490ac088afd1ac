/*
 * Holds a path as text with forward slashes and works on it in two ways, by editing the text alone
 * and by calling the file system. set() brings the text into the form that the joining, splitting
 * and comparing methods expect. Placeholders have to be expanded before the file system is used,
 * because absolutePath() hands back a path containing them without resolving it. relativePath(),
 * copy(), move() and remove() start from absolutePath(), which depends on the working directory of
 * the process. Invalid text operations throw, while operations such as makePath() and move()
 * return false and report common errors through the message handler.
 */
#include "ZEP_Path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_MessageHandlerRegistry.h"
#include "ZEP_messages.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

FormatString & FormatString::arg(const Path & p) {
	return arg(p.str());
}


namespace {

// Non-empty pieces between separators.
std::list<std::string> splitComponents(const std::string & text) {
	// Runs of separators give no empty pieces: "/a//b/" becomes "a" and "b". After the last piece
	// pos is one past the length, which ends the loop.
	std::list<std::string> comps;
	std::string::size_type pos = 0;
	while (pos <= text.size()) {
		std::string::size_type next = text.find('/', pos);
		if (next == std::string::npos)
			next = text.size();
		if (next > pos)
			comps.push_back(text.substr(pos, next - pos));
		pos = next + 1;
	}
	return comps;
}

// Components for the operations that count from the root: "/" first for absolute texts.
std::vector<std::string> rootedComponents(const std::string & text) {
	std::list<std::string> comps = splitComponents(text);
	std::vector<std::string> res;
	// The root counts as a component of its own, which keeps the indices in step with
	// branchCount(): "/home/u" has three in both.
	if (!text.empty() && text[0] == '/')
		res.push_back("/");
	res.insert(res.end(), comps.begin(), comps.end());
	return res;
}

// Components with "." dropped and ".." resolved, for comparing absolute paths.
std::vector<std::string> normalizedComponents(const std::string & text) {
	std::vector<std::string> res;
	for (const std::string & c : splitComponents(text)) {
		if (c == ".")
			continue;
		// A ".." with nothing before it is dropped, as the parent of the root is the root itself:
		// "/../a/./b/../c" gives "a" and "c". Only the text counts, links are not resolved.
		if (c == "..") {
			if (!res.empty())
				res.pop_back();
			continue;
		}
		res.push_back(c);
	}
	return res;
}

bool isAbsoluteText(const std::string & text) {
	// A colon in second place marks a drive, so "C:" and "C:/data" count as absolute although no
	// slash leads.
	return (!text.empty() && text[0] == '/') || (text.size() >= 2 && text[1] == ':');
}

void sendToHandler(const std::string & text, msg_type_t type, const char * functionId, int verbosity) {
	MessageHandlerRegistry::instance().messageHandler()->msg(text, type, functionId, verbosity);
}

} // namespace


// *** Text operations ***

void Path::set(const std::string & text) {
	m_path = text;
	trim(m_path, " \t\r");
	std::replace(m_path.begin(), m_path.end(), '\\', '/');
	removeTrailingSlash(m_path);
	removeRelativeParts();
	if (m_path.size() > 2 && m_path[0] == '.' && m_path[1] == '/')
		m_path.erase(0, 2);
	if (m_path.size() >= 2 && m_path[1] == ':')
		m_path = firstCharToUpperUtf8(m_path);
}


bool Path::isAbsolute() const {
	return isAbsoluteText(m_path);
}


std::string Path::drive() const {
	if (m_path.size() >= 2 && m_path[1] == ':')
		return m_path.substr(0, 2);
	return std::string();
}


Path & Path::operator/=(const Path & other) {
	const std::string & q = other.m_path;
	// Joining with an empty path, "." or "/" changes nothing.
	if (q.empty() || q == "." || q == "/")
		return *this;
	// A right side that starts with a slash brings its own separator, so "a" joined with "/b" is
	// "a/b". An empty left side gains a leading slash: "" joined with "b" is "/b". relativePath()
	// strips that slash again, while withReplacedPlaceholders() relies on it to restore a lost
	// root.
	if (q[0] != '/')
		m_path += '/';
	m_path += q;
	if (m_path.size() >= 2 && m_path[0] == '.' && m_path[1] == '/')
		m_path.erase(0, 2);
	return *this;
}


Path & Path::operator/=(const std::string & text) {
	if (text.empty())
		return *this;
	Path q(text);
	if (q.m_path == "/" || q.m_path == ".")
		return *this;
	return operator/=(q);
}


Path Path::operator+(const std::string & text) const {
	// Plain appending without a separator: "a/b" + "_old" is "a/b_old". Use operator/ to add a
	// component.
	return Path(m_path + trim_copy(text, " \t\r"));
}


void Path::addExtension(const std::string & ext) {
	std::string e = trim_copy(ext, " \t\r");
	if (e.empty() || e == ".")
		return;
	// "bak" and ".bak" have the same effect. An extension already there stays, so "a.txt" becomes
	// "a.txt.bak".
	if (e[0] != '.')
		e = "." + e;
	m_path += e;
}


unsigned int Path::branchCount() const {
	if (m_path.empty())
		return 0;
	unsigned int n = 1;
	// The last character is not looked at, so "/" alone counts as one branch. A leading slash adds
	// the root: "/home/u" has three.
	for (std::string::size_type i = 0; i + 1 < m_path.size(); ++i)
		if (m_path[i] == '/')
			++n;
	return n;
}


Path Path::subBranch(unsigned int start, unsigned int count) const {
	const char * const FUNC_ID = "[Path::subBranch]";
	if (start == 0 && count == 0)
		return *this;
	if (!isValid())
		throw Exception(FormatString("Invalid path: '%1'").arg(m_path), FUNC_ID);
	std::vector<std::string> comps = rootedComponents(m_path);
	unsigned int n = branchCount();
	if (count > n)
		throw Exception("Insufficient branches for given count.", FUNC_ID);
	if (start > n - 1)
		throw Exception("Illegal index for branch start.", FUNC_ID);
	// A count of 0 means up to the end. Otherwise n turns from the number of branches into the end
	// index: for "a/b/c/d" with start 1 and count 2 it becomes 3, and the result is "b/c".
	if (count != 0) {
		if (start + count > n)
			throw Exception("Start index or count too large.", FUNC_ID);
		n = start + count;
	}
	// doubled separators make branchCount() larger than the component list
	if (n > comps.size())
		throw Exception("Start index or count too large.", FUNC_ID);
	// The checks above ensure start < n <= comps.size(), so the accesses here and in the loop stay
	// within the vector.
	Path res(comps[start]);
	for (unsigned int i = start + 1; i < n; ++i)
		res /= comps[i];
	return res;
}


Path Path::parentPath() const {
	const char * const FUNC_ID = "[Path::parentPath]";
	if (!isValid())
		throw Exception(FormatString("Invalid path: '%1'").arg(m_path), FUNC_ID);
	// A bare drive such as "C:" has nothing above it.
	if (m_path.size() == 2 && m_path.find(':') != std::string::npos)
		throw Exception("No parent possible.", FUNC_ID);
	std::string::size_type pos = m_path.rfind('/');
	// A single relative name lies in the working directory, so its parent is ".".
	if (pos == std::string::npos)
		return Path(".");
	return Path(m_path.substr(0, pos));
}


Path Path::filename() const {
	if (!isValid())
		throw Exception(FormatString("Invalid path: '%1'").arg(m_path), "[Path::filename]");
	// These texts name a place without a name of its own, so the result is an empty path.
	if (m_path == "." || m_path == "/" || m_path == "./" || (m_path.size() == 2 && m_path[1] == ':'))
		return Path();
	std::string::size_type pos = m_path.rfind('/');
	if (pos == std::string::npos)
		return *this;
	return Path(m_path.substr(pos + 1));
}


std::string Path::extension() const {
	if (!isValid())
		return std::string();
	// Only the last component is searched, so the dot in "dir.d/file" gives no extension.
	// "a.tar.gz" gives "gz", and ".profile" gives "profile".
	std::string fname = filename().m_path;
	std::string::size_type pos = fname.rfind('.');
	if (pos == std::string::npos)
		return std::string();
	return fname.substr(pos + 1);
}


Path Path::withoutExtension() const {
	if (!isValid())
		return *this;
	std::string fname = filename().m_path;
	if (fname.find('.') == std::string::npos)
		return *this;
	// The file name is known to contain a dot, so the last dot of the whole path lies in it and
	// not in a directory: "dir.d/a.tar.gz" becomes "dir.d/a.tar".
	return Path(m_path.substr(0, m_path.rfind('.')));
}


void Path::removeRelativeParts() {
	// Relative texts are left alone, since a leading ".." needs a base first; absolutePath() adds
	// one and calls this again. With a placeholder the component before ".." may stand for
	// several, so it cannot be cancelled yet.
	if (m_path.find("/../") == std::string::npos || !isAbsolute() || hasPlaceholder())
		return;
	// The split loses the leading slash, which is remembered here to tell "/a/b" from "C:/a/b"
	// when the text is rebuilt.
	bool leadingSlash = (m_path[0] == '/');
	std::list<std::string> comps = splitComponents(m_path);
	removeRelativeParts(comps);
	if (comps.empty()) {
		m_path.clear();
		return;
	}
	std::string res;
	if (leadingSlash) {
		for (const std::string & c : comps)
			res += "/" + c;
	}
	else {
		std::list<std::string>::const_iterator it = comps.begin();
		res = *it;
		for (++it; it != comps.end(); ++it)
			res += "/" + *it;
	}
	m_path = res;
}


void Path::removeRelativeParts(std::list<std::string> & components) {
	for (;;) {
		std::list<std::string>::iterator it = std::find(components.begin(), components.end(), std::string(".."));
		if (it == components.end())
			return;
		// A ".." in front has nothing to cancel. The whole list is emptied, and the caller above
		// turns that into an empty path.
		if (it == components.begin()) {
			components.clear();
			return;
		}
		// Each round removes one ".." and the component before it, then searches again from the
		// start: a, b, .., .., c becomes a, .., c and then c. The list keeps the iterator it valid
		// while prev is erased.
		std::list<std::string>::iterator prev = it;
		--prev;
		components.erase(prev);
		components.erase(it);
	}
}


void Path::removeTrailingSlash(std::string & text) {
	// A text of one character is kept, so the root "/" survives. At most one separator is removed.
	if (text.size() < 2)
		return;
	char c = text[text.size() - 1];
	if (c == '/' || c == '\\')
		text.erase(text.size() - 1);
}


std::string Path::removeTrailingSlashCopy(const std::string & text) {
	std::string t(text);
	removeTrailingSlash(t);
	return t;
}


std::string Path::firstCharToUpperUtf8(const std::string & text) const {
	if (text.empty())
		return text;
	unsigned char c0 = static_cast<unsigned char>(text[0]);
	// One-byte characters need no locale; the others are decoded with the multibyte rules of the
	// current C locale.
	if (c0 < 0x80) {
		std::string res(text);
		res[0] = static_cast<char>(std::toupper(c0));
		return res;
	}
	std::mbstate_t state{};
	wchar_t wc = 0;
	std::size_t len = std::mbrtowc(&wc, text.data(), std::min<std::size_t>(text.size(), MB_CUR_MAX), &state);
	if (len == 0 || len == static_cast<std::size_t>(-1) || len == static_cast<std::size_t>(-2))
		return text; // not a valid character in this locale: leave the text alone
	wchar_t up = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wc)));
	std::vector<char> buf(MB_CUR_MAX + 1, 0);
	std::mbstate_t state2{};
	std::size_t outLen = std::wcrtomb(buf.data(), up, &state2);
	if (outLen == static_cast<std::size_t>(-1))
		return text;
	// The upper-case form may need a different number of bytes, so the rest starts after the len
	// bytes read and not after outLen.
	return std::string(buf.data(), outLen) + text.substr(len);
}


Path Path::current() {
	char buf[4096];
	if (getcwd(buf, sizeof(buf)) == nullptr) {
		sendToHandler("Couldn't deduce user directory. ", MT_ERROR, "[current()]", -1);
		return Path();
	}
	return Path(std::string(buf));
}


bool Path::setCurrent(const Path & p) {
	// The working directory belongs to the process, so this changes how every thread resolves
	// relative paths.
	return chdir(p.m_path.c_str()) == 0;
}


Path Path::absolutePath() const {
	if (m_path.empty())
		return Path();
	Path r(m_path);
	// A path with placeholders comes back still relative, if it was; callers that need a real
	// absolute path have to check, as remove() does.
	if (hasPlaceholder())
		return r;
	r.removeRelativeParts();
	if (isAbsolute())
		return r;
	if (r.m_path.size() >= 2 && r.m_path[0] == '.' && r.m_path[1] == '/')
		r.m_path.erase(0, 2);
	// With the working directory "/home/u", "../x/f" is joined to "/home/u/../x/f" and then
	// reduced to "/home/x/f". The file system is asked for the working directory only, so the
	// target need not exist.
	r = current() / r.m_path;
	r.removeRelativeParts();
	return r;
}


bool Path::canCreateRelativePath(const Path & other, std::string & errmsg) const {
	if (!isValid()) {
		errmsg = "Empty/invalid path.";
		return false;
	}
	if (!other.isValid()) {
		errmsg = "Other path argument is an empty/invalid path.";
		return false;
	}
	Path a = absolutePath();
	Path b = other.absolutePath();
	if (!a.isValid() || !b.isValid()) {
		errmsg = "Cannot create absolute path.";
		return false;
	}
	if (a.m_path == b.m_path)
		return true;
	// Paths without a drive have an empty one and therefore match each other. errmsg is written
	// only when the result is false.
	if (a.drive() != b.drive()) {
		errmsg = "Different drives.";
		return false;
	}
	return true;
}


Path Path::relativePath(const Path & base) const {
	const char * const FUNC_ID = "[Path::relativePath]";
	std::string errmsg;
	if (!canCreateRelativePath(base, errmsg)) {
		sendToHandler(FormatString("Cannot create relative paths: %1").arg(errmsg).str(), MT_DEBUG, FUNC_ID, 1);
		return *this;
	}
	Path a = absolutePath();
	Path b = base.absolutePath();
	// Equal paths give back the path as it was, not ".".
	if (a.m_path == b.m_path)
		return *this;
	std::vector<std::string> ca = rootedComponents(a.m_path);
	std::vector<std::string> cb = rootedComponents(b.m_path);
	// i counts the common leading components. For "/home/u/doc/f" against the base "/home/u/src"
	// it is 3: one ".." leaves "src", then "doc/f" follows, which gives "../doc/f".
	std::size_t i = 0;
	while (i < ca.size() && i < cb.size() && ca[i] == cb[i])
		++i;
	try {
		Path res;
		// Each base component beyond the common part costs one step up. When the base is wholly
		// contained in the path, the "./" start makes the join yield a plain "doc/f".
		if (i < cb.size()) {
			for (std::size_t j = i; j < cb.size(); ++j)
				res /= std::string("..");
		}
		else if (!a.m_path.empty() && a.m_path[0] == '/') {
			res.set("./");
		}
		if (i < ca.size())
			res /= a.subBranch(static_cast<unsigned int>(i), static_cast<unsigned int>(ca.size() - i));
		// The first join onto the empty path put a slash in front, which would make the result
		// absolute.
		if (!res.m_path.empty() && res.m_path[0] == '/')
			res.m_path.erase(0, 1);
		return res;
	}
	catch (Exception & ex) {
		ZEP_Message(FormatString("Cannot create final path: '%1'").arg(ex.what()), MT_DEBUG, FUNC_ID, 1);
		return *this;
	}
}


bool Path::isRootPath(const Path & a, const Path & b) {
	std::list<std::string> ca = splitComponents(a.m_path);
	std::list<std::string> cb = splitComponents(b.m_path);
	// A root has no components; the empty string stands in for it so that "/" matches only another
	// root and not every path.
	if (ca.empty())
		ca.push_back(std::string());
	if (cb.empty())
		cb.push_back(std::string());
	std::list<std::string>::const_iterator ia = ca.begin(), ib = cb.begin();
	// Only the common length is compared, so the result is true when either path equals or
	// contains the other, in both argument orders. Whole components are compared: "/a/b" and
	// "/a/bc" do not match.
	for (; ia != ca.end() && ib != cb.end(); ++ia, ++ib)
		if (*ia != *ib)
			return false;
	return true;
}


bool Path::isRootPath(const Path & p) {
	return isRootPath(current(), p);
}


Path Path::fromURI(std::string uri) {
	if (uri.find("file:/") != std::string::npos) {
		if (uri.find("file:///") != std::string::npos)
			uri.erase(0, std::min<std::size_t>(8, uri.size()));
		else
			uri.erase(0, std::min<std::size_t>(6, uri.size()));
		trim(uri, " \t\r");
		if (uri.size() > 2 && uri[1] != ':')
			uri = "/" + uri;
	}
	return Path(uri);
}


// *** Placeholders ***

std::pair<char, char> placeholderBrackets(const std::string & text) {
	// Round brackets count only after a dollar sign and take precedence when both styles occur. A
	// pair of zero characters means that there is no placeholder.
	if (text.find("$(") != std::string::npos && text.find(')') != std::string::npos)
		return std::make_pair('(', ')');
	if (text.find('{') != std::string::npos && text.find('}') != std::string::npos)
		return std::make_pair('{', '}');
	return std::make_pair('\0', '\0');
}


bool Path::hasPlaceholder() const {
	return (m_path.find('{') != std::string::npos && m_path.find('}') != std::string::npos) ||
		   (m_path.find("$(") != std::string::npos && m_path.find(')') != std::string::npos);
}


std::string Path::placeholderString() const {
	std::pair<char, char> br = placeholderBrackets(m_path);
	if (br.first == '\0')
		return std::string();
	std::string::size_type open = m_path.find(br.first);
	if (open == std::string::npos)
		return std::string();
	std::string::size_type close = m_path.find(br.second, open + 1);
	if (close == std::string::npos)
		return std::string();
	return m_path.substr(open + 1, close - open - 1);
}


bool Path::insertPlaceholder(const std::string & name, const Path & base) {
	// The comparison is purely textual and neither path is made absolute, so both must be given in
	// the same form. "/home/u/proj/a.txt" with the base "/home/u/proj" and the name "P" becomes
	// "${P}/a.txt"; on false the path is unchanged.
	const std::string & b = base.m_path;
	if (b.empty() || m_path.compare(0, b.size(), b) != 0)
		return false;
	if (m_path.size() == b.size()) {
		m_path = "${" + name + "}";
		return true;
	}
	// the base must end at a separator ("/home/u/proj" is no base of "/home/u/project2")
	std::string::size_type restPos;
	if (b[b.size() - 1] == '/')
		restPos = b.size();
	else if (m_path[b.size()] == '/')
		restPos = b.size() + 1;
	else
		return false;
	m_path = "${" + name + "}/" + m_path.substr(restPos);
	return true;
}


bool Path::extractPlaceholder(std::string & name, Path & rest) const {
	std::string::size_type open = m_path.find('{');
	std::string::size_type close = (open == std::string::npos) ? std::string::npos : m_path.find('}', open + 1);
	if (open == std::string::npos || close == std::string::npos) {
		name.clear();
		rest = *this;
		return false;
	}
	// Only curly brackets are understood here, and text before them is not returned.
	name = m_path.substr(open + 1, close - open - 1);
	// The two characters skipped are the closing bracket and the separator: "${DATA}/sub/f" leaves
	// "sub/f". The test matters because substr() throws for a start beyond the end, as it would
	// for "${DATA}" alone.
	if (close + 2 <= m_path.size())
		rest = Path(m_path.substr(close + 2));
	else
		rest.clear();
	return !name.empty();
}


Path Path::withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const {
	const char * const FUNC_ID = "[Path::withReplacedPlaceholders]";
	Path r(m_path);
	// The bracket style is chosen once from the original text and used for all passes, so
	// placeholders inside the map values have to use the same style.
	std::pair<char, char> br = placeholderBrackets(m_path);
	if (br.first == '\0')
		return r;

	auto placeholderText = [&br](const std::string & key) {
		return std::string("$") + br.first + key + br.second;
	};

	// Splitting drops the leading slash. This flag remembers it, and joining onto the still empty
	// result then puts it back.
	bool leadingSeparator = false;
	// Without a cycle, every pass resolves one more level of nesting, so with n entries at
	// most n passes can replace something; a further replacing pass means the map refers
	// back to itself.
	std::size_t passes = 0;
	for (;;) {
		if (!r.m_path.empty() && r.m_path[0] == '/')
			leadingSeparator = true;
		// Each pass splits the text and builds it anew. With A = "${B}/x" and B = "/data",
		// "${A}/f" becomes "${B}/x/f", then "/data/x/f", and a third pass finds nothing to replace
		// and ends the loop.
		std::list<std::string> comps = splitComponents(r.m_path);
		r.m_path.clear();
		bool replaced = false;
		for (const std::string & c : comps) {
			std::map<std::string, Path>::const_iterator found = placeholders.end();
			for (std::map<std::string, Path>::const_iterator it = placeholders.begin(); it != placeholders.end(); ++it) {
				// A component must be the placeholder as a whole; "${A}_old" does not match A and
				// is reported as unknown after the loop.
				if (placeholderText(it->first) == c) {
					found = it;
					break;
				}
			}
			if (found != placeholders.end()) {
				if (!found->second.isValid())
					throw Exception(FormatString("Path for placeholder '%1' is empty.").arg(found->first), FUNC_ID);
				const Path & p = found->second;
				replaced = true;
				// An absolute value can stand only at the beginning, since nothing can precede a
				// root or drive.
				if (isAbsoluteText(p.m_path)) {
					if (!r.m_path.empty())
						throw Exception(FormatString("Cannot add absolute path '%1' (from replacing placeholder '%2') "
													 "to path part '%3'.").arg(p.m_path).arg(c).arg(r.m_path), FUNC_ID);
					r.m_path = p.m_path;
				}
				else {
					if (!r.m_path.empty())
						r /= p;
					else if (p.drive().empty() && leadingSeparator)
						r /= p;
					else
						r.m_path = p.m_path;
				}
			}
			else {
				if (!r.m_path.empty())
					r /= c;
				else if (Path(c).drive().empty() && leadingSeparator)
					r /= c;
				else
					r.set(c);
			}
		}
		if (!replaced)
			break;
		if (++passes > placeholders.size())
			throw Exception(FormatString("Placeholders in path '%1' refer back to themselves, "
										 "the path cannot be expanded.").arg(m_path), FUNC_ID);
	}

	// The loop ends when nothing more can be replaced, so an opening bracket left over belongs to
	// a name that the map does not have. The message lists the known ones with their absolute
	// paths.
	std::string::size_type pos = r.m_path.find(std::string("$") + br.first);
	if (pos != std::string::npos) {
		std::string::size_type close = r.m_path.find(br.second, pos);
		std::string unknown = (close == std::string::npos) ? r.m_path.substr(pos) : r.m_path.substr(pos, close - pos + 1);
		std::string known;
		for (std::map<std::string, Path>::const_iterator it = placeholders.begin(); it != placeholders.end(); ++it) {
			if (!known.empty())
				known += "\n";
			known += placeholderText(it->first) + " = " + it->second.absolutePath().m_path;
		}
		throw Exception(FormatString("Unknown or undefined path placeholder '%1'. Known placeholders are:\n%2")
						.arg(unknown).arg(known), "[Project::replacePlaceHolders]");
	}
	return r;
}


// *** Cleaning names ***

void Path::makeFatCompatible() {
	const char chars[] = { ':', '&', '?', '*' };
	for (char c : chars)
		std::replace(m_path.begin(), m_path.end(), c, '_');
}


namespace {

const std::array<bool, 256> & allowedPathChars() {
	static const std::array<bool, 256> allowed = [] {
		// The table is built on first use and indexed by byte value, hence the casts to unsigned
		// char. The slash is not in it: this is meant for single names, not for whole paths.
		std::array<bool, 256> a{};
		for (int c = '0'; c <= '9'; ++c) a[c] = true;
		for (int c = 'a'; c <= 'z'; ++c) a[c] = true;
		for (int c = 'A'; c <= 'Z'; ++c) a[c] = true;
		for (char c : std::string("-_.[]() "))
			a[static_cast<unsigned char>(c)] = true;
		return a;
	}();
	return allowed;
}

} // namespace


std::string Path::replaceInvalidPathChars(const std::string & text) {
	static const char * const umlauts[][2] = {
		{ "\xC3\xA4", "ae" }, { "\xC3\xB6", "oe" }, { "\xC3\xBC", "ue" },
		{ "\xC3\x84", "Ae" }, { "\xC3\x96", "Oe" }, { "\xC3\x9C", "Ue" },
		{ "\xC3\x9F", "ss" }
	};
	std::string res(text);
	// The umlauts have to go first, because the check below works byte by byte and would turn each
	// of them into two underscores. "a/b?" becomes "a_b_".
	for (const auto & u : umlauts)
		res = replace_string(res, u[0], u[1], REPLACE_ALL);
	const std::array<bool, 256> & allowed = allowedPathChars();
	for (char & c : res)
		if (!allowed[static_cast<unsigned char>(c)])
			c = '_';
	trim(res, " ");
	// an empty name or "." and ".." would name the directory itself or its parent
	if (res.empty() || res == ".")
		res = "_";
	else if (res == "..")
		res = "__";
	return res;
}


// *** Free join operators ***

Path operator/(const Path & lhs, const Path & rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}

Path operator/(const Path & lhs, const std::string & rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}

Path operator/(const std::string & lhs, const Path & rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}

Path operator/(const Path & lhs, const char * rhs) {
	// A null pointer counts as empty text, which leaves the left path unchanged.
	return lhs / std::string(rhs ? rhs : "");
}

Path operator/(const char * lhs, const Path & rhs) {
	return std::string(lhs ? lhs : "") / rhs;
}


// *** File-system operations ***

int Path::directoryExists(const std::string & text) const {
	// With a trailing slash stat() would fail for a regular file, and the result would be 2
	// instead of 1. The results are 0 for a directory, 1 for another kind of entry and 2 when
	// stat() fails.
	std::string t = removeTrailingSlashCopy(text);
	struct stat st;
	if (stat(t.c_str(), &st) == 0)
		return S_ISDIR(st.st_mode) ? 0 : 1;
	if (errno == EACCES)
		sendToHandler("Cannot access file/directory '" + text + "'!", MT_ERROR, nullptr, -1);
	return 2;
}


int64_t Path::fileSize() const {
	// -1 says that this is not a file; 0 stands for an empty file as well as for one that cannot
	// be measured.
	if (!isFile())
		return -1;
	struct stat st;
	// opening a pipe for reading would block until a writer appears; only regular files are measured
	if (stat(m_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
		return 0;
	std::ifstream in(m_path.c_str(), std::ios_base::in | std::ios_base::binary);
	if (!in)
		return 0;
	in.seekg(0, std::ios_base::end);
	if (!in)
		return 0;
	std::streamoff pos = in.tellg();
	return pos < 0 ? 0 : static_cast<int64_t>(pos);
}


int64_t Path::lastWriteTime() const {
	struct stat st;
	// 0 means that the time could not be read; otherwise the result is in seconds since the epoch,
	// for a link that of its target.
	if (stat(removeTrailingSlashCopy(m_path).c_str(), &st) != 0)
		return 0;
	return static_cast<int64_t>(st.st_mtime);
}


bool Path::setFileTime(const Path & p, int hour, int minute, int second, int day, int month, int year) {
	const char * const FUNC_ID = "[Path::setFileTime]";
	std::tm t{};
	t.tm_hour = hour;
	t.tm_min = minute;
	t.tm_sec = second;
	t.tm_mday = day;
	// std::tm counts months from 0 and years from 1900: March 2024 is stored as 2 and 124. The
	// time is local, and -1 for tm_isdst lets mktime() find out about daylight saving.
	t.tm_mon = month - 1;
	t.tm_year = year - 1900;
	t.tm_isdst = -1;
	std::time_t modTime = std::mktime(&t);

	Path abs = p.absolutePath();
	struct stat st;
	int err = 0;
	if (stat(abs.m_path.c_str(), &st) != 0) {
		err = errno;
	}
	else {
		// utimensat() sets both times at once, so the access time just read is written back and
		// only the modification time changes.
		struct timespec times[2];
		times[0] = st.st_atim;
		times[1].tv_sec = modTime;
		times[1].tv_nsec = 0;
		if (utimensat(AT_FDCWD, abs.m_path.c_str(), times, 0) == 0)
			return true;
		// Saved at once, because building and sending a message may overwrite errno.
		err = errno;
	}
	switch (err) {
		case EPERM:
			ZEP_Message(FormatString("Cannot set file time to %1, not enough permissions!").arg(p), MT_ERROR, FUNC_ID, -1); break;
		case ENOENT:
			ZEP_Message(FormatString("Cannot set file time to %1, some component of the path doesn't exist!").arg(p), MT_ERROR, FUNC_ID, -1); break;
		case EACCES:
			ZEP_Message(FormatString("Cannot set file time to %1, access denied!").arg(p), MT_ERROR, FUNC_ID, -1); break;
		case EROFS:
			ZEP_Message(FormatString("Cannot set file time to %1, read only file system!").arg(p), MT_ERROR, FUNC_ID, -1); break;
		default: break;
	}
	return false;
}


bool Path::makePath(const Path & p, int * errorNumber) {
	const char * const FUNC_ID = "[ZEP_Path::makePath]";
	auto failed = [errorNumber](int error) {
		if (errorNumber != nullptr)
			*errorNumber = error;
		return false;
	};
	if (errorNumber != nullptr)
		*errorNumber = 0;
	if (!p.isValid())
		return failed(EINVAL);
	if (p.isFile())
		return failed(ENOTDIR);
	if (p.isDirectory())
		return true;
	Path parent = p.parentPath();
	// Missing parents are created first, down from the nearest existing directory. A failure there
	// has already stored its error number, so it is just passed on.
	if (parent.isValid() && !parent.isDirectory()) {
		if (!makePath(parent, errorNumber))
			return false;
	}
	std::string text = p.m_path;
	// The added slash lets the loop find the last component too: "/a/b/" yields "", "/a" and
	// "/a/b". The empty piece before the root is skipped.
	if (text[text.size() - 1] != '/')
		text += '/';
	for (std::string::size_type pos = text.find('/'); pos != std::string::npos; pos = text.find('/', pos + 1)) {
		std::string sub = text.substr(0, pos);
		if (sub.empty())
			continue;
		// EEXIST is the normal case for the upper levels, and it also covers another process
		// creating the same directory meanwhile. A file in that place passes here as well and is
		// caught further down or by the final isDirectory().
		if (mkdir(sub.c_str(), 0755) == 0 || errno == EEXIST)
			continue;
		// before the message, whose output may change errno
		const int error = errno;
		switch (error) {
			case ENOENT:
				ZEP_Message(FormatString("Cannot create directory %1, some component of the path doesn't exist!").arg(p), MT_ERROR, FUNC_ID, -1); break;
			case EACCES:
				ZEP_Message(FormatString("Cannot create directory %1, access denied!").arg(p), MT_ERROR, FUNC_ID, -1); break;
			case ENOTDIR:
				ZEP_Message(FormatString("Cannot create directory %1, invalid path!").arg(p), MT_ERROR, FUNC_ID, -1); break;
			case ENOMEM:		sendToHandler("ENOMEM", MT_ERROR, FUNC_ID, -1); break;
			case EFAULT:		sendToHandler("EFAULT", MT_ERROR, FUNC_ID, -1); break;
			case ENAMETOOLONG:	sendToHandler("ENAMETOOLONG", MT_ERROR, FUNC_ID, -1); break;
			case ELOOP:			sendToHandler("ELOOP", MT_ERROR, FUNC_ID, -1); break;
			// Other errors give no message but still reach the caller through errorNumber.
			default: break;
		}
		return failed(error);
	}
	// created, but gone again or replaced by a file before the end
	return p.isDirectory() || failed(ENOENT);
}


namespace {

// Device and inode numbers of the directories being copied, from the outermost to the current one.
typedef std::vector<std::pair<dev_t, ino_t> > DirStack;

// Copies one file; the destination is opened (and emptied) only after the first read
// from the source succeeded, so an unreadable source leaves the destination alone.
bool copyFile(const Path & source, const Path & dest) {
	// non-blocking open: a pipe without writer must not hang the copy
	int in = open(source.absolutePath().str().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (in < 0)
		return false;
	// Blocking mode is put back after opening, so that later reads wait for data instead of
	// failing with EAGAIN.
	int flags = fcntl(in, F_GETFL);
	if (flags != -1)
		fcntl(in, F_SETFL, flags & ~O_NONBLOCK);
	std::vector<char> buf(65536);
	ssize_t n;
	do {
		n = read(in, buf.data(), buf.size());
	} while (n < 0 && errno == EINTR);
	if (n < 0) {
		close(in);
		return false;
	}
	int out = open(dest.absolutePath().str().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
	if (out < 0) {
		close(in);
		return false;
	}
	bool ok = true;
	while (n > 0 && ok) {
		const char * p = buf.data();
		// write() may accept fewer bytes than offered, so the rest is offered again until the
		// block is done. An interruption by a signal is no failure.
		ssize_t left = n;
		while (left > 0) {
			ssize_t w = write(out, p, static_cast<std::size_t>(left));
			if (w < 0) {
				if (errno == EINTR)
					continue;
				ok = false;
				break;
			}
			p += w;
			left -= w;
		}
		if (!ok)
			break;
		do {
			n = read(in, buf.data(), buf.size());
		} while (n < 0 && errno == EINTR);
		if (n < 0)
			ok = false;
	}
	close(in);
	// Some write errors show up only when the file is closed, so its result counts too.
	if (close(out) != 0)
		ok = false;
	return ok;
}


bool copyRecursive(const Path & source, const Path & target, DirStack & stack) {
	if (!source.exists())
		return false;
	Path absSource = source.absolutePath();
	Path absTarget = target.absolutePath();
	// Copying a directory into itself would keep finding its own output, so overlapping paths are
	// refused.
	if (Path::isRootPath(absTarget, absSource))
		return false;

	if (source.isFile()) {
		Path dest = target;
		// A file copied onto a directory goes into it under its own name.
		if (target.isDirectory())
			dest = target / source.filename();
		return copyFile(source, dest);
	}

	// source is a directory
	if (target.exists() && !target.isDirectory())
		return false;
	struct stat st;
	if (stat(absSource.str().c_str(), &st) != 0)
		return false;
	// a symbolic link may lead back into the tree being copied
	std::pair<dev_t, ino_t> id(st.st_dev, st.st_ino);
	if (std::find(stack.begin(), stack.end(), id) != stack.end())
		return false;

	DIR * dir = opendir(absSource.str().c_str());
	if (dir == nullptr)
		return false;
	// The names are collected before anything is created, so that new entries cannot turn up in
	// the listing.
	std::vector<std::string> names;
	while (struct dirent * e = readdir(dir)) {
		std::string name(e->d_name);
		if (name != "." && name != "..")
			names.push_back(name);
	}
	if (!target.exists() && mkdir(absTarget.str().c_str(), 0755) != 0) {
		closedir(dir);
		return false;
	}
	// Only the directories on the way down are on the stack. A link back to one of them is
	// refused, while a directory reached through two separate links is copied twice.
	stack.push_back(id);
	bool allCopied = true;
	for (const std::string & name : names) {
		// One failed entry does not stop the others; the result then is false with a partial copy
		// in place.
		if (!copyRecursive(source / name, target / name, stack))
			allCopied = false;
	}
	stack.pop_back();
	closedir(dir);
	return allCopied;
}


// Removes an entry and everything below it; links are removed, not followed.
// Goes on after failures and reports whether everything went.
bool removeTree(const std::string & p) {
	struct stat st;
	// An entry that is already gone counts as removed, here and after unlink() and rmdir() below.
	if (lstat(p.c_str(), &st) != 0)
		return errno == ENOENT;
	if (!S_ISDIR(st.st_mode))
		return unlink(p.c_str()) == 0 || errno == ENOENT;
	bool ok = true;
	DIR * dir = opendir(p.c_str());
	if (dir == nullptr) {
		// An unreadable directory may still be empty, so rmdir() is tried all the same.
		ok = false;
	}
	else {
		std::vector<std::string> names;
		while (struct dirent * e = readdir(dir)) {
			std::string name(e->d_name);
			if (name != "." && name != "..")
				names.push_back(name);
		}
		// Closed before descending, so that deep trees do not use up file descriptors, and entries
		// are deleted only after the listing is complete.
		closedir(dir);
		for (const std::string & name : names)
			if (!removeTree(p + "/" + name))
				ok = false;
	}
	if (rmdir(p.c_str()) != 0 && errno != ENOENT)
		ok = false;
	return ok;
}


bool entryExistsNoFollow(const std::string & p) {
	struct stat st;
	// A dangling link counts as existing. The trailing slash has to go because lstat() would
	// follow the link with it.
	return lstat(Path::removeTrailingSlashCopy(p).c_str(), &st) == 0;
}

} // namespace


bool Path::copy(const Path & source, const Path & target) {
	DirStack stack;
	return copyRecursive(source, target, stack);
}


bool Path::move(const Path & source, const Path & target) {
	const char * const FUNC_ID = "[Path::move]";
	Path absSource = source.absolutePath();
	Path absTarget = target.absolutePath();
	// Neither path may contain the other, or moving would put a directory into itself or replace
	// its own parent.
	if (isRootPath(absSource, absTarget))
		return false;

	int err = 0;
	// check the source first, so that a failing move never costs the target
	if (!entryExistsNoFollow(absSource.m_path)) {
		err = ENOENT;
	}
	else if (rename(absSource.m_path.c_str(), absTarget.m_path.c_str()) == 0) {
		// replaces a file target (or an empty directory) atomically
		return true;
	}
	else {
		err = errno;
		// These errors mean that the target is in the way: a directory where a file should go, the
		// reverse, or a directory that is not empty.
		if (err == EISDIR || err == ENOTDIR || err == ENOTEMPTY || err == EEXIST) {
			// the target cannot be replaced by rename: park it beside, then move, then drop it
			std::string backup;
			for (int i = 0; i < 1000; ++i) {
				// The parked name lies beside the target, so the rename stays within one file
				// system. Process id and counter avoid names in use, giving for example
				// "/data/out.~mv4711_0".
				std::string candidate = absTarget.m_path + ".~mv" + std::to_string(getpid()) + "_" + std::to_string(i);
				if (!entryExistsNoFollow(candidate)) {
					backup = candidate;
					break;
				}
			}
			if (!backup.empty() && rename(absTarget.m_path.c_str(), backup.c_str()) == 0) {
				if (rename(absSource.m_path.c_str(), absTarget.m_path.c_str()) == 0) {
					// The move itself has succeeded by now, so a leftover backup is reported but
					// does not change the result.
					if (!removeTree(backup))
						sendToHandler(FormatString("Cannot remove override target %1, probably access denied!").arg(target).str(),
									  MT_ERROR, FUNC_ID, -1);
					return true;
				}
				// Saved before the rename that restores the target, which may overwrite errno.
				err = errno;
				rename(backup.c_str(), absTarget.m_path.c_str()); // put the old target back
			}
			else {
				// no way to keep the old target aside: remove it as the last resort
				if (!remove(absTarget))
					sendToHandler(FormatString("Cannot remove override target %1, probably access denied!").arg(target).str(),
								  MT_ERROR, FUNC_ID, -1);
				if (rename(absSource.m_path.c_str(), absTarget.m_path.c_str()) == 0)
					return true;
				err = errno;
			}
		}
	}
	switch (err) {
		case EPERM:
			ZEP_Message(FormatString("Cannot move to %1, not enough permissions!").arg(target), MT_ERROR, FUNC_ID, -1); break;
		case ENOENT:
			ZEP_Message(FormatString("Cannot move to %1, some component of the path doesn't exist!").arg(target), MT_ERROR, FUNC_ID, -1); break;
		case EACCES:
			ZEP_Message(FormatString("Cannot move to %1, access denied!").arg(target), MT_ERROR, FUNC_ID, -1); break;
		case EROFS:
			ZEP_Message(FormatString("Cannot move to %1, read only file system!").arg(target), MT_ERROR, FUNC_ID, -1); break;
		default: break;
	}
	return false;
}


bool Path::remove(const Path & p, bool /*flag*/) {
	if (!p.isValid())
		return false;
	// Made absolute before the working directory may change below, since a relative path would
	// then name another place.
	Path abs = p.absolutePath();
	// a path that stays relative (placeholders) or names a drive is never removed
	if (!abs.isValid() || abs.m_path[0] != '/')
		return false;
	std::vector<std::string> absComps = normalizedComponents(abs.m_path);
	// never the root, nor a path that names "." or ".."
	if (absComps.empty())
		return false;
	// The last component is checked in the given and in the absolute text, because normalisation
	// would silently turn "a/.." into the parent directory.
	std::list<std::string> given = splitComponents(p.m_path);
	std::list<std::string> absList = splitComponents(abs.m_path);
	if (given.empty() || given.back() == "." || given.back() == ".." ||
		absList.empty() || absList.back() == "." || absList.back() == "..")
	{
		return false;
	}

	// The path is rebuilt from the components just checked, so the tree removed is exactly the one
	// examined: "/a//b/./c" becomes "/a/b/c".
	std::string absText;
	for (const std::string & c : absComps)
		absText += "/" + c;

	// Leave the tree first when the working directory lies inside it, comparing
	// normalised absolute paths (and the resolved form for a real directory).
	Path cwd = current();
	if (cwd.isValid()) {
		std::vector<std::string> cwdComps = normalizedComponents(cwd.m_path);
		// Whole components are compared, so "/home/u2" does not lie inside "/home/u".
		auto inside = [&cwdComps](const std::vector<std::string> & tree) {
			return cwdComps.size() >= tree.size() && std::equal(tree.begin(), tree.end(), cwdComps.begin());
		};
		bool leave = inside(absComps);
		struct stat st;
		// getcwd() reports a path without links, so a tree reached through a linked parent matches
		// only after realpath(). If the entry itself is a link, only the link is removed and the
		// working directory is not affected.
		if (!leave && lstat(absText.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
			char * resolved = realpath(absText.c_str(), nullptr);
			if (resolved != nullptr) {
				leave = inside(normalizedComponents(resolved));
				std::free(resolved);
			}
		}
		if (leave) {
			// The new working directory is the parent of the tree: removing "/home/u/tmp" from
			// within "/home/u/tmp/x" leads to "/home/u". A tree directly below the root leads to
			// "/".
			std::string parent;
			for (std::size_t i = 0; i + 1 < absComps.size(); ++i)
				parent += "/" + absComps[i];
			if (parent.empty())
				parent = "/";
			setCurrent(Path(parent));
		}
	}
	return removeTree(absText);
}


void Path::subdirectories(const Path & dir, std::vector<std::string> & names) {
	names.clear();
	if (!dir.isDirectory())
		return;
	for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator(dir.m_path)) {
		// status() follows links, so a link to a directory is listed here. The names come without
		// their path and in no fixed order.
		if (std::filesystem::is_directory(e.status()))
			names.push_back(e.path().filename().string());
	}
}


void Path::files(const Path & dir, std::vector<std::string> & names) {
	names.clear();
	if (!dir.isDirectory())
		return;
	for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator(dir.m_path)) {
		// Everything that is not a directory is listed, including pipes and links whose target is
		// gone.
		if (!std::filesystem::is_directory(e.status()))
			names.push_back(e.path().filename().string());
	}
}

} // namespace ZEP
