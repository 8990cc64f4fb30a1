// Trick scoring and wave judging: tricks are paid at once in practice, arcade and
// two-player versus, and recorded for the judges in the contest.
#include "menuhost/trick_scoring.h"

#include <cmath>
#include <cstdio>

#include "menuhost/api/menuhost.h"
#include "menuhost/contest_tour.h"
#include "menuhost/game_files.h"
#include "menuhost/judging.h"
#include "menuhost/module_state.h"
#include "menuhost/score_table.h"
#include "menuhost/status_display.h"
#include "menuhost/text_helpers.h"

namespace menuhost {

namespace {

// A trick arrives through SQ_SCORE_ScoreTrick, which queues its name for display and then either
// pays it at once or, in the contest, only adds it to the player's history. SQ_NextWave closes a
// wave: in the contest it judges that history, totals the heat and rebuilds the heat table, and in
// every mode it then empties the histories. All of it works on the shared module state.
// SQ_SCORE_Init and, for the contest, ReadJudges load the tables that scoring relies on.
constexpr int kRepeatWindow = 12;  // entries a repeat is looked for in

bool validPlayer(int player) { return player == 0 || player == 1; }

// Keeps the trick; a full history (999 entries) keeps nothing more until the wave ends.
void record(TrickHistory& history, int trick, float quality) {
  if (history.Count >= kHistoryUsed) return;
  history.Entries[history.Count++] = {trick, quality};
}

// Null means that the table has no row for the trick; with duplicate rows the first one wins.
const TrickScoreRow* rowOf(const ScoreTable& table, int trick) {
  for (int r = 0; r < table.Count; ++r)
    if (table.Rows[r].Trick == trick) return &table.Rows[r];
  return nullptr;
}

int repeatsInWindow(const TrickHistory& history, int trick) {
  // Only the latest 12 entries count, so a trick regains its full value once enough others have
  // followed it.
  int from = history.Count > kRepeatWindow ? history.Count - kRepeatWindow : 0;
  int k = 0;
  for (int i = from; i < history.Count; ++i)
    if (history.Entries[i].Trick == trick) ++k;
  return k;
}

void payTrick(int player, int trick, float quality) {
  ModuleState& s = state();
  SelectPlayer& p = s.Players[player];
  TrickHistory& history = s.Score.History[player];
  float points = 0.0f;
  if (const TrickScoreRow* row = rowOf(s.Score.Table, trick)) {
    // Repeats are counted before this trick is recorded, so a first use is divided by 1. A third
    // use has k = 2 and is divided by 5: 300 points at quality 1 pay 60. A trick without a row
    // pays nothing and is not recorded.
    int k = repeatsInWindow(history, trick);
    points = quality * (p.DropKnee == 1 ? row->DropKneePoints : row->PronePoints) /
             float(1 + 2 * k);
    record(history, trick, quality);
  }
  // The running score stays whole: a fraction of a point is lost at every trick.
  float total = std::trunc(p.Score + points);
  // A NaN or infinite quality leaves the old score standing instead of spoiling it for good.
  if (std::isfinite(total)) p.Score = total;
}

}  // namespace

void ReadJudges() {
  ModuleState& s = state();
  char name[32];
  // Beach 0 reads "j1.val". If the file cannot be read, a default panel replaces the previous
  // beach's judges.
  std::snprintf(name, sizeof name, "j%d.val", s.Shack.Beach + 1);
  auto bytes = ReadGameFile(name);
  s.Score.Judges = bytes ? parseJudges(*bytes) : JudgePanel{};
}

void TotalHeat() {
  ModuleState& s = state();
  ScoringState& sc = s.Score;
  sc.CountedWaves = countedWaves(sc.DropIns[3]);
  // The wave in hand is included, because SQ_NextWave calls this after storing its score but
  // before raising WaveIndex. The limit keeps the count within the wave slots.
  int n = sc.WaveIndex + 1 < kWaveSlots ? sc.WaveIndex + 1 : kWaveSlots;
  bestThree(s.Players[0].WaveScores, n, sc.BestWaves);
  s.Players[0].Score = heatTotal(sc.BestWaves, sc.DropIns[3]);
}

void ScoreAiHeats() {
  ScoringState& sc = state().Score;
  for (int k = 0; k < kOpponents; ++k) {
    float best[3];
    bestThree(sc.AiWaveScores[k], sc.AiWaveCount[k], best);
    sc.AiHeatTotal[k] = quarterDown(best[0] + best[1] + best[2]);
  }
}

void ContestAiCaughtWave(int k) {
  if (k < 0 || k >= kOpponents) return;
  ScoringState& sc = state().Score;
  // The count stops at the last slot, as ScoreAiHeats uses it as the length of the score array.
  if (sc.AiWaveCount[k] < kWaveSlots) ++sc.AiWaveCount[k];
  ScoreAiHeats();
  BuildHeatTable();
}

int ContestAiWaves(int k) {
  if (k < 0 || k >= kOpponents) return 0;
  return state().Score.AiWaveCount[k];
}

}  // namespace menuhost

