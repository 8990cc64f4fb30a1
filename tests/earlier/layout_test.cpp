// Each build reaches its services through the slots of its own layout (every other slot
// poisoned), binds exactly its engine list in order, and keeps its ring trace.
#include <algorithm>
#include <string>
#include <vector>

#include "enginebind/vxunit.h"
#include "tests/earlier/fixture.h"

namespace harness {
namespace {

// Walks kVXBindings in table order and keeps the names flagged for the list, so the order of that
// table is the binding order the tests demand.
std::vector<std::string> expectedNames(VXList list) {
  std::vector<std::string> names;
  for (const VXBinding& b : kVXBindings)
    if (vxInList(b.flags, list)) names.push_back(b.name);
  return names;
}

struct LayoutCase {
  const Build* build;
  VXList list;
  // Written as a number rather than counted from the list: a name dropped from the shared table
  // would otherwise change both sides and go unnoticed.
  size_t names;
};
const LayoutCase kLayoutCases[] = {
    {&kLumoravask, VXList::Earliest, 127}, {&kTavrinholm, VXList::Earliest, 127},
    {&kRidernova, VXList::Earlier, 129},   {&kDude, VXList::Earlier, 129},
    {&kCivilian, VXList::Earlier, 129},
};

using Layouts = EarlierTest;

TEST_F(Layouts, EveryBuildRunsOnItsLayoutSlotsAlone) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.build->name);
    // The counts below are per build, so the state starts over. Plug-ins of earlier rounds stay
    // loaded until TearDown.
    state = State{};
    state.dir = dir.path();
    state.detail = 2;
    state.pad.left = state.pad.fire0 = 1;
    Plugin& p = load(*c.build);
    p.record.InfoResult = 0;  // the swimmer's delay
    void* o = p.start(10, 0, 5);
    ASSERT_NE(o, nullptr);
    // One start takes one block from vGetMem, and destroy gives it back.
    EXPECT_EQ(state.allocs, 1);
    for (int i = 0; i < 4; ++i) {
      p.logic(o);
      p.draw(o);
    }
    // Beyond riding and drawing, this goes through the position query, suspend, resume and the
    // energy query, each of which may reach further slots.
    p.send(o, 1, 11);
    p.send(o, 4, 3);
    p.send(o, 4, 4);
    p.send(o, 7);
    p.destroy(o);
    EXPECT_EQ(state.frees, 1);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(state.poisoned.empty()) << "slot " << state.poisoned.front();
  }
}

TEST_F(Layouts, EveryBuildBindsExactlyItsEngineListInOrder) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    Plugin& p = load(*c.build);
    // Binding happens during start, so the object can be destroyed at once.
    p.destroy(p.start());
    EXPECT_EQ(state.dllLoads, 1);
    EXPECT_EQ(state.boundNames.size(), c.names);
    EXPECT_EQ(state.boundNames, expectedNames(c.list));
  }
  // The early list lacks the two wave names after VX_WaveGetFX; neither list has the
  // current rider's last three.
  const auto early = expectedNames(VXList::Earliest), mid = expectedNames(VXList::Earlier);
  auto has = [](const std::vector<std::string>& v, const char* n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  for (const char* n : {"VX_WaveGetLastFrame", "VX_WaveScaleColumn"}) {
    EXPECT_FALSE(has(early, n)) << n;
    EXPECT_TRUE(has(mid, n)) << n;
  }
  for (const char* n : {"VX_SetObjectLightA", "VX_EnableVal", "VX_SetMatColorA"}) {
    EXPECT_FALSE(has(early, n)) << n;
    EXPECT_FALSE(has(mid, n)) << n;
  }
}

TEST_F(Layouts, OnlyTheFirstObjectOfAPluginBindsAndLoads) {
  for (const Build* b : {&kLumoravask, &kRidernova, &kDude, &kCivilian}) {
    SCOPED_TRACE(b->name);
    state = State{};
    state.dir = dir.path();
    Plugin& p = load(*b);
    void* first = p.start();
    const size_t bound = state.boundNames.size();
    std::vector<std::string> loads;
    for (const std::string& e : state.engine)
      if (e.rfind("load ", 0) == 0) loads.push_back(e);
    // Cleared so that what follows holds only the calls of the second object. The loads of the
    // first were copied out before.
    state.engine.clear();
    void* second = p.start();
    EXPECT_EQ(state.dllLoads, 1);
    EXPECT_EQ(state.boundNames.size(), bound);
    // A result of 0 from rfind with position 0 means the entry begins with "load ", so each entry
    // must give something else.
    for (const std::string& e : state.engine) EXPECT_NE(e.rfind("load ", 0), 0u) << e;
    // Without this the test would also pass for a build that loads nothing at all.
    EXPECT_FALSE(loads.empty());
    p.destroy(second);
    p.destroy(first);
  }
}

TEST_F(Layouts, EachBuildLoadsItsSkinsInItsOrder) {
  struct Case {
    const Build* build;
    std::vector<std::string> loads;
  } cases[] = {
      {&kLumoravask,
       {"load lumora_skin.3df", "anim lumora.vat", "load board_01.3df", "anim board_01.vat"}},
      {&kTavrinholm,
       {"load tavrin_skin.3df", "load board_01.3df", "anim tavrin.vat", "anim board_01.vat"}},
      {&kRidernova,
       {"load tavrin_skin.3df", "load board_01.3df", "anim tavrin.vat", "anim board_01.vat"}},
      {&kDude,
       {"load tavrin_skin.3df", "load lumora_skin.3df", "load board_01.3df", "anim tavrin.vat",
        "anim lumora.vat", "anim board_01.vat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    Plugin& p = load(*c.build);
    p.destroy(p.start());
    std::vector<std::string> loads;
    for (const std::string& e : state.engine) {
      if (e.rfind("load ", 0) == 0) loads.push_back(e);
      // An animation is logged as object, file and name. Only the last word is kept, because the
      // object number depends on how many calls were logged before: "anim 104 F lumora.vat"
      // becomes "anim lumora.vat".
      if (e.rfind("anim ", 0) == 0) loads.push_back("anim " + e.substr(e.rfind(' ') + 1));
    }
    EXPECT_EQ(loads, c.loads);
  }
}

// The forms differ in their numbers: each kRidernova entry is the kLumoravask one times 100 plus
// 1, so 707 becomes 70701. kDude writes no entries and leaves the depth at 0, while the others
// stand at 1 after the pass.
TEST_F(Layouts, EachBuildKeepsItsFormOfTheRingTrace) {
  struct Case {
    const Build* build;
    std::vector<int32_t> ring;  // after Init and one logic pass
  } cases[] = {
      // Init, Main, UpdateControls, SurfRight, HandleLeftRightMovement, DoSprayOffBoard
      {&kLumoravask, {700, 707, 702, 705, 709, 710}},
      {&kRidernova, {70001, 70701, 70201, 70501, 70901, 71001}},
      {&kDude, {}},
      {&kCivilian, {90001, 90301}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    Plugin& p = load(*c.build);
    void* o = p.start();
    p.logic(o);
    std::vector<int32_t> ring;
    // The record starts with index 0, so entries 0 to ringIndex - 1 are those this object wrote,
    // oldest first.
    for (int i = 0; i < p.ringIndex; ++i) ring.push_back(p.ringEntry(i));
    EXPECT_EQ(ring, c.ring);
    EXPECT_EQ(p.depth, c.ring.empty() ? 0 : 1);
    p.destroy(o);
  }
}

}  // namespace
}  // namespace harness
