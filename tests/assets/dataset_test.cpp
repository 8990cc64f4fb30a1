// The generated data set against the census of what the game loads: every name is there,
// loads through the engine's loaders, and has the nodes, frames, glyphs and lengths its
// callers rely on.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/formats/font.h"
#include "engine/formats/image.h"
#include "engine/formats/mad.h"
#include "engine/formats/model.h"
#include "engine/formats/vat.h"
#include "engine/wave/wave_animation.h"
#include "menuhost/shack_tables.h"
#include "tests/assets/dataset.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/wav.h"

using namespace dataset;
namespace fs = std::filesystem;

namespace {

// Member names of a bank: 44-byte records {name[32], offset, packed, unpacked} up to one
// whose numbers add up to 0.
std::set<std::string> bankMembers(const fs::path& bank) {
  std::set<std::string> names;
  const std::vector<uint8_t> b = readBytes(bank);
  for (size_t at = 0; at + 44 <= b.size(); at += 44) {
    auto num = [&](size_t o) {
      return static_cast<uint32_t>(b[at + o] | b[at + o + 1] << 8 | b[at + o + 2] << 16 | b[at + o + 3] << 24);
    };
    if (num(32) + num(36) + num(40) == 0) break;
    names.insert(lower(std::string(reinterpret_cast<const char*>(&b[at]), strnlen(reinterpret_cast<const char*>(&b[at]), 32))));
  }
  return names;
}

std::vector<std::string> censusFiles(const std::string& ending) {
  std::vector<std::string> out;
  auto all = census();
  for (const std::string& f : all["file"])
    if (lower(f).size() >= ending.size() && lower(f).compare(f.size() - ending.size(), ending.size(), ending) == 0)
      out.push_back(f);
  return out;
}

vx::formats::Model parsedModel(const std::string& name) {
  const std::vector<uint8_t> b = readBytes(staged(name));
  vx::formats::Model m;
  std::string error;
  EXPECT_TRUE(vx::formats::parseModel(b.data(), b.size(), m, error)) << name << ": " << error;
  return m;
}

struct Point {
  float x, y, z;
};

}  // namespace

TEST(Census, EveryNameIsInTheGameFolderLooseOrInABank) {
  std::set<std::string> present;
  for (const auto& e : fs::directory_iterator(std::getenv("VORLIX_GAME_DIR"))) {
    const std::string name = lower(e.path().filename().string());
    present.insert(name);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bnk") == 0)
      for (const std::string& m : bankMembers(e.path())) present.insert(m);
  }
  auto c = census();
  for (const std::string& f : c["file"]) EXPECT_TRUE(present.count(lower(f))) << f;
  for (const std::string& f : c["font"]) {
    EXPECT_TRUE(present.count(lower(f) + ".fnt")) << f;
    EXPECT_TRUE(present.count(lower(f) + ".png")) << f;
  }
  EXPECT_GE(c["file"].size(), 400u);  // the census itself was read whole
}

TEST(Census, NoLooseFileHidesAMediaBankMember) {
  // A file on disk wins over every bank: a loose copy left from an earlier build would
  // shadow the member the build just packed.
  std::set<std::string> loose, members;
  for (const auto& e : fs::directory_iterator(std::getenv("VORLIX_GAME_DIR"))) {
    const std::string name = lower(e.path().filename().string());
    if (name == "sounds.bnk" || name == "pictures.bnk" || name == "models.bnk")
      for (const std::string& m : bankMembers(e.path())) members.insert(m);
    else
      loose.insert(name);
  }
  if (members.empty()) GTEST_SKIP() << "the media are loose in this build";
  for (const std::string& m : members) EXPECT_FALSE(loose.count(m)) << m << " is also loose";
  EXPECT_EQ(members.size(), stage().size());
}

