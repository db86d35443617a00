// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "platform/http.h"

#ifndef KELVARO_DEFAULT_SIGNIN_BASE
// Builds the settings in layers and masks their secrets in text meant for the log. Values fixed at
// build time come first, then the keys of a JSON object replace them one by one, and the first bad
// key or value refuses the whole object. A file goes through the same reader, with its path put
// before the message. Masking works from the values held in the settings object it is called on,
// so it must be the one that was loaded.
#define KELVARO_DEFAULT_SIGNIN_BASE "https://signin.kelvaro.invalid"
#endif
#ifndef KELVARO_DEFAULT_QUEUE_BASE
#define KELVARO_DEFAULT_QUEUE_BASE "https://queue.kelvaro.invalid"
#endif
#ifndef KELVARO_DEFAULT_APP_BASE
#define KELVARO_DEFAULT_APP_BASE "https://app.kelvaro.invalid"
#endif
#ifndef KELVARO_DEFAULT_PRAYER_URL
#define KELVARO_DEFAULT_PRAYER_URL "https://api.aladhan.com"
#endif
#ifndef KELVARO_DEFAULT_WEATHER_URL
#define KELVARO_DEFAULT_WEATHER_URL "https://api.openweathermap.org"
#endif
#ifndef KELVARO_DEFAULT_SECRET
#define KELVARO_DEFAULT_SECRET ""
#endif
#ifndef KELVARO_DEFAULT_API_KEY
#define KELVARO_DEFAULT_API_KEY ""
#endif
#ifndef KELVARO_DEFAULT_APP_ID
#define KELVARO_DEFAULT_APP_ID ""
#endif
#ifndef KELVARO_DEFAULT_CONSENT_REQUIRED
// Used as a number in a comparison with 0, so a build must define it as an integer, not as
// true/false text in quotes.
#define KELVARO_DEFAULT_CONSENT_REQUIRED 0
#endif

namespace kelvaro {

namespace {

// Limits not named in the object keep the value they had. Values are written as they are read, so
// an error can leave `limits` partly changed; that does no harm because FromJson then drops the
// settings they belong to.
Expected<void, std::string> ReadHttpLimits(const nlohmann::json& j, HttpLimits& limits) {
  if (!j.is_object()) return Unexpected(std::string("setting \"httpLimits\" must be an object"));
  // Each key points at the field it sets, so a new limit needs an entry here or its key is refused
  // as unknown.
  const std::map<std::string, double*> fields = {
      {"connectSeconds", &limits.connectSeconds},
      {"lowSpeedBytesPerSecond", &limits.lowSpeedBytesPerSecond},
      {"lowSpeedSeconds", &limits.lowSpeedSeconds},
      {"apiSeconds", &limits.apiSeconds},
      {"downloadSeconds", &limits.downloadSeconds},
      {"streamSilentSeconds", &limits.streamSilentSeconds}};
  for (const auto& [key, value] : j.items()) {
    auto it = fields.find(key);
    if (it == fields.end())
      return Unexpected(std::string("unknown setting \"httpLimits." + key + "\""));
    // Beyond a day a limit means nothing; the bound keeps the conversions to milliseconds safe.
    if (!value.is_number() || !(value.get<double>() > 0) || value.get<double>() > 86400)
      return Unexpected(std::string("setting \"httpLimits." + key +
                                    "\" must be a number above 0 and at most 86400"));
    *it->second = value.get<double>();
  }
  return {};
}

// "reviewAccount": {"chatId": "...", "pin": "..."}, both texts and both needed.
Expected<void, std::string> ReadReviewAccount(const nlohmann::json& j, Settings& s) {
  // Exactly two members, with both names present, rules out any further key. The presence tests
  // must come before the lookups, since operator[] on a const object may not be used with a
  // missing key. Empty texts are accepted.
  if (!j.is_object() || j.size() != 2 || !j.contains("chatId") || !j.contains("pin") ||
      !j["chatId"].is_string() || !j["pin"].is_string())
    return Unexpected(std::string(
        "setting \"reviewAccount\" must be an object with the texts \"chatId\" and \"pin\""));
  s.reviewChatId = j["chatId"].get<std::string>();
  s.reviewPin = j["pin"].get<std::string>();
  return {};
}

}  // namespace

Settings Settings::Defaults() {
  Settings s;
  // The paths begin with a slash, so a base address given by the build is expected without one at
  // its end.
  s.jsonUrl = std::string(KELVARO_DEFAULT_SIGNIN_BASE) + "/localdb.json";
  s.phpUrl = std::string(KELVARO_DEFAULT_SIGNIN_BASE) + "/kv_sendPinCode.php";
  s.TlqUrl = std::string(KELVARO_DEFAULT_QUEUE_BASE) + "/vehicle_vuvuv_new_api";
  s.updatePushUrl = std::string(KELVARO_DEFAULT_APP_BASE) + "/DivOvo/updatePush.php";
  s.updateUserDataUrl = std::string(KELVARO_DEFAULT_APP_BASE) + "/DivOvo/updateUserData.php";
  // These two are taken whole, with no path added. Fields that are not set in this function keep
  // the initial values from the struct.
  s.prayerTimesUrl = KELVARO_DEFAULT_PRAYER_URL;
  s.weatherUrl = KELVARO_DEFAULT_WEATHER_URL;
  s.secretCode = KELVARO_DEFAULT_SECRET;
  s.apiKey = KELVARO_DEFAULT_API_KEY;
  s.appId = KELVARO_DEFAULT_APP_ID;
  s.consentRequired = KELVARO_DEFAULT_CONSENT_REQUIRED != 0;
  return s;
}

Expected<Settings, std::string> Settings::FromJson(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object())
    return Unexpected(std::string("the settings file is not a JSON object"));
  // Starting from the defaults is what lets the file name only the keys it changes.
  Settings s = Defaults();
  // The pointers lead into the local `s`, so they hold only while this function runs. Keys are
  // matched with their exact case, "TlqUrl" included.
  const std::map<std::string, std::string*> strings = {{"jsonUrl", &s.jsonUrl},
                                                       {"phpUrl", &s.phpUrl},
                                                       {"TlqUrl", &s.TlqUrl},
                                                       {"updatePushUrl", &s.updatePushUrl},
                                                       {"updateUserDataUrl", &s.updateUserDataUrl},
                                                       {"prayerTimesUrl", &s.prayerTimesUrl},
                                                       {"weatherUrl", &s.weatherUrl},
                                                       {"secretCode", &s.secretCode},
                                                       {"apiKey", &s.apiKey},
                                                       {"appId", &s.appId},
                                                       {"pushServer", &s.pushServer},
                                                       {"caFile", &s.caFile},
                                                       {"culture", &s.culture}};
  const std::map<std::string, bool*> switches = {{"consentRequired", &s.consentRequired},
                                                 {"importPreview", &s.importPreview}};
  for (const auto& [key, value] : j.items()) {
    if (key == "httpLimits") {
      if (auto read = ReadHttpLimits(value, s.httpLimits); !read) return Unexpected(read.error());
      continue;
    }
    if (key == "reviewAccount") {
      if (auto read = ReadReviewAccount(value, s); !read) return Unexpected(read.error());
      continue;
    }
    // A value that is not a string and a code that is not known both end up as nullopt, and so
    // share one message.
    if (key == "language") {
      const auto language =
          value.is_string() ? ReadLanguageCode(value.get<std::string>()) : std::nullopt;
      if (!language)
        return Unexpected(std::string("setting \"language\" must be \"en\" or \"dv\""));
      s.language = language;
      continue;
    }
    if (auto on = switches.find(key); on != switches.end()) {
      if (!value.is_boolean())
        return Unexpected(std::string("setting \"" + key + "\" must be true or false"));
      *on->second = value.get<bool>();
      continue;
    }
    // The last table to be searched: a key not found here is in none of them, which makes it
    // unknown. A key handled above has to `continue`, or it would be refused here.
    auto it = strings.find(key);
    if (it == strings.end()) return Unexpected(std::string("unknown setting \"" + key + "\""));
    if (!value.is_string())
      return Unexpected(std::string("setting \"" + key + "\" must be a string"));
    *it->second = value.get<std::string>();
  }
  return s;
}

