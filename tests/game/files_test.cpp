// The high-score and replay screens with their files on disk: what an entry offers and
// writes, the slot lists, saving and loading a slot, damaged files, and failed writes.
#include "game/hiscore_format.h"
#include "game/replay_format.h"
#include "tests/game/results_fixture.h"

namespace gametest {
namespace {

using HiScores = ResultsTest;

TEST_F(HiScores, EntryOffersTheBankedPointsAndTheBeachNotBelowZero) {
  struct Case { int banked; float current; uint8_t complete; float offered; } cases[] = {
      {150, -40.0f, 0, 150.0f}, {150, 25.0f, 0, 175.0f}, {150, 25.0f, 1, 150.0f},
      {0, 0.0f, 0, 0.0f}};
  for (const Case& c : cases) {
    game->RunScore[0] = c.banked;
    world.score = c.current;
    RunComplete = c.complete;
    game->Beach = 3;
    game->State = ST_B4ENTERHISCORE;
    game->Main();
    rworld.listResult = LR_DONE;
    game->Main();
    ASSERT_NE(rworld.hiScoreTable, nullptr);
    EXPECT_EQ(rworld.hiScoreTable[0].Score, c.offered) << c.banked << " " << c.current;
    EXPECT_STREQ(rworld.hiScoreTable[0].Beach, "MEXICO");
    EXPECT_STREQ(rworld.hiScoreTable[0].Initials, "AAA");
    EXPECT_EQ(RunComplete, 0);
    rworld.listResult = LR_RUNNING;
  }
}

TEST_F(HiScores, ShowingWritesNothingAndEndsOnHeldEnter) {
  game->State = ST_B4SHOWHISCORE;
  game->Main();
  EXPECT_EQ(game->State, ST_SHOWHISCORE);
  ASSERT_NE(rworld.hiScoreTable, nullptr);
  for (int r = 0; r < 10; ++r) {
    EXPECT_STREQ(rworld.hiScoreTable[r].Initials, "---");
    EXPECT_EQ(rworld.hiScoreTable[r].Score, 0.0f);
  }
  game->Main();
  EXPECT_EQ(game->State, ST_SHOWHISCORE);
  world.keysDown = {13};
  game->Main();
  EXPECT_EQ(game->State, ST_B4MAINMENU);
  EXPECT_FALSE(std::filesystem::exists(dir.file("QUELMA.HST")));
}

// The menu's Enter that opened the table is still held on its first ticks: the table stays
// until Enter is let go and pressed again.
TEST_F(HiScores, EnterHeldFromTheMenuDoesNotCloseTheTable) {
  world.keysDown = {13};
  game->State = ST_B4SHOWHISCORE;
  game->Main();
  for (int tick = 0; tick < 3; ++tick) {
    game->Main();
    EXPECT_EQ(game->State, ST_SHOWHISCORE) << "held Enter closed the table on tick " << tick;
  }
  world.keysDown.clear();
  game->Main();
  EXPECT_EQ(game->State, ST_SHOWHISCORE);
  world.keysDown = {13};
  game->Main();
  EXPECT_EQ(game->State, ST_B4MAINMENU);
}

TEST_F(HiScores, FirstEntryCreatesTheFileAndTheSecondRereadsIt) {
  for (int run = 0; run < 2; ++run) {
    game->RunScore[0] = 100 * (run + 1);
    game->State = ST_B4ENTERHISCORE;
    game->Main();
    rworld.listResult = LR_RUNNING;
    world.keysDown = {27};  // Esc does not leave the entry
    game->Main();
    EXPECT_EQ(game->State, ST_ENTERHISCORE);
    world.keysDown.clear();
    rworld.listResult = LR_DONE;
    game->Main();
    EXPECT_EQ(game->State, ST_B4MAINMENU);
    ASSERT_EQ(std::filesystem::file_size(dir.file("QUELMA.HST")), 5200u);
  }
  const std::string bytes = dir.read("QUELMA.HST");
  const HiScoreRows rows =
      readHiScoreFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  EXPECT_EQ(rows[0].Score, 200.0f);
  EXPECT_EQ(rows[1].Score, 100.0f) << "the second entry started from the first's table";
  EXPECT_STREQ(rows[2].Initials, "---");
}

TEST_F(HiScores, DamagedFileShowsAsClearedRows) {
  dir.write("QUELMA.HST", std::string(700, 'Z'));  // one row without terminators, then short
  game->State = ST_B4SHOWHISCORE;
  game->Main();
  ASSERT_NE(rworld.hiScoreTable, nullptr);
  EXPECT_EQ(std::strlen(rworld.hiScoreTable[0].Beach), 255u);
  EXPECT_STREQ(rworld.hiScoreTable[1].Beach, "---");
}

TEST_F(HiScores, LongerFileKeepsItsTenRows) {
  HiScoreRows rows = readHiScoreFile(nullptr, 0);
  rows[9].Score = 5.0f;
  std::vector<uint8_t> bytes = writeHiScoreFile(rows);
  bytes.resize(6000, 0xAB);
  dir.write("QUELMA.HST", std::string(bytes.begin(), bytes.end()));
  game->State = ST_B4SHOWHISCORE;
  game->Main();
  ASSERT_NE(rworld.hiScoreTable, nullptr);
  EXPECT_EQ(rworld.hiScoreTable[9].Score, 5.0f);
}

// An accepted entry on the table that `old` holds on disk.
void enterScore(GAME& g, ResultsWorld& rw, int score) {
  g.RunScore[0] = score;
  g.State = ST_B4ENTERHISCORE;
  g.Main();
  rw.listResult = LR_DONE;
  g.Main();
  rw.listResult = LR_RUNNING;
}

TEST_F(HiScores, TenRowsFollowedByAMegabyteOfZerosKeepTheirRows) {
  HiScoreRows rows = readHiScoreFile(nullptr, 0);
  for (int r = 0; r < 10; ++r) rows[r].Score = static_cast<float>(1000 - 100 * r);
  std::vector<uint8_t> bytes = writeHiScoreFile(rows);
  bytes.resize(bytes.size() + (1 << 20), 0);
  dir.write("QUELMA.HST", std::string(bytes.begin(), bytes.end()));
  enterScore(*game, rworld, 50);
  const std::string after = dir.read("QUELMA.HST");
  const HiScoreRows back =
      readHiScoreFile(reinterpret_cast<const uint8_t*>(after.data()), after.size());
  // The stand-in list screen puts the entry on top: the old rows follow, the last drops out.
  EXPECT_EQ(back[0].Score, 50.0f);
  for (int r = 1; r < 10; ++r) EXPECT_EQ(back[r].Score, 1100 - 100 * r) << r;
  EXPECT_FALSE(std::filesystem::exists(dir.file("QUELMA.HST.bad")));
}

TEST_F(HiScores, DamagedFileIsKeptAsBadBeforeTheNewTableReplacesIt) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"short", std::string(700, 'Z')},
      {"not a number", std::string(5200, '\xFF')},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir.file("QUELMA.HST.bad"));
    dir.write("QUELMA.HST", c.bytes);
    const size_t before = callsTo("vDOUT *QUELMA.HST could not be read whole; the old file is "
                                  "kept as QUELMA.HST.bad").size();
    enterScore(*game, rworld, 10);
    EXPECT_EQ(dir.read("QUELMA.HST.bad"), c.bytes) << c.what;
    EXPECT_EQ(std::filesystem::file_size(dir.file("QUELMA.HST")), 5200u) << c.what;
    EXPECT_EQ(callsTo("vDOUT *QUELMA.HST could not be read whole; the old file is kept as "
                      "QUELMA.HST.bad").size(),
              before + 1)
        << c.what;
  }
}

