// The screenshot tour: the built game played by script in a real window, the frames a player
// sees written as pictures (kept in the build's tour folder) and checked by pixel probes:
// something of the expected colour where it belongs, nothing where it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/e2e/arcade.h"
#include "tests/e2e/tour.h"

namespace {

using namespace tour;
using e2e::kDown;
using e2e::kEnter;
using e2e::kEsc;
using e2e::kF1;

bool red(const uint8_t* p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; }
bool bright(const uint8_t* p) { return p[0] > 180 && p[1] > 180 && p[2] > 150; }
bool light(const uint8_t* p) { return p[0] > 190 && p[1] > 190 && p[2] > 190; }
bool grey(const uint8_t* p) { return p[0] > 110 && p[1] > 110 && p[2] > 110; }
bool dark(const uint8_t* p) { return p[0] < 40 && p[1] < 40 && p[2] < 60; }
// The riders' faces on their portraits.
bool skin(const uint8_t* p) {
  return p[0] > 190 && p[1] > 140 && p[1] < 225 && p[2] > 100 && p[2] < 200 && p[0] > p[1] && p[1] > p[2];
}

// The contrast ratio of two colours by their relative luminance (sRGB): 1 to 21.
double contrast(const uint8_t* a, const uint8_t* b) {
  auto lum = [](const uint8_t* c) {
    auto lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2]);
  };
  const double x = lum(a) + 0.05, y = lum(b) + 0.05;
  return std::max(x, y) / std::min(x, y);
}


// A label on a picture: the box it is written in and the colour of its ink.
struct Label {
  const char* picture;
  const char* what;
  int x0, y0, x1, y1;
  std::array<int, 3> ink;
};

// How a label stands out: its ink (the pixels within 80 of the ink colour) against the
// background round it (the pixels of the box, 4 wider, that lie at least 4 pixels from any ink
// pixel: outside the letters' edges and shadows). `worst` is the contrast of the mean ink to
// the background pixel at the tenth percentile: nine in ten of the pixels round the label give
// at least that.
struct Legibility {
  long inks = 0;
  double worst = 0;
};
Legibility legibility(const Picture& p, const Label& l) {
  constexpr int kRing = 4;
  const int x0 = std::max(0, l.x0 - kRing), y0 = std::max(0, l.y0 - kRing);
  const int x1 = std::min(p.width, l.x1 + kRing), y1 = std::min(p.height, l.y1 + kRing);
  const int w = x1 - x0, h = y1 - y0;
  std::vector<char> nearInk(static_cast<size_t>(w) * h, 0);
  double sum[3] = {0, 0, 0};
  Legibility out;
  for (int y = l.y0; y < l.y1; ++y)
    for (int x = l.x0; x < l.x1; ++x) {
      const uint8_t* c = p.at(x, y);
      const int d0 = c[0] - l.ink[0], d1 = c[1] - l.ink[1], d2 = c[2] - l.ink[2];
      if (d0 * d0 + d1 * d1 + d2 * d2 >= 80 * 80) continue;
      ++out.inks;
      for (int k = 0; k < 3; ++k) sum[k] += c[k];
      for (int yy = std::max(y0, y - kRing); yy < std::min(y1, y + kRing + 1); ++yy)
        for (int xx = std::max(x0, x - kRing); xx < std::min(x1, x + kRing + 1); ++xx)
          nearInk[static_cast<size_t>(yy - y0) * w + (xx - x0)] = 1;
    }
  if (out.inks == 0) return out;
  const uint8_t mean[3] = {static_cast<uint8_t>(sum[0] / out.inks), static_cast<uint8_t>(sum[1] / out.inks),
                           static_cast<uint8_t>(sum[2] / out.inks)};
  std::vector<double> ratios;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!nearInk[static_cast<size_t>(y - y0) * w + (x - x0)]) ratios.push_back(contrast(mean, p.at(x, y)));
  if (ratios.empty()) return out;
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
  out.worst = ratios[ratios.size() / 10];
  return out;
}

// Whether some 12 by 12 block inside the rectangle is all of one colour class: a filled
// shape, which the strokes of text never make.
bool solidBlock(const Picture& p, int x0, int y0, int x1, int y1,
                const std::function<bool(const uint8_t*)>& is) {
  constexpr int kSide = 12;
  for (int y = y0; y + kSide <= y1; y += 3)
    for (int x = x0; x + kSide <= x1; x += 3)
      if (p.count(x, y, x + kSide, y + kSide, is) == kSide * kSide) return true;
  return false;
}

// Game states the pictures are taken in.
constexpr int kMainMenu = 8, kShack = 6, kPracticeRide = 17, kPause = 10, kTrickList = 24;
constexpr int kHighScores = 30, kArcadeStage = 48, kArcadeRide = 19, kCatchWave = 9;
constexpr int kJudges = 41, kHeatTable = 37, kTrophy = 43, kGameOver = 45;

class ScreenshotTour : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
      GTEST_SKIP() << "no xvfb-run for a virtual display";
  }
  // Runs the script and returns the pictures, every one of `shots` written, each picture
  // timed by tick taken in the state it expects.
  const Outcome& play(const std::string& script, const Shots& shots) {
    outcome_ = run(game_, script, shots);
    EXPECT_TRUE(outcome_.ran) << outcome_.why;
    for (const Shot& shot : shots) {
      EXPECT_TRUE(outcome_.pictures.count(shot.name)) << shot.name << " (" << shot.when << ") missing";
      if (shot.state >= 0) {
        EXPECT_EQ(stateAt(outcome_.states, std::stoi(shot.when.substr(1))), shot.state)
            << shot.name << " taken in another state";
      }
    }
    return outcome_;
  }
  const Picture& shot(const std::string& name) {
    static const Picture none;
    auto it = outcome_.pictures.find(name);
    return it == outcome_.pictures.end() ? none : it->second;
  }
  // Every label is there and reads at 3:1 at least against what lies round it.
  void expectReadable(const std::vector<Label>& labels) {
    for (const Label& l : labels) {
      const Legibility r = legibility(shot(l.picture), l);
      EXPECT_GT(r.inks, 40) << l.picture << ": no " << l.what;
      EXPECT_GE(r.worst, 3.0) << l.picture << ": " << l.what << " is hard to read";
    }
  }
  e2e::GameFolder game_;
  Outcome outcome_;
};

