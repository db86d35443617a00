// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/import_records.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/settings.h"
#include "platform/sqlite.h"
#include "platform/text_catalog.h"
#include "records/csv_layout.h"
#include "storage/salat_mv.h"
#include "storage/trip_table.h"

namespace kelvaro {

namespace {

bool IsWebLink(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// The desktop file picker grants reading without asking.
constexpr const char* kPermission = "Granted";

// Where a pass reads and writes, as plain values a worker can hold.
struct PassPlace {
  const Culture& culture;
  const Culture& invariant;
  Log& log;
  std::string dbPath;  // "" when no log is open
  bool writesRefused = false;
};

struct PassOutcome {
  int count = 0;
  int32_t lastTripId = 0;  // the count of data lines, skipped ones included
  double dayMin = 0;
  double nightMin = 0;
};

struct ImportCancelled : std::runtime_error {
  ImportCancelled() : std::runtime_error("cancelled") {}
};

// What the import's worker did, applied on the loop's thread.
struct ImportOutcome {
  bool cancelled = false;
  std::string keptPath;
  std::string keepError;   // the log could not be kept: nothing was imported
  std::string firstError;  // the first pass failed (then the second ran)
  std::string error;       // the second pass failed too
  bool stored = false;
  PassOutcome pass;
};

// Reads the file and replaces the log with its rows; throws with the reason on failure,
// after the transaction has rolled the log back. With `preview`, nothing is written or
// logged: the entries and skipped lines go to it.
PassOutcome ReadAndStore(const std::string& filePath, ImportPass pass, const PassPlace& place,
                         ImportPreview* preview, WorkerJob* job) {
  const bool writes = preview == nullptr;
  // The preview's rows are not the import's: what they would log stays out of the log.
  Log quiet;
  Log& rowLog = writes ? place.log : quiet;
  auto source = [](FileReader& file) {
    return [&file](char* out, size_t size) { return file.Read(out, size); };
  };

  // The file is read a line at a time, twice: once for the count the log gets before the
  // table is emptied, then for the rows.
  size_t lines = 0;
  {
    FileReader file(filePath);
    CsvRecordReader counter(source(file));
    while (counter.Skip()) {
      if ((++lines & 4095) == 0 && job && job->Cancelled()) throw ImportCancelled();
    }
    if (file.failed()) throw ImportError(file.error());
  }
  if (job && job->Cancelled()) throw ImportCancelled();
  if (writes) place.log.Info("Lines: " + std::to_string(lines));
  // A file without even a header line is not a log; emptying the log for it would lose it.
  if (lines == 0) throw ImportError("The file is empty.");

  FileReader file(filePath);
  CsvRecordReader records(source(file));
  std::string record;
  records.Next(record);
  // Every log the app writes starts with a header of at least 11 columns. A first line with
  // fewer (a web page from a captive portal, any file that is not a log) would otherwise be
  // skipped as the header and the log replaced by nothing.
  std::vector<std::string> header;
  SplitCsvFields(record, header);
  if (header.size() < ImportRecords::kHeaderColumns)
    throw ImportError("The file is not a trip log: its first line has " +
                      std::to_string(header.size()) + " fields, the header has at least " +
                      std::to_string(ImportRecords::kHeaderColumns) + ".");

  std::optional<SqliteDb> db;
  std::optional<SqliteTransaction> transaction;
  // The pass emptied the table, so no row has a number yet: plain inserts, many rows to each.
  std::optional<TripAppender> appender;
  if (writes) {
    if (place.dbPath.empty()) throw ImportError("The database is not open.");
    if (place.writesRefused)
      throw SqliteError("the log is damaged: nothing is written to it until a new log is started");
    // A connection of this thread's own; the app's may be reading meanwhile.
    db.emplace(place.dbPath, SqliteDb::Mode::ReadWrite);
    sqlite3_busy_timeout(db->handle(), 10'000);
    db->Exec("PRAGMA cache_size = -32768");
    transaction.emplace(*db);
    DropAndCreateTripTable(*db);
    if (pass == ImportPass::First) place.log.Warning("DROPPING TRIP TABLE ON DATABASE");
    appender.emplace(*db);
  }
  ImportRowReader rows(pass, place.culture, place.invariant);
  rows.UseHeader(header);
  PassOutcome outcome;
  int& count = outcome.count;
  int line = 1;
  std::string skippedDate;
  while (records.Next(record)) {
    ++line;
    // The count of data lines, skipped ones included, as it always was.
    if (writes) ++outcome.lastTripId;
    if (job && (line & 1023) == 0) {
      if (job->Cancelled()) throw ImportCancelled();
      // A replace's bar starts after the log was kept; a preview's is the read alone.
      if (lines > 0)
        job->Report(writes ? 0.3 + 0.69 * static_cast<double>(line) / lines
                           : static_cast<double>(line) / lines);
    }
    const TripRowView* entry = rows.Read(record, line, rowLog, &skippedDate);
    if (!entry) {
      if (preview) preview->Skip(line, skippedDate);
      continue;
    }
    if (writes) {
      outcome.dayMin = entry->DayMin;
      outcome.nightMin = entry->NightMin;
      appender->Append(*entry);
    } else {
      preview->Add(*entry);
    }
    ++count;
  }
  if (file.failed()) throw ImportError(file.error());
  const int dataLines = line - 1;
  if (dataLines > 0 && count == 0)
    throw ImportError("None of the " + std::to_string(dataLines) +
                      " lines could be read; the log was left as it was.");
  if (appender) appender->Finish();
  // The last moment a cancel is taken: after it, the log is replaced.
  if (job && writes && !job->Commit()) throw ImportCancelled();
  if (transaction) transaction->Commit();
  return outcome;
}

// What ImportCSV would store from the file, read by the same passes without a write: the first
// pass's outcome, or the second's when the first would fail. Throws ImportCancelled.
ImportPreview ReadPreview(const std::string& filePath, const PassPlace& place, WorkerJob& job) {
  ImportPreview preview;
  std::string error;
  for (const ImportPass pass : {ImportPass::First, ImportPass::Second}) {
    preview = ImportPreview();
    preview.pass = pass;
    try {
      ReadAndStore(filePath, pass, place, &preview, &job);
      preview.ok = true;
      return preview;
    } catch (const ImportCancelled&) {
      throw;
    } catch (const std::exception& e) {
      error = ShortMessage(e.what());
    }
  }
  preview = ImportPreview();
  preview.error = error;
  return preview;
}

struct PreviewOutcome {
  bool cancelled = false;
  ImportPreview preview;
};

constexpr const char* kImportingText = KELVARO_TEXT("ImportRecords", "Importing… ");
constexpr const char* kReadingText = KELVARO_TEXT("ImportRecords", "Reading the file… ");

}  // namespace

ImportRecords::ImportRecords(Services& services, SalatMv& salat, Links& links)
    : ImportRecordsBtn(services.ui.Add<Button>(
          "Trips", "ImportRecordsBtn", services.ui.Get<Panel>("Trips.ViewPanel"), "ImportRecords")),
      ImportPanel(services.ui.Add<Panel>("ImportRecords", "ImportPanel")),
      fileUrl(services.ui.Add<Input>("ImportRecords", "fileUrl", &ImportPanel)),
      DownloadStatusText(
          services.ui.Add<Text>("ImportRecords", "DownloadStatusText", &ImportPanel)),
      PickFileButton(services.ui.Add<Button>("ImportRecords", "PickFileButton", &ImportPanel)),
      OpenImportFileButton(
          services.ui.Add<Button>("ImportRecords", "OpenImportFileButton", &ImportPanel)),
      DownloadSampleButton(
          services.ui.Add<Button>("ImportRecords", "DownloadSampleButton", &ImportPanel)),
      CloseImportPanelButton(
          services.ui.Add<Button>("ImportRecords", "CloseImportPanelButton", &ImportPanel)),
      ImportPreviewPanel(
          services.ui.Add<Panel>("ImportRecords", "ImportPreviewPanel", &ImportPanel)),
      PreviewEntriesText(
          services.ui.Add<Text>("ImportRecords", "PreviewEntriesText", &ImportPreviewPanel)),
      PreviewSkippedText(
          services.ui.Add<Text>("ImportRecords", "PreviewSkippedText", &ImportPreviewPanel)),
      PreviewDatesText(
          services.ui.Add<Text>("ImportRecords", "PreviewDatesText", &ImportPreviewPanel)),
      PreviewIncomeText(
          services.ui.Add<Text>("ImportRecords", "PreviewIncomeText", &ImportPreviewPanel)),
      PreviewExpenseText(
          services.ui.Add<Text>("ImportRecords", "PreviewExpenseText", &ImportPreviewPanel)),
      PreviewErrorText(
          services.ui.Add<Text>("ImportRecords", "PreviewErrorText", &ImportPreviewPanel)),
      ImportProgressPanel(services.ui.Add<Panel>("ImportRecords", "ImportProgressPanel")),
      ImportProgressText(
          services.ui.Add<Text>("ImportRecords", "ImportProgressText", &ImportProgressPanel)),
      ImportProgressBar(
          services.ui.Add<Slider>("ImportRecords", "ImportProgressBar", &ImportProgressPanel)),
      ImportCancelButton(
          services.ui.Add<Button>("ImportRecords", "ImportCancelButton", &ImportProgressPanel)),
      s_(services),
      salat_(salat),
      links_(links) {
  importPreview = services.settings.importPreview;
  ImportPanel.SetVisible(false);
  ImportPreviewPanel.SetVisible(false);
  fileUrl.SetPlaceholder("https://…/trips.csv");
  ImportRecordsBtn.OnClick([this] { ImportPanel.SetVisible(true); });
  PickFileButton.OnClick([this] { PickFilesFromDevice(); });
  OpenImportFileButton.OnClick([this] { OpenImportFile(); });
  DownloadSampleButton.OnClick([this] { DownloadSampleCSV(); });
  CloseImportPanelButton.OnClick([this] { ImportPanel.SetVisible(false); });
  ImportProgressPanel.SetVisible(false);
  ImportProgressBar.SetRange(0, 100, true);
  ImportProgressBar.SetInteractable(false);
  ImportCancelButton.SetText(Tr("ImportRecords", "Cancel"));
  ImportCancelButton.OnClick([this] { CancelImport(); });
  RegisterOperations();
}

ImportRecords::~ImportRecords() {
  s_.loop.Forget(this);
  // A replace or a preview still running goes back before what it reads goes away.
  if (job_ || previewJob_) {
    if (job_) job_->Cancel();
    if (previewJob_) previewJob_->Cancel();
    s_.loop.WaitForWork();
  }
}

// Keeps at most one hold: a second Busy(true) leaves the first in place and Busy(false) without a
// hold does nothing, so calls need not be paired.
void ImportRecords::Busy(bool shown) {
  if (!shown)
    busy_.reset();
  else if (!busy_)
    busy_ = links_.HoldBusy();
}

void ImportRecords::Notify(const std::string& title, const std::string& message) {
  links_.ShowNotification(title, message);
}

void ImportRecords::Start() {
  // The file picker is asked with this type, so Start has to run before PickFilesFromDevice; until
  // then it is empty.
  csvFileType = "text/csv";
  s_.log.Info("csv's MIME/UTI is: " + csvFileType);
}

void ImportRecords::PickFilesFromDevice() {
  // A file already read waits for the preview's answer.
  if (pickerOpen_ || previewOpen_) return;
  pickerOpen_ = true;
  s_.log.Info(std::string("Permission result: ") + kPermission);
  auto pick = [](ImportRecords* self) -> Routine {
    const DialogAnswer path = co_await self->s_.dialogs.Ask("file-picker", self->csvFileType);
    self->pickerOpen_ = false;
    if (!path || path->empty()) {
      self->Busy(false);
      self->Notify(KELVARO_TEXT("Banner", "Cancelled!"),
                   KELVARO_TEXT("Banner", "Import file operation canceled."));
      self->s_.log.Info("Operation cancelled");
      co_return;
    }
    self->s_.log.Info("Picked file: " + *path);
    self->Busy(true);
    self->ImportFile(*path);
  };
  s_.loop.Start(this, pick(this));
}

Routine ImportRecords::RequestPermissionAsynchronously(bool readPermissionOnly) {
  (void)readPermissionOnly;
  s_.log.Info(std::string("Permission result: ") + kPermission);
  // Nothing is awaited; the co_return is what makes this a coroutine that the loop can start.
  co_return;
}

void ImportRecords::OpenImportFile() {
  const std::string url = fileUrl.text();
  if (url.empty()) {
    Notify(KELVARO_TEXT("Banner", "BLANK"), KELVARO_TEXT("Banner", "Enter the CSV url properly"));
    return;
  }
  if (downloading_) {
    // The running download goes on; a second one would race it for the same file.
    Notify(KELVARO_TEXT("Banner", "DOWNLOADING"),
           KELVARO_TEXT("Banner", "A file is still downloading. Please wait for it to finish."));
    return;
  }
  if (previewOpen_) return;  // the file already read waits for its answer
  if (!IsWebLink(url)) {
    const std::string error = "Only http and https links can be imported.";
    s_.log.Error("Failed to download CSV file: " + error);
    Notify(KELVARO_TEXT("Banner", "NOT FOUND"), error);
    return;
  }
  Busy(true);
  localFilePath = Files::Join(s_.files.DataFolder(), "downloadedFile.csv");
  s_.loop.Start(this, DownloadCSV());
}

Routine ImportRecords::DownloadCSV() {
  downloading_ = true;
  DownloadStatusText.SetText(kDownloadingText);
  const HttpResponse response = co_await s_.http.Get(fileUrl.text(), TransferKind::Download);
  downloading_ = false;
  DownloadStatusText.SetText("");
  std::string error;
  if (!response.ok()) {
    error =
        !response.error.empty() ? response.error : "HTTP status " + std::to_string(response.status);
  } else if (response.body.size() > kMaxDownloadBytes) {
    error = "The file is larger than 64 MiB.";
  } else if (auto written = s_.files.WriteText(localFilePath, response.body); !written) {
    error = written.error().message;
  }
  if (!error.empty()) {
    Busy(false);
    s_.log.Error("Failed to download CSV file: " + error);
    Notify(KELVARO_TEXT("Banner", "NOT FOUND"), error);
    co_return;
  }
  s_.log.Info("CSV file downloaded and saved to: " + localFilePath);
  ImportFile(localFilePath);
}

bool ImportRecords::RefusedAsTooLarge(const std::string& filePath) {
  // Held to the download's limit: a file this large is no log of a driver's, and reading it
  // would hold the app for as long as it takes.
  const auto size = s_.files.Size(filePath);
  if (!size || *size <= kMaxDownloadBytes) return false;
  const std::string error = "The file is larger than 64 MiB.";
  s_.log.Error("Error importing CSV file: " + error);
  Notify(KELVARO_TEXT("Banner", "Error "), error);
  Busy(false);
  return true;
}

void ImportRecords::ImportFile(const std::string& filePath) {
  if (RefusedAsTooLarge(filePath)) return;
  // A missing file is refused by ImportCSV as it stands.
  if (!importPreview || !s_.files.Exists(filePath)) {
    ImportCSV(filePath);
    currentTripID = 0;
    return;
  }
  previewOpen_ = true;
  previewJob_ = std::make_shared<WorkerJob>();
  s_.loop.Start(this, PreviewThenImport(filePath));
}

Routine ImportRecords::PreviewThenImport(std::string filePath) {
  const std::shared_ptr<WorkerJob> job = previewJob_;
  // The file is read on a worker under the progress cover, which stands in for the busy cover;
  // the preview is shown once from its result.
  Busy(false);
  ShowImportProgress(0, kReadingText);
  ImportCancelButton.SetInteractable(true);
  ImportProgressPanel.SetVisible(true);
  const Future<PreviewOutcome> work = s_.loop.Work<PreviewOutcome>(
      [filePath, &culture = s_.culture, &invariant = s_.invariant, &log = s_.log](WorkerJob& j) {
        PreviewOutcome outcome;
        try {
          outcome.preview = ReadPreview(filePath, {culture, invariant, log, "", false}, j);
        } catch (const ImportCancelled&) {
          outcome.cancelled = true;
        }
        return outcome;
      },
      job);
  while (!work.Ready()) {
    if (!job->Cancelled()) ShowImportProgress(job->Progress(), kReadingText);
    co_await NextFrame{};
  }
  ImportProgressPanel.SetVisible(false);
  previewJob_.reset();
  if (work.Value().cancelled) {
    previewOpen_ = false;
    Notify(KELVARO_TEXT("Banner", "Cancelled!"),
           KELVARO_TEXT("Banner", "Import file operation canceled."));
    s_.log.Info("Operation cancelled");
    co_return;
  }
  const ImportPreview& preview = work.Value().preview;
  ShowPreview(preview);
  const DialogAnswer answer =
      co_await s_.dialogs.Ask("import-preview", !preview.ok            ? "failed"
                                                : preview.entries == 0 ? "empty"
                                                                       : "ready");
  previewOpen_ = false;
  ImportPreviewPanel.SetVisible(false);
  if (answer != "replace") {
    Notify(KELVARO_TEXT("Banner", "Cancelled!"),
           KELVARO_TEXT("Banner", "Import file operation canceled."));
    s_.log.Info("Operation cancelled");
    co_return;
  }
  Busy(true);
  ImportCSV(filePath);
  currentTripID = 0;
}

void ImportRecords::ShowPreview(const ImportPreview& preview) {
  const ImportPreviewTexts texts = MakeImportPreviewTexts(preview, s_.culture);
  PreviewEntriesText.SetText(texts.entries);
  PreviewSkippedText.SetText(texts.skipped);
  PreviewDatesText.SetText(texts.dates);
  PreviewIncomeText.SetText(texts.income);
  PreviewExpenseText.SetText(texts.expense);
  PreviewErrorText.SetText(texts.error);
  PreviewErrorText.SetVisible(!texts.error.empty());
  ImportPanel.SetVisible(true);
  ImportPreviewPanel.SetVisible(true);
}

void ImportRecords::ImportCSV(const std::string& filePath) {
  if (job_) return;  // one replace at a time
  if (!s_.files.Exists(filePath)) {
    Notify(KELVARO_TEXT("Banner", "Error "), KELVARO_TEXT("Banner", "File not found!"));
    s_.log.Error("CSV Import Error");
    Busy(false);
    return;
  }
  if (RefusedAsTooLarge(filePath)) return;
  job_ = std::make_shared<WorkerJob>();
  s_.loop.Start(this, ImportRoutine(filePath));
}

void ImportRecords::ShowImportProgress(double fraction, const char* doing) {
  const int percent = static_cast<int>(fraction * 100);
  ImportProgressBar.SetValueWithoutNotify(static_cast<float>(percent));
  //: The import's progress: what it does (%1), then how far it is (a percentage)
  ImportProgressText.SetText(texts::Filled(Tr("ImportRecords", "%1%2%"),
                                           {Tr("ImportRecords", doing), std::to_string(percent)}));
}

bool ImportRecords::CancelImport() {
  WorkerJob* job = job_ ? job_.get() : previewJob_.get();
  if (!job || !job->Cancel()) return false;
  ImportCancelButton.SetInteractable(false);
  ImportProgressText.SetText(Tr("ImportRecords", "Cancelling…"));
  s_.log.Info("Import cancelled by the driver");
  return true;
}

Routine ImportRecords::ImportRoutine(std::string filePath) {
  const std::shared_ptr<WorkerJob> job = job_;
  SqliteDb* open = salat_.Connection();
  const std::string dbPath = open ? salat_.dbPath() : "";
  // The progress cover stands in for the busy cover while the worker reads and stores.
  const bool held = busy_.has_value();
  Busy(false);
  ShowImportProgress(0, kImportingText);
  ImportCancelButton.SetInteractable(true);
  ImportProgressPanel.SetVisible(true);
  const Future<ImportOutcome> work = s_.loop.Work<ImportOutcome>(
      [filePath, dbPath, writesRefused = salat_.WritesRefused(),
       keeper = links_.KeepLogBeforeReplace(), &culture = s_.culture, &invariant = s_.invariant,
       &log = s_.log](WorkerJob& j) {
        ImportOutcome outcome;
        Expected<std::string, std::string> kept = keeper(j);
        if (!kept) {
          outcome.keepError = std::move(kept.error());
          outcome.cancelled = j.Cancelled();
          return outcome;
        }
        outcome.keptPath = std::move(*kept);
        const PassPlace place{culture, invariant, log, dbPath, writesRefused};
        try {
          try {
            outcome.pass = ReadAndStore(filePath, ImportPass::First, place, nullptr, &j);
          } catch (const ImportCancelled&) {
            throw;
          } catch (const std::exception& e) {
            outcome.firstError = ShortMessage(e.what());
            log.Error("Error importing CSV file: " + outcome.firstError);
            log.Warning("IMPORT IS RETRYING");
            outcome.pass = ReadAndStore(filePath, ImportPass::Second, place, nullptr, &j);
          }
          outcome.stored = true;
        } catch (const ImportCancelled&) {
          outcome.cancelled = true;
        } catch (const std::exception& e) {
          outcome.error = ShortMessage(e.what());
          log.Error("Error importing CSV file: " + outcome.error);
        }
        // A cancelled import leaves the files as they were: the kept log goes again.
        if (outcome.cancelled && !outcome.keptPath.empty()) {
          std::error_code ec;
          std::filesystem::remove(outcome.keptPath, ec);
          outcome.keptPath.clear();
        }
        return outcome;
      },
      job);
  while (!work.Ready()) {
    if (!job->Cancelled()) ShowImportProgress(job->Progress(), kImportingText);
    co_await NextFrame{};
  }
  const ImportOutcome& outcome = work.Value();
  ImportProgressPanel.SetVisible(false);
  job_.reset();
  currentTripID = 0;
  if (!outcome.keptPath.empty()) links_.LogKept(outcome.keptPath);
  if (outcome.cancelled) {
    Busy(false);
    Notify(KELVARO_TEXT("Banner", "Cancelled!"),
           KELVARO_TEXT("Banner", "Import file operation canceled."));
    s_.log.Info("Operation cancelled; the log was left as it was");
    co_return;
  }
  if (!outcome.keepError.empty()) {
    const std::string error = ShortMessage(
        "The current log could not be kept, so nothing was "
        "imported: " +
        outcome.keepError);
    s_.log.Error("Error importing CSV file: " + error);
    Notify(KELVARO_TEXT("Banner", "Error "), error);
    co_return;
  }
  if (outcome.stored) {
    tempDayMin = outcome.pass.dayMin;
    tempNightMin = outcome.pass.nightMin;
  }
  if (!outcome.firstError.empty()) Notify(KELVARO_TEXT("Banner", "Error "), outcome.firstError);
  if (!outcome.stored) {
    Notify(KELVARO_TEXT("Banner", "Error"), outcome.error);
    co_return;
  }
  links_.LogImported();
  Notify(KELVARO_TEXT("Banner", "DATA IMPORTED!"),
         texts::Filled(KELVARO_TEXT("Banner", "Entries imported: %1"),
                       {std::to_string(outcome.pass.count)}));
  ImportPanel.SetVisible(false);
  // The history shows the imported log at once, by month as after a retried import; the
  // refresh below brings the driver record and the totals up to date, not the list.
  links_.LoadtheTrips();
  if (!outcome.firstError.empty()) co_return;
  s_.log.Info("CSV import completed. Records added: " + std::to_string(outcome.pass.count));
  // The overlay stays up, held by the shell's reload now, until the driver record is in.
  links_.RefreshData(held ? links_.HoldBusy() : BusyOverlay::Hold());
}

// Returns nothing; the result is left in the two temp fields, which the CalculateTrip operation
// reads right after the call.
void ImportRecords::CalculateTrip(const std::string& TripStart, const std::string& TripEnd) {
  const ImportMinutes minutes = CalculateImportMinutes(TripStart, TripEnd);
  tempDayMin = minutes.day;
  tempNightMin = minutes.night;
}

void ImportRecords::DownloadSampleCSV() {
  const std::string path = Files::Join(s_.files.DataFolder(), "SampleData.csv");
  if (auto written = s_.files.WriteText(path, std::string(kSampleCsv)); !written) {
    s_.log.Error("The sample CSV file could not be written: " + written.error().message);
    Notify(KELVARO_TEXT("Banner", "Error"),
           KELVARO_TEXT("Banner", "The sample CSV file could not be written."));
    return;
  }
  s_.log.Info("Sample CSV file generated at: " + path);
}

// Publishes the same actions by name. The ones with arguments take them by position and as text.
void ImportRecords::RegisterOperations() {
  const OperationsOf add(s_.ops, "ImportRecords");
  const OperationsOf addMainScript(s_.ops, "MainScript");
  add("PickFilesFromDevice", [this] { PickFilesFromDevice(); });
  add("OpenImportFile", [this] { OpenImportFile(); });
  add("ImportCSV", [this](const OperationArgs& args) {
    ImportCSV(Arg(args, 0, "file path"));
    // ImportCSV is called here without ImportFile, so the counter is reset here as well.
    currentTripID = 0;
    return nlohmann::json();
  });
  add("RequestPermissionAsynchronously", [this](const OperationArgs& args) {
    // Only the exact text "true" counts as true; a missing argument or "True" gives false.
    s_.loop.Start(this, RequestPermissionAsynchronously(!args.empty() && args[0] == "true"));
    return nlohmann::json();
  });
  add("CalculateTrip", [this](const OperationArgs& args) {
    CalculateTrip(args.size() > 0 ? args[0] : "", args.size() > 1 ? args[1] : "");
    return nlohmann::json{{"tempDayMin", tempDayMin}, {"tempNightMin", tempNightMin}};
  });
  addMainScript("DownloadSampleCSV", [this] { DownloadSampleCSV(); });
}

}  // namespace kelvaro
