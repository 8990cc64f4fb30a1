// The beach's wave: its set-up from the value files, its direction, the per-frame shaping
// from the riders' energies, the texture scroll and the spray; and the ride cameras.
#include <algorithm>
#include <cmath>

#include "tests/game/ride_fixture.h"

namespace gametest {
namespace {

class Wave : public RideTest {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    riders(1);
    game->PlayMode = PLAY_ARCADE;
  }
  // The VX_WaveSetTime calls of this frame as column -> time.
  std::vector<std::pair<int, float>> columnTimes() const {
    std::vector<std::pair<int, float>> out;
    for (const std::string& c : callsTo("VX_WaveSetTime ")) {
      int column = 0;
      float t = 0;
      std::sscanf(c.c_str(), "VX_WaveSetTime %d %f", &column, &t);
      out.emplace_back(column, t);
    }
    return out;
  }
};

TEST_F(Wave, SetupReadsTheBeachAndBuildsTheSurface) {
  world.values = {{"__BoxWorldName =", "box_north.3df"},
                  {"__FrontSurfName =", "front"},
                  {"__BackSurfName =", "back"},
                  {"__WaveAnimationName =", "a_name_longer_than_nineteen.wav"}};
  game->Beach = 2;
  game->SetupWave("arcade_03.val");
  EXPECT_EQ(callsTo("vInitVALFile"),
            (std::vector<std::string>{"vInitVALFile arcade_03.val", "vInitVALFile WAVEDATA.VAL",
                                      "vInitVALFile GAME.VAL"}));
  EXPECT_EQ(callsTo("vLoad3D"), std::vector<std::string>{"vLoad3D box_north.3df"});
  EXPECT_EQ(callsTo("vLoadSFX"), std::vector<std::string>{"vLoadSFX welcome_GLAND_01.wav"});
  EXPECT_EQ(callsTo("VX_WaveCreate"), std::vector<std::string>{"VX_WaveCreate 10000 32 3 3"});
  EXPECT_EQ(callsTo("VX_WaveSetValues"), std::vector<std::string>{"VX_WaveSetValues 24 0 0"});
  // A long name is cut to the 19 characters its buffer holds.
  EXPECT_EQ(callsTo("VX_WaveLoadAnimation"),
            std::vector<std::string>{"VX_WaveLoadAnimation a_name_longer_than_"});
  EXPECT_EQ(game->ArcadeQuota, 300);  // (2 + 1) x 75 is below the floor
  EXPECT_EQ(callsTo("vKillSFX").size(), 0u);
  EXPECT_EQ(record_.CamPos[0], 70.0f);

  game->Beach = 7;
  game->SetupWave("arcade_08.val");  // the next beach frees the last one's clip and model
  EXPECT_EQ(callsTo("vKillSFX").size(), 1u);
  EXPECT_EQ(callsTo("vFree3D"), std::vector<std::string>{"vFree3D 7"});
  EXPECT_EQ(game->ArcadeQuota, 600);
}

TEST_F(Wave, PracticeWaveLastsTwoMinutesAndItsAttributesStayPut) {
  game->PlayMode = PLAY_PRACTICE;
  game->WaveAttrs[0] = 1.0f, game->WaveAttrs[1] = 3.0f;  // Tap 1 and 2
  game->SetupWave("arcade_01.val");
  EXPECT_EQ(game->WaveSeconds, 120);
  EXPECT_EQ(game->HeatSeconds, 120);
  game->CheckandAnimateWaveData();
  EXPECT_EQ(game->WaveFrame, 0);
  EXPECT_EQ(game->WaveDrive[0], game->WaveAttrs[0]);
}

// The wave clock of a beach file is held to 0 .. a day where it is read, so the clocks that
// count it down, and a contest wave's length, never leave an int.
TEST_F(Wave, ArcadeSecondsAreHeldToADay) {
  struct Case {
    const char* value;
    int seconds;
  } cases[] = {{"2147483647", 86400}, {"-2147483648", 0}, {"90", 90}, {"-1", 0}};
  static std::string secs;
  calls.vGetIntValue = [](const char* key) {
    return std::string(key) == "ARCADE_SECS =" ? static_cast<int>(std::stoll(secs)) : 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    secs = c.value;
    game->SetupWave("arcade_01.val");
    EXPECT_EQ(game->ArcadeSeconds, c.seconds);
    EXPECT_EQ(game->WaveSeconds, c.seconds);
    EXPECT_EQ(game->HeatSeconds, c.seconds);
    EXPECT_EQ(game->WaveHalfFrame, c.seconds * 15);
    if (c.seconds == 0) continue;  // the clock has run out: the ride ends at once
    for (int t = 0; t < 100; ++t) {
      game->HandleTimer();
      game->HandleHeatTimer();
    }
    EXPECT_LE(game->WaveSeconds, c.seconds);
    EXPECT_GE(game->WaveSeconds, c.seconds - 4);
    EXPECT_LE(game->HeatSeconds, c.seconds);
    EXPECT_GE(game->HeatSeconds, c.seconds - 4);
  }
  // A contest wave as long as its values make it, or not a number, is a day or nothing.
  game->PlayMode = PLAY_CONTEST;
  game->ContestWaveSpan = 1.0f;
  for (float duration : {1.0e30f, std::nanf(""), -5.0f}) {
    SCOPED_TRACE(duration);
    game->WaveAttrs[15] = duration;  // the wave's duration from WAVEDATA.VAL
    game->ResetWaveVars();
    EXPECT_EQ(game->WaveSeconds, duration > 0 ? 86400 : 0);
    EXPECT_EQ(game->WaveHalfFrame, duration > 0 ? 86400 * 15 : 0);
  }
}

TEST_F(Wave, AttributesHeadForTheSecondValueThenTheThird) {
  game->ArcadeSeconds = 2;  // 60 frames, half at 30
  game->WaveAttrs[3] = 1.0f, game->WaveAttrs[4] = 2.2f, game->WaveAttrs[5] = 1.0f;  // Wonk
  game->ResetWaveVars();
  EXPECT_EQ(game->WaveSeconds, 2);
  EXPECT_EQ(game->WaveHalfFrame, 30);
  EXPECT_FLOAT_EQ(game->WaveDrive[3], 1.2f / 60);
  for (int i = 0; i < 30; ++i) game->CheckandAnimateWaveData();
  EXPECT_NEAR(game->WaveDrive[2], 1.6f, 1e-4);
  EXPECT_FLOAT_EQ(game->WaveDrive[3], (1.0f - 2.2f) / 1800);
}

TEST_F(Wave, DirectionByBeachAndTheReplaysOwn) {
  struct Case {
    int beach, random;
    uint8_t vcr, start, direction;
  } cases[] = {
      {0, 0, 0, 0, kWaveLeft},   {1, 0, 0, 0, kWaveLeft},   {6, 0, 0, 0, kWaveLeft},
      {2, 0, 0, 0, kWaveRight},  {5, 0, 0, 0, kWaveRight},  {7, 0, 0, 0, kWaveRight},
      {3, 51, 0, 0, kWaveLeft},  {3, 50, 0, 0, kWaveRight}, {4, 99, 0, 0, kWaveLeft},
      {4, 0, 0, 0, kWaveRight},  {9, 0, 0, 0x11, 0x11},  // no beach: unchanged
      {0, 0, 1, 0, kWaveRight},  // a replay keeps its recorded direction
  };
  game->ReplayDirection = kWaveRight;
  game->ArcadeSeconds = 10;
  for (const Case& c : cases) {
    game->Beach = static_cast<int8_t>(c.beach);
    world.random2 = c.random;
    game->VcrMode = c.vcr;
    game->WaveDirection = c.start;
    game->ResetWaveVars();
    EXPECT_EQ(game->WaveDirection, c.direction) << "beach " << c.beach << " random " << c.random;
  }
}

TEST_F(Wave, ColumnsRunInReverseTowardTheLeftKey) {
  rider1.energy = 0;  // targets start at 1.5 and fall 1/32 a column
  game->WaveDrive[8] = 10.0f;  // MaxTime high enough to keep every target
  for (uint8_t direction : {kWaveRight, kWaveLeft}) {
    // Every entry already at its target, so that only the column order shows.
    for (int c = 0; c < 32; ++c) WaveTable[c] = 1.5f - c / 32.0f;
    world.calls.clear();
    game->WaveDirection = direction;
    game->CheckandAnimateWaveData();
    const auto times = columnTimes();
    ASSERT_EQ(times.size(), 32u);
    for (int c = 0; c < 32; ++c) {
      const int entry = direction == kWaveRight ? c : 31 - c;
      EXPECT_NEAR(times[c].second, 1.5f - entry / 32.0f, 1e-5) << int(direction) << " " << c;
    }
    EXPECT_EQ(callsTo("VX_WaveAnimate").size(), 1u);
  }
}

TEST_F(Wave, FullEnergyAimsEveryColumnAtZeroAndNoEnergyIsLimitedByMaxTime) {
  struct Case {
    int energy;
    float maxTime, firstTarget;
  } cases[] = {{100, 10.0f, 0.0f}, {0, 0.6f, 0.6f}, {0, 10.0f, 1.5f}};
  for (const Case& c : cases) {
    std::fill(std::begin(WaveTable), std::end(WaveTable), 0.0f);
    rider1.energy = c.energy;
    game->WaveDirection = kWaveRight;
    game->WaveDrive[8] = c.maxTime, game->WaveDrive[9] = 0;
    game->CheckandAnimateWaveData();
    EXPECT_NEAR(WaveTable[0], c.firstTarget / 15, 1e-5) << c.energy << " " << c.maxTime;
    EXPECT_GE(WaveTable[31], 0.0f);
  }
}

TEST_F(Wave, TwoRidersOnEqualEnergyMakePlayerTwoTheLead) {
  riders(2);
  game->WaveDirection = kWaveRight;
  // The lead gets 0; the other, with the wave toward the right key, (f(lead) - f(other)) x 100.
  struct Case {
    int e1, e2;
    std::vector<std::string> wavex;
  } cases[] = {
      {50, 50, {"rider2 13 0", "rider1 13 0"}},
      {60, 40, {"rider1 13 0", "rider2 13 -20"}},
  };
  for (const Case& c : cases) {
    world.calls.clear();
    rider1.energy = c.e1, rider2.energy = c.e2;
    game->CheckandAnimateWaveData();
    std::vector<std::string> wavex;
    for (const std::string& s : world.calls)
      if (s.rfind("rider", 0) == 0 && s.find(" 13 ") != std::string::npos) wavex.push_back(s);
    EXPECT_EQ(wavex, c.wavex);
  }
}

TEST_F(Wave, TextureScrollsWithTheLeadRidersSpeedAndTheWavesWay) {
  game->LeadTexSpeed = 2.0f;
  game->ScrollSpeed = 4.0f;
  game->WaveDirection = kWaveLeft;
  game->ScrollWaveTexture();
  EXPECT_FLOAT_EQ(game->TexScroll, 0.5f);
  game->WaveDirection = kWaveRight;
  game->ScrollWaveTexture();
  EXPECT_FLOAT_EQ(game->TexScroll, 0.0f);
  EXPECT_EQ(callsTo("VX_SetMatScroll").size(), 4u);
  game->ScrollSpeed = 0.0f;  // a zero speed in GAME.VAL stands the texture still
  game->ScrollWaveTexture();
  EXPECT_FLOAT_EQ(game->TexScroll, 0.0f);
}

TEST_F(Wave, SprayFromAtMostTwoEffectPointsWithTheRiderInTheMailbox) {
  struct Case {
    int points;
    size_t sprays;
  } cases[] = {{0, 0}, {1, 1}, {5, 2}};
  for (const Case& c : cases) {
    world.calls.clear();
    ride.fxPoints.clear();
    for (int i = 0; i < c.points; ++i) {
      ride.fxPoints.insert(ride.fxPoints.end(), {0, 1.0f * i, 2, 3, 0});
    }
    world.random2 = c.points - 1;  // the last point
    record_.InfoValue = 7.0f;
    game->AddWaveSpray();
    const auto sprays = callsTo("vSpawnObject");
    ASSERT_EQ(sprays.size(), c.sprays);
    if (c.points == 0) continue;
    EXPECT_EQ(sprays[0], "vSpawnObject 3 " + str(1.0f * (c.points - 1)) + " 2 3 0 0 1 rider1");
    EXPECT_EQ(record_.InfoValue, 0.0f);
  }
}

class Cameras : public RideTest {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    riders(1);
    game->PlayMode = PLAY_ARCADE;
    game->VcrMode = 2;
  }
  void tapCamera() {
    world.keysDown = {0x74};
    game->HandleCameraSwitching();
    game->HandleCameraSwitching();  // held: no second change
    world.keysDown.clear();
    game->HandleCameraSwitching();
  }
};

