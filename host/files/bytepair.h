// Byte-pair decoding of bank members: blocks of a pair table, a big-endian block length
// and code bytes, expanded through a stack of 32 pending codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace host {

// Pending codes the expander may hold; a member that nests deeper is refused.
constexpr size_t kPairStackSize = 32;

// Decodes `packed` (every byte of a member's packed data, block after block) into exactly
// `unpackedSize` bytes. Nothing when the data is malformed: a table or block cut short, a
// table that runs past code 255, a block length past the packed bytes, pairs nested deeper
// than the stack, a code whose pairs lead back to itself, or output longer or shorter
// than `unpackedSize`. A code whose expansion would pass `unpackedSize` is refused before
// any of it is written, so a small member that nests deep costs no more than its size.
std::optional<std::vector<uint8_t>> decodeBytePairs(const uint8_t* packed, size_t packedSize,
                                                    size_t unpackedSize);

}  // namespace host
