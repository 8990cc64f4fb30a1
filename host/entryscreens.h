// The key rule of the timed entry and exit screens.
#pragma once

namespace host {

// Decides, once a frame, whether a key press ends the screen on show. Any code from 0 to
// 254 but Return counts; the key that ended a screen is remembered, and while it stays
// down no key counts, so holding one key skips one screen only.
class ScreenKeys {
 public:
  template <class KeyDown>
  bool pressed(KeyDown down) {
    if (held_ >= 0) {
      if (!down(held_)) held_ = -1;  // released: forgotten, from the next frame on
      return false;
    }
    for (int vk = 0; vk <= 254; ++vk)
      if (vk != 13 && down(vk)) {
        held_ = vk;
        return true;
      }
    return false;
  }

 private:
  int held_ = -1;
};

}  // namespace host
