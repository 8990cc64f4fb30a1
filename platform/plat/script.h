// The input script of headless runs: one timed event a line (see README, "Input scripts").
//   @<tick> key <vk> down|up          @<tick> tap <vk> [<ticks>]
//   @<tick> joy add <name>            @<tick> joy fail          (a device that will not open)
//   @<tick> joy <i> axis x|y <value>  @<tick> joy <i> button <b> down|up
//   @<tick> window close|focus-lost|focus-gained|minimize|restore
//   @<tick> clock +<ms>               (the virtual clock jumps forward)
// "@<n>ms" in place of "@<tick>" times an event by virtual milliseconds since start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct ScriptEvent {
  enum class When : uint8_t { Tick, Millis } when = When::Tick;
  uint32_t at = 0;  // the tick (FrameCount) or the virtual millisecond
  enum class Kind : uint8_t {
    Key,         // code = vk, down
    JoyAdd,      // text = name
    JoyFail,
    JoyAxis,     // index, axis (0 x, 1 y), value
    JoyButton,   // index, code = button, down
    Window,      // window = the event
    ClockJump,   // value = milliseconds
  } kind = Kind::Key;
  int code = 0;
  bool down = false;
  int index = 0;
  int axis = 0;
  int value = 0;
  int window = 0;  // a plat::WindowEvent value
  std::string text;
  int line = 0;  // where it stood in the file
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // in file order; a tap gives a down and an up event
  std::string error;                // empty on success; names the line otherwise
  bool ok() const { return error.empty(); }
};

// Parses a script's text. Pure: text in, events or the first bad line out.
ScriptParse parseScript(const std::string& text);

}  // namespace plat
