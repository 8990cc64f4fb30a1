// Value files, the INI file and vorlix.cfg: the current value file's services and the
// host settings they fill.
#pragma once

#include <cstdint>

#include "host/config/controls.h"

namespace host {

// Settings read from the INI file and vorlix.cfg (InWindow lives with the program state).
extern uint8_t DSoundOn;        // sound output on
extern uint8_t MusicOn;         // music allowed
extern uint8_t SFXOn;           // sound effects on; the sound services do nothing while 0
extern uint8_t Sound3DOn;       // 3D sound requested
extern uint8_t TrippleBuffer;   // triple buffering requested
extern uint8_t SoftwareRender;  // software rendering requested
extern int32_t impdev[2];       // each player's controller: 0 keyboard, n joystick n - 1
extern int32_t DSMusDev;        // sound device number
extern int32_t DDHWDev;         // 3D hardware device number
extern int32_t RenderWidth;     // render size; 640 x 480 until the INI says otherwise
extern int32_t RenderHeight;
extern uint8_t NrOfButtons;     // controls per player (directions plus fire buttons)
extern uint8_t DetailLevel;     // 0 to 2
extern uint8_t SFXVolume;       // the engine gets it x 10
extern int32_t MusicVolume;     // the engine gets it x 10

// Service slots 58 to 61: the current value file.
void vInitVALFile(const char* name);
int vGetIntValue(const char* key);
double vGetFloatValue(const char* key);
char* vGetStrValue(const char* key);

// Prefix test of the INI keywords: non-zero when `line` starts with `keyword` ignoring case.
int CompStrI(const char* line, const char* keyword);

// Reads the INI file sINIFile (called by the loader's Init).
void GetDetailsfromINI();
// Reads language.val, GAME.VAL and vorlix.cfg; leaves GAME.VAL current.
void ReadInVorlixCFGValues();
// Writes vorlix.cfg (options menu).
void SaveOutVorlixCFGValues();

}  // namespace host
