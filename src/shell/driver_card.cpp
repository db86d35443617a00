// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/driver_card.h"

#include "platform/text_catalog.h"

namespace kelvaro {

std::optional<std::string> CardPositionText(const UserData& user,
                                            const std::optional<VehicleOnDatabase>& vehicle) {
  //: The driver card: the driver's place in the vehicle queue (Vuvuv)
  const std::string queued =
      texts::Filled(Tr("DriverCard", "VUVUV #: %1"), {std::to_string(user.position)});
  if (user.position != 0) return queued;
  //: The driver card's queue place when the vehicle is not known
  if (!vehicle) return Tr("DriverCard", "N/A");
  const std::string& status = vehicle->current_status;
  if (status == "Assigned" || status == "Called") return Tr("DriverCard", "ON TRIP");
  if (status == "Gate out") return queued;
  return std::nullopt;
}

std::string CardVehicleText(int32_t shortCode) {
  //: The driver card: the kind of vehicle the driver code stands for
  return std::to_string(shortCode).size() == 2 ? Tr("MainScript", "VEHICLE: LORRY")
                                               //: The driver card: the kind of vehicle
                                               : Tr("MainScript", "VEHICLE: PICKUP");
}

}  // namespace kelvaro
