// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "recording/trips_fixture.h"

namespace kelvaro::test {
namespace {

using Banner = std::pair<std::string, std::string>;
using Strings = std::vector<std::string>;

// Drives the entry form through its inputs and buttons and checks what reaches the store, the home
// totals and the user. A typical test fills the form with EnterTrip, Type or SetText, calls
// SaveTheTrip, EditTripEntry or a button's Click, then compares Stored(), the label texts,
// LastBanner() and the recorded calls. Those records pile up during a test, so they are emptied
// before a step that is judged by them. Database failures are made in SQL through Raw(), with
// triggers, a dropped table, a deleted row or a lock.
TEST_F(TripsTest, TripTypedThroughTheFormIsPricedAndStored) {
  // The start is typed with blanks and no colon to exercise the tidying; 10:00 to 11:30 is 90 day
  // minutes, and at 6 a minute that is the 540.00 expected below.
  EnterTrip("Male port", " 1000 ", "11:30");
  EXPECT_EQ(trips.tripStartTimeInput.text(), "10:00");  // tidied at the end of the edit
  EXPECT_EQ(trips.TotalMinutesText.text(), "90");
  EXPECT_EQ(trips.AmountText.text(), "540.00");
  EXPECT_EQ(trips.AndroidDatePickerText.text(), "05 March 2024");
  EXPECT_EQ(trips.TripIdText.text(), "Entry Number: 0");  // empty table
  haptics.Take();
  // The store's write runs under the shell's counted busy overlay.
  struct OverlayWatch final : TripLogListener {
    explicit OverlayWatch(RecordedLinks& l) : links(l) {}
    // Reads the overlay from inside the store's notification, while the save is still under way;
    // once SaveTheTrip returns it is already released, as the Busy check further down shows.
    void EntrySaved(const TripEntry&, bool) override { heldWhileSaved = links.Busy(); }
    RecordedLinks& links;
    bool heldWhileSaved = false;
  } watch(links);
  tripLog.Subscribe(watch);

  trips.SaveTheTrip();
  EXPECT_TRUE(watch.heldWhileSaved);
  ASSERT_EQ(Stored().size(), 1u);
  const TripEntry saved = Stored()[0];
  EXPECT_EQ(saved.TripType, "Debit");
  EXPECT_EQ(saved.Date, "05032024");
  EXPECT_EQ(saved.Details, "Male port");
  EXPECT_EQ(saved.TripStart, "10:00");
  EXPECT_EQ(saved.TripEnd, "11:30");
  EXPECT_EQ(saved.DayMin, 90);
  EXPECT_EQ(saved.NightMin, 0);
  EXPECT_EQ(saved.Amount, 540);
  EXPECT_EQ(saved.IsHourCharged, "");
  EXPECT_EQ(LastBanner(), Banner("Success", "The record was succesfully updated!"));
  EXPECT_EQ(TakeHaptics(), Strings{"success"});

  // The after-save steps: form closed and cleared, results zeroed, totals refreshed.
  EXPECT_FALSE(trips.RecordPanel.visible());
  EXPECT_TRUE(trips.ViewPanel.visible());
  EXPECT_FALSE(links.Busy());
  EXPECT_EQ(trips.tripNameInput.text(), "");
  EXPECT_EQ(trips.TotalMinutesText.text(), "-");
  EXPECT_EQ(trips.PaymentAmount, 0);
  EXPECT_EQ(trips.TotatTripsHomeText.text(), "Total Entries: 1");
  EXPECT_EQ(trips.TotalIncomeHomeText.text(), "540.00");
  EXPECT_EQ(calls, (Strings{"ReloadCurrentMonth", "CheckMemryTrip"}));
}

// One refused save: expense picks which form is opened, the four texts go into its inputs, and
// banner is the exact title and message expected. Expense rows leave the times empty and trip rows
// leave the amount empty.
struct SaveCase {
  const char* name;
  bool expense;
  const char* details;
  const char* start;
  const char* end;
  const char* amount;
  Banner banner;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name for the parameter
// instead of dumping the bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveValidation : public TripsTest, public testing::WithParamInterface<SaveCase> {};

// Besides the banner, this checks that a refusal has no side effect: nothing is stored, the panel
// stays open, and the typed name and amount are still there to be corrected.
TEST_P(SaveValidation, RefusesWithItsBannerAndKeepsTheForm) {
  const SaveCase& c = GetParam();
  if (c.expense)
    trips.CreateExpense();
  else
    trips.CreateTrip();
  trips.tripNameInput.SetText(c.details);
  trips.tripStartTimeInput.SetText(c.start);
  trips.tripEndTimeInput.SetText(c.end);
  trips.TripExpenseInput.SetText(c.amount);
  haptics.Take();
  banners.clear();

  trips.SaveTheTrip();
  EXPECT_EQ(LastBanner(), c.banner);
  EXPECT_EQ(TakeHaptics(), Strings{"failure"});
  EXPECT_TRUE(Stored().empty());
  EXPECT_TRUE(trips.RecordPanel.visible());
  EXPECT_EQ(trips.tripNameInput.text(), c.details);
  EXPECT_EQ(trips.TripExpenseInput.text(), c.amount);
}

// Shared by the rows whose amount is present but is not a positive whole number within 32 bits. An
// empty amount gets the "required" banner instead, while two blanks pass that check and fail as a
// number; 3000000000 is above the signed 32-bit limit of 2147483647.
const Banner kExpenseAmount{"Expense Fields", "Enter a valid amount in the expense field!"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SaveValidation, testing::Values(
    //       name                   expense details start    end      amount
    SaveCase{"ExpenseNoDetails",    true,  "",     "",      "",      "15", {"Check Fields", "Expense details is required in order to continue!"}},
    SaveCase{"ExpenseNoAmount",     true,  "Fuel", "",      "",      "",   {"Check Fields", "Expense amount is required in order to continue!"}},
    SaveCase{"ExpenseZero",         true,  "Fuel", "",      "",      "0",          kExpenseAmount},
    SaveCase{"ExpenseNegative",     true,  "Fuel", "",      "",      "-5",         kExpenseAmount},
    SaveCase{"ExpenseDecimal",      true,  "Fuel", "",      "",      "12.5",       kExpenseAmount},
    SaveCase{"ExpenseBeyond32Bits", true,  "Fuel", "",      "",      "3000000000", kExpenseAmount},
    SaveCase{"ExpenseSpacesOnly",   true,  "Fuel", "",      "",      "  ",         kExpenseAmount},
    SaveCase{"TripNoDetails",       false, "",     "10:00", "11:00", "",   {"Check Fields", "Trip details is required in order to continue!"}},
    SaveCase{"TripNoStart",         false, "Port", "",      "11:00", "",   {"Check Fields", "Trip started time is required in order to continue!"}},
    SaveCase{"TripNoEnd",           false, "Port", "10:00", "",      "",   {"Check Fields", "Trip ended time is required in order to continue!"}},
    // Typed without leaving the inputs: no calculation ran, and the form's opening one could
    // not read empty times.
    SaveCase{"TripNotCalculated",   false, "Port", "10:00", "11:00", "",   {"ERROR", "Calculation Error! Check again!"}}),
    RowName());
// clang-format on

TEST_F(TripsTest, ExpenseIgnoresTheFailedTripCalculationAndReadsSpacedAmounts) {
  trips.CreateExpense();
  // The times are empty on an expense, so the calculation run on opening fails; the save below
  // must not let this flag stop an expense.
  EXPECT_FALSE(trips.isCalulationOk);
  EXPECT_EQ(trips.TripOrExpensePlaceholderText.text(), "Expense details goes here");
  trips.tripNameInput.SetText("Fuel");
  trips.TripExpenseInput.SetText(" 15 ");
  trips.SaveTheTrip();
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].TripType, "Credit");
  EXPECT_EQ(Stored()[0].Expense, 15);
  EXPECT_EQ(Stored()[0].Amount, 0);
  EXPECT_EQ(trips.TotalExpenseHomeText.text(), "15.00");
  EXPECT_EQ(trips.TotalProfitHomeText.text(), "-15.00");
}

// Loops over end times that do not fit in one day or carry no minutes. Each must put the invalid
// text and state on both labels, clear isCalulationOk and so block the save; 24:00 is the first
// time past the range.
TEST_F(TripsTest, TimesOfADayOrMoreAreInvalid) {
  for (const char* bad : {"1.10:00", "3", "25:00", "24:00"}) {
    EnterTrip("Port", "10:00", bad);
    EXPECT_EQ(trips.TotalMinutesText.text(), "Invalid Time") << bad;
    EXPECT_EQ(trips.AmountText.text(), "Invalid Time") << bad;
    // The state tells the window so, whatever language the text is in.
    EXPECT_EQ(trips.TotalMinutesText.state(), "invalidTime") << bad;
    EXPECT_EQ(trips.AmountText.state(), "invalidTime") << bad;
    EXPECT_FALSE(trips.isCalulationOk) << bad;
    trips.SaveTheTrip();
    EXPECT_EQ(LastBanner(), Banner("ERROR", "Calculation Error! Check again!")) << bad;
  }
  EXPECT_TRUE(Stored().empty());
}

// Seeds the store directly, so the sums rest on known rows: income 100 + 20 + 50 = 170, less 30 of
// expense leaves 140.
TEST_F(TripsTest, HomeTotalsAddIncomeWithExtraChargesLessExpenses) {
  TripEntry first = ATrip("01032024").Fare(100).Extra("Waiting", 20).Minutes(60.5, 10);
  TripEntry second = ATrip("01032024").Fare(50).Minutes(30);
  TripEntry expense = AnExpense("02032024", 30);
  for (TripEntry* t : {&first, &second, &expense}) store.InsertOrUpdateTrip(*t);

  trips.LoadTripDataNew();
  EXPECT_EQ(trips.TotatTripsHomeText.text(), "Total Entries: 3");
  // With rows in the table the label offers the number after the last, 4 after three entries, and
  // mediaName below is set to the same number.
  EXPECT_EQ(trips.TripIdText.text(), "Entry Number: 4");
  EXPECT_EQ(trips.TotalIncomeHomeText.text(), "170.00");
  EXPECT_EQ(trips.TotalExpenseHomeText.text(), "30.00");
  EXPECT_EQ(trips.TotalProfitHomeText.text(), "140.00");
  EXPECT_EQ(trips.BalanceText.text(), "140.00");
  EXPECT_EQ(trips.TotalDayMinutesHomeText.text(), "90");  // 90.5 rounds to even
  EXPECT_EQ(trips.TotalNightMinutesHomeText.text(), "10");
  EXPECT_EQ(trips.TotalDayHoursHomeText.text(), "1 h 30 min");
  EXPECT_EQ(trips.TotalNightHoursHomeText.text(), "0 h 10 min");
  // This month (March 2024) holds both trips, unpaid; today (5 March) none.
  EXPECT_EQ(trips.MonthTripsHomeText.text(), "2");
  EXPECT_EQ(trips.MonthIncomeHomeText.text(), "170.00");
  EXPECT_EQ(trips.MonthUnpaidHomeText.text(), "170.00");
  EXPECT_EQ(trips.TodayTripsHomeText.text(), "0");
  EXPECT_EQ(trips.TodayIncomeHomeText.text(), "0.00");
  // Counts trips alone, so the expense that makes three entries above is left out here.
  EXPECT_EQ(trips.TotalTripsHomeText.text(), "2");
  EXPECT_EQ(trips.TotalUnpaidHomeText.text(), "170.00");
  EXPECT_EQ(mediaName, "4");
  EXPECT_EQ(links.logLoaded, true);
}

TEST_F(TripsTest, DeletingShowsBothBannersAndPlaysTwoSuccessHaptics) {
  EnterTrip("Port", "10:00", "11:30");
  trips.SaveTheTrip();
  const TripEntry saved = Stored().at(0);
  trips.EditTripEntry(saved);
  EXPECT_TRUE(trips.DeleteRecordButton.visible());
  haptics.Take();
  banners.clear();
  calls.clear();

  trips.DeleteRecordButton.Click();
  EXPECT_TRUE(trips.DeleteConfirmPanel.visible());
  EXPECT_EQ(TakeHaptics(), Strings{"warning"});
  trips.DeleteConfirmNo.Click();
  EXPECT_FALSE(trips.DeleteConfirmPanel.visible());
  EXPECT_EQ(Stored().size(), 1u);

  trips.DeleteRecordButton.Click();
  trips.DeleteConfirmYes.Click();
  EXPECT_TRUE(Stored().empty());
  const std::string removed = "Trip with TripID " + std::to_string(saved.TripID) + " removed.";
  EXPECT_EQ(banners, (std::vector<Banner>{{"ENTRY DELETED", removed},
                                          {"Deleted", "The trip entry was succesfully deleted!"}}));
  EXPECT_EQ(TakeHaptics(), (Strings{"warning", "success", "success"}));
  EXPECT_TRUE(log.Contains(removed));
  EXPECT_EQ(calls.front(), "DeleteMediaFile " + std::to_string(saved.TripID));
  EXPECT_FALSE(trips.isDeleting);
  EXPECT_EQ(trips.EditingTripId, 0);
  EXPECT_TRUE(trips.MainGoBack.visible());
  EXPECT_FALSE(trips.ShowMonthsButton.visible());
  EXPECT_EQ(trips.TotatTripsHomeText.text(), "Total Entries: 0");
}

// The trigger aborts the DELETE inside SQLite, so the row survives. The media file must then
// survive too, or the kept entry would lose its photo.
TEST_F(TripsTest, FailedDeleteKeepsTheEntryAndItsBillPhoto) {
  EnterTrip("Port", "10:00", "11:30");
  trips.SaveTheTrip();
  trips.EditTripEntry(Stored().at(0));
  // The delete fails: a trigger refuses it.
  Raw().Exec(
      "CREATE TRIGGER keep BEFORE DELETE ON TripEntry BEGIN SELECT RAISE(ABORT, 'kept'); END");
  banners.clear();
  calls.clear();
  haptics.Take();
  trips.DeleteRecordButton.Click();
  trips.DeleteConfirmYes.Click();
  EXPECT_EQ(Stored().size(), 1u);
  EXPECT_EQ(LastBanner(), Banner("ERROR", "The entry was not deleted! Please try again."));
  // rfind with position 0 matches only at the start, so this asks whether a call begins with the
  // text, whatever number follows.
  EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) {
    return c.rfind("DeleteMediaFile", 0) == 0;
  }));
}

