// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kelvaro {
namespace {

// Steps a loop by hand, a sixtieth of a second at a time, on a virtual clock, so delayed calls,
// timers and routines are checked without real waiting. Tests register work under an owner's
// address, advance the frames, then look at counters or traces that the callbacks fill by
// reference. Values from promises and worker threads are held back until the next frame begins, so
// those tests call Set or WaitForWork first and RunFrame after it.
constexpr double kFrame = 1.0 / 60;

struct LoopFixture : ::testing::Test {
  // The start time is local, five hours ahead of UTC, so UtcNow begins at hour 3.
  VirtualClock clock{DateTime{2024, 3, 10, 8, 0, 0}, 5 * 3600};
  Log log;
  // Must stay below clock and log: members are built in declaration order, and the loop is given
  // both.
  Loop loop{clock, log};
  int owner = 0;

  void RunFor(double seconds) {
    // The small slack stops rounding from adding a frame: a sixtieth summed 180 times may land
    // just under 3, and RunFor(3) would then run a 181st.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) loop.RunFrame(kFrame);
  }
};

TEST_F(LoopFixture, DelayedCallRunsOnceWhenDueAndAdvancesTheVirtualClock) {
  std::vector<double> calls;
  loop.Invoke(&owner, "Hide", 3, [&] { calls.push_back(loop.Time()); });
  RunFor(2.9);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(loop.IsInvoking(&owner, "Hide"));
  RunFor(0.2);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 3.0, kFrame);
  EXPECT_FALSE(loop.IsInvoking(&owner, "Hide"));
  EXPECT_EQ(clock.LocalNow().ToIso(), "2024-03-10T08:00:03");
  EXPECT_EQ(clock.UtcNow().hour, 3);
}

TEST_F(LoopFixture, CancelInvokeDropsEveryPendingCallOfThatNameOnly) {
  int hides = 0, others = 0;
  int other_owner = 0;
  loop.Invoke(&owner, "Hide", 1, [&] { ++hides; });
  loop.Invoke(&owner, "Hide", 2, [&] { ++hides; });
  loop.Invoke(&owner, "Close", 1, [&] { ++others; });
  loop.Invoke(&other_owner, "Hide", 1, [&] { ++others; });
  // Owner and name together pick the calls, so this owner's Close and the other owner's Hide both
  // still run and others ends at 2.
  loop.CancelInvoke(&owner, "Hide");
  RunFor(3);
  EXPECT_EQ(hides, 0);
  EXPECT_EQ(others, 2);
}

TEST_F(LoopFixture, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
  int ran = 0;
  // Both calls fall due in the same frame, so the loop has to heed a cancel made while it is
  // already running that frame's calls.
  loop.Invoke(&owner, "First", 1, [&] { loop.CancelInvoke(&owner, "Second"); });
  loop.Invoke(&owner, "Second", 1, [&] { ++ran; });
  RunFor(1.5);
  EXPECT_EQ(ran, 0);
}

TEST_F(LoopFixture, TimerRepeatsUntilCancelled) {
  int ticks = 0;
  TimerId id = loop.Every(&owner, 1, 1, [&] { ++ticks; });
  RunFor(3.5);
  EXPECT_EQ(ticks, 3);
  loop.CancelTimer(id);
  RunFor(2);
  EXPECT_EQ(ticks, 3);
}

// Both arguments are references used after the waits, so the caller must keep them alive until the
// routine ends.
Routine Steps(Loop& loop, std::vector<std::string>& trace) {
  trace.push_back("start");
  co_await EndOfFrame{};
  trace.push_back("end-of-frame@" + std::to_string(loop.FrameCount()));
  co_await WaitSeconds{0.5};
  trace.push_back("after-wait");
  co_await NextFrame{};
  trace.push_back("next-frame");
}

TEST_F(LoopFixture, RoutineResumesAfterEndOfFrameThenAfterSeconds) {
  std::vector<std::string> trace;
  // The frame is opened and closed by hand so that the routine starts inside it; its first wait
  // then ends with that same frame, number 1.
  loop.BeginFrame(kFrame);
  loop.Start(&owner, Steps(loop, trace));
  ASSERT_EQ(trace, std::vector<std::string>{"start"});  // runs at once up to its first wait
  loop.EndFrame();
  ASSERT_EQ(trace.back(), "end-of-frame@1");
  const double waitedFrom = loop.Time();
  while (trace.back() != "after-wait") loop.RunFrame(kFrame);
  EXPECT_GE(loop.Time() - waitedFrom, 0.5 - 1e-9);
  EXPECT_LT(loop.Time() - waitedFrom, 0.5 + kFrame);
  loop.RunFrame(kFrame);
  EXPECT_EQ(trace.back(), "next-frame");
}

Routine Forever(int& counter) {
  for (;;) {
    ++counter;
    co_await NextFrame{};
  }
}

