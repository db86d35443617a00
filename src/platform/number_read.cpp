// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers typed or stored in a culture's symbols.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/culture_parts.h"

namespace kelvaro::culture_detail {

namespace {

// Reads a leading sign: '+', '-' or the culture's own signs.
size_t MatchSign(std::string_view s, size_t pos, const CultureData& d, bool& negative) {
  for (const std::string_view minus : {std::string_view(d.minus), std::string_view("-")}) {
    if (StartsWith(s, pos, minus)) {
      negative = true;
      return minus.size();
    }
  }
  for (const std::string_view plus : {std::string_view(d.plus), std::string_view("+")}) {
    if (StartsWith(s, pos, plus)) return plus.size();
  }
  return 0;
}

// Reads [white][sign]digits[group digits...][.digits][e[sign]digits][white] into an ASCII form
// that std::from_chars reads with correct rounding.
std::optional<std::string> NormalizeDecimal(const std::string& text, const CultureData& d) {
  const std::string_view s = TrimWhite(text);
  size_t i = 0;
  bool negative = false;
  i += MatchSign(s, i, d, negative);
  std::string mantissa;
  bool sawDigit = false;
  bool sawPoint = false;
  // A group separator of no-break space is typed as a plain space as often as not.
  const bool spaceGroups = d.group == "\u00A0" || d.group == "\u202F";
  while (i < s.size()) {
    if (IsDigit(s[i])) {
      mantissa += s[i++];
      sawDigit = true;
    } else if (!sawPoint && StartsWith(s, i, d.decimal)) {
      mantissa += '.';
      sawPoint = true;
      i += d.decimal.size();
    } else if (sawDigit && !sawPoint && StartsWith(s, i, d.group)) {
      i += d.group.size();
    } else if (sawDigit && !sawPoint && spaceGroups && s[i] == ' ') {
      ++i;
    } else {
      break;
    }
  }
  if (!sawDigit) return std::nullopt;
  std::string out = negative ? "-" : "";
  out += mantissa;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    j += MatchSign(s, j, d, expNegative);
    if (j < s.size() && IsDigit(s[j])) {
      out += expNegative ? "e-" : "e";
      while (j < s.size() && IsDigit(s[j])) out += s[j++];
      i = j;
    }
  }
  if (i != s.size()) return std::nullopt;
  return out;
}

// Beyond any exponent a double can use, and far from overflowing a long with a text length added.
constexpr long kExponentLimit = 1'000'000'000;

template <typename T>
std::optional<T> ParseDecimal(const std::string& text, const CultureData& d) {
  const auto normal = NormalizeDecimal(text, d);
  if (!normal) return std::nullopt;
  T value{};
  const char* first = normal->data();
  const char* last = first + normal->size();
  const auto res = std::from_chars(first, last, value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large does not read (an infinite amount is never meant).
    const size_t e = normal->find('e');
    long exponent = 0;
    if (e != std::string::npos) {
      const std::string expText = normal->substr(e + 1);
      // An exponent of any length saturates; far past either end of the type it only has to
      // keep its sign, and the sum below must not overflow.
      exponent =
          std::clamp(std::strtol(expText.c_str(), nullptr, 10), -kExponentLimit, kExponentLimit);
    }
    const std::string mant = normal->substr(0, e);
    const size_t firstNonZero = mant.find_first_of("123456789");
    if (firstNonZero == std::string::npos) return (*normal)[0] == '-' ? -T{0} : T{0};
    const size_t point = mant.find('.');
    const long pointPos = static_cast<long>(point == std::string::npos ? mant.size() : point);
    const long magnitude = exponent + pointPos - static_cast<long>(firstNonZero);
    if (magnitude < 0) return (*normal)[0] == '-' ? -T{0} : T{0};
    return std::nullopt;
  }
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseDecimalDouble(const std::string& text, const CultureData& d) {
  return ParseDecimal<double>(text, d);
}

std::optional<float> ParseDecimalFloat(const std::string& text, const CultureData& d) {
  return ParseDecimal<float>(text, d);
}

std::optional<int32_t> ParseWhole(const std::string& text, const CultureData& d) {
  const std::string_view s = TrimWhite(text);
  size_t i = 0;
  bool negative = false;
  i += MatchSign(s, i, d, negative);
  if (i == s.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return std::nullopt;
    value = value * 10 + (s[i] - '0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace kelvaro::culture_detail
