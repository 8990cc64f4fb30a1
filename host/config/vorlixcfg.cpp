// vorlix.cfg (see vorlixcfg.h), and the start-up read and the options menu's write.
#include "host/config/vorlixcfg.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "host/config/config.h"
#include "host/config/controls.h"
#include "host/debuglog.h"
#include "host/files/fileio.h"
#include "platform/plat/files.h"

namespace host {

namespace {

// A line's number as the standard atoi takes it, except that a number past the range of an
// int is held to that range instead of being undefined.
class CfgReader {
 public:
  // Keeps a reference, so the lines must outlive the reader.
  explicit CfgReader(const std::vector<std::string>& lines) : lines_(lines) {}
  // Past the last line the answer is 0, as it is for a line without a number, so a short file
  // reads as zeros to its end instead of failing.
  int next() {
    const size_t at = next_++;
    if (at >= lines_.size()) return 0;
    const long long value = std::strtoll(lines_[at].c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
  }
  // Keeps the low 8 bits, which undoes the signed form add8 writes: -94 becomes 162 again.
  uint8_t next8() { return static_cast<uint8_t>(next()); }

 private:
  const std::vector<std::string>& lines_;
  size_t next_ = 2;  // after the two header lines
};

// The file has no field names, so this order must stay the same as in writePlayer. Fire entries
// from `fire` up are not touched and keep what the caller put there.
void readPlayer(CfgReader& in, int fire, PlayerCfg& p) {
  p.device = in.next();
  for (uint8_t& code : p.joy) code = in.next8();
  for (int i = 0; i < fire; ++i) p.joyFire[i] = in.next8();
  for (uint8_t& key : p.keys) key = in.next8();
  for (int i = 0; i < fire; ++i) p.fireKeys[i] = in.next8();
}

void add(std::string& out, int v) { out += std::to_string(v) + "\n"; }
// Codes above 127 are written as negative numbers: 162 goes out as -94.
void add8(std::string& out, uint8_t v) { add(out, static_cast<int8_t>(v)); }

// With 2 fire buttons a player takes 1 + 4 + 2 + 4 + 2 = 13 lines.
void writePlayer(std::string& out, int fire, const PlayerCfg& p) {
  add(out, p.device);
  for (uint8_t code : p.joy) add8(out, code);
  for (int i = 0; i < fire; ++i) add8(out, p.joyFire[i]);
  for (uint8_t key : p.keys) add8(out, key);
  for (int i = 0; i < fire; ++i) add8(out, p.fireKeys[i]);
}

// Keeps the fire loops inside arrays of kMaxFire entries, whatever count a caller passes.
int boundedFire(int fire) { return std::clamp(fire, 0, kMaxFire); }

}  // namespace

void parseCfg(const std::vector<std::string>& lines, int fire, CfgValues& v) {
  fire = boundedFire(fire);
  CfgReader in(lines);
  // Held to what the options menu offers where they are read: nothing later can overflow
  // on them (the engine gets a volume times 10).
  v.DetailLevel = static_cast<uint8_t>(std::clamp(in.next(), 0, kMaxDetail));
  // Clamped before the cast to 8 bits; the other way round, 256 would wrap to 0 instead of
  // becoming the maximum.
  v.SFXVolume = static_cast<uint8_t>(std::clamp(in.next(), 0, kMaxVolume));
  v.MusicVolume = std::clamp(in.next(), 0, kMaxVolume);
  readPlayer(in, fire, v.players[0]);
  readPlayer(in, fire, v.players[1]);
}

bool isWholeCfg(const std::vector<std::string>& lines, int fire) {
  fire = boundedFire(fire);
  // Three general values, then both players' blocks: with 2 fire buttons 3 + 2 * 13 = 29, so 31
  // lines with the headers. Further lines are ignored. A change to the layout in readPlayer and
  // writePlayer must be made here too.
  const size_t values = 3 + 2 * (1 + 4 + size_t(fire) + 4 + size_t(fire));
  if (lines.size() < 2 + values) return false;
  for (size_t i = 2; i < 2 + values; ++i) {
    const std::string& line = lines[i];
    // Accepts what strtoll accepts: leading blanks, one sign, then a digit. Only the first digit
    // is tested, so "12abc" passes and reads as 12.
    size_t at = line.find_first_not_of(" \t");
    if (at != std::string::npos && (line[at] == '-' || line[at] == '+')) ++at;
    if (at == std::string::npos || at >= line.size() || line[at] < '0' || line[at] > '9')
      return false;
  }
  return true;
}

std::string formatCfg(const CfgValues& v, int fire) {
  fire = boundedFire(fire);
  // The header must stay exactly two lines, since CfgReader and isWholeCfg both start at index 2.
  std::string out = "VORLIX Config File\n";
  out += "detail, volumes; per player: controller, joystick codes, keys\n";
  add8(out, v.DetailLevel);
  add8(out, v.SFXVolume);
  add(out, v.MusicVolume);
  writePlayer(out, fire, v.players[0]);
  writePlayer(out, fire, v.players[1]);
  return out;
}

// Serves both directions: the text to save is made from it, and the start-up read uses it as the
// base that parseCfg overwrites.
CfgValues currentCfg() {
  CfgValues v;
  v.DetailLevel = DetailLevel;
  v.SFXVolume = SFXVolume;
  v.MusicVolume = MusicVolume;
  PlayerCfg& a = v.players[0];
  a.device = impdev[0];
  // Left, right, up, down is the order applyCfg unpacks and the order of the lines in the file.
  const uint8_t j1[4] = {p1_jleft, p1_jright, p1_jup, p1_jdown};
  const uint8_t k1[4] = {p1_leftkey, p1_rightkey, p1_upkey, p1_downkey};
  std::memcpy(a.joy, j1, 4);
  std::memcpy(a.keys, k1, 4);
  // All 8 entries are copied, though the file holds only those in use, so a read followed by
  // applyCfg leaves the unused ones as they were.
  std::memcpy(a.joyFire, p1_jfire, kMaxFire);
  std::memcpy(a.fireKeys, p1_firekey, kMaxFire);
  PlayerCfg& b = v.players[1];
  b.device = impdev[1];
  const uint8_t j2[4] = {p2_jleft, p2_jright, p2_jup, p2_jdown};
  const uint8_t k2[4] = {p2_leftkey, p2_rightkey, p2_upkey, p2_downkey};
  std::memcpy(b.joy, j2, 4);
  std::memcpy(b.keys, k2, 4);
  std::memcpy(b.joyFire, p2_jfire, kMaxFire);
  std::memcpy(b.fireKeys, p2_firekey, kMaxFire);
  return v;
}

void applyCfg(const CfgValues& v) {
  DetailLevel = v.DetailLevel;
  SFXVolume = v.SFXVolume;
  MusicVolume = v.MusicVolume;
  const PlayerCfg& a = v.players[0];
  // parseCfg takes the controller number unchecked; a number outside 0 to 16 becomes the keyboard
  // here.
  impdev[0] = checkedDevice(a.device, kCfgFile);
  p1_jleft = a.joy[0], p1_jright = a.joy[1], p1_jup = a.joy[2], p1_jdown = a.joy[3];
  p1_leftkey = a.keys[0], p1_rightkey = a.keys[1], p1_upkey = a.keys[2], p1_downkey = a.keys[3];
  std::memcpy(p1_jfire, a.joyFire, kMaxFire);
  std::memcpy(p1_firekey, a.fireKeys, kMaxFire);
  const PlayerCfg& b = v.players[1];
  impdev[1] = checkedDevice(b.device, kCfgFile);
  p2_jleft = b.joy[0], p2_jright = b.joy[1], p2_jup = b.joy[2], p2_jdown = b.joy[3];
  p2_leftkey = b.keys[0], p2_rightkey = b.keys[1], p2_upkey = b.keys[2], p2_downkey = b.keys[3];
  std::memcpy(p2_jfire, b.joyFire, kMaxFire);
  std::memcpy(p2_firekey, b.fireKeys, kMaxFire);
}

namespace {
// vorlix.cfg did not hold the whole layout when it was read: the options menu keeps it as
// vorlix.cfg.bad before the settings it writes replace it.
bool CfgFileDamaged = false;
}  // namespace

void ReadInVorlixCFGValues() {
  vInitVALFile("language.val");
  // Must come before the second vInitVALFile, which replaces the lines being searched, and before
  // fireButtons, whose count decides how many lines each player has in vorlix.cfg.
  NrOfButtons = clampButtons(vGetIntValue("PADS ="));
  vInitVALFile("GAME.VAL");
  fileio file(kCfgFile);
  std::vector<std::string> lines;
  while (!file.eof()) lines.emplace_back(file.readline());
  CfgValues v = currentCfg();
  parseCfg(lines, fireButtons(), v);
  applyCfg(v);
  // The flag needs a file that resolves on disk: without one there is nothing to keep, and the
  // next save simply writes a new file.
  CfgFileDamaged = !isWholeCfg(lines, fireButtons()) && plat::resolveCI(kCfgFile).has_value();
}

void SaveOutVorlixCFGValues() {
  const std::string text = formatCfg(currentCfg(), fireButtons());
  // A fresh file renamed into place: a crash or a full disk keeps the old file whole.
  if (CfgFileDamaged) {
    const std::optional<std::string> old = plat::resolveCI(kCfgFile);
    // If the copy fails nothing is written and the flag stays set, so the next save tries again.
    if (!old || !plat::keepDamagedCopy(*old)) {
      vDOUT("*%s could not be read and cannot be kept; the settings are not saved", kCfgFile);
      return;
    }
    vDOUT("*%s could not be read whole; the old file is kept as %s.bad", kCfgFile, kCfgFile);
    // Cleared once the copy exists, so later saves do not put a newly written file in its place.
    CfgFileDamaged = false;
  }
  const std::optional<std::string> path = plat::createPathCI(kCfgFile);
  // A failed write is only logged; the settings in memory stay in force for this run.
  if (!path || !plat::writeFileAtomic(*path, text.data(), text.size())) {
    vDOUT("*Can't write file: [%s]", kCfgFile);
  }
}

}  // namespace host
