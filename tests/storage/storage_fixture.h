// A SalatMv on real files: a data folder and an assets folder in a temporary folder, real
// SQLite preferences, a loop on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "platform/sqlite.h"
#include "platform/ui.h"
#include "storage/salat_mv.h"
#include "support/test_support.h"

namespace kelvaro::test {

// Storage makes no web requests and opens no dialogs; these answer nothing.
class NoHttp final : public Http {
 public:
  explicit NoHttp(Loop& loop) : loop_(loop) {}
  Future<HttpResponse> Get(const std::string&) override { return Refuse(); }
  Future<HttpResponse> PostForm(const std::string&, const FormFields&) override { return Refuse(); }
  Future<HttpResponse> PostBody(const std::string&, const std::string&,
                                const std::string&) override {
    return Refuse();
  }
  void Pump() override {}

 private:
  Future<HttpResponse> Refuse() {
    Promise<HttpResponse> promise(loop_);
    promise.Set({true, false, 0, "no network in storage tests", ""});
    return promise.GetFuture();
  }
  Loop& loop_;
};

class NoDialogs final : public Dialogs {
 public:
  explicit NoDialogs(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string&, const std::string&) override {
    Promise<DialogAnswer> promise(loop_);
    promise.Set(std::nullopt);
    return promise.GetFuture();
  }

 private:
  Loop& loop_;
};

// One launch of the app's storage over a data folder that outlives it.
struct Launch {
  Launch(const std::string& dataFolder, const std::string& assetsFolder,
         const std::string& culture = "en-US")
      : clock(DateTime{2024, 3, 15, 9, 0, 0}, 5 * 3600),
        loop(clock, log),
        files(dataFolder, assetsFolder),
        prefs(OpenSqlitePreferences(Files::Join(dataFolder, "preferences.db"), log)),
        deviceCulture(MakeCulture(culture, &log)),
        invariantCulture(MakeInvariantCulture()),
        http(loop),
        dialogs(loop),
        settings(Settings::Defaults()),
        services{loop,    log,     files, *prefs, *deviceCulture, *invariantCulture,
                 haptics, dialogs, ui,    ops,    http,           settings},
        salat(services) {
    salat.ShowNotification = [this](const std::string& title, const std::string& message) {
      banners.emplace_back(title, message);
    };
    salat.ComputePrayerTimes = [this] { ++prayerTimeRuns; };
    salat.RestartStartup = [this] { ++restarts; };
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.RunFrame(1.0 / 60);
  }

  Log log;
  VirtualClock clock;
  Loop loop;
  Files files;
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<Culture> deviceCulture;
  std::unique_ptr<Culture> invariantCulture;
  RecordingHaptics haptics;
  NoHttp http;
  NoDialogs dialogs;
  UiRegistry ui;
  Operations ops;
  Settings settings;
  Services services;
  SalatMv salat;

  std::vector<std::pair<std::string, std::string>> banners;
  int prayerTimeRuns = 0;
  int restarts = 0;
};

// A data folder with a salat.db whose trip table exists and is open, for the store's tests.
struct OpenStore : ::testing::Test {
  OpenStore() {
    std::filesystem::create_directories(dir.File("data"));
    { SqliteDb created(dir.File("data/salat.db"), SqliteDb::Mode::ReadWriteCreate); }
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
  TripEntry trip;
  trip.TripType = "Debit";
  trip.Date = date;
  trip.Details = details;
  trip.Amount = amount;
  return trip;
}

}  // namespace kelvaro::test
