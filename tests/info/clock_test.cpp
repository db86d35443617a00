// SPDX-License-Identifier: GPL-3.0-or-later
// The home page's clock on the loop's frames: the colon blinks once a second and the hour and
// minute follow the local clock, only while the clock is enabled.
#include "info/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_fixture.h"

namespace kelvaro::test {
namespace {

TEST(ClockTest, ColonBlinksEverySecondAndTheMinuteTurns) {
  ComponentParts parts({.now = DateTime{2024, 3, 15, 9, 59, 58}});
  info::Clock clock(parts.services);
  parts.Frames(30);
  EXPECT_EQ(clock.Hour.text(), "");  // disabled: no work
  clock.Enable();

  // Frames of 1/60 s over four seconds: the colon's state at every frame.
  std::vector<bool> colon;
  std::string minuteAt3s;
  for (int frame = 1; frame <= 240; ++frame) {
    parts.Frames(1);
    colon.push_back(clock.Colon.visible());
    if (frame == 180) minuteAt3s = clock.Hour.text() + ":" + clock.Minute.text();
  }
  // Runs of one state: each about one second (60 frames, one more when the sum of the frame
  // steps falls a hair short of a second).
  std::vector<int> runs{1};
  for (size_t i = 1; i < colon.size(); ++i) {
    if (colon[i] == colon[i - 1])
      ++runs.back();
    else
      runs.push_back(1);
  }
  ASSERT_GE(runs.size(), 4u);
  EXPECT_TRUE(colon.front());
  for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_NEAR(runs[i], 60, 1) << i;
  EXPECT_EQ(minuteAt3s, "10:00");  // 09:59:58.5 + 3 s

  // Disabled, it stands still; enabled again, it goes on from where it was.
  clock.Disable();
  const bool shown = clock.Colon.visible();
  const double timer = clock.timer;
  parts.clock.Set({2024, 3, 15, 11, 5, 0});
  parts.Frames(120);
  EXPECT_EQ(clock.Colon.visible(), shown);
  EXPECT_EQ(clock.Minute.text(), "00");
  EXPECT_EQ(clock.timer, timer);
  clock.Enable();
  parts.Frames(1);
  EXPECT_EQ(clock.Hour.text() + ":" + clock.Minute.text(), "11:05");
}

}  // namespace
}  // namespace kelvaro::test
