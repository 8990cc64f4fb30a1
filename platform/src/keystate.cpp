// The virtual-key state: what is down now, with the generic Shift, Ctrl and Alt codes down
// while either side is.
#include "platform/plat/input.h"
#include "platform/plat/vk.h"
#include "platform/src/backend.h"

namespace plat::detail {
namespace {
bool g_down[256];

void updateGeneric(int generic, int left, int right) {
  g_down[generic] = g_down[left] || g_down[right];
}
}  // namespace

void setKey(int code, bool down) {
  if (code <= 0 || code >= 255) return;
  // A generic modifier code in a script stands for the left key.
  if (code == vk::Shift) code = vk::LShift;
  if (code == vk::Control) code = vk::LControl;
  if (code == vk::Menu) code = vk::LMenu;
  g_down[code] = down;
  updateGeneric(vk::Shift, vk::LShift, vk::RShift);
  updateGeneric(vk::Control, vk::LControl, vk::RControl);
  updateGeneric(vk::Menu, vk::LMenu, vk::RMenu);
}

bool keyDown(int code) { return code > 0 && code < 255 && g_down[code]; }

void clearKeys() {
  for (bool& d : g_down) d = false;
}

}  // namespace plat::detail

namespace plat {

int asyncKeyState(int code) {
  detail::current().refreshKeys();
  return detail::keyDown(code) ? 0x8000 : 0;
}

void onTick(uint32_t frameCount) { detail::current().onTick(frameCount); }

}  // namespace plat
