// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's own vehicle as the sign-in back end keeps it (looked up by short code).
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

struct VehicleOnDatabase {
  int32_t id = 0;
  int32_t vehicle_id = 0;
  int32_t short_code = 0;
  std::string registration_no;
  std::string vehicle_type;
  std::string driver;
  double tonnage = 0;
  std::string current_status;  // "Queued", "Called", "Assigned" or "Gate out", exact case
  std::string created_at;
  std::string updated_at;

  friend bool operator==(const VehicleOnDatabase&, const VehicleOnDatabase&) = default;
};

}  // namespace kelvaro
