// Byte-pair encoding of bank members, in the block layout the game's bank reader decodes:
// per block a pair table in runs, a 2-byte big-endian code count, then the codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bankwriter {

// Input bytes per block; each block's code count must fit 16 bits.
constexpr size_t kBlockBytes = 8192;

// Packs `bytes` block by block; an empty input packs to nothing.
std::vector<uint8_t> encodeBytePairs(const uint8_t* bytes, size_t size);

}  // namespace bankwriter
