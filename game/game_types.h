// The game controller's own numbering: screen states, play modes, difficulties, the message
// and query codes other objects send it, and its read-only beach and character tables.
#pragma once

#include "game/api/gamemessages.h"
#include "rider/api/ridermessages.h"

#include <cstdint>

// A score added to a running total: held to the ends of an int rather than wrapping, however
// large the points a scoring file gives.
inline int32_t addScore(int32_t total, int32_t points) {
  const int64_t sum = int64_t{total} + points;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

// The State byte: which method Main runs this tick. Screens come in pairs, a "B4" set-up
// that runs for one tick and then the screen's own state.
enum ScreenState : uint8_t {
  ST_TITLE = 1,
  ST_B4TITLE = 4,
  ST_B4SHACK = 5,
  ST_SHACK = 6,
  ST_B4MAINMENU = 7,
  ST_MAINMENU = 8,
  ST_CATCHWAVE = 9,
  ST_PAUSE = 10,
  ST_B4PRACTICE = 16,
  ST_PRACTICE = 17,
  ST_B4ARCADE = 18,
  ST_ARCADE = 19,
  ST_B4CONTEST = 20,
  ST_CONTEST = 21,
  ST_B4P2VS = 22,
  ST_P2VS = 23,
  ST_TRICKLIST = 24,
  ST_B4LOADREPLAY = 25,
  ST_LOADREPLAY = 26,
  ST_B4SAVEREPLAY = 27,
  ST_SAVEREPLAY = 28,
  ST_B4SHOWHISCORE = 29,
  ST_SHOWHISCORE = 30,
  ST_B4ENTERHISCORE = 31,
  ST_ENTERHISCORE = 32,
  ST_B4WAVEEFFECT = 33,
  ST_WAVEEFFECT = 34,
  ST_B4CATCHWAVE = 35,
  ST_B4HEATSCREEN = 36,
  ST_HEATSCREEN = 37,
  ST_B4TORNSCREEN = 38,
  ST_TORNSCREEN = 39,
  ST_B4SCOREGIRLS = 40,
  ST_SCOREGIRLS = 41,
  ST_B4TROPHY = 42,
  ST_TROPHY = 43,
  ST_B4YOULOST = 44,
  ST_YOULOST = 45,
  ST_B4ARCADEENDMENU = 46,
  ST_ARCADEENDMENU = 47,
  ST_SPONSERSCREEN = 48,
  ST_B4ARCADEWELLDONE = 49,
  ST_ARCADEWELLDONE = 50,
};

// True in the states where the riders are on the wave or the catch-wave phase runs: the
// pause key and the song key work only there.
constexpr bool isPlayState(int state) {
  return state == ST_CATCHWAVE || state == ST_PRACTICE || state == ST_ARCADE ||
         state == ST_CONTEST || state == ST_P2VS;
}

// The game mode; it equals the mode's ride state, and its set-up state is one less.
enum PlayMode : uint8_t {
  PLAY_PRACTICE = 17,
  PLAY_ARCADE = 19,
  PLAY_CONTEST = 21,
  PLAY_2PVS = 23,
};

enum Difficulty : uint8_t { DIFF_KOOK = 0, DIFF_AMATEUR = 1, DIFF_PRO = 2 };

// The arrow key that names the way the wave breaks.
constexpr uint8_t kWaveLeft = 0x25;
constexpr uint8_t kWaveRight = 0x27;

// Messages the game controller sends to other objects.
constexpr int CMSG_HIDE = 2;       // the crest-particle scene object stops drawing

// Prototype numbers the controller spawns.
constexpr int TYPE_SPRAY = 3;
constexpr int TYPE_SCENE = 5;
constexpr int TYPE_BUBBLE = 20;

// Host font numbers of the front end's text, shadow, title and symbol fonts.
constexpr int kFontText = 6, kFontShadow = 4, kFontTitle = 5, kFontSymbols = 7;

// The engine's id of the one wave surface.
constexpr int WAVE_ID = 10000;

// Beach names by BeachIndex: the keys of WAVEDATA.VAL and the welcome clip's name.
inline constexpr char BeachName[8][30] = {"NORTH",  "KIRRA",  "GLAND", "MEXICO",
                                          "QTINE",  "TAHITI", "SHARK", "PIPE"};

// The rider prototype spawned for each CharacterIndex (index 11 repeats prototype 1).
inline constexpr uint8_t CharType[12] = {1, 11, 10, 12, 13, 14, 15, 7, 21, 22, 23, 1};
