// The arcade placement lists and the animation scripts, read as the game controller, the
// front end and the host read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/data/dataset.h"
#include "tests/data/readers.h"

namespace datatest {
namespace {

// Reads the installed beach values, placement lists and animation scripts and checks them against
// the wave's length, the height of its face and the frames that other code expects. Text flows
// from mustRead into valueLookup, parsePlacementList or parseScript. A file that is not found is
// reported at once and then read as empty text, so the test carries on to its own checks. Script
// lookups give a position counted from 1, so each test asserts a positive result before it indexes
// with one less.
std::string mustRead(const std::string& name) {
  auto bytes = installedData().read(name);
  EXPECT_TRUE(bytes) << name << " is not found";
  return bytes.value_or("");
}

// The difficulty letter comes first and the beach number is not padded: 'k' and 3 give
// "k3.arcade".
std::string listName(char difficulty, int beach) {
  return std::string(1, difficulty) + std::to_string(beach) + ".arcade";
}

TEST(PlacementLists, EveryListReadsCleanlyAndEndsInTime) {
  for (int beach = 1; beach <= 8; ++beach) {
    char beachFile[32];
    // Value files pad the beach number to two digits, unlike the lists: beach 3 is arcade_03.val.
    std::snprintf(beachFile, sizeof beachFile, "arcade_%02d.val", beach);
    // Seconds become ticks at 30 a second, so 60 gives 1800. A missing key gives 0 ticks, and then
    // every obstacle fails the arrival check below.
    int waveTicks = std::atoi(valueLookup(mustRead(beachFile), "ARCADE_SECS =").value_or("0")
                                  .c_str()) * 30;
    for (char difficulty : {'k', 'a', 'p'}) {
      std::string name = listName(difficulty, beach);
      PlacementList list = parsePlacementList(mustRead(name));
      EXPECT_TRUE(list.ended) << name << ": without -END the reader never stops";
      for (const auto& bad : list.badValues) ADD_FAILURE() << name << ": value \"" << bad << "\"";
      for (const auto& near : list.nearKeywords)
        ADD_FAILURE() << name << ": \"" << near << "\" is skipped, not placed";
      EXPECT_FALSE(list.obstacles.empty()) << name;
      for (const auto& o : list.obstacles) {
        // An obstacle comes 800 units along the wave at 3 a tick before it reaches the rider.
        EXPECT_GE(o.delay, 0) << name;
        // The division is in whole numbers, 266 ticks. With a wave of 1800 ticks the latest delay
        // that passes is 1533, arriving at 1799.
        EXPECT_LT(o.delay + 800 / 3, waveTicks) << name << ": " << o.keyword
                                                << " would arrive after the wave ended";
        // Spawn z is world z across the ride wave's face, the foot near -60 and the lip near
        // -10; an obstacle drifts 0.02 a tick toward the lip.
        EXPECT_GE(o.z, -60.0) << name << ": " << o.keyword << " below the foot of the face";
        // Over those 266 ticks the drift is 5.32, so an obstacle may spawn no higher than z =
        // -15.32.
        EXPECT_LE(o.z + 0.02 * (800 / 3), -10.0) << name << ": " << o.keyword
                                                 << " would reach the rider past the lip";
      }
    }
  }
}

TEST(PlacementLists, HarderDifficultiesPlaceMoreObstacles) {
  for (int beach = 1; beach <= 8; ++beach) {
    auto count = [beach](char difficulty) {
      return parsePlacementList(mustRead(listName(difficulty, beach))).obstacles.size();
    };
    // Strictly fewer: equal counts on any beach fail. Only entries the parser accepted as
    // obstacles are counted.
    EXPECT_LT(count('k'), count('a')) << "beach " << beach;
    EXPECT_LT(count('a'), count('p')) << "beach " << beach;
  }
}

TEST(AnimationScripts, ShackRidersNameTheirModelAndTheFourPoses) {
  for (const char* rider : {"tavrin", "gasko", "renno", "ulbo", "tamsk", "pelko", "sefa",
                            "lumora", "tobek", "nimu", "quorn"}) {
    std::string file = std::string(rider) + ".bad";
    Script script = parseScript(mustRead(file), false);
    EXPECT_FALSE(script.mesh.empty()) << file;
    EXPECT_FALSE(script.skeleton.empty()) << file;
    EXPECT_LE(script.mesh.size(), 31u) << file;
    EXPECT_EQ(script.warnings, 0) << file << ": frames before any animation";
    for (const char* pose : {"idle", "focus", "picked", "unfocus"}) {
      int n = script.find(pose, false);
      // Stops the test before a pose that was not found could index in front of the list.
      ASSERT_GT(n, 0) << file << " has no " << pose;
      EXPECT_FALSE(script.anims[n - 1].segments.empty()) << file << ": " << pose;
    }
  }
}

TEST(AnimationScripts, PaddleStrokePassesTheSplashFrames) {
  Script script = parseScript(mustRead("rider.bad"), false);
  for (const char* anim : {"idle", "swim", "paddle"}) EXPECT_GT(script.find(anim, false), 0) << anim;
  int paddle = script.find("paddle", false);
  ASSERT_GT(paddle, 0);
  auto frames = playFrames(script.anims[paddle - 1], 400);
  // Each splash frame must itself turn up in the played frames; a stroke that steps over one, say
  // from 471 to 473, fails.
  for (int splash : {472, 476, 482, 486})
    EXPECT_NE(std::find(frames.begin(), frames.end(), splash), frames.end())
        << "the stroke never shows frame " << splash;
}

TEST(AnimationScripts, RiderUpPoseIsOneFrameTheHostAnswers) {
  Script script = parseScript(mustRead("player.bad"), true);
  // Unlike the lookups above, this one matches case, so a script that spelled it "Swim" would
  // fail.
  int swim = script.find("swim", true);
  ASSERT_GT(swim, 0) << "the host looks up \"swim\" with case";
  const Animation& anim = script.anims[swim - 1];
  ASSERT_EQ(anim.segments.size(), 1u);
  // A last frame of 0 marks a segment that holds a single frame, and the host's answer must then
  // be the segment's first frame.
  EXPECT_EQ(anim.segments[0].last, 0) << "a range would answer frame 2, not a pose";
  EXPECT_EQ(hostAnimate(anim, 1), anim.segments[0].first);
}

}  // namespace
}  // namespace datatest
