// The INI file of the program (see ini.h), and GetDetailsfromINI around it.
#include "host/config/ini.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "enginebind/vxunit.h"
#include "host/config/config.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/fileio.h"
#include "host/hoststate.h"
#include "platform/plat/files.h"

namespace host {

namespace {

// The count includes the line feed: 253 characters and a line feed give one piece of 253 and a
// second piece holding only the line feed.
constexpr size_t kIniLineChars = 253;

// The two decimal digits at the 6th and 7th character, when the line holds them.
std::optional<int32_t> twoDigits(const std::string& line) {
  if (line.size() < 7) return std::nullopt;
  // With "P1 = 03" these are '0' and '3', giving 3. "P1 = 3" has no second digit there, so it
  // yields nothing and the caller keeps its value.
  const char tens = line[5], units = line[6];
  if (tens < '0' || tens > '9' || units < '0' || units > '9') return std::nullopt;
  return (tens - '0') * 10 + (units - '0');
}

}  // namespace

std::vector<std::string> iniLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    line.push_back(c);
    if (c == '\n' || line.size() == kIniLineChars) {
      lines.push_back(std::move(line));
      // A moved-from string has unspecified contents, so it is emptied before the next piece is
      // gathered.
      line.clear();
    }
  }
  // The test keeps out an empty piece, which CompStrI would match with every keyword because it
  // compares only the shorter length.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void parseIni(const std::string& text, IniSettings& s) {
  s.DSoundOn = 1;
  s.SFXOn = 0;
  s.MusicOn = 0;
  // Goes in first so that a BILINEAR line, which appends the opposite switch for state 6, wins
  // when the list is applied in order.
  s.engineStates.push_back({true, 6});
  for (const std::string& line : iniLines(text)) {
    if (line[0] == ';') continue;
    const char* l = line.c_str();
    // Every keyword that matches takes effect; the tests are independent.
    if (CompStrI(l, "DSOUND_OFF")) s.DSoundOn = 0;
    if (CompStrI(l, "MUSIC")) s.MusicOn = 1;
    if (CompStrI(l, "SFX")) s.SFXOn = 1;
    if (CompStrI(l, "MIPMAP")) s.engineStates.push_back({true, 22});
    if (CompStrI(l, "BILINEAR")) s.engineStates.push_back({false, 6});
    if (CompStrI(l, "3DSOUND")) s.Sound3DOn = 1;
    if (CompStrI(l, "TRIPPLE")) {
      s.engineStates.push_back({true, 11});
      s.TrippleBuffer = 1;
    }
    if (CompStrI(l, "SRENDER")) {
      s.engineStates.push_back({true, 12});
      s.SoftwareRender = 1;
    }
    if (CompStrI(l, "WINDOWED")) {
      s.engineStates.push_back({true, 19});
      s.InWindow = 1;
    }
    if (CompStrI(l, "P1")) {
      if (std::optional<int32_t> d = twoDigits(line)) s.impdev0 = *d;
    }
    if (CompStrI(l, "MD")) {
      if (std::optional<int32_t> d = twoDigits(line)) s.DSMusDev = *d;
    }
    if (CompStrI(l, "HW")) {
      if (std::optional<int32_t> d = twoDigits(line)) s.DDHWDev = *d;
    }
    int number = 0;
    // A blank in the format matches any run of blanks or none, so "VW=800" and "VW = 800" both
    // give 800. Without a number the width stays.
    if (CompStrI(l, "VW") && std::sscanf(l, "VW = %d", &number) == 1) s.RenderWidth = number;
    if (CompStrI(l, "VH") && std::sscanf(l, "VH = %d", &number) == 1) s.RenderHeight = number;
  }
  // Runs after the whole scan, since MUSIC or SFX may stand on any line; with neither, sound
  // output is off even without DSOUND_OFF.
  if (!s.MusicOn && !s.SFXOn) s.DSoundOn = 0;
}

void GetDetailsfromINI() {
  const std::optional<std::string> path = plat::resolveCI(sINIFile);
  std::error_code ec;
  const bool bounded = path && withinSizeBound(sINIFile, std::filesystem::file_size(*path, ec));
  const std::optional<std::vector<uint8_t>> bytes =
      bounded ? plat::readFile(*path) : std::nullopt;
  // Covers a file that is missing, refused for its size or unreadable. The code below dereferences
  // the bytes, so it relies on crashExit not returning.
  if (!bytes) {
    vDOUT("INI file %s does not exist.", sINIFile);
    crashExit(CAUSE_GPAF, sINIFile);
  }
  // Seeded with the current values because parseIni changes only what the file names; the three
  // sound switches are left out as it always sets them.
  IniSettings s;
  s.Sound3DOn = Sound3DOn;
  s.TrippleBuffer = TrippleBuffer;
  s.SoftwareRender = SoftwareRender;
  s.InWindow = InWindow;
  s.impdev0 = impdev[0];
  s.DSMusDev = DSMusDev;
  s.DDHWDev = DDHWDev;
  s.RenderWidth = RenderWidth;
  s.RenderHeight = RenderHeight;
  parseIni(plat::translateCRLF(std::string(bytes->begin(), bytes->end())), s);
  for (const auto& [enable, state] : s.engineStates) {
    if (enable && VX_Enable != nullptr) VX_Enable(state);
    if (!enable && VX_Disable != nullptr) VX_Disable(state);
  }
  DSoundOn = s.DSoundOn;
  MusicOn = s.MusicOn;
  SFXOn = s.SFXOn;
  Sound3DOn = s.Sound3DOn;
  TrippleBuffer = s.TrippleBuffer;
  SoftwareRender = s.SoftwareRender;
  InWindow = s.InWindow;
  // Two digits reach 99, so 17 to 99 fall back to the keyboard here. The second player's
  // controller is not set from this file.
  impdev[0] = checkedDevice(s.impdev0, "P1");
  DSMusDev = s.DSMusDev;
  DDHWDev = s.DDHWDev;
  RenderWidth = s.RenderWidth;
  RenderHeight = s.RenderHeight;
}

}  // namespace host
