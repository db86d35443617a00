// SPDX-License-Identifier: GPL-3.0-or-later
// The phone's back key and Escape in the window app offscreen: each closes the sheet, menu or
// dialog on top, or goes back one page (form, month list, history, home); on the home page back
// leaves the app, asking nothing; a new form with typed input, or a stored entry changed since it
// opened, asks before that is thrown away.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "records_fixture.h"

namespace kelvaro::test {
namespace {

class BackNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.SignInForReview());
    ASSERT_TRUE(DismissBanner(run));
  }
  bool Left() { return run.window().exit().requested(); }

  void Click(const char* path) {
    Button* button = run.app().ui().Get<Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->visible() && button->interactable()) << path;
    button->Click();
  }
  // Back (the key named by `key`) with `layer` on top closes it and leaves `below` shown.
  void ExpectBackCloses(const char* layer, const char* below, Qt::Key key) {
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown(layer); })) << layer << " did not open";
    run.Settle();
    QTest::keyClick(run.window().window(), key);
    EXPECT_TRUE(run.RunUntil([&] { return !run.Shown(layer); })) << layer << " stayed";
    run.Settle();
    EXPECT_TRUE(run.Shown(below)) << below << " is not shown after back from " << layer;
    EXPECT_FALSE(Left()) << "back from " << layer << " left the app";
  }

  RunningApp run;
};

TEST_F(BackNavigation, HomeSheetsCloseAndBackOnTheHomePageLeavesTheApp) {
  const char* home = "MainScript.HomePagePanel";
  Click("MainScript.OpenSignOutPanelBtn");
  ExpectBackCloses("MainScript.MainSignOutPanel", home, Qt::Key_Back);
  EXPECT_TRUE(run.Shown("MainScript.MainPanel"));  // still signed in

  Click("TripManager.AutoTripButton");
  ExpectBackCloses("TripManager.StartTripPanel", home, Qt::Key_Escape);

  // The remembered form's discard asks first, and back answers "keep".
  Click("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.RecordPanel");
  run.Type("Trips.tripNameInput", "Harbour");
  run.Type("Trips.tripStartTimeInput", "0815");
  run.Tap("Trips.MinimizeButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MemeroTrip.MemoryTripNotification"); }));
  run.Settle();
  run.Tap("MemeroTrip.DiscardMemoryTripButton");
  ExpectBackCloses("MemeroTrip.DiscardQuestion", home, Qt::Key_Back);
  EXPECT_TRUE(run.Shown("MemeroTrip.MemoryTripNotification"));
  // Its Discard throws the form away.
  run.Tap("MemeroTrip.DiscardMemoryTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MemeroTrip.DiscardQuestion.Discard"); }));
  run.Settle();
  run.Tap("MemeroTrip.DiscardQuestion.Discard");
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown("MemeroTrip.MemoryTripNotification"); }));

  // The queue page goes back home; home leaves.
  Click("MainScript.VuvuvTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.VuvuvPanel"); }));
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown(home); }));
  EXPECT_FALSE(Left());
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  EXPECT_TRUE(Left());
}

