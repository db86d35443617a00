// SPDX-License-Identifier: GPL-3.0-or-later
// The driver card's vehicle texts after a vehicle lookup, as pure rules.
#pragma once

#include <optional>
#include <string>

#include "shell/user_data.h"
#include "vehicle/vehicle_on_database.h"

namespace kelvaro {

struct VehicleCardTexts {
  std::string GateStatusText;  // the status in upper case
  std::string VehicleNumber;   // registration number, a line break, the driver's name
  // Nothing: the text stays as it was (a status the card does not know, case and all).
  std::optional<std::string> OtherInfo;
  std::optional<std::string> PositionText;
};

// `cultureName` gives the upper-case rules (the device culture).
VehicleCardTexts MakeVehicleCardTexts(const UserData& user, const VehicleOnDatabase& vehicle,
                                      const std::string& cultureName);

}  // namespace kelvaro
