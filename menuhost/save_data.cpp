// Reading and writing the saved progress: pure conversions between counters and text.
#include "menuhost/save_data.h"

#include <cstdint>

namespace menuhost {

namespace {

// The usual decimal conversion: leading white space skipped, an optional sign, digits up to
// the first non-digit, 0 when there are none. Saturates instead of overflowing.
int decimalValue(std::string_view line) {
  size_t i = 0;
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < line.size() && isSpace(line[i])) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  int64_t value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    value = value * 10 + (line[i] - '0');
    // The cap of one past INT32_MAX keeps the next multiplication by 10 well inside 64 bits,
    // however many digits follow. It also lets a minus sign reach INT32_MIN: "-99999999999" stops
    // at 2147483648 and negates to exactly that limit.
    if (value > INT32_MAX) value = int64_t(INT32_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return int(value);
}

int clampCounter(int value, int freshDefault, int maximum) {
  if (value > maximum) return maximum;
  if (value <= 0) return freshDefault;
  return value;
}

}  // namespace

Unlocks parseSaveData(std::string_view bytes) {
  const Unlocks fresh;
  // Starts from the defaults, so counters whose line is missing keep them. The bytes "0" and "20"
  // on two lines give 1 difficulty, 11 riders, 6 boards and 4 beaches: 0 falls back, 20 is cut,
  // the rest stay.
  Unlocks read;
  int* counters[] = {&read.Difficulties, &read.Riders, &read.Boards, &read.Beaches};
  for (int* counter : counters) {
    if (bytes.empty()) break;
    size_t end = bytes.find('\n');
    *counter = decimalValue(bytes.substr(0, end));
    // A last line without a line feed uses up the rest; without this case npos + 1 would be 0 and
    // the line would be read again.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return Unlocks{clampCounter(read.Difficulties, fresh.Difficulties, 3),
                 clampCounter(read.Riders, fresh.Riders, 11),
                 clampCounter(read.Boards, fresh.Boards, 10),
                 clampCounter(read.Beaches, fresh.Beaches, 8)};
}

bool isWholeSaveData(std::string_view bytes) {
  for (int line = 0; line < 4; ++line) {
    const size_t end = bytes.find('\n');
    // The first three lines must end in a line feed; the fourth may lack it.
    if (end == std::string_view::npos && line < 3) return false;
    std::string_view text = bytes.substr(0, end);
    size_t i = text.find_first_not_of(" \t");
    // A sign alone is not enough: the test below wants a digit right after it.
    if (i != std::string_view::npos && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == std::string_view::npos || i >= text.size() || text[i] < '0' || text[i] > '9')
      return false;
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return true;
}

std::string formatSaveData(const Unlocks& unlocks) {
  std::string text;
  for (int value : {unlocks.Difficulties, unlocks.Riders, unlocks.Boards, unlocks.Beaches})
    text += std::to_string(value) + "\n";
  return text;
}

}  // namespace menuhost
