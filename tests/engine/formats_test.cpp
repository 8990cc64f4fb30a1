// The file formats: what the writers write, the readers read back, and what they refuse.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/formats/font.h"
#include "engine/formats/image.h"
#include "engine/formats/mad.h"
#include "engine/formats/model.h"
#include "engine/formats/vat.h"
#include "tests/engine/glb_bytes.h"

namespace {

using namespace vx::formats;

// Checks each format in two directions: known data goes through a writer and back through its
// reader, and altered bytes must be refused with a reason. The model built here is the base for
// the round-trip, same-bytes and damage tests, so it fills many kinds of field at once. Two other
// builders lay bytes out by hand, because the writers cannot be asked for a header that lies about
// its counts. The readers return false and fill the error string on refusal, and the tests check
// both.
Model sampleModel() {
  Model m;
  ModelMaterial mat;
  mat.name = "board_01";
  // Only two components are changed, so a reader that fell back to default colours would be
  // noticed on the alpha value.
  mat.color[0] = 0.5f, mat.color[3] = 0.25f;
  mat.blend = 1;
  Image px;
  px.width = px.height = 1;
  px.rgba = {1, 2, 3, 4};
  mat.png = encodePng(px);
  m.materials.push_back(mat);
  MeshPart part;
  part.material = 0;
  // Three vertices of three floats each. The normals and uvs below also describe three vertices
  // and the colours use four floats apiece, which gives 9, 9, 6 and 12 values.
  part.positions = {0, 0, 0, 1, 0, 0, 0, -1, 0};
  part.normals = {0, 0, -1, 0, 0, -1, 0, 0, -1};
  part.uvs = {0, 0, 1, 0, 0, 1};
  part.colors = {1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0.5f};
  part.indices = {0, 1, 2};
  m.meshes.push_back({{part}});
  ModelNode root;
  root.name = "N_ROOT";
  root.translation[1] = -3;
  m.nodes.push_back(root);
  ModelNode child;
  child.name = "N_FOOT_TIP_RIGHT";
  child.parent = 0;
  child.mesh = 0;
  // A quaternion stored x, y, z, w: 0.7071068 in both y and w is a quarter turn about the y axis.
  child.rotation[1] = 0.7071068f, child.rotation[3] = 0.7071068f;
  child.scale[2] = 2;
  m.nodes.push_back(child);
  Channel c;
  c.node = 1;
  c.path = Channel::Rotation;
  c.times = {0, 0.5f, 1};
  // Three keys of four floats: no turn, a quarter turn and a half turn about y, matching the three
  // times above.
  c.values = {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f, 0, 1, 0, 0};
  m.channels.push_back(c);
  Channel t;
  t.node = 0;
  // This channel keeps the default path and carries three floats a key, so the two times go with
  // six values. Being stepped, it also checks that the interpolation kind survives the file.
  t.step = true;
  t.times = {0, 2};
  t.values = {0, 0, 0, 1, 2, 3};
  m.channels.push_back(t);
  return m;
}

TEST(ModelFormat, WrittenModelReadsBackWhole) {
  Model in = sampleModel();
  std::vector<uint8_t> bytes = writeModel(in);
  // Twelve bytes is the size of a GLB header, so the four characters compared next are sure to be
  // there.
  ASSERT_GE(bytes.size(), 12u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "glTF");
  Model out;
  std::string error;
  ASSERT_TRUE(parseModel(bytes.data(), bytes.size(), out, error)) << error;
  ASSERT_EQ(out.nodes.size(), 2u);
  EXPECT_EQ(out.nodes[1].name, "N_FOOT_TIP_RIGHT");
  EXPECT_EQ(out.nodes[1].parent, 0);
  EXPECT_EQ(out.nodes[1].mesh, 0);
  EXPECT_FLOAT_EQ(out.nodes[0].translation[1], -3);
  EXPECT_FLOAT_EQ(out.nodes[1].rotation[1], 0.7071068f);
  EXPECT_FLOAT_EQ(out.nodes[1].scale[2], 2);
  ASSERT_EQ(out.materials.size(), 1u);
  EXPECT_EQ(out.materials[0].name, "board_01");
  EXPECT_FLOAT_EQ(out.materials[0].color[3], 0.25f);
  EXPECT_EQ(out.materials[0].blend, 1);
  // The picture has to come back byte for byte; decoding and encoding it again on the way would
  // not be the same thing.
  EXPECT_EQ(out.materials[0].png, in.materials[0].png);
  const MeshPart& p = out.meshes.at(0).parts.at(0);
  EXPECT_EQ(p.positions, in.meshes[0].parts[0].positions);
  EXPECT_EQ(p.normals, in.meshes[0].parts[0].normals);
  EXPECT_EQ(p.uvs, in.meshes[0].parts[0].uvs);
  EXPECT_EQ(p.colors, in.meshes[0].parts[0].colors);
  EXPECT_EQ(p.indices, in.meshes[0].parts[0].indices);
  ASSERT_EQ(out.channels.size(), 2u);
  EXPECT_EQ(out.channels[0].path, Channel::Rotation);
  EXPECT_EQ(out.channels[0].values, in.channels[0].values);
  EXPECT_TRUE(out.channels[1].step);
  EXPECT_EQ(out.channels[1].times, in.channels[1].times);
}

// The asset generator relies on this for a deterministic data set.
TEST(ModelFormat, SameModelGivesSameBytes) {
  EXPECT_EQ(writeModel(sampleModel()), writeModel(sampleModel()));
}

TEST(ModelFormat, RefusesWhatIsNotAUsableModel) {
  Model badIndex = sampleModel();
  // The part has vertices 0 to 2 only, so index 7 points past them. The writer passes it on
  // unchecked, which leaves the refusal to the reader.
  badIndex.meshes[0].parts[0].indices = {0, 1, 7};
  std::vector<uint8_t> good = writeModel(sampleModel());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"index past the vertices", writeModel(badIndex)},
      // The parser itself throws on a BIN buffer of no bytes.
      {"an empty BIN buffer", glb(R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":0}]})", {1})},
  };
  for (const auto& c : cases) {
    Model out;
    std::string error;
    EXPECT_FALSE(parseModel(c.bytes.data(), c.bytes.size(), out, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

// Damaged files come from disk and banks: every damaged copy is refused or read into a model
// whose indices all stay inside it (the sanitizer build checks the reading itself).
TEST(ModelFormat, DamagedCopiesAreRefusedOrReadConsistently) {
  const std::vector<uint8_t> good = writeModel(sampleModel());
  // A fixed seed repeats the same damage on every run, so a failing round can be reproduced.
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = good;
    // Overwrites one to four bytes at random places. A new value may equal the old one, so a round
    // can leave the file intact, and the test accepts a successful read.
    for (int k = 1 + int(rng() % 4); k > 0; --k) bytes[rng() % bytes.size()] = uint8_t(rng());
    // Every fifth round is also cut to a length from 0 up to one byte less than the full size.
    if (round % 5 == 0) bytes.resize(rng() % bytes.size());
    Model out;
    std::string error;
    if (!parseModel(bytes.data(), bytes.size(), out, error)) continue;
    for (size_t n = 0; n < out.nodes.size(); ++n) {
      // A parent has to come before its child, which lets code walk the nodes once in order. The
      // cast keeps the comparison signed, so a negative parent, as for a root, passes as well.
      EXPECT_LT(out.nodes[n].parent, int(n));
      EXPECT_LT(out.nodes[n].mesh, int(out.meshes.size()));
    }
    for (const auto& mesh : out.meshes)
      for (const auto& part : mesh.parts) {
        EXPECT_LT(part.material, int(out.materials.size()));
        // Three floats make a vertex, so 9 floats allow the indices 0 to 2.
        for (uint32_t i : part.indices) EXPECT_LT(i, part.positions.size() / 3);
      }
    for (const auto& c : out.channels) {
      EXPECT_LT(c.node, int(out.nodes.size()));
      // A rotation key needs four floats and the other paths three; a sampler that trusted the key
      // count would otherwise read past the values.
      EXPECT_EQ(c.values.size(), c.times.size() * (c.path == Channel::Rotation ? 4 : 3));
    }
  }
}

// One triangle: positions (view 0, 36 bytes), colours (view 1, 48 bytes), byte indices
// (view 2, 3 bytes), and a rotation channel on its node (times view 3, values view 4);
// bytes 132..135 hold a NaN no view covers. `from` is replaced by `to` in the JSON text.
std::vector<uint8_t> triangleGlb(const std::string& from = "", const std::string& to = "") {
  std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":136}],)"
      R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},)"
      R"({"buffer":0,"byteOffset":36,"byteLength":48},{"buffer":0,"byteOffset":84,"byteLength":3},)"
      R"({"buffer":0,"byteOffset":88,"byteLength":8},{"buffer":0,"byteOffset":96,"byteLength":32}],)"
      R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},)"
      R"({"bufferView":1,"componentType":5126,"count":3,"type":"VEC4"},)"
      R"({"bufferView":2,"componentType":5121,"count":3,"type":"SCALAR"},)"
      R"({"bufferView":3,"componentType":5126,"count":2,"type":"SCALAR"},)"
      R"({"bufferView":4,"componentType":5126,"count":2,"type":"VEC4"}],)"
      R"("meshes":[{"name":"tri","primitives":[{"attributes":{"POSITION":0,"COLOR_0":1},"indices":2}]}],)"
      R"("nodes":[{"name":"N_TRI","mesh":0}],"scenes":[{"nodes":[0]}],"scene":0,)"
      R"("animations":[{"samplers":[{"input":3,"output":4}],)"
      R"("channels":[{"sampler":0,"target":{"node":0,"path":"rotation"}}]}]})";
  if (!from.empty()) {
    // Only the first match is replaced, so the text to find must be long enough to hit the
    // intended field: count 3 with SCALAR is the index accessor, count 2 with SCALAR the key
    // times.
    size_t at = json.find(from);
    // An edit that matches nothing is reported, since the case would otherwise run on the
    // unchanged file.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) json.replace(at, from.size(), to);
  }
  std::vector<float> floats = {0, 0, 0, 1, 0, 0, 0, -1, 0,                  // positions
                               1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1,        // colours
                               0};                                        // (indices next)
  std::vector<uint8_t> bin(136, 0);
  // 84 bytes are 21 floats: 9 for positions and 12 for colours. The closing zero of the list is
  // not copied, as the indices start at byte 84.
  std::memcpy(bin.data(), floats.data(), 84);
  bin[84] = 0, bin[85] = 1, bin[86] = 2;
  const float times[2] = {0, 1}, rotations[8] = {0, 0, 0, 1, 0, 1, 0, 0};
  // The indices end at byte 86, and the times start at 88 so that their floats lie on a multiple
  // of four. Two times fill 88 to 95 and the eight rotation values 96 to 127.
  std::memcpy(bin.data() + 88, times, 8);
  std::memcpy(bin.data() + 96, rotations, 32);
  std::memset(bin.data() + 132, 0xff, 4);  // unused by the good file: a NaN
  return glb(json, bin);
}

// Every count, offset and stride is checked against the bytes that are there: a file whose
// numbers point past them is refused with a reason, never read past its end (the sanitizer
// build checks the reading itself), and never ends the program with an exception.
TEST(ModelFormat, CountsOffsetsAndStridesPastTheBytesAreRefused) {
  Model good;
  std::string error;
  // The unedited file has to read first; otherwise a refusal below could come from the base text
  // and not from the edit.
  ASSERT_TRUE(parseModel(triangleGlb().data(), triangleGlb().size(), good, error)) << error;
  ASSERT_EQ(good.meshes.size(), 1u);
  // Three vertices with four components each.
  EXPECT_EQ(good.meshes[0].parts[0].colors.size(), 12u);
  ASSERT_EQ(good.channels.size(), 1u);
  const std::string huge = "4611686018427387905";  // 2^62 + 1: times 4 or 12 wraps to 4 or 12
  // Some cases are near misses: four vertices need 48 bytes of a 36-byte view, and a stride of 16
  // puts the end of the third position at 2 * 16 + 12 = 44. Others are meant to wrap: a view
  // offset of 2^64 - 16 plus its 48 bytes comes to 32 in 64 bits, which would look in range.
  struct Case {
    const char* name;
    // The two time cases only move the view. At 84 the first time is read from the index bytes as
    // a tiny positive number and the second is 0, so they decrease. At 128 the first is 0 and the
    // second is the NaN stored at 132.
    std::string from, to;
  } cases[] = {
      {"position count", R"("count":3,"type":"VEC3")", R"("count":)" + huge + R"(,"type":"VEC3")"},
      {"colour count", R"("count":3,"type":"VEC4")", R"("count":)" + huge + R"(,"type":"VEC4")"},
      {"index count", R"("count":3,"type":"SCALAR")", R"("count":)" + huge + R"(,"type":"SCALAR")"},
      {"key time count", R"("count":2,"type":"SCALAR")", R"("count":)" + huge + R"(,"type":"SCALAR")"},
      {"key value count", R"("count":2,"type":"VEC4")", R"("count":)" + huge + R"(,"type":"VEC4")"},
      {"one vertex too many", R"("count":3,"type":"VEC3")", R"("count":4,"type":"VEC3")"},
      {"accessor offset", R"("bufferView":0,)", R"("bufferView":0,"byteOffset":18446744073709551612,)"},
      {"accessor offset past its view", R"("bufferView":1,)", R"("bufferView":1,"byteOffset":40,)"},
      {"view length", R"("byteOffset":0,"byteLength":36)", R"("byteOffset":0,"byteLength":4294967296)"},
      {"view offset", R"("byteOffset":36,)", R"("byteOffset":18446744073709551600,)"},
      {"view past the buffer", R"("byteOffset":96,"byteLength":32)", R"("byteOffset":96,"byteLength":48)"},
      {"stride past the view", R"("byteOffset":0,"byteLength":36})",
       R"("byteOffset":0,"byteLength":36,"byteStride":16})"},
      {"stride inside an element", R"("byteOffset":36,"byteLength":48})",
       R"("byteOffset":36,"byteLength":48,"byteStride":4})"},
      {"view of no buffer", R"({"buffer":0,"byteOffset":36)", R"({"buffer":7,"byteOffset":36)"},
      {"accessor of no view", R"("bufferView":1,)", R"("bufferView":99,)"},
      {"position of no accessor", R"("POSITION":0)", R"("POSITION":42)"},
      {"colour of no accessor", R"("COLOR_0":1)", R"("COLOR_0":-5)"},
      {"a buffer read from disk", R"({"byteLength":136})", R"({"byteLength":136,"uri":"/etc/hostname"})"},
      {"a second buffer", R"({"byteLength":136}])", R"({"byteLength":136},{"byteLength":136}])"},
      {"an empty buffer", R"({"byteLength":136}])", R"({"byteLength":0}])"},
      {"key times not increasing", R"("byteOffset":88,)", R"("byteOffset":84,)"},
      {"a key time not a number", R"("byteOffset":88,)", R"("byteOffset":128,)"},
      {"JSON nested too deep", R"("scene":0,)", R"("extras":)" + std::string(100, '[') +
                                                    std::string(100, ']') + ","},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes = triangleGlb(c.from, c.to);
    Model out;
    // The string is shared by the whole loop, so text left from the previous case would satisfy
    // the check for a reason.
    error.clear();
    EXPECT_FALSE(parseModel(bytes.data(), bytes.size(), out, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    // A refused file must not leave half a model behind for a caller to use.
    EXPECT_TRUE(out.meshes.empty() && out.nodes.empty()) << c.name;
  }
}

// A node chain deeper than any stack still reads, parents first.
TEST(ModelFormat, DeepNodeChainsRead) {
  // A reader that called itself for each child would need 50000 nested calls here.
  const int depth = 50000;
  // Node i names node i + 1 as its only child, and the last one gets an empty list, so the text
  // describes a single chain starting at node 0.
  std::string nodes;
  for (int i = 0; i < depth; ++i)
    nodes += std::string(i ? "," : "") + R"({"children":[)" + (i + 1 < depth ? std::to_string(i + 1) : "") + "]}";
  const std::vector<uint8_t> bytes =
      glb(R"({"asset":{"version":"2.0"},"nodes":[)" + nodes + R"(],"scenes":[{"nodes":[0]}]})", {});
  Model out;
  std::string error;
  ASSERT_TRUE(parseModel(bytes.data(), bytes.size(), out, error)) << error;
  ASSERT_EQ(out.nodes.size(), size_t(depth));
  // The last node is 49999 and its parent 49998, which shows the chain came out in order from the
  // root.
  EXPECT_EQ(out.nodes.back().parent, depth - 2);
}

TEST(VertexAnimationFormat, ReadsBackAndRefusesEveryCutShortCopy) {
  VertexAnimation in;
  in.frameCount = 2;
  // Positions hold frames times vertices times three floats: 2 * 2 * 3 = 12 here, and 2 * 1 * 3 =
  // 6 for the next track.
  in.tracks.push_back({"body", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
  in.tracks.push_back({"N_HEAD", 1, {-1, -2, -3, -4, -5, -6}});
  std::vector<uint8_t> bytes = writeVertexAnimation(in);
  VertexAnimation out;
  std::string error;
  ASSERT_TRUE(parseVertexAnimation(bytes.data(), bytes.size(), out, error)) << error;
  ASSERT_EQ(out.tracks.size(), 2u);
  EXPECT_EQ(out.tracks[1].node, "N_HEAD");
  EXPECT_EQ(out.tracks[0].positions, in.tracks[0].positions);
  // Tries every length from 0 to one byte short, so a cut inside the header, a name or the last
  // float is refused alike.
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(parseVertexAnimation(bytes.data(), n, out, error)) << n << " bytes";
}

// "VXVA", version 1, frames, tracks, then one track head (its name and vertex count) and
// `floats` zero floats.
std::vector<uint8_t> vatBytes(uint32_t frames, uint32_t tracks, uint32_t vertices,
                              size_t floats = 0, uint32_t nameLength = 1) {
  std::vector<uint8_t> out = {'V', 'X', 'V', 'A'};
  // The words are written lowest byte first. The length of the name is only a number here: the
  // name itself is one byte whatever it says, which is how a case can announce a name the file
  // does not hold.
  for (uint32_t w : {1u, frames, tracks, nameLength})
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(w >> (8 * i)));
  out.push_back('b');
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(vertices >> (8 * i)));
  // Before these floats the file takes 4 + 16 + 1 + 4 = 25 bytes.
  out.resize(out.size() + floats * 4, 0);
  return out;
}

// Counts are checked against the bytes that are there, before anything is allocated; a
// track without vertices is a track (it matches a mesh without vertices).
TEST(VertexAnimationFormat, CountsAreCheckedAgainstTheBytesThatAreThere) {
  // With no vertices the float count is 0 for one frame or a thousand, so both files are complete
  // at 25 bytes. The wrapping case supplies exactly the 26 floats its product wraps to, so a check
  // done in plain 64-bit arithmetic would accept it. 0x80000000 frames is one more than a 32-bit
  // int holds.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ok;
  } cases[] = {
      {"a track of no vertices", vatBytes(1, 1, 0), true},
      {"no vertices in every frame", vatBytes(1000, 1, 0), true},
      {"more vertices than bytes", vatBytes(0xffffffff, 1, 0xffffffff), false},
      // 0x8066f101 frames x 0xaa21d75e vertices x 3 wraps to 26 floats in 64 bits.
      {"counts whose product wraps", vatBytes(0x8066f101, 1, 0xaa21d75e, 26), false},
      {"more frames than an int counts", vatBytes(0x80000000u, 1, 0), false},
      {"more tracks than bytes", vatBytes(1, 0xffffffff, 0), false},
      {"a name past the end", vatBytes(1, 1, 0, 0, 0xfffffff0), false},
  };
  for (const auto& c : cases) {
    VertexAnimation out;
    std::string error;
    EXPECT_EQ(parseVertexAnimation(c.bytes.data(), c.bytes.size(), out, error), c.ok)
        << c.name << ": " << error;
    // An accepted file must still yield its one track, even though that track has no positions;
    // dropping it would leave the mesh it belongs to without a match.
    if (c.ok) {
      ASSERT_EQ(out.tracks.size(), 1u) << c.name;
      EXPECT_EQ(out.tracks[0].vertexCount, 0u);
      EXPECT_TRUE(out.tracks[0].positions.empty());
    } else {
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
}

TEST(FontFormat, MetricsReadBack) {
  FontMetrics in;
  in.atlas = "basefont.png";
  in.unit = 2;
  in.height = 24;
  // The offset is negative and two values have fractions, so a reader that took them as unsigned
  // or whole numbers would fail. 5.5 and 10.25 are exact in binary, so the text form need not lose
  // anything.
  in.glyphs[65] = {true, 1, 2, 3, 4, -1, 5.5f, 10.25f};
  std::string text = writeFontMetrics(in);
  FontMetrics out;
  std::string error;
  ASSERT_TRUE(parseFontMetrics(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out, error))
      << error;
  EXPECT_EQ(out.atlas, "basefont.png");
  EXPECT_FLOAT_EQ(out.unit, 2);
  EXPECT_TRUE(out.glyphs[65].present);
  // A code without a glyph line has to stay marked absent, not become a glyph of zero size.
  EXPECT_FALSE(out.glyphs[66].present);
  EXPECT_FLOAT_EQ(out.glyphs[65].yoff, 5.5f);
  EXPECT_FLOAT_EQ(out.glyphs[65].advance, 10.25f);
}

TEST(FontFormat, RefusesMalformedMetrics) {
  // The entries break different rules: no header, another version, no atlas, a unit of zero, a
  // code too big for one byte, missing fields, and negative sizes or positions. In the last one
  // the height and y add up to 65537.
  const char* cases[] = {
      "",
      "glyph 65 0 0 1 1 0 0 1\n",
      "vxfont 2\natlas a.png\n",
      "vxfont 1\nunit 1\n",
      "vxfont 1\natlas a.png\nunit 0\n",
      "vxfont 1\natlas a.png\nglyph 300 0 0 1 1 0 0 1\n",
      "vxfont 1\natlas a.png\nglyph 65 0 0 1\n",
      "vxfont 1\natlas a.png\nglyph 65 0 0 -1 1 0 0 1\n",
      "vxfont 1\natlas a.png\nglyph 65 -1 0 1 1 0 0 1\n",
      // Corners past any atlas: x + w would not fit an int.
      "vxfont 1\natlas a.png\nglyph 65 2147483647 0 1 1 0 0 1\n",
      "vxfont 1\natlas a.png\nglyph 65 0 65000 1 537 0 0 1\n",
  };
  for (const char* text : cases) {
    FontMetrics out;
    std::string error;
    EXPECT_FALSE(parseFontMetrics(reinterpret_cast<const uint8_t*>(text), std::strlen(text), out, error))
        << text;
  }
}

TEST(FontFormat, AtlasFromATrueTypeFontHasEveryGlyph) {
  std::ifstream in(VX_TEST_TTF, std::ios::binary);
  // The font comes from the machine that builds the tests, so its absence skips the test and does
  // not fail it.
  if (!in) GTEST_SKIP() << "no " VX_TEST_TTF;
  std::vector<uint8_t> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> codes;
  // The 95 printable ASCII codes, space included.
  for (int c = 32; c <= 126; ++c) codes.push_back(c);
  FontMetrics m;
  Image atlas;
  ASSERT_TRUE(buildFontAtlas(ttf, 48, 2, codes, "basefont.png", m, atlas));
  // Glyphs are drawn 48 pixels high with 2 pixels to a layout unit, so the height is 48 / 2 = 24
  // units.
  EXPECT_FLOAT_EQ(m.height, 24);
  for (int c : codes) EXPECT_TRUE(m.glyphs[c].present) << c;
  // The space has nothing to draw but still has to move the pen, or words would run together.
  EXPECT_EQ(m.glyphs[' '].w, 0);
  EXPECT_GT(m.glyphs[' '].advance, 0);
  EXPECT_GT(m.glyphs['W'].advance, m.glyphs['i'].advance);
  // The glyph's rectangle holds coverage; the atlas is white.
  const Glyph& a = m.glyphs['A'];
  int covered = 0;
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x) {
      // Four bytes a pixel, rows from the top. The cast comes before the multiplication, so the
      // offset is computed in size_t and not in int.
      const uint8_t* p = &atlas.rgba[(size_t(y) * atlas.width + x) * 4];
      // Coverage is in the alpha byte; the colour stays white even where nothing is drawn, so the
      // tint can come from elsewhere.
      covered += p[3] > 128;
      EXPECT_EQ(p[0], 255);
    }
  // A fifth of the rectangle is a loose bound: it fails for an empty or misplaced glyph without
  // tying the test to one rasterizer's exact pixels.
  EXPECT_GT(covered, a.w * a.h / 5);
  // Rounds through the text form.
  std::string text = writeFontMetrics(m);
  FontMetrics back;
  std::string error;
  ASSERT_TRUE(parseFontMetrics(reinterpret_cast<const uint8_t*>(text.data()), text.size(), back, error));
  EXPECT_FLOAT_EQ(back.glyphs['A'].advance, a.advance);
}

TEST(MaterialPropertyFormat, ReadsLinesUpToTheStar) {
  std::string text = writeMaterialProperties({{"wave_shadow", "ambient 5"}, {"1p", "masked 1"}});
  // The three lines put in front must yield no command and must not stop the reading, and the line
  // put behind comes after the star that ends the written text. So two commands are left, in their
  // written order.
  text = "# comment\n\nbroken line\n" + text + "after star;\n";
  auto cmds = parseMaterialProperties(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].material, "wave_shadow");
  EXPECT_EQ(cmds[0].command, "ambient 5");
  EXPECT_EQ(cmds[1].command, "masked 1");
}

TEST(ImageFormat, DecodesPngAndBmpByContent) {
  Image png;
  png.width = 2, png.height = 1;
  png.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
  std::vector<uint8_t> pngBytes = encodePng(png);
  // A 2 by 2, 24-bit BMP, bottom-up: bottom row blue, green; top row red, white.
  std::vector<uint8_t> bmp = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0,
                              0,   0,   2,  0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0x13, 0x0b,
                              0,   0,   0x13, 0x0b, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
  // The first pixel checks more than colour for the BMP. Red is stored as 0, 0, 255 in the second
  // stored row, so it comes out first only if the rows are turned over and blue and red exchanged;
  // the missing alpha becomes 255.
  struct {
    const char* name;
    std::vector<uint8_t> bytes;
    int w, h;
    uint8_t firstRgba[4];
  } cases[] = {{"png", pngBytes, 2, 1, {255, 0, 0, 255}}, {"bmp", bmp, 2, 2, {255, 0, 0, 255}}};
  for (const auto& c : cases) {
    Image out;
    std::string error;
    ASSERT_TRUE(decodeImage(c.bytes.data(), c.bytes.size(), out, error)) << c.name << error;
    EXPECT_EQ(out.width, c.w);
    EXPECT_EQ(out.height, c.h);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.rgba[i], c.firstRgba[i]) << c.name;
  }
  Image out;
  std::string error;
  const uint8_t text[] = "GIF89a";
  // The type is judged from the leading bytes, and these belong to a format the decoder does not
  // take.
  EXPECT_FALSE(decodeImage(text, sizeof text, out, error));
  // A BMP shorter than the rows its header gives is refused before any pixel is made: a
  // header alone of 16384 by 16384 pixels would otherwise decode to a gigabyte of black.
  std::vector<uint8_t> huge(bmp.begin(), bmp.begin() + 54);
  // Bytes 19 and 23 are the second-lowest bytes of the little-endian width and height, so 0x40
  // there adds 0x4000 to each side while only the 54 header bytes remain.
  huge[19] = huge[23] = 0x40;  // width and height 16384
  // The complete file is 54 + 2 * 8 = 70 bytes, a row being 6 bytes of pixels and 2 of padding.
  // The byte removed is padding, so even a file that still has its pixels is refused.
  std::vector<uint8_t> cut(bmp.begin(), bmp.end() - 1);
  for (const auto* bytes : {&huge, &cut}) {
    EXPECT_FALSE(decodeImage(bytes->data(), bytes->size(), out, error));
    EXPECT_NE(error.find("cut short"), std::string::npos) << error;
  }
  // So is a PNG chunk that announces more bytes than the file holds (2 GiB here), before
  // the decoder reserves them.
  std::vector<uint8_t> announced = pngBytes;
  // A PNG chunk starts with a four-byte length ahead of its type, so stepping back 4 from "IDAT"
  // lands on the length.
  const size_t idat = std::string(announced.begin(), announced.end()).find("IDAT") - 4;
  // The length is stored highest byte first, so these two bytes raise it to just under 2 GiB.
  announced[idat] = 0x7f, announced[idat + 1] = 0xff;
  EXPECT_FALSE(decodeImage(announced.data(), announced.size(), out, error));
  EXPECT_NE(error.find("runs past"), std::string::npos) << error;
}

}  // namespace
