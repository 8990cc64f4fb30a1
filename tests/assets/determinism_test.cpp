// The generator makes the same bytes every time: a few files of every kind, made twice into
// fresh folders, equal each other and the build's own copies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the asset generator through the shell and judges it by its exit status and the files it
// leaves. generate() fills one folder per call and readBytes() loads the results for comparison; a
// separate test passes a name that must make the command fail.
std::vector<uint8_t> readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<std::string> kSample = {
    "excited_07.wav", "surf_04.wav",  "IGSplashB_02.wav", "applause_03.wav", "Loading.bmp",
    "hcam_05.png",    "basefontb.fnt", "basefontb.png",   "global.mad",      "zabo_skin.3dx",
    "boader.ase",     "flag.vat",      "shack_env.3dx",   "wave1.ase"};

void generate(const fs::path& dir) {
  // Leftovers of an earlier run would otherwise pass for fresh output.
  fs::remove_all(dir);
  std::string command = std::string(ASSETGEN_EXE) + " --out " + dir.string() + " --sources " +
                        ASSETS_SOURCES + " --fonts " + ASSETGEN_FONTS + " --work " +
                        (dir / "work").string() + " --jobs 4";
  for (const std::string& name : kSample) command += " " + name;
  // A fatal failure returns from this helper only; the calling test carries on.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace

TEST(Generator, SameSourcesGiveTheSameBytes) {
  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path base = fs::path(testing::TempDir()) / ("assetgen_twice_" + std::to_string(getpid()));
  generate(base / "a");
  generate(base / "b");
  for (const std::string& name : kSample) {
    const std::vector<uint8_t> a = readBytes(base / "a" / name);
    // A file that can't be opened reads as empty, so two missing files would compare equal without
    // this check.
    ASSERT_FALSE(a.empty()) << name;
    EXPECT_EQ(a, readBytes(base / "b" / name)) << name;
    EXPECT_EQ(a, readBytes(fs::path(ASSETS_STAGE) / name)) << name << " differs from the build's";
  }
  fs::remove_all(base);
}

TEST(Generator, RefusesANameItHasNoRecipeFor) {
  const fs::path dir = fs::path(testing::TempDir()) / ("assetgen_unknown_" + std::to_string(getpid()));
  // The error output is expected here, so it is kept out of the test log.
  const std::string command = std::string(ASSETGEN_EXE) + " --out " + dir.string() + " --sources " +
                              ASSETS_SOURCES + " --fonts " + ASSETGEN_FONTS + " --work " +
                              (dir / "work").string() + " no_such_file.wav 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  fs::remove_all(dir);
}
