// A small GoogleTest program for the test of scripts/test-programs. What it does comes from the
// name it is started under (a link to it), the part after "_test_":
//   passing...   three tests pass; one of them checks the arguments, environment and folder of
//                its registration
//   failing...   one test passes, two fail; their names end in the program's name
//   aborting...  its test passes, then the program aborts at exit
//   waiting...   one test starts a child that ignores SIGTERM and waits, both for two minutes
//                at most (their pids in <name>.pid and <name>.child-pid in the working folder)
// With FIXTURE_BARRIER=<n> in the environment a failing program ends only once n of them have
// come to their end (five seconds at most), so that their reports come at the same time.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

std::string g_name;
/*! The arguments that GoogleTest left. */
std::vector<std::string> g_args;

class Body : public testing::Test {
public:
	explicit Body(std::function<void()> body) : m_body(std::move(body)) {}
	void TestBody() override { m_body(); }
private:
	std::function<void()> m_body;
};

void add(const char * suite, const std::string & name, std::function<void()> body) {
	testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
						  [body]() -> testing::Test * { return new Body(body); });
}

bool has(const std::string & kind) {
	const std::string::size_type at = g_name.find("_test_");
	return at != std::string::npos && g_name.compare(at + 6, kind.size(), kind) == 0;
}

/*! Waits until n programs have come here (a file each in the folder "arrived"). */
class Barrier : public testing::Environment {
public:
	void TearDown() override {
		const char * value = std::getenv("FIXTURE_BARRIER");
		if (value == nullptr)
			return;
		const int n = std::atoi(value);
		::mkdir("arrived", 0700);
		std::ofstream("arrived/" + g_name) << "\n";
		for (int i = 0; i < 500 && entries("arrived") < n; ++i)
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
private:
	static int entries(const char * folder) {
		DIR * dir = ::opendir(folder);
		if (dir == nullptr)
			return 0;
		int count = 0;
		while (const dirent * e = ::readdir(dir))
			if (e->d_name[0] != '.')
				++count;
		::closedir(dir);
		return count;
	}
};

} // namespace


int main(int argc, char * argv[]) {
	testing::InitGoogleTest(&argc, argv);
	g_name = argv[0];
	g_name = g_name.substr(g_name.rfind('/') + 1);
	for (int i = 1; i < argc; ++i)
		g_args.push_back(argv[i]);

	if (has("passing")) {
		add("Passing", "One", []() { EXPECT_EQ(1 + 1, 2); });
		add("Passing", "Two", []() { EXPECT_EQ(2 * 2, 4); });
		add("Passing", "HasTheArgumentsEnvironmentAndFolderOfItsRegistration", []() {
			ASSERT_EQ(g_args.size(), 1u);
			EXPECT_EQ(g_args.front(), "--with=an argument");
			const char * a = std::getenv("FIXTURE_A");
			const char * b = std::getenv("FIXTURE_B");
			EXPECT_STREQ(a != nullptr ? a : "(none)", "a value");
			EXPECT_STREQ(b != nullptr ? b : "(none)", "b");
			EXPECT_TRUE(std::ifstream("folder-of-the-registration").good());
		});
	}
	else if (has("failing")) {
		add("Failing", "Passes", []() { EXPECT_TRUE(true); });
		add("Failing", "FailsIn_" + g_name, []() { ADD_FAILURE() << "planned failure"; });
		add("Failing", "FailsAgainIn_" + g_name, []() { FAIL() << "planned failure"; });
		testing::AddGlobalTestEnvironment(new Barrier);
	}
	else if (has("aborting")) {
		add("AbortingAtExit", "Passes", []() { std::atexit([]() { std::abort(); }); });
	}
	else if (has("waiting")) {
		add("Waiting", "Passes", []() { EXPECT_TRUE(true); });
		add("Waiting", "WithAChildThatIgnoresSIGTERM", []() {
			const pid_t child = ::fork();
			ASSERT_GE(child, 0);
			if (child == 0) {
				std::signal(SIGTERM, SIG_IGN);
				::execl("/bin/sleep", "sleep", "120", static_cast<char *>(nullptr));
				::_exit(127);
			}
			std::ofstream(g_name + ".pid") << ::getpid() << "\n";
			std::ofstream(g_name + ".child-pid") << child << "\n";
			std::this_thread::sleep_for(std::chrono::seconds(120));
		});
	}
	return RUN_ALL_TESTS();
}
