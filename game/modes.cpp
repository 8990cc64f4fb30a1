// The four game modes: each set-up spawns and arms the riders and builds the beach, each
// ride frame hands the riders their controls and runs the ride steps.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/arcade_list.h"
#include "game/commentary.h"
#include "game/game.h"
#include "game/game_types.h"

namespace {

constexpr int kSongTicks = 5400;     // a surf song plays three minutes before the next
constexpr int kBrokenBoard = 99;     // damage above this breaks the board
constexpr float kBumpReach = 10.0f;  // two riders closer than this on every axis touch
constexpr int kFirstSecondTicks = 60;  // the first second of a run, as after Init

void tell(void* rider, int msg, int a = 0, int b = 0) {
  if (rider) asObject(rider)->SendInfo(msg, a, b, 0);
}

// Every run starts from the same wave, clock and random row, so that a replay of the run,
// fed the same controls, sees the same ride: nothing is left from the process's history.
void restartRun() {
  HostCalls->vRandomize(2, 0);
  std::fill(std::begin(WaveTable), std::end(WaveTable), 0.5f);
  std::fill(std::begin(WonkHistory), std::end(WonkHistory), 0.5f);
  std::fill(std::begin(ColumnScale), std::end(ColumnScale), 0.0f);
  WaveWonk = WonkPhase = LastLeadY = 0.0f;
}

}  // namespace

// --- arming the riders ---

void GAME::spawnRider(int p) {
  const int character = Character[p] < std::size(CharType) ? Character[p] : 0;
  Riders[p] = HostCalls->vSpawnObject(CharType[character], 0, 0, 0, nullptr);
}

void GAME::loadBoard(int p) { tell(Riders[p], RMSG_LOADBOARD, 1, Board[p] + p); }

void GAME::loadTuning(int p, const char* beachFile) {
  HostCalls->vInitVALFile(beachFile);
  tell(Riders[p], RMSG_LOADTUNING);
  HostCalls->vInitVALFile("GAME.VAL");
}

void GAME::placeRider(int p) {
  tell(Riders[p], RMSG_RESET, 1);
  tell(Riders[p], RMSG_DIRECTION, WaveDirection == kWaveLeft ? 1 : 2);
}

void GAME::sendStats(int p, bool mayReplay) {
  _globals& g = *HostGlobals;
  ::PlayerStats& s = PlayerStats[p];
  if (!(mayReplay && VcrMode == 1)) {
    const MenuTable& m = Menu;
    s.Flexibility = static_cast<int8_t>(m.SQ_PLAYER_GetFlexibility(p));
    s.Durability = static_cast<int8_t>(m.SQ_BOARD_GetDurability(p));
    const int boardSpeed = m.SQ_BOARD_GetSpeed(p);
    const int riderSpeed = m.SQ_PLAYER_GetSpeed(p);
    s.SpeedFactor = static_cast<float>(boardSpeed + riderSpeed) * 0.05f;
    const int handling = m.SQ_BOARD_GetHandling(p);
    s.Handling = static_cast<int8_t>(handling + m.SQ_PLAYER_GetBalance(p));
    s.Fear = static_cast<int8_t>(m.SQ_PLAYER_GetFear(p));
    s.Strength = static_cast<int8_t>(m.SQ_PLAYER_GetStrength(p));
    s.Endurance = static_cast<float>(HostCalls->vI2F(m.SQ_PLAYER_GetEndurance(p)));
    RiderSpeed[p] = s.SpeedFactor;
    RiderStrength[p] = static_cast<float>(s.Strength);
  }
  putStatsInMailbox(s, g);
  tell(Riders[p], RMSG_STATS);
}

void GAME::surfSong() {
  _calls& h = *HostCalls;
  const int frame = HostGlobals->FrameCount;
  if (NextSongFrame >= frame) return;
  char song[32];
  std::snprintf(song, sizeof song, "surf_%02d.wav", h.vRandom(15) + 1);
  PlayASong(song);
  NextSongFrame = frame + kSongTicks;
}

