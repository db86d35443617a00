// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <unicode/timezone.h>
#include <unicode/ucal.h>
#include <unicode/unistr.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace kelvaro {

namespace {

DateTime FromTm(const std::tm& tm, int millis) {
  // std::tm counts years from 1900 and months from 0.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min,         tm.tm_sec,     millis};
}

std::pair<std::time_t, int> NowSeconds() {
  const auto now = std::chrono::system_clock::now();
  // Seconds and milliseconds come from a single clock reading, so they belong to the same instant.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return {static_cast<std::time_t>(ms / 1000), static_cast<int>(ms % 1000)};
}

const DateTime kEpoch{1970, 1, 1};

}  // namespace

DateTime RealClock::LocalNow() const {
  auto [t, ms] = NowSeconds();
  std::tm tm{};
  localtime_r(&t, &tm);
  return FromTm(tm, ms);
}

DateTime RealClock::UtcNow() const {
  auto [t, ms] = NowSeconds();
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm, ms);
}

int SystemUtcOffsetSeconds(const DateTime& local) {
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  // -1 lets mktime work out whether daylight saving time applies at that date.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  std::tm back{};
  localtime_r(&t, &back);
  // Seconds east of UTC, so a zone at UTC+5 gives 18000.
  return static_cast<int>(back.tm_gmtoff);
}

std::optional<DateTime> UtcToZone(const DateTime& utc, const std::string& zoneId) {
  std::unique_ptr<icu::TimeZone> zone(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
  // ICU answers an id it does not know with its unknown zone, which behaves like GMT; without this
  // test a misspelt id would pass as UTC.
  if (!zone || *zone == icu::TimeZone::getUnknown()) return std::nullopt;
  // A tick is 100 ns, so 10'000 make the millisecond that ICU counts in.
  const double millis = static_cast<double>((utc.Ticks() - kEpoch.Ticks()) / 10'000);
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  // false says that millis is UTC, not local time. The standard offset and the daylight saving
  // part come back separately, in milliseconds, and are added below.
  zone->getOffset(millis, false, raw, dst, status);
  if (U_FAILURE(status)) return std::nullopt;
  return utc.AddTicks(static_cast<int64_t>(raw + dst) * 10'000);
}

}  // namespace kelvaro
