// Byte-pair decoding of bank members (see bytepair.h for the block layout).
#include "host/files/bytepair.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace host {

namespace {

// One block's pair table: code c is a literal while left[c] == c, else the pair
// (left[c], right[c]).
struct PairTable {
  std::array<uint8_t, 256> left{};
  std::array<uint8_t, 256> right{};
  // A pair code whose expansion reaches itself never ends; it is refused when used.
  std::array<bool, 256> cyclic{};
};

class Reader {
 public:
  Reader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  bool atEnd() const { return pos_ >= size_; }
  size_t remaining() const { return size_ - pos_; }
  bool next(uint8_t& out) {
    if (pos_ >= size_) return false;
    out = bytes_[pos_++];
    return true;
  }
  const uint8_t* take(size_t n) {
    const uint8_t* at = bytes_ + pos_;
    pos_ += n;
    return at;
  }

 private:
  const uint8_t* bytes_;
  size_t size_;
  size_t pos_ = 0;
};

bool readEntry(Reader& in, PairTable& table, int code) {
  uint8_t l = 0;
  if (!in.next(l)) return false;
  table.left[code] = l;
  if (l != code && !in.next(table.right[code])) return false;
  return true;
}

// Runs start at code 0 with a count byte n: above 127 the next n - 127 codes stay
// literals and one entry follows unless that lands on 256; up to 127, n + 1 entries follow.
bool readTable(Reader& in, PairTable& table) {
  for (int c = 0; c < 256; ++c) table.left[c] = static_cast<uint8_t>(c);
  int c = 0;
  while (c < 256) {
    uint8_t n = 0;
    if (!in.next(n)) return false;
    int entries = n + 1;
    if (n > 127) {
      c += n - 127;
      if (c > 256) return false;
      if (c == 256) break;
      entries = 1;
    }
    if (c + entries > 256) return false;
    for (int i = 0; i < entries; ++i, ++c) {
      if (!readEntry(in, table, c)) return false;
    }
  }
  return true;
}

// Marks every pair code that takes part in a cycle of the table (depth-first, three colours).
void markCycles(PairTable& table) {
  enum : uint8_t { kNew, kOpen, kDone };
  std::array<uint8_t, 256> colour{};
  std::array<bool, 256>& cyclic = table.cyclic;
  cyclic.fill(false);
  // Iterative walk: each frame is a code and how many of its two halves were visited.
  std::array<std::pair<uint8_t, uint8_t>, 257> stack{};
  for (int root = 0; root < 256; ++root) {
    if (colour[root] != kNew) continue;
    size_t depth = 0;
    stack[depth++] = {static_cast<uint8_t>(root), 0};
    colour[root] = kOpen;
    while (depth > 0) {
      auto& [code, visited] = stack[depth - 1];
      const bool literal = table.left[code] == code;
      if (literal || visited == 2) {
        colour[code] = kDone;
        --depth;
        continue;
      }
      const uint8_t child = visited == 0 ? table.left[code] : table.right[code];
      ++visited;
      if (colour[child] == kOpen) {
        // Every code on the walk from the child up to here lies on the cycle.
        for (size_t i = depth; i-- > 0;) {
          cyclic[stack[i].first] = true;
          if (stack[i].first == child) break;
        }
      } else if (colour[child] == kNew) {
        colour[child] = kOpen;
        stack[depth++] = {child, 0};
      } else if (cyclic[child]) {
        cyclic[code] = true;
      }
    }
  }
  // A code that leads into a cycle is as endless as the cycle itself.
  for (bool changed = true; changed;) {
    changed = false;
    for (int c = 0; c < 256; ++c) {
      if (cyclic[c] || table.left[c] == c) continue;
      if (cyclic[table.left[c]] || cyclic[table.right[c]]) {
        cyclic[c] = true;
        changed = true;
      }
    }
  }
}

// What expanding each code takes: the bytes it gives, saturated at kLengthCap, and the
// pending codes the expander must hold for it (a literal none; a pair two, one more than
// its left half needs, and what its right half needs). For the codes that are not cyclic
// (markCycles first), whose pairs form a graph without loops.
constexpr uint64_t kLengthCap = uint64_t{1} << 62;
struct Expansions {
  std::array<uint64_t, 256> length{};
  std::array<uint8_t, 256> stackNeed{};  // saturated at kPairStackSize + 1
};
Expansions expansionsOf(const PairTable& table) {
  Expansions e;
  std::array<bool, 256> known{};
  for (int c = 0; c < 256; ++c) {
    if (table.left[c] == c) e.length[c] = 1, known[c] = true;
    if (table.cyclic[c]) e.length[c] = kLengthCap, known[c] = true;
  }
  // Each pass settles every pair whose halves are known; a graph without loops of 256 codes
  // settles in at most 256 passes.
  constexpr size_t kTooDeep = kPairStackSize + 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (int c = 0; c < 256; ++c) {
      const uint8_t l = table.left[c], r = table.right[c];
      if (known[c] || !known[l] || !known[r]) continue;
      e.length[c] = std::min(kLengthCap, e.length[l] + e.length[r]);
      const size_t need = std::max<size_t>({2, e.stackNeed[l] + size_t{1}, e.stackNeed[r]});
      e.stackNeed[c] = static_cast<uint8_t>(std::min(kTooDeep, need));
      known[c] = changed = true;
    }
  }
  return e;
}

