// SPDX-License-Identifier: GPL-3.0-or-later
// WeatherScript: the current weather in Malé on the home page, as three lines and an icon.
// The last answer is cached in the preferences for two hours, so most starts need no request.
// It does its work once, when it is first enabled.
#pragma once

#include <optional>
#include <string>

#include "info/web_records.h"
#include "platform/datetime.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class WeatherScript {
 public:
  static constexpr const char* kUnavailable = "Weather data unavailable";
  // The cache's age limit.
  static constexpr TimeSpan kUpdateInterval{2 * TimeSpan::kTicksPerHour};

  explicit WeatherScript(Services& services);
  ~WeatherScript();
  WeatherScript(const WeatherScript&) = delete;
  WeatherScript& operator=(const WeatherScript&) = delete;

  // The first call empties the text and runs CheckAndFetchWeatherData; later calls do nothing.
  void Enable();
  // The cached answer when it is younger than two hours, otherwise a request.
  void CheckAndFetchWeatherData();
  // The request; the answer arrives on a later frame.
  void GetWeatherData();
  // Reads a body and shows it; "Weather data unavailable" when it holds no weather entry.
  void ParseWeatherData(const std::string& json);
  void SetWeatherImage(const std::string& weatherCondition);
  bool IsDaytime() const;
  // The request address (the key in it; never logged as it stands).
  std::string RequestUrl() const;

  std::string cityName = "Male";
  Text& weatherText;
  Image& weatherIcon;  // its picture is the icon's name (see WeatherIconName)
  std::optional<WeatherResponse> weatherInfo;

 private:
  Routine GetWeatherDataRoutine();

  Services& s_;
  bool started_ = false;
};

}  // namespace kelvaro
