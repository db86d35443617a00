// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/fare.h"

#include <gtest/gtest.h>

#include "platform/culture.h"
#include "support/test_support.h"

namespace kelvaro::fare {
namespace {

// Checks how a trip's two times become a price and how the price becomes text. At turns clock text
// into a time of day, reporting unreadable text and going on with zero; PriceTrip splits the trip
// into day and night minutes and prices them, and DescribeFare writes the resulting Fare as
// labels. Passing no special amount picks the regular fare. The tables run one trip per row, and
// the single tests cover texts, rounding, the timer's own rules, the notes and the time reader.
TimeSpan At(const std::string& text) {
  auto t = ReadTimeOfDay(text);
  EXPECT_TRUE(t) << text;
  return t.value_or(TimeSpan{});
}

// Day rate 6 and night rate 8 per minute, so the minimum for an hour is 360 by day and 480 by
// night in the tables below.
const Rates kPickup{6, 8};

// d and n are the measured minutes, dayMinutes and nightMinutes the charged ones after a short
// trip is raised to an hour: 10:00 to 10:30 measures 30, is charged as 60 and costs 360.
// totalMinutes is the text shown, still the measured 30.
struct RegularCase {
  const char* name;
  const char* start;
  const char* end;
  double d, n, dayMinutes, nightMinutes;
  float payment;
  bool hourCharged;
  bool nightCharged;
  const char* totalMinutes;
};
// Rows show as their names in the test list.
void PrintTo(const RegularCase& c, std::ostream* os) {
  *os << c.name;
}

class RegularFare : public testing::TestWithParam<RegularCase> {};

// Trace of a mixed row: 22:30 to 23:30 has 29 minutes up to 22:59 and 31 after it, so 29 x 6 + 31
// x 8 = 174 + 248 = 422, with no raise to a minimum.
TEST_P(RegularFare, SplitsPricesAndShowsTheMinutes) {
  const RegularCase& c = GetParam();
  auto culture = MakeInvariantCulture();
  Fare f = PriceTrip(At(c.start), At(c.end), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(f.day, c.d);
  EXPECT_EQ(f.night, c.n);
  EXPECT_EQ(f.dayMinutes, c.dayMinutes);
  EXPECT_EQ(f.nightMinutes, c.nightMinutes);
  EXPECT_EQ(f.payment, c.payment);
  EXPECT_EQ(f.isHourCharged, c.hourCharged);
  // isNightCharged tells which minimum was used, so it is compared only when one was.
  if (c.hourCharged) {
    EXPECT_EQ(f.isNightCharged, c.nightCharged);
  }
  FareTexts t = DescribeFare(f, 0, Source::Form, *culture);
  EXPECT_EQ(t.totalMinutes, c.totalMinutes);
  EXPECT_EQ(t.amount, culture->FormatN2(c.payment));
  EXPECT_EQ(t.hourCharged.empty(), !c.hourCharged);
  EXPECT_EQ(t.specialDetails, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PickupRates, RegularFare, testing::Values(
    RegularCase{"DayOnly",               "10:00",    "11:30", 90,  0,   90,  0,   540,  false, false, "90"},
    RegularCase{"ShortDayHourCharged",   "10:00",    "10:30", 30,  0,   60,  0,   360,  true,  false, "30"},
    RegularCase{"DayIntoNight",          "22:00",    "23:00", 59,  1,   59,  1,   362,  false, false, "60"},
    RegularCase{"HalfDayHalfNight",      "22:30",    "23:30", 29,  31,  29,  31,  422,  false, false, "60"},
    RegularCase{"OneMinuteBeforeNight",  "22:59",    "23:00", 0,   0,   60,  0,   360,  true,  false, "0"},
    RegularCase{"ShortNightHourCharged", "23:00",    "23:30", 0,   30,  0,   60,  480,  true,  true,  "30"},
    RegularCase{"NightPastMidnight",     "23:30",    "01:00", 0,   90,  0,   90,  720,  false, false, "90"},
    // 480 is not below the 480 minimum.
    RegularCase{"NightAtTheMinimum",     "02:00",    "03:00", 0,   60,  0,   60,  480,  false, false, "60"},
    // Neither block runs, so no minimum applies.
    RegularCase{"NightIntoDay",          "05:00",    "06:00", 1,   59,  1,   59,  478,  false, false, "60"},
    RegularCase{"NightIntoLongerDay",    "05:00",    "07:00", 60,  59,  60,  59,  832,  false, false, "119"},
    RegularCase{"EveningToNight",        "21:00",    "02:00", 119, 181, 119, 181, 2162, false, false, "300"},
    RegularCase{"WholeNight",            "23:30",    "07:00", 0,   450, 0,   450, 3600, false, false, "450"},
    // Equal times are a whole day.
    RegularCase{"EqualTimesAreADay",     "10:00",    "10:00", 779, 661, 779, 661, 9962, false, false, "1440"},
    // Under a minute on the form counts as one day minute, then the minimum.
    RegularCase{"UnderAMinute",          "10:00:30", "10:01", 1,   0,   60,  0,   360,  true,  false, "1"}),
    test::RowName());
// clang-format on

TEST(RegularFareTexts, HourChargedTripShowsFourLinesAndTheNote) {
  auto culture = MakeInvariantCulture();
  Fare f = PriceTrip(At("10:00"), At("10:30"), kPickup, std::nullopt, Source::Form);
  FareTexts t = DescribeFare(f, 0, Source::Form, *culture);
  EXPECT_EQ(
      t.breakdown,
      "Day Minutes: 30\nNight Minutes: 0\nTotal Cost: 360.00 MVR\nTRIP IS CHARGED FOR 1 HOUR");
  EXPECT_EQ(t.hourCharged, "Trip was charged: 360.00 MVR for 60 minuntes");
  EXPECT_EQ(t.amount, "360.00");
  EXPECT_EQ(MinimumChargeWarning(f, *culture),
            "TRIP WAS ENDED LESS THAN 60 MINUTES - MIN. CHARGE: 360");

  Fare plain = PriceTrip(At("21:00"), At("02:00"), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(DescribeFare(plain, 0, Source::Form, *culture).breakdown,
            "Day Minutes: 119\nNight Minutes: 181\nTotal Cost: 2,162.00 MVR");
}

// The extra charge reaches the shown amount, 540 + 50 = 590, but neither the Fare nor the
// breakdown's total, which stay at the bare fare.
TEST(RegularFareTexts, ExtraChargeIsAddedToTheAmountTextOnly) {
  auto culture = MakeInvariantCulture();
  Fare f = PriceTrip(At("10:00"), At("11:30"), kPickup, std::nullopt, Source::Form);
  FareTexts t = DescribeFare(f, 50, Source::Form, *culture);
  EXPECT_EQ(t.amount, "590.00");
  EXPECT_EQ(f.payment, 540);
  EXPECT_EQ(t.breakdown, "Day Minutes: 90\nNight Minutes: 0\nTotal Cost: 540.00 MVR");
  EXPECT_EQ(MoneyText(50, *culture), "50.00 MVR");
}

TEST(RegularFareTexts, ShownMinutesRoundHalvesToEven) {
  auto culture = MakeInvariantCulture();
  // 30.5 day minutes shows 30; 31.5 shows 32; the total 62.0 either way.
  Fare a = PriceTrip(At("10:00"), At("10:30:30"), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(a.day, 30.5);
  EXPECT_EQ(DescribeFare(a, 0, Source::Form, *culture).totalMinutes, "30");
  EXPECT_NE(DescribeFare(a, 0, Source::Form, *culture).breakdown.find("Day Minutes: 30\n"),
            std::string::npos);
  // 91.5 goes up to the even 92, while 30.5 above went down to 30; one case alone would not tell
  // this from rounding halves in one fixed direction.
  Fare b = PriceTrip(At("10:00"), At("11:31:30"), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(DescribeFare(b, 0, Source::Form, *culture).totalMinutes, "92");
  EXPECT_NE(DescribeFare(b, 0, Source::Form, *culture).breakdown.find("Day Minutes: 92\n"),
            std::string::npos);
}

TEST(RegularFare, MoneyIsSinglePrecision) {
  // 0.1 per minute over 3 minutes: float gives 0.3 as 0.300000012, and the shown amount rounds
  // that float's exact value.
  Rates odd{0.1f, 0.1f};
  Fare f = PriceTrip(At("10:00"), At("10:03"), odd, std::nullopt, Source::Timer);
  EXPECT_EQ(f.minimumCharge, 0.1f * 60.0f);
  EXPECT_EQ(f.payment, 0.1f * 60.0f);  // raised to the minimum
  // At 123 minutes the price is above the minimum of about 6, so this case checks the per-minute
  // product itself; the first trip's 0.3 was replaced by the minimum.
  Fare g = PriceTrip(At("10:00"), At("12:03"), odd, std::nullopt, Source::Timer);
  EXPECT_EQ(g.payment, 0.1f * 123.0f);
}

// 500 an hour becomes about 8.33 a minute for day and night alike. A half-hour trip is raised to
// 60 minutes, and 60 times that rate brings back the full 500.00.
TEST(RarurUdid, HourlyChargeBecomesOnePerMinuteRateForBoth) {
  auto culture = MakeInvariantCulture();
  const float x = RarurUdidPerMinute(500);
  EXPECT_EQ(x, 500.0f / 60.0f);
  EXPECT_EQ(RarurUdidLine(x, *culture), "RarurUdid - Charge: Rf 8.33");
  Fare f = PriceTrip(At("10:00"), At("10:30"), Rates{x, x}, std::nullopt, Source::Form);
  EXPECT_TRUE(f.isHourCharged);
  EXPECT_EQ(DescribeFare(f, 0, Source::Form, *culture).amount, "500.00");
}

// Both Pickup and pickup are accepted but all capitals are refused, so this is not a
// case-insensitive compare. RateLine writes two decimals; SystemRatesLine drops trailing zeros,
// giving 6 and 8.5.
TEST(Rates, VehicleTypeAndRateLines) {
  EXPECT_TRUE(IsPickup("Pickup"));
  EXPECT_TRUE(IsPickup("pickup"));
  EXPECT_FALSE(IsPickup("PICKUP"));
  EXPECT_FALSE(IsPickup(""));
  EXPECT_FALSE(IsPickup("Lorry"));
  auto culture = MakeInvariantCulture();
  EXPECT_EQ(RateLine({6, 8}, *culture), "Day: Rf 6.00/Min. Night: Rf 8.00/Min.");
  EXPECT_EQ(SystemRatesLine({6, 8.5f}, *culture), "Day: Rf 6/Min. Night: Rf 8.5/Min.");
}

// Past the first hour, dayMinutes is the day part less 60 and may be negative: 29 day and 46 night
// minutes give 29 - 60 = -31, then 46 - 31 = 15 extra minutes at the day rate, so 300 + 90 = 390.
// A trip within the hour keeps its minutes and costs 300.
struct SpecialCase {
  const char* name;
  const char* start;
  const char* end;
  double d, n, dayMinutes, nightMinutes, extraDay, extraNight;
  float payment;
};
void PrintTo(const SpecialCase& c, std::ostream* os) {
  *os << c.name;
}

class SpecialFare : public testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialFare, FirstHourAtTheSpecialAmountThenPerMinute) {
  const SpecialCase& c = GetParam();
  // Form and timer must give the same special fare, so each row runs through both.
  for (Source source : {Source::Form, Source::Timer}) {
    Fare f = PriceTrip(At(c.start), At(c.end), kPickup, 300.0f, source);
    EXPECT_EQ(f.day, c.d);
    EXPECT_EQ(f.night, c.n);
    EXPECT_EQ(f.dayMinutes, c.dayMinutes);
    EXPECT_EQ(f.nightMinutes, c.nightMinutes);
    EXPECT_EQ(f.extraDay, c.extraDay);
    EXPECT_EQ(f.extraNight, c.extraNight);
    EXPECT_EQ(f.payment, c.payment);
    EXPECT_FALSE(f.isHourCharged);
    EXPECT_EQ(f.minimumCharge, 0);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Amount300, SpecialFare, testing::Values(
    SpecialCase{"InsideTheFirstHour",  "10:00", "10:45", 45, 0,   45,  0,   0,  0,  300},
    SpecialCase{"DayPastTheFirstHour", "10:00", "11:30", 90, 0,   30,  0,   30, 0,  480},
    SpecialCase{"DayIntoNight",        "22:30", "23:45", 29, 46,  -31, 46,  15, 0,  390},
    SpecialCase{"NightPastMidnight",   "23:30", "01:30", 0,  120, -60, 120, 0,  60, 780}),
    test::RowName());
// clang-format on

TEST(SpecialFareTexts, ShortAndLongBreakdowns) {
  auto culture = MakeInvariantCulture();
  Fare shortTrip = PriceTrip(At("10:00"), At("10:30"), kPickup, 300.0f, Source::Form);
  FareTexts s = DescribeFare(shortTrip, 0, Source::Form, *culture);
  EXPECT_EQ(s.breakdown,
            "Day Minutes: 30\nNight Minutes: 0\nSpecial Trip Rate (for 1 hour): 300.00 MVR");
  EXPECT_EQ(s.specialDetails, "Special Trip Rate (for 1 hour): 300.00 MVR");
  EXPECT_EQ(s.hourCharged, "");  // never raised to a minimum
  EXPECT_EQ(s.totalMinutes, "30");

  // 75 minutes run past the hour, which adds the extra lines and a total. The extra charge of 25
  // shows in the form's amount, 390 + 25 = 415, and is left out for the timer.
  Fare longTrip = PriceTrip(At("22:30"), At("23:45"), kPickup, 300.0f, Source::Form);
  FareTexts l = DescribeFare(longTrip, 25, Source::Form, *culture);
  EXPECT_EQ(l.breakdown,
            "Day Minutes: 29\nNight Minutes: 46\nSpecial Trip Rate (for 1 hour): 300.00 MVR\n"
            "Extra Day Minutes: 15\nExtra Night Minutes: 0\nTotal Cost: 390.00 MVR");
  EXPECT_EQ(l.totalMinutes, "75");
  EXPECT_EQ(l.amount, "415.00");
  EXPECT_EQ(DescribeFare(longTrip, 25, Source::Timer, *culture).amount, "390.00");

  // An amount of 0 is still a special trip and costs nothing; no amount at all would price the
  // same half hour at 360.
  Fare free = PriceTrip(At("10:00"), At("10:30"), kPickup, 0.0f, Source::Form);
  EXPECT_EQ(free.payment, 0);
}

TEST(TimerFare, DiffersFromTheFormInThreeWays) {
  auto culture = MakeInvariantCulture();
  // The split and price match the form's for the same times; the differences are the charged-hour
  // wording, the ignored extra charge and the absent one-minute rule further down.
  Fare cross = PriceTrip(At("22:30"), At("23:30"), kPickup, std::nullopt, Source::Timer);
  EXPECT_EQ(cross.day, 29);
  EXPECT_EQ(cross.night, 31);
  EXPECT_EQ(cross.payment, 422);

  Fare hour = PriceTrip(At("10:00"), At("10:30"), kPickup, std::nullopt, Source::Timer);
  EXPECT_EQ(hour.payment, 360);
  FareTexts t = DescribeFare(hour, 50, Source::Timer, *culture);
  EXPECT_EQ(t.hourCharged, "Trip was charged: 360.00 MVR for an hour");
  EXPECT_EQ(t.amount, "360.00");  // the form's extra charge plays no part

  Fare midnight = PriceTrip(At("23:50"), At("00:10"), kPickup, std::nullopt, Source::Timer);
  EXPECT_EQ(midnight.night, 20);
  EXPECT_EQ(midnight.nightMinutes, 60);
  EXPECT_EQ(midnight.payment, 480);

  // No one-minute rule: 30 seconds are half a day minute, then the minimum.
  Fare brief = PriceTrip(At("10:00:30"), At("10:01"), kPickup, std::nullopt, Source::Timer);
  // The form counts these same 30 seconds as a whole minute; both end at 360, so only day shows
  // the difference.
  EXPECT_EQ(brief.day, 0.5);
  EXPECT_EQ(brief.payment, 360);
}

// Compares the full lists, so text and order both count. From 22:00 the day block logs 59 minutes
// and then the one added for an end at 23:00, the minute that the fare table shows as night.
TEST(FareNotes, TheSplitLogsTheBlocksItRan) {
  Fare day = PriceTrip(At("22:00"), At("23:00"), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(day.notes, (std::vector<std::string>{"Daytime Calculation", "00:59:00",
                                                 "But its 2300 so adding 1 minutes"}));
  Fare dawn = PriceTrip(At("05:00"), At("06:00"), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(dawn.notes,
            (std::vector<std::string>{"Fallin to Night to Day with 1 minute", "00:01:00"}));
  Fare night = PriceTrip(At("23:30"), At("01:00"), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(night.notes, (std::vector<std::string>{
                             "Night time Calculation",
                             "Night time Calculation - nightstart greater than night end"}));
  Fare across = PriceTrip(At("05:00"), At("07:00"), kPickup, std::nullopt, Source::Form);
  EXPECT_EQ(across.notes, (std::vector<std::string>{"Daytime Calculation", "01:00:00",
                                                    "Fallin to Night to Day", "01:00:00"}));
}

TEST(TimeOfDay, OnlyTimesWithinOneDayRead) {
  EXPECT_EQ(ReadTimeOfDay("9:05"), TimeSpan::FromMinutes(9 * 60 + 5));
  EXPECT_EQ(ReadTimeOfDay(" 23:59:59.5 "), TimeSpan::FromSeconds(86399.5));
  EXPECT_EQ(ReadTimeOfDay("00:00"), TimeSpan{});
  // The refused texts cover times past the day, empty and non-numeric text, 60 minutes, a day
  // part, a lone number and a negative time.
  for (const char* bad : {"25:00", "", "abc", "10:60", "1.10:00", "3", "24:00", "-01:00"})
    EXPECT_FALSE(ReadTimeOfDay(bad)) << bad;
}

// The sign goes in front, whole seconds get no fraction while half a second is written with seven
// digits, and a span longer than a day starts with a day count and a dot, so 25 hours is
// 1.01:00:00.
TEST(FormatSpan, WritesTheLogForm) {
  EXPECT_EQ(FormatSpan(TimeSpan::FromMinutes(90)), "01:30:00");
  EXPECT_EQ(FormatSpan(TimeSpan::FromSeconds(-30.5)), "-00:00:30.5000000");
  EXPECT_EQ(FormatSpan(TimeSpan::FromHours(25)), "1.01:00:00");
}

}  // namespace
}  // namespace kelvaro::fare
