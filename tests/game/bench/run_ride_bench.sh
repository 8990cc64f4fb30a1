#!/bin/sh
# Times the ride ticks of a practice ride of the whole game: the logic pass and the draw pass
# (with the flip), in microseconds per tick.
#   run_ride_bench.sh <build folder> null   headless, on the engine's null renderer
#   run_ride_bench.sh <build folder> gl     in a window under a virtual display (xvfb-run,
#                                           xdotool), on the OpenGL renderer (software)
# The figures go to stdout; the run's folder is removed afterwards.
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../../.." && pwd)
mode=$2
game="$build/game"
bench="$build/tools/game_ride_bench/vorlix98"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
for f in "$game"/*; do
  case $(basename "$f") in
    CMakeFiles|Makefile|cmake_install.cmake|temp|*.txt|save.val|vorlix98) ;;
    *) ln -s "$f" "$run/$(basename "$f")" ;;
  esac
done
ln -s "$bench" "$run/vorlix98"
cd "$run"
# No entry or exit screens: the ride starts sooner.
sed -e 's/^ENTRY_SCR1 =.*/ENTRY_SCR1 = 0/' -e 's/^EXIT_SCR1 =.*/EXIT_SCR1 = 0/' \
  "$source/data/config/GAME.VAL" > GAME.VAL
if [ "$mode" = null ]; then
  # Practice from the main menu, Enter through the shack, 30 seconds of riding.
  {
    echo "@20 tap 0x28"; echo "@24 tap 0x28"; echo "@28 tap 0x0D"
    for t in 80 105 130 155 180; do echo "@$t tap 0x0D"; done
    echo "@1200 key 0x12 down"; echo "@1200 key 0x73 down"
  } > script.txt
  VORLIX_PLATFORM=headless VORLIX_SCRIPT=script.txt VORLIX_GAME_STATE_LOG=1 \
    timeout 300 ./vorlix98 > stdout.txt 2> stderr.txt
else
  cat > driver.sh <<'DRIVER'
./vorlix98 &
pid=$!
press() { xdotool keydown "$1"; sleep 0.25; xdotool keyup "$1"; sleep 0.6; }
entered() { grep -q "GAME state $1 " rdebug.txt 2>/dev/null; }
waitfor() { for i in $(seq 1 300); do entered "$1" && return 0; sleep 0.2; done; kill $pid; exit 3; }
waitfor 8
sleep 1
press Down; press Down; press Return
waitfor 6
for i in $(seq 1 15); do entered 17 && break; press Return; done
waitfor 17
sleep 30
xdotool keydown alt keydown F4; sleep 0.3; xdotool keyup F4 keyup alt
wait $pid
DRIVER
  env -u VORLIX_PLATFORM LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy VORLIX_GAME_STATE_LOG=1 \
    timeout 300 xvfb-run -a -s '-screen 0 1024x768x24' sh driver.sh > stdout.txt 2> stderr.txt
fi
echo "renderer: $mode"
cat ridebench.txt
