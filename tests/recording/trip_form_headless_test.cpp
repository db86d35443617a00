// SPDX-License-Identifier: GPL-3.0-or-later
// The whole app in the headless driver: a trip entered, saved, edited and deleted through the
// form as a driver would, checked against salat.db itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver_session.h"
#include "platform/sqlite.h"
#include "support/headless_fixture.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

struct HeadlessTripForm : test::HeadlessTest {
  HeadlessTripForm() { StartSignedIn(DateTime{2024, 3, 10, 8, 0, 0}); }
  // Every command of these flows is expected to be accepted.
  json Run(const std::string& line) { return Ok(line); }
  struct Row {
    int id;
    std::string date, details, start, end;
    double amount;
  };
  std::vector<Row> Rows() {
    SqliteDb db(data.File("salat.db"), SqliteDb::Mode::ReadOnly);
    SqliteStatement q(db,
                      "SELECT TripID, Date, Details, TripStart, TripEnd, Amount FROM TripEntry "
                      "ORDER BY TripID");
    std::vector<Row> rows;
    while (q.Step())
      rows.push_back(
          {static_cast<int>(q.Int(0)), q.Text(1), q.Text(2), q.Text(3), q.Text(4), q.Double(5)});
    return rows;
  }
};

TEST_F(HeadlessTripForm, TripIsEnteredSavedEditedAndDeletedThroughTheForm) {
  Run("call SalatMv.CheckDatabase");  // first launch: the asset is copied in
  Run("frames 5");
  Run("call Trips.Enable");
  Run("haptics");

  Run("call Trips.CreateTrip");
  Run(R"(type Trips.tripNameInput "Male port")");
  Run("tap Trips.timePickerStartButton");
  Run("answer timePickerStart 22:30");
  Run("tap Trips.timePickerEndButton");
  Run("answer timePickerEnd 23:30");
  Run("frames 1");
  // No driver record yet: the lorry rates, 7 and 10.
  EXPECT_EQ(Text("Trips.AmountText"), "513.00");
  EXPECT_EQ(Text("Trips.ChargeBreakdownText"),
            "Day Minutes: 29\nNight Minutes: 31\nTotal Cost: 513.00 MVR");
  Run("tap Trips.AndroidDatePicker");
  Run("answer AndroidDatePicker 2024-03-09");
  Run("frames 1");
  EXPECT_EQ(Text("Trips.AndroidDatePickerText"), "09 March 2024");
  Run("tap Trips.SaveTripButton");

  std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].date, "09032024");
  EXPECT_EQ(rows[0].details, "Male port");
  EXPECT_EQ(rows[0].start, "22:30");
  EXPECT_EQ(rows[0].end, "23:30");
  EXPECT_EQ(rows[0].amount, 513);
  EXPECT_EQ(Text("Trips.TotatTripsHomeText"), "Total Entries: 1");

  // A history row opens an entry: it swaps the history for the form, then edits.
  const std::string id = std::to_string(rows[0].id);
  Trips& trips = session->app().trips();
  auto openFromHistory = [&] {
    trips.ViewPanel.SetVisible(false);
    trips.RecordPanel.SetVisible(true);
    Run("call Trips.EditTripEntry " + id);
  };
  openFromHistory();
  EXPECT_EQ(Text("Trips.TripIdText"), "Record #: " + id);
  EXPECT_EQ(Text("Trips.TripRecordedDateText"), "09 March 2024");
  Run("type Trips.tripEndTimeInput 0100");
  EXPECT_EQ(Text("Trips.tripEndTimeInput"), "01:00");
  Run("tap Trips.SaveTripButton");
  rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(std::to_string(rows[0].id), id);
  EXPECT_EQ(rows[0].end, "01:00");
  EXPECT_EQ(rows[0].amount, 29 * 7 + 121 * 10);
  EXPECT_EQ(rows[0].date, "09032024");

  openFromHistory();
  Run("tap Trips.DeleteRecordButton");
  Run("tap Trips.DeleteConfirmYes");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Text("Trips.TotatTripsHomeText"), "Total Entries: 0");
  // After the confirmation's warning: each of the two banners with its own haptic, then the
  // deletion's success.
  json haptics = Run("haptics")["haptics"];
  std::vector<std::string> afterWarning;
  for (auto it = haptics.rbegin(); it != haptics.rend() && *it != "warning"; ++it)
    afterWarning.insert(afterWarning.begin(), it->get<std::string>());
  EXPECT_EQ(afterWarning, (std::vector<std::string>{"medium", "success", "medium", "success"}));
  EXPECT_EQ(Text("MainScript.NotificationText"), "Deleted");
}

// The calendar beside the form's date opens on that date's month and writes the day picked.
TEST_F(HeadlessTripForm, CalendarBesideTheDatePicksTheEntrysDate) {
  Run("call SalatMv.CheckDatabase");
  Run("frames 5");
  Run("call Trips.Enable");
  Run("call Trips.CreateTrip");
  ASSERT_EQ(Text("Trips.AndroidDatePickerText"), "10 March 2024");
  EXPECT_FALSE(Element("Calendar.Sheet")["visible"].get<bool>());
  Run("tap Trips.DateCalendarButton");
  EXPECT_TRUE(Element("Calendar.Sheet")["visible"].get<bool>());
  EXPECT_EQ(Text("Calendar.NavPanelInfoText"), "March 2024");
  EXPECT_EQ(Text("Calendar.dayPanel[14].Text"), "10");
  // The pages above are zoomed away and take no touches; the days do.
  EXPECT_EQ(HeadlessTest::Run("tap Calendar.yearPanel[0].Button")["error"], "not interactable");
  Run("tap Calendar.ButtonBack");
  EXPECT_EQ(Text("Calendar.NavPanelInfoText"), "February 2024");
  Run("tap Calendar.dayPanel[11].Button");  // 8 February, a Thursday
  EXPECT_FALSE(Element("Calendar.Sheet")["visible"].get<bool>());
  EXPECT_EQ(Text("Trips.AndroidDatePickerText"), "08 February 2024");

  // The driver's date dialog still answers as before.
  Run("tap Trips.AndroidDatePicker");
  Run("answer AndroidDatePicker 2024-03-09");
  Run("frames 1");
  EXPECT_EQ(Text("Trips.AndroidDatePickerText"), "09 March 2024");
  EXPECT_EQ(Run("call Calendar.SelectedDate")["result"], "2024-02-08");
}

}  // namespace
}  // namespace kelvaro
