#!/usr/bin/env bash
# Builds the Windows product into build/windows: the static dependencies (once per
# machine, see build-windows-deps.sh), resizer.exe, resizer-cli.exe, tarvello-ext.dll
# and the installer. Further arguments go to CMake's configure step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" windows
"$top/scripts/build-windows-deps.sh"
deps=$("$top/scripts/build-windows-deps.sh" --prefix)
cmake -S "$top" -B "$top/build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/shellext/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$deps" "$@"
cmake --build "$top/build/windows" -j "$(nproc)"
