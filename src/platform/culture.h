// SPDX-License-Identifier: GPL-3.0-or-later
// Culture-aware formatting and reading of numbers and dates. Pattern letters: d dd M MM MMM
// MMMM yyyy H HH h hh mm ss tt, and also ddd dddd (day names), y yy (two-digit year), m s,
// t (first letter of the designator) and f..fffffff (fractions of a second); other characters,
// text in '...' or "..." and a character after a backslash are literal. In reading, d M H h m s
// take one or two digits, dd MM HH hh mm ss exactly two, yyyy exactly four; names and
// designators match without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/datetime.h"
#include "platform/language.h"

namespace kelvaro {

class Log;

class Culture {
 public:
  virtual ~Culture() = default;

  // The culture's name as it is used ("en-US", "en-MV").
  virtual std::string Name() const = 0;

  // Two decimals with group separators ("1,234.50"). The exact binary value is rounded, an
  // exact half to the even digit (0.125 -> "0.12", 0.005 -> "0.01").
  virtual std::string FormatN2(double value) const = 0;
  // No decimals and no group separators ("1235"), rounded as FormatN2.
  virtual std::string FormatF0(double value) const = 0;
  // The fewest digits that read back to the same double or float; plain, or with an exponent
  // ("1E+20", "1.5E-05") under 0.0001 and from 10^17 (10^9 for a float) up.
  virtual std::string FormatShortest(double value) const = 0;
  virtual std::string FormatShortest(float value) const = 0;
  // At least two digits, the sign before them ("07", "-07", "123").
  virtual std::string FormatD2(int value) const = 0;

  virtual std::string FormatDate(const DateTime& value, const std::string& pattern) const = 0;
  // The general date-and-time form: the short date, a space, the long time.
  virtual std::string FormatGeneral(const DateTime& value) const = 0;
  virtual std::string ShortDatePattern() const = 0;
  virtual std::string LongTimePattern() const = 0;
  virtual std::string MonthName(int month) const = 0;             // 1..12, full
  virtual std::string AbbreviatedMonthName(int month) const = 0;  // 1..12
  virtual std::string DayName(int dayOfWeek) const = 0;           // 0 Sunday .. 6 Saturday
  virtual std::string AbbreviatedDayName(int dayOfWeek) const = 0;
  virtual std::string AmDesignator() const = 0;
  virtual std::string PmDesignator() const = 0;

  // Exact reading with a pattern: the whole text must match, no extra white space. Fields the
  // pattern leaves out take the start of their range (year 1, January, the 1st, midnight).
  virtual std::optional<DateTime> ParseExact(const std::string& text,
                                             const std::string& pattern) const = 0;
  // The general date reader: the general form, the short date, or "dd MMMM yyyy"
  // (surrounding white space allowed; two-digit fields also take a single digit).
  virtual std::optional<DateTime> ParseGeneral(const std::string& text) const = 0;
  // Decimal numbers: white space, sign, decimal mark, exponent and group separators allowed.
  // A value too large for the type, and NaN or infinity, do not read; one too small reads as 0.
  virtual std::optional<double> ParseDouble(const std::string& text) const = 0;
  virtual std::optional<float> ParseFloat(const std::string& text) const = 0;
  // Whole numbers: white space, an optional sign and digits, within 32 bits.
  virtual std::optional<int32_t> ParseInt(const std::string& text) const = 0;
};

// The device culture for a name ("en-GB", "dv-MV", or "" for the system's locale). A culture
// without data of its own falls back to "en-MV" for the country MV, otherwise to "en-US";
// the log says which culture is in use. With `language` Dhivehi, month and weekday names are
// Dhivehi while everything else (symbols, patterns, designators, the name) stays the culture's.
std::unique_ptr<Culture> MakeCulture(const std::string& name, Log* log,
                                     Language language = Language::English);

// Fixed data of its own: dates "MM/dd/yyyy HH:mm:ss", English names, "." and ",".
std::unique_ptr<Culture> MakeInvariantCulture();

// Time spans as the entry form reads them: "[-][d.]hh:mm[:ss[.fffffff]]", "[-]d:hh:mm:ss[.f]"
// or a bare whole number of days, white space around ignored; nothing when the text does not
// read. Hours run 0-23, minutes and seconds 0-59. "0930" is 930 days and "24:00:00" is 24 days
// (a first number past 23 in h:m:s makes it d:h:m); callers decide what range they accept.
std::optional<TimeSpan> ParseTimeSpan(const std::string& text);

}  // namespace kelvaro
