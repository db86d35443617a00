// The records over a 100,000-entry log: the export, the import of that export, and the
// month list.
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
#include "platform/share.h"
#include "platform/sqlite.h"
#include "platform/ui.h"
#include "records/csv_layout.h"
#include "records/history_texts.h"
#include "records/import_records.h"
#include "records/media_handle.h"
#include "records/trip_export.h"
#include "records/trip_history.h"
#include "storage/salat_mv.h"

namespace kelvaro {
namespace {

constexpr int kEntries = 100'000;

class NoWeb final : public Http {
 public:
  explicit NoWeb(Loop& loop) : loop_(loop) {}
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

class Unanswered final : public Dialogs {
 public:
  explicit Unanswered(Loop& loop) : loop_(loop) {}
  Future<DialogAnswer> Ask(const std::string&, const std::string&) override {
    return Promise<DialogAnswer>(loop_).GetFuture();
  }

 private:
  Loop& loop_;
};

std::string Prepare(const std::string& path) {
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  SqliteDb db(path + "/salat.db", SqliteDb::Mode::ReadWriteCreate);
  return path;
}

// Entry i of a log spanning 24 months in date order; every tenth an expense, some with a
// comma in their details.
TripEntry Entry(int i) {
  const int monthIndex = static_cast<int>(static_cast<long long>(i) * 24 / kEntries);
  char date[16];
  std::snprintf(date, sizeof date, "%02d%02d%04d", i % 28 + 1, monthIndex % 12 + 1,
                2023 + monthIndex / 12);
  TripEntry t;
  const bool expense = i % 10 == 0;
  t.TripType = expense ? "Credit" : "Debit";
  t.Date = date;
  t.Details = i % 5 == 0 ? "Harbour, airport " + std::to_string(i) : "Harbour to airport";
  t.TripStart = expense ? "" : "08:00";
  t.TripEnd = expense ? "" : "09:15";
  t.DayMin = expense ? 0 : 75;
  t.Amount = expense ? 0 : 112.5f;
  t.Expense = expense ? 40 : 0;
  t.IsPaid = i % 3 == 0;
  t.ExtraChargeAmount = i % 7 == 0 ? 15 : 0;
  return t;
}

struct Log100k {
  explicit Log100k(const std::string& path)
      : folder(Prepare(path)),
        clock(DateTime{2024, 8, 20, 9, 0, 0}, 5 * 3600),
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
        salat(services),
        media(services, share),
        history(services, salat, media),
        exporter(services, salat, share),
        importer(services, salat) {
    salat.CheckDatabase();
    SqliteTransaction batch(*salat.Connection());
    for (int i = 0; i < kEntries; ++i) {
      TripEntry t = Entry(i);
      salat.InsertOrUpdateTrip(t);
    }
    batch.Commit();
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
  NoWeb http;
  Unanswered dialogs;
  UiRegistry ui;
  Operations ops;
  Settings settings;
  Services services;
  RecordingShare share;
  SalatMv salat;
  MediaHandle media;
  TripHistory history;
  TripExport exporter;
  ImportRecords importer;
};

Log100k& Filled() {
  static Log100k* log =
      new Log100k((std::filesystem::temp_directory_path() / "kelvaro-bench-records").string());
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
