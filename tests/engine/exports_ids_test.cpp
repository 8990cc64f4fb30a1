// Every engine name is exported, and object ids behave as the host and plug-ins rely on.
#include <set>

#include "tests/engine/engine_fixture.h"

namespace {

// The 157 names every binder resolves.
const char* const kEngineNames[] = {
    "VQ_AllocSound", "VQ_EnumDirectSound", "VQ_Exit", "VQ_FreeSound", "VQ_GetDirectSound",
    "VQ_Init", "VQ_IsSoundPlaying", "VQ_LoadSound", "VQ_PlaySound", "VQ_SetSoundFrequency",
    "VQ_SetSoundPosition", "VQ_SetSoundVolume", "VQ_StopSound", "VX_AddObject", "VX_AddQuad",
    "VX_AddSprite", "VX_AddSpriteSection", "VX_AddText", "VX_AddText2", "VX_AllocObject",
    "VX_Animate", "VX_AnimateCustom", "VX_AnimateNode", "VX_CallLogics", "VX_ClearObjects",
    "VX_ClearRGB", "VX_ClipOff", "VX_ClipOn", "VX_CopyTexture", "VX_CreateFont", "VX_DebugText",
    "VX_Disable", "VX_DisableOmni", "VX_DrawBkg", "VX_DrawObjects", "VX_Enable", "VX_EnableOmni",
    "VX_EnableSub", "VX_EnableVal", "VX_EnumHardware", "VX_EnumerateModes", "VX_EraseBkg",
    "VX_Exit", "VX_FPS", "VX_Flip", "VX_FreeObject", "VX_GetCaps", "VX_GetDriverID",
    "VX_GetFXPos", "VX_GetFaceCount", "VX_GetFile", "VX_GetFloor", "VX_GetFontMat",
    "VX_GetFrameCount", "VX_GetFrontFaces", "VX_GetHardware", "VX_GetInitError",
    "VX_GetLastColor", "VX_GetLastMatNum", "VX_GetLastPlane", "VX_GetLastPoint",
    "VX_GetLastVector", "VX_GetLocalNodePos", "VX_GetLogicMul", "VX_GetMatFaces", "VX_GetMatID",
    "VX_GetMatNum", "VX_GetNodeCount", "VX_GetNodeName", "VX_GetNodeNum", "VX_GetNodePos",
    "VX_GetObjectBox", "VX_GetPixel", "VX_GetViewplane", "VX_GetWorldFXPos", "VX_GetYfromXZ",
    "VX_Init", "VX_InitGL", "VX_KeyDown", "VX_Line", "VX_LineIntersect", "VX_LineIntersectCircle",
    "VX_LoadAnimation", "VX_LoadBkg", "VX_LoadCameraTrack", "VX_LoadColorMap",
    "VX_LoadMatProperties", "VX_LoadObject", "VX_MatText", "VX_MatriceClear",
    "VX_MatriceCustom", "VX_MatriceRotate", "VX_MatriceScale", "VX_MatriceTranslate",
    "VX_MoveWindow", "VX_PageFlip", "VX_PageFlipDC", "VX_PlayAVI", "VX_PopBkg", "VX_Profile",
    "VX_PushBkg", "VX_RestoreSurfaces", "VX_SaveBitmap", "VX_SaveObject", "VX_ScreenPoint",
    "VX_ScreenPoint3D", "VX_SetAmbientLight", "VX_SetCamera", "VX_SetCameraTrack",
    "VX_SetCameraVector", "VX_SetCameraZoom", "VX_SetFOV", "VX_SetFarPlane", "VX_SetFarPlaneEx",
    "VX_SetFileCallback", "VX_SetFogColor", "VX_SetFontHandle", "VX_SetGamma", "VX_SetHardware",
    "VX_SetLightColor", "VX_SetLightVector", "VX_SetMatColor", "VX_SetMatColorA",
    "VX_SetMatFrame", "VX_SetMatLight", "VX_SetMatProperty", "VX_SetMatRotate",
    "VX_SetMatScroll", "VX_SetNode", "VX_SetObjectLight", "VX_SetObjectLightA", "VX_Status",
    "VX_SurfaceHit", "VX_Text", "VX_TextLen", "VX_TextLenFont", "VX_TweenNextAdd",
    "VX_TweenObject", "VX_WaveAnimate", "VX_WaveCollide", "VX_WaveCollidePost", "VX_WaveCreate",
    "VX_WaveGetFX", "VX_WaveGetLastFrame", "VX_WaveGetPitch", "VX_WaveGetPitchPost",
    "VX_WaveGetTime", "VX_WaveGetTimeXZ", "VX_WaveHighestPoint", "VX_WaveLoadAnimation",
    "VX_WaveScale", "VX_WaveScaleColumn", "VX_WaveScroll", "VX_WaveSetTime",
    "VX_WaveSetValues", "VX_WaveSmooth", "VX_WorldPoint"};

TEST(EngineExports, EveryBoundNameIsExported) {
  // Pins the length of the list, so a name dropped or added by accident fails here and not by
  // silently checking fewer or more exports.
  ASSERT_EQ(std::size(kEngineNames), 157u);
  engineApi();
  // RTLD_NOLOAD returns a handle only if the library is already in the process, which is why
  // engineApi() runs first. The names are thus looked up in the very copy the other tests call,
  // not in a second one.
  void* handle = dlopen(VxApi::libraryPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  for (const char* name : kEngineNames) EXPECT_NE(dlsym(handle, name), nullptr) << name;
  // Gives back only the reference this dlopen took. The handle kept by engineApi() still holds the
  // library, so its function pointers stay valid.
  dlclose(handle);
}

// Adds nothing to the fixture; the type only gives these tests a suite name of their own.
class ObjectIds : public EngineTest {};

TEST_F(ObjectIds, ObjectZeroExistsWithoutAllocation) {
  putFile("world.3dx", vx::formats::writeModel(boxModel("worldmat")));
  ASSERT_EQ(api().VX_LoadObject(0, s("world.3dx")), 1);
  api().VX_AddObject(0, 0, 0, 10, 0, 0, 0, 1);
  api().VX_DrawObjects();
  ASSERT_EQ(frame().itemCount, 1);
  EXPECT_EQ(item(0).kind, VXR_OBJECT);
  EXPECT_EQ(item(0).id, 0);
  api().VX_FreeObject(0);  // the world can be freed and loaded again
  // Adding the freed object returns 0 and queues nothing useful to the caller, yet the load that
  // follows succeeds on the same id without VX_AllocObject in between.
  EXPECT_EQ(api().VX_AddObject(0, 0, 0, 10, 0, 0, 0, 1), 0);
  EXPECT_EQ(api().VX_LoadObject(0, s("world.3dx")), 1);
}

TEST_F(ObjectIds, AllocationNeverGivesTheWaveIdAndFitsSixteenBits) {
  std::set<int> seen;
  // Drains the allocator until it answers with a negative id. The set catches an id handed out
  // twice, and the bounds keep ids inside a signed 16-bit value.
  for (;;) {
    int id = api().VX_AllocObject();
    if (id < 0) break;
    ASSERT_NE(id, 10000);
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 32767);
    ASSERT_TRUE(seen.insert(id).second) << "id " << id << " given twice";
  }
  // The count holds only if no id is taken when the test starts. The engine outlives a test in a
  // shared process, so an object left allocated by an earlier one would lower it.
  EXPECT_EQ(seen.size(), 32766u);  // 1..32767 without 10000
  // A freed id is given again.
  api().VX_FreeObject(1234);
  // With the other ids still taken, 1234 is the one id left to give, so the answer does not depend
  // on how the allocator searches.
  EXPECT_EQ(api().VX_AllocObject(), 1234);
  // Returns the whole range, 1234 included since it was just given out again; otherwise later
  // tests in the same process could allocate nothing.
  for (int id : seen) api().VX_FreeObject(id);
}

// The queue keeps what it drew until it is cleared, even when the object goes meanwhile.
TEST_F(ObjectIds, FreeingOrReloadingAQueuedObjectLeavesTheQueueWhole) {
  int a = loadBox("gone.3dx", "gonemat");
  int b = loadBox("again.3dx", "againmat");
  api().VX_AddObject(a, 0, 0, 20, 0, 0, 0, 1);
  api().VX_AddObject(b, 0, 0, 20, 0, 0, 0, 1);
  api().VX_FreeObject(a);
  // The first load put the tip at y -2 and this one puts it at -9, so the height read back below
  // tells which of the two models the queue uses.
  putFile("again.3dx", vx::formats::writeModel(boxModel("againmat", 0, -9, 0)));
  ASSERT_EQ(api().VX_LoadObject(b, s("again.3dx")), 1);
  api().VX_DrawObjects();
  EXPECT_EQ(frame().itemCount, 2);
  float x, y, z;
  // Node 1 is "N_TIP" in the box model. The body's -1 plus the tip's own -1 gives -2, and the
  // object was added at y 0.
  ASSERT_EQ(api().VX_GetNodePos(b, 1, &x, &y, &z), 1);
  EXPECT_NEAR(y, -2, 1e-4);  // as it was added, not as reloaded
}

TEST_F(ObjectIds, UnknownFreedAndNegativeIdsAreHarmless) {
  int freed = loadBox("box.3dx", "boxmat");
  api().VX_FreeObject(freed);
  // The list covers a negative id, one that was valid until freed, one inside the allocator's
  // range but not allocated here, and values outside a signed 16-bit range, where 32768 would turn
  // into -32768 if it were narrowed.
  for (int id : {-1, freed, 10001, 32768, 99999, -32768}) {
    SCOPED_TRACE(id);
    // The start values tell two failure rules apart: VX_GetNodePos returns 0 and leaves its
    // outputs at 7, whereas VX_GetObjectBox has no result to return and overwrites the 1s with
    // zeros.
    float x = 7, y = 7, z = 7, box[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(api().VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(api().VX_GetNodeNum(id, s("N_TIP")), -1);
    EXPECT_EQ(api().VX_GetNodePos(id, 1, &x, &y, &z), 0);
    EXPECT_EQ(x, 7);
    api().VX_GetObjectBox(id, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
    for (float v : box) EXPECT_EQ(v, 0);
    api().VX_Animate(id, 3);
    api().VX_AnimateCustom(id, 3, 0.5f);
    api().VX_LoadAnimation(id, s("none.ase"), nullptr, 0, 0);
    api().VX_SetObjectLight(id, 2);
    api().VX_SetObjectLightA(id, 2, 0.5f);
    api().VX_FreeObject(id);
    // The same numbers now stand for materials, and below for fonts, so those lookups have to
    // refuse them too.
    api().VX_SetMatColor(id, 1, 0, 0);
    api().VX_SetMatFrame(id, 5);
    api().VX_SetMatScroll(id, 1, 1);
    api().VX_SetMatProperty(id, s("blend 1"));
    api().VX_AddText(id, 0, 0, 1, s("x"));
    EXPECT_EQ(api().VX_TextLenFont(s("x"), id), 0);
  }
  api().VX_DrawObjects();
  // Neither the refused objects nor the text in an unknown font may leave an item in the frame.
  EXPECT_EQ(frame().itemCount, 0);
}

}  // namespace
