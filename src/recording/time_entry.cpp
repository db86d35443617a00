// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/time_entry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/culture.h"

namespace kelvaro {

namespace {

bool IsSpace(char c) {
  // std::isspace is undefined for negative values other than EOF, and a plain char holding a byte
  // above 127 can be negative, so the cast comes first.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsWholeNumber(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Empty text and a lone sign both end here, as no digit is left to read.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

std::string FormatTimeText(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsSpace(text[first])) ++first;
  while (last > first && IsSpace(text[last - 1])) --last;
  std::string trimmed = text.substr(first, last - first);
  // The sign counts as one of the four characters, so "-930" becomes "-9:30". The size is in
  // bytes, not letters.
  if (trimmed.size() == 4 && IsWholeNumber(trimmed))
    return trimmed.substr(0, 2) + ":" + trimmed.substr(2, 2);
  return trimmed;
}

float WheelPosition(int value, int last) {
  // The caller passes a last above zero, as it is the divisor. Hour 6 of 23 gives 0.261, so the
  // wheel stands at 0.739.
  const float ratio = static_cast<float>(value) / static_cast<float>(last);
  return 1.0f - std::clamp(ratio, 0.0f, 1.0f);
}

int WheelValue(float position, int last) {
  // Single precision, as the wheel reports its position; the default rounding mode takes
  // halves to the even neighbour.
  const float value = (1.0f - position) * static_cast<float>(last);
  // Position 0.5 gives 11.5 for the hours and 29.5 for the minutes, which round to 12 and 30. The
  // position is not clamped here.
  return static_cast<int>(std::nearbyint(value));
}

std::optional<std::pair<int, int>> ReadWheelTime(const std::string& text, const Culture& culture) {
  const size_t colon = text.find(':');
  // The second search starts just after the first colon, so "9:30:15" is refused.
  if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos)
    return std::nullopt;
  const auto hour = culture.ParseInt(text.substr(0, colon));
  const auto minute = culture.ParseInt(text.substr(colon + 1));
  if (!hour || !minute) return std::nullopt;
  // Values out of range are pulled in rather than refused: "25:70" reads as 23 and 59.
  return std::pair{std::clamp(*hour, 0, kWheelHours), std::clamp(*minute, 0, kWheelMinutes)};
}

std::string WheelTimeText(int hour, int minute) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
  return buf;
}

}  // namespace kelvaro
