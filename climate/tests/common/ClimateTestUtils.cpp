/*
 * Gives tests a temporary directory, plain file access and a recorder for messages. TempDir and
 * MessageRecorder tie their effect to their lifetime: the constructor creates the directory or
 * installs the handler, the destructor undoes it. The recorder restores the default handler, not
 * the one set before, so recorders must not be nested.
 */
#include "ClimateTestUtils.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <ftw.h>
#include <stdio.h>
#include <unistd.h>

#include <ZEP_MessageHandlerRegistry.h>

namespace climate_test {

namespace {

int removeEntry(const char * path, const struct stat *, int, struct FTW *) {
	return ::remove(path);
}

} // namespace

TempDir::TempDir() {
	// mkdtemp replaces the six X in place, so the template has to be a writable array.
	char tmpl[] = "/tmp/aro_climatefmt_XXXXXX";
	if (mkdtemp(tmpl) == nullptr)
		throw std::runtime_error("cannot create temporary directory");
	m_dir = tmpl;
}

TempDir::~TempDir() {
	// FTW_DEPTH visits the content before its directory, because remove fails on a directory that
	// is not empty. FTW_PHYS does not follow symbolic links, so just the link is removed.
	nftw(m_dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void writeFile(const std::string & path, const std::string & content) {
	std::ofstream out(path, std::ios_base::binary | std::ios_base::trunc);
	out << content;
}

std::string readFile(const std::string & path) {
	std::ifstream in(path, std::ios_base::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> readLines(const std::string & path) {
	std::ifstream in(path, std::ios_base::binary);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

std::vector<std::string> messageTexts(const ZEP::Exception & ex) {
	std::vector<std::string> texts;
	for (const ZEP::Exception::MsgInfo & m : ex.messages())
		texts.push_back(m.what);
	return texts;
}

MessageRecorder::MessageRecorder() {
	ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
}

MessageRecorder::~MessageRecorder() {
	ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler();
}

void MessageRecorder::msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int) {
	// The three vectors grow together; count relies on equal indices.
	m_messages.push_back(message);
	m_types.push_back(type);
	m_ids.push_back(functionId ? functionId : "");
}

unsigned int MessageRecorder::count(ZEP::msg_type_t type, const std::string & text) const {
	unsigned int n = 0;
	for (std::size_t i = 0; i < m_messages.size(); ++i) {
		if (m_types[i] == type && m_messages[i].find(text) != std::string::npos)
			++n;
	}
	return n;
}

} // namespace climate_test
