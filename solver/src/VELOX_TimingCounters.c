/*
 * Measures wall-clock intervals in a static table of stop watches and adds them up per index.
 * TimerStart() stores a clock reading, and TimerStop() takes a second one and adds the difference
 * to the sum, so every stop needs a start with the same index while the timers are on. The index
 * is used unchecked and must lie in 0 to TIMER_COUNT - 1.
 */
#include "VELOX_TimingCounters.h"

#include <stdint.h>
#include <stdio.h>
#include <sys/time.h>

typedef struct {
	struct timeval	start;
	struct timeval	stop;
	double			last;
	double			sum;
} VeloxTimer;

/* Static storage starts at zero, so the sums are valid before any reset. */
static VeloxTimer velox_timers[TIMER_COUNT];
/* off by default: the counters wrap every model evaluation and step, and a clock
   read each time is measurable in a room's year */
static int velox_timers_enabled = 0;

/* Switching does not touch the table: sums gathered so far can still be read after switching off. */
void TimerSetEnabled(int enabled) {
	velox_timers_enabled = enabled != 0;
}

int TimersEnabled(void) {
	return velox_timers_enabled;
}

void TimerStart(int index) {
	if (!velox_timers_enabled)
		return;
	gettimeofday(&velox_timers[index].start, NULL);
	/* TimerValue() therefore gives 0 until the matching stop. A second start of the same index
	   overwrites the first reading. */
	velox_timers[index].last = 0.0;
}

void TimerStop(int index) {
	if (!velox_timers_enabled)
		return;
	VeloxTimer * t = &velox_timers[index];
	gettimeofday(&t->stop, NULL);
	/* The microsecond part may be negative: from 10 s 900000 us to 12 s 100000 us it is 2000000 -
	   800000 = 1200000 us, or 1.2 s. The 64-bit casts keep the product from overflowing. */
	int64_t us = ((int64_t)t->stop.tv_sec - (int64_t)t->start.tv_sec)*1000000
				 + ((int64_t)t->stop.tv_usec - (int64_t)t->start.tv_usec);
	t->last = (double)us/1e6;
	t->sum += t->last;
}

double TimerValue(int index) {
	return velox_timers[index].last;
}

double TimerSum(int index) {
	return velox_timers[index].sum;
}

/* The last interval stays readable through TimerValue(). */
void TimerSumReset(int index) {
	velox_timers[index].sum = 0.0;
}

void PrintTimings(void) {
	printf("Integrator timings\n");
	/* The literal indices here and below must match the enum values in the header. */
	printf("  Function evaluations called from integrator  : FEVAL                     = %g s\n", TimerSum(0));
	printf("  Linear system setup                          : LS_SETUP                  = %g s\n", TimerSum(1));
	printf("  Linear system solve                          : LS_SOLVE                  = %g s\n", TimerSum(2));
	printf("\nDirect LES solver timings\n");
	printf("  Composition of Jacobian matrix df/dy (DQ)    : JACOBIAN_GENERATION       = %g s\n", TimerSum(3));
	printf("  Factorization of system Jacobian M           : JACOBIAN_FACTORIZATION    = %g s\n", TimerSum(4));
	printf("  Function evaluations for Jacobian generation : FEVAL_JACOBIAN_GENERATION = %g s\n", TimerSum(5));
	printf("\nIterative LES solver timings\n");
	printf("  Matrix-vector multiplications                : ATIMES                    = %g s\n", TimerSum(6));
	printf("  Function evaluations during iterative solve  : FEVAL_LS_SOLVE            = %g s\n", TimerSum(7));
	printf("\nPreconditioner timings\n");
	printf("  Preconditioner setup/generation              : PRE_SETUP                 = %g s\n", TimerSum(8));
	printf("  Function evaluations during setup            : FEVAL_PRE_SETUP           = %g s\n", TimerSum(9));
	printf("  Preconditioner solves                        : PRE_SOLVE                 = %g s\n", TimerSum(10));
}
