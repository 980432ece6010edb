// The tick count over the real clock and over a test's virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kernel.h"
#include "testsupport.h"

namespace {

class TickCount : public ::testing::Test {
 protected:
  void TearDown() override { PnvClockSetReal(); }
};

TEST_F(TickCount, RealTimeMovesInMilliseconds) {
  const DWORD before = GetTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const DWORD after = GetTickCount();
  EXPECT_GE(after - before, 25u);
  EXPECT_LT(after - before, 5000u);
  EXPECT_LE(GetTickCount() - GetCurrentTime(), 1u) << "one clock under two names";
}

TEST_F(TickCount, AVirtualClockStandsStillUntilAdvanced) {
  PnvClockSetVirtual(1000);
  EXPECT_EQ(GetTickCount(), 1000u);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(GetTickCount(), 1000u);
  EXPECT_EQ(GetCurrentTime(), 1000u);
  PnvClockAdvance(250);
  EXPECT_EQ(GetTickCount(), 1250u);
  PnvClockSetVirtual(0xFFFFFFF0u);
  PnvClockAdvance(0x20);
  EXPECT_EQ(GetTickCount(), 0x10u) << "wraps at 2^32";
}

TEST_F(TickCount, AStepLetsCodeThatWaitsForTheNextTickGoOn) {
  PnvClockSetVirtual(500);
  PnvClockSetStep(10);
  EXPECT_EQ(GetTickCount(), 500u);
  EXPECT_EQ(GetTickCount(), 510u);
  // The animation pattern: note the tick, then poll until it changes.
  const DWORD noted = GetTickCount();
  int polls = 0;
  while (GetTickCount() == noted) ASSERT_LT(++polls, 1000);
  EXPECT_EQ(polls, 0);
  PnvClockSetVirtual(7);
  EXPECT_EQ(GetTickCount(), 7u);
  EXPECT_EQ(GetTickCount(), 7u) << "setting the clock clears the step";
}

TEST_F(TickCount, BackToRealTime) {
  const DWORD real = GetTickCount();
  PnvClockSetVirtual(real + 1000000);
  PnvClockSetReal();
  const DWORD now = GetTickCount();
  EXPECT_LT(now - real, 5000u) << "the virtual setting is gone";
  PnvClockAdvance(1000000);
  EXPECT_LT(GetTickCount() - real, 5000u) << "a real clock is not advanced";
}

}  // namespace
