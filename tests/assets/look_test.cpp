// A look at the generated media through the engine's OpenGL renderer: a rider on the wave,
// the main menu, the select shack and a result-screen model, written as screenshots (test
// artefacts in look/ beside the test) and checked by pixel probes. Skipped without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/formats/image.h"
#include "engine/formats/model.h"
#include "menuhost/shack_angles.h"
#include "menuhost/shack_tables.h"
#include "tests/assets/dataset.h"

using namespace dataset;
namespace fs = std::filesystem;

namespace {

struct Rgb {
  int r, g, b;
};

class Look : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("VORLIX_PLATFORM");
    setenv("VORLIX_ENGINE_ERRORS", errorFile().c_str(), 1);
    std::remove(errorFile().c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("media look", 0, 0, 640, 480, SDL_WINDOW_OPENGL);
    if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
    vx().VX_SetFileCallback(fileCallback);
    vx().VX_Enable(19);  // windowed
    vx().VX_MoveWindow(window, 0, 0, 640, 480);
    ASSERT_EQ(vx().VX_InitGL(window, 640, 480), 1) << vx().VX_GetInitError();
    vx().VX_LoadMatProperties(s("global.mad"));  // every texture of the game, checked by errors()
    vx().VX_LoadMatProperties(s("shack.mad"));
    vx().VX_ClearObjects();
    vx().VX_ClearRGB(1.0f, 0.0f, 1.0f);  // magenta, which no model of ours is
    vx().VX_SetLightVector(0.3f, 1.0f, 0.4f);
    vx().VX_SetAmbientLight(0.5f);
    vx().VX_SetLightColor(1, 1, 1);
    vx().VX_SetFOV(0.785398f);
    vx().VX_SetCameraZoom(1, 1);
    vx().VX_MatriceClear();
  }
  void TearDown() override {
    if (!window) return;
    vx().VX_Exit();
    SDL_DestroyWindow(window);
    SDL_Quit();
  }

  static VxApi& vx() { return engine(); }
  static char* s(const std::string& text) {
    static std::deque<std::string> keep;
    keep.push_back(text);
    return keep.back().data();
  }
  int load(const std::string& model) {
    const int id = vx().VX_AllocObject();
    EXPECT_EQ(vx().VX_LoadObject(id, s(model)), 1) << model;
    return id;
  }

  // Draws the queued objects, flips, and returns the presented frame (also kept on disk).
  vx::formats::Image shoot(const std::string& name) {
    fs::create_directories(ASSETS_LOOK_DIR);
    const std::string path = std::string(ASSETS_LOOK_DIR) + "/" + name + ".png";
    const int next = vx().VXTEST_FrameRecord()->flipCount + 1;
    vx().VX_DrawObjects();
    setenv("VORLIX_SCREENSHOT", (std::to_string(next) + ":" + path).c_str(), 1);
    vx().VX_PageFlip(window);
    unsetenv("VORLIX_SCREENSHOT");
    const std::vector<uint8_t> bytes = readBytes(path);
    vx::formats::Image image;
    std::string error;
    EXPECT_TRUE(vx::formats::decodeImage(bytes.data(), bytes.size(), image, error)) << path << error;
    EXPECT_EQ(image.width, 640);
    return image;
  }

  // The share of pixels in the rectangle for which `test` holds.
  static double share(const vx::formats::Image& im, int x0, int y0, int x1, int y1,
                      const std::function<bool(Rgb)>& test) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all) {
        const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
        hits += test({p[0], p[1], p[2]});
      }
    return all ? static_cast<double>(hits) / all : 0;
  }
  static bool background(Rgb c) { return c.r > 240 && c.g < 16 && c.b > 240; }

  SDL_Window* window = nullptr;
};

}  // namespace

