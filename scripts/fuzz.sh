#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, ASan, UBSan) in
# build-fuzz/ and runs each from its corpus for the seconds given (20 by default,
# as the test command runs them), a few at a time (FUZZ_JOBS, 2 by default), with
# the markers and words of fuzz/<target>.dict. A run longer than a minute is a
# campaign: the inputs it found that reach new code are merged into
# fuzz/corpus/<target>/ for committing. A crash, leak, an input over a second or
# over 2 GB fails the run, kept in build-fuzz/findings/<target>/.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(source metadata gainmap listfile startlist cli naming)
build="$top/build-fuzz"

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DRESIZER_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_all

run_target() {
  local name=$1 found="$build/findings/$1" fresh dict=()
  fresh=$(mktemp -d)
  mkdir -p "$found"
  [ -f "$top/fuzz/$name.dict" ] && dict=(-dict="$top/fuzz/$name.dict")
  # New entries go to the first folder: a scratch one, the committed corpus read only.
  if ! ASAN_OPTIONS=detect_leaks=1 "$build/bin/fuzz_$name" -max_total_time="$seconds" \
    -rss_limit_mb=2048 -timeout=1 -print_final_stats=1 -artifact_prefix="$found/" "${dict[@]}" \
    "$fresh" "$top/fuzz/corpus/$name" >"$found/log" 2>&1; then
    echo "fuzz_$name: FINDING (see $found/log)"
    tail -n 30 "$found/log"
    rm -rf "$fresh"
    return 1
  fi
  if [ "$seconds" -gt 60 ]; then
    "$build/bin/fuzz_$name" -merge=1 "$top/fuzz/corpus/$name" "$fresh" >>"$found/log" 2>&1
  fi
  rm -rf "$fresh"
  echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$found/log" |
    grep -o '[0-9]*$') runs in ${seconds}s, nothing found"
}
export -f run_target
export build top seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-2}" -I{} bash -c 'run_target {}'
