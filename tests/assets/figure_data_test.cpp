// The generated people and their animations, posed the way the engine poses them (node
// animation sampled at frame / 30, vertex animation by frame) at every frame a caller shows:
// the frames of every animation script, the riders' poses and the crawl of the swimmer.
// Bodies hold together, the board stays under the rider, and what is animated moves.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>

#include "engine/formats/model.h"
#include "engine/formats/vat.h"
#include "tests/assets/dataset.h"

using namespace dataset;
namespace fs = std::filesystem;
using vx::formats::Channel;
using vx::formats::Model;
using vx::formats::VertexAnimation;

namespace {

Model parsed(const std::string& name) {
  const std::vector<uint8_t> b = readBytes(staged(name));
  Model m;
  std::string error;
  EXPECT_TRUE(vx::formats::parseModel(b.data(), b.size(), m, error)) << name << ": " << error;
  return m;
}

VertexAnimation parsedVat(const std::string& name) {
  const std::vector<uint8_t> b = readBytes(staged(name));
  VertexAnimation v;
  std::string error;
  EXPECT_TRUE(vx::formats::parseVertexAnimation(b.data(), b.size(), v, error)) << name << ": " << error;
  return v;
}

// An animation script's mesh, skeleton, vertex animation and the frames of each animation.
struct Script {
  std::string mesh, skeleton, vat;
  std::map<std::string, std::vector<int>> anims;
};

Script readScript(const std::string& file) {
  Script s;
  const std::vector<uint8_t> b = readBytes(fs::path(ASSETS_ANIM) / file);
  std::istringstream in(std::string(b.begin(), b.end()));
  std::string line, current;
  auto value = [](const std::string& l, size_t from) {
    std::string v = l.substr(from);
    v.erase(0, v.find_first_not_of(" \t"));
    return v.substr(0, v.find_first_of(" \t\r"));
  };
  while (std::getline(in, line)) {
    if (line.rfind("mesh", 0) == 0) s.mesh = value(line, 4);
    if (line.rfind("skeleton", 0) == 0) s.skeleton = value(line, 8);
    if (line.rfind("vat", 0) == 0) s.vat = value(line, 3);
    if (line.rfind("anim", 0) == 0) current = value(line, 4), s.anims[current];
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])) || current.empty()) continue;
    std::istringstream tokens(line);
    std::string t;
    while (tokens >> t) {
      t = t.substr(0, t.find(','));
      const size_t dash = t.find('-');
      const int a = std::stoi(t.substr(0, dash)), z = dash == std::string::npos ? a : std::stoi(t.substr(dash + 1));
      for (int f = a;; f += a <= z ? 1 : -1) {
        s.anims[current].push_back(f);
        if (f == z) break;
      }
    }
  }
  return s;
}

// The shapes of a model at one frame: each node's placement and each mesh's vertices.
struct Posed {
  std::vector<glm::mat4> nodes;
  std::vector<std::vector<glm::vec3>> meshes;  // by node, in model space; empty for none
};

glm::vec4 sample(const Channel& c, float t) {
  const int comps = c.path == Channel::Rotation ? 4 : 3;
  auto key = [&](size_t i) {
    glm::vec4 v(0);
    for (int k = 0; k < comps; ++k) v[k] = c.values[i * comps + k];
    return v;
  };
  const size_t n = c.times.size();
  if (t <= c.times[0]) return key(0);
  if (t >= c.times[n - 1]) return key(n - 1);
  const size_t i = size_t(std::upper_bound(c.times.begin(), c.times.end(), t) - c.times.begin()) - 1;
  if (c.step) return key(i);
  const float f = (t - c.times[i]) / (c.times[i + 1] - c.times[i]);
  const glm::vec4 a = key(i), b = key(i + 1);
  if (comps == 3) return a + (b - a) * f;
  const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), f);
  return {q.x, q.y, q.z, q.w};
}

