/*
 * Tests how messages travel from a handler or the global registry to the console and a log file,
 * together with terminal colour codes, indentation and a notification interface. The fixture gives
 * a test its own handler and temporary directory: openLog() sets the levels and opens the file,
 * send() passes one message while both console streams are captured, and log() closes the file and
 * returns its content. The registry tests change process-wide state, so they must leave the
 * built-in handler in charge.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>

#include "ZEP_FormatString.h"
#include "ZEP_MessageHandler.h"
#include "ZEP_MessageHandlerRegistry.h"
#include "ZEP_NotificationHandler.h"
#include "ZEP_messages.h"

using namespace ZEP;

namespace {

const std::string WHITE = TERMINAL_CODES[7];
const std::string YELLOW = TERMINAL_CODES[14];
const std::string RED = TERMINAL_CODES[12];
const std::string MAGENTA = TERMINAL_CODES[13];

std::string readFile(const std::string & path) {
	// Binary mode keeps the bytes as written. A file that does not exist gives an empty string,
	// because the iterators meet at once.
	std::ifstream in(path, std::ios_base::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// the function-id column: id padded to 40 characters and a tab
std::string col(const std::string & id) {
	std::string s = id;
	// Longer ids are not cut: one of 45 characters stays whole and pushes the text to the right.
	if (s.size() < 40)
		s.append(40 - s.size(), ' ');
	return s + "\t";
}

/*! A handler without time stamps writing into a log file of its own temporary directory;
	console output is captured per message. */
class MessageHandlerTest : public testing::Test {
protected:
	void SetUp() override {
		// This must be a writable array, since mkdtemp() replaces the X characters in place.
		char dirTemplate[] = "/tmp/zep_messages_XXXXXX";
		ASSERT_NE(mkdtemp(dirTemplate), nullptr);
		m_dir = dirTemplate;
		m_logPath = m_dir + "/screenlog.txt";
		m_handler.reset(new MessageHandler);
		// An empty format drops both the stamp and the tab after it, so log lines can be compared
		// as fixed text.
		m_handler->setTimeStampFormat("");
	}
	void TearDown() override {
		// The handler goes first, so it no longer exists when the directory holding its log file
		// is deleted.
		m_handler.reset();
		std::filesystem::remove_all(m_dir);
	}

	void openLog(int consoleLevel, int logLevel, bool append = false) {
		// The levels must be set before opening, because openLogFile() creates no file while the
		// log level is 0.
		m_handler->setConsoleVerbosityLevel(consoleLevel);
		m_handler->setLogfileVerbosityLevel(logLevel);
		std::string err;
		ASSERT_TRUE(m_handler->openLogFile(m_logPath, append, err)) << err;
	}

	// sends one message, returns captured standard output and standard error
	std::pair<std::string, std::string> send(const std::string & text, msg_type_t type, const char * id, int verbosity) {
		// Both streams are captured for every message, since colour codes go to both even when the
		// text goes to one.
		testing::internal::CaptureStderr();
		testing::internal::CaptureStdout();
		m_handler->msg(text, type, id, verbosity);
		std::string out = testing::internal::GetCapturedStdout();
		std::string err = testing::internal::GetCapturedStderr();
		return std::make_pair(out, err);
	}

	std::string log() {
		m_handler->closeLogFile();
		return readFile(m_logPath);
	}

	std::string							m_dir;
	std::string							m_logPath;
	std::unique_ptr<MessageHandler>		m_handler;
};

} // namespace


TEST(TerminalCodes, Table) {
	// Colours 0 to 7 use the prefix 22 and colours 8 to 15 the prefix 01. The escape byte is added
	// in the loop.
	const char * expected[16] = {"[22;30m", "[22;34m", "[22;32m", "[22;36m", "[22;31m", "[22;35m", "[22;33m",
								 "[22;37m", "[01;30m", "[01;34m", "[01;32m", "[01;36m", "[01;31m", "[01;35m",
								 "[01;33m", "[01;37m"};
	for (int i = 0; i < 16; ++i)
		EXPECT_EQ(std::string(TERMINAL_CODES[i]), "\x1b" + std::string(expected[i])) << i;
}

