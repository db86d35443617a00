// SPDX-License-Identifier: GPL-3.0-or-later
// The frame driver on a real window: frames begin on its ticks with the real elapsed time and
// end once the window has drawn them.
#include "frame_driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <functional>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/loop.h"

namespace kelvaro {
namespace {

bool RunUntil(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

struct LoopOnWindow {
  LoopOnWindow()
      : loop(clock, log),
        driver(
            window, [this](double dt) { loop.BeginFrame(dt); }, [this] { loop.EndFrame(); }) {
    window.resize(200, 200);
  }
  RealClock clock;
  Log log;
  Loop loop;
  QQuickWindow window;
  FrameDriver driver;
};

// Changes what the window shows, then waits for the end of the frame.
Routine AfterDrawn(LoopOnWindow& w, int64_t& drawnAtResume, bool& done) {
  w.window.setColor(Qt::darkCyan);
  co_await EndOfFrame{};
  drawnAtResume = w.driver.drawnFrames();
  done = true;
}

Routine Sleep(double seconds, bool& done) {
  co_await WaitSeconds{seconds};
  done = true;
}

TEST(FrameDriver, EndOfFrameWaitsGoOnOnlyOnceTheFrameWasDrawn) {
  LoopOnWindow w;
  w.window.show();
  ASSERT_TRUE(RunUntil([&] { return w.window.isExposed(); }));
  // Well past any draw here, so only the drawing can end the frame.
  w.driver.SetMaxDrawWait(4000);
  int64_t drawnAtResume = -1;
  bool done = false;
  w.driver.Start();
  ASSERT_TRUE(RunUntil([&] { return w.driver.frames() > 0; }));
  // Started at a frame's beginning: a routine started between ticks would wait for the end of
  // a frame begun before its change, which may end undrawn.
  const int64_t drawnBefore = w.driver.drawnFrames();
  w.loop.Post([&] { w.loop.Start(nullptr, AfterDrawn(w, drawnAtResume, done)); });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_GT(drawnAtResume, drawnBefore);
}

TEST(FrameDriver, FramesThatChangeNothingAreNotDrawn) {
  LoopOnWindow w;
  w.window.show();
  w.driver.Start();
  ASSERT_TRUE(RunUntil([&] { return w.driver.frames() > 0; }));
  w.window.setColor(Qt::darkCyan);
  ASSERT_TRUE(RunUntil([&] { return w.driver.drawnFrames() > 0; }));
  const int64_t frames = w.driver.frames();
  const int64_t drawn = w.driver.drawnFrames();
  ASSERT_TRUE(RunUntil([&] { return w.driver.frames() > frames + 5; }));
  EXPECT_EQ(w.driver.drawnFrames(), drawn);
}

TEST(FrameDriver, LoopTimeIsTheRealElapsedTime) {
  LoopOnWindow w;
  w.window.show();
  bool done = false;
  w.loop.Start(nullptr, Sleep(0.3, done));
  QElapsedTimer wall;
  wall.start();
  w.driver.Start();
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_GE(wall.elapsed(), 300);
  EXPECT_GE(w.loop.Time(), 0.3);
  EXPECT_LE(w.loop.Time(), static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

TEST(FrameDriver, AWindowThatDoesNotDrawDoesNotStallTheLoop) {
  LoopOnWindow w;  // never shown, so never exposed
  int64_t drawnAtResume = -1;
  bool done = false;
  w.loop.Start(nullptr, AfterDrawn(w, drawnAtResume, done));
  w.driver.Start();
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(drawnAtResume, 0);
}

// An idle loop sleeps until its next due call instead of ticking; a posted result wakes it, and
// a running tween keeps every frame.
TEST(FrameDriver, AnIdleLoopSleepsUntilItsNextCallAndWakesForAResult) {
  LoopOnWindow w;
  w.window.show();
  w.driver.SetIdle([&] { return w.loop.SecondsUntilWork(); });
  w.loop.SetWakeHook([&] { w.driver.WakeSoon(); });
  w.driver.Start();
  bool called = false;
  w.loop.Invoke(&w, "Later", 3.5, [&] { called = true; });
  // Past the stay-awake time after start the driver sleeps for the call.
  ASSERT_TRUE(RunUntil([&] { return w.driver.sleeping(); }, 4000));
  const int64_t asleep = w.driver.frames();
  RunUntil([] { return false; }, 600);  // time passes: asleep, the driver must not tick
  EXPECT_LE(w.driver.frames() - asleep, 2) << "ticks while nothing was due";
  ASSERT_TRUE(RunUntil([&] { return called; }, 4000)) << "the due call still ran";

  // A result posted from outside a frame (a dialog's answer) is run at once.
  ASSERT_TRUE(RunUntil([&] { return w.driver.sleeping(); }, 4000));
  bool delivered = false;
  QElapsedTimer posted;
  posted.start();
  w.loop.Post([&] { delivered = true; });
  ASSERT_TRUE(RunUntil([&] { return delivered; }, 1000));
  EXPECT_FALSE(w.driver.sleeping());

  // Work that wants every frame keeps the driver awake.
  bool everyFrame = true;
  w.loop.AddUpdate(
      &w, [](double) {}, [&] { return everyFrame ? 0.0 : 1e9; });
  RunUntil([] { return false; }, 2600);  // past the stay-awake time after the last wake
  EXPECT_FALSE(w.driver.sleeping());
  everyFrame = false;
  EXPECT_TRUE(RunUntil([&] { return w.driver.sleeping(); }, 4000));
  w.loop.Forget(&w);
}

}  // namespace
}  // namespace kelvaro
