// Fuzz entry for the replay slot file reader: the input is a whole "replay.%d" file; what is
// accepted must lie inside the input and the replay buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/game.h"
#include "game/replay_format.h"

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
  return 0;
}
