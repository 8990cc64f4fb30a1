// The core's services for the wave and sound tests (see core_stub.h).
#include "tests/engine_wave/core_stub.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <strings.h>

#include "engine/parts.h"

namespace corestub {
namespace {

// Replaces the engine core for tests: files are served from a table in memory, and file requests
// and error lines are kept for checking. All of it sits in one shared State, so a test calls
// reset() first.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};

struct State {
  std::map<std::string, std::vector<uint8_t>, NoCase> files;
  std::vector<std::string> errors, requests;
  bool headless = true;
};

State& state() {
  // Built on first use, so it is ready whichever file calls first.
  static State s;
  return s;
}

}  // namespace

void putFile(const std::string& name, std::vector<uint8_t> bytes) {
  state().files[name] = std::move(bytes);
}
void putFile(const std::string& name, const std::string& text) {
  putFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}
const std::vector<std::string>& errors() { return state().errors; }
const std::vector<std::string>& requests() { return state().requests; }
void setHeadless(bool headless) { state().headless = headless; }
void reset() {
  // The vectors are emptied in place, so references from errors() and requests() stay valid.
  state().files.clear();
  state().errors.clear();
  state().requests.clear();
  state().headless = true;
}

}  // namespace corestub

namespace vx {

bool loadFile(const char* name, std::vector<uint8_t>& out, bool required) {
  auto& s = corestub::state();
  // Logged before the lookup, so missing files appear too, spelled as the caller wrote them.
  s.requests.push_back(name);
  auto it = s.files.find(name);
  if (it == s.files.end()) {
    if (required) s.errors.push_back(std::string("missing file ") + name);
    return false;
  }
  out = it->second;
  return true;
}

void engineError(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  // Longer messages are cut to 1023 characters.
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  corestub::state().errors.push_back(line);
}

bool headlessMode() { return corestub::state().headless; }

int materialByName(const char*) { return -1; }

}  // namespace vx
