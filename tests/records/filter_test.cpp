// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "records/records_fixture.h"

namespace kelvaro {
namespace {

using test::Expense;
using test::RecordsApp;
using test::TempDir;
using test::Trip;

// Drives the filter panel through its inputs and buttons and checks the text it answers with. The
// fixture stores two March 2024 entries and one of February, then opens the panel, so the expected
// totals follow from those three rows. Choosing a year and month unlocks the summary buttons, and
// clicking one of them writes the summary into the same status text that the trip search uses. The
// panel reference is bound to the app, which needs the folder, so the three members must keep
// their order.
class Filter : public ::testing::Test {
 protected:
  Filter() {
    TripEntry extra = Trip("10032024", "Port", "10:00", "11:00", 60, 0, 360);
    extra.ExtraChargeAmount = 40;
    // Entries get their ids in this order, so Port is 1, Fuel 2 and Feb 3; the searches below rely
    // on it.
    app.Store({extra, Expense("11032024", "Fuel", 55),
               Trip("01022024", "Feb", "10:00", "11:00", 60, 0, 100)});
    app.filter.LoadFilterPanel();
  }
  // Clicks only if the inputs have unlocked the button; otherwise the earlier answer stays on
  // screen.
  void Filter_(const std::string& year, const std::string& month) {
    f.YearInput.SetText(year);
    f.MonthInput.SetText(month);
    if (f.FilterYearMonthButton.interactable()) f.FilterYearMonthButton.Click();
  }

  TempDir dir;
  RecordsApp app{dir.path()};
  FilterRecords& f = app.filter;
};

TEST_F(Filter, MonthAndYearSummariesCountExtraCharges) {
  EXPECT_TRUE(f.FilterPanel.visible());
  EXPECT_FALSE(f.FilterYearMonthButton.interactable());
  Filter_("2024", "3");
  EXPECT_TRUE(f.ShowMonthlyBtn.interactable());
  EXPECT_TRUE(f.ShowYearlyBtn.interactable());
  EXPECT_EQ(f.StatusText.text(), "");
  f.ShowMonthlyBtn.Click();
  // March holds Port and Fuel: 360 + 40 extra = 400 income, less 55 leaves 345. The year adds
  // February's 60 minutes and 100.
  EXPECT_EQ(
      f.StatusText.text(),
      "Month: 3\nTotal Minutes: 60\nAmount (Rf): 400.00\nExpense (Rf): 55.00\nProfit (Rf): 345.00");
  f.ShowYearlyBtn.Click();
  EXPECT_EQ(f.StatusText.text(),
            "Year: 2024\nTotal Minutes: 120\nAmount (Rf): 500.00\nExpense (Rf): 55.00\nProfit "
            "(Rf): 445.00");
}

TEST_F(Filter, MonthThirteenAndAnEmptyMonthLeaveTheirButtonsLockedAndSaySo) {
  Filter_("2024", "13");
  // A month out of range does not lock the filter button; it simply matches nothing, and the
  // message falls back to the number because 13 has no name.
  EXPECT_TRUE(f.FilterYearMonthButton.interactable());
  EXPECT_FALSE(f.ShowMonthlyBtn.interactable());
  EXPECT_TRUE(f.ShowYearlyBtn.interactable());
  EXPECT_EQ(f.StatusText.text(), "No entries for 13/2024");
  Filter_("2023", "3");
  EXPECT_FALSE(f.ShowMonthlyBtn.interactable());
  EXPECT_FALSE(f.ShowYearlyBtn.interactable());
  EXPECT_EQ(f.StatusText.text(), "No entries for March 2023 or any month of 2023");
  Filter_("2024", "5");
  EXPECT_FALSE(f.ShowMonthlyBtn.interactable());
  EXPECT_TRUE(f.ShowYearlyBtn.interactable());
  EXPECT_EQ(app.banners.back(),
            std::make_pair(std::string("NOT FOUND"), std::string("No entries for May 2024")));
  f.YearInput.SetText("24");
  EXPECT_FALSE(f.FilterYearMonthButton.interactable());
}

TEST_F(Filter, SearchShowsTheFareAloneAndSaysWhenNothingIsFound) {
  f.TripIdInput.SetText("0");
  EXPECT_FALSE(f.SearchTripIdBtn.interactable());
  f.TripIdInput.SetText("1");
  ASSERT_TRUE(f.SearchTripIdBtn.interactable());
  f.SearchTripIdBtn.Click();
  // The fare is 360.00 here, without the extra 40 that the summaries add.
  EXPECT_EQ(f.StatusText.text(), "Trip ID: 1\nDetails: Port\nReceived (Rf): 360.00\nPaid: True");
  f.TripIdInput.SetText("99");
  f.SearchTripIdBtn.Click();
  // Not the last answer, which would read as entry 99's.
  EXPECT_EQ(f.StatusText.text(), "Entry 99 not found");
  EXPECT_EQ(app.banners.back(),
            std::make_pair(std::string("NOT FOUND"), std::string("Entry 99 not found")));
  EXPECT_TRUE(app.log.Contains("Trip not found"));
}

// Each question reads the log as it stands when it is asked, and closing the panel clears it.
TEST_F(Filter, AnswersReadTheLogWhenAsked) {
  f.TripIdInput.SetText("4");
  f.SearchTripIdBtn.Click();
  EXPECT_EQ(f.StatusText.text(), "Entry 4 not found");
  app.Store({Trip("12032024", "Later", "10:00", "11:00", 60, 0, 1)});
  // The id is not typed again: the same question now finds the row stored in between.
  f.SearchTripIdBtn.Click();
  EXPECT_EQ(f.StatusText.text(), "Trip ID: 4\nDetails: Later\nReceived (Rf): 1.00\nPaid: True");
  Filter_("2024", "3");
  f.ShowMonthlyBtn.Click();
  EXPECT_EQ(f.StatusText.text(),
            "Month: 3\nTotal Minutes: 120\nAmount (Rf): 401.00\nExpense (Rf): 55.00\nProfit (Rf): "
            "346.00");
  f.CloseFilterPanelBtn.Click();
  EXPECT_FALSE(f.FilterPanel.visible());
  EXPECT_EQ(f.TripIdInput.text(), "");
  EXPECT_FALSE(f.ShowMonthlyBtn.interactable());
  EXPECT_FALSE(f.ShowYearlyBtn.interactable());
  // Closing clears the trip id and locks the summaries but keeps the year.
  EXPECT_EQ(f.YearInput.text(), "2024");

  app.ui.Get<Button>("Trips.FilterRecordsBtn")->Click();
  f.TripIdInput.SetText("4");
  f.SearchTripIdBtn.Click();
  EXPECT_EQ(f.StatusText.text(), "Trip ID: 4\nDetails: Later\nReceived (Rf): 1.00\nPaid: True");
}

}  // namespace
}  // namespace kelvaro
