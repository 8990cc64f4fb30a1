// The list screens started afresh for each test against the tests' engine, with a table
// and slot names of the test's own; fonts 6 (main), 4 (shadow), 5 (title) as the game
// passes them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "tallyreel/api/tallyreel.h"
#include "tallyreel/list_state.h"
#include "tests/menuhost/fake_engine.h"

namespace listtest {

constexpr int kMain = 6, kShadow = 4, kTitle = 5;

// The inputs of one tick: which of the seven controls are held, and the typed key.
struct Tick {
  bool left = false, right = false, up = false, down = false;
  bool fire0 = false, fire1 = false, escape = false;
  int typedKey = 0;

  ListControls controls() const {
    return ListControls{left, right, up, down, fire0, fire1, escape, typedKey};
  }
};

inline _HiScore row(float score, const char* initials = "---", const char* beach = "NORTH",
                    int difficulty = 0) {
  _HiScore r{};
  std::snprintf(r.Beach, sizeof r.Beach, "%s", beach);
  std::snprintf(r.Initials, sizeof r.Initials, "%s", initials);
  r.Score = score;
  r.Difficulty = difficulty;
  return r;
}

class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::install();
    tallyreel::state() = tallyreel::ListState{};
  }

  // A table of the given scores, bound to the high-score screen.
  void bindTable(std::initializer_list<float> scores) {
    table.clear();
    for (float s : scores) table.push_back(row(s));
    RHS_InitHighScores(int(table.size()), table.data(), 0, kMain, kShadow, kTitle);
  }
  // Slot names of 256 characters each, bound to the replay list.
  void bindNames(std::initializer_list<const char*> texts, const char* excluded) {
    names.assign((texts.size() + 1) * 256, '\0');  // never empty: a bound list
    size_t i = 0;
    for (const char* t : texts) std::snprintf(&names[256 * i++], 256, "%s", t);
    RHS_InitReplay(int(texts.size()), names.data(), 1, kMain, kShadow, kTitle, excluded);
  }
  // One high-score tick; the entry is offered when given.
  int scoreTick(const Tick& t, _HiScore* entry) {
    ListControls c = t.controls();
    return RHS_HighScoresLogic(&c, entry);
  }
  // One replay tick; answers the result and writes the choice.
  int replayTick(const Tick& t, int* chosen) {
    ListControls c = t.controls();
    return RHS_ReplayLogic(&c, chosen);
  }
  // A tick with nothing held, so the next tick's controls are fresh presses.
  void releaseAll() {
    ListControls c{};
    if (tallyreel::state().Table)
      RHS_HighScoresLogic(&c, entry_);
    else
      RHS_ReplayLogic(&c, &ignored_);
  }
  std::string initials(int r) const { return std::string(table[r].Initials, 3); }

  std::vector<_HiScore> table;
  std::vector<char> names;
  _HiScore* entry_ = nullptr;
  int ignored_ = 0;
};

}  // namespace listtest
