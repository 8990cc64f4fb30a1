// The host's animation-script table (see animscripts.h).
#include "host/anim/animscripts.h"

namespace host {

int AnimScriptTable::load(const char* name) {
  if (!name) return -1;
  auto [slot, existed] = sources_.registerItem(name);
  if (!slot) return -1;  // no registry entry to share the script by
  if (existed) return *slot;

  int n = 0;
  while (n < kAnimScripts && scripts_[n]) ++n;
  if (n == kAnimScripts) {
    // The registry item stays, so later loads of this name answer -1 at once too.
    sources_.debugLine("Too many animation scripts: " + std::string(name));
    *slot = -1;
    return -1;
  }
  std::string path = sources_.extractToTemp(name);
  scripts_[n] = std::make_unique<ANIMSCRIPT>();
  scripts_[n]->Load(path.c_str());
  *slot = n;
  return n;
}

int AnimScriptTable::getAnim(int script, const char* name) const {
  return valid(script) ? scripts_[script]->GetAnimNumber(name) : 0;
}

void AnimScriptTable::setAnim(int script, int anim) {
  if (valid(script)) scripts_[script]->SetAnim(anim);
}

int AnimScriptTable::animate(int script, int frame) {
  return valid(script) ? scripts_[script]->Animate(frame) : 0;
}

}  // namespace host