TEST_F(EngineOnData, EveryModelLoadsWithoutComplaint) {
  std::vector<std::string> models = censusFiles(".3dx");
  for (const std::string& m : censusFiles(".3df")) models.push_back(m);
  ASSERT_GE(models.size(), 38u);
  for (const std::string& name : models) {
    const int id = vx().VX_AllocObject();
    EXPECT_EQ(vx().VX_LoadObject(id, s(name)), 1) << name;
    EXPECT_EQ(errors(), "") << name;
    float box[6];
    vx().VX_GetObjectBox(id, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
    EXPECT_GT(box[3] - box[0], 1.0f) << name << " has no extent";
  }
}

TEST_F(EngineOnData, NamedNodesAreThere) {
  const std::vector<std::string> rider = {"N_WAKE_LEFT_FRONT", "N_WAKE_MIDDLE_FRONT", "N_WAKE_RIGHT_FRONT",
                                          "N_WAKE_LEFT_BACK",  "N_WAKE_MIDDLE_BACK",  "N_WAKE_RIGHT_BACK",
                                          "N_FOOT_TIP_LEFT",   "N_FOOT_TIP_RIGHT"};
  const std::vector<std::string> paddler = {"Z_arm3_R", "N_Foot_tip_Right", "Z_arm3_L", "N_Foot_tip_Left"};
  std::vector<std::string> pylons, splashes;
  for (int k = 1; k <= 16; ++k) pylons.push_back(std::string("N_PYLON_") + (k < 10 ? "0" : "") + std::to_string(k));
  for (int k = 1; k <= 5; ++k) splashes.push_back("N_SPLASH0" + std::to_string(k));
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> table = {
      {{"zabo_skin.3dx", "KRELL_skin.3dx", "nimu.3dx", "tobek.3dx", "tavrin_skin.3df", "ULBO_skin.3df",
        "quorn.3dx", "DUNMO_skin.3dx", "WEX_LO_skin.3dx", "lumora.3dx", "lumora_skin.3df"}, rider},
      {{"gen_guy_01.3dx", "gen_girl_01.3dx"}, paddler},
      {{"bouy_01.3dx", "bouy_02.3dx"}, {"N_LIGHT"}},
      {{"pier_01.3dx"}, pylons},
      {{"ROCK_01.3dx", "ROCK_02.3dx"}, splashes},
  };
  for (const auto& [models, nodes] : table)
    for (const std::string& model : models) {
      const int id = vx().VX_AllocObject();
      ASSERT_EQ(vx().VX_LoadObject(id, s(model)), 1) << model;
      for (const std::string& node : nodes) EXPECT_GE(vx().VX_GetNodeNum(id, s(node)), 0) << model << " " << node;
    }
}

TEST_F(EngineOnData, RiderSkinsUseThePaddlersNodeNumbers) {
  // The catch wave animates the player's skin with the paddler's node numbers.
  const char* nodes[] = {"Z_arm3_R", "N_Foot_tip_Right", "Z_arm3_L", "N_Foot_tip_Left"};
  const int paddler = vx().VX_AllocObject();
  ASSERT_EQ(vx().VX_LoadObject(paddler, s("gen_guy_01.3dx")), 1);
  for (const char* skin : {"gen_girl_01.3dx", "zabo_skin.3dx", "KRELL_skin.3dx", "nimu.3dx", "tobek.3dx", "tavrin_skin.3df",
                           "ULBO_skin.3df", "quorn.3dx", "DUNMO_skin.3dx", "WEX_LO_skin.3dx", "lumora.3dx",
                           "lumora_skin.3df", "board_01.3df"}) {
    const int id = vx().VX_AllocObject();
    ASSERT_EQ(vx().VX_LoadObject(id, s(skin)), 1) << skin;
    for (const char* n : nodes) EXPECT_EQ(vx().VX_GetNodeNum(id, s(n)), vx().VX_GetNodeNum(paddler, s(n))) << skin << " " << n;
  }
}

TEST_F(EngineOnData, SkeletonsCoverTheFramesTheirCallersUse) {
  struct Case {
    const char* model;
    const char* skeleton;
    const char* vat;  // nullptr for none
    int lastFrame;    // the highest frame a caller shows
  };
  const Case cases[] = {
      {"zabo_skin.3dx", "boader.ase", "zabo.vat", 620},   {"KRELL_skin.3dx", "boader.ase", "KRELL.vat", 620},
      {"nimu.3dx", "boader.ase", "nimu.vat", 620},        {"tobek.3dx", "boader.ase", "tobek.vat", 620},
      {"tavrin_skin.3df", "boader.ase", "tavrin.vat", 620}, {"ULBO_skin.3df", "boader.ase", "ULBO.vat", 620},
      {"quorn.3dx", "boader.ase", "quorn.vat", 620},      {"DUNMO_skin.3dx", "boader.ase", "DUNMO.vat", 620},
      {"WEX_LO_skin.3dx", "boader.ase", "WEX_LO.vat", 620}, {"lumora.3dx", "boader.ase", "lumora.vat", 620},
      {"board_01.3df", "boader.ase", "board_01.vat", 620}, {"board_01.3df", "boarder.ase", "board_01.vat", 620},
      {"gen_guy_01.3dx", "boarder.ase", "gen_guy_01.vat", 489}, {"gen_girl_01.3dx", "boarder.ase", "gen_girl_01.vat", 489},
      {"logo.3dx", "logo.ase", "logo.vat", 45},           {"score.3dx", "score.ase", "score.vat", 400},
      {"win.3dx", "win.ase", nullptr, 1000},              {"win2.3dx", "win.ase", nullptr, 1000},
      {"flag_red.3dx", "flag.ase", "flag.vat", 80},       {"swimmer_01.3dx", "swimmer_01.ase", "swimmer_01.vat", 39},
      {"BUBBLE_01.3dx", "bubble_01.ase", "bubble.vat", 59}, {"pier_01.3dx", "pier_01.ase", nullptr, 0},
      {"bouy_01.3dx", "bouy_01.ase", nullptr, 0},         {"bouy_02.3dx", "bouy_02.ase", nullptr, 0},
      {"ROCK_01.3dx", "ROCK_01.ASE", nullptr, 0},         {"ROCK_02.3dx", "ROCK_02.ASE", nullptr, 0},
  };
  for (const Case& c : cases) {
    const vx::formats::Model skeleton = parsedModel(c.skeleton);
    float last = 0;
    for (const auto& ch : skeleton.channels) last = std::max(last, ch.times.empty() ? 0.0f : ch.times.back());
    EXPECT_GE(std::lround(last * 30), c.lastFrame) << c.skeleton;
    EXPECT_FALSE(skeleton.channels.empty()) << c.skeleton;
    const int id = vx().VX_AllocObject();
    ASSERT_EQ(vx().VX_LoadObject(id, s(c.model)), 1) << c.model;
    vx().VX_LoadAnimation(id, s(c.skeleton), c.vat ? s(c.vat) : nullptr, 0, 0);
    vx().VX_Animate(id, c.lastFrame);
    EXPECT_EQ(errors(), "") << c.model << " + " << c.skeleton;
    if (c.vat) {
      // Every track of the vertex animation fits a mesh of the model.
      const std::vector<uint8_t> b = readBytes(staged(c.vat));
      vx::formats::VertexAnimation vat;
      std::string error;
      ASSERT_TRUE(vx::formats::parseVertexAnimation(b.data(), b.size(), vat, error)) << c.vat << error;
      const vx::formats::Model model = parsedModel(c.model);
      for (const auto& t : vat.tracks) {
        size_t vertices = 0;
        for (const auto& n : model.nodes)
          if (lower(n.name) == lower(t.node) && n.mesh >= 0)
            for (const auto& p : model.meshes[static_cast<size_t>(n.mesh)].parts) vertices += p.positions.size() / 3;
        EXPECT_EQ(vertices, t.vertexCount) << c.vat << " track " << t.node << " on " << c.model;
      }
    }
  }
}

TEST_F(EngineOnData, EveryRiderPoseIsItsOwnShape) {
  const int id = vx().VX_AllocObject();
  ASSERT_EQ(vx().VX_LoadObject(id, s("zabo_skin.3dx")), 1);
  vx().VX_LoadAnimation(id, s("boader.ase"), s("zabo.vat"), 0, 0);
  const char* limbs[] = {"Z_arm3_R", "Z_arm3_L", "N_FOOT_TIP_RIGHT", "N_FOOT_TIP_LEFT", "Z_head"};
  auto shape = [&](int frame) {
    vx().VX_Animate(id, frame);
    vx().VX_ClearObjects();
    vx().VX_AddObject(id, 0, 0, 0, 0, 0, 0, 1);
    std::vector<Point> points;
    for (const char* limb : limbs) {
      Point p{};
      EXPECT_NE(vx().VX_GetNodePos(id, vx().VX_GetNodeNum(id, s(limb)), &p.x, &p.y, &p.z), 0) << limb;
      points.push_back(p);
    }
    return points;
  };
  auto apart = [](const std::vector<Point>& a, const std::vector<Point>& b) {
    float most = 0;
    for (size_t i = 0; i < a.size(); ++i)
      most = std::max(most, std::hypot(a[i].x - b[i].x, a[i].y - b[i].y, a[i].z - b[i].z));
    return most;
  };
  // The standing set; the drop-knee set; lying, holding up, drop-knee, floating, riding
  // in, and the shack's idle, focus and picked; the paddle stroke's splash frames: each
  // differs from every other of its set by a hand or foot moved at least 5 model units
  // (half a world unit at the riders' scale).
  const std::vector<std::vector<int>> sets = {{1, 40, 60, 80, 200, 220, 240, 260},
                                              {330, 350, 360, 370, 380, 400, 410, 420},
                                              {1, 280, 330, 430, 450, 500, 560, 590},
                                              {472, 476, 482, 486}};
  for (const auto& set : sets)
    for (size_t i = 0; i < set.size(); ++i)
      for (size_t j = i + 1; j < set.size(); ++j)
        EXPECT_GT(apart(shape(set[i]), shape(set[j])), 5.0f) << "frames " << set[i] << " and " << set[j];
}

TEST_F(EngineOnData, BreakwaterIsDeeperThanItsNarrowedCrashBox) {
  const int id = vx().VX_AllocObject();
  ASSERT_EQ(vx().VX_LoadObject(id, s("break.3dx")), 1);
  float x0, y0, z0, x1, y1, z1;
  vx().VX_GetObjectBox(id, &x0, &y0, &z0, &x1, &y1, &z1);
  EXPECT_GT(z1 - z0, 40.0f);
}

TEST_F(EngineOnData, BackgroundsAreFullScreenBitmaps) {
  for (const std::string& name : censusFiles(".bmp")) {
    const std::vector<uint8_t> b = readBytes(staged(name));
    ASSERT_GE(b.size(), 2u) << name;
    EXPECT_EQ(b[0], 'B') << name;
    EXPECT_EQ(b[1], 'M') << name;
    vx::formats::Image image;
    std::string error;
    ASSERT_TRUE(vx::formats::decodeImage(b.data(), b.size(), image, error)) << name << error;
    EXPECT_EQ(image.width, 640) << name;
    EXPECT_EQ(image.height, 480) << name;
    vx().VX_LoadBkg(0, s(name));
    EXPECT_EQ(errors(), "") << name;
  }
}

// The options screens write white rows and values over the sky of bkg1.bmp; the sun must
// not stand behind them.
TEST_F(EngineOnData, SunStaysClearOfTheOptionsRows) {
  const std::vector<uint8_t> b = readBytes(staged("bkg1.bmp"));
  vx::formats::Image image;
  std::string error;
  ASSERT_TRUE(vx::formats::decodeImage(b.data(), b.size(), image, error)) << error;
  ASSERT_EQ(image.width, 640);
  int bright = 0;
  for (int y = 95; y < 280; ++y)
    for (int x = 220; x < 530; ++x) {
      const uint8_t* p = &image.rgba[4 * (static_cast<size_t>(y) * image.width + x)];
      bright += p[0] > 200 && p[1] > 200 && p[2] > 170;
    }
  EXPECT_EQ(bright, 0);
}

// Table screens write their column headings in the top band, left and right of the title,
// and the rows from x 30 to 620: no sun in that band, and the panel holds the rows.
TEST_F(EngineOnData, TableScreensKeepTheirTopBandDarkAndThePanelWide) {
  for (const char* name : {"trickbkg.bmp", "highscore.bmp", "replay.bmp", "podium.bmp", "Heat.bmp",
                           "tournament.bmp"}) {
    const std::vector<uint8_t> b = readBytes(staged(name));
    vx::formats::Image image;
    std::string error;
    ASSERT_TRUE(vx::formats::decodeImage(b.data(), b.size(), image, error)) << name << error;
    ASSERT_EQ(image.width, 640) << name;
    const auto at = [&](int x, int y) {
      return &image.rgba[4 * (static_cast<size_t>(y) * image.width + x)];
    };
    int bright = 0;
    for (int y = 0; y < 68; ++y)
      for (int x = 0; x < 640; ++x) {
        if (x >= 190 && x < 450) continue;  // the screen's own title
        const uint8_t* p = at(x, y);
        bright += p[0] > 200 && p[1] > 200 && p[2] > 170;
      }
    EXPECT_EQ(bright, 0) << name;
    // The panel's light frame stands left of the first column and right of the last: no
    // vertical light line between x 26 and 618.
    const auto light = [](const uint8_t* p) { return p[0] > 150 && p[1] > 150 && p[2] > 150; };
    for (int x = 26; x < 619; ++x)
      EXPECT_FALSE(light(at(x, 200)) && light(at(x, 300))) << name << " frame at x " << x;
  }
}

// The high-score and replay lists, the heat table and the tour standings write their own
// titles at the top centre: their backgrounds carry none, or two titles are drawn over each
// other.
TEST_F(EngineOnData, ListScreenBackgroundsLeaveTheTitleToTheList) {
  for (const char* name : {"highscore.bmp", "replay.bmp", "Heat.bmp", "tournament.bmp"}) {
    const std::vector<uint8_t> b = readBytes(staged(name));
    vx::formats::Image image;
    std::string error;
    ASSERT_TRUE(vx::formats::decodeImage(b.data(), b.size(), image, error)) << name << error;
    int white = 0;
    for (int y = 15; y < 65; ++y)
      for (int x = 200; x < 440; ++x) {
        const uint8_t* p = &image.rgba[4 * (static_cast<size_t>(y) * image.width + x)];
        white += p[0] > 235 && p[1] > 235 && p[2] > 235;
      }
    EXPECT_EQ(white, 0) << name;
  }
}

// The engine itself loads the two property files, textures and all, in the screenshot tests
// (look_test.cpp): loading textures starts the system's graphics libraries, which a leak
// checker cannot trace in a headless program.
TEST_F(EngineOnData, EveryMaterialLookedUpByNameGetsATexture) {
  std::map<std::string, std::string> textures;
  for (const char* mad : {"global.mad", "shack.mad"}) {
    const std::vector<uint8_t> b = readBytes(staged(mad));
    for (const auto& c : vx::formats::parseMaterialProperties(b.data(), b.size()))
      if (c.command.rfind("texture ", 0) == 0) textures[lower(c.material)] = c.command.substr(8);
  }
  auto all = census();
  for (const std::string& m : all["material"]) {
    ASSERT_TRUE(textures.count(lower(m))) << m;
    const std::vector<uint8_t> b = readBytes(staged(textures[lower(m)]));
    vx::formats::Image image;
    std::string error;
    EXPECT_TRUE(vx::formats::decodeImage(b.data(), b.size(), image, error)) << m << error;
    EXPECT_GE(vx().VX_GetMatNum(s(m)), 0) << m;
  }
  // The splash sheet is sixteen 64-pixel cells; spray drops are one 32-pixel cell.
  auto size = [](const std::string& file) {
    const std::vector<uint8_t> b = readBytes(staged(file));
    vx::formats::Image image;
    std::string error;
    vx::formats::decodeImage(b.data(), b.size(), image, error);
    return std::pair{image.width, image.height};
  };
  EXPECT_EQ(size("splash_01.png"), (std::pair{256, 256}));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(size("spray_0" + std::to_string(n) + ".png"), (std::pair{32, 32}));
}

TEST_F(EngineOnData, FontsHaveTheGlyphsTheScreensDraw) {
  std::vector<int> text;
  for (int c = 32; c < 127; ++c) text.push_back(c);
  const std::vector<int> symbols = {'.', 'C', '+', '!', '"', '#', '$', '%', '&', '\'', '(', ')', '*',
                                    'G', 'H', 'I', 'J', 'K', 'L'};
  const std::vector<std::pair<std::string, std::vector<int>>> fonts = {
      {"basefont", text}, {"basefontc", text}, {"basefontd", text}, {"basefontb", symbols}};
  int id = 4;
  for (const auto& [font, codes] : fonts) {
    const std::vector<uint8_t> b = readBytes(staged(font + ".fnt"));
    vx::formats::FontMetrics metrics;
    std::string error;
    ASSERT_TRUE(vx::formats::parseFontMetrics(b.data(), b.size(), metrics, error)) << font << error;
    const std::vector<uint8_t> a = readBytes(staged(metrics.atlas));
    vx::formats::Image atlas;
    ASSERT_TRUE(vx::formats::decodeImage(a.data(), a.size(), atlas, error)) << font << error;
    for (int code : codes) {
      const vx::formats::Glyph& g = metrics.glyphs[code];
      ASSERT_TRUE(g.present) << font << " lacks " << code;
      EXPECT_GT(g.advance, 0) << font << " " << code;
      if (code == ' ') continue;
      int covered = 0;
      for (int y = g.y; y < g.y + g.h; ++y)
        for (int x = g.x; x < g.x + g.w; ++x) covered += atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4 + 3] > 128;
      EXPECT_GT(covered, 4) << font << " draws nothing for " << code;
    }
    vx().VX_CreateFont(id, s(font));
    EXPECT_EQ(errors(), "") << font;
    EXPECT_GT(vx().VX_TextLenFont(s("Surf"), id), 10) << font;
    ++id;
  }
  // The shadow font lays text out exactly as the text font it sits under.
  EXPECT_EQ(vx().VX_TextLenFont(s("Heat Results 123"), 4), vx().VX_TextLenFont(s("Heat Results 123"), 5));
  // Volume steps grow: each bar is taller than the one before.
  const std::vector<uint8_t> b = readBytes(staged("basefontb.fnt"));
  vx::formats::FontMetrics sym;
  std::string error;
  ASSERT_TRUE(vx::formats::parseFontMetrics(b.data(), b.size(), sym, error));
  const std::vector<uint8_t> a = readBytes(staged(sym.atlas));
  vx::formats::Image atlas;
  ASSERT_TRUE(vx::formats::decodeImage(a.data(), a.size(), atlas, error));
  int previous = 0;
  for (int code = 33; code <= 42; ++code) {
    const vx::formats::Glyph& g = sym.glyphs[code];
    int rows = 0;
    for (int y = g.y; y < g.y + g.h; ++y) {
      bool any = false;
      for (int x = g.x; x < g.x + g.w; ++x) any |= atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4 + 3] > 128;
      rows += any;
    }
    EXPECT_GT(rows, previous) << "volume step " << code - 32;
    previous = rows;
  }
}