// A change of the name input is copied to the TripName preference while no timed trip runs. With
// AutoTrip at 1 the preference belongs to that trip, so neither typing Fuel nor emptying the input
// may touch it.
TEST_F(TripsTest, FormNameDoesNotOverwriteARunningTimedTripsName) {
  prefs->SetString("TripName", "");
  trips.tripNameInput.SetText("Port");
  EXPECT_EQ(prefs->GetString("TripName"), "Port");
  prefs->SetInt("AutoTrip", 1);
  prefs->SetString("TripName", "Harbour run");
  trips.tripNameInput.SetText("Fuel");
  trips.tripNameInput.SetText("");
  EXPECT_EQ(prefs->GetString("TripName"), "Harbour run");
}

TEST_F(TripsTest, GoingBackFromANewFormLandsOnHome) {
  trips.CreateTrip();
  EXPECT_TRUE(pages[Trips::Page::Trips]);
  EXPECT_FALSE(pages[Trips::Page::Home]);
  trips.SettingPanel.SetVisible(true);
  trips.GoBackButton.Click();
  EXPECT_EQ(calls, Strings{"NormalGoBack"});
  EXPECT_FALSE(trips.RecordPanel.visible());
  EXPECT_TRUE(trips.ViewPanel.visible());
  EXPECT_FALSE(pages[Trips::Page::Trips]);
  EXPECT_TRUE(pages[Trips::Page::Home]);
  EXPECT_FALSE(trips.SettingPanel.visible());
}

