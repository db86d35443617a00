// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the calendar opened from the entry form's date, then of its month and year
// pages after zooming back in and of the day page reached by picking: saved beside the build as
// artifacts and checked for the model's texts, drawn cells of at least 44 by 44, and pages
// that end where the model's animations put them.
#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include "app_fixture.h"
#include "calendar/calendar.h"
#include "records_fixture.h"
#include "shots.h"

namespace kelvaro::test {
namespace {

// The page's animations are over and the cell is where it is drawn, big enough to tap.
void ExpectCellReady(RunningApp& run, const QString& cell) {
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown(cell); })) << cell.toStdString();
  Calendar& calendar = run.app().calendar();
  ASSERT_TRUE(run.RunUntil([&] {
    return !calendar.yearTweens.isTweenRunning() && !calendar.monthTweens.isTweenRunning();
  }));
  run.Settle();
  QQuickItem* item = run.Item(cell);
  ASSERT_NE(item, nullptr);
  EXPECT_GE(item->width(), 44) << cell.toStdString();
  EXPECT_GE(item->height(), 44) << cell.toStdString();
}

TEST(Screenshots, CalendarPagesAndTheFormsDateSheet) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));
  run.Tap("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.WaitStill("Trips.DateCalendarButton");
  run.Tap("Trips.DateCalendarButton");

  // On the days of the form's date, today, with the pages above zoomed away.
  const QDate today = QDate::currentDate();
  ExpectCellReady(run, "Calendar.dayPanel[41].Button");
  EXPECT_EQ(
      run.TextOf("Calendar.NavPanelInfoText"),
      QLocale("en_US").standaloneMonthName(today.month()) + " " + QString::number(today.year()));
  EXPECT_FALSE(run.Shown("Calendar.year"));
  EXPECT_FALSE(run.Shown("Calendar.month"));
  Shoot(window, "calendar-form-date.png");

  // Halfway back in, the month page is drawn at the model's scale and opacity of that frame.
  run.Tap("Calendar.ButtonZoomIn");
  const Panel& month = run.app().calendar().month;
  ASSERT_TRUE(run.RunUntil([&] { return month.opacity() > 0.2f && month.opacity() < 0.9f; }));
  EXPECT_FLOAT_EQ(static_cast<float>(run.Item("Calendar.month")->opacity()), month.opacity());
  EXPECT_FLOAT_EQ(run.Item("Calendar.month")->property("zoom").toFloat(), month.scale().x);
  EXPECT_GT(month.scale().x, 1);
  ExpectCellReady(run, "Calendar.monthPanel[11].Button");
  EXPECT_EQ(run.Item("Calendar.month")->opacity(), 1);
  EXPECT_EQ(run.TextOf("Calendar.NavPanelInfoText"), QString::number(today.year()));
  Shoot(window, "calendar-months.png");

  run.Tap("Calendar.ButtonZoomIn");
  ExpectCellReady(run, "Calendar.yearPanel[15].Button");
  EXPECT_EQ(run.Item("Calendar.year")->opacity(), 1);
  Shoot(window, "calendar-years.png");

  // Down again by picking: the first year of the page, then June.
  run.Tap("Calendar.yearPanel[1].Button");
  ExpectCellReady(run, "Calendar.monthPanel[5].Button");
  EXPECT_FALSE(run.Shown("Calendar.year"));
  run.Tap("Calendar.monthPanel[5].Button");
  ExpectCellReady(run, "Calendar.dayPanel[20].Button");
  EXPECT_TRUE(run.TextOf("Calendar.NavPanelInfoText").startsWith("June "));
  Shoot(window, "calendar-days.png");

  // A day closes the sheet and lands in the form.
  run.Tap("Calendar.dayPanel[20].Button");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("Calendar.Sheet"); }));
  EXPECT_TRUE(run.TextOf("Trips.AndroidDatePickerText").contains("June"));
}

}  // namespace
}  // namespace kelvaro::test
