// The item registry and the resource services: models, sounds, libraries, sprites, the
// camera save, the loading screen and the page flip.
#pragma once

#include "host/api/dsprite.h"
#include "host/api/calls.h"

namespace host {

// Service slots of the resource services.
int vLoad3D(const char* format, ...) VORLIX_PRINTF(1, 2);
void vFree3D(int object);
float vGetObjYWidth(int object, int ignored);
float vGetObjXWidth(int object, int ignored);
float vGetObjZWidth(int object, int ignored);
int vLoadSFX(const char* name);
void vPlaySFX(int sound, int ignored, float x, float y, float z, int mode);
void vSFXSetD(int sound, unsigned int value, float x, float y, float z);
void vStopSFX(int sound);
void vVX_MatriceClear();
void vClearScreen();
void vKillSFX(int sound);
void vLoadingScreen(const char* bitmap);  // null: the default "Loading.bmp"
void vPushCameraState();
void vPopCameraState();
void vLoadObject0(const char* name);
int vDSprite(_dsprite* sprite);
unsigned int vLoadDLL(const char* name);
void* vGetProcAddr(unsigned int library, const char* name);

// The page flip of the main loop.
void PF();

}  // namespace host