// Both ways out start an animation and hide the panel only after a delay, which the first half
// brackets between 0.25 and 0.35 seconds. Hiding it at once would cut the animation short.
TEST_F(TripsTest, LeavingByMinimiseOrLogsHidesTheFormLaterAndKeepsItsInputs) {
  EnterTrip("Port", "10:00", "11:30");
  trips.MinimizeButton.Click();
  EXPECT_EQ(trips.RecordPanel.animationState(), "Minimize");
  EXPECT_TRUE(pages[Trips::Page::Home]);
  RunFor(0.25);
  EXPECT_TRUE(trips.RecordPanel.visible());
  RunFor(0.1);
  EXPECT_FALSE(trips.RecordPanel.visible());
  EXPECT_FALSE(pages[Trips::Page::Trips]);
  EXPECT_EQ(trips.tripNameInput.text(), "Port");

  trips.RecordPanel.SetVisible(true);
  trips.ShowTripsLogButton.SetVisible(true);
  trips.ShowTripsLogButton.Click();
  EXPECT_EQ(trips.RecordPanel.animationState(), "Close");
  EXPECT_TRUE(trips.ViewPanel.visible());
  RunFor(0.35);
  EXPECT_FALSE(trips.RecordPanel.visible());
}

// On opening, CreateTrip stores the input as the default if it has text and no default exists,
// then fills the input from the default. First form: empty input, nothing stored, 0 shown. Second:
// that 0 is stored. Third: 350.5 already exists, so the typed 120 is replaced.
TEST_F(TripsTest, SpecialAmountDefaultIsRememberedFromTheSecondForm) {
  trips.CreateTrip();
  EXPECT_FALSE(prefs->HasKey("specialtrip"));  // the input was empty
  EXPECT_EQ(trips.SpecialTripInput.text(), "0");

  trips.CreateTrip();  // "0" still in the input
  ASSERT_TRUE(prefs->HasKey("specialtrip"));
  EXPECT_EQ(prefs->GetFloat("specialtrip"), 0);
  EXPECT_EQ(trips.SpecialTripInput.text(), "0");

  prefs->SetFloat("specialtrip", 350.5f);
  trips.SpecialTripInput.SetText("120");
  trips.CreateTrip();
  EXPECT_EQ(trips.SpecialTripInput.text(), "350.5");
  EXPECT_EQ(prefs->GetFloat("specialtrip"), 350.5f);
}

