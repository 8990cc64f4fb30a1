// The rider bench's fake host, game controller and engine.
#include "tests/rider/bench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sstream>

#include "platform/plat/library.h"

// Runs a rider library outside the game by giving it fake host services, a fake game controller
// and a fake wave engine. The constructor opens the library, fills the call table and the host
// record, and starts the library on them. Calls from the rider land in plain functions, which find
// the live bench through this pointer, log what they were asked and answer from its settings.
// Tests then send messages, run frames and read the logs. As there is one pointer, one bench at a
// time can be served.
Bench* Bench::current = nullptr;

namespace {

// The services are C-style function pointers with no room for a context, so they reach the bench
// this way. It may be used only while a bench exists.
Bench& B() { return *Bench::current; }

// A collision-zone pool owner as the item pool class lays it out: the owner byte follows
// the object base. It never reports a hit.
class FakePool : public OBJBASE {
 public:
  void Init(float, float, float, void*) override {}
  void* SendInfo(int message, int, int, int) override;
  uint8_t Owner = 1;
  // The constructor of the bench points this at its record, which the pool uses as its mailbox.
  static inline _globals* HostGlobalsForPool = nullptr;
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The rider reads the owner byte at a fixed place behind the base, so padding or a new field
// before it must stop the build.
static_assert(offsetof(FakePool, Owner) == sizeof(OBJBASE));
#pragma GCC diagnostic pop
FakePool thePool;

// Message 2 asks whether the point in the mailbox lies in a zone.
void* FakePool::SendInfo(int message, int, int, int) {
  _globals& g = *HostGlobalsForPool;
  if (message != 2) return nullptr;
  B().zoneQueries.push_back({g.InfoValue, g.InfoValue2, g.InfoValue3});
  // The reply goes back through the mailbox, not through the return value, and the bench's zoneHit
  // decides it.
  g.InfoResult = B().zoneHit(g.InfoValue, g.InfoValue2, g.InfoValue3);
  return nullptr;
}

// --- host services ---
int fRandom(int n) {
  B().randomRanges.push_back(n);
  // Passes the answer on without the clamp, for tests that need a value outside the range.
  if (B().randomUnbounded) return B().randomAnswer;
  // The answer is held within 0 to n - 1: with an answer of 5, a range of 3 gives 2, and a range
  // of 0 gives 0.
  return n < 1 ? 0 : (B().randomAnswer < n ? B().randomAnswer : n - 1); }
int fRandom2(int row, int n) {
  B().random2Calls.push_back({row, n});
  return n < 1 ? 0 : (B().randomAnswer < n ? B().randomAnswer : n - 1);
}
void* fGetObj(int kind, int index) {
  if (kind == KIND_WEAPON && index == 0 && B().poolPresent) {
    // The pool is a static object that does not go through a start, so its type is set here at
    // lookup.
    thePool.TypeId = TYPE_DEATHPOOL;
    return &thePool;
  }
  return nullptr;
}
// Rounds down where a plain cast would go towards zero: -0.5 gives -1.
int fF2I(float f) { return int(std::floor(f)); }
float fAbsf(float f) { return std::fabs(f); }
void* fSpawn(int type, float x, float y, float z, void*) {
  // The two mailbox fields are copied now because later calls may overwrite them.
  B().spawns.push_back({type, x, y, z, B().record.InfoValue, B().record.InfoPtr});
  return nullptr;
}
void fMatriceClear() { B().matrixOps.push_back("clear"); }
char sprintfBuffer[256];
// One buffer serves every call, so a result holds until the next call. Text is cut at 255
// characters.
char* fSprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(sprintfBuffer, sizeof sprintfBuffer, format, args);
  va_end(args);
  return sprintfBuffer;
}
// The labels on the call-trace stack, outermost first, joined by "/".
std::string traceStack() {
  Bench& b = B();
  std::string stack;
  // The limit keeps the loop inside the label table even if the depth counter runs higher.
  for (int i = 0; i < *b.record.TraceDepth && i < kTraceLabels; ++i)
    stack += std::string(i ? "/" : "") + b.record.TraceLabels[i];
  return stack;
}
void* fGetMem(int size) { return std::malloc(size_t(size)); }
void fFreeMem(void* p) { std::free(p); }
int fLoad3D(const char* format, ...) {
  char name[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(name, sizeof name, format, args);
  va_end(args);
  Bench& b = B();
  b.models.push_back(name);
  // Pushed together with the name, so that the same index in both lists tells which label a model
  // was loaded under.
  b.modelLabels.push_back(traceStack());
  // Shared by name, as the host's registry does: the same name answers the same id.
  std::hash<std::string> h;
  // Ids lie between 100 and 1099, clear of the small fixed numbers the other fakes return.
  return 100 + int(h(name) % 1000);
}
double fCos(double x) { return std::cos(x); }
void fDOUT(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  B().debugLines.push_back(line);
}
int sfxCount = 0;
int fLoadSFX(const char*) {
  B().soundLabels.push_back(traceStack());
  // The counter is not reset for a new bench, so sound ids depend on what ran before. Compare them
  // with each other, not with fixed numbers.
  return ++sfxCount;
}
void fPlaySFX(int sound, int, float, float, float, int) { B().soundsPlayed.push_back(sound); }
void fKill(void* o) { B().killed.push_back(o); }
// The result is a cosine and not an angle: 1 for equal headings, 0 at right angles and -1 for
// opposite ones. Full turns need no special care.
double fAngleDif(float a, float b) { return std::cos(double(a) - double(b)); }
// A missing key gives 0, and fractions are cut off, so 2.9 reads as 2.
int fGetInt(const char* key) {
  auto it = B().values.find(key);
  return it == B().values.end() ? 0 : int(it->second);
}
double fGetFloat(const char* key) {
  auto it = B().values.find(key);
  return it == B().values.end() ? 0.0 : it->second;
}
int fASLoad(const char*) { return 3; }
int fASGetAnim(int, const char*) { return 1; }
void fASSetAnim(int, int) {}
int fASAnimate(int, int) { return 7; }
void fFail() { ++B().fails; }

// --- the game controller ---
void* fGetInfo(int target, int a, int b, int) {
  Bench& bench = B();
  _globals& g = bench.record;
  // Controls are asked for under the current frame number, so a test can script its keys by frame.
  standin::answerRiderInfo(
      g, {bench.detail, bench.waveSeconds, bench.direction, bench.difficulty, bench.playMode},
      target, a, b, [&](int) { return bench.controls(g.FrameCount); });
  // GMSG_EVENT is booked below with its variant.
  if (target == INFO_GAME && (a == GMSG_RESET || a == GMSG_WIPEOUT || a == GMSG_PRONE))
    bench.gameMessages.push_back(a);
  return nullptr;
}
// GMSG_EVENT carries the variant in the third argument.
void* fGetInfoWithEvents(int target, int a, int b, int c) {
  if (target == INFO_GAME && a == GMSG_EVENT)
    B().events.push_back({b, c, B().record.InfoValue, B().record.FrameCount});
  return fGetInfo(target, a, b, c);
}

// --- the engine ---
unsigned fLoadDLL(const char*) {
  ++B().loadDllCalls;
  // The handle is a mere token: fGetProcAddr ignores it and looks up by name.
  return 77;
}
// A function of x, when the test has set one, takes precedence over the constant time.
float eTime(int, float x, float) { return B().wave.timeAt ? B().wave.timeAt(x) : B().wave.time; }
int eCollide(int, float x, float z, float* wx, float* wy, float* wz) {
  // The depth is logged as the rider gave it, before the wave works out the contact point.
  B().collideZ.push_back(z);
  B().wave.collide(x, z, *wx, *wy, *wz);
  return 1;
}
float ePitch(int, float x, float z) {
  return B().wave.pitchAt ? B().wave.pitchAt(x, z) : B().wave.pitch;
}
int ePost(int, float x, float z, float* h) {
  *h = B().wave.heightUnder(x, z);
  return 1;
}
int eNodeNum(int mesh, const char*) {
  B().meshCalls.push_back(mesh);
  return 1;
}
void eLoadAnimation(int mesh, const char* file, const char* vat, int, int) {
  B().animations.push_back({mesh, file, vat});
}
void eAnimateCustom(int mesh, int frame, float fraction) {
  B().meshCalls.push_back(mesh);
  // Both ways of animating share one list, and the flag tells them apart. The plain call is booked
  // with a fraction of 0.
  B().animated.push_back({mesh, frame, fraction, true});
}
void eAnimate(int mesh, int frame) {
  B().meshCalls.push_back(mesh);
  B().animated.push_back({mesh, frame, 0.0f, false});
}
float lightRed = 1.0f;
bool mirrored = false;
int eAddObject(int mesh, float x, float y, float z, float, float, float, float scale) {
  B().meshCalls.push_back(mesh);
  // Light and mirroring are engine state, not arguments, so the values in force at this moment are
  // stored with the object. A rider that sets them after placing shows up in the log.
  B().placed.push_back({mesh, x, y, z, scale, lightRed, mirrored});
  return 1;
}
void eSetLight(float r, float, float) { lightRed = r; }
// State 25 is the one that is followed; others are ignored.
void eEnable(int state) { if (state == 25) mirrored = true; }
void eDisable(int state) { if (state == 25) mirrored = false; }
void eRotate(float angle, float ax, float ay, float) {
  char op[64];
  // The first axis that is not zero names the turn. An angle of 1.5708 about y is logged as "rot y
  // 1.571"; three decimals keep comparison as text practical.
  std::snprintf(op, sizeof op, "rot %s %.3f", ax != 0 ? "x" : ay != 0 ? "y" : "z", angle);
  B().matrixOps.push_back(op);
}
void eSetMatFrame(int, unsigned) {}
int eNodePos(int mesh, int, float* x, float* y, float* z) {
  B().meshCalls.push_back(mesh);
  // When the node is unknown the answer is 0 and the three outputs are left untouched.
  if (!B().nodesKnown) return 0;
  *x = B().nodePos[0], *y = B().nodePos[1], *z = B().nodePos[2];
  return 1;
}
int eMatNum(const char*) { return 5; }

void* fGetProcAddr(unsigned, const char* name) {
  struct Entry { const char* name; void* fn; };
  // The casts drop the types, so the compiler cannot check these entries. The parameters of a fake
  // must match what the rider passes under that name.
  static const Entry entries[] = {
      {"VX_WaveGetTimeXZ", reinterpret_cast<void*>(eTime)},
      {"VX_WaveCollide", reinterpret_cast<void*>(eCollide)},
      {"VX_WaveGetPitch", reinterpret_cast<void*>(ePitch)},
      {"VX_WaveCollidePost", reinterpret_cast<void*>(ePost)},
      {"VX_GetNodeNum", reinterpret_cast<void*>(eNodeNum)},
      {"VX_LoadAnimation", reinterpret_cast<void*>(eLoadAnimation)},
      {"VX_AnimateCustom", reinterpret_cast<void*>(eAnimateCustom)},
      {"VX_GetMatNum", reinterpret_cast<void*>(eMatNum)},
      {"VX_Animate", reinterpret_cast<void*>(eAnimate)},
      {"VX_AddObject", reinterpret_cast<void*>(eAddObject)},
      {"VX_SetLightColor", reinterpret_cast<void*>(eSetLight)},
      {"VX_Enable", reinterpret_cast<void*>(eEnable)},
      {"VX_Disable", reinterpret_cast<void*>(eDisable)},
      {"VX_MatriceRotate", reinterpret_cast<void*>(eRotate)},
      {"VX_SetMatFrame", reinterpret_cast<void*>(eSetMatFrame)},
      {"VX_GetNodePos", reinterpret_cast<void*>(eNodePos)},
  };
  for (const Entry& e : entries)
    if (std::strcmp(e.name, name) == 0) return e.fn;
  return nullptr;  // the rider calls no other engine name on the bench
}

}  // namespace

Bench::Bench(const std::string& stem) {
  // Set first, because the fakes may already be called while the library is being initialised.
  current = this;
  const char* dir = std::getenv("VORLIX_GAME_DIR");
  std::string path = std::string(dir ? dir : ".") + "/" + stem + ".so";
  lib_ = plat::libOpen(path);
  if (!lib_) {
    // A constructor cannot use the ASSERT macros, as they return a value-less failure, so the
    // failure is added by hand.
    ADD_FAILURE() << "cannot open " << path << ": " << plat::libError();
    return;
  }
  initDll_ = reinterpret_cast<vInitDllFn>(plat::libSymbol(lib_, "vInitDll"));
  start_ = reinterpret_cast<vStartFn>(plat::libSymbol(lib_, "vStart"));
  main_ = reinterpret_cast<vMainFn>(plat::libSymbol(lib_, "vMain"));
  sendInfo_ = reinterpret_cast<vSendInfoFn>(plat::libSymbol(lib_, "vSendInfo"));
  destroy_ = reinterpret_cast<vDestroyFn>(plat::libSymbol(lib_, "vDestroy"));

  calls.vRandom = fRandom;
  calls.vRandom2 = fRandom2;
  calls.vGetObj = fGetObj;
  calls.vF2I = fF2I;
  calls.vabsf = fAbsf;
  calls.vSpawnObject = fSpawn;
  calls.vSprintf = fSprintf;
  calls.vGetMem = fGetMem;
  calls.vFreeMem = fFreeMem;
  calls.vLoad3D = fLoad3D;
  calls.vCos = fCos;
  calls.vDOUT = fDOUT;
  calls.vLoadSFX = fLoadSFX;
  calls.vPlaySFX = fPlaySFX;
  // This slot takes the wrapper and not fGetInfo itself, or events would not be booked.
  calls.vGetInfo = fGetInfoWithEvents;
  calls.vGetIntValue = fGetInt;
  calls.vGetFloatValue = fGetFloat;
  calls.vKillObject = fKill;
  calls.vAngleDif = fAngleDif;
  calls.vLoadDLL = fLoadDLL;
  calls.vGetProcAddr = fGetProcAddr;
  calls.vAS_Load = fASLoad;
  calls.vAS_GetAnim = fASGetAnim;
  calls.vAS_SetAnim = fASSetAnim;
  calls.vAS_Animate = fASAnimate;
  calls.vFAIL = fFail;
  calls.vVX_MatriceClear = fMatriceClear;
  // Both live outside the bench, so a state left on by an earlier one has to be undone here.
  lightRed = 1.0f;
  mirrored = false;
  record.TraceLabels = labels_;
  record.TraceDepth = &depth_;
  record.TraceSaved = &saved_;
  FakePool::HostGlobalsForPool = &record;
  // Comes after both tables are filled, so the library sees them complete.
  initDll_(&calls, &record);
}

Bench::~Bench() {
  // Riders go before the library is closed, since the code that destroys them lives in it. The
  // current pointer is cleared last because the fakes still need it.
  for (RIDERCORE* r : riders) destroy_(r);
  if (lib_) plat::libClose(lib_);
  current = nullptr;
}

// Starts a rider and sends it no messages, for tests that prepare it themselves. The destructor
// destroys it, so a test must not.
RIDERCORE* Bench::spawnBare() {
  auto* r = static_cast<RIDERCORE*>(start_(0, 0, 0, nullptr));
  riders.push_back(r);
  return r;
}

// Takes a rider through the messages that make it ready to ride: control, direction, board, stats
// and reset. Subcode 1 pairs with the left arrow code 0x25, and other values with 0x27. The
// direction is stored before the reset because the reset asks for it.
RIDERCORE* Bench::spawn(int directionSubcode) {
  RIDERCORE* r = spawnBare();
  direction = directionSubcode == 1 ? 0x25 : 0x27;  // what the reset asks the game
  send(r, RMSG_CONTROLSET, 1);
  send(r, RMSG_DIRECTION, directionSubcode);
  send(r, RMSG_LOADBOARD, 1, 1);
  // The stats travel in the mailbox, not as arguments. They are written directly before the
  // message, since the earlier messages may use the same fields.
  record.InfoResult = landWindow, record.InfoResult2 = durability;
  record.InfoValue = speed, record.InfoResult3 = handling;
  record.InfoResult4 = fear, record.InfoResult5 = strength, record.InfoValue2 = endurance;
  send(r, RMSG_STATS);
  send(r, RMSG_RESET, 1);
  return r;
}

void* Bench::send(RIDERCORE* r, int message, int a, int b) {
  return sendInfo_(r, message, a, b, 0);
}

void Bench::frame(int n) {
  for (int i = 0; i < n; ++i) {
    // Every rider does its logic before the first one draws. The frame number goes up after both
    // passes, so everything logged in one frame carries the same number.
    for (RIDERCORE* r : riders) main_(r, PASS_LOGIC);
    for (RIDERCORE* r : riders) main_(r, PASS_DRAW);
    ++record.FrameCount;
  }
}

int Bench::eventCount(int code) const {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const EventRecord& e : events) n += e.code == code;
  return n;
}

