// The key and joystick definition screens: which held input is stored, how it is shown,
// the row count from "PADS =", and the way out.
#include <gtest/gtest.h>

#include "tests/host_menus/scripted_ports.h"

namespace {

// Runs one definition screen, for keys or for joystick inputs, over a scripted sequence of held
// inputs. Both players start with the same six known bindings, so a test can tell a stored input
// from an untouched row. A typical script taps Enter to start the wait on a row, holds the input
// to be stored, lets go, and taps Escape to leave. Afterwards the tests read the bindings from
// `settings` and the drawn rows from the last frame in `ports`.
struct DefineRun {
  ScriptedPorts ports;
  host::MenuSettings settings;
  DefineRun() {
    setEnglishTexts(ports);
    ports.idle();
    // In row order: left, right, up, down, fire 1, fire 2.
    uint8_t keys[] = {37, 39, 38, 40, 17, 18};
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < 6; ++i) {
        settings.players[p].keys[i] = keys[i];
        // Codes 0 to 3 are the stick directions, and 4 and 5 the first two buttons.
        settings.players[p].joy[i] = uint8_t(i);
      }
  }
  // Players count from 1 here but from 0 in `settings`, so runKeys(2) edits players[1].
  void runKeys(int player = 1) {
    host::MenuSession session{ports, settings};
    host::Menu_Screen_DefineKeys(session, player);
  }
  void runJoy(int player = 1) {
    host::MenuSession session{ports, settings};
    host::Menu_Screen_DefineJoy(session, player);
  }
  // The value column (font 6 at x 410) of the last frame.
  std::vector<std::string> values() const {
    std::vector<std::string> out;
    for (const auto& t : ports.lastMenuFrame())
      if (t.font == 6 && t.x == 410) out.push_back(t.text);
    return out;
  }
};

TEST(DefineKeys, HeldKeysAreStored) {
  struct Case {
    const char* name;
    int row;
    // Held together in one frame. Of several keys the highest code wins, but Enter is passed over:
    // Enter with Q stores Q.
    std::set<int> held;
    int stored;
  } cases[] = {
      {"A and B held stores the higher", 0, {'A', 'B'}, 66},
      {"escape can be defined", 1, {kEsc}, 27},
      {"a code above 127", 2, {186}, 186},
      {"enter cannot be defined", 3, {kEnter, 'Q'}, 'Q'},
      {"a fire row", 4, {'X'}, 'X'},
      {"code 254 is tested", 5, {254}, 254},
  };
  for (const Case& c : cases) {
    DefineRun r;
    for (int i = 0; i < c.row; ++i) r.ports.tap(kDown);
    // The idle frame after the hold makes the closing Escape a new press. The case that stores 27
    // depends on this: its first Escape is taken as the binding, and only the second one leaves.
    r.ports.tap(kEnter).idle(2).hold({c.held}).idle().tap(kEsc).idle();
    r.runKeys();
    EXPECT_EQ(r.settings.players[0].keys[c.row], c.stored) << c.name;
    EXPECT_FALSE(r.ports.quitRequested) << c.name;
  }
}

// While waiting, an arrow is a key like any other and moves nothing; held on, it does not
// act once the wait is over either.
TEST(DefineKeys, WaitingTakesArrowsAsKeys) {
  DefineRun r;
  r.ports.tap(kEnter).idle().hold({{kDown}}, 3).idle().tap(kEsc).idle();
  r.runKeys();
  EXPECT_EQ(r.settings.players[0].keys[0], kDown);
  // Had the arrow also moved the cursor, it would stand at y 130 instead of 100.
  EXPECT_EQ(r.settings.players[0].keys[1], 39);
  EXPECT_EQ(textsInFont(r.ports.lastMenuFrame(), 7), (std::vector<std::string>{"C@320,100"}));
  EXPECT_FALSE(r.ports.quitRequested);
}

TEST(DefineKeys, RowsShowKeyNames) {
  DefineRun r;
  // Code 186 has a name and 200 has none, which gives one row of each kind.
  r.settings.players[1].keys[0] = 186;
  r.settings.players[1].keys[1] = 200;
  r.ports.tap(kEsc);
  r.runKeys(2);
  EXPECT_EQ(r.values(), (std::vector<std::string>{";", "[200]", "UP\t       ", "DOWN", "CONTROL", "ALT"}));
  EXPECT_EQ(r.ports.lastMenuFrame()[0].text, "Define player 2");
}

TEST(DefineKeys, PlaceholderWhileWaiting) {
  DefineRun r;
  r.ports.tap(kEnter).idle(2);  // the script ends while waiting: the window closes
  r.runKeys();
  auto frames = r.ports.framesTitled("Define player 1");
  // Stops here if too few frames were drawn, before back() is used on the list.
  ASSERT_GE(frames.size(), 3u);
  // Font 6 holds label and value in turn, so index 1 is the value of row 0.
  EXPECT_EQ(textsInFont(frames.back(), 6)[1], "<?>@410,100");
  // The run ended while waiting: the old key comes back, not the placeholder.
  EXPECT_EQ(r.settings.players[0].keys[0], 37);
  EXPECT_TRUE(r.ports.quitRequested);
}

