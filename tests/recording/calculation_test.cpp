// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "recording/trips_fixture.h"

namespace kelvaro::test {
namespace {

using Banner = std::pair<std::string, std::string>;
using Strings = std::vector<std::string>;

// The data folder starts without saved rates, so start-up has to write the first ones. The same
// rates appear in two styles: the current line always has two decimals, the system line writes
// whole numbers plainly.
TEST_F(TripsTest, StartUpWritesFirstRatesAndShowsTheConstructionRates) {
  EXPECT_EQ(prefs->GetFloat("dayRate"), 6);
  EXPECT_EQ(prefs->GetFloat("nightRate"), 8);
  EXPECT_EQ(prefs->GetFloat("dayRateLorry"), 7);
  EXPECT_EQ(prefs->GetFloat("nightRateLorry"), 10);
  EXPECT_EQ(prefs->GetFloat("RarurUdid"), 500);
  EXPECT_EQ(prefs->GetString("vehicle"), "VEHICLE REG.#");
  EXPECT_EQ(prefs->GetString("driver"), "YOUR NAME");
  EXPECT_EQ(trips.DayPerMinuteInputLorry.text(), "7");
  EXPECT_EQ(trips.CurrentRatesText.text(), "Day: Rf 6.00/Min. Night: Rf 8.00/Min.");
  EXPECT_EQ(trips.SystemratesText.text(), "Day: Rf 6/Min. Night: Rf 8/Min.");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("KelvaroReceipts")));
  EXPECT_EQ(links.logLoaded, false);  // export and filter wait for the log
  EXPECT_FALSE(trips.RecordPanel.visible());
}

TEST_F(TripsTest, RatesFollowTheVehicleTypeSpelledExactly) {
  struct Case {
    std::optional<std::string> type;
    const char* line;
  };
  // Two spellings, "Pickup" and "pickup", get the lower rates. Anything else, including no type at
  // all, falls to the lorry rates.
  for (const Case& c : {Case{"Pickup", "Day: Rf 6.00/Min. Night: Rf 8.00/Min."},
                        Case{"pickup", "Day: Rf 6.00/Min. Night: Rf 8.00/Min."},
                        Case{"PICKUP", "Day: Rf 7.00/Min. Night: Rf 10.00/Min."},
                        Case{std::nullopt, "Day: Rf 7.00/Min. Night: Rf 10.00/Min."}}) {
    driver.vehicle_type = c.type;
    EnterTrip("Port", "10:00", "11:30");
    EXPECT_EQ(trips.CurrentRatesText.text(), c.line) << c.type.value_or("none");
  }
  // The fields still hold the last row, the driver without a type: 90 x 7 = 630.
  EXPECT_EQ(trips.AmountText.text(), "630.00");  // 90 lorry day minutes
}

// Half an hour is charged as a full hour in both modes. With the toggle on, the hourly 500 is
// shown per minute as 500 / 60 = 8.33 and the trip costs 500; with it off, 60 x 6 = 360.
TEST_F(TripsTest, RarurUdidReplacesBothRatesWithTheHourlyCharge) {
  EnterTrip("Port", "10:00", "10:30");
  // Drops the haptics from entering the trip, so that the check below sees just the one from the
  // toggle.
  haptics.Take();
  trips.RarurUdidToggle.SetIsOn(true);
  EXPECT_EQ(trips.CurrentRatesText.text(), "RarurUdid - Charge: Rf 8.33");
  EXPECT_EQ(trips.AmountText.text(), "500.00");
  EXPECT_TRUE(trips.isHourCharged);
  EXPECT_EQ(TakeHaptics(), Strings{"light"});
  trips.RarurUdidToggle.SetIsOn(false);
  EXPECT_EQ(trips.AmountText.text(), "360.00");
}