Posed pose(const Model& model, const Model& skeleton, const VertexAnimation* vat, int frame) {
  std::vector<glm::vec3> t, s;
  std::vector<glm::quat> r;
  for (const auto& n : model.nodes) {
    t.emplace_back(n.translation[0], n.translation[1], n.translation[2]);
    r.emplace_back(n.rotation[3], n.rotation[0], n.rotation[1], n.rotation[2]);
    s.emplace_back(n.scale[0], n.scale[1], n.scale[2]);
  }
  for (const Channel& c : skeleton.channels) {
    int node = -1;
    for (size_t i = 0; i < model.nodes.size(); ++i)
      if (lower(model.nodes[i].name) == lower(skeleton.nodes[c.node].name)) node = static_cast<int>(i);
    if (node < 0) continue;
    const glm::vec4 v = sample(c, frame / 30.0f);
    if (c.path == Channel::Translation) t[node] = glm::vec3(v);
    else if (c.path == Channel::Scale) s[node] = glm::vec3(v);
    else r[node] = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
  }
  Posed p;
  p.meshes.resize(model.nodes.size());
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const glm::mat4 local = glm::translate(glm::mat4(1), t[i]) * glm::mat4_cast(r[i]) * glm::scale(glm::mat4(1), s[i]);
    const int parent = model.nodes[i].parent;
    p.nodes.push_back(parent >= 0 ? p.nodes[static_cast<size_t>(parent)] * local : local);
  }
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const int mesh = model.nodes[i].mesh;
    if (mesh < 0) continue;
    std::vector<float> positions;
    for (const auto& part : model.meshes[static_cast<size_t>(mesh)].parts)
      positions.insert(positions.end(), part.positions.begin(), part.positions.end());
    if (vat)
      for (const auto& track : vat->tracks)
        if (lower(track.node) == lower(model.nodes[i].name) && track.vertexCount * 3 == positions.size()) {
          const size_t f = static_cast<size_t>(std::clamp<int>(frame, 0, static_cast<int>(vat->frameCount) - 1));
          positions.assign(track.positions.begin() + f * positions.size(), track.positions.begin() + (f + 1) * positions.size());
        }
    for (size_t v = 0; v < positions.size(); v += 3)
      p.meshes[i].push_back(glm::vec3(p.nodes[i] * glm::vec4(positions[v], positions[v + 1], positions[v + 2], 1)));
  }
  return p;
}

// Each meshed node's limit: its bone's length (to its farthest child joint) and the mesh's
// radius about that bone in the model's rest shape.
struct Limb {
  float length = 0, radius = 0;
};
std::vector<Limb> limbs(const Model& model) {
  std::vector<Limb> out(model.nodes.size());
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const int mesh = model.nodes[i].mesh;
    if (mesh < 0) continue;
    glm::vec3 tip(0);
    for (const auto& c : model.nodes)
      if (c.parent == static_cast<int>(i)) {
        const glm::vec3 at(c.translation[0], c.translation[1], c.translation[2]);
        if (glm::length(at) > glm::length(tip)) tip = at;
      }
    out[i].length = glm::length(tip);
    for (const auto& part : model.meshes[static_cast<size_t>(mesh)].parts)
      for (size_t v = 0; v < part.positions.size(); v += 3) {
        const glm::vec3 p(part.positions[v], part.positions[v + 1], part.positions[v + 2]);
        float d = glm::length(p);
        if (out[i].length > 0) {  // the distance from the bone, end caps included
          const float along = std::clamp(glm::dot(p, tip) / glm::dot(tip, tip), 0.0f, 1.0f);
          d = glm::length(p - tip * along);
        }
        out[i].radius = std::max(out[i].radius, d);
      }
  }
  return out;
}

// The frames the riders show on the wave: the standing and drop-knee poses, the change into
// drop-knee, and the frame of holding up (player.bad).
std::vector<int> ridingFrames() {
  std::vector<int> f = {1, 40, 60, 80, 200, 220, 240, 260, 330, 350, 360, 370, 380, 400, 410, 420};
  for (int k = 301; k <= 329; ++k) f.push_back(k);
  for (const auto& [name, frames] : readScript("player.bad").anims) f.insert(f.end(), frames.begin(), frames.end());
  return f;
}

const std::vector<std::string> kCharacterScripts = {"gasko.bad", "lumora.bad", "nimu.bad", "pelko.bad",
                                                    "quorn.bad", "renno.bad", "sefa.bad", "tamsk.bad",
                                                    "tavrin.bad", "tobek.bad", "ulbo.bad"};

struct Figure {
  std::string model, skeleton, vat;
  std::vector<int> frames;
};

