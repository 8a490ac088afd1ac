#!/usr/bin/env bash
# scripts/test-programs on small test programs of its own, registered in a CTest tree of this
# test's own as gtest_discover_tests registers the build's: one passes (arguments after the
# discovered test's filter, environment and folder of its registration), eight have failing
# tests and end at the same time, one aborts at exit, one waits with a child that ignores
# SIGTERM. With a short --timeout the run ends within seconds; every program is reported once,
# in a block of its own with its failed tests each once, the waiting one as timed out, and
# nothing it started is left running, nor when the run is interrupted. A wrong command line is
# refused before anything runs.
#   usage: test_test_programs.sh <the program built from scripts/tests/TestProgramsFixture.cpp>
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fixture=${1:?usage: test_test_programs.sh <test program fixture>}
[ -x "$fixture" ] || { echo "FAIL: no program '$fixture'"; exit 1; }
fixture=$(cd "$(dirname "$fixture")" && pwd)/$(basename "$fixture")
script=$root/scripts/test-programs
tmp=$(mktemp -d)
work=$tmp/work
# the waiting program and its child
waiting_pid_files=("$work/fixture_test_waiting.pid" "$work/fixture_test_waiting.child-pid")
guard=""
# the pid in the file when that process still runs (not a zombie) the program named
running() {
	local pid state
	[ -s "$1" ] || return 1
	pid=$(cat "$1")
	state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)
	[ -n "$state" ] && [ "$state" != Z ] || return 1
	case "$(tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null)" in
		*fixture_test_waiting*|"sleep 120 ") echo "$pid" ;;
		*) return 1 ;;
	esac
}
cleanup() {
	# what a faulty script may have left: the run's process group, the waiting program and child
	[ -z "$guard" ] || kill -KILL -- "-$guard" 2>/dev/null
	local file pid
	for file in "${waiting_pid_files[@]}"; do
		pid=$(running "$file") && kill -KILL "$pid" 2>/dev/null
	done
	rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the report's blocks, one line each: the program's line, then its tests, sorted, after " | "
normalize() {
	local line header="" tests=""
	emit() {
		printf '%s' "$header"
		printf '%s' "$tests" | sort | while IFS= read -r t; do printf ' | %s' "$t"; done
		printf '\n'
	}
	while IFS= read -r line; do
		case "$line" in
			" "*) tests+="${line#"${line%%[! ]*}"}"$'\n' ;;
			*) [ -z "$header" ] || emit; header=$line; tests="" ;;
		esac
	done
	[ -z "$header" ] || emit
}

