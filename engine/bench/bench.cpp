// Renders a representative frame (a box world, two animated riders, 100 sprites, the status
// texts) with the null renderer and with OpenGL, and prints milliseconds per frame.
// Run from build/game (or with VORLIX_GAME_DIR); OpenGL needs a display (xvfb-run works).
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/formats/font.h"
#include "engine/formats/image.h"
#include "engine/formats/model.h"
#include "engine/formats/vat.h"

namespace {

using namespace vx::formats;

// Set once by main before makeAssets runs; put writes under it and fileCallback resolves names
// against it, so both sides agree on where an asset lives.
std::string gDir;

// The engine calls this for each name it resolves. 260 is the least room the result buffer is
// promised to have, so a longer path is cut rather than written past the end.
void fileCallback(char* name, char* result) { std::snprintf(result, 260, "%s/%s", gDir.c_str(), name); }

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// the engine opens it.
void put(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(gDir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> checker(int size, uint8_t r, uint8_t g, uint8_t b) {
  Image image;
  image.width = image.height = size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Integer division makes squares of 8 pixels whose parity picks full or dimmed colour. At
      // x=8, y=0 the sum is 1 and k is 255; at x=0, y=0 k is 160, so a channel of 120 becomes
      // 120*160/255 = 75.
      uint8_t k = ((x / 8 + y / 8) & 1) ? 255 : 160;
      image.rgba.insert(image.rgba.end(), {uint8_t(r * k / 255), uint8_t(g * k / 255), uint8_t(b * k / 255), 255});
    }
  return encodePng(image);
}

// A box of the given half sizes, split into n x n quads a face.
MeshPart boxPart(float hx, float hy, float hz, int n, int material) {
  MeshPart p;
  p.material = material;
  for (int face = 0; face < 6; ++face) {
    int axis = face / 2;
    float sign = face % 2 ? 1.0f : -1.0f;
    // Each face starts its own run of (n+1)*(n+1) vertices instead of sharing edges with its
    // neighbours, so that its normals stay flat. With n=2 that is 9 vertices a face and 54 a box.
    uint32_t base = uint32_t(p.positions.size() / 3);
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        // The grid runs from -1 to 1 and is scaled by the half sizes below; n must be at least 1,
        // as it is the divisor.
        float u = -1 + 2.0f * i / n, v = -1 + 2.0f * j / n;
        float c[3];
        c[axis] = sign;
        c[(axis + 1) % 3] = u;
        c[(axis + 2) % 3] = v;
        p.positions.insert(p.positions.end(), {c[0] * hx, c[1] * hy, c[2] * hz});
        float nrm[3] = {0, 0, 0};
        nrm[axis] = sign;
        p.normals.insert(p.normals.end(), {nrm[0], nrm[1], nrm[2]});
        p.uvs.insert(p.uvs.end(), {float(i) / n * 4, float(j) / n * 4});
      }
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        // A row holds n+1 vertices, so the vertex in the next row is a+n+1 and the diagonal one
        // a+n+2. With n=2, base=9, j=1, i=0: a=12, giving triangles 12,13,16 and 12,16,15.
        uint32_t a = base + j * (n + 1) + i;
        p.indices.insert(p.indices.end(), {a, a + 1, a + uint32_t(n) + 2, a, a + uint32_t(n) + 2, a + uint32_t(n) + 1});
      }
  }
  return p;
}

