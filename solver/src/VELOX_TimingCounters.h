#ifndef VELOX_TimingCountersH
#define VELOX_TimingCountersH

/*! Process-wide wall-clock stop watches with fixed indices 0..24.
	Each keeps its last interval and the sum since its last reset.
	They measure only while switched on (TimerSetEnabled); otherwise start and stop
	do nothing, so that a normal run reads no clock per model evaluation or step.
	Unsynchronised: all solver work runs on one thread.
*/

#ifdef __cplusplus
extern "C" {
#endif

enum {
	TIMER_FEVAL						= 0,
	TIMER_LS_SETUP					= 1,
	TIMER_LS_SOLVE					= 2,
	TIMER_JACOBIAN_GENERATION		= 3,
	TIMER_JACOBIAN_FACTORIZATION	= 4,
	TIMER_FEVAL_JACOBIAN_GENERATION	= 5,
	TIMER_ATIMES					= 6,
	TIMER_FEVAL_LS_SOLVE			= 7,
	TIMER_PRE_SETUP					= 8,
	TIMER_FEVAL_PRE_SETUP			= 9,
	TIMER_PRE_SOLVE					= 10,
	TIMER_WRITE_OUTPUTS				= 19,
	TIMER_STEP_COMPLETED			= 20,
	TIMER_COUNT						= 25
};

/* switches all counters on (non-zero) or off (0, the default) */
void TimerSetEnabled(int enabled);
int TimersEnabled(void);
void TimerStart(int index);
void TimerStop(int index);
/* last interval in seconds */
double TimerValue(int index);
/* sum of intervals in seconds */
double TimerSum(int index);
void TimerSumReset(int index);
/* prints the sums of counters 0 to 10 to standard output */
void PrintTimings(void);

#ifdef __cplusplus
}
#endif

#endif /* VELOX_TimingCountersH */
