// SPDX-License-Identifier: GPL-3.0-or-later
// Wall-clock time: real on the device, virtual in tests and the headless driver.
#pragma once

#include <optional>
#include <string>

#include "platform/datetime.h"

namespace kelvaro {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime LocalNow() const = 0;
  virtual DateTime UtcNow() const = 0;
  // Moves a virtual clock on with the frames; the real clock ignores it.
  virtual void Advance(double seconds) = 0;
};

class RealClock final : public Clock {
 public:
  DateTime LocalNow() const override;
  DateTime UtcNow() const override;
  void Advance(double) override {}
};

class VirtualClock final : public Clock {
 public:
  // `local` is the local time at start; UTC is local minus `utcOffsetSeconds`.
  VirtualClock(DateTime local, int utcOffsetSeconds) : local_(local), offset_(utcOffsetSeconds) {}
  DateTime LocalNow() const override { return local_.AddTicks(elapsed_); }
  DateTime UtcNow() const override { return LocalNow().AddSeconds(-offset_); }
  void Advance(double seconds) override { elapsed_ += TimeSpan::FromSeconds(seconds).ticks; }
  void Set(DateTime local) {
    local_ = local;
    elapsed_ = 0;
  }

 private:
  DateTime local_;
  int offset_;
  int64_t elapsed_ = 0;
};

// The offset of the machine's own time zone from UTC at the given local time, in seconds.
int SystemUtcOffsetSeconds(const DateTime& local);

// The local time in the zone with this IANA id ("Indian/Maldives") at the given UTC time;
// nothing when the zone is unknown.
std::optional<DateTime> UtcToZone(const DateTime& utc, const std::string& zoneId);

}  // namespace kelvaro