void makeAssets() {
  // The box world: a large box around the scene plus 40 crates.
  Model world;
  world.materials.push_back({"bench_sky", {1, 1, 1, 1}, checker(64, 120, 170, 255), 0, false});
  world.materials.push_back({"bench_crate", {1, 1, 1, 1}, checker(64, 200, 150, 90), 0, false});
  world.meshes.push_back({{boxPart(1000, 300, 1000, 16, 0)}});
  world.meshes.push_back({{boxPart(5, 5, 5, 2, 1)}});
  world.nodes.push_back({"N_WORLD", -1, 0, {0, 0, 0}, {0, 0, 0, 1}, {1, 1, 1}});
  // Ten crates to a row, as children of node 0 and sharing mesh 1. Crate 23 lands at x = 3*40-200
  // = -80, z = 2*40+60 = 140.
  for (int i = 0; i < 40; ++i)
    world.nodes.push_back({"N_CRATE_" + std::to_string(i), 0, 1,
                           {float((i % 10) * 40 - 200), -5, float((i / 10) * 40 + 60)}, {0, 0, 0, 1}, {1, 1, 1}});
  put("bench_world.3dx", writeModel(world));

  // A rider: 15 parts on a chain of nodes, a skeleton swinging them and a vertex-animated board.
  Model rider;
  rider.materials.push_back({"bench_skin", {1, 1, 1, 1}, checker(32, 230, 180, 150), 0, false});
  rider.materials.push_back({"bench_board", {1, 1, 1, 1}, checker(32, 40, 90, 230), 0, false});
  rider.meshes.push_back({{boxPart(0.6f, 1.2f, 0.6f, 2, 0)}});
  rider.meshes.push_back({{boxPart(3, 0.3f, 8, 4, 1)}});
  rider.nodes.push_back({"N_BOARD", -1, 1, {0, 0, 0}, {0, 0, 0, 1}, {1, 1, 1}});
  // The board is node 0, so part i becomes node i+1 and its parent index i is the node pushed just
  // before it. Each offset therefore adds to the last and the parts form one chain.
  for (int i = 0; i < 15; ++i)
    rider.nodes.push_back({"N_PART_" + std::to_string(i), i, 0, {0, -1.5f, 0.2f}, {0, 0, 0, 1}, {1, 1, 1}});
  put("bench_rider.3dx", writeModel(rider));
  // Here N_PART_i is node i, while in the rider it is node i+1, so the two files agree by node
  // name and not by index. Renaming the parts in one needs the same change in the other.
  Model skeleton;
  for (int i = 0; i < 15; ++i) {
    skeleton.nodes.push_back({"N_PART_" + std::to_string(i), -1, -1, {0, 0, 0}, {0, 0, 0, 1}, {1, 1, 1}});
    Channel c;
    c.node = i;
    c.path = Channel::Rotation;
    for (int k = 0; k <= 10; ++k) {
      float a = 0.15f * std::sin(k * 0.6f + i);
      c.times.push_back(k / 3.0f);
      // A rotation about x as a quaternion in x, y, z, w order, hence the half angle. The swing
      // stays within 0.15 radians, and adding i to the phase makes neighbouring parts move out of
      // step.
      c.values.insert(c.values.end(), {std::sin(a / 2), 0, 0, std::cos(a / 2)});
    }
    skeleton.channels.push_back(c);
  }
  put("bench_rider.ase", writeModel(skeleton));
  VertexAnimation vat;
  vat.frameCount = 30;
  const MeshPart& board = rider.meshes[1].parts[0];
  // The count is in vertices, not floats: the board's 4 x 4 faces give 25*6 = 150. Positions
  // follow frame by frame in the mesh's own vertex order, and only y is displaced, by a wave
  // running along z.
  VatTrack track{"N_BOARD", uint32_t(board.positions.size() / 3), {}};
  for (uint32_t f = 0; f < vat.frameCount; ++f)
    for (size_t v = 0; v < board.positions.size(); v += 3)
      track.positions.insert(track.positions.end(),
                             {board.positions[v], board.positions[v + 1] + 0.3f * std::sin(f * 0.2f + board.positions[v + 2] * 0.3f),
                              board.positions[v + 2]});
  vat.tracks.push_back(track);
  put("bench_rider.vat", writeVertexAnimation(vat));

  put("bench_spray.png", checker(32, 255, 255, 255));

  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> codes;
  for (int c = 32; c <= 126; ++c) codes.push_back(c);
  FontMetrics metrics;
  Image atlas;
  // A failed atlas only prints a message; the run goes on.
  if (!buildFontAtlas(ttf, 48, 2, codes, "bench_font.png", metrics, atlas)) std::fprintf(stderr, "no font\n");
  put("bench_font.png", encodePng(atlas));
  std::string text = writeFontMetrics(metrics);
  put("bench_font.fnt", std::vector<uint8_t>(text.begin(), text.end()));
}

