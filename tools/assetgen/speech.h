// Spoken clips: the words file (which clip says what, in which voice) and the speech
// synthesiser that speaks them at build time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/wav.h"

namespace assetgen {

struct Voice {
  std::string name = "en";  // the synthesiser's voice
  int wordsPerMinute = 160;
  int pitch = 50;       // 0..99
  int amplitude = 120;  // 0..200
};

struct Clip {
  std::string name;  // file stem: letters, digits and '_'
  Voice voice;
  std::string words;
};

struct ClipList {
  std::vector<Clip> clips;
  std::string error;  // "line N: ..." when refused; clips is then empty
};

// Reads the words file: "voice <name> <wpm> <pitch> [<amplitude>]" sets the voice of the
// lines below it, "<clip> <words...>" is one clip, '#' starts a comment line. A clip named
// twice, a clip without words or a voice name that is not a letter followed by letters, digits and '-' is
// refused.
ClipList parseClips(std::string_view text);

// Speaks one clip with the synthesiser program, through files in `workDir` (no shell is
// involved: the words go in a file, the arguments straight to the program). Leading and
// trailing silence is cut to 40 ms. Nothing, with the reason in `why`, when it fails.
std::optional<Pcm> speak(const Clip& clip, const std::string& workDir, std::string* why);

}  // namespace assetgen