TEST(TerminalCodes, SetConsoleColor) {
	struct Case { int color; std::string expected; };
	// Numbers up to 15 are used directly, while 16 to 31 are halved: 28 and 29 both give 14, and
	// 31 gives 15. Numbers outside 0 to 31 write nothing.
	const Case cases[] = { {7, WHITE}, {14, YELLOW}, {28, YELLOW}, {29, YELLOW}, {31, TERMINAL_CODES[15]},
						   {16, TERMINAL_CODES[8]}, {-1, ""}, {32, ""} };
	for (const Case & c : cases) {
		testing::internal::CaptureStderr();
		testing::internal::CaptureStdout();
		set_console_text_color(c.color);
		// Text still waiting in the stream buffers would miss the capture, so both are flushed
		// before it ends.
		std::cout.flush();
		std::cerr.flush();
		std::string out = testing::internal::GetCapturedStdout();
		std::string err = testing::internal::GetCapturedStderr();
		EXPECT_EQ(out, c.expected) << c.color;
		EXPECT_EQ(err, c.expected) << c.color;
	}
}

TEST_F(MessageHandlerTest, Defaults) {
	// A fresh handler is needed, because SetUp() has already changed the time stamp format of the
	// fixture's own.
	MessageHandler h;
	EXPECT_EQ(h.consoleVerbosityLevel(), 4);
	EXPECT_EQ(h.logfileVerbosityLevel(), 2);
	EXPECT_EQ(h.timeStampFormat(), "%Y-%m-%d %H:%M:%S");
	EXPECT_EQ(h.m_indentLevel, 0);
	EXPECT_FALSE(h.hasLogFile());
}

TEST_F(MessageHandlerTest, VerbosityRule) {
	openLog(2, 2);
	struct Case {
		msg_type_t	type;
		int			verbosity;
		bool		console;
		bool		logged;
	};
	// With both limits at 2, a progress message of verbosity 3 is dropped and one of 2 passes.
	// Verbosity 0 shows progress on the console but keeps it out of the log. Errors and debug
	// messages ignore the limits, and the unknown type 7 reaches neither target.
	const Case cases[] = {
		{MT_PROGRESS, 3, false, false},
		{MT_PROGRESS, 2, true, true},
		{MT_PROGRESS, 1, true, true},
		{MT_PROGRESS, 0, true, false},
		// a warning is always kept in the log; its verbosity chooses the console
		{MT_WARNING, 3, false, true},
		{MT_WARNING, 99, false, true},
		{MT_WARNING, 2, true, true},
		{MT_WARNING, 0, true, true},
		{MT_WARNING, -1, true, true},
		{MT_CONTINUED, 3, false, false},
		{MT_CONTINUED, 2, true, true},
		{MT_ERROR, 99, true, true},
		{MT_ERROR, 0, true, true},
		{MT_DEBUG, 99, true, true},
		{static_cast<msg_type_t>(7), 1, false, false},
	};
	for (const Case & c : cases) {
		// The log stays open while it is read here, so a message must have reached the file by the
		// time msg() returns.
		std::string before = readFile(m_logPath);
		auto io = send("x\n", c.type, "[T]", c.verbosity);
		std::string after = readFile(m_logPath);
		// Errors print their text on standard error, the other types on standard output.
		std::string console = c.type == MT_ERROR ? io.second : io.first;
		EXPECT_EQ(console.find("x\n") != std::string::npos, c.console) << c.type << " v" << c.verbosity;
		EXPECT_EQ(after.size() > before.size(), c.logged) << c.type << " v" << c.verbosity;
	}
}

