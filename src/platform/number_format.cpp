// SPDX-License-Identifier: GPL-3.0-or-later
// Writing numbers in a culture's symbols: fixed decimals with grouping, and the shortest form.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/culture_parts.h"

namespace kelvaro::culture_detail {

namespace {

// Inserts the group separator into a run of integer digits.
std::string GroupDigits(const std::string& digits, const CultureData& d) {
  if (d.groupSize <= 0 || digits.size() <= static_cast<size_t>(d.groupSize)) return digits;
  const size_t secondary = d.secondaryGroupSize > 0 ? d.secondaryGroupSize : d.groupSize;
  std::vector<size_t> cuts;  // positions from the right where a separator goes
  size_t at = d.groupSize;
  while (at < digits.size()) {
    cuts.push_back(at);
    at += secondary;
  }
  std::string out;
  size_t next = cuts.size();
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t fromRight = digits.size() - i;
    if (next > 0 && fromRight == cuts[next - 1]) {
      out += d.group;
      --next;
    }
    out += digits[i];
  }
  return out;
}

std::string NonFinite(double value, const CultureData& d) {
  if (std::isnan(value)) return d.nan;
  return value < 0 ? d.minus + d.infinity : d.infinity;
}

// The fewest digits that read back to the same value of the type. They are written plainly
// ("1234.5", "0.00012") unless the power of ten of the leading digit is below -4 (a value under
// 0.0001) or at least the type's round-trip digit count (17 for a double, 9 for a float). Those
// are written as the first digit, the decimal mark and the other digits, then 'E', a sign that
// is always there and at least two exponent digits: "1E+20", "1.5E-05".
template <typename T>
std::string FormatShortestOf(T value, int roundTripDigits, const CultureData& d) {
  if (!std::isfinite(value)) return NonFinite(static_cast<double>(value), d);
  const std::string sign = std::signbit(value) ? d.minus : "";
  if (value == 0) return sign + "0";
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
  const int scale = exponent + 1;  // value = 0.digits x 10^scale
  const int maxDigits = std::max(static_cast<int>(digits.size()), roundTripDigits);
  std::string out = sign;
  if (scale > maxDigits || scale < -3) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += d.decimal + digits.substr(1);
    const int shown = scale - 1;
    out += 'E';
    out += shown < 0 ? d.minus : d.plus;
    if (std::abs(shown) < 10) out += '0';
    out += std::to_string(std::abs(shown));
  } else if (scale <= 0) {
    out += "0" + d.decimal + std::string(static_cast<size_t>(-scale), '0') + digits;
  } else if (static_cast<size_t>(scale) >= digits.size()) {
    out += digits + std::string(static_cast<size_t>(scale) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(scale)) + d.decimal +
           digits.substr(static_cast<size_t>(scale));
  }
  return out;
}

}  // namespace

// Fixed-point text. The exact binary value is rounded, not its shortest decimal form: 0.005 is
// held a little above 0.005 and gives "0.01", while an exact half such as 0.125 goes to the even
// digit, "0.12". (ICU's decimal formatter would round the shortest form: 0.005 -> "0.00".)
std::string FormatFixed(double value, int decimals, bool grouped, const CultureData& d) {
  if (!std::isfinite(value)) return NonFinite(value, d);
  char buf[400];  // the largest double has 309 integer digits
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text = buf;
  // A negative value keeps its sign when it rounds to zero: -0.001 is "-0.00".
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string out = negative ? d.minus : "";
  out += grouped ? GroupDigits(whole, d) : whole;
  if (point != std::string::npos) out += d.decimal + text.substr(point + 1);
  return out;
}

std::string FormatShortestOf(double value, const CultureData& d) {
  return FormatShortestOf(value, 17, d);
}

std::string FormatShortestOf(float value, const CultureData& d) {
  return FormatShortestOf(value, 9, d);
}

std::string FormatTwoDigits(int value, const CultureData& d) {
  const int64_t magnitude = std::abs(int64_t{value});
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits = "0" + digits;
  return value < 0 ? d.minus + digits : digits;
}

}  // namespace kelvaro::culture_detail
