// The rider builds: ten characters and ridercore. A build differs only in its slot-0 Init
// (the labels, the character mesh and its vertex animation) and in ridercore's roll check.
#pragma once

struct RiderBuild {
  const char* label;      // the character Init's trace label, null for ridercore
  const char* mesh;       // character mesh, null: none of its own
  const char* vat;        // vertex animation of the mesh
  const char* bindStep;   // trace step of the engine binding
  const char* meshStep;   // trace step of the mesh loading
  bool clearsStuckFrames; // the roll check clears StuckFrames when it forces a wipe-out
};

enum RiderBuildId : int {
  BUILD_ZABO, BUILD_KRELL, BUILD_NIMU, BUILD_TOBEK, BUILD_HOLM, BUILD_OSKEL,
  BUILD_PIRRO, BUILD_DUNMO, BUILD_WEXLO, BUILD_JORRA, BUILD_RIDERCORE, kRiderBuilds
};

inline constexpr RiderBuild kRiderBuildTable[kRiderBuilds] = {
    {"ZABO::Init", "zabo_skin.3dx", "zabo.vat", "load vx", "load gfx", true},
    {"KRELL::Init", "KRELL_skin.3dx", "KRELL.vat", "load vx", "load gfx", true},
    {"NIMU::Init", "nimu.3dx", "nimu.vat", "load vx", "load gfx", true},
    {"TOBEK::Init", "tobek.3dx", "tobek.vat", "load vx", "load gfx", true},
    {"TAVRINHOLM::Init", "tavrin_skin.3df", "tavrin.vat", "Load VX", "load gfx", true},
    {"OSKEL::Init", "ULBO_skin.3df", "ULBO.vat", "init vx", "load gfx", true},
    {"PIRRO::Init", "quorn.3dx", "quorn.vat", "load vx", "load gfx", true},
    {"DUNMO::Init", "DUNMO_skin.3dx", "DUNMO.vat", "load vx", "load vx", true},
    {"WEXLO::Init", "WEX_LO_skin.3dx", "WEX_LO.vat", "load vx", "load gfx", true},
    {"JORRA::Init", "lumora.3dx", "lumora.vat", "load vx", "load gfx", true},
    // ridercore has no character step of its own; its Init still binds the engine, since
    // the rider's own Init and every wave query call engine functions.
    {nullptr, nullptr, nullptr, "load vx", nullptr, false},
};

// Every character uses this skeleton animation with its own vertex animation.
inline constexpr const char* kSkeletonAnimation = "boader.ase";
