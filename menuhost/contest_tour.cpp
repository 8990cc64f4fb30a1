// The contest tour and its heats: the roster, the opponents of each stop, the placings,
// the unlocks of a finished tour, and the heat results and tour table screens.
#include "menuhost/contest_tour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "enginebind/vxunit.h"
#include "menuhost/api/menuhost.h"
#include "menuhost/game_files.h"
#include "menuhost/judging.h"
#include "menuhost/module_state.h"
#include "menuhost/ordering.h"
#include "menuhost/roster.h"
#include "menuhost/status_display.h"
#include "menuhost/text_helpers.h"
#include "menuhost/trick_scoring.h"

namespace menuhost {

namespace {

constexpr float kMaxStopPoints = 30.0f;

// Points of one stop, 0 to 30; a value that is no finite number counts as 0.
float clampPoints(float x) {
  if (!std::isfinite(x)) return 0.0f;
  return std::clamp(x, 0.0f, kMaxStopPoints);
}

// `RandomScore`: a lesser prepared wave, in hundredths, up to x.
float randomScore(float x) {
  if (x == 0.0f) return 0.0f;
  float score = float(RandomUpTo(int(x * 100.0f))) * 0.01f;
  return std::min(score, x);
}

bool isChosen(const int chosen[3], int rider) {
  return chosen[0] == rider || chosen[1] == rider || chosen[2] == rider;
}

// A rider nobody chose yet who is still in the tour, counted round the whole roster
// from `start`. When too few are left in the tour, a knocked-out rider fills the heat
// rather than a rider meeting itself or the player.
int fallbackOpponent(const TourState& t, const int chosen[3], int start) {
  for (bool allowOut : {false, true}) {
    for (int step = 0; step < kRosterSize; ++step) {
      int c = (start + step) % kRosterSize;
      if (c == t.PlayerRosterIndex || isChosen(chosen, c)) continue;
      if (allowOut || t.Riders[c].Out == 0) return c;
    }
  }
  return -1;
}

// The line a results table reads back shows the points with one decimal.
float asWritten(float points) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", double(points));
  return std::strtof(text, nullptr);
}

void colour(int font, float r, float g, float b, float a = 1.0f) {
  vxCall(VX_SetMatColorA, vxCall(VX_GetFontMat, font), r, g, b, a);
}

int textWidth(const char* text, int font) { return vxCall(VX_TextLenFont, text, font); }

int clampIndex(int value, int count) { return std::clamp(value, 0, count - 1); }

// One results screen's blink: down by 0.75 a frame to 0.05, up by 1.35 to 5.0.
void pulse(float& factor, uint8_t& down) {
  if (down) {
    factor *= 0.75f;
    if (factor < 0.05f) down = 0;
  } else {
    factor *= 1.35f;
    if (factor > 5.0f) {
      factor = 5.0f;
      down = 1;
    }
  }
}

// The title of a results screen, centred in the title font, without shadow.
void drawTitle(const char* text, int y, float scale) {
  const ModuleState& s = state();
  colour(s.FontTitle, 1.0f, 1.0f, 1.0f);
  int x = 320 - int(float(textWidth(text, s.FontTitle)) * scale) / 2;
  DrawShadowText(x, y, scale, text, s.FontTitle, 0);
}

void drawText(int x, int y, float scale, const char* text) {
  const ModuleState& s = state();
  DrawShadowText(x, y, scale, text, s.FontText, s.FontShadow);
}

struct ResultEntry {
  float Points;
  int RosterIndex;
  bool IsPlayer;
};

}  // namespace

int TourLength(int difficulty) {
  static constexpr int kStops[3] = {4, 6, 8};
  return kStops[clampIndex(difficulty, 3)];
}

void ReadRoster(int character, const char* fileName) {
  TourState& t = state().Tour;
  RosterFile file = {};
  if (auto bytes = ReadGameFile(fileName)) file = parseRoster(*bytes);
  std::copy(std::begin(file.Riders), std::end(file.Riders), t.Riders);
  for (int stop = 0; stop < kTourStops; ++stop) {
    t.Stops[stop] = TourStop{};
    std::memcpy(t.Stops[stop].BasePoints, file.BasePoints[stop], sizeof file.BasePoints[stop]);
  }
  t.PlayerCharacter = character;
  t.PlayerRosterIndex = clampIndex(character, kRosterSize);
  t.Riders[t.PlayerRosterIndex].Out = 1;
}

