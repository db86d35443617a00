// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/weather_rules.h"

#include "platform/culture.h"
#include "platform/text.h"
#include "platform/text_catalog.h"

namespace kelvaro {

std::string WeatherLines(const WeatherResponse& response, const Culture& culture) {
  const Weather& first = response.weather.front();
  // The description is the weather service's own (English) text.
  //: The weather card: the temperature and the wind speed
  return UpperCase(first.description, culture.Name()) + "\n" +
         texts::Filled(Tr("Weather", "Temp.: %1°C\nWind: %2 m/s"),
                       {culture.FormatShortest(response.main.temp),
                        culture.FormatShortest(response.wind.speed)});
}

bool IsDaytime(const DateTime& localNow) {
  return localNow.hour >= 6 && localNow.hour < 18;
}

std::string WeatherIconName(const std::string& condition, bool daytime) {
  auto has = [&](const char* word) { return condition.find(word) != std::string::npos; };
  // The search is by substring and minds case: "broken clouds" at night reaches the cloud rule and
  // gives "nightCloudy", while "Clouds" gives "default".
  if (has("clear")) return daytime ? "sunny" : "moon";
  if (has("rain")) return "rainy";
  if (has("thunder")) return "thunder";
  if (has("cloud")) return daytime ? "cloudy" : "nightCloudy";
  return "default";
}

}  // namespace kelvaro
