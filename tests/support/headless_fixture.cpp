// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless_fixture.h"

#include "support/headless_sign_in.h"

namespace kelvaro::test {

void HeadlessTest::Start(DateTime now, bool offline) {
  DriverOptions options;
  options.dataFolder = data.path();
  options.assetsFolder = AssetsDir();
  options.culture = "en-US";
  options.language = language;
  options.translationsFolder = translations;
  options.now = now;
  // Either way every back end is on loopback: no test asks the built-in outside addresses.
  options.configFile = WriteOfflineConfig(offline ? data.path() : config.path());
  session = std::make_unique<DriverSession>(options);
}

void HeadlessTest::StartSignedIn(DateTime now) {
  Start(now);
  std::string error;
  EXPECT_TRUE(SignInAndOpenTrips(*session, &error)) << error;
}

nlohmann::json HeadlessTest::Ok(const std::string& line) {
  // EXPECT does not stop the test, so a refused answer is still returned.
  nlohmann::json answer = Run(line);
  EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
  return answer;
}

}  // namespace kelvaro::test
