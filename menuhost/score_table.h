// Readers of the trick score table "score.val" and of a beach's judges "j%d.val".
#pragma once

#include <string_view>

#include "menuhost/scoring_state.h"

namespace menuhost {

// The `TrickId` of a "score.val" keyword (any case, with or without underscores where the
// table lists both); -1 for a word that names no trick.
int trickOfKeyword(std::string_view word);

// The table the file's bytes give, weights normalised: the single-trick rows' judging
// values scaled to add up to 10, each of the last five rows its value times the best
// single weight. Rows beyond the room of 50 are not kept. A table of five rows or fewer
// has no single-trick rows, and a judging column adding up to 0 weighs nothing: their
// weights are 0.
ScoreTable parseScoreTable(std::string_view bytes);

// The judges the file's bytes give: keys exactly at the start of a line, counts cut to 15.
JudgePanel parseJudges(std::string_view bytes);

}  // namespace menuhost
