// SPDX-License-Identifier: GPL-3.0-or-later
// The port's vehicle-queue answer and the driver's own vehicle record, as plain records read
// from JSON by key.
//
// Both come from outside services whose numbers drift: a whole number that arrives as 812.0
// or as the text "812" reads as 812, and a whole number where a fraction belongs reads as
// one. A missing or null key leaves its field empty (optional fields stay absent); unknown
// keys are ignored. Any other type that does not fit makes the whole body unreadable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vehicle/vehicle_on_database.h"

namespace kelvaro {

struct CurrentStatus {
  int32_t code = 0;
  std::string status;  // the gate status text shown
  int32_t transport_request_id = 0;
  friend bool operator==(const CurrentStatus&, const CurrentStatus&) = default;
};

struct VehicleType {
  int32_t id = 0;
  std::string name;
  friend bool operator==(const VehicleType&, const VehicleType&) = default;
};

struct Vehicle {
  int32_t id = 0;
  std::string registration_no;
  int32_t vehicle_type_id = 0;
  std::string driver;
  int32_t short_code = 0;
  CurrentStatus current_status;
  VehicleType type;
  friend bool operator==(const Vehicle&, const Vehicle&) = default;
};

// One queue entry.
struct VehicleData {
  int32_t id = 0;
  int32_t vehicle_id = 0;
  std::string slot_number;
  std::string enqueue_time;  // "dd MMM yyyy HH:mm", shown as received
  std::string call_time;
  std::optional<int32_t> call_tr_id;
  std::optional<int32_t> assigned_tr_id;
  double weight = 0;
  int32_t call_count = 0;
  int32_t status = 0;
  std::string created_at;
  std::string updated_at;
  std::string assigned_time;
  std::string status_name;
  int32_t assigned_ago = 0;
  int32_t weight_sorted = 0;
  int32_t status_sorted = 0;
  std::optional<int32_t> called_ago;
  Vehicle vehicle;
  friend bool operator==(const VehicleData&, const VehicleData&) = default;
};

struct Data {
  std::vector<VehicleData> lorries;
  std::vector<VehicleData> pickups;
  std::vector<VehicleData> called;
  friend bool operator==(const Data&, const Data&) = default;
};

struct Root {
  bool errors = false;
  Data data;
  friend bool operator==(const Root&, const Root&) = default;
};

// The queue API's body; nothing when it is not one readable JSON object.
std::optional<Root> ReadVuvuvRoot(const std::string& body);

// The sign-in back end's vehicle record. Nothing when the body is not a readable object, is a
// refusal ({"error": ...}) or holds none of the record's keys.
std::optional<VehicleOnDatabase> ReadVehicleOnDatabase(const std::string& body);

// Written with every field, for the driver and for tests that read a record back.
std::string WriteVuvuvRoot(const Root& root);
std::string WriteVehicleOnDatabase(const VehicleOnDatabase& vehicle);

// A double in its shortest exact decimal form, without group separators or an exponent:
// 812 gives "812", 812.5 gives "812.5".
std::string ShortestDecimal(double value);

}  // namespace kelvaro
