// SPDX-License-Identifier: GPL-3.0-or-later
// The generated salat.db asset: the table as the app reads it, times published in Malé, and
// the generator's sun against an independent solar model.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sqlite.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

// Checks the prayer table in three ways: its shape, a few published times, and a fresh calculation
// of the sun. The tests read table rows in minutes through ReadDay. The last one also loads the
// generator's unrounded seconds, holds them against NoaaDay, and then checks that each table
// minute follows from those seconds. A day number from 0 to 365 ties the sources together: it is
// the table's Date, the position in the seconds file and the argument of NoaaDay.
constexpr int kCategory = 57;
constexpr int kDays = 366;
constexpr double kLatitude = 4.1755;
constexpr double kLongitude = 73.5093;
// Local time is five hours ahead of UTC, 5 * 60 = 300.
constexpr double kUtcOffsetMinutes = 300;
// A leap year, so its days fill all 366 rows; row 59 is modelled as 29 February.
constexpr std::chrono::year kBaseYear{2024};

// Columns in the order the app reads them.
enum Prayer { kFajr, kSunrise, kDhuhr, kAsr, kMaghrib, kIsha, kPrayers };
using DayTimes = std::array<int, kPrayers>;

std::string SalatDb() {
  return test::AssetsDir() + "/salat.db";
}

// The app's query: every row that matches, in order.
std::vector<DayTimes> ReadDay(SqliteDb& db, int day) {
  SqliteStatement st(db,
                     "SELECT Fajuru, Sunrise, Dhuhr, Asr, Maghrib, Isha FROM PrayerTimes "
                     "WHERE CategoryId = ? AND Date = ?");
  st.Bind(1, kCategory).Bind(2, day);
  std::vector<DayTimes> rows;
  while (st.Step()) {
    DayTimes t{};
    // The column index doubles as the Prayer value, so the SELECT list and the enum must keep the
    // same order.
    for (int c = 0; c < kPrayers; ++c) t[c] = static_cast<int>(st.Int(c));
    rows.push_back(t);
  }
  return rows;
}

// Day number as the app takes it: whole days since 1 January of the date's own year.
int DayNumber(std::chrono::year_month_day date) {
  using namespace std::chrono;
  // 10 March 2024 gives 69. After February the same date is one lower in a common year: 28
  // September 2015 gives 270, the row modelled on 27 September 2024.
  return (sys_days{date} - sys_days{date.year() / January / 1}).count();
}

TEST(PrayerTable, HoldsOneOrderedRowPerDayAndNothingElse) {
  SqliteDb db(SalatDb(), SqliteDb::Mode::ReadOnly);

  SqliteStatement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::vector<std::string> names;
  while (tables.Step()) names.push_back(tables.Text(0));
  EXPECT_EQ(names, std::vector<std::string>{"PrayerTimes"});

  SqliteStatement columns(db, "SELECT name, type FROM pragma_table_info('PrayerTimes')");
  std::vector<std::string> found;
  while (columns.Step()) found.push_back(columns.Text(0) + " " + columns.Text(1));
  EXPECT_EQ(found, (std::vector<std::string>{"CategoryId INTEGER", "Date INTEGER", "Fajuru INTEGER",
                                             "Sunrise INTEGER", "Dhuhr INTEGER", "Asr INTEGER",
                                             "Maghrib INTEGER", "Isha INTEGER"}));

  SqliteStatement count(db, "SELECT COUNT(*), MIN(Date), MAX(Date) FROM PrayerTimes");
  ASSERT_TRUE(count.Step());
  // This count covers every category. Together with the one row per day found below for kCategory,
  // it proves that no other category has rows.
  EXPECT_EQ(count.Int(0), kDays);
  EXPECT_EQ(count.Int(1), 0);
  EXPECT_EQ(count.Int(2), kDays - 1);

  for (int day = 0; day < kDays; ++day) {
    auto rows = ReadDay(db, day);
    // Stops the test before rows[0] is read from an empty result.
    ASSERT_EQ(rows.size(), 1u) << "day " << day;
    const DayTimes& t = rows[0];
    EXPECT_GE(t[kFajr], 0) << "day " << day;
    EXPECT_LE(t[kIsha], 1439) << "day " << day;
    // Strictly rising times, with the first at least 0 and the last at most 1439 (23:59), keep all
    // six within one day.
    for (int c = 1; c < kPrayers; ++c) EXPECT_LT(t[c - 1], t[c]) << "day " << day << " col " << c;
  }
}

