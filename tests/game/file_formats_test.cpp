// The replay slot file and the high-score file as bytes: what is written, what is read
// back, and how damaged files are refused or cleaned, including a corpus of mangled files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "game/game.h"
#include "game/hiscore_format.h"
#include "game/replay_format.h"

namespace {

// Builds a header that the reader accepts, so a test changes only the field it is about. The
// player 2 fields stay zero: the single-player mode set here does not check them, and a versus
// test has to fill Character[1] and Board[1] itself. frameBytes is stored as given, so it must
// match the length of the frames later passed to writeReplayFile.
ReplayHeader arcadeHeader(int frameBytes) {
  ReplayHeader h{};
  std::snprintf(h.Label, sizeof h.Label, "NORTH");
  h.Character[0] = 6, h.Board[0] = 10;
  h.PlayMode = PLAY_ARCADE;
  h.Beach = 0, h.Stage = 1, h.WaveDirection = kWaveRight, h.Difficulty = DIFF_PRO;
  h.Stats[0] = PlayerStats{1, 2, -3, 4, 5, 0.75f, 12.0f};
  h.FrameBytes = frameBytes;
  return h;
}

// Frame bytes of a changing pattern; the last byte of every heading, of 5-byte and of
// 10-byte records alike, is kept below 0x40, so that no heading is an infinity or not a
// number.
std::vector<uint8_t> frames(int n) {
  std::vector<uint8_t> f(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    f[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7);
    // A 5-byte record is one control byte and a 4-byte heading, so the heading ends at offset 4. A
    // 10-byte record is two control bytes and two headings, ending at offsets 5 and 9. Offset 9
    // already satisfies i % 5 == 4; offset 5 needs the second test. The last byte is the float's
    // top byte, so masking it with 0x3F keeps the exponent below the all-ones pattern of
    // infinities and NaNs.
    if (i % 5 == 4 || i % 10 == 5) f[static_cast<size_t>(i)] &= 0x3F;
  }
  return f;
}

TEST(ReplayFormat, WrittenFileReadsBackFieldForField) {
  const std::vector<uint8_t> f = frames(500);
  const std::vector<uint8_t> bytes = writeReplayFile(arcadeHeader(500), f.data());
  // 89 header bytes plus 500 frame bytes.
  ASSERT_EQ(bytes.size(), 589u);
  EXPECT_EQ(bytes[54], PLAY_ARCADE);
  // The frame count is stored low byte first: 500 is 0x1F4, so byte 85 holds 0xF4 and byte 86
  // holds 0x01, and 244 | 256 gives 500.
  EXPECT_EQ(bytes[85] | bytes[86] << 8, 500);
  const std::optional<ReplayFile> r = readReplayFile(bytes.data(), bytes.size());
  ASSERT_TRUE(r);
  EXPECT_STREQ(r->Header.Label, "NORTH");
  EXPECT_EQ(r->Header.Character[0], 6);
  EXPECT_EQ(r->Header.Board[0], 10);
  EXPECT_EQ(r->Header.WaveDirection, kWaveRight);
  EXPECT_EQ(r->Header.Difficulty, DIFF_PRO);
  EXPECT_EQ(r->Header.Stats[0].Handling, -3);
  EXPECT_EQ(r->Header.Stats[0].SpeedFactor, 0.75f);
  EXPECT_EQ(r->Header.Stats[0].Endurance, 12.0f);
  EXPECT_EQ(r->Frames, f);
}

// The versus handicap rides in the label's last byte: the layout stays, the label reads the
// same, and a file that carries anything else there (an older one: zeros) does not say.
TEST(ReplayFormat, VersusHandicapIsKeptInTheLabelsLastByte) {
  // Each row gives the handicap set, the byte expected in the file and the value expected back. 35
  // is neither 30 nor 40, so it is written as 0 and reads as not stated.
  struct Case { uint8_t kept; uint8_t byte49; uint8_t read; } cases[] = {
      {40, 40, 40}, {30, 30, 30}, {0, 0, 0}, {35, 0, 0}};
  for (const Case& c : cases) {
    ReplayHeader h = arcadeHeader(0);
    h.PlayMode = PLAY_2PVS;
    h.Character[1] = 2, h.Board[1] = 3;
    h.VersusHandicap = c.kept;
    const std::vector<uint8_t> bytes = writeReplayFile(h, nullptr);
    ASSERT_EQ(bytes.size(), kReplayHeaderSize);
    EXPECT_EQ(bytes[49], c.byte49) << int{c.kept};
    const std::optional<ReplayFile> r = readReplayFile(bytes.data(), bytes.size());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Header.VersusHandicap, c.read) << int{c.kept};
    EXPECT_STREQ(r->Header.Label, "NORTH");
  }
  // A label that fills the field leaves no room: the byte is part of the text's end.
  std::vector<uint8_t> bytes = writeReplayFile(arcadeHeader(0), nullptr);
  // 49 letters are the longest label the 50-byte field can hold. Byte 49 is then the text's own
  // terminator, and its zero must read as no handicap.
  std::memset(bytes.data(), 'A', 49);
  bytes[49] = 0;
  const std::optional<ReplayFile> r = readReplayFile(bytes.data(), bytes.size());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Header.VersusHandicap, 0);
  EXPECT_EQ(std::strlen(r->Header.Label), 49u);
}