TEST_F(LoopFixture, ForgettingAnOwnerStopsItsRoutinesAndCalls) {
  int counter = 0, calls = 0;
  loop.Start(&owner, Forever(counter));
  loop.Invoke(&owner, "Later", 1, [&] { ++calls; });
  RunFor(0.1);
  const int seen = counter;
  loop.Forget(&owner);
  RunFor(2);
  EXPECT_EQ(counter, seen);
  EXPECT_EQ(calls, 0);
}

// Waits once before throwing, so the exception arises while the loop resumes the routine, not
// inside Start.
Routine Throws(Loop&) {
  co_await NextFrame{};
  throw std::runtime_error("table is locked");
}

TEST_F(LoopFixture, FailureInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
  int counter = 0;
  loop.Start(&owner, Throws(loop));
  // Has the same owner as the failing routine, so a count above 3 after six frames shows that the
  // owner's other routines go on.
  loop.Start(&owner, Forever(counter));
  RunFor(0.1);
  EXPECT_TRUE(log.Contains("table is locked"));
  EXPECT_GT(counter, 3);
}

Routine AwaitAnswer(Future<std::string> answer, std::vector<std::string>& trace) {
  std::string value = co_await answer;
  trace.push_back(value);
}

TEST_F(LoopFixture, FutureIsDeliveredAtTheNextFrameBoundaryNotInsideTheSetter) {
  std::vector<std::string> trace;
  Promise<std::string> promise(loop);
  loop.Start(&owner, AwaitAnswer(promise.GetFuture(), trace));
  std::string viaThen;
  promise.GetFuture().Then([&](const std::string& v) { viaThen = v; });
  promise.Set("12:30");
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(viaThen.empty());
  loop.RunFrame(kFrame);
  EXPECT_EQ(trace, std::vector<std::string>{"12:30"});
  EXPECT_EQ(viaThen, "12:30");
}

TEST_F(LoopFixture, WorkOnAWorkerIsDeliveredOnceAtAFrameBoundary) {
  int delivered = 0;
  int value = 0;
  const Future<int> result = loop.Work<int>([](WorkerJob& job) {
    job.Report(0.5);
    return 42;
  });
  result.Then([&](const int& v) {
    ++delivered;
    value = v;
  });
  EXPECT_EQ(loop.WorkPending(), 1);
  loop.WaitForWork();
  // Done on its thread, but not delivered until the next frame begins.
  EXPECT_EQ(delivered, 0);
  EXPECT_FALSE(result.Ready());
  loop.RunFrame(kFrame);
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(loop.WorkPending(), 0);
  RunFor(0.5);
  EXPECT_EQ(delivered, 1);
}

TEST_F(LoopFixture, WorkThatThrowsIsLoggedAndDeliversTheEmptyValue) {
  const Future<std::string> result =
      loop.Work<std::string>([](WorkerJob&) -> std::string { throw std::runtime_error("disk"); });
  loop.WaitForWork();
  loop.RunFrame(kFrame);
  ASSERT_TRUE(result.Ready());
  // The future still becomes ready, with an empty value, so a waiter is not left hanging; the log
  // tells the failure from a real empty result.
  EXPECT_EQ(result.Value(), "");
  EXPECT_TRUE(log.Contains("Work stopped: disk"));
}

// Whichever of Cancel and Commit comes first decides, and the other then returns false. A repeated
// Commit still returns true.
TEST(WorkerJob, ACancelIsTakenOnlyBeforeThePointOfNoReturn) {
  WorkerJob cancelledFirst;
  EXPECT_TRUE(cancelledFirst.Cancel());
  EXPECT_TRUE(cancelledFirst.Cancelled());
  EXPECT_FALSE(cancelledFirst.Commit());  // the work goes back

  WorkerJob committedFirst;
  EXPECT_TRUE(committedFirst.Commit());
  EXPECT_FALSE(committedFirst.Cancel());  // too late: the result will be applied
  EXPECT_FALSE(committedFirst.Cancelled());
  EXPECT_TRUE(committedFirst.Commit());
}

TEST_F(LoopFixture, ProgressOfRunningWorkIsReadWhileItRuns) {
  auto job = std::make_shared<WorkerJob>();
  std::atomic<bool> release{false};
  const Future<bool> result = loop.Work<bool>(
      [&release](WorkerJob& j) {
        j.Report(0.25);
        while (!release.load()) std::this_thread::yield();
        j.Report(1);
        return !j.Cancelled();
      },
      job);
  while (job->Progress() < 0.25) std::this_thread::yield();
  loop.RunFrame(kFrame);  // a frame while the work runs delivers nothing
  EXPECT_FALSE(result.Ready());
  EXPECT_EQ(loop.WorkPending(), 1);
  // Must come before WaitForWork, which would otherwise wait forever for a worker still spinning
  // on this flag.
  release = true;
  loop.WaitForWork();
  loop.RunFrame(kFrame);
  ASSERT_TRUE(result.Ready());
  EXPECT_TRUE(result.Value());
  EXPECT_EQ(job->Progress(), 1);
}

}  // namespace
}  // namespace kelvaro
