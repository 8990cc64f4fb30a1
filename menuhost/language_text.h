// The language text table "text.val": fifteen sections of fixed length, one header line each.
#pragma once

#include <string_view>

namespace menuhost {

// One text of the table: 63 characters and a terminator.
using TextSlot = char[64];

struct LanguageText {
  TextSlot StatLabels[6];       // strength, flexibility, balance, speed, endurance, fear
  TextSlot BoardStatLabels[4];  // speed, handling, flex, durability
  TextSlot RiderNames[11];      // by character index
  TextSlot BoardNames[10];      // by board slot
  TextSlot BeachNames[8];       // by beach index
  TextSlot DifficultyNames[3];  // kook, amateur, pro
  TextSlot ShackTitles[4];      // by shack stage
  TextSlot MainMenuText[6];     // main menu rows
  TextSlot PauseMenuText[6];    // pause entries by entry id
  TextSlot OptionsMenuText[4];  // options rows
  TextSlot ArcadeEndText[5];    // end-of-round rows in arcade
  TextSlot VersusEndText[5];    // end-of-round rows in two-player versus
  TextSlot TrickListText[16];   // rows of the trick list
  TextSlot TrickNames[17];      // by trick id
  TextSlot Messages[25];        // general texts by line number

  // Every slot empty except the ten statistic labels, which have built-in names.
  LanguageText();
};

// The table as the file's bytes give it, on top of the built-in labels. A file that ends
// early leaves the remaining slots as they were. Each line loses its line end (LF, and a
// CR before it); a line longer than a slot keeps its first 63 characters.
LanguageText parseLanguageText(std::string_view bytes);

// Copies `text` into a slot, cut to 63 characters and always terminated.
void copyToSlot(TextSlot& slot, std::string_view text);

}  // namespace menuhost
