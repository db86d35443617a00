// SPDX-License-Identifier: GPL-3.0-or-later
// The entry form and its companions in the window app offscreen, signed in through the review
// path and used as a driver would: keys typed into the form's fields, taps on its controls and
// on the desktop's time and date pickers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "storage/salat_mv.h"
#include "support/entry_builder.h"

namespace kelvaro::test {
namespace {

class TripFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.SignInForReview());
    ASSERT_TRUE(DismissBanner(run));
  }

  // Opens a new trip from the home page and waits for the form's opening to be drawn.
  void OpenNewTrip() {
    run.Tap("TripManager.MainCreateTripButton");
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
    EXPECT_EQ(Played("Trips.RecordPanel"), "Open");
    run.WaitStill("Trips.RecordPanel");
  }

  QString Played(const QString& path) const {
    QQuickItem* item = run.Item(path);
    return item ? item->property("played").toString() : QString();
  }

  std::vector<TripEntry> Stored() { return run.app().salat().GetAllTrips().ToVector(); }

  QString Banner() const { return run.TextOf("MainScript.NotificationText"); }

  // Answers the open time picker with hours and minutes, turned to on its wheels.
  void PickTime(int hour, int minute) {
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TimePickerDialog.ok"); }));
    run.WaitStill("TimePickerDialog.ok");
    run.Item("TimePickerDialog.hours")->setProperty("currentIndex", hour);
    run.Item("TimePickerDialog.minutes")->setProperty("currentIndex", minute);
    run.Tap("TimePickerDialog.ok");
  }

  RunningApp run;
};

TEST_F(TripFormTest, ATripTypedAndPickedIsPricedSavedAndCounted) {
  OpenNewTrip();
  EXPECT_TRUE(run.TextOf("Trips.TripIdText").startsWith("Entry Number: "));
  // An untouched form gives no verdict on its times yet; the model's text is kept.
  EXPECT_EQ(run.app().ui().Get<Text>("Trips.AmountText")->text(), "Invalid Time");
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "-");
  EXPECT_EQ(run.TextOf("Trips.TotalMinutesText"), "-");
  EXPECT_EQ(run.Item("Trips.tripNameInput")->property("placeholderText").toString(),
            "Trip details goes here");

  run.Type("Trips.tripNameInput", "Port to depot");
  // Four typed digits get their colon when the edit ends.
  run.Type("Trips.tripStartTimeInput", "0930");
  EXPECT_EQ(run.TextOf("Trips.tripStartTimeInput"), "09:30");
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "Invalid Time");

  // The end time comes from the desktop's time picker, which opens on the input's text.
  run.Tap("Trips.timePickerEndButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.window().dialogs().kind() == "timePickerEnd"; }));
  PickTime(11, 15);
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("Trips.tripEndTimeInput") == "11:15"; }));
  EXPECT_TRUE(run.window().dialogs().kind().isEmpty());
  EXPECT_EQ(run.TextOf("Trips.TotalMinutesText"), "105");
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "630.00");
  EXPECT_EQ(run.TextOf("Trips.ChargeBreakdownText"),
            "Day Minutes: 105\nNight Minutes: 0\nTotal Cost: 630.00 MVR");
  EXPECT_EQ(run.TextOf("Trips.CurrentRatesText"), "Day: Rf 6.00/Min. Night: Rf 8.00/Min.");

  run.Tap("Trips.SaveTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return Banner() == "Success"; }));
  run.Settle();
  EXPECT_FALSE(run.Shown("Trips.RecordPanel"));
  const std::vector<TripEntry> stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Details.value_or(""), "Port to depot");
  EXPECT_EQ(stored[0].TripStart.value_or(""), "09:30");
  EXPECT_EQ(stored[0].TripEnd.value_or(""), "11:15");
  EXPECT_FLOAT_EQ(stored[0].Amount, 630);

  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.BusyPanel"); }));
  run.Tap("MainScript.HomeTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TotalIncomeHomeText"); }));
  EXPECT_EQ(run.TextOf("Trips.TotatTripsHomeText"), "Total Entries: 1");
  EXPECT_EQ(run.TextOf("Trips.TotalIncomeHomeText"), "630.00");
  EXPECT_EQ(run.TextOf("Trips.TotalDayMinutesHomeText"), "105");
  EXPECT_EQ(run.TextOf("Trips.BalanceText"), "630.00");
  EXPECT_TRUE(run.window().bridge().unknownPaths().isEmpty())
      << run.window().bridge().unknownPaths().join(", ").toStdString();
}

