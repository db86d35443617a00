// SPDX-License-Identifier: GPL-3.0-or-later
// Fare arithmetic: the split of a trip's minutes into day and night minutes, its price at the
// per-minute rates with the one-hour minimum or as a special trip, and the texts that show the
// result. Pure functions: no I/O, no screen; texts go through the given culture.
//
// Precision follows the stored record: minute counts are doubles, money is single precision.
// Every product and sum of money is taken in float, exactly as the record keeps it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/text_catalog.h"

namespace kelvaro {

class Culture;

namespace fare {

// The day and night windows. The minutes 22:59-23:00 and 05:59-06:00 lie outside both; the
// split puts them back case by case.
inline constexpr TimeSpan kDayStart{6 * TimeSpan::kTicksPerHour};
inline constexpr TimeSpan kDayEnd{22 * TimeSpan::kTicksPerHour + 59 * TimeSpan::kTicksPerMinute};
inline constexpr TimeSpan kNightStart{23 * TimeSpan::kTicksPerHour};
inline constexpr TimeSpan kNightEnd{5 * TimeSpan::kTicksPerHour + 59 * TimeSpan::kTicksPerMinute};

// Per-minute rates in use.
struct Rates {
  float day = 6;
  float night = 8;
};

// The first values of the rate settings.
inline constexpr float kPickupDayRate = 6;
inline constexpr float kPickupNightRate = 8;
inline constexpr float kLorryDayRate = 7;
inline constexpr float kLorryNightRate = 10;
inline constexpr float kRarurUdidHourly = 500;

// Only these two spellings get the pickup rates; every other vehicle type (and none) is a lorry.
bool IsPickup(const std::string& vehicleType);

// The hourly RarurUdid charge as a per-minute rate, in single precision.
float RarurUdidPerMinute(float hourly);

// A trip entered on the form, or a timed trip ended by the clock. They differ in three ways:
// the form counts a trip shorter than a minute as one day minute, the hour-charge note has
// its own wording, and a timed trip's amount text leaves out the form's extra charge.
enum class Source { Form, Timer };

// A time-of-day text as the form and the timer write it ("H:mm", "HH:mm", with optional
// seconds). The span reader also accepts a day count and bare whole numbers; anything that is
// not a time of day, from 00:00 up to but not including a full day, is refused here.
std::optional<TimeSpan> ReadTimeOfDay(const std::string& text);

struct Fare {
  // The split as computed (the breakdown shows these).
  double day = 0;
  double night = 0;
  // The minutes to store; they differ from the split for the one-hour minimum and for
  // special trips (whose stored day minutes are the split's less the first hour, and may be
  // negative).
  double dayMinutes = 0;
  double nightMinutes = 0;
  float payment = 0;  // without the extra charge

  float minimumCharge = 0;  // one hour at the rate of the block that ran, or 0
  bool isNightCharged = false;
  bool isHourCharged = false;

  bool special = false;
  float specialAmount = 0;
  double extraDay = 0;  // special trips: minutes beyond the first hour, day ones first
  double extraNight = 0;

  // Information lines for the diagnostic log, in the order the split reached them.
  std::vector<std::string> notes;
};

// Prices a trip from its start and end (times of day; an end at or before the start is on the
// next day, so equal times make 24 hours). `specialAmount` set: a special trip charged that
// amount for its first hour.
Fare PriceTrip(TimeSpan start, TimeSpan end, Rates rates, std::optional<float> specialAmount,
               Source source);

// The texts a priced trip shows.
struct FareTexts {
  std::string breakdown;       // ChargeBreakdownText
  std::string totalMinutes;    // TotalMinutesText
  std::string amount;          // AmountText
  std::string hourCharged;     // HourChargedTripDetails: empty unless raised to the minimum
  std::string specialDetails;  // SpecialTripDetails: empty unless special
};

// `extraCharge` is the accepted extra charge; a timed trip's amount text leaves it out.
FareTexts DescribeFare(const Fare& fare, float extraCharge, Source source, const Culture& culture);

// The special amount a stored special-trip note names ("Special Trip Rate (for 1 hour): {0:N2}
// MVR", read in `culture`); nothing when the note is not one or its amount does not read.
std::optional<float> ReadSpecialTripNote(const std::string& note, const Culture& culture);

// The warning logged when a trip is raised to the one-hour minimum.
std::string MinimumChargeWarning(const Fare& fare, const Culture& culture);

// "Day: Rf 6.00/Min. Night: Rf 8.00/Min."
std::string RateLine(Rates rates, const Culture& culture);
// "RarurUdid - Charge: Rf 8.33"
std::string RarurUdidLine(float perMinute, const Culture& culture);
// "Day: Rf 6/Min. Night: Rf 8/Min." with the rates written plainly.
std::string SystemRatesLine(Rates rates, const Culture& culture);
// "{0:N2} MVR"
std::string MoneyText(float amount, const Culture& culture);

// The placeholders of the result texts before anything is priced.
inline constexpr const char* kBlankBreakdown =
    "Day Minutes: -\nNight Minutes: -\nTotal Cost: - MVR";
inline constexpr const char* kInvalidTime = KELVARO_TEXT("Trips", "Invalid Time");

// A span written as the diagnostic log shows it: "[-][d.]hh:mm:ss[.fffffff]".
std::string FormatSpan(TimeSpan span);

}  // namespace fare
}  // namespace kelvaro
