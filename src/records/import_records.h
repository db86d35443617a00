// SPDX-License-Identifier: GPL-3.0-or-later
// The import: replaces the whole log with the rows of a CSV file picked on the device or
// downloaded from a link. A first pass reads dates month first; when it fails a second pass
// reads them day first. Each pass reads and stores inside one transaction that is rolled back
// when the pass fails, so a failed import leaves the earlier log exactly as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/expected.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "records/csv_import_rows.h"
#include "records/import_preview.h"
#include "screen/busy_overlay.h"

namespace kelvaro {

class SalatMv;

class ImportRecords {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual BusyOverlay::Hold HoldBusy() = 0;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    // The shell's reload; it keeps `hold` (the import's) until the driver record is answered.
    virtual void RefreshData(BusyOverlay::Hold hold) = 0;
    virtual void LoadtheTrips() = 0;  // the history's month list
    // Keeps the current log before an import replaces it (the automatic backup): the keeper
    // runs on the import's worker right before the first pass writes and answers the kept
    // file's path ("" when there was no log); its refusal stops the import with the log as it
    // was. LogKept follows on this thread once one was kept.
    using LogKeeper = std::function<Expected<std::string, std::string>(WorkerJob&)>;
    virtual LogKeeper KeepLogBeforeReplace() = 0;
    virtual void LogKept(const std::string& keptPath) = 0;
    // The import replaced the log: the old log's bill photos go with it into the automatic
    // backup, so no imported entry shows another entry's bill.
    virtual void LogImported() = 0;
  };

  // Shown in DownloadStatusText while a link's file is being fetched.
  static constexpr const char* kDownloadingText = "Downloading the file…";

  ImportRecords(Services& services, SalatMv& salat, Links& links);
  ~ImportRecords();
  ImportRecords(const ImportRecords&) = delete;
  ImportRecords& operator=(const ImportRecords&) = delete;

  static constexpr size_t kMaxDownloadBytes = size_t{64} << 20;
  // The fewest comma-separated fields a first line needs to count as a log's header.
  static constexpr size_t kHeaderColumns = 11;

  // Start-up: the picker's type for .csv files.
  void Start();
  void PickFilesFromDevice();
  Routine RequestPermissionAsynchronously(bool readPermissionOnly);
  void OpenImportFile();
  Routine DownloadCSV();
  // Keeps the log, then replaces it with the file's rows on a worker (the second pass when the
  // first fails), under the progress cover with its Cancel; the outcome is applied here.
  void ImportCSV(const std::string& filePath);
  // The progress cover's Cancel: true when the import was stopped before it replaced the log,
  // or the preview's read before it was shown.
  bool CancelImport();
  bool importing() const { return job_ != nullptr; }
  // The sample file that shows the layout the import accepts.
  void DownloadSampleCSV();

  std::string GetTripType(float Amount) const { return ImportTripType(Amount); }
  int GenerateNewTripID() { return ++currentTripID; }
  void CalculateTrip(const std::string& TripStart, const std::string& TripEnd);

  int32_t currentTripID = 0;
  double tempDayMin = 0;
  double tempNightMin = 0;
  std::string localFilePath;
  std::string csvFileType;
  bool pickerOpen() const { return pickerOpen_; }
  bool downloading() const { return downloading_; }
  bool previewOpen() const { return previewOpen_; }
  // A picked or downloaded file is first shown in the preview, which asks "import-preview"
  // (answered "replace", or cancelled); off, it is imported at once. From the settings.
  bool importPreview = true;

  Button& ImportRecordsBtn;  // on the trips page
  Panel& ImportPanel;
  Input& fileUrl;
  // Says that a download runs; empty otherwise.
  Text& DownloadStatusText;
  Button& PickFileButton;
  Button& OpenImportFileButton;
  Button& DownloadSampleButton;
  Button& CloseImportPanelButton;
  Panel& ImportPreviewPanel;
  Text& PreviewEntriesText;
  Text& PreviewSkippedText;
  Text& PreviewDatesText;
  Text& PreviewIncomeText;
  Text& PreviewExpenseText;
  Text& PreviewErrorText;
  Panel& ImportProgressPanel;
  Text& ImportProgressText;
  Slider& ImportProgressBar;
  Button& ImportCancelButton;

 private:
  Routine ImportRoutine(std::string filePath);
  void ShowImportProgress(double fraction, const char* doing);
  // A picked or downloaded file: refused over 64 MiB, else to the preview or straight to
  // ImportCSV (which holds a file it is handed directly to the same limit).
  void ImportFile(const std::string& filePath);
  // True (with the banner, the overlay taken down) for a file over kMaxDownloadBytes.
  bool RefusedAsTooLarge(const std::string& filePath);
  // Reads the file on a worker (what ImportCSV would store from it, by the same passes without
  // a write), shows the preview and imports on "replace".
  Routine PreviewThenImport(std::string filePath);
  void ShowPreview(const ImportPreview& preview);
  void Busy(bool shown);
  void Notify(const std::string& title, const std::string& message);
  void RegisterOperations();

  Services& s_;
  SalatMv& salat_;
  Links& links_;
  std::optional<BusyOverlay::Hold> busy_;
  bool pickerOpen_ = false;
  bool downloading_ = false;
  bool previewOpen_ = false;
  std::shared_ptr<WorkerJob> job_;         // the replace running on a worker
  std::shared_ptr<WorkerJob> previewJob_;  // the preview's read running on a worker
};

}  // namespace kelvaro
