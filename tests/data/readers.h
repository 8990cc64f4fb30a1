// The game's readers of its text data, as pure functions over the file's bytes, so the tests
// read each data file exactly as its reader in the game will.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace datatest {

// Value files (GAME.VAL, language.val, beach files): lines with CRs dropped, at most 500;
// the first line not starting with '/' whose start equals the key in any case; the value
// runs from one character after the key up to ';' or the end. Nothing when no line matches.
std::optional<std::string> valueLookup(const std::string& bytes, const std::string& key);

// Lines as the front end reads score.val, j%d.val and the .bad scripts: each line loses its
// last character (its line feed); a last line without a line feed is not read.
std::vector<std::string> frontEndLines(const std::string& bytes);

// Judges files: the key exactly at the start of a line; the value from the first letter or
// digit after it to the end of the line.
std::optional<std::string> judgeLookup(const std::string& bytes, const std::string& key);

// Words of a score.val row: runs of letters, digits, '.' and '_'.
std::vector<std::string> words(const std::string& line);

// The INI settings after the host's keyword scan.
struct IniSettings {
  bool dsoundOn = true, sfxOn = false, musicOn = false, inWindow = false;
  bool mipmap = false, bilinearOff = false, sound3d = false, triple = false, software = false;
  int player1Device = 0, musicDevice = 0, hardwareDevice = 0;
  int width = 640, height = 480;
  std::vector<std::string> linesMatchingManyKeywords;  // lines that more than one keyword takes
};
IniSettings scanIni(const std::string& bytes);
// The pre-scan for windowed mode, over reads of at most 47 characters.
bool prescanWindowed(const std::string& bytes);

// An animation script. `hostBuild` reads as the host does: only "anim" starts an animation.
struct Segment {
  int first = 0, last = 0, speed = 0;
};
struct Animation {
  std::string name;
  int cycle = 1;  // 0 stop, 1 loop, 2 ping-pong
  std::vector<Segment> segments;
};
struct Script {
  int fps = 30;
  std::string mesh, skeleton, vat;
  std::vector<Animation> anims;  // numbered 1.. in the game
  int warnings = 0;              // frame lists before any animation
  // Number 1.. of the first animation of that name, 0 when none; `withCase` as the host.
  int find(const std::string& name, bool withCase) const;
};
Script parseScript(const std::string& bytes, bool hostBuild);
// The frames the library's Animate returns in `steps` calls after SetAnim.
std::vector<int> playFrames(const Animation& anim, int steps);
// What the host's Animate(frame) answers right after SetAnim.
int hostAnimate(const Animation& anim, int frame);

// An arcade placement list as the game controller reads it.
struct Obstacle {
  std::string keyword;
  int delay = 0;
  double y = 0, z = 0;
};
struct PlacementList {
  std::vector<Obstacle> obstacles;
  bool ended = false;                     // "-END" reached before the end of the file
  std::vector<std::string> badValues;     // value lines that do not read as numbers
  std::vector<std::string> nearKeywords;  // lines a keyword in the wrong case: skipped
};
PlacementList parsePlacementList(const std::string& bytes);

}  // namespace datatest