TEST_F(EngineOnData, WaveAnimationsAreTheEnginesWaves) {
  for (const char* name : {"wave1.ase", "catch_wave_01.ase"}) {
    const std::vector<uint8_t> b = readBytes(staged(name));
    const vx::wave::ParsedAnimation parsed = vx::wave::parseWaveAnimation(b);
    ASSERT_TRUE(parsed.ok) << name << ": " << parsed.error;
    // The break phase runs 0 (flat) to 1 (broken).
    EXPECT_LE(parsed.animation.times.front(), 0.0f) << name;
    EXPECT_GE(parsed.animation.times.back(), 1.0f) << name;
    auto load = reinterpret_cast<void (*)(const char*)>(dlsym(vx().handle, "VX_WaveLoadAnimation"));
    ASSERT_NE(load, nullptr);
    load(name);
    EXPECT_EQ(errors(), "") << name;
  }
}

TEST_F(EngineOnData, EveryClipDecodesWithALengthThatFitsItsUse) {
  const std::vector<uint8_t> words = readBytes(fs::path(ASSETS_SOURCES) / "speech.txt");
  const std::vector<uint8_t> songs = readBytes(fs::path(ASSETS_SOURCES) / "songs.txt");
  std::set<std::string> spoken, music;
  for (const auto& c : assetgen::parseClips(std::string(words.begin(), words.end())).clips) spoken.insert(lower(c.name + ".wav"));
  for (const auto& c : assetgen::parseSongs(std::string(songs.begin(), songs.end())).songs) music.insert(lower(c.name + ".wav"));
  auto init = reinterpret_cast<int (*)(void*, int)>(dlsym(vx().handle, "VQ_Init"));
  auto alloc = reinterpret_cast<int (*)()>(dlsym(vx().handle, "VQ_AllocSound"));
  auto loadSound = reinterpret_cast<void (*)(int, char*, int)>(dlsym(vx().handle, "VQ_LoadSound"));
  ASSERT_TRUE(init && alloc && loadSound);
  init(nullptr, 0);
  int count = 0;
  for (const std::string& name : censusFiles(".wav")) {
    ++count;
    if (count % 10 == 1) {  // through the engine's own loader, a tenth of them (it keeps them all)
      loadSound(alloc(), s(name), 0);
      EXPECT_EQ(errors(), "") << name;
    }
    std::string why;
    const auto pcm = assetgen::decodeWav(readBytes(staged(name)), &why);
    ASSERT_TRUE(pcm) << name << ": " << why;
    EXPECT_EQ(pcm->rate, 22050) << name;
    const double seconds = pcm->seconds();
    if (music.count(lower(name))) {
      EXPECT_GT(seconds, 8.0) << name;
      EXPECT_LT(seconds, 40.0) << name;
    } else if (spoken.count(lower(name))) {
      EXPECT_GT(seconds, 0.25) << name;
      EXPECT_LT(seconds, 6.0) << name;
    } else {
      EXPECT_GT(seconds, 0.2) << name;
      EXPECT_LT(seconds, 5.0) << name;
    }
    int peak = 0;
    for (int16_t v : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << name << " is almost silent";
  }
  EXPECT_EQ(count, 338);
  // The songs are all different loops.
  std::set<std::vector<uint8_t>> distinct;
  for (const std::string& song : music) distinct.insert(readBytes(staged(song)));
  EXPECT_EQ(distinct.size(), music.size());
}

// The shack names each rider, board, beach and difficulty with a voice clip as its name
// comes up on the screen: the clip says the name the screen shows (the language file's).
TEST(ShackVoices, EachClipSaysTheNameOnTheScreen) {
  std::map<std::string, std::vector<std::string>> text;
  {
    const std::vector<uint8_t> b = readBytes(ASSETS_TEXT);
    std::istringstream in(std::string(b.begin(), b.end()));
    std::string line, section;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("[", 0) == 0) section = line.substr(4, line.find(']') - 4);
      else if (!section.empty()) text[section].push_back(line);
    }
  }
  std::map<std::string, std::string> words;
  const std::vector<uint8_t> b = readBytes(fs::path(ASSETS_SOURCES) / "speech.txt");
  for (const auto& c : assetgen::parseClips(std::string(b.begin(), b.end())).clips) words[lower(c.name + ".wav")] = c.words;
  // The spoken words up to the first full stop, without the hyphens that only steer the voice.
  auto said = [&](const std::string& clip) {
    std::string w = words.count(lower(clip)) ? words[lower(clip)] : "(no clip " + clip + ")";
    w = w.substr(0, w.find('.'));
    w.erase(std::remove(w.begin(), w.end(), '-'), w.end());
    return lower(w);
  };
  ASSERT_EQ(text["RiderNames"].size(), static_cast<size_t>(menuhost::kCharacters));
  for (int c = 0; c < menuhost::kCharacters; ++c)
    EXPECT_EQ(said(menuhost::Characters[c].Voice), lower(text["RiderNames"][c])) << "rider " << c;
  ASSERT_EQ(text["BoardNames"].size(), static_cast<size_t>(menuhost::kBoardSlots));
  for (int k = 0; k < menuhost::kBoardSlots; ++k)
    EXPECT_EQ(said(menuhost::BoardVoices[k]), lower(text["BoardNames"][k])) << "board slot " << k;
  ASSERT_EQ(text["BeachNames"].size(), static_cast<size_t>(menuhost::kBeaches));
  for (int k = 0; k < menuhost::kBeaches; ++k)
    EXPECT_EQ(said(menuhost::BeachVoices[k]), lower(text["BeachNames"][k])) << "beach " << k;
  ASSERT_EQ(text["DifficultyNames"].size(), static_cast<size_t>(menuhost::kDifficulties));
  for (int k = 0; k < menuhost::kDifficulties; ++k)
    EXPECT_EQ(said(menuhost::DifficultyVoices[k]), lower(text["DifficultyNames"][k])) << "difficulty " << k;
}

