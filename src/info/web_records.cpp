/*
 * Turns the JSON bodies of two web APIs into plain records, and an API's clock text into minutes.
 * A reader parses the body once, then wraps each JSON object it visits in a Fields, which copies
 * the values that are present into the record and remembers a mismatch in a flag. The flag is
 * never cleared, so a reader can take a run of fields and ask ok() once at the end. The record is
 * handed out only when no level reported a mismatch.
 */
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

  // Null and absent look the same to the callers, which is what leaves a default in place for
  // both. The pointer leads into the parsed document and lives only as long as it does.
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
      // NAN stands for "not a number type", so the finite test below turns away both cases. The
      // range is tested before the cast because a double beyond the float range, such as 1e39, has
      // no defined conversion.
      const double d = v->is_number() ? v->get<double>() : NAN;
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
        out = static_cast<float>(d);
      else
        ok_ = false;
    }
  }
  // A whole number outside 32 bits fails like a wrong type: 2147483648 makes the body unreadable
  // instead of wrapping to a negative value.
  void Int(const char* key, int32_t& out) {
    if (const json* v = Find(key)) {
      if (v->is_number_integer()) {
        // Signed or unsigned, compared without converting first.
        if (v->is_number_unsigned()
                ? v->get<uint64_t>() <= uint64_t{INT32_MAX}
                : (v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX))
          out = static_cast<int32_t>(v->get<int64_t>());
        else
          ok_ = false;
      } else if (v->is_number_float()) {
        // The fraction is dropped toward zero before the range test, so 1012.7 reads as 1012 and
        // 2147483647.5 still fits.
        const double d = std::trunc(v->get<double>());
        if (std::isfinite(d) && d >= INT32_MIN && d <= INT32_MAX)
          out = static_cast<int32_t>(d);
        else
          ok_ = false;
      } else {
        ok_ = false;
      }
    }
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
  const json& object_;
  bool ok_ = true;
};

std::optional<json> ParseObject(const std::string& body) {
  // Without exceptions a malformed body comes back as a discarded value, which is not an object
  // either, so the one test below covers bad JSON, arrays and bare values.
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
      // Each Fields has its own flag, so every level is asked separately; a failure in here would
      // not show in `d` or `top`.
      if (!t.ok()) return std::nullopt;
    }
    if (!d.ok()) return std::nullopt;
  }
  // Catches a "data" that is present but not an object: the block above is skipped for it just as
  // for a missing one, and only the flag tells them apart.
  if (!top.ok()) return std::nullopt;
  return out;
}

std::optional<WeatherResponse> ReadWeatherResponse(const std::string& body) {
  const auto doc = ParseObject(body);
  if (!doc) return std::nullopt;
  WeatherResponse out;
  Fields top(*doc);
  // Gathers the verdicts of the inner Fields, which go out of scope with their blocks.
  bool ok = true;
  if (const json* coord = top.Object("coord")) {
    Fields f(*coord);
    f.Float("lon", out.coord.lon);
    f.Float("lat", out.coord.lat);
    ok = ok && f.ok();
  }
  // Looked up with Find because Object would reject an array. A missing list still succeeds with
  // `weather` empty, so callers must check before taking the first entry; one bad entry fails the
  // whole body.
  if (const json* list = top.Find("weather")) {
    if (!list->is_array()) return std::nullopt;
    for (const json& entry : *list) {
      if (!entry.is_object()) return std::nullopt;
      Weather w;
      Fields f(entry);
      f.Int("id", w.id);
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
    f.Float("temp", out.main.temp);
    f.Float("feels_like", out.main.feels_like);
    f.Float("temp_min", out.main.temp_min);
    f.Float("temp_max", out.main.temp_max);
    f.Int("pressure", out.main.pressure);
    f.Int("humidity", out.main.humidity);
    f.Int("sea_level", out.main.sea_level);
    f.Int("grnd_level", out.main.grnd_level);
    ok = ok && f.ok();
  }
  top.Int("visibility", out.visibility);
  if (const json* wind = top.Object("wind")) {
    Fields f(*wind);
    f.Float("speed", out.wind.speed);
    f.Int("deg", out.wind.deg);
    ok = ok && f.ok();
  }
  if (const json* clouds = top.Object("clouds")) {
    Fields f(*clouds);
    f.Int("all", out.clouds.all);
    ok = ok && f.ok();
  }
  top.Int("dt", out.dt);
  if (const json* sys = top.Object("sys")) {
    Fields f(*sys);
    f.Int("type", out.sys.type);
    f.Int("id", out.sys.id);
    f.String("country", out.sys.country);
    f.Int("sunrise", out.sys.sunrise);
    f.Int("sunset", out.sys.sunset);
    ok = ok && f.ok();
  }
  top.Int("timezone", out.timezone);
  top.Int("id", out.id);
  top.String("name", out.name);
  top.Int("cod", out.cod);
  if (!ok || !top.ok()) return std::nullopt;
  return out;
}

std::optional<int> ReadApiTimeOfDay(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // The bounds test lets short text fail instead of reading past the end, and the cast keeps
  // isdigit defined for bytes above 127.
  auto digit = [&](size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  // Exactly two digits on each side: "4:52" and "04:521" fail, while "04:52:30" passes because
  // only a digit may not follow.
  if (!digit(i) || !digit(i + 1) || i + 2 >= text.size() || text[i + 2] != ':' || !digit(i + 3) ||
      !digit(i + 4) || digit(i + 5))
    return std::nullopt;
  const int hours = (text[i] - '0') * 10 + (text[i + 1] - '0');
  const int minutes = (text[i + 3] - '0') * 10 + (text[i + 4] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  // "04:52 (+05)" gives 4 * 60 + 52 = 292; the rest of the text is ignored.
  return hours * 60 + minutes;
}

}  // namespace kelvaro