failing=()
for i in 1 2 3 4 5 6 7 8; do failing+=("fixture_test_failing_$i"); done
programs=(fixture_test_passing "${failing[@]}" fixture_test_aborting fixture_test_waiting)
mkdir -p "$tmp/bin" "$work" "$tmp/src"
for p in "${programs[@]}"; do ln -s "$fixture" "$tmp/bin/$p"; done
: > "$work/folder-of-the-registration"
cat > "$tmp/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.24)
project(TestProgramsFixture NONE)
enable_testing()
include(GoogleTest)
foreach(exe IN LISTS PROGRAMS)
  add_executable(${exe} IMPORTED)
  set_target_properties(${exe} PROPERTIES IMPORTED_LOCATION ${BIN}/${exe})
  # discovered when ctest reads the tree: no compiler needed
  gtest_discover_tests(${exe} TEST_PREFIX "${exe}." WORKING_DIRECTORY ${WORK} DISCOVERY_MODE PRE_TEST
    EXTRA_ARGS "--with=an argument" PROPERTIES TIMEOUT 900)
  # several variables, from a script that ctest reads after the discovered tests, as the build's
  set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${exe}_environment.cmake)
  file(WRITE ${env_script}
    "if(${exe}_TESTS)\n"
    "  set_tests_properties(\${${exe}_TESTS} PROPERTIES ENVIRONMENT \"FIXTURE_A=a value;FIXTURE_B=b;FIXTURE_BARRIER=${BARRIER}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endforeach()
CMAKE
list=$(IFS=';'; echo "${programs[*]}")
if ! cmake -S "$tmp/src" -B "$tmp/tree" -G Ninja "-DPROGRAMS=$list" "-DBIN=$tmp/bin" "-DWORK=$work" \
	"-DBARRIER=${#failing[@]}" > "$tmp/configure.log" 2>&1; then
	echo "FAIL: the tree of the test programs cannot be configured:"
	cat "$tmp/configure.log"
	exit 1
fi

# a wrong command line: exit status 2 and the reason, nothing run
while IFS='|' read -r args text; do
	read -ra words <<< "$args"
	out=$("$script" "${words[@]}" "$tmp/tree" 2>&1)
	rc=$?
	[ "$rc" -eq 2 ] || fail "'$args': exit status $rc, expected 2: $out"
	[[ "$out" == *"$text"* ]] || fail "'$args': output lacks \"$text\": $out"
	[ ! -e "$tmp/tree/test-programs" ] || fail "'$args': programs were run"
done <<'CASES'
--timeout 0|--timeout needs a whole number of seconds above 0, not '0'
--timeout=1.5|--timeout needs a whole number of seconds above 0, not '1.5'
--timeout|--timeout needs a whole number of seconds above 0, not '
-j 0|-j needs a whole number above 0, not '0'
--seed=100000|--seed needs a whole number from 1 to 99999, not '100000'
--frobnicate|unknown option '--frobnicate'
CASES
out=$("$script" "$tmp/none" 2>&1)
rc=$?
[ "$rc" -eq 2 ] && [[ "$out" == *"no build folder '$tmp/none'"* ]] || fail "missing build folder: exit status $rc: $out"

# the run, at most 20 s (the waiting program is ended after 2), with all programs at once
started=$SECONDS
timeout -k 5 20 "$script" --seed=4711 -j 12 --timeout 2 "$tmp/tree" > "$tmp/out" 2>&1 < /dev/null &
guard=$!
wait "$guard"
rc=$?
kill -KILL -- "-$guard" 2>/dev/null
guard=""
if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
	fail "the run has not ended within 20 s although --timeout 2 was given:"
	cat "$tmp/out"
	exit 1
fi
[ "$rc" -eq 1 ] || fail "exit status $rc, expected 1 (programs failed)"
[ $((SECONDS - started)) -le 15 ] || fail "the run took $((SECONDS - started)) s with --timeout 2"
[ "$(head -n 1 "$tmp/out")" = "shuffled with --gtest_random_seed=4711" ] || fail "no line of the seed first: $(head -n 1 "$tmp/out")"

{
	echo "ok     fixture_test_passing"
	for p in "${failing[@]}"; do
		echo "FAILED $p (exit status 1) | Failing.FailsAgainIn_$p | Failing.FailsIn_$p"
	done
	echo "FAILED fixture_test_aborting (exit status 134)"
	echo "FAILED fixture_test_waiting (timed out after 2 s) | Waiting.WithAChildThatIgnoresSIGTERM (had not ended)"
} | sort > "$tmp/expected"
grep -v '^shuffled with' "$tmp/out" | normalize | sort > "$tmp/actual"
diff "$tmp/expected" "$tmp/actual" > "$tmp/diff" \
	|| fail "the report differs from the expected one (< expected, > reported):
$(cat "$tmp/diff")
the report:
$(cat "$tmp/out")"
tail -n +2 "$tmp/out" | cmp -s - "$tmp/tree/test-programs/summary.txt" || fail "summary.txt is not the report"

# the passing program ran once, all its tests in one process, shuffled with the seed
log=$tmp/tree/test-programs/fixture_test_passing.log
[ "$(grep -c '^\[==========\] Running' "$log")" -eq 1 ] && grep -q '^\[==========\] Running 3 tests from 1 test suite' "$log" \
	&& grep -q '^\[  PASSED  \] 3 tests\.' "$log" || fail "the passing program did not run its 3 tests at once: $(cat "$log")"
grep -q "Randomizing tests' orders with a seed of 4711" "$log" || fail "the passing program was not shuffled with the seed"

# the waiting program and its child, which ignores SIGTERM, have been ended (what: the run)
expect_child_ended() {
	local file pid
	for file in "${waiting_pid_files[@]}"; do
		if [ ! -s "$file" ]; then
			fail "$1: the waiting program did not write $file: $(cat "$tmp/tree/test-programs/fixture_test_waiting.log")"
			continue
		fi
		for _ in $(seq 50); do
			pid=$(running "$file") || break
			sleep 0.1
		done
		[ -z "$pid" ] || fail "$1: $(basename "$file") $pid still runs"
	done
}
expect_child_ended "the run"

# a run interrupted (as by Ctrl+C: SIGINT to its process group) ends what it started, at once
rm -f "${waiting_pid_files[@]}"
started=$SECONDS
timeout -s INT -k 5 3 "$script" --timeout 60 -j 12 "$tmp/tree" > "$tmp/interrupted" 2>&1 < /dev/null &
guard=$!
wait "$guard"
[ $((SECONDS - started)) -le 12 ] || fail "the interrupted run took $((SECONDS - started)) s: $(cat "$tmp/interrupted")"
# (what ends the programs may still run for a moment)
expect_child_ended "the interrupted run"
kill -KILL -- "-$guard" 2>/dev/null
guard=""

[ "$failures" -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
