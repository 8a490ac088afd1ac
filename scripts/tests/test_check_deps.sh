#!/usr/bin/env bash
# The dependency check passes on the list of scripts/deps, names the package when the list
# lacks one whose files the configure step used, and names files that no package holds.
#   usage: test_check_deps.sh <configured build directory>
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: test_check_deps.sh <configured build directory>}
check=$root/scripts/check-deps
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# runs the check; expects the exit status and, when given, a text in its output
expect() {
	local what=$1 code=$2 text=$3
	shift 3
	local out rc
	out=$("$check" "$@" 2>&1)
	rc=$?
	[ "$rc" -eq "$code" ] || fail "$what: exit status $rc, expected $code; output: $out"
	[ -z "$text" ] || [[ "$out" == *"$text"* ]] || fail "$what: output lacks \"$text\": $out"
}

expect "list of scripts/deps" 0 "come from listed packages" "$build"

# one package taken out of the real list
while read -r pkg code why; do
	"$root/scripts/deps" --list | grep -vxF "$pkg" > "$tmp/list"
	[ "$(wc -l < "$tmp/list")" -eq $(($("$root/scripts/deps" --list | wc -l) - 1)) ] \
		|| { fail "'$pkg' is not in the list of scripts/deps"; continue; }
	if [ "$code" -eq 1 ]; then
		expect "without $pkg ($why)" 1 "of package '$pkg', which scripts/deps does not install." "$build" "$tmp/list"
	else
		expect "without $pkg ($why)" 0 "" "$build" "$tmp/list"
	fi
done <<'CASES'
libqt5opengl5-dev 1 only required by the pkg-config file of Qwt
libgmock-dev      1 loaded by the GTest package configuration
qtbase5-dev       1 CMake configurations and pkg-config files
libqwt-qt5-dev    1 pkg-config module asked for directly
fonts-dejavu-core 0 not used by the configure step
CASES

# a configured tree whose package configuration lies outside every package (path with a blank)
fake=$tmp/fake
mkdir -p "$fake/build" "$tmp/my pkg"
touch "$tmp/my pkg/FooConfig.cmake"
printf 'CMAKE_ROOT:INTERNAL=/usr/share/cmake-x\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$fake" > "$fake/build/CMakeCache.txt"
printf 'build build.ninja: RERUN_CMAKE a | %s %s/CMakeLists.txt CMakeCache.txt\n' "${tmp// /$ }/my$ pkg/FooConfig.cmake" "$fake" \
	> "$fake/build/build.ninja"
expect "file of no package" 1 "'$tmp/my pkg/FooConfig.cmake' belongs to no Debian package" "$fake/build"

# the check cannot run
expect "missing list" 2 "package list '$tmp/none' cannot be read." "$build" "$tmp/none"
: > "$tmp/empty"
expect "empty list" 2 "the package list is empty." "$build" "$tmp/empty"
expect "not configured" 2 "'$tmp/CMakeCache.txt' does not exist: configure first." "$tmp"

[ "$failures" -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
