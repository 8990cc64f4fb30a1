// Every model, skeleton and vertex animation of the game, built from simple solids: the
// people on the shared figure skeleton, boards, the menu and result models, the select
// shack, the obstacles and effects, and the box worlds around the beaches.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "engine/formats/model.h"
#include "engine/formats/vat.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/figure.h"
#include "tools/assetgen/image_files.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

using vx::formats::Model;
constexpr float kPi = std::numbers::pi_v<float>;

using TextureLookup = std::function<Bytes(const std::string& material, const Sources&)>;

Asset modelFile(const std::string& name, std::function<Model(const Sources&)> make) {
  return {name, [make](const Sources& s) { return vx::formats::writeModel(make(s)); }};
}

std::string numbered(const std::string& stem, int n) {
  return stem + (n < 10 ? "_0" : "_") + std::to_string(n);
}

Rgba rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// --- people --------------------------------------------------------------------------------

}  // namespace

// Each character's look, by the name in its files (the two files of one character look
// alike; the select shack and the portraits show the same).
Look riderLook(const std::string& who) {
  using H = HairStyle;
  using P = SuitPattern;
  // Each rider has a build, a hair style and a suit pattern of their own besides colours.
  static const std::map<std::string, Look> looks = {
      {"zabo", {rgb(30, 60, 160), rgb(250, 200, 30), rgb(230, 180, 140), rgb(60, 40, 20), 1.15f, H::Short, P::SideStripes}},
      {"krell", {rgb(20, 20, 25), rgb(220, 30, 30), rgb(200, 150, 110), rgb(20, 20, 20), 1.25f, H::Shaved, P::Bands}},
      {"nimu", {rgb(200, 40, 140), rgb(255, 255, 255), rgb(240, 200, 170), rgb(250, 220, 120), 0.85f, H::Long, P::ChestPanel}},
      {"tobek", {rgb(40, 130, 60), rgb(240, 240, 240), rgb(150, 100, 60), rgb(30, 20, 10), 1.05f, H::Curls, P::Shoulders}},
      {"tavrin", {rgb(230, 120, 20), rgb(20, 20, 20), rgb(235, 190, 150), rgb(200, 120, 40), 1.0f, H::Spikes, P::Spine}},
      {"ulbo", {rgb(90, 40, 150), rgb(60, 220, 220), rgb(110, 70, 40), rgb(10, 10, 10), 1.2f, H::Crest, P::SideStripes}},
      {"quorn", {rgb(200, 30, 30), rgb(30, 30, 30), rgb(225, 175, 130), rgb(230, 210, 160), 0.95f, H::Ponytail, P::Bands}},
      {"dunmo", {rgb(60, 60, 70), rgb(250, 140, 0), rgb(170, 120, 80), rgb(50, 30, 15), 1.1f, H::Bun, P::ChestPanel}},
      {"wex_lo", {rgb(0, 150, 170), rgb(250, 250, 80), rgb(240, 205, 175), rgb(120, 60, 30), 0.9f, H::Ponytail, P::Shoulders}},
      {"lumora", {rgb(120, 200, 255), rgb(20, 40, 120), rgb(245, 210, 180), rgb(150, 40, 30), 0.88f, H::Long, P::Spine}},
      {"gen_guy", {rgb(255, 255, 255), rgb(40, 40, 40), rgb(220, 170, 130), rgb(70, 45, 20), 1.0f, H::Short, P::Plain}},
      {"gen_girl", {rgb(255, 255, 255), rgb(40, 40, 40), rgb(235, 195, 160), rgb(140, 70, 30), 0.92f, H::Long, P::Plain}},
      {"swimmer", {rgb(230, 60, 40), rgb(250, 250, 250), rgb(225, 180, 140), rgb(60, 40, 20), 0.95f, H::Short, P::Spine}},
  };
  std::string key;
  for (char c : who) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto it = looks.find(key);
  if (it == looks.end()) throw std::runtime_error("no look for " + who);
  return it->second;
}

