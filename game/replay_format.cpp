// The replay slot file's byte layout, written and checked field by field, little-endian.
#include "game/replay_format.h"

#include <cmath>
#include <cstring>

#include "game/game.h"
#include "game/game_types.h"

namespace {

constexpr int kCharacters = 11;  // character indexes 0..10
constexpr int kBoards = 10;      // board numbers 1..10
constexpr int kBeaches = 8;
constexpr int kStages = 8;       // a tour or arcade run has at most one stage per beach
constexpr int kHandicapByte = 49;  // the label's last byte: the versus handicap

bool validHandicap(int percent) { return percent == 30 || percent == 40; }

void putFloat(std::vector<uint8_t>& out, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
uint32_t getWord(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
float getFloat(const uint8_t* p) {
  const uint32_t u = getWord(p);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

void putStats(std::vector<uint8_t>& out, const PlayerStats& s) {
  for (int8_t b : {s.Flexibility, s.Durability, s.Handling, s.Fear, s.Strength})
    out.push_back(static_cast<uint8_t>(b));
  putFloat(out, s.SpeedFactor);
  putFloat(out, s.Endurance);
}
PlayerStats getStats(const uint8_t* p) {
  PlayerStats s{};
  s.Flexibility = static_cast<int8_t>(p[0]);
  s.Durability = static_cast<int8_t>(p[1]);
  s.Handling = static_cast<int8_t>(p[2]);
  s.Fear = static_cast<int8_t>(p[3]);
  s.Strength = static_cast<int8_t>(p[4]);
  s.SpeedFactor = getFloat(p + 5);
  s.Endurance = getFloat(p + 9);
  return s;
}

// The speed factor is the board's and the rider's speed statistics, each a small whole number,
// times 0.05, and the endurance one statistic: a value beyond what two such numbers can give
// is no recording of the game's, and ridden it would carry the rider's speed past any number.
constexpr float kMaxSpeedFactor = 12.8f, kMaxEndurance = 128.0f;

bool riderInRange(const ReplayHeader& h, int p) {
  const PlayerStats& s = h.Stats[p];
  return h.Character[p] < kCharacters && h.Board[p] >= 1 && h.Board[p] <= kBoards &&
         std::isfinite(s.SpeedFactor) && std::isfinite(s.Endurance) &&
         std::fabs(s.SpeedFactor) <= kMaxSpeedFactor && std::fabs(s.Endurance) <= kMaxEndurance;
}

}  // namespace

std::vector<uint8_t> writeReplayFile(const ReplayHeader& h, const uint8_t* frames) {
  std::vector<uint8_t> out(50, 0);
  copyBounded(reinterpret_cast<char*>(out.data()), kHandicapByte, h.Label);
  out[kHandicapByte] = validHandicap(h.VersusHandicap) ? h.VersusHandicap : 0;
  for (uint8_t b : {h.Character[0], h.Board[0], h.Character[1], h.Board[1], h.PlayMode, h.Beach,
                    h.Stage, h.WaveDirection, h.Difficulty})
    out.push_back(b);
  putStats(out, h.Stats[0]);
  putStats(out, h.Stats[1]);
  const int32_t n = h.FrameBytes > 0 ? h.FrameBytes : 0;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i)));
  if (n > 0) out.insert(out.end(), frames, frames + n);
  return out;
}

std::optional<ReplayHeader> readReplayHeader(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr || size < kReplayHeaderSize) return std::nullopt;
  ReplayHeader h{};
  if (std::memchr(bytes, 0, 50) == nullptr) return std::nullopt;
  std::memcpy(h.Label, bytes, 50);
  if (std::memchr(bytes, 0, kHandicapByte) && validHandicap(bytes[kHandicapByte]))
    h.VersusHandicap = bytes[kHandicapByte];
  h.Label[kHandicapByte] = 0;
  h.Character[0] = bytes[50];
  h.Board[0] = bytes[51];
  h.Character[1] = bytes[52];
  h.Board[1] = bytes[53];
  h.PlayMode = bytes[54];
  h.Beach = bytes[55];
  h.Stage = bytes[56];
  h.WaveDirection = bytes[57];
  h.Difficulty = bytes[58];
  h.Stats[0] = getStats(bytes + 59);
  h.Stats[1] = getStats(bytes + 72);
  h.FrameBytes = static_cast<int32_t>(getWord(bytes + 85));

  const bool modeOk =
      h.PlayMode == PLAY_ARCADE || h.PlayMode == PLAY_CONTEST || h.PlayMode == PLAY_2PVS;
  if (!modeOk || h.Beach >= kBeaches || h.Stage < 1 || h.Stage > kStages ||
      (h.WaveDirection != kWaveLeft && h.WaveDirection != kWaveRight) ||
      h.Difficulty > DIFF_PRO || !riderInRange(h, 0) ||
      (h.PlayMode == PLAY_2PVS && !riderInRange(h, 1)))
    return std::nullopt;
  if (h.FrameBytes < 0 || h.FrameBytes > kReplayBufferSize ||
      h.FrameBytes % replayRecordBytes(h.PlayMode) != 0)
    return std::nullopt;
  return h;
}

std::optional<ReplayFile> readReplayFile(const uint8_t* bytes, size_t size) {
  std::optional<ReplayHeader> h = readReplayHeader(bytes, size);
  if (!h || size - kReplayHeaderSize < static_cast<size_t>(h->FrameBytes)) return std::nullopt;
  // Every heading the player would force onto a rider must be a number: one that is not
  // would carry through the rider's physics into everything the game reads back.
  const int riders = h->PlayMode == PLAY_2PVS ? 2 : 1;
  const int record = replayRecordBytes(h->PlayMode);
  for (int at = 0; at < h->FrameBytes; at += record)
    for (int p = 0; p < riders; ++p)
      if (!std::isfinite(getFloat(bytes + kReplayHeaderSize + at + riders + 4 * p)))
        return std::nullopt;
  ReplayFile f{*h, {}};
  f.Frames.assign(bytes + kReplayHeaderSize, bytes + kReplayHeaderSize + h->FrameBytes);
  return f;
}
