// Reading the trick score table and the judges files.
#include "menuhost/score_table.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "menuhost/data_lines.h"
#include "menuhost/text_helpers.h"

namespace menuhost {

namespace {

// The keywords of each trick in "score.val" and its key in the judges files.
struct TrickKeys {
  // Lower case, as trickOfKeyword compares it with a lower-cased word.
  const char* keyword;
  const char* joined;  // the form without underscores, or null
  // Compared as it stands, from the line's first character. The closing " =" keeps AIR_ROLL from
  // matching an AIR_ROLL_SPIN line.
  const char* judgesKey;
};

// A row's index is its TrickId and also indexes JudgeCounts, so the order must not change.
constexpr TrickKeys kTrickKeys[kTrickCount] = {
    {"cutback", nullptr, "CUTBACK ="},
    {"forward_spin", "forwardspin", "FORWARD_SPIN ="},
    {"backward_spin", "backwardspin", "BACKWARD_SPIN ="},
    {"air_roll", "airroll", "AIR_ROLL ="},
    {"el_rollo", "elrollo", "EL_ROLLO ="},
    {"barrel_roll", "barrelroll", "BARREL_ROLL ="},
    {"inverted_air", "invertedair", "INVERTED_AIR ="},
    {"air_forward_spin", "airforwardspin", "AIR_FORWARD_SPIN ="},
    {"air_reverse_spin", "airreversespin", "AIR_REVERSE_SPIN ="},
    {"air_roll_spin", "airrollspin", "AIR_ROLL_SPIN ="},
    {"back_flip", "backflip", "BACK_FLIP ="},
    {"front_flip", "frontflip", "FRONT_FLIP ="},
    {"double_el_rollo", nullptr, "DOUBLE_EL_ROLLO ="},
    {"double_barrel_roll", nullptr, "DOUBLE_BARREL_ROLL ="},
    {"double_reverse_air", nullptr, "DOUBLE_REVERSE_AIR ="},
    {"double_forward_air", nullptr, "DOUBLE_FORWARD_AIR ="},
    {"double_air_roll", nullptr, "DOUBLE_AIR_ROLL ="},
};

float numberWord(const std::string& line, int n) {
  // strtof gives 0 when the word does not start with a number, so such a column counts as 0.
  return std::strtof(NthWord(line, n).c_str(), nullptr);
}

// Weights of one judging column: the single rows share 10 in proportion to their values,
// the multiplier rows are worth their value times the best single weight.
void normalise(ScoreTable& table, float TrickScoreRow::*judging, float TrickScoreRow::*weight) {
  // With 20 rows the first 15 are singles and the last 5 multipliers. With five or fewer, best
  // stays 0 and so do the weights.
  int singles = table.Count > kMultiplierRows ? table.Count - kMultiplierRows : 0;
  float sum = 0.0f;
  for (int i = 0; i < singles; ++i) sum += table.Rows[i].*judging;
  float best = 0.0f;
  for (int i = 0; i < singles; ++i) {
    TrickScoreRow& row = table.Rows[i];
    // Values 1 and 3 add up to 4 and give weights 2.5 and 7.5; a multiplier row of value 2 then
    // weighs 7.5 * 2 = 15.
    float w = sum != 0.0f ? row.*judging / sum * 10.0f : 0.0f;
    // strtof also accepts "inf" and "nan", so the quotient can be non-finite; it is then stored as
    // 0.
    row.*weight = std::isfinite(w) ? w : 0.0f;
    if (row.*weight > best) best = row.*weight;
  }
  for (int i = singles; i < table.Count; ++i) {
    TrickScoreRow& row = table.Rows[i];
    float w = best * (row.*judging);
    row.*weight = std::isfinite(w) ? w : 0.0f;
  }
}

}  // namespace

int trickOfKeyword(std::string_view word) {
  std::string lower = LowerCopy(word);
  for (int t = 0; t < kTrickCount; ++t) {
    const TrickKeys& k = kTrickKeys[t];
    if (lower == k.keyword || (k.joined && lower == k.joined)) return t;
  }
  return -1;
}

ScoreTable parseScoreTable(std::string_view bytes) {
  ScoreTable table = {};
  for (const std::string& line : readDataLines(bytes, LastLine::NeedsEnd)) {
    int trick = trickOfKeyword(NthWord(line, 1));
    if (trick < 0) continue;
    // Tested after unknown words are skipped, so lines that name no trick take up no room.
    if (table.Count == kScoreRows) break;
    TrickScoreRow& row = table.Rows[table.Count++];
    row.Trick = trick;
    row.ProneJudging = numberWord(line, 2);
    row.PronePoints = numberWord(line, 3);
    row.DropKneeJudging = numberWord(line, 4);
    row.DropKneePoints = numberWord(line, 5);
  }
  // Weights wait until the whole file is read, because only then is it known which rows are the
  // last five. The two columns are weighed independently.
  normalise(table, &TrickScoreRow::ProneJudging, &TrickScoreRow::ProneWeight);
  normalise(table, &TrickScoreRow::DropKneeJudging, &TrickScoreRow::DropKneeWeight);
  return table;
}

JudgePanel parseJudges(std::string_view bytes) {
  JudgePanel panel = {};
  constexpr std::string_view kComment = "COMMENT =";
  for (const std::string& line : readDataLines(bytes, LastLine::NeedsEnd)) {
    std::string_view view(line);
    if (view.starts_with(kComment)) {
      std::string text = ValueAfterKey(line, kComment.size());
      // The panel starts zeroed and the copy stops at 255 characters, so the text stays
      // terminated.
      std::strncpy(panel.Comment, text.c_str(), sizeof panel.Comment - 1);
      continue;
    }
    for (int t = 0; t < kTrickCount; ++t) {
      std::string_view key = kTrickKeys[t].judgesKey;
      if (!view.starts_with(key)) continue;
      // The value starts at the first letter or digit, so a minus sign is passed over.
      long count = std::strtol(ValueAfterKey(line, key.size()).c_str(), nullptr, 10);
      // A later line for the same trick replaces the earlier count.
      panel.JudgeCounts[t] = int32_t(count > kMaxJudgeCount ? kMaxJudgeCount : count);
      break;
    }
  }
  return panel;
}

}  // namespace menuhost
