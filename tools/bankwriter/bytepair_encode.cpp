// Byte-pair encoding of bank members (see bytepair_encode.h).
#include "tools/bankwriter/bytepair_encode.h"

#include <algorithm>
#include <array>

namespace bankwriter {

namespace {

// Replacing a pair costs up to three table bytes; below this count it does not pay.
constexpr uint32_t kMinPairCount = 4;
// The reader expands through 32 pending codes; a code needs one slot per level of left
// nesting and one per pending right half, so nesting stays well inside that.
constexpr int kMaxNesting = 15;

struct Table {
  std::array<uint8_t, 256> left{};
  std::array<uint8_t, 256> right{};
  std::array<int, 256> depth{};  // stack slots the code's expansion needs
  bool literal(int c) const { return left[c] == c; }
};

// Repeatedly replaces the most frequent adjacent pair with a code the block does not use.
void compressBlock(std::vector<uint8_t>& block, Table& table) {
  for (int c = 0; c < 256; ++c) {
    table.left[c] = static_cast<uint8_t>(c);
    table.depth[c] = 1;
  }
  std::array<bool, 256> used{};
  for (uint8_t b : block) used[b] = true;
  std::vector<uint32_t> counts(65536, 0);
  while (block.size() >= 2) {
    int freeCode = -1;
    for (int c = 0; c < 256 && freeCode < 0; ++c) {
      if (!used[c]) freeCode = c;
    }
    if (freeCode < 0) return;
    uint32_t best = 0;
    size_t bestPair = 0;
    for (size_t i = 0; i + 1 < block.size(); ++i) {
      const uint8_t a = block[i], b = block[i + 1];
      // Children deeper than the reader's stack allows are never paired again.
      if (std::max(table.depth[a], table.depth[b]) + 1 > kMaxNesting) continue;
      const size_t pair = size_t{a} << 8 | b;
      const uint32_t n = ++counts[pair];
      if (n > best) {
        best = n;
        bestPair = pair;
      }
    }
    for (size_t i = 0; i + 1 < block.size(); ++i) counts[size_t{block[i]} << 8 | block[i + 1]] = 0;
    if (best < kMinPairCount) return;
    const uint8_t a = static_cast<uint8_t>(bestPair >> 8), b = static_cast<uint8_t>(bestPair);
    size_t out = 0;
    for (size_t i = 0; i < block.size(); ++i) {
      if (i + 1 < block.size() && block[i] == a && block[i + 1] == b) {
        block[out++] = static_cast<uint8_t>(freeCode);
        ++i;
      } else {
        block[out++] = block[i];
      }
    }
    block.resize(out);
    table.left[freeCode] = a;
    table.right[freeCode] = b;
    // Expanding pushes the right half and then the left one: the left half's expansion runs
    // with one extra slot held.
    table.depth[freeCode] = std::max(table.depth[a] + 1, table.depth[b] + 1);
    used[freeCode] = true;
  }
}

void writeEntry(const Table& table, int c, std::vector<uint8_t>& out) {
  out.push_back(table.left[c]);
  if (!table.literal(c)) out.push_back(table.right[c]);
}

// Runs of literals are skipped with one count byte above 127 (up to 128 codes), which is
// followed by one entry unless it lands on 256; runs of entries have a count byte of
// entries - 1 (up to 128 entries).
void writeTable(const Table& table, std::vector<uint8_t>& out) {
  int c = 0;
  while (c < 256) {
    if (table.literal(c)) {
      int run = 0;
      while (c + run < 256 && run < 128 && table.literal(c + run)) ++run;
      out.push_back(static_cast<uint8_t>(127 + run));
      c += run;
      if (c == 256) break;
      writeEntry(table, c, out);
      ++c;
      continue;
    }
    int run = 0;
    while (c + run < 256 && run < 128 && !table.literal(c + run)) ++run;
    out.push_back(static_cast<uint8_t>(run - 1));
    for (int i = 0; i < run; ++i) writeEntry(table, c + i, out);
    c += run;
  }
}

}  // namespace

std::vector<uint8_t> encodeBytePairs(const uint8_t* bytes, size_t size) {
  std::vector<uint8_t> out;
  Table table;
  for (size_t start = 0; start < size; start += kBlockBytes) {
    std::vector<uint8_t> block(bytes + start, bytes + std::min(size, start + kBlockBytes));
    compressBlock(block, table);
    writeTable(table, out);
    out.push_back(static_cast<uint8_t>(block.size() >> 8));
    out.push_back(static_cast<uint8_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

}  // namespace bankwriter
