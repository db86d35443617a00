// SPDX-License-Identifier: GPL-3.0-or-later
// The weather display: the two-hour cache, the request, the three lines, the icon and bodies
// that do not read, against the stand-in weather API (light rain, 29.5 °C, wind 4.12 m/s).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "info/info_fixture.h"
#include "info/weather_rules.h"
#include "info/weather_script.h"
#include "info/web_records.h"
#include "platform/culture.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace kelvaro::test {
namespace {

// Each test builds a weather script on a fresh set of component parts, points it at a local
// server, starts it with Enable and lets Settle run the work out before it looks at results. The
// results are the text, the picture, the two stored preferences, the log and the server's record
// of requests. The preferences and the clock belong to the parts, so a test fills or changes them
// after Build and before Enable. A few tests skip the request and call the parser, the line
// builder or the icon rule directly.
constexpr const char* kPath = "/data/2.5/weather";
// Cache ages are counted back from this moment. It is 10:00, inside the 06:00 to 18:00 day window,
// so the icons picked under it are the daytime ones.
const DateTime kNow{2024, 3, 15, 10, 0, 0};

// A body of our own in the API's documented shape: integer temperatures and wind, no
// `visibility`, no `sea_level` or `grnd_level`, `gust` in the wind.
constexpr const char* kIntegerBody = R"({
  "coord": {"lon": 73.51, "lat": 4.17},
  "weather": [{"id": 802, "main": "Clouds", "description": "scattered clouds", "icon": "03d"}],
  "base": "stations",
  "main": {"temp": 30, "feels_like": 35, "temp_min": 30, "temp_max": 30, "pressure": 1010,
           "humidity": 70},
  "wind": {"speed": 5, "deg": 240, "gust": 7.2},
  "clouds": {"all": 40},
  "dt": 1710496800,
  "sys": {"type": 1, "id": 9052, "country": "MV", "sunrise": 1710464000, "sunset": 1710507600},
  "timezone": 18000, "id": 1337610, "name": "Male", "cod": 200
})";

// Member order matters: members are destroyed in reverse, so the script goes first, then the parts
// it uses, then the server.
struct WeatherTest : ::testing::Test {
  void Build(Settings settings, const std::string& culture = "en-US") {
    PartsOptions o;
    o.now = kNow;
    o.culture = culture;
    o.settings = std::move(settings);
    weather.reset();  // before the parts it was built on
    // The new parts are made before the assignment destroys the old ones, so for a moment both
    // sets exist.
    parts = std::make_unique<ComponentParts>(o);
    weather = std::make_unique<WeatherScript>(parts->services);
  }
  // The settings come from the server held at this moment, so a test that replaces the server must
  // do so before it calls Build.
  void Build() { Build(server->AppSettings()); }
  // Reads through parts, so it needs a Build first.
  Preferences& prefs() { return *parts->prefs; }

  std::unique_ptr<DevServer> server = std::make_unique<DevServer>();
  std::unique_ptr<ComponentParts> parts;
  std::unique_ptr<WeatherScript> weather;
};

TEST_F(WeatherTest, FetchesShowsAndCachesTheAnswerWithoutLoggingTheKey) {
  Build();
  weather->Enable();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_EQ(weather->weatherText.text(), "LIGHT RAIN\nTemp.: 29.5°C\nWind: 4.12 m/s");
  EXPECT_EQ(weather->weatherIcon.picture(), "rainy");
  const auto request = server->LastRequest(kPath);
  ASSERT_TRUE(request);
  const std::string key = server->options().weatherKey;
  // The whole target is compared, so the order of the query parameters and the metric units are
  // fixed as well as the values.
  EXPECT_EQ((*request)["target"], std::string(kPath) + "?q=Male&appid=" + key + "&units=metric");
  // The cache: the body as received, the fetch time in the culture's general form.
  EXPECT_EQ(nlohmann::json::parse(prefs().GetString("CachedWeatherData"))["main"]["temp"], 29.5);
  // The stored time is read back with the same culture that wrote it. The check allows a few
  // seconds' difference from the clock instead of asking for equality.
  const auto fetched = parts->culture->ParseGeneral(prefs().GetString("LastWeatherFetchTime"));
  ASSERT_TRUE(fetched);
  EXPECT_LT((parts->clock.LocalNow() - *fetched).TotalSeconds(), 5);
  EXPECT_TRUE(parts->log.Contains("Getting weather from API"));
  EXPECT_TRUE(parts->log.Contains("Fetched new weather data"));
  // The key travels in the request's query, so a log line that quoted the address would show it.
  EXPECT_FALSE(parts->log.Contains(key));
  // Started once only.
  weather->Enable();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_EQ(RequestCount(*server, kPath), 1);
}

