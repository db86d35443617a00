// How the trip setup is kept in the preferences: the pickup and lorry minute rates, the
// RarurUdid hourly charge, and the vehicle registration and driver name the receipts show.
// This is the one place that knows their keys ("dayRate", "nightRate", "dayRateLorry",
// "nightRateLorry", "RarurUdid", "vehicle", "driver", and "vehicleType": the type of the last
// signed-in driver's vehicle, so the rates follow it from start-up, before the record is in).
#pragma once

#include <optional>
#include <string>

#include "recording/fare.h"

namespace kelvaro {

class Preferences;

class RateStore {
 public:
  explicit RateStore(Preferences& prefs) : prefs_(prefs) {}

  // Writes the built-in rates and placeholders for whatever has never been set.
  void SeedDefaults();

  fare::Rates Pickup() const;
  fare::Rates Lorry() const;
  float RarurUdidHourly() const;
  std::string Vehicle() const;
  std::string Driver() const;
  // The vehicle type of the last driver record, or nothing when none has been seen (or the
  // record had none).
  std::optional<std::string> VehicleType() const;
  void SetVehicleType(const std::optional<std::string>& type);

  struct Setup {
    fare::Rates pickup;
    fare::Rates lorry;
    float rarurUdidHourly = 0;
    std::string vehicle;
    std::string driver;
  };
  // Each key committed on its own.
  void Save(const Setup& setup);

 private:
  Preferences& prefs_;
};

}  // namespace kelvaro
