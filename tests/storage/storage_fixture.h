// SPDX-License-Identifier: GPL-3.0-or-later
// A SalatMv on the real parts over a data folder and an assets folder in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sqlite.h"
#include "storage/salat_mv.h"
#include "support/component_fixture.h"
#include "support/entry_builder.h"
#include "support/test_support.h"

namespace kelvaro::test {

// One launch of the app's storage over a data folder that outlives it.
struct Launch : ComponentParts {
  Launch(const std::string& dataFolder, const std::string& assetsFolder,
         const std::string& culture = "en-US")
      : ComponentParts({.dataFolder = dataFolder,
                        .assetsFolder = assetsFolder,
                        .now = DateTime{2024, 3, 15, 9, 0, 0},
                        .culture = culture}) {}

  // The store's links: banners are kept; prayer-time runs and restarts counted, and a test
  // may give the restart something to do.
  struct Links : SalatMv::Links {
    explicit Links(Launch& launch) : l(launch) {}
    void ShowNotification(const std::string& title, const std::string& message) override {
      l.banners.emplace_back(title, message);
    }
    void ComputePrayerTimes() override { ++l.prayerTimeRuns; }
    void RestartStartup() override {
      if (l.onRestart)
        l.onRestart();
      else
        ++l.restarts;
    }
    Launch& l;
  };

  std::vector<std::pair<std::string, std::string>> banners;
  int prayerTimeRuns = 0;
  int restarts = 0;
  std::function<void()> onRestart;
  Links links{*this};
  SalatMv salat{services, links};
};

// A data folder with a salat.db whose trip table exists and is open, for the store's tests.
struct OpenStore : ::testing::Test {
  OpenStore() {
    CreateEmptyDatabase(dir.File("data"));
    launch = std::make_unique<Launch>(dir.File("data"), dir.File("assets"));
    launch->salat.CheckDatabase();
  }
  SalatMv& salat() { return launch->salat; }
  Log& log() { return launch->log; }
  // A second connection to the same file, to look at the table behind SalatMv's back.
  SqliteDb Raw() { return SqliteDb(dir.File("data/salat.db"), SqliteDb::Mode::ReadWrite); }

  TempDir dir;
  std::unique_ptr<Launch> launch;
};

inline TripEntry Trip(const std::string& date, float amount, const std::string& details = "") {
  return ATrip(date).Details(details).Fare(amount);
}

}  // namespace kelvaro::test
