// A game controller driven in-process: a host service table, host record, engine and front
// end made of small fakes that record what the controller asked of them, and a GAME object
// whose fields each test sets as its case needs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <stdexcept>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"

namespace gametest {

// What the fakes answer and what they were asked, reset by every fixture.
struct World {
  std::vector<std::string> calls;          // "name arg arg ..." in call order
  std::set<int> keysDown;                  // virtual keys held (vKey)
  // A pair that is not in the map reads as 0, so a test enters only the controls it holds down.
  std::map<std::pair<int, int>, int> pad;  // (player, control) -> value; controls below
  int random2 = 0;                         // what vRandom2 answers
  int random = 0;                          // what vRandom answers
  // Ids count up from 100 in load order, so the sound at index i of soundsLoaded has id 100 + i as
  // long as a test leaves both alone.
  int nextSound = 100;                     // the next id vLoadSFX answers
  std::vector<std::string> soundsLoaded;   // vLoadSFX names in order
  std::set<int> playing;                   // ids VQ_IsSoundPlaying calls playing
  int nextWave = 1;                        // SQ_NextWave's answer
  float score = 0.0f;                      // SQ_SCORE_GetScore's answer
  int menuFinished = 0, pauseFinished = 0, selectFinished = 0, trickListFinished = 0;
  // A key without an entry answers an empty text. The map is not split by file: fakeInitVALFile
  // records the name it is given but does not change these values.
  std::map<std::string, std::string> values;  // the current value file's texts
  std::vector<std::string> procNames;         // vGetProcAddr names in order
  std::vector<std::string> dllNames;          // vLoadDLL names in order
  int sfxVolume = 70;
  int frameCountAtInfo = 0;
};
// The fakes are plain functions behind function pointers and have no object of their own, so they
// reach the running test's World through this pointer. SetUp sets it and TearDown clears it; a
// fake that uses it must run between the two.
inline World* W = nullptr;

enum PadControl { PAD_LEFT, PAD_RIGHT, PAD_UP, PAD_DOWN, PAD_FIRE0, PAD_FIRE1, PAD_FIRE3 };

// Arguments are parted by single spaces with no quoting: joined("vPlaySFX", {"100", "0"}) gives
// "vPlaySFX 100 0". An argument that holds spaces itself cannot be told from several.
inline std::string joined(const char* name, std::initializer_list<std::string> args) {
  std::string s = name;
  for (const std::string& a : args) s += " " + a;
  return s;
}
inline void record(const char* name, std::initializer_list<std::string> args = {}) {
  W->calls.push_back(joined(name, args));
}
inline std::string str(int v) { return std::to_string(v); }
// The %g form keeps six significant digits and drops trailing zeros, so 0.8f is recorded as "0.8"
// and 6.0f as "6". Expected texts must be written the same way.
inline std::string str(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}
// A null pointer becomes a visible text, since building a std::string from null is undefined.
inline std::string str(const char* s) { return s ? s : "(null)"; }

// --- host services ---
inline int fakeKey(int vk) { return W->keysDown.count(vk) ? 0x8000 : 0; }
// Looks up with find rather than the index operator, so asking for a control never adds an entry
// to the map.
inline int padValue(int player, int control) {
  auto it = W->pad.find({player, control});
  return it == W->pad.end() ? 0 : it->second;
}
inline int fakeJoyLeft(int p) { return padValue(p, PAD_LEFT); }
inline int fakeJoyRight(int p) { return padValue(p, PAD_RIGHT); }
inline int fakeJoyUp(int p) { return padValue(p, PAD_UP); }
inline int fakeJoyDown(int p) { return padValue(p, PAD_DOWN); }
// Unlike the four direction fakes this one records the question. Buttons 0 and 1 have their own
// controls; any other number reads PAD_FIRE3.
inline int fakeJoyFire(int p, int b) {
  record("vJoyFire", {str(p), str(b)});
  return padValue(p, b == 0 ? PAD_FIRE0 : b == 1 ? PAD_FIRE1 : PAD_FIRE3);
}
// The range argument is ignored, so a test must set an answer that lies within what the caller
// expects.
inline int fakeRandom(int) { return W->random; }
inline int fakeRandom2(int, int) { return W->random2; }
inline int fakeLoadSFX(const char* name) {
  W->soundsLoaded.push_back(name);
  record("vLoadSFX", {name});
  return W->nextSound++;
}
// Only the id and the loop flag are recorded; the other arguments are dropped, so no test can
// check them from the text.
inline void fakePlaySFX(int id, int, float, float, float, int loop) {
  record("vPlaySFX", {str(id), str(loop)});
}
inline void fakeStopSFX(int id) { record("vStopSFX", {str(id)}); }
inline void fakeKillSFX(int id) { record("vKillSFX", {str(id)}); }
inline void* fakeGetInfo(int target, int a, int, int);
inline void fakeClearScreen() { record("vClearScreen"); }
// The text is formatted before it is recorded, so tests compare the finished message. Anything
// past 511 characters is cut.
inline void fakeDOUT(const char* format, ...) {
  char b[512];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(b, sizeof b, format, ap);
  va_end(ap);
  record("vDOUT", {b});
}
// Throws instead of returning, so the controller does not run on after a reported failure.
// GoogleTest by default catches an exception that leaves a test and counts it as a failure of that
// test alone.
inline void fakeFAIL() { throw std::runtime_error("vFAIL"); }
inline void* fakeSpawn(int type, float, float, float, void*) {
  record("vSpawnObject", {str(type)});
  return nullptr;
}
inline void fakeLoadingScreen(const char* b) { record("vLoadingScreen", {str(b)}); }
inline void fakeRunMenu() { record("vRunMenu"); }
inline int fakeFileExists(const char*, ...) { return 0; }
inline int fakeLoad3D(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  char b[256];
  std::vsnprintf(b, sizeof b, format, ap);
  va_end(ap);
  record("vLoad3D", {b});
  return 7;
}
inline void fakeInitVALFile(const char* name) { record("vInitVALFile", {name}); }
// The answer lies in one static buffer that the next call overwrites, so a caller that needs two
// texts must copy the first. A text longer than 255 characters is cut.
inline char* fakeGetStrValue(const char* key) {
  static char buffer[256];
  auto it = W->values.find(key);
  std::snprintf(buffer, sizeof buffer, "%s", it == W->values.end() ? "" : it->second.c_str());
  return buffer;
}
inline double fakeGetFloatValue(const char*) { return 0.0; }
inline int fakeGetIntValue(const char*) { return 0; }
// Memory comes zeroed from calloc and must go back through free, which fakeFreeMem and the
// fixture's TearDown both use.
inline void* fakeGetMem(int size) { return std::calloc(1, static_cast<size_t>(size)); }
inline void fakeFreeMem(void* p) { std::free(p); }
// Rounds down rather than toward zero: -0.5 gives -1, where a plain cast would give 0.
inline int fakeF2I(float f) { return static_cast<int>(std::floor(f)); }
inline void* fakeGetObj(int, int) { return nullptr; }
inline void fakePushCameraState() {}
inline void fakePopCameraState() {}

// --- engine and front end ---
inline int fakeIsSoundPlaying(int id) { return W->playing.count(id) ? 1 : 0; }
inline void fakeWaveSetTime(int column, float t) { record("VX_WaveSetTime", {str(column), str(t)}); }
inline void fakeWaveAnimate(int id) { record("VX_WaveAnimate", {str(id)}); }
inline void fakePushBkg() { record("VX_PushBkg"); }
inline void fakeSetFOV(float) {}
inline void fakeSetCameraZoom(float, float) {}
inline void fakeSetFarPlaneEx(float, float, float) {}
inline void fakeSetAmbientLight(float) {}
inline void fakeLoadMatProperties(const char* f) { record("VX_LoadMatProperties", {f}); }
inline void fakeLoadBkg(int slot, const char* f) { record("VX_LoadBkg", {str(slot), f}); }
inline void fakeLoadAnimation(int, const char*, const char*, int, int) {}
inline int fakeGetMatNum(const char*) { return 3; }
inline void fakeAnimate(int object, int frame) { record("VX_Animate", {str(object), str(frame)}); }

inline void fakePauseInit() { record("SQ_PAUSE_Init"); }
inline void fakePauseMain() {}
inline int fakePauseFinished() { return W->pauseFinished; }
inline void fakeGameMessage(const char* t) { record("SQ_STATUS_GameMessage", {str(t)}); }
inline int fakeNextWave() {
  record("SQ_NextWave");
  return W->nextWave;
}
inline void fakeSetProne(int p) { record("SQ_SetProne", {str(p)}); }
inline void fakeSetDropKnee(int p) { record("SQ_SetDropKnee", {str(p)}); }
inline void fakeScoreTrick(int p, int trick, float q) {
  record("SQ_SCORE_ScoreTrick", {str(p), str(trick), str(q)});
}
inline float fakeGetScore(int) { return W->score; }
inline void fakeSetInputs(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j,
                          int k, int l) {
  record("SQ_SetInputs", {str(a), str(b), str(c), str(d), str(e), str(f), str(g), str(h), str(i),
                          str(j), str(k), str(l)});
}
inline void fakeMenuInit() { record("SQ_MENU_Init"); }
inline void fakeMenuMain() {}
inline int fakeMenuFinished() { return W->menuFinished; }
inline void fakeGetMenuPoints(int* l, int* t, int* r, int* b) { *l = *t = *r = *b = 0; }
inline void fakeCWDone() { record("CW_Done"); }
inline void fakeTrickListInit() { record("SQ_TRICKLIST_Init"); }
inline void fakeTrickListMain() {}
inline int fakeTrickListFinished() { return W->trickListFinished; }
inline void fakeSelectMain() {}
inline int fakeSelectFinished() { return W->selectFinished; }
// Shared by several front end entries that take no arguments. It records nothing, so calls to them
// cannot be seen in the list.
inline void fakeNoArgs() {}
inline int fakeSelectInt(int) { return 2; }
inline int fakeSelectDifficulty() { return 2; }
inline void fakeSetVolume(int v) { record("Menuhost_SetVolume", {str(v)}); }

// An object of another plug-in that records the messages it gets and the mailbox then.
class RecordingObject : public OBJBASE {
 public:
  void Init(float, float, float, void*) override {}
  // Copies the mailbox into the text at the moment of the message, because later calls may
  // overwrite it. In "object 29 0 12 40 9 -3 3 0.8 6" the message is 29 with argument 0, then come
  // the five results and the two values.
  void* SendInfo(int msg, int a, int, int) override {
    const _globals& g = *HostGlobals;
    record("object", {str(msg), str(a), str(g.InfoResult), str(g.InfoResult2), str(g.InfoResult3),
                      str(g.InfoResult4), str(g.InfoResult5), str(g.InfoValue), str(g.InfoValue2)});
    return nullptr;
  }
};

// The declaration above is inline, which makes this definition inline too, so the header can be
// included by several test sources. Queries other than the volume and the screen size are recorded
// but leave the mailbox as it was.
void* fakeGetInfo(int target, int a, int, int) {
  record("vGetInfo", {str(target), str(a)});
  if (target == INFO_SYSTEM && a == SYS_SFXVOLUME) HostGlobals->InfoResult = W->sfxVolume;
  if (target == INFO_SYSTEM && a == SYS_SCREEN)
    HostGlobals->InfoResult = 640, HostGlobals->InfoResult2 = 480;
  return nullptr;
}

}  // namespace gametest