// Every figure with every frame it is shown in: the riders (each character's script and
// the rider poses, and the catch wave's rider.bad on the player's skin), the paddlers and
// the swimmer.
std::vector<Figure> figures() {
  std::vector<Figure> out;
  std::vector<int> catchWave;
  for (const auto& [name, frames] : readScript("rider.bad").anims) catchWave.insert(catchWave.end(), frames.begin(), frames.end());
  for (const std::string& file : kCharacterScripts) {
    const Script s = readScript(file);
    Figure f{s.mesh, s.skeleton, s.vat, ridingFrames()};
    f.frames.insert(f.frames.end(), catchWave.begin(), catchWave.end());
    for (const auto& [name, frames] : s.anims) f.frames.insert(f.frames.end(), frames.begin(), frames.end());
    out.push_back(f);
  }
  out.push_back({"lumora_skin.3df", "boader.ase", "lumora.vat", ridingFrames()});
  out.push_back({"gen_guy_01.3dx", "boarder.ase", "gen_guy_01.vat", catchWave});
  out.push_back({"gen_girl_01.3dx", "boarder.ase", "gen_girl_01.vat", catchWave});
  std::vector<int> crawl;
  for (int k = 0; k <= 39; ++k) crawl.push_back(k);
  out.push_back({"swimmer_01.3dx", "swimmer_01.ase", "swimmer_01.vat", crawl});
  return out;
}