struct CacheCase {
  const char* name;
  double ageMinutes;  // NaN: the stored text is no date
  // True expects one request and the server's text; false expects no request and the text of the
  // stored body.
  bool fetches;
};

// The limit itself counts as too old. Against 10:00, a fetch at 08:01 is 119 minutes old and is
// used, while one at 08:00 is 120 minutes old and is fetched again. An age of -60 stores 11:00,
// which lies ahead of the clock and is not trusted.
TEST_F(WeatherTest, UsesTheCacheForLessThanTwoHours) {
  const CacheCase cases[] = {
      {"OneHourFiftyNine", 119, false},
      {"ExactlyTwoHours", 120, true},
      {"Unreadable", NAN, true},
      {"AheadOfTheClock", -60, true},  // the clock was set back
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case starts the request count at zero; without it the second fetching
    // case would count 2.
    server = std::make_unique<DevServer>();
    Build();
    // The stored body says "scattered clouds" and the server says "light rain", so the text shows
    // which of the two was used.
    prefs().SetString("CachedWeatherData", kIntegerBody);
    // The NaN test comes first, so NaN never reaches the date arithmetic.
    prefs().SetString("LastWeatherFetchTime",
                      std::isnan(c.ageMinutes)
                          ? "the day before yesterday"
                          : parts->culture->FormatGeneral(kNow.AddMinutes(-c.ageMinutes)));
    weather->Enable();
    ASSERT_TRUE(Settle(*parts));
    EXPECT_EQ(RequestCount(*server, kPath), c.fetches ? 1 : 0);
    // Ten characters cover "LIGHT RAIN" exactly and "SCATTERED" with the space after it.
    EXPECT_EQ(weather->weatherText.text().substr(0, 10), c.fetches ? "LIGHT RAIN" : "SCATTERED ");
    EXPECT_EQ(parts->log.Contains("Using cached weather data"), !c.fetches);
  }
}

TEST_F(WeatherTest, AFreshFetchTimeWithAnEmptyCacheShowsNothing) {
  Build();
  // A time of 09:55 is fresh, and freshness alone decides against a request, even with no stored
  // body to show.
  prefs().SetString("LastWeatherFetchTime", parts->culture->FormatGeneral(kNow.AddMinutes(-5)));
  // The placeholder makes the last check mean something: the text must have been cleared, not just
  // never set.
  weather->weatherText.SetText("before");
  weather->Enable();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_EQ(RequestCount(*server, kPath), 0);
  EXPECT_EQ(weather->weatherText.text(), "");
}

TEST_F(WeatherTest, AWrongKeyIsAFailureThatKeepsTheCache) {
  Settings settings = server->AppSettings();
  settings.apiKey = "fedcba9876543210fedcba9876543210";
  Build(settings);
  prefs().SetString("CachedWeatherData", kIntegerBody);
  // "old" is no date, so the stored body cannot count as fresh and a request is made. It also
  // serves as a marker that the failed fetch wrote nothing.
  prefs().SetString("LastWeatherFetchTime", "old");
  weather->Enable();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_EQ(weather->weatherText.text(), "Weather data unavailable");
  EXPECT_TRUE(parts->log.Contains("Error fetching weather data: "));
  // The status has to reach the log, but the key that was refused must not.
  EXPECT_TRUE(parts->log.Contains("401"));
  EXPECT_FALSE(parts->log.Contains(settings.apiKey));
  EXPECT_EQ(prefs().GetString("CachedWeatherData"), kIntegerBody);
  EXPECT_EQ(prefs().GetString("LastWeatherFetchTime"), "old");
}

