// The earlier riders in the harness host: messages, landings, spins, the wrong-way and
// wipe-out rules, the pool check, the spawn mailbox, the tunables and the two skins.
#include <cmath>
#include <cstring>

#include "tests/earlier/fixture.h"

namespace harness {
namespace {

using earlier::BASIC_PLAYER;
constexpr float kPi = 3.14159265f;

// A collision-zone pool stand-in: the base, the Owner byte, and a fixed answer.
class FakePool : public OBJBASE {
 public:
  void Init(float, float, float, void*) override {}
  // Answers message 2 through the mailbox, as a build expects, and leaves the mailbox alone for
  // other messages. Each message counts in asked, so a test can prove that a pool was never
  // consulted.
  void* SendInfo(int msg, int, int, int) override {
    ++asked;
    if (msg == 2) HostGlobals->InfoResult = hit;
    return nullptr;
  }
  // The build reads this byte directly from the object, so its place right after the base matters.
  uint8_t Owner = 0;
  int hit = 0;
  int asked = 0;
};

class Rider : public EarlierTest {
 protected:
  // Loads a new copy of the build each time and points plugin at it, so messages go to the newest
  // one. Objects made earlier in a loop live on until TearDown.
  void* make(const Build& b = kLumoravask) {
    Plugin& p = load(b);
    plugin = &p;
    return p.start();
  }
  Plugin* plugin = nullptr;
};

TEST_F(Rider, QueriesAnswerInTheMailbox) {
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  // Each field gets a value of its own, so a query that reads the wrong field can't pass. 0.625 is
  // exact in binary, which allows the plain comparison.
  r.WavePos = 11, r.SurfacePos[0] = 12, r.DrawY = 13, r.DrawZ = 14, r.TexSpeed = 15;
  r.Scale = 16, r.Yaw = 18, r.WaveTime = 0.625f, r.Direction = 0x25;
  struct Case {
    int query;
    float value;
  } cases[] = {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 0}, {8, 18}, {10, 0.625f}};
  _globals& g = plugin->record;
  for (const Case& c : cases) {
    // A marker that no query answers with, so a query that writes nothing is caught rather than
    // passing on the value left by the one before.
    g.InfoValue = -99;
    plugin->send(o, 1, c.query);
    EXPECT_EQ(g.InfoValue, c.value) << c.query;
  }
  g.InfoResult = 0;
  plugin->send(o, 1, 9);
  EXPECT_EQ(g.InfoResult, 0x25);
  plugin->send(o, 1, 11);
  EXPECT_EQ(g.InfoValue, 12);
  EXPECT_EQ(g.InfoValue2, 13);
  EXPECT_EQ(g.InfoValue3, 14);
  EXPECT_EQ(g.InfoValue4, 14);  // DrawZ in both
  g.InfoValue = -99;
  plugin->send(o, 1, 12);  // an unknown query answers nothing
  EXPECT_EQ(g.InfoValue, -99);
}

// Suspending saves the current state and sets 4; resuming puts the saved one back. After two
// suspends the saved state is 4 itself, so a resume leaves the rider suspended. An unknown
// argument such as 9 changes nothing.
TEST_F(Rider, DirectionSuspendAndResumeMessages) {
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  struct Step {
    int msg, a;
    uint8_t state, direction;
    float wavePos;
  } steps[] = {
      {4, 1, 1, 0x25, 4868}, {4, 2, 2, 0x27, 100}, {4, 1, 1, 0x25, 4868},
      {4, 3, 4, 0x25, 4868}, {4, 4, 1, 0x25, 4868},
      {4, 3, 4, 0x25, 4868}, {4, 3, 4, 0x25, 4868},  // a second suspend saves 4
      {4, 4, 4, 0x25, 4868}, {4, 9, 4, 0x25, 4868},
  };
  for (const Step& s : steps) {
    plugin->send(o, s.msg, s.a);
    EXPECT_EQ(r.State, s.state) << s.msg << "/" << s.a;
    EXPECT_EQ(r.Direction, s.direction);
    EXPECT_EQ(r.WavePos, s.wavePos);
  }
  // One line per suspend (DLSF) and resume (DLS), each with the saved state. The last two show the
  // second suspend saving 4 and the resume restoring it.
  EXPECT_EQ(state.lines, (std::vector<std::string>{"DLSF=1", "DLS=1", "DLSF=1", "DLSF=4", "DLS=4"}));
}

TEST_F(Rider, ResetKeepsStateDirectionAirAndRecorder) {
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 4, 1);
  r.State = 3, r.InAir = 1, r.Recording = 1, r.Playback = 1;
  r.Yaw = r.Pitch = r.DrawY = r.DrawZ = r.FaceZ = r.SpeedAdj = 1, r.Roll() = 1;
  r.EnergyPct = 50, r.Scale = 3, r.WavePos = 7, r.SplashFrames = 4;
  // Drops what starting and turning the rider may have sent, so the last check sees the messages
  // of the reset alone.
  state.messages.clear();
  plugin->send(o, 2, 1);
  EXPECT_EQ(r.State, 3);
  EXPECT_EQ(r.Direction, 0x25);
  EXPECT_EQ(r.InAir, 1);
  EXPECT_EQ(r.Recording, 1);
  EXPECT_EQ(r.Playback, 1);
  EXPECT_EQ(r.WavePos, 4868);
  // All seven were set to 1 above, so the sum falls from 7 to 0 only if the reset clears them.
  EXPECT_EQ(r.Yaw + r.Pitch + r.DrawY + r.DrawZ + r.FaceZ + r.SpeedAdj + r.Roll(), 0);
  EXPECT_EQ(r.EnergyPct, 0);
  EXPECT_EQ(r.SplashFrames, 0);
  EXPECT_EQ(r.Scale, 1);
  EXPECT_EQ(state.messages, (std::vector<Message>{{-255, 2, 1, 0}}));
}

