#!/usr/bin/env bash
# Builds the native project once more with AddressSanitizer and UndefinedBehaviorSanitizer
# into build/sanitized and runs its tests there: any finding fails the test run, also one
# in a resizer-cli that a test started and whose exit status it does not look at.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# Another compiler (CXX=clang++, whose checks of undefined behaviour go further) builds
# into a folder of its own.
build="$top/build/sanitized${CXX:+-$(basename "$CXX")}"
logs="$build/sanitizer-logs"

cmake -S "$top" -B "$build" -G Ninja -DBUILD_TESTING=ON -DRESIZER_SANITIZE=ON
cmake --build "$build" -j "$jobs"

rm -rf "$logs"
mkdir -p "$logs"
# Every report goes to a file of its own (name.pid), shown at the end; the program it
# stopped fails too.
# The tests that preload a library of their own into resizer-cli put it before the
# sanitiser's runtime; the runtime still comes first among what the programs link.
asan="halt_on_error=1:detect_leaks=1:print_stacktrace=1:verify_asan_link_order=0"
asan+=":detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export ASAN_OPTIONS="$asan:log_path=$logs/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$logs/ubsan"
# Leaks of third-party libraries only, each with its reason.
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" || status=$?

reports=("$logs"/*)
if [[ -e ${reports[0]} ]]; then
  for report in "${reports[@]}"; do
    echo "=== $(basename "$report")"
    cat "$report"
  done
  echo "The sanitisers found ${#reports[@]} fault(s): see above."
  exit 1
fi
exit "$status"
