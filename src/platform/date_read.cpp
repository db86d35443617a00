// SPDX-License-Identifier: GPL-3.0-or-later
// Reading dates with a pattern: numbers, names and designators, each field set once.
#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/culture_parts.h"

namespace kelvaro::culture_detail {

namespace {

// Reads `count` digits (count 1: one or two). A value past what an int holds (a long run of
// digits under a long pattern) is no field of any date: the reading fails.
bool ReadNumber(std::string_view s, size_t& pos, int count, int& value) {
  const size_t minDigits = count == 1 ? 1 : static_cast<size_t>(count);
  const size_t maxDigits = count == 1 ? 2 : static_cast<size_t>(count);
  size_t n = 0;
  int v = 0;
  while (n < maxDigits && pos + n < s.size() && IsDigit(s[pos + n])) {
    if (v > (std::numeric_limits<int>::max() - 9) / 10) return false;
    v = v * 10 + (s[pos + n++] - '0');
  }
  if (n < minDigits) return false;
  pos += n;
  value = v;
  return true;
}

// Sets a field once; a second, different value of the same field fails the reading.
bool SetField(int& field, int value) {
  if (field != -1 && field != value) return false;
  field = value;
  return true;
}

// A reader is handed the same few patterns again and again (an import tries its list on every
// row), so each is tokenized once per thread. Nothing here calls back into it while a returned
// list is in use, so the clearing of a full cache cannot pull one away.
const std::vector<PatternToken>& CachedTokens(const std::string& pattern) {
  thread_local std::unordered_map<std::string, std::vector<PatternToken>> cache;
  auto it = cache.find(pattern);
  if (it == cache.end()) {
    if (cache.size() >= 256) cache.clear();
    it = cache.emplace(pattern, Tokenize(pattern)).first;
  }
  return it->second;
}

}  // namespace

std::optional<DateTime> ParseWithPattern(std::string_view s, const std::string& pattern,
                                         const CultureData& d, bool lenientDigits) {
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, millis = -1;
  int dayOfWeek = -1;
  int pm = -1;  // -1 none, 0 AM, 1 PM
  bool twelveHour = false;
  size_t pos = 0;
  for (const auto& t : CachedTokens(pattern)) {
    int value = 0;
    // The general reader takes one or two digits wherever a pattern asks for exactly two.
    const int digits = lenientDigits && t.count == 2 ? 1 : std::min(t.count, 2);
    switch (t.letter) {
      case 0:
        if (s.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
        pos += t.literal.size();
        break;
      case 'd':
        if (t.count <= 2) {
          if (!ReadNumber(s, pos, digits, value) || !SetField(day, value)) return std::nullopt;
        } else {
          const size_t len =
              MatchName(s, pos, t.count == 3 ? d.folded.abbrevDays : d.folded.days, value);
          if (len == 0 || !SetField(dayOfWeek, value)) return std::nullopt;
          pos += len;
        }
        break;
      case 'M':
        if (t.count <= 2) {
          if (!ReadNumber(s, pos, digits, value) || !SetField(month, value)) return std::nullopt;
        } else {
          int a = 0;
          int b = 0;
          const bool abbrev = t.count == 3;
          const size_t la = MatchName(s, pos, abbrev ? d.folded.abbrevMonths : d.folded.months, a);
          const size_t lb = MatchName(
              s, pos, abbrev ? d.folded.abbrevGenitiveMonths : d.folded.genitiveMonths, b);
          if (la == 0 && lb == 0) return std::nullopt;
          if (!SetField(month, (la >= lb ? a : b) + 1)) return std::nullopt;
          pos += std::max(la, lb);
        }
        break;
      case 'y':
        if (t.count <= 2) {
          if (!ReadNumber(s, pos, t.count, value)) return std::nullopt;
          // Two-digit years fall in 1950..2049.
          value += value <= 49 ? 2000 : 1900;
        } else if (!ReadNumber(s, pos, t.count, value)) {
          return std::nullopt;
        }
        if (!SetField(year, value)) return std::nullopt;
        break;
      case 'H':
      case 'h':
        if (!ReadNumber(s, pos, digits, value) || !SetField(hour, value)) return std::nullopt;
        twelveHour = twelveHour || t.letter == 'h';
        break;
      case 'm':
        if (!ReadNumber(s, pos, digits, value) || !SetField(minute, value)) return std::nullopt;
        break;
      case 's':
        if (!ReadNumber(s, pos, digits, value) || !SetField(second, value)) return std::nullopt;
        break;
      case 't': {
        const size_t len =
            MatchName(s, pos, t.count == 1 ? d.folded.markInitials : d.folded.marks, value);
        if (len == 0 || !SetField(pm, value)) return std::nullopt;
        pos += len;
        break;
      }
      case 'f': {
        if (t.count > 7 || pos + static_cast<size_t>(t.count) > s.size()) return std::nullopt;
        int64_t frac = 0;
        for (int k = 0; k < t.count; ++k) {
          if (!IsDigit(s[pos])) return std::nullopt;
          frac = frac * 10 + (s[pos++] - '0');
        }
        for (int k = t.count; k < 3; ++k) frac *= 10;
        for (int k = 3; k < t.count; ++k) frac /= 10;
        if (!SetField(millis, static_cast<int>(frac))) return std::nullopt;
        break;
      }
    }
  }
  if (pos != s.size()) return std::nullopt;
  // Fields the pattern leaves out take the start of their range.
  if (year == -1) year = 1;
  if (month == -1) month = 1;
  if (day == -1) day = 1;
  if (hour == -1) hour = 0;
  if (pm != -1) {
    if (hour > 12) return std::nullopt;
    if (pm == 0 && hour == 12) hour = 0;
    if (pm == 1 && hour < 12) hour += 12;
  } else if (twelveHour && hour > 12) {
    return std::nullopt;
  }
  DateTime result{year,
                  month,
                  day,
                  hour,
                  minute == -1 ? 0 : minute,
                  second == -1 ? 0 : second,
                  millis == -1 ? 0 : millis};
  if (!DateTime::IsValid(result.year, result.month, result.day, result.hour, result.minute,
                         result.second))
    return std::nullopt;
  if (dayOfWeek != -1 && result.DayOfWeek() != dayOfWeek) return std::nullopt;
  return result;
}

}  // namespace kelvaro::culture_detail
