// SPDX-License-Identifier: GPL-3.0-or-later
// SalatTimes: the five prayer times of the day for Malé from the prayer-times web API, shown
// beside the table's times, with the next prayer's marker selected. It reads and writes no
// table; after Isha it asks once for the next day's times.
#pragma once

#include <optional>
#include <string>

#include "info/prayer_markers.h"
#include "info/web_records.h"
#include "platform/datetime.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class SalatTimes {
 public:
  static constexpr const char* kZone = "Indian/Maldives";
  static constexpr const char* kHeading = "Prayer times for Malé";
  // Marker names, in the order of SalatImages.
  static constexpr const char* kNames[5] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"};

  explicit SalatTimes(Services& services);
  ~SalatTimes();
  SalatTimes(const SalatTimes&) = delete;
  SalatTimes& operator=(const SalatTimes&) = delete;

  // The first call empties the five times and asks for today's; later calls do nothing.
  void Start();
  void RefreshSalatTimes() { GetPrayerTimes(false); }
  // The request for the UTC date (the next one when forNextDay); the answer is shown on a
  // later frame.
  void GetPrayerTimes(bool forNextDay);
  // The address for a UTC date-time.
  std::string RequestUrl(const DateTime& utc) const;
  // Now in Malé: the UTC clock in "Indian/Maldives", or the device's local time when the
  // zone is unknown.
  DateTime NowInZone() const;
  // Selects the first prayer later than `now`, each time read on now's date; a time that does
  // not read takes no part. After the last one nothing changes.
  void CheckNextSalat(const Timings& timings, const DateTime& now);
  // SelectedColor on the marker of this name, NormalColor on the others.
  void CheckWhichSalat(const std::string& salatName);

  Text& fajrTimeText;
  Text& dhuhurTimeText;
  Text& asrTimeText;
  Text& magribTimeText;
  Text& ishaTimeText;
  Text& GeneralText;
  // "Calculated by: " and the answer's meta.method.name, under the web times.
  Text& MethodText;
  Button& RefreshButton;  // RefreshSalatTimes
  // Five rows, Fajr to Isha, each with its marker "Image".
  ListContainer& SalatImages;
  Image& Marker(int index) const;
  // The markers' states, the selected one's and the others', as on the table's display; the
  // window colours them.
  std::string SelectedColor = prayer::kNext;
  std::string NormalColor = prayer::kOther;

 private:
  Routine GetPrayerTimesRoutine(bool forNextDay);

  Services& s_;
  bool started_ = false;
};

}  // namespace kelvaro
