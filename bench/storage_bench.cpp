// SPDX-License-Identifier: GPL-3.0-or-later
// The trip store over a large table: inserts, the month grouping, the month query and the
// home totals; the grouping and the totals also at 10,000 and 1,000,000 rows beside a floor
// of plain SQLite calls doing the same reading, so their ratio shows what the store adds.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Row i of a log of `rows` entries that spans 24 months, in date order, as a driver's would.
TripEntry Row(int i, int rows = kRows) {
  const int monthIndex = static_cast<int>(static_cast<long long>(i) * 24 / rows);
  const int year = 2023 + monthIndex / 12;
  const int month = monthIndex % 12 + 1;
  const int day = i % 28 + 1;
  char date[40];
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

// A shared table of that many rows, built once.
Store& Filled(int rows = kRows) {
  static std::map<int, std::unique_ptr<Store>> stores;
  auto& store = stores[rows];
  if (!store) {
    store = std::make_unique<Store>("filled-" + std::to_string(rows));
    bench::FillTable(store->salat, rows, [rows](int i) { return Row(i, rows); });
  }
  return *store;
}

// The floor: what any reader of the table does at least, in plain SQLite calls. Every column
// of every row copied into a record of strings and numbers.
struct PlainRow {
  int id;
  std::string type, date, details, start, end;
  double dayMin, nightMin, amount, expense;
  int paid;
  std::string hourCharged, special, extra;
  double extraAmount;
};

std::string ColumnText(sqlite3_stmt* s, int i) {
  const auto* text = sqlite3_column_text(s, i);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

std::vector<PlainRow> PlainScan(sqlite3* db) {
  std::vector<PlainRow> rows;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT TripID, TripType, Date, Details, TripStart, TripEnd, DayMin, "
                     "NightMin, Amount, Expense, IsPaid, IsHourCharged, IsSpecialTrip, "
                     "ExtraCharge, ExtraChargeAmount FROM TripEntry",
                     -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) {
    rows.push_back({sqlite3_column_int(s, 0), ColumnText(s, 1), ColumnText(s, 2), ColumnText(s, 3),
                    ColumnText(s, 4), ColumnText(s, 5), sqlite3_column_double(s, 6),
                    sqlite3_column_double(s, 7), sqlite3_column_double(s, 8),
                    sqlite3_column_double(s, 9), sqlite3_column_int(s, 10), ColumnText(s, 11),
                    ColumnText(s, 12), ColumnText(s, 13), sqlite3_column_double(s, 14)});
  }
  sqlite3_finalize(s);
  return rows;
}

void BM_GroupedByMonth(benchmark::State& state) {
  Store& store = Filled(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MonthGroups groups = store.salat.GetTripsGroupedByMonth();
    benchmark::DoNotOptimize(groups);
    if (groups.size() != 24) state.SkipWithError("wrong number of months");
  }
}
BENCHMARK(BM_GroupedByMonth)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_GroupedByMonthFloor(benchmark::State& state) {
  Store& store = Filled(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto rows = PlainScan(store.salat.Connection()->handle());
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_GroupedByMonthFloor)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// What the home page asks when it is first shown: the next number and its figures (count,
// totals, the takings of the log, the month and the day) read in one pass. Two days in turn,
// so that each asks the table afresh.
void BM_HomeTotals(benchmark::State& state) {
  Store& store = Filled(static_cast<int>(state.range(0)));
  bool flip = false;
  for (auto _ : state) {
    SalatMv& s = store.salat;
    benchmark::DoNotOptimize(s.GetNextTripID());
    HomeFigures figures = s.GetHomeFigures(DateTime{2024, 3, (flip = !flip) ? 15 : 16});
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_HomeTotals)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What the home page asks after a save: an edit of one entry, then the next number and the
// figures, which follow the edit without reading the table again.
void BM_HomeTotalsAfterSave(benchmark::State& state) {
  Store& store = Filled(static_cast<int>(state.range(0)));
  SalatMv& s = store.salat;
  const DateTime today{2024, 3, 15};
  s.GetHomeFigures(today);
  std::optional<TripEntry> trip = s.GetTripByID(1);
  if (!trip) {
    state.SkipWithError("no entry 1");
    return;
  }
  for (auto _ : state) {
    trip->Amount += 1;
    s.InsertOrUpdateTrip(*trip);
    benchmark::DoNotOptimize(s.GetNextTripID());
    HomeFigures figures = s.GetHomeFigures(today);
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_HomeTotalsAfterSave)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The month list's cards: one summary per month, in one pass without holding the rows.
void BM_MonthSummaries(benchmark::State& state) {
  Store& store = Filled(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<MonthSummary> months = store.salat.GetMonthSummaries();
    benchmark::DoNotOptimize(months);
    if (months.size() != 24) state.SkipWithError("wrong number of months");
  }
}
BENCHMARK(BM_MonthSummaries)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The same reading in plain SQLite calls: the columns a card sums, grouped by the stored
// month, with no dates read as dates.
[[gnu::noinline]] void MonthSummariesFloor(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT SUBSTR(Date, 3, 6), SUM(DayMin), SUM(NightMin), SUM(Amount), "
                     "SUM(Expense), COUNT(*) FROM TripEntry GROUP BY 1",
                     -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(s, 1));
  sqlite3_finalize(s);
}

void BM_MonthSummariesFloor(benchmark::State& state) {
  Store& store = Filled(static_cast<int>(state.range(0)));
  sqlite3* db = store.salat.Connection()->handle();
  for (auto _ : state) MonthSummariesFloor(db);
}
BENCHMARK(BM_MonthSummariesFloor)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The count and the five totals in one pass of plain SQLite calls.
[[gnu::noinline]] void HomeTotalsFloor(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT MAX(TripID), COUNT(*), SUM(DayMin), SUM(NightMin), SUM(Amount), "
                     "SUM(ExtraChargeAmount), SUM(Expense) FROM TripEntry",
                     -1, &s, nullptr);
  if (sqlite3_step(s) == SQLITE_ROW)
    for (int i = 0; i < 7; ++i) benchmark::DoNotOptimize(sqlite3_column_double(s, i));
  sqlite3_finalize(s);
}

void BM_HomeTotalsFloor(benchmark::State& state) {
  Store& store = Filled(static_cast<int>(state.range(0)));
  sqlite3* db = store.salat.Connection()->handle();
  for (auto _ : state) HomeTotalsFloor(db);
}
BENCHMARK(BM_HomeTotalsFloor)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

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

void BM_ForMonthFromAll100k(benchmark::State& state) {
  Store& store = Filled();
  for (auto _ : state) {
    auto trips = store.salat.GetTripsForMonthFromAll("March 2024");
    benchmark::DoNotOptimize(trips);
    if (trips.empty()) state.SkipWithError("no rows for the month");
  }
}
BENCHMARK(BM_ForMonthFromAll100k)->Unit(benchmark::kMillisecond);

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
