// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver_session.h"
#include "support/headless_fixture.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

// Drives the trip time wheels of the signed-in app by command lines and reads the outcome back as
// element state or input text. The clock is set to 08:41 at sign-in, and the wheel positions and
// the confirmed time both follow from it.
struct HeadlessTimeWidgets : test::HeadlessTest {
  void SetUp() override { StartSignedIn(DateTime{2024, 3, 10, 8, 41, 0}); }
  // Every command of these flows is expected to be accepted.
  json Run(const std::string& line) { return Ok(line); }
  Input& In(const std::string& path) { return *session->app().ui().Get<Input>(path); }
};

TEST_F(HeadlessTimeWidgets, TheWheelsOpenAtTheClockAndAMovedWheelIsWrittenIntoTheInput) {
  Run("call TripTimeSelector.OpenTimeSelector start");
  EXPECT_EQ(Element("TripTimeSelector.timePanel")["visible"], true);
  // A wheel's position runs from 1 at value zero down to 0 at its last value, so hour 8 of 0 to 23
  // sits near 0.652.
  EXPECT_FLOAT_EQ(Element("TripTimeSelector.hourScroll")["position"].get<float>(), 1 - 8.0f / 23);
  EXPECT_FLOAT_EQ(Element("TripTimeSelector.minuteScroll")["position"].get<float>(),
                  1 - 41.0f / 59);
  EXPECT_TRUE(session->app().recordedKeyboardLine()->IsHidden(In("Trips.tripStartTimeInput")));
  EXPECT_FALSE(session->app().recordedKeyboardLine()->IsHidden(In("Trips.tripEndTimeInput")));

  Run("scroll TripTimeSelector.hourScroll 0.5");  // 11.5 hours: the even neighbour, 12
  Run("tap TripTimeSelector.confirmButton");
  EXPECT_EQ(Element("TripTimeSelector.timePanel")["visible"], false);
  // Only the hour wheel was moved, so the minutes are still the 41 it opened with.
  EXPECT_EQ(In("Trips.tripStartTimeInput").text(), "12:41");
  EXPECT_EQ(In("Trips.tripEndTimeInput").text(), "");

  In("Trips.tripEndTimeInput").SetTextWithoutNotify(" 1745 ");
  // The padded digits are trimmed and split, and the command both returns the result and writes it
  // into the input.
  EXPECT_EQ(Run("call TimeUpdateInput.FormatTimeInput Trips.tripEndTimeInput")["result"], "17:45");
  EXPECT_EQ(In("Trips.tripEndTimeInput").text(), "17:45");
}

}  // namespace
}  // namespace kelvaro