constexpr std::array<int, 3> kInkWhite{255, 255, 255}, kInkYellow{255, 255, 0};

// Main menu rows: six, 48 pixels apart from y 100, between x 230 and 410.
constexpr int kRowTop = 100, kRowStep = 48;

TEST_F(ScreenshotTour, MainMenuAndItsOptionsSubMenuShowTheirRowsWithOneHighlighted) {
  std::string script = tapAt(20, kDown) + tapAt(24, kDown) + tapAt(28, kDown) + tapAt(32, kDown) +
                       tapAt(36, kEnter) + "@200 window close\n";
  play(script, {atTick(15, "tour_main_menu.png", kMainMenu),
                atTick(80, "tour_main_options.png", kMainMenu)});
  if (HasFailure()) return;

  const Picture& menu = shot("tour_main_menu.png");
  ASSERT_EQ(menu.width, 640);
  ASSERT_EQ(menu.height, 480);
  EXPECT_GT(menu.count(230, kRowTop, 410, kRowTop + 40, yellow), 100) << "first row not highlighted";
  for (int row = 1; row < 6; ++row) {
    const int y = kRowTop + kRowStep * row;
    EXPECT_GT(menu.count(230, y, 410, y + 40, white), 50) << "row " << row;
  }
  EXPECT_LT(menu.count(200, kRowTop + kRowStep, 440, 400, yellow), 20) << "a second highlight";
  // The logo stands whole above the rows: its gold letters fill the band, none touch the top.
  const auto gold = [](const uint8_t* p) { return p[0] > 200 && p[1] > 140 && p[2] < 90; };
  EXPECT_GT(menu.count(160, 10, 480, 95, gold), 1500) << "no logo";
  EXPECT_EQ(menu.count(0, 0, 640, 4, gold), 0) << "the logo is cut off at the top";

  // The sub-menu: four rows from y 180, the first highlighted; the main rows are gone.
  const Picture& sub = shot("tour_main_options.png");
  EXPECT_GT(sub.count(240, 180, 400, 220, yellow), 100);
  for (int row = 1; row < 4; ++row) {
    const int y = 180 + 40 * row;
    EXPECT_GT(sub.count(210, y, 430, y + 40, white), 50) << "sub-menu row " << row;
  }
  EXPECT_LT(sub.count(230, kRowTop, 410, kRowTop + 40, white), 40) << "main rows still drawn";
  EXPECT_LT(sub.count(230, kRowTop, 410, kRowTop + 40, yellow), 20);
  expectReadable({{"tour_main_menu.png", "highlighted row", 230, 100, 410, 140, kInkYellow},
                  {"tour_main_menu.png", "menu rows", 200, 148, 440, 380, kInkWhite},
                  {"tour_main_options.png", "sub-menu rows", 200, 170, 440, 380, kInkWhite}});
}

TEST_F(ScreenshotTour, HostSettingsControlsAndExitScreensAreReadable) {
  // F1 on tick 20 opens the settings; the tick counter then stands still, so the way to the
  // controls screen and both pictures are timed by the clock, long after the screen opened
  // (a sanitizer build on a machine loaded by other tests has taken 20 s to reach tick 20).
  std::string script = tapAt(20, kF1);
  for (int i = 0; i < 3; ++i) script += pressAt(41000 + 400 * i, kDown);
  script += pressAt(42500, kEnter) + "@47000ms window close\n";
  play(script, {atMillis(40000, "tour_settings.png"), atMillis(45000, "tour_controls.png"),
                atMillis(48000, "tour_exit_screen.png")});
  if (HasFailure()) return;

  const Picture& settings = shot("tour_settings.png");
  EXPECT_GT(settings.count(10, 10, 165, 40, white), 100) << "no title";
  EXPECT_EQ(settings.count(163, 12, 185, 38, white), 0) << "not the settings title";
  EXPECT_GT(settings.count(240, 100, 330, 125, white), 60) << "no DETAIL row";
  EXPECT_GT(settings.count(240, 250, 370, 275, white), 60) << "no QUIT GAME row";
  // The detail value and the volume bars stand on the dark sky: bright pixels are their
  // strokes, never a disc behind them.
  for (const auto& [y0, y1] : {std::pair{100, 125}, {130, 155}, {160, 185}}) {
    const int lit = settings.count(405, y0, 530, y1, bright);
    EXPECT_GT(lit, 30) << "no value at y " << y0;
    EXPECT_LT(lit, 125 * (y1 - y0) / 2) << "value at y " << y0 << " drawn over something bright";
  }
  EXPECT_FALSE(solidBlock(settings, 230, 95, 530, 280, bright)) << "a bright disc behind the rows";

  const Picture& controls = shot("tour_controls.png");
  EXPECT_GT(controls.count(163, 12, 185, 38, white), 10) << "not the controls title";
  EXPECT_GT(controls.count(405, 100, 530, 150, white), 80) << "no device names";

  // Closing the window from the settings shows the host's exit screens (the clock runs on
  // inside them); a second after the close the night's screen stands (closed from the
  // settings, the first screen passes in under a second): its title whole inside the screen
  // and clear of the moon (no title pixel within 8 pixels of the disc).
  const Picture& exit = shot("tour_exit_screen.png");
  const auto titleWhite = [](const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; };
  const auto moon = [](const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 150 && p[2] <= 235; };
  EXPECT_GT(exit.count(40, 30, 600, 120, titleWhite), 2000) << "no exit title";
  EXPECT_EQ(exit.count(0, 0, 8, 480, titleWhite) + exit.count(632, 0, 640, 480, titleWhite) +
                exit.count(0, 0, 640, 4, titleWhite), 0) << "the exit title runs off the screen";
  int mx0 = exit.width, my0 = exit.height, mx1 = -1, my1 = -1;
  for (int y = 3; y + 3 < exit.height; ++y)
    for (int x = 3; x + 3 < exit.width; ++x)
      if (exit.count(x - 3, y - 3, x + 4, y + 4, moon) == 49)
        mx0 = std::min(mx0, x), my0 = std::min(my0, y), mx1 = std::max(mx1, x), my1 = std::max(my1, y);
  ASSERT_GT(mx1, mx0) << "no moon on the exit screen";
  EXPECT_EQ(exit.count(mx0 - 11, my0 - 11, mx1 + 12, my1 + 12, titleWhite), 0) << "the title runs into the moon";
  expectReadable({{"tour_settings.png", "title", 5, 10, 165, 42, kInkWhite},
                  {"tour_settings.png", "rows and values", 228, 100, 530, 275, kInkWhite},
                  {"tour_controls.png", "rows and values", 0, 0, 640, 480, kInkWhite},
                  {"tour_exit_screen.png", "title", 40, 5, 600, 80, kInkWhite}});
}

