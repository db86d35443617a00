// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's date arithmetic: which years a page of years shows, which date each cell of
// the day grid stands for, and the moves by years and months that keep the day of the month
// where the target month allows. Dates are days without a time of day, years 1 to 9999.
#pragma once

#include <optional>

#include "platform/datetime.h"

namespace kelvaro::calendar {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int kDayCells = 42;  // six weeks, Sunday first

bool InRange(int year);

// The first year of the page of `pageSize` years that holds `year`: the largest multiple of
// the page size not above it (year 0 is the first cell of the first page and is not a date).
int PageStartYear(int year, int pageSize);

// The date in another year or month with the same day, lowered to the last day of the target
// month when that month is shorter; nothing outside the years 1 to 9999.
std::optional<DateTime> WithYear(const DateTime& date, int year);
std::optional<DateTime> WithMonth(const DateTime& date, int month);
std::optional<DateTime> AddMonthsKeepingDay(const DateTime& date, int months);

// The date that cell `cell` (0 to 41) of the day grid of `shown`'s month stands for: the
// first cell is the Sunday on or before the 1st. Nothing before 1 January 1 or after
// 31 December 9999.
std::optional<DateTime> DayCellDate(const DateTime& shown, int cell);

// The weekday of the 1st of the month, 0 for Sunday to 6 for Saturday.
int FirstWeekday(int year, int month);

}  // namespace kelvaro::calendar
