// The item registry and the resource services, against a recording engine.
#include <gtest/gtest.h>

#include <filesystem>

#include "fake_engine.h"
#include "host/config/config.h"
#include "host/hoststate.h"
#include "host/resources/registry.h"
#include "host/resources/resources.h"
#include "tests/host_files/exit_hook.h"
#include "tests/host_files/scratch.h"

namespace {

using Calls = std::vector<std::string>;

// Drives the host's model, sound, sprite, screen, camera, registry and library services and checks
// which engine calls come out. The fixture first prepares the scratch folder, then installs the
// recording engine, then turns effects on, so each test begins with an empty log and fresh
// handles. Cases that end the run go through exitCodeOf, which gives the exit code, and the
// message is then looked up in rdebug.txt or crash.log. The derived Libraries fixture adds copies
// of a small test library for the loader cases.
class Resources : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    enter();
    fake::install();
    host::SFXOn = 1;
    host::SFXVolume = 7;
  }
  void TearDown() override {
    host::SFXOn = 0;
    ScratchDir::TearDown();
  }
};

// Sharing shows as equal handles with a single engine load, and one free releases the object
// however many loads asked for it.
TEST_F(Resources, ModelIsSharedByNameAndFreedForEveryUser) {
  const int a = host::vLoad3D("%s.3dx", "ship");
  const int b = host::vLoad3D("ship.3dx");
  EXPECT_EQ(a, b);
  EXPECT_EQ(fake::count("VX_LoadObject"), 1u);
  host::vFree3D(a);
  EXPECT_EQ(fake::calls.back(), "VX_FreeObject " + std::to_string(a));
  // Gone for both users: the name in another case loads into a new engine object.
  const int c = host::vLoad3D("SHIP.3DX");
  // The fake engine never reuses a handle, so a different number proves that the name was
  // forgotten and loaded afresh.
  EXPECT_NE(c, a);
  EXPECT_EQ(fake::calls.back(), "VX_LoadObject " + std::to_string(c) + " SHIP.3DX");
  // Zero and a handle that was never given out are ignored: the count of frees stays at 1.
  host::vFree3D(0);
  host::vFree3D(999);
  EXPECT_EQ(fake::count("VX_FreeObject"), 1u);
}

TEST_F(Resources, ModelNameIsAFormatOnlyWhenGivenAsOne) {
  // The %d arrives as an argument and must reach the engine unchanged; formatting the finished
  // name a second time would consume it.
  host::vLoad3D("%s", "100%d.3dx");
  EXPECT_EQ(fake::calls.back(), "VX_LoadObject 1 100%d.3dx");
}

TEST_F(Resources, NinetyNineModelsAtMost) {
  for (int i = 1; i <= 99; ++i) EXPECT_EQ(host::vLoad3D("m%d", i), i);
  // A refused load answers 0 and must not reach the engine, as the unchanged count of 99 shows.
  EXPECT_EQ(host::vLoad3D("m100"), 0);
  EXPECT_EQ(fake::count("VX_LoadObject"), 99u);
  host::vFree3D(50);
  // The handle is 100 because the fake's counter stands at 99; had the refused load allocated an
  // object, this would be 101.
  EXPECT_EQ(host::vLoad3D("m100"), 100);  // the freed slot takes it
}

TEST_F(Resources, ObjectWidthsComeFromTheBox) {
  EXPECT_FLOAT_EQ(host::vGetObjXWidth(1, 0), 5.0f);
  EXPECT_FLOAT_EQ(host::vGetObjYWidth(1, 0), 8.0f);
  EXPECT_FLOAT_EQ(host::vGetObjZWidth(1, 0), 11.0f);
}

TEST_F(Resources, SoundServicesDoNothingWhileEffectsAreOff) {
  // Loaded while effects are still on, so the later calls are tried with a real handle and their
  // silence comes from SFXOn alone.
  const int loaded = host::vLoadSFX("splash.wav");
  host::SFXOn = 0;
  fake::calls.clear();
  EXPECT_EQ(host::vLoadSFX("splash.wav"), 0);
  host::vPlaySFX(loaded, 22050, 0, 0, 0, 1);
  host::vStopSFX(loaded);
  host::vKillSFX(loaded);
  host::vSFXSetD(loaded, 1, 0, 0, 0);
  EXPECT_EQ(fake::calls, Calls{});
}

TEST_F(Resources, EverySoundLoadTakesANewSlot) {
  const int a = host::vLoadSFX("splash.wav");
  const int b = host::vLoadSFX("splash.wav");
  EXPECT_NE(a, b);
  // Playing gives two engine calls, the play with its mode and then the volume; the fixture's
  // SFXVolume of 7 arrives as 70.
  host::vPlaySFX(a, 22050, 1, 2, 3, 0);
  host::vKillSFX(a);
  // The exact list below holds one VQ_FreeSound for a, so a second line from this call would fail
  // the comparison.
  host::vKillSFX(a);  // its slot is free now: nothing more
  EXPECT_EQ(fake::calls,
            (Calls{"VQ_LoadSound " + std::to_string(a) + " splash.wav",
                   "VQ_LoadSound " + std::to_string(b) + " splash.wav",
                   "VQ_PlaySound " + std::to_string(a) + " 0",
                   "VQ_SetSoundVolume " + std::to_string(a) + " 70",
                   "VQ_FreeSound " + std::to_string(a)}));
}

