// Reads and writes material property files.
#include "engine/formats/mad.h"

#include <sstream>

namespace vx::formats {

// Turns material property text into a list of material and command pairs and back, keeping their
// order; the writer ends with the "*" line at which the reader stops.
std::vector<MaterialCommand> parseMaterialProperties(const uint8_t* data, size_t size) {
  std::vector<MaterialCommand> out;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    line.erase(0, start);
    if (line == "*") break;
    if (line[0] == '#') continue;
    size_t blank = line.find(' ');
    size_t semi = line.find(';');
    if (blank == std::string::npos || semi == std::string::npos || semi < blank) continue;
    // The first blank ends the material and the first semicolon ends the command, so "wood shine
    // 2; x" gives "wood" and "shine 2".
    out.push_back({line.substr(0, blank), line.substr(blank + 1, semi - blank - 1)});
  }
  return out;
}

std::string writeMaterialProperties(const std::vector<MaterialCommand>& commands) {
  std::string out;
  for (const auto& c : commands) out += c.material + " " + c.command + ";\n";
  out += "*\n";
  return out;
}

}  // namespace vx::formats
