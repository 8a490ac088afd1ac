#!/usr/bin/env bash
# scripts/batch on six projects, one of them broken and one whose climate is nowhere, three runs
# at once: four results, two causes, one summary, status 1. Project names with blanks, quotes,
# a leading dash, shell expansions and GNU parallel's own separator run as the files they name.
#   usage: test_batch.sh <MorvaneSolver>
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
solver=${1:?usage: test_batch.sh <MorvaneSolver>}
tmp=$(mktemp -d)
trap 'rm -rf -- "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# a HOME of its own: no user database or settings of the machine
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share TMPDIR=$tmp/tmp
export MORVANE_SOLVER=$solver
mkdir -p -- "$HOME" "$TMPDIR" "$tmp/projects"
cd -- "$tmp" || exit 1

room=$root/scripts/tests/batch_room.rmxml
odd="q'\"uo \$(touch pwned) \`touch pwned2\` x"
good=("office a" "-j 9" "$odd" ":::")
for n in "${good[@]}"; do
	cp -- "$room" "projects/$n.rmxml"
done
printf '<RoomModelProject><Room><Geometry><Area>x' > projects/broken.rmxml
sed 's#<ClimateLocation>[^<]*#<ClimateLocation>Nowhere/none.kvb#' "$room" > projects/noclimate.rmxml

"$root/scripts/batch" -j 3 "out root" projects/*.rmxml > batch.out 2>&1
rc=$?
[ "$rc" -eq 1 ] || fail "exit status $rc, expected 1: $(cat batch.out)"
[ -z "$(find "$tmp" -name 'pwned*')" ] || fail "a project name was run as a command"

# four results and the summary, nothing else
expected=$(printf '%s\n' "${good[@]}" summary.tsv | LC_ALL=C sort)
listed=$(ls -A "out root" | LC_ALL=C sort)
[ "$listed" = "$expected" ] || fail "the results root holds: $listed"
for n in "${good[@]}"; do
	[ -f "out root/$n/states.tsv" ] && [ -f "out root/$n/summary.tsv" ] && [ -f "out root/$n/log/screenlog.txt" ] \
		|| fail "no results of '$n'"
done

summary="out root/summary.tsv"
[ "$(wc -l < "$summary")" -eq 7 ] || fail "the summary has not one line per project: $(cat "$summary")"
figures=$(head -n 1 "out root/office a/summary.tsv")
[ "$(head -n 1 "$summary")" = "$(printf 'Project\tStatus\t%s\tCause' "$figures")" ] \
	|| fail "the summary's header is not that of the runs' summaries: $(head -n 1 "$summary")"
columns=$(head -n 1 "$summary" | awk -F '\t' '{ print NF }')
[ "$(awk -F '\t' '{ print NF }' "$summary" | sort -u)" = "$columns" ] || fail "not every line has $columns fields"
for n in "${good[@]}"; do
	line=$(awk -F '\t' -v n="$n" '$1 == n' "$summary")
	[ "$line" = "$(printf '%s\t0\t%s\t' "$n" "$(sed -n 2p "out root/$n/summary.tsv")")" ] \
		|| fail "the line of '$n' is not its figures: $line"
done
# the causes, as the program's message boxes say them
while IFS='|' read -r name cause; do
	line=$(awk -F '\t' -v n="$name" '$1 == n' "$summary")
	[ "$(printf '%s' "$line" | cut -f 2)" = 1 ] || fail "'$name' has not status 1: $line"
	[[ "$(printf '%s' "$line" | awk -F '\t' '{ print $NF }')" == "$cause"* ]] || fail "the cause of '$name': $line"
done <<'CAUSES'
broken|The project file 'projects/broken.rmxml' cannot be read (line 1, column
noclimate|Error during solver initialization: Missing climate data for location 'Nowhere/none.kvb'.
CAUSES

# a project given by a name that begins with a dash, from its own folder
(cd projects && "$root/scripts/batch" ../dashes -- "-j 9.rmxml") > dashes.out 2>&1
rc=$?
[ "$rc" -eq 0 ] && [ -f "dashes/-j 9/states.tsv" ] || fail "the project '-j 9.rmxml' did not run: $rc $(cat dashes.out)"

# a wrong command line runs nothing: status 2
while IFS='|' read -r what args; do
	eval "set -- $args"
	out=$("$root/scripts/batch" "$@" 2>&1)
	rc=$?
	[ "$rc" -eq 2 ] || fail "$what: exit status $rc, expected 2: $out"
done <<'USAGE'
two projects of one name|"wrong root" projects/broken.rmxml "./projects/broken.rmxml"
no number of runs|-j 0 "wrong root" projects/broken.rmxml
an unknown option|--fast "wrong root" projects/broken.rmxml
no project|"wrong root"
USAGE
[ ! -e "wrong root" ] || fail "a refused batch made its results root"

[ "$failures" -eq 0 ] && echo "batch: all checks passed"
exit $((failures > 0))