void PickOpponents(int stop, int difficulty) {
  TourState& t = state().Tour;
  t.CurrentStop = clampIndex(stop, kTourStops);
  difficulty = clampIndex(difficulty, 3);
  TourStop& here = t.Stops[t.CurrentStop];
  // The pool grows by two riders a stop, counting the player's own record when it is in it.
  int n = 2 * t.CurrentStop + 4;
  if (t.PlayerRosterIndex < n) ++n;
  n = std::min(n, kRosterSize);
  int chosen[3] = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) {
    int s = NextRandom() % n;
    int pick = -1;
    for (int step = 1; step < n && pick < 0; ++step) {
      int c = (s + step) % n;
      if (t.Riders[c].Out == 0 && !isChosen(chosen, c)) pick = c;
    }
    if (pick < 0) pick = fallbackOpponent(t, chosen, s + 1);
    chosen[i] = pick;
  }
  std::copy(chosen, chosen + 3, here.Opponents);
  for (int j = 0; j < 3; ++j) {
    float award = float(NextRandom() % 10) * 0.1f + here.BasePoints[difficulty][j];
    here.AwardPoints[j] = clampPoints(award);
    t.Riders[here.Opponents[j]].TourPoints += here.AwardPoints[j];
  }
}

int RankPlayer(float heatTotal) {
  TourState& t = state().Tour;
  TourStop& here = t.Stops[t.CurrentStop];
  float x = clampPoints(heatTotal);
  here.PlayerPoints = x;
  t.Riders[t.PlayerRosterIndex].TourPoints += x;
  int placing = 1;
  for (float award : here.AwardPoints)
    if (award > x) ++placing;
  if (placing <= 2) {
    // The two weakest of the stop leave the tour; on equal points the earlier one first.
    bool out[3] = {};
    for (int n = 0; n < 2; ++n) {
      int weakest = -1;
      for (int j = 0; j < 3; ++j)
        if (!out[j] && (weakest < 0 || here.AwardPoints[j] < here.AwardPoints[weakest]))
          weakest = j;
      out[weakest] = true;
      t.Riders[here.Opponents[weakest]].Out = 1;
    }
  }
  return placing;
}

void BuildHeatTable() {
  ModuleState& s = state();
  TourState& t = s.Tour;
  const TourStop& here = t.Stops[t.CurrentStop];
  for (int k = 0; k < 3; ++k) {
    HeatRow& row = t.Heat[k];
    int rider = clampIndex(here.Opponents[k], kRosterSize);
    std::snprintf(row.Name, sizeof row.Name, "%s", t.Riders[rider].Name);
    row.Waves = s.Score.AiWaveCount[k];
    row.Total = s.Score.AiHeatTotal[k];
    row.IsPlayer = 0;
  }
  HeatRow& player = t.Heat[3];
  std::snprintf(player.Name, sizeof player.Name, "%s",
                s.Text.RiderNames[clampIndex(t.PlayerCharacter, 11)]);
  player.Waves = s.Score.WaveIndex;
  player.Total = s.Players[0].Score;
  player.IsPlayer = 1;
  orderRows(t.Heat, kHeatRows, [](const HeatRow& a, const HeatRow& b) { return a.Total > b.Total; });
}

void RebuildTourLabel() {
  ModuleState& s = state();
  TourState& t = s.Tour;
  std::snprintf(t.TourLabel, sizeof t.TourLabel, "%s: %d/%d", s.Text.Messages[24],
                s.Shack.Beach + 1, TourLength(s.Shack.Difficulty));
  t.TourLabelX = 640 - int(float(textWidth(t.TourLabel, s.FontText) + 20) * 0.7f);
}

namespace {

// What a finished stop unlocks; save.val is written when anything was.
void UnlockAfterStop(bool complete) {
  ModuleState& s = state();
  Unlocks& u = s.Unlocked;
  int difficulty = clampIndex(s.Shack.Difficulty, 3);
  bool changed = false;
  if (complete && s.Shack.Difficulty + 1 == u.Difficulties) {
    if (s.GameMode == MODE_CONTEST) {
      u.Riders = std::max(u.Riders, 9 + difficulty);
      if (difficulty == 2 && u.Boards == 9) u.Boards = 10;
    } else if (s.GameMode == MODE_ARCADE) {
      u.Boards = std::max(u.Boards, 7 + difficulty);
      if (difficulty == 2 && u.Riders == 11) u.Boards = 10;
    }
    u.Difficulties = std::min(u.Difficulties + 1, 3);
    changed = true;
  }
  if (s.Shack.Beach + 1 > u.Beaches && s.Shack.Beach < 8) {
    u.Beaches = s.Shack.Beach + 1;
    changed = true;
  }
  if (changed) Menuhost_SaveGameData();
}

}  // namespace

}  // namespace menuhost

