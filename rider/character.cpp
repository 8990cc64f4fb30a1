// Slot 0 of one rider build: bind the engine and load the character's mesh once per
// binding, then the rider's own Init. Compiled once per build with RIDER_BUILD set.
#include <optional>

#include "rider/characters.h"
#include "rider/ridercore.h"

#ifndef RIDER_BUILD
#error "RIDER_BUILD names the build (a RiderBuildId)"
#endif

namespace {

constexpr const RiderBuild& kBuild = kRiderBuildTable[RIDER_BUILD];

class CHARACTER : public RIDERCORE {
 public:
  // The character's label, then its first step (the binding) on every Init; the second
  // step (the mesh) replaces the first only when this Init binds. The rider's own Init
  // runs under the step in hand.
  void Init(float x, float y, float z, void* param) override {
    ThisBuild = &kBuild;
    if (!kBuild.label) {  // ridercore: no character step, no mesh of its own
      vxBindInline(HostCalls, HostGlobals, VXList::Plugin, kBuild.bindStep);
      RIDERCORE::Init(x, y, z, param);
      return;
    }
    TraceGuard trace(HostGlobals, kBuild.label, HostCalls->vFAIL);
    std::optional<TraceGuard> step;
    step.emplace(HostGlobals, kBuild.bindStep, HostCalls->vFAIL, HostCalls->vDOUT, "R");
    if (VXHandle == 0) {  // the first rider after loading or after a kill message
      vxBindInlineUnder(HostCalls, VXList::Plugin);
      step.reset();
      step.emplace(HostGlobals, kBuild.meshStep, HostCalls->vFAIL, HostCalls->vDOUT, "R");
      loadMesh();
    }
    RIDERCORE::Init(x, y, z, param);
  }

 private:
  static void loadMesh() {
    record().TraceStep = 1;
    SkinMesh = host().vLoad3D("%s", kBuild.mesh);
    record().TraceStep = 2;
    vxCall(VX_LoadAnimation, SkinMesh, kSkeletonAnimation, kBuild.vat, 0, 0);
  }
};

}  // namespace

VORLIX_PLUGIN(CHARACTER)
