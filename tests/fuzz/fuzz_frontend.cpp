// Fuzz entry for the front end's data files: the input is read as each of them, the trick
// score table score.val, a beach's judges j%d.val, a tour roster tournament?.val and the
// language file language.val (the host's value store with the keys the game's texts and
// the options screens use). Whatever the bytes, every count stays within its room and every
// text within its field.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/config/strpack.h"
#include "menuhost/roster.h"
#include "menuhost/score_table.h"
#include "tests/fuzz/fuzz_lines.h"

namespace {

void scoreTable(const std::string& bytes) {
  const menuhost::ScoreTable t = menuhost::parseScoreTable(bytes);
  if (t.Count < 0 || t.Count > menuhost::kScoreRows) std::abort();
  for (int i = 0; i < t.Count; ++i) {
    const menuhost::TrickScoreRow& r = t.Rows[i];
    if (r.Trick < -1 || r.Trick >= menuhost::kTrickCount) std::abort();
  }
}

void judges(const std::string& bytes) {
  const menuhost::JudgePanel p = menuhost::parseJudges(bytes);
  if (std::memchr(p.Comment, 0, sizeof p.Comment) == nullptr) std::abort();
  for (int32_t count : p.JudgeCounts)
    if (count < 0 || count > 15) std::abort();
}

void roster(const std::string& bytes) {
  const menuhost::RosterFile f = menuhost::parseRoster(bytes);
  if (f.Count < 0 || f.Count > menuhost::kRosterSize) std::abort();
  for (const menuhost::RosterRider& r : f.Riders)
    for (const char* text : {r.Name, r.Alias, r.Country})
      if (std::memchr(text, 0, menuhost::kRosterText) == nullptr) std::abort();
}

void language(const uint8_t* data, size_t size) {
  host::STRPACK pack;
  pack.LoadFromBytes(data, size);
  if (pack.Count() < 0 || pack.Count() > host::kValueLines) std::abort();
  static const char* const kKeys[] = {
      "PADS =",     "SLOMO =",     "END OF WAVE =", "ARCADE =",      "CONGRATS =",
      "HISCORE =",  "RTM =",       "EYN =",         "SETTINGS =",    "DETAIL =",
      "SOUND FX =", "MUSIC =",     "CONTROLS =",    "KEYBOARD =",    "JOYSTICK =",
      "PLAYER 1 =", "QUIT GAME =", "RESUME GAME =", "DEFINE PLAYER 2 ="};
  for (const char* key : kKeys)
    if (host::lookupValue(pack, key).size() > static_cast<size_t>(host::kValueChars)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::text(data, size);
  scoreTable(bytes);
  judges(bytes);
  roster(bytes);
  language(data, size);
  return 0;
}