TEST_F(TripsTest, EditingKeepsNumberDateAndExtraChargeAndRepricesAChangedTime) {
  TripEntry old = ATrip("05032024")
                      .Details("Hulhumale")
                      .From("10:00", "11:30")
                      .Fare(540)
                      .Minutes(90)
                      .Extra("Crane", 50)
                      .Paid();
  store.InsertOrUpdateTrip(old);
  // A twin that differs only in its number; TripID 0 makes the store insert a new row. Comparing
  // it at the end shows that the edit left the neighbouring row alone.
  TripEntry other = old;
  other.TripID = 0;
  store.InsertOrUpdateTrip(other);

  trips.EditTripEntry(old);
  EXPECT_EQ(trips.TripIdText.text(), "Record #: " + std::to_string(old.TripID));
  EXPECT_EQ(trips.TripRecordedDateText.text(), "05 March 2024");
  EXPECT_TRUE(trips.TripRecordedDateText.visible());
  EXPECT_FALSE(trips.AndroidDatePicker.visible());
  EXPECT_FALSE(trips.SwitchTripButton.interactable());
  EXPECT_FALSE(trips.SpecialTripToggle.interactable());
  EXPECT_TRUE(trips.CreateReceiptButton.visible());
  EXPECT_TRUE(trips.paymentReceivedToggle.isOn());
  EXPECT_EQ(trips.AmountText.text(), "590.00");  // the stored fare with its extra charge
  EXPECT_EQ(trips.ExtraAmountText.text(), "50.00 MVR");

  // Type ends the edit, which runs the calculation; a plain SetText would leave the old price.
  // 10:00 to 12:00 is 120 minutes at 6, so Amount becomes 720 while the charge of 50 stays in its
  // own field.
  Type(trips.tripEndTimeInput, "12:00");
  trips.SaveTheTrip();
  ASSERT_EQ(Stored().size(), 2u);
  const TripEntry edited = Stored()[0];
  EXPECT_EQ(edited.TripID, old.TripID);
  EXPECT_EQ(edited.Date, "05032024");
  EXPECT_EQ(edited.TripEnd, "12:00");
  EXPECT_EQ(edited.Amount, 720);
  EXPECT_EQ(edited.ExtraCharge, "Crane");
  EXPECT_EQ(edited.ExtraChargeAmount, 50);
  EXPECT_EQ(Stored()[1], other);
  // The form is back in the new-entry state.
  EXPECT_EQ(trips.EditingTripId, 0);
  EXPECT_TRUE(trips.AndroidDatePicker.visible());
  EXPECT_FALSE(trips.TripRecordedDateText.visible());
  EXPECT_TRUE(trips.SwitchTripButton.interactable());
}

