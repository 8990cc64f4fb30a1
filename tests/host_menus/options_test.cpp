// The options menu driven by scripted keys: detail, volumes, layout, leaving and quitting.
#include <gtest/gtest.h>

#include "tests/host_menus/scripted_ports.h"

namespace {

// Drives the options menu from opening to leaving with a script of held inputs, one entry per
// frame. A test sets the starting values, queues its presses and calls run(), which returns when
// the menu is left. It then checks the changed settings and what `ports` recorded: drawn frames, a
// log of calls, and counts of pumps, waits and configuration writes. Nothing can be queued once
// run() has started, so each script must bring its own way out, or it runs out and the window
// closes.
struct OptionsRun {
  ScriptedPorts ports;
  host::MenuSettings settings;
  // The first scripted frame is what is held when the menu opens.
  OptionsRun() {
    setEnglishTexts(ports);
    ports.idle();
  }
  void run() {
    host::MenuSession session{ports, settings};
    host::Menu_Screen(session);
  }
};

// The arrows stop at 0 and 2, while select goes from 2 back to 0.
TEST(OptionsMenu, DetailLevelClampsAndSelectCycles) {
  struct Case {
    const char* name;
    int start;
    std::vector<int> keys;
    int detail;
  } cases[] = {
      {"right twice from low", 0, {kRight, kRight}, 2},
      {"right at high stays high", 2, {kRight}, 2},
      {"left at low stays low", 0, {kLeft, kLeft}, 0},
      {"select cycles from low", 0, {kEnter}, 1},
      {"select on high goes to low", 2, {kEnter}, 0},
      {"select three times comes round", 1, {kEnter, kEnter, kEnter}, 1},
      {"other rows leave detail alone", 1, {kDown, kRight, kUp, kUp, kLeft}, 1},
  };
  for (const Case& c : cases) {
    OptionsRun r;
    r.settings.detail = c.start;
    // The case for other rows also crosses the wrap: down to sound FX, right there, up to detail,
    // up again to the quit row, where left changes nothing.
    for (int k : c.keys) r.ports.tap(k);
    r.ports.tap(kEsc);
    r.run();
    EXPECT_EQ(r.settings.detail, c.detail) << c.name;
    EXPECT_FALSE(r.ports.quitRequested) << c.name;
  }
}

// A press at the limit still reaches the engine: from 9, two presses of right both log volume 100,
// though the setting stops at 10.
TEST(OptionsMenu, VolumesClampAndSetEngineVolumeTimesTen) {
  struct Case {
    const char* name;
    int row;  // 1 sound FX, 2 music
    int start;
    std::vector<int> keys;
    int volume;
    // The expected calls in order. A sound FX step plays sound 0 and then sets its volume, while a
    // music step only sets the volume of number 7.
    std::vector<std::string> sound;
  } cases[] = {
      {"sfx up to 10", 1, 9, {kRight, kRight}, 10,
       {"play 0 0", "volume 0 100", "play 0 0", "volume 0 100"}},
      {"sfx down to 0", 1, 1, {kLeft, kLeft}, 0,
       {"play 0 0", "volume 0 0", "play 0 0", "volume 0 0"}},
      {"sfx both ways", 1, 5, {kRight, kLeft, kLeft}, 4,
       {"play 0 0", "volume 0 60", "play 0 0", "volume 0 50", "play 0 0", "volume 0 40"}},
      {"music up to 10", 2, 10, {kRight}, 10, {"volume 7 100"}},
      {"music down", 2, 3, {kLeft, kLeft}, 1, {"volume 7 20", "volume 7 10"}},
      {"select on a volume row does nothing", 1, 4, {kEnter}, 4, {}},
  };
  for (const Case& c : cases) {
    OptionsRun r;
    (c.row == 1 ? r.settings.sfxVolume : r.settings.musicVolume) = c.start;
    for (int i = 0; i < c.row; ++i) r.ports.tap(kDown);
    for (int k : c.keys) r.ports.tap(k);
    r.ports.tap(kEsc);
    r.run();
    EXPECT_EQ(c.row == 1 ? r.settings.sfxVolume : r.settings.musicVolume, c.volume) << c.name;
    std::vector<std::string> sound;
    // rfind with position 0 is a prefix test. The log also holds background, font and value file
    // entries, which are dropped here.
    for (const auto& l : r.ports.log)
      if (l.rfind("play", 0) == 0 || l.rfind("volume", 0) == 0) sound.push_back(l);
    EXPECT_EQ(sound, c.sound) << c.name;
  }
}

TEST(OptionsMenu, LayoutOfRowsValuesCursorAndVolumeBars) {
  OptionsRun r;
  r.ports.texts["MEDIUM ="] = "Medium quality";  // a value text is the widest label
  // Detail 1 (medium), sound FX volume 3, music volume 0, so one bar and one empty volume are
  // drawn.
  r.settings = {1, 3, 0, {}};
  r.ports.tap(kDown).tap(kEsc);
  r.run();
  // w = 10 * 14 ("Medium quality"): labels end at 400, values start at 410.
  const int w = 140;
  auto frames = r.ports.framesTitled("Settings");
  // front() is the frame before the down key and back() the one after it, so at least two are
  // needed.
  ASSERT_GE(frames.size(), 2u);
  const auto& first = frames.front();
  EXPECT_EQ(first[0].font, 5);
  EXPECT_EQ(first[0].x, 10);
  EXPECT_EQ(first[0].y, 10);
  EXPECT_EQ(first[0].scale, 1.0f);
  // Labels start at 400 - 140 = 260, and the copy in font 4 lies 2 to the right and 2 below.
  const std::string lx = std::to_string(400 - w), sx = std::to_string(402 - w);
  EXPECT_EQ(textsInFont(first, 6),
            (std::vector<std::string>{"Detail@" + lx + ",100", "Medium quality@410,100",
                                      "Sound FX@" + lx + ",130", "Music@" + lx + ",160",
                                      "Controls@" + lx + ",190", "Resume@" + lx + ",220",
                                      "Quit@" + lx + ",250"}));
  EXPECT_EQ(textsInFont(first, 4),
            (std::vector<std::string>{"Detail@" + sx + ",102", "Medium quality@412,102",
                                      "Sound FX@" + sx + ",132", "Music@" + sx + ",162",
                                      "Controls@" + sx + ",192", "Resume@" + sx + ",222",
                                      "Quit@" + sx + ",252"}));
  // Volume 3: three glyphs from code 33 on, 14 apart; volume 0: "+"; then the cursor.
  const std::string cx = std::to_string(380 - w);
  EXPECT_EQ(textsInFont(first, 7),
            (std::vector<std::string>{"!@410,130", "\"@424,130", "#@438,130", "+@410,160",
                                      "." "@" + cx + ",100"}));
  // One press of down moves the cursor by one row of 30, while its x stays the same.
  EXPECT_EQ(textsInFont(frames.back(), 7).back(), "." "@" + cx + ",130");
  for (const auto& t : first) EXPECT_EQ(t.scale, 1.0f) << t.text;
  // One entry only: the background is loaded once, not for each frame.
  EXPECT_EQ(r.ports.logged("bkg"), (std::vector<std::string>{"bkg bkg1.bmp"}));
  EXPECT_EQ(r.ports.logged("white"),
            (std::vector<std::string>{"white 6", "white 7", "white 4", "white 5"}));
}

TEST(OptionsMenu, CursorWrapsBothWays) {
  OptionsRun r;
  // There are six rows, so up from row 0 lands on row 5.
  r.ports.tap(kUp);  // to the quit row
  r.ports.tap(kEnter);
  r.run();
  EXPECT_TRUE(r.ports.quitRequested);

  OptionsRun down;
  // Six steps on six rows end on row 0 again, where select raises detail from 0 to 1.
  for (int i = 0; i < 6; ++i) down.ports.tap(kDown);  // round to detail
  down.ports.tap(kEnter).tap(kEsc);
  down.run();
  EXPECT_EQ(down.settings.detail, 1);
}

TEST(OptionsMenu, WaysOutAndTheConfigurationWrite) {
  struct Case {
    const char* name;
    // One entry per frame. The empty entries between presses are releases, without which the
    // repeated down key would count as one long press.
    std::vector<Held> script;
    bool quit;
  } cases[] = {
      {"escape", {{{kEsc}}}, false},
      {"player 1 fire 1", {{{}, {1}}}, false},
      {"resume row", {{{kDown}}, {}, {{kDown}}, {}, {{kDown}}, {}, {{kDown}}, {}, {{kEnter}}}, false},
      {"quit row", {{{kUp}}, {}, {{}, {0}}}, true},
      {"window closed", {{}, {{}, {}, {}, {}, {}, true}}, true},
      {"alt+f4", {{{0x12, 0x73}}}, true},
  };
  for (const Case& c : cases) {
    OptionsRun r;
    for (const Held& h : c.script) r.ports.hold(h);
    // Spare frames, so that a menu that left by itself can be told from one that used up the
    // script.
    r.ports.idle(3);
    r.run();
    EXPECT_EQ(r.ports.quitRequested, c.quit) << c.name;
    // The configuration is written exactly once whichever way the menu is left, quitting included.
    EXPECT_EQ(r.ports.configSaves, 1) << c.name;
    EXPECT_EQ(r.ports.traceDepth, 0) << c.name;
    // It left on its own, long before the script ran out.
    EXPECT_LT(r.ports.frame, int(r.ports.frames.size())) << c.name;
  }
}

TEST(OptionsMenu, EntryWaitsForEscapeReleaseAndKeepsPumping) {
  OptionsRun r;
  // Replaces the idle opening frame, as if Escape were still down from before the menu opened. It
  // must not close the menu, and only the new press after the two idle frames does.
  r.ports.frames[0] = {{kEsc}};
  r.ports.hold({{kEsc}}, 20).idle(2).tap(kEsc);
  r.run();
  EXPECT_EQ(r.ports.framesTitled("Settings").size(), 2u);  // drawn only after the release
  // Events are still pumped during the 20 frames in which nothing is drawn.
  EXPECT_GE(r.ports.pumps, 20);
  EXPECT_EQ(r.ports.waits, r.ports.pumps);  // every pump follows a frame's wait: no spinning
  EXPECT_EQ(r.ports.configSaves, 1);
}

TEST(OptionsMenu, HeldKeyActsOnce) {
  OptionsRun r;
  // Ten frames of one unbroken press move detail from 0 to 1. A press that repeated would reach 2.
  r.ports.hold({{kRight}}, 10).tap(kEsc);
  r.run();
  EXPECT_EQ(r.settings.detail, 1);
}

TEST(OptionsMenu, TextsAreReadFromLanguageThenGameValuesComeBack) {
  OptionsRun r;
  // Longer than a menu text may be: only the first 49 characters are kept.
  r.ports.texts["SETTINGS ="] = std::string(80, 'S');
  r.ports.tap(kEsc);
  r.run();
  // The order counts: language.val has to be current while the texts are read, and GAME.VAL is
  // made current again after them.
  EXPECT_EQ(r.ports.logged("val"), (std::vector<std::string>{"val language.val", "val GAME.VAL"}));
  EXPECT_EQ(r.ports.lastMenuFrame()[0].text, std::string(49, 'S'));
  EXPECT_EQ(r.ports.traceSeen.front(), "VORLIX::Menu_Screen");
}

TEST(OptionsMenu, MissingTextsGiveEmptyLabels) {
  OptionsRun r;
  // Removes the texts the constructor put in, so each lookup comes back without a value.
  r.ports.texts.clear();
  r.ports.tap(kEsc);
  r.run();
  const auto& frame = r.ports.lastMenuFrame();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame[0].text, "");
  // With no label to measure, the labels start at 400 - 0 = 400.
  EXPECT_EQ(textsInFont(frame, 6).front(), "@400,100");  // w is 0
}

}  // namespace