// Closing the window from the main menu shows both exit screens, 2 s each, by the clock:
// the day's "Thanks for riding", then the night's "See you in the surf". When they come
// depends on how fast the machine starts the game (a sanitizer build takes half a minute),
// so pictures are taken every 1.5 s, which puts one inside each screen, and the two screens
// are looked for among those the run wrote; each stands whole and reads.
TEST_F(ScreenshotTour, ClosingTheWindowShowsBothExitScreens) {
  Shots shots;
  for (int ms = 1500; ms <= 140000; ms += 1500) shots.push_back(atMillis(ms, "tour_exit_" + std::to_string(ms) + ".png"));
  outcome_ = run(game_, "@30 window close\n", shots);
  ASSERT_TRUE(outcome_.ran) << outcome_.why;
  const auto titleWhite = [](const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; };
  const auto daySky = [](const uint8_t* p) { return p[0] > 200 && p[1] > 90 && p[1] < 200 && p[2] < 130; };
  const auto nightSky = [](const uint8_t* p) { return p[0] < 90 && p[1] < 90 && p[2] > 60 && p[2] > p[0]; };
  std::string first, second;
  for (const Shot& sh : shots) {
    const auto it = outcome_.pictures.find(sh.name);
    if (it == outcome_.pictures.end()) continue;
    const Picture& pic = it->second;
    if (pic.count(40, 30, 600, 120, titleWhite) < 2000) continue;  // not a titled exit screen
    if (first.empty() && pic.count(0, 0, 640, 30, daySky) > 10000) first = sh.name;
    if (!first.empty() && second.empty() && pic.count(0, 0, 640, 30, nightSky) > 10000) second = sh.name;
  }
  ASSERT_FALSE(first.empty()) << "no picture of the first exit screen";
  ASSERT_FALSE(second.empty()) << "no picture of the second exit screen after the first";
  // Kept under fixed names for the tour's pages.
  const std::string kept[2] = {"tour_exit_screen_1.png", "tour_exit_screen_2.png"};
  outcome_.pictures[kept[0]] = outcome_.pictures[first];
  outcome_.pictures[kept[1]] = outcome_.pictures[second];
  for (int k = 0; k < 2; ++k)
    std::filesystem::copy_file(std::filesystem::path(TOUR_SHOT_DIR) / (k == 0 ? first : second),
                               std::filesystem::path(TOUR_SHOT_DIR) / kept[k],
                               std::filesystem::copy_options::overwrite_existing);
  for (const std::string& name : kept) {
    const Picture& pic = shot(name);
    EXPECT_EQ(pic.count(0, 0, 8, 480, titleWhite) + pic.count(632, 0, 640, 480, titleWhite) +
                  pic.count(0, 0, 640, 4, titleWhite), 0) << name << ": the title runs off the screen";
  }
  expectReadable({{"tour_exit_screen_1.png", "title", 40, 45, 600, 106, kInkWhite},
                  {"tour_exit_screen_2.png", "title", 40, 45, 600, 106, kInkWhite}});
}