int nodeNamed(const Model& m, const std::string& name) {
  for (size_t i = 0; i < m.nodes.size(); ++i)
    if (lower(m.nodes[i].name) == lower(name)) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(Figures, EveryVertexStaysWithinItsBoneAtEveryFrame) {
  for (const Figure& fig : figures()) {
    const Model model = parsed(fig.model), skeleton = parsed(fig.skeleton);
    const VertexAnimation vat = parsedVat(fig.vat);
    const std::vector<Limb> limit = limbs(model);
    for (int frame : std::set<int>(fig.frames.begin(), fig.frames.end())) {
      const Posed p = pose(model, skeleton, &vat, frame);
      for (size_t n = 0; n < p.meshes.size(); ++n) {
        const glm::vec3 joint(p.nodes[n][3]);
        float worst = 0;
        for (const glm::vec3& v : p.meshes[n]) worst = std::max(worst, glm::length(v - joint));
        EXPECT_LE(worst, limit[n].length + limit[n].radius + 0.05f)
            << fig.model << " frame " << frame << " node " << model.nodes[n].name;
      }
    }
  }
}

// The board is a model of its own, drawn at the rider's place with the same frame but blended
// at its own rate: it must not move in the riding frames at all, lie under the hips and the
// chest, touch the body, and nothing of the body may come out under it.
TEST(Figures, BoardStaysStillUnderTheRiderInEveryRidingFrame) {
  const Model skeleton = parsed("boader.ase");
  for (const char* boardFile : {"board_01.3df", "board_02.3df"}) {
    const Model board = parsed(boardFile);
    const int deck = nodeNamed(board, "Z_board");
    ASSERT_GE(deck, 0);
    const glm::mat4 still = pose(board, skeleton, nullptr, 1).nodes[static_cast<size_t>(deck)];
    for (const std::string& file : kCharacterScripts) {
      const Script s = readScript(file);
      const Model body = parsed(s.mesh);
      const VertexAnimation vat = parsedVat(s.vat);
      for (int frame : ridingFrames()) {
        const glm::mat4 at = pose(board, skeleton, nullptr, frame).nodes[static_cast<size_t>(deck)];
        for (int c = 0; c < 4; ++c)
          for (int r = 0; r < 4; ++r) ASSERT_NEAR(at[c][r], still[c][r], 1e-3f) << boardFile << " moves at frame " << frame;
        const glm::mat4 toBoard = glm::inverse(at);
        const Posed p = pose(body, skeleton, &vat, frame);
        for (const char* trunk : {"Z_hips", "Z_torso"}) {
          const glm::vec3 j(toBoard * p.nodes[static_cast<size_t>(nodeNamed(body, trunk))][3]);
          EXPECT_TRUE(std::abs(j.x) < 20 && j.z > -50 && j.z < 50 && j.y < -3)
              << s.mesh << " " << trunk << " not over " << boardFile << " at frame " << frame << ": " << j.x << ", " << j.y << ", " << j.z;
        }
        float lowest = -1000;  // y grows downward: the body's lowest point over the deck
        std::string through;
        for (size_t n = 0; n < p.meshes.size(); ++n)
          for (const glm::vec3& w : p.meshes[n]) {
            const glm::vec3 v(toBoard * glm::vec4(w, 1));
            if (std::abs(v.x) > 18 || std::abs(v.z) > 45) continue;
            lowest = std::max(lowest, v.y);
            if (v.y >= 3.0f && through.find(body.nodes[n].name) == std::string::npos)
              through += " " + body.nodes[n].name + " (" + std::to_string(v.y) + ")";
          }
        EXPECT_EQ(through, "") << s.mesh << " comes out under " << boardFile << " at frame " << frame;
        // The change into drop-knee is a hop: only there may the body leave the deck.
        if (frame <= 301 || frame >= 329) {
          EXPECT_GT(lowest, -7.0f) << s.mesh << " floats over " << boardFile << " at frame " << frame;
        }
      }
    }
  }
}

// A vertex animation holds a frame for every frame its callers show, and no two
// neighbouring frames of an animation look alike: what a script or the game animates moves.
TEST(Figures, EveryAnimationMovesFromFrameToFrame) {
  auto shape = [](const Posed& p) {
    std::vector<glm::vec3> all;
    for (const auto& m : p.meshes) all.insert(all.end(), m.begin(), m.end());
    return all;
  };
  auto apart = [](const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    float most = 0;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, glm::length(a[i] - b[i]));
    return most;
  };
  struct Animated {
    std::string model, skeleton, vat;
    std::vector<std::vector<int>> runs;  // frames played one after another
  };
  std::vector<Animated> cases;
  for (const std::string& file : kCharacterScripts) {
    const Script s = readScript(file);
    Animated a{s.mesh, s.skeleton, s.vat, {}};
    for (const auto& [name, frames] : s.anims) a.runs.push_back(frames);
    for (const auto& [name, frames] : readScript("rider.bad").anims) a.runs.push_back(frames);
    cases.push_back(a);
  }
  for (const char* who : {"gen_guy_01", "gen_girl_01"}) {
    Animated a{std::string(who) + ".3dx", "boarder.ase", std::string(who) + ".vat", {}};
    for (const auto& [name, frames] : readScript("rider.bad").anims) a.runs.push_back(frames);
    cases.push_back(a);
  }
  std::vector<int> crawl, flap, change;
  for (int k = 1; k <= 39; ++k) crawl.push_back(k);
  for (int k = 1; k <= 80; ++k) flap.push_back(k);
  for (int k = 301; k <= 329; ++k) change.push_back(k);
  cases.push_back({"swimmer_01.3dx", "swimmer_01.ase", "swimmer_01.vat", {crawl}});
  cases.push_back({"flag_red.3dx", "flag.ase", "flag.vat", {flap}});
  cases.push_back({"board_01.3df", "boader.ase", "board_01.vat", {change, crawl}});
  for (const Animated& a : cases) {
    const Model model = parsed(a.model), skeleton = parsed(a.skeleton);
    const VertexAnimation vat = parsedVat(a.vat);
    int last = 0;
    for (const auto& run : a.runs) last = std::max(last, *std::max_element(run.begin(), run.end()));
    EXPECT_GT(static_cast<int>(vat.frameCount), last) << a.vat << " is shorter than its animation";
    for (const auto& run : a.runs)
      for (size_t i = 1; i < run.size(); ++i) {
        if (run[i] == run[i - 1]) continue;
        EXPECT_GT(apart(shape(pose(model, skeleton, &vat, run[i - 1])), shape(pose(model, skeleton, &vat, run[i]))), 0.05f)
            << a.model << " looks the same at frames " << run[i - 1] << " and " << run[i];
        // The vertex animation alone moves as well.
        const Posed still0 = pose(model, Model{}, &vat, run[i - 1]), still1 = pose(model, Model{}, &vat, run[i]);
        EXPECT_GT(apart(shape(still0), shape(still1)), 0.01f) << a.vat << " holds frames " << run[i - 1] << " and " << run[i] << " alike";
      }
  }
}

