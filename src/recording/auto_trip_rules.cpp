// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/auto_trip_rules.h"

#include <cstdint>

namespace kelvaro::autotrip {

// Decides whether a trip may start, by lengths counted in code points rather than bytes, and
// writes its running time as text.
size_t CharacterCount(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;  // every byte that is not a continuation starts one
  return count;
}

// Without a special trip the amount is ignored; with one, "5" is too short and "50" is enough.
bool StartAllowed(const std::string& name, bool specialTrip, const std::string& specialAmount) {
  return CharacterCount(name) > 2 && (!specialTrip || CharacterCount(specialAmount) > 1);
}

namespace {
std::string TwoDigits(int64_t value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}
}  // namespace

std::string FormatTimePassed(TimeSpan passed) {
  if (passed.ticks < 0) passed.ticks = 0;
  // Taken from the whole span, so 26 hours 5 minutes 3 seconds gives 26:05:03.
  const int64_t hours = passed.ticks / TimeSpan::kTicksPerHour;
  return TwoDigits(hours) + ":" + TwoDigits(passed.Minutes()) + ":" + TwoDigits(passed.Seconds());
}

bool HasTransportRequest(const std::string& currentStatus) {
  return currentStatus == "Called" || currentStatus == "Assigned";
}

}  // namespace kelvaro::autotrip
