// fileio and the file services: clamped reads, lines, disk before banks, the binary file,
// vFileExists and the engine's file callback.
#include <gtest/gtest.h>

#include <cstring>

#include "exit_hook.h"
#include "host/files/fileio.h"
#include "host/files/fileservices.h"
#include "scratch.h"

namespace {

using Bytes = std::vector<uint8_t>;


// Exercises the game's file reading at three levels: a fileio fed with bytes through openBytes,
// lookups by name in a scratch folder, and the engine's file callback. FileLookup enters the
// scratch folder before each test, so relative names the host opens land there, including
// rdebug.txt, where the tests look for refusals. Cases that end the run go through exitCodeOf,
// which installs a throwing exit hook and gives back the code, or -1 when the call returned.
TEST(FileioLines, SplitAtLineFeedsDroppingCarriageReturns) {
  host::fileio f("");
  f.openBytes(bytesOf("ab\r\ncd"));
  EXPECT_STREQ(f.readline(), "ab");
  EXPECT_STREQ(f.readline(), "cd");
  // Past the last line the reader keeps answering an empty string, so that answer alone does not
  // tell an empty line from the end.
  EXPECT_STREQ(f.readline(), "");
  EXPECT_STREQ(f.readline(), "");
}

TEST(FileioLines, NulBytesAreDroppedAndEmptyLinesKept) {
  host::fileio f("");
  // The zero byte vanishes and its neighbours join into "ab"; the two line feeds in a row enclose
  // an empty line that still counts.
  f.openBytes(Bytes{'a', 0, 'b', '\n', '\n', 'c'});
  EXPECT_STREQ(f.readline(), "ab");
  EXPECT_STREQ(f.readline(), "");
  EXPECT_STREQ(f.readline(), "c");
}

TEST(FileioLines, LongLineIsCutAndItsRestSkipped) {
  host::fileio f("");
  // 300 characters against a cut at 254: the other 46 are consumed with their line, so the next
  // call starts at "next" and not inside the run of x.
  f.openBytes(bytesOf(std::string(300, 'x') + "\nnext\n"));
  EXPECT_EQ(std::string(f.readline()), std::string(254, 'x'));
  EXPECT_STREQ(f.readline(), "next");
}

TEST(FileioReads, ClampAtTheEndOfTheData) {
  host::fileio f("");
  f.openBytes(Bytes{1, 2, 3, 4, 5, 6, 7});
  // The low byte comes first: 1, 2, 3, 4 make 0x04030201 and leave three of the seven bytes.
  EXPECT_EQ(f.getlong(), 0x04030201);
  EXPECT_EQ(f.togo(), 3);
  EXPECT_EQ(f.getlong(), 0);  // three left: 0 and the end
  EXPECT_EQ(f.pos(), 7);
  EXPECT_EQ(f.eof(), 1);
  // A reset past the end stops at the size, 7, and leaves no position outside the data.
  f.reset(100);
  EXPECT_EQ(f.pos(), 7);
  f.reset(5);
  EXPECT_EQ(f.getword(), 0x0706);
  // getword treats a shortage differently from getlong: the lone byte 7 comes back as the low
  // byte, where getlong gave 0 although three bytes were left.
  f.reset(6);
  EXPECT_EQ(f.getword(), 7);  // one byte left: that byte
  EXPECT_EQ(f.getword(), 0);
  EXPECT_EQ(f.getbyte(), 0);
  EXPECT_EQ(f.pos(), 7);
  f.reset(5);
  // Eight bytes are asked for with two left: 6 and 7 arrive, the position stops at 7, and buf[2]
  // must still be 0.
  uint8_t buf[8] = {};
  f.get(buf, 8);
  EXPECT_EQ(buf[0], 6);
  EXPECT_EQ(buf[1], 7);
  EXPECT_EQ(buf[2], 0);
  EXPECT_EQ(f.pos(), 7);
}

TEST(FileioReads, WriteGrowsTheData) {
  host::fileio f("");
  f.openBytes(Bytes{1, 2});
  // Writing starts at the position, not at the end: three bytes from offset 1 replace the 2 and
  // grow the size to 1 + 3 = 4.
  f.reset(1);
  const uint8_t more[3] = {9, 9, 9};
  f.write(more, 3);
  EXPECT_EQ(f.size(), 4);
  EXPECT_EQ(f.pos(), 4);
  EXPECT_EQ(std::memcmp(f.data(), "\x01\x09\x09\x09", 4), 0);
}

// An empty name does not end the run as a missing file does, which lets the tests above build a
// fileio first and hand it bytes afterwards. After close the size is 0, and that counts as the
// end.
TEST(FileioReads, EmptyNameGivesSixteenSpareBytes) {
  host::fileio f("");
  EXPECT_EQ(f.size(), 16);
  f.close();
  EXPECT_EQ(f.size(), 0);
  EXPECT_EQ(f.eof(), 1);
}

// The base SetUp has to run first, because enter changes into the folder that it creates.
class FileLookup : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    enter();
  }
};

