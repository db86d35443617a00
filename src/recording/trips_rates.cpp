// Trips: start-up work, the choice of rates and the trip-setup panel.
#include <cmath>

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "recording/rate_store.h"
#include "recording/trips.h"

namespace kelvaro {

void Trips::Enable() {
  enabled_ = true;
  if (startedUp_) return;
  startedUp_ = true;
  StartUp();
}

void Trips::Disable() {
  enabled_ = false;
}

void Trips::StartUp() {
  // A folder kept for screenshots of receipts; nothing writes into it.
  screenshotDirectory = Files::Join(s_.files.DataFolder(), "KelvaroReceipts");
  if (!s_.files.Exists(screenshotDirectory)) {
    if (FileResult made = s_.files.CreateFolders(screenshotDirectory); !made.ok)
      s_.log.Warning("Cannot create " + screenshotDirectory + ": " + made.error);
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

  // The rates in use are still those of construction here.
  CurrentRatesText.SetText(fare::RateLine({dayRate, nightRate}, culture));
  BusyPanel.SetVisible(false);
  SystemratesText.SetText(fare::SystemRatesLine({dayRate, nightRate}, culture));

  AndroidDatePicker.SetVisible(true);
  RecordPanel.SetVisible(false);
}

bool Trips::IsPickupDriver() const {
  const DriverRecord driver = links_.FoundUser();
  return driver.vehicle_type && fare::IsPickup(*driver.vehicle_type);
}

fare::Rates Trips::VehicleRates() const {
  const RateStore rates(s_.prefs);
  return IsPickupDriver() ? rates.Pickup() : rates.Lorry();
}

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
  Notify("Updated", "Day and Night minute rate is updated and will be used in the future entries!");
  SettingPanel.SetVisible(false);
  ViewPanel.SetVisible(true);
  s_.haptics.Play(Haptic::Light);
}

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

void Trips::OpenTripSetup() {
  ViewPanel.SetVisible(false);
  RecordPanel.SetVisible(false);
  SettingPanel.SetVisible(true);
  const RateStore rates(s_.prefs);
  VehicleRegInput.SetText(rates.Vehicle());
  DriverNameInput.SetText(rates.Driver());
}

}  // namespace kelvaro
