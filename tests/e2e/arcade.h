// The arcade playthroughs' shared pieces: a game folder whose beaches have short waves and
// whose trick table pays more, and the script of a ride that wins the first beach.
#pragma once

#include <string>

#include "tests/e2e/harness.h"

namespace e2e {

// Screen states of the arcade run and the screens around it.
constexpr int kB4Arcade = 18, kArcadeRide = 19, kSponsor = 48, kB4WellDone = 49, kWellDone = 50;
constexpr int kB4EndMenu = 46, kEndMenu = 47, kB4SaveReplay = 27, kSaveReplay = 28;
constexpr int kB4LoadReplay = 25, kLoadReplay = 26, kB4GameOver = 44, kGameOver = 45;
constexpr int kB4EnterHiScore = 31, kEnterHiScore = 32, kB4ShowHiScore = 29, kShowHiScore = 30;

// Player 1's fire keys: Ctrl is button 0, Shift button 1.
constexpr int kCtrl = 0x11;

// Every arcade beach of the folder with a wave of `seconds` (the shipped files, loose, with
// that one value changed).
void shortArcadeWaves(const GameFolder& game, int seconds);

// The shipped trick table with every trick paying `factor` times its points, so that a few
// seconds of tricks meet the first beach's quota of 300.
void richerTricks(const GameFolder& game, int factor);

// The arcade row of the main menu and Enter through the shack: the ride starts at tick
// kArcadeRideTick.
constexpr int kArcadeRideTick = 319;
std::string intoTheArcadeRide();
// Spins, a forward and a backward one in turn, from `from` to `to`: Ctrl with a direction
// key, held 25 ticks each.
std::string spins(int from, int to);

// The object list of the game with the menu probe of the game's tests in place of the
// bubble: the probe's GAMEPROBE_* variables then look into the running game.
void installMenuProbe(const GameFolder& game);

}  // namespace e2e
