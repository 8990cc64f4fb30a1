// The host's own state: the host record and service table it hands to every plug-in,
// the call-trace storage behind the record, and the program globals of the main loop.
#pragma once

#include <cstdint>

#include "host/api/calls.h"
#include "host/api/calltrace.h"
#include "host/api/globals.h"
#include "platform/plat/window.h"

namespace host {

extern _globals QH;  // the host record
extern _calls Calls;  // the service table, filled once by SetupCalls

// Call-trace storage the record's trace fields point at.
extern const char* dbgi[kTraceLabels];  // label stack
extern int32_t dbihead;                 // the saved depth
extern int32_t dbiline;                 // the current depth

// Program globals.
extern plat::WindowHandle MyWindow;  // the main window; null until created
extern char AppName[256];            // the program's base name
extern char sINIFile[20];            // "%s.INI" with AppName, cut to fit
extern char sMMFile[100];            // "%s.ROB" with AppName; only reported
extern char windir[256];             // the system folder at start; "temp" from start-up step 1
extern char startdir[256];           // the working directory at start
extern uint8_t InWindow;             // 1 when the INI file asks for windowed mode
extern int32_t AppIdle;              // 1 while the application is not the active one
extern uint8_t AppMinimized;         // 1 while the window is minimised
extern uint32_t starttime;           // time base of the main loop
extern uint32_t oldtime;             // last clock reading taken by the loop
extern uint32_t dbitime;             // clock before the start-up sequence
extern float field_of_vision;        // "FIELD_OF_VISION =" when the loop starts
extern uint8_t VORLIX_MENU_KEY;      // the key that opens the options menu
extern bool exiting;                 // the crash exit has begun

// Points the record's trace fields at the trace storage (first thing at start).
void initTraceStorage();
// SetupCalls: stores every service at its slot; the empty slots stay null.
void SetupCalls();

}  // namespace host