TEST_F(Rider, PlaybackFlagBoardFrameAndEnergyMessages) {
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  _globals& g = plugin->record;
  plugin->send(o, 3, 1);
  EXPECT_EQ(g.InfoValue, 0.0f);
  r.Playback = 1;
  plugin->send(o, 3, 1);
  EXPECT_EQ(g.InfoValue, 1.0f);
  // Ten distinct values let the log show which entry was used: the first message gives material 50
  // the frame 51, and the tenth wraps round to entry 0 and gives it 50.
  for (int i = 0; i < 10; ++i) r.BoardFrames[i] = 50 + i;
  state.engine.clear();
  for (int i = 0; i < 10; ++i) plugin->send(o, 5);
  EXPECT_EQ(r.BoardFrame, 0);  // 1..9, then back to 0
  EXPECT_EQ(state.engine.front(), "matframe 50 51");
  EXPECT_EQ(state.engine.back(), "matframe 50 50");
  r.EnergyPct = 37;
  plugin->send(o, 7);
  EXPECT_EQ(g.InfoResult, 37);
  // Argument 1 does not ask for playback; argument 2 does.
  plugin->send(o, 6, 1);
  EXPECT_EQ(r.PlaybackRequest, 0);
  plugin->send(o, 6, 2);
  EXPECT_EQ(r.PlaybackRequest, 1);
}

// A touch-down with the board pitched: the cosine of the pitch must pass 0.8.
TEST_F(Rider, LandingAtFortyDegreesFailsAndAtThirtyIsClean) {
  // cos 40 is about 0.77 and fails, cos 30 is about 0.87 and passes. The cosine is the same for
  // either sign, so nose up and nose down are judged alike.
  struct Case {
    float degrees;
    int event;
    uint8_t state;
  } cases[] = {{40, 12, 3}, {30, 11, 1}, {-30, 11, 1}, {-40, 12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    void* o = make();
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, 1);
    // The rider is put in the air by hand, late enough that the single pass below brings the
    // touch-down.
    r.InAir = 1, r.AirPhase = 1001;
    r.Pitch = c.degrees * kPi / 180;
    plugin->logic(o);
    EXPECT_TRUE(sawEvent(c.event));
    // The two landing events exclude each other, so the other one must be absent.
    EXPECT_FALSE(sawEvent(c.event == 12 ? 11 : 12));
    EXPECT_EQ(r.State, c.state);
    EXPECT_EQ(r.InAir, 0);
    EXPECT_EQ(r.AirPhase, 0);
  }
}

