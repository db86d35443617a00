// SPDX-License-Identifier: GPL-3.0-or-later
// The home page's recording screens in the window app offscreen: the timed trip's start panel
// and running notification, the remembered form's notification and the name suggestions
// under the form's name input, used by taps and keys as a driver would.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app_fixture.h"

namespace kelvaro::test {
namespace {

class HomeTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.SignInForReview());
    ASSERT_TRUE(DismissBanner(run));
  }

  RunningApp run;
};

TEST_F(HomeTripTest, ATimedTripStartsFromItsPanelAndRunsOnTheHomePage) {
  run.Tap("TripManager.AutoTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TripManager.StartTripBtn"); }));
  run.WaitStill("TripManager.StartTripBtn");
  // The start control unlocks only for a mark of three characters.
  QQuickItem* mark = run.Item("TripManager.TripNameInput");
  mark->forceActiveFocus(Qt::MouseFocusReason);
  QTest::keyClick(run.window().window(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(run.window().window(), Qt::Key_Backspace);
  EXPECT_EQ(run.app().ui().Get<Input>("TripManager.TripNameInput")->text(), "");
  run.Type("TripManager.TripNameInput", "AB");
  EXPECT_FALSE(run.Item("TripManager.StartTripBtn")->isEnabled());
  run.Type("TripManager.TripNameInput", "C");
  EXPECT_TRUE(run.Item("TripManager.StartTripBtn")->isEnabled());

  run.Tap("TripManager.StartTripBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TripManager.AutoTripNotification"); }));
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("TripManager.StartTripPanel"); }));
  EXPECT_EQ(run.TextOf("TripManager.TheTripNameText"), "Mark: ABC");
  EXPECT_TRUE(run.TextOf("TripManager.TheTripStartedText").startsWith("TIme started: "));
  EXPECT_TRUE(run.TextOf("TripManager.TheTripCurrentTimeText").startsWith("Time passed: "));
  // No new trip by hand while one runs, and no end in its first minute.
  EXPECT_FALSE(run.Shown("TripManager.MainCreateTripButton"));
  EXPECT_FALSE(run.Item("TripManager.EndButton")->isEnabled());
}

TEST_F(HomeTripTest, AMinimizedFormIsRememberedOnTheHomePageAndComesBack) {
  run.Tap("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.RecordPanel");
  run.Type("Trips.tripNameInput", "Harbour");
  run.Type("Trips.tripStartTimeInput", "0815");
  run.Tap("Trips.MinimizeButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MemeroTrip.MemoryTripNotification"); }));
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.RecordPanel"); }));
  EXPECT_TRUE(run.TextOf("MemeroTrip.TimeText").endsWith(" since it started"));

  run.Tap("MemeroTrip.OpenMemoryTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  EXPECT_EQ(run.Item("Trips.RecordPanel")->property("played").toString(), "Maximize");
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("Trips.tripStartTimeInput") == "08:15"; }));
  EXPECT_EQ(run.TextOf("Trips.tripNameInput"), "Harbour");

  // Back from the form asks first, and its Discard forgets it.
  run.WaitStill("Trips.RecordPanel");
  run.Tap("Trips.GoBackButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.DiscardEntryQuestion.Discard"); }));
  run.Settle();
  run.Tap("Trips.DiscardEntryQuestion.Discard");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.HomePagePanel"); }));
  EXPECT_FALSE(run.Shown("MemeroTrip.MemoryTripNotification"));
}

TEST_F(HomeTripTest, StoredDetailsAreSuggestedUnderTheNameAndATapFillsIt) {
  run.Tap("Trips.MainCreateExpenseButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripExpensePanel"); }));
  run.WaitStill("Trips.RecordPanel");
  run.Type("Trips.tripNameInput", "Fuel at the port");
  run.Type("Trips.TripExpenseInput", "120");
  run.Tap("Trips.SaveTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("MainScript.NotificationText") == "Success"; }));
  // The saved entry's month is listed again under the busy overlay, which takes every tap.
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.BusyPanel"); }));

  // The month's history reloads under the app's busy cover first.
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.BusyPanel"); }));
  run.Tap("MainScript.HomeTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TripManager.MainCreateTripButton"); }));
  EXPECT_EQ(run.TextOf("Trips.TotalExpenseHomeText"), "120.00");
  run.Tap("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.RecordPanel");
  EXPECT_FALSE(run.Shown("MarkDropDown.dropdownPanel"));
  run.Type("Trips.tripNameInput", "fu");
  const QString first = "MarkDropDown.contentPanel[0].Button";
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(first); }));
  EXPECT_EQ(run.Item(first)->property("text").toString(), "Fuel at the port");
  // The list grows under the field as its rows come: tap once it has settled.
  run.WaitStill(first);
  run.Tap(first);
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MarkDropDown.dropdownPanel"); }));
  EXPECT_EQ(run.TextOf("Trips.tripNameInput"), "Fuel at the port");
  EXPECT_TRUE(run.window().bridge().unknownPaths().isEmpty())
      << run.window().bridge().unknownPaths().join(", ").toStdString();
}

}  // namespace
}  // namespace kelvaro::test