TEST_F(Resources, FourHundredNinetyNineSoundsAtMost) {
  for (int i = 0; i < 499; ++i) EXPECT_NE(host::vLoadSFX("s.wav"), 0);
  // The 500th load answers 0 without an engine load, and the same file name throughout shows that
  // slots are used up per load, not per name.
  EXPECT_EQ(host::vLoadSFX("s.wav"), 0);
  EXPECT_EQ(fake::count("VQ_LoadSound"), 499u);
}

TEST_F(Resources, MatriceClearAlternatesState3) {
  host::vVX_MatriceClear();
  host::vVX_MatriceClear();
  // The third call tells alternation from a single switch: state 3 goes on, off and on again, each
  // time before the clear.
  host::vVX_MatriceClear();
  EXPECT_EQ(fake::calls, (Calls{"VX_Enable 3", "VX_MatriceClear", "VX_Disable 3",
                                "VX_MatriceClear", "VX_Enable 3", "VX_MatriceClear"}));
}

TEST_F(Resources, SpriteCellIsCountedRowByRow) {
  _dsprite s{};
  s.Material = 3;
  s.CellW = 16;
  s.CellH = 32;
  s.SheetW = 64;
  s.SheetH = 128;
  s.Columns = 4;
  // With 4 columns, frame 6 starts at pixel (32, 32). On the 64 by 128 sheet that is 32/64 = 0.5
  // and 32/128 = 0.25, and the far edges are 48/64 = 0.75 and 64/128 = 0.5. The corners run top
  // left, top right, bottom right, bottom left.
  s.Frame = 6;  // row 1, column 2
  EXPECT_EQ(host::vDSprite(&s), 7);
  EXPECT_EQ(fake::calls.back(), "VX_AddSpriteSection 3 0.5,0.25 0.75,0.25 0.75,0.5 0.5,0.5");
}

TEST_F(Resources, SpriteZeroCountsAreTakenAsOneInTheCallersRecord) {
  _dsprite s{};
  s.CellW = 1;
  s.CellH = 1;
  // With Columns taken as 1, frame 2 is row 2, column 0, so the cell spans 0 to 1 across and 2 to
  // 3 down on a sheet of size 1.
  s.Frame = 2;
  host::vDSprite(&s);
  EXPECT_EQ(s.Columns, 1);
  EXPECT_EQ(s.SheetW, 1);
  EXPECT_EQ(s.SheetH, 1);
  EXPECT_EQ(fake::calls.back(), "VX_AddSpriteSection 0 0,2 1,2 1,3 0,3");
}

TEST_F(Resources, ScreensClearAndFlipAsOften) {
  // Null selects Loading.bmp. The 3 clears and 4 background draws add up to the 7 flips, one flip
  // for each.
  host::vLoadingScreen(nullptr);
  EXPECT_EQ(fake::count("VX_ClearRGB"), 3u);
  EXPECT_EQ(fake::count("VX_DrawBkg"), 4u);
  EXPECT_EQ(fake::count("VX_PageFlip"), 7u);
  EXPECT_EQ(fake::count("VX_LoadBkg 0 Loading.bmp"), 1u);
  host::vLoadingScreen("beach.bmp");
  EXPECT_EQ(fake::count("VX_LoadBkg 0 beach.bmp"), 1u);
  fake::calls.clear();
  host::vClearScreen();
  EXPECT_EQ(fake::count("VX_ClearRGB"), 5u);
  EXPECT_EQ(fake::count("VX_PageFlip"), 5u);
}

TEST_F(Resources, CameraPopRestoresTheSavedFieldsAndAppliesThem) {
  _globals& g = host::QH;
  g.CamPos[0] = 1, g.CamPos[1] = 2, g.CamPos[2] = 3;
  g.CamAngle[0] = 0.5f, g.CamAngle[1] = 0.25f;
  g.CamTarget[0] = 9;
  host::vPushCameraState();
  // Spoils only some of the saved fields; the pop has to bring them back and also send the camera
  // to the engine.
  g.CamPos[0] = 100;
  g.CamAngle[0] = 0;
  g.CamAngle[1] = 0;
  host::vPopCameraState();
  EXPECT_EQ(g.CamPos[0], 1);
  // The angles sum to 0.75, so the angle form is used and the target's 9 does not appear.
  EXPECT_EQ(fake::calls.back(), "VX_SetCamera 1 2 3 0.5 0.25");
  // Angles that sum to 0 pick the target form.
  g.CamAngle[0] = 0.5f;
  // 0.5 and -0.5 cancel although neither is 0: the choice of form rests on the sum, not on the
  // single angles.
  g.CamAngle[1] = -0.5f;
  host::vPushCameraState();
  host::vPopCameraState();
  EXPECT_EQ(fake::calls.back(), "VX_SetCameraVector 1 2 3 9 0 0");
}

