// The high-score screen: a new entry goes in above equal scores, its initials are typed or
// picked letter by letter, and the table is drawn with a blinking cursor letter.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "enginebind/vxunit.h"
#include "tallyreel/api/tallyreel.h"
#include "tallyreel/list_state.h"
#include "tallyreel/press_edges.h"

namespace tallyreel {

namespace {

constexpr int kInitials = 3;
constexpr int kInitialX[kInitials] = {105, 129, 153};

// Puts the entry into the table above the first row it reaches, the last row dropping
// out; the row stays -1 when the entry is below every row.
void insertEntry(ListState& s, const _HiScore& entry) {
  int row = -1;
  for (int r = s.TableCount - 1; r >= 0; --r)
    if (s.Table[r].Score <= entry.Score) row = r;
  if (row < 0) return;
  for (int r = s.TableCount - 1; r > row; --r) s.Table[r] = s.Table[r - 1];
  s.Table[row] = entry;
  s.EditRow = row;
  s.EditColumn = 0;
}

// The letter of a typed virtual-key code: its low byte in capitals, when that is A to Z.
// Codes 0x61 to 0x7A (the keypad and F-keys) therefore type letters too.
char typedLetter(int32_t typedKey) {
  char c = char(typedKey & 0xFF);
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return (c >= 'A' && c <= 'Z') ? c : 0;
}

void editInitials(ListState& s, const ListControls& c) {
  char* initials = s.Table[s.EditRow].Initials;
  if (char letter = typedLetter(c.TypedKey)) {
    initials[s.EditColumn] = letter;
    s.EditColumn = (s.EditColumn + 1) % kInitials;
  }
  if (c.Left) s.EditColumn = s.EditColumn == 0 ? kInitials - 1 : s.EditColumn - 1;
  if (c.Right) s.EditColumn = s.EditColumn == kInitials - 1 ? 0 : s.EditColumn + 1;
  char& letter = initials[s.EditColumn];
  if (c.Down) letter = letter >= 'Z' ? 'A' : char(letter + 1);
  if (c.Up) letter = letter <= 'A' ? 'Z' : char(letter - 1);
}

// A row's text field, which need not be terminated within its 256 bytes.
std::string fieldText(const char (&field)[256]) { return std::string(field, strnlen(field, 256)); }

// The score as a whole number, truncated; a value beyond the int range is held at its end.
int wholeScore(float score) {
  if (std::isnan(score)) return 0;
  if (score >= 2147483520.0f) return INT32_MAX;
  if (score <= -2147483648.0f) return INT32_MIN;
  return int(score);
}

const char* difficultyLetter(int32_t difficulty) {
  switch (difficulty) {
    case 1: return "A";
    case 2: return "P";
    default: return "K";
  }
}

}  // namespace

}  // namespace tallyreel

using namespace tallyreel;

VORLIX_EXPORT void RHS_InitHighScores(int count, _HiScore* table, int /*spare*/, int mainFont,
                                      int shadowFont, int titleFont) {
  ListState& s = state();
  s.Table = table;
  s.TableCount = table != nullptr && count > 0 ? count : 0;
  s.TableFonts = {mainFont, shadowFont, titleFont};
  s.EditRow = -1;
  PrepareFonts(mainFont, shadowFont, titleFont);
}

VORLIX_EXPORT int RHS_HighScoresLogic(ListControls* controls, _HiScore* entry) {
  ListState& s = state();
  ListControls& c = *controls;
  if (s.Table != nullptr) {
    TakePressEdges(c);
    if (entry == nullptr)
      s.EditRow = -1;
    else if (s.EditRow == -1)
      insertEntry(s, *entry);
  }
  if (c.Escape) return LR_ESCAPE;
  if (c.Fire0 || c.Fire1) return LR_DONE;
  if (s.EditRow == -1) return LR_RUNNING;
  editInitials(s, c);
  return LR_RUNNING;
}

VORLIX_EXPORT int RHS_HighScoresDraw(const char* titleEditing, const char* titleShowing) {
  ListState& s = state();
  const Fonts& f = s.TableFonts;
  s.BlinkCounter += 1;
  DrawTitle(f.Title, s.EditRow != -1 ? titleEditing : titleShowing);
  // The cursor letter is hidden in four draws out of every sixteen.
  bool cursorHidden = (s.BlinkCounter & 0x0C) == 0;
  for (int i = 0; i < s.TableCount; ++i) {
    const _HiScore& row = s.Table[i];
    int y = 80 + 36 * i;
    bool edited = i == s.EditRow;
    ColourFont(f.Main, 1.0f, 1.0f, edited ? 0.0f : 1.0f);
    for (int k = 0; k < 3; ++k) {
      if (edited && k == s.EditColumn && cursorHidden) continue;
      const char letter[2] = {row.Initials[k], '\0'};
      DrawShadowed(f.Main, f.Shadow, kInitialX[k], y, letter);
    }
    DrawShadowed(f.Main, f.Shadow, 224, y, fieldText(row.Beach).c_str());
    char score[16];
    std::snprintf(score, sizeof score, "%04d", wholeScore(row.Score));
    DrawShadowed(f.Main, f.Shadow, 480, y, score);
    vxCall(VX_AddText, f.Main, 90, y, 0.5f, difficultyLetter(row.Difficulty));
  }
  return s.TableCount;
}
