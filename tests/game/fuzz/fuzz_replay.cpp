// Fuzz entry for the replay slot file reader: the input is a whole "replay.%d" file; what is
// accepted must lie inside the input and the replay buffer, and its frames, played into
// riders as the game plays them, must leave every value the game reads back from a rider a
// finite number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/game.h"
#include "game/replay_format.h"
#include "tests/game/fuzz/replay_play.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<ReplayFile> f = readReplayFile(data, size);
  if (!f) return 0;
  const ReplayHeader& h = f->Header;
  if (h.FrameBytes < 0 || h.FrameBytes > kReplayBufferSize ||
      f->Frames.size() != static_cast<size_t>(h.FrameBytes) ||
      kReplayHeaderSize + f->Frames.size() > size ||
      std::memchr(h.Label, 0, sizeof h.Label) == nullptr)
    std::abort();
  // What was read writes back to the same header bytes.
  const std::vector<uint8_t> again = writeReplayFile(h, f->Frames.data());
  if (std::memcmp(again.data() + 50, data + 50, kReplayHeaderSize - 50) != 0) std::abort();
  ReplayPlay play{h.PlayMode, h.WaveDirection, h.Difficulty, {h.Board[0], h.Board[1]},
                  {h.Stats[0], h.Stats[1]}, f->Frames.data(), f->Frames.size()};
  if (!playReplayFrames(play)) std::abort();
  return 0;
}
