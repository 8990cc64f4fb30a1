// The high-score file "QUELMA.HST": ten rows of 520 bytes, row 0 first, little-endian.
// Pure functions over bytes: the high-score screens do the file work.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tallyreel/api/tallyreel.h"

constexpr int kHiScoreRows = 10;
constexpr size_t kHiScoreRowSize = 520;
constexpr size_t kHiScoreFileSize = kHiScoreRows * kHiScoreRowSize;  // 5,200

using HiScoreRows = std::array<_HiScore, kHiScoreRows>;

// A cleared row: beach and initials "---", score 0, difficulty 0.
_HiScore clearedHiScore();

// The table as the file holds it, every text zero-terminated within its 256 bytes.
std::vector<uint8_t> writeHiScoreFile(const HiScoreRows& rows);

// The table from the file's bytes; bytes after the ten rows are not looked at. Never
// refuses: a row the bytes do not fill whole, or one whose score is not a finite number, is a
// cleared row; texts are cut to 255 characters and terminated; a difficulty outside 0..2
// reads as 0. `whole`, when given, tells whether the bytes held all ten rows as written,
// with nothing of that kind to mend.
HiScoreRows readHiScoreFile(const uint8_t* bytes, size_t size, bool* whole = nullptr);
