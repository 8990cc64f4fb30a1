// The arcade placement list: keyword lines, each followed by its three value lines (delay,
// y, z), up to the line "-END". The reading is separate from the spawning so that the list's
// rules can be checked on their own.
#pragma once

#include <cstring>

// Directions an obstacle reads from InfoResult2 when it starts.
constexpr int SPAWN_TOWARD_PLUSX = 1;
constexpr int SPAWN_TOWARD_MINUSX = 2;

// The prototype each keyword spawns; keywords compare exactly, with case.
struct ArcadeKeyword {
  const char* word;
  int prototype;
};
inline constexpr ArcadeKeyword kArcadeKeywords[] = {
    {"BUOY", 9},  {"SWIMMER", 18}, {"SHARK", 19}, {"PIER", 17},
    {"BREAKWATER", 16}, {"FLAG", 25}, {"ROCK", 24}, {"PHOTOGRAPHER", 9},  // a buoy too
};

// The line service cannot tell the end of its file: past it, it answers empty lines for
// ever. This many empty lines in a row are taken as the end of a list without "-END".
constexpr int kBlankLinesAtEnd = 1000;

enum class ArcadeListEnd { EndLine, EndOfFile };

// Reads lines from nextLine() (a text valid until the next call) and calls
// spawn(prototype, delay, y, z) with the value lines' texts for each keyword record. Any other
// line is skipped by itself.
template <class NextLine, class Spawn>
ArcadeListEnd readArcadeList(NextLine nextLine, Spawn spawn) {
  int blanks = 0;
  bool ended = false;
  auto next = [&](char* to, size_t size) {
    const char* line = nextLine();
    if (!line) line = "";
    blanks = *line ? 0 : blanks + 1;
    ended = ended || blanks >= kBlankLinesAtEnd;
    std::strncpy(to, line, size - 1);
    to[size - 1] = '\0';
  };
  char line[256], delay[256], y[256], z[256];
  next(line, sizeof line);
  while (std::strcmp(line, "-END") != 0) {
    if (ended) return ArcadeListEnd::EndOfFile;
    for (const ArcadeKeyword& k : kArcadeKeywords) {
      if (std::strcmp(line, k.word) != 0) continue;
      next(delay, sizeof delay), next(y, sizeof y), next(z, sizeof z);
      if (ended) return ArcadeListEnd::EndOfFile;
      spawn(k.prototype, delay, y, z);
      break;
    }
    next(line, sizeof line);
  }
  return ArcadeListEnd::EndLine;
}
