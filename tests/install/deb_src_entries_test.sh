#!/usr/bin/env bash
# scripts/deb-src-entries on a fixture of apt sources in both forms: a
# deb-src entry for every enabled deb entry, with its URIs, suites,
# components and key; nothing for disabled or commented-out entries.
#   deb_src_entries_test.sh SCRIPT FIXTURE_DIR
set -euo pipefail
script=$1 fixture=$2
actual=$(bash "$script" "$fixture/debian.sources" "$fixture/sources.list" "$fixture/missing.list")
if ! diff <(cat "$fixture/expected.sources") <(printf '%s\n' "$actual"); then
  echo "FAIL: the deb-src entries differ from $fixture/expected.sources" >&2
  exit 1
fi
echo "deb-src entries: $(grep -c '^Types: deb-src' <<<"$actual") as expected"
