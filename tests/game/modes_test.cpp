// The game modes: where the wave clock sends each mode, the set-ups' arming of the riders,
// the placement lists, and the rules of one mode only (broken boards, the versus handicap
// and bump, the contest's filler commentary).
#include <algorithm>

#include "game/commentary.h"
#include "tests/game/ride_fixture.h"

namespace gametest {
namespace {

// Each test puts the clock at a chosen point by writing WaveSeconds and TickCount, then calls
// HandleTimer itself, so one call is one tick and no mode's own tick function is involved.
class WaveClock : public RideTest {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    riders(1);
  }
};

// VcrMode 1 is a replay and 2 a live ride. Only a live arcade win adds to RunScore, with the
// fraction cut off: 42.7 gives 42, while the same score in a replay gives 0.
TEST_F(WaveClock, LastTickOfTheWaveGoesWhereTheModeSays) {
  struct Case {
    uint8_t mode, vcr, own;
    float score;
    int state, runScore;
  } cases[] = {
      {PLAY_PRACTICE, 2, 0, 0, ST_B4MAINMENU, 0},
      {PLAY_ARCADE, 2, 0, -0.5f, ST_B4YOULOST, 0},
      {PLAY_ARCADE, 2, 0, 0.0f, ST_B4ARCADEWELLDONE, 0},  // a score of 0 counts as won
      {PLAY_ARCADE, 2, 0, 42.7f, ST_B4ARCADEWELLDONE, 42},
      {PLAY_ARCADE, 1, 1, -50.0f, ST_B4ARCADEENDMENU, 0},  // the player's own run
      {PLAY_ARCADE, 1, 0, 42.7f, ST_B4MAINMENU, 0},        // a demo or loaded replay
      {PLAY_2PVS, 1, 0, 0, ST_B4MAINMENU, 0},
      {PLAY_2PVS, 2, 0, 0, ST_B4TROPHY, 0},
      {PLAY_PRACTICE, 1, 1, 0, ST_B4MAINMENU, 0},
  };
  for (const Case& c : cases) {
    game->PlayMode = c.mode, game->VcrMode = c.vcr, game->OwnReplay = c.own;
    // The mode numbers double as the states of their rides, so the mode can be stored as the state
    // to start from.
    game->State = c.mode;
    // The cases share one game, so the 42 banked by the won case would otherwise show up in the
    // cases after it.
    game->RunScore[0] = 0;
    world.score = c.score;
    // With both counters at 1, the next HandleTimer call is the one that ends the wave.
    game->WaveSeconds = 1, game->TickCount = 1;
    world.calls.clear();
    game->HandleTimer();
    EXPECT_EQ(game->State, c.state) << int(c.mode) << " vcr " << int(c.vcr) << " " << c.score;
    EXPECT_EQ(game->RunScore[0], c.runScore);
    // Whatever state follows, the end of the wave clears the screen exactly once.
    EXPECT_EQ(callsTo("vClearScreen").size(), 1u);
  }
}

// A won beach's score added to a run already near the largest int is held there.
TEST_F(WaveClock, BankedRunScoreIsHeldAtTheLargestInt) {
  game->PlayMode = PLAY_ARCADE, game->VcrMode = 2, game->OwnReplay = 0;
  game->State = PLAY_ARCADE;
  // This leaves room for only 647 more points. The score of 1.0e9 fits an int by itself, but the
  // sum of 3147483000 does not, so it is the addition that has to be held.
  game->RunScore[0] = 2147483000;
  world.score = 1.0e9f;
  game->WaveSeconds = 1, game->TickCount = 1;
  game->HandleTimer();
  EXPECT_EQ(game->State, ST_B4ARCADEWELLDONE);
  EXPECT_EQ(game->RunScore[0], 2147483647);
}

TEST_F(WaveClock, ContestWaveEndAsksForTheNextWave) {
  game->PlayMode = PLAY_CONTEST, game->State = ST_CONTEST;
  // Time is left in the heat, so the end of the wave leads on to catching another one and not out
  // of the contest.
  game->HeatSeconds = 100;
  world.nextWave = 3;
  game->WaveSeconds = 1, game->TickCount = 1;
  game->HandleTimer();
  EXPECT_EQ(callsTo("SQ_NextWave").size(), 1u);
  EXPECT_EQ(game->State, ST_B4CATCHWAVE);
}

TEST_F(WaveClock, SecondsAreThirtyTicksAndTheStatusIsToldEachSecond) {
  game->PlayMode = PLAY_PRACTICE, game->State = ST_PRACTICE;
  // A count of 1 makes the first call finish a second: 5 becomes 4 and the count starts again at
  // 30. The status message carries the wave's seconds, then the heat's, which stand at 9 here.
  game->WaveSeconds = 5, game->HeatSeconds = 9, game->TickCount = 1;
  game->HandleTimer();
  EXPECT_EQ(game->WaveSeconds, 4);
  EXPECT_EQ(callsTo("SQ_STATUS_TimerMessage"), std::vector<std::string>{"SQ_STATUS_TimerMessage 4 9"});
  // These 29 calls bring the count from 30 down to 1 without finishing the second; the one after
  // them does.
  for (int i = 0; i < 29; ++i) game->HandleTimer();
  EXPECT_EQ(game->WaveSeconds, 4);
  game->HandleTimer();
  EXPECT_EQ(game->WaveSeconds, 3);
  EXPECT_EQ(game->State, ST_PRACTICE);
}

TEST_F(WaveClock, HeightFadesOnlyInTheLastThreeSeconds) {
  game->PlayMode = PLAY_PRACTICE, game->State = ST_PRACTICE;
  // A leftover fade shows that the clock sets the height back to full while more than three
  // seconds remain.
  game->EndFade = 0.5f;
  game->WaveSeconds = 4, game->TickCount = 10;
  game->HandleTimer();
  EXPECT_EQ(game->EndFade, 1.0f);
  game->WaveSeconds = 3;
  // Each tick in the last three seconds takes off 0.008, so five ticks bring the fade from 1 to
  // 0.96.
  for (int i = 0; i < 5; ++i) game->HandleTimer();
  EXPECT_FLOAT_EQ(game->EndFade, 1.0f - 5 * 0.008f);
  // Less than one step is left, so a plain subtraction would give -0.003; the fade has to stop at
  // 0.
  game->EndFade = 0.005f;
  game->HandleTimer();
  EXPECT_EQ(game->EndFade, 0.0f);
}

TEST_F(WaveClock, WaveEndingClipPlaysOnceInAContest) {
  game->PlayMode = PLAY_CONTEST, game->State = ST_CONTEST;
  game->SpeechOn = 1;
  game->VoiceClips[VO_NOWAVE][0] = 71, game->VoiceClips[VO_NOWAVE][1] = 72;
  // The draw picks the slot: 1 means the second clip, 72.
  world.random2 = 1;
  // Thirty ticks from here pass through each tick count once: 11 down to 1, then 30 down to 12
  // with the wave at 2 seconds. A clip tied to one moment of the clock therefore gets a single
  // chance to play.
  game->WaveSeconds = 3, game->TickCount = 11;
  for (int i = 0; i < 30; ++i) game->HandleTimer();
  EXPECT_EQ(callsTo("vPlaySFX"), std::vector<std::string>{"vPlaySFX 72 0"});
  EXPECT_EQ(game->CurrentVoice, 72);
}

// --- the set-ups ---

class Modes : public RideTest {
 protected:
  // The lone -END gives each set-up an empty placement list, so reading it spawns no objects. The
  // two players' boards differ so that their messages can be told apart.
  void SetUp() override {
    RideTest::SetUp();
    game->Beach = 1;
    game->Stage = 3;
    game->Character[0] = 2, game->Character[1] = 0;
    game->Board[0] = 4, game->Board[1] = 1;
    game->VcrMode = 2;
    ride.lines = {"-END"};
  }
  std::vector<std::string> riderCalls(const char* name) const { return callsTo(name); }
};

TEST_F(Modes, PracticeArmsANewRiderAndRestartsTheRun) {
  game->PlayMode = PLAY_PRACTICE;
  // The tick count and the wave table entry start with leftovers of an earlier run; the set-up has
  // to bring them back to 60 and 0.5.
  game->TickCount = 7;
  WaveTable[4] = 0.9f;
  game->B4Practice();
  EXPECT_EQ(callsTo("spawn rider"), std::vector<std::string>{"spawn rider 10"});
  // Board, unfreeze, statistics, tuning, place, controls.
  EXPECT_EQ(riderCalls("rider1"),
            (std::vector<std::string>{"rider1 11 1 4", "rider1 27 0 0", "rider1 29 5 5 10 5 5 0.5 5",
                                      "rider1 10 0 0", "rider1 2 1 0", "rider1 4 1 0",
                                      "rider1 12 1 0"}));
  // Practice goes straight to the ride, while a live arcade or contest set-up stops at the sponsor
  // screen first.
  EXPECT_EQ(game->State, ST_PRACTICE);
  EXPECT_EQ(callsTo("vRandomize"), std::vector<std::string>{"vRandomize 2 0"});
  EXPECT_EQ(game->TickCount, 60);
  EXPECT_EQ(WaveTable[4], 0.5f);
  EXPECT_EQ(game->WaveSeconds, 120);
  // This comes to 0.5. That value and the strength of 5 are also the last two numbers of the
  // statistics message checked above.
  EXPECT_FLOAT_EQ(game->RiderSpeed[0], (5 + 5) * 0.05f);
  EXPECT_FLOAT_EQ(game->RiderStrength[0], 5.0f);
}

// With a rider already there the set-up spawns none, but it still sends the board first, as it
// does for a new rider.
TEST_F(Modes, ArcadeRetryKeepsItsRiderButLoadsTheBoardAgain) {
  game->PlayMode = PLAY_ARCADE;
  riders(1);
  game->B4Arcade();
  EXPECT_EQ(callsTo("spawn rider").size(), 0u);
  EXPECT_EQ(riderCalls("rider1").front(), "rider1 11 1 4");
  EXPECT_EQ(game->Beach, 2);
  // The ride starts at -300 and the wave clock counts 0 as won, so a rider has to earn at least
  // 300 points to win the beach.
  EXPECT_EQ(callsTo("Menuhost_ResetScores"), std::vector<std::string>{"Menuhost_ResetScores -300"});
  // The digit in a list's name is Beach plus one: the set-up has moved Beach to 2, which opens
  // list 3.
  EXPECT_EQ(callsTo("vOpenFile"), std::vector<std::string>{"vOpenFile k3.arcade"});
  EXPECT_EQ(callsTo("vLoadingScreen"), std::vector<std::string>{"vLoadingScreen LOAD_03.BMP"});
  EXPECT_EQ(game->State, ST_SPONSERSCREEN);
  game->VcrMode = 1;  // a replay goes straight to the ride
  game->B4Arcade();
  EXPECT_EQ(game->State, ST_ARCADE);
}

TEST_F(Modes, ReplayedSetUpSendsTheStoredStatistics) {
  game->PlayMode = PLAY_ARCADE;
  game->VcrMode = 1;
  game->PlayerStats[0] = ::PlayerStats{12, 40, 9, -3, 3, 0.55f, 6.0f};
  // 0.25 matches neither the stored 0.55 nor the 0.5 worked out in practice, so a write from
  // either source would show.
  game->RiderSpeed[0] = 0.25f;
  game->B4Arcade();
  EXPECT_EQ(callsTo("rider1 29"), std::vector<std::string>{"rider1 29 12 40 9 -3 3 0.55 6"});
  EXPECT_EQ(game->RiderSpeed[0], 0.25f) << "stored statistics leave the factors alone";
}

// A live versus run draws its handicap from row 1 before row 2 restarts; its replay hands out
// the same energies whatever the rows hold then, and a replay file that does not say (saved
// by a build that drew it from the restarted row) is played as that build did.
TEST_F(Modes, VersusHandicapIsDrawnLiveAndHandedOutAgainInItsReplay) {
  // The split lies between 50 and 51: draws up to 50 give player 1 the 40 and player 2 the 30,
  // higher ones the reverse.
  struct Case {
    int draw;
    int energy1, energy2;
  } cases[] = {{0, 40, 30}, {50, 40, 30}, {51, 30, 40}, {99, 30, 40}};
  // The replacement logs the row and the range of each draw, because the test is about which row
  // is asked and when.
  calls.vRandom2 = [](int row, int n) {
    record("vRandom2", {str(row), str(n)});
    return W->random2;
  };
  game->PlayMode = PLAY_2PVS;
  game->Difficulty = DIFF_AMATEUR;  // the shack's choice for this mode
  // Every set-up starts without riders and with an empty log. VersusHandicap is deliberately left
  // alone: the replay has to find the live run's handicap there.
  const auto setUp = [&](uint8_t vcr, int draw) {
    world.calls.clear();
    RidersSpawned = 0;
    game->Riders[0] = game->Riders[1] = nullptr;
    game->VcrMode = vcr;
    world.random2 = draw;
    game->B4P2Vs();
  };
  // Gives a call's place in the log. A call that was not made gets the log's length, so EXPECT_LT
  // fails when its first call is missing.
  const auto at = [&](const std::string& call) {
    return std::find(world.calls.begin(), world.calls.end(), call) - world.calls.begin();
  };
  const auto energies = [&](int e1, int e2) {
    EXPECT_EQ(callsTo("rider1 20"), std::vector<std::string>{"rider1 20 " + str(e1)});
    EXPECT_EQ(callsTo("rider2 20"), std::vector<std::string>{"rider2 20 " + str(e2)});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    setUp(2, c.draw);
    energies(c.energy1, c.energy2);
    EXPECT_LT(at("vRandom2 1 100"), at("vRandomize 2 0"));
    EXPECT_TRUE(callsTo("vRandom2 2").empty());
    // A draw of 99 turns into 0 here, which would give 40 and 30 if it were used; the replay must
    // still hand out 30 and 40.
    setUp(1, 99 - c.draw);  // the watched replay: the rows answer otherwise now
    energies(c.energy1, c.energy2);
    EXPECT_TRUE(callsTo("vRandom2 1 100").empty());
    EXPECT_TRUE(callsTo("vRandom2 2 100").empty());
    VersusHandicap = 0;  // a replay file that does not say
    setUp(1, c.draw);
    energies(c.energy1, c.energy2);
    EXPECT_LT(at("vRandomize 2 0"), at("vRandom2 2 100"));
  }
  // Player 2 gets its board plus one and no tuning nor unfreeze.
  const auto p2 = callsTo("rider2");
  EXPECT_EQ(p2.front(), "rider2 11 1 2");
  EXPECT_EQ(std::count(p2.begin(), p2.end(), "rider2 10 0 0"), 0);
  EXPECT_EQ(std::count(p2.begin(), p2.end(), "rider2 27 0 0"), 0);
  // Only the last set-up's file is listed, since each one clears the log first.
  EXPECT_EQ(callsTo("vOpenFile"), std::vector<std::string>{"vOpenFile a2.arcade"});
}

// Both riders are on the face and the wave is far from its end, so a change of state in these
// tests comes from the riders and not from the clock.
class VersusRide : public RideTest {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    riders(2);
    game->PlayMode = PLAY_2PVS, game->State = ST_P2VS;
    game->VcrMode = 2;
    game->WaveSeconds = 50, game->TickCount = 30;
    rider1.onFace = rider2.onFace = 1;
  }
};

