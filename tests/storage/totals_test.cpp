#include <gtest/gtest.h>

#include "storage_fixture.h"

namespace kelvaro {
namespace {

using Totals = test::OpenStore;

TEST_F(Totals, SumTheColumns) {
  TripEntry a = test::Trip("15032024", 100.5f);
  a.DayMin = 30.5;
  a.NightMin = 10;
  a.ExtraChargeAmount = 20;
  TripEntry b = test::Trip("16032024", 0);
  b.TripType = "Credit";
  b.Expense = 45.25f;
  b.NightMin = 2.25;
  salat().InsertOrUpdateTrip(a);
  salat().InsertOrUpdateTrip(b);

  EXPECT_EQ(salat().GetNextTripID(), 3);
  EXPECT_EQ(salat().CountTripDataEntry(), 2);
  EXPECT_DOUBLE_EQ(salat().GetTotalDayMin(), 30.5);
  EXPECT_DOUBLE_EQ(salat().GetTotalNightMin(), 12.25);
  EXPECT_FLOAT_EQ(salat().GetTotalAmount(), 100.5f);
  EXPECT_FLOAT_EQ(salat().GetTotalExtraChargeAmount(), 20);
  EXPECT_FLOAT_EQ(salat().GetTotalExpense(), 45.25f);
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
}

}  // namespace
}  // namespace kelvaro