// The form treats the type Refund as an expense and rewrites it to Credit on saving. The entry
// keeps its own date of 1 February instead of taking today's.
TEST_F(TripsTest, EntryOfAnotherTypeOpensAsAnExpenseAndIsSavedAsOne) {
  TripEntry odd = ATrip("01022024").Type("Refund").Details("Deposit back").Expense(12.5f);
  store.InsertOrUpdateTrip(odd);
  trips.EditTripEntry(odd);
  EXPECT_TRUE(trips.isTripExpense);
  EXPECT_FALSE(trips.CreateReceiptButton.visible());
  EXPECT_EQ(trips.TripExpenseInput.text(), "12.5");
  // A stored 12.5 can be shown but not saved again, since the form takes whole amounts, so 13 is
  // typed before saving.
  trips.TripExpenseInput.SetText("13");
  trips.SaveTheTrip();
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].TripType, "Credit");
  EXPECT_EQ(Stored()[0].Expense, 13);
  EXPECT_EQ(Stored()[0].Date, "01022024");
}

// The form has to stay as it was, price included, so that the user can try again without retyping;
// calls stays empty because the after-save steps belong to a successful save.
TEST_F(TripsTest, SaveThatWritesNoRowIsReportedAndKeepsTheForm) {
  // An insert that fails: the table is gone behind the store's back.
  EnterTrip("Port", "10:00", "11:30");
  Raw().Exec("DROP TABLE TripEntry");
  haptics.Take();
  trips.SaveTheTrip();
  EXPECT_EQ(LastBanner().first, "ERROR");
  EXPECT_EQ(LastBanner().second, "The entry was not saved! Please try again.");
  EXPECT_EQ(TakeHaptics(), Strings{"failure"});
  EXPECT_FALSE(links.Busy());
  EXPECT_TRUE(trips.RecordPanel.visible());
  EXPECT_EQ(trips.tripNameInput.text(), "Port");
  EXPECT_EQ(trips.AmountText.text(), "540.00");
  EXPECT_EQ(trips.PaymentAmount, 540);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TripsTest, FailedUpdateIsReportedAndTheStoredEntryStaysAsItWas) {
  EnterTrip("Port", "10:00", "11:30");
  trips.SaveTheTrip();
  const TripEntry saved = Stored().at(0);
  // Installed after the first save, which is an insert and would not fire it; from here on an
  // UPDATE of a row aborts.
  Raw().Exec(
      "CREATE TRIGGER frozen BEFORE UPDATE ON TripEntry BEGIN SELECT RAISE(ABORT, 'frozen'); END");
  trips.EditTripEntry(saved);
  Type(trips.tripNameInput, "Port and back");
  banners.clear();
  trips.SaveTheTrip();
  EXPECT_EQ(LastBanner(), Banner("ERROR", "The entry was not saved! Please try again."));
  EXPECT_EQ(Stored(), std::vector<TripEntry>{saved});
  // Keeping the number matters: if it were reset to 0, the next save would insert a second entry
  // instead of updating this one.
  EXPECT_EQ(trips.EditingTripId, saved.TripID);
  EXPECT_EQ(trips.tripNameInput.text(), "Port and back");
}

