// The game controller's tick: the player-1 pad, the F3 and F4 keys, the pause key and the
// state table that picks the screen's method.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "game/game.h"

namespace {

using StateMethod = void (GAME::*)();

// The method Main runs for each state; the states without one run nothing.
constexpr StateMethod kStateMethods[] = {
    nullptr,                   // 0
    &GAME::Title,              // 1
    nullptr, nullptr,          // 2, 3
    &GAME::B4Title,            // 4
    &GAME::B4Shack,            // 5
    &GAME::Shack,              // 6
    &GAME::B4MainMenu,         // 7
    &GAME::MainMenu,           // 8
    &GAME::CatchWave,          // 9
    &GAME::PauseScreen,        // 10
    nullptr, nullptr, nullptr, nullptr, nullptr,  // 11 to 15
    &GAME::B4Practice,         // 16
    &GAME::Practice,           // 17
    &GAME::B4Arcade,           // 18
    &GAME::Arcade,             // 19
    &GAME::B4Contest,          // 20
    &GAME::Contest,            // 21
    &GAME::B4P2Vs,             // 22
    &GAME::P2Vs,               // 23
    &GAME::ShowTrickList,      // 24
    &GAME::B4LoadReplay,       // 25
    &GAME::LoadReplay,         // 26
    &GAME::B4SaveReplay,       // 27
    &GAME::SaveReplay,         // 28
    &GAME::B4ShowHiScore,      // 29
    &GAME::ShowHiScore,        // 30
    &GAME::B4EnterHiScore,     // 31
    &GAME::EnterHiScore,       // 32
    &GAME::B4WaveEffect,       // 33
    &GAME::WaveEffect,         // 34
    &GAME::B4CatchWave,        // 35
    &GAME::B4HeatScreen,       // 36
    &GAME::HeatScreen,         // 37
    &GAME::B4TornScreen,       // 38
    &GAME::TornScreen,         // 39
    &GAME::B4ScoreGirls,       // 40
    &GAME::ScoreGirls,         // 41
    &GAME::B4Trophy,           // 42
    &GAME::Trophy,             // 43
    &GAME::B4YouLost,          // 44
    &GAME::YouLost,            // 45
    &GAME::B4ArcadeEndMenu,    // 46
    &GAME::ArcadeEndMenu,      // 47
    &GAME::SponserScreen,      // 48
    &GAME::B4ArcadeWellDone,   // 49
    &GAME::ArcadeWellDone,     // 50
};
static_assert(std::size(kStateMethods) == 51);

constexpr int kKeyEsc = 27;
constexpr uint8_t kKeySpeech = 0x73;  // F4
constexpr uint8_t kKeySong = 0x72;    // F3
constexpr int kSongTicks = 5400;      // a surf song plays three minutes before the next

bool keyDown(int vk) { return HostCalls->vKey(vk) != 0; }

// With VORLIX_GAME_STATE_LOG set, each state the controller enters is written to the debug
// log when its first tick runs, so a scripted run can be read back as a state sequence; a
// ride that is left writes both players' scores first, so a run and its replay can be
// compared.
void logStateChange(GAME& game, int state) {
  static const bool enabled = std::getenv("VORLIX_GAME_STATE_LOG") != nullptr;
  static int logged = -1;
  if (!enabled || state == logged) return;
  if (isPlayState(logged))
    HostCalls->vDOUT("GAME score %.2f %.2f tick %d",
                     static_cast<double>(game.Menu.SQ_SCORE_GetScore(0)),
                     static_cast<double>(game.Menu.SQ_SCORE_GetScore(1)), HostGlobals->FrameCount);
  logged = state;
  HostCalls->vDOUT("GAME state %d tick %d", state, HostGlobals->FrameCount);
}

}  // namespace

void GAME::Main() {
  VTRACE("GAME::Main");
  logStateChange(*this, State);
  UpdateControls();
  if (keyDown(kKeyEsc) && isPlayState(State)) {
    SavedState = State;
    State = ST_PAUSE;
    PauseSlide = 5.0f;
    Vx.VX_PushBkg();
    Menu.SQ_PAUSE_Init();
    return;
  }
  if (State >= std::size(kStateMethods)) return;
  if (const StateMethod method = kStateMethods[State]) (this->*method)();
}

void GAME::UpdateControls() {
  VTRACE("GAME::UpdateControls");
  _calls& h = *HostCalls;
  PadState[0] = h.vJoyLeft(1);
  PadState[1] = h.vJoyRight(1);
  PadState[2] = h.vJoyUp(1);
  PadState[3] = h.vJoyDown(1);
  PadState[4] = h.vJoyFire(1, 0);
  PadState[5] = h.vJoyFire(1, 0);  // read twice: the catch-wave ranking shows while it is set
  PadState[6] = h.vJoyFire(1, 1);
  PadState[7] = h.vJoyFire(1, 3);

  // One latch serves both keys: a held key acts once, and the other key takes the latch over.
  if (KeyLatch == kKeySpeech) {
    if (!keyDown(kKeySpeech)) KeyLatch = 0;
  } else if (keyDown(kKeySpeech)) {
    if (SpeechOn) {
      SpeechOn = 0;
      Menu.SQ_STATUS_GameMessage("SPEECH OFF");
      h.vStopSFX(CurrentVoice);
    } else {
      SpeechOn = 1;
      Menu.SQ_STATUS_GameMessage("SPEECH ON");
    }
    KeyLatch = kKeySpeech;
  }

  if (KeyLatch == kKeySong) {
    if (!keyDown(kKeySong)) KeyLatch = 0;
  } else if (keyDown(kKeySong)) {
    KeyLatch = kKeySong;
    if (isPlayState(State)) {
      char song[32];
      std::snprintf(song, sizeof song, "surf_%02d.wav", h.vRandom(15) + 1);
      PlayASong(song);
      NextSongFrame = HostGlobals->FrameCount + kSongTicks;
    }
  }
}

void GAME::Game() {
  VTRACE("GAME::Game");
  rideSteps();
}

void GAME::rideSteps() {
  HandleCameraSwitching();
  CheckandAnimateWaveData();
  CameraFollowRider();
  ScrollWaveTexture();
  AddWaveSpray();
  HandleTimer();
  Check4DemoExit();
}

void GAME::Check4DemoExit() { VTRACE("GAME::Check4DemoExit"); }