TEST_F(MessageHandlerTest, LogLineLayoutTable) {
	openLog(4, 4);
	struct Case {
		std::string text;
		msg_type_t	type;
		const char* id;
		int			indent;
		std::string	expectedLog;
		std::string expectedOut;
		std::string expectedErr;
	};
	// The table keeps a pointer into this string, so it must outlive the cases.
	const std::string id45(45, 'f');
	// Progress and continued texts are written without an added line break, the other types get
	// one. A continued text has neither label nor indent. One indent level is two spaces, and a
	// negative level counts as 0. In the log, label and indent are repeated for "a" and "b" of a
	// two-line text, while the console indents just the first line. A null id and an empty id both
	// fill the column with 40 spaces.
	const Case cases[] = {
		{"Reading file.\n", MT_PROGRESS, "[Room::readXML]", 0,
			"[Progress]\t" + col("[Room::readXML]") + "Reading file.\n", "Reading file.\n", ""},
		{"x\n", MT_PROGRESS, "[A]", 1,
			"[Progress]\t" + col("[A]") + "  x\n", "  x\n", ""},
		{"done", MT_CONTINUED, "[A]", 2, "done", "done", ""},
		{"Strange value.", MT_WARNING, "[Room::readXML]", 1,
			"[Warning ]\t[Room::readXML]" + std::string(25, ' ') + "\t  Strange value.\n",
			YELLOW + "  Strange value.\n" + WHITE, YELLOW + WHITE},
		{"a\nb", MT_WARNING, "[W]", 0,
			"[Warning ]\t" + col("[W]") + "a\n[Warning ]\t" + col("[W]") + "b\n",
			YELLOW + "a\nb\n" + WHITE, YELLOW + WHITE},
		{"a\nb\n", MT_WARNING, "[W]", 1,
			"[Warning ]\t" + col("[W]") + "  a\n[Warning ]\t" + col("[W]") + "  b\n\n",
			YELLOW + "  a\nb\n\n" + WHITE, YELLOW + WHITE},
		{"broken", MT_ERROR, "[E]", 0,
			"[Error   ]\t" + col("[E]") + "broken\n", RED + WHITE, RED + "broken\n" + WHITE},
		{"dbg", MT_DEBUG, nullptr, 0,
			"[Debug   ]\t" + std::string(40, ' ') + "\tdbg\n", MAGENTA + "dbg\n" + WHITE, MAGENTA + WHITE},
		{"empty id", MT_ERROR, "", 0,
			"[Error   ]\t" + std::string(40, ' ') + "\tempty id\n", RED + WHITE, RED + "empty id\n" + WHITE},
		{"long", MT_WARNING, id45.c_str(), 0,
			"[Warning ]\t" + id45 + "\tlong\n", YELLOW + "long\n" + WHITE, YELLOW + WHITE},
		{"negative indent", MT_WARNING, "[N]", -3,
			"[Warning ]\t" + col("[N]") + "negative indent\n", YELLOW + "negative indent\n" + WHITE, YELLOW + WHITE},
	};
	for (const Case & c : cases) {
		std::string before = readFile(m_logPath);
		m_handler->m_indentLevel = c.indent;
		auto io = send(c.text, c.type, c.id, 1);
		m_handler->m_indentLevel = 0;
		std::string after = readFile(m_logPath);
		ASSERT_GE(after.size(), before.size());
		// The log grows from case to case, so the part written earlier is cut off before
		// comparing.
		EXPECT_EQ(after.substr(before.size()), c.expectedLog) << c.text;
		EXPECT_EQ(io.first, c.expectedOut) << c.text;
		EXPECT_EQ(io.second, c.expectedErr) << c.text;
	}
}