TEST_F(Cameras, HeldKeyChangesOnceAndTheFourthPressComesBack) {
  const int expected[] = {1, 2, 3, 0};
  for (int e : expected) {
    tapCamera();
    EXPECT_EQ(game->CameraMode, e);
  }
  game->PlayMode = PLAY_2PVS;  // a live two-player run keeps its camera
  tapCamera();
  EXPECT_EQ(game->CameraMode, 0);
  game->VcrMode = 1;  // its replay may change it
  tapCamera();
  EXPECT_EQ(game->CameraMode, 1);
}

TEST_F(Cameras, UnplacedRiderLeavesTheCameraOnTheLastGoodHeight) {
  rider1.pos[1] = -30.0f;
  game->CameraFollowRider();
  EXPECT_EQ(LastLeadY, -30.0f);
  const float targetY = record_.CamTarget[1];
  rider1.pos[1] = -20000.0f;
  game->CameraFollowRider();
  EXPECT_EQ(LastLeadY, -30.0f);
  EXPECT_FLOAT_EQ(record_.CamTarget[1], targetY + (-30.0f - targetY) * 0.1f);
}

TEST_F(Cameras, FollowCameraNeverRisesAboveMinusFive) {
  game->CamTable[0][1] = -100.0f;  // an offset that would lift the camera high
  rider1.pos[1] = 0.0f;
  game->CameraFollowRider();
  EXPECT_FLOAT_EQ(game->CamDesired[1], -5.0f);  // no zoom gain: nothing is added
}

