// The debug log and the crash log: bounded lines, the cause line, the run time, the
// active trace and the debug log copied once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/crashexit.h"
#include "host/debuglog.h"
#include "hostfixture.h"

namespace {

using namespace hosttest;

// Ends the run in different ways and reads back the text files it leaves, after checking the
// run-time conversion on its own. The fixture's exit hook throws, so crash() can catch the exit
// code and then read crash.log from the scratch directory. The cause, the trace and the flag that
// the run is ending are host globals: a second ending within one test needs resetHost() first, or
// it returns without writing.
TEST(RunTime, HoursMinutesNotReducedAndSeconds) {
  struct Case {
    uint32_t ms;
    host::RunTime expected;
  } cases[] = {
      {(1 * 3600 + 15 * 60 + 3) * 1000, {1, 75, 3}},
      {59999, {0, 0, 59}},
      {60000, {0, 1, 0}},
      {(2 * 3600 + 1) * 1000 + 999, {2, 120, 1}},
  };
  // The minutes are the run's total, not the rest after the hours: 1 h 15 min 3 s gives 1, 75, 3.
  // Spare milliseconds are dropped, so 59999 is 59 seconds.
  for (const Case& c : cases) {
    const host::RunTime r = host::runTimeFromMillis(c.ms);
    EXPECT_EQ(r.hours, c.expected.hours) << c.ms;
    EXPECT_EQ(r.minutes, c.expected.minutes) << c.ms;
    EXPECT_EQ(r.seconds, c.expected.seconds) << c.ms;
  }
}

class DebugLog : public HostFixture {};

TEST_F(DebugLog, ExpandedTextIsWrittenUnchangedAndCut) {
  // The text holds a %d of its own, which must come out as it stands: it is an argument, not a
  // format to expand again.
  host::vDOUT("%s", "100% sure %d");
  host::vDOUT("%s", std::string(300, 'y').c_str());
  const auto log = debugLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "100% sure %d");
  EXPECT_EQ(log[1], std::string(111, 'y'));
}

class CrashLog : public HostFixture {
 protected:
  std::vector<std::string> crash(int cause, const char* name = nullptr) {
    try {
      host::crashExit(cause, name);
    } catch (const ExitCalled& e) {
      // Set only when the exit was reached; otherwise the earlier value stays, -1 at the start.
      exitCode = e.code;
    }
    return lines(dir_.read("crash.log"));
  }
  static size_t count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<size_t>(std::count(v.begin(), v.end(), s));
  }
  int exitCode = -1;
};

TEST_F(CrashLog, CauseLineForEachCode) {
  struct Case {
    int cause;
    const char* line;
    int exitCode;
  } cases[] = {
      {host::CAUSE_GPAF, " > GPAF: (VX_Thing)", 1},
      {host::CAUSE_NOT_FOUND, " > FILE NOT FOUND: (VX_Thing)", 2},
      {host::CAUSE_3D_INIT, " > 3D INIT ERROR!", 3},
      {host::CAUSE_SPY_LOOP, " > SPY LOOP FAILED", 4},
      {host::CAUSE_EXCEPTION, " > Exception !!", 255},
      {77, " > Exception !!", 77},
  };
  for (const Case& c : cases) {
    // Clears the ending flag that the previous case left set, without which the next crash would
    // write no log.
    resetHost();
    const auto log = crash(c.cause, "VX_Thing");
    // The last two cases share one line, so a count of 1 also shows that the log is started anew
    // and not appended to.
    EXPECT_EQ(count(log, c.line), 1u) << c.cause;
    EXPECT_EQ(exitCode, c.exitCode) << c.cause;
  }
}

TEST_F(CrashLog, ListsTheActiveTraceIndentedAndEveryDebugLineOnce) {
  host::vDOUT("first line");
  host::vDOUT("second line");
  host::vDOUT("second line");  // a repeated line is copied as often as it stands
  host::dbgi[0] = "VORLIX::WINMAIN-start";
  host::dbgi[1] = "VORLIX::RunHub";
  host::dbgi[2] = "GAME::Main";
  // Three labels are active; label i is written with i spaces before it, and the trace step
  // follows the last one.
  host::dbiline = 3;
  host::QH.TraceStep = 4;
  const auto log = crash(host::CAUSE_SPY_LOOP);
  const auto at = std::find(log.begin(), log.end(), "VORLIX::WINMAIN-start");
  ASSERT_NE(at, log.end());
  ASSERT_LT(at + 3, log.end());
  EXPECT_EQ(*(at + 1), " VORLIX::RunHub");
  EXPECT_EQ(*(at + 2), "  GAME::Main");
  EXPECT_EQ(*(at + 3), "-=( 4 )=-");
  EXPECT_EQ(count(log, "first line"), 1u);
  EXPECT_EQ(count(log, "second line"), 2u);
  EXPECT_EQ(log.back(), plat::viewerCommand("crash.log"));
  EXPECT_EQ(count(log, "----VX----"), 1u);
  EXPECT_EQ(count(log, plat::engineErrorFile()), 1u);
  EXPECT_EQ(count(log, "We apologise for any inconvenience."), 1u);
}

TEST_F(CrashLog, TraceIsClampedToTheStackAndNumbersAreNotRead) {
  for (int i = 0; i < kTraceLabels; ++i) host::dbgi[i] = "L";
  // Such a small value must be printed as a number, since reading it as a string would fault; null
  // prints as 0.
  host::dbgi[1] = reinterpret_cast<const char*>(7);  // an earlier build's method number
  host::dbgi[2] = nullptr;
  host::dbiline = 150;
  const auto log = crash(host::CAUSE_EXCEPTION);
  const auto first = std::find(log.begin(), log.end(), "L");
  ASSERT_NE(first, log.end());
  EXPECT_EQ(*(first + 1), " 7");
  EXPECT_EQ(*(first + 2), "  0");
  // A depth of 150 is cut so that label 100 is the last one listed, with the step line right after
  // it.
  EXPECT_EQ(*(first + 100), std::string(100, ' ') + "L");
  EXPECT_EQ(*(first + 101), "-=( 0 )=-");
  // The labels belong to the host and outlive this test, so the made-up pointer is taken out
  // again.
  for (int i = 0; i < kTraceLabels; ++i) host::dbgi[i] = nullptr;
}

TEST_F(CrashLog, LongFailingNameIsCut) {
  const std::string name(80, 'n');
  const auto log = crash(host::CAUSE_NOT_FOUND, name.c_str());
  EXPECT_EQ(count(log, " > FILE NOT FOUND: (" + std::string(49, 'n') + ")"), 1u);
}

TEST_F(CrashLog, SecondEntryReturnsAtOnce) {
  crash(host::CAUSE_SPY_LOOP);
  // With the first log gone, a file found afterwards could only come from the second entry.
  std::remove("crash.log");
  host::setCause(host::CAUSE_GPAF);
  host::VorlixExit();  // already ending: returns, writes nothing
  EXPECT_FALSE(std::filesystem::exists("crash.log"));
}

TEST_F(CrashLog, NormalEndWritesTheEndLineAndNoCrashLog) {
  host::setCause(host::CAUSE_NORMAL);
  try {
    // A normal end goes through the exit hook as well, here with code 0.
    host::VorlixExit();
  } catch (const ExitCalled& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_FALSE(std::filesystem::exists("crash.log"));
  EXPECT_EQ(debugLog().back(), "Vorlix terminated by user.");
}

}  // namespace
