// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/vehicle_card.h"

#include "platform/text.h"
#include "platform/text_catalog.h"
#include "shell/vuvuv_records.h"

namespace kelvaro {

VehicleCardTexts MakeVehicleCardTexts(const UserData& user, const VehicleOnDatabase& vehicle,
                                      const std::string& cultureName) {
  VehicleCardTexts t;
  t.GateStatusText = UpperCase(vehicle.current_status, cultureName);
  t.VehicleNumber = vehicle.registration_no + "\n" + vehicle.driver;
  const std::string queued =
      texts::Filled(Tr("DriverCard", "VUVUV #: %1"), {std::to_string(user.position)});
  const std::string& status = vehicle.current_status;
  // The driver's own queue position wins over whatever the vehicle record says.
  if (user.position != 0 || status == "Gate out" || status == "Queued") {
    //: The vehicle sheet: the transport request's number, not given yet
    t.OtherInfo = Tr("DriverCard", "TR-ID: NOT ASSIGNED");
    t.PositionText = queued;
  } else if (status == "Assigned" || status == "Called") {
    t.OtherInfo = texts::Filled(Tr("DriverCard", "TR-ID: %1"), {ShortestDecimal(vehicle.tonnage)});
    t.PositionText = Tr("DriverCard", "ON TRIP");
  }
  return t;
}

}  // namespace kelvaro