TEST(DefineKeys, LeavesOnEscapeOnlyButJoystickScreenAlsoOnFireOne) {
  DefineRun keys;
  keys.ports.hold({{}, {1}}).idle().tap(kEsc).idle();
  keys.runKeys();
  // Leaving on fire 1 would have stopped the count at 1, as it does for the joystick screen below.
  EXPECT_EQ(keys.ports.framesTitled("Define player 1").size(), 3u);  // fire 1 did not leave

  DefineRun joy;
  joy.settings.players[0].device = 1;
  // No Escape follows, so if fire 1 failed to leave, the script would run out and set
  // quitRequested.
  joy.ports.hold({{}, {1}}).idle(5);
  joy.runJoy();
  EXPECT_EQ(joy.ports.framesTitled("Define player 1").size(), 1u);
  EXPECT_FALSE(joy.ports.quitRequested);
}

TEST(DefineKeys, RowCountComesFromPadsAndIsBounded) {
  struct Case {
    // The number is held between 0 and 9: "12" gives 9 rows, while "-3" and an empty text give
    // none.
    const char* pads;
    size_t rows;
  } cases[] = {{"6", 6}, {"4", 4}, {"9", 9}, {"12", 9}, {"-3", 0}, {"", 0}};
  for (const Case& c : cases) {
    DefineRun r;
    r.ports.texts["PADS ="] = c.pads;
    // Tries to define row 1 as K. With no rows there is nothing to select, so the key keeps its
    // 39, and Escape must still leave.
    r.ports.tap(kDown).tap(kEnter).idle().tap('K').tap(kEsc);
    r.runKeys();
    const auto& frame = r.ports.lastMenuFrame();
    // Labels and values share font 6, so a label is a text of that font outside the value column
    // at x 410.
    size_t labels = 0;
    for (const auto& t : frame)
      if (t.font == 6 && t.x != 410) ++labels;
    EXPECT_EQ(labels, c.rows) << c.pads;
    if (c.rows >= 2) EXPECT_EQ(r.settings.players[0].keys[1], 'K') << c.pads;
    else EXPECT_EQ(r.settings.players[0].keys[1], 39) << c.pads;
    EXPECT_FALSE(r.ports.quitRequested) << c.pads;
  }
}

TEST(DefineKeys, LayoutAtScaleEightTenths) {
  DefineRun r;
  r.ports.tap(kDown).tap(kEsc);
  r.runKeys();
  const auto& frame = r.ports.lastMenuFrame();
  // w = 60 ("Fire 1").
  EXPECT_EQ(textsInFont(frame, 4)[0], "Left@342,102");
  EXPECT_EQ(textsInFont(frame, 4)[1], "LEFT@412,102");
  // Index 10 is the label of row 5, after five label and value pairs, and its y is 100 + 5 * 30 =
  // 250.
  EXPECT_EQ(textsInFont(frame, 6)[10], "Fire 2@340,250");
  EXPECT_EQ(textsInFont(frame, 7), (std::vector<std::string>{"C@320,130"}));
  for (const auto& t : frame) EXPECT_EQ(t.scale, 0.8f) << t.text;
  EXPECT_EQ(r.ports.traceSeen.front(), "VORLIX::Menu_Screen_DefineKeys");
  EXPECT_EQ(r.ports.traceDepth, 0);
}

TEST(DefineJoy, HeldInputsAreStored) {
  struct Case {
    const char* name;
    // Directions are tried before buttons, and left and up each win over down.
    std::set<char> stick;
    // Button n is stored as n + 4 and the lowest held one wins: {5, 2} stores 6, shown as "FIRE
    // 3".
    std::set<int> buttons;
    int stored;
    const char* shown;
  } cases[] = {
      {"stick left beats a button", {'l'}, {3}, 0, "LEFT"},
      {"right", {'r'}, {}, 1, "RIGHT"},
      {"left before down", {'d', 'l'}, {}, 0, "LEFT"},
      {"up before down", {'d', 'u'}, {}, 2, "UP"},
      {"lowest button", {}, {5, 2}, 6, "FIRE 3"},
      {"button 31", {}, {31}, 35, "FIRE 32"},
  };
  for (const Case& c : cases) {
    DefineRun r;
    // Device 3 is joystick 2, because device 0 is the keyboard.
    r.settings.players[1].device = 3;
    r.ports.stickDevice = 2;
    r.ports.tap(kEnter).idle();
    Held held;
    held.stick = c.stick;
    held.buttons = c.buttons;
    r.ports.hold(held).idle().tap(kEsc).idle();
    r.runJoy(2);
    EXPECT_EQ(r.settings.players[1].joy[0], c.stored) << c.name;
    EXPECT_EQ(r.values()[0], c.shown) << c.name;
    // The wait covers an idle frame before the held one, so a single poll would not do.
    EXPECT_GE(r.ports.polls, 2) << c.name;
  }
}

TEST(DefineJoy, OnlyTheWaitPollsTheJoysticks) {
  DefineRun r;
  r.settings.players[0].device = 1;
  r.ports.idle(4).tap(kEsc);
  r.runJoy();
  // Enter was not pressed, so no wait began.
  EXPECT_EQ(r.ports.polls, 0);
}

TEST(DefineJoy, DeviceOutsideTheLayerFindsNothing) {
  DefineRun r;
  r.settings.players[0].device = 40;  // joystick 39: no such device
  r.ports.stickDevice = 39;
  Held held;
  // Button 0 would be stored as 4 if this device were read, which the old value 0 tells apart.
  held.buttons = {0};
  r.ports.tap(kEnter).hold(held, 3);
  r.runJoy();
  EXPECT_EQ(r.settings.players[0].joy[0], 0);  // still waiting when the run ended: restored
}

}  // namespace
