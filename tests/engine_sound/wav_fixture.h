// Builds small WAV files for the sound tests, field by field, so a test can break one field.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wavfixture {

struct WavLayout {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  uint32_t frames = 2205;  // 100 ms at 22050
  int blockAlign = -1;     // -1: the right value
  bool fmtChunk = true;
  bool dataFirst = false;  // data chunk before the format chunk
  std::string extraChunk = {};  // a chunk id put before the format chunk ("LIST"), with 3 bytes
  int64_t claimedData = -1;  // a data size other than the real one
};

inline void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, uint16_t(v));
  put16(out, uint16_t(v >> 16));
}
inline void putId(std::vector<uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(id[i]));
}

inline std::vector<uint8_t> make(const WavLayout& s) {
  std::vector<uint8_t> fmt, data, body;
  put16(fmt, s.format);
  put16(fmt, s.channels);
  put32(fmt, s.rate);
  uint16_t align = s.blockAlign >= 0 ? uint16_t(s.blockAlign) : uint16_t(s.channels * s.bits / 8);
  put32(fmt, s.rate * align);
  put16(fmt, align);
  put16(fmt, s.bits);
  size_t bytes = size_t(s.frames) * s.channels * s.bits / 8;
  for (size_t i = 0; i < bytes; ++i) data.push_back(uint8_t(i * 37));
  putId(body, "WAVE");
  auto chunk = [&](const char* id, const std::vector<uint8_t>& payload, uint32_t size) {
    putId(body, id);
    put32(body, size);
    body.insert(body.end(), payload.begin(), payload.end());
    if (payload.size() & 1) body.push_back(0);
  };
  if (!s.extraChunk.empty()) chunk(s.extraChunk.c_str(), {1, 2, 3}, 3);
  uint32_t dataSize = s.claimedData >= 0 ? uint32_t(s.claimedData) : uint32_t(data.size());
  if (s.dataFirst) chunk("data", data, dataSize);
  if (s.fmtChunk) chunk("fmt ", fmt, uint32_t(fmt.size()));
  if (!s.dataFirst) chunk("data", data, dataSize);
  std::vector<uint8_t> file;
  putId(file, "RIFF");
  put32(file, uint32_t(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace wavfixture
