// SPDX-License-Identifier: GPL-3.0-or-later
// Date patterns cut into fields, and dates written with them in a culture's names.
#include <algorithm>

#include "platform/culture_parts.h"

namespace kelvaro::culture_detail {

namespace {

bool IsFieldLetter(char c) {
  switch (c) {
    case 'd':
    case 'M':
    case 'y':
    case 'H':
    case 'h':
    case 'm':
    case 's':
    case 't':
    case 'f':
      return true;
    default:
      return false;
  }
}

// Only "d" and "dd" are day numbers; "ddd" and "dddd" are weekday names and don't count. So "d
// MMMM" puts the month in its genitive form, while "dddd, MMMM" keeps the plain one.
bool HasDayNumber(const std::vector<PatternToken>& tokens) {
  for (const auto& t : tokens)
    if (t.letter == 'd' && t.count <= 2) return true;
  return false;
}

// The width is a minimum: a longer number is never cut, so 2024 at width 3 stays "2024".
std::string Padded(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}

}  // namespace

std::vector<PatternToken> Tokenize(const std::string& pattern) {
  std::vector<PatternToken> tokens;
  // Neighbouring literal pieces join into one token. This also puts a multi-byte character back
  // together, since the last branch below adds it byte by byte.
  auto addLiteral = [&tokens](const std::string& text) {
    if (text.empty()) return;
    if (!tokens.empty() && tokens.back().letter == 0) {
      tokens.back().literal += text;
    } else {
      tokens.push_back({0, 0, text});
    }
  };
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (IsFieldLetter(c)) {
      size_t j = i;
      while (j < pattern.size() && pattern[j] == c) ++j;
      tokens.push_back({c, static_cast<int>(j - i), {}});
      i = j;
    } else if (c == '\'' || c == '"') {
      // A quote left open takes the rest of the pattern as literal text.
      const size_t end = pattern.find(c, i + 1);
      addLiteral(pattern.substr(i + 1, end == std::string::npos ? end : end - i - 1));
      i = end == std::string::npos ? pattern.size() : end + 1;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      addLiteral(pattern.substr(i + 1, 1));
      i += 2;
    } else {
      addLiteral(std::string(1, c));
      ++i;
    }
  }
  return tokens;
}

std::string FormatWithPattern(const DateTime& v, const std::string& pattern, const CultureData& d) {
  const auto tokens = Tokenize(pattern);
  const bool genitive = HasDayNumber(tokens);
  std::string out;
  for (const auto& t : tokens) {
    const int n = t.count;
    switch (t.letter) {
      case 0:
        out += t.literal;
        break;
      case 'd':
        if (n <= 2) {
          out += Padded(v.day, n);
        } else {
          // DayOfWeek counts from 0 for Sunday, the order in which the name arrays are filled.
          out += (n == 3 ? d.abbrevDays : d.days)[static_cast<size_t>(v.DayOfWeek())];
        }
        break;
      case 'M':
        if (n <= 2) {
          out += Padded(v.month, n);
        } else if (n == 3) {
          out += (genitive ? d.abbrevGenitiveMonths
                           : d.abbrevMonths)[static_cast<size_t>(v.month - 1)];
        } else {
          out += (genitive ? d.genitiveMonths : d.months)[static_cast<size_t>(v.month - 1)];
        }
        break;
      case 'y':
        // For 2005, "yy" gives "05" and "y" gives "5"; from three letters on the whole year is
        // written, so year 33 under "yyyy" is "0033".
        out += n <= 2 ? Padded(v.year % 100, n) : Padded(v.year, n);
        break;
      case 'H':
        out += Padded(v.hour, std::min(n, 2));
        break;
      case 'h':
        // Hours 0 and 12 both read 12, and 13 reads 1.
        out += Padded(v.hour % 12 == 0 ? 12 : v.hour % 12, std::min(n, 2));
        break;
      case 'm':
        out += Padded(v.minute, std::min(n, 2));
        break;
      case 's':
        out += Padded(v.second, std::min(n, 2));
        break;
      case 't': {
        const std::string& mark = v.hour < 12 ? d.am : d.pm;
        out += n == 1 ? FirstCharacter(mark) : mark;
        break;
      }
      case 'f': {
        const int width = std::min(n, 7);
        // Three millisecond digits and four zeros fill the seven places allowed. The text is cut,
        // not rounded: 45 ms is "0450000", so "ff" gives "04".
        std::string frac = Padded(v.millisecond, 3) + "0000";
        out += frac.substr(0, static_cast<size_t>(width));
        break;
      }
    }
  }
  return out;
}

}  // namespace kelvaro::culture_detail
