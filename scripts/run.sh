#!/usr/bin/env bash
# Installs what is missing, builds resizer and starts it with the photos given.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
cmake -S "$top" -B "$top/build" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build" --target resizer
exec "$top/build/bin/resizer" "$@"
