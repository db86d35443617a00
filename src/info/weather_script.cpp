// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/weather_script.h"

#include "info/weather_rules.h"
#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace kelvaro {

namespace {

// Log lines carry a body up to this length: enough for any weather answer, not a whole
// web page that a captive portal sends in its place.
constexpr size_t kLoggedBodyChars = 4000;

std::string ForLog(const std::string& body) {
  if (body.size() <= kLoggedBodyChars) return body;
  size_t cut = kLoggedBodyChars;  // not inside a character
  while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
  return body.substr(0, cut) + "… (" + std::to_string(body.size()) + " bytes)";
}

}  // namespace

WeatherScript::WeatherScript(Services& services)
    : weatherText(services.ui.Add<Text>("WeatherScript", "weatherText")),
      weatherIcon(services.ui.Add<Image>("WeatherScript", "weatherIcon")),
      s_(services) {
  weatherIcon.SetPicture("default");
  OperationsOf ops(s_.ops, "WeatherScript");
  ops("Enable", [this] { Enable(); });
  ops("CheckAndFetchWeatherData", [this] { CheckAndFetchWeatherData(); });
  ops("GetWeatherData", [this] { GetWeatherData(); });
  ops("ParseWeatherData", [this](const OperationArgs& args) {
    ParseWeatherData(Arg(args, 0, "body"));
    return nlohmann::json();
  });
  ops("SetWeatherImage", [this](const OperationArgs& args) {
    SetWeatherImage(Arg(args, 0, "condition"));
    return nlohmann::json();
  });
  ops("IsDaytime", [this](const OperationArgs&) { return nlohmann::json(IsDaytime()); });
}

WeatherScript::~WeatherScript() {
  s_.loop.Forget(this);
}

void WeatherScript::Enable() {
  if (started_) return;
  started_ = true;
  weatherText.SetText("");
  CheckAndFetchWeatherData();
}

void WeatherScript::CheckAndFetchWeatherData() {
  const std::string fetched = s_.prefs.GetString("LastWeatherFetchTime");
  if (!fetched.empty()) {
    if (auto at = s_.culture.ParseGeneral(fetched)) {
      const TimeSpan age = s_.loop.clock().LocalNow() - *at;
      // A fetch time ahead of the clock (the clock was set back) is no fresh cache: without
      // this an old answer would be shown until the clock caught up with it.
      if (age < kUpdateInterval && age >= TimeSpan{}) {
        const std::string cached = s_.prefs.GetString("CachedWeatherData");
        if (cached.empty()) return;
        s_.log.Info("Using cached weather data");
        ParseWeatherData(cached);
        return;
      }
    }
  }
  s_.log.Info("Getting weather from API");
  GetWeatherData();
}

std::string WeatherScript::RequestUrl() const {
  return s_.settings.weatherUrl + "/data/2.5/weather?q=" + UrlEncode(cityName) +
         "&appid=" + UrlEncode(s_.settings.apiKey) + "&units=metric";
}

void WeatherScript::GetWeatherData() {
  s_.loop.Start(this, GetWeatherDataRoutine());
}

Routine WeatherScript::GetWeatherDataRoutine() {
  const HttpResponse r = co_await s_.http.Get(RequestUrl());
  if (!r.ok()) {
    s_.log.Error("Error fetching weather data: " + s_.settings.Redact(r.error));
    weatherText.SetText(kUnavailable);
    co_return;
  }
  // A body that is no text (a portal's binary page) cannot be kept as a string preference or
  // written into a backup's JSON: it is shown as unavailable and the cache stays as it was.
  if (!IsUtf8Text(r.body)) {
    s_.log.Warning("Weather Data: " + std::to_string(r.body.size()) +
                   " bytes that are not text; not cached");
    ParseWeatherData(r.body);
    co_return;
  }
  s_.log.Info("Weather Data: " + s_.settings.Redact(ForLog(r.body)));
  s_.prefs.SetString("CachedWeatherData", r.body);
  s_.prefs.SetString("LastWeatherFetchTime", s_.culture.FormatGeneral(s_.loop.clock().LocalNow()));
  s_.prefs.Save();
  s_.log.Info("Fetched new weather data");
  ParseWeatherData(r.body);
}

void WeatherScript::ParseWeatherData(const std::string& json) {
  weatherInfo = ReadWeatherResponse(json);
  if (!weatherInfo || weatherInfo->weather.empty()) {
    s_.log.Warning("Weather answer unreadable or without a weather entry");
    weatherText.SetText(kUnavailable);
    SetWeatherImage("");
    return;
  }
  weatherText.SetText(WeatherLines(*weatherInfo, s_.culture));
  SetWeatherImage(LowerCase(weatherInfo->weather.front().description, s_.culture.Name()));
}

bool WeatherScript::IsDaytime() const {
  return kelvaro::IsDaytime(s_.loop.clock().LocalNow());
}

void WeatherScript::SetWeatherImage(const std::string& weatherCondition) {
  weatherIcon.SetPicture(WeatherIconName(weatherCondition, IsDaytime()));
}

}  // namespace kelvaro