TEST_F(Look, RiderLiesOnItsBoardOnTheFaceOfTheWave) {
  auto fn = [](const char* name) { return dlsym(engine().handle, name); };
  auto create = reinterpret_cast<void (*)(int, int, float, int, int, float, float)>(fn("VX_WaveCreate"));
  auto loadWave = reinterpret_cast<void (*)(const char*)>(fn("VX_WaveLoadAnimation"));
  auto setTime = reinterpret_cast<void (*)(int, float)>(fn("VX_WaveSetTime"));
  auto animate = reinterpret_cast<void (*)(int)>(fn("VX_WaveAnimate"));
  auto scale = reinterpret_cast<void (*)(float, float, float)>(fn("VX_WaveScale"));
  ASSERT_TRUE(create && loadWave && setTime && animate && scale);
  create(10000, 32, 30.0f, vx().VX_GetMatNum(s("surf_1")), vx().VX_GetMatNum(s("surfback_1")), 5.0f, 1.0f);
  loadWave("wave1.ase");
  for (int c = 0; c <= 32; ++c) setTime(c, 0.35f);
  animate(10000);
  scale(1, 1, 1);

  const int rider = load("quorn.3dx"), board = load("board_01.3df");
  vx().VX_LoadAnimation(rider, s("boader.ase"), s("quorn.vat"), 0, 0);
  vx().VX_LoadAnimation(board, s("boader.ase"), s("board_01.vat"), 0, 0);
  vx().VX_Animate(rider, 1);
  vx().VX_Animate(board, 1);
  vx().VX_SetCameraVector(-16, -34, -66, 0, -22, -38);
  ASSERT_EQ(vx().VX_AddObject(10000, 0, 0, 0, 0, 0, 0, 1.0f), 1);
  // Riding along the wave toward +x, lying on the face.
  vx().VX_AddObject(rider, 0, -22, -38, 0.6f, 1.5708f, 0, 0.1f);
  vx().VX_AddObject(board, 0, -22, -38, 0.6f, 1.5708f, 0, 0.1f);
  const vx::formats::Image im = shoot("rider_on_wave");
  EXPECT_EQ(errors(), "");
  // The wave fills the lower frame; the rider's red wetsuit and board sit in the middle.
  EXPECT_LT(share(im, 0, 300, 640, 480, background), 0.01);
  const auto red = [](Rgb c) { return c.r > 70 && c.r > 2 * c.g && c.r > 2 * c.b; };
  EXPECT_GT(share(im, 120, 80, 520, 360, red), 0.05);
  EXPECT_LT(share(im, 0, 0, 100, 100, red), 0.01);
}

TEST_F(Look, MainMenuShowsTheLogoOverTheDeep) {
  const int deep = load("deep_env.3dx"), logo = load("logo.3dx");
  vx().VX_LoadAnimation(logo, s("logo.ase"), s("logo.vat"), 0, 0);
  vx().VX_Animate(logo, 1);
  vx().VX_SetCameraVector(0, 0, -1077, 0, 0, 0);
  vx().VX_AddObject(deep, 0, 0, 0, 0, 0, 0, 1);
  vx().VX_AddObject(logo, 0, 0, 10, 0, 0, 0, 1.5f);
  const vx::formats::Image im = shoot("main_menu");
  EXPECT_EQ(errors(), "");
  EXPECT_LT(share(im, 0, 0, 640, 480, background), 0.01);  // the deep covers the frame
  const auto yellow = [](Rgb c) { return c.r > 180 && c.g > 130 && c.b < 110; };
  const auto blue = [](Rgb c) { return c.b > c.r + 30; };
  EXPECT_GT(share(im, 160, 5, 480, 90, yellow), 0.08);    // the logo's letters, at the top
  EXPECT_LT(share(im, 120, 100, 520, 390, yellow), 0.01);  // clear of the menu's rows
  EXPECT_GT(share(im, 0, 100, 100, 380, blue), 0.9);       // deep water beside them
}

TEST_F(Look, ShackRoomSurroundsTheLineUp) {
  const int room = load("shack_env.3dx");
  const int rider = load("quorn.3dx");
  vx().VX_LoadAnimation(rider, s("boader.ase"), s("quorn.vat"), 0, 0);
  vx().VX_Animate(rider, 500);
  vx().VX_SetCameraVector(0, -15, 0, 15, -1, -20);  // turned to the rider of slot 0
  vx().VX_AddObject(room, 0, 0, 0, 0, 0, 0, 1);
  vx().VX_AddObject(rider, 15, -1, -20, 0, 3.87f, 0, 0.1f);
  const vx::formats::Image im = shoot("shack");
  EXPECT_EQ(errors(), "");
  EXPECT_LT(share(im, 0, 0, 640, 480, background), 0.01);  // walls and floor all round
  const auto wood = [](Rgb c) { return c.r > c.g && c.g > c.b && c.r > 90 && c.r - c.b > 40; };
  EXPECT_GT(share(im, 0, 0, 640, 480, wood), 0.4);
  const auto suitRed = [](Rgb c) { return c.r > 110 && c.r > c.g + 70 && c.r > c.b + 70; };
  EXPECT_GT(share(im, 200, 100, 440, 380, suitRed), 0.02);  // the rider stands in view
}

