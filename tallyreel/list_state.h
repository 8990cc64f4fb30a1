// The list screens' one instance of state: cursors only; the caller owns table and names.
#pragma once

#include <cstdint>

#include "tallyreel/api/tallyreel.h"

namespace tallyreel {

// The three fonts a screen draws with.
struct Fonts {
  int32_t Main = 0, Shadow = 0, Title = 0;
};

constexpr int kNameSize = 256;  // a replay row text and the excluded name

struct ListState {
  // The high-score screen.
  _HiScore* Table = nullptr;
  int32_t TableCount = 0;
  Fonts TableFonts;
  int32_t EditRow = -1;      // the row whose initials are edited; -1 for none
  int32_t EditColumn = 0;    // the initial under the cursor, 0 to 2
  int32_t BlinkCounter = 0;  // counts the table's draw calls
  // The replay list.
  char* Names = nullptr;     // rows of 256 characters
  int32_t NameCount = 0;
  Fonts ReplayFonts;
  int32_t SelectedSlot = 0;  // kept from one replay screen to the next
  char ExcludedName[kNameSize] = {};
  // The raw inputs of the last logic call of either screen.
  int32_t PrevControls[8] = {};
};

ListState& state();

}  // namespace tallyreel
