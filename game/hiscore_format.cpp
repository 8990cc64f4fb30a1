// The high-score file's byte layout, written and read field by field.
#include "game/hiscore_format.h"

#include <cmath>
#include <cstring>

namespace {

void putWord(uint8_t* p, uint32_t u) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
uint32_t getWord(const uint8_t* p) {
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would reach the sign bit.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
// Copies a 256-byte text field, keeping at most 255 characters and always a terminator;
// false when the field had no terminator of its own.
bool copyText(char* to, const uint8_t* from) {
  size_t n = 0;
  while (n < 255 && from[n] != 0) ++n;
  std::memcpy(to, from, n);
  // n is at most 255, so at least one zero is written, and no stale bytes follow a short text.
  std::memset(to + n, 0, 256 - n);
  return from[n] == 0;
}

}  // namespace

_HiScore clearedHiScore() {
  _HiScore row{};
  std::memcpy(row.Beach, "---", 4);
  std::memcpy(row.Initials, "---", 4);
  return row;
}

std::vector<uint8_t> writeHiScoreFile(const HiScoreRows& rows) {
  std::vector<uint8_t> out(kHiScoreFileSize, 0);
  for (int r = 0; r < kHiScoreRows; ++r) {
    uint8_t* p = out.data() + r * kHiScoreRowSize;
    copyText(reinterpret_cast<char*>(p), reinterpret_cast<const uint8_t*>(rows[r].Beach));
    copyText(reinterpret_cast<char*>(p + 256), reinterpret_cast<const uint8_t*>(rows[r].Initials));
    uint32_t score;
    // The float's bits are copied unchanged, so the score reads back exactly.
    std::memcpy(&score, &rows[r].Score, 4);
    putWord(p + 512, score);
    putWord(p + 516, static_cast<uint32_t>(rows[r].Difficulty));
  }
  return out;
}

HiScoreRows readHiScoreFile(const uint8_t* bytes, size_t size, bool* whole) {
  HiScoreRows rows;
  bool sound = bytes != nullptr && size >= kHiScoreFileSize;
  for (int r = 0; r < kHiScoreRows; ++r) {
    rows[r] = clearedHiScore();
    // Rows are judged one by one: 1,300 bytes fill rows 0 and 1 (1,040), but row 2 needs 1,560 and
    // stays cleared.
    if (bytes == nullptr || size < (r + 1) * kHiScoreRowSize) continue;
    const uint8_t* p = bytes + r * kHiScoreRowSize;
    const uint32_t word = getWord(p + 512);
    float score;
    std::memcpy(&score, &word, 4);
    // The whole row is given up here, texts included, before anything is copied into it.
    if (!std::isfinite(score)) {
      sound = false;
      continue;
    }
    // copyText stands left of the && so that it still runs once sound is false; the other way
    // round, later texts would be skipped.
    sound = copyText(rows[r].Beach, p) && sound;
    sound = copyText(rows[r].Initials, p + 256) && sound;
    rows[r].Score = score;
    const int32_t difficulty = static_cast<int32_t>(getWord(p + 516));
    // The word is read as signed, so 0xFFFFFFFF becomes -1 and fails the lower bound.
    const bool known = difficulty >= 0 && difficulty <= 2;
    rows[r].Difficulty = known ? difficulty : 0;
    sound = known && sound;
  }
  if (whole) *whole = sound;
  return rows;
}
