// SPDX-License-Identifier: GPL-3.0-or-later
// How the trip setup is kept in the preferences: the pickup and lorry minute rates, the
// RarurUdid hourly charge, and the vehicle registration and driver name the receipts show.
// This is the one place that knows their keys ("dayRate", "nightRate", "dayRateLorry",
// "nightRateLorry", "RarurUdid", "vehicle", "driver", "vehicleType": the type of the last signed-in
// driver's vehicle, so the rates follow it from start-up, before the record is in; and
// "setupDriver": the chat id of the driver whose registration and name these are).
#pragma once

#include <cstdint>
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
  // The same, empty while it is still the setup's placeholder ("VEHICLE REG.#", "YOUR NAME"),
  // for a paper that should not print the placeholder as if it were the driver's.
  std::string GivenVehicle() const;
  std::string GivenDriver() const;
  // The vehicle type of the last driver record, or nothing when none has been seen (or the
  // record had none).
  std::optional<std::string> VehicleType() const;
  void SetVehicleType(const std::optional<std::string>& type);
  // The vehicle registration and driver name are the signed-in driver's: a record of another
  // driver than the one they were kept for puts the placeholders back (the driver's own
  // vehicle lookup fills them again); the rates stay, as they are the phone's. True when the
  // setup changed hands. The first driver seen takes over what is there.
  bool KeepSetupFor(int64_t chatId);

  struct Setup {
    fare::Rates pickup;
    fare::Rates lorry;
    float rarurUdidHourly = 0;
    std::string vehicle;
    std::string driver;
  };
  // Each key committed on its own.
  void Save(const Setup& setup);

  // The setup panel's limits: a rate is finite, not below 0 and not above the cap (per minute,
  // or per hour for the RarurUdid charge). A restored backup holds its rates to them too.
  static constexpr double kMaxMinuteRate = 1000;
  static constexpr double kMaxHourlyRate = 60000;
  static bool MinuteRateAllowed(double rate);
  static bool HourlyRateAllowed(double rate);
  // A stored value for `key` within those limits; true for every key that is not a rate's.
  static bool StoredValueAllowed(const std::string& key, double value);

 private:
  Preferences& prefs_;
};

}  // namespace kelvaro
