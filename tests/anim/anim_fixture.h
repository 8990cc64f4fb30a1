// Helpers for the animation-script tests: scripts are written as text by the tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "anim/animscript.h"

// ANIMSCRIPT is large (50 animations of 256 segments); keep it off the stack.
inline std::unique_ptr<ANIMSCRIPT> parseScript(const std::string& text) {
  auto script = std::make_unique<ANIMSCRIPT>();
  script->ParseBadFile(text);
  return script;
}

// The frames an animation shows on successive steps, starting from its Reset.
inline std::vector<int> playFrames(ANIMATION& anim, int count) {
  anim.Reset();
  std::vector<int> frames;
  for (int i = 0; i < count; ++i) {
    frames.push_back(anim.GetCurrFrameNr());
    anim.NextFrame();
  }
  return frames;
}

struct Seg {
  int first, last, speed;
  bool operator==(const Seg&) const = default;
};

inline std::vector<Seg> segmentsOf(const ANIMATION& anim) {
  std::vector<Seg> out;
  for (int i = 0; i < anim.SegmentCount; ++i)
    out.push_back({anim.Segments[i].First, anim.Segments[i].Last, anim.Segments[i].Speed});
  return out;
}

// A fresh directory under the system's temporary folder that the test works in.
std::string enterScratchDirectory();
