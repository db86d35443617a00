// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace kelvaro {
namespace {

using Totals = test::OpenStore;

TEST_F(Totals, SumTheColumns) {
  TripEntry a = test::ATrip("15032024").Details("").Fare(100.5f).Minutes(30.5, 10).Extra(20);
  TripEntry b = test::AnExpense("16032024", 45.25f).Details("").Minutes(0, 2.25);
  salat().InsertOrUpdateTrip(a);
  salat().InsertOrUpdateTrip(b);

  EXPECT_EQ(salat().GetNextTripID(), 3);
  EXPECT_EQ(salat().CountTripDataEntry(), 2);
  EXPECT_DOUBLE_EQ(salat().GetTotalDayMin(), 30.5);
  EXPECT_DOUBLE_EQ(salat().GetTotalNightMin(), 12.25);
  EXPECT_FLOAT_EQ(salat().GetTotalAmount(), 100.5f);
  EXPECT_FLOAT_EQ(salat().GetTotalExtraChargeAmount(), 20);
  EXPECT_FLOAT_EQ(salat().GetTotalExpense(), 45.25f);
  EXPECT_EQ(salat().GetTotals(), (LogTotals{30.5, 12.25, 100.5f, 20, 45.25f}));
  EXPECT_TRUE(launch->banners.empty());
}

// With NoDataYet set the answers are 0 without reading: a table gone behind SalatMv's back
// would otherwise log errors.
TEST_F(Totals, NoDataYetAnswersZeroWithoutReading) {
  EXPECT_EQ(salat().GetNextTripID(), 0);
  ASSERT_TRUE(salat().NoDataYet());
  Raw().Exec("DROP TABLE TripEntry");
  EXPECT_EQ(salat().CountTripDataEntry(), 0);
  EXPECT_EQ(salat().GetTotalDayMin(), 0);
  EXPECT_EQ(salat().GetTotalNightMin(), 0);
  EXPECT_EQ(salat().GetTotalAmount(), 0);
  EXPECT_EQ(salat().GetTotalExtraChargeAmount(), 0);
  EXPECT_EQ(salat().GetTotalExpense(), 0);
  EXPECT_EQ(salat().GetTotals(), LogTotals{});
  for (const auto& line : log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  EXPECT_TRUE(launch->banners.empty());
}

// A column whose values are all NULL has no sum: that total logs its error and answers 0;
// only the expense total also shows the banner.
TEST_F(Totals, AllNullColumnCountsAsAFailure) {
  struct Case {
    const char* column;
    const char* prefix;
    std::function<double(SalatMv&)> total;
  };
  const Case cases[] = {
      {"DayMin", "Error getting total DayMin: ", [](SalatMv& s) { return s.GetTotalDayMin(); }},
      {"NightMin",
       "Error getting total NightMin: ", [](SalatMv& s) { return s.GetTotalNightMin(); }},
      {"Amount", "Error getting total Amount: ", [](SalatMv& s) { return s.GetTotalAmount(); }},
      {"ExtraChargeAmount", "Error getting total ExtraChargeAmount: ",
       [](SalatMv& s) { return s.GetTotalExtraChargeAmount(); }},
      {"Expense", "Error getting total Expense: ", [](SalatMv& s) { return s.GetTotalExpense(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    salat().DropTripsTable();
    for (int i = 0; i < 2; ++i) {
      TripEntry trip = test::Trip("15032024", 10);
      trip.DayMin = trip.NightMin = trip.Expense = trip.ExtraChargeAmount = 3;
      salat().InsertOrUpdateTrip(trip);
    }
    Raw().Exec(std::string("UPDATE TripEntry SET ") + c.column + " = NULL");
    ASSERT_EQ(salat().GetNextTripID(), 3);
    log().Clear();
    launch->banners.clear();

    EXPECT_EQ(c.total(salat()), 0);
    EXPECT_TRUE(log().Contains(c.prefix));
    const bool expense = std::string(c.column) == "Expense";
    ASSERT_EQ(launch->banners.size(), expense ? 1u : 0u);
    if (expense) {
      EXPECT_EQ(launch->banners[0].first, "DATABASE ERROR!");
    } else {
      EXPECT_EQ(salat().GetTotalExpense(), 6);  // the other columns still sum
    }

    // The one-pass totals answer and report that column as its own read does, the rest summed.
    log().Clear();
    launch->banners.clear();
    const LogTotals totals = salat().GetTotals();
    const double values[] = {totals.dayMin, totals.nightMin, totals.amount,
                             totals.extraChargeAmount, totals.expense};
    const double sums[] = {6, 6, 20, 6, 6};
    for (size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(values[i], &cases[i] == &c ? 0 : sums[i]) << cases[i].column;
    EXPECT_TRUE(log().Contains(std::string(c.prefix) + "the sum has no value"));
    EXPECT_EQ(launch->banners.size(), expense ? 1u : 0u);
  }
}

TEST_F(Totals, FailuresAnswerZeroAndLog) {
  TripEntry trip = test::Trip("15032024", 10);
  salat().InsertOrUpdateTrip(trip);
  ASSERT_EQ(salat().GetNextTripID(), 2);
  Raw().Exec("DROP TABLE TripEntry");

  EXPECT_EQ(salat().CountTripDataEntry(), 0);
  EXPECT_TRUE(log().Contains("SqliteError: no such table: TripEntry"));
  EXPECT_EQ(salat().GetTotalAmount(), 0);
  EXPECT_TRUE(log().Contains("Error getting total Amount: no such table: TripEntry"));
  EXPECT_EQ(salat().GetTotalExpense(), 0);
  using Banner = std::pair<std::string, std::string>;
  EXPECT_EQ(launch->banners,
            (std::vector<Banner>{{"DATABASE ERROR!", "no such table: TripEntry"}}));

  // A failed pass reads the totals one by one, each logging its own failure.
  log().Clear();
  launch->banners.clear();
  EXPECT_EQ(salat().GetTotals(), LogTotals{});
  for (const char* column : {"DayMin", "NightMin", "Amount", "ExtraChargeAmount", "Expense"})
    EXPECT_TRUE(log().Contains(std::string("Error getting total ") + column +
                               ": no such table: TripEntry"));
  EXPECT_EQ(launch->banners.size(), 1u);
}

}  // namespace
}  // namespace kelvaro

namespace kelvaro {
namespace {

// Takings count trips only (an entry of no type is a trip), add the extra charge to the fare,
// keep the unpaid part apart, and add whole cents so that many float amounts sum exactly.
TEST_F(Totals, TakingsOfADayAMonthAndEveryTrip) {
  auto add = [&](const char* date, float amount, float extra, bool paid, const char* type) {
    TripEntry trip = test::ATrip(date).Details("").Fare(amount).Extra(extra).Paid(paid).Type(
        type ? std::optional<std::string>(type) : std::nullopt);
    salat().InsertOrUpdateTrip(trip);
  };
  add("15032024", 540.0f, 12.5f, false, "Debit");
  add("15032024", 0.1f, 0, true, "Debit");
  add("15032024", 0.2f, 0, true, nullptr);
  add("15032024", 0, 0, false, "Credit");  // an expense
  add("02032024", 684.0f, 0, true, "Debit");
  add("15022024", 1000.0f, 0, false, "Debit");
  add("15032023", 9999999.99f, 0, false, "Debit");
  salat().GetNextTripID();

  EXPECT_EQ(salat().GetTakingsOfDay(2024, 3, 15), (Takings{3, 55280, 55250}));
  EXPECT_EQ(salat().GetTakingsOfMonth(2024, 3), (Takings{4, 123680, 55250}));
  EXPECT_EQ(salat().GetTakingsOfDay(2024, 3, 16), Takings{});
  // The float nearest 9,999,999.99 is 10,000,000.00.
  EXPECT_EQ(salat().GetTakings(),
            (Takings{6, 1000000000 + 100000 + 123680, 1000000000 + 100000 + 55250}));
}

TEST_F(Totals, TakingsOfAnEmptyOrBrokenTableAreNone) {
  EXPECT_EQ(salat().GetNextTripID(), 0);
  EXPECT_EQ(salat().GetTakings(), Takings{});
  // A table gone behind the store's back is logged, not thrown.
  TripEntry trip = test::Trip("15032024", 10);
  salat().InsertOrUpdateTrip(trip);
  salat().GetNextTripID();
  Raw().Exec("DROP TABLE TripEntry");
  EXPECT_EQ(salat().GetTakingsOfMonth(2024, 3), Takings{});
  bool logged = false;
  for (const auto& line : log().Lines()) logged |= line.level == LogLevel::Error;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace kelvaro

namespace kelvaro {
namespace {

// What the home figures must equal: each read on its own, over the whole table.
HomeFigures FullSums(SalatMv& salat, const DateTime& today) {
  return {salat.CountTripDataEntry(), salat.GetTotals(), salat.GetTakings(),
          salat.GetTakingsOfMonth(today.year, today.month),
          salat.GetTakingsOfDay(today.year, today.month, today.day)};
}

// The figures read once and then kept across saves, edits and deletes stay the full sums,
// also when the file changes behind the store's back or a write runs inside a transaction.
TEST_F(Totals, HomeFiguresFollowSavesEditsAndDeletes) {
  const DateTime today{2024, 3, 15, 9, 0, 0};
  auto entry = [](const char* date, float amount, float extra, bool paid, const char* type) {
    TripEntry trip =
        test::ATrip(date).Details("").Fare(amount).Extra(extra).Paid(paid).Minutes(61.5, 3).Type(
            type);
    if (std::string(type) == "Credit") trip.Expense = amount;
    return trip;
  };
  std::vector<TripEntry> trips = {entry("15032024", 540.1f, 12.5f, false, "Debit"),
                                  entry("02032024", 0.1f, 0, true, "Debit"),
                                  entry("15032024", 33.3f, 0, false, "Credit"),
                                  entry("15022024", 1000.0f, 0.25f, false, "Debit")};
  for (TripEntry& t : trips) salat().InsertOrUpdateTrip(t);
  salat().GetNextTripID();
  ASSERT_EQ(salat().GetHomeFigures(today), FullSums(salat(), today));

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"a new trip today",
       [&] {
         TripEntry t = entry("15032024", 12.34f, 1.01f, false, "Debit");
         salat().InsertOrUpdateTrip(t);
       }},
      {"an expense today",
       [&] {
         TripEntry t = entry("15032024", 7.77f, 0, false, "Credit");
         salat().InsertOrUpdateTrip(t);
       }},
      {"an edit that moves a trip from today to last month and pays it",
       [&] {
         TripEntry t = trips[0];
         t.Date = "14022024";
         t.IsPaid = true;
         t.Amount = 99.99f;
         salat().InsertOrUpdateTrip(t);
       }},
      {"an edit that turns a trip into an expense",
       [&] {
         TripEntry t = trips[1];
         t.TripType = "Credit";
         t.Expense = 5;
         salat().InsertOrUpdateTrip(t);
       }},
      {"a delete", [&] { salat().DeleteTripEntryID(trips[3].TripID); }},
      {"a delete of a number no row has", [&] { salat().DeleteTripEntryID(999); }},
      {"a row added by another connection",
       [&] {
         Raw().Exec(
             "INSERT INTO TripEntry (TripType, Date, Amount, DayMin, NightMin, Expense, IsPaid, "
             "ExtraChargeAmount) VALUES ('Debit', '15032024', 10.5, 1, 1, 0, 0, 0)");
       }},
      {"saves inside a transaction that is rolled back",
       [&] {
         SqliteDb& db = *salat().Connection();
         db.Exec("BEGIN");
         TripEntry t = entry("15032024", 500, 0, false, "Debit");
         salat().InsertOrUpdateTrip(t);
         salat().DeleteTripEntryID(trips[2].TripID);
         db.Exec("ROLLBACK");
       }},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(salat().GetHomeFigures(today), FullSums(salat(), today)) << step.what;
  }
  // The next day's figures are the next day's, not the kept ones.
  const DateTime tomorrow{2024, 3, 16, 9, 0, 0};
  TripEntry t = entry("16032024", 1, 0, false, "Debit");
  salat().InsertOrUpdateTrip(t);
  EXPECT_EQ(salat().GetHomeFigures(tomorrow), FullSums(salat(), tomorrow));
  EXPECT_EQ(salat().GetHomeFigures(tomorrow).day, (Takings{1, 100, 100}));
  EXPECT_TRUE(launch->banners.empty());
}

// An empty log shows zeros; a column of no values is read on its own and shows its failure,
// as the home page always has.
TEST_F(Totals, HomeFiguresOfAnEmptyLogAndOfAColumnWithoutValues) {
  const DateTime today{2024, 3, 15, 9, 0, 0};
  EXPECT_EQ(salat().GetNextTripID(), 0);
  EXPECT_EQ(salat().GetHomeFigures(today), HomeFigures{});
  Raw().Exec("INSERT INTO TripEntry (TripType, Date, Amount) VALUES ('Debit', '15032024', 10)");
  salat().GetNextTripID();
  const HomeFigures figures = salat().GetHomeFigures(today);
  EXPECT_EQ(figures.entries, 1);
  EXPECT_EQ(figures.totals.amount, 10);
  EXPECT_EQ(figures.day, (Takings{1, 1000, 1000}));
  ASSERT_EQ(launch->banners.size(), 1u);
  EXPECT_EQ(launch->banners[0].first, "DATABASE ERROR!");
}

}  // namespace
}  // namespace kelvaro
