// The engine's sound exports as the game binds them, for the sound tests.
#pragma once

#include <cstdint>

extern "C" {
int VQ_EnumDirectSound();
char* VQ_GetDirectSound(int);
int VQ_Init(void*, int);
void VQ_Exit();
int VQ_AllocSound();
void VQ_LoadSound(int, const char*, int);
void VQ_FreeSound(int);
void VQ_PlaySound(int, int);
void VQ_StopSound(int);
void VQ_SetSoundVolume(int, int);
int VQ_IsSoundPlaying(int);
int VQ_SetSoundFrequency();
int VQ_SetSoundPosition();
void VXHOST_SetSoundClock(uint32_t (*)());
int VXTEST_SoundInfo(int, int*);
}
