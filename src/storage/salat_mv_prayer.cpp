// The day's prayer times from the PrayerTimes table, shifted by the driver's slider, with the
// next prayer's marker highlighted. Nothing here runs on a timer: the highlight moves when the
// times are computed (start-up, refresh, home page, slider).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

constexpr int kCategory = 57;

// The theme's prayerHighlight (#F2A541) and prayerDefault (#B8C4CE), kept in step with
// qt/qml/Theme.qml.
constexpr Color kHighlight{0xF2 / 255.0f, 0xA5 / 255.0f, 0x41 / 255.0f, 1};
constexpr Color kDefault{0xB8 / 255.0f, 0xC4 / 255.0f, 0xCE / 255.0f, 1};

std::string HourMinute(const DateTime& t) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
  return buf;
}

}  // namespace

void SalatMv::SetUpPrayerDisplay() {
  highlightColor = kHighlight;
  defaultColor = kDefault;
  // Whole minutes are what the shift means; the handler rounds whatever the slider gives.
  salatAdjuster_.SetRange(kSalatAdjustMin, kSalatAdjustMax);
  // The stored shift from the start, so the first times shown (start-up) already carry it.
  TheAdjustMinutes =
      std::clamp(s_.prefs.GetInt("SalatAdjust", 0), kSalatAdjustMin, kSalatAdjustMax);
  salatAdjuster_.SetValueWithoutNotify(static_cast<float>(TheAdjustMinutes));
  salatAdjuster_.OnChanged([this](float) { UpdateSliderValueText(); });
  sliderValueText.SetText(std::to_string(TheAdjustMinutes));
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
  ops("LoadLastCallog", [this](const OperationArgs& args) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : LoadLastCallog(std::stoi(Arg(args, 0, "category")),
                                          std::stoi(Arg(args, 1, "day of year"))))
      rows.push_back(row);
    return rows;
  });
}

DateTime SalatMv::GetPrayerDateTime(const DateTime& date, int dayMinutes, int adjustMinutes) {
  // In 64 bits: a row holds any 32-bit value, and the sum must not overflow before the clamp.
  const int64_t minutes = std::clamp<int64_t>(int64_t{dayMinutes} + adjustMinutes, 0, 1439);
  DateTime t = date.Date();
  t.hour = static_cast<int>(minutes / 60);
  t.minute = static_cast<int>(minutes % 60);
  return t;
}

std::vector<std::array<int, 6>> SalatMv::LoadLastCallog(int islandCategory, int dayOfYear) {
  std::vector<std::array<int, 6>> rows;
  try {
    SqliteStatement select(Db(),
                           "SELECT Fajuru, Sunrise, Dhuhr, Asr, Maghrib, Isha FROM PrayerTimes "
                           "WHERE CategoryId = ? AND Date = ?");
    select.Bind(1, islandCategory);
    select.Bind(2, dayOfYear);
    while (select.Step()) {
      std::array<int, 6> row{};
      for (int c = 0; c < 6; ++c)
        row[c] = static_cast<int>(std::clamp<int64_t>(select.Int(c), INT32_MIN, INT32_MAX));
      rows.push_back(row);
    }
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Prayer times cannot be read: ") + e.what());
    rows.clear();
  }
  return rows;
}

void SalatMv::GetPrayerTimes(const std::string& islandName) {
  (void)islandName;  // every island reads category 57
  const int adjust = TheAdjustMinutes;
  const DateTime today = s_.loop.clock().LocalNow().Date();
  const int dayOfYear = today.DayOfYear() - 1;
  s_.log.Info("CatID: " + std::to_string(kCategory) +
              " and dayofyear: " + std::to_string(dayOfYear));
  for (const auto& row : LoadLastCallog(kCategory, dayOfYear)) {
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

void SalatMv::UpdatePrayerTimeDisplay() {
  fajrText.SetText(HourMinute(prayerTimes.Fajr));
  sunriseText.SetText(HourMinute(prayerTimes.Sunrise));
  dhuhrText.SetText(HourMinute(prayerTimes.Dhuhr));
  asrText.SetText(HourMinute(prayerTimes.Asr));
  maghribText.SetText(HourMinute(prayerTimes.Maghrib));
  ishaText.SetText(HourMinute(prayerTimes.Isha));
}

void SalatMv::HighlightNextPrayer() {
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
  next->SetColor(highlightColor);
}

void SalatMv::ResetImageColors() {
  for (Image* image :
       {&fajrImage, &sunriseImage, &dhuhrImage, &asrImage, &maghribImage, &ishaImage})
    image->SetColor(defaultColor);
}

void SalatMv::UpdateSliderValueText() {
  // Halves to the even neighbour (2.5 -> 2, 3.5 -> 4): the default rounding mode.
  const int shift = static_cast<int>(std::nearbyint(salatAdjuster_.value()));
  sliderValueText.SetText(std::to_string(shift));
  TheAdjustMinutes = shift;
  s_.prefs.SetInt("SalatAdjust", shift);
  GetPrayerTimes("Male");
}

void SalatMv::RefreshPrayerTimes() {
  // A changed value runs UpdateSliderValueText, which stores and recomputes.
  salatAdjuster_.SetValue(static_cast<float>(s_.prefs.GetInt("SalatAdjust", 0)));
  TheAdjustMinutes = static_cast<int>(std::nearbyint(salatAdjuster_.value()));
  GetPrayerTimes("Male");
}

}  // namespace kelvaro
