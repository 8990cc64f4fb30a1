// Start-up and end, file access through the host's callback, and the engine's error file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/plat/process.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/glb_bytes.h"

namespace {

// Checks that the engine starts, fails and ends cleanly, finds files through the host, and reports
// what it refuses in its error file. The tests provoke a result through the API, then read the
// file from disk with readText and search it for the offending name. A file that cannot be opened
// reads as an empty string, so a missing error file shows up as a failed search. Several tests
// change environment variables that the whole process shares, so the order of setting and
// restoring them matters.
std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Startup : public EngineTest {};

TEST_F(Startup, HeadlessStartsWithTheNullRenderer) {
  EXPECT_EQ(api().VX_GetDriverID(), 0);
  EXPECT_NE(api().VX_GetHardware(0), nullptr);
  EXPECT_EQ(frame().renderSize[0], 640);
}

TEST_F(Startup, NoWindowFailsWithATextForThePlayerAndEndsSafely) {
  unsetenv("VORLIX_PLATFORM");
  EXPECT_EQ(api().VX_InitGL(nullptr, 640, 480), 0);
  const char* error = api().VX_GetInitError();
  ASSERT_NE(error, nullptr);
  EXPECT_GT(std::strlen(error), 10u);
  api().VX_Exit();
  api().VX_Exit();  // the host may end twice
  // Must come before the next start, which would otherwise fail like the first.
  setenv("VORLIX_PLATFORM", "headless", 1);
  // Headless mode accepts an arbitrary non-null address as the window. Being static, it stays
  // valid after the test body returns with the engine still running.
  static int sentinel;
  EXPECT_EQ(api().VX_InitGL(&sentinel, 640, 480), 1);
}

TEST_F(Startup, GetFileAnswersTheHostsPathWithSlashes) {
  putFile("text.val", "hello");
  char* path = api().VX_GetFile(s("text.val"));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(std::strchr(path, '\\'), nullptr);
  EXPECT_EQ(readText(path), "hello");
}

TEST_F(Startup, GetFileOfAMissingFileIsAnEmptyAnswerNotAFailure) {
  char* path = api().VX_GetFile(s("nosuch.val"));
  // Callers get an empty string rather than null, so they can use the answer without a null check.
  ASSERT_NE(path, nullptr);
  EXPECT_STREQ(path, "");
}

TEST_F(Startup, UnreadableFilesAreRefusedAndWrittenToTheErrorFile) {
  putFile("notamodel.3dx", "this is text");
  // A count of 2^62 + 1 vertices in 12 bytes.
  putFile("shadow.3df", glb(R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":12}],)"
                            R"("bufferViews":[{"buffer":0,"byteLength":12}],"accessors":[)"
                            R"({"bufferView":0,"componentType":5126,"count":4611686018427387905,)"
                            R"("type":"VEC3"}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                            R"("nodes":[{"mesh":0}]})",
                            std::vector<uint8_t>(12, 0)));
  int id = api().VX_AllocObject();
  EXPECT_EQ(api().VX_LoadObject(id, s("notamodel.3dx")), 0);
  EXPECT_EQ(api().VX_LoadObject(id, s("missing.3df")), 0);
  // At 12 bytes a vertex, 2^62 + 1 vertices come to 3 * 2^64 + 12 bytes, which wraps to 12 in 64
  // bits and would seem to fit the buffer exactly. The size check must not rely on that product.
  EXPECT_EQ(api().VX_LoadObject(id, s("shadow.3df")), 0);
  std::string errors = readText(fileDir() + "/vx.err");
  EXPECT_NE(errors.find("notamodel.3dx"), std::string::npos) << errors;
  EXPECT_NE(errors.find("missing.3df"), std::string::npos) << errors;
  EXPECT_NE(errors.find("shadow.3df: mesh \"\": POSITION reaches past"), std::string::npos) << errors;
  // The position is in view, so the 0 comes from the object having no model after three failed
  // loads.
  EXPECT_EQ(api().VX_AddObject(id, 0, 0, 10, 0, 0, 0, 1), 0);
}

// Without a file named for it, each run writes its errors under a name of its own, the
// very name the host's crash log reads, and never into a file another run shares.
TEST_F(Startup, ErrorFileOfItsOwnPerRunKnownToTheHost) {
  const std::string folder = fileDir() + "/tmpdir";
  std::filesystem::create_directories(folder);
  putFile("tmpdir/vx.err", "another run's error\n");
  const char* tmp = std::getenv("TMPDIR");
  // Copied, because setenv may invalidate the pointer getenv returned; afterwards tmp only tells
  // whether the variable was set.
  const std::string savedTmp = tmp ? tmp : "";
  // A file named here would take precedence over the per-run name.
  unsetenv("VORLIX_ENGINE_ERRORS");
  setenv("TMPDIR", folder.c_str(), 1);
  // Asked while TMPDIR still points to the test folder, as the name is built from it.
  const std::string hostReads = plat::engineErrorFile();
  EXPECT_EQ(api().VX_LoadObject(api().VX_AllocObject(), s("missing-per-run.3df")), 0);
  if (tmp) setenv("TMPDIR", savedTmp.c_str(), 1);
  else unsetenv("TMPDIR");
  EXPECT_EQ(hostReads, folder + "/vx-" + std::to_string(getpid()) + ".err");
  EXPECT_NE(readText(hostReads).find("missing-per-run.3df"), std::string::npos);
  EXPECT_EQ(readText(folder + "/vx.err"), "another run's error\n");
}

// Detected by content: a model under the skeleton's extension still loads.
TEST_F(Startup, FormatIsFoundByContentNotExtension) {
  putFile("boader.ase", vx::formats::writeModel(boxModel("asemat")));
  int id = api().VX_AllocObject();
  EXPECT_EQ(api().VX_LoadObject(id, s("boader.ase")), 1);
}

}  // namespace
