// Text, number and drawing helpers of the front end.
#include "menuhost/text_helpers.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "enginebind/vxunit.h"
#include "menuhost/module_state.h"
#include "platform/plat/files.h"

namespace menuhost {

// Helpers for parsing text lines, drawing shadowed text, drawing random numbers and logging.
// Letter case and word tests use plain ASCII ranges, so the locale has no effect and other bytes
// pass through unchanged. The random generator keeps its single state in the module state, so all
// its users share one sequence, and reseeding restarts it for everyone.
std::string UpperCopy(std::string_view text) {
  std::string copy(text);
  for (char& c : copy)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return copy;
}

std::string LowerCopy(std::string_view text) {
  std::string copy(text);
  for (char& c : copy)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return copy;
}

bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         c == '.' || c == '_';
}

std::string NthWord(std::string_view line, int n) {
  // Word 1 starts at the line's start (empty when a separator stands there); every later
  // word starts after a whole run of separators, so aligned columns read as one word each.
  size_t start = 0;
  for (int word = 1; start <= line.size(); ++word) {
    // For "12  ab" word 2 is "ab", as both spaces are skipped together. Past the last word the
    // result is empty.
    size_t end = start;
    while (end < line.size() && IsWordChar(line[end])) ++end;
    if (word == n) return std::string(line.substr(start, end - start));
    if (end == line.size()) break;
    while (end < line.size() && !IsWordChar(line[end])) ++end;
    start = end;
  }
  return {};
}

std::string ValueAfterKey(std::string_view line, size_t position) {
  // Everything before the first letter or digit is skipped, signs and quotes included: "NAME =
  // Bob" from position 4 gives "Bob".
  for (size_t i = position; i < line.size(); ++i) {
    char c = line[i];
    bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (alnum) return std::string(line.substr(i));
  }
  return {};
}

void CutLineEnd2(std::string& line) {
  if (line.size() >= 2) line.resize(line.size() - 2);
}

void CutLineEnd1(std::string& line) {
  if (!line.empty()) line.pop_back();
}

void TrimRight(std::string& line) {
  while (!line.empty() && (line.back() == ' ' || (line.back() >= '\t' && line.back() <= '\r')))
    line.pop_back();
}

void DrawShadowText(int x, int y, float scale, const char* text, int font, int shadowFont) {
  if (shadowFont != 0) {
    // Scale 0.7 gives an offset of 1; below 0.5 it is 0 and the shadow lies directly under the
    // text.
    int s = int(2.0f * scale);
    vxCall(VX_AddText, shadowFont, x + s, y + s, scale, text);
  }
  vxCall(VX_AddText, font, x, y, scale, text);
}

void DrawShadowText2(int x, int y, float scaleX, float scaleY, const char* text, int font,
                     int shadowFont) {
  if (shadowFont != 0) {
    int s = int(2.0f * scaleY);
    vxCall(VX_AddText2, shadowFont, x + s, y + s, scaleX, scaleY, text);
  }
  vxCall(VX_AddText2, font, x, y, scaleX, scaleY, text);
}

void SeedRandom(unsigned seed) { state().RandomState = seed; }

int NextRandom() {
  uint32_t& s = state().RandomState;
  s = s * 214013u + 2531011u;
  // The upper bits are returned because the low bits of such a generator repeat quickly. Seed 1
  // gives 41 first.
  return int((s >> 16) & 0x7FFF);
}

int RandomUpTo(int n) {
  if (n <= 0) return 0;
  // After seed 1, n = 6 gives 41 % 6 + 1 = 6.
  return NextRandom() % n + 1;
}

void DebugLog(const char* format, ...) {
  // Set only once the file has opened, so after a failed first try the next call still starts it
  // afresh with the banner.
  static bool started = false;
  auto path = plat::createPathCI("debug.txt");
  FILE* file = path ? std::fopen(path->c_str(), started ? "a" : "w") : nullptr;
  if (!file) {
    // A folder that cannot be written still gets its lines said somewhere.
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    return;
  }
  if (!started) {
    std::fprintf(file, "MENUHOST OUTPUT\nBuild Date : %s %s\n\n", __DATE__, __TIME__);
    started = true;
  }
  va_list args;
  va_start(args, format);
  std::vfprintf(file, format, args);
  va_end(args);
  // Closing after each call puts the line on its way to disk even if the program stops soon after.
  std::fclose(file);
}

}  // namespace menuhost
