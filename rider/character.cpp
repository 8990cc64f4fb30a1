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
  void Init(float x, float y, float z, void* param) override {
    ThisBuild = &kBuild;
    std::optional<TraceGuard> trace;  // ridercore has no character label of its own
    if (kBuild.label) trace.emplace(HostGlobals, kBuild.label, HostCalls->vFAIL);
    bindAndLoad();
    RIDERCORE::Init(x, y, z, param);
  }

 private:
  // Only the first rider after loading or after a kill message finds the handle at 0.
  static void bindAndLoad() {
    if (VXHandle != 0) return;
    vxBindInline(HostCalls, HostGlobals, VXList::Plugin, kBuild.bindStep);
    if (!kBuild.mesh) return;
    VBLOCK(kBuild.meshStep);
    record().TraceStep = 1;
    SkinMesh = host().vLoad3D("%s", kBuild.mesh);
    record().TraceStep = 2;
    vxCall(VX_LoadAnimation, SkinMesh, kSkeletonAnimation, kBuild.vat, 0, 0);
  }
};

}  // namespace

VORLIX_PLUGIN(CHARACTER)