// The edit's row goes (or is locked) behind the form: the save fails as a whole and never
// stores the edit as a second entry.
TEST_F(TripsTest, EditThatCannotOverwriteItsRowStoresNoSecondEntry) {
  // Two causes, one outcome: a deleted row leaves nothing to overwrite, and a held lock lets no
  // write through. Falling back to an insert would bring a deleted entry back under a new number.
  for (const bool vanished : {true, false}) {
    SCOPED_TRACE(vanished ? "row deleted meanwhile" : "database locked");
    store.DropTripsTable();
    EnterTrip("Port", "10:00", "11:30");
    trips.SaveTheTrip();
    const std::vector<TripEntry> before = Stored();
    ASSERT_EQ(before.size(), 1u);
    trips.EditTripEntry(before[0]);
    Type(trips.tripNameInput, "Port and back");
    banners.clear();
    calls.clear();
    {
      // Named and kept in its own block because the exclusive lock lasts as long as this
      // connection; it closes at the brace, and only then can Stored() read the table.
      SqliteDb other = Raw();
      if (vanished)
        other.Exec("DELETE FROM TripEntry");
      else
        other.Exec("BEGIN EXCLUSIVE");
      trips.SaveTheTrip();
    }
    EXPECT_EQ(LastBanner(), Banner("ERROR", "The entry was not saved! Please try again."));
    EXPECT_EQ(Stored(), vanished ? std::vector<TripEntry>{} : before);
    EXPECT_TRUE(calls.empty());  // no after-save step ran
    EXPECT_EQ(trips.EditingTripId, before[0].TripID);
    EXPECT_EQ(trips.tripNameInput.text(), "Port and back");
  }
}

