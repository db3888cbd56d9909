#!/usr/bin/env bash
# The man pages against the programs: every option that `resizer-cli --help`
# lists is described in resizer-cli.1 and every option resizer-cli.1 describes
# is in --help, so that neither drifts from the other; both pages must format
# without a warning.
# $1: the build folder, $2: the folder of the man pages.
set -euo pipefail
build=$1 pages=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# --help in English, whatever the caller's language.
help=$(LC_ALL=C LANGUAGE='' LANG=C "$build/bin/resizer-cli" --help)
# "  -W, --width <px>   Target..." and "  -f <list>  Read...": the names before the text.
from_help=$(sed -n 's/^  \(-[^ ,<]*\(, --[^ <]*\)\{0,1\}\).*/\1/p' <<<"$help" | tr ',' '\n' |
  tr -d ' ' | sort -u)
# The tags of the OPTIONS section: the line after each .TP, its \- made -.
options_of() {
  awk '/^\.SH /{in_options = ($2 == "OPTIONS")} in_options && tagged {print} {tagged = /^\.TP/}' "$1" |
    sed 's/\\-/-/g' | grep -o -- '-\{1,2\}[A-Za-z][A-Za-z-]*' | sort -u
}
from_page=$(options_of "$pages/resizer-cli.1")
[[ -n $from_help && -n $from_page ]] || fail "no options read: help '$from_help', page '$from_page'"

missing=$(comm -23 <(echo "$from_help") <(echo "$from_page"))
[[ -z $missing ]] || fail "resizer-cli --help lists options resizer-cli.1 does not describe: $(tr "\n" " " <<<"$missing")"
extra=$(comm -13 <(echo "$from_help") <(echo "$from_page"))
[[ -z $extra ]] || fail "resizer-cli.1 describes options resizer-cli --help does not list: $(tr "\n" " " <<<"$extra")"

# resizer has no --help: its one option is the list file that startlist.cpp reads.
[[ $(options_of "$pages/resizer.1") == "-f" ]] || fail "resizer.1 describes $(options_of "$pages/resizer.1")"

for page in "$pages"/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
echo "man pages: $(wc -w <<<"$from_help") options of resizer-cli described, both pages format cleanly"
