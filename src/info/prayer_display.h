// SPDX-License-Identifier: GPL-3.0-or-later
// The table's prayer times on the home page's card: the day's six times read from salat.db,
// shifted by the driver's slider, with the next prayer's marker highlighted. The elements keep
// the paths the window and the driver know (SalatMv.fajrText, SalatMv.SalatAdjuster, …); the
// store only answers the table's rows.
#pragma once

#include <string>

#include "info/prayer_markers.h"
#include "platform/datetime.h"
#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class SalatMv;

// The day's six prayer times; every one the earliest date-time until the first computation.
struct PrayerDateTimes {
  DateTime Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha;
};

// The shift slider's range in minutes: every time of the table, shifted, stays within the day.
inline constexpr int kSalatAdjustMin = -30;
inline constexpr int kSalatAdjustMax = 30;

class PrayerDisplay {
 public:
  PrayerDisplay(Services& services, SalatMv& store);
  PrayerDisplay(const PrayerDisplay&) = delete;
  PrayerDisplay& operator=(const PrayerDisplay&) = delete;

  // The day's times from the table for category 57, shown with the next one marked. The
  // island name does not change the result.
  void GetPrayerTimes(const std::string& islandName);
  // The slider from the stored "SalatAdjust", then the times again.
  void RefreshPrayerTimes();
  // The slider's change handler: the shift rounded (halves to even), shown, stored, applied.
  void UpdateSliderValueText();
  // `date` at dayMinutes + adjustMinutes, clamped to 00:00 .. 23:59 of that day.
  static DateTime GetPrayerDateTime(const DateTime& date, int dayMinutes, int adjustMinutes);
  void UpdatePrayerTimeDisplay();
  void HighlightNextPrayer();
  void ResetImageColors();
  Slider& SalatAdjuster() { return salatAdjuster_; }

  Text& fajrText;
  Text& sunriseText;
  Text& dhuhrText;
  Text& asrText;
  Text& maghribText;
  Text& ishaText;
  Text& sliderValueText;  // the shift in whole minutes, its state later, earlier or none
  Image& fajrImage;
  Image& sunriseImage;
  Image& dhuhrImage;
  Image& asrImage;
  Image& maghribImage;
  Image& ishaImage;
  // The markers' states, the next prayer's and the others'; the window colours them.
  std::string highlightColor = prayer::kNext;
  std::string defaultColor = prayer::kOther;
  int TheAdjustMinutes = 0;
  PrayerDateTimes prayerTimes;

 private:
  void ShowShift(int minutes);

  Services& s_;
  SalatMv& store_;
  Slider& salatAdjuster_;
};

}  // namespace kelvaro
