// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/datetime.h"

#include <cstdio>

namespace kelvaro {

namespace {

// Howard Hinnant's days-from-civil, shifted so that 0001-01-01 is day 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February therefore
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0: 1 March gives 0, 1 April (153 + 2) / 5 = 31, and 1
  // January 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. 0001-01-01 has era 0 and doe 306, and 306 - 719468 +
  // 719162 is 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468 - 719162;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. Without that, doe 1460, the leap day closing
  // the fourth year, would give year 4 instead of 3.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February end the March-based year, so the civil year is one higher.
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// Division in C++ rounds toward zero; this rounds down, so that FromTicks gets a time of day that
// is never negative: tick -1 falls on day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

bool DateTime::IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The month is tested before DaysInMonth is asked. Milliseconds are not checked, and a leap second
// (60) is refused.
bool DateTime::IsValid(int y, int m, int d, int h, int mi, int s) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m) && h >= 0 &&
         h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

int64_t DateTime::DayNumber() const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

DateTime DateTime::FromDayNumber(int64_t days) {
  DateTime dt;
  CivilFromDays(days, dt.year, dt.month, dt.day);
  return dt;
}

int64_t DateTime::Ticks() const {
  return DayNumber() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
         int64_t{millisecond} * 10'000;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  const int64_t days = FloorDiv(ticks, TimeSpan::kTicksPerDay);
  int64_t rest = ticks - days * TimeSpan::kTicksPerDay;
  DateTime dt = FromDayNumber(days);
  dt.hour = static_cast<int>(rest / TimeSpan::kTicksPerHour);
  rest %= TimeSpan::kTicksPerHour;
  dt.minute = static_cast<int>(rest / TimeSpan::kTicksPerMinute);
  rest %= TimeSpan::kTicksPerMinute;
  dt.second = static_cast<int>(rest / TimeSpan::kTicksPerSecond);
  rest %= TimeSpan::kTicksPerSecond;
  // Ticks below a whole millisecond are dropped, so Ticks() on the result can be up to 9,999 lower
  // than the input.
  dt.millisecond = static_cast<int>(rest / 10'000);
  return dt;
}

int DateTime::DayOfYear() const {
  return static_cast<int>(DayNumber() - DateTime{year, 1, 1}.DayNumber()) + 1;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((DayNumber() + 1) % 7);
}

// Months are counted from year 0, and a day the target month lacks becomes its last: 2023-01-31
// plus 1 gives 24277, which is year 2023, month index 1, so 2023-02-28. Going back a month then
// gives the 28th, not the 31st.
DateTime DateTime::AddMonths(int months) const {
  int total = year * 12 + (month - 1) + months;
  DateTime dt = *this;
  dt.year = total / 12;
  dt.month = total % 12 + 1;
  const int dim = DaysInMonth(dt.year, dt.month);
  if (dt.day > dim) dt.day = dim;
  return dt;
}

std::string DateTime::ToIso() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return buf;
}

bool DateTime::FromIso(const std::string& text, DateTime& out) {
  DateTime dt;
  char tail = 0;
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &dt.year, &dt.month, &dt.day,
                            &dt.hour, &dt.minute, &dt.second, &tail);
  // A character after the seconds would fill tail and make n 7. The length of 19 also refuses
  // fields written with fewer digits, such as "2024-1-5". On failure `out` is left untouched.
  if (n != 6 || text.size() != 19) return false;
  if (!IsValid(dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second)) return false;
  out = dt;
  return true;
}

}  // namespace kelvaro
