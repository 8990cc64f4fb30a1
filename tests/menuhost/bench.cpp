// The front-end bench: the libraries and the headless engine in one test process.
#include "tests/menuhost/bench.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "enginebind/vxunit.h"
#include "engine/formats/font.h"
#include "engine/formats/image.h"
#include "platform/plat/files.h"
#include "platform/plat/library.h"

namespace bench {

// Builds a scratch folder with fixture data, starts the engine headless in it and loads both
// front-end libraries into the test process. start() does this once and keeps the result for later
// callers. Tests then put data files in place through provide() and remove(), the engine's file
// callback finds them in the data folder, and a draw made between beginFrame() and endFrame() can
// be read back from the engine's frame record. The name lists let a test check the exports one by
// one.
const std::vector<std::string> kMenuhostNames = {
    "Menuhost_Init", "Menuhost_SetVolume", "Menuhost_GetMenuPoints", "Menuhost_ResetScores",
    "Menuhost_LoadGameData", "Menuhost_SaveGameData", "SQ_STATUS_Init", "SQ_STATUS_Draw",
    "SQ_STATUS_CatchWaveDraw", "SQ_STATUS_CatchWaveShowRanking", "SQ_STATUS_Main",
    "SQ_STATUS_GameMessage", "SQ_STATUS_TimerMessage", "SQ_STATUS_ClearTrickMessages",
    "SQ_STATUS_SetGameMode", "SQ_SELECT_Destroy", "SQ_SELECT_InitShack",
    "SQ_SELECT_LoadGraphics", "SQ_SELECT_Main", "SQ_SELECT_Draw", "SQ_SetInputs",
    "SQ_SELECT_Finished", "SQ_PAUSE_Init", "SQ_PAUSE_Main", "SQ_PAUSE_Draw",
    "SQ_PAUSE_Finished", "SQ_MENU_Init", "SQ_MENU_Main", "SQ_MENU_Draw", "SQ_MENU_Finished",
    "SQ_SCORE_Init", "SQ_SCORE_GetScore", "SQ_SCORE_GetTournamentScore",
    "SQ_SCORE_ScoreTrick", "SQ_CONTEST_DropIn", "SQ_TRICKLIST_Init", "SQ_TRICKLIST_Main",
    "SQ_TRICKLIST_Draw", "SQ_TRICKLIST_Finished", "SQ_SELECT_GetDifficulty",
    "SQ_SELECT_GetCharacter", "SQ_SELECT_GetBoard", "SQ_SELECT_GetBeach",
    "SQ_TOURNAMENT_Finished", "SQ_TOURNAMENT_BeforeHeat", "SQ_TOURNAMENT_AfterHeat",
    "SQ_TOURNAMENT_DrawHeatResults", "SQ_TOURNAMENT_DrawTournamentResults",
    "SQ_TOURNAMENT_DrawHeatInit", "SQ_TOURNAMENT_DrawTournamentInit", "SQ_TOURNAMENT_Main",
    "CW_Init", "CW_Logic", "CW_Draw", "CW_Done", "SQ_FINISH_Init", "SQ_FINISH_Main",
    "SQ_FINISH_Draw", "SQ_FINISH_Finished", "SQ_PLAYER_GetStrength", "SQ_PLAYER_GetFear",
    "SQ_PLAYER_GetEndurance", "SQ_PLAYER_GetBalance", "SQ_PLAYER_GetSpeed",
    "SQ_PLAYER_GetFlexibility", "SQ_BOARD_GetSpeed", "SQ_BOARD_GetHandling",
    "SQ_BOARD_GetDurability", "SQ_WipeOut", "SQ_NextWave", "SQ_NextBeach", "SQ_SetDropKnee",
    "SQ_SetProne", "SQ_PushScores", "SQ_PopScores",
    // not bound by the game
    "SQ_OPTIONS_Init", "SQ_OPTIONS_Draw", "CW_TheyDroppenIn"};

const std::vector<std::string> kTallyreelNames = {
    "RHS_InitHighScores", "RHS_InitReplay",  "RHS_HighScoresLogic",
    "RHS_HighScoresDraw", "RHS_ReplayLogic", "RHS_ReplayDraw"};

namespace {

// Kept at file scope because the engine takes a plain function pointer with no context. start()
// must set it before a file is written or looked up.
std::string dataFolder;

// The host's part: the path of a data file, or nothing when the bench has no such file. A
// leading '?' marks the engine's probe, answered the same way here.
void fileCallback(char* name, char* result) {
  // An empty result means "not found", so a miss needs no further step; a hit is cut to 260 bytes
  // including the end mark.
  result[0] = '\0';
  if (name[0] == '?') ++name;
  auto path = plat::resolveCI(name, dataFolder);
  if (path) std::snprintf(result, 260, "%s", path->c_str());
}

// Opening this way empties an existing file first, so providing a name again replaces its
// contents; binary mode keeps line ends as given.
void writeFile(const std::string& path, const void* bytes, size_t size) {
  std::ofstream(path, std::ios::binary)
      .write(static_cast<const char*>(bytes), std::streamsize(size));
}

// A font whose printable characters are all 10 units wide, and its white atlas.
void writeFont(const std::string& name) {
  vx::formats::FontMetrics metrics;
  metrics.atlas = name + ".png";
  metrics.unit = 1;
  metrics.height = 24;
  for (int code = 32; code < 127; ++code) {
    vx::formats::Glyph& g = metrics.glyphs[code];
    g.present = true;
    g.w = g.h = 8;
    // Text widths in the tests follow from this: "Quit" is 4 x 10 = 40 units at scale 1 and 80 at
    // scale 2.
    g.advance = 10;
  }
  std::string fnt = vx::formats::writeFontMetrics(metrics);
  writeFile(dataFolder + "/" + name + ".fnt", fnt.data(), fnt.size());
  // Four bytes a pixel, all 255, give opaque white, so glyphs take on exactly the colour the text
  // is drawn with.
  vx::formats::Image atlas{8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)};
  std::vector<uint8_t> png = vx::formats::encodePng(atlas);
  // Written under the name stored in metrics.atlas, which is how the metrics refer to their image.
  writeFile(dataFolder + "/" + metrics.atlas, png.data(), png.size());
}

[[noreturn]] void engineMissing() {
  std::fprintf(stderr, "bench: the engine library was not found\n");
  std::abort();
}

// Ends the process when the library is not found or does not open, so callers get a usable handle
// and need no check.
void* loadByGameName(const char* gameName) {
  std::string path = plat::findLibrary(gameName);
  void* lib = path.empty() ? nullptr : plat::libOpen(path);
  if (!lib) {
    std::fprintf(stderr, "bench: cannot load %s: %s\n", gameName, plat::libError().c_str());
    std::abort();
  }
  return lib;
}

}  // namespace