TEST_F(ScreenshotTour, ShackForOnePlayerThenPracticeRidePauseAndTrickList) {
  // Practice (third row); Enter chooses the rider, the board and the beach (the ride begins
  // near tick 553); Escape pauses the ride, the second row opens the trick list.
  std::string script = tapAt(20, kDown) + tapAt(24, kDown) + tapAt(28, kEnter);
  for (int at : {200, 400, 530}) script += tapAt(at, kEnter);
  script += tapAt(820, kEsc) + tapAt(960, kDown) + tapAt(970, kEnter) + "@1150 window close\n";
  play(script, {atTick(150, "tour_shack_rider.png", kShack),
                atTick(300, "tour_shack_board.png", kShack),
                atTick(700, "tour_practice_ride.png", kPracticeRide),
                atTick(850, "tour_pause.png", kPause),
                atTick(1000, "tour_trick_list.png", kTrickList)});
  if (HasFailure()) return;

  // Rider stage, before any key: six stat bars on the right.
  const Picture& rider = shot("tour_shack_rider.png");
  EXPECT_GT(rider.count(215, 10, 430, 45, light), 60) << "no stage title";
  EXPECT_GT(rider.count(435, 175, 555, 315, white), 100) << "no stat bars";
  EXPECT_GT(rider.count(435, 330, 555, 400, white), 50) << "fewer than six rider stats";
  // Board stage: player 1's face at the top left, four stat bars only.
  const Picture& board = shot("tour_shack_board.png");
  EXPECT_GT(board.count(0, 0, 64, 64, skin), 40) << "no player face";
  EXPECT_GT(board.count(435, 175, 555, 315, white), 100) << "no stat bars";
  EXPECT_LT(board.count(435, 330, 555, 400, white), 20) << "rider stats on the board stage";

  // The ride: a drawn scene, no menu over it, the energy bar at the bottom left.
  const Picture& ride = shot("tour_practice_ride.png");
  EXPECT_GT(ride.colours(), 20) << "a cleared screen";
  EXPECT_LT(ride.count(200, 150, 440, 340, yellow), 20) << "a menu over the ride";
  EXPECT_GT(ride.count(70, 456, 172, 470, green), 10) << "no energy bar";

  const Picture& pause = shot("tour_pause.png");
  EXPECT_GT(pause.count(240, 180, 400, 218, yellow), 100) << "Resume not highlighted";
  EXPECT_GT(pause.count(230, 222, 410, 258, white), 50) << "no Trick List row";
  EXPECT_GT(pause.colours(), 20) << "the ride is not seen under the pause";
  // The two curtains meet without a seam: no row is darker than both its neighbours across
  // most of the screen's width.
  for (int y = 100; y < 400; ++y) {
    int darker = 0;
    for (int x = 0; x < 640; ++x) {
      const auto light = [&](int yy) { return pause.at(x, yy)[0] + pause.at(x, yy)[1] + pause.at(x, yy)[2]; };
      darker += light(y) + 12 < std::min(light(y - 1), light(y + 1));
    }
    EXPECT_LT(darker, 320) << "a dark seam across row " << y;
  }

  const Picture& tricks = shot("tour_trick_list.png");
  EXPECT_GT(tricks.count(265, 22, 375, 60, white), 100) << "no title";
  EXPECT_GT(tricks.count(380, 40, 620, 60, yellow), 30) << "no column headings";
  EXPECT_GT(tricks.count(30, 65, 300, 415, white), 1000) << "no trick names";
  EXPECT_GT(tricks.count(320, 444, 365, 464, green), 20) << "no Back";
  EXPECT_LT(tricks.count(240, 180, 400, 218, yellow), 20) << "the pause still drawn";
  // The headings stand on a dark band: no sun behind them.
  EXPECT_FALSE(solidBlock(tricks, 0, 0, 640, 68, bright)) << "a bright disc behind the headings";

  // The stages' names and statistics over the shack's floor, the pause's rows over the ride,
  // the trick list's headings, rows and hint over the beach.
  expectReadable({{"tour_shack_rider.png", "stage title", 150, 8, 500, 50, {193, 192, 191}},
                  {"tour_shack_rider.png", "rider name", 262, 125, 520, 158, kInkWhite},
                  {"tour_shack_rider.png", "rider statistics", 266, 168, 410, 400, kInkWhite},
                  {"tour_shack_board.png", "board name", 262, 125, 360, 158, kInkWhite},
                  {"tour_shack_board.png", "board statistics", 266, 168, 400, 320, kInkWhite},
                  {"tour_pause.png", "highlighted row", 240, 180, 400, 215, kInkYellow},
                  {"tour_pause.png", "rows", 200, 220, 440, 340, kInkWhite},
                  {"tour_trick_list.png", "headings", 25, 40, 640, 60, {235, 245, 10}},
                  {"tour_trick_list.png", "trick names", 28, 64, 300, 415, kInkWhite},
                  {"tour_trick_list.png", "Back", 322, 444, 365, 464, {0, 250, 0}}});
}

// A practice ride seen from each camera of F5's cycle, several pictures a camera: the rider
// turns up the face and flies off the lip again and again, so the pictures hold the wave's
// face and lip, and the splashes and spray of launches and landings. No picture holds a flat
// grey block: the water thrown up is soft, not squares of smoke.
TEST_F(ScreenshotTour, PracticeRideFromEveryCameraShowsTheWaveAndSoftWater) {
  std::string script = tapAt(20, kDown) + tapAt(24, kDown) + tapAt(28, kEnter);
  for (int at : {200, 400, 530}) script += tapAt(at, kEnter);
  // Right turns the rider up the face of this left-running wave; held 19 ticks it points
  // him at the lip, and he keeps climbing and leaving the lip from there.
  script += "@600 key 39 down\n@619 key 39 up\n";
  for (int at : {880, 1120, 1360}) script += tapAt(at, 0x74);  // F5: the next camera
  script += "@1560 window close\n";
  Shots shots;
  const int ticks[4][3] = {{700, 760, 820}, {980, 1040, 1100}, {1220, 1280, 1340}, {1440, 1480, 1520}};
  for (int cam = 0; cam < 4; ++cam)
    for (int k = 0; k < 3; ++k)
      shots.push_back(atTick(ticks[cam][k], "tour_ride_camera" + std::to_string(cam + 1) + "_" +
                                                std::to_string(k + 1) + ".png", kPracticeRide));
  play(script, shots);
  if (HasFailure()) return;
  // The game greys its splashes to half their colour: laid over the picture they would be a
  // mid grey; the pale band of the sky above the horizon is lighter than that.
  const auto flatGrey = [](const uint8_t* p) {
    return std::abs(p[0] - p[1]) < 10 && std::abs(p[1] - p[2]) < 10 && p[0] > 90 && p[0] < 190;
  };
  for (const Shot& sh : shots) {
    const Picture& pic = shot(sh.name);
    EXPECT_GT(pic.colours(), 20) << sh.name << ": a cleared screen";
    EXPECT_FALSE(solidBlock(pic, 0, 0, 640, 440, flatGrey)) << sh.name << ": a flat grey block";
  }
}

