// SPDX-License-Identifier: GPL-3.0-or-later
// What a banner reports, read from its words, so that the window can tell a success from a
// failure at a glance (icon and colour) without every caller naming the kind.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

enum class BannerKind { Info, Success, Error };

// An error when the title or message speaks of one (error, failed, not found, cannot, …);
// a success when the title reports work done (success, saved, imported, updated, …); else
// information (cancelled, signed out, downloading).
BannerKind BannerKindOf(std::string_view title, std::string_view message);

// "info", "success" or "error", as the window reads it.
std::string BannerKindName(BannerKind kind);

}  // namespace kelvaro
