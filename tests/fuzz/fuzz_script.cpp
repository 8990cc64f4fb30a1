// Fuzz entry for the input script of headless runs: the input is a whole script. It parses
// to events or to the first bad line, and every event it gives is one the player can make.
#include <cstdlib>
#include <string>

#include "platform/plat/script.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const plat::ScriptParse parse = plat::parseScript(fuzz::text(data, size));
  if (!parse.ok()) return 0;
  for (const plat::ScriptEvent& e : parse.events) {
    using Kind = plat::ScriptEvent::Kind;
    if (e.kind == Kind::Key && (e.code < 0 || e.code > 255)) std::abort();
    if (e.kind == Kind::JoyAxis && e.axis != 0 && e.axis != 1) std::abort();
    if (e.kind == Kind::ClockJump && e.value < 0) std::abort();
    if (e.line <= 0) std::abort();
  }
  return 0;
}
