#!/usr/bin/env bash
# Installs what is missing, builds the game into build/game and starts it in a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" "$root"/scripts/packages/base.txt
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_TESTS=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)"
cd "$root/build/game"
exec ./vorlix98 "$@"
