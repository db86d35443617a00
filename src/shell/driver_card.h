// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the driver card on the home page, as pure rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/user_data.h"
#include "vehicle/vehicle_on_database.h"

namespace kelvaro {

// "VUVUV #: N" for a queue position; else, from an earlier vehicle lookup, "ON TRIP" for
// "Assigned" and "Called" and the position for "Gate out" (exact case); else "N/A" when no
// lookup has answered yet. Nothing means: leave the text as it is.
std::optional<std::string> CardPositionText(const UserData& user,
                                            const std::optional<VehicleOnDatabase>& vehicle);

// "VEHICLE: LORRY" for a two-character short code, "VEHICLE: PICKUP" otherwise.
std::string CardVehicleText(int32_t shortCode);

}  // namespace kelvaro
