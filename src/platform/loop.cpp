// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loop.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace kelvaro {

namespace {
// Frame times are sums of small steps; a call due at 3 s must not wait a frame for a rounding
// error of the sum.
constexpr double kEpsilon = 1e-9;
constexpr double kWorkPollSeconds = 0.05;
}  // namespace

// The three waits just file the routine's id with the loop, which resumes it later by that id.
// They read the loop and id from the promise, so a routine has to be started through Loop::Start.
void EndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().loop->WakeAtEndOfFrame(h.promise().id);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().loop->WakeNextFrame(h.promise().id);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  h.promise().loop->WakeAfter(h.promise().id, seconds);
}

Loop::~Loop() {
  // A worker still running finishes its piece of work; its result goes nowhere.
  for (std::thread& worker : workers_) worker.join();
  for (auto& [id, slot] : routines_) slot.handle.destroy();
}

// Both counts go up before the thread exists, so a worker that finishes at once cannot take them
// below zero.
void Loop::StartWorker(std::function<void()> run) {
  {
    std::lock_guard lock(work_mutex_);
    ++work_running_;
    ++work_undelivered_;
  }
  workers_.emplace_back(std::move(run));
}

// The delivery is queued under the same lock that lowers the count, so once WaitForWork sees zero,
// the results are already waiting for the next frame.
void Loop::WorkDone(std::function<void()> deliver) {
  std::lock_guard lock(work_mutex_);
  work_finished_.push_back(std::move(deliver));
  --work_running_;
  work_done_.notify_all();
}

// Counts work until its result is taken, so it can be above zero after the workers have finished.
int Loop::WorkPending() const {
  std::lock_guard lock(work_mutex_);
  return work_undelivered_;
}

void Loop::WaitForWork() {
  std::unique_lock lock(work_mutex_);
  work_done_.wait(lock, [this] { return work_running_ == 0; });
}

void Loop::TakeFinishedWork() {
  std::vector<std::function<void()>> finished;
  {
    std::lock_guard lock(work_mutex_);
    if (work_finished_.empty()) return;
    // Moved out under the lock but run after it is released, because a delivery that started new
    // work would need the same mutex.
    finished = std::exchange(work_finished_, {});
    work_undelivered_ -= static_cast<int>(finished.size());
    // Threads are joined together once none is working, so a frame does not block on a long job.
    // If one of two workers is done, its thread is kept until the other is too.
    if (work_running_ == 0) {
      // Every worker has returned from its work: their threads end at once.
      for (std::thread& worker : workers_) worker.join();
      workers_.clear();
    }
  }
  // Each sets its promise, which posts the delivery: it runs with this frame's posted calls.
  for (auto& deliver : finished) deliver();
}

// Turns an exception into a log line, so one failing callback does not keep the rest of the frame
// from running.
void Loop::RunCaught(const std::function<void()>& fn, const char* what) {
  try {
    fn();
  } catch (const std::exception& e) {
    log_.Error(std::string(what) + " stopped: " + e.what());
  } catch (...) {
    log_.Error(std::string(what) + " stopped by an unknown error");
  }
}

// The order matters: clocks advance first so that due times are judged by the new time, then come
// finished work, posted calls, scheduled calls, routines and updates.
void Loop::BeginFrame(double dt) {
  ++frames_;
  time_ += dt;
  clock_.Advance(dt);

  TakeFinishedWork();
  // The list is swapped out before it runs, so a call posted by one of these waits for the next
  // frame.
  for (auto& fn : std::exchange(posted_, {})) RunCaught(fn, "Delivery");
  RunDueScheduled();

  // The due routines are gathered before any is resumed, so one that waits again is not resumed
  // twice in this pass.
  std::vector<RoutineId> due = std::exchange(next_frame_, {});
  while (!sleepers_.empty() && sleepers_.begin()->first <= time_ + kEpsilon) {
    due.push_back(sleepers_.begin()->second);
    sleepers_.erase(sleepers_.begin());
  }
  for (RoutineId id : due) Resume(id);

  // Updates added during this pass start next frame.
  const size_t count = updates_.size();
  // The second bound is needed because an update may call Forget and shorten the list. The
  // function is copied because AddUpdate may move the list's storage while it runs.
  for (size_t i = 0; i < count && i < updates_.size(); ++i) {
    auto fn = updates_[i].fn;
    RunCaught([&] { fn(dt); }, "Update");
  }
}

void Loop::EndFrame() {
  for (RoutineId id : std::exchange(end_of_frame_, {})) Resume(id);
}

void Loop::RunDueScheduled() {
  // Calls come due in order of their due time; one scheduled during this pass waits a frame.
  std::vector<Scheduled> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->due <= time_ + kEpsilon) {
      due.push_back(*it);
      if (it->interval > 0) {
        // Counted from the old due time, so a timer does not drift. It runs once per pass: with
        // interval 1, due at 3 and the time at 5.2, it runs now, then is due at 4 and catches up
        // in the next frames.
        it->due += it->interval;
        ++it;
      } else {
        it = scheduled_.erase(it);
      }
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
  // A single call has already left scheduled_, so CancelInvoke finds it here and notes its id in
  // cancelled_. A repeating timer is still in scheduled_, and its absence there is what marks it
  // as cancelled.
  in_flight_ = due;
  for (auto& call : due) {
    // A call cancelled by an earlier one in this pass does not run.
    const bool cancelled = call.interval > 0
                               ? std::none_of(scheduled_.begin(), scheduled_.end(),
                                              [&](const Scheduled& s) { return s.id == call.id; })
                               : cancelled_.count(call.id) != 0;
    if (!cancelled) RunCaught(call.fn, call.name.empty() ? "Timer" : call.name.c_str());
  }
  in_flight_.clear();
  cancelled_.clear();
}