TEST_F(Look, TrophyStandsGoldInTheMiddle) {
  const int cup = load("win.3dx");
  vx().VX_LoadAnimation(cup, s("win.ase"), nullptr, 0, 0);
  vx().VX_Animate(cup, 100);
  vx().VX_SetCameraVector(0, -60, -320, 0, -60, 0);
  vx().VX_AddObject(cup, 0, 0, 0, 0, 0, 0, 1);
  const vx::formats::Image im = shoot("trophy");
  EXPECT_EQ(errors(), "");
  const auto gold = [](Rgb c) { return c.r > 120 && c.g > 80 && c.b < c.g - 20 && !(c.r > 240 && c.b > 240); };
  EXPECT_GT(share(im, 240, 120, 400, 380, gold), 0.25);
  EXPECT_GT(share(im, 0, 0, 120, 480, background), 0.95);  // nothing but the cup
}

// The shark seen from above at two ticks half a tail beat apart: its own animation bends the
// tail to one side and then the other, while the head stays where it was.
TEST_F(Look, SharksTailSwingsFromSideToSideWithTheTick) {
  const int shark = load("SHARK.3dx");
  vx().VX_SetCameraVector(0, -420, -120, 0, 0, -10);
  const auto grey = [](const uint8_t* p) { return !(p[0] > 240 && p[1] < 16 && p[2] > 240); };
  // The mean column of the shark's pixels in rows y0..y1.
  auto column = [&](const vx::formats::Image& im, int y0, int y1) {
    double sum = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 640; ++x)
        if (grey(&im.rgba[(static_cast<size_t>(y) * 640 + x) * 4])) sum += x, ++n;
    return n ? sum / n : -1.0;
  };
  vx::formats::Image at[2];
  for (int k = 0; k < 2; ++k) {
    vx().VXHOST_SetTick(6 + 12 * k);
    vx().VX_ClearObjects();
    vx().VX_ClearRGB(1.0f, 0.0f, 1.0f);  // the frame before stays in the buffer otherwise
    vx().VX_AddObject(shark, 0, 0, 0, 0, 0, 0, 1);
    at[k] = shoot("shark_tick_" + std::to_string(6 + 12 * k));
  }
  vx().VXHOST_SetTick(0);
  EXPECT_EQ(errors(), "");
  // Rows: find the shark's extent, then compare its tail end (the last fifth) and its head.
  int top = 480, bottom = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (grey(&at[0].rgba[(static_cast<size_t>(y) * 640 + x) * 4])) top = std::min(top, y), bottom = std::max(bottom, y);
  ASSERT_GT(bottom - top, 150) << "the shark is not seen whole";
  const int fifth = (bottom - top) / 5;
  const double tail0 = column(at[0], bottom - fifth, bottom + 1), tail1 = column(at[1], bottom - fifth, bottom + 1);
  const double head0 = column(at[0], top, top + fifth), head1 = column(at[1], top, top + fifth);
  EXPECT_GT(std::abs(tail0 - tail1), 25) << "tail at x " << tail0 << " and " << tail1;
  EXPECT_TRUE((tail0 - 320) * (tail1 - 320) < 0) << "the tail does not cross: " << tail0 << ", " << tail1;
  EXPECT_LT(std::abs(head0 - head1), 2) << "head at x " << head0 << " and " << head1;
}

