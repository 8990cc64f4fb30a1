// The saved progress "save.val": four unlock counters, one decimal integer a line.
#pragma once

#include <string>
#include <string_view>

namespace menuhost {

struct Unlocks {
  int Difficulties = 1;  // 1 to 3
  int Riders = 8;        // 1 to 11
  int Boards = 6;        // 1 to 10
  int Beaches = 4;       // 1 to 8
};

// The counters the file's bytes give: each line read as a decimal integer in file order,
// a missing line keeping its fresh default; then a value above its maximum becomes the
// maximum and a value of 0 or less the fresh default.
Unlocks parseSaveData(std::string_view bytes);

// True when the bytes hold the four counters as the game writes them: four lines, each
// starting with a decimal number (after blanks, an optional sign). What follows them is not
// looked at.
bool isWholeSaveData(std::string_view bytes);

// The file's text for the counters, as parseSaveData reads it back.
std::string formatSaveData(const Unlocks& unlocks);

}  // namespace menuhost
