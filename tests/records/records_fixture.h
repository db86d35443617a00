// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "support/entry_builder.h"
#include "support/recorded_links.h"
#include "support/test_support.h"

namespace kelvaro::test {

struct RecordsApp : ComponentParts {
  explicit RecordsApp(const std::string& dataFolder, const std::string& cultureName = "en-US",
                      Settings webSettings = LoopbackSettings())
      : ComponentParts(Options(dataFolder, cultureName, std::move(webSettings))),
        links(*this),
        capture(ui, 720, 1280),
        salat(OpenSalat(services, links)),
        media(services, share, links),
        history(services, *salat, media, links),
        filter(services, *salat, links),
        exporter(services, *salat, share, links),
        importer(services, *salat, links),
        receipts(services, share, capture, links) {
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
  static std::unique_ptr<SalatMv> OpenSalat(Services& services, SalatMv::Links& links) {
    auto salat = std::make_unique<SalatMv>(services, links);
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

  // The history's month list and scroll are its own; the rest is noted.
  struct Wiring : RecordedLinks {
    explicit Wiring(RecordsApp& app) : a(app) {}
    void LoadtheTrips() override { a.history.LoadtheTrips(); }
    void ScrollToBottom() override { a.history.ScrollToBottom(); }
    RecordsApp& a;
  };
  bool Busy() const { return links.Busy(); }

  Wiring links;
  RecordingShare share;
  ModelCapture capture;
  std::unique_ptr<SalatMv> salat;
  MediaHandle media;
  TripHistory history;
  FilterRecords filter;
  TripExport exporter;
  ImportRecords importer;
  Receipts receipts;

  std::vector<std::pair<std::string, std::string>>& banners = links.banners;
  std::vector<TripEntry>& edited = links.opened;
  int& refreshes = links.refreshes;
  std::optional<TripEntry>& currentTrip = links.currentTrip;
  std::string& shortCode = links.shortCode;
  float& dayRate = links.dayRate;
  float& nightRate = links.nightRate;
};

inline TripEntry Trip(const std::string& date, const std::string& details, const std::string& start,
                      const std::string& end, double dayMin, double nightMin, float amount,
                      bool paid = true) {
  return ATrip(date)
      .Details(details)
      .From(start, end)
      .Minutes(dayMin, nightMin)
      .Fare(amount)
      .Paid(paid);
}

inline TripEntry Expense(const std::string& date, const std::string& details, float expense) {
  return AnExpense(date, expense).Details(details);
}

}  // namespace kelvaro::test
