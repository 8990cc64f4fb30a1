// A headless engine for each test, with a folder of files the test writes itself and a file
// callback that answers as the host does ("<folder>\\<name>").
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/formats/font.h"
#include "engine/formats/image.h"
#include "engine/formats/model.h"
#include "tests/engine/engine_api.h"

inline VxApi& engineApi() {
  static VxApi api;
  static bool loaded = api.load();
  if (!loaded) {
    std::fprintf(stderr, "cannot load %s: %s\n", VxApi::libraryPath().c_str(), dlerror());
    std::abort();
  }
  return api;
}

inline std::string& fileDir() {
  static std::string dir = [] {
    char pattern[] = "/tmp/vx_test_XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  return dir;
}

// As the host does: a name asked with a leading '?' is a probe, answered with an empty path
// when the file is not there.
inline void hostFileCallback(char* name, char* result) {
  bool probe = name[0] == '?';
  if (probe) ++name;
  std::snprintf(result, 260, "%s\\%s", fileDir().c_str(), name);
  if (probe && access((fileDir() + "/" + name).c_str(), F_OK) != 0) result[0] = '\0';
}

inline void putFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen((fileDir() + "/" + name).c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

inline void putFile(const std::string& name, const std::string& text) {
  putFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::vector<uint8_t> solidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  vx::formats::Image image;
  image.width = w, image.height = h;
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return vx::formats::encodePng(image);
}

// A 2x2x2 box on node "body" (at y -1, so the box spans y -2..0) with a child node "N_TIP".
inline vx::formats::Model boxModel(const std::string& material, float tipX = 0, float tipY = -2,
                                   float tipZ = 1) {
  vx::formats::Model m;
  vx::formats::ModelMaterial mat;
  mat.name = material;
  mat.png = solidPng(2, 2, 255, 0, 0);
  m.materials.push_back(mat);
  vx::formats::MeshPart part;
  part.material = 0;
  for (int i = 0; i < 8; ++i)
    part.positions.insert(part.positions.end(),
                          {i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
  for (int i = 0; i < 8; ++i) part.uvs.insert(part.uvs.end(), {float(i & 1), float((i >> 1) & 1)});
  // Each face counter-clockwise seen from outside the box (its front), as the renderer culls.
  const uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& f : faces) part.indices.insert(part.indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
  m.meshes.push_back({{part}});
  vx::formats::ModelNode body;
  body.name = "body";
  body.mesh = 0;
  body.translation[1] = -1;
  m.nodes.push_back(body);
  vx::formats::ModelNode tip;
  tip.name = "N_TIP";
  tip.parent = 0;
  tip.translation[0] = tipX, tip.translation[2] = tipZ;
  // The tip's world position at rest is (tipX, tipY, tipZ): the body sits at y -1.
  tip.translation[1] = tipY + 1;
  m.nodes.push_back(tip);
  return m;
}

// A skeleton moving "N_TIP" 3 units along +z over frames 0..30.
inline vx::formats::Model tipSkeleton(float tipY = -1) {
  vx::formats::Model s;
  vx::formats::ModelNode tip;
  tip.name = "n_tip";  // matched without regard to case
  s.nodes.push_back(tip);
  vx::formats::Channel c;
  c.node = 0;
  c.path = vx::formats::Channel::Translation;
  c.times = {0, 1};
  c.values = {0.5f, tipY, 1, 0.5f, tipY, 4};
  s.channels.push_back(c);
  return s;
}

// Font "testfont": unit 2 atlas pixels a layout unit; A advances 10 px, B 14, space 6.
inline void putTestFont(const std::string& name) {
  putFile(name + ".png", solidPng(16, 16, 255, 255, 255));
  putFile(name + ".fnt", "vxfont 1\natlas " + name + ".png\nunit 2\nheight 24\n"
                         "glyph 32 0 0 0 0 0 0 6\n"
                         "glyph 65 0 0 8 8 0 4 10\n"
                         "glyph 66 8 0 8 8 1 4 14\n");
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VORLIX_PLATFORM", "headless", 1);
    setenv("VORLIX_ENGINE_ERRORS", (fileDir() + "/vx.err").c_str(), 1);
    api().VX_SetFileCallback(hostFileCallback);
    static int sentinel;
    ASSERT_EQ(api().VX_InitGL(&sentinel, 640, 480), 1);
    // The engine outlives a test when the binary runs all tests in one process.
    api().VX_ClearObjects();
    api().VX_ClipOff();
    api().VX_SetCamera(0, 0, 0, 0, 0);
    api().VX_SetFOV(float(M_PI / 2));
    api().VX_SetCameraZoom(1, 1);
    for (int s : {2, 3, 8, 24, 25, 28, 32}) api().VX_Disable(s);
    api().VX_MatriceClear();
    api().VX_SetLightColor(1, 1, 1);
    api().VX_PageFlip(nullptr);  // starts a fresh list of immediate operations
  }

  static VxApi& api() { return engineApi(); }
  static char* s(const std::string& text) {
    static std::deque<std::string> keep;  // elements never move
    keep.push_back(text);
    return keep.back().data();
  }
  static const VxFrameRecord& frame() { return *api().VXTEST_FrameRecord(); }
  static const VxRecordItem& item(int i) {
    EXPECT_LT(i, frame().itemCount);
    return frame().items[i];
  }

  int loadBox(const std::string& file, const std::string& material, float tipY = -2) {
    putFile(file, vx::formats::writeModel(boxModel(material, 0.5f, tipY, 1)));
    int id = api().VX_AllocObject();
    EXPECT_EQ(api().VX_LoadObject(id, s(file)), 1);
    return id;
  }
};
