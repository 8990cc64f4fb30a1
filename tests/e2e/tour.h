// The screenshot tour's runs: the built game in a window on a display of its own, an input
// script, page flips written as pictures, and pixel probes over those pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/harness.h"

namespace tour {

// A decoded picture, three bytes a pixel, rows top to bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* at(int x, int y) const { return &rgb[3 * (static_cast<size_t>(y) * width + x)]; }
  // Pixels of the rectangle [x0, x1) x [y0, y1) for which `is` holds.
  int count(int x0, int y0, int x1, int y1, const std::function<bool(const uint8_t*)>& is) const;
  // Different colours over a grid of probes 16 pixels apart: a cleared screen has one.
  int colours() const;
};

// Colour classes the screens use.
bool yellow(const uint8_t* p);  // a menu's highlighted row
bool white(const uint8_t* p);   // menu rows, titles, stat bars
bool green(const uint8_t* p);

// One picture of a run: when it is taken (VORLIX_SCREENSHOT's "<flip>" or "t<tick>"), its
// file name, and for a picture timed by tick the game state that tick must be in (-1: any).
struct Shot {
  std::string when;
  std::string name;
  int state = -1;
};
using Shots = std::vector<Shot>;

// A picture of the first flip once the frame counter has reached `tick`: it follows the
// game's ticks (and the script's keys) however many frames a slow machine leaves undrawn.
Shot atTick(int tick, const std::string& name, int state);
// A picture of the first flip once the clock of the script has reached `ms`: for the host's
// own screens, inside which the frame counter stands still.
Shot atMillis(int ms, const std::string& name);

struct Outcome {
  bool ran = false;      // the program ended by itself with exit code 0
  std::string why;       // else what went wrong
  std::map<std::string, Picture> pictures;  // every shot that was written
  std::vector<std::pair<int, int>> states;  // the game's states and the ticks they began
};

// The game state in force at `tick`: the last one begun at or before it; -1 before the first.
int stateAt(const std::vector<std::pair<int, int>>& states, int tick);

// Runs the game of `game` in a window of its own virtual display (xvfb-run) with `script`,
// writing `shots`, with the game's state log on; the entry screens are switched off, so the
// main menu comes up at once.
// Each picture is also kept, under its name, in the build's tour folder.
Outcome run(const e2e::GameFolder& game, const std::string& script, const Shots& shots);

// Script lines: a tap at a tick, and a press of `holdMs` at a time in milliseconds (the
// host's options screens, where the tick counter stands still).
std::string tapAt(int tick, int vk);
std::string pressAt(int ms, int vk, int holdMs = 150);

}  // namespace tour
