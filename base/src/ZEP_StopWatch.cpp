/*
 * Measures elapsed time as the distance between two gettimeofday readings, each kept as seconds
 * and microseconds. Constructing or calling start takes the start reading and clears the stop
 * reading; stop fills the latter. The difference method uses the stop reading if there is one and
 * the current time otherwise, and both the interval check and the text output build on it.
 */
#include "ZEP_StopWatch.h"

#include <sys/time.h>

#include <cstdint>
#include <iomanip>
#include <sstream>

namespace ZEP {

struct StopWatch::Readings {
	std::int64_t startSec  = 0;
	std::int64_t startUSec = 0;
	// a stop reading with whole seconds 0 marks a running stop watch
	std::int64_t stopSec   = 0;
	std::int64_t stopUSec  = 0;
};

namespace {

void readClock(std::int64_t & sec, std::int64_t & usec) {
	struct timeval tv;
	gettimeofday(&tv, nullptr);
	sec = static_cast<std::int64_t>(tv.tv_sec);
	usec = static_cast<std::int64_t>(tv.tv_usec);
}

double elapsedMs(std::int64_t aSec, std::int64_t aUSec, std::int64_t bSec, std::int64_t bUSec) {
	// Whole microseconds are subtracted before the division, so a smaller microsecond part needs
	// no borrow: from 10 s 900000 us to 12 s 100000 us gives 2000000 - 800000 = 1200000 us, or
	// 1200 ms.
	std::int64_t us = (bSec - aSec)*1000000 + bUSec - aUSec;
	return static_cast<double>(us)/1000.0;
}

} // namespace


StopWatch::StopWatch() :
	m_intervalLength(15),
	m_lastIntervalEnd(0),
	m_times(new Readings)
{
	start();
}


// The copy owns its own readings, so starting or stopping one object leaves the other alone.
StopWatch::StopWatch(const StopWatch & other) :
	m_intervalLength(other.m_intervalLength),
	m_lastIntervalEnd(other.m_lastIntervalEnd),
	m_times(new Readings(*other.m_times))
{
}


StopWatch & StopWatch::operator=(const StopWatch & other) {
	if (this != &other) {
		m_intervalLength = other.m_intervalLength;
		m_lastIntervalEnd = other.m_lastIntervalEnd;
		*m_times = *other.m_times;
	}
	return *this;
}


// Defined here because unique_ptr needs the complete Readings type to delete it.
StopWatch::~StopWatch() = default;


void StopWatch::start() {
	readClock(m_times->startSec, m_times->startUSec);
	m_times->stopSec = 0;
	m_times->stopUSec = 0;
	// Interval ends are counted from the start reading and must be reset with it.
	m_lastIntervalEnd = 0;
}


double StopWatch::stop() {
	readClock(m_times->stopSec, m_times->stopUSec);
	return elapsedMs(m_times->startSec, m_times->startUSec, m_times->stopSec, m_times->stopUSec);
}


double StopWatch::difference() const {
	if (m_times->stopSec != 0)
		return elapsedMs(m_times->startSec, m_times->startUSec, m_times->stopSec, m_times->stopUSec);
	std::int64_t sec, usec;
	readClock(sec, usec);
	return elapsedMs(m_times->startSec, m_times->startUSec, sec, usec);
}


void StopWatch::shiftStart(long seconds) {
	m_times->startSec -= seconds;
}


bool StopWatch::intervalCompleted() {
	double t = difference()/1000.0;
	if (t > m_lastIntervalEnd + m_intervalLength) {
		// The end advances by one length, not to the current time, so late calls catch up: with 15
		// s and 40 s elapsed, two calls return true (ends 15 and 30) and the third returns false.
		m_lastIntervalEnd += m_intervalLength;
		return true;
	}
	return false;
}


std::string StopWatch::diff_str() const {
	return formatDiff(difference());
}


std::string StopWatch::diff_str(unsigned long width) const {
	return formatDiff(difference(), width);
}


std::string StopWatch::formatDiff(double ms) {
	std::stringstream strm;
	// Milliseconds are cut, not rounded: 999.9 gives "999 ms". Larger values change unit, so 90000
	// gives "1.500000 min".
	if (ms < 1000)
		strm << static_cast<long long>(ms) << " ms";
	else if (ms < 60000)
		strm << std::fixed << std::setprecision(3) << ms/1000.0 << " s";
	else if (ms < 3600000)
		strm << std::fixed << std::setprecision(6) << ms/60000.0 << " min";
	else
		strm << std::fixed << std::setprecision(6) << ms/3600000.0 << " h";
	return strm.str();
}


std::string StopWatch::formatDiff(double ms, unsigned long width) {
	std::stringstream strm;
	// a width smaller than the unit text gives no padding
	auto numWidth = [width](unsigned long unitLen) -> int {
		// The number gets what the unit text leaves: for width 10, " ms" takes 3 and the number is
		// padded to 7.
		return width > unitLen ? static_cast<int>(width - unitLen) : 0;
	};
	if (ms < 1000)
		strm << std::setw(numWidth(3)) << static_cast<long long>(ms) << " ms";
	else if (ms < 60000)
		strm << std::fixed << std::setprecision(3) << std::setw(numWidth(2)) << ms/1000.0 << " s";
	else if (ms < 3600000)
		strm << std::fixed << std::setprecision(3) << std::setw(numWidth(4)) << ms/60000.0 << " min";
	else
		strm << std::fixed << std::setprecision(3) << std::setw(numWidth(2)) << ms/3600000.0 << " h";
	return strm.str();
}

} // namespace ZEP