int Bench::spawnCount(int type) const {
  int n = 0;
  for (const SpawnRecord& s : spawns) n += s.type == type;
  return n;
}

int Bench::gameMessageCount(int msg) const {
  int n = 0;
  for (int m : gameMessages) n += m == msg;
  return n;
}

// One ride of the scripted jump: full speed down the face, a turn with the left key until
// the board points up the face, over the lip; `downInAir` holds down in the air until the
// board pitches to about pi/2.
JumpResult scriptedJump(Bench& bench, RIDERCORE* r, bool downInAir, int frames) {
  JumpResult out;
  // The energy is handed over in the mailbox, so it must be written before the message that reads
  // it.
  bench.record.InfoValue = 1.0f;
  bench.send(r, RMSG_SETENERGY);
  // These controls stay installed after the jump and hold the rider's pointer, so the rider has to
  // live as long as they are used.
  bench.controls = [&bench, r, downInAir](int frame) {
    Controls c;
    // The left key is held for at most 25 frames, 20 to 44, and is let go at take-off. The number
    // is the bench's frame count, which runs ahead of the loop's i if frames were run earlier.
    if (frame >= 20 && frame < 45 && !r->InAir) c.left = 1;  // turn up the face
    if (downInAir && r->InAir && r->PitchTarget < 3.14159265f / 2.0f) c.down = 1;
    (void)bench;
    return c;
  };
  std::ostringstream trace;
  // The ride ends with the first landing. Without one it stops after the given number of frames,
  // and landFrame stays negative.
  for (int i = 0; i < frames && out.landFrame < 0; ++i) {
    // Taken before the frame runs, so that the change can be seen: 0 before and 1 after is a
    // launch, and the reverse is a landing.
    uint8_t wasInAir = r->InAir;
    bench.frame();
    char line[128];
    std::snprintf(line, sizeof line, "%3d face %6.2f pitch %5.2f speed %5.3f y %7.2f %s\n",
                  i, r->FaceZ, r->Pitch, r->Energy, r->DrawY,
                  r->InAir ? "air" : r->State == RS_WIPEDOUT ? "wiped out" : "face");
    trace << line;
    if (!wasInAir && r->InAir) out.launchFrame = i;
    if (wasInAir && !r->InAir) out.landFrame = i;
  }
  out.trace = trace.str();
  // The trace is always returned; setting RIDER_TRACE prints it as well.
  if (std::getenv("RIDER_TRACE")) std::fputs(out.trace.c_str(), stdout);
  return out;
}

