// SPDX-License-Identifier: GPL-3.0-or-later
// The long work that runs on a worker thread (a backup written, a backup checked and switched
// to, an import's replace with the automatic backup before it, an import's preview), on a log of
// 100,000 entries and 200 bill photos, timed as the window's loop sees it: from the tap to the
// result applied, every frame (BeginFrame to EndFrame, the call that starts the work included) is
// timed on real time; the import's preview is timed from the pick to the preview shown. The figure
// to watch is `longest_frame_ms`, the longest event-loop block.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "backup/archive.h"
#include "backup/backup.h"
#include "bench_support.h"
#include "platform/share.h"
#include "records/csv_layout.h"
#include "records/import_records.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

constexpr int kRows = 100'000;
constexpr int kPhotos = 200;
constexpr size_t kPhotoBytes = 150'000;

// The import keeps the log through the backup component, as the app links them.
struct Links : test::RecordedLinks, Backup::Links {
  Backup* backup = nullptr;
  SqliteDb* live = nullptr;
  LogKeeper KeepLogBeforeReplace() override { return backup->KeeperOfCurrentLog("import"); }
  void LogKept(const std::string& keptPath) override { backup->LogKept("import", keptPath); }
  void ShowNotification(const std::string& title, const std::string& message) override {
    test::RecordedLinks::ShowNotification(title, message);
  }
  BusyOverlay::Hold HoldBusy() override { return test::RecordedLinks::HoldBusy(); }
  SqliteDb* LiveDatabase() override { return live; }
  void LogReplaced() override {}
};

struct Parts : bench::StoreParts {
  Parts() : StoreParts("worker-bench", DateTime{2024, 3, 15, 9, 0, 0}, false) {
    bench::FillTable(salat, kRows, [](int i) { return bench::SpreadEntry(i, kRows); });
    const std::string photos = dataFolder + "/MarkReceipts";
    fs::create_directories(photos);
    std::mt19937 random(7);
    std::string bytes(kPhotoBytes, '\0');
    for (int i = 1; i <= kPhotos; ++i) {
      for (char& b : bytes) b = static_cast<char>(random());
      std::ofstream(photos + "/Mark_" + std::to_string(i) + ".jpg", std::ios::binary) << bytes;
    }
    csv = dataFolder + "/import.csv";
    std::ofstream out(csv, std::ios::binary);
    out << kExportHeader << '\n';
    ExportDates dates(*culture);
    for (int i = 0; i < kRows; ++i) {
      TripEntry t = bench::SpreadEntry(i, kRows);
      t.TripID = i + 1;
      out << *ExportLine(t, *culture, &dates);
    }
    links.live = salat.Connection();
    links.backup = &backup;
    importer.importPreview = false;
  }

  // Runs frames on real time until `done`, the first one after `start`; the longest block.
  struct Timed {
    double longestMs = 0;
    int frames = 0;
  };
  Timed Run(const std::function<void()>& start, const std::function<bool()>& done) {
    Timed timed;
    auto block = [&](const std::function<void()>& fn) {
      const auto begin = std::chrono::steady_clock::now();
      fn();
      timed.longestMs = std::max(timed.longestMs, std::chrono::duration<double, std::milli>(
                                                      std::chrono::steady_clock::now() - begin)
                                                      .count());
    };
    block(start);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      block([&] { loop.RunFrame(kFrame); });
      ++timed.frames;
      // The rest of a frame, in which the window would wait for the display.
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return timed;
  }

  std::string csv;
  Links links;
  RecordingShare share;
  Backup backup{services, share, links};
  ImportRecords importer{services, salat, links};
};

Parts& Shared() {
  static Parts* parts = new Parts();
  return *parts;
}

void Report(benchmark::State& state, double longest, int frames) {
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void BM_WorkerBackup100k(benchmark::State& state) {
  Parts& parts = Shared();
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    const auto timed =
        parts.Run([&] { parts.backup.Create(); }, [&] { return !parts.backup.working(); });
    longest = std::max(longest, timed.longestMs);
    frames += timed.frames;
    if (parts.share.Take().size() != 1) state.SkipWithError("no backup was shared");
  }
  Report(state, longest, frames);
}
BENCHMARK(BM_WorkerBackup100k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Check, question answered at once, the log kept, the switch and its last steps here.
void BM_WorkerRestore100k(benchmark::State& state) {
  Parts& parts = Shared();
  parts.backup.Create();
  parts.Frames(2);
  const auto shared = parts.share.Take();
  if (shared.empty()) return state.SkipWithError("no backup to restore");
  const std::string zip = shared[0].file;
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    const auto timed = parts.Run([&] { parts.backup.Restore(zip); },
                                 [&] {
                                   parts.dialogs.Answer("restore-confirm", std::string("yes"));
                                   return !parts.backup.working();
                                 });
    longest = std::max(longest, timed.longestMs);
    frames += timed.frames;
  }
  if (parts.salat.CountTripDataEntry() != kRows) state.SkipWithError("rows differ");
  Report(state, longest, frames);
}
BENCHMARK(BM_WorkerRestore100k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The automatic backup, then the two readings of the file and the table replaced.
void BM_WorkerImport100k(benchmark::State& state) {
  Parts& parts = Shared();
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    const auto timed = parts.Run([&] { parts.importer.ImportCSV(parts.csv); },
                                 [&] { return !parts.importer.importing(); });
    longest = std::max(longest, timed.longestMs);
    frames += timed.frames;
  }
  if (parts.salat.CountTripDataEntry() != kRows) state.SkipWithError("rows differ");
  Report(state, longest, frames);
}
BENCHMARK(BM_WorkerImport100k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The preview of the same file: picked, read twice on a worker and shown; then cancelled.
void BM_WorkerImportPreview100k(benchmark::State& state) {
  Parts& parts = Shared();
  parts.importer.importPreview = true;
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    const auto timed = parts.Run([&] { parts.importer.PickFilesFromDevice(); },
                                 [&] {
                                   parts.dialogs.Answer("file-picker", parts.csv);
                                   return parts.dialogs.Pending("import-preview") == 1;
                                 });
    longest = std::max(longest, timed.longestMs);
    frames += timed.frames;
    if (parts.importer.PreviewEntriesText.text() != "Entries to import: " + std::to_string(kRows))
      state.SkipWithError(("the preview says " + parts.importer.PreviewEntriesText.text()).c_str());
    parts.dialogs.Answer("import-preview", std::nullopt);
    parts.Frames(2);
  }
  parts.importer.importPreview = false;
  Report(state, longest, frames);
}
BENCHMARK(BM_WorkerImportPreview100k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace kelvaro
