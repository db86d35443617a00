// SPDX-License-Identifier: GPL-3.0-or-later
// Backup and restore of a large log: 100,000 entries and 200 bill photos the size the
// cropper writes (720 x 1280 JPEG, about 150 KB, which does not compress).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "backup/archive.h"
#include "backup/staged_switch.h"
#include "bench_support.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

// Measures making a backup, checking it and restoring it, all from one shared log. That log is
// built at the first call of Log(), which each benchmark makes before its timed loop, so filling
// the table and writing the photos and the first zip stay out of the figures. The backup benchmark
// writes to a second zip, since the other two read the first one. The restore goes into a separate
// store with its own data folder.
constexpr int kRows = 100'000;
constexpr int kPhotos = 200;
constexpr size_t kPhotoBytes = 150'000;

// The day stays within 1 to 28, so it exists in any month. Month and year both follow the parity
// of i, which leaves twelve distinct months: i = 13 gives 14022024 and i = 14 gives 15032023.
TripEntry Row(int i) {
  char date[16];
  std::snprintf(date, sizeof date, "%02d%02d%04d", i % 28 + 1, i % 12 + 1, 2023 + i % 2);
  TripEntry trip;
  trip.TripType = i % 10 == 0 ? "Credit" : "Debit";
  trip.Date = date;
  trip.Details = "Harbour to airport " + std::to_string(i);
  trip.TripStart = "08:00";
  trip.TripEnd = "09:15";
  trip.DayMin = 75;
  trip.Amount = i % 10 == 0 ? 0 : 112.5f;
  trip.Expense = i % 10 == 0 ? 40 : 0;
  // Independent of the expense rule above: i = 70 is an expense of 40 that also carries the extra
  // 15.
  trip.ExtraChargeAmount = i % 7 == 0 ? 15 : 0;
  return trip;
}

// The log to back up, and its backup file, made once.
struct Source : bench::StoreParts {
  Source() : StoreParts("backup-source", DateTime{2024, 3, 15}, false) {
    bench::FillTable(salat, kRows, Row);
    const std::string photos = dataFolder + "/MarkReceipts";
    fs::create_directories(photos);
    // The fixed seed produces the same photo bytes in every run.
    std::mt19937 random(7);
    std::string bytes(kPhotoBytes, '\0');
    for (int i = 1; i <= kPhotos; ++i) {
      for (char& b : bytes) b = static_cast<char>(random());
      // The unnamed stream closes at the end of this statement, so each photo is fully written
      // before the backup below starts.
      std::ofstream(photos + "/Mark_" + std::to_string(i) + ".jpg", std::ios::binary) << bytes;
    }
    prefs->SetString("vehicle", "P-1234");
    zip = dataFolder + "/bench-backup.zip";
    backup::BackupWriter writer(SourceOf(), zip);
    // A throw here leaves the static in Log() unset, so the next call would build the log again.
    if (!writer.RunToEnd()) throw std::runtime_error(writer.error());
  }
  // Passes a bare pointer to the preferences, so the result must not outlive this Source.
  backup::BackupSource SourceOf() const {
    return {dataFolder, prefs.get(), {}, "bench", DateTime{2024, 3, 15}, DateTime{2024, 3, 15}, ""};
  }
  std::string zip;
};

Source& Log() {
  static Source* source = new Source();
  return *source;
}

void BM_Backup100kEntries200Photos(benchmark::State& state) {
  Source& source = Log();
  const std::string target = source.dataFolder + "/bench-again.zip";
  double longest = 0;
  int steps = 0;
  for (auto _ : state) {
    backup::BackupWriter writer(source.SourceOf(), target);
    // Step by step, as the setup panel's routine runs one step a frame.
    for (bool more = true; more;) {
      const auto start = std::chrono::steady_clock::now();
      // False only ends the loop; ok() below tells whether the backup succeeded.
      more = writer.Step();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - start)
                                      .count());
      ++steps;
    }
    if (!writer.ok()) state.SkipWithError(writer.error().c_str());
  }
  state.counters["zip_MB"] = static_cast<double>(fs::file_size(target)) / 1e6;
  state.counters["longest_step_ms"] = longest;
  // The average per backup, whereas the longest step is the maximum over all iterations: 900 steps
  // in 3 iterations report 300.
  state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Backup100kEntries200Photos)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole check with its unpacking: zip, sizes, hashes, integrity check, columns.
void BM_CheckBackup100kEntries200Photos(benchmark::State& state) {
  Source& source = Log();
  const std::string staging = source.dataFolder + "/check-staging";
  for (auto _ : state) {
    if (auto checked = backup::CheckAndStage(source.zip, staging); !checked)
      state.SkipWithError(checked.error().c_str());
  }
  fs::remove_all(staging);
}
BENCHMARK(BM_CheckBackup100kEntries200Photos)->Unit(benchmark::kMillisecond)->Iterations(3);

// Check, then the switch into another app's open log, as a restore does after its question.
void BM_Restore100kEntries200Photos(benchmark::State& state) {
  Source& source = Log();
  bench::StoreParts target("backup-target", DateTime{2024, 3, 15}, false);
  for (auto _ : state) {
    if (auto checked = backup::CheckAndStage(source.zip, backup::StagingFolder(target.dataFolder));
        !checked) {
      state.SkipWithError(checked.error().c_str());
      // Leaves before the switch, which needs a staged backup.
      break;
    }
    backup::SwitchTarget to{target.dataFolder, target.salat.Connection(), *target.prefs, {}};
    if (auto switched = backup::SwitchToStaged(to, target.log); !switched)
      state.SkipWithError(switched.error().c_str());
  }
  // The target started with an empty table, so a full count shows that the rows came from the
  // backup.
  if (target.salat.CountTripDataEntry() != kRows) state.SkipWithError("rows differ");
}
BENCHMARK(BM_Restore100kEntries200Photos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kelvaro
