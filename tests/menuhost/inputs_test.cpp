// Press edges of both players' controls and the idle timeout of the main menu.
#include "menuhost/inputs.h"
#include "tests/menuhost/front_end_fixture.h"

namespace {

using fetest::FrontEnd;
using menuhost::kFire0;
using menuhost::kUp;

using Inputs = FrontEnd;

// Feeds control states through hold(), which makes one SQ_SetInputs call a frame, and reads the
// edges that call leaves in Pressed. Five held frames must add up to 1, not 5; only a released
// frame in between allows the second press.
TEST_F(Inputs, HeldControlGivesOnePressUntilReleased) {
  int presses = 0;
  for (int frame = 0; frame < 5; ++frame) {
    hold({kFire0});
    presses += menuhost::state().Players[0].Pressed[kFire0];
  }
  EXPECT_EQ(presses, 1);
  hold({});
  EXPECT_EQ(menuhost::state().Players[0].Pressed[kFire0], 0);
  hold({kFire0});
  EXPECT_EQ(menuhost::state().Players[0].Pressed[kFire0], 1);
}

TEST_F(Inputs, OnlyTheLowByteCounts) {
  SQ_SetInputs(0x100, 0, 0, 0, 0x200, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(menuhost::state().Players[0].Pressed[menuhost::kLeft], 0);
  EXPECT_EQ(menuhost::state().Players[0].Pressed[kFire0], 0);
  SQ_SetInputs(0x101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(menuhost::state().Players[0].Pressed[menuhost::kLeft], 1);
}

// Player 1's controls are the last six arguments of SQ_SetInputs. Up from the first of the six
// rows wraps to row 5.
TEST_F(Inputs, EitherPlayerDrivesTheMenu) {
  SQ_MENU_Init();
  tap(kUp, SQ_MENU_Main, 1);
  EXPECT_EQ(menuhost::state().Menu.MenuCursor, 5);
}

struct IdleCase {
  const char* name;
  // The 1-based frame on which the press falls, so -1 matches none.
  int framesBeforePress;  // -1: no press at all
  int totalFrames;
  int idleResults;        // how many frames answered MR_IDLE
};
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class IdleTimeout : public FrontEnd, public ::testing::WithParamInterface<IdleCase> {};

// Without a press, frame 900 answers idle; a press at 899 leaves only one frame since. 1800 frames
// give two results only if the count starts again after the first, as SQ_MENU_Init runs just once.
TEST_P(IdleTimeout, NineHundredFramesWithoutPressGiveIdle) {
  const IdleCase& c = GetParam();
  SQ_MENU_Init();
  int idle = 0;
  for (int frame = 1; frame <= c.totalFrames; ++frame) {
    // The press is on row 1 (arcade) and then released, so fire0 chooses nothing.
    hold(frame == c.framesBeforePress ? std::initializer_list<int>{menuhost::kLeft}
                                      : std::initializer_list<int>{});
    SQ_MENU_Main();
    if (SQ_MENU_Finished() == MR_IDLE) {
      ++idle;
      // Put back so that the same result is not counted again on the next frame.
      menuhost::state().ScreenResult = MR_RUNNING;  // the game reopens the menu
    }
  }
  EXPECT_EQ(idle, c.idleResults);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, IdleTimeout,
    ::testing::Values(IdleCase{"EightNinetyNineFrames", -1, 899, 0},
                      IdleCase{"NineHundredFrames", -1, 900, 1},
                      IdleCase{"PressAt899PreventsIdle", 899, 900, 0},
                      IdleCase{"EighteenHundredFramesTwice", -1, 1800, 2}),
    [](const auto& info) { return info.param.name; });

}  // namespace
