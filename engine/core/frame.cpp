// Start-up, the frame and its immediate operations (clears, backgrounds), presenting, the
// screenshot hook and the end of the engine.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/renderer.h"
#include "engine/formats/image.h"
#include "platform/plat/export.h"

namespace vx {

namespace {

std::unique_ptr<Renderer>& renderer() {
  static auto* r = new std::unique_ptr<Renderer>();
  return *r;
}

DrawList& drawList() {
  static auto* l = new DrawList();
  return *l;
}

// VORLIX_SCREENSHOT="<when>:<file>[,<when>:<file>...]": <when> is a page flip counted from 1;
// or t<tick>, the first flip once the host's frame counter has reached that tick (the host
// tells it through VXHOST_SetTick), so a picture follows the game's ticks however many
// frames a slow machine leaves undrawn; or <n>ms, the first flip once the host's clock
// (VXHOST_SetClock, the clock of its input scripts) has reached n milliseconds.
enum class ShotTime { Flip, Tick, Millis };
struct Shot {
  ShotTime by = ShotTime::Flip;
  long at = 0;
  std::string file;
  bool done = false;
};

std::vector<Shot> parseShots(const std::string& all) {
  std::vector<Shot> shots;
  size_t start = 0;
  while (start <= all.size()) {
    size_t comma = all.find(',', start);
    std::string entry = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t colon = entry.find(':');
    Shot shot;
    const bool byTick = !entry.empty() && entry[0] == 't';
    const char* number = entry.c_str() + (byTick ? 1 : 0);
    const char* stop = entry.c_str() + colon;
    if (colon != std::string::npos && number < stop && colon + 1 < entry.size()) {
      char* end = nullptr;
      shot.at = std::strtol(number, &end, 10);
      shot.file = entry.substr(colon + 1);
      shot.by = byTick ? ShotTime::Tick : ShotTime::Flip;
      if (!byTick && end + 2 == stop && std::strncmp(end, "ms", 2) == 0) {
        shot.by = ShotTime::Millis;
        end += 2;
      }
      if (end == stop && shot.at >= 0) shots.push_back(shot);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return shots;
}

// The list as last read; read afresh when the variable changes (a test sets it many times).
std::vector<Shot>& shots() {
  static auto* list = new std::vector<Shot>();
  static auto* source = new std::string();
  const char* env = std::getenv("VORLIX_SCREENSHOT");
  if (!env) env = "";
  if (*source != env) {
    *source = env;
    *list = parseShots(*source);
  }
  return *list;
}

uint32_t& hostTick() {
  static uint32_t tick = 0;
  return tick;
}

using Clock = uint32_t (*)();
Clock& hostClock() {
  static Clock clock = nullptr;
  return clock;
}

bool shotDue(const Shot& shot, int flip) {
  switch (shot.by) {
    case ShotTime::Flip: return shot.at == flip;
    case ShotTime::Tick: return hostTick() >= uint32_t(shot.at);
    case ShotTime::Millis: return hostClock() && hostClock()() >= uint32_t(shot.at);
  }
  return false;
}

// Written to a temporary name and renamed, so a reader never sees half a picture.
void writeScreenshot(const std::string& path) {
  formats::Image image;
  if (!renderer() || !renderer()->readPixels(image)) {
    engineError("screenshot %s: no frame to read in this renderer", path.c_str());
    return;
  }
  std::vector<uint8_t> png = formats::encodePng(image);
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    engineError("screenshot %s: cannot write", path.c_str());
  }
}

std::shared_ptr<Texture> loadImageFile(const char* name) {
  std::vector<uint8_t> bytes;
  if (!name || !loadFile(name, bytes, true)) return nullptr;
  return makeTexture(bytes.data(), bytes.size(), name);
}

}  // namespace

Renderer* activeRenderer() { return renderer().get(); }

uint32_t hostTickNow() { return hostTick(); }

void recordImmediate(int code) {
  VxFrameRecord& r = core().frameRecord;
  if (r.immediateCount < 32) r.immediates[r.immediateCount++] = code;
}

}  // namespace vx

using namespace vx;

VORLIX_EXPORT void VX_SetHardware(int) {}

VORLIX_EXPORT int VX_EnumHardware() { return 1; }

VORLIX_EXPORT char* VX_GetHardware(int) {
  static char name[] = "OpenGL 3.3";
  static char none[] = "none (headless)";
  return headlessMode() ? none : name;
}

// 1 for OpenGL, 0 for the null renderer (the menus then draw their plain cursor).
VORLIX_EXPORT int VX_GetDriverID() { return renderer() ? renderer()->driverId() : 0; }

VORLIX_EXPORT void VX_Profile(int, int) {}

VORLIX_EXPORT char* VX_GetInitError() { return core().initError.data(); }

VORLIX_EXPORT void VX_MoveWindow(void* window, int x, int y, int w, int h);

VORLIX_EXPORT int VX_InitGL(void* window, int w, int h) {
  Core& c = core();
  if (renderer()) renderer()->stop();
  renderer().reset();
  c.renderW = w > 0 ? w : 640;
  c.renderH = h > 0 ? h : 480;
  // Headless, the window is only a sentinel and is never kept.
  if (window && !headlessMode()) c.window = window;
  c.view.viewport = {0, 0, c.renderW, c.renderH};
  auto r = headlessMode() ? makeNullRenderer() : makeGlRenderer();
  std::string error;
  if (!r->start(c.window, c.renderW, c.renderH, error)) {
    c.initError = error;
    engineError("start-up: %s", error.c_str());
    return 0;
  }
  renderer() = std::move(r);
  c.started = true;
  c.frameRecord.renderSize[0] = c.renderW;
  c.frameRecord.renderSize[1] = c.renderH;
  return 1;
}

VORLIX_EXPORT void VX_Exit() {
  if (renderer()) renderer()->stop();
  renderer().reset();
  core().started = false;
  sound::shutdown();
}

// Remembered before start-up; afterwards the renderer sizes a window it may touch.
VORLIX_EXPORT void VX_MoveWindow(void* window, int x, int y, int w, int h) {
  if (window && !core().started && !headlessMode()) core().window = window;
  (void)x, (void)y, (void)w, (void)h;
}

VORLIX_EXPORT void VX_ClearRGB(float r, float g, float b) {
  Core& c = core();
  c.frameRecord.clearColor[0] = r, c.frameRecord.clearColor[1] = g, c.frameRecord.clearColor[2] = b;
  recordImmediate(1);
  if (renderer()) renderer()->clear(glm::clamp(glm::vec3(r, g, b), 0.0f, 1.0f));
}

VORLIX_EXPORT void VX_LoadBkg(int slot, char* file) {
  if (slot < 0 || slot > 1) return;
  core().backgrounds[slot] = loadImageFile(file);
}

VORLIX_EXPORT void VX_EraseBkg(int slot) {
  if (slot >= 0 && slot <= 1) core().backgrounds[slot] = nullptr;
}

// Immediate, stretched to the render target; an empty slot draws nothing.
VORLIX_EXPORT void VX_DrawBkg(int slot, int, int) {
  if (slot < 0 || slot > 1 || !core().backgrounds[slot]) return;
  recordImmediate(10 + slot);
  if (renderer()) renderer()->drawImage(*core().backgrounds[slot]);
}

// Keeps a copy of the last presented frame; VX_PopBkg draws it and keeps it.
VORLIX_EXPORT void VX_PushBkg() {
  if (renderer()) renderer()->pushPresented();
}

VORLIX_EXPORT void VX_PopBkg() {
  recordImmediate(20);
  if (renderer()) renderer()->drawPushed();
}

// Renders the queue over the target, clearing depth only, and keeps the queue.
VORLIX_EXPORT void VX_DrawObjects() {
  Core& c = core();
  VxFrameRecord& fr = c.frameRecord;
  resolveQueue(drawList(), c.recordEntries, renderer() && renderer()->drawsPixels());
  // The record's items are made when a test asks for them.
  c.recordPending = true;
  c.recordInDrawn = false;
  c.recordRenderW = c.renderW, c.recordRenderH = c.renderH;
  fr.drawCount++;
  fr.state32 = c.states[32];
  fr.itemCount = int(c.recordEntries.size());
  recordImmediate(30);
  if (renderer()) {
    renderer()->clearDepth();
    renderer()->draw(drawList());
  }
}

VORLIX_EXPORT void VX_PageFlip(void* window) {
  Core& c = core();
  int flip = ++c.frameRecord.flipCount;
  for (Shot& shot : shots()) {
    if (shot.done || !shotDue(shot, flip)) continue;
    shot.done = true;
    writeScreenshot(shot.file);
  }
  if (renderer()) renderer()->present(window ? window : c.window);
  c.frameRecord.immediateCount = 0;
}

// Not the game's names: the host's frame counter at the start of each tick and its clock,
// for the screenshots timed by them.
VORLIX_EXPORT void VXHOST_SetTick(uint32_t tick) { hostTick() = tick; }
// The host's clock in milliseconds, for the screenshots timed by it.
VORLIX_EXPORT void VXHOST_SetClock(uint32_t (*millis)()) { hostClock() = millis; }

// Test-only (not one of the game's names): what the last VX_DrawObjects drew.
VORLIX_EXPORT const VxFrameRecord* VXTEST_FrameRecord() {
  makeFrameRecord();
  return &core().frameRecord;
}
