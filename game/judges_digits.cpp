// The judges' display digits, read off the score's text as the display was drawn for it.
#include "game/judges_digits.h"

#include <cstdio>

namespace {
int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }
}  // namespace

JudgesDigits judgesDigits(float score) {
  char s[64];
  std::snprintf(s, sizeof s, "%2.2f", static_cast<double>(score));
  JudgesDigits d{};
  char first;
  if (s[1] == '.') {
    d.Tens = 0, d.Units = digit(s[0]), first = s[2];
  } else {
    d.Tens = digit(s[0]), d.Units = digit(s[1]), first = s[1] == '\0' ? '\0' : s[3];
  }
  const int f = digit(first);
  d.Decimal = f < 2 ? "num_d00" : f < 5 ? "num_d25" : f < 7 ? "num_d50" : "num_d75";
  return d;
}
