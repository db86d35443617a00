// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/keyboard.h"
#include "recording/time_update_input.h"
#include "recording/trip_time_selector.h"
#include "recording/trips_fixture.h"

namespace kelvaro::test {
namespace {

// Runs the time widgets against an open trip form, mostly through operations looked up by name, as
// the driver does. The fixture enables the selector and opens a new trip before each test; results
// are read from the form's inputs and from the keyboard line that the selector hides.
struct TimeWidgetsTest : TripsTest {
  TimeWidgetsTest() {
    selector.Enable();
    trips.CreateTrip();
  }
  nlohmann::json Call(const std::string& name, const OperationArgs& args) {
    const Operation* op = ops.Find(name);
    // A plain logic_error does not satisfy the checks for invalid_argument, so a misspelled
    // operation name cannot pass as a refused argument.
    if (!op) throw std::logic_error("no operation " + name);
    return (*op)(args);
  }

  RecordingKeyboardLine& keyboard = links.keyboard;
  TimeUpdateInput timeUpdateInput{services};
  TripTimeSelector selector{services, trips, links};
};

TEST_F(TimeWidgetsTest, FormatTimeInputWritesTheTidiedTextBackByPath) {
  // The operation both returns the tidied text and writes it to the input named by the path, here
  // one that is not a time input.
  const std::pair<const char*, const char*> cases[] = {
      {" 1745 ", "17:45"}, {"  9:30\t", "9:30"}, {"0930", "09:30"}, {"930", "930"}};
  for (const auto& [typed, shown] : cases) {
    trips.ExtraChargeDetails.SetText(typed);
    EXPECT_EQ(Call("TimeUpdateInput.FormatTimeInput", {"Trips.ExtraChargeDetails"}), shown);
    EXPECT_EQ(trips.ExtraChargeDetails.text(), shown) << typed;
  }
  // Only text inputs are formatted.
  EXPECT_THROW(Call("TimeUpdateInput.FormatTimeInput", {"Trips.AmountText"}),
               std::invalid_argument);
  EXPECT_THROW(Call("TimeUpdateInput.FormatTimeInput", {}), std::invalid_argument);
}

TEST_F(TimeWidgetsTest, OpeningOnATimeAndConfirmingWritesItBackPadded) {
  // The wheels stand at the clamped time and confirming unmoved wheels gives it back.
  const std::pair<const char*, const char*> cases[] = {{"7:5", "07:05"},    {"25:75", "23:59"},
                                                       {" 8: 09", "08:09"}, {"-3:-4", "00:00"},
                                                       {"23:59", "23:59"},  {"00:00", "00:00"}};
  // For "25:75" the wheels stand at 23 and 59, and confirming writes "23:59" over the text;
  // "-3:-4" ends at "00:00" in the same way.
  for (const auto& [shown, confirmed] : cases) {
    trips.tripStartTimeInput.SetText(shown);
    Call("TripTimeSelector.OpenTimeSelector", {"start"});
    selector.confirmButton.Click();
    EXPECT_EQ(trips.tripStartTimeInput.text(), confirmed) << shown;
  }
}

TEST_F(TimeWidgetsTest, TheKeyboardLineIsHiddenOnTheOpenedInputOrEverywhere) {
  selector.OpenTimeSelector(trips.tripEndTimeInput);
  EXPECT_TRUE(keyboard.IsHidden(trips.tripEndTimeInput));
  EXPECT_FALSE(keyboard.IsHidden(trips.tripStartTimeInput));
  EXPECT_FALSE(keyboard.IsHidden(trips.tripNameInput));

  // Unlike opening the selector, this also covers the name input, which was never opened.
  Call("TripTimeSelector.DisableMobileInput", {});
  EXPECT_TRUE(keyboard.hiddenEverywhere());
  EXPECT_TRUE(keyboard.IsHidden(trips.tripNameInput));
}

}  // namespace
}  // namespace kelvaro::test
