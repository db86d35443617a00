// The trip store over a large table: inserts, the month grouping, the month query and the
// home totals.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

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

namespace kelvaro {
namespace {

constexpr int kRows = 100'000;

class NoHttp final : public Http {
 public:
  explicit NoHttp(Loop& loop) : loop_(loop) {}
  Future<HttpResponse> Get(const std::string&) override { return None(); }
  Future<HttpResponse> PostForm(const std::string&, const FormFields&) override { return None(); }
  Future<HttpResponse> PostBody(const std::string&, const std::string&,
                                const std::string&) override {
    return None();
  }
  void Pump() override {}

 private:
  Future<HttpResponse> None() { return Promise<HttpResponse>(loop_).GetFuture(); }
  Loop& loop_;
};

class NoDialogs final : public Dialogs {
 public:
  explicit NoDialogs(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string&, const std::string&) override {
    return Promise<DialogAnswer>(loop_).GetFuture();
  }

 private:
  Loop& loop_;
};

// A data folder with an open salat.db and an empty trip table.
struct Store {
  explicit Store(const std::string& path)
      : folder(Prepare(path)),
        clock(DateTime{2024, 3, 15}, 5 * 3600),
        loop(clock, log),
        files(folder, folder),
        prefs(MakeMemoryPreferences()),
        culture(MakeCulture("en-US", &log)),
        invariant(MakeInvariantCulture()),
        http(loop),
        dialogs(loop),
        settings(Settings::Defaults()),
        services{loop,    log,     files, *prefs, *culture, *invariant,
                 haptics, dialogs, ui,    ops,    http,     settings},
        salat(services) {
    salat.CheckDatabase();
  }
  // A fresh folder holding an empty database file.
  static std::string Prepare(const std::string& path) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    SqliteDb db(path + "/salat.db", SqliteDb::Mode::ReadWriteCreate);
    return path;
  }

  std::string folder;
  Log log;
  VirtualClock clock;
  Loop loop;
  Files files;
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<Culture> culture;
  std::unique_ptr<Culture> invariant;
  RecordingHaptics haptics;
  NoHttp http;
  NoDialogs dialogs;
  UiRegistry ui;
  Operations ops;
  Settings settings;
  Services services;
  SalatMv salat;
};

std::string Folder(const char* name) {
  return (std::filesystem::temp_directory_path() / ("kelvaro-bench-" + std::string(name))).string();
}

// Row i of a log that spans 24 months, in date order, as a driver's would.
TripEntry Row(int i) {
  const int monthIndex = static_cast<int>(static_cast<long long>(i) * 24 / kRows);
  const int year = 2023 + monthIndex / 12;
  const int month = monthIndex % 12 + 1;
  const int day = i % 28 + 1;
  char date[16];
  std::snprintf(date, sizeof date, "%02d%02d%04d", day, month, year);
  TripEntry trip;
  trip.TripType = i % 10 == 0 ? "Credit" : "Debit";
  trip.Date = date;
  trip.Details = "Harbour to airport " + std::to_string(i);
  trip.TripStart = "08:00";
  trip.TripEnd = "09:15";
  trip.DayMin = 75;
  trip.NightMin = 0;
  trip.Amount = i % 10 == 0 ? 0 : 112.5f;
  trip.Expense = i % 10 == 0 ? 40 : 0;
  trip.IsPaid = i % 3 == 0;
  trip.IsHourCharged = "";
  trip.IsSpecialTrip = "";
  trip.ExtraChargeAmount = i % 7 == 0 ? 15 : 0;
  return trip;
}

// The shared 100,000-row table, built once.
Store& Filled() {
  static Store* store = [] {
    auto* s = new Store(Folder("filled"));
    SqliteTransaction batch(*s->salat.Connection());
    for (int i = 0; i < kRows; ++i) {
      TripEntry trip = Row(i);
      s->salat.InsertOrUpdateTrip(trip);
    }
    batch.Commit();
    return s;
  }();
  return *store;
}

// Each insert commits on its own, as the entry form's saves do.
void BM_Insert100kEachCommitted(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Store store(Folder("insert"));
    state.ResumeTiming();
    for (int i = 0; i < kRows; ++i) {
      TripEntry trip = Row(i);
      store.salat.InsertOrUpdateTrip(trip);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert100kEachCommitted)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same inserts inside one transaction, as a bulk import can run them.
void BM_Insert100kOneTransaction(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Store store(Folder("insert"));
    state.ResumeTiming();
    SqliteTransaction batch(*store.salat.Connection());
    for (int i = 0; i < kRows; ++i) {
      TripEntry trip = Row(i);
      store.salat.InsertOrUpdateTrip(trip);
    }
    batch.Commit();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert100kOneTransaction)->Unit(benchmark::kMillisecond);

void BM_GroupedByMonth100k(benchmark::State& state) {
  Store& store = Filled();
  for (auto _ : state) {
    MonthGroups groups = store.salat.GetTripsGroupedByMonth();
    benchmark::DoNotOptimize(groups);
    if (groups.size() != 24) state.SkipWithError("wrong number of months");
  }
}
BENCHMARK(BM_GroupedByMonth100k)->Unit(benchmark::kMillisecond);

void BM_ForMonthFromAll100k(benchmark::State& state) {
  Store& store = Filled();
  for (auto _ : state) {
    auto trips = store.salat.GetTripsForMonthFromAll("March 2024");
    benchmark::DoNotOptimize(trips);
    if (trips.empty()) state.SkipWithError("no rows for the month");
  }
}
BENCHMARK(BM_ForMonthFromAll100k)->Unit(benchmark::kMillisecond);

// What the home page asks after each save: the next number, the count and the five totals.
void BM_HomeTotals100k(benchmark::State& state) {
  Store& store = Filled();
  for (auto _ : state) {
    SalatMv& s = store.salat;
    benchmark::DoNotOptimize(s.GetNextTripID());
    benchmark::DoNotOptimize(s.CountTripDataEntry());
    benchmark::DoNotOptimize(s.GetTotalDayMin());
    benchmark::DoNotOptimize(s.GetTotalNightMin());
    benchmark::DoNotOptimize(s.GetTotalAmount());
    benchmark::DoNotOptimize(s.GetTotalExtraChargeAmount());
    benchmark::DoNotOptimize(s.GetTotalExpense());
  }
}
BENCHMARK(BM_HomeTotals100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro
