// The harness host's stand-in services and engine, and the table of an earlier layout
// made from the current one.
#include "tests/earlier/harness.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/plat/library.h"

namespace harness {

namespace {

// Formats a printf-style call into text, cut to 511 characters by the buffer. The caller starts
// the va_list and must end it afterwards.
std::string format(const char* f, va_list args) {
  char buffer[512];
  std::vsnprintf(buffer, sizeof buffer, f, args);
  return buffer;
}

// The length of this list also feeds the numbers that getNodeNum and sLoad3D hand out, so one more
// or one fewer logged call shifts them. H must be set before a build calls in.
void log(const std::string& s) { H->engine.push_back(s); }

// --- the engine ---
float waveGetTimeXZ(int, float, float) { return H->waveTime; }
int waveCollide(int, float x, float z, float* a, float* b, float* c) {
  *a = x, *b = H->surfaceY, *c = z + H->surfaceZOffset;
  return 1;
}
float waveGetPitch(int, float, float) { return H->wavePitch; }
int waveCollidePost(int, float, float, float* h) {
  *h = H->postHeight;
  return 1;
}
int getNodeNum(int object, const char* node) {
  log("node " + std::to_string(object) + " " + node);
  // The call is logged first, so the size is at least 1: the third entry in the log answers 43.
  return 40 + static_cast<int>(H->engine.size());
}
int getNodePos(int object, int node, float* x, float* y, float* z) {
  log("nodepos " + std::to_string(object) + " " + std::to_string(node));
  *x = 1, *y = 2, *z = 3;
  // The position is written whatever the answer is, so a test that sets nodePosAnswer to 0 still
  // hands the build 1, 2, 3.
  return H->nodePosAnswer;
}
int addObject(int object, float x, float y, float z, float, float, float, float) {
  H->added.push_back({object, x, y, z});
  log("add " + std::to_string(object));
  return 1;
}
void animate(int object, int frame) {
  log("animate " + std::to_string(object) + " " + std::to_string(frame));
}
void animateCustom(int object, int frame, float) {
  log("custom " + std::to_string(object) + " " + std::to_string(frame));
}
void loadAnimation(int object, const char* file, const char* name, int, int) {
  log("anim " + std::to_string(object) + " " + file + " " + name);
}
void setMatFrame(int mat, unsigned frame) {
  log("matframe " + std::to_string(mat) + " " + std::to_string(frame));
}
// Takes the material number from the last character, so a name ending in 7 gives 7. The name must
// not be empty and must end in a digit.
int getMatNum(const char* name) { return name[std::strlen(name) - 1] - '0'; }
void enable(int state) { log("enable " + std::to_string(state)); }
void disable(int state) { log("disable " + std::to_string(state)); }
void matriceRotate(float, float, float, float) {}
// Stands in for each engine name that kEngine does not list, so no binding comes back null.
int otherEngineFunction() { return 0; }

struct EngineName {
  const char* name;
  void* fn;
};
// The casts drop the function types, so the compiler can't check a signature here against the one
// a build calls it with.
const EngineName kEngine[] = {
    {"VX_WaveGetTimeXZ", reinterpret_cast<void*>(waveGetTimeXZ)},
    {"VX_WaveCollide", reinterpret_cast<void*>(waveCollide)},
    {"VX_WaveGetPitch", reinterpret_cast<void*>(waveGetPitch)},
    {"VX_WaveCollidePost", reinterpret_cast<void*>(waveCollidePost)},
    {"VX_GetNodeNum", reinterpret_cast<void*>(getNodeNum)},
    {"VX_GetNodePos", reinterpret_cast<void*>(getNodePos)},
    {"VX_AddObject", reinterpret_cast<void*>(addObject)},
    {"VX_Animate", reinterpret_cast<void*>(animate)},
    {"VX_AnimateCustom", reinterpret_cast<void*>(animateCustom)},
    {"VX_LoadAnimation", reinterpret_cast<void*>(loadAnimation)},
    {"VX_SetMatFrame", reinterpret_cast<void*>(setMatFrame)},
    {"VX_GetMatNum", reinterpret_cast<void*>(getMatNum)},
    {"VX_Enable", reinterpret_cast<void*>(enable)},
    {"VX_Disable", reinterpret_cast<void*>(disable)},
    {"VX_MatriceRotate", reinterpret_cast<void*>(matriceRotate)},
};

// --- the host services ---
int sRandom(int n) {
  // A scripted answer is returned as it stands, even outside 0 to n - 1. Only the default is held
  // in range: randomDefault 5 with n 3 gives 2, and n below 1 gives 0.
  if (H->randoms.empty()) return n < 1 ? 0 : std::min(H->randomDefault, n - 1);
  const int r = H->randoms.front();
  H->randoms.erase(H->randoms.begin());
  return r;
}
void* sGetObj(int kind, int index) {
  return kind == 2 && index >= 0 && index < 50 ? H->objects[index] : nullptr;
}
float sAbsf(float f) { return std::fabs(f); }
void* sSpawnObject(int type, float x, float y, float z, void* param) {
  const _globals* g = HostGlobals;
  // The mailbox is copied at the moment of the call, because later messages overwrite it and a
  // test could no longer see what the spawner had set.
  H->spawns.push_back({type, x, y, z, param, g->InfoPtr, g->InfoValue, g->InfoValue2});
  return type == 2 ? static_cast<void*>(&H->froth) : nullptr;
}
// The codes are the Windows virtual keys for Shift, F1 and F2. A held key answers with the high
// bit set, as GetAsyncKeyState does.
int sKey(int key) {
  if (key == 0x10) return H->shift ? 0x8000 : 0;
  if (key == 0x70) return H->f1 ? 0x8000 : 0;
  if (key == 0x71) return H->f2 ? 0x8000 : 0;
  return 0;
}
void* sGetMem(int size) {
  ++H->allocs;
  void* p = std::malloc(static_cast<size_t>(size));
  // Filled with a non-zero pattern, so an object that counts on zeroed memory shows up by its
  // garbage fields.
  std::memset(p, 0xAB, static_cast<size_t>(size));
  return p;
}
void sFreeMem(void* p) {
  ++H->frees;
  std::free(p);
}
int sLoad3D(const char* f, ...) {
  va_list args;
  va_start(args, f);
  const std::string name = format(f, args);
  va_end(args);
  log("load " + name);
  // Logged first, so a handle is at least 101 and never 0, which tests can use to tell a loaded
  // mesh from an empty entry.
  return 100 + static_cast<int>(H->engine.size());
}
double sCos(double x) { return std::cos(x); }
void sDOUT(const char* f, ...) {
  va_list args;
  va_start(args, f);
  H->lines.push_back(format(f, args));
  va_end(args);
}
int sJoyUp(int) { return H->pad.up; }
int sJoyDown(int) { return H->pad.down; }
int sJoyLeft(int) { return H->pad.left; }
int sJoyRight(int) { return H->pad.right; }
int sJoyFire(int, int button) { return button == 0 ? H->pad.fire0 : H->pad.fire1; }
void* sGetInfo(int target, int a, int b, int c) {
  // Recorded before anything is answered. Three requests get an answer, through the mailbox; any
  // other leaves the mailbox as it was, and the return value is null in each case.
  H->messages.push_back({target, a, b, c});
  _globals* g = HostGlobals;
  if (target == -255 && a == 1 && b == 1) g->InfoPtr = H->waveTable;
  if (target == -255 && a == 1 && b == 3) g->InfoResult = H->waveSeconds;
  if (target == -254 && a == 2) g->InfoResult = H->detail;
  return nullptr;
}
void sMatriceClear() {}
void sKillObject(void* o) { H->killed.push_back(o); }
int sBFileOpen(const char* name, const char* mode) {
  // Closes a recording that is still open, so a second open does not leak the first file. If the
  // open fails, bfile is null: reads then answer 0 and writes do nothing.
  if (H->bfile) std::fclose(H->bfile);
  H->bfile = std::fopen((H->dir + "/" + name).c_str(), mode);
  return H->bfile ? 1 : 0;
}
int sBFileRead(void* to, int bytes) {
  if (!H->bfile) return 0;
  // A short read counts as a failure: with 10 bytes left, asking for 25 answers 0. This is how
  // playback meets the end of its file.
  return std::fread(to, 1, static_cast<size_t>(bytes), H->bfile) == static_cast<size_t>(bytes);
}
void sBFileWrite(const void* from, int bytes) {
  if (H->bfile) std::fwrite(from, 1, static_cast<size_t>(bytes), H->bfile);
}
void sBFileClose() {
  if (H->bfile) std::fclose(H->bfile);
  H->bfile = nullptr;
}
// Answers the cosine of the difference, not an angle: 1 for equal directions, 0 at a right angle,
// -1 for opposite ones.
double sAngleDif(float a, float b) { return std::cos(a - b); }
unsigned sLoadDLL(const char* name) {
  ++H->dllLoads;
  log(std::string("dll ") + name);
  return 7;
}
void* sGetProcAddr(unsigned, const char* name) {
  H->boundNames.push_back(name);
  for (const EngineName& e : kEngine)
    if (std::strcmp(e.name, name) == 0) return e.fn;
  return reinterpret_cast<void*>(otherEngineFunction);
}
int sASLoad(const char* name) {
  log(std::string("script ") + name);
  return 5;
}
int sASGetAnim(int, const char*) { return 6; }
void sASSetAnim(int script, int anim) {
  log("setanim " + std::to_string(script) + " " + std::to_string(anim));
}
int sASAnimate(int, int) { return 33; }

// One function per slot number, because a call through the table carries no hint of the slot it
// came from.
template <int N>
void poisonSlot() {
  H->poisoned.push_back(N);
}
template <int... N>
std::array<void*, earlier::kEarlierSlots> poisonTable(std::integer_sequence<int, N...>) {
  return {reinterpret_cast<void*>(poisonSlot<N>)...};
}

// Counts over the whole process, so two loads in one scratch folder never share a file name.
int copies = 0;

}  // namespace

_calls currentServices() {
  // Services not set below stay null. One that EARLIER_SERVICE_SLOTS names would then replace its
  // poison with null.
  _calls c{};
  c.vRandom = sRandom;
  c.vGetObj = sGetObj;
  c.vabsf = sAbsf;
  c.vSpawnObject = sSpawnObject;
  c.vKey = sKey;
  c.vGetMem = sGetMem;
  c.vFreeMem = sFreeMem;
  c.vLoad3D = sLoad3D;
  c.vCos = sCos;
  c.vDOUT = sDOUT;
  c.vJoyUp = sJoyUp;
  c.vJoyDown = sJoyDown;
  c.vJoyLeft = sJoyLeft;
  c.vJoyRight = sJoyRight;
  c.vJoyFire = sJoyFire;
  c.vGetInfo = sGetInfo;
  c.vVX_MatriceClear = sMatriceClear;
  c.vKillObject = sKillObject;
  c.vBFileOpen = sBFileOpen;
  c.vBFileRead = sBFileRead;
  c.vBFileWrite = sBFileWrite;
  c.vBFileClose = sBFileClose;
  c.vAngleDif = sAngleDif;
  c.vLoadDLL = sLoadDLL;
  c.vGetProcAddr = sGetProcAddr;
  c.vAS_Load = sASLoad;
  c.vAS_GetAnim = sASGetAnim;
  c.vAS_SetAnim = sASSetAnim;
  c.vAS_Animate = sASAnimate;
  return c;
}

Plugin::Plugin(const std::string& soPath, earlier::Layout layout, const test::ScratchDir& dir) {
  // A copy under a new name is a fresh instance of the library: its engine handle and
  // other library-wide state start at 0, as for the first load in a run.
  const std::string copy = dir.file("build" + std::to_string(++copies) + ".so");
  std::filesystem::copy_file(soPath, copy);
  lib_ = plat::libOpen(copy);
  if (!lib_) throw std::runtime_error(plat::libError());
  auto initDll = reinterpret_cast<vInitDllFn>(plat::libSymbol(lib_, "vInitDll"));
  start_ = reinterpret_cast<vStartFn>(plat::libSymbol(lib_, "vStart"));
  main_ = reinterpret_cast<vMainFn>(plat::libSymbol(lib_, "vMain"));
  send_ = reinterpret_cast<vSendInfoFn>(plat::libSymbol(lib_, "vSendInfo"));
  destroy_ = reinterpret_cast<vDestroyFn>(plat::libSymbol(lib_, "vDestroy"));
  // The earlier table: the same services at the positions of the layout.
  current_ = currentServices();
  // Poison goes in first and real services overwrite it. A negative slot means the layout lacks
  // that service, so nothing is written for it.
  table_ = poisonTable(std::make_integer_sequence<int, earlier::kEarlierSlots>{});
#define EARLIER_FILL_SLOT(name, early, mid)                                     \
  if (const int slot = earlier::slotIn(layout, early, mid); slot >= 0)          \
    table_[static_cast<size_t>(slot)] = reinterpret_cast<void*>(current_.name);
  EARLIER_SERVICE_SLOTS(EARLIER_FILL_SLOT)
#undef EARLIER_FILL_SLOT
  record.TraceSaved = &ringIndex;
  record.TraceDepth = &depth;
  record.TraceLabels = ring;
  // The build receives the addresses of table_ and record, and the record points at ringIndex,
  // depth and ring. The Plugin must therefore stay where it is for its whole life.
  initDll(reinterpret_cast<_calls*>(table_.data()), &record);
  // The stand-in game controller answers through the record of the build it serves.
  HostGlobals = &record;
}

Plugin::~Plugin() {
  HostGlobals = &record;
  for (void* o : live_) destroy_(o);
  if (H && H->bfile) sBFileClose();
  if (lib_) plat::libClose(lib_);
}

}  // namespace harness
