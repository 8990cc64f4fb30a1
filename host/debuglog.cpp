// The debug log rdebug.txt.
#include "host/debuglog.h"

#include <cstdarg>
#include <cstdio>

namespace host {

void vDOUT(const char* format, ...) {
  char line[kDebugLineChars];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);  // a longer text is cut
  va_end(args);
  FILE* f = std::fopen(kDebugLogFile, "a");
  if (!f) {
    // A folder that cannot be written still gets its lines said somewhere.
    std::fprintf(stderr, "%s\n", line);
    return;
  }
  std::fputs(line, f);
  std::fputc('\n', f);
  std::fclose(f);
}

void startDebugLog() {
  std::remove(kDebugLogFile);
  vDOUT("*%c%c -- Starting Session -- %c%c", 13, 10, 13, 10);
}

}  // namespace host
