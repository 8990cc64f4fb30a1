// The high-score table: its file, the entry after a run and the table screen.
#include <cstring>

#include "game/game.h"
#include "game/game_files.h"
#include "game/hiscore_format.h"

namespace {

constexpr char kHiScoreFile[] = "QUELMA.HST";
constexpr int kVkEnter = 13, kVkEscape = 27;

// The table the list screen shows and edits, the entry it may insert, and the key the entry
// screen reported last (so that a held key is typed once).
HiScoreRows HiScoreTable;
_HiScore NewHiScore;
int LastTypedKey = 0;
// The table screen leaves on a press made while it shows: the Enter that chose it from the
// menu is still held for a tick or two, and must not close it at once.
bool HiScoreFireReleased = false;

// The file could not be read whole when the table was read: it is kept before the table
// made without it replaces it.
bool HiScoreFileDamaged = false;

// The file's rows (what trails the ten rows is never read), or ten cleared rows when there
// is none; showing never writes it.
void readHiScoreTable() {
  std::optional<std::vector<uint8_t>> bytes = readGameFile(kHiScoreFile, kHiScoreFileSize);
  bool whole = false;
  HiScoreTable = bytes ? readHiScoreFile(bytes->data(), bytes->size(), &whole)
                       : readHiScoreFile(nullptr, 0);
  HiScoreFileDamaged = !whole && gameFileExists(kHiScoreFile);
}

// The entry could not be written: the entry screen says so until the next press.
bool HiScoreNotSaved = false;
constexpr char kNotSavedCaption[] = "SCORES NOT SAVED: THE GAME FOLDER CANNOT BE WRITTEN";

// Writes the table; a damaged file is kept as QUELMA.HST.bad first, and stays untouched when
// it cannot be kept. False when the table did not reach the file.
bool writeHiScoreTable() {
  if (HiScoreFileDamaged && !keepDamagedGameFile(kHiScoreFile)) return false;
  if (!writeGameFile(kHiScoreFile, writeHiScoreFile(HiScoreTable))) return false;
  HiScoreFileDamaged = false;
  return true;
}

ListControls listControls(int typedKey) {
  _calls& h = *HostCalls;
  ListControls c{};
  c.Left = h.vJoyLeft(1);
  c.Right = h.vJoyRight(1);
  c.Up = h.vJoyUp(1);
  c.Down = h.vJoyDown(1);
  c.Fire0 = h.vKey(kVkEnter) ? 1 : h.vJoyFire(1, 0);
  c.Fire1 = h.vJoyFire(1, 1);
  c.Escape = h.vKey(kVkEscape);
  c.TypedKey = typedKey;
  return c;
}

}  // namespace

// The table screen and the entry screen open alike; only the next state differs.
static void openHiScoreScreen(GAME& game, uint8_t next) {
  HostGlobals->GameState = GS_FROZEN;
  game.Vx.VX_LoadBkg(1, "highscore.bmp");
  readHiScoreTable();
  HiScoreFireReleased = false;
  HiScoreNotSaved = false;
  game.Tally.RHS_InitHighScores(kHiScoreRows, HiScoreTable.data(), 0, kFontText, kFontShadow,
                                kFontTitle);
  game.State = next;
}

void GAME::B4ShowHiScore() {
  VTRACE("GAME::B4ShowHiScore");
  openHiScoreScreen(*this, ST_SHOWHISCORE);
}

void GAME::ShowHiScore() {
  VTRACE("GAME::ShowHiScore");
  ListControls c = listControls(0);
  const int fire = c.Fire0;  // the held value: the library writes the press edge back
  Tally.RHS_HighScoresLogic(&c, nullptr);
  if (!fire) HiScoreFireReleased = true;
  else if (HiScoreFireReleased) State = ST_B4MAINMENU;
}

void GAME::B4EnterHiScore() {
  VTRACE("GAME::B4EnterHiScore");
  openHiScoreScreen(*this, ST_ENTERHISCORE);
  NewHiScore = _HiScore{};
  copyBounded(NewHiScore.Beach, sizeof NewHiScore.Beach,
              Beach >= 0 && Beach < 8 ? BeachName[static_cast<int>(Beach)] : "---");
  std::memcpy(NewHiScore.Initials, "AAA", 4);
  // A completed run has banked its last beach into RunScore already; only a run that ended
  // early adds the beach it was on (never below 0).
  float current = Menu.SQ_SCORE_GetScore(0);
  if (current < 0 || RunComplete) current = 0;
  RunComplete = 0;
  NewHiScore.Score = static_cast<float>(RunScore[0]) + current;
  NewHiScore.Difficulty = Menu.SQ_SELECT_GetDifficulty();
  PlayASound("entername", 4);
}

void GAME::EnterHiScore() {
  VTRACE("GAME::EnterHiScore");
  _calls& h = *HostCalls;
  if (!h.vKey(LastTypedKey)) LastTypedKey = 0;
  int typed = 0;
  for (int k = 0; k < 256; ++k) {
    if (k != LastTypedKey && h.vKey(k)) {
      typed = LastTypedKey = k;
      break;
    }
  }
  ListControls c = listControls(typed);
  if (HiScoreNotSaved) {
    // The accepting press is still held: the screen is left on a press made after it.
    const bool fire = c.Fire0 || c.Fire1;
    if (!fire) HiScoreFireReleased = true;
    if (!fire || !HiScoreFireReleased) return;
    HiScoreNotSaved = false;
  } else {
    if (Tally.RHS_HighScoresLogic(&c, &NewHiScore) != LR_DONE) return;
    if (!writeHiScoreTable()) {
      HiScoreNotSaved = true;
      HiScoreFireReleased = false;
      return;
    }
  }
  h.vLoadingScreen(nullptr);
  State = ST_B4MAINMENU;
}

const char* hiScoreEntryCaption(const char* normal) {
  return HiScoreNotSaved ? kNotSavedCaption : normal;
}
