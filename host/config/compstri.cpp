// The prefix test of the INI keywords.
#include <algorithm>
#include <cstring>

#include "host/config/config.h"
#include "host/files/names.h"

namespace host {

// Each text is compared in a 256-character copy, so at most 255 characters count.
int CompStrI(const char* line, const char* keyword) {
  constexpr size_t kCopyChars = 255;
  const size_t n = std::min({std::strlen(line), std::strlen(keyword), kCopyChars});
  return equalIgnoringCase(std::string(line, n), std::string(keyword, n)) ? 1 : 0;
}

}  // namespace host
