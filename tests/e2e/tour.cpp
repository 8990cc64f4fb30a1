// The screenshot tour's runs: game folder set-up, the windowed run and picture probes.
#include "tests/e2e/tour.h"

#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tour {
namespace fs = std::filesystem;

int Picture::count(int x0, int y0, int x1, int y1,
                   const std::function<bool(const uint8_t*)>& is) const {
  int n = 0;
  // Both ends are clamped to the picture, so a box reaching over an edge counts just its inside
  // part, and an empty picture gives 0 without calling at().
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) n += is(at(x, y));
  return n;
}

int Picture::colours() const {
  std::set<int> seen;
  // The three channels are packed into one int as the set's key. A 640 by 480 picture has 40 by 30
  // = 1200 probes.
  for (int y = 0; y < height; y += 16)
    for (int x = 0; x < width; x += 16) seen.insert(at(x, y)[0] << 16 | at(x, y)[1] << 8 | at(x, y)[2]);
  return static_cast<int>(seen.size());
}

// The blue limit keeps this class apart from white: (255, 255, 255) fails here, and (255, 255, 0)
// fails there.
bool yellow(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] < 90; }
bool white(const uint8_t* p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }
bool green(const uint8_t* p) { return p[1] > 150 && p[0] < 120 && p[2] < 120; }

namespace {

// The shipped settings with both entry screens off: the main menu comes up at once.
std::string settingsWithoutEntryScreens() {
  std::ifstream in(TOUR_GAME_VAL, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string out, line;
  while (std::getline(bytes, line)) {
    // rfind from position 0 matches only at the start of the line, so a mention further along is
    // left alone.
    if (line.rfind("ENTRY_SCR1", 0) == 0) line = "ENTRY_SCR1 = 0";
    if (line.rfind("ENTRY_SCR2", 0) == 0) line = "ENTRY_SCR2 = 0";
    out += line + "\n";
  }
  return out;
}

bool decode(const std::string& file, Picture& picture) {
  int w = 0, h = 0, n = 0;
  // The final 3 makes the decoder deliver RGB whatever the file holds, which the three-byte stride
  // of Picture::at relies on.
  uint8_t* pixels = stbi_load(file.c_str(), &w, &h, &n, 3);
  if (!pixels) return false;
  picture.width = w;
  picture.height = h;
  picture.rgb.assign(pixels, pixels + static_cast<size_t>(w) * h * 3);
  stbi_image_free(pixels);
  return true;
}

}  // namespace

Outcome run(const e2e::GameFolder& game, const std::string& script, const Shots& shots) {
  Outcome outcome;
  game.write("GAME.VAL", settingsWithoutEntryScreens());
  e2e::RunOptions options;
  options.script = script;
  for (const Shot& shot : shots)
    options.screenshots += (options.screenshots.empty() ? "" : ",") + shot.when + ":" + shot.name;
  options.env = {{"VORLIX_GAME_STATE_LOG", "1"}};
  options.timeoutSeconds = 150;
  const e2e::RunResult r = game.run(options);
  outcome.ran = !r.timedOut && r.exitCode == 0;
  if (!outcome.ran)
    outcome.why = "program ended with " + std::to_string(r.exitCode) +
                  (r.timedOut ? " (timed out): " : ": ") + r.err;
  // A crash log fails the run even when the exit code was 0.
  if (game.exists("crash.log")) {
    outcome.ran = false;
    outcome.why += " crash.log: " + game.read("crash.log");
  }
  if (game.exists("rdebug.txt")) outcome.states = e2e::gameStates(game.readLines("rdebug.txt"));
  fs::create_directories(TOUR_SHOT_DIR);
  for (const Shot& shot : shots) {
    // A picture that was not written is left out of the map, so callers find it by its absence.
    // One that cannot be decoded is still copied to the tour folder.
    if (!game.exists(shot.name)) continue;
    fs::copy_file(game.file(shot.name), fs::path(TOUR_SHOT_DIR) / shot.name,
                  fs::copy_options::overwrite_existing);
    Picture picture;
    if (decode(game.file(shot.name), picture)) outcome.pictures[shot.name] = std::move(picture);
  }
  return outcome;
}

Shot atTick(int tick, const std::string& name, int state) {
  return Shot{"t" + std::to_string(tick), name, state};
}

Shot atMillis(int ms, const std::string& name) { return Shot{std::to_string(ms) + "ms", name, -1}; }

int stateAt(const std::vector<std::pair<int, int>>& states, int tick) {
  int state = -1;
  // The list must be in order of begin ticks, as the last match wins: with {7, 1}, {8, 2}, tick 1
  // gives 7, tick 5 gives 8 and tick 0 gives -1.
  for (const auto& [s, begun] : states)
    if (begun <= tick) state = s;
  return state;
}

std::string tapAt(int tick, int vk) {
  return "@" + std::to_string(tick) + " tap " + std::to_string(vk) + " 3\n";
}

// pressAt(41000, vk, 150) puts the key down at 41000ms and up at 41150ms.
std::string pressAt(int ms, int vk, int holdMs) {
  return "@" + std::to_string(ms) + "ms key " + std::to_string(vk) + " down\n@" +
         std::to_string(ms + holdMs) + "ms key " + std::to_string(vk) + " up\n";
}

}  // namespace tour