TEST_F(HiScores, UnreadableFileThatCannotBeKeptIsLeftAlone) {
  std::filesystem::create_directory(dir.file("QUELMA.HST"));  // there, but no file to keep
  enterScore(*game, rworld, 10);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("QUELMA.HST")));
  EXPECT_EQ(callsTo("vDOUT *QUELMA.HST could not be read and cannot be kept; it is left as it "
                    "is").size(),
            1u);
}

TEST_F(HiScores, HeldKeysAreTypedOnceAloneAndInTurnTogether) {
  game->State = ST_B4ENTERHISCORE;
  game->Main();
  rworld.typedKeys.clear();
  world.keysDown = {'B'};
  for (int t = 0; t < 3; ++t) game->Main();
  world.keysDown = {'B', 'C'};
  for (int t = 0; t < 4; ++t) game->Main();
  world.keysDown.clear();
  game->Main();
  EXPECT_EQ(rworld.typedKeys, (std::vector<int>{'B', 0, 0, 'C', 'B', 'C', 'B', 0}));
}

// Every write fails half-way: the table on disk stays the old one, a debug line says so.
TEST_F(HiScores, FailedWriteKeepsTheOldFile) {
  HiScoreRows old = readHiScoreFile(nullptr, 0);
  old[0].Score = 42.0f;
  const std::vector<uint8_t> oldBytes = writeHiScoreFile(old);
  dir.write("QUELMA.HST", std::string(oldBytes.begin(), oldBytes.end()));
  const GameFileWriter real = setGameFileWriter(
      [](const char* path, const void* bytes, size_t size) {
        // Half the bytes reach a temporary file, then the disk is full.
        const std::string temp = std::string(path) + ".part";
        std::ofstream(temp, std::ios::binary).write(static_cast<const char*>(bytes),
                                                    static_cast<std::streamsize>(size / 2));
        std::filesystem::remove(temp);
        return false;
      });
  game->RunScore[0] = 999;
  game->State = ST_B4ENTERHISCORE;
  game->Main();
  rworld.listResult = LR_DONE;
  game->Main();
  setGameFileWriter(real);
  EXPECT_EQ(dir.read("QUELMA.HST"), std::string(oldBytes.begin(), oldBytes.end()));
  EXPECT_EQ(callsTo("vDOUT *Couldn't write QUELMA.HST").size(), 1u);
}

