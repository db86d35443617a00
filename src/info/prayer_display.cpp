// SPDX-License-Identifier: GPL-3.0-or-later
// The day's prayer times from the PrayerTimes table, shifted by the driver's slider, with the
// next prayer's marker highlighted. Nothing here runs on a timer: the highlight moves when the
// times are computed (start-up, refresh, home page, slider).
#include "info/prayer_display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

constexpr int kCategory = 57;

std::string HourMinute(const DateTime& t) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
  return buf;
}

}  // namespace

PrayerDisplay::PrayerDisplay(Services& services, SalatMv& store)
    : fajrText(services.ui.Add<Text>("SalatMv", "fajrText")),
      sunriseText(services.ui.Add<Text>("SalatMv", "sunriseText")),
      dhuhrText(services.ui.Add<Text>("SalatMv", "dhuhrText")),
      asrText(services.ui.Add<Text>("SalatMv", "asrText")),
      maghribText(services.ui.Add<Text>("SalatMv", "maghribText")),
      ishaText(services.ui.Add<Text>("SalatMv", "ishaText")),
      sliderValueText(services.ui.Add<Text>("SalatMv", "sliderValueText")),
      fajrImage(services.ui.Add<Image>("SalatMv", "fajrImage")),
      sunriseImage(services.ui.Add<Image>("SalatMv", "sunriseImage")),
      dhuhrImage(services.ui.Add<Image>("SalatMv", "dhuhrImage")),
      asrImage(services.ui.Add<Image>("SalatMv", "asrImage")),
      maghribImage(services.ui.Add<Image>("SalatMv", "maghribImage")),
      ishaImage(services.ui.Add<Image>("SalatMv", "ishaImage")),
      s_(services),
      store_(store),
      salatAdjuster_(services.ui.Add<Slider>("SalatMv", "SalatAdjuster")) {
  // Whole minutes are what the shift means; the handler rounds whatever the slider gives.
  salatAdjuster_.SetRange(kSalatAdjustMin, kSalatAdjustMax);
  // The stored shift from the start, so the first times shown (start-up) already carry it.
  TheAdjustMinutes =
      std::clamp(s_.prefs.GetInt("SalatAdjust", 0), kSalatAdjustMin, kSalatAdjustMax);
  salatAdjuster_.SetValueWithoutNotify(static_cast<float>(TheAdjustMinutes));
  salatAdjuster_.OnChanged([this](float) { UpdateSliderValueText(); });
  ShowShift(TheAdjustMinutes);
  ResetImageColors();

  OperationsOf ops(s_.ops, "SalatMv");
  ops("GetPrayerTimes", [this](const OperationArgs& args) {
    GetPrayerTimes(args.empty() ? "Male" : args[0]);
    return nlohmann::json();
  });
  ops("RefreshPrayerTimes", [this] { RefreshPrayerTimes(); });
  ops("UpdateSliderValueText", [this] { UpdateSliderValueText(); });
  ops("UpdatePrayerTimeDisplay", [this] { UpdatePrayerTimeDisplay(); });
  ops("HighlightNextPrayer", [this] { HighlightNextPrayer(); });
  ops("ResetImageColors", [this] { ResetImageColors(); });
}

DateTime PrayerDisplay::GetPrayerDateTime(const DateTime& date, int dayMinutes, int adjustMinutes) {
  // In 64 bits: a row holds any 32-bit value, and the sum must not overflow before the clamp.
  const int64_t minutes = std::clamp<int64_t>(int64_t{dayMinutes} + adjustMinutes, 0, 1439);
  DateTime t = date.Date();
  t.hour = static_cast<int>(minutes / 60);
  t.minute = static_cast<int>(minutes % 60);
  return t;
}

void PrayerDisplay::GetPrayerTimes(const std::string& islandName) {
  (void)islandName;  // every island reads category 57
  const int adjust = TheAdjustMinutes;
  const DateTime today = s_.loop.clock().LocalNow().Date();
  const int dayOfYear = today.DayOfYear() - 1;
  s_.log.Info("CatID: " + std::to_string(kCategory) +
              " and dayofyear: " + std::to_string(dayOfYear));
  for (const auto& row : store_.LoadLastCallog(kCategory, dayOfYear)) {
    prayerTimes.Fajr = GetPrayerDateTime(today, row[0], adjust);
    prayerTimes.Sunrise = GetPrayerDateTime(today, row[1], adjust);
    prayerTimes.Dhuhr = GetPrayerDateTime(today, row[2], adjust);
    prayerTimes.Asr = GetPrayerDateTime(today, row[3], adjust);
    prayerTimes.Maghrib = GetPrayerDateTime(today, row[4], adjust);
    prayerTimes.Isha = GetPrayerDateTime(today, row[5], adjust);
    UpdatePrayerTimeDisplay();
  }
  HighlightNextPrayer();
}

void PrayerDisplay::UpdatePrayerTimeDisplay() {
  fajrText.SetText(HourMinute(prayerTimes.Fajr));
  sunriseText.SetText(HourMinute(prayerTimes.Sunrise));
  dhuhrText.SetText(HourMinute(prayerTimes.Dhuhr));
  asrText.SetText(HourMinute(prayerTimes.Asr));
  maghribText.SetText(HourMinute(prayerTimes.Maghrib));
  ishaText.SetText(HourMinute(prayerTimes.Isha));
}

void PrayerDisplay::HighlightNextPrayer() {
  const DateTime now = s_.loop.clock().LocalNow();
  ResetImageColors();
  const std::pair<const DateTime*, Image*> order[] = {
      {&prayerTimes.Fajr, &fajrImage},       {&prayerTimes.Sunrise, &sunriseImage},
      {&prayerTimes.Dhuhr, &dhuhrImage},     {&prayerTimes.Asr, &asrImage},
      {&prayerTimes.Maghrib, &maghribImage}, {&prayerTimes.Isha, &ishaImage}};
  Image* next = &fajrImage;  // after Isha: the next morning's Fajr
  for (const auto& [time, image] : order) {
    if (*time > now) {
      next = image;
      break;
    }
  }
  next->SetState(highlightColor);
}

void PrayerDisplay::ResetImageColors() {
  for (Image* image :
       {&fajrImage, &sunriseImage, &dhuhrImage, &asrImage, &maghribImage, &ishaImage})
    image->SetState(defaultColor);
}

void PrayerDisplay::UpdateSliderValueText() {
  // Halves to the even neighbour (2.5 -> 2, 3.5 -> 4): the default rounding mode.
  const int shift = static_cast<int>(std::nearbyint(salatAdjuster_.value()));
  ShowShift(shift);
  TheAdjustMinutes = shift;
  s_.prefs.SetInt("SalatAdjust", shift);
  GetPrayerTimes("Male");
}

void PrayerDisplay::ShowShift(int minutes) {
  sliderValueText.SetText(std::to_string(minutes));
  sliderValueText.SetState(minutes > 0   ? prayer::kShiftLater
                           : minutes < 0 ? prayer::kShiftEarlier
                                         : "");
}

void PrayerDisplay::RefreshPrayerTimes() {
  // A changed value runs UpdateSliderValueText, which stores and recomputes.
  salatAdjuster_.SetValue(static_cast<float>(s_.prefs.GetInt("SalatAdjust", 0)));
  TheAdjustMinutes = static_cast<int>(std::nearbyint(salatAdjuster_.value()));
  GetPrayerTimes("Male");
}

}  // namespace kelvaro
