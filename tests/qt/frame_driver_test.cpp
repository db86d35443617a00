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
  w.loop.Start(nullptr, AfterDrawn(w, drawnAtResume, done));
  const int64_t drawnBefore = w.driver.drawnFrames();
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

}  // namespace
}  // namespace kelvaro
