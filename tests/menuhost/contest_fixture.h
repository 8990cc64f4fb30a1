// A front end ready for a ride or a contest: the tests' engine with the overlay recorder,
// a language file, and writers of small score, judges and roster files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "menuhost/contest_tour.h"
#include "menuhost/status_display.h"
#include "menuhost/trick_scoring.h"
#include "tests/menuhost/front_end_fixture.h"
#include "tests/menuhost/overlay_engine.h"

namespace fetest {

// The five multiplier rows that end every score table: judging value 1, 50 points.
inline std::string multiplierRows() {
  return "double_el_rollo 1 50 1 50\ndouble_barrel_roll 1 50 1 50\n"
         "double_reverse_air 1 50 1 50\ndouble_forward_air 1 50 1 50\n"
         "double_air_roll 1 50 1 50\n";
}

// A roster file of `names.size()` riders ("NAME <name>", nickname and country made from
// the index) and the given base point lines.
inline std::string rosterFile(const std::vector<std::string>& names,
                              const std::string& pointLines = "") {
  std::string file;
  for (size_t i = 0; i < names.size(); ++i)
    file += "NAME " + names[i] + "\nNICKNAME nick" + std::to_string(i) + "\nCOUNTRY land" +
            std::to_string(i) + "\n";
  return file + pointLines;
}

// Eighteen riders named "Rider A0" to "Rider R17".
inline std::vector<std::string> eighteenNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 18; ++i)
    names.push_back(std::string("Rider ") + char('A' + i) + std::to_string(i));
  return names;
}

class Ride : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    overlay::install();
    startWithText();
    auto& s = menuhost::state();
    s.Shack.PlayerCount = 1;
    s.Shack.Difficulty = 2;
  }
  static void mode(int m) {
    menuhost::state().GameMode = m;
    menuhost::state().Shack.PlayerCount = m == MODE_2PVS ? 2 : 1;
  }
  // Writes score.val and reads it in.
  void scoreTable(const std::string& singles) {
    provide("score.val", singles + multiplierRows());
    SQ_SCORE_Init();
  }
  static menuhost::ScoringState& scoring() { return menuhost::state().Score; }
  static menuhost::TourState& tour() { return menuhost::state().Tour; }
  static menuhost::SelectPlayer& player(int p) { return menuhost::state().Players[p]; }
};

}  // namespace fetest