TEST_F(ScreenshotTour, ShackForTwoPlayersIsSplitIntoTwoHalves) {
  std::string script = tapAt(20, kDown) + tapAt(24, kDown) + tapAt(28, kDown) + tapAt(32, kEnter);
  script += tapAt(70, kEnter) + tapAt(77, 'F') + "@300 window close\n";
  play(script, {atTick(150, "tour_shack_two_players.png", kShack)});
  if (HasFailure()) return;

  const Picture& split = shot("tour_shack_two_players.png");
  // Each half: its own stage title, its player's face, its rider's stats.
  EXPECT_GT(split.count(225, 0, 420, 36, light), 40) << "no title in the top half";
  EXPECT_GT(split.count(225, 240, 420, 276, light), 40) << "no title in the bottom half";
  EXPECT_GT(split.count(0, 0, 60, 40, skin), 15) << "no face of player 1 at the top";
  EXPECT_GT(split.count(580, 240, 640, 280, skin), 15) << "no face of player 2 at the bottom";
  // Each half's stat rows (a stage that slides in draws them dimmed at first).
  const auto statGrey = [](const uint8_t* p) { return p[0] > 140 && p[1] > 140 && p[2] > 140; };
  EXPECT_GT(split.count(410, 60, 565, 200, statGrey), 100) << "no stats in the top half";
  EXPECT_GT(split.count(410, 300, 565, 440, statGrey), 100) << "no stats in the bottom half";
  // Player 1's half (player 2's may still be sliding in, dimmed).
  expectReadable({{"tour_shack_two_players.png", "top board name", 405, 60, 460, 80, kInkWhite},
                  {"tour_shack_two_players.png", "top statistics", 412, 84, 480, 160, kInkWhite}});
}

TEST_F(ScreenshotTour, HighScoreTableFromTheMenuShowsOneTitleAndTenRows) {
  // Options (fifth row), then its second row; the Enter is still held as the table opens.
  std::string script = tapAt(20, kDown) + tapAt(24, kDown) + tapAt(28, kDown) + tapAt(32, kDown) +
                       tapAt(36, kEnter) + tapAt(90, kDown) + tapAt(94, kEnter) +
                       "@300 window close\n";
  play(script, {atTick(130, "tour_high_scores.png", kHighScores)});
  if (HasFailure()) return;

  const Picture& table = shot("tour_high_scores.png");
  EXPECT_GT(table.count(210, 15, 430, 45, white), 150) << "no title";
  // One title: the band just under it holds no second one.
  EXPECT_LT(table.count(210, 45, 430, 68, white), 30) << "a second title under the first";
  for (int row = 0; row < 10; ++row) {
    const int y = 82 + 36 * row;
    EXPECT_GT(table.count(475, y, 540, y + 22, white), 40) << "no score in row " << row;
  }
  EXPECT_LT(table.count(230, 100, 410, 140, yellow), 20) << "the main menu still drawn";
  expectReadable({{"tour_high_scores.png", "title", 210, 18, 430, 50, kInkWhite},
                  {"tour_high_scores.png", "scores", 470, 80, 540, 430, kInkWhite},
                  {"tour_high_scores.png", "hint", 70, 452, 175, 468, kInkWhite}});
}

// The first keys of a mode from the main menu: its row, then Enter through the shack's
// stages 40 ticks apart.
std::string intoMode(int row) {
  std::string script;
  int at = 20;
  for (int i = 0; i < row; ++i, at += 4) script += tapAt(at, kDown);
  script += tapAt(at, kEnter);
  for (int enter : {70, 110, 150, 190, 230}) script += tapAt(enter, kEnter);
  return script;
}

