// SPDX-License-Identifier: GPL-3.0-or-later
// The states a prayer marker carries, on the table's display and on the web's alike; the
// window colours them (Theme.qml).
#pragma once

namespace kelvaro::prayer {

inline constexpr const char* kNext = "next";    // the next prayer's marker
inline constexpr const char* kOther = "other";  // every other marker

}  // namespace kelvaro::prayer