// Each case sets the sums of the air moves by hand and lands once. A landing can meet several
// lines, but one award is given: 4.5 up with 2.5 down takes event 5 at level 8, not the flip's
// event 10 at level 7.
TEST_F(Rider, CleanLandingAwardsTheFirstAirLineThatApplies) {
  struct Case {
    float up, down, rollL, turnR;
    int event;
    uint8_t level;
  } cases[] = {
      {4.5f, 2.5f, 0, 0, 5, 8},  // both pitch moves before the flip
      {4.5f, 0, 0, 0, 10, 7},
      {0, 4.5f, 0, 0, 9, 6},
      {0, 0, 4.5f, 0, 4, 5},
      {0, 0, 0, 6.5f, 6, 4},
      {0, 0, 4.5f, 4.5f, 0, 9},  // roll with the opposite turn: level 9, no event
  };
  for (const Case& c : cases) {
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    void* o = make();
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, 1);
    r.InAir = 1, r.AirPhase = 1001;
    r.MoveUp = c.up, r.MoveDown = c.down, r.MoveRollL = c.rollL, r.MoveTurnR = c.turnR;
    plugin->logic(o);
    const auto ev = events();
    ASSERT_FALSE(ev.empty());
    if (c.event) {
      ASSERT_GE(ev.size(), 2u);
      // The award is sent just before the landing event, so it is the last but one.
      EXPECT_EQ(ev[ev.size() - 2].first, c.event) << c.level;
    }
    EXPECT_EQ(ev.back().first, 11);
    EXPECT_EQ(r.TrickLevel, c.level);
    EXPECT_EQ(r.TrickHold, 60);
  }
}

// Holding left alone on the face, facing 0x25, early in the break: pi/25 a frame.
TEST_F(Rider, HeldTurnSpinsOnTheFortyEighthFrame) {
  // 47 frames of pi/25 add up to about 5.91 and 48 to about 6.03, so the spin falls on the 48th.
  // The broken run turns for 94 frames in all and still gives none, because the one free frame
  // drops the sum.
  struct Case {
    const char* name;
    int hold, gap, holdAgain;
    int spinFrame;  // 0: no spin
  } cases[] = {
      {"held", 60, 0, 0, 48},
      {"broken", 47, 1, 47, 0},  // releasing left clears the sum at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    state.waveTime = 0.29f;
    void* o = make();
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, 1);
    int frame = 0, spin = 0;
    auto run = [&](int n, int left) {
      state.pad.left = left;
      for (int i = 0; i < n; ++i) {
        plugin->logic(o);
        ++frame;
        // Events pile up over the run, so only the first sighting is noted. The frame is counted
        // before the check, which makes the result start from 1.
        if (!spin && sawEvent(3)) spin = frame;
      }
    };
    run(c.hold, 1);
    run(c.gap, 0);
    run(c.holdAgain, 1);
    EXPECT_EQ(spin, c.spinFrame);
    EXPECT_FALSE(sawEvent(2));
    if (c.spinFrame) {
      EXPECT_EQ(r.TrickLevel, 1);
      // After the spin on frame 48 twelve more held frames add about 1.5, well below another spin.
      EXPECT_LT(r.MoveTurnL, 6.0f);  // started again from 0
    }
  }
}

TEST_F(Rider, RollTiltsAndReturnsOnTheFace) {
  state.waveSeconds = 0;
  state.waveTime = 0.29f;
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 4, 1);
  state.pad.left = 1;
  plugin->logic(o);
  EXPECT_FLOAT_EQ(r.Roll(), -kPi / 64);
  // The limit of pi/8 is reached after 8 steps of pi/64. The 21 passes so far show that the roll
  // stops there instead of growing.
  for (int i = 0; i < 20; ++i) plugin->logic(o);
  EXPECT_FLOAT_EQ(r.Roll(), -kPi / 8);  // held at the limit
  state.pad.left = 0;
  plugin->logic(o);
  // The board comes back at pi/128 a frame, half as fast as it tilts.
  EXPECT_FLOAT_EQ(r.Roll(), -kPi / 8 + kPi / 128);
}

