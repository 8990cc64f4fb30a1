// The wave drawn by the real engine library under OpenGL, as a ride camera sees it, read
// back through the screenshot hook. Skipped where no display opens.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/formats/image.h"
#include "engine/wave/wave_animation.h"
#include "engine/wave/wave_shapes.h"

namespace {

#define WAVE_VIEW_FUNCTIONS(X)                                               \
  X(int, VX_InitGL, (void*, int, int))                                      \
  X(void, VX_PageFlip, (void*))                                             \
  X(void, VX_Exit, ())                                                      \
  X(void, VX_MoveWindow, (void*, int, int, int, int))                       \
  X(void, VX_SetFileCallback, (void (*)(char*, char*)))                     \
  X(char*, VX_GetInitError, ())                                             \
  X(void, VX_Enable, (int))                                                 \
  X(void, VX_ClearRGB, (float, float, float))                               \
  X(int, VX_AddObject, (int, float, float, float, float, float, float, float)) \
  X(void, VX_DrawObjects, ())                                               \
  X(void, VX_ClearObjects, ())                                              \
  X(int, VX_GetMatNum, (char*))                                             \
  X(void, VX_SetCameraVector, (float, float, float, float, float, float))   \
  X(void, VX_SetCameraZoom, (float, float))                                 \
  X(void, VX_SetFOV, (float))                                               \
  X(void, VX_SetLightVector, (float, float, float))                         \
  X(void, VX_SetAmbientLight, (float))                                      \
  X(void, VX_WaveCreate, (int, int, float, int, int, float, float))         \
  X(void, VX_WaveLoadAnimation, (const char*))                              \
  X(void, VX_WaveAnimate, (int))                                            \
  X(void, VX_WaveSetTime, (int, float))                                     \
  X(void, VX_WaveScale, (float, float, float))                              \
  X(void, VX_WaveScaleColumn, (int, float, float))

struct Engine {
#define DECLARE(ret, name, args) ret(*name) args = nullptr;
  WAVE_VIEW_FUNCTIONS(DECLARE)
#undef DECLARE
  bool load() {
    const char* dir = std::getenv("VORLIX_GAME_DIR");
    void* lib = dlopen((std::string(dir ? dir : ".") + "/vx.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    bool ok = true;
#define RESOLVE(ret, name, args) \
  name = reinterpret_cast<ret(*) args>(dlsym(lib, #name)); \
  ok = ok && name;
    WAVE_VIEW_FUNCTIONS(RESOLVE)
#undef RESOLVE
    return ok;
  }
};

}  // namespace


namespace {

std::string& folder() {
  static std::string dir = [] {
    char pattern[] = "/tmp/vx_wave_view_XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  return dir;
}

// Answers as the host does: the file's path, with a backslash.
void fileCallback(char* name, char* result) {
  std::snprintf(result, 260, "%s\\%s", folder().c_str(), name);
}

}  // namespace

TEST(WaveView, RideCameraSeesABreakingWaveAboveTheWater) {
  Engine vx;
  ASSERT_TRUE(vx.load()) << dlerror();
  unsetenv("VORLIX_PLATFORM");
  setenv("VORLIX_ENGINE_ERRORS", (folder() + "/vx.err").c_str(), 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("wave", 0, 0, 640, 480, SDL_WINDOW_OPENGL);
  if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();

  std::string text = vx::wave::writeWaveAnimation(vx::wave::rideAnimation());
  FILE* f = std::fopen((folder() + "/ride.ase").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);

  vx.VX_SetFileCallback(fileCallback);
  vx.VX_Enable(19);  // windowed
  vx.VX_MoveWindow(window, 0, 0, 640, 480);
  ASSERT_EQ(vx.VX_InitGL(window, 640, 480), 1) << vx.VX_GetInitError();

  // The game's set-up and one ride tick: a ramp of phases along the wave.
  char front[] = "surf_front", back[] = "surf_back";
  vx.VX_WaveCreate(10000, 32, 30.0f, vx.VX_GetMatNum(front), vx.VX_GetMatNum(back), 5.0f, 1.0f);
  vx.VX_WaveLoadAnimation("ride.ase");
  for (int c = 0; c <= 32; ++c) {
    vx.VX_WaveSetTime(c, 0.4f);
    vx.VX_WaveScaleColumn(c, 1.0f, 1.0f);
  }
  vx.VX_WaveAnimate(10000);

  vx.VX_ClearObjects();
  vx.VX_ClearRGB(1.0f, 0.0f, 1.0f);  // magenta sky, which the water never is
  vx.VX_SetLightVector(0.0f, -1.0f, 0.0f);
  vx.VX_SetAmbientLight(0.4f);
  vx.VX_SetFOV(0.785398f);
  vx.VX_SetCameraZoom(1.0f, 1.0f);
  vx.VX_SetCameraVector(0.0f, -12.0f, -160.0f, 0.0f, -20.0f, -30.0f);
  vx.VX_WaveScale(1.0f, 1.0f, 1.0f);
  ASSERT_EQ(vx.VX_AddObject(10000, 0, 0, 0, 0, 0, 0, 1.0f), 1);
  vx.VX_DrawObjects();
  std::string shot = folder() + "/ride.png";
  setenv("VORLIX_SCREENSHOT", ("1:" + shot).c_str(), 1);
  vx.VX_PageFlip(window);
  unsetenv("VORLIX_SCREENSHOT");

  std::ifstream in(shot, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  vx::formats::Image image;
  std::string error;
  ASSERT_TRUE(vx::formats::decodeImage(png.data(), png.size(), image, error)) << shot << error;
  const int w = image.width, h = image.height;
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  auto pixel = [&](int x, int y) { return &image.rgba[(size_t(y) * w + x) * 4]; };
  auto sky = [&](int x, int y) {
    const uint8_t* p = pixel(x, y);
    return p[0] > 240 && p[1] < 16 && p[2] > 240;
  };
  // Down the middle of the frame: sky over the lip, then the wave and the water to the
  // bottom edge without a gap. The lip sits about 85 rows above the centre.
  int lip = -1;
  for (int y = 0; y < h; ++y)
    if (!sky(320, y)) {
      lip = y;
      break;
    }
  EXPECT_GT(lip, 140);
  EXPECT_LT(lip, 215);
  for (int y = lip; y < h; ++y) ASSERT_FALSE(sky(320, y)) << y;
  // The wave spans the whole width of the frame, and water is lit and bluish.
  for (int x = 0; x < w; x += 40) {
    EXPECT_TRUE(sky(x, 20)) << x;
    EXPECT_FALSE(sky(x, 300)) << x;
  }
  // The face stands up darker than the still water in front of it, and both are bluish.
  const uint8_t* face = pixel(320, 250);
  const uint8_t* water = pixel(320, 470);
  EXPECT_LT(face[0] + face[1] + face[2] + 60, water[0] + water[1] + water[2]);
  for (const uint8_t* p : {face, water}) {
    EXPECT_GT(p[2], p[0]);
    EXPECT_GT(p[2], 60);
  }

  vx.VX_Exit();
  SDL_DestroyWindow(window);
  // No SDL_Quit: it unloads the GL driver before the leak checker runs at exit.
}
