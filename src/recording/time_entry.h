// SPDX-License-Identifier: GPL-3.0-or-later
// Time entry: the tidying of a typed time and the arithmetic of the two-wheel time selector.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kelvaro {

class Culture;

// Trims white space at both ends; four characters that read as a whole number (an optional
// sign, then digits) become "xx:yy". No range check: "0930" gives "09:30", "9999" gives
// "99:99", "-123" gives "-1:23"; "930" and "9:30" stay as typed.
std::string FormatTimeText(const std::string& text);

// The wheels hold 0..23 hours and 0..59 minutes from top (position 1) to bottom (position 0).
inline constexpr int kWheelHours = 23;
inline constexpr int kWheelMinutes = 59;

// Where a wheel stands for a value: 1 - value / last, kept within 0..1.
float WheelPosition(int value, int last);
// The value a wheel position gives: (1 - position) * last, rounded half to even.
int WheelValue(float position, int last);

// "H:M" with exactly one colon and two whole numbers, clamped to 0..23 and 0..59; nothing
// for any other text.
std::optional<std::pair<int, int>> ReadWheelTime(const std::string& text, const Culture& culture);

// "{0:00}:{1:00}".
std::string WheelTimeText(int hour, int minute);

}  // namespace kelvaro
