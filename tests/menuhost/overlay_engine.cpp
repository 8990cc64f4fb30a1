// The tests' recorder of sprites, switches and backgrounds.
#include "tests/menuhost/overlay_engine.h"

#include "enginebind/vxunit.h"

namespace overlay {

namespace {

// Points the overlay's engine calls at small functions that write into one shared record instead
// of drawing. install() empties the record and the material names before it sets the calls, so a
// test starts clean, runs the overlay and then reads the sprites and calls in order. Material
// numbers are handed out on look-up and turned back into names when a sprite is added.
Record theRecord;
std::vector<std::string> materials;  // material number 500 + index

std::string nameOf(int mat) {
  int i = mat - 500;
  // With two names known, 500 and 501 give their names, while 499 or 502 gives "?" instead of
  // reading outside the list.
  return i >= 0 && i < int(materials.size()) ? materials[size_t(i)] : "?";
}

}  // namespace

std::vector<Sprite> Record::of(const std::string& material) const {
  std::vector<Sprite> out;
  for (const Sprite& s : sprites)
    if (s.material == material) out.push_back(s);
  return out;
}

Record& record() { return theRecord; }

Record& install() {
  theRecord = Record{};
  materials.clear();
  VX_GetMatNum = [](const char* name) {
    for (size_t i = 0; i < materials.size(); ++i)
      if (materials[i] == name) return int(500 + i);
    materials.push_back(name);
    // The size already counts the new name, hence the minus one: the first name gets 500.
    return int(500 + materials.size() - 1);
  };
  VX_AddSprite = [](int mat, int, float x, float y, float, float, float w, float h, float,
                    float) {
    theRecord.sprites.push_back({nameOf(mat), x, y, w, h, false, 0.0f});
    return 0;
  };
  VX_AddSpriteSection = [](int mat, int, float x, float y, float, float, float w, float h, float,
                           float, float (*corners)[4][2]) {
    theRecord.sprites.push_back({nameOf(mat), x, y, w, h, true, (*corners)[0][1]});
    return 0;
  };
  VX_ClipOff = [] { theRecord.calls.push_back("clipoff"); };
  VX_Enable = [](int s) { theRecord.calls.push_back("enable " + std::to_string(s)); };
  VX_Disable = [](int s) { theRecord.calls.push_back("disable " + std::to_string(s)); };
  VX_SetFOV = [](float) {};
  VX_LoadBkg = [](int slot, const char* file) {
    theRecord.calls.push_back("loadbkg " + std::to_string(slot) + " " + file);
  };
  VX_EraseBkg = [](int slot) { theRecord.calls.push_back("erasebkg " + std::to_string(slot)); };
  return theRecord;
}

}  // namespace overlay