void GAME::welcomeCue() {
  if (SpeechOn && CueFrame == static_cast<uint32_t>(HostGlobals->FrameCount)) {
    HostCalls->vPlaySFX(WelcomeClip, 22050, 0, 0, 0, 0);
    CurrentVoice = WelcomeClip;
  }
}

bool GAME::replayStep() {
  if (VcrMode == 1) return VCRPlay() != 0;
  if (VcrMode == 2) VCRRecord();
  return false;
}

void GAME::riderStatus(int p, int& damage, int& energy) {
  _globals& g = *HostGlobals;
  g.InfoResult = 0;
  tell(Riders[p], RMSG_ENERGYPCT);
  energy = g.InfoResult;
  g.InfoResult = 0;
  tell(Riders[p], RMSG_QUERY, RQ_DAMAGE);
  damage = g.InfoResult;
}

// --- the modes ---

void GAME::B4Practice() {
  VTRACE("GAME::B4Practice");
  char beachFile[32];
  std::snprintf(beachFile, sizeof beachFile, "arcade_%02d.val", Beach + 1);
  spawnRider(0);
  loadBoard(0);
  tell(Riders[0], RMSG_UNFREEZE);
  sendStats(0, false);  // practice has no replay path
  SetupWave(beachFile);
  loadTuning(0, beachFile);
  placeRider(0);
  tell(Riders[0], RMSG_CONTROLSET, 1);
  State = ST_PRACTICE;
  TickCount = kFirstSecondTicks;
  restartRun();
}

void GAME::Practice() {
  VTRACE("GAME::Practice");
  Vx.VX_WaveSmooth(1.0f);
  Menu.Menuhost_ResetScores(0.0f);  // practice keeps no score
  if (replayStep()) return;
  rideSteps();
  int damage = 0, energy = 0;
  riderStatus(0, damage, energy);
  Menu.SQ_STATUS_Main(damage, energy, 0, 0);
}

void GAME::B4Arcade() {
  VTRACE("GAME::B4Arcade");
  _calls& h = *HostCalls;
  if (!Riders[0]) spawnRider(0);  // a retry keeps its rider
  loadBoard(0);
  tell(Riders[0], RMSG_CONTROLSET, 1);
  tell(Riders[0], RMSG_UNFREEZE);
  sendStats(0, true);
  Beach = static_cast<int8_t>(Stage - 1);
  char beachFile[32];
  std::snprintf(beachFile, sizeof beachFile, "arcade_%02d.val", Stage);
  SetupWave(beachFile);
  loadTuning(0, beachFile);
  Menu.Menuhost_ResetScores(static_cast<float>(-ArcadeQuota));
  // Every ride, a retry and a watched replay too, starts as a contest wave does: no trick
  // in the repeat window and the prone stance, so a replay pays its tricks as its ride did.
  Menu.SQ_NextWave();
  placeRider(0);
  ReadArcadeData();
  TickCount = kFirstSecondTicks;
  restartRun();
  HostGlobals->GameState = GS_RUN;
  surfSong();
  char picture[32];
  std::snprintf(picture, sizeof picture, "LOAD_%02d.BMP", Stage);
  h.vLoadingScreen(picture);
  State = VcrMode == 1 ? ST_ARCADE : ST_SPONSERSCREEN;
}

void GAME::Arcade() {
  VTRACE("GAME::Arcade");
  HostGlobals->GameState = GS_RUN;
  Vx.VX_WaveSmooth(1.0f);
  welcomeCue();
  if (replayStep()) return;
  HandleHeatTimer();
  rideSteps();
  int damage = 0, energy = 0;
  riderStatus(0, damage, energy);
  Menu.SQ_STATUS_Main(damage, energy, 0, 0);
  if (damage > kBrokenBoard) HeatSeconds = WaveSeconds = 0;  // the clock ends the run next
}

