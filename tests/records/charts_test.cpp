// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' month figures over a real log, against sums worked out here from the fixture.
#include "records/charts.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "records/records_fixture.h"

namespace kelvaro::test {
namespace {

struct OpenedMonths : Charts::Links {
  void OpenHistoryMonth(const std::string& monthKey) override { opened.push_back(monthKey); }
  std::vector<std::string> opened;
};

struct ChartsApp {
  explicit ChartsApp(const std::string& culture = "en-US")
      : app(dir.path(), culture), charts(app.services, *app.salat, months) {}
  std::string Cell(size_t row, const std::string& name) {
    return charts.Months.row(row).Get<Text>(name)->text();
  }
  TempDir dir;
  RecordsApp app;
  OpenedMonths months;
  Charts charts;
};

TripEntry WithExtra(TripEntry t, float extra) {
  t.ExtraChargeAmount = extra;
  return t;
}

// Dates span the window's edges: August 2023 is just outside the last twelve months (the
// clock says 20 August 2024), December 2023 and January 2024 meet at the year's end, March
// holds only expenses, June nothing at all.
std::vector<TripEntry> Fixture() {
  return {
      Trip("31082023", "before the window", "08:00", "09:00", 60, 0, 100.10f),
      Trip("01092023", "first month", "08:00", "09:30", 90, 0, 75.25f, false),
      Trip("31122023", "year end", "22:00", "23:30", 0, 90, 120.40f),
      Expense("31122023", "fuel", 33.30f),
      Trip("01012024", "new year", "00:10", "01:10", 0, 60, 80.05f),
      WithExtra(Trip("15012024", "with a crane", "10:00", "11:00", 60, 0, 60.00f), 25.50f),
      Expense("05032024", "tyres", 410.00f),
      Expense("20032024", "oil", 12.35f),
      Trip("2024-03-15", "date of another shape", "08:00", "09:00", 60, 0, 999.00f),
      Trip("19082024", "this month", "06:30", "07:15", 30, 15, 45.60f),
      Trip("20082024", "this month again", "17:50", "18:40", 10, 40, 50.85f),
  };
}

// What each "yyyyMM" should show, summed from the fixture in whole cents per entry.
struct Expected {
  int64_t income = 0, expense = 0;
  double day = 0, night = 0;
  int trips = 0;
};
std::map<std::string, Expected> ExpectedByMonth(const std::vector<TripEntry>& entries) {
  std::map<std::string, Expected> by;
  for (const TripEntry& t : entries) {
    const std::string& d = *t.Date;
    if (d.size() != 8 || d.find('-') != std::string::npos) continue;
    Expected& e = by[d.substr(4, 4) + d.substr(2, 2)];
    if (t.TripType == "Credit") {
      e.expense += std::llround(double(t.Expense) * 100);
    } else {
      e.income += std::llround(double(t.Amount + t.ExtraChargeAmount) * 100);
      ++e.trips;
    }
    e.day += t.DayMin;
    e.night += t.NightMin;
  }
  return by;
}

std::string Money(int64_t cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "",
                static_cast<long long>(std::llabs(cents) / 100),
                static_cast<long long>(std::llabs(cents) % 100));
  return text;
}

void ExpectMonths(ChartsApp& c, int firstYear, int firstMonth,
                  const std::map<std::string, Expected>& expected) {
  ASSERT_EQ(c.charts.Months.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const int index = firstYear * 12 + firstMonth - 1 + i;
    const int year = index / 12, month = index % 12 + 1;
    char key[8];
    std::snprintf(key, sizeof key, "%04d%02d", year, month);
    auto found = expected.find(key);
    const Expected e = found == expected.end() ? Expected{} : found->second;
    SCOPED_TRACE(key);
    EXPECT_EQ(c.Cell(i, "Month"),
              c.app.services.culture.FormatDate(DateTime{year, month, 1}, "MMMM yyyy"));
    EXPECT_EQ(c.Cell(i, "Income"), Money(e.income));
    EXPECT_EQ(c.Cell(i, "Expense"), Money(e.expense));
    EXPECT_EQ(c.Cell(i, "Profit"), Money(e.income - e.expense));
    EXPECT_EQ(c.Cell(i, "DayMinutes"), std::to_string(std::lround(e.day)));
    EXPECT_EQ(c.Cell(i, "NightMinutes"), std::to_string(std::lround(e.night)));
    EXPECT_EQ(c.Cell(i, "Trips"), std::to_string(e.trips));
  }
}

TEST(Charts, LastTwelveMonthsAndAYearMatchSumsOfTheLog) {
  ChartsApp c;
  c.app.Store(Fixture());
  const auto expected = ExpectedByMonth(Fixture());

  c.charts.ShowLastMonths();
  ExpectMonths(c, 2023, 9, expected);
  EXPECT_FALSE(c.charts.EmptyText.visible());
  // The month of only expenses and the empty month, spelled out.
  EXPECT_EQ(c.Cell(6, "Month"), "March 2024");
  EXPECT_EQ(c.Cell(6, "Income"), "0.00");
  EXPECT_EQ(c.Cell(6, "Profit"), "-422.35");
  EXPECT_EQ(c.Cell(9, "Trips"), "0");
  // The crane's extra charge is income.
  EXPECT_EQ(c.Cell(4, "Income"), "165.55");
  EXPECT_EQ(c.Cell(4, "IncomeLabel"), "165.55 MVR");

  c.charts.ShowYear(2023);
  ExpectMonths(c, 2023, 1, expected);
  EXPECT_EQ(c.Cell(7, "Income"), "100.10");
  EXPECT_EQ(c.Cell(11, "Profit"), "87.10");
  EXPECT_EQ(c.charts.TitleText.text(), "2023");
}

TEST(Charts, DriverOperationsReadTheirArgumentAndRefuseWhatIsNoYear) {
  ChartsApp c;
  c.app.Store(Fixture());
  const Operation* year = c.app.services.ops.Find("Charts.ShowYear");
  ASSERT_NE(year, nullptr);
  (*year)({"2024"});
  EXPECT_EQ(c.Cell(0, "Month"), "January 2024");
  EXPECT_EQ(c.Cell(0, "Income"), "165.55");
  for (const OperationArgs& bad :
       {OperationArgs{}, OperationArgs{"24"}, OperationArgs{"20x4"}, OperationArgs{"0000"}})
    EXPECT_THROW((*year)(bad), std::invalid_argument) << (bad.empty() ? "" : bad[0]);
  // What was shown stays.
  EXPECT_EQ(c.Cell(0, "Month"), "January 2024");
}

TEST(Charts, AnEmptyViewShowsThePlainEmptyStateAndNoRows) {
  ChartsApp c;
  c.charts.OpenChartsPage();
  EXPECT_TRUE(c.charts.ChartsPanel.visible());
  EXPECT_TRUE(c.charts.EmptyText.visible());
  EXPECT_EQ(c.charts.Months.size(), 0u);
  // A log with entries, but none in the year asked for.
  c.app.Store(Fixture());
  c.charts.ShowYear(2022);
  EXPECT_TRUE(c.charts.EmptyText.visible());
  EXPECT_EQ(c.charts.Months.size(), 0u);
}

TEST(Charts, TappingAMonthOpensItsRowsByTheDeviceCulturesKey) {
  ChartsApp c("de-DE");
  c.app.Store(Fixture());
  c.charts.OpenChartsPage();
  c.charts.Months.row(6).Get<Button>("MonthBtn")->Click();
  ASSERT_EQ(c.months.opened.size(), 1u);
  EXPECT_EQ(c.months.opened[0], "März 2024");
  EXPECT_FALSE(c.charts.ChartsPanel.visible());
  // The key reads back as the history's month query: March's two expenses.
  EXPECT_EQ(c.app.salat->GetTripsForMonthFromAll(c.months.opened[0]).size(), 2u);
  // Amounts drawn on the page are in the device culture, numbers for the driver are not.
  EXPECT_EQ(c.Cell(6, "Expense"), "422.35");
  EXPECT_EQ(c.Cell(6, "ExpenseLabel"), "422,35 MVR");
}

}  // namespace
}  // namespace kelvaro::test
