// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace kelvaro {

double Ease(Easing easing, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::EaseOutQuad:
      return 1 - (1 - t) * (1 - t);
  }
  return t;
}

float TweenValue(float from, float to, double t, Easing easing) {
  // At the end the value is the end value exactly, not one rounded on the way.
  if (t >= 1) return to;
  return static_cast<float>(from + (static_cast<double>(to) - from) * Ease(easing, t));
}

Tweener::Tweener(Loop& loop) : loop_(loop) {
  loop_.AddUpdate(
      this, [this](double dt) { Advance(dt); },
      [this] { return tweens_.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
}

Tweener::~Tweener() {
  loop_.Forget(this);
}

TweenId Tweener::Start(TweenOrder order) {
  if (!(order.seconds > 0)) {
    End(order);
    return 0;
  }
  const TweenId id = next_id_++;
  tweens_.emplace(id, Running{std::move(order), 0});
  return id;
}

void Tweener::Cancel(TweenId id) {
  tweens_.erase(id);
}

void Tweener::End(const TweenOrder& order) {
  if (order.update) order.update(order.to);
  if (order.complete) order.complete();
}

void Tweener::FinishAll() {
  while (!tweens_.empty()) {
    TweenOrder order = std::move(tweens_.begin()->second.order);
    tweens_.erase(tweens_.begin());
    End(order);
  }
}

void Tweener::Advance(double dt) {
  // Steps may start or cancel tweens: only those running when the frame began move on, each
  // looked up again before it does.
  std::vector<TweenId> ids;
  ids.reserve(tweens_.size());
  for (const auto& [id, tween] : tweens_) ids.push_back(id);
  for (TweenId id : ids) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) continue;
    it->second.elapsed += dt;
    const double t = it->second.elapsed / it->second.order.seconds;
    if (t < 1) {
      const TweenOrder& order = it->second.order;
      if (order.update) order.update(TweenValue(order.from, order.to, t, order.easing));
      continue;
    }
    TweenOrder order = std::move(it->second.order);
    tweens_.erase(it);
    End(order);
  }
}

}  // namespace kelvaro