TEST_F(TripsTest, TripSetupSavesRatesAndRefusesANonNumber) {
  trips.OpenTripSetup();
  EXPECT_EQ(trips.VehicleRegInput.text(), "VEHICLE REG.#");
  trips.DayPerMinuteInput.SetText("6.5");
  trips.NightPerMinuteInput.SetText("9");
  trips.VehicleRegInput.SetText("P-2231");
  // One bad field refuses the whole save. The new day rate is a good number, yet the stored one
  // must stay at 6, so the fields have to be read before the first is written.
  trips.RarurUdidChargesInput.SetText("x");
  trips.SaveTripSetupButton.Click();
  // This refusal shows no banner; the panel staying open is what the user sees.
  EXPECT_TRUE(banners.empty());
  EXPECT_EQ(prefs->GetFloat("dayRate"), 6);
  EXPECT_TRUE(trips.SettingPanel.visible());

  trips.RarurUdidChargesInput.SetText("600");
  trips.SaveTripSetupButton.Click();
  EXPECT_EQ(prefs->GetFloat("dayRate"), 6.5f);
  EXPECT_EQ(prefs->GetFloat("RarurUdid"), 600);
  EXPECT_EQ(prefs->GetString("vehicle"), "P-2231");
  EXPECT_EQ(trips.CurrentRatesText.text(), "Day: Rf 6.50/Min. Night: Rf 9.00/Min.");
  EXPECT_EQ(LastBanner(),
            Banner("Updated",
                   "Day and Night minute rate is updated and will be used in the future entries!"));
  EXPECT_FALSE(trips.SettingPanel.visible());
  EXPECT_TRUE(trips.ViewPanel.visible());
}

TEST_F(TripsTest, ExtraChargeIsCheckedAddedAndCleared) {
  EnterTrip("Port", "10:00", "11:30");
  trips.ExtraChargeBtn.Click();
  ASSERT_TRUE(trips.ExtraChargePanel.visible());
  struct Refusal {
    const char* details;
    const char* amount;
    const char* message;
  };
  // Each row is refused for one reason and has its own message. "." and "-" are the beginnings of
  // a number, not empty, yet cannot be read as one, so they need a check apart from the empty
  // amount.
  for (const Refusal& r : {Refusal{"", "50", "Please enter the extra charge details"},
                           Refusal{"Crane", "", "Please enter the extra amount"},
                           Refusal{"Crane", "0", "Extra charge cannot be ZERO"},
                           Refusal{"Crane", ".", "Please enter the extra amount as a number"},
                           Refusal{"Crane", "-", "Please enter the extra amount as a number"}}) {
    trips.ExtraChargeDetails.SetText(r.details);
    trips.ExtraChargeAmount.SetText(r.amount);
    haptics.Take();
    trips.ExtraChargeConfirmButton.Click();
    EXPECT_EQ(LastBanner(), Banner("Extra Charge", r.message)) << r.amount;
    EXPECT_EQ(TakeHaptics(), Strings{"failure"});
    // A refused amount must leave the charge at zero, or the next calculation would add it to the
    // fare.
    EXPECT_EQ(trips.ExtraChargeAmountFloat, 0);
    EXPECT_TRUE(trips.ExtraChargePanel.visible());
  }

  trips.ExtraChargeAmount.SetText("50");
  trips.ExtraChargeConfirmButton.Click();
  EXPECT_EQ(trips.ExtraAmountText.text(), "50.00 MVR");
  // The charge is added for display, 540 + 50 = 590, while PaymentAmount keeps the bare fare. The
  // two are also stored apart, so adding the charge into the fare would count it twice in the
  // income total.
  EXPECT_EQ(trips.AmountText.text(), "590.00");
  EXPECT_EQ(trips.PaymentAmount, 540);
  EXPECT_EQ(trips.ExtraChargePanel.animationState(), "Close");
  // The panel plays its closing animation first and is hidden when that ends, so time has to run
  // before the check.
  RunFor(0.35);
  EXPECT_FALSE(trips.ExtraChargePanel.visible());

  trips.SaveTheTrip();
  EXPECT_EQ(Stored().at(0).ExtraCharge, "Crane");
  EXPECT_EQ(Stored().at(0).ExtraChargeAmount, 50);
  EXPECT_EQ(trips.TotalIncomeHomeText.text(), "590.00");
  EXPECT_EQ(trips.ExtraChargeAmountFloat, 0);  // the after-save steps drop it
  EXPECT_EQ(trips.ExtraChargeAmount.text(), "0");

  // Clearing keeps the old texts until the next calculation.
  EnterTrip("Port", "10:00", "11:30");
  trips.ExtraChargeDetails.SetText("Crane");
  // A negative amount is accepted and works as a discount: 540 - 20 = 520.
  trips.ExtraChargeAmount.SetText("-20");
  trips.ExtraChargeConfirmButton.Click();
  EXPECT_EQ(trips.AmountText.text(), "520.00");
  trips.ExtraChargeClearButton.Click();
  EXPECT_FALSE(trips.ExtraChargePanel.visible());
  EXPECT_EQ(trips.AmountText.text(), "520.00");
  trips.CalculateTrip();
  EXPECT_EQ(trips.AmountText.text(), "540.00");
}

