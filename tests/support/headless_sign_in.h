// SPDX-License-Identifier: GPL-3.0-or-later
// For headless-driver tests of the pages behind sign-in: a settings file whose back ends all
// refuse at once on loopback, and the review account's sign-in followed by opening the trips page.
#pragma once

#include <string>

namespace kelvaro {
class DriverSession;
namespace test {

// Writes the settings file into `folder` and gives its path.
std::string WriteOfflineConfig(const std::string& folder);

// Signs in with the review account (whose record reload then fails fast), and taps the trips
// tab. Returns false and says why in `error` when a step is refused.
bool SignInAndOpenTrips(DriverSession& session, std::string* error = nullptr);

}  // namespace test
}  // namespace kelvaro
