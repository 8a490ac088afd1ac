// The log file that every program of one HOME writes: a program started while another runs
// appends to it and neither cuts nor overwrites what the other writes; the first program
// alone starts it afresh. Two claims in one process exclude each other as two programs do.

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <ZEP_MessageHandler.h>

#include "LogFileClaim.h"

namespace {

/*! One program: its claim and its message handler on the log. */
struct Program {
	std::unique_ptr<LogFileClaim>		claim;
	std::unique_ptr<ZEP::MessageHandler>	handler;

	explicit Program(const QString & log) :
		claim(new LogFileClaim(log)),
		handler(new ZEP::MessageHandler)
	{
		handler->setConsoleVerbosityLevel(0);
		std::string error;
		EXPECT_TRUE(handler->openLogFile(log.toStdString(), !claim->alone(), error)) << error;
		claim->share();
	}
	void write(const std::string & line) {
		handler->msg(line + "\n", ZEP::MT_CONTINUED, "[test]", 1);
	}
};

std::string contentOf(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "(unreadable)";
}

const std::string CONTINUED = "\n----------- continued -------------\n\n";

} // namespace


TEST(LogFileClaim, SecondProgramAppendsAndTheLastOneGoneStartsAfresh) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString log = dir.filePath("Morvane.log");
	{
		QFile old(log);
		ASSERT_TRUE(old.open(QIODevice::WriteOnly));
		old.write("log of an earlier start\n");
	}

	std::unique_ptr<Program> first(new Program(log));
	EXPECT_TRUE(first->claim->alone());
	first->write("first: a rather long line written before the second program starts");
	std::unique_ptr<Program> second(new Program(log));
	EXPECT_FALSE(second->claim->alone());
	second->write("second: 1");
	first->write("first: 2");
	second->write("second: 2");
	EXPECT_EQ(contentOf(log), "first: a rather long line written before the second program starts\n" + CONTINUED
			  + "second: 1\nfirst: 2\nsecond: 2\n");

	// the first ends while the second runs: a third start still appends
	first.reset();
	Program third(log);
	EXPECT_FALSE(third.claim->alone());
	second.reset();
	third.write("third");
	const std::string tail = "second: 2\n" + CONTINUED + "third\n";
	const std::string content = contentOf(log);
	EXPECT_EQ(content.substr(content.size() - std::min(content.size(), tail.size())), tail);
}


TEST(LogFileClaim, StartAfterAllEndedTruncates) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString log = dir.filePath("Morvane.log");
	for (const char * run : {"run 1", "run 2"}) {
		Program p(log);
		EXPECT_TRUE(p.claim->alone()) << run;
		p.write(run);
	}
	EXPECT_EQ(contentOf(log), "run 2\n");
}


// A start while the first one still empties the log waits for it, then appends and holds
// its claim, so that the next start does not empty the log under it.
TEST(LogFileClaim, StartDuringTheFirstOnesSetUpWaitsAndClaims) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString log = dir.filePath("Morvane.log");
	std::unique_ptr<LogFileClaim> first(new LogFileClaim(log));
	ASSERT_TRUE(first->alone());
	auto starting = std::async(std::launch::async, [&log]() { return std::unique_ptr<LogFileClaim>(new LogFileClaim(log)); });
	ASSERT_EQ(starting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
		<< "did not wait for the first start";
	first->share();
	ASSERT_EQ(starting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
	std::unique_ptr<LogFileClaim> second = starting.get();
	EXPECT_FALSE(second->alone());
	first.reset();
	EXPECT_FALSE(LogFileClaim(log).alone()) << "the second start holds no claim";
	second.reset();
	EXPECT_TRUE(LogFileClaim(log).alone());
}
