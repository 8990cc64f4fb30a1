// Files by the game's names: case-insensitive lookup, safe names, text reads, safe writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/plat/files.h"
#include "scratch.h"

namespace {

// Two pairs of files differ only in case, so the fixture needs a case-sensitive file system;
// elsewhere the second write of a pair would replace the first.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("GAME.VAL", "upper");
    dir_.write("game.val", "lower");
    dir_.write("Objects.LST", "list");
    dir_.write("Data/Sub/Deep.TXT", "deep");
    dir_.write("beta.bnk", "b");
    dir_.write("Beta.BNK", "B");
  }
  // Cuts off the scratch folder and the slash after it, so that the cases can compare paths
  // relative to the folder.
  std::string resolved(const std::string& name) {
    auto r = plat::resolveCI(name, dir_.path());
    return r ? r->substr(dir_.path().size() + 1) : "(none)";
  }
  test::ScratchDir dir_;
};

// "BETA.bnk" matches neither spelling exactly, and Beta.BNK wins over beta.bnk because 'B' sorts
// before 'b'. Folders are matched the same way, and a backslash separates like a slash.
TEST_F(Files, LookupMatchesExactlyFirstThenIgnoringCaseInSortedOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"GAME.VAL", "GAME.VAL"},
      {"game.val", "game.val"},
      {"Game.Val", "GAME.VAL"},  // upper case sorts first
      {"objects.lst", "Objects.LST"},
      {"data/sub/deep.txt", "Data/Sub/Deep.TXT"},
      {"DATA\\SUB\\DEEP.TXT", "Data/Sub/Deep.TXT"},
      {"./objects.lst", "Objects.LST"},
      {"BETA.bnk", "Beta.BNK"},
      {"missing.val", "(none)"},
      {"data/missing/deep.txt", "(none)"},
  };
  for (auto [name, expect] : cases) EXPECT_EQ(resolved(name), expect) << name;
}

TEST_F(Files, UnsafeNamesAreRefused) {
  // A ".." is refused even where the path would stay inside the folder, as in "data\..\GAME.VAL".
  // Empty parts count as unsafe too, whether doubled or trailing slashes make them.
  const char* unsafe[] = {"",          "/etc/passwd", "\\windows\\x", "C:\\GAME\\x.val",
                          "c:x.val",   "../x",        "data/../../x", "data//deep.txt",
                          "data\\..\\GAME.VAL", "data/"};
  for (const char* name : unsafe) {
    EXPECT_FALSE(plat::isSafeRelativePath(name)) << name;
    EXPECT_FALSE(plat::resolveCI(name, dir_.path())) << name;
    EXPECT_FALSE(plat::createPathCI(name, dir_.path())) << name;
  }
}

TEST_F(Files, CreatingReusesAnExistingCaseVariant) {
  EXPECT_EQ(*plat::createPathCI("OBJECTS.lst", dir_.path()), dir_.file("Objects.LST"));
  // The existing folders take their spelling from the disk, while the new last part keeps the
  // spelling asked for.
  EXPECT_EQ(*plat::createPathCI("data/sub/new.txt", dir_.path()), dir_.file("Data/Sub/new.txt"));
  // A missing folder is not created; the call gives no path.
  EXPECT_FALSE(plat::createPathCI("nofolder/new.txt", dir_.path()));
  FILE* f = plat::openCI("objects.LST", "wb", dir_.path());
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  EXPECT_EQ(dir_.read("Objects.LST"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir_.file("objects.LST")));
}

TEST_F(Files, TextReadsTranslateCrLfAndBinaryReadsDoNot) {
  dir_.write("text.val", "one\r\ntwo\r\nlone\rcr\n");
  // Closes the stream it is given. The character is held in an int so that EOF stays distinct from
  // every byte value.
  auto readAll = [](FILE* f) {
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
  };
  FILE* t = plat::openCI("TEXT.VAL", "r", dir_.path());
  ASSERT_NE(t, nullptr);
  // Only a CR directly before an LF is dropped; the lone one stays.
  EXPECT_EQ(readAll(t), "one\ntwo\nlone\rcr\n");
  FILE* b = plat::openCI("TEXT.VAL", "rb", dir_.path());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(readAll(b), "one\r\ntwo\r\nlone\rcr\n");
  EXPECT_EQ(plat::openCI("none.val", "r", dir_.path()), nullptr);
  EXPECT_FALSE(plat::readFile(dir_.file("Data")));  // a folder is no file
}

// The durable write (config, saves) and the scratch write (temp/) differ only in the sync.
TEST_F(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  using Writer = bool (*)(const std::string&, const void*, size_t);
  for (Writer write : {&plat::writeFileAtomic, &plat::writeScratchFile}) {
    SCOPED_TRACE(write == &plat::writeFileAtomic ? "durable" : "scratch");
    std::string path = dir_.file("vorlix.cfg");
    ASSERT_TRUE(write(path, "first", 5));
    ASSERT_TRUE(write(path, "second", 6));
    EXPECT_EQ(dir_.read("vorlix.cfg"), "second");
    // Counts names that begin with the target's name, so a leftover such as the name plus a suffix
    // would make it 2.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_.path()))
      entries += e.path().filename().string().rfind("vorlix.cfg", 0) == 0;
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(write(dir_.file("no/such/folder/x"), "x", 1));
    // An empty file, as an empty buffer holds it (no storage at all), is written empty.
    const std::vector<uint8_t> none;
    // data() of an empty vector may be null, so the writer has to accept that with size 0 and
    // still replace the earlier contents.
    ASSERT_TRUE(write(path, none.data(), none.size()));
    EXPECT_EQ(dir_.read("vorlix.cfg"), "");
  }
}

}  // namespace