// A rider comes onto the wave at the origin and slides down to the face's foot; the follow
// camera, set up at its start place, must keep its distance all the while, whichever way
// the wave runs: the start place lies across the rider's track when the wave runs left.
TEST_F(Cameras, FollowCameraKeepsItsDistanceWhileTheRiderComesOntoTheWave) {
  const float offset[3] = {45.0f, 16.0f, 40.0f};  // the shipped first camera
  for (int a = 0; a < 3; ++a) game->CamTable[0][a] = offset[a];
  const float rest = 0.8f * std::sqrt(offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2]);
  for (uint8_t direction : {kWaveLeft, kWaveRight}) {
    game->WaveDirection = direction;
    game->startCamera();
    EXPECT_EQ(record_.CamPos[0], 70.0f);  // the start place, until the first ride frame
    rider1.pos[0] = rider1.pos[1] = rider1.pos[2] = 0.0f;
    float nearest = 1e9f;
    for (int frame = 0; frame < 240; ++frame) {
      rider1.pos[2] += (-69.0f - rider1.pos[2]) * 0.2f;  // down to the foot of the face
      game->CameraFollowRider();
      float d2 = 0;
      for (int a = 0; a < 3; ++a) d2 += std::pow(record_.CamPos[a] - rider1.pos[a], 2.0f);
      nearest = std::min(nearest, std::sqrt(d2));
    }
    EXPECT_GT(nearest, rest * 0.6f) << "wave toward " << int(direction);
    EXPECT_NEAR(record_.CamPos[2], -69.0f - 0.8f * offset[2], 0.5f) << "not settled behind the rider";
  }
}

