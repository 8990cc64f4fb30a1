// Reading a tour roster.
#include "menuhost/roster.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "menuhost/data_lines.h"
#include "menuhost/text_helpers.h"

namespace menuhost {

namespace {

// Turns a roster's text lines into rider records and base points. parseRoster keeps a pointer to
// the record in hand: a name line moves it on, and the lines after it fill that record until the
// next name. A line with none of the three headings is tried as base points and ignored if it does
// not fit. Prefixes passed to this helper must be in upper case, because only the line's start is
// converted.
bool startsWithAnyCase(const std::string& line, std::string_view prefix) {
  return line.size() >= prefix.size() &&
         UpperCopy(std::string_view(line).substr(0, prefix.size())) == prefix;
}

void store(char (&field)[kRosterText], std::string_view text) {
  // Cuts to 127 characters so that the closing zero still fits.
  size_t n = text.size() < kRosterText - 1 ? text.size() : kRosterText - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// "Kook 3 = 1.5 2 3": the stop's base points of one difficulty; all four values required.
bool readBasePoints(const std::string& line, RosterFile& file) {
  static constexpr const char* kFormats[3] = {
      "Kook %d = %f %f %f", "Amateur %d = %f %f %f", "Pro %d = %f %f %f"};
  for (int d = 0; d < 3; ++d) {
    int stop = 0;
    float a, b, c;
    // A line of another difficulty, or one with a value missing, converts fewer than 4 values and
    // the next format is tried.
    if (std::sscanf(line.c_str(), kFormats[d], &stop, &a, &b, &c) != 4) continue;
    if (stop >= 1 && stop <= kTourStops) {
      float* points = file.BasePoints[stop - 1][d];
      points[0] = a;
      points[1] = b;
      points[2] = c;
    }
    return true;
  }
  return false;
}

}  // namespace

RosterFile parseRoster(std::string_view bytes) {
  RosterFile file = {};
  RosterRider* current = nullptr;
  for (std::string line : readDataLines(bytes, LastLine::MayLackEnd)) {
    TrimRight(line);
    if (startsWithAnyCase(line, "NAME ")) {
      current = file.Count < kRosterSize ? &file.Riders[file.Count++] : nullptr;
      if (current) store(current->Name, std::string_view(line).substr(5));
    } else if (startsWithAnyCase(line, "NICKNAME ")) {
      if (current) store(current->Alias, std::string_view(line).substr(9));
    } else if (startsWithAnyCase(line, "COUNTRY ")) {
      if (current) store(current->Country, std::string_view(line).substr(8));
    } else {
      readBasePoints(line, file);
    }
  }
  return file;
}

}  // namespace menuhost
