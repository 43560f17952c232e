#!/usr/bin/env bash
# scripts/install-deps: the run set (scripts/run) holds what building and
# running the programs need and nothing that only the tests, the fuzz
# targets, the packages or the Windows and AArch64 builds need; the test set
# holds all of the run set.
#   install_deps_test.sh SCRIPT
set -euo pipefail
script=$1
run=$(bash "$script" --list run)
test=$(bash "$script" --list test)
failures=0
for needed in cmake ninja-build g++ dpkg-dev libabsl-dev tzdata libgeonames-common pkg-config; do
  grep -qx "$needed" <<<"$run" || { echo "FAIL: the run set lacks $needed" >&2; failures=$((failures + 1)); }
done
for only_tests in libgtest-dev googletest libbenchmark-dev clang libmpfr-dev chromium wine wine64 \
                  g++-mingw-w64-x86-64-posix g++-aarch64-linux-gnu qemu-user-static libxml2-dev \
                  libpng-dev librsvg2-bin man-db locales libc++-dev libc++abi-dev; do
  if grep -qx "$only_tests" <<<"$run"; then
    echo "FAIL: the run set installs $only_tests, which only the tests need" >&2
    failures=$((failures + 1))
  fi
  grep -qx "$only_tests" <<<"$test" || { echo "FAIL: the test set lacks $only_tests" >&2; failures=$((failures + 1)); }
done
while IFS= read -r package; do
  grep -qx "$package" <<<"$test" || { echo "FAIL: the test set lacks $package of the run set" >&2; failures=$((failures + 1)); }
done <<<"$run"
[ "$failures" -eq 0 ] || exit 1
echo "run set: $(wc -l <<<"$run") packages, test set: $(wc -l <<<"$test")"
