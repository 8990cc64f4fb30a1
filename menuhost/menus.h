// What the menus' logic and drawing share: the rows each menu shows.
#pragma once

namespace menuhost {

// The text of row `index` of a table of `size` texts; empty when there is no such row, so
// a cursor over a menu without rows never reads past its table.
const char* RowText(const char (*table)[64], int size, int index);

// The pause rows' entry ids for a game mode; false for a mode that has no pause rows.
bool PauseRowsForMode(int mode, int (&entries)[5], int& count);

// The text of the end-of-round row for the current game mode; empty outside arcade and
// two-player versus.
const char* FinishRowText(int row);

// The text of pause row `row` (its entry's text); empty when there is no such row.
const char* PauseRowText(int row);

}  // namespace menuhost