// GAME.VAL exists three times, on disk in another case and in two banks, and the disk copy wins.
// only.val shows that a bank is still searched when the disk has nothing.
TEST_F(FileLookup, DiskBeforeBanksAndNamesMatchWithoutCase) {
  writeBank("data.bnk", {{"GAME.VAL", bytesOf("from bank")}, {"ONLY.VAL", bytesOf("bank")}});
  writeBank("fix.p01", {{"GAME.VAL", bytesOf("from patch")}});
  writeText("Game.Val", "from disk");
  EXPECT_EQ(host::loadGameFile("GAME.VAL"), bytesOf("from disk"));
  EXPECT_EQ(host::loadGameFile("only.val"), bytesOf("bank"));
  host::fileio f("game.val");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data()), f.size()), "from disk");
}

TEST_F(FileLookup, TextFileAboveItsKindsBoundIsRefusedWithADebugLine) {
  // The bound is inclusive: full.bad with exactly 4194304 bytes loads, big.bad with one more is
  // refused. big.bmp, at twice the size, is not held to it.
  const std::string bound(host::kMaxTextFileSize, 'x');
  writeText("big.bad", bound + "y");
  writeText("full.bad", bound);
  writeText("big.bmp", bound + bound);
  // Members of a bank are held to the same bound; here the line feed is the one byte too many.
  writeBank("data.bnk", {{"huge.val", bytesOf(bound + "\n")}});
  EXPECT_EQ(host::loadGameFile("big.bad"), std::nullopt);
  EXPECT_EQ(host::loadGameFile("huge.val"), std::nullopt);
  EXPECT_EQ(host::loadGameFile("full.bad")->size(), host::kMaxTextFileSize);
  EXPECT_EQ(host::loadGameFile("big.bmp")->size(), 2 * host::kMaxTextFileSize);
  const std::string log = readText("rdebug.txt");
  EXPECT_NE(log.find("*big.bad refused: 4194305 bytes, more than a text file of the game holds"),
            std::string::npos);
  EXPECT_NE(log.find("*huge.val refused: 4194305 bytes"), std::string::npos);
  // Asked for by name, it ends the run as a file that cannot be loaded.
  EXPECT_EQ(exitCodeOf([] { host::fileio f("BIG.BAD"); }), 2);
}

TEST_F(FileLookup, FileFoundNowhereEndsTheRunWithCause2) {
  // If the constructor returned, exitCodeOf would answer -1, so 2 shows that the constructor
  // itself ended the run.
  EXPECT_EQ(exitCodeOf([] { host::fileio f("missing.val"); }), 2);
  EXPECT_NE(readText("rdebug.txt").find("File [missing.val] can not be loaded."),
            std::string::npos);
}

TEST_F(FileLookup, UnreadableDiskFileEndsTheRunWithCause2) {
  // A folder fails to read whatever rights the test runs with, whereas a missing permission bit
  // would not stop root.
  std::filesystem::create_directory(path("level.lev"));  // found by name, but no file
  EXPECT_EQ(exitCodeOf([] { host::fileio f("LEVEL.LEV"); }), 2);
  EXPECT_NE(readText("rdebug.txt").find("*Couldn't open DOS file: LEVEL.LEV"), std::string::npos);
}

// A disk file that cannot be read is passed over for a bank's copy, and the log says so.
TEST_F(FileLookup, UnreadableDiskFileGivesTheBanksCopyAndALogLine) {
  writeBank("data.bnk", {{"GAME.VAL", bytesOf("from bank")}});
  std::filesystem::create_directory(path("game.val"));  // found by name, but not readable
  EXPECT_EQ(host::loadGameFile("GAME.VAL"), bytesOf("from bank"));
  EXPECT_NE(readText("rdebug.txt").find("*Couldn't read DOS file: GAME.VAL"), std::string::npos);
}

TEST_F(FileLookup, LineFileServicesReadTheFormattedName) {
  writeText("k1.arcade", "first\r\nsecond\r\n");
  // The name is built as printf would: "k%d.arcade" with 1 opens k1.arcade.
  host::vOpenFile("k%d.arcade", 1);
  EXPECT_STREQ(host::vReadFile(), "first");
  EXPECT_STREQ(host::vReadFile(), "second");
  EXPECT_STREQ(host::vReadFile(), "");
  host::vCloseFile();
  EXPECT_STREQ(host::vReadFile(), "");
}

TEST_F(FileLookup, FileExistsLooksOnDiskOnly) {
  writeBank("data.bnk", {{"BANKED.VAL", bytesOf("x")}});
  writeText("replay.3", "x");
  EXPECT_EQ(host::vFileExists("replay.%d", 3), 1);
  EXPECT_EQ(host::vFileExists("REPLAY.3"), 1);
  EXPECT_EQ(host::vFileExists("replay.%d", 4), 0);
  // A file held only by a bank answers 0 here, although loadGameFile would find it.
  EXPECT_EQ(host::vFileExists("banked.val"), 0);
  EXPECT_EQ(host::vFileExists("%s", "../replay.3"), 0);
  std::filesystem::create_directory(path("replay.9"));
  EXPECT_EQ(host::vFileExists("replay.9"), 0);  // a folder is no file
}

