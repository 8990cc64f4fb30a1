// What sets the four rider builds apart: the service layout, the trace form, the engine
// list, the skins and the few behaviours that changed between them. One source is built
// four times; EARLIER_RIDER_BUILD picks the row.
#pragma once

#include "earlier/layout.h"

namespace earlier {

enum class RiderBuildId : uint8_t { Lumoravask, Tavrinholm, Ridernova, Dude };

struct RiderBuild {
  Layout layout;
  TraceForm trace;
  VXList engine;
  int skins;                 // skin meshes loaded: 1, or 2 for the two-skin build
  const char* skinMesh[2];
  const char* skinAnim[2];
  bool animAfterEachMesh;    // load order: skin mesh, skin animation, board mesh, board animation
  bool tunables;             // riding constants from the tunables block, autopilot, no speed measure
  bool obstacles;            // looks for the collision-zone pool and asks it every riding frame
  bool recordsWavePos;       // 29-byte recorder frames with WavePos after FaceZ
  bool suspendLines;         // "DLSF=%d" and "DLS=%d" on suspend and resume
  bool skinMessages;         // messages 5 and 6 change SkinIndex
};

constexpr RiderBuild kRiderBuilds[] = {
    {Layout::Early, TraceForm::Early, VXList::Earliest, 1,
     {"lumora_skin.3df", nullptr}, {"lumora.vat", nullptr}, true, false, true, false, true, false},
    {Layout::Early, TraceForm::Early, VXList::Earliest, 1,
     {"tavrin_skin.3df", nullptr}, {"tavrin.vat", nullptr}, false, false, true, false, true, false},
    {Layout::Mid, TraceForm::Mid, VXList::Earlier, 1,
     {"tavrin_skin.3df", nullptr}, {"tavrin.vat", nullptr}, false, true, true, false, false, false},
    {Layout::Mid, TraceForm::None, VXList::Earlier, 2,
     {"tavrin_skin.3df", "lumora_skin.3df"}, {"tavrin.vat", "lumora.vat"}, false, false, false,
     true, true, true},
};

constexpr const RiderBuild& riderBuild(RiderBuildId id) {
  return kRiderBuilds[static_cast<int>(id)];
}

#ifdef EARLIER_RIDER_BUILD
constexpr RiderBuild kBuild = riderBuild(RiderBuildId::EARLIER_RIDER_BUILD);
using Host = Services<kBuild.layout>;
using Trace = RingTrace<kBuild.trace>;
#endif

}  // namespace earlier
