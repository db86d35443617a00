// The trip store over a large table: inserts, the month grouping, the month query and the
// home totals.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_support.h"
#include "platform/sqlite.h"
#include "storage/salat_mv.h"

namespace kelvaro {
namespace {

constexpr int kRows = 100'000;

// A data folder of this name with an open salat.db and an empty trip table.
struct Store : bench::StoreParts {
  explicit Store(const std::string& name)
      : StoreParts(name, DateTime{2024, 3, 15}, /*preferencesInMemory=*/true) {}
};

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
    auto* s = new Store("filled");
    bench::FillTable(s->salat, kRows, Row);
    return s;
  }();
  return *store;
}

// Each insert commits on its own, as the entry form's saves do.
void BM_Insert100kEachCommitted(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Store store("insert");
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
    Store store("insert");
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

// The check every open runs, on a connection opened afresh as at start-up (SQLite's own page
// cache empty; the file in the system's cache, as on a phone that ran the app before).
void BM_QuickCheckAtOpen100k(benchmark::State& state) {
  Store& store = Filled();
  const std::string path = store.salat.dbPath();
  for (auto _ : state) {
    SqliteDb db(path, SqliteDb::Mode::ReadWrite);
    SqliteStatement check(db, "PRAGMA quick_check(3)");
    if (!check.Step() || check.Text(0) != "ok") state.SkipWithError("the check failed");
  }
}
BENCHMARK(BM_QuickCheckAtOpen100k)->Unit(benchmark::kMillisecond);

// The whole open of start-up with its check, as SalatMv does it on every launch.
void BM_OpenWithCheck100k(benchmark::State& state) {
  Store& store = Filled();
  for (auto _ : state) {
    store.salat.CloseTheConnectionToDB();
    store.salat.CheckDatabase();
    if (store.salat.problem().kind != DatabaseProblem::Kind::None)
      state.SkipWithError("the open failed");
  }
}
BENCHMARK(BM_OpenWithCheck100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro
