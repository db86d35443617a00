// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace kelvaro {
namespace {

using Months = test::OpenStore;

// Checks how the trip store groups rows by month and answers the rows of one month key such as
// "March 2024". Tests put rows in through Add and compare results by their Details text, which
// DetailsOf lists in order, so both a wrong row and a wrong order show. The fixture opens a new
// store with an empty table for each test under the en-US culture; the German test builds its own
// launch instead. Failed reads answer empty results, so the log is what tells a failure from a
// month without trips.
std::vector<std::string> DetailsOf(const std::vector<TripEntry>& trips) {
  std::vector<std::string> details;
  for (const auto& trip : trips) details.push_back(trip.Details.value_or("<null>"));
  return details;
}

void Add(SalatMv& salat, const std::string& date, const std::string& details) {
  TripEntry trip = test::Trip(date, 10, details);
  salat.InsertOrUpdateTrip(trip);
}

TEST_F(Months, EmptyTableGivesNoMonthsAndNoRows) {
  // On an empty table this call also turns NoDataYet on, so the month reads below run in that
  // state.
  EXPECT_EQ(salat().GetNextTripID(), 0);
  EXPECT_TRUE(salat().GetTripsGroupedByMonth().empty());
  EXPECT_TRUE(salat().GetTripsForMonthFromAll("March 2024").empty());
  for (const auto& line : log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// Months come in the order of their first row, rows in table order; a date that does not
// read as ddMMyyyy is left out of both the grouping and the month query.
TEST_F(Months, GroupingKeepsTableOrderAndSkipsDatesThatDoNotParse) {
  // The March rows are split by an April one, so 31 March must join the first group rather than
  // open another. January 2023 is the oldest date but comes last, which shows that groups are not
  // sorted by date.
  Add(salat(), "15032024", "15 March");
  Add(salat(), "01042024", "1 April");
  Add(salat(), "2024-03-15", "iso");
  Add(salat(), "31032024", "31 March");
  // Eight digits in the right layout are not enough: the day must exist in its month.
  Add(salat(), "31022024", "no 31 February");
  Add(salat(), "10012023", "January a year before");
  TripEntry noDate;
  noDate.Details = "no date";
  salat().InsertOrUpdateTrip(noDate);

  MonthGroups groups = salat().GetTripsGroupedByMonth();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].monthKey, "March 2024");
  EXPECT_EQ(DetailsOf(groups[0].trips), (std::vector<std::string>{"15 March", "31 March"}));
  EXPECT_EQ(groups[1].monthKey, "April 2024");
  EXPECT_EQ(DetailsOf(groups[1].trips), (std::vector<std::string>{"1 April"}));
  EXPECT_EQ(groups[2].monthKey, "January 2023");
  // 31 March was the fourth insert. The unreadable "iso" row before it still holds number 3.
  EXPECT_EQ(groups[0].trips[1].TripID, 4);
  ASSERT_NE(FindMonth(groups, "April 2024"), nullptr);
  EXPECT_EQ(FindMonth(groups, "May 2024"), nullptr);
  EXPECT_TRUE(log().Contains("Failed to parse date: 2024-03-15"));
  EXPECT_TRUE(log().Contains("Failed to parse date: 31022024"));

  EXPECT_EQ(DetailsOf(salat().GetTripsForMonthFromAll("March 2024")),
            (std::vector<std::string>{"15 March", "31 March"}));
  EXPECT_EQ(DetailsOf(salat().GetTripsForMonthFromAll("January 2023")),
            (std::vector<std::string>{"January a year before"}));
  EXPECT_TRUE(salat().GetTripsForMonthFromAll("May 2024").empty());
}

TEST_F(Months, ParseDateReadsExactlyDdMMyyyy) {
  struct Case {
    const char* text;
    std::optional<DateTime> date;
  };
  // 29 February reads in the leap year 2024 but not in 2023. A missing digit, a blank at either
  // end, separators and empty text are refused, not repaired.
  const Case cases[] = {
      {"15032024", DateTime{2024, 3, 15}}, {"29022024", DateTime{2024, 2, 29}},
      {"29022023", std::nullopt},          {"1532024", std::nullopt},
      {" 15032024", std::nullopt},         {"15032024 ", std::nullopt},
      {"15/03/2024", std::nullopt},        {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(salat().ParseDate(c.text), c.date);
    if (!c.date) {
      EXPECT_TRUE(log().Contains(std::string("Failed to parse date: ") + c.text));
    }
  }
}

// A key made in another culture (the device language changed) does not read: the query
// logs and answers nothing.
TEST_F(Months, MonthKeyOfAnotherCultureDoesNotRead) {
  Add(salat(), "15032024", "15 March");
  EXPECT_TRUE(salat().GetTripsForMonthFromAll("März 2024").empty());
  EXPECT_TRUE(log().Contains("Error retrieving trips for month März 2024: "));
  // The order counts too: an English month name after the year is refused.
  EXPECT_TRUE(salat().GetTripsForMonthFromAll("2024 March").empty());
  EXPECT_TRUE(log().Contains("Error retrieving trips for month 2024 March: "));
}

// The keys follow the device culture.
TEST(MonthsInAnotherCulture, KeysUseTheDeviceCultureMonthNames) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.File("data"));
  { SqliteDb created(dir.File("data/salat.db"), SqliteDb::Mode::ReadWriteCreate); }
  test::Launch launch(dir.File("data"), dir.File("assets"), "de-DE");
  launch.salat.CheckDatabase();
  Add(launch.salat, "15032024", "15 March");
  MonthGroups groups = launch.salat.GetTripsGroupedByMonth();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].monthKey, "März 2024");
  EXPECT_EQ(launch.salat.GetTripsForMonthFromAll("März 2024").size(), 1u);
  EXPECT_TRUE(launch.salat.GetTripsForMonthFromAll("March 2024").empty());
}

TEST_F(Months, ReadFailuresAnswerNeutralValues) {
  Add(salat(), "15032024", "15 March");
  // The table is dropped through a second connection, so the store's own connection stays open and
  // each read fails on its query.
  Raw().Exec("DROP TABLE TripEntry");
  EXPECT_TRUE(salat().GetTripsGroupedByMonth().empty());
  EXPECT_TRUE(log().Contains("Error retrieving trips from database: no such table: TripEntry"));
  // The summaries log the same text as the grouping, so the old line must go before the next check
  // can prove anything.
  log().Clear();
  EXPECT_TRUE(salat().GetMonthSummaries().empty());
  EXPECT_TRUE(log().Contains("Error retrieving trips from database: no such table: TripEntry"));
  EXPECT_TRUE(salat().GetTripsForMonthFromAll("March 2024").empty());
  EXPECT_TRUE(
      log().Contains("Error retrieving trips for month March 2024: no such table: TripEntry"));
}

}  // namespace
}  // namespace kelvaro