#include "tests/game/ride_fakes.h"

namespace gametest {

// GoogleTest builds a new fixture object for each test, so the members below start afresh. The
// controller's file-level variables survive from test to test, which is why SetUp puts them back
// by hand.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    W = &world;
    calls.vKey = fakeKey;
    calls.vJoyLeft = fakeJoyLeft;
    calls.vJoyRight = fakeJoyRight;
    calls.vJoyUp = fakeJoyUp;
    calls.vJoyDown = fakeJoyDown;
    calls.vJoyFire = fakeJoyFire;
    calls.vRandom = fakeRandom;
    calls.vRandom2 = fakeRandom2;
    calls.vLoadSFX = fakeLoadSFX;
    calls.vPlaySFX = fakePlaySFX;
    calls.vStopSFX = fakeStopSFX;
    calls.vKillSFX = fakeKillSFX;
    calls.vGetInfo = fakeGetInfo;
    calls.vClearScreen = fakeClearScreen;
    calls.vDOUT = fakeDOUT;
    calls.vFAIL = fakeFAIL;
    calls.vSpawnObject = fakeSpawn;
    calls.vLoadingScreen = fakeLoadingScreen;
    calls.vRunMenu = fakeRunMenu;
    calls.vFileExists = fakeFileExists;
    calls.vLoad3D = fakeLoad3D;
    calls.vInitVALFile = fakeInitVALFile;
    calls.vGetStrValue = fakeGetStrValue;
    calls.vGetFloatValue = fakeGetFloatValue;
    calls.vGetIntValue = fakeGetIntValue;
    calls.vGetMem = fakeGetMem;
    calls.vFreeMem = fakeFreeMem;
    calls.vF2I = fakeF2I;
    calls.vGetObj = fakeGetObj;
    calls.vPushCameraState = fakePushCameraState;
    calls.vPopCameraState = fakePopCameraState;
    record_.TraceSaved = &traceSaved;
    record_.TraceDepth = &traceDepth;
    record_.TraceLabels = traceLabels;
    // The controller sees the fixture's own table and record through these pointers, so a test may
    // still change an entry of calls or a field of record_ after SetUp and have it take effect.
    HostCalls = &calls;
    HostGlobals = &record_;
    CurrentSong = -1;
    FxSlot = 0;
    VoiceClipsLoaded = false;
    LastHighlightY = 0;
    VersusDamage[0] = VersusDamage[1] = 0;
    VersusHandicap = 0;

