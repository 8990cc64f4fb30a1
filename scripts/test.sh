#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test:
# headless tests directly, the OpenGL tests on a virtual display with software rendering.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVORLIX_SANITIZE=ON \
  -DVORLIX_WERROR=ON -DVORLIX_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@"

# Every fuzz target for a bounded time over its corpus (clang, its own build folder).
bash "$root/scripts/fuzz.sh" 10