// The limit holds for each axis by itself, not for the distance: 9.9 on all three is about 17
// apart and still a bump, while 10 on a single axis is none. Message 17 with 0.8 goes to the rider
// with less energy.
TEST_F(VersusRide, RidersCloserThanTenOnEveryAxisBump) {
  struct Case {
    float dx, dy, dz;
    int e1, e2;
    const char* drained;  // nullptr: no bump
  } cases[] = {
      {9.9f, 9.9f, 9.9f, 60, 40, "rider2"}, {9.9f, -9.9f, 9.9f, 40, 60, "rider1"},
      {0, 0, 0, 50, 50, "rider1"},  // equal energy drains player 1
      {10.0f, 0, 0, 60, 40, nullptr}, {0, 10.0f, 0, 60, 40, nullptr}, {0, 0, -10.0f, 60, 40, nullptr},
  };
  for (const Case& c : cases) {
    world.calls.clear();
    // The riders are placed away from the origin, so only the differences between their positions
    // can give the expected result.
    rider1.pos[0] = 100, rider1.pos[1] = -20, rider1.pos[2] = 5;
    rider2.pos[0] = 100 + c.dx, rider2.pos[1] = -20 + c.dy, rider2.pos[2] = 5 + c.dz;
    rider1.energy = c.e1, rider2.energy = c.e2;
    game->P2Vs();
    const auto scaled1 = callsTo("rider1 17"), scaled2 = callsTo("rider2 17");
    if (!c.drained) {
      EXPECT_TRUE(scaled1.empty() && scaled2.empty()) << c.dx << " " << c.dy << " " << c.dz;
      continue;
    }
    const auto& drained = std::string(c.drained) == "rider1" ? scaled1 : scaled2;
    EXPECT_EQ(drained, std::vector<std::string>{std::string(c.drained) + " 17 0.8"});
    EXPECT_EQ(scaled1.size() + scaled2.size(), 1u);
  }
  rider2.onFace = 0;  // only both on the face touch
  world.calls.clear();
  rider2.pos[0] = rider1.pos[0];
  game->P2Vs();
  EXPECT_TRUE(callsTo("rider1 17").empty() && callsTo("rider2 17").empty());
}

