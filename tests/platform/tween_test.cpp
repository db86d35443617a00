// SPDX-License-Identifier: GPL-3.0-or-later
// Value tweens on the loop's frame time.
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/loop.h"

namespace kelvaro {
namespace {

// EaseOutQuad follows 1 - (1 - t)², so t = 0.25 gives 1 - 0.5625 = 0.4375. Times outside 0 to 1
// are clamped first.
TEST(Ease, CurvesAtTheirPoints) {
  struct Case {
    Easing easing;
    double t, eased;
  } cases[] = {
      {Easing::Linear, 0.25, 0.25},     {Easing::EaseOutQuad, 0, 0},
      {Easing::EaseOutQuad, 0.5, 0.75}, {Easing::EaseOutQuad, 0.25, 0.4375},
      {Easing::EaseOutQuad, 1, 1},      {Easing::EaseOutQuad, 1.5, 1},  // clamped
      {Easing::EaseOutQuad, -1, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Ease(c.easing, c.t), c.eased) << c.t;
  // Half the time is eased to 0.75, and 4 + (1 - 4) * 0.75 = 1.75, so a falling range works as
  // well.
  EXPECT_FLOAT_EQ(TweenValue(4, 1, 0.5, Easing::EaseOutQuad), 1.75f);
}

// Members are built in this order and destroyed in reverse, which the chain needs: the loop is
// made from clock and log, the tweener from the loop.
struct TweenerTest : ::testing::Test {
  Log log;
  VirtualClock clock{DateTime{2024, 3, 1}, 0};
  Loop loop{clock, log};
  Tweener tweens{loop};
  std::vector<float> values;
  int completions = 0;

  // A linear run from 0 to 10, so each recorded value is ten times the elapsed share of the
  // duration. The callbacks capture the fixture.
  TweenOrder Order(double seconds) {
    return TweenOrder{0,
                      10,
                      seconds,
                      Easing::Linear,
                      [this](float v) { values.push_back(v); },
                      [this] { ++completions; }};
  }
};

TEST_F(TweenerTest, MovesWithTheFrameStepAndCompletesOnceAtTheEnd) {
  const TweenId id = tweens.Start(Order(1));
  EXPECT_TRUE(values.empty());  // nothing before the first frame
  loop.RunFrame(0.25);
  loop.RunFrame(0.5);
  // After 0.25 and then 0.75 of the one second, the values are 2.5 and 7.5.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f}));
  EXPECT_EQ(completions, 0);
  loop.RunFrame(2);  // a long frame ends it on the end value exactly
  EXPECT_EQ(values.back(), 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsRunning(id));
  loop.RunFrame(0.5);
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, ZeroDurationEndsAtOnceWithItsCompletion) {
  // Nothing is left running, so the returned id is 0, yet the end value and the completion are
  // still delivered before Start returns.
  EXPECT_EQ(tweens.Start(Order(0)), 0u);
  EXPECT_EQ(values, std::vector<float>{10});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenerTest, CancelStopsWithoutCompletionAndFinishAllCompletesInStartOrder) {
  std::vector<int> order;
  const TweenId cancelled = tweens.Start(Order(1));
  // A tween may go without an update callback; FinishAll still runs its completion.
  tweens.Start({0, 1, 1, Easing::Linear, nullptr, [&] { order.push_back(1); }});
  tweens.Start({0, 1, 1, Easing::Linear, nullptr, [&] { order.push_back(2); }});
  tweens.Cancel(cancelled);
  tweens.FinishAll();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(values.empty());
}

TEST_F(TweenerTest, ACompletionMayStartTheNextTween) {
  TweenOrder first = Order(0.5);
  first.complete = [this] { tweens.Start(Order(0.5)); };
  tweens.Start(first);
  // This frame ends the first tween, whose completion starts another while the tweener is still
  // stepping. Had the new one also received these 0.5 seconds, it would be finished and the count
  // would be 0.
  loop.RunFrame(0.5);
  EXPECT_EQ(tweens.RunningCount(), 1u);  // the new one starts from zero, next frame
  loop.RunFrame(0.25);
  // A quarter second of the half-second duration is half of 10.
  EXPECT_EQ(values.back(), 5);
}

}  // namespace
}  // namespace kelvaro