TEST(PrayerTable, MatchesTimesPublishedInMale) {
  using namespace std::chrono;
  struct Case {
    year_month_day date;
    Prayer prayer;
    int published;  // minutes after midnight
  };
  const Case cases[] = {
      {2024y / March / 10, kMaghrib, 18 * 60 + 20},
      {2015y / September / 28, kFajr, 4 * 60 + 41},
      {2015y / September / 28, kSunrise, 5 * 60 + 53},
  };
  SqliteDb db(SalatDb(), SqliteDb::Mode::ReadOnly);
  for (const Case& c : cases) {
    auto rows = ReadDay(db, DayNumber(c.date));
    ASSERT_EQ(rows.size(), 1u);
    // One minute either way is accepted: 18:20 is 1100, so 1099 to 1101 pass.
    EXPECT_LE(std::abs(rows[0][c.prayer] - c.published), 1)
        << static_cast<int>(c.date.year()) << "-" << static_cast<unsigned>(c.date.month()) << "-"
        << static_cast<unsigned>(c.date.day()) << " prayer " << c.prayer << ": table "
        << rows[0][c.prayer];
  }
}

// NOAA's solar position (Meeus' low-precision theory): declination and equation of time.
struct SunAt {
  double declination;       // radians
  double equation_of_time;  // minutes
};

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) {
  return deg * kPi / 180.0;
}
double Deg(double rad) {
  return rad * 180.0 / kPi;
}

SunAt NoaaSun(double julian_day) {
  // Julian centuries since the J2000 epoch; the polynomials below take t in this unit and give
  // angles in degrees.
  const double t = (julian_day - 2451545.0) / 36525.0;
  const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double c = std::sin(Rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                   std::sin(Rad(2 * m)) * (0.019993 - 0.000101 * t) +
                   std::sin(Rad(3 * m)) * 0.000289;
  const double omega = 125.04 - 1934.136 * t;
  const double apparent_longitude = l0 + c - 0.00569 - 0.00478 * std::sin(Rad(omega));
  const double mean_obliquity =
      23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
  const double obliquity = mean_obliquity + 0.00256 * std::cos(Rad(omega));
  const double y = std::pow(std::tan(Rad(obliquity) / 2), 2);
  const double eot = y * std::sin(2 * Rad(l0)) - 2 * e * std::sin(Rad(m)) +
                     4 * e * y * std::sin(Rad(m)) * std::cos(2 * Rad(l0)) -
                     0.5 * y * y * std::sin(4 * Rad(l0)) - 1.25 * e * e * std::sin(2 * Rad(m));
  // The equation of time comes out in radians. The sun turns one degree in four minutes (1440 /
  // 360), hence 4 * Deg.
  return {std::asin(std::sin(Rad(obliquity)) * std::sin(Rad(apparent_longitude))), 4 * Deg(eot)};
}

// Event times of one local day, in seconds after local midnight, solved by iterating on the
// sun's position at the event itself.
class NoaaDay {
 public:
  explicit NoaaDay(int day_number) {
    using namespace std::chrono;
    const auto date = sys_days{kBaseYear / January / 1} + days{day_number};
    // 2440587.5 is the Julian date of the Unix epoch. Local midnight comes 300 minutes before UTC
    // midnight, so that part of a day is taken off: day 0 is 19723 + 2440587.5 - 0.2083 =
    // 2460310.2917.
    midnight_jd_ = date.time_since_epoch().count() + 2440587.5 - kUtcOffsetMinutes / 1440.0;
  }

  double Transit() const {
    double t = 720;
    // Noon depends on the equation of time, which itself drifts through the day, so each round
    // takes the sun at the previous estimate. The number of rounds is fixed; nothing tests for
    // convergence.
    for (int i = 0; i < 6; ++i) t = Noon(At(t));
    return t * 60;
  }

  // The sun's centre at altitude_deg, rising in the morning or setting in the afternoon.
  double Crossing(double altitude_deg, bool rising) const {
    double t = 720;
    for (int i = 0; i < 8; ++i) {
      const SunAt sun = At(t);
      // Cosine of the hour angle at which the sun stands at this altitude. It must lie within -1
      // to 1, since acos gives NaN for a height the sun does not reach that day.
      const double cos_h =
          (std::sin(Rad(altitude_deg)) - std::sin(Rad(kLatitude)) * std::sin(sun.declination)) /
          (std::cos(Rad(kLatitude)) * std::cos(sun.declination));
      const double hour_angle = Deg(std::acos(cos_h));
      // Four minutes per degree on either side of noon: an hour angle of 90 puts the event six
      // hours away. Both directions start from 12:00, and the sign alone picks morning or
      // afternoon.
      t = Noon(sun) + (rising ? -4 : 4) * hour_angle;
    }
    return t * 60;
  }

  // Shadow = object + noon shadow, with the noon shadow of this day's transit.
  double Asr() const {
    const SunAt noon = At(Transit() / 60);
    // The absolute value is needed because the noon sun passes north of this latitude for part of
    // the year and south of it for the rest.
    const double noon_zenith = std::abs(Rad(kLatitude) - noon.declination);
    // The altitude whose shadow is one object length plus the noon shadow. With the sun overhead
    // at noon, tan is 0 and the altitude is 45 degrees.
    return Crossing(Deg(std::atan(1.0 / (1.0 + std::tan(noon_zenith)))), false);
  }

 private:
  SunAt At(double local_minutes) const { return NoaaSun(midnight_jd_ + local_minutes / 1440.0); }
  static double Noon(const SunAt& sun) {
    // With an equation of time of 0 this is 720 - 294.04 + 300 = 725.96, about 12:06 local time.
    return 720 - 4 * kLongitude - sun.equation_of_time + kUtcOffsetMinutes;
  }
  double midnight_jd_;
};

// The generator's unrounded times: day, then fajr, sunrise, transit, asr, sunset, isha.
std::vector<std::array<double, kPrayers>> ReadEventSeconds() {
  std::ifstream in(std::string(KELVARO_BINARY_DIR) +
                   "/tools/prayer_table/prayer_event_seconds.csv");
  std::vector<std::array<double, kPrayers>> days;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string field;
    // The day field is read and dropped; a row's position becomes its day, so the file must list
    // days in order from 0.
    std::getline(fields, field, ',');
    std::array<double, kPrayers> seconds{};
    for (double& s : seconds) {
      std::getline(fields, field, ',');
      s = std::stod(field);
    }
    days.push_back(seconds);
  }
  return days;
}