TEST(ReplayFormat, FileSizeIsHeaderPlusFrameBytesForBothRecordSizes) {
  // One tick is one record: 100 ticks take 100 * 5 + 89 = 589 bytes for a single rider and 100 *
  // 10 + 89 = 1089 for versus. With no ticks the file is the bare header.
  struct Case { uint8_t mode; int ticks; size_t size; } cases[] = {
      {PLAY_ARCADE, 100, 589}, {PLAY_CONTEST, 100, 589}, {PLAY_2PVS, 100, 1089}, {PLAY_ARCADE, 0, 89}};
  for (const Case& c : cases) {
    ReplayHeader h = arcadeHeader(c.ticks * replayRecordBytes(c.mode));
    h.PlayMode = c.mode;
    // Needed by the versus row, whose player 2 must have a valid character and board; the
    // single-player rows ignore both.
    h.Character[1] = 2, h.Board[1] = 3;
    const std::vector<uint8_t> f = frames(h.FrameBytes);
    const std::vector<uint8_t> bytes = writeReplayFile(h, f.data());
    EXPECT_EQ(bytes.size(), c.size) << int{c.mode};
    EXPECT_TRUE(readReplayFile(bytes.data(), bytes.size())) << int{c.mode};
  }
}

TEST(ReplayFormat, DamagedFilesAreRefused) {
  const std::vector<uint8_t> f = frames(500);
  const std::vector<uint8_t> good = writeReplayFile(arcadeHeader(500), f.data());
  // Overwrites four bytes at any offset, low byte first, as the file stores its numbers. It does
  // not grow the vector, so at + 4 must lie within it.
  auto setWord = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  uint32_t nanWord;
  // Copies the bit pattern; a cast would convert the value instead of keeping its bits.
  std::memcpy(&nanWord, &nan, 4);
  // Where one change would cause a second fault, the entry repairs that one, so that the named
  // fault is what gets refused. For example 64005 is a multiple of 5 and the vector is grown to
  // match, which leaves only the buffer limit to break; 0xFFFFFFFB is -5, whole records but for
  // its sign.
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"short header", [](auto& b) { b.resize(88); }},
      {"frames cut short", [](auto& b) { b.pop_back(); }},
      {"label without terminator", [](auto& b) { std::memset(b.data(), 'A', 50); }},
      {"character 11", [](auto& b) { b[50] = 11; }},
      {"board 0", [](auto& b) { b[51] = 0; }},
      {"board 11", [](auto& b) { b[51] = 11; }},
      {"mode practice", [](auto& b) { b[54] = PLAY_PRACTICE; }},
      {"mode 0", [](auto& b) { b[54] = 0; }},
      {"beach 8", [](auto& b) { b[55] = 8; }},
      {"stage 0", [](auto& b) { b[56] = 0; }},
      {"stage 9", [](auto& b) { b[56] = 9; }},
      {"direction 0x26", [](auto& b) { b[57] = 0x26; }},
      {"difficulty 3", [](auto& b) { b[58] = 3; }},
      {"speed not a number", [&](auto& b) { setWord(b, 64, nanWord); }},
      {"speed past what the statistics give", [&](auto& b) { setWord(b, 64, 0xD3271300u); }},  // -7.2e11
      {"endurance past what the statistics give", [&](auto& b) { setWord(b, 68, 0x49742400u); }},  // 1e6
      {"n negative", [&](auto& b) { setWord(b, 85, 0xFFFFFFFBu); }},
      {"n beyond the buffer", [&](auto& b) { setWord(b, 85, 64005); b.resize(89 + 64005); }},
      {"n not whole records", [&](auto& b) { setWord(b, 85, 499); }},
      {"versus n of half records", [&](auto& b) {
         // A valid player 2 keeps the versus header sound. 495 bytes are 99 single-rider records
         // but 49.5 versus ones, so only the record size of the mode can refuse them.
         b[54] = PLAY_2PVS, b[52] = 1, b[53] = 1;
         setWord(b, 85, 495), b.resize(89 + 495);
       }},
      {"heading not a number", [](auto& b) { std::memset(b.data() + 89 + 250 + 1, 0xFF, 4); }},
      {"heading infinite", [&](auto& b) { setWord(b, 89 + 5 * 99 + 1, 0x7F800000u); }},
      {"frames of 0xFF bytes", [](auto& b) { std::memset(b.data() + 89, 0xFF, 500); }},
      {"versus player 2 heading not a number", [&](auto& b) {
         b[54] = PLAY_2PVS, b[52] = 1, b[53] = 1;
         // Zeroed frames make the other headings 0.0, leaving the one set next as the only bad
         // one.
         std::memset(b.data() + 89, 0, 500);
         // Record 7, past its two control bytes and player 1's 4-byte heading: 89 + 70 + 6 = byte
         // 165.
         setWord(b, 89 + 10 * 7 + 6, nanWord);
       }},
      {"versus player 2 board 0", [&](auto& b) {
         // The same zero board is ignored in a single-player file; the versus mode makes it count.
         b[54] = PLAY_2PVS, b[52] = 1, b[53] = 0;
         setWord(b, 85, 0), b.resize(89);
       }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, since damage edits and resizes the vector in place and faults
    // must not add up.
    std::vector<uint8_t> b = good;
    c.damage(b);
    EXPECT_FALSE(readReplayFile(b.data(), b.size())) << c.what;
  }
  EXPECT_FALSE(readReplayHeader(nullptr, 0));
}

