// SPDX-License-Identifier: GPL-3.0-or-later
// Clock: the home page's digital clock, hours and minutes with a colon that blinks once a
// second. It works every frame while enabled; the home page enables and disables it.
#pragma once

#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro::info {

class Clock {
 public:
  explicit Clock(Services& services);
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Neither resets the colon's timer or its state.
  void Enable() { IsOn = true; }
  void Disable() { IsOn = false; }
  // One frame of `dt` seconds.
  void Update(double dt);

  Text& Hour;
  Text& Minute;
  Text& Colon;
  bool IsOn = false;
  double timer = 0;  // seconds since the colon last changed
  bool showColon = true;

 private:
  Services& s_;
};

}  // namespace kelvaro::info
