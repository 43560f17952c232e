#!/usr/bin/env bash
# A program's manual page against the program: the same options as its
# --help, the version it is of, the sections a manual page has, examples that
# run, and (where man is installed) a page that renders without warnings.
#   man_pages_test.sh PROGRAM PAGE VERSION
set -euo pipefail
program=$(realpath "$1") page=$(realpath "$2") version=$3
name=$(basename "$program")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Options as words: --long or -x, not a minus sign of a number or a range.
options() { grep -oE '(^|[^A-Za-z0-9-])(--[a-z][a-z-]*|-[a-z])\b' | sed -E 's/^[^-]+//' | sort -u; }

from_help=$("$program" --help | options)
# In the page every option is an item of OPTIONS/OPCJE (.TP, then the line
# that names it).
from_page=$(sed -n '/^\.SH OPCJE/,/^\.SH /p' "$page" | awk 'item { print; item = 0 } /^\.TP/ { item = 1 }' |
  sed 's/\\-/-/g' | options)
if [ "$from_help" != "$from_page" ]; then
  fail "$page and $name --help name different options (update the manual page with the help):"
  diff <(echo "$from_help") <(echo "$from_page") | sed -n 's/^< /  only in --help: /p; s/^> /  only in the page: /p' >&2
fi
[ "$(echo "$from_help" | wc -l)" -ge 8 ] || fail "too few options read from $name --help: $from_help"

grep -q "^\.TH $(echo "$name" | tr a-z A-Z) 1 \"[^\"]*\" \"houses $version\"" "$page" ||
  fail "$page is not of version $version (.TH)"
for section in NAZWA SKŁADNIA OPIS OPCJE PRZYKŁADY PLIKI 'KOD WYJŚCIA'; do
  grep -q "^\.SH $section\$" "$page" || fail "$page has no section $section"
done
for status in 0 1 2; do
  sed -n '/^\.SH KOD WYJŚCIA/,/^\.SH /p' "$page" | grep -q "^\.B $status\$" ||
    fail "$page does not say what exit status $status means"
done

# Every example runs, in a folder of its own, with status 0.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'name,date,time,zone,summer,lon,lat\nA,1990-05-15,14:30,1,yes,21E00,52N13.75\n' >"$scratch/urodzenia.csv"
examples=0
while IFS= read -r example; do
  examples=$((examples + 1))
  read -ra words <<<"$example"
  words=("${words[@]:1}")
  if ! (cd "$scratch" && "$program" "${words[@]}" >/dev/null 2>"$scratch/err"); then
    fail "the example \"$example\" fails: $(cat "$scratch/err")"
  fi
done < <(sed -n '/^\.SH PRZYKŁADY/,/^\.SH /p' "$page" | sed -n '/^\.EX/,/^\.EE/p' | grep -v '^\.E[XE]' |
  sed 's/\\-/-/g; s/\\e$/\\/' | sed -e ':a' -e '/\\$/N; s/\\\n *//; ta' | grep "^$name\b")
[ "$examples" -ge 2 ] || fail "$page has fewer than two examples of $name"

# The help's examples of a place name find their place.
if [ "$name" = cuspreport ]; then
  while IFS= read -r place; do
    (cd "$scratch" && "$program" --date 1990-05-15 --time 12:00 --place "$place" -q -o /dev/null) ||
      fail "the help's place \"$place\" is not found in the atlas"
  done < <("$program" --help | sed -n '/--place /,/--find-place/p' | grep -oE '"[^"]+"' | tr -d '"')
fi

if command -v man >/dev/null; then
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$scratch/warnings")
  [ -s "$scratch/warnings" ] && fail "man -l $page warns: $(cat "$scratch/warnings")"
  echo "$rendered" | grep -q "^OPCJE" || fail "man -l $page shows no OPCJE"
else
  echo "man is not installed: the page is not rendered"
fi

[ "$failures" -eq 0 ] || exit 1
echo "$page: $(echo "$from_help" | wc -l) options as in --help, $examples examples run"