TEST_F(MessageHandlerTest, TimeStamp) {
	m_handler->setTimeStampFormat("%Y-%m-%d %H:%M:%S");
	openLog(0, 2);
	send("w", MT_WARNING, "[T]", 1);
	std::string line = log();
	// "YYYY-MM-DD HH:MM:SS" and a tab before the label
	ASSERT_GT(line.size(), 20u);
	// The stamp takes characters 0 to 18, so the tab is at 19 and the label starts at 20.
	// Separators are checked instead of the time, which changes from run to run.
	EXPECT_EQ(line[4], '-');
	EXPECT_EQ(line[13], ':');
	EXPECT_EQ(line[19], '\t');
	EXPECT_EQ(line.substr(20), "[Warning ]\t" + col("[T]") + "w\n");
}

TEST_F(MessageHandlerTest, TimeStampTooLongGivesEmptyStamp) {
	// the result does not fit the buffer of format length + 500 bytes
	m_handler->setTimeStampFormat("%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c%c");
	openLog(0, 2);
	send("w", MT_WARNING, "[T]", 1);
	// The tab after the stamp is still written here, whereas an empty format leaves it out too.
	EXPECT_EQ(log(), "\t[Warning ]\t" + col("[T]") + "w\n");
}

TEST_F(MessageHandlerTest, NoLogFileBeforeOpening) {
	m_handler->setConsoleVerbosityLevel(2);
	auto io = send("hi\n", MT_PROGRESS, "[T]", 1);
	EXPECT_EQ(io.first, "hi\n");
	EXPECT_FALSE(std::filesystem::exists(m_logPath));
}

TEST_F(MessageHandlerTest, OpenLogFileEmptyNameOrLevelZero) {
	std::string err;
	// An empty name and a log level of 0 both mean that no log is wanted. That counts as success,
	// with no file created and no error text.
	EXPECT_TRUE(m_handler->openLogFile("", false, err));
	EXPECT_FALSE(m_handler->hasLogFile());
	m_handler->setLogfileVerbosityLevel(0);
	EXPECT_TRUE(m_handler->openLogFile(m_logPath, false, err));
	EXPECT_FALSE(m_handler->hasLogFile());
	EXPECT_FALSE(std::filesystem::exists(m_logPath));
	EXPECT_EQ(err, "");
}

TEST_F(MessageHandlerTest, OpenLogFileFails) {
	std::string err;
	// The parent directories do not exist, and openLogFile() must report this instead of creating
	// them.
	std::string bad = m_dir + "/missing/dir/log.txt";
	EXPECT_FALSE(m_handler->openLogFile(bad, false, err));
	EXPECT_EQ(err, "Cannot open/create logfile '" + bad + "'.");
	EXPECT_FALSE(m_handler->hasLogFile());
	// A failed opening must not silence the console.
	auto io = send("still works\n", MT_PROGRESS, "[T]", 1);
	EXPECT_EQ(io.first, "still works\n");
}

TEST_F(MessageHandlerTest, AppendWritesContinuedMarker) {
	openLog(0, 2);
	send("first", MT_WARNING, "[T]", 1);
	m_handler->closeLogFile();
	// Appending keeps the first message and puts the marker between the two sessions.
	openLog(0, 2, true);
	send("second", MT_WARNING, "[T]", 1);
	EXPECT_EQ(log(), "[Warning ]\t" + col("[T]") + "first\n"
					 "\n----------- continued -------------\n\n"
					 "[Warning ]\t" + col("[T]") + "second\n");
	// without append the file is truncated
	openLog(0, 2, false);
	send("third", MT_WARNING, "[T]", 1);
	EXPECT_EQ(log(), "[Warning ]\t" + col("[T]") + "third\n");
}

TEST_F(MessageHandlerTest, ReopeningClosesPreviousFile) {
	openLog(0, 2);
	std::string other = m_dir + "/other.txt";
	std::string err;
	// The first file must be released without an explicit close, so the message lands in the
	// second file and the first stays empty.
	ASSERT_TRUE(m_handler->openLogFile(other, false, err));
	send("w", MT_WARNING, "[T]", 1);
	m_handler->closeLogFile();
	m_handler->closeLogFile(); // nothing open: no effect
	EXPECT_EQ(readFile(m_logPath), "");
	EXPECT_EQ(readFile(other), "[Warning ]\t" + col("[T]") + "w\n");
}

