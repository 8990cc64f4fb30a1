// Keyboard and mouse buttons as virtual-key state, and the script's tick hook.
#pragma once

#include <cstdint>

namespace plat {

// 0x8000 while the key with virtual-key code `vk` (0..255) is down, else 0. Codes 0 and
// 255 are never down. Reads fresh state: pumps keyboard events itself (at most once a ms).
int asyncKeyState(int vk);

// Called by the host at the start of every loop iteration with the frame counter, so
// scripted events due at that tick take effect.
void onTick(uint32_t frameCount);

}  // namespace plat
