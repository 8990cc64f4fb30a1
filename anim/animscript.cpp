// The .bad reader and player, in the build VORLIX_ANIM_HOST selects (see animscript.h).
#include "anim/animscript.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

constexpr bool kHostBuild = VORLIX_ANIM_HOST != 0;

// The speed a segment gets when its token gives none (or 0). Shared by every script of the
// deliverable; each parse resets it to 1 and a "speed" line changes it.
int32_t gDefaultSegmentSpeed = 1;

// GetAnimName's error text lives here until the next call.
char gAnimNameError[64];

#if !VORLIX_ANIM_HOST
AnimFileLookup gFileLookup = nullptr;
#endif

void warn(AnimWarnings* warnings, const char* line) {
  if (!kHostBuild && warnings) warnings->emplace_back(line);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isFrameChar(char c) { return isDigit(c) || c == ',' || c == '-'; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool equalNames(const char* a, const char* b) {
  if (kHostBuild) return std::strcmp(a, b) == 0;
  for (; *a && *b; ++a, ++b)
    if (lower(*a) != lower(*b)) return false;
  return *a == *b;
}

// A keyword's value: the rest of the line from the first letter or digit at or after the
// keyword's end; empty when there is none.
std::string_view valueAfter(std::string_view line, size_t keywordLength) {
  size_t i = keywordLength;
  while (i < line.size() && !isAlnum(line[i])) ++i;
  return line.substr(i);
}

// A decimal number made of the leading digits of `text` (0 when it starts otherwise);
// nothing when it does not fit a 32-bit integer.
std::optional<int32_t> leadingNumber(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  if (n == 0) return 0;
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + n, value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

// Reads one frame-list token as a, a-b, a,s or a-b,s: the speed follows the first ',',
// the last frame follows the first '-' before it, and each number is the one its leading
// digits make, 0 when there are none. So every token holding digits gives its segment,
// a malformed one too ("1-" is 1, ",5" is frame 0 at speed 5, "5-6-7" is 5 to 6); only a
// number too large for 32 bits fails.
struct TokenParse {
  bool ok = false;
  AnimSegment segment{};
};
TokenParse parseToken(std::string_view token) {
  const size_t comma = token.find(',');
  const std::string_view frames = token.substr(0, comma);
  const std::string_view speed =
      comma == std::string_view::npos ? std::string_view() : token.substr(comma + 1);
  const size_t dash = frames.find('-');
  const std::optional<int32_t> first = leadingNumber(frames.substr(0, dash));
  const std::optional<int32_t> last = dash == std::string_view::npos
                                          ? std::optional<int32_t>(0)
                                          : leadingNumber(frames.substr(dash + 1));
  const std::optional<int32_t> pace = leadingNumber(speed);
  TokenParse result;
  if (!first || !last || !pace) return result;
  result.ok = true;
  result.segment = {*first, *last, *pace};
  return result;
}

bool copyName(char (&to)[kAnimNameMax + 1], std::string_view from) {
  if (from.size() > size_t(kAnimNameMax)) return false;
  std::memcpy(to, from.data(), from.size());
  to[from.size()] = '\0';
  return true;
}

bool startsWith(std::string_view line, std::string_view keyword) {
  return line.substr(0, keyword.size()) == keyword;
}

std::optional<int32_t> cycleByName(std::string_view value) {
  static constexpr struct {
    std::string_view prefix;
    int32_t cycle;
  } kCycles[] = {
      {"stop", kCycleStop},           {"loop", kCycleLoop},
      {"ping pong", kCyclePingPong},  {"pingpong", kCyclePingPong},
      {"ping-pong", kCyclePingPong},  {"rebound", kCyclePingPong},
  };
  for (const auto& c : kCycles)
    if (startsWith(value, c.prefix)) return c.cycle;
  return std::nullopt;
}

std::optional<std::string> readWholeFile(const char* path) {
  std::string name(path);
  // The game writes paths with backslashes ("temp\\player.bad").
  std::replace(name.begin(), name.end(), '\\', '/');
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// ---- ANIMATION ---------------------------------------------------------------------------

void ANIMATION::Reset() {
  CurSegment = 0;
  CurFrame = SegmentCount > 0 ? Segments[0].First : 0;
}

void ANIMATION::Clear() {
  SegmentCount = 0;
  CurSegment = 0;
}

int ANIMATION::GetSpeed() const {
  if (SegmentCount <= 0) return 0;
  return Segments[std::clamp(CurSegment, 0, SegmentCount - 1)].Speed;
}

#if !VORLIX_ANIM_HOST
int ANIMATION::GetFirstFrame() const { return SegmentCount > 0 ? Segments[0].First : 0; }
int ANIMATION::GetLastFrame() const {
  return SegmentCount > 0 ? EndFrameOf(SegmentCount - 1) : 0;
}
#endif

bool ANIMATION::SetName(const char* name) {
  return copyName(Name, name ? std::string_view(name) : std::string_view());
}

int32_t ANIMATION::EndFrameOf(int segment) const {
  const AnimSegment& s = Segments[segment];
  return s.Last != 0 ? s.Last : s.First;
}

void ANIMATION::ProcessAnimData(std::string_view line, AnimWarnings* warnings) {
  size_t i = 0;
  while (i < line.size()) {
    if (!isFrameChar(line[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < line.size() && isFrameChar(line[i])) ++i;
    std::string_view token = line.substr(start, i - start);
    if (std::none_of(token.begin(), token.end(), isDigit)) continue;
    TokenParse parsed = token.size() <= size_t(kAnimTokenMax) ? parseToken(token) : TokenParse{};
    if (!parsed.ok) {
      warn(warnings, "WARNING: bad frame token\n");
      continue;
    }
    if (SegmentCount >= kAnimSegmentMax) {
      warn(warnings, "WARNING: exceeded FRAMEMAX\n");
      continue;
    }
    if (parsed.segment.Speed == 0) parsed.segment.Speed = gDefaultSegmentSpeed;
    Segments[SegmentCount++] = parsed.segment;
  }
}

int ANIMATION::Step() {
  // An animation without segments stays on frame 0.
  if (SegmentCount <= 0) {
    CurSegment = 0;
    CurFrame = 0;
    return Cycle == kCycleStop ? 1 : 0;
  }
  int s = std::clamp(CurSegment, 0, SegmentCount - 1);
  const int last = SegmentCount - 1;
  const bool backward = Cycle == kCyclePingPong && Reverse == 1;
  const AnimSegment& seg = Segments[s];
  const int32_t from = backward ? seg.Last : seg.First;
  const int32_t to = backward ? seg.First : seg.Last;

  // Inside the segment. Wide arithmetic: a frame at the end of the integer range finishes
  // its segment rather than wrapping.
  if (from >= to && to != 0) {
    int64_t next = int64_t(CurFrame) - 1;
    if (next >= to) {
      CurFrame = int32_t(next);
      return 0;
    }
  } else {
    int64_t next = int64_t(CurFrame) + 1;
    if (next <= to) {
      CurFrame = int32_t(next);
      return 0;
    }
  }

  // The segment is finished: on to the next one in the direction of travel.
  if (!backward && s + 1 <= last) {
    CurSegment = s + 1;
    CurFrame = Segments[s + 1].First;
    return 0;
  }
  if (backward && s - 1 >= 0) {
    CurSegment = s - 1;
    CurFrame = EndFrameOf(s - 1);
    return 0;
  }

  // The end of the list.
  if (Cycle == kCycleStop) {
    CurSegment = last;
    CurFrame = EndFrameOf(last);
    return 1;
  }
  if (Cycle == kCyclePingPong && !backward) {
    Reverse = 1;
    CurSegment = last;
    CurFrame = EndFrameOf(last);
    return 0;
  }
  // Loop, and a ping-pong back at its near end.
  if (Cycle == kCyclePingPong) Reverse = 0;
  CurSegment = 0;
  CurFrame = Segments[0].First;
  return 0;
}

// ---- ANIMSCRIPT --------------------------------------------------------------------------

AnimWarnings ANIMSCRIPT::ParseBadFile(std::string_view text) {
  AnimWarnings warnings;
  AnimWarnings* sink = kHostBuild ? nullptr : &warnings;
  AnimCount = 0;
  CurAnim = 0;
  Speed = 0;
  FPS = 30;
  Mesh[0] = Skeleton[0] = Vat[0] = '\0';
  gDefaultSegmentSpeed = 1;

  size_t pos = 0;
  while (true) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) break;  // a last line without a line feed is not used
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > size_t(kAnimScriptLineMax)) {
      warn(sink, "WARNING: script line too long\n");
      continue;
    }

    auto setName = [&](char(&field)[kAnimNameMax + 1], size_t keywordLength) {
      if (!copyName(field, valueAfter(line, keywordLength)))
        warn(sink, "WARNING: name too long\n");
    };
    auto setNumber = [&](int32_t& field, std::string_view digits) {
      if (auto value = leadingNumber(digits)) field = *value;
      else warn(sink, "WARNING: number out of range\n");
    };

    if (startsWith(line, "fps")) setNumber(FPS, valueAfter(line, 3));
    if (startsWith(line, "mesh")) setName(Mesh, 4);
    if (startsWith(line, "skeleton")) setName(Skeleton, 8);
    if (startsWith(line, "vat")) setName(Vat, 3);
    if (startsWith(line, "anim") || (!kHostBuild && startsWith(line, "name"))) {
      if (AnimCount < kAnimSlots - 1) {
        // A name too long is cut, so the animations after it keep their numbers.
        const std::string_view name = valueAfter(line, 4);
        if (name.size() > size_t(kAnimNameMax)) warn(sink, "WARNING: anim name too long\n");
        ANIMATION& next = Anims[++AnimCount];
        next.SetName(std::string(name.substr(0, kAnimNameMax)).c_str());
        next.Cycle = kCycleLoop;
        next.Reverse = 0;
        next.CurFrame = 0;
        next.Clear();
      }
    }
    if (startsWith(line, "cycle")) {
      if (auto cycle = cycleByName(valueAfter(line, 5))) Anims[AnimCount].Cycle = *cycle;
    }
    if (startsWith(line, "speed")) {
      size_t digits = 5;
      while (digits < line.size() && !isDigit(line[digits])) ++digits;
      setNumber(gDefaultSegmentSpeed, line.substr(digits));
    }
    if (!line.empty() && isDigit(line[0])) {
      if (line.size() > size_t(kAnimFrameLineMax))
        warn(sink, "WARNING: frame line too long\n");
      else if (AnimCount == 0)
        warn(sink, "WARNING: Can't assign anim frames with no anim name created\n");
      else
        Anims[AnimCount].ProcessAnimData(line, sink);
    }
  }
  return warnings;
}

void ANIMSCRIPT::Load(const char* name) {
  if (!name) return;
#if VORLIX_ANIM_HOST
  const char* path = name;
#else
  const char* path = gFileLookup ? gFileLookup(name) : name;
  if (!path) return;
#endif
  std::optional<std::string> text = readWholeFile(path);
  if (!text) return;
  AnimWarnings warnings = ParseBadFile(*text);
  if (warnings.empty()) return;
  if (std::FILE* log = std::fopen("debug.txt", "a")) {
    for (const std::string& line : warnings) std::fputs(line.c_str(), log);
    std::fclose(log);
  }
}

int ANIMSCRIPT::GetAnimNumber(const char* name) const {
  if (!name) return 0;
  for (int n = 1; n <= AnimCount; ++n)
    if (equalNames(Anims[n].Name, name)) return n;
  return 0;
}

const char* ANIMSCRIPT::GetAnimName(int n) const {
  if (n < 0 || n > AnimCount) {
    std::snprintf(gAnimNameError, sizeof gAnimNameError, "ERROR: animnr %d does not exist", n);
    return gAnimNameError;
  }
  return Anims[n].Name;
}

void ANIMSCRIPT::SetAnim(int n) {
  if (!ValidSlot(n)) return;
  CurAnim = n;
  Anims[n].Reset();
  Speed = Anims[n].GetSpeed();
#if !VORLIX_ANIM_HOST
  Ended = 0;
#endif
}

#if VORLIX_ANIM_HOST

int ANIMSCRIPT::Animate(int frame) {
  ANIMATION& anim = Anims[CurAnim];
  if (frame > 0) anim.CurFrame = frame;
  anim.NextFrame();
  return anim.CurFrame;
}

#else

int ANIMSCRIPT::Animate() {
  ANIMATION& anim = Anims[CurAnim];
  int frame = anim.CurFrame;
  Ended = anim.NextFrame();
  Speed = anim.GetSpeed();
  return frame;
}

void ANIMSCRIPT::SetAnimByName(const char* name) {
  if (int n = GetAnimNumber(name)) SetAnim(n);
  Ended = 0;
}

int ANIMSCRIPT::GetFirstFrame(int n) const { return ValidSlot(n) ? Anims[n].GetFirstFrame() : 0; }
int ANIMSCRIPT::GetLastFrame(int n) const { return ValidSlot(n) ? Anims[n].GetLastFrame() : 0; }

void SetAnimFileLookup(AnimFileLookup lookup) { gFileLookup = lookup; }

#endif
