// A game-controller stand-in for the host's tests: logs its passes and messages and does
// what the environment asks, so one library serves every scenario.
//   TESTGAME_SPAWN=type:id,...  spawns at Init    TESTGAME_QUIT_AT=n  QuitRequest at tick n
//   TESTGAME_LEAK_AT=n  a method leaves without popping its trace label at tick n
//   TESTGAME_STATE=n:s,...  GameState s at tick n
//   TESTGAME_CRASH=how@n  crashes at tick n: segv, bus, fpe, ill, abort, or throw (a C++
//                         exception), from a method of its own below Main
// InfoPtr2, when set by an in-process test, is called as void(int tick) every logic pass.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "plugin/framework.h"

namespace {
int envInt(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : -1;
}

// Walks "a:b,c:d"; calls f(a, b) for each pair.
template <class F>
void eachPair(const char* name, F f) {
  const char* v = std::getenv(name);
  while (v && *v) {
    char* end;
    long a = std::strtol(v, &end, 10);
    if (*end != ':') return;
    long b = std::strtol(end + 1, &end, 10);
    f(static_cast<int>(a), static_cast<int>(b));
    v = *end == ',' ? end + 1 : end + std::strlen(end);
  }
}
// Each crash is the real fault, not a raised signal. The sanitizers must not turn the
// division by zero into a report of their own.
__attribute__((no_sanitize("undefined"))) void crashBy(const char* how) {
  if (std::strcmp(how, "segv") == 0) {
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
  } else if (std::strcmp(how, "bus") == 0) {
    // A page of a file mapped past the file's end.
    char path[] = "busXXXXXX";
    const int fd = mkstemp(path);
    unlink(path);
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (page != MAP_FAILED) *static_cast<volatile char*>(page) = 1;
  } else if (std::strcmp(how, "fpe") == 0) {
    volatile int zero = 0;
    volatile int one = 1;
    one = one / zero;
  } else if (std::strcmp(how, "ill") == 0) {
    __builtin_trap();
  } else if (std::strcmp(how, "abort") == 0) {
    std::abort();
  } else if (std::strcmp(how, "throw") == 0) {
    throw std::runtime_error("thrown by the test game");
  }
}

// "how@n": the way to crash when `tick` is n; null otherwise.
const char* crashAt(int tick) {
  static char how[16];
  const char* v = std::getenv("TESTGAME_CRASH");
  const char* at = v ? std::strchr(v, '@') : nullptr;
  if (!at || std::atoi(at + 1) != tick || at - v >= static_cast<long>(sizeof how)) return nullptr;
  std::memcpy(how, v, static_cast<size_t>(at - v));
  how[at - v] = 0;
  return how;
}
}  // namespace

class TESTGAME : public OBJBASE {
 public:
  void Init(float x, float y, float z, void* param) override {
    VTRACE("TESTGAME::Init");
    Setup(x, y, z, param);
    HostCalls->vDOUT("game init");
    eachPair("TESTGAME_SPAWN", [](int type, int id) {
      HostCalls->vSpawnObject(type, 0, 0, 0, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
    });
  }
  void Main() override {
    VTRACE("TESTGAME::Main");
    const int tick = HostGlobals->FrameCount;
    HostCalls->vDOUT("game main %d", tick);
    if (HostGlobals->InfoPtr2) reinterpret_cast<void (*)(int)>(HostGlobals->InfoPtr2)(tick);
    eachPair("TESTGAME_STATE", [tick](int at, int state) {
      if (at == tick) HostGlobals->GameState = state;
    });
    if (tick == envInt("TESTGAME_LEAK_AT")) Leaky();
    if (const char* how = crashAt(tick)) Crash(how);
    if (tick == envInt("TESTGAME_QUIT_AT")) HostGlobals->QuitRequest = 1;
  }
  void Draw() override {
    VTRACE("TESTGAME::Draw");
    HostCalls->vDOUT("game draw %d", HostGlobals->FrameCount);
  }
  void* SendInfo(int message, int a, int b, int c) override {
    VTRACE("TESTGAME::SendInfo");
    HostCalls->vDOUT("game msg %d %d %d %d", message, a, b, c);
    return reinterpret_cast<void*>(static_cast<intptr_t>(message + 1));
  }

  void Crash(const char* how) {
    VTRACE("TESTGAME::Crash");
    HostCalls->vDOUT("game crashes by %s", how);
    crashBy(how);
  }

  // The entry step of the trace protocol, written by hand, with no exit step.
  void Leaky() {
    *HostGlobals->TraceSaved = *HostGlobals->TraceDepth;
    HostGlobals->TraceLabels[*HostGlobals->TraceDepth] = "TESTGAME::Leaky";
    *HostGlobals->TraceDepth += 1;
  }
};

VORLIX_PLUGIN(TESTGAME)
