// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar_dates.h"

#include <algorithm>

namespace kelvaro::calendar {

// Computes calendar dates from a year, a month or a grid cell, without keeping state. A target
// year, month or cell out of range gives an empty result, while a day too large for its month is
// lowered. AddMonthsKeepingDay finds the year and leaves month and day to WithMonth.
bool InRange(int year) {
  return year >= kFirstYear && year <= kLastYear;
}

int PageStartYear(int year, int pageSize) {
  if (pageSize <= 0) return year;
  // Integer division drops the remainder: 2024 with pages of 12 gives 168 * 12 = 2016.
  return year / pageSize * pageSize;
}

std::optional<DateTime> WithYear(const DateTime& date, int year) {
  if (!InRange(year)) return std::nullopt;
  return DateTime{year, date.month, std::min(date.day, DateTime::DaysInMonth(year, date.month))};
}

std::optional<DateTime> WithMonth(const DateTime& date, int month) {
  if (month < 1 || month > 12) return std::nullopt;
  return DateTime{date.year, month, std::min(date.day, DateTime::DaysInMonth(date.year, month))};
}

std::optional<DateTime> AddMonthsKeepingDay(const DateTime& date, int months) {
  // In whole months from the start of year 0, so that the range check sees an overflow.
  const long long total = static_cast<long long>(date.year) * 12 + (date.month - 1) + months;
  if (total < 0) return std::nullopt;
  const long long year = total / 12;
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  // January holds any day up to 31, so the day is lowered only for the target month: 31 January
  // 2024 plus 13 months is total 24301, year 2025, remainder 1, hence 28 February 2025.
  return WithMonth(DateTime{static_cast<int>(year), 1, date.day}, static_cast<int>(total % 12) + 1);
}

int FirstWeekday(int year, int month) {
  return DateTime{year, month, 1}.DayOfWeek();
}

std::optional<DateTime> DayCellDate(const DateTime& shown, int cell) {
  if (cell < 0 || cell >= kDayCells) return std::nullopt;
  const int64_t first = DateTime{shown.year, shown.month, 1}.DayNumber();
  // With the 1st on a Wednesday (3), cell 0 is three days earlier and cell 3 is the 1st.
  const int64_t day = first - FirstWeekday(shown.year, shown.month) + cell;
  // Day 0 is 1 January 1; the last day is 31 December 9999.
  if (day < 0 || day > DateTime{kLastYear, 12, 31}.DayNumber()) return std::nullopt;
  return DateTime::FromDayNumber(day);
}

}  // namespace kelvaro::calendar
