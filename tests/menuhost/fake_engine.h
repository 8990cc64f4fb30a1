// An engine of the tests' own behind the static binder's pointers: it records the texts
// queued with the colour their font's material had at that moment, every sound call and
// every material property, and finds files in a table the test fills.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace fake {

struct TextItem {
  int font;
  int x, y;
  float scale, scaleY;  // scaleY only for the two-scale form; else equal to scale
  std::string text;
  float r, g, b, a;     // colour of the font's material when the text was queued
};

struct SoundCall {
  std::string op;  // "alloc", "load", "volume", "play", "stop", "free"
  int id;
  std::string file;
  int value;
};

struct Engine {
  std::vector<TextItem> texts;
  std::vector<SoundCall> sounds;
  std::vector<std::pair<int, std::string>> matProperties;
  std::vector<int> enabled;
  std::map<std::string, std::string> files;  // game name (lower case) -> path answered
  int driverId = 0;

  // The texts queued in a font, in order.
  std::vector<TextItem> inFont(int font) const;
  // The first text queued in `font` with this content; null when none.
  const TextItem* find(int font, const std::string& text) const;
  // The sound calls of one kind, in order.
  std::vector<SoundCall> soundCalls(const std::string& op) const;
};

// The font's material number: 100 + font.
constexpr int materialOfFont(int font) { return 100 + font; }
// Every text is 10 units wide per character at scale 1.
constexpr int kCharWidth = 10;

// Resets the record and points every engine name the libraries call at this engine.
Engine& install();
Engine& engine();

}  // namespace fake
