// Libraries by the game's names: the file name mapping, plain names, loading by path.
#include <gtest/gtest.h>

#include "platform/plat/library.h"

namespace {

// Checks how a library name used by the game becomes a file that can be loaded. A name ending in
// .dll, in whatever case, is lowered and given the ending .so; other names pass unchanged. Names
// with folders or drives are refused before a search, and findLibrary then answers with an empty
// string. What it does find is an absolute path, which libOpen requires.
TEST(Library, GameNamesMapToTheFileSystem) {
  const std::pair<const char*, const char*> cases[] = {
      {"VX.DLL", "vx.so"},           {"MENUHOST.DLL", "menuhost.so"},
      {"froth.dll", "froth.so"},     {"TallyReel.Dll", "tallyreel.so"},
      {"plain", "plain"},            {"odd.dll.txt", "odd.dll.txt"},
  };
  for (auto [game, native] : cases) EXPECT_EQ(plat::nativeLibraryName(game), native) << game;
}

TEST(Library, OnlyPlainNamesAreAccepted) {
  const std::pair<const char*, bool> cases[] = {
      {"froth.dll", true},  {"rider_core-2.DLL", true}, {"", false},
      {".hidden.dll", false}, {"../x.dll", false},      {"temp/x.dll", false},
      {"temp\\x.dll", false}, {"C:x.dll", false},       {"a b.dll", false},
  };
  for (auto [name, ok] : cases) EXPECT_EQ(plat::isPlainLibraryName(name), ok) << name;
  EXPECT_EQ(plat::findLibrary("../sample.dll"), "");
}

TEST(Library, LoadsByAMixedCaseDllNameFromTheProgramFolder) {
  std::string path = plat::findLibrary("SAMPLE.DLL");
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path[0], '/');
  // The ten characters are the slash and "sample.so", so the whole file name is compared and not
  // just its ending.
  EXPECT_EQ(path.substr(path.size() - 10), "/sample.so");
  plat::LibHandle lib = plat::libOpen(path);
  ASSERT_NE(lib, nullptr) << plat::libError();
  auto answer = reinterpret_cast<int (*)()>(plat::libSymbol(lib, "sampleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(plat::libSymbol(lib, "noSuchName"), nullptr);
  // The same file opened twice is the same library.
  plat::LibHandle again = plat::libOpen(plat::findLibrary("sample.dll"));
  EXPECT_EQ(again, lib);
  // Two opens gave the same handle, and each is matched by a close of its own.
  plat::libClose(again);
  plat::libClose(lib);
}

// Given a name without a slash, the system loader would search its own folders.
TEST(Library, BareNamesAreNeverHandedToTheLoader) {
  EXPECT_EQ(plat::libOpen("sample.so"), nullptr);
  EXPECT_EQ(plat::libOpen(""), nullptr);
}

}  // namespace
