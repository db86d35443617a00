// The records components over a real salat.db and real files in a temporary folder, on a
// virtual clock, with a chosen device culture, scripted dialogs, a recorded share sheet and
// the headless screen capture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/capture.h"
#include "platform/share.h"
#include "platform/sqlite.h"
#include "records/filter_records.h"
#include "records/import_records.h"
#include "records/media_handle.h"
#include "records/receipts.h"
#include "records/trip_export.h"
#include "records/trip_history.h"
#include "storage/salat_mv.h"
#include "support/component_fixture.h"
#include "support/test_support.h"

namespace kelvaro::test {

struct RecordsApp : ComponentParts {
  explicit RecordsApp(const std::string& dataFolder, const std::string& cultureName = "en-US",
                      Settings webSettings = Settings::Defaults())
      : ComponentParts(Options(dataFolder, cultureName, std::move(webSettings))),
        capture(ui, 720, 1280),
        salat(OpenSalat(services)),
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
    importer.importPreview = false;  // the preview's own tests turn it on
    importer.Start();
  }

  // The data folder and its empty salat.db are made before the parts open anything in it.
  static PartsOptions Options(const std::string& dataFolder, const std::string& cultureName,
                              Settings webSettings) {
    CreateEmptyDatabase(dataFolder);
    return {.dataFolder = dataFolder,
            .now = DateTime{2024, 8, 20, 9, 0, 0},
            .culture = cultureName,
            .settings = std::move(webSettings)};
  }
  static std::unique_ptr<SalatMv> OpenSalat(Services& services) {
    auto salat = std::make_unique<SalatMv>(services);
    salat->CheckDatabase();
    return salat;
  }

  // Stores entries as the entry form would; each gets the next number.
  void Store(std::vector<TripEntry> trips) {
    for (auto& t : trips) salat->InsertOrUpdateTrip(t);
  }
  std::vector<TripEntry> All() { return salat->GetAllTrips().ToVector(); }

  std::string LastBanner() const {
    return banners.empty() ? "" : banners.back().first + " / " + banners.back().second;
  }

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