TEST_F(WeatherTest, ABodyWithoutAWeatherEntryIsCachedAndShownAsUnavailable) {
  std::ifstream in(std::string(KELVARO_SOURCE_DIR) + "/tools/devserver/sample-data.json");
  nlohmann::json data = nlohmann::json::parse(in);
  // The outer "weather" is the server's whole answer in the sample file; the inner one is the list
  // of conditions inside it.
  data["weather"].erase("weather");
  TempDir dir;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the server is given its path.
  std::ofstream(dir.File("data.json")) << data.dump();
  DevServerOptions options;
  options.dataFile = dir.File("data.json");
  server = std::make_unique<DevServer>(options);
  Build();
  weather->Enable();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_EQ(weather->weatherText.text(), "Weather data unavailable");
  EXPECT_EQ(weather->weatherIcon.picture(), "default");
  // The body is still stored because it is text. Being cached depends on that, not on whether the
  // display can read it.
  EXPECT_NE(prefs().GetString("CachedWeatherData").find("\"main\""), std::string::npos);
  EXPECT_FALSE(prefs().GetString("LastWeatherFetchTime").empty());
}

TEST_F(WeatherTest, AnAnswerThatIsNoTextIsNotCached) {
  // Binary bytes cannot be a string preference nor go into a backup's JSON.
  server->SetFault(kPath, "garbage");
  Build();
  weather->Enable();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_EQ(weather->weatherText.text(), "Weather data unavailable");
  // Neither key may exist at all. A fetch time without a body would count as fresh and leave the
  // display empty, as the empty-cache test shows.
  EXPECT_FALSE(prefs().HasKey("CachedWeatherData"));
  EXPECT_FALSE(prefs().HasKey("LastWeatherFetchTime"));
  EXPECT_TRUE(parts->log.Contains("not text; not cached"));
}

