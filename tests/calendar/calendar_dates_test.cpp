// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's date arithmetic as tables.
#include "calendar/calendar_dates.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelvaro::calendar {
namespace {

using D = DateTime;
using Maybe = std::optional<DateTime>;

// Turns both sides of a comparison into text, so an absent date compares as "none" and a failure
// prints readable days.
std::string Show(const Maybe& d) {
  return d ? d->ToIso().substr(0, 10) : "none";
}

TEST(CalendarDates, PageOfYears) {
  struct Case {
    // Pages begin at multiples of their size, whatever year is asked for: 2024 / 16 is 126 whole
    // pages and 126 * 16 = 2016. Year 1 therefore falls on a page that starts at 0, which is no
    // valid year.
    int year, size, start;
  } cases[] = {{2024, 16, 2016}, {2031, 16, 2016}, {2032, 16, 2032}, {9999, 16, 9984},
               {1, 16, 0},       {2024, 12, 2016}, {2024, 1, 2024}};
  for (const Case& c : cases) EXPECT_EQ(PageStartYear(c.year, c.size), c.start) << c.year;
}

TEST(CalendarDates, DayCellsOfAMonth) {
  struct Case {
    D shown;
    // Cells run from 0 to 41, six weeks that begin on Sunday. With a lead of five days, cell 35 is
    // 35 - 5 = 30 days after 1 March, the 31st.
    int cell;
    Maybe date;
  } cases[] = {
      // March 2024 begins on a Friday: five days of February lead.
      {{2024, 3, 15}, 0, D{2024, 2, 25}},
      {{2024, 3, 15}, 4, D{2024, 2, 29}},
      {{2024, 3, 15}, 5, D{2024, 3, 1}},
      {{2024, 3, 15}, 35, D{2024, 3, 31}},
      {{2024, 3, 15}, 36, D{2024, 4, 1}},
      {{2024, 3, 15}, 40, D{2024, 4, 5}},
      {{2024, 9, 1}, 0, D{2024, 9, 1}},  // a month that begins on a Sunday
      {{2025, 1, 10}, 0, D{2024, 12, 29}},
      {{2024, 12, 3}, 41, D{2025, 1, 11}},
      // 1 January 1 was a Monday; nothing lies before it or after 31 December 9999.
      {{1, 1, 5}, 0, std::nullopt},
      {{1, 1, 5}, 1, D{1, 1, 1}},
      {{9999, 12, 1}, 33, D{9999, 12, 31}},
      {{9999, 12, 1}, 34, std::nullopt},
      {{2024, 3, 15}, 42, std::nullopt},
      {{2024, 3, 15}, -1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Show(DayCellDate(c.shown, c.cell)), Show(c.date)) << Show(c.shown) << " " << c.cell;
  // Sunday is 0, so Friday is 5, the same number as the days that lead March 2024 above.
  EXPECT_EQ(FirstWeekday(2024, 3), 5);
}

TEST(CalendarDates, MovesKeepTheDayWhereTheMonthAllows) {
  struct Case {
    const char* what;
    // An impossible year or month gives no date, while a day too high for its month is lowered to
    // the last one. The lowered day is not remembered: 31 January goes to 29 February, and from
    // there to 29 March.
    Maybe got, expected;
  } cases[] = {
      {"29 Feb to a common year", WithYear({2024, 2, 29}, 2025), D{2025, 2, 28}},
      {"29 Feb to a leap year", WithYear({2024, 2, 29}, 2028), D{2028, 2, 29}},
      {"year 0", WithYear({2024, 5, 1}, 0), std::nullopt},
      {"year 10000", WithYear({2024, 5, 1}, 10000), std::nullopt},
      {"31 Jan to February", WithMonth({2024, 1, 31}, 2), D{2024, 2, 29}},
      {"31 Jan to February, common", WithMonth({2023, 1, 31}, 2), D{2023, 2, 28}},
      {"31 Mar to April", WithMonth({2024, 3, 31}, 4), D{2024, 4, 30}},
      {"month 13", WithMonth({2024, 3, 31}, 13), std::nullopt},
      {"31 Jan forward", AddMonthsKeepingDay({2024, 1, 31}, 1), D{2024, 2, 29}},
      {"29 Feb forward", AddMonthsKeepingDay({2024, 2, 29}, 1), D{2024, 3, 29}},
      {"December forward", AddMonthsKeepingDay({2024, 12, 31}, 1), D{2025, 1, 31}},
      {"January back", AddMonthsKeepingDay({2024, 1, 15}, -1), D{2023, 12, 15}},
      {"past 9999", AddMonthsKeepingDay({9999, 12, 1}, 1), std::nullopt},
      {"before year 1", AddMonthsKeepingDay({1, 1, 1}, -1), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(c.got), Show(c.expected)) << c.what;
}

}  // namespace
}  // namespace kelvaro::calendar