TEST_F(TripFormTest, ACancelledPickerLeavesTheTimeAndAnUnreadableSaveIsRefused) {
  OpenNewTrip();
  run.Type("Trips.tripNameInput", "Night run");
  run.Type("Trips.tripStartTimeInput", "22:00");
  run.Tap("Trips.timePickerStartButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TimePickerDialog.cancel"); }));
  run.WaitStill("TimePickerDialog.cancel");
  // It opens on the input's time.
  EXPECT_EQ(run.TextOf("TimePickerDialog.time"), "22:00");
  run.Tap("TimePickerDialog.cancel");
  ASSERT_TRUE(run.RunUntil([&] { return run.window().dialogs().kind().isEmpty(); }));
  run.Settle();
  EXPECT_EQ(run.TextOf("Trips.tripStartTimeInput"), "22:00");

  // A whole number reads as a day count, not a time of day.
  run.Type("Trips.tripEndTimeInput", "2");
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "Invalid Time");
  run.Tap("Trips.SaveTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return Banner() == "ERROR"; }));
  EXPECT_EQ(run.TextOf("MainScript.NotificationMessage"), "Calculation Error! Check again!");
  EXPECT_TRUE(run.Shown("Trips.RecordPanel"));
  EXPECT_TRUE(Stored().empty());
}

TEST_F(TripFormTest, ModesExtraChargeAndSpecialTripFollowTheModel) {
  OpenNewTrip();
  EXPECT_FALSE(run.Shown("Trips.TripExpensePanel"));
  EXPECT_TRUE(run.Shown("Trips.tripStartTimeInput"));
  run.Tap("Trips.SwitchTripButton");  // the "Expense" segment
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripExpensePanel"); }));
  EXPECT_FALSE(run.Shown("Trips.tripStartTimeInput"));
  EXPECT_EQ(run.Item("Trips.tripNameInput")->property("placeholderText").toString(),
            "Expense details goes here");
  run.Tap("Trips.SwitchExpenseButton");  // back to "Trip"
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.TripExpensePanel"); }));

  run.Type("Trips.tripStartTimeInput", "08:00");
  run.Type("Trips.tripEndTimeInput", "08:30");
  // Under an hour is charged the hour.
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "360.00");

  run.Tap("Trips.ExtraChargeBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ExtraChargeConfirmButton"); }));
  EXPECT_EQ(Played("Trips.ExtraChargePanel"), "Open");
  run.WaitStill("Trips.ExtraChargeConfirmButton");
  run.Type("Trips.ExtraChargeDetails", "Loading help");
  run.Type("Trips.ExtraChargeAmount", "50");
  run.Tap("Trips.ExtraChargeConfirmButton");
  EXPECT_EQ(Played("Trips.ExtraChargePanel"), "Close");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.ExtraChargePanel"); }));
  EXPECT_EQ(run.TextOf("Trips.ExtraAmountText"), "50.00 MVR");

  run.Tap("Trips.SpecialTripToggle");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.SpecialTripInput"); }));
  // An amount that does not read prices nothing when the trip is priced again.
  run.Type("Trips.SpecialTripInput", "abc");
  run.Type("Trips.tripEndTimeInput", "");
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "Invalid Amount");
  EXPECT_EQ(Banner(), "Special Trip");
}

