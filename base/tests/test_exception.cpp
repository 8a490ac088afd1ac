/*
 * Checks how Exception builds up a chain of messages and how that chain is printed. Wrapping an
 * exception in a new one keeps the earlier entries and appends one: messages() starts at the
 * oldest, what() and location() answer for the newest, and msgStack() joins the texts from oldest
 * to newest. The last test sends a chain through a MessageHandler set in the registry and compares
 * standard error, standard output and the log file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <filesystem>
#include <stdlib.h>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_MessageHandler.h"
#include "ZEP_MessageHandlerRegistry.h"

using ZEP::Exception;
using ZEP::FormatString;

TEST(Exception, DefaultIsEmpty) {
	Exception ex;
	EXPECT_STREQ(ex.what(), "");
	EXPECT_STREQ(ex.location(), "");
	EXPECT_EQ(ex.msgStack(), "");
	ZEP::MessageHandlerRegistry::instance(); // its creation writes the default colour
	testing::internal::CaptureStderr();
	testing::internal::CaptureStdout();
	// With no messages nothing is written, not even colour codes.
	ex.writeMsgStackToError();
	std::string out = testing::internal::GetCapturedStdout();
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_EQ(out, "");
	EXPECT_EQ(err, "");
}

TEST(Exception, Constructors) {
	Exception a("plain", "[A::f]");
	EXPECT_STREQ(a.what(), "plain");
	EXPECT_STREQ(a.location(), "[A::f]");

	Exception b(FormatString("Value '%1' bad.").arg(42), "[B::g]");
	EXPECT_STREQ(b.what(), "Value '42' bad.");
	EXPECT_EQ(b.messages().size(), 1u);

	// The wrapped entry keeps its own location, while location() now gives that of the new one.
	Exception c(b, "context", "[C::h]");
	EXPECT_EQ(c.msgStack(), "Value '42' bad. \ncontext");
	EXPECT_STREQ(c.location(), "[C::h]");
	EXPECT_EQ(c.messages().front().location, "[B::g]");

	Exception d(c, FormatString("Reading '%1' failed.").arg("file.txt"), "[D::i]");
	EXPECT_EQ(d.messages().size(), 3u);
	EXPECT_STREQ(d.what(), "Reading 'file.txt' failed.");
}

TEST(Exception, FromStandardExceptionChainedTwice) {
	Exception ex;
	try {
		try {
			try {
				throw std::runtime_error("stream failure");
			}
			catch (std::exception & e) {
				// A standard exception carries no location, so its text is stored under the
				// location given here. This one call makes two entries, and the two wraps further
				// out bring the count to four.
				throw Exception(e, FormatString("Reading failed."), "[Reader::read]");
			}
		}
		catch (Exception & e) {
			throw Exception(e, FormatString("Error in project '%1'.").arg("room.rmxml"), "[Room::readXML]");
		}
	}
	catch (Exception & e) {
		ex = Exception(e, "Loading aborted.", "[main]");
	}
	ASSERT_EQ(ex.messages().size(), 4u);
	EXPECT_STREQ(ex.what(), "Loading aborted.");
	EXPECT_STREQ(ex.location(), "[main]");
	auto it = ex.messages().begin();
	EXPECT_EQ(it->what, "stream failure");
	EXPECT_EQ(it->location, "[Reader::read]");
	++it;
	EXPECT_EQ(it->what, "Reading failed.");
	EXPECT_EQ(it->location, "[Reader::read]");
	EXPECT_EQ(ex.msgStack(), "stream failure \nReading failed. \nError in project 'room.rmxml'. \nLoading aborted.");

	// catchable as a standard exception
	try {
		// Caught by its base class, the exception still answers with its newest message.
		throw ex;
	}
	catch (std::exception & e) {
		EXPECT_STREQ(e.what(), "Loading aborted.");
	}
}

TEST(Exception, MsgStackOfTwo) {
	// The separator, a blank and a line break, stands only between entries, and empty locations
	// leave no trace in the text.
	Exception ex(Exception("a", ""), "b", "");
	EXPECT_EQ(ex.msgStack(), "a \nb");
}

TEST(Exception, WriteMsgStackToErrorIgnoresVerbosity) {
	ZEP::MessageHandler handler;
	// Without a time stamp the log lines can be compared literally.
	handler.setTimeStampFormat("");
	handler.setConsoleVerbosityLevel(0);
	handler.setLogfileVerbosityLevel(1);
	char dirTemplate[] = "/tmp/zep_exception_XXXXXX";
	ASSERT_NE(mkdtemp(dirTemplate), nullptr);
	const std::string dir = dirTemplate;
	std::string logPath = dir + "/stack.log";
	std::string errText;
	ASSERT_TRUE(handler.openLogFile(logPath, false, errText)) << errText;
	// Lowered only after the log file is open, so both levels are 0 when the stack is written and
	// the messages must still come through.
	handler.setLogfileVerbosityLevel(0);

	// The registry gets the address of a local object. Keep ASSERT macros out of the lines up to
	// setDefaultMsgHandler(): their early return would skip the reset while the handler goes out
	// of scope.
	ZEP::MessageHandlerRegistry::instance().setMessageHandler(&handler);
	Exception ex(Exception("root cause", "[Inner::f]"), "outer context", "[Outer::g]");
	testing::internal::CaptureStderr();
	testing::internal::CaptureStdout();
	ex.writeMsgStackToError();
	std::string out = testing::internal::GetCapturedStdout();
	std::string err = testing::internal::GetCapturedStderr();
	ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	// Closed before the log is read back, so that its content is complete.
	handler.closeLogFile();

	const std::string red = ZEP::TERMINAL_CODES[12];
	const std::string white = ZEP::TERMINAL_CODES[7];
	EXPECT_EQ(err, red + "root cause\n" + white + red + "outer context\n" + white);
	// Standard output receives the colour switches without the text, one red and white pair for
	// each of the two messages.
	EXPECT_EQ(out, red + white + red + white);

	std::ifstream in(logPath);
	std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	// The location column is 40 characters wide: "[Inner::f]" and "[Outer::g]" have 10 each, so 30
	// blanks follow. The oldest message comes first.
	const std::string expected =
		"[Error   ]\t[Inner::f]" + std::string(30, ' ') + "\troot cause\n"
		"[Error   ]\t[Outer::g]" + std::string(30, ' ') + "\touter context\n";
	EXPECT_EQ(content, expected);
	in.close();
	std::filesystem::remove_all(dir);
}
