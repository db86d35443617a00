// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/rate_store.h"

#include <cmath>

#include "platform/preferences.h"

namespace kelvaro {

namespace {

// Keeps the rates, the vehicle, the driver and the vehicle type in the preferences and holds no
// copy, so each getter reads the current value. SeedDefaults fills in missing keys and has to run
// before the rate getters can be expected to return the starting rates. Two placeholder texts mark
// a vehicle or driver not yet entered; GivenVehicle and GivenDriver turn them into empty strings.
// KeepSetupFor ties the vehicle and driver to one chat id.
constexpr const char* kDayRate = "dayRate";
constexpr const char* kNightRate = "nightRate";
constexpr const char* kDayRateLorry = "dayRateLorry";
constexpr const char* kNightRateLorry = "nightRateLorry";
constexpr const char* kRarurUdid = "RarurUdid";
constexpr const char* kVehicle = "vehicle";
constexpr const char* kDriver = "driver";
constexpr const char* kVehicleType = "vehicleType";
constexpr const char* kSetupDriver = "setupDriver";
constexpr const char* kNoVehicle = "VEHICLE REG.#";
constexpr const char* kNoDriver = "YOUR NAME";

}  // namespace

void RateStore::SeedDefaults() {
  // Each pair is written together, so one of its keys stands for both.
  if (!prefs_.HasKey(kNightRate)) {
    prefs_.SetFloat(kDayRate, fare::kPickupDayRate);
    prefs_.SetFloat(kNightRate, fare::kPickupNightRate);
  }
  if (!prefs_.HasKey(kDayRateLorry)) {
    prefs_.SetFloat(kDayRateLorry, fare::kLorryDayRate);
    prefs_.SetFloat(kNightRateLorry, fare::kLorryNightRate);
  }
  if (!prefs_.HasKey(kRarurUdid)) prefs_.SetFloat(kRarurUdid, fare::kRarurUdidHourly);
  // The vehicle key stands for the driver as well; a value already stored is left alone.
  if (!prefs_.HasKey(kVehicle)) {
    prefs_.SetString(kVehicle, kNoVehicle);
    prefs_.SetString(kDriver, kNoDriver);
  }
}

fare::Rates RateStore::Pickup() const {
  return {prefs_.GetFloat(kDayRate), prefs_.GetFloat(kNightRate)};
}

fare::Rates RateStore::Lorry() const {
  return {prefs_.GetFloat(kDayRateLorry), prefs_.GetFloat(kNightRateLorry)};
}

float RateStore::RarurUdidHourly() const {
  return prefs_.GetFloat(kRarurUdid);
}

std::string RateStore::Vehicle() const {
  return prefs_.GetString(kVehicle);
}

std::string RateStore::Driver() const {
  return prefs_.GetString(kDriver);
}

std::string RateStore::GivenVehicle() const {
  std::string vehicle = Vehicle();
  return vehicle == kNoVehicle ? std::string() : vehicle;
}

std::string RateStore::GivenDriver() const {
  std::string driver = Driver();
  return driver == kNoDriver ? std::string() : driver;
}

std::optional<std::string> RateStore::VehicleType() const {
  // A missing key is reported apart from a stored empty string.
  if (!prefs_.HasKey(kVehicleType)) return std::nullopt;
  return prefs_.GetString(kVehicleType);
}

void RateStore::SetVehicleType(const std::optional<std::string>& type) {
  // Two empty optionals compare equal, so clearing a type that is not set writes nothing.
  if (type == VehicleType()) return;
  if (type)
    prefs_.SetString(kVehicleType, *type);
  else
    prefs_.DeleteKey(kVehicleType);
  prefs_.Save();
}

// Returns true only when another chat's setup was reset. On a fresh store, id 5 is recorded and
// the vehicle and driver stay (false); 5 again writes nothing (false); 7 then puts the
// placeholders back (true). Rates and vehicle type are not touched.
bool RateStore::KeepSetupFor(int64_t chatId) {
  const std::string id = std::to_string(chatId);
  // Must be read before the id is written below, which creates the key.
  const bool kept = prefs_.HasKey(kSetupDriver);
  if (kept && prefs_.GetString(kSetupDriver) == id) return false;
  prefs_.SetString(kSetupDriver, id);
  if (kept) {
    prefs_.SetString(kVehicle, kNoVehicle);
    prefs_.SetString(kDriver, kNoDriver);
  }
  prefs_.Save();
  return kept;
}

// Stores the values unchecked, so the range checks below belong before this call. Unlike
// KeepSetupFor, it does not call prefs_.Save() itself.
void RateStore::Save(const Setup& setup) {
  prefs_.SetFloat(kDayRate, setup.pickup.day);
  prefs_.SetFloat(kNightRate, setup.pickup.night);
  prefs_.SetFloat(kDayRateLorry, setup.lorry.day);
  prefs_.SetFloat(kNightRateLorry, setup.lorry.night);
  prefs_.SetString(kVehicle, setup.vehicle);
  prefs_.SetString(kDriver, setup.driver);
  prefs_.SetFloat(kRarurUdid, setup.rarurUdidHourly);
}

// Zero and the limit itself pass; negative, infinite and NaN rates do not.
bool RateStore::MinuteRateAllowed(double rate) {
  return std::isfinite(rate) && rate >= 0 && rate <= kMaxMinuteRate;
}

bool RateStore::HourlyRateAllowed(double rate) {
  return std::isfinite(rate) && rate >= 0 && rate <= kMaxHourlyRate;
}

// Keys other than the five rates have no limit here and pass with any value.
bool RateStore::StoredValueAllowed(const std::string& key, double value) {
  if (key == kRarurUdid) return HourlyRateAllowed(value);
  for (const char* rate : {kDayRate, kNightRate, kDayRateLorry, kNightRateLorry})
    if (key == rate) return MinuteRateAllowed(value);
  return true;
}

}  // namespace kelvaro
