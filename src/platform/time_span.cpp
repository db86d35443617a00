// SPDX-License-Identifier: GPL-3.0-or-later
// Time spans as the entry form reads them.
#include <string>
#include <vector>

#include "platform/culture.h"
#include "platform/culture_parts.h"

namespace kelvaro {

namespace {

using culture_detail::IsDigit;
using culture_detail::TrimWhite;

// Reads a run of digits; false when there is none or it passes `limit`.
bool ReadSpanNumber(std::string_view s, size_t& pos, int64_t limit, int64_t& value) {
  const size_t start = pos;
  value = 0;
  while (pos < s.size() && IsDigit(s[pos])) {
    value = value * 10 + (s[pos++] - '0');
    if (value > limit) return false;
  }
  return pos > start;
}

}  // namespace

std::optional<TimeSpan> ParseTimeSpan(const std::string& text) {
  constexpr int64_t kMaxDays = 10'675'199;  // the largest whole day count that fits in ticks
  const std::string_view s = TrimWhite(text);
  size_t pos = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (negative) ++pos;

  // Numbers and the separators between them: [n] ('.' | ':') n ...
  std::vector<int64_t> numbers;
  std::string separators;
  int64_t value = 0;
  if (!ReadSpanNumber(s, pos, 99'999'999, value)) return std::nullopt;
  numbers.push_back(value);
  int64_t fraction = -1;  // in ticks, when the seconds carry one
  while (pos < s.size()) {
    const char sep = s[pos++];
    if (sep != '.' && sep != ':') return std::nullopt;
    const bool isFraction = sep == '.' && separators.find(':') != std::string::npos;
    if (isFraction) {
      const size_t start = pos;
      int64_t digits = 0;
      // Only the first seven digits are kept: more are refused below, and could overflow.
      for (; pos < s.size() && IsDigit(s[pos]); ++pos)
        if (pos - start < 7) digits = digits * 10 + (s[pos] - '0');
      const size_t count = pos - start;
      if (count == 0 || count > 7 || pos != s.size()) return std::nullopt;
      for (size_t k = count; k < 7; ++k) digits *= 10;
      fraction = digits;
      separators += 'f';
      break;
    }
    if (!ReadSpanNumber(s, pos, 99'999'999, value)) return std::nullopt;
    numbers.push_back(value);
    separators += sep;
  }

  int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
  std::string shape = separators;
  if (fraction >= 0) shape.pop_back();  // the fraction only follows seconds
  if (shape.empty()) {
    if (fraction >= 0) return std::nullopt;
    days = numbers[0];
  } else if (shape == ":") {
    if (fraction >= 0) return std::nullopt;
    hours = numbers[0], minutes = numbers[1];
  } else if (shape == "::") {
    if (numbers[0] > 23 && fraction < 0) {
      // An hour past 23 makes the first number days: "24:00:00" is 24 days.
      days = numbers[0], hours = numbers[1], minutes = numbers[2];
    } else {
      hours = numbers[0], minutes = numbers[1], seconds = numbers[2];
    }
  } else if (shape == ".:") {
    if (fraction >= 0) return std::nullopt;
    days = numbers[0], hours = numbers[1], minutes = numbers[2];
  } else if (shape == ".::" || shape == ":::") {
    days = numbers[0], hours = numbers[1], minutes = numbers[2], seconds = numbers[3];
  } else {
    return std::nullopt;
  }
  if (days > kMaxDays || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  int64_t ticks = days * TimeSpan::kTicksPerDay;
  const int64_t rest = hours * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute +
                       seconds * TimeSpan::kTicksPerSecond + (fraction > 0 ? fraction : 0);
  if (__builtin_add_overflow(ticks, rest, &ticks)) return std::nullopt;  // past the largest span
  return TimeSpan{negative ? -ticks : ticks};
}

}  // namespace kelvaro
