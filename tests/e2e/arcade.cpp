// The arcade playthroughs' shared pieces.
#include "tests/e2e/arcade.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace {

// Binary mode keeps the line ends as shipped. A missing file throws, so the test stops before the
// game is run.
std::string shipped(const std::string& path) {
  std::ifstream in(std::string(E2E_SOURCE_DIR) + "/data/" + path, std::ios::binary);
  if (!in) throw std::runtime_error("no shipped data/" + path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void shortArcadeWaves(const GameFolder& game, int seconds) {
  for (int beach = 1; beach <= 8; ++beach) {
    char name[32];
    std::snprintf(name, sizeof name, "arcade_%02d.val", beach);
    std::string values = shipped(std::string("beaches/") + name);
    // The leading line feed ties the match to the start of a line. The replacement begins one
    // character after it and stops before the next line feed, so both line ends survive.
    const size_t at = values.find("\nARCADE_SECS = ");
    if (at == std::string::npos) throw std::runtime_error(std::string("no wave length in ") + name);
    const size_t end = values.find('\n', at + 1);
    values.replace(at + 1, end - at - 1, "ARCADE_SECS = " + std::to_string(seconds));
    game.write(name, values);
  }
}

void richerTricks(const GameFolder& game, int factor) {
  // A row: keyword, prone judging, prone points, drop-knee judging, drop-knee points.
  std::istringstream in(shipped("frontend/score.val"));
  std::string out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    std::string trick, proneJudging, dropKneeJudging;
    int pronePoints = 0, dropKneePoints = 0;
    // Comments and rows that do not read as five fields pass through unchanged. A rebuilt row has
    // single blanks and loses whatever followed the fifth field.
    if (line.rfind("//", 0) != 0 &&
        (row >> trick >> proneJudging >> pronePoints >> dropKneeJudging >> dropKneePoints))
      line = trick + " " + proneJudging + " " + std::to_string(pronePoints * factor) + " " +
             dropKneeJudging + " " + std::to_string(dropKneePoints * factor);
    out += line + "\n";
  }
  game.write("score.val", out);
}

std::string intoTheArcadeRide() {
  std::string script = taps(20, {kDown, kEnter});
  for (int t = 80; t <= 255; t += 25) script += taps(t, {kEnter});
  return script;
}

std::string spins(int from, int to) {
  std::string script;
  // Keys are held 25 ticks and a spin starts every 31, leaving 6 ticks with nothing held. A spin
  // that could not be released by `to` is left out: from 326 to 499 gives five, the last from 450
  // to 475.
  for (int t = from, k = 0; t + 25 <= to; t += 31, ++k) {
    const int key = k % 2 == 0 ? kLeft : kRight;
    for (int vk : {kCtrl, key})
      script += "@" + std::to_string(t) + " key " + std::to_string(vk) + " down\n";
    for (int vk : {kCtrl, key})
      script += "@" + std::to_string(t + 25) + " key " + std::to_string(vk) + " up\n";
  }
  return script;
}

void installMenuProbe(const GameFolder& game) {
  game.install(E2E_MENU_PROBE, "menuprobe.so");
  std::string list = shipped("config/objects.lst");
  // The entry has to match to the blank. Only its text is replaced, so the probe takes the
  // bubble's place and number in the list.
  const size_t at = list.find("\n20 , bubble.dll");
  if (at == std::string::npos) throw std::runtime_error("no bubble in the object list");
  list.replace(at + 1, list.find('\n', at + 1) - at - 1, "20 , menuprobe.dll , 3");
  game.write("objects.lst", list);
}

}  // namespace e2e
