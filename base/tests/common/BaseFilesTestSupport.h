/*
 * Fixtures for tests that check messages or work on files. CaptureHandler registers itself with
 * the message registry and records what arrives, in order of arrival. TempDirTest creates a fresh
 * directory before each test and deletes it afterwards; its file helpers take paths relative to
 * that directory.
 */
#ifndef BaseFilesTestSupportH
#define BaseFilesTestSupportH

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ZEP_MessageHandler.h"
#include "ZEP_MessageHandlerRegistry.h"

namespace BaseFilesTest {

/*! Collects messages instead of printing them; installed while it lives. */
class CaptureHandler : public ZEP::MessageHandler {
public:
	struct Entry {
		std::string			text;
		ZEP::msg_type_t		type;
		std::string			functionId;
		int					verbosity;
	};

	CaptureHandler() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	// Installs the default handler, not the one that was active before, so captures do not nest.
	~CaptureHandler() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }

	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override {
		// A null functionId is stored as empty text, since a std::string must not be built from
		// null.
		m_entries.push_back(Entry{ message, type, functionId ? functionId : "", verbosity });
	}

	bool contains(const std::string & text) const {
		// Only a whole, identical text counts, not a part of one.
		for (const Entry & e : m_entries)
			if (e.text == text)
				return true;
		return false;
	}

	std::vector<Entry> m_entries;
};


/*! Each test runs in its own temporary directory; the working directory is restored afterwards. */
class TempDirTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The working directory is only remembered here, not changed; a test that needs to be
		// inside m_dir must switch itself.
		m_oldCwd = std::filesystem::current_path();
		std::string templ = (std::filesystem::temp_directory_path() / "zepbase_XXXXXX").string();
		// mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated
		// copy.
		std::vector<char> buf(templ.begin(), templ.end());
		buf.push_back('\0');
		ASSERT_NE(mkdtemp(buf.data()), nullptr);
		// canonical form, so that it compares equal to getcwd() results
		m_dir = std::filesystem::canonical(buf.data()).string();
	}

	void TearDown() override {
		std::filesystem::current_path(m_oldCwd);
		std::error_code ec;
		// A test may have taken away rights on m_dir, which would block the removal; with ec,
		// failures here do not throw.
		std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
		std::filesystem::remove_all(m_dir, ec);
	}

	std::string path(const std::string & rel) const { return m_dir + "/" + rel; }

	void writeFile(const std::string & rel, const std::string & content) const {
		std::ofstream out(path(rel), std::ios::binary | std::ios::trunc);
		out << content;
	}

	std::string readFile(const std::string & rel) const {
		// A file that cannot be opened reads as empty text, just like an empty file.
		std::ifstream in(path(rel), std::ios::binary);
		return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	}

	void makeDir(const std::string & rel) const { std::filesystem::create_directories(path(rel)); }

	std::filesystem::path	m_oldCwd;
	std::string				m_dir;
};

} // namespace BaseFilesTest

#endif // BaseFilesTestSupportH
