// SPDX-License-Identifier: GPL-3.0-or-later
// The UI loop: frames, per-frame updates, delayed calls by name, timers, routines (C++20
// coroutines) and futures whose results arrive at frame boundaries. Single-threaded: every
// call here happens on the UI thread, except the work handed to a worker thread with
// Loop::Work, which touches nothing of the loop's and hands back one result.
#pragma once

#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"

namespace kelvaro {

class Loop;
using Owner = const void*;
using RoutineId = uint64_t;
using TimerId = uint64_t;

// A routine: a coroutine started on the loop with Loop::Start. It runs at once up to its first
// co_await and then goes on when that wait is over. An exception that escapes it is logged
// and ends that routine only.
class Routine {
 public:
  struct promise_type {
    Loop* loop = nullptr;
    RoutineId id = 0;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// co_await EndOfFrame{}: goes on after the current frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: goes on in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitSeconds{0.5}: goes on in the first frame at least that much loop time later.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// What the loop's thread and one piece of work on a worker share: how far the work has got,
// and whether it was cancelled. The work passes a point of no return with Commit; a cancel
// asked after it is refused, so a cancelled piece of work has always gone back.
class WorkerJob {
 public:
  // The worker's side.
  void Report(double fraction) { progress_.store(fraction, std::memory_order_relaxed); }
  bool Cancelled() const { return state_.load() == kCancelled; }
  // True when the work may go on past its point of no return; false when it was cancelled.
  bool Commit() {
    int expected = kRunning;
    return state_.compare_exchange_strong(expected, kCommitted) || expected == kCommitted;
  }

  // The loop's side.
  double Progress() const { return progress_.load(std::memory_order_relaxed); }
  // True when the cancel came in time: the work goes back and says so in its result.
  bool Cancel() {
    int expected = kRunning;
    return state_.compare_exchange_strong(expected, kCancelled) || expected == kCancelled;
  }
  bool Committed() const { return state_.load() == kCommitted; }

 private:
  static constexpr int kRunning = 0, kCommitted = 1, kCancelled = 2;
  std::atomic<double> progress_{0};
  std::atomic<int> state_{kRunning};
};

template <typename T>
class Future;

class Loop {
 public:
  Loop(Clock& clock, Log& log) : clock_(clock), log_(log) {}
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop();

  Clock& clock() { return clock_; }
  Log& log() { return log_; }
  double Time() const { return time_; }
  int64_t FrameCount() const { return frames_; }

  // One frame: BeginFrame advances the time by dt and runs posted results, due delayed calls
  // and timers, routines whose waits are over, then the per-frame updates; EndFrame (after
  // the frame is drawn) resumes the routines waiting for the end of the frame.
  void BeginFrame(double dt);
  void EndFrame();
  void RunFrame(double dt) {
    BeginFrame(dt);
    EndFrame();
  }

  // A per-frame update. `nextWake`, when given, says in how many seconds the update next has
  // something to do (0: every frame; infinity: nothing until something else happens), so an
  // idle window need not run frames for it; without it the update wants every frame.
  void AddUpdate(Owner owner, std::function<void(double dt)> update,
                 std::function<double()> nextWake = nullptr);

  // Seconds of loop time until something is due: 0 when work waits for the next frame
  // (posted results, routines waiting for a frame, an update that wants every frame); the
  // next delayed call, timer or sleeping routine otherwise; infinity when nothing is due.
  double SecondsUntilWork() const;
  // Called whenever a result is posted, so a window that sleeps while idle wakes for it.
  void SetWakeHook(std::function<void()> hook) { wake_ = std::move(hook); }

  // Delayed calls by name, as a component schedules and cancels its own methods.
  void Invoke(Owner owner, const std::string& name, double seconds, std::function<void()> fn);
  void CancelInvoke(Owner owner, const std::string& name);
  void CancelInvoke(Owner owner);
  bool IsInvoking(Owner owner, const std::string& name) const;

  // A repeating timer; the first call comes `first` seconds from now, then every `interval`.
  TimerId Every(Owner owner, double first, double interval, std::function<void()> fn);
  void CancelTimer(TimerId id);

  RoutineId Start(Owner owner, Routine routine);
  void Stop(RoutineId id);
  bool IsRunning(RoutineId id) const { return routines_.count(id) != 0; }

  // Runs fn at the next frame boundary (start of the next frame), never inside the caller.
  void Post(std::function<void()> fn);

  // Seconds of real time on a steady clock, whatever the loop's own (virtual) time: what work
  // spread over frames by its cost measures itself by. Tests give a clock of their own.
  double WorkSeconds() const;
  void SetWorkClock(std::function<double()> clock) { work_clock_ = std::move(clock); }

  // Drops every routine, delayed call, timer and update of this owner.
  void Forget(Owner owner);

  // Runs `work` on a worker thread of its own; its one result is delivered like a posted
  // call, at the first frame boundary after it is done. The work must not touch the loop,
  // the screens or a SQLite connection of this thread: it opens its own. An exception that
  // escapes it is logged and delivers T{}. `job` (if given) reports progress and cancels.
  template <typename T>
  Future<T> Work(std::function<T(WorkerJob&)> work,
                 std::shared_ptr<WorkerJob> job = std::make_shared<WorkerJob>());
  // Work started and not yet delivered.
  int WorkPending() const;
  // Blocks until every piece of work started has its result ready for the next frame (the
  // headless driver, so that a script sees the same outcome however slow the machine is).
  void WaitForWork();

