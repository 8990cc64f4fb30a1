// Reading the language text table: a pure parser over the file's bytes.
#include "menuhost/language_text.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace menuhost {

namespace {

// One section of the file: where its slots are and how many lines it has.
struct Section {
  TextSlot* slots;
  int lines;
};

// Hands out the lines of a text one at a time, without their line ends.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  bool next(std::string_view& line) {
    if (rest_.empty()) return false;
    size_t end = rest_.find('\n');
    if (end == std::string_view::npos) {
      line = rest_;
      rest_ = {};
    } else {
      line = rest_.substr(0, end);
      rest_.remove_prefix(end + 1);
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
};

}  // namespace

void copyToSlot(TextSlot& slot, std::string_view text) {
  size_t n = std::min(text.size(), sizeof(TextSlot) - 1);
  std::memcpy(slot, text.data(), n);
  slot[n] = '\0';
}

LanguageText::LanguageText() {
  std::memset(this, 0, sizeof(*this));
  static constexpr std::string_view kStatLabels[] = {"Strength", "Flexibility", "Balance",
                                                     "Speed",    "Endurance",   "Fear"};
  static constexpr std::string_view kBoardStatLabels[] = {"Speed", "Handling", "Flex",
                                                          "Durability"};
  for (size_t i = 0; i < std::size(kStatLabels); ++i) copyToSlot(StatLabels[i], kStatLabels[i]);
  for (size_t i = 0; i < std::size(kBoardStatLabels); ++i)
    copyToSlot(BoardStatLabels[i], kBoardStatLabels[i]);
}

LanguageText parseLanguageText(std::string_view bytes) {
  LanguageText text;
  const Section sections[] = {
      {text.StatLabels, 6},      {text.BoardStatLabels, 4}, {text.RiderNames, 11},
      {text.BoardNames, 10},     {text.BeachNames, 8},      {text.DifficultyNames, 3},
      {text.ShackTitles, 4},     {text.MainMenuText, 6},    {text.PauseMenuText, 6},
      {text.OptionsMenuText, 4}, {text.ArcadeEndText, 5},   {text.VersusEndText, 5},
      {text.TrickListText, 16},  {text.TrickNames, 17},     {text.Messages, 25},
  };
  LineReader reader(bytes);
  std::string_view line;
  for (const Section& section : sections) {
    if (!reader.next(line)) break;  // the section's header
    for (int i = 0; i < section.lines; ++i) {
      if (!reader.next(line)) return text;
      copyToSlot(section.slots[i], line);
    }
  }
  return text;
}

}  // namespace menuhost
