#!/usr/bin/env bash
# Runs the README's examples as a user would, one after another in a folder
# of their own, with the built programs first on PATH:
#   - every line of a ```sh block that starts with cuspreport or latsheet
#     must end with status 0;
#   - a plain ``` block right after a sh block is what its last command
#     shows (standard output and standard error): each of its lines, but
#     the "…" that stand for lines left out, must come out, in that order;
#     after <!-- the file NAME --> the same holds for the file NAME;
#   - after <!-- file: NAME --> the next block is written to NAME, for the
#     examples that read it.
#   readme_examples_test.sh README BIN_DIR...
set -euo pipefail
readme=$(realpath "$1")
shift
for dir in "$@"; do PATH=$(realpath "$dir"):$PATH; done
export PATH
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failures=0 commands=0 outputs=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Each expected line, in order, among the lines of the actual text.
check_lines() {  # EXPECTED_FILE ACTUAL_FILE WHAT
  local at=0 line number
  # Compared without line ends (the report's are CR LF) and trailing blanks.
  sed 's/\r$//; s/[[:space:]]*$//' "$2" >"$scratch/.actual"
  while IFS= read -r line; do
    line=$(sed 's/[[:space:]]*$//' <<<"$line")
    [[ $line =~ ^[[:space:]]*…$ || -z $line ]] && continue
    number=$(tail -n +$((at + 1)) "$scratch/.actual" | grep -nxF -m1 -- "$line" | cut -d: -f1 || true)
    if [ -z "$number" ]; then
      fail "$3 does not show, where the README says it does: \"$line\""
      return
    fi
    at=$((at + number))
  done <"$1"
  outputs=$((outputs + 1))
}

state=text last_block=none after_sh=0 target='' last_output=''
while IFS= read -r line; do
  case "$state" in
    text)
      if [[ $line =~ ^'<!-- file: '(.+)' -->'$ ]]; then
        target=file:${BASH_REMATCH[1]}
      elif [[ $line =~ ^'<!-- the file '(.+)' -->'$ ]]; then
        target=contents:${BASH_REMATCH[1]}
      elif [[ $line == '```sh' ]]; then
        state=sh
      elif [[ $line == '```' ]]; then
        state=block
        : >"$scratch/.block"
      elif [[ -n $line ]]; then
        after_sh=0
      fi
      ;;
    sh)
      if [[ $line == '```' ]]; then
        state=text after_sh=1 target=''
        continue
      fi
      command=$(sed -E 's/[[:space:]]+#[[:space:]].*$//' <<<"$line")
      [[ $command =~ ^(cuspreport|latsheet)([[:space:]]|$) ]] || continue
      commands=$((commands + 1))
      if ! eval "$command" >"$scratch/.output" 2>&1 </dev/null; then
        fail "\"$command\" fails: $(head -c 500 "$scratch/.output")"
      fi
      last_output=$command
      ;;
    block)
      if [[ $line != '```' ]]; then
        printf '%s\n' "$line" >>"$scratch/.block"
        continue
      fi
      state=text
      case "$target" in
        file:*) cp "$scratch/.block" "${target#file:}" ;;
        contents:*) check_lines "$scratch/.block" "${target#contents:}" "the file ${target#contents:}" ;;
        *) [ "$after_sh" = 1 ] && check_lines "$scratch/.block" "$scratch/.output" "\"$last_output\"" ;;
      esac
      target='' after_sh=0
      ;;
  esac
done <"$readme"

[ "$commands" -ge 8 ] || fail "only $commands commands found in $readme"
[ "$failures" -eq 0 ] || exit 1
echo "$readme: $commands commands run, $outputs shown outputs found"