// Headings may be any finite value, the largest ones too; the control bytes are not
// headings, whatever they hold.
TEST(ReplayFormat, FiniteHeadingsOfBothRidersAreKept) {
  // Two versus records. The loop below overwrites bytes 2 to 9 of each, so the two control bytes
  // in front keep 0xFF and must not be judged as part of a heading.
  std::vector<uint8_t> f(20, 0xFF);
  const float headings[4] = {std::numeric_limits<float>::max(), -0.0f,
                             -std::numeric_limits<float>::max(), 3.14159f};
  for (int r = 0; r < 2; ++r)
    for (int p = 0; p < 2; ++p) std::memcpy(f.data() + 10 * r + 2 + 4 * p, &headings[2 * r + p], 4);
  ReplayHeader h = arcadeHeader(20);
  h.PlayMode = PLAY_2PVS, h.Character[1] = 1, h.Board[1] = 1;
  const std::vector<uint8_t> bytes = writeReplayFile(h, f.data());
  const std::optional<ReplayFile> r = readReplayFile(bytes.data(), bytes.size());
  ASSERT_TRUE(r);
  // Comparing bytes rather than floats also proves that -0.0 keeps its sign, since -0.0f == 0.0f
  // would hold.
  EXPECT_EQ(r->Frames, f);
}

