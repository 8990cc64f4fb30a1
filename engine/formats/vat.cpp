// Writes and reads vertex animations: "VXVA", version 1, frame count, tracks.
#include "engine/formats/vat.h"

#include <cstring>
#include <limits>

namespace vx::formats {

namespace {

// Stores vertex animations as a flat little-endian byte stream and reads them back. The writer
// puts out a 16-byte header and then, for each track, a length-prefixed node name, a vertex count
// and the positions of all frames. The parser walks the same order through a Reader and checks
// each length against the bytes left before it uses it.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Reads forward through the bytes; every read checks what is left.
struct Reader {
  const uint8_t* p;
  size_t left;
  bool u32(uint32_t& v) {
    if (left < 4) return false;
    // Built byte by byte, so the host's byte order does not matter: 2, 1, 0, 0 gives 258.
    v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    p += 4, left -= 4;
    return true;
  }
  bool bytes(void* dst, size_t n) {
    if (left < n) return false;
    if (n > 0) std::memcpy(dst, p, n);  // an empty track has no storage to copy into
    p += n, left -= n;
    return true;
  }
};

}  // namespace

std::vector<uint8_t> writeVertexAnimation(const VertexAnimation& vat) {
  std::vector<uint8_t> out = {'V', 'X', 'V', 'A'};
  putU32(out, 1);
  putU32(out, vat.frameCount);
  putU32(out, uint32_t(vat.tracks.size()));
  for (const auto& t : vat.tracks) {
    putU32(out, uint32_t(t.node.size()));
    out.insert(out.end(), t.node.begin(), t.node.end());
    putU32(out, t.vertexCount);
    size_t n = size_t(vat.frameCount) * t.vertexCount * 3;
    for (size_t i = 0; i < n; ++i) {
      // Missing positions are written as zeros and surplus ones are dropped, so the data always
      // matches the counts already written.
      float f = i < t.positions.size() ? t.positions[i] : 0.0f;
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      putU32(out, bits);
    }
  }
  return out;
}

bool parseVertexAnimation(const uint8_t* data, size_t size, VertexAnimation& out,
                          std::string& error) {
  out = VertexAnimation{};
  Reader r{data, size};
  char magic[4];
  uint32_t version = 0, tracks = 0;
  if (!r.bytes(magic, 4) || std::memcmp(magic, "VXVA", 4) != 0) {
    error = "not a vertex animation";
    return false;
  }
  if (!r.u32(version) || version != 1) {
    error = "unknown vertex animation version";
    return false;
  }
  if (!r.u32(out.frameCount) || out.frameCount == 0 || !r.u32(tracks)) {
    error = "vertex animation without frames";
    return false;
  }
  if (out.frameCount > uint32_t(std::numeric_limits<int>::max())) {
    error = "vertex animation of more frames than the engine counts";
    return false;
  }
  for (uint32_t i = 0; i < tracks; ++i) {
    VatTrack t;
    uint32_t nameLength = 0;
    if (!r.u32(nameLength) || nameLength > r.left) {
      error = "vertex animation track name cut short";
      return false;
    }
    // The name is read in place, so the Reader has to be moved past it by hand.
    t.node.assign(reinterpret_cast<const char*>(r.p), nameLength);
    r.p += nameLength, r.left -= nameLength;
    if (!r.u32(t.vertexCount)) {
      error = "vertex animation track cut short";
      return false;
    }
    // Checked by division, so huge counts cannot wrap the size.
    const uint64_t perFrame = uint64_t(t.vertexCount) * 3;
    // With 100 bytes left and 2 vertices, perFrame is 6 and 100 / 4 / 6 = 4, so 4 frames fit and 5
    // are refused. A track without vertices skips the division by zero.
    if (perFrame != 0 && out.frameCount > r.left / 4 / perFrame) {
      error = "vertex animation track \"" + t.node + "\" cut short";
      return false;
    }
    const uint64_t floats = out.frameCount * perFrame;
    t.positions.resize(floats);
    // This cannot fail, since the check above proved that the bytes are there.
    r.bytes(t.positions.data(), floats * 4);
    out.tracks.push_back(std::move(t));
  }
  return true;
}

}  // namespace vx::formats
