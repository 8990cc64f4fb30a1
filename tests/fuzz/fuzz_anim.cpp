// Fuzz entry for the .bad animation-script reader (built once as the front end's reader
// and once as the host's): the input is a whole script, parsed and then played.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "anim/animscript.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto script = std::make_unique<ANIMSCRIPT>();
  (void)script->ParseBadFile(fuzz::text(data, size));
  if (script->GetAnimCount() < 0 || script->GetAnimCount() > kAnimSlots) std::abort();
  for (const char* name : {script->Mesh, script->Skeleton, script->Vat})
    if (std::strlen(name) > size_t(kAnimNameMax)) std::abort();
  for (int n = 0; n < kAnimSlots; ++n) {
    const ANIMATION& a = script->Anims[n];
    if (a.SegmentCount < 0 || a.SegmentCount > kAnimSegmentMax) std::abort();
    if (std::strlen(a.Name) > size_t(kAnimNameMax)) std::abort();
  }
  // Play every slot a few steps, including ones the script never named.
  for (int n = -1; n <= kAnimSlots; ++n) {
    script->SetAnim(n);
    for (int step = 0; step < 8; ++step) {
#if VORLIX_ANIM_HOST
      (void)script->Animate(step == 3 ? 5 : 0);
#else
      (void)script->Animate();
#endif
    }
    (void)script->GetAnimName(n);
  }
  (void)script->GetAnimNumber("idle");
  return 0;
}