// The first ride frame eases the follow camera from its start place like every other frame;
// a wave that runs toward the left starts it from the mirrored place, on the side it heads for.
TEST_F(Cameras, FirstRideFrameEasesFromTheStartPlaceOnTheSideTheCameraHeadsFor) {
  const float offset[3] = {45.0f, 16.0f, 40.0f};
  for (int a = 0; a < 3; ++a) game->CamTable[0][a] = offset[a];
  struct Case {
    uint8_t direction;
    float startX;
  } cases[] = {{kWaveLeft, -70.0f}, {kWaveRight, 70.0f}};
  for (const Case& c : cases) {
    game->WaveDirection = c.direction;
    game->startCamera();
    rider1.pos[0] = 5.0f, rider1.pos[1] = -3.0f, rider1.pos[2] = -20.0f;
    game->CameraFollowRider();
    const float start[3] = {c.startX, -10.0f, -10.0f};
    for (int a = 0; a < 3; ++a)
      EXPECT_FLOAT_EQ(record_.CamPos[a], start[a] + (game->CamDesired[a] - start[a]) / 30.0f)
          << "wave toward " << int(c.direction) << ", axis " << a;
    EXPECT_FLOAT_EQ(record_.CamTarget[0], 0.5f) << "the target eases too";
    game->CameraFollowRider();  // later frames ease from where the camera is
    EXPECT_LT(std::fabs(record_.CamPos[0] - game->CamDesired[0]),
              std::fabs(start[0] - game->CamDesired[0]));
  }
}

TEST_F(Cameras, TunnelCameraZStopsAtItsBoundAndDropsWithTheWaveHeight) {
  game->CameraMode = 3;
  game->WaveDirection = kWaveLeft;
  rider1.pos[0] = 10.0f, rider1.pos[2] = 0.0f;  // z + 5 would be above -20
  ride.surfaceY = -4.0f;
  game->EndFade = 0.0f;
  game->CameraFollowRider();
  EXPECT_FLOAT_EQ(record_.CamPos[2], -20.0f);
  EXPECT_FLOAT_EQ(record_.CamPos[0], -(10.0f - 30.0f - 17.2f));
  EXPECT_FLOAT_EQ(record_.CamPos[1], -4.0f - 14.1f - 10.0f + 3.399f);
  game->EndFade = 1.0f, game->HeightScale = 1.0f, game->WaveDrive[6] = 2.0f;
  game->CameraFollowRider();
  EXPECT_FLOAT_EQ(record_.CamPos[2], -20.0f - 3.0f);
}

}  // namespace
}  // namespace gametest
