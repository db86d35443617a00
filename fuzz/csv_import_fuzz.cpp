// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV import of a whole file into a database in a temporary folder, through the import
// component as a picked file reaches it. An import either replaces the log or, when it fails,
// leaves it exactly as it was.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "records/import_records.h"
#include "screen/busy_overlay.h"
#include "storage/salat_mv.h"
#include "support/component_fixture.h"

namespace {

using namespace kelvaro;

// What the store and the import ask of the rest of the app: only the banner's title is kept.
struct QuietLinks : SalatMv::Links, ImportRecords::Links {
  void ShowNotification(const std::string& title, const std::string&) override {
    lastTitle = title;
  }
  void ComputePrayerTimes() override {}
  void RestartStartup() override {}
  BusyOverlay::Hold HoldBusy() override { return {}; }
  void RefreshData(BusyOverlay::Hold) override {}
  void LoadtheTrips() override {}
  LogKeeper KeepLogBeforeReplace() override {
    return [](WorkerJob&) -> kelvaro::Expected<std::string, std::string> { return std::string(); };
  }
  void LogKept(const std::string&) override {}
  void LogImported() override {}
  std::string lastTitle;
};

struct ImportParts {
  static test::PartsOptions Options(const std::string& folder) {
    test::CreateEmptyDatabase(folder);
    return {.dataFolder = folder, .assetsFolder = folder, .preferencesInMemory = true};
  }
  explicit ImportParts(const std::string& folder)
      : parts(Options(folder)),
        salat(parts.services, links),
        importer(parts.services, salat, links) {
    salat.CheckDatabase();
    importer.Start();
  }
  test::ComponentParts parts;
  QuietLinks links;
  SalatMv salat;
  ImportRecords importer;
};

}  // namespace

// Every import writes and syncs its files and its database; in memory (tmpfs) that costs
// nothing, so the temporary folder goes there unless TMPDIR names one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::error_code ec;
  if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec))
    setenv("TMPDIR", "/dev/shm", 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static test::TempDir dir;
  static ImportParts app(dir.File("data"));
  const std::string file = dir.File("picked.csv");
  fuzz::Require(app.parts.files.Write(file, Bytes(data, data + size)).has_value(),
                "cannot write input");
  const int before = app.salat.CountTripDataEntry();
  app.links.lastTitle.clear();
  app.importer.ImportCSV(file);
  app.parts.Frames(2);
  // Where the import first shows what the file would give, the driver goes on with it.
  if (app.parts.dialogs.Answer("import-preview", std::string("replace"))) app.parts.Frames(1);
  if (app.links.lastTitle != "DATA IMPORTED!")
    fuzz::Require(app.salat.CountTripDataEntry() == before, "a failed import changed the log");
  app.parts.log.Clear();
  return 0;
}
