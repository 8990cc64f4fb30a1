// The general-purpose services of the table and the filling of the table itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/hoststate.h"
#include "host/services.h"

namespace {

using namespace host;

// The got value is worked out while the table is being built, so each service has run before the
// first check. Int answers are cast to double, which holds each 32-bit int exactly, so one
// comparison serves both kinds.
struct MathCase {
  const char* what;
  double got;
  double expected;
};

TEST(GeneralServices, ArithmeticAnswersAsTheTableSays) {
  // The rows with a zero argument pin the replacement by 1: vFMod(5.5, 0) is the remainder of 5.5
  // by 1, so 0.5, and vATan2(1, 0) answers pi/4 where the plain function gives pi/2.
  const MathCase cases[] = {
      {"vSqrt(0) takes 0 as 1", vSqrt(0.0), 1.0},
      {"vSqrt(9)", vSqrt(9.0), 3.0},
      {"vACos(0) takes 0 as 1", vACos(0.0), 0.0},
      {"vACos(-1)", vACos(-1.0), std::acos(-1.0)},
      {"vATan2(1, 0) takes x 0 as 1", vATan2(1.0, 0.0), std::atan2(1.0, 1.0)},
      {"vATan2(1, -1)", vATan2(1.0, -1.0), std::atan2(1.0, -1.0)},
      {"vFMod(5.5, 0) takes 0 as 1", vFMod(5.5, 0.0), 0.5},
      {"vFMod(7, 4)", vFMod(7.0, 4.0), 3.0},
      {"vAngleDif(a, a) is 1", vAngleDif(2.3f, 2.3f), 1.0},
      {"vAngleDif(0, pi/2) is 0", vAngleDif(0.0f, static_cast<float>(M_PI / 2)), 0.0},
      {"vFloor(-1.5)", vFloor(-1.5f), -2.0},
      {"vF2I(-1.5) floors", static_cast<double>(vF2I(-1.5f)), -2.0},
      {"vF2I(2.9) floors", static_cast<double>(vF2I(2.9f)), 2.0},
      {"vF2I(NaN) is 0", static_cast<double>(vF2I(std::nanf(""))), 0.0},
      {"vF2I(inf) is 0", static_cast<double>(vF2I(HUGE_VALF)), 0.0},
      {"vF2I(-inf) is 0", static_cast<double>(vF2I(-HUGE_VALF)), 0.0},
      {"vF2I(3e9) is the largest int", static_cast<double>(vF2I(3e9f)), 2147483647.0},
      {"vF2I(-3e9) is the smallest int", static_cast<double>(vF2I(-3e9f)), -2147483648.0},
      {"vMAX(3, 8)", static_cast<double>(vMAX(3, 8)), 8.0},
      {"vMIN(3, 8)", static_cast<double>(vMIN(3, 8)), 3.0},
      {"vabs(-4)", static_cast<double>(vabs(-4)), 4.0},
      {"vabsf(-2.5)", static_cast<double>(vabsf(-2.5f)), 2.5},
      {"vI2F(7)", vI2F(7), 7.0},
      {"vatof(\"2.5x\")", vatof("2.5x"), 2.5},
      {"vA2I(\"-12z\")", static_cast<double>(vA2I("-12z")), -12.0},
  };
  for (const MathCase& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-6) << c.what;
}

TEST(GeneralServices, TextServicesStayInsideTheirBuffers) {
  const std::string long300(300, 'x');
  const char* out = vSprintf("%s", long300.c_str());
  // The 300 characters are cut to 255, which leaves the last byte for the terminating zero.
  EXPECT_EQ(std::strlen(out), 255u);  // 256-byte buffer
  // The smallest int is written as a subtraction because 2147483648 does not fit an int. It has no
  // positive counterpart, so a conversion that simply negates first would overflow.
  EXPECT_STREQ(vStrc(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(vStrl("abcd"), 4);
  // The answer 1 means equal, the reverse of strcmp. Case is ignored, but a name that is only the
  // beginning of the other does not match.
  EXPECT_EQ(vCompareStr("Froth.DLL", "froth.dll"), 1);
  EXPECT_EQ(vCompareStr("froth", "froth.dll"), 0);
}

TEST(GeneralServices, NumberTextsShareOneBuffer) {
  // Both pointers are the same address, so a caller has to copy the text before the next call of
  // either service.
  char* first = vI2A(42);
  EXPECT_STREQ(first, "42");
  char* second = vF2A(1.5);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "1.500000");  // vF2A overwrote vI2A's answer
}

TEST(GeneralServices, MoveCopiesUpwardThroughOverlap) {
  char bytes[] = "abcdef";
  // The target is one byte above the source, so each byte read is the one just written: the 'a'
  // fills places 1 to 4 and the 'f' stays. A memmove would give "aabcdf" instead.
  vMove(bytes + 1, bytes, 4);  // ascending copy smears the first byte
  EXPECT_STREQ(bytes, "aaaaaf");
}

class RandomRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // An entry's value tells its index: 7 is entry 0, 1007 is entry 1. With a limit above the
    // value the remainder leaves it unchanged, so an answer shows which entry was read.
    for (uint32_t i = 0; i < 256; ++i) RandomTable[i] = i * 1000 + 7;
    // The row positions are globals that outlive a test, so each test puts them back to entry 0.
    for (int32_t& r : RandomRow) r = 0;
  }
};

