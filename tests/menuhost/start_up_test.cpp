// Start-up of the front end: the four fonts' materials.
#include <string>
#include <utility>
#include <vector>

#include "tests/menuhost/front_end_fixture.h"

namespace {

using StartUp = fetest::FrontEnd;

// The whole list is compared, so an extra, missing or reordered command fails. Materials 105 and
// 107 each take two commands, the blend first and then the mask.
TEST_F(StartUp, FontMaterialsGetTheirBlendingInOrder) {
  using P = std::pair<int, std::string>;
  EXPECT_EQ(fake::engine().matProperties,
            (std::vector<P>{{106, "blend 1"},
                            {104, "blend 2"},
                            {105, "blend 5"},
                            {105, "masked 1"},
                            {107, "blend 5"},
                            {107, "masked 1"}}));
}

}  // namespace
