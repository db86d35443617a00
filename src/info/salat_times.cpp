// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/salat_times.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/settings.h"
#include "platform/text_catalog.h"

namespace kelvaro {

// Fetches one day's prayer times over HTTP, shows them as text and marks the next prayer. Start,
// the refresh button and the registered operations lead to GetPrayerTimes, which starts a
// coroutine on the loop. Once the answer arrives, the coroutine fills the texts and passes the
// times through CheckNextSalat to CheckWhichSalat, which sets the markers. If today's Isha has
// passed, it starts one more request, for the following day.
SalatTimes::SalatTimes(Services& services)
    : fajrTimeText(services.ui.Add<Text>("SalatTimes", "fajrTimeText")),
      dhuhurTimeText(services.ui.Add<Text>("SalatTimes", "dhuhurTimeText")),
      asrTimeText(services.ui.Add<Text>("SalatTimes", "asrTimeText")),
      magribTimeText(services.ui.Add<Text>("SalatTimes", "magribTimeText")),
      ishaTimeText(services.ui.Add<Text>("SalatTimes", "ishaTimeText")),
      GeneralText(services.ui.Add<Text>("SalatTimes", "GeneralText")),
      MethodText(services.ui.Add<Text>("SalatTimes", "MethodText")),
      RefreshButton(services.ui.Add<Button>("SalatTimes", "RefreshButton")),
      SalatImages(services.ui.Add<ListContainer>("SalatTimes", "SalatImages")),
      s_(services) {
  for (int i = 0; i < 5; ++i) SalatImages.AddRow("SalatMarker").Add<Image>("Image");
  for (int i = 0; i < 5; ++i) Marker(i).SetState(NormalColor);
  RefreshButton.SetText(Tr("SalatTimes", "Refresh web prayer times"));
  RefreshButton.OnClick([this] { RefreshSalatTimes(); });
  OperationsOf ops(s_.ops, "SalatTimes");
  ops("Start", [this] { Start(); });
  ops("RefreshSalatTimes", [this] { RefreshSalatTimes(); });
  ops("GetPrayerTimes", [this](const OperationArgs& args) {
    GetPrayerTimes(args.empty() ? false : BoolArg(args, 0, "forNextDay"));
    return nlohmann::json();
  });
  ops("CheckWhichSalat", [this](const OperationArgs& args) {
    CheckWhichSalat(Arg(args, 0, "salat name"));
    return nlohmann::json();
  });
}

SalatTimes::~SalatTimes() {
  // The coroutine uses this object again after its wait, so the loop must drop it before the
  // members go.
  s_.loop.Forget(this);
}

Image& SalatTimes::Marker(int index) const {
  // The index must be 0 to 4, and the name must match the one the constructor gave each row's
  // image.
  return *SalatImages.row(static_cast<size_t>(index)).Get<Image>("Image");
}

void SalatTimes::Start() {
  if (started_) return;
  started_ = true;
  for (Text* t : {&fajrTimeText, &dhuhurTimeText, &asrTimeText, &magribTimeText, &ishaTimeText})
    t->SetText("");
  GetPrayerTimes(false);
}

std::string SalatTimes::RequestUrl(const DateTime& utc) const {
  char date[16];
  // Day, month and year with leading zeros, so 5 March 2024 becomes 05-03-2024.
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", utc.day, utc.month, utc.year);
  return s_.settings.prayerTimesUrl + "/v1/timingsByCity?city=" + UrlEncode("Malé") +
         "&country=Maldives&method=2&date=" + date;
}

DateTime SalatTimes::NowInZone() const {
  const Clock& clock = s_.loop.clock();
  if (auto zoned = UtcToZone(clock.UtcNow(), kZone)) return *zoned;
  return clock.LocalNow();
}

void SalatTimes::GetPrayerTimes(bool forNextDay) {
  s_.loop.Start(this, GetPrayerTimesRoutine(forNextDay));
}

Routine SalatTimes::GetPrayerTimesRoutine(bool forNextDay) {
  DateTime utc = s_.loop.clock().UtcNow();
  if (forNextDay) utc = utc.AddDays(1);
  const std::string url = RequestUrl(utc);
  // Set before the wait, so the heading appears even if the request fails.
  GeneralText.SetText(kHeading);
  const HttpResponse r = co_await s_.http.Get(url);
  // A failed or unreadable answer ends the routine here or below, leaving the earlier times,
  // method and marker on display.
  if (!r.ok()) {
    s_.log.Error("Error fetching prayer times: " + s_.settings.Redact(r.error));
    co_return;
  }
  const std::optional<PrayerTimesResponse> response = ReadPrayerTimesResponse(r.body);
  if (!response) {
    s_.log.Error("Error fetching prayer times: the answer is not a prayer-times record");
    co_return;
  }
  const Timings& timings = response->data.timings;
  // Read after the wait, so the marker is chosen by the time the answer arrived, not by when it
  // was requested.
  const DateTime now = NowInZone();
  fajrTimeText.SetText(timings.Fajr);
  dhuhurTimeText.SetText(timings.Dhuhr);
  asrTimeText.SetText(timings.Asr);
  magribTimeText.SetText(timings.Maghrib);
  ishaTimeText.SetText(timings.Isha);
  // The web's calculation differs from the table's angles; naming it says why the times do.
  const std::string& method = response->data.meta.methodName;
  // An answer without a method name clears the line, so the name from an earlier answer does not
  // stay beside new times.
  MethodText.SetText(
      method.empty() ? "" : texts::Filled(Tr("SalatTimes", "Calculated by: %1"), {method}));
  // An Isha that does not read cannot be past: the highlight goes on with the others.
  const std::optional<int> isha = ReadApiTimeOfDay(timings.Isha);
  // Testing forNextDay first is what ends the chain: an answer for the next day never leads to
  // another request.
  if (forNextDay || !isha || now <= now.Date().AddMinutes(*isha)) {
    CheckNextSalat(timings, now);
  } else {
    s_.log.Info("Current time is past ISHA");
    // Today's times are already on display and stay there until the second answer replaces them.
    GetPrayerTimes(true);
  }
}

void SalatTimes::CheckNextSalat(const Timings& timings, const DateTime& now) {
  const std::string* times[5] = {&timings.Fajr, &timings.Dhuhr, &timings.Asr, &timings.Maghrib,
                                 &timings.Isha};
  // Minutes are counted from midnight of now's date, so 1095 stands for 18:15 on that day.
  auto at = [&](int i) -> std::optional<DateTime> {
    if (auto minutes = ReadApiTimeOfDay(*times[i])) return now.Date().AddMinutes(*minutes);
    return std::nullopt;
  };
  if (auto fajr = at(0); fajr && now < *fajr) {
    CheckWhichSalat(kNames[0]);
    return;
  }
  // The times are listed in the order of the day, so the first one later than now is the next: at
  // 15:00, with Dhuhr at 12:15 and Asr at 15:30, Asr is chosen.
  for (int i = 0; i < 5; ++i) {
    if (auto t = at(i); t && *t > now) {
      CheckWhichSalat(kNames[i]);
      return;
    }
  }
}

void SalatTimes::CheckWhichSalat(const std::string& salatName) {
  // All five markers are rewritten, which removes the previous selection; a name that matches none
  // of kNames exactly leaves no marker selected.
  for (int i = 0; i < 5; ++i)
    Marker(i).SetState(salatName == kNames[i] ? SelectedColor : NormalColor);
}

}  // namespace kelvaro