// The shack shows every board with one model, giving its material the deck's picture as its
// frame: the pictures' transparent margins (the material is masked) cut each board to its own
// outline. Seen from above one at a time in the same place, no two outlines are alike.
TEST_F(Look, EachDeckCutsTheBoardToItsOwnOutline) {
  const int board = load("board_01.3dx");
  const int material = vx().VX_GetMatNum(s("board_01"));
  ASSERT_GT(material, 0);
  auto deck = [&](int n) { return static_cast<unsigned>(vx().VX_GetMatNum(s("board_" + std::string(n < 10 ? "0" : "") + std::to_string(n)))); };
  std::vector<std::vector<bool>> outline;
  vx().VX_SetCameraVector(0, -160, -30, 0, 0, 0);
  for (int n = 1; n <= 10; ++n) {
    vx().VX_ClearObjects();
    vx().VX_ClearRGB(1.0f, 0.0f, 1.0f);
    vx().VX_SetMatFrame(material, deck(n));
    vx().VX_AddObject(board, 0, 0, 0, 0, 0, 0, 1);
    const vx::formats::Image im = shoot("deck_outline_" + std::to_string(n));
    std::vector<bool> mask(im.rgba.size() / 4);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = !background({im.rgba[4 * i], im.rgba[4 * i + 1], im.rgba[4 * i + 2]});
    outline.push_back(mask);
  }
  const long full = std::count(outline[0].begin(), outline[0].end(), true);
  ASSERT_GT(full, 20000) << "the board is not seen";
  for (size_t a = 0; a < outline.size(); ++a) {
    EXPECT_GT(std::count(outline[a].begin(), outline[a].end(), true), full / 2) << "board " << a + 1 << " mostly cut away";
    for (size_t b = a + 1; b < outline.size(); ++b) {
      long differ = 0;
      for (size_t i = 0; i < outline[a].size(); ++i) differ += outline[a][i] != outline[b][i];
      EXPECT_GT(differ, full / 50) << "boards " << a + 1 << " and " << b + 1 << " share an outline";
    }
  }
  // All ten side by side, for a look by eye.
  vx().VX_ClearObjects();
  vx().VX_ClearRGB(1.0f, 0.0f, 1.0f);
  vx().VX_SetCameraVector(0, -760, -90, 0, 0, 0);
  for (int n = 1; n <= 10; ++n) {
    vx().VX_SetMatFrame(material, deck(n));
    vx().VX_AddObject(board, -240 + 120.0f * ((n - 1) % 5), 0, (n <= 5 ? 70.0f : -70.0f), 0, 0, 0, 1);
  }
  shoot("board_decks");
  vx().VX_SetMatFrame(material, static_cast<unsigned>(material));
  EXPECT_EQ(errors(), "");
}

// A froth patch fades as the light it is given falls, to 0 at the end of its life: it must
// fade into the water under it, never darken it.
TEST_F(Look, FrothFadesOutAsItsLightFallsAndNeverDarkens) {
  const int froth = load("Froth.3df");
  vx().VX_SetCameraVector(0, -30, -0.01f, 0, 0, 0);  // looking down on the patches
  vx().VX_SetObjectLight(froth, 2.0f);  // a new patch
  vx().VX_AddObject(froth, -6, 0, 0, 0, 0, 0, 0.15f);
  vx().VX_SetObjectLight(froth, 0.0f);  // a spent one
  vx().VX_AddObject(froth, 6, 0, 0, 0, 0, 0, 0.15f);
  const vx::formats::Image im = shoot("froth");
  EXPECT_EQ(errors(), "");
  const auto whitish = [](Rgb c) { return c.g > 200; };  // white over the magenta
  const auto dark = [](Rgb c) { return c.r + c.g + c.b < 300; };
  const double left = share(im, 0, 0, 320, 480, whitish), right = share(im, 320, 0, 640, 480, whitish);
  EXPECT_GT(std::max(left, right), 0.05) << "the new patch is not seen";
  EXPECT_LT(std::min(left, right), 0.001) << "the spent patch is still seen";
  EXPECT_LT(share(im, 0, 0, 640, 480, dark), 0.001) << "a patch darkens what lies under it";
}

// The shack's beach stage: the camera turns to the beach's point on the map and the name is
// written in blue under it (x 320 +- half its width, y 410, scale 1.4). It must stand on
// something pale, at every beach: never on a spot or a dark board.
TEST_F(Look, BeachNameInTheShackStandsOnThePaleMapAtEveryBeach) {
  const int room = load("shack_env.3dx");
  vx().VX_SetFOV(1.5707964f);
  vx().VX_SetCameraZoom(menuhost::kBeachZoom, menuhost::kBeachZoom);
  for (int beach = 0; beach < menuhost::kBeaches; ++beach) {
    vx().VX_ClearObjects();
    const menuhost::Vec3& t = menuhost::BeachTargets[beach];
    float pitch = 0, yaw = 0;
    menuhost::AnglesFromVector(&pitch, &yaw, t.x, t.y + 15.0f, t.z);
    vx().VX_SetCamera(0, -15, 0, pitch, yaw);
    for (int b = 0; b < menuhost::kBeaches; ++b) {
      const float level = b == beach ? 1.0f : 0.3f;
      vx().VX_SetMatColor(vx().VX_GetMatNum(s(menuhost::BeachMaterials[b])), level, level, level);
    }
    vx().VX_AddObject(room, 0, 0, 0, 0, 0, 0, 1);
    const vx::formats::Image im = shoot("shack_beach_" + std::to_string(beach));
    const auto pale = [](Rgb c) { return c.r > 150 && c.g > 150 && c.b > 130; };
    EXPECT_GT(share(im, 280, 412, 360, 442, pale), 0.99) << "beach " << beach;
  }
  EXPECT_EQ(errors(), "");
}

