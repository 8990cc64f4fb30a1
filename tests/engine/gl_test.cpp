// The OpenGL renderer on a (virtual) display: scenes read back through the screenshot hook
// and checked by pixel probes. Skipped where no display can be opened.
#include <SDL.h>

#include <fstream>
#include <iterator>

#include <glm/glm.hpp>

#include "engine/formats/vat.h"
#include "tests/engine/engine_fixture.h"

namespace {

struct Probe {
  int x, y;
  uint8_t r, g, b;
};

// A 24-bit bottom-up BMP, as the game's backgrounds are.
std::vector<uint8_t> bmp24(int w, int h, const std::function<void(int, int, uint8_t*)>& pixel) {
  int row = (w * 3 + 3) / 4 * 4;
  uint32_t size = 54 + row * h;
  std::vector<uint8_t> out(size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
  };
  out[0] = 'B', out[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  out[26] = 1, out[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t rgb[3];
      pixel(x, y, rgb);
      uint8_t* p = &out[54 + size_t(h - 1 - y) * row + x * 3];
      p[0] = rgb[2], p[1] = rgb[1], p[2] = rgb[0];
    }
  return out;
}

class OpenGl : public EngineTest {
 protected:
  void SetUp() override {
    unsetenv("VORLIX_PLATFORM");
    setenv("VORLIX_ENGINE_ERRORS", (fileDir() + "/vx.err").c_str(), 1);
    keepGraphicsLibrariesLoaded();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("vx test", 0, 0, 640, 480, SDL_WINDOW_OPENGL);
    if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
    api().VX_SetFileCallback(hostFileCallback);
    api().VX_Enable(19);  // windowed
    api().VX_MoveWindow(window, 0, 0, 32, 32);
    ASSERT_EQ(api().VX_InitGL(window, 640, 480), 1) << api().VX_GetInitError();
    ASSERT_EQ(api().VX_GetDriverID(), 1);
    api().VX_ClearObjects();
    api().VX_SetCamera(0, 0, 0, 0, 0);
    api().VX_SetFOV(float(M_PI / 2));
    api().VX_SetCameraZoom(1, 1);
  }

  void TearDown() override {
    api().VX_Exit();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // SDL_Quit unloads the GL driver; kept mapped, the leak checker can still tell the driver's
  // own allocations (suppressed by library name) from ours.
  static void keepGraphicsLibrariesLoaded() {
    for (const char* name : {"libGL.so.1", "libGLX_mesa.so.0", "libGLdispatch.so.0", "libglapi.so.0",
                             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(name, RTLD_NOW | RTLD_NODELETE);
  }

  // Flips once and returns what that flip presented.
  vx::formats::Image flipAndRead(const std::string& name) {
    std::string path = fileDir() + "/" + name + ".png";
    int next = frame().flipCount + 1;
    setenv("VORLIX_SCREENSHOT", (std::to_string(next) + ":" + path).c_str(), 1);
    api().VX_PageFlip(window);
    unsetenv("VORLIX_SCREENSHOT");
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vx::formats::Image image;
    std::string error;
    EXPECT_TRUE(vx::formats::decodeImage(bytes.data(), bytes.size(), image, error)) << path << error;
    return image;
  }

  static void expectProbes(const vx::formats::Image& image, const std::vector<Probe>& probes) {
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    for (const Probe& p : probes) {
      const uint8_t* px = &image.rgba[(size_t(p.y) * image.width + p.x) * 4];
      EXPECT_NEAR(px[0], p.r, 8) << "at " << p.x << "," << p.y;
      EXPECT_NEAR(px[1], p.g, 8) << "at " << p.x << "," << p.y;
      EXPECT_NEAR(px[2], p.b, 8) << "at " << p.x << "," << p.y;
    }
  }

  // A material of a solid green texture.
  int greenMaterial() {
    putFile("green.png", solidPng(4, 4, 0, 255, 0));
    int mat = api().VX_GetMatNum(s("greenmat"));
    api().VX_SetMatProperty(mat, s("texture green.png"));
    return mat;
  }

  // A sprite on the camera, 2 units square at distance 5 (128 pixels), its middle x units
  // right of the view's middle.
  static void addCameraSprite(int mat, float x) {
    api().VX_Enable(2);
    api().VX_AddSprite(mat, 0, x, 0, 5, 0, 2, 2, 0, 1);
    api().VX_Disable(2);
  }

  SDL_Window* window = nullptr;
};

TEST_F(OpenGl, ModelIsDrawnWithItsTextureOverTheClear) {
  loadBox("glbox.3dx", "glboxmat");  // a red texture; the box spans y -2..0
  int box = api().VX_AllocObject();
  ASSERT_EQ(api().VX_LoadObject(box, s("glbox.3dx")), 1);
  api().VX_SetMatProperty(api().VX_GetMatNum(s("glboxmat")), s("ambient 100"));
  api().VX_ClearRGB(0, 0, 1);
  api().VX_AddObject(box, 0, 0, 10, 0, 0, 0, 1);
  api().VX_DrawObjects();
  expectProbes(flipAndRead("model"), {{320, 205, 255, 0, 0}, {50, 50, 0, 0, 255}, {320, 400, 0, 0, 255}});
}

// Ambient plus the directional light, times the object light and the light colour, clamped:
// rack boards at light 1.0, 0.3 and 0, a rider flashing at light colour 5.
TEST_F(OpenGl, LightingScalesTheModelColour) {
  int box = loadBox("litbox.3dx", "litboxmat");  // red; its front face looks at the camera
  struct Case {
    float towardLight;  // z of the light vector: -1 toward the camera, +1 behind the box
    float objectLight, lightColor;
    int red;
  } cases[] = {{-1, 1, 1, 255}, {1, 1, 1, 128}, {-1, 0.3f, 1, 77}, {-1, 0, 1, 0}, {1, 1, 2, 255}};
  api().VX_SetAmbientLight(0.5f);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.towardLight << " " << c.objectLight << " " << c.lightColor);
    api().VX_ClearObjects();
    api().VX_ClearRGB(0, 0, 1);
    api().VX_SetLightVector(0, 0, c.towardLight);
    api().VX_SetObjectLight(box, c.objectLight);
    api().VX_SetLightColor(c.lightColor, c.lightColor, c.lightColor);
    api().VX_AddObject(box, 0, 0, 10, 0, 0, 0, 1);
    api().VX_DrawObjects();
    expectProbes(flipAndRead("lit"), {{320, 205, uint8_t(c.red), 0, 0}});
  }
  api().VX_SetLightColor(1, 1, 1);
}

// A vertex animation moves the mesh itself: frame 1 of this one shifts the box 3 to the right.
TEST_F(OpenGl, VertexAnimationMovesTheDrawnMesh) {
  // A part with normals in its file and one without (lit by its faces) are drawn each their
  // own way.
  for (bool normals : {false, true}) {
    SCOPED_TRACE(normals ? "with normals" : "without normals");
    vx::formats::Model model = boxModel("vatboxmat", 0.5f, -2, 1);
    vx::formats::MeshPart& part = model.meshes[0].parts[0];
    const std::vector<float> rest = part.positions;
    if (normals)
      for (size_t i = 0; i < rest.size(); i += 3) {
        const glm::vec3 n = glm::normalize(glm::vec3(rest[i], rest[i + 1], rest[i + 2]));
        part.normals.insert(part.normals.end(), {n.x, n.y, n.z});
      }
    const std::string file = normals ? "vatnormals.3dx" : "vatbox.3dx";
    putFile(file, vx::formats::writeModel(model));
    int box = api().VX_AllocObject();
    ASSERT_EQ(api().VX_LoadObject(box, s(file)), 1);
    api().VX_SetMatProperty(api().VX_GetMatNum(s("vatboxmat")), s("ambient 100"));
    vx::formats::VertexAnimation vat;
    vat.frameCount = 2;
    vx::formats::VatTrack track{"BODY", uint32_t(rest.size() / 3), rest};
    for (size_t i = 0; i < rest.size(); i += 3)
      track.positions.insert(track.positions.end(), {rest[i] + 3, rest[i + 1], rest[i + 2]});
    vat.tracks.push_back(track);
    putFile("vatbox.vat", vx::formats::writeVertexAnimation(vat));
    api().VX_LoadAnimation(box, nullptr, s("vatbox.vat"), 0, 0);
    struct {
      int frame;
      std::vector<Probe> probes;
    } cases[] = {{0, {{320, 205, 255, 0, 0}, {426, 205, 0, 0, 255}}},
                 {1, {{320, 205, 0, 0, 255}, {426, 205, 255, 0, 0}}},
                 {7, {{320, 205, 0, 0, 255}, {426, 205, 255, 0, 0}}}};  // clamped to the last
    for (const auto& c : cases) {
      SCOPED_TRACE(c.frame);
      api().VX_ClearObjects();
      api().VX_ClearRGB(0, 0, 1);
      api().VX_Animate(box, c.frame);
      api().VX_AddObject(box, 0, 0, 10, 0, 0, 0, 1);
      api().VX_DrawObjects();
      expectProbes(flipAndRead("vat"), c.probes);
    }
  }
}

TEST_F(OpenGl, CameraSpaceSpriteCoversItsRectangleOnly) {
  putFile("green.png", solidPng(4, 4, 0, 255, 0));
  int mat = api().VX_GetMatNum(s("greenmat"));
  api().VX_SetMatProperty(mat, s("texture green.png"));
  api().VX_ClearRGB(0, 0, 0);
  api().VX_Enable(2);
  api().VX_AddSprite(mat, 0, 0, 0, 5, 0, 2, 2, 0, 1);
  api().VX_Disable(2);
  api().VX_DrawObjects();
  expectProbes(flipAndRead("sprite"),
               {{320, 240, 0, 255, 0}, {260, 180, 0, 255, 0}, {200, 240, 0, 0, 0}, {320, 320, 0, 0, 0}});
}

// Neighbouring sprites of one material are drawn together only where they look alike: one
// that differs from the sprite before it in colour or alpha keeps its own.
TEST_F(OpenGl, NeighbouringSpritesKeepTheirOwnColourAndAlpha) {
  putFile("white.png", solidPng(4, 4, 255, 255, 255));
  int mat = api().VX_GetMatNum(s("whitemat"));
  api().VX_SetMatProperty(mat, s("texture white.png"));
  struct Sprite {
    float r, g, b, alpha;
  };
  struct Case {
    const char* name;
    Sprite left, right;
    Probe leftProbe, rightProbe;
  } cases[] = {
      {"colour", {1, 0, 0, 1}, {0, 1, 0, 1}, {224, 240, 255, 0, 0}, {416, 240, 0, 255, 0}},
      {"alpha", {0, 1, 0, 1}, {0, 1, 0, 0.5f}, {224, 240, 0, 255, 0}, {416, 240, 0, 128, 0}},
      {"alike", {0, 0, 1, 1}, {0, 0, 1, 1}, {224, 240, 0, 0, 255}, {416, 240, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    api().VX_ClearObjects();
    api().VX_ClearRGB(0, 0, 0);
    api().VX_Enable(2);
    // 1.5 to each side at distance 5: 96 pixels from the middle, 64 pixels wide.
    api().VX_SetMatColor(mat, c.left.r, c.left.g, c.left.b);
    api().VX_AddSprite(mat, 0, -1.5f, 0, 5, 0, 1, 1, 0, c.left.alpha);
    api().VX_SetMatColor(mat, c.right.r, c.right.g, c.right.b);
    api().VX_AddSprite(mat, 0, 1.5f, 0, 5, 0, 1, 1, 0, c.right.alpha);
    api().VX_Disable(2);
    api().VX_DrawObjects();
    expectProbes(flipAndRead("neighbours"), {c.leftProbe, c.rightProbe, {320, 240, 0, 0, 0}});
  }
}

// Portraits are "masked 2 0 0": texels of the key colour are cut away, others drawn.
TEST_F(OpenGl, ColourKeyCutsAwayOnlyTheKeyColour) {
  vx::formats::Image image;
  image.width = 4, image.height = 2;
  for (int i = 0; i < 8; ++i)
    image.rgba.insert(image.rgba.end(), {uint8_t(i % 4 < 2 ? 255 : 0), uint8_t(i % 4 < 2 ? 0 : 255),
                                         uint8_t(i % 4 < 2 ? 255 : 0), 255});
  putFile("portrait.png", vx::formats::encodePng(image));
  int mat = api().VX_GetMatNum(s("portrait"));
  api().VX_SetMatProperty(mat, s("texture portrait.png"));
  api().VX_SetMatProperty(mat, s("masked 2 255 0 255"));
  api().VX_SetMatProperty(mat, s("blend 0"));
  api().VX_ClearRGB(0, 0, 0);
  api().VX_Enable(2);
  api().VX_AddSprite(mat, 0, 0, 0, 5, 0, 2, 2, 0, 1);
  api().VX_Disable(2);
  api().VX_DrawObjects();
  expectProbes(flipAndRead("colourkey"), {{280, 240, 0, 0, 0}, {360, 240, 0, 255, 0}});
}

// The surf scrolls by an absolute offset, and the texture repeats.
TEST_F(OpenGl, ScrollIsAnAbsoluteOffsetIntoARepeatingTexture) {
  vx::formats::Image image;
  image.width = 2, image.height = 1;
  image.rgba = {255, 0, 0, 255, 0, 255, 0, 255};
  putFile("halves.png", vx::formats::encodePng(image));
  api().VX_Enable(6);  // nearest filtering, as the game's default
  int mat = api().VX_GetMatNum(s("surf"));
  api().VX_SetMatProperty(mat, s("texture halves.png"));
  api().VX_SetMatProperty(mat, s("blend 0"));
  struct {
    float u;
    Probe left, right;
  } cases[] = {{0, {280, 240, 255, 0, 0}, {360, 240, 0, 255, 0}},
               {0.5f, {280, 240, 0, 255, 0}, {360, 240, 255, 0, 0}},
               {3.0f, {280, 240, 255, 0, 0}, {360, 240, 0, 255, 0}}};  // not accumulated
  for (const auto& c : cases) {
    SCOPED_TRACE(c.u);
    api().VX_SetMatScroll(mat, c.u, 0);
    api().VX_ClearObjects();
    api().VX_ClearRGB(0, 0, 0);
    api().VX_Enable(2);
    api().VX_AddSprite(mat, 0, 0, 0, 5, 0, 2, 2, 0, 1);
    api().VX_Disable(2);
    api().VX_DrawObjects();
    expectProbes(flipAndRead("scroll"), {c.left, c.right});
  }
}

TEST_F(OpenGl, TextIsDrawnInTheFontColourAtItsLayoutPlace) {
  putTestFont("glfont");
  api().VX_CreateFont(6, s("glfont"));
  api().VX_SetMatColor(api().VX_GetFontMat(6), 1, 1, 0);
  api().VX_ClearRGB(0, 0, 0);
  // "A" at scale 4: its 8 by 8 pixel glyph (unit 2) covers layout 100..116 by 108..124.
  api().VX_AddText(6, 100, 100, 4, s("A"));
  api().VX_DrawObjects();
  expectProbes(flipAndRead("text"), {{108, 116, 255, 255, 0}, {140, 116, 0, 0, 0}, {108, 90, 0, 0, 0}});
}

// Back faces are culled unless the material is two-sided: a box seen from inside shows
// nothing, a two-sided one its walls; a mirrored box (state 25) still shows its front.
TEST_F(OpenGl, BackFacesAreCulledUnlessTheMaterialIsTwoSided) {
  int box = loadBox("cullbox.3dx", "cullboxmat");
  int mat = api().VX_GetMatNum(s("cullboxmat"));
  api().VX_SetMatProperty(mat, s("ambient 100"));
  struct Case {
    bool inside, twoSided, mirrored;
    uint8_t red;
  } cases[] = {{false, false, false, 255}, {false, false, true, 255}, {true, false, false, 0},
               {true, true, false, 255},   {true, false, true, 0},    {true, true, true, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inside << " " << c.twoSided << " " << c.mirrored);
    api().VX_SetMatProperty(mat, s(c.twoSided ? "twosided 1" : "twosided 0"));
    api().VX_ClearObjects();
    api().VX_ClearRGB(0, 0, 1);
    if (c.mirrored) api().VX_Enable(25);
    // Inside: the box (y -2..0 at scale 1) scaled by 10 round the camera.
    if (c.inside) api().VX_AddObject(box, 0, 10, 0, 0, 0, 0, 10);
    else api().VX_AddObject(box, 0, 0, 10, 0, 0, 0, 1);
    api().VX_Disable(25);
    api().VX_DrawObjects();
    const int y = c.inside ? 240 : 205;
    expectProbes(flipAndRead("cull"), {{320, y, c.red, 0, uint8_t(255 - c.red)}});
  }
  api().VX_SetMatProperty(mat, s("twosided 0"));
}

// "envmap" takes the texture coordinates from a sphere map: a face looking straight at the
// camera shows the middle of the texture wherever its own coordinates point.
TEST_F(OpenGl, EnvmapShowsTheMiddleOfTheTextureOnAFaceTowardTheCamera) {
  vx::formats::Image image;
  image.width = image.height = 3;
  for (int i = 0; i < 9; ++i) image.rgba.insert(image.rgba.end(), {0, uint8_t(i == 4 ? 255 : 0), uint8_t(i == 4 ? 0 : 255), 255});
  putFile("middle.png", vx::formats::encodePng(image));
  api().VX_Enable(6);  // nearest filtering
  for (bool envmap : {false, true}) {
    SCOPED_TRACE(envmap);
    const std::string name = envmap ? "envbox" : "plainbox";
    int box = loadBox(name + ".3dx", name + "mat");
    int mat = api().VX_GetMatNum(s(name + "mat"));
    api().VX_SetMatProperty(mat, s("texture middle.png"));
    api().VX_SetMatProperty(mat, s("ambient 100"));
    if (envmap) api().VX_SetMatProperty(mat, s("envmap 4 15"));
    api().VX_ClearObjects();
    api().VX_ClearRGB(0, 0, 0);
    // The front face (z 7) spans pixels 183..457 across, the top of the frame down to 240.
    api().VX_AddObject(box, 0, 0, 10, 0, 0, 0, 3);
    api().VX_DrawObjects();
    // Near the face's bottom-left corner its own coordinates are near (0, 1): a corner texel.
    expectProbes(flipAndRead("envmap"), {{200, 225, 0, uint8_t(envmap ? 255 : 0), uint8_t(envmap ? 0 : 255)}});
  }
  api().VX_Disable(6);
}

// No fog until a fog colour is set; then distance blends toward it, up to the far plane.
TEST_F(OpenGl, FogStartsOnlyWithAFogColour) {
  int box = loadBox("fogbox.3dx", "fogboxmat");
  api().VX_SetMatProperty(api().VX_GetMatNum(s("fogboxmat")), s("ambient 100"));
  api().VX_SetFarPlaneEx(60, 0, 1);
  for (bool fog : {false, true}) {
    SCOPED_TRACE(fog);
    if (fog) api().VX_SetFogColor(0, 1, 0);
    api().VX_ClearObjects();
    api().VX_ClearRGB(0, 0, 0);
    api().VX_AddObject(box, 0, 1, 50, 0, 0, 0, 3);
    api().VX_DrawObjects();
    vx::formats::Image image = flipAndRead(fog ? "fog" : "nofog");
    ASSERT_EQ(image.width, 640);
    const uint8_t* px = &image.rgba[(size_t(240) * 640 + 320) * 4];
    if (fog) {
      EXPECT_GT(px[1], 150) << int(px[0]) << "," << int(px[1]);
      EXPECT_LT(px[0], 100);
    } else {
      EXPECT_NEAR(px[0], 255, 8);
      EXPECT_NEAR(px[1], 0, 8);
    }
  }
}

// The red of a written picture's first pixel; -1 when there is no readable picture.
int firstRed(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  vx::formats::Image image;
  std::string error;
  if (!in.good() && bytes.empty()) return -1;
  return vx::formats::decodeImage(bytes.data(), bytes.size(), image, error) ? image.rgba[0] : -1;
}

TEST_F(OpenGl, ScreenshotListNamesEachFlipItWants) {
  int first = frame().flipCount + 1;
  std::string a = fileDir() + "/shot_a.png", b = fileDir() + "/shot:b.png";
  setenv("VORLIX_SCREENSHOT",
         (std::to_string(first) + ":" + a + ",x:" + fileDir() + "/bad.png," + std::to_string(first + 2) + ":" + b)
             .c_str(),
         1);
  const float reds[3] = {1, 0.5f, 0};
  for (float r : reds) {
    api().VX_ClearRGB(r, 0, 0);
    api().VX_PageFlip(window);
  }
  unsetenv("VORLIX_SCREENSHOT");
  for (const auto& [path, red] : {std::pair{a, 255}, std::pair{b, 0}}) {
    EXPECT_NEAR(firstRed(path), red, 2) << path;
  }
  EXPECT_FALSE(std::ifstream(fileDir() + "/bad.png"));
}

uint32_t fakeMillis = 0;
uint32_t fakeClock() { return fakeMillis; }

// A shot timed by tick (or by the host's clock) is the first flip once the counter (the
// clock) has reached it: ticks left undrawn, the counter jumping past it, still give that
// one picture, and only one.
TEST_F(OpenGl, ScreenshotByTickOrClockIsTheFirstFlipAtOrAfterIt) {
  std::string early = fileDir() + "/tick_early.png", late = fileDir() + "/tick_late.png";
  std::string timed = fileDir() + "/clock.png";
  setenv("VORLIX_SCREENSHOT", ("t5:" + early + ",t9:" + late + ",2500ms:" + timed).c_str(), 1);
  api().VXHOST_SetClock(fakeClock);
  struct Step {
    uint32_t tick, millis;
    float red;
  };
  // Ticks 3 and 4 drawn, 5 and 6 undrawn, 7 drawn (the shot of t5), 8 undrawn, 10 drawn
  // (t9), 11 drawn again; the clock passes 2500 ms between the last two.
  for (const Step& step : {Step{3, 100, 0.1f}, {4, 133, 0.2f}, {7, 233, 1.0f}, {10, 2400, 0.6f},
                           {11, 2600, 0.8f}, {11, 2700, 0.0f}}) {
    api().VXHOST_SetTick(step.tick);
    fakeMillis = step.millis;
    api().VX_ClearRGB(step.red, 0, 0);
    api().VX_PageFlip(window);
  }
  unsetenv("VORLIX_SCREENSHOT");
  api().VXHOST_SetTick(0);
  api().VXHOST_SetClock(nullptr);
  for (const auto& [path, red] : {std::pair{early, 255}, {late, 153}, {timed, 204}})
    EXPECT_NEAR(firstRed(path), red, 2) << path;
}

TEST_F(OpenGl, BackgroundIsStretchedAndPoppedBackAfterPush) {
  putFile("bkg1.bmp", bmp24(8, 6, [](int, int y, uint8_t* rgb) {
            rgb[0] = y < 3 ? 255 : 0, rgb[1] = y < 3 ? 255 : 128, rgb[2] = y < 3 ? 255 : 0;
          }));
  api().VX_LoadBkg(0, s("bkg1.bmp"));
  api().VX_DrawBkg(0, 0, 0);
  const std::vector<Probe> probes = {{320, 60, 255, 255, 255}, {10, 420, 0, 128, 0}, {630, 420, 0, 128, 0}};
  expectProbes(flipAndRead("background"), probes);
  api().VX_PushBkg();
  api().VX_ClearRGB(0, 0, 0);
  api().VX_PopBkg();
  expectProbes(flipAndRead("popped"), probes);
}

// A frame that does not begin with a clear draws over the frame presented last, and
// VX_PushBkg keeps the presented frame even when the next one has begun to draw.
TEST_F(OpenGl, FrameWithoutAClearDrawsOverTheLastAndPushKeepsThePresentedOne) {
  int mat = greenMaterial();
  api().VX_ClearRGB(1, 0, 0);
  expectProbes(flipAndRead("red"), {{320, 240, 255, 0, 0}});
  addCameraSprite(mat, 0);
  api().VX_DrawObjects();
  const std::vector<Probe> greenOnRed = {{320, 240, 0, 255, 0}, {20, 20, 255, 0, 0}};
  expectProbes(flipAndRead("green_on_red"), greenOnRed);
  api().VX_ClearObjects();
  api().VX_ClearRGB(0, 0, 1);
  api().VX_PushBkg();
  expectProbes(flipAndRead("blue"), {{320, 240, 0, 0, 255}, {20, 20, 0, 0, 255}});
  api().VX_PopBkg();
  expectProbes(flipAndRead("pushed"), greenOnRed);
}

// VX_PushBkg between frames keeps the presented frame when the next frame draws over it.
TEST_F(OpenGl, PushBeforeAFrameThatDrawsOverTheLastKeepsThePresentedOne) {
  int mat = greenMaterial();
  api().VX_ClearRGB(1, 0, 0);
  expectProbes(flipAndRead("red"), {{320, 240, 255, 0, 0}});
  api().VX_PushBkg();
  addCameraSprite(mat, 0);
  api().VX_DrawObjects();
  expectProbes(flipAndRead("green_on_red"), {{320, 240, 0, 255, 0}, {20, 20, 255, 0, 0}});
  // A second frame over the last: both sprites show.
  api().VX_ClearObjects();
  addCameraSprite(mat, 3);
  api().VX_DrawObjects();
  expectProbes(flipAndRead("two_greens"), {{320, 240, 0, 255, 0}, {512, 240, 0, 255, 0}, {20, 20, 255, 0, 0}});
  api().VX_ClearObjects();
  api().VX_PopBkg();
  expectProbes(flipAndRead("pushed_red"), {{320, 240, 255, 0, 0}, {512, 240, 255, 0, 0}});
}

// Mipmaps (engine state 22) serve the models and the wave; sprites, texts and pictures
// sample the full-size texture alone. A texture of one-texel red and blue columns drawn
// several times smaller: its mipmaps are an even purple, while the full-size texture
// sampled bilinearly still shows red and blue.
TEST_F(OpenGl, MipmapsServeModelsAndNotSprites) {
  vx::formats::Image stripes;
  stripes.width = stripes.height = 256;
  for (int i = 0; i < 256 * 256; ++i)
    stripes.rgba.insert(stripes.rgba.end(), {uint8_t(i % 2 ? 0 : 255), 0, uint8_t(i % 2 ? 255 : 0), 255});
  putFile("stripes.png", vx::formats::encodePng(stripes));
  int box = loadBox("stripebox.3dx", "stripes");  // the box spans y -2..0
  int mat = api().VX_GetMatNum(s("stripes"));
  api().VX_SetMatProperty(mat, s("texture stripes.png"));
  api().VX_SetMatProperty(mat, s("ambient 100"));
  api().VX_SetMatProperty(mat, s("blend 0"));
  api().VX_Disable(6);  // bilinear
  // The share of a square's pixels that are far from purple.
  const auto unevenShare = [](const vx::formats::Image& im, int x0, int y0) {
    int uneven = 0;
    for (int y = y0; y < y0 + 16; ++y)
      for (int x = x0; x < x0 + 16; ++x) {
        const uint8_t* p = &im.rgba[(size_t(y) * im.width + x) * 4];
        uneven += std::abs(p[0] - 128) > 40 || std::abs(p[2] - 128) > 40;
      }
    return uneven / 256.0;
  };
  struct Case {
    bool mipmaps;
    bool modelEven;  // the model is an even purple
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mipmaps ? "mipmaps" : "no mipmaps");
    if (c.mipmaps) api().VX_Enable(22);
    else api().VX_Disable(22);
    api().VX_ClearObjects();
    api().VX_ClearRGB(0, 0, 0);
    api().VX_AddObject(box, 0, 0, 9.3f, 0, 0, 0, 1);
    // 0.7 wide at distance 5: 45 pixels for 256 texels, in the world (left) and on the
    // camera (right).
    api().VX_AddSprite(mat, 0, -1.5f, 0, 5, 0, 0.7f, 0.7f, 0, 1);
    api().VX_Enable(2);
    api().VX_AddSprite(mat, 0, 1.5f, 0, 5, 0, 0.7f, 0.7f, 0, 1);
    api().VX_Disable(2);
    api().VX_DrawObjects();
    const vx::formats::Image im = flipAndRead("mipmaps");
    ASSERT_EQ(im.width, 640);
    if (c.modelEven) EXPECT_LT(unevenShare(im, 312, 197), 0.05) << "the model is not mipmapped";
    else EXPECT_GT(unevenShare(im, 312, 197), 0.2) << "the model is mipmapped";
    EXPECT_GT(unevenShare(im, 216, 232), 0.2) << "the world's sprite is mipmapped";
    EXPECT_GT(unevenShare(im, 408, 232), 0.2) << "the camera's sprite is mipmapped";
  }
  api().VX_Disable(22);
}

}  // namespace

// Render sizes the driver cannot draw are refused before any target is made, with a text
// that says the size and the driver's limit; the engine starts again at a size it can draw.
TEST_F(OpenGl, RenderSizesPastTheDriversLimitAreRefusedWithTheLimit) {
  for (auto [w, h] : {std::pair{1 << 30, 480}, {640, 1 << 30}, {0x7fffffff, 0x7fffffff},
                      {16777216, 480}}) {
    EXPECT_EQ(api().VX_InitGL(window, w, h), 0) << w << " by " << h;
    std::string error = api().VX_GetInitError();
    EXPECT_NE(error.find(std::to_string(w) + " by " + std::to_string(h)), std::string::npos) << error;
    EXPECT_NE(error.find("at most"), std::string::npos) << error;
  }
  ASSERT_EQ(api().VX_InitGL(window, 640, 480), 1) << api().VX_GetInitError();
}
