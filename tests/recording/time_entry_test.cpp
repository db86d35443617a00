// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/time_entry.h"

#include <gtest/gtest.h>

#include "recording/trip_time_selector.h"
#include "recording/trips_fixture.h"

namespace kelvaro::test {
namespace {

// Checks the steps between a typed time and the two wheels, first as plain functions and then
// through the selector on a real form. Text is read into an hour and a minute, each becomes a
// scroll position, and confirming turns the positions back into padded text in the input.
TEST(FormatTimeText, InsertsTheColonIntoFourDigitsOnly) {
  // After trimming, a sign counts as one of the four characters, so "-123" becomes "-1:23". The
  // range is not checked: "9999" becomes "99:99".
  const std::pair<const char*, const char*> cases[] = {
      {"0930", "09:30"}, {" 1745 ", "17:45"}, {"9999", "99:99"}, {"-123", "-1:23"},
      {"+930", "+9:30"}, {"930", "930"},      {"9:30", "9:30"},  {"09:30", "09:30"},
      {"12a4", "12a4"},  {"\t\n", ""},        {"", ""},          {"12345", "12345"}};
  for (const auto& [typed, shown] : cases) EXPECT_EQ(FormatTimeText(typed), shown) << typed;
}

TEST(Wheels, PositionsValuesAndHalvesToEven) {
  // The scale runs backwards: zero stands at position 1 and the highest value at 0. Values below
  // the range are clamped.
  EXPECT_FLOAT_EQ(WheelPosition(0, kWheelHours), 1);
  EXPECT_FLOAT_EQ(WheelPosition(23, kWheelHours), 0);
  EXPECT_FLOAT_EQ(WheelPosition(14, kWheelHours), 1 - 14.0f / 23);
  EXPECT_FLOAT_EQ(WheelPosition(-3, kWheelHours), 1);
  EXPECT_EQ(WheelValue(0.5f, kWheelHours), 12);  // 11.5
  // 25 / 46 gives (1 - p) * 23 = 12.5 exactly in single precision.
  const float half = 1.0f - 12.5f / 23.0f;
  ASSERT_EQ((1.0f - half) * 23.0f, 12.5f);
  // Rounding halves up would give 13 here, and rounding them down would give 11 for the 11.5
  // above.
  EXPECT_EQ(WheelValue(half, kWheelHours), 12);
  for (int v = 0; v <= kWheelMinutes; ++v)
    EXPECT_EQ(WheelValue(WheelPosition(v, kWheelMinutes), kWheelMinutes), v);
  EXPECT_EQ(WheelTimeText(7, 5), "07:05");
}

TEST(Wheels, ReadsTwoWholeNumbersAroundOneColon) {
  auto culture = MakeCulture("en-US", nullptr);
  EXPECT_EQ(ReadWheelTime("7:5", *culture), (std::pair{7, 5}));
  // Hour and minute are clamped separately, each to its own range.
  EXPECT_EQ(ReadWheelTime("25:75", *culture), (std::pair{23, 59}));
  EXPECT_EQ(ReadWheelTime("-4:30", *culture), (std::pair{0, 30}));
  for (const char* bad : {"0930", "1:2:3", ":30", "ab:10", "10:"})
    EXPECT_FALSE(ReadWheelTime(bad, *culture)) << bad;
}

struct SelectorTest : TripsTest {
  // The base class is built first, so the form and links that the selector takes already exist.
  SelectorTest() { selector.Enable(); }
  TripTimeSelector selector{services, trips, links};
};

TEST_F(SelectorTest, OpensAtTheInputsTimeOrNowAndConfirmsIntoTheInput) {
  clock.Set(DateTime{2024, 3, 5, 14, 37, 0});
  trips.CreateTrip();
  trips.tripNameInput.SetText("Port");
  selector.OpenTimeSelector(trips.tripStartTimeInput);
  EXPECT_TRUE(selector.timePanel.visible());
  EXPECT_FLOAT_EQ(selector.hourScroll.position(), 1 - 14.0f / 23);
  EXPECT_FLOAT_EQ(selector.minuteScroll.position(), 1 - 37.0f / 59);
  selector.confirmButton.Click();
  EXPECT_FALSE(selector.timePanel.visible());
  EXPECT_EQ(trips.tripStartTimeInput.text(), "14:37");

  trips.tripEndTimeInput.SetText("25:75");
  selector.OpenTimeSelector(trips.tripEndTimeInput);
  EXPECT_FLOAT_EQ(selector.hourScroll.position(), 0);
  selector.ConfirmTimeSelection();
  EXPECT_EQ(trips.tripEndTimeInput.text(), "23:59");
  // From 14:37 to 23:59 is 9 hours 22 minutes, or 562.
  EXPECT_EQ(trips.TotalMinutesText.text(), "562");  // priced on confirmation

  // Four digits without a colon leave the wheels where they were.
  trips.tripEndTimeInput.SetText("0930");
  selector.OpenTimeSelector(trips.tripEndTimeInput);
  EXPECT_FLOAT_EQ(selector.hourScroll.position(), 0);
  EXPECT_FLOAT_EQ(selector.minuteScroll.position(), 0);
  selector.hourScroll.SetPosition(0.5f);
  selector.ConfirmTimeSelection();
  // Half of the hour scale is 11.5, rounded to 12; the untouched minute wheel still gives 59.
  EXPECT_EQ(trips.tripEndTimeInput.text(), "12:59");
}

}  // namespace
}  // namespace kelvaro::test