TEST(ReplayFormat, SinglePlayerFileIgnoresWhateverItsPlayerTwoFieldsHold) {
  ReplayHeader h = arcadeHeader(0);
  // Each of these values would be refused for player 1, or for player 2 in a versus file.
  h.Character[1] = 200, h.Board[1] = 0;
  h.Stats[1].SpeedFactor = std::numeric_limits<float>::infinity();
  const std::vector<uint8_t> bytes = writeReplayFile(h, nullptr);
  EXPECT_TRUE(readReplayFile(bytes.data(), bytes.size()));
}

TEST(ReplayFormat, BytesAfterTheFramesAreIgnored) {
  const std::vector<uint8_t> f = frames(5);
  std::vector<uint8_t> bytes = writeReplayFile(arcadeHeader(5), f.data());
  bytes.push_back(0xEE);
  const std::optional<ReplayFile> r = readReplayFile(bytes.data(), bytes.size());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Frames.size(), 5u);
}

// Mangled copies of a sound file: whatever is accepted stays inside the buffer and n.
TEST(ReplayFormat, MangledCorpusNeverReadsPastItsBytes) {
  const std::vector<uint8_t> f = frames(1000);
  ReplayHeader h = arcadeHeader(1000);
  h.PlayMode = PLAY_2PVS, h.Character[1] = 1, h.Board[1] = 1;
  const std::vector<uint8_t> good = writeReplayFile(h, f.data());
  // A fixed seed gives the same corpus on every run, so a failing round can be repeated.
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> b = good;
    const int flips = 1 + static_cast<int>(rng() % 4);
    // Offsets 0 to 89 cover the whole header and the first frame byte, where damage can change how
    // the rest is read.
    for (int i = 0; i < flips; ++i) b[rng() % 90] = static_cast<uint8_t>(rng());
    // The new length is anything from 0 to the full 1089, so many copies end inside the header or
    // the frames.
    b.resize(rng() % (b.size() + 1));
    const std::optional<ReplayFile> r = readReplayFile(b.data(), b.size());
    // Refusal is a valid outcome for a mangled file; the checks below bind only what was accepted.
    if (!r) continue;
    EXPECT_LE(r->Header.FrameBytes, kReplayBufferSize);
    // This also catches a negative count, which would pass the upper limit above but turns into a
    // huge size_t here.
    EXPECT_EQ(r->Frames.size(), static_cast<size_t>(r->Header.FrameBytes));
    EXPECT_LE(kReplayHeaderSize + r->Frames.size(), b.size());
    EXPECT_NE(std::memchr(r->Header.Label, 0, sizeof r->Header.Label), nullptr);
  }
}

// Gives every row its own texts and score, so a row read from the wrong place shows up. Row 1, for
// instance, is "BEACH1", "ABC", 900.5 and difficulty 1. The scores end in .5, which a float holds
// exactly, so tests may compare them with EXPECT_EQ.
HiScoreRows sampleTable() {
  HiScoreRows rows;
  for (int r = 0; r < kHiScoreRows; ++r) {
    rows[r] = clearedHiScore();
    std::snprintf(rows[r].Beach, 256, "BEACH%d", r);
    std::snprintf(rows[r].Initials, 256, "A%cC", 'A' + r);
    rows[r].Score = 1000.5f - 100.0f * r;
    rows[r].Difficulty = r % 3;
  }
  return rows;
}

TEST(HiScoreFormat, TableIsTenRowsOf520BytesAndReadsBack) {
  const std::vector<uint8_t> bytes = writeHiScoreFile(sampleTable());
  ASSERT_EQ(bytes.size(), 5200u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 520)), "BEACH1");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 520 + 256)), "ABC");
  // A row is two 256-byte texts, a 4-byte score at 512 and a 4-byte difficulty at 516. This is the
  // low byte of row 1's difficulty.
  EXPECT_EQ(bytes[520 + 516], 1);
  const HiScoreRows back = readHiScoreFile(bytes.data(), bytes.size());
  for (int r = 0; r < kHiScoreRows; ++r) {
    EXPECT_STREQ(back[r].Beach, sampleTable()[r].Beach);
    EXPECT_STREQ(back[r].Initials, sampleTable()[r].Initials);
    EXPECT_EQ(back[r].Score, sampleTable()[r].Score);
    EXPECT_EQ(back[r].Difficulty, r % 3);
  }
}

