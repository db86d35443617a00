// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/clock.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/clock.h"
#include "platform/loop.h"
#include "platform/operations.h"

namespace kelvaro::info {

Clock::Clock(Services& services)
    : Hour(services.ui.Add<Text>("Clock", "Hour")),
      Minute(services.ui.Add<Text>("Clock", "Minute")),
      Colon(services.ui.Add<Text>("Clock", "Colon")),
      s_(services) {
  Colon.SetText(":");
  Colon.SetVisible(showColon);
  // The colon blinks once a second and the minute turns within one, so an idle window wakes
  // for the clock about once a second.
  s_.loop.AddUpdate(
      this,
      [this](double dt) {
        if (IsOn) Update(dt);
      },
      [this] {
        return IsOn ? std::max(0.0, 1.0 - timer) : std::numeric_limits<double>::infinity();
      });
  OperationsOf ops(s_.ops, "Clock");
  ops("Enable", [this] { Enable(); });
  ops("Disable", [this] { Disable(); });
}

Clock::~Clock() {
  // The update holds this object, so it must leave the loop first.
  s_.loop.Forget(this);
}

void Clock::Update(double dt) {
  const DateTime now = s_.loop.clock().LocalNow();
  timer += dt;
  // With frames of 0.4 s the sum passes 1 at the third, so the colon flips every 1.2 s.
  if (timer >= 1) {
    timer = 0;  // the overshoot is dropped, as on the phone
    showColon = !showColon;
  }
  char hh[8], mm[8];
  std::snprintf(hh, sizeof hh, "%02d", now.hour);
  std::snprintf(mm, sizeof mm, "%02d", now.minute);
  Hour.SetText(hh);
  Minute.SetText(mm);
  Colon.SetVisible(showColon);
}

}  // namespace kelvaro::info