// Which wipe-out rules each facing of the earliest build rides by.
TEST_F(Rider, WipeOutRulesByFacing) {
  // The pairs sit on either side of a limit: depth starts to count between wave times 0.42 and
  // 0.43, and the broken wave between 0.75 and 0.76. Depth 6 wipes out only the rider going left,
  // while the broken wave takes both.
  struct Case {
    const char* name;
    int facing;  // message 4/1 or 4/2
    float faceZ, waveTime;
    bool wipes;
  } cases[] = {
      {"deep, left", 1, 6.0f, 0.43f, true},
      {"deep, right", 2, 6.0f, 0.43f, false},  // riding right has no depth rule
      {"deep early in the break", 1, 6.0f, 0.42f, false},
      {"broken, left", 1, 1.0f, 0.76f, true},
      {"broken, right", 2, 1.0f, 0.76f, true},
      {"not yet broken", 2, 1.0f, 0.75f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    state.waveTime = c.waveTime;
    void* o = make();
    plugin->send(o, 4, c.facing);
    rider(o).FaceZ = c.faceZ;
    plugin->logic(o);
    EXPECT_EQ(rider(o).State == 3, c.wipes);
    EXPECT_EQ(sawEvent(12), c.wipes);
  }
}

// States 0 and 4 draw nothing. The others shown add the rider first and the board second, and of
// these only the case of state 2 enables 25.
TEST_F(Rider, DrawsByStateAndFacing) {
  struct Case {
    int state;
    uint8_t direction;
    size_t added;
    bool enables25;
  } cases[] = {{0, 0x25, 0, false}, {4, 0x25, 0, false}, {1, 0x25, 2, false},
               {2, 0x27, 2, true},  {3, 0x27, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    state = State{};
    state.dir = dir.path();
    void* o = make();
    BASIC_PLAYER& r = rider(o);
    r.State = static_cast<uint8_t>(c.state);
    r.Direction = c.direction;
    r.DrawY = 5;
    // Starting the rider has already logged engine calls, so the log is emptied to leave just
    // those of the draw.
    state.engine.clear();
    plugin->draw(o);
    ASSERT_EQ(state.added.size(), c.added);
    if (c.added) {
      EXPECT_EQ(state.added[0].object, r.Skins[0]);
      EXPECT_EQ(state.added[1].object, r.BoardMesh);
      EXPECT_EQ(state.added[0].y, 4.0f);  // DrawY - 1
    }
    bool enabled = false;
    for (const std::string& e : state.engine) enabled |= e == "enable 25";
    EXPECT_EQ(enabled, c.enables25);
  }
}

TEST_F(Rider, PullBackBelowTheDeepestLineIsAFifthOfTheExcess) {
  state.waveSeconds = 0;
  state.waveTime = 0.29f;
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 4, 1);
  r.FaceZ = 9.0f;  // Yaw 0: the step is cos(0) * 2/3
  plugin->logic(o);
  const float stepped = 9.0f + 2.0f / 3.0f;
  // 9 plus 2/3 is 9.667, which is 3.167 past the line at 6.5. A fifth of that, 0.633, is taken
  // off, leaving about 9.033.
  EXPECT_NEAR(r.FaceZ, stepped + (6.5f - stepped) * 0.2f, 1e-4);
}

TEST_F(Rider, SurfaceJumpShortensTheStepAcrossTheFace) {
  state.waveSeconds = 0;
  state.waveTime = 0.29f;
  state.surfaceZOffset = 20;  // the probe answers z 20 deeper than asked
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 4, 1);
  r.FaceZ = 0;
  r.PrevProbeZ = 0;
  plugin->logic(o);
  // |pz - PrevProbeZ| = 20 + 2/3 > 10: the step is c * 10 / d.
  const float c = 2.0f / 3.0f;
  // The step of 0.667 shrinks to 0.667 * 10 / 20.667, about 0.323. A jump of 10 or less would
  // leave the full step.
  EXPECT_NEAR(r.FaceZ, c * 10 / (20 + c), 1e-5);
}

