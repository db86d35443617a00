// SPDX-License-Identifier: GPL-3.0-or-later
// The weather display's pure rules: the three lines, the icon and the day window.
#pragma once

#include <string>

#include "info/web_records.h"
#include "platform/datetime.h"

namespace kelvaro {

class Culture;

// "DESCRIPTION\nTemp.: 29.5°C\nWind: 4.12 m/s" from the first `weather` entry, the numbers in
// their shortest round-trip form with the culture's decimal mark. The response must hold at
// least one entry.
std::string WeatherLines(const WeatherResponse& response, const Culture& culture);

// 06:00 inclusive to 18:00 exclusive, by the local clock.
bool IsDaytime(const DateTime& localNow);

// The icon's name for a lower-case description: "sunny", "moon", "rainy", "thunder",
// "cloudy", "nightCloudy" or "default"; the first rule that holds decides, "rain" before
// "thunder".
std::string WeatherIconName(const std::string& condition, bool daytime);

}  // namespace kelvaro