void GAME::B4Contest() {
  VTRACE("GAME::B4Contest");
  _calls& h = *HostCalls;
  h.vLoadingScreen("LOAD_01.BMP");
  spawnRider(0);
  loadBoard(0);
  tell(Riders[0], RMSG_UNFREEZE);
  sendStats(0, true);
  Beach = static_cast<int8_t>(Stage - 1);
  char beachFile[32];
  std::snprintf(beachFile, sizeof beachFile, "contest_%02d.val", Stage);
  SetupWave(beachFile);
  loadTuning(0, beachFile);
  Menu.Menuhost_ResetScores(0.0f);
  surfSong();
  placeRider(0);
  tell(Riders[0], RMSG_CONTROLSET, 1);
  State = VcrMode == 1 ? ST_CONTEST : ST_SPONSERSCREEN;
  tell(Riders[0], RMSG_RESET, 1);
  HeatIndex = 0;
  Menu.SQ_TOURNAMENT_BeforeHeat(0);
  CommentaryHeat = h.vRandom2(1, 100) + 300;
  TickCount = kFirstSecondTicks;
  restartRun();
}

void GAME::Contest() {
  VTRACE("GAME::Contest");
  _calls& h = *HostCalls;
  Vx.VX_WaveSmooth(1.0f);
  welcomeCue();
  HandleHeatTimer();
  OnWave = 1;
  if (CommentaryHeat == 0) {  // a quiet stretch: the commentators fill it
    SendInfo(GMSG_EVENT, Menu.SQ_SCORE_GetScore(0) >= 10.0f ? EV_BANTER : EV_BORING, 0, 0);
    CommentaryHeat = h.vRandom2(1, 100) + 300;
  } else {
    --CommentaryHeat;
  }
  if (replayStep()) return;
  rideSteps();
  int damage = 0, energy = 0;
  riderStatus(0, damage, energy);
  if (damage > kBrokenBoard) {  // a broken board loses the tour
    State = ST_B4YOULOST;
    return;
  }
  Menu.SQ_STATUS_Main(damage, energy, 0, 0);
}

void GAME::B4P2Vs() {
  VTRACE("GAME::B4P2Vs");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  if (!Riders[0]) spawnRider(0), loadBoard(0);
  tell(Riders[0], RMSG_CONTROLSET, 1);
  tell(Riders[0], RMSG_UNFREEZE);
  sendStats(0, true);
  // Player 2's rider keeps its built-in tuning and is never unfrozen by message.
  if (!Riders[1]) spawnRider(1), loadBoard(1);
  sendStats(1, true);
  tell(Riders[1], RMSG_CONTROLSET, 2);
  char beachFile[32];
  std::snprintf(beachFile, sizeof beachFile, "arcade_%02d.val", Beach + 1);
  SetupWave(beachFile);
  loadTuning(0, beachFile);
  Menu.Menuhost_ResetScores(0.0f);
  Menu.SQ_NextWave();  // an empty repeat window, as in the arcade
  placeRider(0);
  placeRider(1);
  ReadArcadeData();
  State = ST_P2VS;
  tell(Riders[0], RMSG_RESET, 1);
  tell(Riders[1], RMSG_RESET, 1);
  TickCount = kFirstSecondTicks;
  // The energy handicap: a live run draws it; a replay hands out what its run was given
  // (kept since that run, or read from the replay file). A file that does not say comes
  // from a build that drew it from the restarted row, and is played as that build did.
  const bool kept = VersusHandicap == 40 || VersusHandicap == 30;
  if (VcrMode != 1) VersusHandicap = h.vRandom2(1, 100) <= 50 ? 40 : 30;
  restartRun();
  if (VcrMode == 1 && !kept) VersusHandicap = h.vRandom2(2, 100) <= 50 ? 40 : 30;
  const int energy[2] = {VersusHandicap, VersusHandicap == 40 ? 30 : 40};
  for (int p = 0; p < 2; ++p) {
    g.InfoResult = energy[p];
    tell(Riders[p], RMSG_ENERGYPCTSET);
  }
  g.GameState = GS_RUN;
}

