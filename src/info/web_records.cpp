// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/web_records.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kelvaro {

namespace {

using nlohmann::json;

// Reads one field of `object` into `out`; false only for a present value of the wrong type.
class Fields {
 public:
  explicit Fields(const json& object) : object_(object) {}

  bool ok() const { return ok_; }

  // A missing key and an explicit null both give nullptr, so callers leave their output at its
  // default. The pointer refers into the parsed document and is valid only while that lives.
  const json* Find(const char* key) const {
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  void String(const char* key, std::string& out) {
    if (const json* v = Find(key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        ok_ = false;
    }
  }
  void Float(const char* key, float& out) {
    if (const json* v = Find(key)) {
      // NAN stands for a value that is not a number, so the one test below refuses it together
      // with a number beyond the float range, whose cast would be undefined.
      const double d = v->is_number() ? v->get<double>() : NAN;
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
        out = static_cast<float>(d);
      else
        ok_ = false;
    }
  }
  // A number the app never shows: read when it fits, left as it was otherwise, so a field
  // nobody uses (a time past 2038, a count in another form) cannot cost the answer.
  template <typename Integer>
  void Unused(const char* key, Integer& out) {
    const json* v = Find(key);
    if (!v) return;
    constexpr auto kMin = std::numeric_limits<Integer>::min();
    constexpr auto kMax = std::numeric_limits<Integer>::max();
    // Unsigned is tested first because is_number_integer is true for unsigned values too, and one
    // above the int64_t maximum would turn negative when read as int64_t.
    if (v->is_number_unsigned()) {
      if (v->get<uint64_t>() <= static_cast<uint64_t>(kMax))
        out = static_cast<Integer>(v->get<uint64_t>());
    } else if (v->is_number_integer()) {
      const int64_t i = v->get<int64_t>();
      // For a 64-bit target the value already fits, so the range test is compiled for narrower
      // types only.
      if constexpr (sizeof(Integer) < sizeof(int64_t)) {
        if (i < kMin || i > kMax) return;
      }
      out = static_cast<Integer>(i);
    } else if (v->is_number_float()) {
      const double d = std::trunc(v->get<double>());
      // The upper bound is written as -kMin, a power of two that a double holds exactly. For
      // int32_t, 2147483647.9 is cut to 2147483647 and taken, while 2147483648.0 is left out. The
      // int64_t maximum would round up to 2^63 as a double and let a value through that does not
      // fit.
      if (std::isfinite(d) && d >= static_cast<double>(kMin) && d < -static_cast<double>(kMin))
        out = static_cast<Integer>(d);
    }
  }
  void Unused(const char* key, float& out) {
    const json* v = Find(key);
    // The same range test as in Float, but a value that fails it leaves ok_ alone, so the body
    // still reads.
    const double d = v && v->is_number() ? v->get<double>() : NAN;
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
      out = static_cast<float>(d);
  }
  // A nested object; nullptr when absent, and a failure when present but not an object.
  const json* Object(const char* key) {
    const json* v = Find(key);
    if (v && !v->is_object()) {
      ok_ = false;
      return nullptr;
    }
    return v;
  }
  void Fail() { ok_ = false; }

 private:
  // Held by reference, so the object must outlive the reader; both response readers keep the
  // parsed document in a local for that.
  const json& object_;
  bool ok_ = true;
};

// With exceptions off, a syntax error gives a discarded value, which is not an object either. The
// one test therefore covers broken JSON as well as an array or a bare number at the top.
std::optional<json> ParseObject(const std::string& body) {
  json doc = json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;
  return doc;
}

}  // namespace

std::optional<PrayerTimesResponse> ReadPrayerTimesResponse(const std::string& body) {
  const auto doc = ParseObject(body);
  if (!doc) return std::nullopt;
  PrayerTimesResponse out;
  Fields top(*doc);
  if (const json* data = top.Object("data")) {
    Fields d(*data);
    if (const json* timings = d.Object("timings")) {
      Fields t(*timings);
      t.String("Fajr", out.data.timings.Fajr);
      t.String("Dhuhr", out.data.timings.Dhuhr);
      t.String("Asr", out.data.timings.Asr);
      t.String("Maghrib", out.data.timings.Maghrib);
      t.String("Isha", out.data.timings.Isha);
      // Each Fields has its own failure flag, so a bad time is known to t alone and must be
      // checked here; d and top would still report success.
      if (!t.ok()) return std::nullopt;
    }
    // Shown beside the times only: a name that does not read is left out, never fatal.
    if (const json* meta = d.Find("meta"); meta && meta->is_object())
      if (auto method = meta->find("method"); method != meta->end() && method->is_object())
        if (auto name = method->find("name"); name != method->end() && name->is_string())
          out.data.meta.methodName = name->get<std::string>();
    if (!d.ok()) return std::nullopt;
  }
  if (!top.ok()) return std::nullopt;
  return out;
}

std::optional<WeatherResponse> ReadWeatherResponse(const std::string& body) {
  const auto doc = ParseObject(body);
  if (!doc) return std::nullopt;
  WeatherResponse out;
  Fields top(*doc);
  // Gathers the verdicts of the nested readers, which end with their blocks. top keeps its own
  // flag for first-level keys, and both are tested before the result is returned.
  bool ok = true;
  if (const json* coord = top.Object("coord")) {
    Fields f(*coord);
    f.Unused("lon", out.coord.lon);
    f.Unused("lat", out.coord.lat);
    ok = ok && f.ok();
  }
  // Read with Find because the value is an array, which Object would refuse. A missing or empty
  // list is accepted and leaves out.weather empty, so callers must check before taking the first
  // entry.
  if (const json* list = top.Find("weather")) {
    if (!list->is_array()) return std::nullopt;
    for (const json& entry : *list) {
      if (!entry.is_object()) return std::nullopt;
      Weather w;
      Fields f(entry);
      f.Unused("id", w.id);
      f.String("main", w.main);
      f.String("description", w.description);
      f.String("icon", w.icon);
      if (!f.ok()) return std::nullopt;
      out.weather.push_back(std::move(w));
    }
  }
  top.String("base", out.base);
  if (const json* main = top.Object("main")) {
    Fields f(*main);
    // Float makes the type count here: "temp": "29" as a string loses the whole body, while
    // "humidity": "80" just leaves 0.
    f.Float("temp", out.main.temp);
    f.Unused("feels_like", out.main.feels_like);
    f.Unused("temp_min", out.main.temp_min);
    f.Unused("temp_max", out.main.temp_max);
    f.Unused("pressure", out.main.pressure);
    f.Unused("humidity", out.main.humidity);
    f.Unused("sea_level", out.main.sea_level);
    f.Unused("grnd_level", out.main.grnd_level);
    ok = ok && f.ok();
  }
  top.Unused("visibility", out.visibility);
  if (const json* wind = top.Object("wind")) {
    Fields f(*wind);
    f.Float("speed", out.wind.speed);
    f.Unused("deg", out.wind.deg);
    ok = ok && f.ok();
  }
  if (const json* clouds = top.Object("clouds")) {
    Fields f(*clouds);
    f.Unused("all", out.clouds.all);
    ok = ok && f.ok();
  }
  top.Unused("dt", out.dt);
  if (const json* sys = top.Object("sys")) {
    Fields f(*sys);
    f.Unused("type", out.sys.type);
    f.Unused("id", out.sys.id);
    f.String("country", out.sys.country);
    f.Unused("sunrise", out.sys.sunrise);
    f.Unused("sunset", out.sys.sunset);
    ok = ok && f.ok();
  }
  top.Unused("timezone", out.timezone);
  top.Unused("id", out.id);
  top.String("name", out.name);
  top.Unused("cod", out.cod);
  if (!ok || !top.ok()) return std::nullopt;
  return out;
}

std::optional<int> ReadApiTimeOfDay(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // False past the end of the text, so the test below can look ahead freely. The cast is needed
  // because isdigit is undefined for negative values, which bytes of non-ASCII text can be.
  auto digit = [&](size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  // Exactly two digits are wanted on both sides of the colon: "4:52" fails at its second character
  // and "04:523" at digit(i + 5). The length test protects the direct read of text[i + 2].
  if (!digit(i) || !digit(i + 1) || i + 2 >= text.size() || text[i + 2] != ':' || !digit(i + 3) ||
      !digit(i + 4) || digit(i + 5))
    return std::nullopt;
  const int hours = (text[i] - '0') * 10 + (text[i + 1] - '0');
  const int minutes = (text[i + 3] - '0') * 10 + (text[i + 4] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  // "04:52 (+05)" gives 4 * 60 + 52 = 292; the largest result is 1439, for "23:59".
  return hours * 60 + minutes;
}

}  // namespace kelvaro
