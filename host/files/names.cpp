// Name helpers shared by the file services (see names.h).
#include "host/files/names.h"

#include <algorithm>

namespace host {

namespace {
// Folds case by plain arithmetic on ASCII letters, independent of the locale, for the copies and
// the comparison, and checks separately, component by component, whether a name may be used below
// temp.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string upperCopy(const std::string& text) {
  std::string copy = text;
  std::transform(copy.begin(), copy.end(), copy.begin(), upper);
  return copy;
}

std::string lowerCopy(const std::string& text) {
  std::string copy = text;
  std::transform(copy.begin(), copy.end(), copy.begin(), lower);
  return copy;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  // Sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

std::optional<std::string> tempRelativeName(const std::string& name) {
  std::string path = name;
  // Done before the checks so that "a\..\b" is split as "a/../b" and refused.
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.empty() || path.front() == '/') return std::nullopt;
  if (path.find(':') != std::string::npos) return std::nullopt;  // drive letters, streams
  size_t start = 0;
  while (true) {
    const size_t end = path.find('/', start);
    const std::string part = path.substr(start, end == std::string::npos ? end : end - start);
    // An empty part comes from a doubled or trailing slash, as in "a//b" or "a/".
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return path;
}

}  // namespace host
