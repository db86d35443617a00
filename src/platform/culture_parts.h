// SPDX-License-Identifier: GPL-3.0-or-later
// The parts behind Culture, shared by the files that build it: the data a culture is made of,
// text helpers, and the number and date routines the culture calls. Used only inside
// src/platform; everything else goes through culture.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datetime.h"

namespace kelvaro::culture_detail {

// Everything a culture needs, taken once from ICU (or fixed, for the invariant culture).
struct CultureData {
  std::string name;
  std::string decimal = ".";
  std::string group = ",";
  std::string minus = "-";
  std::string plus = "+";
  int groupSize = 3;           // 0: no grouping
  int secondaryGroupSize = 0;  // 0: same as the first group
  std::string nan = "NaN";
  std::string infinity = "Infinity";
  std::string shortDate = "MM/dd/yyyy";
  std::string longTime = "HH:mm:ss";
  std::array<std::string, 12> months{};
  std::array<std::string, 12> genitiveMonths{};  // the form used beside a day number
  std::array<std::string, 12> abbrevMonths{};
  std::array<std::string, 12> abbrevGenitiveMonths{};
  std::array<std::string, 7> days{};
  std::array<std::string, 7> abbrevDays{};
  std::string am = "AM";
  std::string pm = "PM";

  // The names case-folded once, for reading without case.
  struct FoldedNames {
    std::array<std::string, 12> months, genitiveMonths, abbrevMonths, abbrevGenitiveMonths;
    std::array<std::string, 7> days, abbrevDays;
    std::array<std::string, 2> marks, markInitials;
  } folded;
};

// Text helpers (culture_text.cpp).

inline bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

inline std::string_view TrimWhite(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

inline bool StartsWith(std::string_view s, size_t pos, std::string_view prefix) {
  return !prefix.empty() && s.size() - pos >= prefix.size() &&
         s.substr(pos, prefix.size()) == prefix;
}

std::string FoldCase(std::string_view s);
bool IsUtf8Boundary(std::string_view s, size_t i);
// The first character of a designator ("t"), whole even when it takes several bytes.
std::string FirstCharacter(const std::string& s);
// The length in bytes of the longest name that starts `text` at `pos`, compared without case
// (`folded` holds the names already case-folded); `index` gets the name's position. 0 when
// none matches.
size_t MatchName(std::string_view text, size_t pos, std::span<const std::string> folded,
                 int& index);

// Numbers written (number_format.cpp).

// Fixed-point text with `decimals` decimals, group separators when `grouped`.
std::string FormatFixed(double value, int decimals, bool grouped, const CultureData& d);
// The shortest text that reads back to the same value.
std::string FormatShortestOf(double value, const CultureData& d);
std::string FormatShortestOf(float value, const CultureData& d);
// At least two digits, the sign before them: "07", "-07", "123".
std::string FormatTwoDigits(int value, const CultureData& d);

// Numbers read (number_read.cpp).

// [white][sign]digits[group digits...][.digits][e[sign]digits][white] in the culture's symbols,
// rounded to the nearest value of the type. A value beyond the type's largest is refused and
// one below its smallest reads as 0, also when the exponent has more digits than any integer.
std::optional<double> ParseDecimalDouble(const std::string& text, const CultureData& d);
std::optional<float> ParseDecimalFloat(const std::string& text, const CultureData& d);
// [white][sign]digits[white], within 32 bits.
std::optional<int32_t> ParseWhole(const std::string& text, const CultureData& d);

// Date patterns and writing dates (date_format.cpp).

struct PatternToken {
  char letter = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

// A pattern cut into its fields and the literal text between them.
std::vector<PatternToken> Tokenize(const std::string& pattern);
std::string FormatWithPattern(const DateTime& v, const std::string& pattern, const CultureData& d);

// Reading dates (date_read.cpp). With `lenientDigits`, a two-digit field also takes one digit.
std::optional<DateTime> ParseWithPattern(std::string_view s, const std::string& pattern,
                                         const CultureData& d, bool lenientDigits);

// Month and weekday names of a Dhivehi interface in place of the culture's own
// (culture_dhivehi.cpp).
void UseDhivehiNames(CultureData& d);

// Culture data from ICU (culture_icu.cpp).

// Fixed data of its own: dates "MM/dd/yyyy HH:mm:ss", English names, "." and ",".
CultureData InvariantData();
// The data of an ICU locale ("en_GB"), under the culture name `name`.
CultureData IcuData(const std::string& name, const std::string& localeId);
// Whether ICU has data of its own for the locale's language (ICU answers unknown languages with
// its root data, months "M01".."M12").
bool IcuHasLanguage(const std::string& language);
// "en_GB.UTF-8" -> "en-GB"; "C" and "POSIX" -> "en-US".
std::string SystemCultureName();

struct ResolvedLocale {
  std::string localeId;  // ICU's form, "en_GB"
  std::string tag;       // "en-GB"
  std::string language;
  std::string country;
};

// The locale a culture name stands for; nothing when ICU cannot read the name.
std::optional<ResolvedLocale> Resolve(const std::string& name);

}  // namespace kelvaro::culture_detail
