// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless_sign_in.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/driver_session.h"

namespace kelvaro::test {

// Prepares a headless session to work without servers and takes it past sign-in.
// WriteOfflineConfig writes the settings a session is started with, including the review account,
// and SignInAndOpenTrips then types that same account into the sign-in page, so the chat id and
// PIN in both must agree.
std::string WriteOfflineConfig(const std::string& folder) {
  // Port 1 on loopback has no listener: every request fails with "connection refused" at once.
  const std::string base = "http://127.0.0.1:1";
  const nlohmann::json config = {{"jsonUrl", base + "/localdb.json"},
                                 {"phpUrl", base + "/kv_sendPinCode.php"},
                                 {"TlqUrl", base + "/vehicle_vuvuv_new_api"},
                                 {"updatePushUrl", base + "/DivOvo/updatePush.php"},
                                 {"updateUserDataUrl", base + "/DivOvo/updateUserData.php"},
                                 {"prayerTimesUrl", base},
                                 {"weatherUrl", base},
                                 // The review account signs in without a request.
                                 {"reviewAccount", {{"chatId", "3185207964"}, {"pin", "860391"}}}};
  const std::string path = folder + "/offline-config.json";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned. An earlier file of that name is replaced.
  std::ofstream(path) << config.dump();
  return path;
}

bool SignInAndOpenTrips(DriverSession& session, std::string* error) {
  // The order matters: each step acts on what the ones before it brought up, with frames run in
  // between.
  const char* steps[] = {"frames 2",
                         "type MainScript.TelegramIdInput 3185207964",
                         "tap MainScript.ProceedBtn",
                         "type MainScript.SixDigitCodeInput 860391",
                         "tap MainScript.SignInBtn",
                         "frames 2",
                         "tap MainScript.TripsTabBtn",
                         "frames 2",
                         "haptics"};
  for (const char* step : steps) {
    const nlohmann::json answer = session.Execute(step);
    // Stops at the first refused step, so the error names the step that failed and not a later
    // consequence.
    if (answer["ok"] != true) {
      if (error) *error = std::string(step) + ": " + answer.dump();
      return false;
    }
  }
  return true;
}

}  // namespace kelvaro::test