using namespace menuhost;

VORLIX_EXPORT void SQ_TOURNAMENT_BeforeHeat(int stop) {
  ModuleState& s = state();
  ScoringState& sc = s.Score;
  TourState& t = s.Tour;
  for (SelectPlayer& p : s.Players)
    for (float& w : p.WaveScores) w = 0.0f;
  for (int i = 0; i < sc.CountedWaves && i < 3; ++i) sc.BestWaves[i] = 0.0f;
  for (int k = 0; k < kOpponents; ++k) {
    sc.AiHeatTotal[k] = 0.0f;
    sc.AiWaveCount[k] = 0;
  }
  s.Players[0].Score = 0.0f;
  sc.WaveIndex = 0;
  t.HeatStop = stop;
  PickOpponents(stop, s.Shack.Difficulty);
  ReadJudges();
  // Three shares of each opponent's tour points, adding up to a hundred hundredths.
  int r1 = 20 + RandomUpTo(20);
  int r2 = 10 + RandomUpTo(60 - r1);
  int r3 = 100 - r1 - r2;
  const float share[3] = {float(r1) * 0.01f, float(r2) * 0.01f, float(r3) * 0.01f};
  const TourStop& here = t.Stops[t.CurrentStop];
  for (int k = 0; k < kOpponents; ++k) {
    float points = t.Riders[here.Opponents[k]].TourPoints;
    float source[kWaveSlots];
    for (int w = 0; w < 3; ++w) source[w] = share[w] * points;
    float least = std::min({source[0], source[1], source[2]});
    // The lesser waves never beat the least main wave, so the best three make the points.
    for (int w = 3; w < kWaveSlots; ++w) source[w] = randomScore(least);
    bool taken[kWaveSlots] = {};
    for (int target = 0; target < kWaveSlots; ++target) {
      int r = NextRandom() % kWaveSlots;
      if (taken[r]) r = int(std::find(taken, taken + kWaveSlots, false) - taken);
      taken[r] = true;
      sc.AiWaveScores[k][target] = source[r];
    }
  }
  BuildHeatTable();
}

VORLIX_EXPORT int SQ_TOURNAMENT_AfterHeat() {
  ScoringState& sc = state().Score;
  TotalHeat();
  int placing = RankPlayer(state().Players[0].Score);
  for (int& d : sc.DropIns) d = 0;
  return placing;
}

VORLIX_EXPORT int SQ_NextBeach() {
  ModuleState& s = state();
  if (s.GameMode == MODE_CONTEST) s.Players[0].TourScore += s.Players[0].Score;
  int complete = 0;
  if (s.GameMode != MODE_2PVS) {
    complete = s.Shack.Beach == TourLength(s.Shack.Difficulty) - 1 ? 1 : 0;
    ++s.Shack.Beach;
    UnlockAfterStop(complete == 1);
  }
  SQ_STATUS_ClearTrickMessages();
  for (SelectPlayer& p : s.Players) p.DropKnee = 0;
  RebuildTourLabel();
  return complete;
}

VORLIX_EXPORT void SQ_TOURNAMENT_DrawHeatInit() {
  state().Tour.ResultsState = 0;
  vxCall(VX_LoadBkg, 0, "heat.bmp");
}

VORLIX_EXPORT void SQ_TOURNAMENT_DrawTournamentInit() {
  state().Tour.ResultsState = 1;
  vxCall(VX_LoadBkg, 0, "tournament.bmp");
}

VORLIX_EXPORT void SQ_TOURNAMENT_Main() {
  ModuleState& s = state();
  s.ScreenId = s.Tour.ResultsState == 0 ? 5 : 6;
  const SelectPlayer& p = s.Players[0];
  if (p.Pressed[kFire0] || p.Pressed[kFire1]) s.Tour.ResultsState = 2;
}