// A save forgets the remembered times and name, but with AutoTrip at 1 the name is the running
// trip's and has to outlast the save; the start time is removed in both cases.
TEST_F(TripsTest, SaveEndsTheRememberedFormButKeepsARunningAutoTripsName) {
  EnterTrip("Port", "10:00", "11:30");
  prefs->SetString("StartTime", "10:00");
  prefs->SetString("EndTime", "11:30");
  trips.SaveTheTrip();
  EXPECT_FALSE(prefs->HasKey("StartTime"));
  EXPECT_FALSE(prefs->HasKey("EndTime"));
  EXPECT_FALSE(prefs->HasKey("TripName"));

  prefs->SetInt("AutoTrip", 1);
  prefs->SetString("TripName", "Harbour run");
  EnterTrip("Port", "10:00", "11:30");
  prefs->SetString("StartTime", "10:00");
  trips.SaveTheTrip();
  EXPECT_FALSE(prefs->HasKey("StartTime"));
  EXPECT_EQ(prefs->GetString("TripName"), "Harbour run");
}

// Calls the save routine directly with its second argument true, which puts OnAutoTripSaved
// between the two steps that a form save records.
TEST_F(TripsTest, AutoTripRecordRunsItsOwnAfterSaveStep) {
  TripEntry timed = ATrip("05032024").Details("812");
  EXPECT_TRUE(trips.CreateOrUpdateTrip(timed, true));
  EXPECT_NE(timed.TripID, 0);  // the stored number comes back
  EXPECT_EQ(calls, (Strings{"ReloadCurrentMonth", "OnAutoTripSaved", "CheckMemryTrip"}));
}