// Every riding pose of a rider with its board, side by side on one picture (one object drawn
// many times, each with the pose it had when it was queued), seen from the side and from
// behind: a sheet to look at by eye.
TEST_F(Look, RiderPoseSheet) {
  const int rider = load("zabo_skin.3dx"), board = load("board_01.3df");
  vx().VX_LoadAnimation(rider, s("boader.ase"), s("zabo.vat"), 0, 0);
  vx().VX_LoadAnimation(board, s("boader.ase"), s("board_01.vat"), 0, 0);
  const int frames[] = {1, 40, 60, 80, 200, 220, 240, 260, 280, 315, 330, 350, 360, 370, 380, 400, 410, 420};
  for (int view = 0; view < 2; ++view) {
    vx().VX_ClearObjects();
    if (view == 0) vx().VX_SetCameraVector(0, -40, -190, 0, 0, 0);
    else vx().VX_SetCameraVector(-190, -50, 0, 0, 0, 0);
    int k = 0;
    for (int f : frames) {
      const float a = -60 + 40.0f * (k % 4), b = -50 + 24.0f * (k / 4);
      ++k;
      vx().VX_Animate(rider, f);
      vx().VX_Animate(board, f);
      const float x = view == 0 ? a : 0, z = view == 0 ? 0 : -a;
      vx().VX_AddObject(rider, x, b, z, 0, view == 0 ? 1.5708f : 0, 0, 0.1f);
      vx().VX_AddObject(board, x, b, z, 0, view == 0 ? 1.5708f : 0, 0, 0.1f);
    }
    const vx::formats::Image im = shoot(view == 0 ? "rider_poses_side" : "rider_poses_behind");
    EXPECT_GT(1.0 - share(im, 0, 0, 640, 480, background), 0.03) << "view " << view;
  }
  EXPECT_EQ(errors(), "");
}

// The contrast ratio of two colours (relative luminance, sRGB), 1 to 21.
double contrast(Rgb a, Rgb b) {
  auto lum = [](Rgb c) {
    auto lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  const double x = lum(a) + 0.05, y = lum(b) + 0.05;
  return std::max(x, y) / std::min(x, y);
}

// The shack's difficulty stage: the camera turns to the chosen board (the others dimmed) and
// the name is written in pure blue low in the middle (x 320 +- half its width, y 410): what
// lies under it must give the blue a contrast of at least 3:1.
TEST_F(Look, DifficultyNameInTheShackReadsAgainstWhatLiesUnderIt) {
  const int room = load("shack_env.3dx");
  vx().VX_SetFOV(1.5707964f);
  vx().VX_SetCameraZoom(menuhost::kDifficultyZoom, menuhost::kDifficultyZoom);
  for (int d = 0; d < menuhost::kDifficulties; ++d) {
    vx().VX_ClearObjects();
    const menuhost::Vec3& t = menuhost::DifficultyTargets[d];
    float pitch = 0, yaw = 0;
    menuhost::AnglesFromVector(&pitch, &yaw, t.x, t.y + 15.0f, t.z);
    vx().VX_SetCamera(0, -15, 0, pitch, yaw);
    for (int k = 0; k < menuhost::kDifficulties; ++k) {
      const float level = k == d ? 1.0f : 0.4f;
      vx().VX_SetMatColor(vx().VX_GetMatNum(s(menuhost::DifficultyMaterials[k])), level, level, level);
    }
    vx().VX_AddObject(room, 0, 0, 0, 0, 0, 0, 1);
    const vx::formats::Image im = shoot("shack_difficulty_" + std::to_string(d));
    const auto readable = [](Rgb c) { return contrast(c, {0, 0, 255}) >= 3.0; };
    EXPECT_GT(share(im, 270, 412, 370, 442, readable), 0.99) << "difficulty " << d;
  }
  EXPECT_EQ(errors(), "");
}

// The result screens' words spin about their upright axis in front of the camera: seen from
// the back after half a turn they read as from the front, never mirrored.
TEST_F(Look, ResultWordsReadTheRightWayRoundFromBothSides) {
  for (const char* model : {"game_over.3dx", "welldone.3dx"}) {
    const int id = load(model);
    auto view = [&](float spin, const std::string& name) {
      vx().VX_ClearObjects();
      vx().VX_SetCameraVector(0, 0, -722, 0, 0, 0);
      vx().VX_AddObject(id, 0, 0, 0, 0, spin, 0, 1);
      return shoot(name);
    };
    const vx::formats::Image front = view(0, std::string(model) + "_front"), back = view(3.14159265f, std::string(model) + "_back");
    auto px = [](const vx::formats::Image& im, int x, int y) { return &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4]; };
    long same = 0, mirrored = 0, inked = 0;
    for (int y = 0; y < 480; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const uint8_t *f = px(front, x, y), *b = px(back, x, y), *m = px(front, 639 - x, y);
        // The words' ink (red or gold) on the sign's dark face.
        const auto ink = [](const uint8_t* p) { return p[0] > 150 && p[2] < 100 && p[0] - p[2] > 100; };
        const bool fi = ink(f), bi = ink(b), mi = ink(m);
        inked += fi;
        same += fi != bi;
        mirrored += fi != mi;
      }
    EXPECT_GT(inked, 1000) << model << " not seen";
    EXPECT_LT(same * 4, mirrored) << model << " reads mirrored from behind";
  }
  EXPECT_EQ(errors(), "");
}

// The exit screens as the host shows them, for a look by eye: the whole picture on screen.
TEST_F(Look, ExitScreensFillTheScreen) {
  for (const char* name : {"exit_01.bmp", "exit_02.bmp"}) {
    vx().VX_ClearObjects();
    vx().VX_LoadBkg(0, s(name));
    vx().VX_DrawBkg(0, 0, 0);
    const vx::formats::Image im = shoot(std::string(name).substr(0, 7));
    EXPECT_LT(share(im, 0, 0, 640, 480, background), 0.001) << name;
  }
  EXPECT_EQ(errors(), "");
}

// The water thrown into the air (spray drops and crest particles, the splash sheet, froth
// patches and the catch-wave's breakers), drawn large with the shipped filtering (bilinear
// and mipmapped): every sprite is round, its alpha falls to 0 before the rim of its quad, so
// no edge of the quad shows, and it has no texel squares (neighbouring pixels change
// gently).
TEST_F(Look, WaterSpritesAreSoftAndRoundWithoutEdgesOrTexelSquares) {
  vx().VX_Disable(6);  // what BILINEAR does
  vx().VX_Enable(22);  // MIPMAP
  vx().VX_SetCameraVector(0, 0, -100, 0, 0, 0);
  struct Sprite {
    const char* material;
    float w, h;
    bool round;  // a sheet of cells or a band is not one disc
  };
  for (const Sprite& sp : {Sprite{"spray_01", 40, 40, true}, Sprite{"spray_02", 40, 40, true},
                           Sprite{"spray_03", 40, 40, true}, Sprite{"spray_04", 40, 40, true},
                           Sprite{"froth", 40, 40, true}, Sprite{"splash_01", 60, 60, false},
                           Sprite{"breakers", 80, 20, false}}) {
    SCOPED_TRACE(sp.material);
    vx().VX_ClearObjects();
    vx().VX_ClearRGB(1.0f, 0.0f, 1.0f);
    vx().VX_AddSprite(vx().VX_GetMatNum(s(sp.material)), 0, 0, 0, 0, 0, sp.w, sp.h, 0, 1.0f);
    const vx::formats::Image im = shoot(std::string("sprite_") + sp.material);
    const VxFrameRecord* r = vx().VXTEST_FrameRecord();
    ASSERT_EQ(r->itemCount, 1);
    const float(&c)[4][2] = r->items[0].corners;
    const int x0 = int(std::ceil(c[0][0])), y0 = int(std::ceil(c[0][1]));
    const int x1 = int(c[2][0]), y1 = int(c[2][1]);
    ASSERT_GT(x1 - x0, 100);
    auto px = [&](int x, int y) {
      const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
      return Rgb{p[0], p[1], p[2]};
    };
    const auto near = [](Rgb c) { return c.r > 230 && c.g < 24 && c.b > 230; };
    // The quad's rim: a band of 3 pixels inside its border is the background.
    const int band = 3;
    EXPECT_GT(share(im, x0, y0, x1, y0 + band, near), 0.99) << "top edge";
    EXPECT_GT(share(im, x0, y1 - band, x1, y1, near), 0.99) << "bottom edge";
    EXPECT_GT(share(im, x0, y0, x0 + band, y1, near), 0.99) << "left edge";
    EXPECT_GT(share(im, x1 - band, y0, x1, y1, near), 0.99) << "right edge";
    const int qx = (x1 - x0) / 6, qy = (y1 - y0) / 6;
    if (sp.round) {
      for (const auto& [cx, cy] : {std::pair{x0, y0}, {x1 - qx, y0}, {x0, y1 - qy}, {x1 - qx, y1 - qy}})
        EXPECT_GT(share(im, cx, cy, cx + qx, cy + qy, near), 0.99) << "a corner at " << cx << "," << cy;
    }
    EXPECT_GT(share(im, x0, y0, x1, y1, [](Rgb c) { return c.g > 60; }), 0.03) << "nothing drawn";
    // No texel squares: no step between neighbouring pixels larger than a gentle slope.
    int steps = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0 + 1; x < x1; ++x) {
        const Rgb a = px(x - 1, y), b = px(x, y);
        steps += std::abs(a.g - b.g) > 40;
      }
    EXPECT_LT(steps, (x1 - x0) * (y1 - y0) / 500) << steps << " hard steps";
  }
  EXPECT_EQ(errors(), "");
}