namespace {

Look lookOf(const std::string& who) { return riderLook(who); }

// The grain of a wetsuit: near-white neoprene with faint seams round the limbs, which the
// parts' vertex colours tint.
Bytes neoprene(const std::string& who) {
  Canvas c(64, 64, {255, 255, 255, 255});
  c.noise(hashName(who), 0.08, 2);
  for (int y = 10; y < 64; y += 21) c.rect(0, y, 64, 2, {200, 200, 200, 255});
  return encodePng(c);
}

// A person on the figure skeleton, in one material of its own.
Model person(const std::string& who, const std::string& materialName) {
  ModelBuilder m;
  addSkeleton(m);
  const int mat = m.material(materialName, {}, neoprene(who));
  addBody(m, mat, mat, lookOf(who));
  return m.model();
}

// A skeleton file: the figure's nodes and the animation, no meshes.
Model skeleton(const std::vector<Key>& keys) {
  ModelBuilder m;
  addSkeleton(m);
  m.model().channels = animate(keys);
  return m.model();
}

// The frames of a figure's vertex animation: every frame the skeleton animation that plays
// it can show (riders to the shack's last; paddlers and the riders' boards to the catch
// wave's; the swimmer's crawl).
constexpr int kRiderFrames = 621, kPaddlerFrames = 490, kSwimmerFrames = 40;

Bytes figureVatFile(const Model& model, int frames) {
  return vx::formats::writeVertexAnimation(figureVat(model, frames));
}

// A vertex animation of one frame that holds the rest shape of a node's mesh: the files the
// game loads beside a skeleton, for meshes that bend only at their joints.
Bytes restVat(const Model& model, const std::string& node) {
  vx::formats::VertexAnimation vat;
  vat.frameCount = 1;
  for (const vx::formats::ModelNode& n : model.nodes) {
    if (n.name != node || n.mesh < 0) continue;
    vx::formats::VatTrack t;
    t.node = node;
    for (const vx::formats::MeshPart& p : model.meshes[static_cast<size_t>(n.mesh)].parts)
      t.positions.insert(t.positions.end(), p.positions.begin(), p.positions.end());
    t.vertexCount = static_cast<uint32_t>(t.positions.size() / 3);
    vat.tracks.push_back(std::move(t));
  }
  if (vat.tracks.empty()) throw std::runtime_error("no mesh on node " + node);
  return vx::formats::writeVertexAnimation(vat);
}

// A bodyboard on the figure skeleton's board node, so the rider animation moves it.
Model riderBoard(const std::string& material, int shape, const TextureLookup& texture, const Sources& s) {
  ModelBuilder m;
  addSkeleton(m);
  addBoardMesh(m, Board, m.material(material, {}, texture(material, s)), shape);
  addLeash(m, m.material("board_leash", rgb(40, 40, 45)));
  return m.model();
}

// A catch-wave paddler: a person with a wetsuit the game can re-colour, on the computer
// swimmers' board.
Model paddler(const std::string& who, const TextureLookup& texture, const Sources& s) {
  ModelBuilder m;
  addSkeleton(m);
  const std::string suit = who + "_01";
  addBody(m, m.material(suit, {}, texture(suit, s)), m.material(who + "_skin"), lookOf(who));
  addBoardMesh(m, Board, m.material("board_11", {}, texture("board_11", s)));
  return m.model();
}

// --- things --------------------------------------------------------------------------------

// A node animation of simple keyed turns: one rotation channel about `axis` for a node.
vx::formats::Channel spin(int node, const std::vector<std::pair<int, float>>& frameAngles, Vec3 axis) {
  vx::formats::Channel c;
  c.node = node;
  c.path = vx::formats::Channel::Rotation;
  const Vec3 a = normalised(axis);
  for (const auto& [frame, angle] : frameAngles) {
    c.times.push_back(frame / 30.0f);
    const float h = angle / 2;
    c.values.insert(c.values.end(), {a.x * std::sin(h), a.y * std::sin(h), a.z * std::sin(h), std::cos(h)});
  }
  return c;
}

vx::formats::Channel bob(int node, Vec3 rest, float height, int frames) {
  vx::formats::Channel c;
  c.node = node;
  for (int f = 0; f <= frames; f += frames / 6) {
    c.times.push_back(f / 30.0f);
    const float y = rest.y - height * std::sin(2 * kPi * f / frames);
    c.values.insert(c.values.end(), {rest.x, y, rest.z});
  }
  return c;
}

// A sign's face: the words on an opaque dark panel with a light frame.
Bytes wordsPng(const Sources& s, const std::string& words, Color ink) {
  Canvas c(512, 128, {20, 28, 60, 255});
  c.frame(0, 0, 512, 128, 6, {235, 235, 245, 255});
  const double size = std::min(80.0, 460 / std::max(1.0, s.bold.measure(words, 1)));
  c.text(s.bold, words, 259, 64 + size * 0.36 + 3, size, {0, 0, 0, 255}, 1);
  c.text(s.bold, words, 256, 64 + size * 0.36, size, ink, 1);
  return encodePng(c);
}

// A sign of words, a closed opaque slab: the words read left to right on its front (toward -z,
// where the result screens' cameras stand) and again on its back, so a sign turning about y
// never shows them mirrored. Its thin sides take the frame's colour from a corner.
Model wordsModel(const Sources& s, const std::string& material, const std::string& words, Color ink,
                 float width) {
  ModelBuilder m;
  const int root = m.node("Z_" + material);
  const int mat = m.material(material, {}, wordsPng(s, words, ink));
  const float hw = width / 2, hh = width / 8, d = width / 100;
  Part& p = m.part(root, mat);
  const Rgba w{1, 1, 1, 1};
  addPlate(p, {0, 0, -d}, {hw, 0, 0}, {0, -hh, 0}, w);   // front
  addPlate(p, {0, 0, d}, {-hw, 0, 0}, {0, -hh, 0}, w);   // back, read from behind
  const float clear = 0.001f;  // the sides' texture coordinates stay in the frame's corner
  addPlate(p, {0, -hh, 0}, {hw, 0, 0}, {0, 0, d}, w, clear);   // top
  addPlate(p, {0, hh, 0}, {hw, 0, 0}, {0, 0, -d}, w, clear);   // bottom
  addPlate(p, {-hw, 0, 0}, {0, 0, d}, {0, hh, 0}, w, clear);   // left
  addPlate(p, {hw, 0, 0}, {0, 0, d}, {0, -hh, 0}, w, clear);   // right
  return m.model();
}

Model trophy(const TextureLookup& texture, const Sources& s, float height) {
  ModelBuilder m;
  const int root = m.node("Z_trophy");
  const int mat = m.material("trophy_02", {}, texture("trophy_02", s));
  const float h = height;
  // Base, stem, cup: a lathe along -y (up) from the foot.
  addLathe(m.part(root, mat),
           {{0, 0}, {30, 0}, {30, 0.08f * h}, {22, 0.1f * h}, {8, 0.2f * h}, {6, 0.45f * h},
            {12, 0.5f * h}, {28, 0.62f * h}, {34, 0.8f * h}, {36, h}, {33, h}, {0, 0.62f * h}},
           {0, 0, 0}, {0, -1, 0}, {1, 1, 1, 1}, 24);
  for (int side = -1; side <= 1; side += 2)  // handles
    addCapsule(m.part(root, mat), {side * 34.0f, -0.85f * h, 0}, {side * 46.0f, -0.65f * h, 0}, 3.5f, {1, 1, 1, 1});
  return m.model();
}

// A lumpy rock: an ellipsoid pushed in and out by a few random bulges.
void addRock(Part& p, Vec3 c, Vec3 r, uint64_t seed, Rgba colour) {
  const size_t first = p.positions.size();
  addEllipsoid(p, c, r, colour, 14);
  Rng rng(seed);
  const float k[3] = {static_cast<float>(rng.range(1, 3)), static_cast<float>(rng.range(1, 3)), static_cast<float>(rng.range(0, 6))};
  for (size_t i = first; i < p.positions.size(); i += 3) {
    const float x = p.positions[i] - c.x, y = p.positions[i + 1] - c.y, z = p.positions[i + 2] - c.z;
    const float bump = 1 + 0.18f * std::sin(k[0] * x / r.x * 3 + k[2]) * std::cos(k[1] * z / r.z * 3);
    p.positions[i] = c.x + x * bump;
    p.positions[i + 1] = c.y + y * bump;
    p.positions[i + 2] = c.z + z * bump;
  }
}

Model rock(const std::string& name) {
  ModelBuilder m;
  const int root = m.node("Z_rock");
  const int mat = m.material("rock", rgb(110, 100, 90));
  Rng rng(name);
  addRock(m.part(root, mat), {0, -20, 0}, {90, 60, 70}, hashName(name), {1, 1, 1, 1});
  addRock(m.part(root, mat), {50, -5, 30}, {40, 30, 35}, hashName(name) + 1, {0.9f, 0.9f, 0.9f, 1});
  // Splash points round the waterline, where the wave breaks on the rock.
  for (int k = 1; k <= 5; ++k) {
    const float a = 2 * kPi * k / 5 + static_cast<float>(rng.range(-0.2, 0.2));
    m.node(std::string("N_SPLASH0") + std::to_string(k), root, {95 * std::cos(a), 5, 75 * std::sin(a)});
  }
  return m.model();
}

Model rockSkeleton(const std::string& name) {
  Model m = rock(name);
  m.meshes.clear();
  for (auto& n : m.nodes) n.mesh = -1;
  m.channels.push_back(spin(0, {{0, 0.0f}, {30, 0.0f}}, {0, 1, 0}));
  return m;
}

Model buoy(const std::string& name, Rgba colour, float height) {
  ModelBuilder m;
  const int root = m.node("Z_buoy");
  const int mat = m.material(name, colour);
  const float h = height;
  addLathe(m.part(root, mat), {{0, -10}, {22, -6}, {24, 4}, {20, 0.3f * h}, {10, 0.5f * h}, {6, 0.9f * h}, {0, h}},
           {0, 10, 0}, {0, -1, 0}, {1, 1, 1, 1}, 16);
  addBox(m.part(root, mat), {0, -h + 2, 0}, {2, 6, 2}, {0.2f, 0.2f, 0.2f, 1});
  m.node("N_LIGHT", root, {0, -h - 6, 0});
  return m.model();
}

Model buoySkeleton(const std::string& name, Rgba colour, float height) {
  Model m = buoy(name, colour, height);
  m.meshes.clear();
  for (auto& n : m.nodes) n.mesh = -1;
  m.channels.push_back(bob(0, {0, 0, 0}, 3, 60));
  m.channels.push_back(spin(0, {{0, 0.0f}, {15, 0.12f}, {30, 0.0f}, {45, -0.12f}, {60, 0.0f}}, {0, 0, 1}));
  return m;
}

Model pier() {
  ModelBuilder m;
  const int root = m.node("Z_pier");
  const int wood = m.material("pier_wood", rgb(140, 100, 60));
  // A deck out over the water on sixteen pylons, two rows of eight.
  addBox(m.part(root, wood), {0, -60, 0}, {420, 4, 45}, {1, 1, 1, 1});
  for (int rail = -1; rail <= 1; rail += 2) addBox(m.part(root, wood), {0, -80, rail * 43.0f}, {420, 2, 2}, {0.8f, 0.8f, 0.8f, 1});
  for (int k = 1; k <= 16; ++k) {
    const float x = -385 + 110.0f * ((k - 1) / 2);
    const float z = (k % 2) ? -38.0f : 38.0f;
    const int pylon = m.node(numbered("N_PYLON", k), root, {x, 0, z});
    addCapsule(m.part(pylon, wood), {0, 30, 0}, {0, -60, 0}, 7, {0.7f, 0.7f, 0.7f, 1}, 8);
  }
  return m.model();
}

Model pierSkeleton() {
  Model m = pier();
  m.meshes.clear();
  for (auto& n : m.nodes) n.mesh = -1;
  m.channels.push_back(spin(0, {{0, 0.0f}, {30, 0.0f}}, {0, 1, 0}));
  return m;
}

// The flag's cloth: a grid on the node "Z_flag", waved by its vertex animation.
constexpr int kFlagCols = 9, kFlagRows = 5;
Model flag() {
  ModelBuilder m;
  const int root = m.node("Z_flagpole");
  const int pole = m.material("flag_pole", rgb(220, 220, 220));
  addCapsule(m.part(root, pole), {0, 0, 0}, {0, -160, 0}, 2.5f, {1, 1, 1, 1}, 8);
  const int cloth = m.node("Z_flag", root, {0, -155, 0});
  Part& p = m.part(cloth, m.material("flag_red", rgb(230, 30, 30)));
  for (int r = 0; r < kFlagRows; ++r)
    for (int c = 0; c < kFlagCols; ++c) {
      p.positions.insert(p.positions.end(), {c * 8.0f, r * 9.0f, 0});
      p.normals.insert(p.normals.end(), {0, 0, -1});
      p.uvs.insert(p.uvs.end(), {c / 8.0f, r / 4.0f});
      p.colors.insert(p.colors.end(), {1, 1, 1, 1});
    }
  for (int r = 0; r + 1 < kFlagRows; ++r)
    for (int c = 0; c + 1 < kFlagCols; ++c) {
      const uint32_t a = r * kFlagCols + c, b = a + 1, d = a + kFlagCols, e = d + 1;
      p.indices.insert(p.indices.end(), {a, b, e, a, e, d});
    }
  return m.model();
}

Bytes flagVat() {
  vx::formats::VertexAnimation vat;
  vat.frameCount = 81;  // frames 0..80, a whole number of ripples so the loop joins
  vx::formats::VatTrack t;
  t.node = "Z_flag";
  t.vertexCount = kFlagCols * kFlagRows;
  for (uint32_t f = 0; f < vat.frameCount; ++f)
    for (int r = 0; r < kFlagRows; ++r)
      for (int c = 0; c < kFlagCols; ++c) {
        const float phase = 2 * kPi * (f / 40.0f - c / 6.0f);
        const float reach = c / 8.0f;  // the free end flaps, the pole end stays
        t.positions.insert(t.positions.end(), {c * 8.0f, r * 9.0f + 2 * reach * std::sin(phase * 0.5f), 9 * reach * std::sin(phase)});
      }
  vat.tracks.push_back(std::move(t));
  return vx::formats::writeVertexAnimation(vat);
}

// The shark swims with its tail and dorsal fin on nodes of their own, moved by the model's
// own looping animation (the engine plays it by the tick: nothing attaches one to the shark).
constexpr int kSharkBeat = 24;  // frames of one beat of the tail
Model shark() {
  ModelBuilder m;
  const int root = m.node("Z_shark");
  const int mat = m.material("shark", rgb(110, 120, 135));
  const Rgba fin{0.85f, 0.85f, 0.9f, 1};
  // Body along +z, nose forward, tapering to the tail stalk; the side fins on the body.
  addLathe(m.part(root, mat), {{0, -78}, {12, -70}, {20, -55}, {26, -10}, {24, 30}, {14, 70}, {0, 100}},
           {0, 0, 0}, {0, 0, 1}, {1, 1, 1, 1}, 14);
  Part& body = m.part(root, mat);
  addEllipsoid(body, {30, 12, 18}, {14, 1.6f, 7}, fin, 10);
  addEllipsoid(body, {-30, 12, 18}, {14, 1.6f, 7}, fin, 10);
  // The tail stalk turns about a joint inside the body's end; its two lobes stand on it.
  const int tail = m.node("Z_shark_tail", root, {0, 0, -58});
  addLathe(m.part(tail, mat), {{0, -56}, {6, -50}, {13, -30}, {19, -8}, {20, 4}, {0, 16}}, {0, 0, 0}, {0, 0, 1},
           {1, 1, 1, 1}, 14);
  Part& lobes = m.part(tail, mat);
  addEllipsoid(lobes, {0, -16, -54}, {1.6f, 18, 6}, fin, 10);
  addEllipsoid(lobes, {0, 12, -52}, {1.6f, 11, 5}, fin, 10);
  // The dorsal fin stands up from the back (-y), leaning aft, rooted in the body.
  const int dorsal = m.node("Z_shark_fin", root, {0, -24, -8});
  addEllipsoid(m.part(dorsal, mat), {0, -18, 0}, {2, 20, 11}, fin, 12);
  // One beat: the tail sways side to side about y, the fin flexes about z a quarter beat later.
  std::vector<std::pair<int, float>> sway, flex;
  for (int f = 0; f <= kSharkBeat; f += 2) {
    const float a = 2 * kPi * static_cast<float>(f % kSharkBeat) / kSharkBeat;
    sway.emplace_back(f, 0.35f * std::sin(a));
    flex.emplace_back(f, 0.2f * std::sin(a - kPi / 2));
  }
  m.model().channels.push_back(spin(tail, sway, {0, 1, 0}));
  m.model().channels.push_back(spin(dorsal, flex, {0, 0, 1}));
  return m.model();
}

Model breakwater() {
  ModelBuilder m;
  const int root = m.node("Z_break");
  const int mat = m.material("breakwater", rgb(120, 115, 105));
  // A wall of rocks 60 deep across the wave: the crash box is this box narrowed 20 a side.
  for (int k = 0; k < 9; ++k)
    addRock(m.part(root, mat), {-400 + 100.0f * k, -15, 0}, {65, 40, 32}, hashName("break") + k, {1, 1, 1, 1});
  addBox(m.part(root, mat), {0, 5, 0}, {450, 15, 30}, {0.8f, 0.8f, 0.8f, 1});
  return m.model();
}

// The underwater room of the main menu: a deep-blue backdrop far behind the logo, a sandy
// floor and rocks, seen from the camera at z -1077.
Model deepEnv(const Sources&) {
  ModelBuilder m;
  const int root = m.node("Z_deep");
  Canvas sea(256, 256);
  sea.verticalGradient({40, 120, 190, 255}, {5, 20, 60, 255});
  sea.noise(hashName("deep_env"), 0.1, 16);
  const int back = m.material("deep_back", {}, encodePng(sea));
  addPlate(m.part(root, back), {0, 0, 600}, {1800, 0, 0}, {0, -1400, 0}, {1, 1, 1, 1});
  const int floor = m.material("deep_floor", rgb(160, 140, 100));
  addPlate(m.part(root, floor), {0, 500, -200}, {1800, 0, 0}, {0, 0, 900}, {1, 1, 1, 1});
  const int stone = m.material("rock", rgb(110, 100, 90));
  for (int k = 0; k < 6; ++k)
    addRock(m.part(root, stone), {-900 + 360.0f * k, 470, 300.0f - 80 * (k % 3)}, {120, 90, 100}, hashName("deep") + k, {0.8f, 0.9f, 1, 1});
  return m.model();
}

// The select shack: a wooden room round the camera at (0, -15, 0), the line-up's floor at
// y 10, with the difficulty boards on the wall at z 98, the beach map at z 86, the board rack
// along x 31 to 33 and room for the line-up of riders.
Model shackEnv(const TextureLookup& texture, const Sources& s) {
  ModelBuilder m;
  const int root = m.node("Z_shack");
  Canvas wood(256, 256);
  wood.verticalGradient({170, 120, 70, 255}, {140, 95, 55, 255});
  wood.stripes(0, 32, {110, 70, 40, 90});
  wood.noise(hashName("shack_wall"), 0.15, 6);
  const int wall = m.material("shack_wall", {}, encodePng(wood));
  Canvas planks(256, 256);
  // Dark enough that the shack's white names and statistics over the floor read at 3:1.
  planks.verticalGradient({145, 112, 74, 255}, {136, 104, 68, 255});
  planks.stripes(kPi / 2, 40, {100, 75, 48, 100});
  const int floor = m.material("shack_floor", {}, encodePng(planks));
  const Rgba w{1, 1, 1, 1};
  // The floor the riders stand on (y 10), stepping down (to y 24) in front of the far wall
  // that carries the difficulty boards and the beach map, whose lowest parts hang below
  // the line-up's floor.
  addPlate(m.part(root, floor), {0, 10, -32.5f}, {110, 0, 0}, {0, 0, 77.5f}, w, 4);
  addPlate(m.part(root, floor), {0, 24, 77.5f}, {110, 0, 0}, {0, 0, 32.5f}, w, 2);
  // The walls and the ceiling face in, toward the camera in the middle of the room.
  addPlate(m.part(root, wall), {0, 17, 45}, {110, 0, 0}, {0, -7, 0}, w, 2);
  addPlate(m.part(root, wall), {0, -50, 0}, {110, 0, 0}, {0, 0, -110}, {0.8f, 0.8f, 0.8f, 1}, 3);
  addPlate(m.part(root, wall), {0, -13, 110}, {110, 0, 0}, {0, -37, 0}, w, 3);
  addPlate(m.part(root, wall), {0, -13, -110}, {-110, 0, 0}, {0, -37, 0}, w, 3);
  addPlate(m.part(root, wall), {110, -13, 0}, {0, 0, -110}, {0, -37, 0}, w, 3);
  addPlate(m.part(root, wall), {-110, -13, 0}, {0, 0, 110}, {0, -37, 0}, w, 3);
  // Difficulty boards, one above the other, facing the camera (plates read left to right
  // along +x when seen from the camera's side, -z).
  // The shack writes the chosen difficulty's name in blue under the point the camera turns to
  // ((54, -10), (47, 0), (54, 10) on the wall), 7 units under it when the camera has zoomed
  // in and up to 16 while it zooms: that strip under each point must be the pale backing,
  // never another (dimmed) board. So the boards stand staggered: kook on its point, amateur
  // left of its point, pro to the right of its point.
  addPlate(m.part(root, m.material("shack_map", rgb(236, 228, 204))), {50, 4, 100.5f}, {23, 0, 0}, {0, -24, 0}, w);
  const Vec3 boards[3] = {{54, -10.5f, 100}, {38, -0.5f, 100}, {63, 10.5f, 100}};
  for (int d = 0; d < 3; ++d) {
    const std::string name = numbered("diff", d + 1);
    addPlate(m.part(root, m.material(name, {}, texture(name, s))), boards[d], {9, 0, 0}, {0, -3.5f, 0}, w);
  }
  // The beach map: a pale chart board with a spot for every beach (by the spots' order), each
  // at the point the shack camera turns to. The shack writes the chosen beach's name in blue
  // about 4 units under that point: it must stand on the pale board, so the spots are small
  // and the second row (6 units under the first) hangs 1.5 units under its points; the board
  // reaches down to the floor, under the names of the last row.
  const int mapMat = m.material("shack_map", rgb(236, 228, 204));
  addPlate(m.part(root, mapMat), {75.5f, 7.5f, 88}, {16, 0, 0}, {0, -17.5f, 0}, w);
  const float spots[8][2] = {{66, -5}, {84, -5}, {69, 2.5f}, {84, 2.5f}, {69, 9.5f}, {85, 10}, {66, 17}, {83, 17.5f}};
  const int spotOrder[8] = {5, 1, 8, 7, 2, 3, 6, 4};
  for (int b = 0; b < 8; ++b) {
    const std::string name = numbered("bcam", spotOrder[b]);
    addPlate(m.part(root, m.material(name, {}, texture(name, s))), {spots[b][0], spots[b][1], 87}, {2, 0, 0}, {0, -2, 0}, w);
  }
  // The board rack: a rail under the boards' slots.
  addBox(m.part(root, wall), {33, 9, -3}, {2, 1, 20}, {0.7f, 0.7f, 0.7f, 1});
  return m.model();
}

// A box world: the land and sky round a beach, seen from the water. Drawn at scale 2.
Model boxWorld(int beach) {
  ModelBuilder m;
  const int root = m.node("Z_world");
  Rng rng(hashName("beach_env") + beach);
  Canvas sky(256, 256);
  const Color tops[4] = {{50, 120, 210, 255}, {240, 130, 70, 255}, {30, 60, 140, 255}, {20, 160, 210, 255}};
  sky.verticalGradient(tops[beach % 4], {200, 230, 250, 255});
  sky.noise(hashName("sky") + beach, 0.05, 24);
  const int skyMat = m.material(numbered("sky", beach), {}, encodePng(sky));
  const Rgba w{1, 1, 1, 1};
  for (int side = 0; side < 4; ++side) {  // four walls of sky, a box round the beach
    const float a = side * kPi / 2;
    const Vec3 out{std::sin(a), 0, std::cos(a)};
    const Vec3 across{std::cos(a), 0, -std::sin(a)};
    addPlate(m.part(root, skyMat), out * 1500 + Vec3{0, -300, 0}, across * 1500, {0, -320, 0}, w);
  }
  // The lid over the walls, in the sky's top colour and lit by itself like the walls: the
  // result screens' camera sees above the walls' top edge, where nothing else is drawn.
  const Color top = tops[beach % 4];
  const int lidMat = m.material(numbered("sky_lid", beach), rgb(top.r, top.g, top.b));
  addPlate(m.part(root, lidMat), {0, -620, 0}, {0, 0, 1500}, {1500, 0, 0}, w);
  // The sea floor under the horizon, deep below the water's troughs, so that a view level
  // with the water (the result screens') meets it wherever the sea and the land leave off.
  addPlate(m.part(root, m.material("sea_floor", rgb(18, 60, 100))), {0, 30, 0}, {1500, 0, 0}, {0, 0, 1500}, w);
  // The beach behind the break: sand, a line of hills, some trees.
  const int sand = m.material("beach_sand", rgb(225, 200, 145));
  addPlate(m.part(root, sand), {0, 4, 900}, {1500, 0, 0}, {0, 0, 300}, w);
  const int hill = m.material(numbered("hills", beach), beach % 2 ? rgb(90, 130, 70) : rgb(150, 130, 90));
  for (int k = 0; k < 7; ++k)
    addEllipsoid(m.part(root, hill), {-1300 + 430.0f * k + static_cast<float>(rng.range(-80, 80)), 0, 1300},
                 {260, static_cast<float>(rng.range(120, 320)), 150}, w, 14);
  const int trunk = m.material("tree_trunk", rgb(110, 80, 50));
  const int leaves = m.material("tree_leaves", rgb(40, 120, 50));
  for (int k = 0; k < 12; ++k) {
    const float x = static_cast<float>(rng.range(-1200, 1200)), z = static_cast<float>(rng.range(800, 1100));
    addCapsule(m.part(root, trunk), {x, 4, z}, {x + 10, -90, z}, 5, w, 6);
    addEllipsoid(m.part(root, leaves), {x + 10, -100, z}, {40, 16, 40}, w, 8);
  }
  return m.model();
}

Model froth(float radius) {
  ModelBuilder m;
  const int root = m.node("Z_froth");
  addDisc(m.part(root, m.material("froth", {1, 1, 1, 0.8f}, {}, 1)), {0, 0, 0}, radius, {1, 1, 1, 1});
  return m.model();
}

}  // namespace