// The shark carries its own looping animation, played by the tick: over one loop the tail
// sways side to side and the dorsal fin flexes, while the body holds still; the loop joins.
// No other model the game loads carries one (it would start moving by itself).
TEST(Figures, SharksTailAndFinMoveInTheirOwnLoop) {
  auto all = census();
  for (const std::string& name : all["file"]) {
    const std::string l = lower(name);
    if (l.size() < 4 || (l.substr(l.size() - 4) != ".3dx" && l.substr(l.size() - 4) != ".3df")) continue;
    EXPECT_EQ(!parsed(name).channels.empty(), l == "shark.3dx") << name;
  }
  const Model shark = parsed("SHARK.3dx");
  ASSERT_FALSE(shark.channels.empty());
  float lastTime = 0;
  for (const Channel& c : shark.channels) lastTime = std::max(lastTime, c.times.back());
  const int loop = static_cast<int>(std::lround(lastTime * 30));
  ASSERT_GE(loop, 8);
  const int body = nodeNamed(shark, "Z_shark"), tail = nodeNamed(shark, "Z_shark_tail"), fin = nodeNamed(shark, "Z_shark_fin");
  ASSERT_TRUE(body >= 0 && tail >= 0 && fin >= 0);
  // The farthest point of a part from its joint, seen across (x) at each frame.
  auto tip = [](const Posed& p, int node) {
    const glm::vec3 joint(p.nodes[static_cast<size_t>(node)][3]);
    glm::vec3 far = joint;
    for (const glm::vec3& v : p.meshes[static_cast<size_t>(node)])
      if (glm::length(v - joint) > glm::length(far - joint)) far = v;
    return far;
  };
  const Posed first = pose(shark, shark, nullptr, 0);
  float tailLeft = 0, tailRight = 0, finLeft = 0, finRight = 0;
  for (int f = 0; f <= loop; ++f) {
    const Posed p = pose(shark, shark, nullptr, f);
    for (size_t v = 0; v < p.meshes[static_cast<size_t>(body)].size(); ++v)
      ASSERT_LT(glm::length(p.meshes[static_cast<size_t>(body)][v] - first.meshes[static_cast<size_t>(body)][v]), 1e-3f)
          << "the body moves at frame " << f;
    tailLeft = std::min(tailLeft, tip(p, tail).x), tailRight = std::max(tailRight, tip(p, tail).x);
    finLeft = std::min(finLeft, tip(p, fin).x), finRight = std::max(finRight, tip(p, fin).x);
    if (f > 0) {
      const Posed before = pose(shark, shark, nullptr, f - 1);
      EXPECT_GT(glm::length(tip(p, tail) - tip(before, tail)) + glm::length(tip(p, fin) - tip(before, fin)), 0.5f)
          << "the shark holds still from frame " << f - 1 << " to " << f;
    }
  }
  // Both ways across, by a good part of the body's width (52 units).
  EXPECT_TRUE(tailLeft < -12 && tailRight > 12) << tailLeft << " .. " << tailRight;
  EXPECT_TRUE(finLeft < -4 && finRight > 4) << finLeft << " .. " << finRight;
  const Posed end = pose(shark, shark, nullptr, loop);
  EXPECT_LT(glm::length(tip(end, tail) - tip(first, tail)) + glm::length(tip(end, fin) - tip(first, fin)), 0.05f)
      << "the loop does not join";
}