TEST_F(Rider, AverageSpeedOfTenEqualChangesIsTenNinths) {
  state.waveSeconds = 0;
  state.waveTime = 0.29f;
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 4, 4);  // suspended: nothing rides, so drive the measure by hand
  r.SpeedReset = 0;
  // All entries hold 3, and the DrawZ set below makes this frame's squared change 3 as well. The
  // sum is 30 whichever entry is replaced, and the divisor is 9, so the average is 3.33 and not 3.
  for (float& h : r.SpeedHistory) h = 3.0f;
  r.PrevSpread = 0;
  r.DrawY = 0;
  r.DrawZ = std::sqrt(3.0f);
  r.State = 1;
  plugin->logic(o);
  EXPECT_NEAR(r.AvgSpeed, 30.0f / 9, 1e-4);
}

TEST_F(Rider, WrongWayCountsOnlyInTheBuildThatNamesTheFacing) {
  struct Case {
    const Build* build;
    int backwards;
  } cases[] = {{&kLumoravask, 5}, {&kRidernova, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    state.waveTime = 0.5f;
    void* o = make(*c.build);
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, 1);  // riding left, facing 0x25
    for (int i = 0; i < 5; ++i) {
      // Set again before each pass, because the ride itself turns the rider. Both are set so that
      // the yaw has no other target to move towards.
      r.Yaw = r.YawTarget = kPi / 2;
      plugin->logic(o);
    }
    EXPECT_EQ(r.BackwardsFrames, c.backwards);
  }
}

TEST_F(Rider, RidingLeftMovesAlongTheWaveByBuild) {
  struct Case {
    const Build* build;
    float sign;
  } cases[] = {{&kLumoravask, -1}, {&kRidernova, +1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    state.waveTime = 0.5f;
    void* o = make(*c.build);
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, 1);
    plugin->logic(o);
    EXPECT_FLOAT_EQ(r.WavePos, 4868 + c.sign * 0.25f);
  }
}

// kLumoravask drifts back by 0.5 even with SpeedAdj 0. kRidernova stands still at 0 and needs a
// SpeedAdj, here 2, to move as far.
TEST_F(Rider, WipeOutMovesAlongTheWaveByBuild) {
  struct Case {
    const Build* build;
    float speedAdj, moved;
  } cases[] = {{&kLumoravask, 0, -0.5f}, {&kRidernova, 0, 0}, {&kRidernova, 2, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    state.waveTime = 0.5f;
    void* o = make(*c.build);
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, 1);
    // The wipe-out is entered by hand, without a fall, so the pass below is its first frame.
    r.State = 3;
    r.SpeedAdj = c.speedAdj;
    r.WaveTime = 0.5f;
    plugin->logic(o);
    EXPECT_FLOAT_EQ(r.WavePos - 4868, c.moved);
  }
}

TEST_F(Rider, WipeOutEndsOnItsSixtyFirstFrame) {
  state.waveTime = 0.5f;
  void* o = make();
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 4, 1);
  r.State = 3;
  // The sixtieth pass must still be a wipe-out. Checking here as well as after the next pass pins
  // the end to one frame.
  for (int i = 0; i < 60; ++i) plugin->logic(o);
  EXPECT_EQ(r.State, 3);
  EXPECT_EQ(r.EnergyPct, 2);
  plugin->logic(o);
  EXPECT_EQ(r.State, 1);
  EXPECT_EQ(r.CrashFrames, 0);
  EXPECT_NEAR(r.FaceZ, 1.0f + 2.0f / 3, 1e-5);  // set back to 1, then the frame's face step
  EXPECT_FLOAT_EQ(r.RiderTumble[0], 4.0f);  // cleared, then one tumble step
}

