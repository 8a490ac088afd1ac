#!/usr/bin/env bash
# The translation check passes on the real translation file and fails, naming the entry, on
# files with one unfinished, empty, vanished or broken entry, on a file that lacks a new text of
# the sources and on one that keeps a text the sources no longer have.
#   usage: test_check_translations.sh <ts_check program> <lupdate program>
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
checker=${1:?usage: test_check_translations.sh <ts_check> <lupdate>}
lupdate=${2:?usage: test_check_translations.sh <ts_check> <lupdate>}
check=$root/scripts/check-translations
real=$root/resources/translations/Morvane_de.ts
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# runs a command; expects its exit status and, when given, a text in its output
expect() {
	local what=$1 code=$2 text=$3
	shift 3
	local out rc
	out=$("$@" 2>&1)
	rc=$?
	[ "$rc" -eq "$code" ] || fail "$what: exit status $rc, expected $code; output: $out"
	[ -z "$text" ] || [[ "$out" == *"$text"* ]] || fail "$what: output lacks \"$text\": $out"
}

expect "the real file" 0 "every text of the sources has a finished translation" \
	"$check" --checker "$checker" --lupdate "$lupdate"

# the real file with one entry set back to unfinished (the first translation of the file)
sed '0,/<translation>/s//<translation type="unfinished">/' "$real" > "$tmp/real_de.ts"
[ "$(grep -c 'type="unfinished"' "$tmp/real_de.ts")" -eq 1 ] || fail "the real file copy lacks its one unfinished entry"
expect "the real file with one unfinished entry" 1 "translation unfinished" "$checker" "$tmp/real_de.ts"
expect "the real file with one unfinished entry, 1 problem" 1 ", 1 problem(s)." "$checker" "$tmp/real_de.ts"

# a small source tree with one class and its translation file
src=$tmp/tree
mkdir -p "$src/widgets/src" "$src/resources/translations"
cat > "$src/widgets/src/Pavix_Sample.h" <<'EOF'
#include <QObject>
namespace Pavix {
class Sample : public QObject {
	Q_OBJECT
public:
	QString texts() const {
		return tr("Thermal conductivity") + tr("Page %1 of %2") + tr("<b>Bold</b> text") + tr("&Save");
	}
};
}
EOF
good=$src/resources/translations/Morvane_de.ts
cat > "$good" <<'EOF'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Pavix::Sample</name>
    <message>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bold&lt;/b&gt; text</source>
        <translation>&lt;b&gt;Fetter&lt;/b&gt; Text</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
</TS>
EOF
cp "$good" "$tmp/good.ts"
run() { "$check" --checker "$checker" --lupdate "$lupdate" --root "$src" "$@"; }
expect "complete sample" 0 "every text of the sources has a finished translation" run
cmp -s "$good" "$tmp/good.ts" || fail "the check changed the translation file"

# one broken entry each: a sed command for the file and a text that names the fault
while IFS='|' read -r why edit text; do
	sed "$edit" "$tmp/good.ts" > "$good"
	expect "$why" 1 "$text" run
done <<'CASES'
one unfinished entry|s#<translation>Wärmeleitfähigkeit#<translation type="unfinished">Wärmeleitfähigkeit#|source "Thermal conductivity": translation unfinished
an empty translation|s#<translation>Wärmeleitfähigkeit</translation>#<translation></translation>#|source "Thermal conductivity": empty translation
an entry marked vanished|s#<translation>Seite#<translation type="vanished">Seite#|source "Page %1 of %2": no longer in the sources
a lost placeholder|s#Seite %1 von %2#Seite %1#|placeholders differ
a lost tag|s#&lt;/b&gt; Text# Text#|rich-text tags differ
a lost accelerator|s#&amp;Speichern#Speichern#|accelerator
CASES

# the sources gain a text and lose another, the file is not updated
cp "$tmp/good.ts" "$good"
sed -i 's|tr("&Save")|tr("Save as...")|' "$src/widgets/src/Pavix_Sample.h"
expect "a new text of the sources" 1 "source \"Save as...\": text of the sources without translation" run
expect "a text the sources lost" 1 "source \"&Save\": no longer in the sources" run
cmp -s "$good" "$tmp/good.ts" || fail "the check changed the translation file"

# a tr() whose context lupdate cannot see
sed -i 's|tr("&Save")|tr("Save as...")|; s|Q_OBJECT||' "$src/widgets/src/Pavix_Sample.h"
expect "a class without meta object" 1 "lacks Q_OBJECT macro" run

# the check cannot run
expect "missing file" 2 "does not exist" run --ts "$tmp/none.ts"
echo "<html/>" > "$tmp/other.ts"
expect "no translation file" 2 "is no Qt translation file" "$checker" "$tmp/other.ts"

[ "$failures" -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