    memory.reset(static_cast<GAME*>(std::calloc(1, sizeof(GAME))));
    // The object is constructed in place on calloc's storage, so it must be released with free and
    // never with delete. The owning pointer is memory; game is only a view of the same address.
    game = new (memory.get()) GAME();
    bindFakes(*game);
    ridefakes::R = &ride;
    // Runs after the general fakes are bound, so for an entry that both set, the ride fake is the
    // one that stays.
    ridefakes::bindRideFakes(calls, *game);
    BeachLoaded = false;
    ReplayResetPending = 1;
    RecordFullNoted = false;
  }
  void TearDown() override {
    // The controller counts its open trace labels through the pointer given in SetUp. A path that
    // returns without taking its label off leaves the count above zero and fails here, whichever
    // test took it.
    EXPECT_EQ(traceDepth, 0) << "a method left its trace label on the stack";
    // Freeing null does nothing. A test that frees the buffer itself must set the field to null,
    // or it would be freed twice.
    std::free(game->ReplayBuffer);  // Init's buffer, from fakeGetMem
    W = nullptr;
  }

  // Static and separate from SetUp so that a test can bind again after Init, which overwrites the
  // library pointers with whatever vGetProcAddr answered. Entries not named here are left as they
  // are.
  static void bindFakes(GAME& g) {
    g.Vx.VQ_IsSoundPlaying = fakeIsSoundPlaying;
    g.Vx.VX_WaveSetTime = fakeWaveSetTime;
    g.Vx.VX_WaveAnimate = fakeWaveAnimate;
    g.Vx.VX_PushBkg = fakePushBkg;
    g.Vx.VX_SetFOV = fakeSetFOV;
    g.Vx.VX_SetCameraZoom = fakeSetCameraZoom;
    g.Vx.VX_SetFarPlaneEx = fakeSetFarPlaneEx;
    g.Vx.VX_SetAmbientLight = fakeSetAmbientLight;
    g.Vx.VX_LoadMatProperties = fakeLoadMatProperties;
    g.Vx.VX_LoadBkg = fakeLoadBkg;
    g.Vx.VX_LoadAnimation = fakeLoadAnimation;
    g.Vx.VX_GetMatNum = fakeGetMatNum;
    g.Vx.VX_Animate = fakeAnimate;
    g.Menu.SQ_PAUSE_Init = fakePauseInit;
    g.Menu.SQ_PAUSE_Main = fakePauseMain;
    g.Menu.SQ_PAUSE_Finished = fakePauseFinished;
    g.Menu.SQ_STATUS_GameMessage = fakeGameMessage;
    g.Menu.SQ_NextWave = fakeNextWave;
    g.Menu.SQ_SetProne = fakeSetProne;
    g.Menu.SQ_SetDropKnee = fakeSetDropKnee;
    g.Menu.SQ_SCORE_ScoreTrick = fakeScoreTrick;
    g.Menu.SQ_SCORE_GetScore = fakeGetScore;
    g.Menu.SQ_SetInputs = fakeSetInputs;
    g.Menu.SQ_MENU_Init = fakeMenuInit;
    g.Menu.SQ_MENU_Main = fakeMenuMain;
    g.Menu.SQ_MENU_Finished = fakeMenuFinished;
    g.Menu.Menuhost_GetMenuPoints = fakeGetMenuPoints;
    g.Menu.CW_Done = fakeCWDone;
    g.Menu.SQ_TRICKLIST_Init = fakeTrickListInit;
    g.Menu.SQ_TRICKLIST_Main = fakeTrickListMain;
    g.Menu.SQ_TRICKLIST_Finished = fakeTrickListFinished;
    g.Menu.SQ_SELECT_Main = fakeSelectMain;
    g.Menu.SQ_SELECT_Finished = fakeSelectFinished;
    g.Menu.SQ_SELECT_LoadGraphics = fakeNoArgs;
    g.Menu.SQ_SELECT_InitShack = fakeNoArgs;
    g.Menu.SQ_SELECT_Destroy = fakeNoArgs;
    g.Menu.SQ_SCORE_Init = fakeNoArgs;
    g.Menu.SQ_STATUS_Init = fakeNoArgs;
    g.Menu.SQ_SELECT_GetDifficulty = fakeSelectDifficulty;
    g.Menu.SQ_SELECT_GetCharacter = fakeSelectInt;
    g.Menu.SQ_SELECT_GetBoard = fakeSelectInt;
    g.Menu.SQ_SELECT_GetBeach = fakeSelectDifficulty;
    g.Menu.Menuhost_SetVolume = fakeSetVolume;
  }

  // The calls recorded since the last look whose text starts with `prefix`.
  std::vector<std::string> callsTo(const std::string& prefix) const {
    std::vector<std::string> out;
    // A match must start at the first character, but it is a plain prefix: "vLoad" finds vLoadSFX,
    // vLoad3D and vLoadingScreen alike. Looking does not empty the list; a test that wants a new
    // start clears world.calls.
    for (const std::string& c : world.calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  struct FreeDeleter {
    // Gives the storage back without running GAME's destructor.
    void operator()(GAME* p) const { std::free(p); }
  };

  World world;
  ridefakes::RideWorld ride;
  _calls calls{};
  _globals record_{};
  int32_t traceSaved = 0, traceDepth = 0;
  const char* traceLabels[kTraceLabels] = {};
  std::unique_ptr<GAME, FreeDeleter> memory;
  GAME* game = nullptr;
};

}  // namespace gametest
