// The earlier swimmer in the harness host: the delay, the drift, its splashes and zones,
// and its deafness to the kill message.
#include "tests/earlier/fixture.h"

namespace harness {
namespace {

// Each test drives one swimmer by hand through logic and draw, then reads what the host recorded
// in state: spawns, added, killed and the engine log.
class Civilian : public EarlierTest {
 protected:
  // The delay reaches the new object through InfoResult in the shared record, so it must be set
  // before start.
  void* make(int delay, float x = 0, float z = 0) {
    plugin = &load(kCivilian);
    plugin->record.InfoResult = delay;
    return plugin->start(x, 0, z);
  }
  std::vector<Spawn> spawnsOf(int type) const {
    std::vector<Spawn> out;
    for (const Spawn& s : state.spawns)
      if (s.type == type) out.push_back(s);
    return out;
  }
  Plugin* plugin = nullptr;
};

TEST_F(Civilian, WaitsItsDelayThenStartsFromItsRandomFrame) {
  state.randoms = {39};  // the starting frame
  state.randomDefault = 9;  // no splashes
  void* o = make(3, 50, 7);
  plugin->draw(o);
  for (int i = 0; i < 3; ++i) {
    plugin->logic(o);  // only counts the delay down
    // No draw follows the third pass, because the delay is then spent and that draw would add the
    // swimmer before the emptiness checks.
    if (i < 2) plugin->draw(o);
  }
  EXPECT_TRUE(state.spawns.empty());
  EXPECT_TRUE(state.added.empty());
  EXPECT_EQ(asObject(o)->Pos[0], 50);
  plugin->draw(o);  // the delay has run out: drawn with frame 39
  EXPECT_EQ(state.engine.back(), "add " + std::to_string(state.added.back().object));
  bool frame39 = false;
  // The frame is the last word of an animate entry, and one match anywhere in the log is enough.
  for (const std::string& e : state.engine) frame39 |= e.find("animate ") == 0 && e.substr(e.rfind(' ') + 1) == "39";
  EXPECT_TRUE(frame39);
  plugin->logic(o);
  EXPECT_EQ(asObject(o)->Pos[0], 47);  // -3 a pass
  EXPECT_FLOAT_EQ(asObject(o)->Pos[2], 7.02f);
  state.engine.clear();
  plugin->draw(o);
  frame39 = false;
  for (const std::string& e : state.engine) frame39 |= e.find("animate ") == 0 && e.substr(e.rfind(' ') + 1) == "0";
  EXPECT_TRUE(frame39);  // 40 wraps to 0
}

TEST_F(Civilian, SplashesSevenTimesInTen) {
  struct Case {
    int chance;
    bool splash;
  } cases[] = {{0, true}, {6, true}, {7, false}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    state = State{};
    state.dir = dir.path();
    // Starting takes a random number for the frame, so the scripted values are queued only
    // afterwards; otherwise the chance would be used up as the frame.
    void* o = make(0, 100, 20);
    // chance, size, x jitter, z jitter
    state.randoms = {c.chance, 10, 0, 9};
    plugin->logic(o);
    const auto splashes = spawnsOf(4);
    ASSERT_EQ(splashes.size(), c.splash ? 1u : 0u);
    if (c.splash) {
      // Both positions fit jitter minus 5 from where the swimmer stood before drifting: 100 + 0 -
      // 5 = 95 and 20 + 9 - 5 = 24.
      EXPECT_EQ(splashes[0].x, 95);
      EXPECT_EQ(splashes[0].z, 24);
      EXPECT_EQ(splashes[0].y, 10);
      EXPECT_FLOAT_EQ(splashes[0].infoValue, 0.7f);
      EXPECT_FLOAT_EQ(splashes[0].infoValue2, 0.3f);
    }
    ASSERT_EQ(spawnsOf(8).size(), 1u);  // a zone every active pass
  }
}

TEST_F(Civilian, LaysItsZoneEvenInThePassItLeaves) {
  state.randomDefault = 9;
  // One pass of -3 takes x from -998 to -1001, and the zone carries that moved x.
  void* o = make(0, -998, 0);
  plugin->logic(o);
  ASSERT_EQ(state.killed, std::vector<void*>{o});
  const auto zones = spawnsOf(8);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0].x, -1001);
  EXPECT_EQ(zones[0].infoValue, 5);
  EXPECT_EQ(zones[0].infoValue2, 1.0f);
}

TEST_F(Civilian, SurvivesTheKillMessageAndAnswersItsType) {
  void* o = make(0);
  _globals& g = plugin->record;
  // Zeroed so that any answer to the kill message would show.
  g.InfoResult = 0;
  EXPECT_EQ(plugin->send(o, 0xFFFF), nullptr);
  EXPECT_EQ(g.InfoResult, 0);
  EXPECT_TRUE(state.killed.empty());
  plugin->send(o, 1000);
  EXPECT_EQ(g.InfoResult, 18);
  EXPECT_EQ(asObject(o)->TypeId, 18);
}

TEST_F(Civilian, DrawnAtMinusTenOffTheWave) {
  state.postHeight = -10000;
  void* o = make(0, 5, 6);
  plugin->draw(o);
  ASSERT_EQ(state.added.size(), 1u);
  EXPECT_EQ(state.added[0].y, -10);
  // The posted height is read at each draw, and -4 is used unchanged where -10000 gave -10.
  state.postHeight = -4;
  plugin->draw(o);
  EXPECT_EQ(state.added[1].y, -4);
}

TEST_F(Civilian, FrozenGameStopsItsPasses) {
  // With no delay, an unfrozen pass would move x to 2 and lay a zone.
  void* o = make(0, 5, 6);
  plugin->record.GameState = GS_FROZEN;
  plugin->logic(o);
  plugin->draw(o);
  EXPECT_TRUE(state.spawns.empty());
  EXPECT_TRUE(state.added.empty());
  EXPECT_EQ(asObject(o)->Pos[0], 5);
}

}  // namespace
}  // namespace harness
