// The game's readers of its text data, as pure functions over bytes.
#include "tests/data/readers.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace datatest {

namespace {

bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool startsWith(const std::string& s, const std::string& head) {
  return s.compare(0, head.size(), head) == 0;
}

// Compares the first n characters only, and a text shorter than n never matches. Callers that need
// whole texts equal compare the sizes first, as find and parsePlacementList do.
bool equalNoCase(const std::string& a, const std::string& b, std::size_t n) {
  if (a.size() < n || b.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Two-way prefix test over the shorter text, in any case: an empty text matches everything.
bool compStrI(const std::string& a, const std::string& b) {
  return equalNoCase(a, b, std::min(a.size(), b.size()));
}

// The INI's lines as the game reads them: at most `limit` characters, each with its line
// end, so an empty line is "\n" and matches no keyword.
std::vector<std::string> iniLines(const std::string& bytes, std::size_t limit) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    line.push_back(c);
    // A line longer than the limit is cut and its rest goes on as a line of its own, so a keyword
    // in the middle can come to stand at the start of a piece. No piece is empty, which lets
    // scanIni read line[0] unchecked.
    if (c == '\n' || line.size() == limit) {
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The value after a .bad keyword: from the first letter or digit on.
std::string scriptValue(const std::string& line, std::size_t keywordLength) {
  std::size_t i = keywordLength;
  while (i < line.size() && !isAlnum(line[i])) ++i;
  return line.substr(i);
}

// Cuts the line into runs of digits, commas and hyphens, each read as a first frame, an optional
// "-last" and an optional ",speed". With a default speed of 2, "1-10 12,3" gives {1, 10, 2} and
// {12, 0, 3}; a last of 0 marks a single frame.
void addSegments(Animation& anim, const std::string& line, int defaultSpeed) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (!(isDigit(line[i]) || line[i] == ',' || line[i] == '-')) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < line.size() && (isDigit(line[i]) || line[i] == ',' || line[i] == '-')) ++i;
    std::string token = line.substr(start, i - start);
    // A run without digits is no segment, so "1 - 10" gives the single frames 1 and 10, not a
    // range.
    if (token.find_first_of("0123456789") == std::string::npos) continue;
    Segment segment;
    char* p = token.data();
    segment.first = static_cast<int>(std::strtol(p, &p, 10));
    if (*p == '-') segment.last = static_cast<int>(std::strtol(p + 1, &p, 10));
    if (*p == ',') segment.speed = static_cast<int>(std::strtol(p + 1, nullptr, 10));
    // Zero stands for no speed given, so an explicit ",0" takes the default too.
    if (segment.speed == 0) segment.speed = defaultSpeed;
    if (anim.segments.size() < 256) anim.segments.push_back(segment);
  }
}

// One animation being played, as the class ANIMATION steps it.
struct Player {
  const Animation& anim;
  int frame = 0, segment = 0;
  bool reverse = false;

  explicit Player(const Animation& a) : anim(a) {
    if (!anim.segments.empty()) frame = anim.segments[0].first;
  }
  int lastOf(const Segment& s) const { return s.last != 0 ? s.last : s.first; }

  // Moves one frame within the segment; past its end, on to the neighbouring segment in the
  // playing direction; past the last of those, the cycle decides where to go.
  void step() {
    const int count = static_cast<int>(anim.segments.size());
    if (count == 0) return;
    const Segment& s = anim.segments[segment];
    int from = s.first, to = s.last;
    if (anim.cycle == 2 && reverse) std::swap(from, to);
    // A segment such as 20-15 counts down. For a single frame played forwards `to` is 0, so a
    // positive frame takes the else branch, fails its test and leaves the segment at once.
    if (from >= to && to != 0) {
      if (--frame >= to) return;
    } else if (++frame <= to) {
      return;
    }
    if (!(anim.cycle == 2 && reverse)) {
      if (segment + 1 < count) {
        frame = anim.segments[++segment].first;
        return;
      }
    } else if (segment - 1 >= 0) {
      frame = lastOf(anim.segments[--segment]);
      return;
    }
    switch (anim.cycle) {
      case 0:
        segment = count - 1;
        frame = lastOf(anim.segments[segment]);
        break;
      case 1:
        segment = 0;
        frame = anim.segments[0].first;
        break;
      default:
        if (!reverse) {
          // The turn sets the frame back to the end just shown, so both ends play twice: 1-3 gives
          // 1, 2, 3, 3, 2, 1, 1, 2.
          reverse = true;
          segment = count - 1;
          frame = lastOf(anim.segments[segment]);
        } else {
          reverse = false;
          segment = 0;
          frame = anim.segments[0].first;
        }
    }
  }
};

}  // namespace

