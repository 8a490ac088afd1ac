#ifndef ZEP_StopWatchH
#define ZEP_StopWatchH

#include <memory>
#include <string>

namespace ZEP {

/*! Measures elapsed wall-clock time in milliseconds and tells when a fixed
	interval of wall-clock time has passed.
	The clock is the system's time-of-day clock (not monotonic).
*/
class StopWatch {
public:
	/*! Starts the stop watch; interval length 15 s. */
	StopWatch();
	StopWatch(const StopWatch & other);
	StopWatch & operator=(const StopWatch & other);
	~StopWatch();

	/*! Takes a new start reading; the stop watch runs again. */
	void start();
	/*! Takes a stop reading and returns the elapsed milliseconds since start. */
	double stop();
	/*! Elapsed milliseconds: start to stop when stopped, start to now while running. */
	double difference() const;

	/*! Sets the interval length in seconds. */
	void setIntervalLength(double seconds) { m_intervalLength = seconds; }
	/*! True when another interval has passed since the last completed one.
		Only one interval is counted per call.
	*/
	bool intervalCompleted();

	/*! Elapsed time as text in ms, s, min or h. */
	std::string diff_str() const;
	/*! Elapsed time as text of the given total width. */
	std::string diff_str(unsigned long width) const;

private:
	struct Readings;
	friend class StopWatchTester;

	static std::string formatDiff(double ms);
	static std::string formatDiff(double ms, unsigned long width);
	/*! Moves the start reading into the past by whole seconds. */
	void shiftStart(long seconds);

	/*! Interval length in seconds. */
	double		m_intervalLength;
	/*! Elapsed seconds at which the last completed interval ended. */
	double		m_lastIntervalEnd;
	/*! Start and stop readings of the clock. */
	std::unique_ptr<Readings>	m_times;
};

} // namespace ZEP

#endif // ZEP_StopWatchH
