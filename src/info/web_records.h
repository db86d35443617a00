// SPDX-License-Identifier: GPL-3.0-or-later
// The records read from the prayer-times and weather APIs. Readers are strict about types and
// lenient about presence: a key that is missing (or null) leaves its field at its default, a
// key of the wrong type makes the whole body unreadable, never a crash. Numbers read whether
// they are written as integers or with a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

struct Timings {
  std::string Fajr, Dhuhr, Asr, Maghrib, Isha;
};
struct PrayerTimesMeta {
  std::string methodName;  // meta.method.name: the calculation the times come from
};
struct PrayerTimesData {
  Timings timings;
  PrayerTimesMeta meta;
};
struct PrayerTimesResponse {
  PrayerTimesData data;
};

struct Coord {
  float lon = 0, lat = 0;
};
struct Weather {
  int32_t id = 0;
  std::string main, description, icon;
};
struct Main {
  float temp = 0, feels_like = 0, temp_min = 0, temp_max = 0;
  int32_t pressure = 0, humidity = 0, sea_level = 0, grnd_level = 0;
};
struct Wind {
  float speed = 0;
  int32_t deg = 0;
};
struct Clouds {
  int32_t all = 0;
};
struct Sys {
  int32_t type = 0, id = 0;
  std::string country;
  int64_t sunrise = 0, sunset = 0;  // seconds since 1970: past 2038 too
};
struct WeatherResponse {
  Coord coord;
  std::vector<Weather> weather;
  std::string base;
  Main main;
  int32_t visibility = 0;
  Wind wind;
  Clouds clouds;
  int64_t dt = 0;
  Sys sys;
  int32_t timezone = 0, id = 0;
  std::string name;
  int32_t cod = 0;
};

// Nothing when the body is not JSON, not an object, or holds a key of the wrong type; of the
// weather's numbers only those the app shows (temperature, wind speed) count, the rest are read
// when they fit and left at 0 when they do not.
std::optional<PrayerTimesResponse> ReadPrayerTimesResponse(const std::string& body);
std::optional<WeatherResponse> ReadWeatherResponse(const std::string& body);

// The first "HH:mm" of an API time ("04:52", "04:52 (+05)") as minutes after midnight;
// nothing when the text does not start with a time of day.
std::optional<int> ReadApiTimeOfDay(const std::string& text);

}  // namespace kelvaro
