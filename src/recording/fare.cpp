// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/fare.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/culture.h"
#include "platform/text_catalog.h"

namespace kelvaro::fare {

namespace {

// Prices a trip from its start and end times and turns the result into text. PriceTrip splits the
// time into day and night minutes, applies the rates with a one-hour minimum or a special amount,
// and returns a Fare; DescribeFare only formats that Fare, and ReadSpecialTripNote gets the amount
// back from a special trip's note. Both times should lie within one day, as ReadTimeOfDay ensures,
// because PriceTrip adds a single day when the end is not after the start.
constexpr TimeSpan kOneDay{TimeSpan::kTicksPerDay};
constexpr TimeSpan kOneMinute{TimeSpan::kTicksPerMinute};
// Prefix and suffix are the text around %1 in kSpecialNote and must change together with it, or
// ReadSpecialTripNote no longer recognises the notes DescribeFare writes.
constexpr const char* kSpecialNotePrefix = "Special Trip Rate (for 1 hour): ";
constexpr const char* kSpecialNoteSuffix = " MVR";
// The stored notes and the breakdown are English, line by line from these texts; the form
// shows each line through the catalogue (texts::ShownLines).
//: The fare's note of a special trip (stored with the entry); %1 is the amount
constexpr const char* kSpecialNote = KELVARO_TEXT("Fare", "Special Trip Rate (for 1 hour): %1 MVR");

double MinutesBetween(TimeSpan from, TimeSpan to) {
  return (to - from).TotalMinutes();
}

// Minute counts are shown as whole numbers, halves to the even neighbour (the default
// rounding mode); adding 0.0 turns a rounded -0 into 0.
double Whole(double minutes) {
  return std::nearbyint(minutes) + 0.0;
}

}  // namespace

bool IsPickup(const std::string& vehicleType) {
  return vehicleType == "Pickup" || vehicleType == "pickup";
}

float RarurUdidPerMinute(float hourly) {
  return hourly / 60.0f;
}

std::optional<TimeSpan> ReadTimeOfDay(const std::string& text) {
  std::optional<TimeSpan> span = ParseTimeSpan(text);
  // Midnight as 00:00 is accepted, while a span of exactly one day is not.
  if (!span || *span < TimeSpan{} || *span >= kOneDay) return std::nullopt;
  return span;
}

Fare PriceTrip(TimeSpan start, TimeSpan end, Rates rates, std::optional<float> specialAmount,
               Source source) {
  Fare f;
  f.special = specialAmount.has_value();
  const TimeSpan s = start;
  TimeSpan e = end;
  // A trip from 22:50 to 00:10 ends at 24:10 from here on. Equal times make a trip of a full day.
  if (e <= s) e = e + kOneDay;

  double d = 0;
  double n = 0;

  // Day block.
  if (s < kNightStart && e > kDayStart) {
    const TimeSpan cs = s < kDayStart ? kDayStart : s;
    const TimeSpan ce = e > kDayEnd ? kDayEnd : e;
    f.notes.push_back("Daytime Calculation");
    // A start at or after kDayEnd leaves no day time to count, yet the note above and the day
    // minimum below still apply.
    if (cs < ce) {
      // An ordinary trip under a minute entered on the form counts as one day minute.
      if (!f.special && source == Source::Form && (e - s) < kOneMinute) {
        d = 1;
        n = 0;
      } else {
        d = MinutesBetween(cs, ce);
        f.notes.push_back(FormatSpan(ce - cs));
        // A trip that ends exactly at kNightStart has the time after kDayEnd counted as night
        // minutes.
        if (e == kNightStart) {
          f.notes.push_back("But its 2300 so adding 1 minutes");
          n = MinutesBetween(kDayEnd, e);
        } else {
          n = 0;
        }
      }
    }
    if (!f.special) {
      f.minimumCharge = rates.day * 60.0f;
      f.isNightCharged = false;
    }
  }

  // Night block. With these windows it never runs together with the day block.
  if (s >= kNightStart || e <= kNightEnd) {
    f.notes.push_back("Night time Calculation");
    f.notes.push_back("Night time Calculation - nightstart greater than night end");
    n = MinutesBetween(s, e);
    if (!f.special) {
      f.minimumCharge = rates.night * 60.0f;
      f.isNightCharged = true;
    }
  }

  // Transitions across 23:00 or 06:00: the first that applies.
  if (s < kNightStart && e > kNightStart) {
    f.notes.push_back("Transition 1 Calculation");
    // With kNightStart at 23:00, a trip from 22:50 to 23:10 gets 10 + 1 = 11 night minutes; its
    // day minutes stopped at kDayEnd.
    n = n + MinutesBetween(kNightStart, e) + 1;
  } else if (s < kDayStart && e == kDayStart) {
    f.notes.push_back("Fallin to Night to Day with 1 minute");
    f.notes.push_back(FormatSpan(e - kNightEnd));
    n = n + MinutesBetween(s, kNightEnd);
    d = d + MinutesBetween(kNightEnd, e);
  } else if (s < kDayStart && e > kDayStart) {
    f.notes.push_back("Fallin to Night to Day");
    f.notes.push_back(FormatSpan(e - kDayStart));
    // The day block has already counted d from kDayStart, so only the night part is set here.
    n = MinutesBetween(s, kNightEnd);
  }

  // day and night keep the split as computed, for DescribeFare; dayMinutes and nightMinutes may be
  // replaced below.
  f.day = d;
  f.night = n;

  if (!f.special) {
    f.dayMinutes = d;
    f.nightMinutes = n;
    float charge = rates.day * static_cast<float>(d) + rates.night * static_cast<float>(n);
    // At a day rate of 2, 30 day minutes come to 60, below the minimum of 120: the payment becomes
    // 120 and dayMinutes 60, while day stays 30.
    if (charge < f.minimumCharge) {
      charge = f.minimumCharge;
      f.isHourCharged = true;
      if (f.isNightCharged)
        f.nightMinutes = 60;
      else
        f.dayMinutes = 60;
    }
    f.payment = charge;
    return f;
  }

  const float a = *specialAmount;
  f.specialAmount = a;
  f.payment = a;
  const double length = d + n;
  // Within the first hour all minutes are stored as day minutes, even those driven at night.
  if (length <= 60) {
    f.dayMinutes = length;
    f.nightMinutes = 0;
  } else {
    // Stored as the split less the first hour, taken from the day minutes alone.
    f.dayMinutes = d - 60;
    f.nightMinutes = n;
    const double beyond = length - 60;
    // Time past the first hour is taken from the day minutes first: with d = 20 and n = 70, beyond
    // is 30, so 20 are charged at the day rate and 10 at the night rate.
    f.extraDay = std::min(d, beyond);
    f.extraNight = std::min(n, beyond - f.extraDay);
    f.payment = a + (rates.day * static_cast<float>(f.extraDay) +
                     rates.night * static_cast<float>(f.extraNight));
  }
  return f;
}

FareTexts DescribeFare(const Fare& fare, float extraCharge, Source source, const Culture& culture) {
  auto whole = [&](double minutes) { return culture.FormatShortest(Whole(minutes)); };
  auto money = [&](float amount) { return culture.FormatN2(static_cast<double>(amount)); };
  // The extra charge is added only for the form, and only to t.amount; the total cost line shows
  // the payment without it.
  const float shown = source == Source::Form ? fare.payment + extraCharge : fare.payment;

  FareTexts t;
  t.totalMinutes = culture.FormatF0(fare.day + fare.night);
  t.amount = money(shown);
  const std::string minuteLines =
      texts::Filled(KELVARO_TEXT("Fare", "Day Minutes: %1"), {whole(fare.day)}) + "\n" +
      texts::Filled(KELVARO_TEXT("Fare", "Night Minutes: %1"), {whole(fare.night)}) + "\n";
  const std::string totalCost =
      texts::Filled(KELVARO_TEXT("Fare", "Total Cost: %1 MVR"), {money(fare.payment)});

  if (!fare.special) {
    t.breakdown = minuteLines + totalCost;
    if (fare.isHourCharged) {
      t.breakdown += std::string("\n") + KELVARO_TEXT("Fare", "TRIP IS CHARGED FOR 1 HOUR");
      //: The fare's note of a trip charged the minimum (stored with the entry)
      t.hourCharged = texts::Filled(
          source == Source::Form ? KELVARO_TEXT("Fare", "Trip was charged: %1 MVR for 60 minuntes")
                                 : KELVARO_TEXT("Fare", "Trip was charged: %1 MVR for an hour"),
          {money(fare.minimumCharge)});
    }
    return t;
  }

  t.specialDetails = texts::Filled(kSpecialNote, {money(fare.specialAmount)});
  t.breakdown = minuteLines + t.specialDetails;
  if (fare.day + fare.night > 60) {
    t.breakdown +=
        "\n" +
        texts::Filled(KELVARO_TEXT("Fare", "Extra Day Minutes: %1"), {whole(fare.extraDay)}) +
        "\n" +
        texts::Filled(KELVARO_TEXT("Fare", "Extra Night Minutes: %1"), {whole(fare.extraNight)}) +
        "\n" + totalCost;
  }
  return t;
}

std::optional<float> ReadSpecialTripNote(const std::string& note, const Culture& culture) {
  const std::string_view text(note), prefix(kSpecialNotePrefix), suffix(kSpecialNoteSuffix);
  // The length check keeps prefix and suffix from overlapping, so the subtraction below cannot
  // wrap around. "Special Trip Rate (for 1 hour): 250.00 MVR" yields "250.00".
  if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) ||
      !text.ends_with(suffix))
    return std::nullopt;
  const std::string amount(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
  std::optional<float> value = culture.ParseFloat(amount);
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string MinimumChargeWarning(const Fare& fare, const Culture& culture) {
  return "TRIP WAS ENDED LESS THAN 60 MINUTES - MIN. CHARGE: " +
         culture.FormatShortest(fare.minimumCharge);
}

std::string RateLine(Rates rates, const Culture& culture) {
  //: The entry form and the trip setup: the per-minute rates in use (Rf is the rufiyaa)
  return texts::Filled(Tr("Trips", "Day: Rf %1/Min. Night: Rf %2/Min."),
                       {culture.FormatN2(rates.day), culture.FormatN2(rates.night)});
}

std::string RarurUdidLine(float perMinute, const Culture& culture) {
  return texts::Filled(Tr("Fare", "RarurUdid - Charge: Rf %1"), {culture.FormatN2(perMinute)});
}

// Same line as RateLine, but with the rates in their shortest form instead of FormatN2.
std::string SystemRatesLine(Rates rates, const Culture& culture) {
  return texts::Filled(Tr("Trips", "Day: Rf %1/Min. Night: Rf %2/Min."),
                       {culture.FormatShortest(rates.day), culture.FormatShortest(rates.night)});
}

std::string MoneyText(float amount, const Culture& culture) {
  return culture.FormatN2(amount) + " MVR";
}

// Days appear only when there are some: 90 minutes gives 01:30:00, and a day and 90 minutes gives
// 1.01:30:00.
std::string FormatSpan(TimeSpan span) {
  int64_t ticks = span.ticks;
  std::string out(ticks < 0 ? 1 : 0, '-');
  if (ticks < 0) ticks = -ticks;
  const int64_t days = ticks / TimeSpan::kTicksPerDay;
  const int64_t hours = ticks / TimeSpan::kTicksPerHour % 24;
  const int64_t minutes = ticks / TimeSpan::kTicksPerMinute % 60;
  const int64_t seconds = ticks / TimeSpan::kTicksPerSecond % 60;
  const int64_t fraction = ticks % TimeSpan::kTicksPerSecond;
  char buf[64];
  if (days) {
    std::snprintf(buf, sizeof buf, "%" PRId64 ".", days);
    out += buf;
  }
  std::snprintf(buf, sizeof buf, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes, seconds);
  out += buf;
  if (fraction) {
    // The zero padding keeps the place value: a remainder of 500 ticks is written .0000500.
    std::snprintf(buf, sizeof buf, ".%07" PRId64, fraction);
    out += buf;
  }
  return out;
}

}  // namespace kelvaro::fare