TEST_F(BackNavigation, TripsPageSheetsCloseAndBackGoesFormHistoryHome) {
  StoreSampleLog(run.app());
  Click("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].Amount"); }));
  ASSERT_TRUE(ListSettled(run));
  const char* history = "Trips.ViewPanel";

  run.Tap("Trips.HistoryMenuButton");
  ExpectBackCloses("Trips.HistoryMenu", history, Qt::Key_Escape);
  run.Tap("Trips.NewEntry");
  ExpectBackCloses("Trips.NewEntryMenu", history, Qt::Key_Back);
  Click("Trips.FilterRecordsBtn");
  ExpectBackCloses("FilterRecords.FilterPanel", history, Qt::Key_Back);
  Click("Trips.ImportRecordsBtn");
  ExpectBackCloses("ImportRecords.ImportPanel", history, Qt::Key_Escape);

  // Trip setup, opened from the month list, goes back to the history: never an empty page.
  Click("Trips.ShowAllTripsButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].CardButton"); }));
  ASSERT_TRUE(ListSettled(run));
  Click("Trips.TripConfigButton");
  ExpectBackCloses("Trips.SettingPanel", history, Qt::Key_Back);
  // So does its own back arrow.
  Click("Trips.TripConfigButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.SettingPanel.Back"); }));
  run.Settle();
  run.Tap("Trips.SettingPanel.Back");
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.SettingPanel"); }));
  EXPECT_TRUE(run.Shown(history));

  // The stored entry with the bill photo, and everything opened over its form.
  run.Tap("Trips.TripsTransform[1].CardButton");
  ASSERT_TRUE(
      run.RunUntil([&] { return run.TextOf("Trips.TripsTransform[0].Details") == "MHA Trip"; }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.TripsTransform[0].ViewBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.RecordPanel");
  const char* form = "Trips.RecordPanel";
  Click("MediaHandle.TripAttachmentButton");
  ExpectBackCloses("MediaHandle.RecordImageViewerPanel", form, Qt::Key_Back);
  Click("MediaHandle.AddPhotoButton");
  ExpectBackCloses("MediaHandle.CameraAndGalleryPanel", form, Qt::Key_Escape);
  Click("Trips.CreateReceiptButton");
  ExpectBackCloses("Trips.ReceiptPanel", form, Qt::Key_Back);
  Click("Trips.DeleteRecordButton");
  ExpectBackCloses("Trips.DeleteConfirmPanel", form, Qt::Key_Back);
  EXPECT_EQ(run.app().salat().GetAllTrips().ToVector().size(), 3u);
  Click("Trips.timePickerStartButton");
  ExpectBackCloses("TimePickerDialog", form, Qt::Key_Back);
  // The wheels close on back, on Cancel and on a tap outside, leaving the time as it was.
  const QString start = run.TextOf("Trips.tripStartTimeInput");
  Click("TripTimeSelector.startWheelButton");
  ExpectBackCloses("TripTimeSelector.timePanel", form, Qt::Key_Back);
  Click("TripTimeSelector.startWheelButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TripTimeSelector.Cancel"); }));
  run.WaitStill("TripTimeSelector.Cancel");
  run.Tap("TripTimeSelector.Cancel");
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown("TripTimeSelector.timePanel"); }));
  Click("TripTimeSelector.startWheelButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("TripTimeSelector.confirmButton"); }));
  run.WaitStill("TripTimeSelector.confirmButton");
  QTest::mouseClick(run.window().window(), Qt::LeftButton, Qt::NoModifier, QPoint(195, 100));
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown("TripTimeSelector.timePanel"); }));
  EXPECT_EQ(run.TextOf("Trips.tripStartTimeInput"), start);
  // Form, the month's rows, the month list, home.
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown(form) && run.Shown(history); }));
  EXPECT_TRUE(run.Shown("Trips.TripsTransform[0].ViewBtn"));
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  EXPECT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].CardButton"); }));
  EXPECT_TRUE(run.Shown(history));
  EXPECT_FALSE(Left());
  QTest::keyClick(run.window().window(), Qt::Key_Escape);
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.HomePagePanel"); }));
  EXPECT_FALSE(Left());
}

// A stored entry opened and left alone goes back at once; once changed, back asks, Keep keeps
// the change on the form and Discard leaves the stored entry as it was.
TEST_F(BackNavigation, BackOnAChangedStoredEntryAsksBeforeTheChangeIsLost) {
  StoreSampleLog(run.app());
  Click("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].Amount"); }));
  ASSERT_TRUE(ListSettled(run));
  Click("Trips.ShowAllTripsButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].CardButton"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.TripsTransform[1].CardButton");
  ASSERT_TRUE(
      run.RunUntil([&] { return run.TextOf("Trips.TripsTransform[0].Details") == "MHA Trip"; }));
  ASSERT_TRUE(ListSettled(run));
  const char* form = "Trips.RecordPanel";
  const char* question = "Trips.DiscardEntryQuestion";
  const auto stored = [&] {
    std::vector<std::pair<std::string, bool>> kept;
    for (const TripEntry& t : run.app().salat().GetAllTrips().ToVector())
      kept.emplace_back(t.Details.value_or(""), t.IsPaid);
    return kept;
  };
  const auto before = stored();
  const auto open = [&] {
    run.Tap("Trips.TripsTransform[0].ViewBtn");
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown(form); }));
    run.WaitStill(form);
  };
  const auto backToHistory = [&] {
    EXPECT_TRUE(run.RunUntil([&] { return !run.Shown(form) && run.Shown("Trips.ViewPanel"); }));
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripsTransform[0].ViewBtn"); }));
    ASSERT_TRUE(ListSettled(run));
  };
  open();
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  backToHistory();
  EXPECT_FALSE(run.Shown(question));

  // A toggle counts as a change; Discard goes where back was going, the history.
  open();
  Toggle* paid = run.app().ui().Get<Toggle>("Trips.paymentReceivedToggle");
  paid->SetIsOn(!paid->isOn());
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(question); }));
  run.Settle();
  run.Tap("Trips.DiscardEntryQuestion.Discard");
  backToHistory();

  open();
  run.Type("Trips.tripNameInput", " to the jetty");
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(question); }));
  run.Settle();
  run.Tap("Trips.DiscardEntryQuestion.Keep");
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown(question); }));
  EXPECT_TRUE(run.Shown(form));
  EXPECT_EQ(run.TextOf("Trips.tripNameInput"), "MHA Trip to the jetty");
  // The form's back arrow asks as well.
  run.Tap("Trips.GoBackButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(question); }));
  run.Settle();
  run.Tap("Trips.DiscardEntryQuestion.Discard");
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown(form); }));
  EXPECT_EQ(stored(), before);
  EXPECT_FALSE(Left());
}

