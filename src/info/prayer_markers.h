// SPDX-License-Identifier: GPL-3.0-or-later
// The states a prayer marker carries, on the table's display and on the web's alike, which the
// window colours (Theme.qml); and those of the shown shift, by which it writes the sign.
#pragma once

namespace kelvaro::prayer {

inline constexpr const char* kNext = "next";    // the next prayer's marker
inline constexpr const char* kOther = "other";  // every other marker

inline constexpr const char* kShiftLater = "later";      // a shift of more than 0 minutes
inline constexpr const char* kShiftEarlier = "earlier";  // of less than 0; none for 0

}  // namespace kelvaro::prayer
