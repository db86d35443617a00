// SPDX-License-Identifier: GPL-3.0-or-later
// One row of the queue page's lorry or pickup list: the place in line and the driver code.
// Its name is the queue entry's number; a tap opens that entry's details in the shell.
#pragma once

#include <string>

#include "platform/ui.h"

namespace kelvaro {

class MainScript;

class VehicleVuvuvRow {
 public:
  // Adds the row's elements to `row`; `name` is the entry's id in decimal.
  VehicleVuvuvRow(Row& row, std::string name, MainScript& shell);
  VehicleVuvuvRow(const VehicleVuvuvRow&) = delete;
  VehicleVuvuvRow& operator=(const VehicleVuvuvRow&) = delete;

  void Fill(const std::string& Pos, const std::string& Code);
  // The row's tap: the shell's details panel for this entry at this place.
  void ViewVehicleInfo();

  const std::string& name() const { return name_; }

  Text& PositionText;
  Text& CodeText;
  // The signed-in driver's own vehicle.
  Image& OwnVehicle;
  Button& RowButton;

 private:
  std::string name_;
  MainScript& shell_;
};

}  // namespace kelvaro
