// The host's table of animation scripts behind vAS_Load, vAS_GetAnim, vAS_SetAnim and
// vAS_Animate: scripts shared by file name through the item registry, numbered 0-49, so
// every rider that loads the same script shares one player and its current animation.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "anim/animscript.h"

namespace host {

inline constexpr int kAnimScripts = 50;

// What the table needs from the rest of the host.
struct AnimScriptSources {
  // RegisterItem(name): the slot field of the registry item of that name (null when there
  // is none), and whether the item existed already rather than being created now.
  std::function<std::pair<int*, bool>(const char* name)> registerItem;
  // Copies the script file (disk first, then the banks) into temp and answers the copy's
  // path; a file found nowhere ends the run.
  std::function<std::string(const char* name)> extractToTemp;
  // One debug-log line.
  std::function<void(const std::string& line)> debugLine;
};

class AnimScriptTable {
 public:
  explicit AnimScriptTable(AnimScriptSources sources) : sources_(std::move(sources)) {}

  // The script's number; a name loaded before answers its number and reads no file. When
  // all 50 entries are taken the answer is -1, which the other services ignore.
  int load(const char* name);
  // The animation's number in the script (names compared with regard to case); 0 when
  // none, or for a number that holds no script.
  int getAnim(int script, const char* name) const;
  void setAnim(int script, int anim);
  // With frame above 0 the current frame is set to it first; one step; the frame after it.
  // 0 for a number that holds no script.
  int animate(int script, int frame);

  const ANIMSCRIPT* script(int n) const { return valid(n) ? scripts_[n].get() : nullptr; }

 private:
  bool valid(int n) const { return n >= 0 && n < kAnimScripts && scripts_[n]; }

  AnimScriptSources sources_;
  std::array<std::unique_ptr<ANIMSCRIPT>, kAnimScripts> scripts_;  // never released
};

}  // namespace host
