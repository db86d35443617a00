// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_support.h"

namespace kelvaro {
namespace {

// Checks how settings are read from JSON text or a file, and how secrets are masked in text meant
// for the log. Reading starts from the defaults and replaces the keys given; an unknown key or a
// wrong type refuses the whole input with a message that names the setting. Masking works in two
// ways: RedactAddress goes by the names of query parameters, while Redact looks for the configured
// secret values wherever they stand.
TEST(Settings, OverrideFileReplacesOnlyTheKeysItNames) {
  auto s = Settings::FromJson(R"({"jsonUrl": "http://127.0.0.1:9/localdb.json",
                                  "secretCode": "abc", "apiKey": "k", "consentRequired": true,
                                  "reviewAccount": {"chatId": "77", "pin": "1234"}, "caFile": "/tmp/ca.pem",
                                  "culture": "dv-MV", "language": "dv",
                                  "httpLimits": {"lowSpeedSeconds": 1.5, "apiSeconds": 3}})");
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->jsonUrl, "http://127.0.0.1:9/localdb.json");
  EXPECT_EQ(s->secretCode, "abc");
  EXPECT_EQ(s->apiKey, "k");
  EXPECT_TRUE(s->consentRequired);
  EXPECT_EQ(s->reviewChatId, "77");
  EXPECT_EQ(s->reviewPin, "1234");
  EXPECT_EQ(s->caFile, "/tmp/ca.pem");
  EXPECT_EQ(s->culture, "dv-MV");
  EXPECT_EQ(s->language, Language::Dhivehi);
  EXPECT_EQ(s->httpLimits.lowSpeedSeconds, 1.5);
  EXPECT_EQ(s->httpLimits.apiSeconds, 3);
  // Keys left out keep their defaults, also inside a nested object: httpLimits above names two
  // limits, and downloadSeconds stays as it was.
  const Settings defaults = Settings::Defaults();
  EXPECT_EQ(s->httpLimits.downloadSeconds, defaults.httpLimits.downloadSeconds);
  EXPECT_EQ(s->phpUrl, defaults.phpUrl);
  // No build carries a review account: it comes from the settings file alone.
  EXPECT_EQ(defaults.reviewChatId, "");
  EXPECT_EQ(defaults.reviewPin, "");
  // Without the key the system's language is used.
  EXPECT_FALSE(defaults.language);
}

TEST(Settings, LoggedAddressesHideTheDriversNumbersAndTheSecrets) {
  Settings s;
  s.secretCode = "se cr&t";
  // Parameters are masked by their whole name, whatever the value: code=12 becomes code=***,
  // though 12 is no configured secret. chat_idx merely begins like chat_id and stays, as do a
  // parameter with an empty name and a chat_id without an equals sign.
  const struct {
    const char* url;
    const char* logged;
  } cases[] = {
      {"https://x/localdb.json?chat_id=5550001&secret_code=se%20cr%26t",
       "https://x/localdb.json?chat_id=***&secret_code=***"},
      {"https://x/q?short_code=287&code=12&page=2", "https://x/q?short_code=***&code=***&page=2"},
      {"https://x/q?chat_idx=1&=2&chat_id", "https://x/q?chat_idx=1&=2&chat_id"},
      {"https://x/plain", "https://x/plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(s.RedactAddress(c.url), c.logged) << c.url;
}

TEST(Settings, BadOverridesAreRefusedWithAMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Messages are compared in full, so rewording one in the reader means changing it here too. Key
  // names are case-sensitive, and a nested key is reported with its parent, as in
  // httpLimits.stallSeconds.
  const Case cases[] = {
      {R"({"jsonURL": "x"})", "unknown setting \"jsonURL\""},
      {R"({"secretCode": 5})", "setting \"secretCode\" must be a string"},
      {R"({"consentRequired": "yes"})", "setting \"consentRequired\" must be true or false"},
      {R"(["jsonUrl"])", "the settings file is not a JSON object"},
      {"{", "the settings file is not a JSON object"},
      {R"({"language": "fr"})", "setting \"language\" must be \"en\" or \"dv\""},
      {R"({"language": "dv_MV"})", "setting \"language\" must be \"en\" or \"dv\""},
      {R"({"language": 1})", "setting \"language\" must be \"en\" or \"dv\""},
      {R"({"httpLimits": 5})", "setting \"httpLimits\" must be an object"},
      {R"({"reviewAccount": {"chatId": "1"}})",
       "setting \"reviewAccount\" must be an object with the texts \"chatId\" and \"pin\""},
      {R"({"reviewAccount": {"chatId": 1, "pin": "2"}})",
       "setting \"reviewAccount\" must be an object with the texts \"chatId\" and \"pin\""},
      {R"({"httpLimits": {"stallSeconds": 5}})", "unknown setting \"httpLimits.stallSeconds\""},
      // A limit of 0 or less would end every transfer at once.
      {R"({"httpLimits": {"apiSeconds": 0}})",
       "setting \"httpLimits.apiSeconds\" must be a number above 0 and at most 86400"},
      {R"({"httpLimits": {"connectSeconds": "30"}})",
       "setting \"httpLimits.connectSeconds\" must be a number above 0 and at most 86400"},
      {R"({"httpLimits": {"downloadSeconds": 1e300}})",
       "setting \"httpLimits.downloadSeconds\" must be a number above 0 and at most 86400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto refused = Settings::FromJson(c.text);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), c.message);
  }
}

TEST(Settings, FileErrorsNameTheFile) {
  test::TempDir dir;
  const std::string path = dir.File("config.json");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before FromFile reads it. One key is known and one is not, which is enough to refuse the file.
  std::ofstream(path) << R"({"weatherUrl": "http://127.0.0.1:1", "colour": "red"})";
  auto refused = Settings::FromFile(path);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), path + ": unknown setting \"colour\"");
  refused = Settings::FromFile(dir.File("missing.json"));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("missing.json"), std::string::npos);
}

TEST(Settings, RedactMasksSecretsAlsoWhenPercentEncoded) {
  Settings s;
  s.secretCode = "se cr&t";
  s.apiKey = "0123abcd";
  s.reviewPin = "860391";
  // The space and the ampersand of the secret appear here as %20 and %26, so Redact has to look
  // for the encoded form as well as the plain one checked next.
  EXPECT_EQ(s.Redact("a?secret_code=se%20cr%26t&appid=0123abcd"), "a?secret_code=***&appid=***");
  EXPECT_EQ(s.Redact("pin 860391, secret se cr&t"), "pin ***, secret ***");
  s.secretCode.clear();  // an empty secret masks nothing
  EXPECT_EQ(s.Redact("plain text"), "plain text");
}

TEST(Settings, RedactEndsForSecretsMadeOfTheMasksOwnCharacters) {
  // The mask "***" holds these secrets itself; each is masked once and the search goes on.
  for (const char* secret : {"*", "**", "***"}) {
    SCOPED_TRACE(secret);
    Settings s;
    s.secretCode = secret;
    s.apiKey = "0123abcd";
    s.reviewPin = "860391";
    // With the secret "*", one star becomes three. A search that resumed at the start of the mask
    // would find a star again and never end, so it has to resume after the mask.
    EXPECT_EQ(s.Redact(std::string("GET ?secret_code=") + secret + "&x=1"),
              "GET ?secret_code=***&x=1");
  }
}

}  // namespace
}  // namespace kelvaro