TEST_F(RandomRows, RowStreamWrapsAfter256Calls) {
  const int first = vRandom2(4, 1000000);
  // These 255 calls read entries 1 to 255. The largest value, 255007, is below the limit, so it
  // too would come back unreduced.
  for (int i = 1; i < 256; ++i) vRandom2(4, 1000000);
  EXPECT_EQ(vRandom2(4, 1000000), first);
  EXPECT_EQ(first, 7);
}

TEST_F(RandomRows, RandomizeRestartsOneRowOnly) {
  vRandom2(2, 100000);
  vRandom2(2, 100000);
  vRandom2(3, 100000);
  // Row 2 stands at entry 2 and row 3 at entry 1 here. Only row 2 goes back to entry 0.
  vRandomize(2, 0);
  EXPECT_EQ(vRandom2(2, 100000), 7);
  EXPECT_EQ(vRandom2(3, 100000), 1007);  // row 3 kept its place
}

TEST_F(RandomRows, ValuesAreTakenUnsigned) {
  // Taken as signed this would be -1, with remainder -1. Unsigned it is 4294967295, which leaves
  // 5.
  RandomTable[0] = 0xFFFFFFFFu;
  EXPECT_EQ(vRandom2(0, 10), static_cast<int>(0xFFFFFFFFu % 10u));
}

TEST_F(RandomRows, OutOfRangeArgumentsAnswerZeroAndMoveNothing) {
  struct Case {
    const char* what;
    int got;
  } cases[] = {
      {"vRandom(0)", vRandom(0)},
      {"vRandom(-5)", vRandom(-5)},
      {"vRandom2 row 10", vRandom2(10, 5)},
      {"vRandom2 row -1", vRandom2(-1, 5)},
      {"vRandom2 n 0", vRandom2(0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, 0) << c.what;
  vRandomize(0, 300);   // outside 0..255: ignored
  vRandomize(11, 3);    // no such row: ignored
  // The refused draw with n 0 has not moved row 0 either; a step taken before the check would show
  // here as 1.
  EXPECT_EQ(RandomRow[0], 0);
  EXPECT_EQ(vRandom2(0, 100000), 7);
}

TEST(GeneralServices, RandomStaysBelowN) {
  for (int n : {1, 2, 7, 1000, 0x7FFFFFFF})
    for (int i = 0; i < 200; ++i) {
      const int r = vRandom(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
    }
}

TEST(ServiceTable, EmptySlotsAreNullAndEveryOtherSlotIsFilled) {
  SetupCalls();
  // Reads the table as an array of pointers, so a slot number is a member's position. This needs
  // the table to consist of pointer-sized entries alone, without gaps.
  const auto* slots = reinterpret_cast<void* const*>(&Calls);
  const int empty[] = {17, 42, 44, 45, 47, 48, 49, 50, 52, 53, 62, 70};
  int filled = 0;
  for (int slot = 0; slot < kCallSlots; ++slot) {
    const bool isEmpty = std::find(std::begin(empty), std::end(empty), slot) != std::end(empty);
    if (isEmpty) EXPECT_EQ(slots[slot], nullptr) << "slot " << slot;
    else EXPECT_NE(slots[slot], nullptr) << "slot " << slot;
    filled += slots[slot] != nullptr;
  }
  // With the 12 empty slots this also fixes the size: 81 filled slots mean kCallSlots is 93.
  EXPECT_EQ(filled, 81);
  EXPECT_EQ(Calls.vSqrt, &vSqrt);
  EXPECT_EQ(Calls.vRandomize, &vRandomize);
}

}  // namespace
