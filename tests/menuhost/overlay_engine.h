// The engine calls of the ride overlay and the results screens that the tests' engine does
// not record: sprites and their materials by name, enable and disable, the backgrounds.
#pragma once

#include <string>
#include <vector>

namespace overlay {

struct Sprite {
  std::string material;  // the name the material was looked up by
  float x, y, w, h;
  bool section;          // drawn with texture corners
  float cornerTop;       // the corners' top v, for a section
};

struct Record {
  std::vector<Sprite> sprites;
  std::vector<std::string> calls;  // "clipoff", "enable 2", "disable 2", "loadbkg 0 heat.bmp"...
  // The sprites of one material, in order.
  std::vector<Sprite> of(const std::string& material) const;
};

// Points the overlay's engine calls at a fresh record (after fake::install()).
Record& install();
Record& record();

}  // namespace overlay
