// SPDX-License-Identifier: GPL-3.0-or-later
// The records over a 100,000-entry log: the export, the import of that export, and the
// month list.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "platform/share.h"
#include "records/csv_layout.h"
#include "records/history_texts.h"
#include "records/import_records.h"
#include "records/media_handle.h"
#include "records/trip_export.h"
#include "records/trip_history.h"

namespace kelvaro {
namespace {

constexpr int kEntries = 100'000;

// The spread log's entries, some with a comma in their details, trips of 75 day minutes.
TripEntry Entry(int i) {
  TripEntry t = bench::SpreadEntry(i, kEntries);
  const bool expense = i % 10 == 0;
  t.Details = i % 5 == 0 ? "Harbour, airport " + std::to_string(i) : "Harbour to airport";
  t.DayMin = expense ? 0 : 75;
  t.NightMin = 0;
  return t;
}

struct Log100k : bench::StoreParts {
  Log100k() : StoreParts("records", DateTime{2024, 8, 20, 9, 0, 0}, /*preferencesInMemory=*/true) {
    bench::FillTable(salat, kEntries, Entry);
  }

  RecordingShare share;
  MediaHandle media{services, share, links};
  TripHistory history{services, salat, media, links};
  TripExport exporter{services, salat, share, links};
  ImportRecords importer{services, salat, links};
};

Log100k& Filled() {
  static Log100k* log = new Log100k();
  return *log;
}

// The lines alone, from records in memory.
void BM_ExportLines100k(benchmark::State& state) {
  Log100k& app = Filled();
  std::vector<TripEntry> entries = app.salat.GetAllTrips().ToVector();
  for (auto _ : state) {
    size_t bytes = 0;
    ExportDates dates(*app.culture);
    for (const auto& t : entries) bytes += ExportLine(t, *app.culture, &dates)->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ExportLines100k)->Unit(benchmark::kMillisecond);

// The whole export: the table read, every line formatted, the file written, the share.
void BM_ExportRecords100k(benchmark::State& state) {
  Log100k& app = Filled();
  for (auto _ : state) app.exporter.ExportRecords();
  if (app.share.Take().empty()) state.SkipWithError("nothing was shared");
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ExportRecords100k)->Unit(benchmark::kMillisecond);

// The import of that export: the file read and split, every row rebuilt and stored, in one
// transaction that replaces the table.
void BM_ImportCsv100k(benchmark::State& state) {
  Log100k& app = Filled();
  app.exporter.ExportRecords();
  const std::string file = app.exporter.ExportPath();
  for (auto _ : state) {
    app.importer.ImportCSV(file);
    app.importer.currentTripID = 0;
  }
  if (app.salat.GetAllTrips().ToVector().size() != kEntries) state.SkipWithError("rows lost");
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ImportCsv100k)->Unit(benchmark::kMillisecond);

// The process's resident memory, in KiB: now (VmRSS) or its peak (VmHWM).
long StatusKiB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == key) {
      long kib = 0;
      status >> kib;
      return kib;
    }
  return 0;
}

// How much the import raises the process's peak memory over what it holds before, for files
// of growing length (the largest still under the 64 MiB limit): flat when the file is read a
// line at a time.
void BM_ImportCsvPeakMemory(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  bench::StoreParts parts("import-memory", DateTime{2024, 8, 20, 9, 0, 0}, true);
  ImportRecords importer{parts.services, parts.salat, parts.links};
  const std::string file = Files::Join(parts.files.DataFolder(), "big.csv");
  {
    std::ofstream out(file, std::ios::binary);
    out << kExportHeader << '\n';
    ExportDates dates(*parts.culture);
    for (int i = 0; i < entries; ++i) {
      TripEntry t = Entry(i % kEntries);
      t.TripID = i + 1;
      out << *ExportLine(t, *parts.culture, &dates);
    }
  }
  double growthMiB = 0;
  for (auto _ : state) {
    // Free heap goes back to the system first, so that the import cannot hide in memory an
    // earlier step let go of; then writing 5 to clear_refs resets the peak to what is in use.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKiB("VmRSS:");
    importer.ImportCSV(file);
    importer.currentTripID = 0;
    growthMiB = static_cast<double>(StatusKiB("VmHWM:") - before) / 1024;
  }
  if (parts.salat.CountTripDataEntry() != entries) state.SkipWithError("rows lost");
  state.counters["peak_growth_MiB"] = growthMiB;
  state.counters["file_MiB"] = static_cast<double>(*parts.files.Size(file)) / (1 << 20);
}
BENCHMARK(BM_ImportCsvPeakMemory)
    ->Arg(100'000)
    ->Arg(600'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The month list: the grouped read and one card per month.
void BM_MonthList100k(benchmark::State& state) {
  Log100k& app = Filled();
  for (auto _ : state) {
    app.history.LoadtheTrips();
    if (app.history.TripsTransform.size() != 24) state.SkipWithError("wrong number of cards");
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_MonthList100k)->Unit(benchmark::kMillisecond);

// The cards' sums and texts alone, over months already grouped.
void BM_MonthCards100k(benchmark::State& state) {
  Log100k& app = Filled();
  const MonthGroups groups = app.salat.GetTripsGroupedByMonth();
  for (auto _ : state)
    for (const auto& g : groups)
      benchmark::DoNotOptimize(MakeMonthCard(g.monthKey, g.trips, *app.culture));
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_MonthCards100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro
