// Writes and reads the engine's models and node animations as glTF 2.0 binary.
#include "engine/formats/model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace vx::formats {

namespace {

// Turns a Model into glTF binary bytes and back. Writing goes through GltfBuilder, which appends
// each array to one buffer and hands back the index that materials, primitives and samplers refer
// to. Reading first checks the header and the JSON chunk, then lets tinygltf load the bytes, then
// copies materials, meshes, nodes and channels in that order, because each step checks its
// references against what the earlier ones produced. Accessor reads report one of three outcomes,
// so an optional attribute of an unsupported kind can be dropped while damaged references refuse
// the whole model.
constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;

// Builds the single BIN buffer and the views and accessors that point into it.
struct GltfBuilder {
  // Must already hold one buffer before addView runs, since that method writes to buffers[0];
  // writeModel resizes the list to 1 first.
  tinygltf::Model g;

  int addView(const void* bytes, size_t size, int target) {
    // Padding comes before the offset is taken, so every view starts on a multiple of 4, as float
    // and 32-bit index accessors need. After 10 bytes of data, two zeros are added and the next
    // view starts at 12.
    auto& data = g.buffers[0].data;
    while (data.size() % 4) data.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = size;
    view.target = target;
    const auto* p = static_cast<const uint8_t*>(bytes);
    data.insert(data.end(), p, p + size);
    g.bufferViews.push_back(view);
    return int(g.bufferViews.size() - 1);
  }

  // Stores v as one tightly packed accessor and returns its index. The length of v should be a
  // multiple of comps, because the count is a whole division: 12 floats with comps 3 make 4
  // elements.
  int addFloats(const std::vector<float>& v, int comps, int type, bool minMax, int target) {
    tinygltf::Accessor a;
    a.bufferView = addView(v.data(), v.size() * sizeof(float), target);
    a.componentType = kFloat;
    a.count = v.size() / comps;
    a.type = type;
    // glTF requires these bounds for POSITION and for animation input times, so callers ask for
    // them there. They are kept per component through i % comps: points (1, 2, 3) and (4, 0, 5)
    // give minimum (1, 0, 3) and maximum (4, 2, 5). An empty array gets none, as the starting
    // values of 1e30 would otherwise be written.
    if (minMax && a.count > 0) {
      a.minValues.assign(comps, 1e30);
      a.maxValues.assign(comps, -1e30);
      for (size_t i = 0; i < v.size(); ++i) {
        a.minValues[i % comps] = std::min(a.minValues[i % comps], double(v[i]));
        a.maxValues[i % comps] = std::max(a.maxValues[i % comps], double(v[i]));
      }
    }
    g.accessors.push_back(a);
    return int(g.accessors.size() - 1);
  }
};

// Images are kept as their bytes; the engine decodes them itself.
bool keepImageBytes(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                    const unsigned char*, int, void*) {
  // Returning true lets loading go on without any pixels being decoded; parseGltf later copies the
  // embedded bytes through the image's buffer view.
  return true;
}

// Arrays and objects nested deeper than this are refused: the glTF parser recurses on them.
constexpr int kMaxJsonDepth = 64;
// The longest node animation whose last frame (seconds x 30) an int still counts.
constexpr float kMaxSeconds = 71582788.0f;

// The deepest nesting of arrays and objects in JSON text, counted up to `limit` + 1.
int jsonDepth(const char* p, size_t n, int limit) {
  // The text {"a":[1]} gives 2. The scan uses no recursion itself, so it can run on any input
  // before a parser sees it.
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < n; ++i) {
    char c = p[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets inside strings are never counted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // Stopping at limit + 1 is enough for the caller, which only asks whether the limit was
      // passed: depth 64 is accepted and 65 is refused.
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      // Surplus closing brackets can take this below zero; such text is not valid JSON and is
      // refused by the parse in checkContainer.
      --depth;
    }
  }
  return deepest;
}

// Negative, fractional and non-numeric values fail. A missing optional member succeeds and leaves
// out untouched, so the caller must set its default beforehand, as checkContainer does with a
// byteOffset of 0.
bool unsignedMember(const nlohmann::json& o, const char* key, uint64_t& out, bool required) {
  auto it = o.find(key);
  if (it == o.end()) return !required;
  if (!it->is_number_unsigned()) return false;
  out = it->get<uint64_t>();
  return true;
}

// What the glTF parser would take on trust, checked on the JSON chunk first: nesting it
// recurses on, buffers other than the one BIN chunk (a name it would read from disk, or
// further copies of the chunk) and buffer views that reach past their buffer.
bool checkContainer(const uint8_t* data, size_t size, std::string& error) {
  // The 20 bytes are the 12-byte file header plus the length and type of the first chunk. The
  // upper bound matters because parseGltf passes the size on as an unsigned.
  if (size < 20 || size > 0xffffffffu) {
    error = "not a glTF binary of a size we read";
    return false;
  }
  uint32_t jsonLength = 0;
  std::memcpy(&jsonLength, data + 12, 4);
  // The subtraction cannot wrap, because sizes under 20 were refused above. In a file of 120 bytes
  // the JSON may take at most 100.
  if (jsonLength > size - 20) {
    error = "glTF JSON chunk runs past the file";
    return false;
  }
  const char* text = reinterpret_cast<const char*>(data + 20);
  if (jsonDepth(text, jsonLength, kMaxJsonDepth) > kMaxJsonDepth) {
    error = "glTF JSON nested deeper than " + std::to_string(kMaxJsonDepth);
    return false;
  }
  // The last argument turns exceptions off, so bad syntax comes back as a discarded value and is
  // reported through error like the other refusals.
  const nlohmann::json j = nlohmann::json::parse(text, text + jsonLength, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "glTF JSON chunk is not a JSON object";
    return false;
  }
  uint64_t bufferLength = 0;
  bool haveBuffer = false;
  if (auto b = j.find("buffers"); b != j.end()) {
    if (!b->is_array() || b->size() > 1) {
      error = "glTF with more than its one BIN chunk buffer";
      return false;
    }
    if (!b->empty()) {
      const auto& buffer = (*b)[0];
      if (!buffer.is_object() || buffer.contains("uri") ||
          !unsignedMember(buffer, "byteLength", bufferLength, true)) {
        error = "glTF buffer that is not the BIN chunk";
        return false;
      }
      haveBuffer = true;
    }
  }
  if (auto views = j.find("bufferViews"); views != j.end()) {
    if (!views->is_array()) {
      error = "glTF buffer views are not a list";
      return false;
    }
    for (size_t i = 0; i < views->size(); ++i) {
      const auto& v = (*views)[i];
      uint64_t buffer = 0, offset = 0, length = 0;
      // The offset is compared before it is subtracted, so no sum can wrap. With a buffer of 100
      // bytes, offset 90 and length 10 pass, while length 11 is refused. A view in a file that
      // declares no buffer is refused too.
      if (!haveBuffer || !v.is_object() || !unsignedMember(v, "buffer", buffer, true) ||
          buffer != 0 || !unsignedMember(v, "byteOffset", offset, false) ||
          !unsignedMember(v, "byteLength", length, true) || offset > bufferLength ||
          length > bufferLength - offset) {
        error = "glTF buffer view " + std::to_string(i) + " reaches past its buffer";
        return false;
      }
    }
  }
  return true;
}

// What reading an accessor gave: its values, a kind this reader does not take (the
// attribute is then left out), or a reference or range that is not in the file.
enum class Got { Values, OtherKind, Damaged };

// The bytes an accessor covers, checked against its view and its buffer without any sum or
// product that could wrap.
Got accessorBytes(const tinygltf::Model& g, int index, size_t elementSize, const uint8_t*& bytes,
                  size_t& stride, size_t& count) {
  if (index < 0 || size_t(index) >= g.accessors.size()) return Got::Damaged;
  const auto& a = g.accessors[index];
  if (a.sparse.isSparse || a.bufferView == -1) return Got::OtherKind;  // zeros or sparse values
  if (a.bufferView < 0 || size_t(a.bufferView) >= g.bufferViews.size()) return Got::Damaged;
  const auto& view = g.bufferViews[a.bufferView];
  if (view.buffer < 0 || size_t(view.buffer) >= g.buffers.size()) return Got::Damaged;
  const auto& data = g.buffers[view.buffer].data;
  // Testing the offset first keeps the subtraction from wrapping. This compares with the bytes
  // actually loaded, whereas checkContainer compares with the length the JSON declares.
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
    return Got::Damaged;
  // A byteStride of 0 means the elements are packed with no gap. Otherwise the stride may not be
  // smaller than one element, which the next line enforces.
  stride = view.byteStride ? view.byteStride : elementSize;
  if (stride < elementSize || a.byteOffset > view.byteLength) return Got::Damaged;
  const size_t room = view.byteLength - a.byteOffset;
  count = a.count;
  bytes = data.data() + view.byteOffset + a.byteOffset;
  // Returning here keeps count - 1 below from wrapping when the accessor is empty.
  if (count == 0) return Got::Values;
  // The last element needs its own size but not a whole stride. With 60 bytes of room, 12-byte
  // elements and a stride of 16, (60 - 12) / 16 = 3, so 4 elements fit and a count of 5 is
  // damaged.
  if (elementSize > room || count - 1 > (room - elementSize) / stride) return Got::Damaged;
  return Got::Values;
}

Got readFloats(const tinygltf::Model& g, int index, int comps, std::vector<float>& out) {
  out.clear();
  if (index < 0 || size_t(index) >= g.accessors.size()) return Got::Damaged;
  const auto& a = g.accessors[index];
  // The kind is tested before the range, so an accessor with other components, such as colours
  // stored as bytes, is reported as OtherKind without its bytes being examined.
  if (a.componentType != kFloat || tinygltf::GetNumComponentsInType(a.type) != comps)
    return Got::OtherKind;
  size_t stride = 0, count = 0;
  const uint8_t* p = nullptr;
  Got got = accessorBytes(g, index, comps * sizeof(float), p, stride, count);
  if (got != Got::Values) return got;
  out.resize(count * comps);
  // Elements are copied one at a time because the stride may leave gaps between them; the result
  // is always packed.
  for (size_t i = 0; i < count; ++i) std::memcpy(&out[i * comps], p + i * stride, comps * 4);
  return Got::Values;
}

Got readIndices(const tinygltf::Model& g, int index, std::vector<uint32_t>& out) {
  out.clear();
  if (index < 0 || size_t(index) >= g.accessors.size()) return Got::Damaged;
  const auto& a = g.accessors[index];
  // Index types of 1, 2 and 4 bytes are all widened to 32 bits; size 0 marks any other type and
  // makes the result OtherKind.
  size_t size = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                            : 0;
  if (size == 0 || a.type != TINYGLTF_TYPE_SCALAR) return Got::OtherKind;
  size_t stride = 0, count = 0;
  const uint8_t* p = nullptr;
  Got got = accessorBytes(g, index, size, p, stride, count);
  if (got != Got::Values) return got;
  out.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Starting from zero clears the upper bytes that a one- or two-byte copy does not reach. The
    // copy fills the low bytes on a little-endian machine.
    uint32_t v = 0;
    std::memcpy(&v, p + i * stride, size);
    out[i] = v;
  }
  return Got::Values;
}

// Key times the engine can sample: finite, within its frame range and never decreasing.
bool soundTimes(const std::vector<float>& times) {
  for (size_t i = 0; i < times.size(); ++i) {
    // As a float the limit is 71582784, since floats of that size lie 8 apart; times 30 that is
    // 2147483520, which still fits an int. Negative times are held to the same distance from zero.
    if (!std::isfinite(times[i]) || std::fabs(times[i]) > kMaxSeconds) return false;
    // Equal neighbours pass, so 0, 1, 1, 2 is accepted while 0, 2, 1 is not.
    if (i > 0 && times[i] < times[i - 1]) return false;
  }
  return true;
}

}  // namespace

std::vector<uint8_t> writeModel(const Model& model) {
  GltfBuilder b;
  b.g.asset.version = "2.0";
  b.g.asset.generator = "vorlix vx_formats";
  b.g.buffers.resize(1);

  // Each material yields exactly one glTF material in the same order, which is why the part's
  // material index can be written further down without translation.
  for (const auto& m : model.materials) {
    tinygltf::Material mat;
    mat.name = m.name;
    mat.pbrMetallicRoughness.baseColorFactor = {m.color[0], m.color[1], m.color[2], m.color[3]};
    // The glTF default is 1, which would make viewers shade the surface as metal.
    mat.pbrMetallicRoughness.metallicFactor = 0;
    // Blending wins when a material is both blended and masked, because alphaMode holds a single
    // value.
    mat.alphaMode = m.blend ? "BLEND" : m.masked ? "MASK" : "OPAQUE";
    if (!m.png.empty()) {
      tinygltf::Image image;
      image.name = m.name;
      image.mimeType = "image/png";
      // Target 0 is passed because image bytes are neither vertex nor index data; the keyframe
      // arrays below do the same.
      image.bufferView = b.addView(m.png.data(), m.png.size(), 0);
      b.g.images.push_back(image);
      tinygltf::Texture texture;
      texture.source = int(b.g.images.size() - 1);
      b.g.textures.push_back(texture);
      mat.pbrMetallicRoughness.baseColorTexture.index = int(b.g.textures.size() - 1);
    }
    b.g.materials.push_back(mat);
  }

  for (const auto& mesh : model.meshes) {
    tinygltf::Mesh gm;
    for (const auto& part : mesh.parts) {
      tinygltf::Primitive prim;
      prim.mode = TINYGLTF_MODE_TRIANGLES;
      prim.material = part.material;
      prim.attributes["POSITION"] = b.addFloats(part.positions, 3, TINYGLTF_TYPE_VEC3, true,
                                                TINYGLTF_TARGET_ARRAY_BUFFER);
      if (!part.normals.empty())
        prim.attributes["NORMAL"] = b.addFloats(part.normals, 3, TINYGLTF_TYPE_VEC3, false,
                                                TINYGLTF_TARGET_ARRAY_BUFFER);
      if (!part.uvs.empty())
        prim.attributes["TEXCOORD_0"] = b.addFloats(part.uvs, 2, TINYGLTF_TYPE_VEC2, false,
                                                    TINYGLTF_TARGET_ARRAY_BUFFER);
      if (!part.colors.empty())
        prim.attributes["COLOR_0"] = b.addFloats(part.colors, 4, TINYGLTF_TYPE_VEC4, false,
                                                 TINYGLTF_TARGET_ARRAY_BUFFER);
      // Without indices no accessor is written and prim.indices keeps its unset value; parseGltf
      // then rebuilds the sequence 0, 1, 2, ... from the vertex count.
      if (!part.indices.empty()) {
        tinygltf::Accessor a;
        a.bufferView = b.addView(part.indices.data(), part.indices.size() * 4,
                                 TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        a.count = part.indices.size();
        a.type = TINYGLTF_TYPE_SCALAR;
        b.g.accessors.push_back(a);
        prim.indices = int(b.g.accessors.size() - 1);
      }
      gm.primitives.push_back(prim);
    }
    b.g.meshes.push_back(gm);
  }

  tinygltf::Scene scene;
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const auto& n = model.nodes[i];
    tinygltf::Node gn;
    gn.name = n.name;
    gn.mesh = n.mesh;
    gn.translation = {n.translation[0], n.translation[1], n.translation[2]};
    gn.rotation = {n.rotation[0], n.rotation[1], n.rotation[2], n.rotation[3]};
    gn.scale = {n.scale[0], n.scale[1], n.scale[2]};
    b.g.nodes.push_back(gn);
    // A parent counts only when it comes earlier in the list, so its glTF node already exists when
    // the child index is added to it. With i = 2, parent 0 or 1 is linked, while -1, 2 or 5 makes
    // the node a scene root.
    if (n.parent < 0 || size_t(n.parent) >= i) scene.nodes.push_back(int(i));
    else b.g.nodes[n.parent].children.push_back(int(i));
  }
  b.g.scenes.push_back(scene);
  b.g.defaultScene = 0;

  if (!model.channels.empty()) {
    tinygltf::Animation anim;
    anim.name = "animation";
    for (const auto& c : model.channels) {
      tinygltf::AnimationSampler s;
      // Every channel gets a sampler of its own, even when two channels share the same times, so
      // sampler and channel indices run in step.
      s.input = b.addFloats(c.times, 1, TINYGLTF_TYPE_SCALAR, true, 0);
      int comps = c.path == Channel::Rotation ? 4 : 3;
      s.output = b.addFloats(c.values, comps, comps == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3,
                             false, 0);
      s.interpolation = c.step ? "STEP" : "LINEAR";
      anim.samplers.push_back(s);
      tinygltf::AnimationChannel ch;
      ch.sampler = int(anim.samplers.size() - 1);
      ch.target_node = c.node;
      ch.target_path = c.path == Channel::Translation ? "translation"
                       : c.path == Channel::Rotation  ? "rotation"
                                                      : "scale";
      anim.channels.push_back(ch);
    }
    b.g.animations.push_back(anim);
  }

  std::ostringstream out;
  tinygltf::TinyGLTF writer;
  // The two flags turn pretty printing off and binary output on, so the stream receives one .glb
  // container.
  writer.WriteGltfSceneToStream(&b.g, out, false, true);
  std::string bytes = out.str();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

namespace {

// Expects bytes that checkContainer has accepted. On failure it may leave out partly filled, and
// it may throw; parseModel handles both.
bool parseGltf(const uint8_t* data, size_t size, Model& out, std::string& error) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(keepImageBytes, nullptr);
  tinygltf::Model g;
  std::string warn;
  if (!loader.LoadBinaryFromMemory(&g, &error, &warn, data, unsigned(size), "")) {
    if (error.empty()) error = "unreadable glTF binary";
    return false;
  }

  for (const auto& gm : g.materials) {
    ModelMaterial m;
    m.name = gm.name;
    const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
    for (size_t i = 0; i < 4 && i < f.size(); ++i) m.color[i] = float(f[i]);
    m.blend = gm.alphaMode == "BLEND" ? 1 : 0;
    m.masked = gm.alphaMode == "MASK";
    int t = gm.pbrMetallicRoughness.baseColorTexture.index;
    // The texture is followed through texture, image, view and buffer, with each index checked. A
    // broken link leaves png empty instead of refusing the model, as a material can be drawn by
    // its colour alone.
    if (t >= 0 && size_t(t) < g.textures.size()) {
      int s = g.textures[t].source;
      if (s >= 0 && size_t(s) < g.images.size()) {
        int v = g.images[s].bufferView;
        if (v >= 0 && size_t(v) < g.bufferViews.size()) {
          const auto& view = g.bufferViews[v];
          if (view.buffer >= 0 && size_t(view.buffer) < g.buffers.size()) {
            const auto& buf = g.buffers[view.buffer].data;
            if (view.byteOffset <= buf.size() && view.byteLength <= buf.size() - view.byteOffset)
              m.png.assign(buf.begin() + view.byteOffset,
                           buf.begin() + view.byteOffset + view.byteLength);
          }
        }
      }
    }
    out.materials.push_back(std::move(m));
  }

  for (const auto& gm : g.meshes) {
    Mesh mesh;
    for (const auto& prim : gm.primitives) {
      // Points, lines, strips and fans are left out, but the mesh itself is still added, even with
      // no parts, so mesh indices in nodes keep their meaning.
      if (prim.mode != TINYGLTF_MODE_TRIANGLES) continue;
      MeshPart part;
      part.material = prim.material >= 0 && size_t(prim.material) < out.materials.size()
                          ? prim.material : -1;
      auto has = [&](const char* name) { return prim.attributes.count(name) > 0; };
      auto attr = [&](const char* name) { return has(name) ? prim.attributes.at(name) : -1; };
      const std::string where = "mesh \"" + gm.name + "\"";
      // A primitive without POSITION passes index -1, which readFloats reports as Damaged.
      // Positions are the one attribute a part cannot do without, so either failure refuses the
      // model.
      if (Got got = readFloats(g, attr("POSITION"), 3, part.positions); got != Got::Values) {
        error = where + (got == Got::Damaged ? ": POSITION reaches past the file's bytes"
                                            : " has no readable positions");
        return false;
      }
      const size_t count = part.positions.size() / 3;
      // An optional attribute of another kind or count is left out; one whose bytes are
      // not in the file makes the model damaged.
      auto optional = [&](const char* name, int comps, std::vector<float>& values) {
        if (!has(name)) return true;
        Got got = readFloats(g, attr(name), comps, values);
        if (got == Got::Damaged) {
          error = where + ": " + name + " reaches past the file's bytes";
          return false;
        }
        // Values must match the vertex count exactly. With 4 vertices, TEXCOORD_0 needs 8 floats;
        // 6 would leave the part without texture coordinates.
        if (got != Got::Values || values.size() != count * comps) values.clear();
        return true;
      };
      if (!optional("NORMAL", 3, part.normals) || !optional("TEXCOORD_0", 2, part.uvs) ||
          !optional("COLOR_0", 4, part.colors))
        return false;
      // Colours may also come as three components. The first attempt then leaves the list empty,
      // so they are read again as r, g, b and given an alpha of 1.
      if (has("COLOR_0") && part.colors.empty()) {
        std::vector<float> rgb;
        if (!optional("COLOR_0", 3, rgb)) return false;
        for (size_t i = 0; i < rgb.size() / 3; ++i)
          part.colors.insert(part.colors.end(), {rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2], 1});
      }
      if (prim.indices >= 0) {
        if (Got got = readIndices(g, prim.indices, part.indices); got != Got::Values) {
          error = where + (got == Got::Damaged ? ": indices reach past the file's bytes"
                                              : " has unreadable indices");
          return false;
        }
      } else {
        for (uint32_t i = 0; i < count; ++i) part.indices.push_back(i);
      }
      // Drops a trailing incomplete triangle: 8 indices become 6. This runs before the bounds
      // check, so a bad index among the dropped ones does not refuse the model.
      part.indices.resize(part.indices.size() / 3 * 3);
      for (uint32_t i : part.indices)
        if (i >= count) {
          error = where + " has an index past its vertices";
          return false;
        }
      mesh.parts.push_back(std::move(part));
    }
    out.meshes.push_back(std::move(mesh));
  }

  // The node tree, parents first, from the default scene or from every node no one holds.
  std::vector<int> roots;
  // Nodes that the chosen scene does not reach are left out of the result, and their animation
  // channels go with them. An unset or invalid default scene falls back to scene 0.
  if (!g.scenes.empty()) {
    roots = g.scenes[g.defaultScene >= 0 && size_t(g.defaultScene) < g.scenes.size()
                         ? g.defaultScene : 0].nodes;
  } else {
    std::vector<bool> held(g.nodes.size());
    for (const auto& n : g.nodes)
      for (int c : n.children)
        if (c >= 0 && size_t(c) < held.size()) held[c] = true;
    for (size_t i = 0; i < g.nodes.size(); ++i)
      if (!held[i]) roots.push_back(int(i));
  }
  // Depth first, each node before its children, children in order; a node reached twice
  // keeps its first place. A stack of its own, so that no chain of nodes is too deep.
  std::vector<int> ours(g.nodes.size(), -1);
  std::vector<std::pair<int, int>> pending;  // (glTF node, our parent)
  // Pushed in reverse because the stack gives back the last entry first. For a node A with
  // children B and C, C is pushed before B, so the order is A, B, everything under B, then C.
  for (auto r = roots.rbegin(); r != roots.rend(); ++r) pending.emplace_back(*r, -1);
  while (!pending.empty()) {
    const auto [gi, parent] = pending.back();
    pending.pop_back();
    // A node already placed is skipped, which also ends the walk on cycles: a child that points
    // back to its ancestor finds ours set.
    if (gi < 0 || size_t(gi) >= g.nodes.size() || ours[gi] >= 0) continue;
    const auto& gn = g.nodes[gi];
    ModelNode n;
    n.name = gn.name;
    n.parent = parent;
    n.mesh = gn.mesh >= 0 && size_t(gn.mesh) < out.meshes.size() ? gn.mesh : -1;
    // A node has either a matrix or separate translation, rotation and scale. Both glTF and glm
    // store matrices column by column, so the 16 numbers are copied straight across.
    if (gn.matrix.size() == 16) {
      glm::mat4 m;
      for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = float(gn.matrix[i]);
      glm::vec3 s(1), t(0), skew(0);
      // The glm constructor takes w first, so this is the identity rotation; the model stores x,
      // y, z, w, hence the order of the assignments below. Skew and perspective are computed but
      // not kept.
      glm::quat r(1, 0, 0, 0);
      glm::vec4 persp(0, 0, 0, 1);
      glm::decompose(m, s, r, t, skew, persp);
      n.translation[0] = t.x, n.translation[1] = t.y, n.translation[2] = t.z;
      n.rotation[0] = r.x, n.rotation[1] = r.y, n.rotation[2] = r.z, n.rotation[3] = r.w;
      n.scale[0] = s.x, n.scale[1] = s.y, n.scale[2] = s.z;
    } else {
      for (size_t i = 0; i < 3 && i < gn.translation.size(); ++i)
        n.translation[i] = float(gn.translation[i]);
      for (size_t i = 0; i < 4 && i < gn.rotation.size(); ++i) n.rotation[i] = float(gn.rotation[i]);
      for (size_t i = 0; i < 3 && i < gn.scale.size(); ++i) n.scale[i] = float(gn.scale[i]);
    }
    // Recorded before the push, so the current size is the index this node is about to get. The
    // children pushed below carry it as their parent, which keeps parents ahead of children.
    ours[gi] = int(out.nodes.size());
    out.nodes.push_back(std::move(n));
    for (auto c = gn.children.rbegin(); c != gn.children.rend(); ++c)
      pending.emplace_back(*c, ours[gi]);
  }

  if (!g.animations.empty()) {
    const auto& anim = g.animations[0];
    for (const auto& ch : anim.channels) {
      // Skips channels whose node is missing or was not reached from the scene; ours translates
      // the remaining glTF node numbers into indices of out.nodes.
      if (ch.target_node < 0 || size_t(ch.target_node) >= ours.size() || ours[ch.target_node] < 0)
        continue;
      if (ch.sampler < 0 || size_t(ch.sampler) >= anim.samplers.size()) continue;
      const auto& s = anim.samplers[ch.sampler];
      Channel c;
      c.node = ours[ch.target_node];
      int comps = 3;
      if (ch.target_path == "translation") c.path = Channel::Translation;
      else if (ch.target_path == "rotation") c.path = Channel::Rotation, comps = 4;
      else if (ch.target_path == "scale") c.path = Channel::Scale;
      else continue;
      // Any interpolation other than STEP is treated as linear here; cubic splines are dropped by
      // the size test below.
      c.step = s.interpolation == "STEP";
      Got times = readFloats(g, s.input, 1, c.times);
      Got values = readFloats(g, s.output, comps, c.values);
      if (times == Got::Damaged || values == Got::Damaged) {
        error = "animation channel of node \"" + out.nodes[c.node].name +
                "\" reaches past the file's bytes";
        return false;
      }
      // A CUBICSPLINE sampler stores three values per key, so 10 translation keys bring 90 floats
      // where 30 are expected, and the channel is skipped without refusing the model.
      if (times != Got::Values || values != Got::Values || c.times.empty() ||
          c.values.size() != c.times.size() * comps)
        continue;  // a kind of channel the engine does not play
      if (!soundTimes(c.times)) {
        error = "animation channel of node \"" + out.nodes[c.node].name +
                "\" has key times that are not finite and increasing";
        return false;
      }
      out.channels.push_back(std::move(c));
    }
  }
  return true;
}

}  // namespace

bool parseModel(const uint8_t* data, size_t size, Model& out, std::string& error) {
  out = Model{};
  if (size < 12 || std::memcmp(data, "glTF", 4) != 0) {
    error = "not a glTF binary file";
    return false;
  }
  // Must run before the loader, because it refuses the nesting and the buffer references that the
  // loader would otherwise follow.
  if (!checkContainer(data, size, error)) return false;
  // The parser throws on some damage it finds (and on memory it cannot have): a refusal too.
  try {
    if (parseGltf(data, size, out, error)) return true;
  } catch (const std::exception& e) {
    error = std::string("unreadable glTF binary: ") + e.what();
  }
  // Reached by a plain failure and by an exception alike, so the caller gets an empty model and
  // never one that is half filled.
  out = Model{};
  return false;
}

}  // namespace vx::formats
