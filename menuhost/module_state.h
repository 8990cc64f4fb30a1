// The front end's one instance of state, kept in static storage for the library's lifetime.
#pragma once

#include <cstdint>

#include "menuhost/api/menuhost.h"
#include "menuhost/language_text.h"
#include "menuhost/save_data.h"
#include "menuhost/scoring_state.h"
#include "menuhost/shack_state.h"
#include "menuhost/status_state.h"
#include "menuhost/tour_state.h"

namespace menuhost {

// The six controls of a player, in the order the game controller feeds them.
enum Control : int { kLeft, kRight, kUp, kDown, kFire0, kFire1, kControlCount };

// What the front end keeps of each player.
struct SelectPlayer {
  uint8_t Stage;              // shack stage: 0 difficulty, 1 rider, 2 board, 3 beach
  float Pitch, Yaw;           // shack camera's view angles (radians)
  float TargetPitch, TargetYaw;
  uint8_t Pressed[kControlCount];  // 1 when the control was pressed this frame
  uint8_t Held[kControlCount];     // 1 from a press until the control is released
  int32_t RiderSlot, BoardSlot;    // positions in the rider line-up and board rack
  float Zoom, TargetZoom;          // shack camera zoom and the zoom it eases toward
  float InfoFade;                  // fade-in of the information panel, 0 to 1
  uint8_t Arrived;                 // the shack camera has settled on its target
  float TourScore, Score;          // scoring
  float WaveScores[10];
  int32_t StatusValue;
  uint8_t DropKnee;
};

// The rows of the main, options and end-of-round menus share cursor and count.
struct MenuState {
  int32_t MenuCursor = 0;
  int32_t MenuCount = 6;
  uint8_t OptionsOpen = 0;      // the options sub-menu shows in place of the main menu
  int32_t PauseEntries[5] = {};  // pause rows as entry ids
  int32_t PauseCount = 0;
  int32_t PauseCursor = 0;
};

// The shack's choices that the menus reset or steer.
struct ShackChoices {
  int32_t Difficulty = 0;
  int32_t Beach = 0;
  uint8_t Ready[2] = {};        // two-player versus: the player waits at the beach stage
  uint8_t ResumeAtRider = 0;    // the next shack visit starts at the rider stage
  int32_t PlayerCount = 1;      // 2 in two-player versus, else 1
};

constexpr int kUiSoundRingSize = 10;
constexpr int kIdleFrames = 900;  // 30 seconds of logic frames

struct ModuleState {
  int32_t ScreenWidth = 0, ScreenHeight = 0;
  int32_t FontText = 0, FontShadow = 0, FontTitle = 0, FontSymbols = 0;
  int32_t DriverId = 0;
  int32_t Volume = 0;
  int32_t UiSoundRing[kUiSoundRingSize] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t UiSoundNext = 0;
  int32_t VoiceSlot = -1;
  int32_t GameMode = 0;      // a `GameMode`; 0 while the main menu runs
  int32_t ScreenResult = 0;  // a `MenuResult`; 0 while the screen runs
  int32_t ScreenId = 0;      // which screen's logic ran last (1 main, 3 pause, 8 options...)
  int32_t IdleCounter = kIdleFrames;
  uint32_t RandomState = 1;  // the pseudo-random generator, seeded by the catch-wave phase
  Unlocks Unlocked;
  SelectPlayer Players[2] = {};
  LanguageText Text;
  MenuState Menu;
  ShackChoices Shack;
  ScoringState Score;
  TourState Tour;
  StatusState Status;
  ShackState ShackVisit;  // the select shack's stages, objects and drawing
  // The running catch-wave phase's record, from `CW_Init` to `CW_Done`; null otherwise.
  const CatchWaveParams* CatchWave = nullptr;
};

// The instance.
ModuleState& state();

}  // namespace menuhost