void addModels(std::vector<Asset>& out) {
  // Textures that models carry come from the same recipes as the loose texture files.
  std::map<std::string, std::function<Bytes(const Sources&)>> pictures;
  for (const Asset& a : out) pictures[a.name] = a.make;
  const TextureLookup texture = [pictures](const std::string& material, const Sources& s) {
    const auto it = pictures.find(material + ".png");
    if (it == pictures.end()) throw std::runtime_error("no texture for " + material);
    return it->second(s);
  };

  // Riders: skins on the shared skeleton, their vertex animations, the two skeleton files.
  const std::vector<std::pair<std::string, std::string>> skins = {
      {"zabo_skin.3dx", "zabo"},     {"KRELL_skin.3dx", "KRELL"}, {"nimu.3dx", "nimu"},
      {"tobek.3dx", "tobek"},        {"tavrin_skin.3df", "tavrin"}, {"ULBO_skin.3df", "ULBO"},
      {"quorn.3dx", "quorn"},        {"DUNMO_skin.3dx", "DUNMO"}, {"WEX_LO_skin.3dx", "WEX_LO"},
      {"lumora.3dx", "lumora"},      {"lumora_skin.3df", "lumora"}};
  for (const auto& [file, who] : skins) {
    const std::string material = file.substr(0, file.find('.'));
    out.push_back(modelFile(file, [who, material](const Sources&) { return person(who, material); }));
  }
  for (const auto& [file, who] : skins) {
    if (file == "lumora_skin.3df") continue;  // one vat for each character
    out.push_back({who + ".vat", [who](const Sources&) { return figureVatFile(person(who, who), kRiderFrames); }});
  }
  for (const char* name : {"boader.ase", "boarder.ase"})
    out.push_back(modelFile(name, [](const Sources&) { return skeleton(riderKeys()); }));
  // Player 1's board and player 2's, in two outlines; one vertex animation swings the leash
  // of both (it is the same cord on each).
  for (int shape = 0; shape < 2; ++shape)
    out.push_back(modelFile(shape == 0 ? "board_01.3df" : "board_02.3df",
                            [texture, shape](const Sources& s) { return riderBoard("board_01", shape, texture, s); }));
  out.push_back({"board_01.vat", [texture](const Sources& s) { return figureVatFile(riderBoard("board_01", 0, texture, s), kPaddlerFrames); }});
  out.push_back(modelFile("board_01.3dx", [texture](const Sources& s) {
    ModelBuilder m;
    addBoardMesh(m, m.node("Z_board"), m.material("board_01", {}, texture("board_01", s)));
    return m.model();
  }));
  for (const char* who : {"gen_guy", "gen_girl"}) {
    out.push_back(modelFile(std::string(who) + "_01.3dx", [who, texture](const Sources& s) { return paddler(who, texture, s); }));
    out.push_back({std::string(who) + "_01.vat", [who, texture](const Sources& s) { return figureVatFile(paddler(who, texture, s), kPaddlerFrames); }});
  }
  out.push_back(modelFile("swimmer_01.3dx", [](const Sources&) { return person("swimmer", "swimmer_01"); }));
  out.push_back(modelFile("swimmer_01.ase", [](const Sources&) { return skeleton(swimmerKeys()); }));
  out.push_back({"swimmer_01.vat", [](const Sources&) { return figureVatFile(person("swimmer", "swimmer_01"), kSwimmerFrames); }});

  // Menu and result screens.
  out.push_back(modelFile("deep_env.3dx", deepEnv));
  auto logo = [texture](const Sources& s) {
    ModelBuilder m;
    const int root = m.node("Z_logo");
    // The menu's rows fill the middle of the screen from y 100, so the logo sits whole in the
    // band above them: drawn at scale 1.5 from the menu camera a model unit is about 1.08
    // pixels, so y -177 is 190 pixels above the centre and the plate spans rows 13 to 87.
    addPlate(m.part(root, m.material("logo1", {}, texture("logo1", s), 1)), {0, -177, 0}, {136, 0, 0}, {0, -34, 0}, {1, 1, 1, 1});
    return m.model();
  };
  out.push_back(modelFile("logo.3dx", logo));
  out.push_back(modelFile("logo.ase", [logo](const Sources& s) {
    Model m = logo(s);
    m.meshes.clear();
    m.nodes[0].mesh = -1;
    m.channels.push_back(spin(0, {{0, 0.0f}, {11, 0.08f}, {23, 0.0f}, {34, -0.08f}, {45, 0.0f}}, {0, 1, 0.3f}));
    return m;
  }));
  out.push_back({"logo.vat", [logo](const Sources& s) { return restVat(logo(s), "Z_logo"); }});
  auto score = [texture](const Sources& s) {
    ModelBuilder m;
    // The judges' screen looks from (46, -150, -195) towards (35, -122, 67): the panels stand
    // on that line 400 units from the eye, in the middle of the view and half its width.
    const int root = m.node("Z_score", -1, {29, -107, 203});
    const int frame = m.material("score_frame", rgb(30, 40, 70));
    addBox(m.part(root, frame), {0, 0, 4}, {105, 40, 3}, {1, 1, 1, 1});
    const char* mats[3] = {"NUM_A", "NUM_B", "NUM_C"};
    for (int k = 0; k < 3; ++k) {
      const int panel = m.node(std::string("Z_") + mats[k], root, {-65.0f + 65 * k, 0, 0});
      addPlate(m.part(panel, m.material(mats[k], {}, texture(mats[k], s))), {0, 0, 0}, {30, 0, 0}, {0, -30, 0}, {1, 1, 1, 1});
    }
    return m.model();
  };
  out.push_back(modelFile("score.3dx", score));
  out.push_back(modelFile("score.ase", [score](const Sources& s) {
    Model m = score(s);
    m.meshes.clear();
    for (auto& n : m.nodes) n.mesh = -1;
    for (int k = 1; k <= 3; ++k)  // the panels turn in one after another, then stay
      m.channels.push_back(spin(k, {{0, kPi / 2}, {20 * k, kPi / 2}, {20 * k + 25, 0.0f}, {400, 0.0f}}, {0, 1, 0}));
    return m;
  }));
  out.push_back({"score.vat", [score](const Sources& s) { return restVat(score(s), "Z_score"); }});
  out.push_back(modelFile("win.3dx", [texture](const Sources& s) { return trophy(texture, s, 120); }));
  out.push_back(modelFile("win2.3dx", [texture](const Sources& s) { return trophy(texture, s, 90); }));
  out.push_back(modelFile("win.ase", [texture](const Sources& s) {
    Model m = trophy(texture, s, 120);
    m.meshes.clear();
    m.nodes[0].mesh = -1;
    m.channels.push_back(spin(0, {{0, 0.0f}, {250, kPi}, {500, 2 * kPi}, {750, 3 * kPi}, {1000, 4 * kPi}}, {0, 1, 0}));
    return m;
  }));
  out.push_back(modelFile("game_over.3dx", [](const Sources& s) { return wordsModel(s, "game_over", "GAME OVER", {230, 60, 40, 255}, 400); }));
  out.push_back(modelFile("welldone.3dx", [](const Sources& s) { return wordsModel(s, "welldone", "WELL DONE!", {255, 210, 40, 255}, 400); }));
  out.push_back(modelFile("shack_env.3dx", [texture](const Sources& s) { return shackEnv(texture, s); }));
  out.push_back(modelFile("shadow.3df", [](const Sources&) {
    ModelBuilder m;
    addDisc(m.part(m.node("Z_shadow"), m.material("shadow", {0, 0, 0, 0.45f}, {}, 1)), {0, 0, 0}, 450, {1, 1, 1, 1});
    return m.model();
  }));

  // Obstacles and effects of the world.
  out.push_back(modelFile("bouy_01.3dx", [](const Sources&) { return buoy("bouy_01", rgb(240, 110, 20), 70); }));
  out.push_back(modelFile("bouy_02.3dx", [](const Sources&) { return buoy("bouy_02", rgb(240, 220, 30), 90); }));
  out.push_back(modelFile("bouy_01.ase", [](const Sources&) { return buoySkeleton("bouy_01", rgb(240, 110, 20), 70); }));
  out.push_back(modelFile("bouy_02.ase", [](const Sources&) { return buoySkeleton("bouy_02", rgb(240, 220, 30), 90); }));
  out.push_back(modelFile("froth.3dx", [](const Sources&) { return froth(40); }));
  out.push_back(modelFile("Froth.3df", [](const Sources&) { return froth(30); }));
  auto bubble = [texture](const Sources& s) {
    ModelBuilder m;
    const int root = m.node("Z_bubble");
    addEllipsoid(m.part(root, m.material("bubble_01", {}, texture("bubble_01", s), 1)), {0, 0, 0}, {40, 40, 40}, {1, 1, 1, 1}, 12);
    return m.model();
  };
  out.push_back(modelFile("BUBBLE_01.3dx", bubble));
  out.push_back(modelFile("bubble_01.ase", [bubble](const Sources& s) {
    Model m = bubble(s);
    m.meshes.clear();
    m.nodes[0].mesh = -1;
    vx::formats::Channel wobble;
    wobble.node = 0;
    wobble.path = vx::formats::Channel::Scale;
    for (int f = 0; f <= 59; f += 59 / 6 + 1) {
      wobble.times.push_back(f / 30.0f);
      const float t = std::sin(2 * kPi * f / 59.0f) * 0.12f;
      wobble.values.insert(wobble.values.end(), {1 + t, 1 - t, 1 + t});
    }
    wobble.times.push_back(59 / 30.0f);
    wobble.values.insert(wobble.values.end(), {1, 1, 1});
    m.channels.push_back(std::move(wobble));
    return m;
  }));
  out.push_back({"bubble.vat", [bubble](const Sources& s) { return restVat(bubble(s), "Z_bubble"); }});
  out.push_back(modelFile("pier_01.3dx", [](const Sources&) { return pier(); }));
  out.push_back(modelFile("pier_01.ase", [](const Sources&) { return pierSkeleton(); }));
  out.push_back(modelFile("flag_red.3dx", [](const Sources&) { return flag(); }));
  out.push_back(modelFile("flag.ase", [](const Sources&) {
    Model m = flag();
    m.meshes.clear();
    for (auto& n : m.nodes) n.mesh = -1;
    m.channels.push_back(spin(0, {{0, 0.0f}, {40, 0.03f}, {80, 0.0f}}, {0, 0, 1}));
    return m;
  }));
  out.push_back({"flag.vat", [](const Sources&) { return flagVat(); }});
  out.push_back(modelFile("SHARK.3dx", [](const Sources&) { return shark(); }));
  for (const char* r : {"ROCK_01", "ROCK_02"}) {
    out.push_back(modelFile(std::string(r) + ".3dx", [r](const Sources&) { return rock(r); }));
    out.push_back(modelFile(std::string(r) + ".ASE", [r](const Sources&) { return rockSkeleton(r); }));
  }
  out.push_back(modelFile("break.3dx", [](const Sources&) { return breakwater(); }));
  for (int b = 1; b <= 8; ++b)
    out.push_back(modelFile(numbered("beach_env", b) + ".3df", [b](const Sources&) { return boxWorld(b); }));
}

}  // namespace assetgen