TEST_F(ScreenshotTour, ArcadeRideShowsItsScoreClockBeachAndASwimmerAndShark) {
  // The shack ends near tick 227; the stage's loading screen stands 120 ticks, then the ride
  // (from tick 319). The first beach's placement list of the test data puts a swimmer and a
  // shark on the rider's line at once: they come into view near tick 585 (the shipped list's
  // first obstacle would not come before the window closes).
  // The shack waits for the rider's spoken name on the real clock, so on a slow machine the
  // ride starts some ticks earlier and the pair passes earlier: the pair is looked for in a
  // picture every 15 ticks around its usual tick 591.
  game_.install(std::string(E2E_SWIMMER_SHARK_DATA) + "/k1.arcade", "k1.arcade");
  Shots shots = {atTick(95, "tour_shack_difficulty.png", kShack),
                 atTick(260, "tour_arcade_stage.png", kArcadeStage),
                 atTick(420, "tour_arcade_ride.png", kArcadeRide),
                 atTick(591, "tour_swimmer_shark.png", kArcadeRide)};
  std::vector<std::string> pairShots = {"tour_swimmer_shark.png"};
  for (int at : {516, 531, 546, 561, 576, 586, 596, 606, 621}) {
    pairShots.push_back("tour_swimmer_shark_" + std::to_string(at) + ".png");
    shots.push_back(atTick(at, pairShots.back(), kArcadeRide));
  }
  play(intoMode(1) + "@650 window close\n", shots);
  if (HasFailure()) return;

  // The shack's difficulty stage after the first fire: the chosen difficulty's name in blue
  // low in the middle stands out from what lies behind it (a contrast of 3:1 at least).
  const Picture& difficulty = shot("tour_shack_difficulty.png");
  const auto ink = [](const uint8_t* p) { return p[2] > 150 && p[0] < 90 && p[1] < 90; };
  long inkRgb[3] = {0, 0, 0}, backRgb[3] = {0, 0, 0}, inks = 0, backs = 0;
  for (int y = 405; y < 450; ++y)
    for (int x = 230; x < 410; ++x) {
      const uint8_t* p = difficulty.at(x, y);
      const bool shadow = p[0] < 50 && p[1] < 50 && p[2] < 90;
      long* sum = ink(p) ? inkRgb : shadow ? nullptr : backRgb;
      if (!sum) continue;
      for (int k = 0; k < 3; ++k) sum[k] += p[k];
      (ink(p) ? inks : backs) += 1;
    }
  ASSERT_GT(inks, 100) << "no difficulty name";
  ASSERT_GT(backs, 100);
  const uint8_t inkMean[3] = {uint8_t(inkRgb[0] / inks), uint8_t(inkRgb[1] / inks), uint8_t(inkRgb[2] / inks)};
  const uint8_t backMean[3] = {uint8_t(backRgb[0] / backs), uint8_t(backRgb[1] / backs), uint8_t(backRgb[2] / backs)};
  EXPECT_GE(contrast(inkMean, backMean), 3.0) << "the difficulty name is hard to read";

  const Picture& stage = shot("tour_arcade_stage.png");
  EXPECT_GT(stage.count(200, 45, 440, 105, white), 300) << "no stage title";
  EXPECT_GT(stage.count(250, 420, 390, 448, white), 60) << "no loading line";
  expectReadable({{"tour_arcade_stage.png", "stage title", 210, 45, 430, 100, kInkWhite},
                  {"tour_arcade_stage.png", "loading line", 250, 418, 390, 446, kInkWhite}});

  const Picture& ride = shot("tour_arcade_ride.png");
  EXPECT_GT(ride.colours(), 20) << "a cleared screen";
  // The clock adds its red to what lies behind it: red over the sea, a pale yellow with a
  // full red channel over the lit sky; either way its strokes are redder than anything there.
  EXPECT_GT(ride.count(270, 2, 370, 32, [](const uint8_t* p) {
              return p[0] > 245 && p[0] - p[2] > 40;
            }), 40) << "no ride clock";
  EXPECT_GT(ride.count(540, 452, 632, 474, yellow), 40) << "no beach count";
  EXPECT_GT(ride.count(5, 8, 40, 32, light), 20) << "no player label";
  EXPECT_LT(ride.count(200, 150, 440, 340, yellow), 20) << "a menu over the ride";
  // The status texts on their shadow's halo, over the lit sky and the hills: the player label,
  // the score (red below zero), the run's total and the beach count. The ride clock is drawn
  // additively in the title font and cannot stand out from a bright lip: it is not measured.
  std::vector<Label> status;
  for (const char* picture : {"tour_arcade_ride.png", "tour_swimmer_shark.png"}) {
    status.push_back({picture, "player label", 12, 14, 33, 29, kInkWhite});
    status.push_back({picture, "score", 43, 14, 87, 29, {255, 0, 0}});
    status.push_back({picture, "run total", 608, 14, 618, 29, kInkYellow});
    status.push_back({picture, "beach count", 550, 457, 626, 469, kInkYellow});
  }
  expectReadable(status);

  // The swimmer (red suit) and the shark (grey body, dark fin) on the wave just ahead of the
  // rider (head at the left, near x 230), neither cut off at the top of the view. The
  // swimmer's band lies above the deck (whose stripes are red too), so that a picture a few
  // ticks late, the swimmer by the rider's head, still shows it.
  const auto suitRed = [](const uint8_t* p) { return p[0] > 150 && p[1] < 80 && p[2] < 80; };
  const auto sharkGrey = [](const uint8_t* p) {
    return p[0] > 80 && p[0] < 150 && std::abs(p[0] - p[1]) < 20 && p[2] >= p[1] - 5 && p[2] - p[1] < 25;
  };
  const auto orange = [](const uint8_t* p) { return p[0] > 170 && p[1] > 70 && p[1] < 170 && p[2] < 80; };
  // The follow camera stands out at sea (so that the face and crest show behind the rider):
  // the swimmer and the rider are smaller and lower in the view than from close behind.
  std::string seen;
  for (const std::string& name : pairShots) {
    const Picture& both = shot(name);
    const long swimmer = both.count(0, 60, 280, 240, suitRed);
    const long shark = both.count(0, 60, 300, 320, sharkGrey);
    const long sharkAtTop = both.count(0, 0, 640, 40, sharkGrey);
    const long rider = both.count(200, 120, 480, 260, orange);
    // The shark's body and fin make 855 to 1240 such pixels in the pictures that show the
    // pair (it swims up and down, partly behind the swimmer); pictures without it have none.
    if (swimmer > 150 && shark > 600 && sharkAtTop < 200 && rider > 150) return;
    seen += "\n  " + name + ": swimmer " + std::to_string(swimmer) + ", shark " +
            std::to_string(shark) + ", shark at the top " + std::to_string(sharkAtTop) +
            ", rider " + std::to_string(rider);
  }
  ADD_FAILURE() << "no picture shows the swimmer and the shark ahead of the rider:" << seen;
}

TEST_F(ScreenshotTour, ContestCatchWavePhaseShowsCountedWavesClockAndRanking) {
  play(intoMode(0) + "@600 window close\n", {atTick(400, "tour_catch_wave.png", kCatchWave)});
  if (HasFailure()) return;

  const Picture& phase = shot("tour_catch_wave.png");
  EXPECT_GT(phase.colours(), 20) << "a cleared screen";
  EXPECT_GT(phase.count(0, 8, 120, 28, yellow), 60) << "no counted-waves heading";
  EXPECT_GT(phase.count(40, 28, 90, 80, white), 40) << "no counted wave scores";
  EXPECT_GT(phase.count(460, 442, 625, 465, green), 60) << "no ranking hint";
  // The heading, the counted waves and the hint on their shadow's halo (the heat clock is the
  // additive title font and is not measured).
  expectReadable({{"tour_catch_wave.png", "counted-waves heading", 2, 13, 114, 23, kInkYellow},
                  {"tour_catch_wave.png", "counted wave scores", 51, 31, 81, 77, kInkWhite},
                  {"tour_catch_wave.png", "ranking hint", 468, 447, 619, 461, {0, 250, 0}}});
}

// The catch-wave phase while the player paddles toward the beach (Up held): the wave and
// the water stay in view; the white of the froth trails and the hand and foot splashes covers
// at most a quarter of the picture, even with the player come close to the camera's line.
TEST_F(ScreenshotTour, CatchWavePaddlingKeepsTheWaveInView) {
  std::string script = intoMode(0) + "@300 key 38 down\n@1000 window close\n";
  Shots shots;
  // The phase is seeded by the clock, so a bump from a computer swimmer may set the player
  // at a take-off point and the wave be caught: pictures after that are not looked at.
  for (int at : {450, 600, 750, 900})
    shots.push_back(atTick(at, "tour_catch_paddle_" + std::to_string(at) + ".png", -1));
  play(script, shots);
  if (HasFailure()) return;
  const auto washed = [](const uint8_t* p) { return p[0] > 225 && p[1] > 225 && p[2] > 225; };
  for (const Shot& sh : shots) {
    if (stateAt(outcome_.states, std::stoi(sh.when.substr(1))) != kCatchWave) continue;
    const Picture& pic = shot(sh.name);
    EXPECT_LT(pic.count(0, 0, 640, 480, washed), 640 * 480 / 4) << sh.name;
  }
}

