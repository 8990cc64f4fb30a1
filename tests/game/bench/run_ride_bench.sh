#!/bin/sh
# Times the ride ticks of the whole game: the logic pass and the draw pass (with the flip),
# in microseconds per tick.
#   run_ride_bench.sh <build folder> <renderer> [<mode> [<detail>]]
#     renderer  null  headless, on the engine's null renderer
#               gl    in a window under a virtual display (xvfb-run), on the OpenGL renderer
#                     (software Mesa)
#     mode      practice  one rider, 30 seconds of riding (the default)
#               versus    two players on an arcade beach, both steering and pressing fire,
#                         60 seconds of riding
#     detail    0 low, 1 medium, 2 high (the default, as the game ships): the first value of
#               vorlix.cfg
# Both renderers are driven by the same input script (VORLIX_SCRIPT), its keys timed by the
# frame counter; in a window the ticks follow the real clock, 30 a second. The figures go to
# stdout; the run's folder is removed afterwards.
set -eu
usage() { echo "usage: $0 <build folder> null|gl [practice|versus [0|1|2]]" >&2; exit 2; }
[ $# -ge 2 ] || usage
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../../.." && pwd)
renderer=$2
mode=${3:-practice}
detail=${4:-2}
case $renderer in null|gl) ;; *) usage ;; esac
case $mode in practice|versus) ;; *) usage ;; esac
case $detail in 0|1|2) ;; *) usage ;; esac
game="$build/game"
bench="$build/tools/game_ride_bench/vorlix98"
[ -x "$bench" ] || { echo "$bench is missing: build the target game_ride_bench" >&2; exit 2; }
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
for f in "$game"/*; do
  case $(basename "$f") in
    CMakeFiles|Makefile|cmake_install.cmake|temp|*.txt|save.val|vorlix.cfg|vorlix98) ;;
    *) ln -s "$f" "$run/$(basename "$f")" ;;
  esac
done
ln -s "$bench" "$run/vorlix98"
cd "$run"
# No entry or exit screens: the ride starts sooner.
sed -e 's/^ENTRY_SCR1 =.*/ENTRY_SCR1 = 0/' -e 's/^EXIT_SCR1 =.*/EXIT_SCR1 = 0/' \
  "$source/data/config/GAME.VAL" > GAME.VAL
# The shipped options and keys, at the detail level asked for (the third line).
sed -e "3s/.*/$detail/" "$source/data/config/vorlix.cfg" > vorlix.cfg

tap() { echo "@$1 tap $2"; }
# Held from tick $1 to tick $2.
hold() { echo "@$1 key $3 down"; echo "@$2 key $3 up"; }
# Ends the run with Alt+F4 at tick $1.
quit() { echo "@$1 key 0x12 down"; echo "@$1 key 0x73 down"; }

if [ "$mode" = practice ]; then
  # Practice from the main menu (its third row), Enter through the shack. In a window the
  # shack's stages also wait for their spoken prompts, on the real clock: the presses go on
  # past the stages they need, and those that fall into the ride are fire presses.
  {
    tap 20 0x28; tap 24 0x28; tap 28 0x0D
    for t in 80 105 130 155 180 205 230; do tap $t 0x0D; done
    quit 1200
  } > script.txt
else
  # Two players (the main menu's fourth row); each shack stage is confirmed by player 1
  # (Enter) and player 2 (F), with presses to spare as in practice. Then both ride: a cycle
  # of two seconds in which each steers one way and the other, leans, and presses both fire
  # keys.
  {
    tap 20 0x28; tap 24 0x28; tap 28 0x28; tap 32 0x0D
    t=80
    while [ $t -le 380 ]; do tap $t 0x0D; tap $((t + 10)) 0x46; t=$((t + 25)); done
    c=300
    while [ $c -lt 2100 ]; do
      hold $c $((c + 20)) 0x25; tap $((c + 22)) 0x11; hold $((c + 30)) $((c + 50)) 0x27
      tap $((c + 52)) 0x10; hold $((c + 54)) $((c + 58)) 0x26
      hold $((c + 10)) $((c + 30)) 0x44; tap $((c + 32)) 0x46; hold $((c + 40)) $((c + 58)) 0x41
      tap $((c + 5)) 0x47; hold $((c + 34)) $((c + 38)) 0x53
      c=$((c + 60))
    done
    quit 2100
  } > script.txt
fi

status=0
if [ "$renderer" = null ]; then
  VORLIX_PLATFORM=headless VORLIX_SCRIPT=script.txt VORLIX_GAME_STATE_LOG=1 \
    timeout 300 ./vorlix98 > stdout.txt 2> stderr.txt || status=$?
else
  env -u VORLIX_PLATFORM LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy VORLIX_SCRIPT=script.txt \
    VORLIX_GAME_STATE_LOG=1 timeout 300 xvfb-run -a -s '-screen 0 1024x768x24' ./vorlix98 \
    > stdout.txt 2> stderr.txt || status=$?
fi
if [ $status -ne 0 ] || [ ! -f ridebench.txt ]; then
  echo "the run failed (exit status $status); the end of its stderr:" >&2
  tail -n 20 stderr.txt >&2
  exit 1
fi
# The screen states the controller went through, as "state@tick": the ride must be among them.
states=$(sed -n 's/^GAME state \([0-9]*\) tick \([0-9]*\).*/\1@\2/p' rdebug.txt | tr '\n' ' ')
echo "renderer: $renderer, mode: $mode, detail: $detail"
echo "states: $states"
cat ridebench.txt
