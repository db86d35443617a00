// SPDX-License-Identifier: GPL-3.0-or-later
// The shared busy overlay: shown while anyone holds it, hidden when the last hold ends. Work
// that shows it (a month list being built, a CSV download, a driver-record request) takes a
// Hold and lets it go when done, so one piece of work ending cannot hide the overlay while
// another still runs.
#pragma once

#include <memory>

#include "platform/ui.h"

namespace kelvaro {

class BusyOverlay {
 public:
  // Move-only; releasing (destroying, or reset()) ends the hold. A hold that outlives its
  // overlay releases nothing.
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept : state_(std::move(other.state_)) { other.state_.reset(); }
    Hold& operator=(Hold&& other) noexcept {
      if (this != &other) {
        reset();
        state_ = std::move(other.state_);
        other.state_.reset();
      }
      return *this;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { reset(); }
    void reset();
    bool held() const { return !state_.expired(); }

   private:
    friend class BusyOverlay;
    struct State;
    explicit Hold(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
  };

  explicit BusyOverlay(Panel& panel);
  ~BusyOverlay();
  BusyOverlay(const BusyOverlay&) = delete;
  BusyOverlay& operator=(const BusyOverlay&) = delete;

  [[nodiscard]] Hold Take();
  int holders() const;

 private:
  std::shared_ptr<Hold::State> state_;
};

struct BusyOverlay::Hold::State {
  Panel& panel;
  int holders = 0;
};

// Braces, not make_shared: clang 14 (the fuzz build) cannot build an aggregate from parentheses.
inline BusyOverlay::BusyOverlay(Panel& panel)
    : state_(std::shared_ptr<Hold::State>(new Hold::State{panel})) {}
inline BusyOverlay::~BusyOverlay() = default;

inline BusyOverlay::Hold BusyOverlay::Take() {
  if (state_->holders++ == 0) state_->panel.SetVisible(true);
  return Hold(state_);
}

inline int BusyOverlay::holders() const {
  return state_->holders;
}

inline void BusyOverlay::Hold::reset() {
  if (std::shared_ptr<State> state = state_.lock()) {
    if (--state->holders == 0) state->panel.SetVisible(false);
  }
  state_.reset();
}

}  // namespace kelvaro