void GAME::P2Vs() {
  VTRACE("GAME::P2Vs");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  Vx.VX_WaveSmooth(1.0f);
  welcomeCue();
  if (replayStep()) return;
  HandleHeatTimer();
  rideSteps();
  float pos[2][3] = {};
  for (int p = 0; p < 2; ++p) {
    g.InfoValue = g.InfoValue2 = g.InfoValue3 = 0;
    tell(Riders[p], RMSG_QUERY, RQ_POSITION);
    pos[p][0] = g.InfoValue, pos[p][1] = g.InfoValue2, pos[p][2] = g.InfoValue3;
  }
  int energy[2] = {0, 0}, onFace[2] = {0, 0};
  for (int p = 0; p < 2; ++p) {
    g.InfoResult = 0;
    tell(Riders[p], RMSG_ENERGYPCT);
    energy[p] = g.InfoResult;
  }
  for (int p = 0; p < 2; ++p) {
    g.InfoResult = 0;
    tell(Riders[p], RMSG_ONFACE);
    onFace[p] = g.InfoResult;
  }
  bool touching = onFace[0] && onFace[1];
  for (int a = 0; a < 3; ++a) touching = touching && h.vabsf(pos[0][a] - pos[1][a]) < kBumpReach;
  if (touching) {  // the weaker rider loses a fifth of its energy; a tie drains player 1
    SendInfo(GMSG_EVENT, EV_VERSUSHIT, 0, 0);
    g.InfoValue = 0.8f;
    tell(Riders[energy[0] > energy[1] ? 1 : 0], RMSG_SCALEENERGY);
  }
  for (int p = 0; p < 2; ++p) {
    g.InfoResult = 0;
    tell(Riders[p], RMSG_QUERY, RQ_DAMAGE);
    VersusDamage[p] = g.InfoResult;
  }
  if (VersusDamage[0] >= 100 || VersusDamage[1] >= 100) {
    State = ST_B4TROPHY;
    return;
  }
  Menu.SQ_STATUS_Main(VersusDamage[0], energy[0], VersusDamage[1], energy[1]);
}

void GAME::ReadArcadeData() {
  VTRACE("GAME::ReadArcadeData");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  static const char kDifficultyLetter[] = {'k', 'a', 'p'};
  if (Difficulty > DIFF_PRO) {  // only a damaged replay carries another difficulty
    h.vDOUT("GAME no placement list for difficulty %d", Difficulty);
    return;
  }
  h.vOpenFile("%c%d.arcade", kDifficultyLetter[Difficulty], Beach + 1);
  const bool fromLeft = WaveDirection == kWaveLeft;
  const float x = fromLeft ? -800.0f : 800.0f;
  const int direction = fromLeft ? SPAWN_TOWARD_PLUSX : SPAWN_TOWARD_MINUSX;
  const ArcadeListEnd end = readArcadeList(
      [&] { return static_cast<const char*>(h.vReadFile()); },
      [&](int prototype, const char* delay, const char* y, const char* z) {
        const int d = h.vA2I(delay);
        const float fy = static_cast<float>(h.vA2F(y));
        const float fz = static_cast<float>(h.vA2F(z));
        // Each obstacle reads its delay and direction from the mailbox when it starts; both
        // are set for every spawn, since the one before may have used the mailbox.
        g.InfoResult = d;
        g.InfoResult2 = direction;
        h.vSpawnObject(prototype, x, fy, fz, nullptr);
      });
  if (end == ArcadeListEnd::EndOfFile)
    h.vDOUT("GAME placement list %c%d.arcade has no -END line", kDifficultyLetter[Difficulty],
            Beach + 1);
  h.vCloseFile();
}