TEST(MessageHandlerRegistry, CurrentHandlerAndMessages) {
	MessageHandlerRegistry & reg = MessageHandlerRegistry::instance();
	EXPECT_EQ(&reg, &MessageHandlerRegistry::instance());
	// The registry lives as long as the process. The built-in handler is remembered to check that
	// it returns, since a pointer left on the local h would dangle in later tests.
	MessageHandler * builtIn = reg.messageHandler();
	{
		MessageHandler h;
		h.setTimeStampFormat("");
		h.setConsoleVerbosityLevel(2);
		reg.setMessageHandler(&h);
		EXPECT_EQ(reg.messageHandler(), &h);

		testing::internal::CaptureStdout();
		ZEP_Message(FormatString("Value %1.\n").arg(5), MT_PROGRESS, "[T]", 1);
		ZEP_Message(std::string("text\n"), MT_PROGRESS, "[T]", 2);
		// Verbosity 3 is above the console level 2, so "literal" is missing from the expected
		// output.
		ZEP_Message("literal\n", MT_PROGRESS, "[T]", 3);
		{
			MessageIndentGuard g1;
			EXPECT_EQ(h.m_indentLevel, 1);
			// The second guard raises the level to 2, which puts four spaces before "nested".
			// Leaving the block undoes both steps.
			MessageIndentGuard g2;
			ZEP_Message("nested\n", MT_PROGRESS, "[T]", 1);
		}
		EXPECT_EQ(h.m_indentLevel, 0);
		ZEP_Message("back\n", MT_PROGRESS, "[T]", 1);
		EXPECT_EQ(testing::internal::GetCapturedStdout(), "Value 5.\ntext\n    nested\nback\n");
		// destroying the current handler hands the role back
	}
	EXPECT_EQ(reg.messageHandler(), builtIn);

	MessageHandler h2;
	reg.setMessageHandler(&h2);
	// The role is given back while h2 still exists, so this checks the explicit call and not the
	// destructor.
	reg.setDefaultMsgHandler();
	EXPECT_EQ(reg.messageHandler(), builtIn);
}

TEST(MessageHandlerRegistry, IndentRestoredWhenExceptionPasses) {
	MessageHandler * h = MessageHandlerRegistry::instance().messageHandler();
	// The level is compared with its starting value, because this handler is shared with other
	// tests.
	int level = h->m_indentLevel;
	try {
		MessageIndentGuard g;
		EXPECT_EQ(h->m_indentLevel, level + 1);
		// Unwinding destroys the guard before the catch block is entered, and its destructor must
		// lower the level.
		throw 1;
	}
	catch (int) {
	}
	EXPECT_EQ(h->m_indentLevel, level);
}

namespace {

struct CountingReceiver : public NotificationHandler {
	void notify() override { ++m_count; }
	int m_count = 0;
};

// Overriding one notify() hides the inherited overloads of that name, and the using declaration
// brings them back.
struct ValueReceiver : public CountingReceiver {
	using CountingReceiver::notify;
	void notify(double v) override { m_last = v; }
	double m_last = -1;
};

} // namespace

TEST(NotificationHandler, DefaultsForwardToNotify) {
	CountingReceiver r;
	// The calls go through the base class, because the notify() in CountingReceiver hides the
	// versions with arguments.
	NotificationHandler & n = r;
	n.notify();
	n.notify(0.5);
	n.notify(1.0, "x");
	EXPECT_EQ(r.m_count, 3);

	ValueReceiver v;
	NotificationHandler & nv = v;
	nv.notify(3600.0);
	EXPECT_EQ(v.m_last, 3600.0);
	// An overridden notify(double) replaces the forwarding, so the counter stays at 0.
	EXPECT_EQ(v.m_count, 0);
}
