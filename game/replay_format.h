// The replay slot file "replay.%d": its header, how it is written and how it is read back.
// Pure functions over bytes: the slot screens and the replay start do the file work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/player_stats.h"

// The 89-byte header, then `FrameBytes` bytes of control records.
struct ReplayHeader {
  char Label[50];          // the run's beach name, zero-terminated
  uint8_t Character[2];    // per player
  uint8_t Board[2];
  uint8_t PlayMode;        // PLAY_ARCADE, PLAY_CONTEST or PLAY_2PVS
  uint8_t Beach;
  uint8_t Stage;
  uint8_t WaveDirection;   // kWaveLeft or kWaveRight
  uint8_t Difficulty;
  PlayerStats Stats[2];
  int32_t FrameBytes;      // n
  // Player 1's starting energy percent in a versus run (40 or 30; player 2 has the other),
  // kept in the label's last byte, which a beach name never reaches; 0 when the file does
  // not say (one saved before the handicap was kept, or another mode).
  uint8_t VersusHandicap;
};

constexpr size_t kReplayHeaderSize = 89;
constexpr int kReplayModeOffset = 54;

// Bytes one tick adds to the recording: one control record per rider on the wave.
constexpr int replayRecordBytes(int playMode) { return playMode == 23 ? 10 : 5; }

// A read replay: its header and its frame bytes (exactly FrameBytes of them).
struct ReplayFile {
  ReplayHeader Header;
  std::vector<uint8_t> Frames;
};

// The header and `frames` (header.FrameBytes of them) as the file holds them.
std::vector<uint8_t> writeReplayFile(const ReplayHeader& header, const uint8_t* frames);

// The header alone, checked field by field: nothing for a short file, a label without its
// terminator, a character, board, beach, stage, difficulty, mode or direction out of range,
// a statistic that is not a number the game's statistics can give, or a frame count that is
// negative, larger than the replay buffer or not a whole number of records.
std::optional<ReplayHeader> readReplayHeader(const uint8_t* bytes, size_t size);

// The whole file: the header as above and exactly FrameBytes frame bytes after it (a file
// that ends early, or whose records hold a heading that is not a finite number, is refused;
// bytes after the frames are ignored).
std::optional<ReplayFile> readReplayFile(const uint8_t* bytes, size_t size);
