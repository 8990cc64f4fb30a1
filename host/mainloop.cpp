// The program's road: entry, run start, the start-up sequence, the 33 ms main loop with
// its message pump, the entry and exit screens and the final exit.
#include "host/mainloop.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "enginebind/vxunit.h"
#include "host/config/config.h"
#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/entryscreens.h"
#include "host/gamefolder.h"
#include "host/files/fileservices.h"
#include "host/hoststate.h"
#include "host/input/input.h"
#include "host/menus/menus.h"
#include "host/objects.h"
#include "host/resources/resources.h"
#include "host/services.h"
#include "host/stats.h"
#include "host/tempfiles.h"
#include "host/trace.h"
#include "platform/plat/clock.h"
#include "platform/plat/files.h"
#include "platform/plat/input.h"
#include "platform/plat/library.h"
#include "platform/plat/platform.h"
#include "platform/plat/process.h"
#include "platform/plat/vk.h"
#include "platform/plat/window.h"

namespace host {

namespace {

constexpr const char* kTitle = "Vorlix Bodyboarding";  // the window's title and class name
constexpr uint32_t kTickMs = 33;
constexpr int kMaxUndrawnTicks = 5;
std::string programPath;

// The window procedure's cases, one platform event at a time.
void WndProc(plat::WindowEvent e) {
  switch (e) {
    case plat::WindowEvent::FocusLost: AppIdle = 1; break;
    case plat::WindowEvent::FocusGained: AppIdle = 0; break;
    case plat::WindowEvent::Minimized: AppMinimized = 1; break;
    case plat::WindowEvent::Restored:
      vxCall(VX_MoveWindow, MyWindow, 0, 0, RenderWidth, RenderHeight);
      AppMinimized = 0;
      break;
    case plat::WindowEvent::Close:  // the window was closed or the process asked to quit
      if (exiting) break;
      ShowExitScreens();
      RemoveAllDLLs();
      setCause(CAUSE_NORMAL);
      VorlixExit();
      break;
    case plat::WindowEvent::None: break;
  }
}

// Gets one event, waiting for it; false when none came within the wait. The wait blocks
// in the event queue: an event ends it at once, so its length only sets how often an
// inactive or minimised program wakes to look again.
constexpr int kEventWaitMs = 100;
bool getEvent(plat::WindowEvent& e) { return plat::waitEvent(e, kEventWaitMs); }

constexpr int kTimedScreenMaxSeconds = 24 * 60 * 60;

// Shows the timed screens "<key>%d =" / "<bitmap>" for n = 1, 2, ... until a key of 0.
void showTimedScreens(const char* keyFormat, const char* bitmapFormat) {
  ScreenKeys keys;
  for (int n = 1;; ++n) {
    char key[64];
    char bitmap[64];
    std::snprintf(key, sizeof key, keyFormat, n);
    std::snprintf(bitmap, sizeof bitmap, bitmapFormat, n);
    const int value = vGetIntValue(key);
    if (value == 0) return;
    // A duration is held to 0 .. a day: a negative one shows its picture for no time.
    const int seconds = value < 0 ? 0 : value > kTimedScreenMaxSeconds ? kTimedScreenMaxSeconds
                                                                       : value;
    vxCall(VX_LoadBkg, 0, bitmap);
    const uint32_t shown = plat::millis();
    // A still picture is drawn at the game's own rate, one timed sleep to the next frame;
    // without a wait for the display (a virtual one has none) the loop would spin a core.
    plat::FramePacer pacer(kTickMs);
    for (;;) {
      vxCall(VX_DrawBkg, 0, 0, 0);
      vxCall(VX_PageFlip, MyWindow);
      pacer.wait();
      CheckMessages();
      if (plat::millis() - shown >= static_cast<uint32_t>(seconds) * 1000u) break;
      if (keys.pressed([](int vk) { return vKey(vk) != 0; })) break;
    }
  }
}

void copyText(char* to, size_t size, const std::string& from) {
  std::snprintf(to, size, "%s", from.c_str());
}

}  // namespace

bool tickDue(uint32_t now, uint32_t start, int frame) {
  return now - start >= static_cast<uint32_t>(frame) * kTickMs;
}

bool drawThisTick(int lateCounter, uint32_t elapsed, uint32_t due) {
  return lateCounter > kMaxUndrawnTicks || elapsed == due;
}

uint32_t rebasedStart(uint32_t now, int frame) {
  return now + kTickMs - kTickMs * static_cast<uint32_t>(frame);
}

void LiftAndSeperate() { copyText(AppName, sizeof AppName, plat::appNameFromPath(programPath)); }

void Test4INIFile() {
  HBLOCK("check 4 INI");
  FILE* ini = plat::openCI(sINIFile, "r");
  if (!ini) {
    // Without the set-up program next to the game the player still learns what is missing.
    if (!plat::spawnDetached("CONFIG.EXE"))
      std::fprintf(stderr, "INI file %s missing; run the set-up program\n", sINIFile);
    plat::exitProcess(0);
  }
  std::fclose(ini);
  prepareGameFolder();
}

void FormCreate() {
  HTRACE("VORLIX::FormCreate");
  startDebugLog();
  removeWriteLeftovers();
  copyText(windir, sizeof windir, plat::systemDir());
  std::error_code ec;
  copyText(startdir, sizeof startdir, std::filesystem::current_path(ec).string());
  LiftAndSeperate();
  copyText(sINIFile, sizeof sINIFile, std::string(AppName) + ".INI");  // cut to fit
  copyText(sMMFile, sizeof sMMFile, std::string(AppName) + ".ROB");
  Test4INIFile();
  seedRandom(plat::unixSeconds());
}

// Hands the host's clock to one of the engine's own hooks (not one of the game's names); an
// engine without the hook is not told.
void handEngineTheClock(const char* hook) {
  using SetClock = void (*)(uint32_t (*)());
  if (auto set = reinterpret_cast<SetClock>(plat::libSymbol(vxStaticHandle(), hook))) set(&plat::millis);
}

// Headless, the engine's silent sound keeps time by the virtual clock, so a sound "plays"
// for the same ticks in every run.
void useVirtualSoundClock() {
  if (plat::headless()) handEngineTheClock("VXHOST_SetSoundClock");
}

// The engine's screenshots can be timed by tick: it learns the frame counter each tick
// through its own hook; an engine without it is not told.
using SetTick = void (*)(uint32_t);
SetTick engineTickHook() {
  return reinterpret_cast<SetTick>(plat::libSymbol(vxStaticHandle(), "VXHOST_SetTick"));
}

void Timer1Timer() {
  HTRACE("VORLIX::Timer1Timer");
  QH.TraceStep = 1;
  copyText(windir, sizeof windir, kTempDir);
  vxCall(VX_SetFileCallback, myhandler);
  useVirtualSoundClock();
  handEngineTheClock("VXHOST_SetClock");  // screenshots timed by the clock of input scripts
  QH.TraceStep = 2;
  Init();
  QH.TraceStep = 3;
  SetupCalls();
  QH.TraceStep = 4;
  DXI_Init();
  QH.TraceStep = 5;
  PrintOutAllStats();
  QH.TraceStep = 6;
  vxCall(VX_Enable, 9);
  QH.TraceStep = 7;
  vxCall(VX_SetHardware, DDHWDev);
  if (!vxCall(VX_InitGL, MyWindow, RenderWidth, RenderHeight)) {
    const char* error = vxCall(VX_GetInitError);
    plat::messageBox("3D ERROR", error ? error : "", nullptr);
    setCause(CAUSE_NORMAL);
    VorlixExit();
    return;
  }
  QH.TraceStep = 8;
  if (InWindow) vxCall(VX_MoveWindow, MyWindow, 0, 0, RenderWidth, RenderHeight);
  else plat::showCursor(false);
  QH.TraceStep = 9;
  vxCall(VX_ClearRGB, 0.0f, 0.0f, 0.0f);
  QH.TraceStep = 10;
  if (DSoundOn) {
    vxCall(VQ_Init, MyWindow, DSMusDev);
    vxCall(VQ_LoadSound, 0, "test.wav", 0);
  }
  QH.TraceStep = 11;
  vxCall(VX_LoadMatProperties, "global.mad");
  QH.TraceStep = 12;
  vInitVALFile("GAME.VAL");
  QH.GameState = GS_RUN;
  QH.TraceStep = 13;
  vxCall(VX_CreateFont, 4, "basefontc");
  vxCall(VX_CreateFont, 5, "basefontd");
  vxCall(VX_CreateFont, 6, "basefont");
  vxCall(VX_CreateFont, 7, "basefontb");
  for (const char* font : {"basefont", "basefontb", "basefontc", "basefontd"})
    vxCall(VX_SetMatProperty, vxCall(VX_GetMatNum, font), "ambient 50");
  QH.TraceStep = 14;
  vLoadingScreen(nullptr);
  QH.TraceStep = 15;
  LoadAllDLLs();
  QH.TraceStep = 16;
  ReadInVorlixCFGValues();
  QH.TraceStep = 17;
  vSpawnObject(0, 0, 0, 0, nullptr);
  QH.TraceStep = 18;
  ShowEntryScreens();
  QH.TraceStep = 19;
  RunHub();
  QH.TraceStep = 20;
  ShowExitScreens();
  QH.TraceStep = 21;
  RemoveAllDLLs();
  QH.TraceStep = 22;
  setCause(CAUSE_NORMAL);
  VorlixExit();
}

void RunHub() {
  HTRACE("VORLIX::RunHub");
  QH.FrameCount = 0;
  field_of_vision = static_cast<float>(vGetFloatValue("FIELD_OF_VISION ="));
  VORLIX_MENU_KEY = static_cast<uint8_t>(vGetIntValue("VORLIX_MENU_KEY ="));
  if (QH.QuitRequest) return;
  int8_t late = 0;
  const SetTick tellEngine = engineTickHook();
  do {
    plat::onTick(static_cast<uint32_t>(QH.FrameCount));
    if (tellEngine) tellEngine(static_cast<uint32_t>(QH.FrameCount));
    if (QH.FrameCount % 30 == 0) KillTempFiles();
    DoLogics();
    late += 1;
    // One timed sleep to the millisecond the tick falls due, then the messages: the wait
    // ends in that very millisecond unless the machine wakes the loop late.
    const uint32_t due = static_cast<uint32_t>(QH.FrameCount) * kTickMs;
    for (;;) {
      oldtime = plat::millis();
      CheckMessages();
      if (tickDue(oldtime, starttime, QH.FrameCount)) break;
      plat::sleepUntil(starttime + due);
    }
    if (drawThisTick(late, oldtime - starttime, due)) {
      vxCall(VX_Profile, 0, 1);
      DoDraws();
      vxCall(VX_Profile, 0, 0);
      // A forced draw re-bases the clock: the next tick falls due 66 ms from now.
      if (late > kMaxUndrawnTicks) starttime = rebasedStart(plat::millis(), QH.FrameCount);
      late = 0;
      PF();
      CheckMessages();
    }
    oldtime = plat::millis();
    if (QH.GameState == GS_BLANK) QH.GameState = GS_RUN;
    CheckMessages();
    if (vKey(vk::Menu) && vKey(vk::F4)) QH.QuitRequest = 1;
    if (vKey(VORLIX_MENU_KEY) || QH.MenuRequest) {
      QH.MenuRequest = 0;
      Menu_Screen();
    }
  } while (!QH.QuitRequest);
}

void CheckMessages() {
  plat::WindowEvent e;
  if (plat::eventWaiting() || AppIdle) {
    while (!getEvent(e)) {
    }
    WndProc(e);
  }
  // Inactive: sleep in the event queue; minimised but active: wait briefly and look again.
  while (AppMinimized || AppIdle) {
    if (getEvent(e)) WndProc(e);
  }
  if (impdev[0] > 0 || impdev[1] > 0) DXI_Update();
}

void ShowEntryScreens() {
  HTRACE("VORLIX::ShowEntryScreens");
  showTimedScreens("ENTRY_SCR%d =", "entry_%02d.bmp");
}

void ShowExitScreens() {
  HTRACE("VORLIX::ShowExitScreens");
  showTimedScreens("EXIT_SCR%d =", "exit_%02d.bmp");
}

void ExitGame(int code) {
  if (MyWindow) plat::destroyWindow(MyWindow);
  MyWindow = nullptr;
  plat::showCursor(true);
  vxCall(VX_Exit);
  plat::exitProcess(code);
}

int WinMain(const char* program) {
  programPath = program ? program : "";
  initTraceStorage();
  installCrashHandlers();
  HTRACE("VORLIX::WINMAIN-start");
  LiftAndSeperate();
  copyText(sINIFile, sizeof sINIFile, std::string(AppName) + ".INI");
  Test4INIFile();
  if (FILE* ini = plat::openCI(sINIFile, "r")) {
    char line[49];
    while (std::fgets(line, sizeof line, ini))
      if (CompStrI(line, "WINDOWED")) {
        InWindow = 1;
        break;
      }
    std::fclose(ini);
  }
  HTRACE("VORLIX::WINMAIN-create");
  MyWindow = plat::createWindow({kTitle, 32, 32, InWindow != 0});
  if (!MyWindow) return 0;
  plat::showWindow(MyWindow);
  plat::raiseWindow(MyWindow);
  vxCall(VX_MoveWindow, MyWindow, 0, 0, 32, 32);
  dbitime = plat::millis();
  try {
    FormCreate();
    Timer1Timer();
  } catch (...) {
    VorlixExit();  // the cause code it holds at that moment
  }
  return 0;
}

}  // namespace host