TEST_F(Resources, RegistryCountsAndDeletesWithoutTouchingTheCallersText) {
  // The result tells whether the name was already known, 0 for new and 1 for known, while ritem
  // points at the entry just registered.
  EXPECT_EQ(host::RegisterItem("froth.dll"), 0);
  EXPECT_EQ(host::ritem->RefCount, 1);
  EXPECT_EQ(host::RegisterItem("FROTH.DLL"), 1);
  EXPECT_EQ(host::ritem->RefCount, 2);
  const char* literal = "Froth.Dll";  // read-only memory: an in-place upper-casing crashes
  EXPECT_EQ(host::RegDelete(literal), nullptr);
  EXPECT_STREQ(literal, "Froth.Dll");
  // Answering 0 again shows that the delete removed the entry outright, although its count stood
  // at 2.
  EXPECT_EQ(host::RegisterItem("froth.dll"), 0);
}

TEST_F(Resources, RegistryOfAThousandNamesEndsTheRunOnTheNext) {
  // Distinct names fill every slot; a repeated one would only raise a count and leave room for the
  // next.
  for (int i = 0; i < host::kRegistryItems; ++i) {
    ASSERT_EQ(host::RegisterItem(("item" + std::to_string(i)).c_str()), 0);
  }
  EXPECT_EQ(exitCodeOf([] { host::RegisterItem("one more"); }), 255);
  EXPECT_NE(readText("rdebug.txt").find("Too manu Registry items!"), std::string::npos);
}

class Libraries : public Resources {
 protected:
  // Copies of the test library under `name` in the working directory.
  void library(const std::string& name) {
    // Each copy is a file of its own, so the system loader treats the copies as separate libraries
    // even though their contents are equal.
    std::filesystem::copy_file(RESLIB_PATH, path(name));
  }
};

TEST_F(Libraries, OneNameInTwoCasesIsOneLibrary) {
  // The file is lower case and ends in .so while the game asks for a .DLL, so the lookup has to
  // translate the name as well as share it.
  library("shared.so");
  const unsigned a = host::vLoadDLL("SHARED.DLL");
  const unsigned b = host::vLoadDLL("shared.dll");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, 1u);  // a small token, never a pointer
  auto fn = reinterpret_cast<int (*)()>(host::vGetProcAddr(a, "ResFunction"));
  ASSERT_NE(fn, nullptr);
  EXPECT_EQ(fn(), 42);
}

TEST_F(Libraries, TheTenthLibraryEndsTheRun) {
  // All ten files exist, so the failure on the tenth can only come from the limit and not from a
  // missing file.
  for (int i = 1; i <= 10; ++i) library("lib" + std::to_string(i) + ".so");
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(host::vLoadDLL(("LIB" + std::to_string(i) + ".DLL").c_str()),
              static_cast<unsigned>(i));
  }
  EXPECT_EQ(host::vLoadDLL("lib3.dll"), 3u);  // shared names do not count again
  EXPECT_EQ(exitCodeOf([] { host::vLoadDLL("LIB10.DLL"); }), 255);
  EXPECT_NE(readText("rdebug.txt").find("Too many custom DLL's!"), std::string::npos);
}

TEST_F(Libraries, MissingFunctionEndsTheRunWithCause1) {
  library("shared.so");
  const unsigned lib = host::vLoadDLL("SHARED.DLL");
  EXPECT_EQ(exitCodeOf([&] { host::vGetProcAddr(lib, "NoSuchFunction"); }), 1);
  EXPECT_NE(readText("crash.log").find(" > GPAF: (NoSuchFunction)"), std::string::npos);
  // A token that no load gave out ends the run with the same code, even though the function name
  // is a real one.
  EXPECT_EQ(exitCodeOf([] { host::vGetProcAddr(77, "ResFunction"); }), 1);
}

TEST_F(Libraries, MissingOrUnsafeLibraryEndsTheRunWithCause2) {
  library("shared.so");
  // shared.so is present, yet names with a folder part and the empty name end the run with the
  // same code as a missing file.
  for (const char* name : {"NOSUCH.DLL", "../shared.dll", "/tmp/shared.dll", "sub\\shared.dll",
                           ""}) {
    EXPECT_EQ(exitCodeOf([&] { host::vLoadDLL(name); }), 2) << name;
  }
  EXPECT_NE(readText("crash.log").find(" > FILE NOT FOUND: ("), std::string::npos);
}

}  // namespace
