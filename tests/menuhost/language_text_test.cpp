// The language text table: sections fill their slots in order, lines lose their line end,
// long lines are cut to the slot, and without the file the built-in labels stay.
#include <string>

#include "menuhost/language_text.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

using fetest::FrontEnd;
using fetest::languageFile;
using menuhost::LanguageText;
using menuhost::parseLanguageText;

// Checks the table by giving each generated line its own address: line i of section s reads "s.i",
// so a text in the wrong slot names the place it came from. Looking at last slots, such as "3.10"
// of eleven riders, shows a miscounted section there and in those after it.
TEST(LanguageTextParse, EverySectionFillsItsOwnSlots) {
  LanguageText t = parseLanguageText(languageFile());
  EXPECT_STREQ(t.StatLabels[0], "1.0");
  EXPECT_STREQ(t.BoardStatLabels[3], "2.3");
  EXPECT_STREQ(t.RiderNames[10], "3.10");
  EXPECT_STREQ(t.MainMenuText[5], "8.5");
  EXPECT_STREQ(t.PauseMenuText[0], "9.0");
  EXPECT_STREQ(t.TrickListText[15], "13.15");
  EXPECT_STREQ(t.TrickNames[16], "14.16");
  EXPECT_STREQ(t.Messages[24], "15.24");
}

TEST(LanguageTextParse, MissingTextKeepsBuiltInLabelsAndEmptySlots) {
  LanguageText t;
  const char* labels[] = {"Strength", "Flexibility", "Balance", "Speed", "Endurance", "Fear"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(t.StatLabels[i], labels[i]);
  const char* boardLabels[] = {"Speed", "Handling", "Flex", "Durability"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(t.BoardStatLabels[i], boardLabels[i]);
  EXPECT_STREQ(t.MainMenuText[0], "");
  EXPECT_STREQ(t.Messages[23], "");
}

TEST(LanguageTextParse, LongLineIsCutToItsSlotAndLaterLinesStayInPlace) {
  std::string longLine(300, 'x');
  LanguageText t = parseLanguageText(languageFile({{{8, 1}, longLine}}));
  // The slot holds 63 characters and the terminator; the other 237 must be skipped, or they would
  // land in the next slot and push "8.2" out of place.
  EXPECT_EQ(std::string(t.MainMenuText[1]), std::string(63, 'x'));
  EXPECT_STREQ(t.MainMenuText[2], "8.2");
  EXPECT_STREQ(t.Messages[24], "15.24");
}

TEST(LanguageTextParse, LineEndsAreCutWhateverTheirForm) {
  // A file with bare LF line ends keeps every character of its texts.
  std::string file = languageFile();
  std::string lf;
  for (char c : file)
    if (c != '\r') lf += c;
  // Cutting a fixed two characters per line end would turn "8.4" into "8." here.
  LanguageText t = parseLanguageText(lf);
  EXPECT_STREQ(t.MainMenuText[4], "8.4");
  EXPECT_STREQ(t.Messages[24], "15.24");
}

TEST(LanguageTextParse, FileEndingEarlyLeavesTheRestAsItWas) {
  std::string file = languageFile();
  // Drops sections 3 to 15; the header and one rider are then put back, so the file ends inside
  // section 3.
  file.resize(file.find("[section 3]"));
  file += "[section 3]\r\nOnlyRider\r\n";
  LanguageText t = parseLanguageText(file);
  EXPECT_STREQ(t.StatLabels[5], "1.5");
  EXPECT_STREQ(t.RiderNames[0], "OnlyRider");
  EXPECT_STREQ(t.RiderNames[1], "");
  EXPECT_STREQ(t.MainMenuText[0], "");
}

using LanguageTextMenus = FrontEnd;

TEST_F(LanguageTextMenus, FileFillsTheMainMenuRows) {
  // The fixture has already started the front end without a file, so it is started again here
  // before the menu opens.
  startWithText(languageFile({{{8, 0}, "Contest"}, {{8, 5}, "Quit"}}));
  SQ_MENU_Init();
  SQ_MENU_Draw();
  auto drawn = rows();
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0].text, "Contest");
  EXPECT_EQ(drawn[3].text, "8.3");
  EXPECT_EQ(drawn[5].text, "Quit");
}

// install() leaves the file table empty, so a lookup of the language file answers null. Empty
// texts are still queued, which is why six rows are counted.
TEST_F(LanguageTextMenus, WithoutFileTheRowsAreEmptyButTheMenuRuns) {
  SQ_MENU_Init();
  SQ_MENU_Draw();
  auto drawn = rows();
  ASSERT_EQ(drawn.size(), 6u);
  for (const auto& row : drawn) EXPECT_EQ(row.text, "");
  // The cursor glyph still shows (driver 0).
  EXPECT_NE(fake::engine().find(fetest::kSymbols, "."), nullptr);
  EXPECT_STREQ(menuhost::state().Text.StatLabels[1], "Flexibility");
}

}  // namespace