// The engine's names this program calls, found by name as the game finds them.
struct Api {
  void* lib = nullptr;
  template <class F>
  F get(const char* name) {
    void* p = dlsym(lib, name);
    if (!p) {
      std::fprintf(stderr, "vx.so lacks %s\n", name);
      std::exit(1);
    }
    return reinterpret_cast<F>(p);
  }
};

// Takes the engine through one whole life, from VX_InitGL to VX_Exit, so main can call it once per
// renderer in the same process. Returns the mean milliseconds per frame, or -1 if start-up fails.
double runFrames(Api& a, void* window, int frames) {
  auto InitGL = a.get<int (*)(void*, int, int)>("VX_InitGL");
  auto Exit = a.get<void (*)()>("VX_Exit");
  auto Enable = a.get<void (*)(int)>("VX_Enable");
  auto Disable = a.get<void (*)(int)>("VX_Disable");
  auto AllocObject = a.get<int (*)()>("VX_AllocObject");
  auto LoadObject = a.get<int (*)(int, char*)>("VX_LoadObject");
  auto LoadAnimation = a.get<void (*)(int, char*, char*, int, int)>("VX_LoadAnimation");
  auto Animate = a.get<void (*)(int, int)>("VX_Animate");
  auto AddObject = a.get<int (*)(int, float, float, float, float, float, float, float)>("VX_AddObject");
  auto AddSprite = a.get<int (*)(int, int, float, float, float, float, float, float, float, float)>("VX_AddSprite");
  auto AddText = a.get<void (*)(int, int, int, float, char*)>("VX_AddText");
  auto CreateFont = a.get<void (*)(int, char*)>("VX_CreateFont");
  auto GetMatNum = a.get<int (*)(char*)>("VX_GetMatNum");
  auto SetMatProperty = a.get<void (*)(int, char*)>("VX_SetMatProperty");
  auto ClearObjects = a.get<void (*)()>("VX_ClearObjects");
  auto DrawObjects = a.get<void (*)()>("VX_DrawObjects");
  auto PageFlip = a.get<void (*)(void*)>("VX_PageFlip");
  auto SetCameraVector = a.get<void (*)(float, float, float, float, float, float)>("VX_SetCameraVector");
  auto SetFOV = a.get<void (*)(float)>("VX_SetFOV");
  auto SetFarPlaneEx = a.get<void (*)(float, float, float)>("VX_SetFarPlaneEx");
  auto ClipOff = a.get<void (*)()>("VX_ClipOff");

  Enable(19);
  if (!InitGL(window, 640, 480)) return -1;
  // The engine waits for the display's refresh; the benchmark measures the drawing itself.
  if (SDL_GL_GetCurrentContext()) SDL_GL_SetSwapInterval(0);
  // Writable arrays, because the engine's functions take char* and string literals do not convert
  // to that.
  char world[] = "bench_world.3dx", riderFile[] = "bench_rider.3dx", ase[] = "bench_rider.ase",
       vatFile[] = "bench_rider.vat", font[] = "bench_font", spray[] = "bench_spray", tex[] = "texture bench_spray.png",
       blend[] = "blend 1";
  LoadObject(0, world);
  int riders[2];
  for (int& r : riders) {
    // Each rider gets its own object, so each holds its own pose although both load the same
    // files.
    r = AllocObject();
    LoadObject(r, riderFile);
    LoadAnimation(r, ase, vatFile, 0, 0);
  }
  CreateFont(6, font);
  // No model file carries this material, so its texture and blending are given by the commands
  // that follow.
  int sprayMat = GetMatNum(spray);
  SetMatProperty(sprayMat, tex);
  SetMatProperty(sprayMat, blend);
  char lines[6][64] = {"SCORE 0012345", "TIME 1:23", "RANK 1ST", "SPEED 12", "TRICK SPINNER", "x2 COMBO"};

  // Loading is finished by now, so only the frame loop is timed.
  auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    // Added items queue up, so every frame has to begin by dropping those of the last.
    ClearObjects();
    SetFOV(0.785398f);
    SetFarPlaneEx(3000, 1000, 1);
    SetCameraVector(0, -30, -40, 0, -5, 60);
    AddObject(0, 0, 0, 0, 0, 0, 0, 2.0f);
    for (int i = 0; i < 2; ++i) {
      // Must come before the add, which captures the node matrices of the pose at that moment.
      Animate(riders[i], f % 120);
      AddObject(riders[i], i * 20.0f - 10, -2, 40, 0, 0.3f * i, 0, 1.0f);
    }
    for (int i = 0; i < 100; ++i)
      AddSprite(sprayMat, 0, std::sin(i * 1.7f + f * 0.05f) * 30, -3 - (i % 7), 30 + (i % 13) * 3, i * 0.1f, 2.5f, 2.5f, 0, 0.4f);
    Disable(2);
    for (int i = 0; i < 6; ++i) AddText(6, 20, 20 + 30 * i, 1.0f, lines[i]);
    DrawObjects();
    ClipOff();
    PageFlip(window);
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
  Exit();
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  const char* gameDir = std::getenv("VORLIX_GAME_DIR");
  // The "." default keeps a slash in the path, so dlopen opens that file instead of searching the
  // library directories.
  std::string lib = std::string(gameDir ? gameDir : ".") + "/vx.so";
  // mkdtemp overwrites the X's in place, so this has to be a writable array.
  char pattern[] = "/tmp/vx_bench_XXXXXX";
  gDir = mkdtemp(pattern);
  makeAssets();
  Api api;
  api.lib = dlopen(lib.c_str(), RTLD_NOW);
  if (!api.lib) {
    std::fprintf(stderr, "cannot load %s: %s\n", lib.c_str(), dlerror());
    return 1;
  }
  // Without the callback the engine would take asset names as paths from the working directory and
  // miss the temporary folder.
  api.get<void (*)(void (*)(char*, char*))>("VX_SetFileCallback")(fileCallback);

  // The engine reads this variable to choose headless mode, so it is set before the first run and
  // removed before the OpenGL one.
  setenv("VORLIX_PLATFORM", "headless", 1);
  // Only its address is used, as a non-null window handle for the run that has no window.
  static int sentinel;
  std::printf("null renderer:   %8.3f ms/frame (%d frames)\n", runFrames(api, &sentinel, frames), frames);
  unsetenv("VORLIX_PLATFORM");

  // Lacking a display is not a failure: the null renderer's figure is already printed, so the exit
  // code stays 0.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::printf("OpenGL renderer: not measured (no display: %s)\n", SDL_GetError());
    return 0;
  }
  // SDL applies these attributes when the window and its context are created, so they must precede
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("vx bench", 0, 0, 640, 480, SDL_WINDOW_OPENGL);
  double ms = window ? runFrames(api, window, frames) : -1;
  // Negative covers both a window that could not be created and a VX_InitGL that failed.
  if (ms < 0) std::printf("OpenGL renderer: not measured (could not start)\n");
  else std::printf("OpenGL renderer: %8.3f ms/frame (%d frames, %s)\n", ms, frames,
                   std::getenv("LIBGL_ALWAYS_SOFTWARE") ? "software" : "driver");
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