// 0.015384615 is 1/65, so the earliest build leaves at -117 / 65 = -1.8, and the 0.25 of the first
// frame makes it -1.55. kRidernova leaves at -0.5 whatever the average speed or facing, which
// gives -0.25.
TEST_F(Rider, LaunchSpeedOnTheFirstAirFrame) {
  struct Case {
    const Build* build;
    int message;  // 4/1 riding left, 4/2 riding right
    float vertSpeed;
  } cases[] = {
      {&kLumoravask, 1, -117.0f * 0.015384615f + 0.25f},
      {&kRidernova, 1, -0.5f + 0.25f},
      {&kRidernova, 2, -0.5f + 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    state.postHeight = 1000;  // far below: no touch-down
    void* o = make(*c.build);
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, c.message);
    r.SpeedReset = 0;
    // This frame's change of 0 takes the place of one entry. The nine left sum to 9 * 117, and the
    // divisor of 9 brings that back to 117.
    for (float& h : r.SpeedHistory) h = 117;
    r.AvgSpeed = 117;
    r.InAir = 1, r.AirPhase = 0;
    r.DrawZ = 100;  // far from the landing point
    r.PrevSpread = 100 * 100;  // no change this frame: the measure stays 117
    plugin->logic(o);
    EXPECT_NEAR(r.VertSpeed, c.vertSpeed, 1e-4);
    EXPECT_EQ(r.AirPhase, 1);
  }
}

// The first air frame sets LandPush from the launch speed: the earliest build lifts only a
// push not above 0, the build with tunables one not above its least push.
TEST_F(Rider, LandPushOnTheFirstAirFrameIsHeldWithinItsCaps) {
  // 159.25 / 65 is a launch of 2.45, which gives a push of 0.05 in the earliest build but 0.1 in
  // the one with tunables, from the same launch. A launch of 3 would bring the push to 0 or below,
  // so even the earliest build lifts it to 0.1. At a launch of 0.5 both stop at 0.6.
  struct Case {
    const Build* build;
    float avgSpeed;   // the earliest build launches at -AvgSpeed / 65 (at least 0.5)
    float launchMin;  // the build with tunables at -LaunchMin
    float landPush;
  } cases[] = {
      {&kLumoravask, 159.25f, 0, 0.05f}, {&kLumoravask, 0, 0, 0.6f},
      {&kLumoravask, 195, 0, 0.1f},      {&kRidernova, 0, 2.45f, 0.1f},
      {&kRidernova, 0, 0.5f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.avgSpeed + c.launchMin);
    state = State{};
    state.dir = dir.path();
    state.waveSeconds = 0;
    state.postHeight = 1000;
    void* o = make(*c.build);
    BASIC_PLAYER& r = rider(o);
    plugin->send(o, 4, 2);  // riding right
    // Left at its default unless the case names a value; 0 marks the cases of the earliest build,
    // which launches from the average speed instead.
    if (c.launchMin) r.Tune.LaunchMin = c.launchMin;
    r.SpeedReset = 0;
    for (float& h : r.SpeedHistory) h = c.avgSpeed;
    r.InAir = 1, r.AirPhase = 0, r.DrawZ = 100, r.PrevSpread = 100 * 100;
    plugin->logic(o);
    EXPECT_NEAR(r.LandPush, c.landPush, 1e-4);
  }
}

TEST_F(Rider, TunablesStartAtTheirDefaults) {
  void* o = make(kRidernova);
  const earlier::Tunables& t = rider(o).Tune;
  // Compares the whole block byte by byte, so fields not named below are covered too. The values
  // that follow fix the defaults themselves, which the comparison can't do.
  EXPECT_EQ(std::memcmp(&t, &earlier::kTunableDefaults, sizeof t), 0);
  EXPECT_EQ(t.WAVE_STARTPOINT_LEFT, 100);
  EXPECT_EQ(t.WAVE_STARTPOINT_RIGHT, 4868);
  EXPECT_EQ(t.OverLipDrag, 40);
  EXPECT_EQ(t.__BOARD_CRASH_HEIGHT, 4);
  EXPECT_EQ(t.__MAX_CRASH_TIME, 60);
  EXPECT_EQ(t.LaunchDiv, 130.0f);
  EXPECT_EQ(t.LaunchMin, 0.5f);
  EXPECT_EQ(t.__ZIP_MAX, -45.0f);
  // Messages read the start points from the block.
  rider(o).Tune.WAVE_STARTPOINT_RIGHT = 3000;
  plugin->send(o, 4, 1);
  EXPECT_EQ(rider(o).WavePos, 3000);
}