Expected<Settings, std::string> Settings::FromFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return Unexpected(std::string("cannot read the settings file " + path));
  std::stringstream ss;
  // An empty file yields an empty text, which is no JSON object, so it is an error and does not
  // stand for the defaults.
  ss << in.rdbuf();
  auto s = FromJson(ss.str());
  if (!s) return Unexpected(path + ": " + s.error());
  return s;
}

// Works on its own copy of the text, which the lambda changes in place through a reference.
std::string Settings::Redact(std::string text) const {
  auto mask = [&text](const std::string& secret) {
    // An empty string is found at every position, so without this test an unset secret would have
    // the loop insert masks without end.
    if (secret.empty()) return;
    // The search goes on after the mask: a secret such as "*" is found inside "***" itself.
    constexpr std::string_view kMask = "***";
    for (size_t pos = text.find(secret); pos != std::string::npos;
         pos = text.find(secret, pos + kMask.size()))
      text.replace(pos, secret.size(), kMask);
  };
  // The encoded form goes first. With the secret "%", masking the plain form first would turn
  // "%25" into "***25" and the encoded form would no longer be found.
  for (const std::string* secret : {&secretCode, &apiKey, &reviewPin}) {
    // Addresses carry the secrets percent-encoded; mask that form too.
    mask(UrlEncode(*secret));
    mask(*secret);
  }
  return text;
}

std::string Settings::RedactAddress(const std::string& url) const {
  // Secrets are masked before the address is cut up, so one that contains '&' or '=' is still
  // found in one piece.
  std::string text = Redact(url);
  const size_t query = text.find('?');
  if (query == std::string::npos) return text;
  std::string out = text.substr(0, query + 1);
  size_t start = query + 1;
  // Fields are copied in order with their separators: "?chat_id=12&lang=en&code" becomes
  // "?chat_id=***&lang=en&code". The last one has no '=' and so no value to hide.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string field = text.substr(start, end - start);
    const size_t eq = field.find('=');
    // Without an '=', `eq` is npos and the name is the whole field.
    const std::string name = field.substr(0, eq);
    if (eq != std::string::npos && (name == "chat_id" || name == "short_code" || name == "code"))
      out += name + "=***";
    else
      out += field;
    // Leaves before a '&' is added after the last field.
    if (end == text.size()) break;
    out += '&';
    start = end + 1;
  }
  return out;
}

}  // namespace kelvaro
