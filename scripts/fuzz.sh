#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each for a
# bounded time over a copy of its corpus (the checked-in seeds stay as they are). A crash
# leaves its input in build-fuzz/findings/<target>/ and fails the script.
#   scripts/fuzz.sh [seconds per target, default 20] [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${1:-20}
shift || true

# name:corpus folder, one line each.
entries="
bank:tests/host_files/fuzz/corpus_bank
values:tests/host_config/fuzz/corpus_values
objects:tests/fuzz/corpus/objects
anim:tests/fuzz/corpus/anim
anim_host:tests/fuzz/corpus/anim_host
level:tests/fuzz/corpus/level
cfg:tests/fuzz/corpus/cfg
ini:tests/fuzz/corpus/ini
save:tests/fuzz/corpus/save
text:tests/fuzz/corpus/text
replay:tests/game/fuzz/corpus_replay
hiscore:tests/game/fuzz/corpus_hiscore
arcade:tests/fuzz/corpus/arcade
frontend:tests/fuzz/corpus/frontend
script:tests/fuzz/corpus/script
model:tests/fuzz/corpus/model
vat:tests/fuzz/corpus/vat
mad:tests/fuzz/corpus/mad
font:tests/fuzz/corpus/font
image:tests/fuzz/corpus/image
wav:tests/fuzz/corpus/wav
wave:tests/fuzz/corpus/wave
"
wanted=("$@")
selected=()
for entry in $entries; do
  name=${entry%%:*}
  if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then
    selected+=("$entry")
  fi
done

# Every object file is instrumented for coverage, so the fuzzer sees inside the readers.
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
targets=()
for entry in "${selected[@]}"; do targets+=("fuzz_${entry%%:*}"); done
# Keep going past a target that does not build: the others still run, the script fails.
cmake --build "$build" -j 8 --target "${targets[@]}" -- -k || true

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
for entry in "${selected[@]}"; do
  name=${entry%%:*}
  seeds="$root/${entry#*:}"
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  program=$(find "$build/tests" -type f -name "fuzz_$name" -perm -u+x | head -n 1)
  if [ -z "$program" ]; then
    echo "fuzz_$name FAILED: it did not build" >&2
    failed=1
    continue
  fi
  echo "== fuzz_$name: $seconds s over $seeds"
  if ! (cd "$findings" && "$program" -max_total_time="$seconds" -max_len=65536 \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "$work" "$seeds"); then
    echo "fuzz_$name FAILED: inputs in $findings" >&2
    failed=1
  fi
done
exit $failed
