// The controls screen: counting joysticks, choosing each player's device, the way into the
// definition screens.
#include <gtest/gtest.h>

#include "tests/host_menus/scripted_ports.h"

namespace {

// Plays a prepared script of held inputs against the real controls screen and leaves the outcome
// in `settings` and `ports` for the tests to check. The constructor fills in the English texts and
// queues one idle frame as frame 0, the input held while the screen opens. A test adjusts settings
// and queues its key presses first, because run() plays the script through to the end of the
// screen. A script that runs out closes the window, so most tests end theirs with Escape.
struct ControlsRun {
  ScriptedPorts ports;
  host::MenuSettings settings;
  ControlsRun() {
    setEnglishTexts(ports);
    ports.idle();
  }
  void run() {
    host::MenuSession session{ports, settings};
    host::Menu_Screen_Controls(session);
  }
};

TEST(ControlsScreen, DeviceChoiceByJoystickCount) {
  struct Case {
    const char* name;
    // Only the number of entries matters, not their values: with {0, 3} the device runs from 0
    // (keyboard) to 2.
    std::set<int> joysticks;
    // A start value may be out of range: device 4 with one joystick becomes 1 on a press of right,
    // not 5.
    int start1, start2;
    std::vector<int> keys;  // on player 1's row, unless a down key moves on
    int device1, device2;
  } cases[] = {
      {"no joystick resets both to keyboard", {}, 2, 1, {}, 0, 0},
      {"no joystick: right changes nothing", {}, 0, 0, {kRight, kRight}, 0, 0},
      {"two joysticks: select steps round", {0, 3}, 0, 0, {kEnter}, 1, 0},
      {"two joysticks: select twice", {0, 3}, 0, 0, {kEnter, kEnter}, 2, 0},
      {"two joysticks: select thrice back to keyboard", {0, 3}, 0, 0, {kEnter, kEnter, kEnter}, 0, 0},
      {"right clamps at the count", {1, 2}, 0, 0, {kRight, kRight, kRight}, 2, 0},
      {"left clamps at keyboard", {1}, 1, 0, {kLeft, kLeft}, 0, 0},
      {"player 2 row", {1}, 0, 0, {kDown, kRight}, 0, 1},
      {"a device beyond the count steps back", {5}, 4, 0, {kRight}, 1, 0},
  };
  for (const Case& c : cases) {
    ControlsRun r;
    r.ports.joystickDevices = c.joysticks;
    r.settings.players[0].device = c.start1;
    r.settings.players[1].device = c.start2;
    for (int k : c.keys) r.ports.tap(k);
    r.ports.tap(kEsc);
    r.run();
    EXPECT_EQ(r.settings.players[0].device, c.device1) << c.name;
    EXPECT_EQ(r.settings.players[1].device, c.device2) << c.name;
    // Still false only if Escape closed the screen before the script ran out.
    EXPECT_FALSE(r.ports.quitRequested) << c.name;
  }
}

TEST(ControlsScreen, RowsShowKeyboardOrJoystickNumber) {
  ControlsRun r;
  r.ports.joystickDevices = {0, 1};
  // Device 0 is the keyboard and device n is shown as "Joystick n".
  r.settings.players[1].device = 2;
  r.ports.tap(kEsc);
  r.run();
  const auto& frame = r.ports.lastMenuFrame();
  EXPECT_EQ(frame[0].text, "Controls");
  // w = 150 ("Define player 1").
  EXPECT_EQ(textsInFont(frame, 6),
            (std::vector<std::string>{"Player 1@250,100", "Keyboard@410,100", "Player 2@250,130",
                                      "Joystick 2@410,130", "Define player 1@250,160",
                                      "Define player 2@250,190"}));
  // The cursor stands 20 left of the labels: 400 - 150 - 20 = 230, on row 0 at y 100.
  EXPECT_EQ(textsInFont(frame, 7), (std::vector<std::string>{".@230,100"}));
}

TEST(ControlsScreen, DefineRowOpensKeysForKeyboardAndJoystickOtherwise) {
  struct Case {
    int row;     // 2: define player 1, 3: define player 2
    int device;  // of that player
    const char* title;
    // Tells the two screens apart, since both take their title from the same text: "C" on the key
    // screen, "." on the joystick screen.
    const char* cursor;
  } cases[] = {{2, 0, "DefKeys1", "C"}, {3, 0, "DefKeys2", "C"},
               {2, 1, "DefJoy1", "."},  {3, 2, "DefJoy2", "."}};
  for (const Case& c : cases) {
    ControlsRun r;
    r.ports.texts["DEFINE PLAYER 1 ="] = c.device ? "DefJoy1" : "DefKeys1";
    r.ports.texts["DEFINE PLAYER 2 ="] = c.device ? "DefJoy2" : "DefKeys2";
    r.ports.joystickDevices = {0, 1};
    r.settings.players[c.row - 2].device = c.device;
    for (int i = 0; i < c.row; ++i) r.ports.tap(kDown);
    // Enter opens the definition screen, the first Escape leaves it and the second leaves the
    // controls screen.
    r.ports.tap(kEnter).tap(kEsc).tap(kEsc);
    r.run();
    auto frames = r.ports.framesTitled(c.title);
    ASSERT_FALSE(frames.empty()) << c.title;
    for (const auto& t : frames[0]) EXPECT_EQ(t.scale, 0.8f) << c.title << " " << t.text;
    // Entries read "text@x,y" and the cursor is the last one in font 7, so the first character is
    // its glyph.
    EXPECT_EQ(textsInFont(frames[0], 7).back().substr(0, 1), c.cursor) << c.title;
    // Back on the controls screen after leaving the definition screen, then out.
    EXPECT_EQ(r.ports.lastMenuFrame()[0].text, "Controls") << c.title;
    EXPECT_FALSE(r.ports.quitRequested) << c.title;
  }
}

TEST(ControlsScreen, EntryWaitsForEnterRelease) {
  ControlsRun r;
  // Replaces the idle opening frame, so Enter is already down when the screen opens on player 1's
  // row. Acting on it would step the device from 0 to 1.
  r.ports.frames[0] = {{kEnter}};
  r.ports.joystickDevices = {0};
  r.ports.hold({{kEnter}}, 5).idle().tap(kEsc);
  r.run();
  EXPECT_EQ(r.settings.players[0].device, 0);  // the held Enter did not select
}

TEST(ControlsScreen, JoystickCountIsTracedInItsOwnBlock) {
  ControlsRun r;
  r.ports.tap(kEsc);
  r.run();
  EXPECT_EQ(r.ports.traceSeen,
            (std::vector<std::string>{"VORLIX::Menu_Screen_Controls", "check 4 joysticks"}));
  // Depth 0 means that each trace block opened during the run was closed again.
  EXPECT_EQ(r.ports.traceDepth, 0);
}

}  // namespace