// The entry screen says that the table was not written, and is left on the next press.
TEST_F(HiScores, FailedWriteIsSaidOnTheEntryScreenUntilTheNextPress) {
  const GameFileWriter real =
      setGameFileWriter([](const char*, const void*, size_t) { return false; });
  game->State = ST_B4ENTERHISCORE;
  game->Main();
  EXPECT_STREQ(hiScoreEntryCaption("ENTER YOUR NAME"), "ENTER YOUR NAME");
  rworld.listResult = LR_DONE;
  world.keysDown = {13};
  game->Main();
  setGameFileWriter(real);
  EXPECT_EQ(game->State, ST_ENTERHISCORE);
  EXPECT_STREQ(hiScoreEntryCaption("ENTER YOUR NAME"),
               "SCORES NOT SAVED: THE GAME FOLDER CANNOT BE WRITTEN");
  game->Main();  // the accepting Enter is still held
  EXPECT_EQ(game->State, ST_ENTERHISCORE);
  world.keysDown.clear();
  game->Main();
  world.keysDown = {13};
  game->Main();
  EXPECT_EQ(game->State, ST_B4MAINMENU);
  EXPECT_STREQ(hiScoreEntryCaption("ENTER YOUR NAME"), "ENTER YOUR NAME");
}

using Replays = ResultsTest;

// A 100-tick single-player run ready to save.
void recordedRun(GAME& g, int bytes) {
  g.PlayMode = PLAY_ARCADE;
  g.Beach = 0;
  g.Stage = 1;
  g.Character[0] = 3, g.Board[0] = 4;
  g.WaveDirection = kWaveLeft;
  g.Difficulty = DIFF_AMATEUR;
  g.ReplayPos = bytes;
  for (int i = 0; i < bytes; ++i) g.ReplayBuffer[i] = static_cast<uint8_t>(i);
  // A rider's heading is always a number: no last byte of a heading (of 5-byte or of
  // 10-byte records) may make it an infinity or not a number.
  for (int i = 0; i < bytes; ++i)
    if ((i % 5 == 4 || i % 10 == 5) && (g.ReplayBuffer[i] & 0x7F) == 0x7F) g.ReplayBuffer[i] ^= 1;
}

TEST_F(Replays, SavingSlotThreeWritesTheRunAndListsIt) {
  recordedRun(*game, 500);
  game->State = ST_B4SAVEREPLAY;
  game->Main();
  EXPECT_EQ(game->State, ST_SAVEREPLAY);
  EXPECT_EQ(rworld.excludedSlot, "") << "every slot can be saved to";
  rworld.listResult = LR_DONE;
  rworld.listChosen = 2;
  game->Main();
  EXPECT_EQ(game->State, ST_B4ARCADEENDMENU);
  ASSERT_EQ(std::filesystem::file_size(dir.file("replay.3")), 589u);

  rworld.listResult = LR_RUNNING;
  game->State = ST_B4LOADREPLAY;
  game->Main();
  ASSERT_NE(rworld.slotNames, nullptr);
  EXPECT_STREQ(rworld.slotNames + 2 * 256, "NORTH (ARCADE)");
  EXPECT_STREQ(rworld.slotNames, "---");
  EXPECT_EQ(rworld.excludedSlot, "---");
}

