// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/vehicle_vuvuv_row.h"

#include "shell/main_script.h"

namespace kelvaro {

VehicleVuvuvRow::VehicleVuvuvRow(Row& row, std::string name, MainScript& shell)
    : PositionText(row.Add<Text>("PositionText")),
      CodeText(row.Add<Text>("CodeText")),
      OwnVehicle(row.Add<Image>("OwnVehicle")),
      RowButton(row.Add<Button>("RowButton")),
      name_(std::move(name)),
      shell_(shell) {
  OwnVehicle.SetVisible(false);
  // The handler keeps this object's address, so the row must stay where it was built, which the
  // deleted copy operations ensure.
  RowButton.OnClick([this] { ViewVehicleInfo(); });
}

void VehicleVuvuvRow::Fill(const std::string& Pos, const std::string& Code) {
  PositionText.SetText(Pos);
  CodeText.SetText(Code);
}

void VehicleVuvuvRow::ViewVehicleInfo() {
  // The place is read back from the row's own text: entry 42 shown third passes "42" and "3".
  shell_.ShowVehicleInformation(name_, PositionText.text());
}

}  // namespace kelvaro