// The ten riders differ in shape, not only in colour (build, hair, suit pattern); the two
// riders' boards differ in outline; every deck, paddler suit and portrait is a picture of its
// own (tamsk and pelko ride one skin, so they share a face).
TEST(Figures, RidersBoardsAndPortraitsAreEachTheirOwn) {
  auto shapeOf = [](const std::string& file) {
    const Model m = parsed(file);
    std::vector<float> all;
    for (const auto& mesh : m.meshes)
      for (const auto& part : mesh.parts) all.insert(all.end(), part.positions.begin(), part.positions.end());
    return all;
  };
  const std::vector<std::string> skins = {"zabo_skin.3dx", "KRELL_skin.3dx", "nimu.3dx", "tobek.3dx", "tavrin_skin.3df",
                                          "ULBO_skin.3df", "quorn.3dx", "DUNMO_skin.3dx", "WEX_LO_skin.3dx", "lumora.3dx"};
  std::map<std::vector<float>, std::string> shapes;
  for (const std::string& skin : skins) {
    const auto [it, fresh] = shapes.emplace(shapeOf(skin), skin);
    EXPECT_TRUE(fresh) << skin << " has the shape of " << it->second;
  }
  EXPECT_NE(shapeOf("board_01.3df"), shapeOf("board_02.3df"));
  std::map<std::vector<uint8_t>, std::string> pictures;
  std::vector<std::string> names;
  for (int n = 1; n <= 11; ++n) {
    char b[32];
    std::snprintf(b, sizeof b, "board_%02d.png", n);
    names.push_back(b);
    if (n == 4) continue;  // pelko's portrait is tamsk's (hcam_02)
    std::snprintf(b, sizeof b, "hcam_%02d.png", n);
    names.push_back(b);
  }
  for (const char* who : {"gen_guy", "gen_girl"})
    for (int n = 1; n <= 3; ++n) names.push_back(std::string(who) + "_0" + std::to_string(n) + ".png");
  for (const std::string& name : names) {
    const auto [it, fresh] = pictures.emplace(readBytes(staged(name)), name);
    EXPECT_TRUE(fresh) << name << " is the same picture as " << it->second;
  }
  EXPECT_EQ(readBytes(staged("hcam_02.png")), readBytes(staged("hcam_04.png")));
}

namespace {

// Whether each node's mesh is closed with every triangle wound outward: each edge is shared by
// exactly two triangles that run it in opposite directions, and the enclosed volume is
// positive. Answers what is wrong, or "".
std::string closedAndOutward(const Model& m) {
  for (const auto& node : m.nodes) {
    if (node.mesh < 0) continue;
    std::map<std::tuple<long, long, long>, int> ids;
    auto id = [&](const float* p) {
      const auto key = std::make_tuple(std::lround(p[0] * 100), std::lround(p[1] * 100), std::lround(p[2] * 100));
      return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    struct Tri {
      int a, b, c;
      double volume;
    };
    std::vector<Tri> tris;
    std::map<std::pair<int, int>, int> edges;
    for (const auto& part : m.meshes[static_cast<size_t>(node.mesh)].parts) {
      std::vector<uint32_t> idx = part.indices;
      if (idx.empty())
        for (uint32_t i = 0; i < part.positions.size() / 3; ++i) idx.push_back(i);
      for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const float* p[3] = {&part.positions[3 * idx[t]], &part.positions[3 * idx[t + 1]], &part.positions[3 * idx[t + 2]]};
        const glm::dvec3 a(p[0][0], p[0][1], p[0][2]), b(p[1][0], p[1][1], p[1][2]), c(p[2][0], p[2][1], p[2][2]);
        const int ia = id(p[0]), ib = id(p[1]), ic = id(p[2]);
        if (ia == ib || ib == ic || ia == ic) continue;  // a pole's sliver
        tris.push_back({ia, ib, ic, glm::dot(a, glm::cross(b, c)) / 6.0});
        ++edges[{ia, ib}], ++edges[{ib, ic}], ++edges[{ic, ia}];
      }
    }
    for (const auto& [e, n] : edges) {
      const auto back = edges.find({e.second, e.first});
      if (n != 1 || back == edges.end() || back->second != 1) return node.name + " is open or wound both ways";
    }
    // Each solid (a set of triangles joined by their corners) encloses a positive volume.
    std::vector<int> root(ids.size());
    for (size_t i = 0; i < root.size(); ++i) root[i] = static_cast<int>(i);
    std::function<int(int)> find = [&](int i) { return root[i] == i ? i : root[i] = find(root[i]); };
    for (const Tri& t : tris) root[find(t.a)] = find(t.b), root[find(t.b)] = find(t.c);
    std::map<int, double> volume;
    for (const Tri& t : tris) volume[find(t.a)] += t.volume;
    for (const auto& [solid, v] : volume)
      if (v <= 0) return node.name + " has a solid wound inward";
  }
  return "";
}

}  // namespace

