// SPDX-License-Identifier: GPL-3.0-or-later
// Value tweens on the loop's frame time: a number moves from a start to an end value over a
// duration with an easing, an update step gets the current value every frame and an optional
// completion step runs once the end is reached. Single-threaded, like the loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/loop.h"

namespace kelvaro {

enum class Easing { Linear, EaseOutQuad };

// The eased progress for t in [0, 1] (t outside is clamped).
double Ease(Easing easing, double t);
// The value at progress t: from + (to - from) * Ease(easing, t).
float TweenValue(float from, float to, double t, Easing easing);

using TweenId = uint64_t;

struct TweenOrder {
  float from = 0;
  float to = 1;
  double seconds = 0;
  Easing easing = Easing::Linear;
  std::function<void(float)> update;
  std::function<void()> complete;  // may be empty
};

// The tweens of one owner. They advance in the loop's per-frame updates by the frame's step and
// go when the owner destroys its Tweener, so no step outlives the object it calls.
class Tweener {
 public:
  explicit Tweener(Loop& loop);
  ~Tweener();
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Starts a tween. A duration of 0 or less reaches the end value at once: the update step
  // with the end value and then the completion step run before Start returns (answer 0).
  TweenId Start(TweenOrder order);
  // Stops a tween where it is; its completion step does not run.
  void Cancel(TweenId id);
  // Takes every running tween to its end at once, completion steps included, in start order.
  void FinishAll();
  bool IsRunning(TweenId id) const { return tweens_.count(id) != 0; }
  size_t RunningCount() const { return tweens_.size(); }

 private:
  struct Running {
    TweenOrder order;
    double elapsed = 0;
  };
  void Advance(double dt);
  // Runs the last update and the completion of a tween already taken off the list.
  static void End(const TweenOrder& order);

  Loop& loop_;
  TweenId next_id_ = 1;
  std::map<TweenId, Running> tweens_;  // by id, so in start order
};

}  // namespace kelvaro
