// SPDX-License-Identifier: GPL-3.0-or-later
// The window while the driver does nothing: the idle home page sleeps between the clock's
// blinks, and a tap wakes it at once.
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace kelvaro::test {
namespace {

TEST(IdleWindow, TheHomePageSleepsBetweenBlinksAndATapWakesIt) {
  RunningApp run;
  run.window().SleepWhileIdle();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(run.RunUntil([&] { return run.window().frames().sleeping(); }, 10000))
      << "the home page never went idle";

  // About one frame a second for the clock, not sixty; the colon still blinks. A rate: the
  // test waits out the time it counts frames over.
  const int64_t before = run.window().frames().frames();
  bool colon = run.Shown("Clock.Colon");
  int blinks = 0;
  run.RunUntil(
      [&] {
        if (run.Shown("Clock.Colon") != colon) {
          colon = !colon;
          ++blinks;
        }
        return false;
      },
      2500);
  EXPECT_LE(run.window().frames().frames() - before, 12);
  EXPECT_GE(blinks, 1);

  // A tap is answered as before.
  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.TripsPanel"); }, 3000));
}

}  // namespace
}  // namespace kelvaro::test
