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

// The shots of one run: flip number and picture name.
using Shots = std::vector<std::pair<int, std::string>>;

struct Outcome {
  bool ran = false;      // the program ended by itself with exit code 0
  std::string why;       // else what went wrong
  std::map<std::string, Picture> pictures;  // every shot that was written
};

// Runs the game of `game` in a window of its own virtual display (xvfb-run) with `script`,
// writing `shots`; the entry screens are switched off so that flips follow the game's ticks.
// Each picture is also kept, under its name, in the build's tour folder.
Outcome run(const e2e::GameFolder& game, const std::string& script, const Shots& shots);

// Script lines: a tap at a tick, and a press of `holdMs` at a time in milliseconds (the
// host's options screens, where the tick counter stands still).
std::string tapAt(int tick, int vk);
std::string pressAt(int ms, int vk, int holdMs = 150);

}  // namespace tour