// The bytes 0 to 255 and room to read 8 from any of them: the source of literal codes.
constexpr std::array<uint8_t, 256 + 8> kLiterals = [] {
  std::array<uint8_t, 256 + 8> bytes{};
  for (int c = 0; c < 256; ++c) bytes[c] = static_cast<uint8_t>(c);
  return bytes;
}();

// Appends the expansion of the block's codes to `out`. The whole block is checked before a
// byte of it is written: a cyclic code, one nested deeper than the expander's stack, or
// output past the member's size `limit` refuses it.
bool expandBlock(const PairTable& table, const uint8_t* codes, size_t count,
                 std::vector<uint8_t>& out, size_t limit) {
  const Expansions e = expansionsOf(table);
  // What each code adds to the block's size; a code that is refused adds more than any
  // member holds (a block has at most 65,535 codes, so the sum cannot overflow).
  constexpr uint64_t kRefused = uint64_t{1} << 40;
  std::array<uint64_t, 256> size{};
  for (int c = 0; c < 256; ++c)
    size[c] = table.cyclic[c] || e.stackNeed[c] > kPairStackSize ? kRefused
                                                                  : std::min(e.length[c], kRefused);
  uint64_t total = 0;
  for (size_t i = 0; i < count; ++i) total += size[codes[i]];
  if (total > limit - out.size()) return false;
  // Written in place, with 8 bytes of room past the end for the short copies below.
  constexpr size_t kRoom = 8;
  const size_t base = out.size();
  out.resize(base + static_cast<size_t>(total) + kRoom);
  uint8_t* at = out.data() + base;
  // Where each code's bytes can be copied from: a literal's from kLiterals, a pair's from
  // the block's first expansion of it; nullptr for a pair not expanded yet.
  std::array<const uint8_t*, 256> from{};
  for (int c = 0; c < 256; ++c)
    if (table.left[c] == c) from[c] = &kLiterals[c];
  std::array<uint8_t, kPairStackSize> stack{};
  for (size_t i = 0; i < count; ++i) {
    const uint8_t first = codes[i];
    const size_t n = static_cast<size_t>(size[first]);
    if (from[first] != nullptr) {
      if (n <= 8) {  // one 8-byte copy; what passes n is overwritten or cut off below
        uint64_t eight;
        std::memcpy(&eight, from[first], 8);
        std::memcpy(at, &eight, 8);
      } else {
        std::memcpy(at, from[first], n);
      }
      at += n;
      continue;
    }
    from[first] = at;
    size_t depth = 0;
    stack[depth++] = first;
    while (depth > 0) {
      const uint8_t code = stack[--depth];
      if (table.left[code] == code) {
        *at++ = code;
        continue;
      }
      stack[depth++] = table.right[code];
      stack[depth++] = table.left[code];
    }
  }
  out.resize(base + static_cast<size_t>(total));
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> decodeBytePairs(const uint8_t* packed, size_t packedSize,
                                                    size_t unpackedSize) {
  std::vector<uint8_t> out;
  // Grow with the output, never on the record's word alone.
  out.reserve(unpackedSize < packedSize * 4 ? unpackedSize : packedSize * 4);
  Reader in(packed, packedSize);
  PairTable table;
  while (!in.atEnd()) {
    if (!readTable(in, table)) return std::nullopt;
    uint8_t hi = 0, lo = 0;
    if (!in.next(hi) || !in.next(lo)) return std::nullopt;
    const size_t length = static_cast<size_t>(hi) << 8 | lo;
    if (length > in.remaining()) return std::nullopt;
    markCycles(table);
    if (!expandBlock(table, in.take(length), length, out, unpackedSize)) return std::nullopt;
  }
  if (out.size() != unpackedSize) return std::nullopt;
  return out;
}

}  // namespace host
