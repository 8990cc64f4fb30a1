// The engine library's functions in binding order: name, result, parameters, and which
// binders take the name. One list serves the static binder and every inline binder.
#pragma once

#include <cstdint>

// Which lists a name belongs to (see VXList in vxunit.h):
//   VXF_ALL   every list
//   VXF_HOST  the static binder only (host program and the two plain libraries)
//   VXF_PLUG  the inline binders only (VX_SetMatLight)
//   VXF_N131  not in the 131-name list nor the earlier ones (VX_SetMatColorA)
//   VXF_N129  not in the earlier-layout lists
//   VXF_N127  not in the earliest-layout list
enum VXNameFlags : uint8_t { VXF_ALL = 0, VXF_HOST, VXF_PLUG, VXF_N131, VXF_N129, VXF_N127 };

// The engine's window and device-context handles, and its file callback.
using VXWindow = void*;
using VXFileCallback = void (*)(char* name, char* result);
// Names that are bound but that nothing calls have the placeholder type int().

// X(name, result, (parameters), flags)
#define VX_ENGINE_FUNCTIONS(X)                                                          \
  X(VX_InitGL, int, (VXWindow dc, int width, int height), VXF_HOST)                     \
  X(VX_Status, int, (), VXF_HOST)                                                      \
  X(VX_Init, int, (), VXF_HOST)                                                        \
  X(VX_PageFlip, void, (VXWindow window), VXF_HOST)                                     \
  X(VX_PageFlipDC, int, (), VXF_HOST)                                                  \
  X(VX_Flip, int, (), VXF_HOST)                                                        \
  X(VX_Exit, void, (), VXF_HOST)                                                        \
  X(VX_MoveWindow, void, (VXWindow window, int x, int y, int w, int h), VXF_HOST)       \
  X(VX_Profile, void, (int a, int b), VXF_ALL)                                          \
  X(VX_SetFileCallback, void, (VXFileCallback callback), VXF_ALL)                       \
  X(VX_GetFile, char*, (const char* name), VXF_HOST)                                    \
  X(VX_GetInitError, char*, (), VXF_HOST)                                               \
  X(VX_SetHardware, void, (int device), VXF_ALL)                                        \
  X(VX_EnumHardware, int, (), VXF_ALL)                                                  \
  X(VX_GetHardware, char*, (int device), VXF_ALL)                                       \
  X(VX_GetDriverID, int, (), VXF_ALL)                                                   \
  X(VX_Enable, void, (int state), VXF_ALL)                                              \
  X(VX_Disable, void, (int state), VXF_ALL)                                             \
  X(VX_EnableVal, void, (int state, unsigned int value), VXF_N129)                      \
  X(VX_KeyDown, int, (), VXF_HOST)                                                     \
  X(VX_FPS, int, (), VXF_ALL)                                                          \
  X(VX_CallLogics, int, (), VXF_ALL)                                                   \
  X(VX_GetLogicMul, int, (), VXF_ALL)                                                  \
  X(VX_TweenNextAdd, int, (), VXF_ALL)                                                 \
  X(VX_GetCaps, int, (), VXF_ALL)                                                      \
  X(VX_EnumerateModes, int, (), VXF_ALL)                                               \
  X(VX_SetGamma, int, (), VXF_ALL)                                                     \
  X(VX_RestoreSurfaces, int, (), VXF_ALL)                                              \
  X(VX_SaveBitmap, int, (), VXF_ALL)                                                   \
  X(VX_PlayAVI, int, (), VXF_ALL)                                                      \
  X(VX_EnableSub, int, (), VXF_ALL)                                                    \
  X(VX_DrawBkg, void, (int bkg, int x, int y), VXF_ALL)                                 \
  X(VX_EraseBkg, void, (int bkg), VXF_ALL)                                              \
  X(VX_LoadBkg, void, (int bkg, const char* file), VXF_ALL)                             \
  X(VX_PushBkg, void, (), VXF_ALL)                                                      \
  X(VX_PopBkg, void, (), VXF_ALL)                                                       \
  X(VX_ClearRGB, void, (float r, float g, float b), VXF_ALL)                            \
  X(VX_ClipOn, void, (int x0, int y0, int x1, int y1), VXF_ALL)                         \
  X(VX_ClipOff, void, (), VXF_ALL)                                                      \
  X(VX_DebugText, void, (const char* text), VXF_ALL)                                    \
  X(VX_CreateFont, void, (int font, const char* name), VXF_ALL)                         \
  X(VX_AddText, void, (int font, int x, int y, float scale, const char* text), VXF_ALL) \
  X(VX_AddText2, void, (int font, int x, int y, float sx, float sy, const char* text),  \
    VXF_HOST)                                                                           \
  X(VX_TextLenFont, int, (const char* text, int font), VXF_ALL)                         \
  X(VX_GetFontMat, int, (int font), VXF_ALL)                                            \
  X(VX_AddSprite, int,                                                                  \
    (int mat, int mode, float x, float y, float z, float angle, float w, float h,       \
     float extra, float alpha), VXF_ALL)                                                \
  X(VX_AddSpriteSection, int,                                                           \
    (int mat, int mode, float x, float y, float z, float angle, float w, float h,       \
     float extra, float alpha, float (*corners)[4][2]), VXF_ALL)                        \
  X(VX_GetPixel, int, (), VXF_ALL)                                                     \
  X(VX_Line, int, (), VXF_ALL)                                                         \
  X(VX_Text, int, (), VXF_ALL)                                                         \
  X(VX_TextLen, int, (), VXF_ALL)                                                      \
  X(VX_SetFontHandle, int, (), VXF_HOST)                                               \
  X(VX_MatText, int, (), VXF_ALL)                                                      \
  X(VX_AddQuad, int, (), VXF_ALL)                                                      \
  X(VX_LoadObject, int, (int object, const char* file), VXF_ALL)                        \
  X(VX_FreeObject, void, (int object), VXF_ALL)                                         \
  X(VX_AllocObject, int, (), VXF_ALL)                                                   \
  X(VX_AddObject, int,                                                                  \
    (int object, float x, float y, float z, float ax, float ay, float az, float scale), \
    VXF_ALL)                                                                            \
  X(VX_DrawObjects, void, (), VXF_ALL)                                                  \
  X(VX_ClearObjects, void, (), VXF_ALL)                                                 \
  X(VX_GetObjectBox, void,                                                              \
    (int object, float* minX, float* minY, float* minZ, float* maxX, float* maxY,       \
     float* maxZ), VXF_ALL)                                                             \
  X(VX_GetNodeNum, int, (int object, const char* node), VXF_ALL)                        \
  X(VX_GetNodePos, int, (int object, int node, float* x, float* y, float* z), VXF_ALL)  \
  X(VX_LoadAnimation, void, (int object, const char* file, const char* name, int a,     \
                             int b), VXF_ALL)                                           \
  X(VX_Animate, void, (int object, int frame), VXF_ALL)                                 \
  X(VX_AnimateCustom, void, (int object, int animation, float frame), VXF_ALL)          \
  X(VX_GetFaceCount, int, (), VXF_ALL)                                                 \
  X(VX_SaveObject, int, (), VXF_ALL)                                                   \
  X(VX_GetFrontFaces, int, (), VXF_ALL)                                                \
  X(VX_CopyTexture, int, (), VXF_ALL)                                                  \
  X(VX_SetNode, int, (), VXF_ALL)                                                      \
  X(VX_GetLocalNodePos, int, (), VXF_ALL)                                              \
  X(VX_GetNodeCount, int, (), VXF_ALL)                                                 \
  X(VX_GetNodeName, int, (), VXF_ALL)                                                  \
  X(VX_AnimateNode, int, (), VXF_HOST)                                                 \
  X(VX_TweenObject, int, (), VXF_HOST)                                                 \
  X(VX_GetFrameCount, int, (), VXF_ALL)                                                \
  X(VX_GetMatNum, int, (const char* name), VXF_ALL)                                     \
  X(VX_SetMatFrame, void, (int mat, unsigned int frame), VXF_ALL)                       \
  X(VX_SetMatColor, void, (int mat, float r, float g, float b), VXF_ALL)                \
  X(VX_SetMatColorA, void, (int mat, float r, float g, float b, float a), VXF_N131)     \
  X(VX_SetMatProperty, void, (int mat, const char* property), VXF_ALL)                  \
  X(VX_LoadMatProperties, void, (const char* file), VXF_ALL)                            \
  X(VX_SetMatScroll, void, (int mat, float u, float v), VXF_ALL)                        \
  X(VX_GetLastMatNum, int, (), VXF_ALL)                                                \
  X(VX_SetMatLight, int, (), VXF_PLUG)                                                 \
  X(VX_GetMatFaces, int, (), VXF_ALL)                                                  \
  X(VX_GetMatID, int, (), VXF_ALL)                                                     \
  X(VX_SetMatRotate, int, (), VXF_HOST)                                                \
  X(VX_LoadColorMap, int, (), VXF_ALL)                                                 \
  X(VX_GetFloor, float, (int object, float x, float y, float z), VXF_ALL)               \
  X(VX_GetLastVector, void, (float* x, float* y, float* z), VXF_ALL)                    \
  X(VX_GetYfromXZ, int, (), VXF_ALL)                                                   \
  X(VX_SurfaceHit, int, (), VXF_ALL)                                                   \
  X(VX_GetLastPlane, int, (), VXF_ALL)                                                 \
  X(VX_GetLastPoint, int, (), VXF_HOST)                                                \
  X(VX_GetLastColor, int, (), VXF_HOST)                                                \
  X(VX_LineIntersect, int, (), VXF_ALL)                                                \
  X(VX_LineIntersectCircle, int, (), VXF_ALL)                                          \
  X(VX_GetFXPos, int, (), VXF_ALL)                                                     \
  X(VX_GetWorldFXPos, int, (), VXF_ALL)                                                \
  X(VX_WorldPoint, int, (), VXF_ALL)                                                   \
  X(VX_ScreenPoint, int, (), VXF_ALL)                                                  \
  X(VX_ScreenPoint3D, int, (), VXF_ALL)                                                \
  X(VX_SetCamera, void, (float x, float y, float z, float a, float b), VXF_ALL)         \
  X(VX_SetCameraVector, void, (float x, float y, float z, float tx, float ty, float tz), \
    VXF_ALL)                                                                            \
  X(VX_SetCameraZoom, void, (float a, float b), VXF_ALL)                                \
  X(VX_SetFOV, void, (float fov), VXF_ALL)                                              \
  X(VX_SetFarPlaneEx, void, (float a, float b, float c), VXF_ALL)                       \
  X(VX_SetFogColor, void, (float r, float g, float b), VXF_ALL)                         \
  X(VX_SetCameraTrack, int, (), VXF_ALL)                                               \
  X(VX_LoadCameraTrack, int, (), VXF_ALL)                                              \
  X(VX_SetFarPlane, int, (), VXF_ALL)                                                  \
  X(VX_GetViewplane, int, (), VXF_ALL)                                                 \
  X(VX_SetLightVector, void, (float x, float y, float z), VXF_ALL)                      \
  X(VX_SetAmbientLight, void, (float level), VXF_ALL)                                   \
  X(VX_SetObjectLight, void, (int object, float level), VXF_ALL)                        \
  X(VX_SetObjectLightA, void, (int object, float level, float alpha), VXF_N129)         \
  X(VX_SetLightColor, void, (float r, float g, float b), VXF_ALL)                       \
  X(VX_EnableOmni, int, (), VXF_ALL)                                                   \
  X(VX_DisableOmni, int, (), VXF_ALL)                                                  \
  X(VX_MatriceClear, void, (), VXF_ALL)                                                 \
  X(VX_MatriceRotate, void, (float angle, float x, float y, float z), VXF_ALL)          \
  X(VX_MatriceTranslate, int, (), VXF_ALL)                                             \
  X(VX_MatriceScale, int, (), VXF_ALL)                                                 \
  X(VX_MatriceCustom, int, (), VXF_ALL)                                                \
  X(VQ_EnumDirectSound, int, (), VXF_HOST)                                              \
  X(VQ_GetDirectSound, char*, (int device), VXF_HOST)                                   \
  X(VQ_Init, int, (VXWindow window, int device), VXF_HOST)                              \
  X(VQ_Exit, void, (), VXF_HOST)                                                        \
  X(VQ_AllocSound, int, (), VXF_HOST)                                                   \
  X(VQ_LoadSound, void, (int sound, const char* file, int mode), VXF_ALL)               \
  X(VQ_FreeSound, void, (int sound), VXF_ALL)                                           \
  X(VQ_PlaySound, void, (int sound, int mode), VXF_ALL)                                 \
  X(VQ_StopSound, void, (int sound), VXF_ALL)                                           \
  X(VQ_SetSoundVolume, void, (int sound, int volume), VXF_ALL)                          \
  X(VQ_IsSoundPlaying, int, (int sound), VXF_ALL)                                       \
  X(VQ_SetSoundFrequency, int, (), VXF_HOST)                                           \
  X(VQ_SetSoundPosition, int, (), VXF_ALL)                                             \
  X(VX_WaveCreate, void, (int id, int a, float b, int c, int d, float e, float f), VXF_ALL) \
  X(VX_WaveLoadAnimation, void, (const char* file), VXF_ALL)                            \
  X(VX_WaveAnimate, void, (int id), VXF_ALL)                                            \
  X(VX_WaveSetTime, void, (int id, float time), VXF_ALL)                                \
  X(VX_WaveGetTimeXZ, float, (int id, float x, float z), VXF_ALL)                       \
  X(VX_WaveCollide, int, (int id, float x, float z, float* a, float* b, float* c), VXF_ALL) \
  X(VX_WaveGetPitch, float, (int id, float x, float z), VXF_ALL)                        \
  X(VX_WaveCollidePost, int, (int id, float x, float z, float* a), VXF_ALL)             \
  X(VX_WaveGetPitchPost, float, (int id), VXF_ALL)                                      \
  X(VX_WaveScale, void, (float a, float b, float c), VXF_ALL)                           \
  X(VX_WaveSetValues, void, (void* values), VXF_ALL)                                    \
  X(VX_WaveSmooth, void, (float amount), VXF_ALL)                                       \
  X(VX_WaveGetFX, void, (int* count, void** points), VXF_ALL)                           \
  X(VX_WaveGetTime, int, (), VXF_ALL)                                                  \
  X(VX_WaveScroll, int, (), VXF_ALL)                                                   \
  X(VX_WaveGetLastFrame, int, (), VXF_N127)                                             \
  X(VX_WaveScaleColumn, void, (int column, float a, float b), VXF_N127)                 \
  X(VX_WaveHighestPoint, void, (float* x, float* y, float* z), VXF_HOST)
