#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/install-deps.sh" test

cmake -S "$top" -B "$top/build" -G Ninja -DBUILD_TESTING=ON
cmake --build "$top/build" -j "$jobs"
ctest --test-dir "$top/build" --output-on-failure --no-tests=error -j "$jobs"
"$top/scripts/test-sanitized.sh"
"$top/scripts/fuzz.sh" # every fuzz target for 20 s from its corpus (clang, ASan, UBSan)

# The Explorer extension: cross-built with mingw-w64, tested under Wine in a prefix of its own.
ext="$top/build/shellext"
cmake -S "$top/shellext" -B "$ext" -G Ninja -DBUILD_TESTING=ON \
  -DCMAKE_TOOLCHAIN_FILE="$top/shellext/cmake/mingw-w64-x86_64.cmake"
cmake --build "$ext" -j "$jobs"
# The build made the tests' Wine prefix (see shellext/CMakeLists.txt).
# The tests share the prefix's registry, so they run one at a time; some show windows.
xvfb-run -a ctest --test-dir "$ext" --output-on-failure --no-tests=error

# The Windows programs and their installer, under Wine: only where the static
# dependencies are built, since they take an hour the first time.
# CI on Debian 12 builds the cache first (.ci/run) and asks for these tests: a missing
# cache is a failure there, not a skip.
if ! "$top/scripts/build-windows-deps.sh" --prefix >/dev/null; then
  if [[ ${PEXURA_WINDOWS_TESTS:-} == required ]]; then
    echo "Windows tests cannot run: the Windows dependency cache built for them was not found." >&2
    exit 1
  fi
  echo "Windows tests skipped: the Windows dependency cache is not built."
  echo "Build it once on a Debian 12 host with scripts/build-windows-deps.sh (about an hour),"
  echo "then run this again."
  exit 0
fi
"$top/scripts/build-windows.sh" -DBUILD_TESTING=ON -DRESIZER_NATIVE_BIN="$top/build/bin"
xvfb-run -a -s '-screen 0 1280x1024x24' ctest --test-dir "$top/build/windows" --output-on-failure --no-tests=error
