// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses, keys and switches fixed when the app is built, with a run-time override file
// (a JSON object with these keys) for local runs. Secrets here never reach the log.
#pragma once

#include <optional>
#include <string>

#include "platform/expected.h"
#include "platform/language.h"

namespace kelvaro {

// When a web transfer is given up, in seconds. A transfer ends when it moves fewer than
// `lowSpeedBytesPerSecond` bytes a second on average over `lowSpeedSeconds`, or when it runs
// longer than its whole-transfer limit: `apiSeconds` for the back ends and APIs, whose answers
// are small, `downloadSeconds` for a file the driver links to. A push stream on which nothing
// (not even a keepalive) arrives for `streamSilentSeconds` is dropped. Tests lower them.
struct HttpLimits {
  double connectSeconds = 30;
  double lowSpeedBytesPerSecond = 100;
  double lowSpeedSeconds = 60;
  double apiSeconds = 120;
  double downloadSeconds = 600;
  // ntfy sends a keepalive every 45 s by default.
  double streamSilentSeconds = 120;
};

struct Settings {
  std::string jsonUrl;
  std::string phpUrl;
  std::string TlqUrl;
  std::string updatePushUrl;
  std::string updateUserDataUrl;
  std::string prayerTimesUrl;
  std::string weatherUrl;
  std::string secretCode;
  std::string apiKey;
  std::string appId;
  // The ntfy server that push notifications come from ("https://ntfy.example"); empty: none.
  std::string pushServer;
  bool consentRequired = false;
  // A picked or downloaded CSV file is shown before it replaces the log (scripts may turn it
  // off to import at once).
  bool importPreview = true;
  // The app-review account, a Telegram ID that signs in with a fixed PIN and no request; set
  // only by the settings file ("reviewAccount"), so no build carries one. Empty: none.
  std::string reviewChatId;
  std::string reviewPin;
  std::string caFile;
  std::string culture;
  // The language of the texts ("en" or "dv"); unset: the system's.
  std::optional<Language> language;
  HttpLimits httpLimits;

  // The build-time defaults.
  static Settings Defaults();
  // Defaults overridden by the keys of a JSON object; an unknown key or a value of the wrong
  // type is refused with a message. "httpLimits" is an object of HttpLimits' field
  // names with positive numbers.
  static Expected<Settings, std::string> FromJson(const std::string& text);
  static Expected<Settings, std::string> FromFile(const std::string& path);

  // Replaces every secret in `text` (the shared secret, the weather key, the review PIN) by
  // "***", for lines that go to the log.
  std::string Redact(std::string text) const;
  // Redact, and in an address also the driver's own numbers: the values of the query fields
  // chat_id, short_code and code become "***", for addresses that go to the log.
  std::string RedactAddress(const std::string& url) const;
};

}  // namespace kelvaro