TEST_F(FileLookup, BinaryFileWritesAndReadsBack) {
  ASSERT_EQ(host::vBFileOpen("QUELMA.HST", "wb"), 1);
  host::vBFileWrite("abcdef", 6);
  // Opening again closes (and so flushes) the first file.
  ASSERT_EQ(host::vBFileOpen("quelma.hst", "rb"), 1);
  char buf[8] = {};
  // The answer is 1 for a full read: four of the six bytes succeed, then four more are asked for
  // with two left.
  EXPECT_EQ(host::vBFileRead(buf, 4), 1);
  EXPECT_EQ(std::string(buf, 4), "abcd");
  EXPECT_EQ(host::vBFileRead(buf, 4), 0);  // two bytes left
  host::vBFileClose();
  EXPECT_EQ(host::vBFileRead(buf, 1), 0);
  host::vBFileWrite("x", 1);  // nothing open: nothing happens
  host::vBFileClose();
  EXPECT_EQ(readText("QUELMA.HST"), "abcdef");  // the existing case variant was reused
  EXPECT_EQ(host::vBFileOpen("none.bin", "rb"), 0);
  // Extra text after "wb" in the mode is refused, and so is a name that climbs out of the folder.
  EXPECT_EQ(host::vBFileOpen("x.bin", "wb; rm"), 0);
  EXPECT_EQ(host::vBFileOpen("../x.bin", "wb"), 0);
}

TEST_F(FileLookup, EngineCallbackCopiesTheFileBelowTemp) {
  writeBank("data.bnk", {{"SKIN.BMP", bytesOf("pixels")}, {"sub\\tex.bmp", bytesOf("tex")}});
  // myhandler is given no length along with the buffer, so the buffer needs the full
  // kEnginePathChars.
  char path[host::kEnginePathChars] = {};
  char name[] = "skin.bmp";
  host::myhandler(name, path);
  EXPECT_STREQ(path, "temp/skin.bmp");
  EXPECT_EQ(readText("temp/skin.bmp"), "pixels");
  // The answer uses forward slashes whatever the name used, and the folder temp/sub is made on the
  // way.
  char nested[] = "sub\\tex.bmp";
  host::myhandler(nested, path);
  EXPECT_STREQ(path, "temp/sub/tex.bmp");
  EXPECT_EQ(readText("temp/sub/tex.bmp"), "tex");
}

// The leading '?' is not part of the name: ?save.val is copied to temp/save.val. With it, a name
// containing ".." gives an empty path, where the plain form ends the run with 2.
TEST_F(FileLookup, EngineProbeAnswersEmptyForAMissingFileAndCopiesAFoundOne) {
  writeBank("data.bnk", {{"SAVE.VAL", bytesOf("1\n8\n6\n4\n")}});
  // A non-empty start shows that the handler really writes the empty answer and does not merely
  // leave the buffer alone.
  char path[host::kEnginePathChars] = "unchanged";
  char missing[] = "?text.val";
  host::myhandler(missing, path);
  EXPECT_STREQ(path, "");
  char outside[] = "?../x.val";
  host::myhandler(outside, path);
  EXPECT_STREQ(path, "");
  char found[] = "?save.val";
  host::myhandler(found, path);
  EXPECT_STREQ(path, "temp/save.val");
  EXPECT_EQ(readText("temp/save.val"), "1\n8\n6\n4\n");
}

TEST_F(FileLookup, EngineCallbackRefusesNamesOutsideTemp) {
  writeText("x.bmp", "x");
  // The names cover parent steps, roots, drives, doubled slashes, a dot folder, an empty name and
  // an empty last part. Each must end the run before the caller's buffer is touched.
  for (std::string bad : {"../x.bmp", "..\\x.bmp", "/x.bmp", "\\x.bmp", "C:x.bmp",
                          "c:\\x.bmp", "a//x.bmp", "a\\.\\x.bmp", "", "a/"}) {
    char path[host::kEnginePathChars] = "unchanged";
    EXPECT_EQ(exitCodeOf([&] { host::myhandler(bad.data(), path); }), 2) << bad;
    EXPECT_STREQ(path, "unchanged") << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(path("temp/x.bmp")));
}

TEST_F(FileLookup, EngineCallbackFailsCleanlyWhenThePathDoesNotFit) {
  // 120 + 1 + 150 = 271 characters, yet each part stays below the usual 255-byte limit for one
  // file name. The file can therefore exist, and only the whole path is too long for the buffer.
  const std::string longName = std::string(120, 'd') + "/" + std::string(150, 'f');
  std::filesystem::create_directories(path(std::string(120, 'd')));
  writeText(longName, "x");
  char path[host::kEnginePathChars] = "unchanged";
  std::string name = longName;
  EXPECT_EQ(exitCodeOf([&] { host::myhandler(name.data(), path); }), 2);
  EXPECT_STREQ(path, "unchanged");
}

}  // namespace
