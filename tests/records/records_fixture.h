// The records components over a real salat.db and real files in a temporary folder, on a
// virtual clock, with a chosen device culture, scripted dialogs, a recorded share sheet and
// the headless screen capture.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/share.h"
#include "platform/sqlite.h"
#include "platform/ui.h"
#include "records/filter_records.h"
#include "records/import_records.h"
#include "records/media_handle.h"
#include "records/receipts.h"
#include "records/trip_export.h"
#include "records/trip_history.h"
#include "storage/salat_mv.h"
#include "support/test_support.h"

namespace kelvaro::test {

// Each request waits, by kind, until the test answers it (the camera and pickers cannot run
// here).
class AnsweredDialogs final : public Dialogs {
 public:
  explicit AnsweredDialogs(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string& kind, const std::string& argument) override {
    Promise<DialogAnswer> promise(loop_);
    pending_[kind].push_back({argument, promise});
    return promise.GetFuture();
  }
  // False when nothing of this kind waits.
  bool Answer(const std::string& kind, DialogAnswer answer) {
    auto& queue = pending_[kind];
    if (queue.empty()) return false;
    auto request = queue.front();
    queue.pop_front();
    request.second.Set(std::move(answer));
    return true;
  }
  size_t Pending(const std::string& kind) { return pending_[kind].size(); }
  std::string LastArgument(const std::string& kind) {
    return pending_[kind].empty() ? "" : pending_[kind].back().first;
  }

 private:
  Loop& loop_;
  std::map<std::string, std::deque<std::pair<std::string, Promise<DialogAnswer>>>> pending_;
};

struct RecordsApp {
  explicit RecordsApp(const std::string& dataFolder, const std::string& cultureName = "en-US",
                      Settings webSettings = Settings::Defaults())
      : clock(DateTime{2024, 8, 20, 9, 0, 0}, 5 * 3600),
        loop(clock, log),
        files(dataFolder, dataFolder + "/assets"),
        prefs(OpenPrefs(dataFolder, log)),
        culture(MakeCulture(cultureName, &log)),
        invariant(MakeInvariantCulture()),
        dialogs(loop),
        settings(std::move(webSettings)),
        http(MakeCurlHttp(loop, log, settings)),
        services{loop,    log,     files, *prefs, *culture, *invariant,
                 haptics, dialogs, ui,    ops,    *http,    settings},
        capture(ui, 720, 1280),
        salat(MakeSalat(services, dataFolder)),
        media(services, share),
        history(services, *salat, media),
        filter(services, *salat),
        exporter(services, *salat, share),
        importer(services, *salat),
        receipts(services, share, capture) {
    auto banner = [this](const std::string& title, const std::string& message) {
      banners.emplace_back(title, message);
    };
    auto busyHook = [this](bool shown) { busy = shown; };
    media.ShowNotification = banner;
    history.SetBusy = busyHook;
    history.EditTripEntry = [this](const TripEntry& t) { edited.push_back(t); };
    exporter.SetBusy = busyHook;
    exporter.ShowNotification = banner;
    importer.SetBusy = busyHook;
    importer.ShowNotification = banner;
    importer.RefreshData = [this] {
      ++refreshes;
      busy = false;
    };
    importer.LoadtheTrips = [this] { history.LoadtheTrips(); };
    receipts.ShowNotification = banner;
    receipts.CurrentSelectedTrip = [this] { return currentTrip; };
    receipts.ShortCode = [this] { return shortCode; };
    receipts.DayRate = [this] { return dayRate; };
    receipts.NightRate = [this] { return nightRate; };
    receipts.ScrollToBottom = [this] { history.ScrollToBottom(); };
    exporter.ShortCode = [this] { return shortCode; };
    importer.Start();
  }

  static std::unique_ptr<Preferences> OpenPrefs(const std::string& dataFolder, Log& log) {
    std::filesystem::create_directories(dataFolder);
    return OpenSqlitePreferences(Files::Join(dataFolder, "preferences.db"), log);
  }

  static std::unique_ptr<SalatMv> MakeSalat(Services& services, const std::string& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    { SqliteDb created(Files::Join(dataFolder, "salat.db"), SqliteDb::Mode::ReadWriteCreate); }
    auto salat = std::make_unique<SalatMv>(services);
    salat->CheckDatabase();
    return salat;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.RunFrame(1.0 / 60);
  }

  // Stores entries as the entry form would; each gets the next number.
  void Store(std::vector<TripEntry> trips) {
    for (auto& t : trips) salat->InsertOrUpdateTrip(t);
  }
  std::vector<TripEntry> All() { return salat->GetAllTrips().ToVector(); }

  std::string LastBanner() const {
    return banners.empty() ? "" : banners.back().first + " / " + banners.back().second;
  }

  Log log;
  VirtualClock clock;
  Loop loop;
  Files files;
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<Culture> culture;
  std::unique_ptr<Culture> invariant;
  RecordingHaptics haptics;
  AnsweredDialogs dialogs;
  UiRegistry ui;
  Operations ops;
  Settings settings;
  std::unique_ptr<Http> http;
  Services services;
  RecordingShare share;
  ModelCapture capture;
  std::unique_ptr<SalatMv> salat;
  MediaHandle media;
  TripHistory history;
  FilterRecords filter;
  TripExport exporter;
  ImportRecords importer;
  Receipts receipts;

  std::vector<std::pair<std::string, std::string>> banners;
  std::vector<TripEntry> edited;
  bool busy = false;
  int refreshes = 0;
  std::optional<TripEntry> currentTrip;
  std::string shortCode = "12345";
  float dayRate = 6;
  float nightRate = 8;
};

inline TripEntry Trip(const std::string& date, const std::string& details, const std::string& start,
                      const std::string& end, double dayMin, double nightMin, float amount,
                      bool paid = true) {
  TripEntry t;
  t.TripType = "Debit";
  t.Date = date;
  t.Details = details;
  t.TripStart = start;
  t.TripEnd = end;
  t.DayMin = dayMin;
  t.NightMin = nightMin;
  t.Amount = amount;
  t.IsPaid = paid;
  return t;
}

inline TripEntry Expense(const std::string& date, const std::string& details, float expense) {
  TripEntry t;
  t.TripType = "Credit";
  t.Date = date;
  t.Details = details;
  t.Expense = expense;
  return t;
}

}  // namespace kelvaro::test
