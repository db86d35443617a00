// SPDX-License-Identifier: GPL-3.0-or-later
// The day's prayer times from the table: the row asked for, the shift, the clamp at the day's
// ends and the highlight of the next prayer, on a salat.db whose PrayerTimes rows are the
// test's own.
#include "info/prayer_display.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sqlite.h"
#include "storage/storage_fixture.h"

namespace kelvaro::test {
namespace {

struct PrayerRow {
  int category, day, fajr, sunrise, dhuhr, asr, maghrib, isha;
};

// Day 74 is 15 March of a leap year; another category on the same day must not be read.
const PrayerRow kRows[] = {
    {57, 0, 300, 370, 730, 930, 1090, 1160},
    {57, 74, 290, 362, 732, 920, 1100, 1173},
    {12, 74, 1, 2, 3, 4, 5, 6},
    {57, 364, 310, 380, 735, 935, 1095, 1165},
    {57, 365, 311, 381, 736, 936, 1096, 1166},
    {57, 100, 10, 20, 30, 40, 50, 1430},
};

struct PrayerDisplay : ::testing::Test {
  PrayerDisplay() {
    CreateEmptyDatabase(dir.File("data"));
    {
      SqliteDb db(dir.File("data/salat.db"), SqliteDb::Mode::ReadWrite);
      SqliteStatement(db,
                      "CREATE TABLE PrayerTimes (CategoryId INTEGER, Date INTEGER, Fajuru INTEGER, "
                      "Sunrise INTEGER, Dhuhr INTEGER, Asr INTEGER, Maghrib INTEGER, Isha INTEGER)")
          .Run();
      for (const PrayerRow& r : kRows) {
        SqliteStatement insert(db, "INSERT INTO PrayerTimes VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        int i = 1;
        for (int v : {r.category, r.day, r.fajr, r.sunrise, r.dhuhr, r.asr, r.maghrib, r.isha})
          insert.Bind(i++, v);
        insert.Run();
      }
    }
    launch = std::make_unique<Launch>(dir.File("data"), dir.File("assets"));
    display = std::make_unique<kelvaro::PrayerDisplay>(launch->services, launch->salat);
    launch->salat.CheckDatabase();
  }
  SalatMv& salat() { return launch->salat; }
  kelvaro::PrayerDisplay& shown() { return *display; }
  void At(const DateTime& local) { launch->clock.Set(local); }
  // The markers in the state of the next prayer; the others must be in the plain one.
  std::string Highlighted() {
    std::string names;
    const std::pair<const char*, Image*> markers[] = {
        {"Fajr", &shown().fajrImage},       {"Sunrise", &shown().sunriseImage},
        {"Dhuhr", &shown().dhuhrImage},     {"Asr", &shown().asrImage},
        {"Maghrib", &shown().maghribImage}, {"Isha", &shown().ishaImage}};
    for (const auto& [name, image] : markers) {
      if (image->state() == "next")
        names += std::string(names.empty() ? "" : ",") + name;
      else
        EXPECT_EQ(image->state(), "other") << name;
    }
    return names;
  }

  TempDir dir;
  std::unique_ptr<Launch> launch;
  std::unique_ptr<kelvaro::PrayerDisplay> display;
};

struct DayCase {
  const char* name;
  DateTime date;
  int day;
  const char* fajr;
};

TEST_F(PrayerDisplay, AsksForTheDayOfTheYearCountedFromZero) {
  const DayCase cases[] = {
      {"FirstOfJanuary", {2023, 1, 1, 3, 0, 0}, 0, "05:00"},
      {"LastDayOfCommonYear", {2023, 12, 31, 3, 0, 0}, 364, "05:10"},
      {"LastDayOfLeapYear", {2024, 12, 31, 3, 0, 0}, 365, "05:11"},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    At(c.date);
    launch->log.Clear();
    shown().GetPrayerTimes("Male");
    EXPECT_TRUE(launch->log.Contains("CatID: 57 and dayofyear: " + std::to_string(c.day)));
    EXPECT_EQ(shown().fajrText.text(), c.fajr);
  }
}

TEST_F(PrayerDisplay, ShowsCategory57AndTheShiftFromTheSlider) {
  At({2024, 3, 15, 3, 0, 0});
  shown().GetPrayerTimes("Male");
  EXPECT_EQ(shown().fajrText.text(), "04:50");
  EXPECT_EQ(shown().sunriseText.text(), "06:02");
  EXPECT_EQ(shown().dhuhrText.text(), "12:12");
  EXPECT_EQ(shown().asrText.text(), "15:20");
  EXPECT_EQ(shown().maghribText.text(), "18:20");
  EXPECT_EQ(shown().ishaText.text(), "19:33");

  shown().SalatAdjuster().SetValue(5);
  EXPECT_EQ(shown().fajrText.text(), "04:55");
  EXPECT_EQ(shown().ishaText.text(), "19:38");
  EXPECT_EQ(launch->prefs->GetInt("SalatAdjust"), 5);
  shown().SalatAdjuster().SetValue(-10);
  EXPECT_EQ(shown().fajrText.text(), "04:40");
  EXPECT_EQ(shown().sliderValueText.text(), "-10");
  EXPECT_EQ(shown().prayerTimes.Fajr, (DateTime{2024, 3, 15, 4, 40, 0}));
}

TEST_F(PrayerDisplay, SliderRoundsHalvesToEven) {
  At({2024, 3, 15, 3, 0, 0});
  struct Case {
    float value;
    int stored;
    const char* state;  // by which the window writes the shift's sign
  };
  for (const auto& [value, stored, state] :
       {Case{2.5f, 2, "later"}, {3.5f, 4, "later"}, {-2.5f, -2, "earlier"}, {0.4f, 0, ""}}) {
    shown().SalatAdjuster().SetValue(value);
    EXPECT_EQ(shown().sliderValueText.text(), std::to_string(stored)) << value;
    EXPECT_EQ(shown().sliderValueText.state(), state) << value;
    EXPECT_EQ(shown().TheAdjustMinutes, stored) << value;
    EXPECT_EQ(launch->prefs->GetInt("SalatAdjust", 99), stored) << value;
  }
  // The range keeps every time of the table within the day.
  shown().SalatAdjuster().SetValue(90);
  EXPECT_EQ(shown().TheAdjustMinutes, kSalatAdjustMax);
}

TEST_F(PrayerDisplay, ShiftedTimesOutsideTheDayAreClampedToItsEnds) {
  At({2024, 4, 10, 0, 0, 0});  // day 100: Fajr 00:10, Isha 23:50
  shown().SalatAdjuster().SetValue(-30);
  EXPECT_EQ(shown().fajrText.text(), "00:00");
  shown().SalatAdjuster().SetValue(30);
  EXPECT_EQ(shown().ishaText.text(), "23:59");
  EXPECT_EQ(kelvaro::PrayerDisplay::GetPrayerDateTime({2024, 4, 10}, INT32_MAX, 30),
            (DateTime{2024, 4, 10, 23, 59, 0}));
}

TEST_F(PrayerDisplay, HighlightsTheNextPrayerAtTheMomentOfComputing) {
  const std::pair<DateTime, const char*> cases[] = {
      {{2024, 3, 15, 15, 19, 0}, "Asr"},
      {{2024, 3, 15, 15, 20, 0}, "Maghrib"},  // Asr is no longer later than now
      {{2024, 3, 15, 15, 20, 30}, "Maghrib"},
      {{2024, 3, 15, 4, 0, 0}, "Fajr"},
      {{2024, 3, 15, 21, 0, 0}, "Fajr"},  // after Isha: the next morning's
  };
  for (const auto& [now, expected] : cases) {
    At(now);
    shown().GetPrayerTimes("Male");
    EXPECT_EQ(Highlighted(), expected) << now.ToIso();
  }
  // No timer: the highlight stays until the next computation.
  At({2024, 3, 15, 15, 19, 0});
  shown().GetPrayerTimes("Male");
  At({2024, 3, 15, 16, 0, 0});
  launch->Frames(5);
  EXPECT_EQ(Highlighted(), "Asr");
}

TEST_F(PrayerDisplay, DayWithoutARowKeepsTheTextsAndHighlightsFromTheOldValues) {
  At({2024, 2, 1, 12, 0, 0});  // day 31: no row
  shown().GetPrayerTimes("Male");
  EXPECT_EQ(shown().fajrText.text(), "");
  EXPECT_EQ(Highlighted(), "Fajr");  // every time is still the earliest date-time

  At({2024, 3, 15, 12, 0, 0});
  shown().GetPrayerTimes("Male");
  At({2024, 2, 1, 12, 0, 0});
  shown().GetPrayerTimes("Male");
  EXPECT_EQ(shown().fajrText.text(), "04:50");
  // The old times (15 March) all lie ahead of 1 February noon: the first of them is next.
  EXPECT_EQ(Highlighted(), "Fajr");
}

TEST_F(PrayerDisplay, RefreshTakesTheStoredShift) {
  At({2024, 3, 15, 3, 0, 0});
  launch->prefs->SetInt("SalatAdjust", 7);
  shown().RefreshPrayerTimes();
  EXPECT_EQ(shown().SalatAdjuster().value(), 7);
  EXPECT_EQ(shown().sliderValueText.text(), "7");
  EXPECT_EQ(shown().fajrText.text(), "04:57");
}

TEST_F(PrayerDisplay, ABrokenTableIsLoggedAndAnswersNoRows) {
  {
    SqliteDb db(dir.File("data/salat.db"), SqliteDb::Mode::ReadWrite);
    SqliteStatement(db, "DROP TABLE PrayerTimes").Run();
  }
  EXPECT_TRUE(salat().LoadLastCallog(57, 74).empty());
  EXPECT_TRUE(launch->log.Contains("Prayer times cannot be read"));
  shown().GetPrayerTimes("Male");  // does not throw
  EXPECT_EQ(Highlighted(), "Fajr");
}

}  // namespace
}  // namespace kelvaro::test