void Bench::provide(const std::string& name, const std::string& bytes) const {
  writeFile(dataFolder + "/" + name, bytes.data(), bytes.size());
}

void Bench::remove(const std::string& name) const {
  // With an error code the call does not throw, and a missing file is no error, so tests may
  // remove a name without knowing whether it exists.
  std::error_code ec;
  std::filesystem::remove(dataFolder + "/" + name, ec);
}

void* Bench::symbol(void* library, const std::string& name) const {
  return plat::libSymbol(library, name.c_str());
}

void Bench::beginFrame() const { VX_ClearObjects(); }

const VxFrameRecord& Bench::endFrame() const {
  // The drawing has to run before the record is fetched, since it turns the queued objects into
  // recorded items.
  VX_DrawObjects();
  // The accessor is looked up by name in the engine library already bound; the reference returned
  // is to the engine's own record, not to a copy.
  auto record = reinterpret_cast<const VxFrameRecord* (*)()>(
      plat::libSymbol(vxStaticHandle(), "VXTEST_FrameRecord"));
  return *record();
}

Bench& start() {
  // A pointer that is never deleted, so the bench stays valid for tests and handlers that run late
  // in the process.
  static Bench* bench = nullptr;
  if (bench) return *bench;
  bench = new Bench;
  // The environment has to be set before the engine is bound and started further down.
  setenv("VORLIX_PLATFORM", "headless", 1);
  const char* gameDir = std::getenv("VORLIX_GAME_DIR");
  if (!gameDir) {
    std::fprintf(stderr, "bench: VORLIX_GAME_DIR is not set\n");
    std::abort();
  }
  std::string tmpl = (std::filesystem::temp_directory_path() / "vorlix-bench-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, which is why it is given the string's own
  // writable buffer.
  bench->folder = ::mkdtemp(tmpl.data());
  // The exit handler cannot capture, so it needs a static copy. Being built before atexit is
  // called, the string is destroyed only after the handler has run.
  static std::string folder = bench->folder;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  dataFolder = bench->folder + "/data";
  std::filesystem::create_directories(dataFolder);
  setenv("VORLIX_ENGINE_ERRORS", (bench->folder + "/vx.err").c_str(), 1);
  for (const char* lib : {"vx.so", "menuhost.so", "tallyreel.so"})
    std::filesystem::create_symlink(std::string(gameDir) + "/" + lib, bench->folder + "/" + lib);
  // Comes after the links are made, so that the libraries can be found by bare name from the
  // working directory.
  std::filesystem::current_path(bench->folder);
  // The bench stands where the host would: it binds the engine and starts it headless.
  vxBindStatic(engineMissing);
  // Set before the fonts are created, because their files lie in the data folder that only this
  // callback knows.
  VX_SetFileCallback(fileCallback);
  if (!VX_InitGL(nullptr, 640, 480)) std::abort();
  const char* fonts[] = {"basefontc", "basefontd", "basefont", "basefontb"};
  for (int i = 0; i < 4; ++i) {
    writeFont(fonts[i]);
    // Numbers 4 to 7 must match kShadow, kTitle, kText and kSymbols in that order; each font's
    // files are written before the engine is asked for it.
    VX_CreateFont(4 + i, fonts[i]);
  }
  bench->menuhost = loadByGameName("MENUHOST.DLL");
  bench->tallyreel = loadByGameName("TALLYREEL.DLL");
  return *bench;
}

// The pointers lead into the record itself, so they are good only as long as the record is.
std::vector<const VxRecordItem*> textsInFont(const VxFrameRecord& record, int font) {
  std::vector<const VxRecordItem*> out;
  for (int i = 0; i < record.itemCount; ++i)
    if (record.items[i].kind == VXR_TEXT && record.items[i].id == font)
      out.push_back(&record.items[i]);
  return out;
}

}  // namespace bench
