// The tests' engine: records what the libraries queue and play.
#include "tests/menuhost/fake_engine.h"

#include <array>
#include <cstring>

#include "enginebind/vxunit.h"

namespace fake {

namespace {

// Stands in for the engine by pointing its function pointers at captureless lambdas, which can
// hold no state, so everything they share lives at namespace scope here. install() must run before
// a library calls the engine; the calls then append to the record's vectors, and tests read them
// back in call order.
Engine theEngine;
// Keyed by material number, as r, g, b, a; a material without an entry counts as opaque white.
std::map<int, std::array<float, 4>> matColour;
int nextSound = 1;
// Owns the characters behind the pointer VX_GetFile returns; the next successful lookup overwrites
// them.
std::string answeredPath;

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

void queue(int font, int x, int y, float sx, float sy, const char* text) {
  auto it = matColour.find(materialOfFont(font));
  std::array<float, 4> c = it == matColour.end() ? std::array<float, 4>{1, 1, 1, 1} : it->second;
  theEngine.texts.push_back({font, x, y, sx, sy, text, c[0], c[1], c[2], c[3]});
}

}  // namespace

std::vector<TextItem> Engine::inFont(int font) const {
  std::vector<TextItem> out;
  for (const TextItem& t : texts)
    if (t.font == font) out.push_back(t);
  return out;
}

// The result points into `texts`, so a later queued text or install() can leave it dangling.
const TextItem* Engine::find(int font, const std::string& text) const {
  for (const TextItem& t : texts)
    if (t.font == font && t.text == text) return &t;
  return nullptr;
}

std::vector<SoundCall> Engine::soundCalls(const std::string& op) const {
  std::vector<SoundCall> out;
  for (const SoundCall& s : sounds)
    if (s.op == op) out.push_back(s);
  return out;
}

Engine& engine() { return theEngine; }

Engine& install() {
  // Assigned in place, so references from engine() stay valid across installs and see the emptied
  // record.
  theEngine = Engine{};
  matColour.clear();
  nextSound = 1;
  VX_GetFontMat = [](int font) { return materialOfFont(font); };
  VX_SetMatProperty = [](int mat, const char* p) { theEngine.matProperties.push_back({mat, p}); };
  VX_SetMatColor = [](int mat, float r, float g, float b) {
    // A colour set without alpha keeps the material's earlier alpha: 0.5 stays 0.5, and a material
    // not yet coloured gets 1.
    float a = matColour.count(mat) ? matColour[mat][3] : 1.0f;
    matColour[mat] = {r, g, b, a};
  };
  VX_SetMatColorA = [](int mat, float r, float g, float b, float a) {
    matColour[mat] = {r, g, b, a};
  };
  VX_SetLightVector = [](float, float, float) {};
  VX_SetAmbientLight = [](float) {};
  VX_GetDriverID = [] { return theEngine.driverId; };
  VX_GetFile = [](const char* name) -> char* {
    // Only the asked name is lowered, so a key holding capitals is never found.
    auto it = theEngine.files.find(lower(name));
    if (it == theEngine.files.end()) return nullptr;
    answeredPath = it->second;
    return answeredPath.data();
  };
  // The font is ignored: "Quit" is 4 * 10 = 40 units wide in every font.
  VX_TextLenFont = [](const char* text, int) { return int(std::strlen(text)) * kCharWidth; };
  VX_AddText = [](int font, int x, int y, float s, const char* text) {
    queue(font, x, y, s, s, text);
  };
  VX_AddText2 = [](int font, int x, int y, float sx, float sy, const char* text) {
    queue(font, x, y, sx, sy, text);
  };
  VX_SetCameraZoom = [](float, float) {};
  VX_Enable = [](int state) { theEngine.enabled.push_back(state); };
  VQ_AllocSound = [] {
    int id = nextSound++;
    theEngine.sounds.push_back({"alloc", id, "", 0});
    return id;
  };
  VQ_LoadSound = [](int id, const char* file, int mode) {
    theEngine.sounds.push_back({"load", id, file, mode});
  };
  VQ_SetSoundVolume = [](int id, int v) { theEngine.sounds.push_back({"volume", id, "", v}); };
  VQ_PlaySound = [](int id, int mode) { theEngine.sounds.push_back({"play", id, "", mode}); };
  VQ_StopSound = [](int id) { theEngine.sounds.push_back({"stop", id, "", 0}); };
  VQ_FreeSound = [](int id) { theEngine.sounds.push_back({"free", id, "", 0}); };
  return theEngine;
}

}  // namespace fake