TEST(Utf8Text, WellFormedWithoutNul) {
  // The refused cases are an embedded NUL, a lead byte with nothing after it, an overlong form, a
  // surrogate and a byte that UTF-8 never uses. The NUL case gives its length, since a plain
  // literal would end at the "a".
  const std::pair<std::string, bool> cases[] = {
      {"light rain", true},       {"Malé 29.5°C", true},           {"", true},
      {"\xF0\x9F\x8C\xA7", true}, {std::string("a\0b", 3), false}, {"\xC3", false},
      {"\xC0\xAF", false},        {"\xED\xA0\x80", false},         {"\xFF", false},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(IsUtf8Text(bytes), text) << bytes;
}

TEST_F(WeatherTest, IntegerNumbersAndMissingKeysRead) {
  Build();
  weather->ParseWeatherData(kIntegerBody);
  EXPECT_EQ(weather->weatherText.text(), "SCATTERED CLOUDS\nTemp.: 30°C\nWind: 5 m/s");
  EXPECT_EQ(weather->weatherIcon.picture(), "cloudy");  // 10:00
  ASSERT_TRUE(weather->weatherInfo);
  // A key the body lacks leaves its number at 0 and does not make the body unreadable.
  EXPECT_EQ(weather->weatherInfo->visibility, 0);
  EXPECT_EQ(weather->weatherInfo->main.pressure, 1010);
}

TEST(WeatherBody, WrongTypesMakeItUnreadable) {
  // A whole number written with a decimal point still fits an integer field, and the absent
  // weather and wind do no harm.
  EXPECT_EQ(ReadWeatherResponse(R"({"main":{"pressure":1009.0}})")->main.pressure, 1009);
  // A wrong type in a part the display needs refuses the whole body, as does a wind speed far past
  // a float's range.
  for (const char* body : {
           R"({"weather":{"description":"rain"}})",
           R"({"weather":[{"description":5}]})",
           R"({"weather":["rain"]})",
           R"({"main":{"temp":"hot"}})",
           R"({"main":[]})",
           R"({"wind":{"speed":1e300}})",
           "<html><body>Sign in to the network</body></html>",
           "",
       })
    EXPECT_FALSE(ReadWeatherResponse(body)) << body;
}

// Numbers the app never shows are read when they fit and otherwise left at 0: an answer after
// January 2038 (times past 2^31) or with a count in another form still shows.
TEST_F(WeatherTest, AnAnswerAfter2038StillShows) {
  std::string body = kIntegerBody;
  for (const auto& [from, to] :
       {std::pair{"1710496800", "2209075200"}, std::pair{"1710464000", "2209042400"},
        std::pair{"1710507600", "4294967296"}, std::pair{"\"cod\": 200", "\"cod\": \"200\""}}) {
    // Without this guard a pattern that is not found would make replace throw instead of naming
    // the missing text.
    ASSERT_NE(body.find(from), std::string::npos) << from;
    body.replace(body.find(from), std::string(from).size(), to);
  }
  // The 9 is the length of the replaced text, quotes and space included.
  body.replace(body.find("\"all\": 40"), 9, "\"all\": 1e20");
  Build();
  weather->ParseWeatherData(body);
  EXPECT_EQ(weather->weatherText.text(), "SCATTERED CLOUDS\nTemp.: 30°C\nWind: 5 m/s");
  ASSERT_TRUE(weather->weatherInfo);
  // This is past 2147483647, so the field must be wider than 32 bits.
  EXPECT_EQ(weather->weatherInfo->dt, 2209075200);
  EXPECT_EQ(weather->weatherInfo->sys.sunset, 4294967296);
  // 1e20 does not fit even a 64-bit integer, so the count stays 0. The quoted "200" is likewise
  // left at 0, not converted.
  EXPECT_EQ(weather->weatherInfo->clouds.all, 0);
  EXPECT_EQ(weather->weatherInfo->cod, 0);
}

TEST(WeatherLinesTest, ShortestNumbersWithTheCulturesDecimalMark) {
  WeatherResponse response;
  response.weather.push_back({500, "Rain", "light rain", "10d"});
  response.main.temp = 29.5f;
  // The shortest form must be worked out for a float. Widened to double, 4.12f is about 4.1199999,
  // and its shortest double form would be much longer than "4.12".
  response.wind.speed = 4.12f;
  EXPECT_EQ(WeatherLines(response, *MakeCulture("en-US", nullptr)),
            "LIGHT RAIN\nTemp.: 29.5°C\nWind: 4.12 m/s");
  EXPECT_EQ(WeatherLines(response, *MakeCulture("de-DE", nullptr)),
            "LIGHT RAIN\nTemp.: 29,5°C\nWind: 4,12 m/s");
}

// Rain is matched before thunder, so a description with both gives "rainy". The day runs from
// 06:00 up to but not including 18:00: 05:59 and 18:00 give the moon, 06:00 and 17:59 the sun. A
// description no rule knows gives "default".
TEST_F(WeatherTest, IconByRuleOrderAndTheLocalDayWindow) {
  Build();
  struct IconCase {
    const char* condition;
    int hour, minute;
    const char* icon;
  };
  const IconCase cases[] = {
      {"thunderstorm with light rain", 12, 0, "rainy"},
      {"thunderstorm", 12, 0, "thunder"},
      {"clear sky", 18, 0, "moon"},
      {"clear sky", 5, 59, "moon"},
      {"clear sky", 6, 0, "sunny"},
      {"clear sky", 17, 59, "sunny"},
      {"overcast clouds", 22, 0, "nightCloudy"},
      {"overcast clouds", 9, 0, "cloudy"},
      {"mist", 12, 0, "default"},
  };
  for (const IconCase& c : cases) {
    // The icon rule reads the local clock when it is called, so the time is set first.
    parts->clock.Set({2024, 3, 15, c.hour, c.minute, 0});
    weather->SetWeatherImage(c.condition);
    EXPECT_EQ(weather->weatherIcon.picture(), c.icon) << c.condition << " " << c.hour;
  }
}

}  // namespace
}  // namespace kelvaro::test
