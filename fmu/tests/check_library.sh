#!/usr/bin/env bash
# The FMU library exports every FMI 2.0 function of the standard header and nothing
# else, and needs at run time only libraries of the system: none is missing without
# LD_LIBRARY_PATH, none comes from the build tree, and it carries no run path.
#   usage: check_library.sh <MorvaneFMI2.so> <build directory>
set -euo pipefail
lib=$1
build=$(cd "$2" && pwd)
header=$(dirname "$0")/../../third-party/fmi2/fmi2Functions.h
fail() { echo "check_library: $1" >&2; exit 1; }

exported=$(nm -D --defined-only "$lib" | awk 'NF == 3 { print $3 }' | sort)
others=$(grep -v '^fmi2' <<< "$exported" || true)
[ -z "$others" ] || fail "exports symbols other than the FMI functions: $(echo $others)"
expected=$(grep -o 'FMI2_Export *fmi2[A-Za-z]*TYPE *fmi2[A-Za-z]*' "$header" | awk '{ print $NF }' | sort -u)
[ -n "$expected" ] || fail "no FMI functions found in '$header'"
missing=$(comm -23 <(echo "$expected") <(echo "$exported"))
[ -z "$missing" ] || fail "does not export: $(echo $missing)"

deps=$(env -u LD_LIBRARY_PATH ldd "$lib")
if grep -q 'not found' <<< "$deps"; then fail "unresolved libraries:
$deps"; fi
if grep -qF "$build" <<< "$deps"; then fail "needs libraries of the build tree:
$deps"; fi
if readelf -d "$lib" | grep -Eq 'RPATH|RUNPATH'; then fail "carries a run path"; fi
echo "$(wc -l <<< "$exported") FMI functions exported; run-time libraries:"
echo "$deps"
