// SPDX-License-Identifier: GPL-3.0-or-later
// A stored entry opened again from the history keeps what was stored until the driver changes
// one of its fare's inputs, whatever the form held before and whatever the rates are now.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/driver_session.h"
#include "platform/sqlite.h"
#include "support/headless_fixture.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

constexpr const char* kSpecialNote = "Special Trip Rate (for 1 hour): 300.00 MVR";

class HeadlessEdit : public test::HeadlessTest {
 protected:
  void SetUp() override {
    StartSignedIn(DateTime{2024, 3, 10, 8, 0, 0});
    Ok("call SalatMv.CheckDatabase");
    Ok("frames 30");
    // The review account has no vehicle type: the lorry rates, set here to 6 and 8.
    SetLorryRates("6", "8");
  }

  void SetLorryRates(const std::string& day, const std::string& night) {
    Ok("tap Trips.TripConfigButton");
    Ok("type Trips.DayPerMinuteInputLorry " + day);
    Ok("type Trips.NightPerMinuteInputLorry " + night);
    Ok("tap Trips.SaveTripSetupButton");
  }

  // A new trip typed into the form and saved; `special` makes it a special trip of 300 with
  // the extra charge "Crane" 12.50.
  void EnterTrip(const std::string& name, const std::string& start, const std::string& end,
                 bool special) {
    Ok("call Trips.CreateTrip");
    Ok("type Trips.tripNameInput " + json(name).dump());
    if (special) {
      Ok("tap Trips.SpecialTripToggle");
      Ok("type Trips.SpecialTripInput 300");
      Ok("tap Trips.ExtraChargeBtn");
      Ok("type Trips.ExtraChargeDetails Crane");
      Ok("type Trips.ExtraChargeAmount 12.50");
      Ok("tap Trips.ExtraChargeConfirmButton");
    }
    Ok("type Trips.tripStartTimeInput " + start);
    Ok("type Trips.tripEndTimeInput " + end);
    Ok("tap Trips.SaveTripButton");
    Ok("frames 10");  // the month's rows reload one a frame
  }

  // Taps the history row of the entry with that number.
  void OpenFromHistory(int id) {
    Ok("tap MainScript.TripsTabBtn");
    Ok("frames 10");
    for (int i = 0; i < 20; ++i) {
      const json row = Run("get Trips.TripsTransform[" + std::to_string(i) + "].TripId");
      ASSERT_EQ(row["ok"], true) << "no row for entry " << id;
      if (row["element"]["text"] == "ID: " + std::to_string(id)) {
        Ok("tap Trips.TripsTransform[" + std::to_string(i) + "].ViewBtn");
        return;
      }
    }
    FAIL() << "no row for entry " << id;
  }

  // The stored row as the table holds it.
  json Row(int id) {
    SqliteDb db(data.File("salat.db"), SqliteDb::Mode::ReadOnly);
    SqliteStatement q(db,
                      "SELECT DayMin, NightMin, Amount, IsPaid, IsHourCharged, IsSpecialTrip, "
                      "ExtraCharge, ExtraChargeAmount, TripStart, TripEnd FROM TripEntry "
                      "WHERE TripID = ?");
    q.Bind(1, static_cast<int64_t>(id));
    if (!q.Step()) return json();
    return {{"DayMin", q.Double(0)},      {"NightMin", q.Double(1)},
            {"Amount", q.Double(2)},      {"IsPaid", q.Int(3)},
            {"IsHourCharged", q.Text(4)}, {"IsSpecialTrip", q.Text(5)},
            {"ExtraCharge", q.Text(6)},   {"ExtraChargeAmount", q.Double(7)},
            {"TripStart", q.Text(8)},     {"TripEnd", q.Text(9)}};
  }

  bool Visible(const std::string& path) { return Element(path)["visible"]; }
  bool IsOn(const std::string& path) { return Element(path)["isOn"]; }
};

TEST_F(HeadlessEdit, SpecialTripWithAnExtraChargeSavedAsPaidKeepsItsAmountAndCharge) {
  EnterTrip("Crane lift", "10:00", "11:30", true);
  const json stored = Row(1);
  ASSERT_EQ(stored["Amount"], 300 + 30 * 6);
  ASSERT_EQ(stored["ExtraCharge"], "Crane");
  ASSERT_EQ(stored["IsSpecialTrip"], kSpecialNote);

  // The rates change, and a new form is opened and left with other choices in it.
  SetLorryRates("9", "12");
  Ok("call Trips.CreateTrip");
  Ok("type Trips.tripNameInput Fuel");
  Ok("tap Trips.GoBackButton");

  OpenFromHistory(1);
  EXPECT_EQ(Text("Trips.AmountText"), "492.50");
  EXPECT_EQ(Text("Trips.TotalMinutesText"), "90");
  EXPECT_EQ(Text("Trips.ExtraAmountText"), "12.50 MVR");
  EXPECT_TRUE(IsOn("Trips.SpecialTripToggle"));
  EXPECT_TRUE(Visible("Trips.SpecialTripObject"));
  EXPECT_EQ(Text("Trips.SpecialTripInput"), "300");
  EXPECT_EQ(Text("Trips.ChargeBreakdownText"),
            std::string("Day Minutes: 90\nNight Minutes: 0\n") + kSpecialNote +
                "\nExtra Day Minutes: 30\nExtra Night Minutes: 0\nTotal Cost: 480.00 MVR");
  // Leaving a time field as it was (as a window does on losing focus) prices nothing.
  Ok("type Trips.tripEndTimeInput 11:30");
  Ok("type Trips.SpecialTripInput 300");
  EXPECT_EQ(Text("Trips.AmountText"), "492.50");

  Ok("tap Trips.paymentReceivedToggle");
  Ok("tap Trips.SaveTripButton");
  Ok("frames 10");
  json paid = stored;
  paid["IsPaid"] = 1;
  EXPECT_EQ(Row(1), paid);

  // A changed end time prices the trip again, at the rates now in use, and keeps the charge.
  OpenFromHistory(1);
  Ok("type Trips.tripEndTimeInput 12:00");
  EXPECT_EQ(Text("Trips.AmountText"), "852.50");  // 300 + 60 × 9, plus 12.50
  Ok("tap Trips.SaveTripButton");
  Ok("frames 10");
  const json repriced = Row(1);
  EXPECT_EQ(repriced["Amount"], 840);
  EXPECT_EQ(repriced["TripEnd"], "12:00");
  EXPECT_EQ(repriced["IsPaid"], 1);
  EXPECT_EQ(repriced["ExtraCharge"], "Crane");
  EXPECT_EQ(repriced["ExtraChargeAmount"], 12.5);
  EXPECT_EQ(repriced["IsSpecialTrip"], kSpecialNote);
}

TEST_F(HeadlessEdit, RegularTripOpenedAfterASpecialTripStaysRegular) {
  EnterTrip("Harbour", "10:00", "11:30", false);
  EnterTrip("Crane lift", "13:00", "14:30", true);
  const json regular = Row(1);
  ASSERT_EQ(regular["Amount"], 540);

  OpenFromHistory(1);
  EXPECT_FALSE(IsOn("Trips.SpecialTripToggle"));
  EXPECT_FALSE(Visible("Trips.SpecialTripObject"));
  EXPECT_EQ(Text("Trips.AmountText"), "540.00");
  EXPECT_EQ(Text("Trips.ExtraAmountText"), "0.00 MVR");
  Ok("tap Trips.paymentReceivedToggle");
  Ok("tap Trips.SaveTripButton");
  Ok("frames 10");
  json paid = regular;
  paid["IsPaid"] = 1;
  EXPECT_EQ(Row(1), paid);
  EXPECT_EQ(Row(2)["ExtraCharge"], "Crane");  // the other entry is untouched
}

}  // namespace
}  // namespace kelvaro
