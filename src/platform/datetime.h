// SPDX-License-Identifier: GPL-3.0-or-later
// Civil dates, times of day and time spans: plain values with no time zone attached.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

// A span of time in 100-nanosecond ticks, so minute and second arithmetic stays exact.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
  static TimeSpan FromMinutes(double m) { return {static_cast<int64_t>(m * kTicksPerMinute)}; }
  static TimeSpan FromHours(double h) { return {static_cast<int64_t>(h * kTicksPerHour)}; }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  // Whole components, as a clock face shows them (negative spans give negative parts).
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }

  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
  friend TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
  friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

// A calendar date with a time of day, proleptic Gregorian, years 1 to 9999.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Days since 0001-01-01, and back.
  int64_t DayNumber() const;
  static DateTime FromDayNumber(int64_t days);
  int64_t Ticks() const;
  static DateTime FromTicks(int64_t ticks);

  DateTime Date() const { return {year, month, day}; }
  TimeSpan TimeOfDay() const { return {Ticks() - Date().Ticks()}; }
  int DayOfYear() const;  // 1 for 1 January
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday

  DateTime AddTicks(int64_t ticks) const { return FromTicks(Ticks() + ticks); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
  DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
  DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
  DateTime AddDays(int days) const { return AddTicks(int64_t{days} * TimeSpan::kTicksPerDay); }
  DateTime AddMonths(int months) const;

  friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return {a.Ticks() - b.Ticks()};
  }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.Ticks() == b.Ticks(); }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.Ticks() <=> b.Ticks(); }

  // "2024-03-15T08:30:00", for logs and the driver's protocol.
  std::string ToIso() const;
  static bool FromIso(const std::string& text, DateTime& out);
};

}  // namespace kelvaro
