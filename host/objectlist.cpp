// objects.lst as text: entry lines, comments and the end mark.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <strings.h>

#include "host/objects.h"

namespace host {

namespace {
bool blank(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}
}  // namespace

ObjectList parseObjectList(const std::string& text) {
  ObjectList list;
  size_t at = 0;
  int lineNo = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line;
    for (size_t i = at; i < end; ++i)
      if (text[i] != '\r') line += text[i];
    at = end + 1;
    ++lineNo;
    if (line.size() >= 4 && strncasecmp(line.c_str(), "*END", 4) == 0) break;
    if (!line.empty() && (line[0] == '/' || line[0] == '#' || line[0] == '*')) continue;
    if (blank(line)) continue;
    ProtoLine entry;
    char name[256] = {};
    long long number = 0, kind = 0;
    // The name runs to the next white space, so a blank must stand before the comma. The
    // numbers are read wide and held to the range of an int, so a huge one stays huge (and
    // is refused as a prototype number) instead of overflowing.
    if (std::sscanf(line.c_str(), "%lld , %255s , %lld", &number, name, &kind) == 3) {
      entry.number = static_cast<int>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
      entry.kind = static_cast<int>(std::clamp<long long>(kind, INT32_MIN, INT32_MAX));
      entry.name = name;
      entry.line = lineNo;
      list.entries.push_back(entry);
    } else {
      list.unreadable.push_back(lineNo);
    }
  }
  return list;
}

}  // namespace host