// Damage of 99 on both boards lets the ride go on; 100 on one is enough to end it.
TEST_F(VersusRide, EitherBrokenBoardEndsTheRun) {
  struct Case {
    int d1, d2, state;
  } cases[] = {{99, 99, ST_P2VS}, {100, 0, ST_B4TROPHY}, {0, 100, ST_B4TROPHY}};
  for (const Case& c : cases) {
    game->State = ST_P2VS;
    world.calls.clear();
    rider1.damage = c.d1, rider2.damage = c.d2;
    game->P2Vs();
    EXPECT_EQ(game->State, c.state);
    EXPECT_EQ(VersusDamage[0], c.d1);
    // The pass that ends the run leaves out the status line.
    EXPECT_EQ(callsTo("SQ_STATUS_Main").size(), c.state == ST_P2VS ? 1u : 0u);
  }
}

// The modes end differently. Arcade sets the wave's seconds to 0 and keeps its state, leaving the
// ending to the wave clock; the contest goes to ST_B4YOULOST at once, with its 50 seconds
// untouched.
TEST_F(Modes, BrokenBoardEndsAnArcadeOrContestRideAboveNinetyNine) {
  riders(1);
  struct Case {
    uint8_t mode;
    int damage, state, waveSeconds;
  } cases[] = {{PLAY_ARCADE, 99, ST_ARCADE, 50}, {PLAY_ARCADE, 100, ST_ARCADE, 0},
               {PLAY_CONTEST, 99, ST_CONTEST, 50}, {PLAY_CONTEST, 100, ST_B4YOULOST, 50}};
  for (const Case& c : cases) {
    game->PlayMode = c.mode, game->State = c.mode;
    game->WaveSeconds = 50, game->HeatSeconds = 50, game->TickCount = 30;
    // A count above 0 keeps the filler comment from falling due during the contest cases.
    game->CommentaryHeat = 10;
    rider1.damage = c.damage;
    game->State == ST_ARCADE ? game->Arcade() : game->Contest();
    EXPECT_EQ(game->State, c.state) << int(c.mode) << " " << c.damage;
    EXPECT_EQ(game->WaveSeconds, c.waveSeconds);
  }
}