TEST_F(ScreenshotTour, ContestJudgesThenHeatTable) {
  // The short-tour data: opponents who score nothing, a random table of zeros (the judges
  // stand their shortest time). The first heat is ended from the pause's "end the wave" row
  // at tick 326; the judges come near tick 361, the heat table near tick 563.
  for (const char* name : {"tournamentm.val", "tournamentf.val", "RNDNUM.DAT"})
    game_.install(std::string(E2E_SHORT_TOUR_DATA) + "/" + name, name);
  std::string script = tapAt(20, kEnter);
  for (int at = 80; at <= 180; at += 25) script += tapAt(at, kEnter);
  script += tapAt(326, kEsc) + tapAt(330, kDown) + tapAt(334, kEnter) + "@716 window close\n";
  play(script, {atTick(466, "tour_judges.png", kJudges), atTick(636, "tour_heat_table.png", kHeatTable)});
  if (HasFailure()) return;

  // The judges' three dark panels in the middle of the view, each showing its digit.
  const Picture& judges = shot("tour_judges.png");
  EXPECT_GT(judges.count(210, 15, 430, 55, white), 100) << "no title";
  EXPECT_TRUE(solidBlock(judges, 130, 170, 510, 310, dark)) << "no score panels";
  for (const int x : {150, 275, 395})
    EXPECT_GT(judges.count(x, 195, x + 110, 290, grey), 150) << "no digit at x " << x;

  // The heat table: one title, the headings and the riders' rows.
  const Picture& heat = shot("tour_heat_table.png");
  EXPECT_GT(heat.count(210, 15, 430, 45, white), 150) << "no title";
  EXPECT_LT(heat.count(210, 46, 430, 68, white), 20) << "a second title under the first";
  EXPECT_GT(heat.count(30, 145, 560, 172, yellow), 150) << "no headings";
  // The player's row blinks; the three others stand.
  for (int row = 1; row < 4; ++row) {
    const int y = 185 + 42 * row;
    EXPECT_GT(heat.count(130, y, 300, y + 24, white), 60) << "no rider in row " << row;
    EXPECT_GT(heat.count(470, y, 530, y + 24, white), 30) << "no points in row " << row;
  }
  expectReadable({{"tour_judges.png", "title", 210, 15, 430, 55, kInkWhite},
                  {"tour_heat_table.png", "title", 215, 15, 425, 48, kInkWhite},
                  {"tour_heat_table.png", "headings", 30, 145, 560, 210, kInkYellow},
                  {"tour_heat_table.png", "rows", 30, 225, 560, 335, kInkWhite}});
}

// The result screens clear nothing between frames: the box world must cover the whole view,
// or earlier frames (the ride, the sign's past edges, an old clear) stay. Below the horizon
// it is the deep sea floor's blue, edge to edge, under the verdict too.
void expectCoveredBelowTheHorizon(const Picture& p, const std::string& what) {
  const auto seaFloor = [](const uint8_t* c) {
    return c[0] < 40 && c[1] > 45 && c[1] < 80 && c[2] > 80 && c[2] < 120;
  };
  for (const int x : {0, 300, 600}) {
    EXPECT_EQ(p.count(x, 330, x + 40, 410, seaFloor), 40 * 80) << what << ": the view not covered at x " << x;
    EXPECT_EQ(p.count(x, 455, x + 40, 480, seaFloor), 40 * 25) << what << ": not covered under the verdict at x " << x;
  }
}

TEST_F(ScreenshotTour, VersusEndsOnTheTrophyWithTheVerdict) {
  // Three-second waves: the versus ride (from tick 218) ends near tick 338 on the trophy.
  e2e::shortArcadeWaves(game_, 3);
  std::string script = tapAt(20, kDown) + tapAt(24, kDown) + tapAt(28, kDown) + tapAt(32, kEnter);
  for (int at = 80; at <= 255; at += 25) script += tapAt(at, kEnter) + tapAt(at + 10, 'F');
  play(script + "@600 window close\n", {atTick(500, "tour_trophy.png", kTrophy)});
  if (HasFailure()) return;

  // The cup in the middle, the verdict in white on the deep sea below.
  const Picture& trophy = shot("tour_trophy.png");
  EXPECT_GT(trophy.count(270, 120, 370, 250, grey), 800) << "no trophy";
  EXPECT_GT(trophy.count(200, 420, 440, 452, white), 100) << "no verdict";
  expectCoveredBelowTheHorizon(trophy, "tour_trophy.png");
  // Above the sky walls' top edge the view meets the box world's lid, in the evening sky's
  // top colour: nothing black and nothing of earlier frames there.
  const auto eveningSky = [](const uint8_t* c) { return c[0] > 200 && c[1] > 90 && c[1] < 190 && c[2] < 180; };
  EXPECT_EQ(trophy.count(0, 0, 640, 24, eveningSky), 640 * 24) << "the view not covered above the sky walls";
  expectReadable({{"tour_trophy.png", "verdict", 200, 420, 440, 452, kInkWhite}});
}

}  // namespace