TEST_F(TripsTest, SpecialTripUsesItsAmountAndRefusesOneThatDoesNotRead) {
  EnterTrip("Port", "10:00", "11:30");
  trips.SpecialTripInput.SetText("300");
  haptics.Take();
  trips.SpecialTripToggle.SetIsOn(true);
  EXPECT_TRUE(trips.SpecialTripObject.visible());
  EXPECT_EQ(TakeHaptics(), Strings{"light"});
  // The 300 pays for the first hour and the remaining 30 day minutes cost 6 each, so 300 + 180 =
  // 480. DayMinutes holds the remainder, not the length of the trip.
  EXPECT_EQ(trips.AmountText.text(), "480.00");
  EXPECT_EQ(trips.DayMinutes, 30);
  EXPECT_EQ(trips.SpecialTripDetails, "Special Trip Rate (for 1 hour): 300.00 MVR");

  trips.SpecialTripInput.SetText("");
  trips.CalculateTrip();
  // The first hour then costs nothing and the 30 minutes after it still cost 180.
  EXPECT_EQ(trips.PaymentAmount, 180);  // an empty amount counts as 0

  banners.clear();
  trips.SpecialTripInput.SetText(".");
  trips.CalculateTrip();
  EXPECT_EQ(trips.AmountText.text(), "Invalid Amount");
  // This flag is what makes the save below refuse. The fare itself still holds the 180 from before
  // and could not tell a failed calculation from a good one.
  EXPECT_FALSE(trips.isCalulationOk);
  EXPECT_EQ(trips.PaymentAmount, 180);  // nothing priced from it
  EXPECT_EQ(LastBanner(),
            Banner("Special Trip", "Enter a valid amount in the special trip field!"));
  trips.SaveTheTrip();
  EXPECT_EQ(LastBanner(), Banner("ERROR", "Calculation Error! Check again!"));
  EXPECT_TRUE(Stored().empty());
}

TEST_F(TripsTest, ShortSpecialTripIsStoredWithoutAnHourCharge) {
  EnterTrip("Port", "10:00", "10:30");
  trips.SpecialTripInput.SetText("300");
  trips.SpecialTripToggle.SetIsOn(true);
  trips.SaveTheTrip();
  const TripEntry saved = Stored().at(0);
  // The special amount already covers the first hour, so the one-hour minimum does not apply. The
  // 30 minutes are stored as driven; a regular trip of this length is stored with 60.
  EXPECT_EQ(saved.IsHourCharged, "");
  EXPECT_EQ(saved.IsSpecialTrip, "Special Trip Rate (for 1 hour): 300.00 MVR");
  EXPECT_EQ(saved.Amount, 300);
  EXPECT_EQ(saved.DayMin, 30);
}

TEST_F(TripsTest, HourChargedTripIsLoggedAndStoredWithItsNote) {
  EnterTrip("Port", "10:00", "10:30");
  // The breakdown shows the 30 minutes driven next to the cost of the 60 charged, 60 x 6 = 360.
  // The stored record below holds the charged 60 instead.
  EXPECT_EQ(
      trips.ChargeBreakdownText.text(),
      "Day Minutes: 30\nNight Minutes: 0\nTotal Cost: 360.00 MVR\nTRIP IS CHARGED FOR 1 HOUR");
  EXPECT_TRUE(log.Contains("TRIP WAS ENDED LESS THAN 60 MINUTES - MIN. CHARGE: 360"));
  trips.SaveTheTrip();
  EXPECT_EQ(Stored().at(0).IsHourCharged, "Trip was charged: 360.00 MVR for 60 minuntes");
  EXPECT_EQ(Stored().at(0).DayMin, 60);
}