  // Used by the awaiters.
  void WakeAtEndOfFrame(RoutineId id) { end_of_frame_.push_back(id); }
  void WakeNextFrame(RoutineId id) { next_frame_.push_back(id); }
  void WakeAfter(RoutineId id, double seconds) { sleepers_.emplace(time_ + seconds, id); }
  void Resume(RoutineId id);

 private:
  struct Scheduled {
    Owner owner;
    std::string name;  // empty for timers
    TimerId id;
    double due;
    double interval;  // 0 for one-shot
    std::function<void()> fn;
  };
  struct RoutineSlot {
    Owner owner;
    Routine::Handle handle;
  };
  struct UpdateSlot {
    Owner owner;
    std::function<void(double)> fn;
    std::function<double()> nextWake;
  };

  void RunDueScheduled();
  void RunCaught(const std::function<void()>& fn, const char* what);
  // Worker side: hands a finished piece of work's delivery to the loop's thread.
  void WorkDone(std::function<void()> deliver);
  void StartWorker(std::function<void()> run);
  void TakeFinishedWork();

  Clock& clock_;
  Log& log_;
  double time_ = 0;
  int64_t frames_ = 0;
  uint64_t next_id_ = 1;
  std::vector<Scheduled> scheduled_;
  std::vector<Scheduled> in_flight_;  // one-shot calls of the current pass
  std::set<TimerId> cancelled_;
  std::vector<UpdateSlot> updates_;
  std::map<RoutineId, RoutineSlot> routines_;
  std::vector<RoutineId> end_of_frame_;
  std::vector<RoutineId> next_frame_;
  std::multimap<double, RoutineId> sleepers_;
  std::vector<std::function<void()>> posted_;

  mutable std::mutex work_mutex_;
  std::condition_variable work_done_;
  int work_running_ = 0;                              // started, not yet finished
  int work_undelivered_ = 0;                          // finished or running, not delivered
  std::vector<std::function<void()>> work_finished_;  // deliveries waiting for a frame
  std::vector<std::thread> workers_;
  std::function<void()> wake_;
  std::function<double()> work_clock_;
};

// A share of a frame for work done a piece at a time: Spent once `seconds` of real time have
// passed since it was made or renewed, when the work waits for the next frame and renews it.
class FrameBudget {
 public:
  FrameBudget(const Loop& loop, double seconds)
      : loop_(loop), seconds_(seconds), start_(loop.WorkSeconds()) {}
  bool Spent() const { return loop_.WorkSeconds() - start_ >= seconds_; }
  void Renew() { start_ = loop_.WorkSeconds(); }

 private:
  const Loop& loop_;
  double seconds_;
  double start_;
};

// A result that arrives later (a web response, a dialog's answer). The producer calls Set;
// the value is delivered at the next frame boundary to routines that co_await the future and
// to callbacks given to Then.
template <typename T>
class Future {
 public:
  struct State {
    Loop* loop = nullptr;
    std::optional<T> value;
    bool delivered = false;
    std::vector<RoutineId> waiters;
    std::vector<std::function<void(const T&)>> callbacks;
  };

  Future() = default;
  explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool Ready() const { return state_ && state_->delivered; }
  const T& Value() const { return *state_->value; }

  void Then(std::function<void(const T&)> fn) const {
    if (state_->delivered)
      state_->loop->Post([s = state_, fn = std::move(fn)] { fn(*s->value); });
    else
      state_->callbacks.push_back(std::move(fn));
  }

  bool await_ready() const noexcept { return state_->delivered; }
  void await_suspend(Routine::Handle h) const { state_->waiters.push_back(h.promise().id); }
  T await_resume() const { return *state_->value; }

 private:
  std::shared_ptr<State> state_;
};

template <typename T>
class Promise {
 public:
  explicit Promise(Loop& loop) : state_(std::make_shared<typename Future<T>::State>()) {
    state_->loop = &loop;
  }
  Future<T> GetFuture() const { return Future<T>(state_); }
  bool HasValue() const { return state_->value.has_value(); }

  // Only the first value counts.
  void Set(T value) const {
    if (state_->value) return;
    state_->value = std::move(value);
    state_->loop->Post([s = state_] {
      s->delivered = true;
      for (auto& fn : std::exchange(s->callbacks, {})) fn(*s->value);
      for (RoutineId id : std::exchange(s->waiters, {})) s->loop->Resume(id);
    });
  }

 private:
  std::shared_ptr<typename Future<T>::State> state_;
};

template <typename T>
Future<T> Loop::Work(std::function<T(WorkerJob&)> work, std::shared_ptr<WorkerJob> job) {
  Promise<T> promise(*this);
  Future<T> future = promise.GetFuture();
  StartWorker([this, promise, work = std::move(work), job = std::move(job)] {
    T result{};
    try {
      result = work(*job);
    } catch (const std::exception& e) {
      log_.Error(std::string("Work stopped: ") + e.what());
    } catch (...) {
      log_.Error("Work stopped by an unknown error");
    }
    WorkDone([promise, result = std::move(result)]() mutable { promise.Set(std::move(result)); });
  });
  return future;
}

}  // namespace kelvaro