TEST_F(TripsTest, PickersFillTheTimesAndTheDate) {
  trips.CreateTrip();
  trips.tripNameInput.SetText("Port");
  trips.timePickerStartButton.Click();
  ASSERT_EQ(dialogs.OldestArgument("timePickerStart"), "");
  ASSERT_TRUE(dialogs.Answer("timePickerStart", "22:30"));
  Frames(1);
  EXPECT_EQ(trips.tripStartTimeInput.text(), "22:30");
  EXPECT_EQ(trips.AmountText.text(), "Invalid Time");  // no end yet
  EXPECT_EQ(trips.AmountText.state(), "invalidTime");
  trips.timePickerEndButton.Click();
  ASSERT_TRUE(dialogs.Answer("timePickerEnd", "23:30"));
  Frames(1);
  // 29 minutes up to 22:59 at 6 and 31 after it at 8: 174 + 248 = 422.
  EXPECT_EQ(trips.AmountText.text(), "422.00");
  EXPECT_EQ(trips.AmountText.state(), "");

  // A cancelled picker changes nothing.
  trips.timePickerEndButton.Click();
  ASSERT_EQ(dialogs.OldestArgument("timePickerEnd"), "23:30");
  dialogs.Answer("timePickerEnd", std::nullopt);
  Frames(1);
  EXPECT_EQ(trips.tripEndTimeInput.text(), "23:30");

  trips.AndroidDatePicker.Click();
  ASSERT_EQ(dialogs.OldestArgument("AndroidDatePicker"), "2024-03-05");
  // A leap day, valid in 2024. The dialog's year-first date is written out in words on the label
  // and stored as day, month and year digits, 29022024.
  dialogs.Answer("AndroidDatePicker", "2024-02-29");
  Frames(1);
  EXPECT_EQ(trips.AndroidDatePickerText.text(), "29 February 2024");
  trips.SaveTheTrip();
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].Date, "29022024");
  EXPECT_EQ(Stored()[0].Amount, 422);
}

TEST_F(TripsTest, UnreadableDateIsRefused) {
  EnterTrip("Port", "10:00", "11:30");
  // The save reads the date back from this label's text, so writing a word into it is enough to
  // make the date unreadable.
  trips.AndroidDatePickerText.SetText("someday");
  trips.SaveTheTrip();
  EXPECT_EQ(LastBanner(), Banner("Check Fields", "Enter a valid date in the date field!"));
  EXPECT_TRUE(Stored().empty());
}

// The code is kept and shown even for a suspended account, but the totals are not loaded: the
// label stays blank, where an empty table would give Total Entries: 0. Approval followed by the
// same call lifts the cover and loads them.
TEST_F(TripsTest, SuspendedAccountShowsTheCoverAndLoadsNoTotals) {
  driver.approved = false;
  trips.UpdateUserShortCode("287");
  EXPECT_EQ(trips.shortCode, "287");
  EXPECT_TRUE(trips.SuspendedPanel.visible());
  EXPECT_EQ(trips.TheUserInfo.text(), "Telegram ID: 7012345678\n TLQ Code: 287");
  EXPECT_EQ(TakeHaptics(), Strings{"warning"});
  EXPECT_EQ(trips.TotatTripsHomeText.text(), "");
  EXPECT_TRUE(log.Contains("Checking if user status is active: False"));

  driver.approved = true;
  trips.UpdateUserShortCode("287");
  EXPECT_FALSE(trips.SuspendedPanel.visible());
  EXPECT_EQ(trips.TotatTripsHomeText.text(), "Total Entries: 0");
}

}  // namespace
}  // namespace kelvaro::test
