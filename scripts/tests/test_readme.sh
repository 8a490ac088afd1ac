#!/usr/bin/env bash
# What the README says the program does not do, and what its set-up needs, holds: the texts it
# quotes are the program's own (English, and German as the translation file has them), the
# report of the user defined mode has no unfinished section, no plot export is described while no window
# opens the chart library's export dialog, scripts/deps installs through sudo unless
# it runs as root, and the files it says the program keeps are written by the program.
#   usage: test_readme.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
readme=$root/README.md
ts=$root/resources/translations/Morvane_de.ts
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the README in one line, so that a quote may wrap
text=$(tr '\n' ' ' < "$readme" | tr -s ' ')
says() { [[ "$text" == *"$1"* ]]; }

# quoted texts: the source file holds the English text, the translation file gives the German
# one for it, and the README quotes what it names
while IFS='|' read -r file english german; do
	grep -qF "tr(\"$english\")" "$root/$file" || fail "$file has no text \"$english\""
	translation=$(awk -v src="<source>$english</source>" '
		index($0, src) { found = 1; next }
		found && /<translation/ { sub(/^[ \t]*<translation[^>]*>/, ""); sub(/<\/translation>.*/, ""); print; exit }' "$ts")
	[ "$translation" = "$german" ] || fail "German text of \"$english\" is \"$translation\", not \"$german\""
	says "$german" || fail "the README does not quote \"$german\""
done <<'QUOTES'
app/src/NaturalVentilationModelInputWidget.cpp|No natural ventilation|Keine natürliche Lüftung
app/src/CoolingModelInputWidget.cpp|No cooling|Keine Kühlung
QUOTES

# the chart library's export dialog, while no window of the program opens it: the README says
# that a plot is not exported and describes none of the dialog's formats
if ! grep -rqE 'Lmp_ExportDialog\.h|LMP::ExportDialog' "$root"/app/src; then
	says "The program does not export a plot as a picture" \
		|| fail "the README does not say that the program exports no plot"
	says "EMF" && fail "the README describes the formats of the chart export dialog, which no window opens"
	says "chart exports" && fail "the README names chart exports among the files the program keeps"
fi

# the report of the user defined mode: no section prints that it is not implemented, and the
# README says what it holds in place of calling it incomplete
unfinished=$(grep -ho 'tr("[^"]*not implemented yet[^"]*")' "$root"/app/src/ReportFrame*.cpp | sort | tr '\n' ';')
[ -z "$unfinished" ] || fail "the report still has sections that are not implemented: $unfinished"
says "the report is not complete" && fail "the README calls the report of the user defined mode incomplete"
says "the report documents what the run used" \
	|| fail "the README does not say what the report of the user defined mode holds"

# scripts/deps installs a missing package through sudo, as root directly
fake=$tmp/bin
mkdir -p "$fake"
printf '#!/bin/sh\nexit 1\n' > "$fake/dpkg-query"
printf '#!/bin/sh\necho "sudo $*" >> "%s/calls"\nexec "$@"\n' "$tmp" > "$fake/sudo"
printf '#!/bin/sh\necho "apt-get $*" >> "%s/calls"\n' "$tmp" > "$fake/apt-get"
chmod +x "$fake"/*
for uid in 1000 0; do
	printf '#!/bin/sh\n[ "$1" = "-u" ] && echo %s\n' "$uid" > "$fake/id"
	chmod +x "$fake/id"
	rm -f "$tmp/calls"
	PATH=$fake:/usr/bin:/bin "$root/scripts/deps" > /dev/null 2>&1 || fail "scripts/deps (uid $uid) failed"
	calls=$(head -c 60 "$tmp/calls" 2>/dev/null)
	if [ "$uid" -eq 0 ]; then
		[[ "$calls" == "apt-get update"* ]] || fail "scripts/deps as root: $calls"
	else
		[[ "$calls" == "sudo apt-get update"* ]] || fail "scripts/deps as user $uid: $calls"
	fi
done
says 'Installing packages (`scripts/deps`) needs root, or a user who may run `sudo`' \
	|| fail "the README does not say that scripts/deps needs root or sudo"

# a kind of file the README says the program keeps must be written by the program: the solver's
# restart file is set up by tests only
if ! grep -rh --include='*.cpp' 'setRestartFile(' "$root"/app/src "$root"/morvanesolver/src "$root"/fmu/src \
		| grep -v '::setRestartFile(' | grep -q .; then
	says "restart data" && fail "the README names restart data, which the program does not write"
fi

[ "$failures" -eq 0 ] && echo "all cases passed"
