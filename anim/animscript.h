// The .bad animation-script reader and player: ANIMATION steps through one animation's frame
// segments, ANIMSCRIPT reads a script of named animations and plays one at a time.
//
// One source, two builds: the front-end library gets the full build; the host program gets
// its older build, selected by VORLIX_ANIM_HOST=1 (no "name" keyword, no warnings, names
// compared with regard to case, an Animate that takes a frame, no end flag).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#ifndef VORLIX_ANIM_HOST
#define VORLIX_ANIM_HOST 0
#endif

// Limits of a script. Anything longer than the buffers is refused, never cut into them.
inline constexpr int kAnimNameMax = 31;      // animation, mesh, skeleton and vat names
inline constexpr int kAnimSegmentMax = 256;  // frame segments per animation
inline constexpr int kAnimSlots = 50;        // slot 0 is never a named animation
inline constexpr int kAnimTokenMax = 31;     // one frame-list token
inline constexpr int kAnimFrameLineMax = 239;
inline constexpr int kAnimScriptLineMax = 254;

// Lines a parse would append to debug.txt (the host's build never collects any).
using AnimWarnings = std::vector<std::string>;

enum AnimCycle : int32_t { kCycleStop = 0, kCycleLoop = 1, kCyclePingPong = 2 };

struct AnimSegment {
  int32_t First;  // first frame
  int32_t Last;   // last frame; 0 makes a single-frame segment
  int32_t Speed;  // the segment's speed value (stored, nothing acts on it)
};

class ANIMATION {
 public:
  char Name[kAnimNameMax + 1] = {};
  AnimSegment Segments[kAnimSegmentMax] = {};
  int32_t CurFrame = 0;
  int32_t CurSegment = 0;
  int32_t SegmentCount = 0;
  int32_t Cycle = kCycleLoop;
  int32_t Reverse = 0;  // ping-pong direction: 0 forward, 1 backward

  void Reset();
  void Clear();
  int GetFrameCount() const { return SegmentCount; }
  int GetSpeed() const;
#if VORLIX_ANIM_HOST
  void NextFrame() { Step(); }
#else
  int NextFrame() { return Step(); }
  int GetFirstFrame() const;
  int GetLastFrame() const;
#endif
  int GetCurrFrameNr() const { return CurFrame; }
  void SetCycle(int cycle) { Cycle = cycle; }
  int GetCycle() const { return Cycle; }
  // Refuses (returns false) a name longer than the buffer.
  bool SetName(const char* name);
  const char* GetName() const { return Name; }
  // Appends the segments of one frame list; refused tokens and surplus segments go to
  // `warnings` when it is given.
  void ProcessAnimData(std::string_view line, AnimWarnings* warnings = nullptr);

 private:
  // One step; 1 when a stop-cycle animation is at its end, else 0.
  int Step();
  int32_t EndFrameOf(int segment) const;
};

class ANIMSCRIPT {
 public:
  int32_t FPS = 30;
  ANIMATION Anims[kAnimSlots];
  int32_t CurAnim = 0;
  int32_t Speed = 0;
  int32_t AnimCount = 0;
#if !VORLIX_ANIM_HOST
  int32_t Ended = 0;
#endif
  char Mesh[kAnimNameMax + 1] = {};
  char Skeleton[kAnimNameMax + 1] = {};
  char Vat[kAnimNameMax + 1] = {};

  // Reads a script file; a file that cannot be opened leaves the script as it was. The
  // host's build opens `name` itself; the library's build first asks the file lookup
  // (SetAnimFileLookup) for the plain file's path and appends its warnings to debug.txt.
  void Load(const char* name);
  // Parses a whole script text; returns the warning lines (always none in the host's build).
  AnimWarnings ParseBadFile(std::string_view text);

  int GetAnimNumber(const char* name) const;
  const char* GetAnimName(int n) const;
  int GetFPS() const { return FPS; }
  int GetAnimCount() const { return AnimCount; }
  void SetAnim(int n);
  int GetCurrFrameNr() const { return Anims[CurAnim].GetCurrFrameNr(); }
#if VORLIX_ANIM_HOST
  // Sets the current frame first when `frame` is above 0, steps once and answers the
  // frame after the step.
  int Animate(int frame);
#else
  // Answers the current frame and then steps once.
  int Animate();
  void SetAnimByName(const char* name);
  int GetSpeed() const { return Speed; }
  int HasEnded() const { return Ended; }
  int GetCurrAnim() const { return CurAnim; }
  int GetFirstFrame(int n) const;
  int GetLastFrame(int n) const;
  const char* GetCurrAnimName() const { return GetAnimName(CurAnim); }
#endif
  void Destroy() {}

 private:
  bool ValidSlot(int n) const { return n >= 0 && n < kAnimSlots; }
};

#if !VORLIX_ANIM_HOST
// The library finds a script's plain file through the engine (VX_GetFile); the front end
// installs that lookup once its engine functions are bound. Without one, Load opens the
// name as it stands.
using AnimFileLookup = char* (*)(const char* name);
void SetAnimFileLookup(AnimFileLookup lookup);
#endif
