// The data set as a list of named files, each with the recipe that makes its bytes from the
// hand-written sources. The recipes run in parallel and share the sources read-only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/speech.h"

namespace assetgen {

using Bytes = std::vector<uint8_t>;

struct Sources {
  ClipList clips;       // data/media/speech.txt
  SongList songs;       // data/media/songs.txt
  Typeface sans, bold;  // fonts-dejavu-core
  std::string workDir;  // scratch folder for the speech synthesiser
};

struct Asset {
  std::string name;  // the file name as the game asks for it
  // Makes the file; throws std::runtime_error when it cannot.
  std::function<Bytes(const Sources&)> make;
};

// Each part of the data set adds its files.
void addSounds(std::vector<Asset>& out, const Sources& sources);
void addPictures(std::vector<Asset>& out);
void addFonts(std::vector<Asset>& out);
void addMaterialFiles(std::vector<Asset>& out);
void addModels(std::vector<Asset>& out);
void addWaves(std::vector<Asset>& out);

// The whole list, in a fixed order; refuses (throws) a name given twice.
std::vector<Asset> catalogue(const Sources& sources);

}  // namespace assetgen