TEST_F(TripFormTest, TheCalendarWritesTheChosenDayAndMinimizeLandsOnHome) {
  OpenNewTrip();
  run.Tap("Trips.DateCalendarButton");
  // The calendar opens on the days of the form's date, today; the 5th is picked.
  const QDate today = QDate::currentDate();
  const int fifthCell = QDate(today.year(), today.month(), 1).dayOfWeek() % 7 + 4;
  const QString cell = QString("Calendar.dayPanel[%1].Button").arg(fifthCell);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(cell); }));
  EXPECT_FALSE(run.Shown("Calendar.yearPanel[0].Button"));
  run.WaitStill(cell);
  EXPECT_GE(run.Item(cell)->width(), 44);
  EXPECT_GE(run.Item(cell)->height(), 44);
  run.Tap(cell);
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Calendar.Sheet"); }));
  const QString fifth =
      QLocale("en_GB").toString(QDate(today.year(), today.month(), 5), "dd MMMM yyyy");
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("Trips.AndroidDatePickerText") == fifth; }))
      << run.TextOf("Trips.AndroidDatePickerText").toStdString();

  run.Tap("Trips.MinimizeButton");
  EXPECT_EQ(Played("Trips.RecordPanel"), "Minimize");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.RecordPanel"); }));
  EXPECT_TRUE(run.Shown("MainScript.HomePagePanel"));
  EXPECT_FALSE(run.Shown("MainScript.TripsPanel"));
}

TEST_F(TripFormTest, TheWheelsOpenAtTheInputsTimeAndConfirmWhatTheyShow) {
  OpenNewTrip();
  run.Type("Trips.tripStartTimeInput", "7:5");
  run.Tap("TripTimeSelector.startWheelButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TripTimeSelector.confirmButton"); }));
  QQuickItem* hours = run.Item("TripTimeSelector.hourScroll");
  QQuickItem* minutes = run.Item("TripTimeSelector.minuteScroll");
  EXPECT_EQ(hours->property("currentIndex").toInt(), 7);
  EXPECT_EQ(minutes->property("currentIndex").toInt(), 5);

  // A drag on the hour wheel turns it, and the wheel writes its position to the model.
  run.WaitStill("TripTimeSelector.hourScroll");
  const QPoint centre =
      hours->mapToScene(QPointF(hours->width() / 2, hours->height() / 2)).toPoint();
  QWindow* window = run.window().window();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
  for (int dy = 8; dy <= 96; dy += 8) {
    QTest::mouseMove(window, centre - QPoint(0, dy), 16);
    run.RunFrames(1);  // a finger's pace: the wheel sees each step in a frame of its own
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, 96), 16);
  run.Settle();  // the wheel has stopped turning
  const int turned = hours->property("currentIndex").toInt();
  EXPECT_GT(turned, 7);
  auto* scroll = run.app().ui().Get<ScrollView>("TripTimeSelector.hourScroll");
  EXPECT_NEAR(scroll->position(), 1 - turned / 23.0, 1e-5);

  run.Tap("TripTimeSelector.confirmButton");
  const QString expected = QString("%1:05").arg(turned, 2, 10, QChar('0'));
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("Trips.tripStartTimeInput") == expected; }));
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("TripTimeSelector.confirmButton"); }));
}