// The Months tab over a month's rows goes back to the month list, whether the month was opened
// from the list or from the charts.
TEST_F(BackNavigation, TheMonthsTabLeavesAMonthsRowsForTheMonthList) {
  StoreSampleLog(run.app());
  Click("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ShowAllTripsButton"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.ShowAllTripsButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[1].CardButton"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.TripsTransform[1].CardButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripsTransform[0].ViewBtn"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.ShowMonthsButton");
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripsTransform[1].CardButton"); }));

  Click("MainScript.HomeTabBtn");
  Click("Charts.OpenChartsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Charts.Months[11].MonthBtn"); }));
  run.Settle();
  run.Tap("Charts.Months[11].MonthBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripsTransform[0].ViewBtn"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.ShowMonthsButton");
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripsTransform[1].CardButton"); }));
}

// The sheets and the page opened from the home page's cards close on back, never the app.
TEST_F(BackNavigation, TheSettingsThePrayerShiftAndTheChartsCloseOnBack) {
  const char* home = "MainScript.HomePagePanel";
  Click("MainScript.OpenSettingsBtn");
  ExpectBackCloses("UserUPdate.UpdatePanel", home, Qt::Key_Back);
  run.WaitStill("PrayerCard.ShiftButton");
  run.Tap("PrayerCard.ShiftButton");
  ExpectBackCloses("PrayerCard.ShiftSheet", home, Qt::Key_Escape);
  Click("Charts.OpenChartsBtn");
  ExpectBackCloses("Charts.ChartsPanel", home, Qt::Key_Back);
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  EXPECT_TRUE(Left());
}

// The calendar over an unsaved expense: the first back closes the calendar alone; back on the
// form asks, Keep (or back again) keeps what was typed, Discard throws it away.
TEST_F(BackNavigation, BackOnAnUnsavedExpenseClosesItsCalendarThenAsks) {
  const char* form = "Trips.RecordPanel";
  const char* question = "Trips.DiscardEntryQuestion";
  Click("Trips.MainCreateExpenseButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripExpenseInput"); }));
  run.WaitStill(form);
  run.Type("Trips.tripNameInput", "Diesel");
  run.Type("Trips.TripExpenseInput", "250");
  Click("Trips.DateCalendarButton");
  ExpectBackCloses("Calendar.Sheet", form, Qt::Key_Back);

  QTest::keyClick(run.window().window(), Qt::Key_Back);
  ExpectBackCloses(question, form, Qt::Key_Escape);
  EXPECT_EQ(run.app().ui().Get<Input>("Trips.TripExpenseInput")->text(), "250");
  // The form's own back arrow asks too; Keep keeps.
  run.Tap("Trips.GoBackButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(question); }));
  run.Settle();
  run.Tap("Trips.DiscardEntryQuestion.Keep");
  EXPECT_TRUE(run.RunUntil([&] { return !run.Shown(question); }));
  EXPECT_TRUE(run.Shown(form));
  EXPECT_EQ(run.app().ui().Get<Input>("Trips.tripNameInput")->text(), "Diesel");

  QTest::keyClick(run.window().window(), Qt::Key_Back);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(question); }));
  run.Settle();
  run.Tap("Trips.DiscardEntryQuestion.Discard");
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.HomePagePanel"); }));
  EXPECT_FALSE(run.Shown(form));
  EXPECT_FALSE(Left());
  EXPECT_TRUE(run.app().salat().GetAllTrips().ToVector().empty());
}

// On a new form: the date picker closes; the extra-charge sheet's only other way out, Clear,
// drops the charge, so back takes it only while nothing has been typed; a new form goes back
// home, where it was opened.
TEST_F(BackNavigation, ANewFormsDialogsAndTheExtraChargeSheetWhileItHoldsNothing) {
  Click("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.RecordPanel");
  Click("Trips.AndroidDatePicker");
  ExpectBackCloses("DatePickerDialog", "Trips.RecordPanel", Qt::Key_Escape);
  Click("Trips.ExtraChargeBtn");
  ExpectBackCloses("Trips.ExtraChargePanel", "Trips.RecordPanel", Qt::Key_Back);

  Click("Trips.ExtraChargeBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ExtraChargePanel"); }));
  run.Settle();
  run.Type("Trips.ExtraChargeDetails", "Crane");
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  run.Settle();
  EXPECT_TRUE(run.Shown("Trips.ExtraChargePanel"));
  EXPECT_EQ(run.app().ui().Get<Input>("Trips.ExtraChargeDetails")->text(), "Crane");
  Click("Trips.ExtraChargeClearButton");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Trips.ExtraChargePanel"); }));
  run.Settle();
  QTest::keyClick(run.window().window(), Qt::Key_Back);
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.HomePagePanel"); }));
  EXPECT_FALSE(Left());
}

// A form minimized to the home page leaves the trips tab with its history, not an empty page.
TEST_F(BackNavigation, TheTripsTabAfterAMinimizedFormShowsTheHistory) {
  Click("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.RecordPanel");
  run.Type("Trips.tripNameInput", "Harbour");
  run.Type("Trips.tripStartTimeInput", "0815");
  run.Tap("Trips.MinimizeButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MemeroTrip.MemoryTripNotification"); }));
  run.Settle();
  Click("MainScript.TripsTabBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.TripsPanel"); }));
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ViewPanel"); }));
  EXPECT_FALSE(run.Shown("Trips.RecordPanel"));
}

}  // namespace
}  // namespace kelvaro::test
