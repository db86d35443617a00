// SPDX-License-Identifier: GPL-3.0-or-later
// Trips: start-up work, the choice of rates and the trip-setup panel.
#include <cmath>

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text_catalog.h"
#include "recording/rate_store.h"
#include "recording/trips.h"

namespace kelvaro {

// The start-up work runs on the first enable only. The flag is set before StartUp, so an Enable
// that arrives during it does not start the work a second time.
void Trips::Enable() {
  enabled_ = true;
  if (startedUp_) return;
  startedUp_ = true;
  StartUp();
}

// startedUp_ stays set, so enabling again does not refill the inputs or lock export and filter
// again.
void Trips::Disable() {
  enabled_ = false;
}

void Trips::StartUp() {
  // A folder kept for screenshots of receipts; nothing writes into it.
  screenshotDirectory = Files::Join(s_.files.DataFolder(), "KelvaroReceipts");
  if (!s_.files.Exists(screenshotDirectory)) {
    if (auto made = s_.files.CreateFolders(screenshotDirectory); !made)
      s_.log.Warning("Cannot create " + screenshotDirectory + ": " + made.error().message);
  }

  TripTypeToggleChange(false);

  RateStore rates(s_.prefs);
  rates.SeedDefaults();

  // Export and filter wait until the log has been loaded.
  links_.SetLogLoaded(false);

  const Culture& culture = s_.culture;
  DayPerMinuteInput.SetText(culture.FormatShortest(rates.Pickup().day));
  NightPerMinuteInput.SetText(culture.FormatShortest(rates.Pickup().night));
  DayPerMinuteInputLorry.SetText(culture.FormatShortest(rates.Lorry().day));
  NightPerMinuteInputLorry.SetText(culture.FormatShortest(rates.Lorry().night));
  RarurUdidChargesInput.SetText(culture.FormatShortest(rates.RarurUdidHourly()));

  // The vehicle of the last driver record sets the rates before this start's record is in, so
  // a timed trip ended first is not priced at the built-in rates.
  FollowDriverVehicle();
  CurrentRatesText.SetText(fare::RateLine({dayRate, nightRate}, culture));
  SystemratesText.SetText(fare::SystemRatesLine({dayRate, nightRate}, culture));

  AndroidDatePicker.SetVisible(true);
  RecordPanel.SetVisible(false);
}

std::optional<bool> Trips::PickupDriver() const {
  const DriverRecord driver = links_.FoundUser();
  // Every record from the back end has a chat id; without one no driver record is in yet.
  std::optional<std::string> type = driver.vehicle_type;
  if (driver.chat_id == 0) {
    type = RateStore(s_.prefs).VehicleType();
    if (!type) return std::nullopt;
  }
  return type && fare::IsPickup(*type);
}

bool Trips::IsPickupDriver() const {
  return PickupDriver().value_or(false);
}

// Reads the preferences anew on each call, so rates just saved by the setup panel are picked up
// without any refresh.
fare::Rates Trips::VehicleRates() const {
  const RateStore rates(s_.prefs);
  return IsPickupDriver() ? rates.Pickup() : rates.Lorry();
}

void Trips::DriverRecordIn() {
  const DriverRecord driver = links_.FoundUser();
  if (driver.chat_id == 0) return;
  RateStore store(s_.prefs);
  if (store.KeepSetupFor(driver.chat_id)) {
    s_.log.Info("Another driver signed in: the trip setup's vehicle and name are theirs now");
    VehicleRegInput.SetText(store.Vehicle());
    DriverNameInput.SetText(store.Driver());
  }
  store.SetVehicleType(driver.vehicle_type);
  FollowDriverVehicle();
}

void Trips::FollowDriverVehicle() {
  if (!PickupDriver()) return;  // no vehicle known yet: the built-in rates stand
  // A form priced at the RarurUdid charge keeps it until its toggle goes off.
  if (RecordPanel.visible() && RarurUdidToggle.isOn()) return;
  const fare::Rates rates = VehicleRates();
  const bool changed = rates.day != dayRate || rates.night != nightRate;
  dayRate = rates.day;
  nightRate = rates.night;
  CurrentRatesText.SetText(fare::RateLine(rates, s_.culture));
  SystemratesText.SetText(fare::SystemRatesLine(rates, s_.culture));
  // A new trip already priced on the open form is priced again at the driver's rates.
  if (changed && RecordPanel.visible() && !storedFare_ && isCalulationOk && !isTripExpense)
    CalculateTrip();
}

// Switched on, one per-minute figure worked out from the hourly charge replaces both the day and
// the night rate. Switched off, the stored rates for the driver's vehicle come back. Both branches
// set the rates before the trip is calculated again, so the order matters.
void Trips::OnRarurUdidToggle() {
  if (RarurUdidToggle.isOn()) {
    const float perMinute = fare::RarurUdidPerMinute(RateStore(s_.prefs).RarurUdidHourly());
    dayRate = perMinute;
    nightRate = perMinute;
    CurrentRatesText.SetText(fare::RarurUdidLine(perMinute, s_.culture));
  } else {
    const fare::Rates rates = VehicleRates();
    dayRate = rates.day;
    nightRate = rates.night;
    CurrentRatesText.SetText(fare::RateLine(rates, s_.culture));
  }
  CalculateTrip();
  s_.haptics.Play(Haptic::Light);
}

void Trips::SetupTripConfirgurations() {
  const Culture& culture = s_.culture;
  auto read = [&](const Input& input) -> std::optional<float> {
    std::optional<float> v = culture.ParseFloat(input.text());
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
  };
  const auto day = read(DayPerMinuteInput);
  const auto night = read(NightPerMinuteInput);
  const auto lorryDay = read(DayPerMinuteInputLorry);
  const auto lorryNight = read(NightPerMinuteInputLorry);
  const auto rarurUdid = read(RarurUdidChargesInput);
  if (!day || !night || !lorryDay || !lorryNight || !rarurUdid) {
    s_.log.Warning("Trip setup not saved: a rate does not read as a number");
    return;
  }
  if (!RateStore::MinuteRateAllowed(*day) || !RateStore::MinuteRateAllowed(*night) ||
      !RateStore::MinuteRateAllowed(*lorryDay) || !RateStore::MinuteRateAllowed(*lorryNight) ||
      !RateStore::HourlyRateAllowed(*rarurUdid)) {
    s_.log.Warning("Trip setup not saved: a rate is below 0 or above its limit");
    return;
  }

  RateStore(s_.prefs).Save({{*day, *night},
                            {*lorryDay, *lorryNight},
                            *rarurUdid,
                            VehicleRegInput.text(),
                            DriverNameInput.text()});

  // By vehicle type only; the RarurUdid toggle is not consulted here.
  if (IsPickupDriver()) {
    dayRate = *day;
    nightRate = *night;
  } else {
    dayRate = *lorryDay;
    nightRate = *lorryNight;
  }
  CurrentRatesText.SetText(fare::RateLine({dayRate, nightRate}, culture));
  SystemratesText.SetText(fare::SystemRatesLine({dayRate, nightRate}, culture));
  Notify(
      KELVARO_TEXT("Banner", "Updated"),
      KELVARO_TEXT("Banner",
                   "Day and Night minute rate is updated and will be used in the future entries!"));
  SettingPanel.SetVisible(false);
  ViewPanel.SetVisible(true);
  s_.haptics.Play(Haptic::Light);
}

// Overwrites whatever is typed in the setup fields with the stored values, so unsaved edits are
// lost.
void Trips::ShowStoredRates() {
  const Culture& culture = s_.culture;
  const RateStore rates(s_.prefs);
  DayPerMinuteInput.SetText(culture.FormatShortest(rates.Pickup().day));
  NightPerMinuteInput.SetText(culture.FormatShortest(rates.Pickup().night));
  DayPerMinuteInputLorry.SetText(culture.FormatShortest(rates.Lorry().day));
  NightPerMinuteInputLorry.SetText(culture.FormatShortest(rates.Lorry().night));
  RarurUdidChargesInput.SetText(culture.FormatShortest(rates.RarurUdidHourly()));
  VehicleRegInput.SetText(rates.Vehicle());
  DriverNameInput.SetText(rates.Driver());
}

// Refreshes only the vehicle and driver fields. The rate fields keep their present text, and
// ShowStoredRates is the method that refills those as well.
void Trips::OpenTripSetup() {
  ViewPanel.SetVisible(false);
  RecordPanel.SetVisible(false);
  SettingPanel.SetVisible(true);
  const RateStore rates(s_.prefs);
  VehicleRegInput.SetText(rates.Vehicle());
  DriverNameInput.SetText(rates.Driver());
}

}  // namespace kelvaro
