// The names the game binds but never calls: present, so every binder finds them, and
// answering 0.
#include "platform/plat/export.h"

// Typed where the signature is known, so a float answer is a real 0.0.
VORLIX_EXPORT void VX_DebugText(char*) {}
// The zero converts to 0.0f. Float answers travel in a floating-point register on the usual x86
// conventions, so an int stub here would leave the caller reading whatever that register held.
VORLIX_EXPORT float VX_GetFloor(int, float, float, float) { return 0; }
// A caller reads its own variables afterwards, so they are cleared rather than left as they were.
// Each pointer is tested by itself, and a null one is skipped.
VORLIX_EXPORT void VX_GetLastVector(float* x, float* y, float* z) {
  if (x) *x = 0;
  if (y) *y = 0;
  if (z) *z = 0;
}

// The empty parentheses declare no parameters, so any arguments passed are ignored. That relies on
// a convention where the caller removes its own arguments, as in cdecl. Giving one of these a real
// body means giving it its real parameters and return type too.
VORLIX_EXPORT int VX_AddQuad() { return 0; }
VORLIX_EXPORT int VX_AnimateNode() { return 0; }
VORLIX_EXPORT int VX_CallLogics() { return 0; }
VORLIX_EXPORT int VX_CopyTexture() { return 0; }
VORLIX_EXPORT int VX_DisableOmni() { return 0; }
VORLIX_EXPORT int VX_EnableOmni() { return 0; }
VORLIX_EXPORT int VX_EnableSub() { return 0; }
VORLIX_EXPORT int VX_EnumerateModes() { return 0; }
VORLIX_EXPORT int VX_FPS() { return 0; }
VORLIX_EXPORT int VX_Flip() { return 0; }
VORLIX_EXPORT int VX_GetCaps() { return 0; }
// Unlike VX_GetLastVector, this writes through no pointer: variables whose addresses a caller
// passes keep their old contents.
VORLIX_EXPORT int VX_GetFXPos() { return 0; }
VORLIX_EXPORT int VX_GetFaceCount() { return 0; }
VORLIX_EXPORT int VX_GetFrameCount() { return 0; }
VORLIX_EXPORT int VX_GetFrontFaces() { return 0; }
VORLIX_EXPORT int VX_GetLastColor() { return 0; }
VORLIX_EXPORT int VX_GetLastMatNum() { return 0; }
VORLIX_EXPORT int VX_GetLastPlane() { return 0; }
VORLIX_EXPORT int VX_GetLastPoint() { return 0; }
VORLIX_EXPORT int VX_GetLocalNodePos() { return 0; }
VORLIX_EXPORT int VX_GetLogicMul() { return 0; }
VORLIX_EXPORT int VX_GetMatFaces() { return 0; }
VORLIX_EXPORT int VX_GetMatID() { return 0; }
VORLIX_EXPORT int VX_GetNodeCount() { return 0; }
VORLIX_EXPORT int VX_GetNodeName() { return 0; }
VORLIX_EXPORT int VX_GetPixel() { return 0; }
VORLIX_EXPORT int VX_GetViewplane() { return 0; }
VORLIX_EXPORT int VX_GetWorldFXPos() { return 0; }
VORLIX_EXPORT int VX_GetYfromXZ() { return 0; }
VORLIX_EXPORT int VX_Init() { return 0; }
VORLIX_EXPORT int VX_KeyDown() { return 0; }
VORLIX_EXPORT int VX_Line() { return 0; }
VORLIX_EXPORT int VX_LineIntersect() { return 0; }
VORLIX_EXPORT int VX_LineIntersectCircle() { return 0; }
VORLIX_EXPORT int VX_LoadCameraTrack() { return 0; }
VORLIX_EXPORT int VX_LoadColorMap() { return 0; }
VORLIX_EXPORT int VX_MatText() { return 0; }
VORLIX_EXPORT int VX_MatriceCustom() { return 0; }
// Leaves the custom matrix that VX_MatriceRotate builds up untouched.
VORLIX_EXPORT int VX_MatriceScale() { return 0; }
VORLIX_EXPORT int VX_MatriceTranslate() { return 0; }
VORLIX_EXPORT int VX_PageFlipDC() { return 0; }
VORLIX_EXPORT int VX_PlayAVI() { return 0; }
VORLIX_EXPORT int VX_RestoreSurfaces() { return 0; }
VORLIX_EXPORT int VX_SaveBitmap() { return 0; }
VORLIX_EXPORT int VX_SaveObject() { return 0; }
VORLIX_EXPORT int VX_ScreenPoint() { return 0; }
VORLIX_EXPORT int VX_ScreenPoint3D() { return 0; }
VORLIX_EXPORT int VX_SetCameraTrack() { return 0; }
// The far clip does not move here; VX_SetFarPlaneEx sets it.
VORLIX_EXPORT int VX_SetFarPlane() { return 0; }
VORLIX_EXPORT int VX_SetFontHandle() { return 0; }
VORLIX_EXPORT int VX_SetGamma() { return 0; }
VORLIX_EXPORT int VX_SetMatLight() { return 0; }
VORLIX_EXPORT int VX_SetMatRotate() { return 0; }
VORLIX_EXPORT int VX_SetNode() { return 0; }
VORLIX_EXPORT int VX_Status() { return 0; }
VORLIX_EXPORT int VX_SurfaceHit() { return 0; }
VORLIX_EXPORT int VX_Text() { return 0; }
// Measures nothing, so the answer is 0 for a long text too; VX_TextLenFont adds up the advances.
VORLIX_EXPORT int VX_TextLen() { return 0; }
VORLIX_EXPORT int VX_TweenNextAdd() { return 0; }
VORLIX_EXPORT int VX_TweenObject() { return 0; }
VORLIX_EXPORT int VX_WorldPoint() { return 0; }