// The split is at 10: that score gets banter, 9.9 a bored remark. Either way the countdown
// restarts at 300 plus the draw, here 320.
TEST_F(Modes, ContestFillerCommentFollowsTheScore) {
  riders(1);
  game->PlayMode = PLAY_CONTEST, game->State = ST_CONTEST;
  game->WaveSeconds = 50, game->TickCount = 30;
  struct Case {
    float score;
    const char* trickOrClip;
    int event;
  } cases[] = {{10.0f, "banter", EV_BANTER}, {9.9f, "boring", EV_BORING}};
  for (const Case& c : cases) {
    world.score = c.score;
    world.random2 = 20;
    game->CommentaryHeat = 0;
    game->SpeechOn = 1;
    // Both cases start with the last voice 1000 frames back, whatever the case before played.
    game->LastVoiceFrame = 0;
    record_.FrameCount = 1000;
    // All slots of a kind hold the same clip, so the sound heard tells the kind of comment
    // whichever slot is picked.
    game->Banter[0] = game->Banter[1] = game->Banter[2] = 81;
    for (int& id : game->VoiceClips[VO_BORING]) id = 82;
    world.calls.clear();
    game->Contest();
    EXPECT_EQ(game->CommentaryHeat, 320);
    const std::string clip = c.event == EV_BANTER ? "vPlaySFX 81 0" : "vPlaySFX 82 0";
    EXPECT_EQ(callsTo("vPlaySFX"), std::vector<std::string>{clip}) << c.trickOrClip;
  }
  // The countdown is running again, so this tick only lowers it by one.
  game->Contest();
  EXPECT_EQ(game->CommentaryHeat, 319);
}