TEST_F(ScreenshotTour, ArcadeRunLostEndsOnTheGameOverSign) {
  // Three-second waves and no tricks: the first beach is lost; the ride (from tick 319) ends
  // near tick 439 on the game-over sign.
  e2e::shortArcadeWaves(game_, 3);
  play(intoMode(1) + "@560 window close\n", {atTick(480, "tour_game_over.png", kGameOver)});
  if (HasFailure()) return;
  // The red words on the sign's dark face in the middle of the screen, whole.
  const Picture& over = shot("tour_game_over.png");
  EXPECT_GT(over.count(120, 160, 520, 320, red), 1500) << "no game-over words";
  // The sign's face is a deep navy (20, 28, 60 as drawn, filtered).
  const auto navy = [](const uint8_t* p) { return p[0] < 40 && p[1] < 40 && p[2] <= 64; };
  EXPECT_TRUE(solidBlock(over, 120, 160, 520, 320, navy)) << "no sign behind the words";
  expectCoveredBelowTheHorizon(over, "tour_game_over.png");
  expectReadable({{"tour_game_over.png", "verdict", 220, 420, 420, 452, kInkWhite}});
}

// The practice rider (orange suit) and its board (its red and blue deck) in one piece: the
// suit is seen, and the deck lies right by it. Seen from afar or in shade, the filtered deck's
// stripes mix into a dull purple, which counts as deck too.
bool practiceSuit(const uint8_t* c) { return c[0] > 170 && c[1] > 70 && c[1] < 170 && c[2] < 80; }

void expectRiderInOnePiece(const Picture& p, const std::string& what) {
  const auto suit = practiceSuit;
  const auto deck = [](const uint8_t* c) {
    const bool red = c[0] > 150 && c[1] < 90 && c[2] < 140, blue = c[2] > 150 && c[0] < 110 && c[1] < 130;
    const bool purple = c[1] < 90 && c[0] > 100 && c[2] > 80 && c[0] > c[1] + 40 && c[2] > c[1] + 30;
    return red || blue || purple;
  };
  int x0 = p.width, y0 = p.height, x1 = 0, y1 = 0, seen = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (suit(p.at(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y), ++seen;
  // The follow camera stands out at sea, so that the face and the crest show behind the
  // rider: he takes a few hundred pixels of the frame.
  ASSERT_GT(seen, 100) << what << ": no rider";
  EXPECT_GT(p.count(x0 - 30, y0 - 30, x1 + 30, y1 + 30, deck), 100) << what << ": no board by the rider";
  EXPECT_LT(x1 - x0, 420) << what << ": the rider spread over the screen";
}

// The practice ride (from tick 569): left turns the rider up the face (tick 600 to 625) and
// over the lip. Then left with fire 1 spins it in the air and it lands the spin; or left with
// fire 2 rolls it over and it wipes out.
std::string overTheLip(int fireKey) {
  std::string script = tapAt(20, kDown) + tapAt(24, kDown) + tapAt(28, kEnter);
  for (int at : {200, 400, 530}) script += tapAt(at, kEnter);
  const int end = fireKey == 0x11 ? 700 : 690;
  return script + "@600 key 37 down\n@625 key 37 up\n@660 key 37 down\n@660 key " + std::to_string(fireKey) +
         " down\n@" + std::to_string(end) + " key 37 up\n@" + std::to_string(end) + " key " +
         std::to_string(fireKey) + " up\n@760 window close\n";
}

TEST_F(ScreenshotTour, PracticeRiderSpinsInTheAirAndLandsInOnePiece) {
  // Pictures across the air (the launch near tick 662, the landing near 690). Early in the
  // air the rider may still be behind the lip, only his legs above it; a loaded machine draws
  // one frame in three ticks, so which tick shows that varies: every picture in which he
  // shows must show him whole, and he must show in most of them.
  Shots shots = {atTick(668, "tour_air_trick.png", kPracticeRide)};
  for (int tick : {672, 676, 680, 684})
    shots.push_back(atTick(tick, "tour_air_trick_" + std::to_string(tick) + ".png", kPracticeRide));
  shots.push_back(atTick(692, "tour_landing.png", kPracticeRide));
  play(overTheLip(0x11), shots);
  if (HasFailure()) return;
  int shown = 0;
  for (size_t i = 0; i + 1 < shots.size(); ++i) {
    const Picture& p = shot(shots[i].name);
    if (p.count(0, 0, p.width, p.height, practiceSuit) <= 100) continue;  // behind the lip
    ++shown;
    expectRiderInOnePiece(p, "in the air (" + shots[i].name + ")");
  }
  EXPECT_GE(shown, 3) << "the rider shows in few of the air pictures";
  const Picture& landing = shot("tour_landing.png");
  expectRiderInOnePiece(landing, "landing");
  EXPECT_GT(landing.count(180, 420, 460, 465, white), 150) << "no trick message";
}

TEST_F(ScreenshotTour, PracticeRiderRolledOverWipesOutInOnePiece) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer build draws so slowly that the host leaves ticks undrawn, and the first
  // picture at or after tick 683 comes too late: the optimised build takes this one.
  GTEST_SKIP() << "a picture that must fall within a tick of the wipe-out";
#endif
  // Taken as the wipe-out begins (near tick 682): later the burst of water the tumbling
  // rider throws up covers him from the camera out at sea. A loaded machine leaves ticks
  // undrawn, so the first picture at or after tick 683 may come when he is already covered:
  // pictures of the next ticks stand in, and every one in which he shows must show him whole.
  Shots shots = {atTick(683, "tour_wipe_out.png", kPracticeRide)};
  for (int tick = 684; tick <= 686; ++tick)
    shots.push_back(atTick(tick, "tour_wipe_out_" + std::to_string(tick) + ".png", kPracticeRide));
  play(overTheLip(0x10), shots);
  if (HasFailure()) return;
  int shown = 0;
  for (const Shot& s : shots) {
    const Picture& p = shot(s.name);
    if (p.count(0, 0, p.width, p.height, practiceSuit) <= 100) continue;  // covered by the burst
    ++shown;
    expectRiderInOnePiece(p, "wiping out (" + s.name + ")");
  }
  EXPECT_GT(shown, 0) << "the rider shows in none of the wipe-out pictures";
}