TEST_F(Rider, TunablesBuildWritesNoSuspendLinesAndKeepsNoEnergy) {
  state.waveSeconds = 0;
  state.waveTime = 0.5f;
  state.pad.up = 1;
  void* o = make(kRidernova);
  plugin->send(o, 4, 1);
  // Pushing up for five passes gives the energy a chance to grow, so the 0 below is not just the
  // starting value.
  for (int i = 0; i < 5; ++i) plugin->logic(o);
  plugin->send(o, 7);
  EXPECT_EQ(plugin->record.InfoResult, 0);
  plugin->send(o, 4, 3);
  plugin->send(o, 4, 4);
  EXPECT_TRUE(state.lines.empty());
}

TEST_F(Rider, EarliestBuildKeepsOnlyThePoolOwner) {
  FakePool stray, owner;
  stray.TypeId = 8, stray.Owner = 0, stray.hit = 1;  // lays one zone and leaves
  owner.TypeId = 8, owner.Owner = 1, owner.hit = 0;
  state.objects[10] = &owner;
  // Both pools have type 8 and differ in Owner, so the owner must be chosen by that byte. If the
  // rider took the stray, its hit of 1 would wipe him out on the first pass.
  state.objects[30] = &stray;  // later in the table: the last match without the check
  state.waveSeconds = 0;
  void* o = make();
  plugin->send(o, 4, 1);
  plugin->logic(o);
  plugin->logic(o);
  EXPECT_EQ(stray.asked, 0);
  // One question for each of the two passes.
  EXPECT_EQ(owner.asked, 2);
  EXPECT_EQ(rider(o).State, 1);
  // The same pool now reports a hit, which shows that its answer is used and not merely asked for.
  owner.hit = 1;
  plugin->logic(o);
  EXPECT_EQ(rider(o).State, 3);
  EXPECT_TRUE(sawEvent(12));
}

// The pool would report a hit, but this build never asks it. The count of 0 matters as much as the
// state, because it shows that the answer wasn't just ignored.
TEST_F(Rider, ObstacleZonesNeverWipeOutTheTwoSkinBuild) {
  FakePool owner;
  owner.TypeId = 8, owner.Owner = 1, owner.hit = 1;
  state.objects[0] = &owner;
  state.waveSeconds = 0;
  void* o = make(kDude);
  plugin->send(o, 4, 1);
  for (int i = 0; i < 3; ++i) plugin->logic(o);
  EXPECT_EQ(owner.asked, 0);
  EXPECT_EQ(rider(o).State, 1);
  EXPECT_FALSE(sawEvent(12));
}

