// The whole data set in one list.
#include <set>
#include <stdexcept>

#include "tools/assetgen/assets.h"

namespace assetgen {

std::vector<Asset> catalogue(const Sources& sources) {
  std::vector<Asset> all;
  addSounds(all, sources);
  addPictures(all);
  addFonts(all);
  addMaterialFiles(all);
  addModels(all);
  addWaves(all);
  // Names are compared as the game's file lookup compares them: without regard to case.
  std::set<std::string> seen;
  for (const Asset& a : all) {
    std::string key;
    for (char c : a.name) key += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (!seen.insert(key).second) throw std::runtime_error("two recipes make " + a.name);
  }
  return all;
}

}  // namespace assetgen