// The sky walls of a box world under the ride's lighting (the light straight down, ambient
// 0.5), seen from the middle of the box toward the open sea: the wall shows its texture at
// full brightness, its mean colour within 15 % of the texture's.
TEST_F(Look, SkyWallShowsItsTextureAtFullBrightness) {
  const std::vector<uint8_t> bytes = readBytes(staged("beach_env_02.3df"));
  vx::formats::Model model;
  std::string error;
  ASSERT_TRUE(vx::formats::parseModel(bytes.data(), bytes.size(), model, error)) << error;
  double want[3] = {0, 0, 0};
  for (const auto& m : model.materials) {
    if (m.name != "sky_02") continue;
    vx::formats::Image tex;
    ASSERT_TRUE(vx::formats::decodeImage(m.png.data(), m.png.size(), tex, error)) << error;
    for (size_t i = 0; i < tex.rgba.size(); i += 4)
      for (int k = 0; k < 3; ++k) want[k] += tex.rgba[i + k];
    for (double& w : want) w /= double(tex.rgba.size() / 4);
  }
  ASSERT_GT(want[0] + want[1] + want[2], 0) << "no sky_02 texture";
  vx().VX_SetLightVector(0, -1, 0);
  vx().VX_SetAmbientLight(0.5f);
  const int world = load("beach_env_02.3df");
  // The game draws the box world at scale 2: the wall toward -z stands 3000 away, 1280 high.
  vx().VX_SetCameraVector(0, -600, 0, 0, -600, -3000);
  vx().VX_AddObject(world, 0, 4, 0, 0, 0, 0, 2.0f);
  const vx::formats::Image im = shoot("sky_wall");
  // The wall fills rows 117 to 364 (its top edge and its foot both about 640 from the camera's
  // height); above it the lid, under it the sea floor: only the rows well inside are counted.
  double got[3] = {0, 0, 0};
  int n = 0;
  for (int y = 130; y < 350 && y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) {
      const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
      if (p[0] > 240 && p[1] < 16 && p[2] > 240) continue;  // beside the wall
      for (int k = 0; k < 3; ++k) got[k] += p[k];
      ++n;
    }
  ASSERT_GT(n, 640 * 480 / 3) << "the wall is not in the picture";
  for (int k = 0; k < 3; ++k) {
    got[k] /= n;
    EXPECT_NEAR(got[k], want[k], want[k] * 0.15) << "channel " << k;
  }
  EXPECT_EQ(errors(), "");
}