using namespace menuhost;

VORLIX_EXPORT void SQ_SCORE_Init() {
  ModuleState& s = state();
  s.Score.History[0].Count = 0;
  s.Score.History[1].Count = 0;
  auto bytes = ReadGameFile("score.val");
  s.Score.Table = bytes ? parseScoreTable(*bytes) : ScoreTable{};
  for (SelectPlayer& p : s.Players) {
    // Scores, histories and the trick table are reset here; the wave index and drop-in counts are
    // left alone.
    p.Score = 0.0f;
    p.TourScore = 0.0f;
    for (float& w : p.WaveScores) w = 0.0f;
  }
}

VORLIX_EXPORT float SQ_SCORE_GetScore(int player) {
  if (!validPlayer(player)) return 0.0f;
  SelectPlayer& p = state().Players[player];
  // In the contest the adjusted value is stored back, so reading the score also changes it.
  if (state().GameMode == MODE_CONTEST) p.Score = quarterDown(p.Score);
  return p.Score;
}

VORLIX_EXPORT float SQ_SCORE_GetTournamentScore() {
  SelectPlayer& p = state().Players[0];
  p.TourScore = quarterDown(p.TourScore);
  return p.TourScore;
}

VORLIX_EXPORT void SQ_SCORE_ScoreTrick(int player, int trick, float quality) {
  if (!validPlayer(player) || trick < 0 || trick >= kTrickCount) return;
  ModuleState& s = state();
  QueueTrickMessage(player, s.Text.TrickNames[trick]);
  if (s.GameMode == MODE_CONTEST)
    record(s.Score.History[player], trick, quality);
  else
    payTrick(player, trick, quality);
}

VORLIX_EXPORT void SQ_CONTEST_DropIn(int rider) {
  if (rider < 0 || rider > 3) return;
  int& count = state().Score.DropIns[rider];
  if (count < 3) ++count;
  // Rider 3 is the player, whose drop-ins change which waves count, so the heat is totalled again
  // at once.
  if (rider == 3) TotalHeat();
}

VORLIX_EXPORT int SQ_NextWave() {
  ModuleState& s = state();
  ScoringState& sc = s.Score;
  if (s.GameMode == MODE_CONTEST) {
    for (int k = 0; k < kOpponents; ++k) {
      // Only opponents behind the wave index catch up, by 0 to 2 waves: with index 3, a count of 2
      // becomes 2, 3 or 4.
      if (sc.AiWaveCount[k] >= sc.WaveIndex) continue;
      sc.AiWaveCount[k] += NextRandom() % 3;
      if (sc.AiWaveCount[k] > kWaveSlots) sc.AiWaveCount[k] = kWaveSlots;
    }
    ScoreAiHeats();
    // A heat has ten wave slots: a wave after the tenth is ridden but not judged.
    if (sc.WaveIndex < kWaveSlots)
      s.Players[0].WaveScores[sc.WaveIndex] =
          judgeWave(sc.History[0], sc.Table, sc.Judges, s.Players[0].DropKnee == 1,
                    difficultyMultiplier(s.Shack.Difficulty));
    // The order matters: the wave's score must be stored before totalling, and the index raised
    // only afterwards.
    TotalHeat();
    ++sc.WaveIndex;
    BuildHeatTable();
  } else {
    ++sc.WaveIndex;
  }
  for (int p = 0; p < 2; ++p) {
    sc.History[p].Count = 0;
    // Each wave starts prone. The judging above reads the stance first, so in the contest the
    // stance at the wave's end applies to the whole wave.
    s.Players[p].DropKnee = 0;
  }
  SQ_STATUS_ClearTrickMessages();
  return sc.WaveIndex;
}

VORLIX_EXPORT void SQ_SetProne(int player) {
  if (validPlayer(player)) state().Players[player].DropKnee = 0;
}

VORLIX_EXPORT void SQ_SetDropKnee(int player) {
  if (validPlayer(player)) state().Players[player].DropKnee = 1;
}

VORLIX_EXPORT void SQ_PushScores() {
  ModuleState& s = state();
  for (int p = 0; p < 2; ++p) {
    // There is one saved set, so a second push overwrites the first.
    s.Score.SavedScore[p] = s.Players[p].Score;
    s.Score.SavedStatus[p] = s.Players[p].StatusValue;
  }
}

VORLIX_EXPORT void SQ_PopScores() {
  ModuleState& s = state();
  for (int p = 0; p < 2; ++p) {
    s.Players[p].Score = s.Score.SavedScore[p];
    s.Players[p].StatusValue = s.Score.SavedStatus[p];
  }
}

VORLIX_EXPORT int SQ_WipeOut() { return 0; }
