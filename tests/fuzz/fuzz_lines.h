// Fuzz input as the host's line reader gives it: a line feed ends a line, carriage returns
// and NUL bytes are dropped, a line keeps at most 254 characters, and a last line without
// a line feed still counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

inline std::vector<std::string> readerLines(const uint8_t* data, size_t size) {
  constexpr size_t kLineChars = 254;
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < size) {
    std::string line;
    for (; at < size; ++at) {
      const char c = static_cast<char>(data[at]);
      if (c == '\n') {
        ++at;
        break;
      }
      if (c != '\r' && c != '\0' && line.size() < kLineChars) line += c;
    }
    lines.push_back(line);
  }
  return lines;
}

inline std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