void Loop::AddUpdate(Owner owner, std::function<void(double)> update,
                     std::function<double()> nextWake) {
  updates_.push_back({owner, std::move(update), std::move(nextWake)});
}

// How long the caller may sleep before a frame is needed: 0 for right away, infinity when nothing
// is planned. At time 10, with a call due at 12.5 and a sleeper at 11, the answer is 1.
double Loop::SecondsUntilWork() const {
  if (!posted_.empty() || !next_frame_.empty() || !end_of_frame_.empty()) return 0;
  double soonest = std::numeric_limits<double>::infinity();
  for (const UpdateSlot& u : updates_) {
    // An update that cannot tell when it is next needed wants every frame.
    if (!u.nextWake) return 0;
    soonest = std::min(soonest, std::max(0.0, u.nextWake()));
  }
  for (const Scheduled& s : scheduled_) soonest = std::min(soonest, std::max(0.0, s.due - time_));
  if (!sleepers_.empty())
    soonest = std::min(soonest, std::max(0.0, sleepers_.begin()->first - time_));
  // A worker does not wake the window: while work is out, frames come often enough to take
  // its result soon after it is done.
  if (WorkPending() > 0) soonest = std::min(soonest, kWorkPollSeconds);
  return soonest;
}

// An interval of 0 marks a single call. A negative delay counts as none, but the call still waits
// for a BeginFrame.
void Loop::Invoke(Owner owner, const std::string& name, double seconds, std::function<void()> fn) {
  scheduled_.push_back({owner, name, next_id_++, time_ + std::max(0.0, seconds), 0, std::move(fn)});
}

void Loop::CancelInvoke(Owner owner, const std::string& name) {
  auto match = [&](const Scheduled& s) {
    return s.owner == owner && !s.name.empty() && s.name == name;
  };
  std::erase_if(scheduled_, match);
  // Calls already taken out for this frame's pass must not run either.
  for (const auto& s : in_flight_)
    if (match(s)) cancelled_.insert(s.id);
}

// Timers from Every have no name and are left running; Forget removes those too.
void Loop::CancelInvoke(Owner owner) {
  auto match = [&](const Scheduled& s) { return s.owner == owner && !s.name.empty(); };
  std::erase_if(scheduled_, match);
  for (const auto& s : in_flight_)
    if (match(s)) cancelled_.insert(s.id);
}

// False inside the call itself, which has left the list before it runs.
bool Loop::IsInvoking(Owner owner, const std::string& name) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) {
    return s.owner == owner && s.name == name && s.interval == 0;
  });
}

TimerId Loop::Every(Owner owner, double first, double interval, std::function<void()> fn) {
  const TimerId id = next_id_++;
  // The lower limit on the interval keeps a timer from being taken for a single call, which is
  // what 0 means.
  scheduled_.push_back(
      {owner, "", id, time_ + std::max(0.0, first), std::max(interval, 1e-3), std::move(fn)});
  return id;
}

void Loop::CancelTimer(TimerId id) {
  std::erase_if(scheduled_, [&](const Scheduled& s) { return s.id == id; });
}

// The routine runs up to its first wait before this returns, so it may already be over. The
// promise and the table are filled in first because Resume and the waits depend on them.
RoutineId Loop::Start(Owner owner, Routine routine) {
  Routine::Handle h = routine.Release();
  const RoutineId id = next_id_++;
  h.promise().loop = this;
  h.promise().id = id;
  routines_[id] = {owner, h};
  Resume(id);
  return id;
}

void Loop::Resume(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;  // stopped meanwhile
  Routine::Handle h = it->second.handle;
  h.resume();
  if (!h.done()) return;
  // The exception is kept in the promise, so it is logged before the frame is destroyed.
  if (auto error = h.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      log_.Error(std::string("Routine stopped: ") + e.what());
    } catch (...) {
      log_.Error("Routine stopped by an unknown error");
    }
  }
  routines_.erase(id);
  h.destroy();
}

// Ids left in the waiting lists need no clean-up, since Resume ignores an id it does not find.
void Loop::Stop(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  Routine::Handle h = it->second.handle;
  routines_.erase(it);
  h.destroy();
}

// posted_ has no lock, so this belongs on the loop's own thread; a worker hands its result over
// through WorkDone.
void Loop::Post(std::function<void()> fn) {
  posted_.push_back(std::move(fn));
  if (wake_) wake_();
}

void Loop::Forget(Owner owner) {
  // Comes first because it also marks named calls already taken out for the current pass, which
  // the erase below cannot reach.
  CancelInvoke(owner);
  std::erase_if(scheduled_, [&](const Scheduled& s) { return s.owner == owner; });
  std::erase_if(updates_, [&](const UpdateSlot& u) { return u.owner == owner; });
  // The ids are collected first, since Stop erases from routines_ and would upset the loop over
  // it.
  std::vector<RoutineId> mine;
  for (auto& [id, slot] : routines_)
    if (slot.owner == owner) mine.push_back(id);
  for (RoutineId id : mine) Stop(id);
}

double Loop::WorkSeconds() const {
  // A clock that has been set replaces the steady one, whose values serve for measuring spans, not
  // for telling the time of day.
  if (work_clock_) return work_clock_();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace kelvaro