TEST_F(Modes, PracticeTickKeepsNoScoreAndShowsTheRidersState) {
  riders(1);
  game->PlayMode = PLAY_PRACTICE, game->State = ST_PRACTICE;
  game->WaveSeconds = 100, game->TickCount = 30;
  rider1.damage = 12, rider1.energy = 77;
  // Two ticks show that the score is put back to 0 on each tick, not just at the start, and that
  // the recording grows by five bytes a tick.
  for (int i = 0; i < 2; ++i) game->Practice();
  EXPECT_EQ(callsTo("Menuhost_ResetScores"),
            (std::vector<std::string>{"Menuhost_ResetScores 0", "Menuhost_ResetScores 0"}));
  EXPECT_EQ(callsTo("SQ_STATUS_Main").back(), "SQ_STATUS_Main 12 77 0 0");
  EXPECT_EQ(game->ReplayPos, 10) << "each live tick is recorded";
}

TEST_F(Modes, ContestSetUpStartsTheFirstHeatAndItsFillerClock) {
  game->PlayMode = PLAY_CONTEST;
  world.random2 = 42;
  // A heat left over from an earlier contest must be back at 0 before the heat screen is told its
  // number.
  game->HeatIndex = 2;
  game->B4Contest();
  EXPECT_EQ(callsTo("spawn rider").size(), 1u);
  EXPECT_EQ(game->Beach, 2);
  EXPECT_EQ(callsTo("vInitVALFile").front(), "vInitVALFile contest_03.val");
  EXPECT_EQ(game->HeatIndex, 0);
  EXPECT_EQ(callsTo("SQ_TOURNAMENT_BeforeHeat"), std::vector<std::string>{"SQ_TOURNAMENT_BeforeHeat 0"});
  // The first filler comment is due after 300 ticks plus the draw of 42.
  EXPECT_EQ(game->CommentaryHeat, 342);
  EXPECT_EQ(game->State, ST_SPONSERSCREEN);
  EXPECT_EQ(callsTo("vLoadingScreen").front(), "vLoadingScreen LOAD_01.BMP");
}

