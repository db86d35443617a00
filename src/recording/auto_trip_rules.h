// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the timed trip that need no screen: when the start control may be used, how the
// running time is written, and which vehicle states carry a transport-request number.
#pragma once

#include <cstddef>
#include <string>

#include "platform/datetime.h"

namespace kelvaro::autotrip {

// Characters (code points) of UTF-8 text, so a name in Thaana counts as it reads.
size_t CharacterCount(const std::string& utf8);

// The start control needs a name of 3 characters or more and, for a special trip, an amount
// of 2 characters or more. Only characters count here; the amount is read when starting.
bool StartAllowed(const std::string& name, bool specialTrip, const std::string& specialAmount);

// "HH:MM:SS" with the whole hours of the span (not wrapped at 24) and its minute and second
// parts, each at least two digits. A negative span (the clock set back) shows as 00:00:00.
std::string FormatTimePassed(TimeSpan passed);

// A vehicle in these states has been given a transport request, whose number names the trip.
bool HasTransportRequest(const std::string& currentStatus);

}  // namespace kelvaro::autotrip
