// The input script parser.
#include <gtest/gtest.h>

#include "platform/plat/script.h"
#include "platform/plat/window.h"

namespace {

using plat::ScriptEvent;
using K = ScriptEvent::Kind;

// Ten lines give eight events, since the comment and the blank line give none. The events stay in
// the order of the lines, even where the times do not rise.
TEST(Script, ParsesEveryKindOfLine) {
  auto r = plat::parseScript(
      "# a comment\n"
      "\n"
      "@0 joy add Game Pad  # trailing comment\r\n"
      "@0 joy fail\n"
      "@12 key 0x25 down\n"
      "@1500ms key 37 up\n"
      "@3 joy 1 axis y -32768\n"
      "@3 joy 0 button 7 up\n"
      "@900 window close\n"
      "@4 clock +5000\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 8u);
  EXPECT_EQ(r.events[0].kind, K::JoyAdd);
  // The inner space belongs to the name, while the trailing comment, the spaces before it and the
  // carriage return are dropped.
  EXPECT_EQ(r.events[0].text, "Game Pad");
  EXPECT_EQ(r.events[1].kind, K::JoyFail);
  EXPECT_EQ(r.events[2].kind, K::Key);
  EXPECT_EQ(r.events[2].code, 0x25);
  EXPECT_TRUE(r.events[2].down);
  EXPECT_EQ(r.events[2].at, 12u);
  // The suffix "ms" makes the time one of the clock instead of a tick.
  EXPECT_EQ(r.events[3].when, ScriptEvent::When::Millis);
  EXPECT_EQ(r.events[3].at, 1500u);
  EXPECT_FALSE(r.events[3].down);
  EXPECT_EQ(r.events[4].kind, K::JoyAxis);
  EXPECT_EQ(r.events[4].index, 1);
  // Axis 1 is the script's "y".
  EXPECT_EQ(r.events[4].axis, 1);
  EXPECT_EQ(r.events[4].value, -32768);
  EXPECT_EQ(r.events[5].kind, K::JoyButton);
  EXPECT_EQ(r.events[5].code, 7);
  EXPECT_EQ(r.events[6].window, static_cast<int>(plat::WindowEvent::Close));
  EXPECT_EQ(r.events[7].kind, K::ClockJump);
  EXPECT_EQ(r.events[7].value, 5000);
  // Blank and comment lines count towards the line number, so it matches what an editor shows.
  EXPECT_EQ(r.events[7].line, 10);
}

// Without a length a tap lasts 2 ticks, so the key goes up at 12. With a length of 5 the second
// tap goes up at 20 + 5 = 25.
TEST(Script, TapIsADownAndALaterUp) {
  auto r = plat::parseScript("@10 tap 0x20\n@20 tap 0x0D 5\n");
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.events.size(), 4u);
  EXPECT_EQ(r.events[0].at, 10u);
  EXPECT_TRUE(r.events[0].down);
  EXPECT_EQ(r.events[1].at, 12u);
  EXPECT_FALSE(r.events[1].down);
  EXPECT_EQ(r.events[3].at, 25u);
}

TEST(Script, RefusesBadLinesNamingThem) {
  const char* bad[] = {
      "key 0x41 down",          // no time
      "@x key 0x41 down",       // time is not a number
      "@-1 key 0x41 down",      // negative time
      "@1 key 0x41 sideways",   // neither down nor up
      "@1 key 0 down",          // code 0 has no key
      "@1 key 255 down",        // nor has 255
      "@1 key 0x1000 down",     // out of range
      "@1 joy 16 axis x 0",     // sixteen devices at most
      "@1 joy 0 axis z 0",      // no such axis
      "@1 joy 0 axis x 40000",  // beyond the axis range
      "@1 joy 0 button 32 down",
      "@1 window explode",
      "@1 clock 5",
      "@1 jump",
      "@1",
  };
  for (const char* line : bad) {
    auto r = plat::parseScript(std::string("@0 key 0x41 down\n") + line + "\n");
    EXPECT_FALSE(r.ok()) << line;
    EXPECT_NE(r.error.find("line 2"), std::string::npos) << r.error;
    EXPECT_TRUE(r.events.empty());
  }
}

}  // namespace