// --- placement lists ---

class PlacementList : public Modes {
 protected:
  void SetUp() override {
    Modes::SetUp();
    // The difficulty gives the letter of the list's name and Beach the digit, so these two open
    // p5.arcade.
    game->Difficulty = DIFF_PRO;
    game->Beach = 4;
  }
  std::vector<std::string> spawns() const { return callsTo("vSpawnObject"); }
};

// The record after -END is complete, so it would spawn if reading went on; the file is still
// closed.
TEST_F(PlacementList, FirstLineEndSpawnsNothing) {
  ride.lines = {"-END", "BUOY", "1", "2", "3"};
  game->ReadArcadeData();
  EXPECT_TRUE(spawns().empty());
  EXPECT_EQ(callsTo("vOpenFile"), std::vector<std::string>{"vOpenFile p5.arcade"});
  EXPECT_EQ(callsTo("vCloseFile").size(), 1u);
}

TEST_F(PlacementList, KeywordsSpawnTheirObjectsFromTheSideTheWaveComesFrom) {
  // A record is a keyword and three lines: the delay, then the second and third coordinates. The
  // first coordinate is not in the file but comes from the wave's side, -800 or 800. Lines that
  // are not numbers, as after ROCK, count as 0.
  ride.lines = {"PHOTOGRAPHER", "12", "-3.5", "40", "buoy", "7", "SHARK", "8", "1", "2",
                "", "ROCK", "x", "y", "z", "-END", "FLAG", "1", "1", "1"};
  struct Case {
    uint8_t direction;
    std::vector<std::string> spawned;
  } cases[] = {
      {kWaveLeft,
       {"vSpawnObject 9 -800 -3.5 40 12 1 0 other", "vSpawnObject 19 -800 1 2 8 1 0 other",
        "vSpawnObject 24 -800 0 0 0 1 0 other"}},
      {kWaveRight,
       {"vSpawnObject 9 800 -3.5 40 12 2 0 other", "vSpawnObject 19 800 1 2 8 2 0 other",
        "vSpawnObject 24 800 0 0 0 2 0 other"}},
  };
  const auto lines = ride.lines;
  for (const Case& c : cases) {
    world.calls.clear();
    // Reading uses up the lines, so each case needs a fresh copy.
    ride.lines = lines;
    game->WaveDirection = c.direction;
    record_.InfoValue = 0;
    game->ReadArcadeData();
    // "buoy" in lower case and "7" are skipped one by one; "8" then is SHARK's delay.
    EXPECT_EQ(spawns(), c.spawned);
    // FLAG and its three numbers are what is left unread.
    EXPECT_EQ(ride.lines.size(), 4u) << "reading stops at -END";
  }
}

// SWIMMER has only its first number when the file ends, yet it spawns along with the complete
// BUOY. The missing -END is noted once and the file is closed as usual.
TEST_F(PlacementList, ListWithoutEndStopsAtTheEndOfTheFile) {
  ride.lines = {"BUOY", "1", "2", "3", "SWIMMER", "4"};
  game->ReadArcadeData();
  EXPECT_EQ(spawns().size(), 2u) << "the cut record spawns with what its lines give";
  const auto notes = callsTo("vDOUT");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("p5.arcade has no -END"), std::string::npos);
  EXPECT_EQ(callsTo("vCloseFile").size(), 1u);
}

// With no letter for the difficulty there is no name to open, so the reader leaves one note and
// gives up.
TEST_F(PlacementList, UnknownDifficultyOpensNoList) {
  game->Difficulty = 7;
  game->ReadArcadeData();
  EXPECT_TRUE(callsTo("vOpenFile").empty());
  EXPECT_EQ(callsTo("vDOUT").size(), 1u);
}

}  // namespace
}  // namespace gametest
