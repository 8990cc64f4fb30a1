// Splitting a data file into the lines its readers see.
#include "menuhost/data_lines.h"

namespace menuhost {

namespace {
constexpr size_t kReadLimit = 254;  // characters per read
}

std::vector<std::string> readDataLines(std::string_view bytes, LastLine last) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = at;
    bool sawEnd = false;
    while (end < bytes.size() && end - at < kReadLimit) {
      if (bytes[end++] == '\n') {
        sawEnd = true;
        break;
      }
    }
    std::string piece(bytes.substr(at, end - at));
    at = end;
    if (sawEnd) {
      piece.pop_back();
      if (!piece.empty() && piece.back() == '\r') piece.pop_back();
    } else if (at >= bytes.size() && last == LastLine::NeedsEnd) {
      break;
    } else if (at < bytes.size() && last == LastLine::NeedsEnd) {
      // A full read without a line end: its last character is cut as a line end would be.
      piece.pop_back();
    }
    lines.push_back(std::move(piece));
  }
  return lines;
}

}  // namespace menuhost