TEST_F(Replays, SaveAfterAStoppedWatchWritesTheWholeRecording) {
  recordedRun(*game, 1000);
  game->OwnReplay = 1;
  game->ReplayLength = 1000;
  game->ReplayPos = 300;  // the watch was stopped here
  game->State = ST_B4SAVEREPLAY;
  game->Main();
  rworld.listResult = LR_DONE;
  rworld.listChosen = 0;
  game->Main();
  EXPECT_EQ(std::filesystem::file_size(dir.file("replay.1")), 1089u);
}

TEST_F(Replays, LoadedSlotStartsItsModeWithTheStoredRun) {
  recordedRun(*game, 500);
  game->State = ST_B4SAVEREPLAY;
  game->Main();
  rworld.listResult = LR_DONE;
  rworld.listChosen = 2;
  game->Main();
  std::memset(game->ReplayBuffer, 0, kReplayBufferSize);
  game->Character[0] = 0, game->Beach = 5, game->PlayMode = PLAY_PRACTICE;

  game->State = ST_B4LOADREPLAY;
  game->Main();
  game->Main();  // slot 3 chosen
  EXPECT_EQ(game->State, ST_B4ARCADE);
  EXPECT_EQ(game->PlayMode, PLAY_ARCADE);
  EXPECT_EQ(game->Character[0], 3);
  EXPECT_EQ(game->Beach, 0);
  EXPECT_EQ(game->ReplayLength, 500);
  EXPECT_EQ(game->ReplayDirection, kWaveLeft);
  EXPECT_EQ(game->VcrMode, 1);
  EXPECT_EQ(ReplayResetPending, 1);
  EXPECT_EQ(game->ReplayBuffer[499], static_cast<uint8_t>(499));
}

// A saved versus run carries its handicap; loading it gives it back, and the next versus
// set-up of that replay hands it out (Modes tests the set-up).
TEST_F(Replays, SavedVersusRunKeepsItsHandicapThroughTheSlot) {
  recordedRun(*game, 1000);
  game->PlayMode = PLAY_2PVS;
  game->Character[1] = 2, game->Board[1] = 3;
  VersusHandicap = 30;
  game->State = ST_B4SAVEREPLAY;
  game->Main();
  rworld.listResult = LR_DONE;
  rworld.listChosen = 4;
  game->Main();
  const std::string bytes = dir.read("replay.5");
  ASSERT_EQ(bytes.size(), 1089u);
  EXPECT_EQ(bytes[49], 30);
  VersusHandicap = 40;  // a later live run
  game->State = ST_B4LOADREPLAY;
  game->Main();
  game->Main();  // slot 5 chosen
  EXPECT_EQ(game->State, ST_B4P2VS);
  EXPECT_EQ(VersusHandicap, 30);
}

TEST_F(Replays, DamagedSlotFilesListAsEmptyAndStartNothing) {
  ReplayHeader h{};
  std::snprintf(h.Label, sizeof h.Label, "KIRRA");
  h.Character[0] = 1, h.Board[0] = 1, h.PlayMode = PLAY_ARCADE, h.Beach = 1, h.Stage = 1;
  h.WaveDirection = kWaveLeft, h.FrameBytes = 10;
  const std::vector<uint8_t> f(10, 1);
  std::vector<uint8_t> good = writeReplayFile(h, f.data());
  auto put = [&](int slot, std::vector<uint8_t> b) {
    dir.write("replay." + std::to_string(slot), std::string(b.begin(), b.end()));
  };
  put(1, good);
  put(2, std::vector<uint8_t>(good.begin(), good.begin() + 40));   // short
  std::vector<uint8_t> b = good;
  b[85] = 0xFF, b[86] = 0xFF, b[87] = 0xFF, b[88] = 0x7F;         // n far beyond the buffer
  put(3, b);
  b = good, b[54] = 99;                                              // a mode never written
  put(4, b);
  b = good, std::memset(b.data(), 'x', 50);                          // label unterminated
  put(5, b);
  game->State = ST_B4LOADREPLAY;
  game->Main();
  EXPECT_STREQ(rworld.slotNames, "KIRRA (ARCADE)");
  for (int slot = 2; slot <= 10; ++slot) EXPECT_STREQ(rworld.slotNames + (slot - 1) * 256, "---") << slot;

  for (int slot = 2; slot <= 5; ++slot) {
    game->State = ST_MAINMENU;
    game->StartReplay(("replay." + std::to_string(slot)).c_str());
    EXPECT_EQ(game->State, ST_MAINMENU) << slot;
    EXPECT_EQ(game->VcrMode, 0) << slot;
  }
}

