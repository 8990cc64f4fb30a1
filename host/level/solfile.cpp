// Checking a ".sol" scene list (see solfile.h). An entry starts at a line whose second
// character is '_', has a position line and a rotation line, then property lines up to one
// whose second character is '-'. A line holding "_END" ends the list.
#include "host/level/solfile.h"

#include <cstdio>

namespace host {
namespace {

bool secondCharIs(const std::string& line, char c) { return line.size() >= 2 && line[1] == c; }

std::string format(const char* fmt, double a, double b, double c, double d = 0) {
  char text[256];
  std::snprintf(text, sizeof text, fmt, a, b, c, d);
  return text;
}

}  // namespace

SolReport checkSolFile(const std::vector<std::string>& lines, const std::string& path) {
  SolReport report;
  size_t at = 0;  // index of the current line; its number is at + 1
  auto fail = [&] {
    report.debugLines.push_back("Error in SOL file " + path + " [" +
                                std::to_string(std::min(at + 1, lines.size())) + "]");
    return report;
  };
  // The next line, or nullptr at the end of the file.
  auto advance = [&]() -> const std::string* {
    return ++at < lines.size() ? &lines[at] : nullptr;
  };
  if (lines.empty()) return fail();

  while (true) {
    bool ended = false;
    while (true) {
      if (lines[at].find("_END") != std::string::npos) ended = true;
      if (secondCharIs(lines[at], '_')) break;
      if (!advance()) return fail();
    }
    if (ended) {
      report.complete = true;
      return report;
    }

    const std::string* pos = advance();
    if (!pos) return fail();
    float x, y, z;
    if (std::sscanf(pos->c_str(), "[%f,%f,%f]", &x, &y, &z) == 3)
      report.debugLines.push_back(format("pos = %f %f %f", x, y, z));
    else
      report.debugLines.push_back("SOL line " + std::to_string(at + 1) + ": bad position");

    const std::string* rot = advance();
    if (!rot) return fail();
    float q[4];
    if (std::sscanf(rot->c_str(), "#Quat(%f,%f,%f,%f", &q[0], &q[1], &q[2], &q[3]) == 4)
      report.debugLines.push_back(format("rot = %f %f %f %f", q[0], q[1], q[2], q[3]));
    else
      report.debugLines.push_back("SOL line " + std::to_string(at + 1) + ": bad rotation");

    while (true) {
      const std::string* property = advance();
      if (!property) return fail();
      if (secondCharIs(*property, '-')) break;
      if (property->find('=') != std::string::npos)
        report.debugLines.push_back("extra = " + *property);
    }
  }
}

}  // namespace host