TEST(HiScoreFormat, ShortFileKeepsItsWholeRowsAndClearsTheRest) {
  const std::vector<uint8_t> full = writeHiScoreFile(sampleTable());
  // Sizes on both sides of a row's end: 1039 is 520 + 519, so the second row lacks one byte and
  // counts as missing.
  struct Case { size_t size; int wholeRows; } cases[] = {
      {0, 0}, {519, 0}, {520, 1}, {1039, 1}, {5199, 9}, {5200, 10}};
  for (const Case& c : cases) {
    // The buffer always holds the full table and only the stated size shrinks, so a reader that
    // went past the size would find sample rows instead of cleared ones.
    const HiScoreRows rows = readHiScoreFile(full.data(), c.size);
    for (int r = 0; r < kHiScoreRows; ++r) {
      if (r < c.wholeRows) {
        EXPECT_EQ(rows[r].Score, sampleTable()[r].Score) << c.size << " row " << r;
      } else {
        EXPECT_STREQ(rows[r].Beach, "---") << c.size << " row " << r;
        EXPECT_STREQ(rows[r].Initials, "---");
        EXPECT_EQ(rows[r].Score, 0.0f);
      }
    }
  }
}

TEST(HiScoreFormat, UnterminatedTextsAndBadNumbersAreCleaned) {
  std::vector<uint8_t> bytes = writeHiScoreFile(sampleTable());
  // 512 bytes fill both texts of row 0 without a zero and stop just before its score. Each text
  // must come back cut to 255 characters with a terminator in the last place.
  std::memset(bytes.data(), 'X', 512);                        // row 0: both texts full
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()};
  std::memcpy(bytes.data() + 520 + 512, &bad[0], 4);          // row 1
  std::memcpy(bytes.data() + 2 * 520 + 512, &bad[1], 4);      // row 2
  const int32_t difficulty = 7;
  std::memcpy(bytes.data() + 3 * 520 + 516, &difficulty, 4);  // row 3
  const HiScoreRows rows = readHiScoreFile(bytes.data(), bytes.size());
  EXPECT_EQ(std::strlen(rows[0].Beach), 255u);
  EXPECT_EQ(std::strlen(rows[0].Initials), 255u);
  // A score that is not finite clears the whole row, texts included, not just the number.
  EXPECT_STREQ(rows[1].Beach, "---");
  EXPECT_EQ(rows[1].Score, 0.0f);
  EXPECT_STREQ(rows[2].Initials, "---");
  EXPECT_EQ(rows[3].Difficulty, 0);
  // A table read from such a file writes back terminated.
  const std::vector<uint8_t> again = writeHiScoreFile(rows);
  EXPECT_EQ(again[255], 0);
  EXPECT_EQ(again[511], 0);
}

TEST(HiScoreFormat, MangledCorpusAlwaysGivesTerminatedFiniteRows) {
  const std::vector<uint8_t> good = writeHiScoreFile(sampleTable());
  std::mt19937 rng(777);
  for (int round = 0; round < 500; ++round) {
    std::vector<uint8_t> b = good;
    // The damage comes before the cut, so the 64 offsets range over the full 5200 bytes and some
    // of them may be cut off again.
    for (int i = 0; i < 64; ++i) b[rng() % b.size()] = static_cast<uint8_t>(rng());
    b.resize(rng() % (b.size() + 1));
    // Unlike the replay reader, this one has no refusal: it returns a full table for any input, so
    // every round is checked, even one cut to zero bytes.
    const HiScoreRows rows = readHiScoreFile(b.data(), b.size());
    for (const _HiScore& r : rows) {
      // The search is bounded by the field size, so a missing terminator fails the check instead
      // of running on into the next field.
      EXPECT_NE(std::memchr(r.Beach, 0, 256), nullptr);
      EXPECT_NE(std::memchr(r.Initials, 0, 256), nullptr);
      EXPECT_TRUE(std::isfinite(r.Score));
      EXPECT_TRUE(r.Difficulty >= 0 && r.Difficulty <= 2);
    }
  }
}

}  // namespace