TEST_F(Replays, SavingOverADamagedSlotKeepsItsFileAsBad) {
  dir.write("replay.6", "not a replay");
  recordedRun(*game, 500);
  game->State = ST_B4SAVEREPLAY;
  game->Main();
  rworld.listResult = LR_DONE;
  rworld.listChosen = 5;
  game->Main();
  EXPECT_EQ(dir.read("replay.6.bad"), "not a replay");
  EXPECT_EQ(std::filesystem::file_size(dir.file("replay.6")), 589u);
  EXPECT_EQ(callsTo("vDOUT *replay.6 could not be read whole; the old file is kept as "
                    "replay.6.bad").size(),
            1u);
  // A sound slot saved over is simply replaced.
  game->State = ST_B4SAVEREPLAY;
  game->Main();
  rworld.listResult = LR_DONE;
  game->Main();
  EXPECT_EQ(callsTo("vDOUT *replay.6 could not be read whole; the old file is kept as "
                    "replay.6.bad").size(),
            1u);
}

// The idle main menu plays a random slot as a demo: a slot whose frames hold headings that
// are not numbers (a file of 0xFF bytes) is damaged, so the player who did nothing sees the
// menu stay; the same slot with sound frames starts.
TEST_F(Replays, IdleMainMenuPlaysNoSlotWhoseHeadingsAreNotNumbers) {
  ReplayHeader h{};
  std::snprintf(h.Label, sizeof h.Label, "KIRRA");
  h.Character[0] = 1, h.Board[0] = 1, h.PlayMode = PLAY_ARCADE, h.Beach = 1, h.Stage = 1;
  h.WaveDirection = kWaveLeft, h.FrameBytes = 500;
  struct Case {
    const char* name;
    uint8_t fill;
    uint8_t state;
    uint8_t vcrMode;
  } cases[] = {{"frames of 0xFF", 0xFF, ST_MAINMENU, 0}, {"frames of 0x01", 0x01, ST_B4ARCADE, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> f(500, c.fill);
    const std::vector<uint8_t> b = writeReplayFile(h, f.data());
    dir.write("replay.4", std::string(b.begin(), b.end()));
    world.random2 = 3;  // slot 4
    world.menuFinished = MR_IDLE;
    game->State = ST_MAINMENU;
    game->VcrMode = 0;
    game->MainMenu();
    EXPECT_EQ(game->State, c.state);
    EXPECT_EQ(game->VcrMode, c.vcrMode);
  }
  EXPECT_EQ(callsTo("vDOUT *Replay replay.4 refused").size(), 1u);
}

TEST_F(Replays, FailedSaveKeepsTheSlotsOldFile) {
  dir.write("replay.4", "old");
  const GameFileWriter real =
      setGameFileWriter([](const char*, const void*, size_t) { return false; });
  recordedRun(*game, 500);
  game->State = ST_B4SAVEREPLAY;
  game->Main();
  rworld.listResult = LR_DONE;
  rworld.listChosen = 3;
  game->Main();
  setGameFileWriter(real);
  EXPECT_EQ(dir.read("replay.4"), "old");
  EXPECT_EQ(callsTo("vDOUT *Couldn't write replay.4").size(), 1u);
  // The save screen says so and is left on the next press.
  EXPECT_EQ(game->State, ST_SAVEREPLAY);
  EXPECT_STREQ(replaySaveTitle("SAVE REPLAY"), "REPLAY NOT SAVED: THE GAME FOLDER CANNOT BE WRITTEN");
  rworld.listResult = LR_RUNNING;
  game->Main();
  EXPECT_EQ(game->State, ST_SAVEREPLAY);
  rworld.listResult = LR_ESCAPE;
  game->Main();
  EXPECT_EQ(game->State, ST_B4ARCADEENDMENU);
  EXPECT_STREQ(replaySaveTitle("SAVE REPLAY"), "SAVE REPLAY");
}

}  // namespace
}  // namespace gametest