// Back faces are culled for every material that is not two-sided, so every solid is closed and
// wound outward (no holes where the far side shows through, no inside shown). The open
// surfaces are the rooms and backdrops seen from inside, plates, discs and the flag's cloth.
TEST(Models, EverySolidIsClosedAndWoundOutward) {
  const std::set<std::string> open = {"deep_env.3dx", "shack_env.3dx", "logo.3dx", "score.3dx", "froth.3dx",
                                      "froth.3df", "shadow.3df", "flag_red.3dx"};
  int checked = 0;
  auto all = census();
  for (const std::string& name : all["file"]) {
    const std::string l = lower(name);
    if (l.size() < 4 || (l.substr(l.size() - 4) != ".3dx" && l.substr(l.size() - 4) != ".3df")) continue;
    if (open.count(l) || l.rfind("beach_env", 0) == 0) continue;
    EXPECT_EQ(closedAndOutward(parsed(name)), "") << name;
    ++checked;
  }
  EXPECT_GE(checked, 25);
}

// The open surfaces face where they are seen from: rooms and the world box from inside, the
// menu's backdrop, the logo and the judges' panels from their cameras, froth and shadows from
// above. (The flag's cloth is two-sided.)
TEST(Models, OpenSurfacesFaceTheirViewers) {
  struct Case {
    const char* model;
    glm::vec3 eye;  // in model space
  };
  const Case cases[] = {{"shack_env.3dx", {0, -15, 0}},   {"beach_env_01.3df", {0, -20, 0}},
                        {"beach_env_05.3df", {0, -20, 0}}, {"deep_env.3dx", {0, 0, -1077}},
                        {"logo.3dx", {0, 0, -724}},       {"score.3dx", {46, -150, -195}},
                        {"froth.3dx", {0, -100, 0}},      {"Froth.3df", {0, -100, 0}},
                        {"shadow.3df", {0, -100, 0}}};
  for (const Case& c : cases) {
    const Model m = parsed(c.model);
    // Node placements at rest (the panels of the judges' screen hang under their frame).
    std::vector<glm::mat4> at;
    for (const auto& n : m.nodes) {
      const glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
      at.push_back(n.parent >= 0 ? at[static_cast<size_t>(n.parent)] * local : local);
    }
    // The triangles of open pieces (those with an edge no other triangle runs back along)
    // must face the eye; closed solids in a scene (rocks, hills, trees) turn half away.
    int away = 0;
    for (size_t i = 0; i < m.nodes.size(); ++i) {
      if (m.nodes[i].mesh < 0) continue;
      std::map<std::tuple<long, long, long>, int> ids;
      std::vector<std::array<int, 3>> tris;
      std::vector<glm::vec3> normals, corners;
      std::map<std::pair<int, int>, int> edges;
      for (const auto& part : m.meshes[static_cast<size_t>(m.nodes[i].mesh)].parts)
        for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
          glm::vec3 v[3];
          std::array<int, 3> tri{};
          for (int k = 0; k < 3; ++k) {
            const float* p = &part.positions[3 * part.indices[t + k]];
            v[k] = glm::vec3(at[i] * glm::vec4(p[0], p[1], p[2], 1));
            const auto key = std::make_tuple(std::lround(p[0] * 100), std::lround(p[1] * 100), std::lround(p[2] * 100));
            tri[k] = ids.emplace(key, static_cast<int>(ids.size())).first->second;
          }
          if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) continue;
          tris.push_back(tri);
          normals.push_back(glm::cross(v[1] - v[0], v[2] - v[0]));
          corners.push_back(v[0]);
          for (int k = 0; k < 3; ++k) ++edges[{tri[k], tri[(k + 1) % 3]}];
        }
      std::vector<int> root(ids.size());
      for (size_t k = 0; k < root.size(); ++k) root[k] = static_cast<int>(k);
      std::function<int(int)> find = [&](int k) { return root[k] == k ? k : root[k] = find(root[k]); };
      for (const auto& t : tris) root[find(t[0])] = find(t[1]), root[find(t[1])] = find(t[2]);
      std::set<int> open;
      for (const auto& [e, n] : edges)
        if (!edges.count({e.second, e.first})) open.insert(find(e.first));
      for (size_t k = 0; k < tris.size(); ++k)
        away += open.count(find(tris[k][0])) && glm::dot(normals[k], c.eye - corners[k]) < 0;
    }
    EXPECT_EQ(away, 0) << c.model;
  }
}