TEST_F(TripFormTest, AStoredEntryIsDeletedAfterTheConfirmation) {
  OpenNewTrip();
  run.Tap("Trips.SwitchTripButton");
  run.Type("Trips.tripNameInput", "Fuel");
  run.Type("Trips.TripExpenseInput", "45");
  run.Tap("Trips.SaveTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return Banner() == "Success"; }));
  ASSERT_EQ(Stored().size(), 1u);
  const int id = Stored()[0].TripID;

  // The month's history lists it; its row opens it for editing.
  auto* rows = run.app().ui().Get<ListContainer>("Trips.TripsTransform");
  ASSERT_NE(rows, nullptr);
  int row = -1;
  ASSERT_TRUE(run.RunUntil([&] {
    for (size_t i = 0; i < rows->size() && row < 0; ++i)
      if (rows->row(i).type() == "TripRow") row = static_cast<int>(i);
    return row >= 0;
  }));
  const Operation* editTrip = run.app().ops().Find("Trips.EditTrip");
  ASSERT_NE(editTrip, nullptr);
  (*editTrip)({std::to_string(row)});
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.DeleteRecordButton"); }));
  run.WaitStill("Trips.RecordPanel");
  EXPECT_EQ(run.TextOf("Trips.TripIdText"), QString("Record #: %1").arg(id));
  EXPECT_FALSE(run.Item("Trips.SwitchTripButton")->isEnabled());
  run.Tap("Trips.DeleteRecordButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.DeleteConfirmYes"); }));
  run.WaitStill("Trips.DeleteConfirmYes");
  run.Tap("Trips.DeleteConfirmNo");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.DeleteConfirmPanel"); }));
  EXPECT_EQ(Stored().size(), 1u);

  run.Tap("Trips.DeleteRecordButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.DeleteConfirmYes"); }));
  run.WaitStill("Trips.DeleteConfirmYes");
  run.Tap("Trips.DeleteConfirmYes");
  ASSERT_TRUE(run.RunUntil([&] { return Banner() == "Deleted"; }));
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(run.TextOf("Trips.TotatTripsHomeText"), "Total Entries: 0");
}

TEST_F(TripFormTest, ASuspendedAccountCoversTheTripsPageWithItsDetails) {
  run.app().mainScript().foundUser.approved = false;
  run.app().trips().UpdateUserShortCode("287");
  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.SuspendedPanel"); }));
  EXPECT_TRUE(run.Shown("Trips.TheUserInfo"));
  EXPECT_EQ(run.TextOf("Trips.TheUserInfo"), "Telegram ID: 3185207964\n TLQ Code: 287");
}

// The setup panel's Quit closes the window app: the application's event loop ends.
TEST_F(TripFormTest, TheSetupPanelsQuitEndsTheApplication) {
  // Trip setup is in the history's overflow menu.
  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.HistoryMenuButton"); }));
  run.WaitStill("Trips.HistoryMenuButton");
  run.Tap("Trips.HistoryMenuButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripConfigButton.MenuEntry"); }));
  run.Tap("Trips.TripConfigButton.MenuEntry");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.CloseAppButton"); }));
  run.WaitStill("Trips.CloseAppButton");
  // The tap is made from inside the application's loop, which the quit must end (a timer
  // ends it with 1 otherwise).
  QTimer::singleShot(0, [&] { run.Tap("Trips.CloseAppButton"); });
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(run.window().exit().requested());
}

// A stored special trip with an extra charge, opened after the rates changed: leaving its end
// time field unchanged (the window ends the edit on losing focus) and saving it as paid keeps
// what was stored.
TEST_F(TripFormTest, AStoredEntrySavedAsPaidKeepsItsFareAfterTheRatesChanged) {
  TripEntry special = ATrip(run.app().clock().LocalNow())
                          .Details("Crane lift")
                          .From("10:00", "11:30")
                          .Minutes(30)
                          .Fare(480)
                          .HourCharged("")
                          .Special("Special Trip Rate (for 1 hour): 300.00 MVR")
                          .Extra("Crane", 12.5f);
  run.app().salat().InsertOrUpdateTrip(special);
  run.app().prefs().SetFloat("dayRate", 9);
  run.app().prefs().SetFloat("dayRateLorry", 9);

  run.Tap("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ViewPanel"); }));
  run.app().trips().OpenStoredEntry(special);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.RecordPanel");
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "492.50");
  run.Type("Trips.tripEndTimeInput", "");
  run.Tap("Trips.paymentReceivedToggle");
  EXPECT_EQ(run.TextOf("Trips.AmountText"), "492.50");
  run.Tap("Trips.SaveTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return Banner() == "Success"; }));
  TripEntry paid = special;
  paid.IsPaid = true;
  EXPECT_EQ(Stored(), std::vector<TripEntry>{paid});
}

}  // namespace
}  // namespace kelvaro::test