std::optional<std::string> valueLookup(const std::string& bytes, const std::string& key) {
  std::string text;
  for (char c : bytes)
    if (c != '\r') text += c;
  std::size_t start = 0;
  // Comment lines and blank lines count towards the 500 as well.
  for (int count = 0; start <= text.size() && count < 500; ++count) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!(line.empty() && end == text.size())) {
      // The key is only a prefix, which is why the tests' keys end in "=": a bare "PADS" would
      // also take "PADSX = 6".
      if (!line.empty() && line[0] != '/' && equalNoCase(line, key, key.size())) {
        std::string value = line.size() > key.size() ? line.substr(key.size() + 1) : "";
        return value.substr(0, value.find(';'));
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::vector<std::string> frontEndLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only the line feed is cut off. In a file with CR LF line ends the CR stays, and the names and
  // values taken from these lines end in it.
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

std::optional<std::string> judgeLookup(const std::string& bytes, const std::string& key) {
  for (const auto& line : frontEndLines(bytes)) {
    if (!startsWith(line, key)) continue;
    std::size_t i = key.size();
    while (i < line.size() && !isAlnum(line[i])) ++i;
    return line.substr(i);
  }
  return std::nullopt;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> found;
  std::string word;
  for (char c : line) {
    // Anything else separates words, a minus included: "-3.5" reads as "3.5".
    if (isAlnum(c) || c == '.' || c == '_') {
      word += c;
    } else if (!word.empty()) {
      found.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) found.push_back(word);
  return found;
}

// Holds every line against every keyword, so one line can set several things. For the flags the
// keyword alone is enough: "MUSIC = 0" turns music on. For devices and sizes a later line
// overrides an earlier one.
IniSettings scanIni(const std::string& bytes) {
  static const std::array<const char*, 14> keywords = {
      "DSOUND_OFF", "MUSIC", "SFX", "MIPMAP", "BILINEAR", "3DSOUND", "TRIPPLE",
      "SRENDER",    "WINDOWED", "P1", "MD", "HW", "VW", "VH"};
  IniSettings ini;
  // The digits come from fixed columns: in "P1 = 01" they are line[5] and line[6], giving 0 * 10 +
  // 1 = 1. A line under 7 characters gives 0.
  auto twoDigits = [](const std::string& line) {
    if (line.size() < 7) return 0;
    return (line[5] - '0') * 10 + (line[6] - '0');
  };
  for (const auto& line : iniLines(bytes, 253)) {
    if (line[0] == ';') continue;
    int matches = 0;
    for (std::size_t k = 0; k < keywords.size(); ++k) {
      const std::string keyword = keywords[k];
      if (!compStrI(line, keyword)) continue;
      ++matches;
      if (keyword == "DSOUND_OFF") ini.dsoundOn = false;
      if (keyword == "MUSIC") ini.musicOn = true;
      if (keyword == "SFX") ini.sfxOn = true;
      if (keyword == "MIPMAP") ini.mipmap = true;
      if (keyword == "BILINEAR") ini.bilinearOff = true;
      if (keyword == "3DSOUND") ini.sound3d = true;
      if (keyword == "TRIPPLE") ini.triple = true;
      if (keyword == "SRENDER") ini.software = true;
      if (keyword == "WINDOWED") ini.inWindow = true;
      if (keyword == "P1") ini.player1Device = twoDigits(line);
      if (keyword == "MD") ini.musicDevice = twoDigits(line);
      if (keyword == "HW") ini.hardwareDevice = twoDigits(line);
      // compStrI accepts "vw = 800", but sscanf compares letters exactly and then leaves the width
      // alone. Blanks in the pattern match any run of blanks, even none, so "VW=800" is read.
      if (keyword == "VW") std::sscanf(line.c_str(), "VW = %d", &ini.width);
      if (keyword == "VH") std::sscanf(line.c_str(), "VH = %d", &ini.height);
    }
    // No keyword begins another, so only a last line without its line end can match several: a
    // final "V" takes VW and VH.
    if (matches > 1) ini.linesMatchingManyKeywords.push_back(line);
  }
  // This has to wait for the last line, since MUSIC or SFX may stand anywhere in the file.
  if (!ini.musicOn && !ini.sfxOn) ini.dsoundOn = false;
  return ini;
}

bool prescanWindowed(const std::string& bytes) {
  for (const auto& line : iniLines(bytes, 48))
    if (compStrI(line, "WINDOWED")) return true;
  return false;
}

int Script::find(const std::string& name, bool withCase) const {
  for (std::size_t i = 0; i < anims.size(); ++i) {
    const std::string& candidate = anims[i].name;
    bool same = withCase ? candidate == name
                         : candidate.size() == name.size() &&
                               equalNoCase(candidate, name, name.size());
    if (same) return static_cast<int>(i) + 1;
  }
  return 0;
}

// One pass with running state: cycle lines and frame lists go to the animation stored last, and a
// speed line sets the default for the frame lists after it, across animations, until the next
// speed line.
Script parseScript(const std::string& bytes, bool hostBuild) {
  Script script;
  int defaultSpeed = 1;
  for (const auto& line : frontEndLines(bytes)) {
    if (startsWith(line, "fps")) script.fps = std::atoi(scriptValue(line, 3).c_str());
    if (startsWith(line, "mesh")) script.mesh = scriptValue(line, 4);
    if (startsWith(line, "skeleton")) script.skeleton = scriptValue(line, 8);
    if (startsWith(line, "vat")) script.vat = scriptValue(line, 3);
    if (startsWith(line, "anim") || (!hostBuild && startsWith(line, "name"))) {
      // Animations past the 49th are not stored, so the cycle lines and frame lists that follow
      // them still go to the 49th.
      if (script.anims.size() < 49) script.anims.push_back({scriptValue(line, 4), 1, {}});
    }
    if (startsWith(line, "cycle") && !script.anims.empty()) {
      std::string value = scriptValue(line, 5);
      int& cycle = script.anims.back().cycle;
      if (startsWith(value, "stop")) cycle = 0;
      if (startsWith(value, "loop")) cycle = 1;
      for (const char* pingpong : {"ping pong", "pingpong", "ping-pong", "rebound"})
        if (startsWith(value, pingpong)) cycle = 2;
    }
    if (startsWith(line, "speed")) {
      // Looks for a digit, not a letter, so a speed line without a number keeps the default set
      // before it.
      std::size_t i = line.find_first_of("0123456789", 5);
      if (i != std::string::npos) defaultSpeed = std::atoi(line.c_str() + i);
    }
    if (!line.empty() && isDigit(line[0])) {
      if (script.anims.empty())
        ++script.warnings;
      else
        addSegments(script.anims.back(), line, defaultSpeed);
    }
  }
  return script;
}

std::vector<int> playFrames(const Animation& anim, int steps) {
  Player player(anim);
  std::vector<int> frames;
  for (int i = 0; i < steps; ++i) {
    frames.push_back(player.frame);
    player.step();
  }
  return frames;
}

int hostAnimate(const Animation& anim, int frame) {
  Player player(anim);
  // Only the frame is replaced; the player stays in segment 0. With 1-20, frame 1 steps to 2. With
  // the single frame 280, frame 1 counts as past the segment, and the loop answers 280.
  if (frame > 0) player.frame = frame;
  player.step();
  return player.frame;
}

PlacementList parsePlacementList(const std::string& bytes) {
  static const std::array<const char*, 8> keywords = {
      "BUOY", "SWIMMER", "SHARK", "PIER", "BREAKWATER", "FLAG", "ROCK", "PHOTOGRAPHER"};
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  PlacementList list;
  auto number = [&list](const std::string& text, bool integer) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text has to convert, so "30" followed by a CR is reported. The empty test is
    // needed because strtod leaves end on the terminator there too. A bad value is still returned:
    // "soon" gives 0.
    if (text.empty() || *end != '\0' || (integer && value != static_cast<int>(value)))
      list.badValues.push_back(text);
    return value;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Seen only where a keyword could stand: an "-END" among the three lines after a keyword is
    // read as a value instead.
    if (line == "-END") {
      list.ended = true;
      return list;
    }
    // A keyword in another case, or with blanks or a CR after it, is skipped by the game.
    std::string trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\r')) trimmed.pop_back();
    bool keyword = false;
    for (const char* k : keywords) {
      if (line == k) keyword = true;
      else if (trimmed.size() == std::strlen(k) && equalNoCase(trimmed, k, trimmed.size()))
        list.nearKeywords.push_back(line);
    }
    if (line != "-END" && trimmed.size() == 4 && equalNoCase(trimmed, "-END", 4))
      list.nearKeywords.push_back(line);
    if (!keyword) continue;
    // A keyword needs three more lines. When the file stops short of them, the obstacle is dropped
    // and ended stays false.
    if (i + 3 >= lines.size()) break;
    // Braced initialisers run from left to right, so badValues keeps the order of the file.
    Obstacle obstacle{line, static_cast<int>(number(lines[i + 1], true)), number(lines[i + 2], false),
                      number(lines[i + 3], false)};
    list.obstacles.push_back(obstacle);
    i += 3;
  }
  return list;
}

}  // namespace datatest
