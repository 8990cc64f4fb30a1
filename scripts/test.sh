#!/usr/bin/env bash
# Installs what is missing, then builds everything twice and runs every test in each build:
# an optimised build (where the longest playthroughs, which the sanitizer build skips, run
# too) and a build with the address and undefined-behaviour sanitizers. Headless tests run
# directly, the OpenGL tests on a virtual display with software rendering. Last, every fuzz
# target runs for a bounded time over its corpus. Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# suite <build folder> <cmake options...>: configures, builds and runs every test there.
suite() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" -DVORLIX_WERROR=ON -DVORLIX_TESTS=ON "$@" >/dev/null
  cmake --build "$build" -j "$(nproc)"
  (cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure -j "$(nproc)" --timeout 300 "${ctest_args[@]}")
}
ctest_args=("$@")

suite "$root/build-check" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_SANITIZE=OFF
suite "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DVORLIX_SANITIZE=ON

# Every fuzz target for a bounded time over its corpus (clang, its own build folder).
bash "$root/scripts/fuzz.sh" 10