TEST_F(TripsTest, TimedTripCalculationLeavesTheFormsFlagAndExtraChargeAlone) {
  trips.CreateTrip();
  // Set directly, without the panel, so that a calculation which wrongly added the charge would
  // show 410 instead of 360.
  trips.ExtraChargeAmountFloat = 50;
  trips.ExtraAmountText.SetText("untouched");
  EXPECT_FALSE(trips.isCalulationOk);

  trips.CalculateAutoTrip("10:00", "10:30");
  EXPECT_EQ(trips.PaymentAmount, 360);
  // The timed trip words its note differently from the form, which writes "for 60 minuntes".
  EXPECT_EQ(trips.HourChargedTripDetails, "Trip was charged: 360.00 MVR for an hour");
  EXPECT_EQ(trips.AmountText.text(), "360.00");
  EXPECT_EQ(trips.ExtraAmountText.text(), "untouched");
  EXPECT_FALSE(trips.isCalulationOk);

  trips.CalculateAutoTrip("", "11:00");
  EXPECT_TRUE(log.Contains("Auto Calulator Call Error"));
  // The notes and the hour flag are reset before the times are read, but fare and minutes are
  // written after that. A failed call therefore leaves a mix: old amounts without their note.
  EXPECT_EQ(trips.PaymentAmount, 360);  // earlier results stay
  EXPECT_EQ(trips.DayMinutes, 60);
  EXPECT_EQ(trips.HourChargedTripDetails, "");  // the reset ran
  EXPECT_FALSE(trips.isHourCharged);
  EXPECT_EQ(trips.AmountText.text(), "360.00");

  trips.CalculateAutoTrip("23:50", "00:10");
  // The trip runs 20 minutes over midnight, all of them at night, and is raised to the one-hour
  // minimum: 60 x 8 = 480.
  EXPECT_EQ(trips.NightMinutes, 60);
  EXPECT_EQ(trips.PaymentAmount, 480);

  trips.SpecialTripInput.SetText("300");
  // Setting the toggle without its change event keeps the form from reacting, so the results below
  // come from the timed calculation alone.
  trips.SpecialTripToggle.SetIsOnWithoutNotify(true);
  trips.CalculateAutoTrip("10:00", "11:30");
  // The fare of 480 happens to equal the one before, so it is the 30 minutes that show this
  // calculation ran as a special trip.
  EXPECT_EQ(trips.DayMinutes, 30);
  EXPECT_EQ(trips.PaymentAmount, 480);
}

TEST_F(TripsTest, OperationsAreReachableByName) {
  // The lookup gives null for an unknown name, and the calls below use its result without a check.
  for (const char* name :
       {"Trips.CalculateTrip", "Trips.SaveTheTrip", "Trips.CreateTrip", "Trips.EditTripEntry",
        "Trips.DeleteRecordEntry", "Trips.GoBack", "Trips.UpdateUserShortCode", "Trips.State"})
    EXPECT_NE(ops.Find(name), nullptr) << name;
  (*ops.Find("Trips.CreateTrip"))({});
  trips.tripNameInput.SetText("Port");
  trips.tripStartTimeInput.SetText("22:30");
  trips.tripEndTimeInput.SetText("23:30");
  (*ops.Find("Trips.CalculateTrip"))({});
  const nlohmann::json state = (*ops.Find("Trips.State"))({});
  // The hour from 22:30 to 23:30 splits into 29 day and 31 night minutes: 29 x 6 + 31 x 8 = 174 +
  // 248 = 422.
  EXPECT_EQ(state["PaymentAmount"], 422);
  EXPECT_EQ(state["NightMinutes"], 31);
  (*ops.Find("Trips.SaveTheTrip"))({});
  // Operations take their arguments as text, so the id of the saved record is turned into a string
  // for the edit.
  const int id = Stored().at(0).TripID;
  (*ops.Find("Trips.EditTripEntry"))({std::to_string(id)});
  EXPECT_EQ(trips.EditingTripId, id);
  EXPECT_EQ(ui.Get<Text>("Trips.TripIdText")->text(), "Record #: " + std::to_string(id));
}

}  // namespace
}  // namespace kelvaro::test