// The screens that carry a title of their own (loading, entry and exit screens) show it whole
// and clear of the sun or moon: no title pixel at the picture's edges or next to the disc.
TEST(Backgrounds, TitlesStandWholeAndClearOfTheSun) {
  for (const char* name : {"Loading.bmp", "LOAD_01.BMP", "LOAD_08.BMP", "entry_01.bmp", "entry_02.bmp",
                           "exit_01.bmp", "exit_02.bmp", "arcwelldone.bmp"}) {
    const std::vector<uint8_t> b = readBytes(staged(name));
    vx::formats::Image image;
    std::string error;
    ASSERT_TRUE(vx::formats::decodeImage(b.data(), b.size(), image, error)) << name << error;
    auto at = [&](int x, int y) { return &image.rgba[4 * (static_cast<size_t>(y) * image.width + x)]; };
    auto title = [&](int x, int y) { const uint8_t* p = at(x, y); return p[0] > 245 && p[1] > 245 && p[2] > 245; };
    auto sun = [&](int x, int y) {
      const uint8_t* p = at(x, y);
      return p[0] > 235 && p[1] > 200 && p[2] > 100 && p[2] < 236;
    };
    // The disc, not the glow at the edges of the letters: sun-coloured all round.
    auto solidSun = [&](int x, int y) {
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          if (!sun(x + dx, y + dy)) return false;
      return true;
    };
    int titled = 0, edge = 0, touching = 0;
    for (int y = 20; y < 110; ++y)
      for (int x = 0; x < 640; ++x) {
        if (!title(x, y)) continue;
        ++titled;
        edge += x < 8 || x >= 632;
        for (int dy = -8; dy <= 8; dy += 4)
          for (int dx = -8; dx <= 8; dx += 4) {
            const int xx = x + dx, yy = y + dy;
            if (xx >= 3 && xx < 637 && yy >= 3 && yy < 477 && solidSun(xx, yy)) ++touching;
          }
      }
    EXPECT_GT(titled, 300) << name << " has no title";
    EXPECT_EQ(edge, 0) << name << "'s title runs off the screen";
    EXPECT_EQ(touching, 0) << name << "'s title runs into the sun";
  }
}
