// SPDX-License-Identifier: GPL-3.0-or-later
// The timed trip: the start rule, the name prefill, the running display across a restart,
// the end's stored record (also across midnight and for a special trip), ending twice, a
// start that cannot be read, and a save that fails.
#include <gtest/gtest.h>

#include "autotrip_fixture.h"
#include "recording/auto_trip_rules.h"

namespace kelvaro::test {
namespace {

// The rows stand on both sides of each limit: two against three characters of name, and one
// against two of amount. The empty amount in the third row is allowed because the trip is not
// special, and the "500" row shows that a long amount does not make up for a short name.
TEST(AutoTripRules, StartNeedsThreeCharactersAndForASpecialTripTwoOfAmount) {
  struct Case {
    const char* name;
    bool special;
    const char* amount;
    bool allowed;
  } cases[] = {
      {"", false, "", false},
      {"ab", false, "", false},
      {"abc", false, "", true},
      {"abc", true, "", false},
      {"abc", true, "5", false},
      {"abc", true, "50", true},
      {"ab", true, "500", false},
      // Three Thaana letters are six bytes but three characters; two are not enough.
      {"\xde\x84\xde\x87\xde\x8a", false, "", true},
      {"\xde\x84\xde\x87", false, "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(autotrip::StartAllowed(c.name, c.special, c.amount), c.allowed)
        << c.name << " special " << c.special << " amount " << c.amount;
}

TEST(AutoTripRules, TimePassedShowsWholeHoursUnwrapped) {
  auto span = [](int h, int m, int s) {
    // The extra ticks put each span a fraction above its whole second, so span(0, 0, 0) is more
    // than zero and must still read 00:00:00.
    return TimeSpan{h * TimeSpan::kTicksPerHour + m * TimeSpan::kTicksPerMinute +
                    s * TimeSpan::kTicksPerSecond + 9'999'999};  // fractions never round up
  };
  EXPECT_EQ(autotrip::FormatTimePassed(span(1, 5, 9)), "01:05:09");
  // Hours run on past a day instead of turning into days: 26 h stays 26, and below 123 h widens
  // the field to three digits. Two digits are the minimum, not a limit.
  EXPECT_EQ(autotrip::FormatTimePassed(span(26, 3, 10)), "26:03:10");
  EXPECT_EQ(autotrip::FormatTimePassed(span(0, 0, 0)), "00:00:00");
  EXPECT_EQ(autotrip::FormatTimePassed(span(123, 59, 59)), "123:59:59");
  // A negative span, as when the clock stands before the stored start, is shown as zero.
  EXPECT_EQ(autotrip::FormatTimePassed(TimeSpan{-5 * TimeSpan::kTicksPerMinute}), "00:00:00");
}

using AutoTrip = RecordingTest;

// No frame is run between the steps, so the start control has to follow the change events of the
// inputs and the toggle themselves, not a later refresh.
TEST_F(AutoTrip, StartControlFollowsTheStartPanelInputs) {
  RecordingLaunch& a = Launch({2024, 3, 5, 9, 0, 0});
  TripManager& m = a.manager;
  a.manager.AutoTripButton.Click();
  EXPECT_TRUE(m.AutoPanel.visible());
  EXPECT_TRUE(m.StartTripPanel.visible());
  // This launch has no vehicle record to prefill a name from, so the panel opens with the start
  // refused.
  EXPECT_FALSE(m.StartTripBtn.interactable());
  EXPECT_FALSE(m.SpecialTripAmountInput.interactable());

  m.TripNameInput.SetText("ab");
  EXPECT_FALSE(m.StartTripBtn.interactable());
  m.TripNameInput.SetText("abc");
  EXPECT_TRUE(m.StartTripBtn.interactable());

  // Switching to a special trip brings the amount into the rule at once. The name is still long
  // enough, but the amount is empty, so a start that was allowed a moment ago is withdrawn.
  m.SpecialTripTog.SetIsOn(true);
  EXPECT_TRUE(m.SpecialTripAmountInput.interactable());
  EXPECT_FALSE(m.StartTripBtn.interactable());
  m.SpecialTripAmountInput.SetText("5");
  EXPECT_FALSE(m.StartTripBtn.interactable());
  m.SpecialTripAmountInput.SetText("50");
  EXPECT_TRUE(m.StartTripBtn.interactable());

  m.SpecialTripTog.SetIsOn(false);
  EXPECT_FALSE(m.SpecialTripAmountInput.interactable());
  EXPECT_TRUE(m.StartTripBtn.interactable());
}

// Each row begins with the same hand-typed name, so the result shows whether opening the panel
// replaced it. "Called" and "Assigned" give the tonnage, written without needless decimals (812,
// but 1204.5), another status gives the fixed text, and without a record the typed name stays.
TEST_F(AutoTrip, NameIsPrefilledFromTheVehicleRecord) {
  struct Case {
    std::optional<std::string> status;  // none: the shell holds no vehicle record
    double tonnage;
    const char* name;
  } cases[] = {
      {"Called", 812, "812"},
      {"Assigned", 1204.5, "1204.5"},
      {"Queued", 812, "No Transport Request"},
      {"called", 812, "No Transport Request"},  // exact case only
      {std::nullopt, 812, "typed by hand"},
  };
  RecordingLaunch& a = Launch({2024, 3, 5, 9, 0, 0});
  for (const Case& c : cases) {
    a.manager.TripNameInput.SetText("typed by hand");
    // The rows share one launch, so the record of the row before must go first. This is a
    // reference to the record held by the links, which is where the components see the change.
    a.vehicle.reset();
    if (c.status) {
      a.vehicle = VehicleOnDatabase{};
      a.vehicle->current_status = *c.status;
      a.vehicle->tonnage = c.tonnage;
    }
    a.manager.OpenAutoTrip();
    EXPECT_EQ(a.manager.TripNameInput.text(), c.name) << c.status.value_or("no record");
    // The prefilled name has to pass through the start rule too. "812" is just long enough at
    // three characters.
    EXPECT_TRUE(a.manager.StartTripBtn.interactable());
  }
}

TEST_F(AutoTrip, RunningTripSurvivesARestartAndKeepsCounting) {
  // Held by pointer because the restart below destroys this launch. After Close() the old pointer
  // must not be used until it is set to the new one.
  RecordingLaunch* a = &Launch({2024, 3, 5, 8, 0, 0});
  a->vehicle = VehicleOnDatabase{};
  a->vehicle->current_status = "Called";
  a->vehicle->tonnage = 812;
  a->manager.OpenAutoTrip();
  a->manager.StartTripBtn.Click();

  EXPECT_EQ(a->TakeHaptics(), std::vector<std::string>{"success"});
  EXPECT_EQ(a->prefs->GetInt("AutoTrip"), 1);
  // The full start with its seconds goes into the preferences, although the panel shows just hours
  // and minutes. The count after the restart is worked out from this text.
  EXPECT_EQ(a->Pref("TripDate"), "3/5/2024 8:00:00 AM");
  EXPECT_EQ(a->Pref("TripName"), "812");
  // The amount key is written for a special trip and must be missing for a regular one.
  EXPECT_FALSE(a->prefs->HasKey("SpecialAmount"));
  EXPECT_TRUE(a->log.Contains("Date and Time saved: 3/5/2024 8:00:00 AM"));
  EXPECT_FALSE(a->manager.AutoPanel.visible());
  EXPECT_FALSE(a->manager.StartTripPanel.visible());
  EXPECT_TRUE(a->manager.AutoTripNotification.visible());
  EXPECT_FALSE(a->manager.MainCreateTripButton.visible());
  EXPECT_FALSE(a->manager.AutoTripButton.interactable());
  EXPECT_EQ(a->manager.TheTripNameText.text(), "Mark: 812");
  EXPECT_EQ(a->manager.TheTripStartedText.text(), "TIme started: 08:00");

  // The end control waits for a full minute.
  a->Sleep(59);
  // Sleep moves the clock first and then runs one frame, and that frame brings the display up to
  // date. At 59 seconds the end is still refused; one second more allows it.
  EXPECT_EQ(a->manager.TheTripCurrentTimeText.text(), "Time passed: 00:00:59");
  EXPECT_FALSE(a->manager.EndButton.interactable());
  a->Sleep(1);
  EXPECT_TRUE(a->manager.EndButton.interactable());
  EXPECT_TRUE(a->Stored().empty());  // nothing is stored until the end

  // The app closes and opens again 1 h 25 min later; the display counts from the stored start.
  Close();
  a = &Launch({2024, 3, 5, 9, 25, 30});
  // The running trip is picked up from the preferences while the launch is being built, before any
  // frame has run.
  EXPECT_TRUE(a->manager.isTrip);
  EXPECT_TRUE(a->manager.AutoTripNotification.visible());
  EXPECT_FALSE(a->manager.MainCreateTripButton.visible());
  EXPECT_EQ(a->manager.TheTripNameText.text(), "Mark: 812");
  EXPECT_EQ(a->manager.TheTripStartedText.text(), "TIme started: 08:00");
  // The end control starts out disabled even though more than a minute has passed. The first frame
  // works out the time since the stored start, 08:00:00 to 09:25:30, and then enables it.
  EXPECT_FALSE(a->manager.EndButton.interactable());
  a->Frames(1);
  EXPECT_EQ(a->manager.TheTripCurrentTimeText.text(), "Time passed: 01:25:30");
  EXPECT_TRUE(a->manager.EndButton.interactable());
  a->Sleep(5);
  EXPECT_EQ(a->manager.TheTripCurrentTimeText.text(), "Time passed: 01:25:35");

  // A second start while it runs would lose the first start: it is ignored.
  a->manager.StartAutoTrip();
  // The method is called directly because the button that opens the start panel is disabled during
  // a trip. Had the second start gone through, this would read 9:25:35.
  EXPECT_EQ(a->Pref("TripDate"), "3/5/2024 8:00:00 AM");
}

TEST_F(AutoTrip, TripAcrossMidnightKeepsTheStartDateAndOpensInTheForm) {
  RecordingLaunch& a = Launch({2024, 3, 5, 23, 30, 0});
  a.manager.OpenAutoTrip();
  a.manager.TripNameInput.SetText("Harbour run");
  a.manager.StartTripBtn.Click();
  // 75 minutes after 23:30 is 00:45 on the next day, so the end time is smaller than the start
  // time and the calculation has to wrap over midnight.
  a.Sleep(75 * 60);
  a.TakeHaptics();
  a.manager.EndButton.Click();

  const std::vector<TripEntry> stored = a.Stored();
  ASSERT_EQ(stored.size(), 1u);
  const TripEntry& trip = stored[0];
  EXPECT_EQ(trip.TripType, "Debit");
  // Day, month and year of the start, 5 March, although the clock already stands on 6 March when
  // the trip is saved.
  EXPECT_EQ(trip.Date, "05032024");
  EXPECT_EQ(trip.Details, "Harbour run");
  EXPECT_EQ(trip.TripStart, "23:30");
  EXPECT_EQ(trip.TripEnd, "00:45");
  EXPECT_EQ(trip.DayMin, 0);
  EXPECT_EQ(trip.NightMin, 75);
  // All 75 minutes count as night minutes, and 75 x 8 = 600. The trip is over an hour long, so the
  // one-hour minimum plays no part.
  EXPECT_EQ(trip.Amount, 600);
  EXPECT_EQ(trip.Expense, 0);
  EXPECT_FALSE(trip.IsPaid);
  EXPECT_FALSE(trip.ExtraCharge.has_value());
  EXPECT_EQ(trip.ExtraChargeAmount, 0);
  // The record kept by the manager must carry the id given by the store, since the form below is
  // opened on that same id.
  EXPECT_EQ(a.manager.ThisAutoTrip.TripID, trip.TripID);
  EXPECT_TRUE(a.log.Contains("End Time: 00:45"));
  EXPECT_EQ(a.monthListRebuilds, 1);

  // The trip is over: keys gone, the home page as when idle, the record open in the form.
  for (const char* key : {"AutoTrip", "TripName", "TripDate", "SpecialAmount"})
    EXPECT_FALSE(a.prefs->HasKey(key)) << key;
  EXPECT_FALSE(a.manager.isTrip);
  EXPECT_FALSE(a.manager.AutoTripNotification.visible());
  EXPECT_TRUE(a.manager.MainCreateTripButton.visible());
  EXPECT_TRUE(a.manager.AutoTripButton.interactable());
  EXPECT_EQ(a.manager.TripNameInput.text(), "");
  EXPECT_TRUE(a.pages[Trips::Page::Trips]);
  EXPECT_FALSE(a.pages[Trips::Page::Home]);
  EXPECT_TRUE(a.trips.RecordPanel.visible());
  EXPECT_FALSE(a.trips.ViewPanel.visible());
  EXPECT_EQ(a.trips.TripIdText.text(), "Record #: " + std::to_string(trip.TripID));
  // With the id set, a later save in the form changes this record instead of adding a second one.
  EXPECT_EQ(a.trips.EditingTripId, trip.TripID);
  EXPECT_EQ(a.trips.tripNameInput.text(), "Harbour run");
  EXPECT_EQ(a.trips.tripStartTimeInput.text(), "23:30");
  EXPECT_EQ(a.trips.CurrentSelectedTrip.TripID, trip.TripID);
  EXPECT_EQ(a.banners.back(), std::make_pair(std::string("Success"),
                                             std::string("The record was succesfully updated!")));

  // A second tap finds no running trip and does nothing.
  a.TakeHaptics();
  a.manager.EndAutoTrip();
  EXPECT_EQ(a.Stored().size(), 1u);
  // No haptic and no further rebuild of the month list: the second end stops before any of its
  // visible steps.
  EXPECT_TRUE(a.TakeHaptics().empty());
  EXPECT_EQ(a.monthListRebuilds, 1);
}

TEST_F(AutoTrip, SpecialTripIsPricedAtItsAmountAlsoAfterARestart) {
  RecordingLaunch* a = &Launch({2024, 3, 5, 10, 0, 0});
  a->manager.OpenAutoTrip();
  a->manager.TripNameInput.SetText("Crane hire");
  a->manager.SpecialTripTog.SetIsOn(true);
  a->manager.SpecialTripAmountInput.SetText("300");
  a->manager.StartTripBtn.Click();
  // The amount is kept beside the other keys because the toggle and the input of the start panel
  // do not outlive the launch.
  EXPECT_EQ(a->prefs->GetFloat("SpecialAmount"), 300);

  Close();
  a = &Launch({2024, 3, 5, 11, 30, 0});
  // One frame is needed before the click, because after a restart the end control stays disabled
  // until the passed time has been worked out.
  a->Frames(1);
  a->manager.EndButton.Click();
  const std::vector<TripEntry> stored = a->Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Amount, 480);  // 300 for the first hour, the rest by the minute
  // Of the 90 minutes the first 60 are covered by the 300. The other 30 are day minutes at 6, so
  // 300 + 180 = 480, and just those 30 are stored.
  EXPECT_EQ(stored[0].DayMin, 30);
  EXPECT_EQ(stored[0].NightMin, 0);
  // The field holds a text, not a flag: a trip is special when the text is not empty.
  EXPECT_FALSE(stored[0].IsSpecialTrip.value_or("").empty());
  EXPECT_FALSE(a->manager.SpecialTripTog.isOn());
  EXPECT_EQ(a->manager.SpecialTripAmountInput.text(), "");

  // The end opened the stored trip in the form; saving it as paid keeps what was stored.
  EXPECT_EQ(a->trips.AmountText.text(), "480.00");
  a->trips.paymentReceivedToggle.SetIsOn(true);
  a->trips.SaveTheTrip();
  // The expected record is the stored one with two fields changed, so the comparison also covers
  // the id, the times, the minutes and the special trip text. A save that priced the 90 minutes as
  // a regular trip would give 540 instead of 480.
  TripEntry paid = stored[0];
  paid.IsPaid = true;
  paid.ExtraCharge = "";  // the form writes no charge as empty text
  ASSERT_EQ(a->Stored().size(), 1u);
  EXPECT_EQ(ToJson(a->Stored()[0]), ToJson(paid));
}

TEST_F(AutoTrip, RegularTripAfterASpecialOneIsPricedByTheMinute) {
  RecordingLaunch& a = Launch({2024, 3, 5, 10, 0, 0});
  a.manager.OpenAutoTrip();
  a.manager.TripNameInput.SetText("Crane hire");
  a.manager.SpecialTripTog.SetIsOn(true);
  a.manager.SpecialTripAmountInput.SetText("300");
  a.manager.StartTripBtn.Click();
  // Half an hour lies inside the hour that the special amount covers, so this trip costs exactly
  // 300.
  a.Sleep(30 * 60);
  a.manager.EndButton.Click();

  // The next trip starts straight from the home page, with no new form in between.
  a.manager.OpenAutoTrip();
  a.manager.TripNameInput.SetText("Harbour run");
  a.manager.StartTripBtn.Click();
  a.Sleep(90 * 60);
  a.manager.EndButton.Click();
  const std::vector<TripEntry> stored = a.Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Amount, 300);
  // A special amount left over from the first trip would show here as 300 + 30 x 6 = 480.
  EXPECT_EQ(stored[1].Amount, 540);  // 90 day minutes at 6
  EXPECT_EQ(stored[1].IsSpecialTrip.value_or(""), "");
}

TEST_F(AutoTrip, SpecialAmountThatIsNotANumberIsRefused) {
  RecordingLaunch& a = Launch({2024, 3, 5, 10, 0, 0});
  a.manager.OpenAutoTrip();
  a.manager.TripNameInput.SetText("Crane hire");
  a.manager.SpecialTripTog.SetIsOn(true);
  // These are a digit and two capital letters O: three characters, enough for the start control,
  // but not a number. The amount is read as a number when the trip is started.
  a.manager.SpecialTripAmountInput.SetText("3OO");
  ASSERT_TRUE(a.manager.StartTripBtn.interactable());  // the rule counts characters only
  a.manager.StartTripBtn.Click();

  EXPECT_EQ(a.banners.back().first, "Special Trip");
  EXPECT_EQ(a.TakeHaptics(), std::vector<std::string>{"failure"});
  // Nothing may be written before the amount has been read, or a restart would find a trip that
  // never started.
  for (const char* key : {"AutoTrip", "TripName", "TripDate", "SpecialAmount"})
    EXPECT_FALSE(a.prefs->HasKey(key)) << key;
  EXPECT_TRUE(a.manager.StartTripPanel.visible());
  EXPECT_FALSE(a.manager.isTrip);
}

TEST_F(AutoTrip, StartThatCannotBeReadStillEnds) {
  RecordingLaunch* a = &Launch({2024, 3, 5, 10, 0, 0});
  // A trip made with a calculation left in the fare fields beforehand.
  a->trips.CalculateAutoTrip("10:00", "12:00");
  ASSERT_GT(a->trips.PaymentAmount, 0);
  // The keys are written by hand as a started trip would leave them, except for the date. The
  // number alone marks the trip as running, so the next launch takes it up despite the unreadable
  // start.
  a->prefs->SetInt("AutoTrip", 1);
  a->prefs->SetString("TripDate", "not a date");
  a->prefs->SetString("TripName", "Lost start");
  Close();

  a = &Launch({2024, 3, 6, 14, 10, 0});
  EXPECT_TRUE(a->manager.isTrip);
  EXPECT_EQ(a->manager.TheTripStartedText.text(), "TIme started: ");
  a->Frames(3);
  EXPECT_EQ(a->manager.TheTripCurrentTimeText.text(), "Time passed: ");
  ASSERT_TRUE(a->manager.EndButton.interactable());  // or the trip could never end

  // Two hours of day rate leave 720 in the fare fields. A calculation that cannot read its start
  // leaves earlier results in place, so the end has to store zeros itself instead of copying these
  // fields.
  a->trips.CalculateAutoTrip("10:00", "12:00");  // stale results that must not be stored
  a->manager.EndButton.Click();
  const std::vector<TripEntry> stored = a->Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Details, "Lost start");
  // Without a readable start the record takes the date of the end, and its start time stays empty.
  EXPECT_EQ(stored[0].Date, "06032024");
  EXPECT_EQ(stored[0].TripStart, "");
  EXPECT_EQ(stored[0].TripEnd, "14:10");
  EXPECT_EQ(stored[0].Amount, 0);
  EXPECT_EQ(stored[0].DayMin, 0);
  EXPECT_EQ(stored[0].NightMin, 0);
  EXPECT_TRUE(a->log.Contains("Auto Calulator Call Error"));
  EXPECT_FALSE(a->prefs->HasKey("AutoTrip"));
  EXPECT_TRUE(a->trips.RecordPanel.visible());
}

TEST_F(AutoTrip, FailedSaveKeepsTheTripRunning) {
  RecordingLaunch& a = Launch({2024, 3, 5, 10, 0, 0});
  a.manager.OpenAutoTrip();
  a.manager.TripNameInput.SetText("Harbour run");
  a.manager.StartTripBtn.Click();
  a.Sleep(3600);
  {
    // A second connection removes the table behind the store's back, so that the save itself
    // fails. The block closes this connection before the end is tapped.
    SqliteDb raw(dir.File("salat.db"), SqliteDb::Mode::ReadWrite);
    raw.Exec("DROP TABLE TripEntry");
  }
  a.manager.EndButton.Click();

  EXPECT_EQ(a.banners.back().first, "ERROR");
  // The keys may be removed only after the record is stored. They are the sole trace of the trip
  // until then, and a restart after the failure needs them to go on counting from 10:00.
  EXPECT_TRUE(a.prefs->HasKey("AutoTrip"));
  EXPECT_EQ(a.Pref("TripName"), "Harbour run");
  EXPECT_EQ(a.Pref("TripDate"), "3/5/2024 10:00:00 AM");
  EXPECT_TRUE(a.manager.isTrip);
  a.Frames(1);
  EXPECT_TRUE(a.manager.EndButton.interactable());  // the driver can try again
}

}  // namespace
}  // namespace kelvaro::test