TEST_F(Rider, EverySpawnSetsTheSpawnerAndSizesFirst) {
  state.detail = 2;
  state.waveSeconds = 0;
  state.waveTime = 0.5f;
  void* o = make();
  plugin->send(o, 4, 1);
  _globals& g = plugin->record;
  for (int i = 0; i < 2; ++i) {
    // If the rider left any of these untouched, the copy taken at the spawn would show the
    // leftover instead of the rider and his sizes.
    g.InfoPtr = &g, g.InfoValue = 9, g.InfoValue2 = 9;  // leftovers of other messages
    plugin->logic(o);  // froth credit 0.6 a frame: froth and four drops on the second
  }
  // The credit is 0.6 after the first pass and 1.2 after the second, where it passes 1 and pays
  // for one froth. With the four drops that makes five spawns.
  ASSERT_EQ(state.spawns.size(), 5u);
  EXPECT_EQ(state.spawns[0].type, 2);
  EXPECT_EQ(state.spawns[0].infoValue, 1.0f);
  for (const Spawn& s : state.spawns) {
    EXPECT_EQ(s.infoPtr, o);
    EXPECT_EQ(s.param, o);
    EXPECT_EQ(s.infoValue2, 0.0f);
    if (s.type == 3) {
      EXPECT_EQ(s.infoValue, 0.0f);
    }
  }
  // Written by the rider into the object that the froth spawn returned, after the spawn itself.
  EXPECT_EQ(state.froth.Work[3].f, 2.0f);
  // Leaving over the lip at detail 2 throws a splash with no factors of its own.
  state.spawns.clear();
  state.waveSeconds = 10;
  // A FaceZ below 0 takes the rider over the lip, which also sends event 1.
  rider(o).FaceZ = -1;
  g.InfoValue = 9, g.InfoValue2 = 9;
  plugin->logic(o);
  ASSERT_FALSE(state.spawns.empty());
  EXPECT_EQ(state.spawns[0].type, 4);
  EXPECT_EQ(state.spawns[0].infoPtr, o);
  EXPECT_EQ(state.spawns[0].infoValue, 0.0f);
  EXPECT_EQ(state.spawns[0].infoValue2, 0.0f);
  EXPECT_TRUE(sawEvent(1));
}

// The two-skin build: a fresh object draws skin 1; message 5 cycles 0 to 4, and the
// empty entries draw no skin and ask no nodes; message 6 takes any entry of the table,
// and a value outside it changes nothing.
TEST_F(Rider, TwoSkinBuildCyclesItsSkinsAndSkipsEmptyEntries) {
  state.waveSeconds = 0;
  void* o = make(kDude);
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 4, 1);
  const int tavrin = r.Skins[0], lumora = r.Skins[1], board = r.BoardMesh;
  ASSERT_NE(tavrin, 0);
  ASSERT_NE(lumora, 0);
  auto drawn = [&] {
    // Cleared on each call, so the list holds a single draw and the cases can be compared one by
    // one.
    state.added.clear();
    plugin->draw(o);
    std::vector<int> out;
    for (const Added& a : state.added) out.push_back(a.object);
    return out;
  };
  EXPECT_EQ(drawn(), (std::vector<int>{lumora, board}));
  // Starting from entry 1, the messages lead through 2, 3 and 4, which are empty and leave the
  // board alone, then back to 0 and to 1 again.
  const std::vector<std::vector<int>> cycle = {
      {board}, {board}, {board}, {tavrin, board}, {lumora, board}};
  for (size_t i = 0; i < cycle.size(); ++i) {
    plugin->send(o, 5);
    EXPECT_EQ(drawn(), cycle[i]) << "after " << i + 1 << " messages 5";
  }
  EXPECT_EQ(r.SkinIndex, 1);
  _globals& g = plugin->record;
  struct Case {
    int value, index;
  } cases[] = {{0, 0}, {7, 7}, {-1, 7}, {2, 2}, {9, 9}, {10, 9}, {1, 1}};
  // The cases run on one rider, so a refused value shows as the index before it: -1 leaves 7 and
  // 10 leaves 9. The table therefore takes 0 to 9.
  for (const Case& c : cases) {
    // With argument 0 the message reads the wanted entry from the mailbox, so it has to be set
    // before each send.
    g.InfoResult = c.value;
    plugin->send(o, 6, 0);
    EXPECT_EQ(r.SkinIndex, c.index) << c.value;
  }
  // On an empty entry the spray asks no nodes of mesh 0.
  plugin->send(o, 5);  // index 2
  state.detail = 2;
  state.engine.clear();
  for (int i = 0; i < 4; ++i) plugin->logic(o);
  for (const std::string& e : state.engine) EXPECT_NE(e.rfind("nodepos 0 ", 0), 0u) << e;
  // With no skin there is no place to take the spray from, so nothing is spawned even at detail 2.
  EXPECT_TRUE(state.spawns.empty());
}

}  // namespace
}  // namespace harness