VORLIX_EXPORT int SQ_TOURNAMENT_Finished() {
  if (state().Tour.ResultsState != 2) return 0;
  vxCall(VX_EraseBkg, 0);
  return 1;
}

VORLIX_EXPORT void SQ_TOURNAMENT_DrawHeatResults(int placing) {
  ModuleState& s = state();
  TourState& t = s.Tour;
  const TourStop& here = t.Stops[t.CurrentStop];
  // Ordered by the points the placing compares, not by the rounded ones shown, and the
  // player first among equal points, so the player's row is the one the placing names.
  ResultEntry entries[4];
  for (int j = 0; j < 3; ++j) entries[j] = {here.AwardPoints[j], here.Opponents[j], false};
  entries[3] = {here.PlayerPoints, t.PlayerRosterIndex, true};
  orderRows(entries, 4, [](const ResultEntry& a, const ResultEntry& b) {
    return a.Points > b.Points || (a.Points == b.Points && a.IsPlayer && !b.IsPlayer);
  });
  pulse(t.HeatPulse, t.HeatPulseDown);

  const auto& text = s.Text;
  drawTitle(text.Messages[13], 15, 1.0f);
  char line[512];
  std::snprintf(line, sizeof line, "%s - %s - %s %d",
                text.DifficultyNames[clampIndex(s.Shack.Difficulty, 3)],
                text.BeachNames[clampIndex(s.Shack.Beach, 8)], text.Messages[14], t.HeatStop + 1);
  colour(s.FontText, 1.0f, 1.0f, 1.0f);
  drawText(320 - int(float(textWidth(line, s.FontText)) * 1.2f) / 2, 80, 1.2f, line);
  colour(s.FontText, 1.0f, 1.0f, 0.0f);
  drawText(35, 143, 1.2f, text.Messages[9]);
  drawText(130, 143, 1.2f, text.Messages[10]);
  drawText(470, 143, 1.2f, text.Messages[12]);
  for (int i = 0; i < 4; ++i) {
    const ResultEntry& e = entries[i];
    const bool placed = i == placing - 1;  // the player's row: yellow, and it blinks
    if (placed && t.HeatPulse < 0.2f) continue;
    colour(s.FontText, 1.0f, 1.0f, placed ? 0.0f : 1.0f);
    int y = 185 + 42 * i;
    char number[32];
    std::snprintf(number, sizeof number, "%d", i + 1);
    drawText(35, y, 1.0f, number);
    drawText(130, y, 1.0f, t.Riders[clampIndex(e.RosterIndex, kRosterSize)].Name);
    std::snprintf(number, sizeof number, "%3.2f", double(quarterDown(asWritten(e.Points))));
    drawText(470, y, 1.0f, number);
  }
}

VORLIX_EXPORT void SQ_TOURNAMENT_DrawTournamentResults() {
  ModuleState& s = state();
  TourState& t = s.Tour;
  int order[kRosterSize];
  for (int i = 0; i < kRosterSize; ++i) order[i] = i;
  orderRows(order, kRosterSize, [&t](int a, int b) {
    return t.Riders[a].TourPoints > t.Riders[b].TourPoints;
  });
  pulse(t.TourPulse, t.TourPulseDown);

  const auto& text = s.Text;
  drawTitle(text.Messages[8], 3, 0.7f);
  colour(s.FontText, 1.0f, 1.0f, 0.0f);
  drawText(25, 42, 0.7f, text.Messages[9]);
  drawText(100, 42, 0.7f, text.Messages[10]);
  drawText(370, 42, 0.7f, text.Messages[11]);
  drawText(540, 42, 0.7f, text.Messages[12]);
  for (int r = 0; r < kRosterSize; ++r) {
    const RosterRider& rider = t.Riders[order[r]];
    bool isPlayer = order[r] == t.PlayerRosterIndex;
    if (isPlayer && t.TourPulse < 0.2f) continue;
    colour(s.FontText, 1.0f, 1.0f, isPlayer ? 0.0f : 1.0f);
    int y = 70 + 20 * r;
    char number[32];
    std::snprintf(number, sizeof number, "%d", r + 1);
    drawText(25, y, 0.7f, number);
    drawText(100, y, 0.7f, rider.Name);
    drawText(370, y, 0.7f, rider.Country);
    std::snprintf(number, sizeof number, "%3.2f", double(asWritten(rider.TourPoints)));
    drawText(540, y, 0.7f, number);
  }
}