int NearestMinute(double seconds) {
  // Halves round up: 89 s gives 1 and 90 s gives 2.
  return static_cast<int>(std::floor(seconds / 60 + 0.5));
}

// Independent models of the same sun differ by seconds; 30 s is the bound the times must keep.
TEST(PrayerTable, SunAgreesWithNoaaModelAndTableRoundsIt) {
  const auto events = ReadEventSeconds();
  // A file that could not be opened yields no rows and stops here, before events is indexed.
  ASSERT_EQ(events.size(), static_cast<size_t>(kDays));
  SqliteDb db(SalatDb(), SqliteDb::Mode::ReadOnly);
  const char* names[kPrayers] = {"fajr", "sunrise", "transit", "asr", "sunset", "isha"};
  // A sunrise at 21210 s is minute 353.5, which rounds to 354 and is stored as 353; sunset moves
  // two minutes the other way.
  const int offsets[kPrayers] = {0, -1, 0, 0, 2, 0};  // minutes added to the event in the table
  std::array<double, kPrayers> worst{};
  std::array<int, kPrayers> worst_day{};

  for (int day = 0; day < kDays; ++day) {
    const NoaaDay noaa(day);
    // Same order as Prayer and the file's columns, since one index e reads all three. Negative
    // altitudes are degrees below the horizon.
    const std::array<double, kPrayers> model = {
        noaa.Crossing(-19, true),      noaa.Crossing(-0.8333, true), noaa.Transit(), noaa.Asr(),
        noaa.Crossing(-0.8333, false), noaa.Crossing(-18, false)};
    auto rows = ReadDay(db, day);
    ASSERT_EQ(rows.size(), 1u);
    for (int e = 0; e < kPrayers; ++e) {
      const double diff = std::abs(events[day][e] - model[e]);
      EXPECT_LE(diff, 30.0) << names[e] << " day " << day;
      // A strict comparison keeps the first day that reached the largest difference; the figures
      // are only printed, not tested.
      if (diff > worst[e]) {
        worst[e] = diff;
        worst_day[e] = day;
      }
      // The table is held to the generator's seconds, not the model's, so a permitted difference
      // of some seconds cannot shift the expected minute.
      EXPECT_EQ(rows[0][e], NearestMinute(events[day][e]) + offsets[e])
          << names[e] << " day " << day;
    }
  }
  for (int e = 0; e < kPrayers; ++e) {
    std::printf("largest difference from the NOAA model, %s: %.1f s (day %d)\n", names[e], worst[e],
                worst_day[e]);
  }
}

}  // namespace
}  // namespace kelvaro
