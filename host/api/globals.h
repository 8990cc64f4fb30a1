// The host record `_globals`: one block of state the host shares by pointer with every
// plug-in. Plug-ins are compiled against this layout, so its order and widths never move.
#pragma once

#include <cstddef>
#include <cstdint>

// The logic mode in `_globals::GameState`.
enum GameStateCode : int32_t {
  GS_RUN = 0,     // normal
  GS_FROZEN = 1,  // every object but the game controller skips its logic and drawing
  GS_SLOWMO = 2,  // the logic pass runs only when FrameCount is odd
  GS_BLANK = 3,   // only the game controller's logic runs, nothing is drawn, for one tick
};

struct _globals {
  int32_t FrameCount;      // logic tick counter; host main loop: 0 at loop start, +1 per logic pass
  int32_t QuitRequest;     // non-zero ends the main loop after this tick; Alt+F4, options menu, game
  float CamPos[3];         // camera position; written by the game controller, read by the draw pass
  float CamAngle[2];       // camera angles (radians); a non-zero sum selects the angle form
  float CamDelta[5];       // offsets for x, y, z and the two angles of the angle form; stay 0
  float CamTarget[3];      // camera look-at point for the target form
  int32_t GameState;       // a GameStateCode; game controller writes, host passes obey it
  int32_t Reserved64;      // cleared by the game controller's Init; nobody reads it
  int32_t Reserved68[5];   // not used
  float Ambient;           // the game controller's ambient light level; nobody reads it
  int32_t Reserved92[2];   // not used
  int32_t WheelDelta;      // mouse-wheel movement, copied by every logic pass; always 0
  int32_t* TraceSaved;     // call trace: the saved depth (host trace storage)
  int32_t* TraceDepth;     // call trace: the current depth (host trace storage)
  int32_t TraceStep;       // call trace: step number within the current function
  void* InfoPtr;           // mailbox pointer 1 (messages, queries, spawn parameters)
  void* InfoPtr2;          // mailbox pointer 2
  int32_t Reserved144[8];  // not used
  const char** TraceLabels;  // call trace: the label stack (101 entries in the host)
  float InfoValue;         // mailbox floats
  float InfoValue2;
  float InfoValue3;
  float InfoValue4;
  int32_t Reserved200;     // not used
  int32_t InfoResult;      // mailbox integers
  int32_t InfoResult2;
  int32_t InfoResult3;
  int32_t InfoResult4;
  int32_t InfoResult5;
  uint8_t MenuRequest;     // non-zero opens the options menu at the end of the tick; loop clears it
};

// The layout of a 64-bit build: pointers are 8 bytes and aligned to 8, everything else
// keeps its own width. A module built against another order fails here.
static_assert(sizeof(void*) == 8, "the host record is laid out for a 64-bit build");
static_assert(offsetof(_globals, FrameCount) == 0);
static_assert(offsetof(_globals, QuitRequest) == 4);
static_assert(offsetof(_globals, CamPos) == 8);
static_assert(offsetof(_globals, CamAngle) == 20);
static_assert(offsetof(_globals, CamDelta) == 28);
static_assert(offsetof(_globals, CamTarget) == 48);
static_assert(offsetof(_globals, GameState) == 60);
static_assert(offsetof(_globals, Reserved64) == 64);
static_assert(offsetof(_globals, Ambient) == 88);
static_assert(offsetof(_globals, WheelDelta) == 100);
static_assert(offsetof(_globals, TraceSaved) == 104);
static_assert(offsetof(_globals, TraceDepth) == 112);
static_assert(offsetof(_globals, TraceStep) == 120);
static_assert(offsetof(_globals, InfoPtr) == 128);
static_assert(offsetof(_globals, InfoPtr2) == 136);
static_assert(offsetof(_globals, Reserved144) == 144);
static_assert(offsetof(_globals, TraceLabels) == 176);
static_assert(offsetof(_globals, InfoValue) == 184);
static_assert(offsetof(_globals, InfoValue4) == 196);
static_assert(offsetof(_globals, Reserved200) == 200);
static_assert(offsetof(_globals, InfoResult) == 204);
static_assert(offsetof(_globals, InfoResult5) == 220);
static_assert(offsetof(_globals, MenuRequest) == 224);
static_assert(sizeof(_globals) == 232);
