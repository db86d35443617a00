#include "records/import_records.h"

#include <algorithm>
#include <cctype>

#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/sqlite.h"
#include "records/csv_layout.h"
#include "storage/salat_mv.h"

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
      s_(services),
      salat_(salat),
      links_(links) {
  ImportPanel.SetVisible(false);
  fileUrl.SetPlaceholder("https://…/trips.csv");
  ImportRecordsBtn.OnClick([this] { ImportPanel.SetVisible(true); });
  PickFileButton.OnClick([this] { PickFilesFromDevice(); });
  OpenImportFileButton.OnClick([this] { OpenImportFile(); });
  DownloadSampleButton.OnClick([this] { DownloadSampleCSV(); });
  CloseImportPanelButton.OnClick([this] { ImportPanel.SetVisible(false); });
  RegisterOperations();
}

ImportRecords::~ImportRecords() {
  s_.loop.Forget(this);
}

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
  csvFileType = "text/csv";
  s_.log.Info("csv's MIME/UTI is: " + csvFileType);
}

void ImportRecords::PickFilesFromDevice() {
  if (pickerOpen_) return;
  pickerOpen_ = true;
  s_.log.Info(std::string("Permission result: ") + kPermission);
  auto pick = [](ImportRecords* self) -> Routine {
    const DialogAnswer path = co_await self->s_.dialogs.Ask("file-picker", self->csvFileType);
    self->pickerOpen_ = false;
    if (!path || path->empty()) {
      self->Busy(false);
      self->Notify("Cancelled!", "Import file operation canceled.");
      self->s_.log.Info("Operation cancelled");
      co_return;
    }
    self->s_.log.Info("Picked file: " + *path);
    self->Busy(true);
    self->ImportCSV(*path);
    self->currentTripID = 0;
  };
  s_.loop.Start(this, pick(this));
}

Routine ImportRecords::RequestPermissionAsynchronously(bool readPermissionOnly) {
  (void)readPermissionOnly;
  s_.log.Info(std::string("Permission result: ") + kPermission);
  co_return;
}

void ImportRecords::OpenImportFile() {
  const std::string url = fileUrl.text();
  if (url.empty()) {
    Notify("BLANK", "Enter the CSV url properly");
    return;
  }
  if (downloading_) {
    // The running download goes on; a second one would race it for the same file.
    Notify("DOWNLOADING", "A file is still downloading. Please wait for it to finish.");
    return;
  }
  if (!IsWebLink(url)) {
    const std::string error = "Only http and https links can be imported.";
    s_.log.Error("Failed to download CSV file: " + error);
    Notify("NOT FOUND", error);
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
  } else if (auto written = s_.files.WriteText(localFilePath, response.body); !written.ok) {
    error = written.error;
  }
  if (!error.empty()) {
    Busy(false);
    s_.log.Error("Failed to download CSV file: " + error);
    Notify("NOT FOUND", error);
    co_return;
  }
  s_.log.Info("CSV file downloaded and saved to: " + localFilePath);
  ImportCSV(localFilePath);
  currentTripID = 0;
}

int ImportRecords::RunPass(const std::string& filePath, ImportPass pass) {
  std::string error;
  auto bytes = s_.files.Read(filePath, &error);
  if (!bytes) throw ImportError(error);
  const std::string text =
      DecodeCsvText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  bytes.reset();
  const std::vector<std::string> records = SplitCsvRecords(text);
  s_.log.Info("Lines: " + std::to_string(records.size()));
  // A file without even a header line is not a log; emptying the log for it would lose it.
  if (records.empty()) throw ImportError("The file is empty.");
  // Every log the app writes starts with a header of at least 11 columns. A first line with
  // fewer (a web page from a captive portal, any file that is not a log) would otherwise be
  // skipped as the header and the log replaced by nothing.
  if (const size_t columns = SplitCsvFields(records.front()).size(); columns < kHeaderColumns)
    throw ImportError("The file is not a trip log: its first line has " + std::to_string(columns) +
                      " fields, the header has at least " + std::to_string(kHeaderColumns) + ".");

  SqliteDb* db = salat_.Connection();
  if (!db) throw ImportError("The database is not open.");
  SqliteTransaction transaction(*db);
  salat_.DropTripsTable();
  if (pass == ImportPass::First) s_.log.Warning("DROPPING TRIP TABLE ON DATABASE");
  int count = 0;
  for (size_t i = 1; i < records.size(); ++i) {
    const int row = GenerateNewTripID();
    auto entry = BuildImportedEntry(records[i], static_cast<int>(i) + 1, row, pass, s_.culture,
                                    s_.invariant, s_.log);
    if (!entry) continue;
    tempDayMin = entry->DayMin;
    tempNightMin = entry->NightMin;
    salat_.InsertOrUpdateTrip(*entry);
    ++count;
  }
  const size_t dataLines = records.size() - 1;
  if (dataLines > 0 && count == 0)
    throw ImportError("None of the " + std::to_string(dataLines) +
                      " lines could be read; the log was left as it was.");
  transaction.Commit();
  return count;
}

void ImportRecords::ImportCSV(const std::string& filePath) {
  if (!s_.files.Exists(filePath)) {
    Notify("Error ", "File not found!");
    s_.log.Error("CSV Import Error");
    Busy(false);
    return;
  }
  int count = 0;
  try {
    count = RunPass(filePath, ImportPass::First);
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error importing CSV file: ") + e.what());
    Notify("Error ", e.what());
    RetryImport(filePath);
    return;
  }
  s_.log.Info("CSV import completed. Records added: " + std::to_string(count));
  Notify("DATA IMPORTED!", "Entries imported: " + std::to_string(count));
  ImportPanel.SetVisible(false);
  // The history shows the imported log at once, by month as after a retried import; the
  // refresh below brings the driver record and the totals up to date, not the list.
  links_.LoadtheTrips();
  // The overlay stays up, held by the shell's reload now, until the driver record is in.
  links_.RefreshData(busy_ ? std::move(*busy_) : BusyOverlay::Hold());
  busy_.reset();
}

void ImportRecords::RetryImport(const std::string& filePath) {
  s_.log.Warning("IMPORT IS RETRYING");
  int count = 0;
  try {
    count = RunPass(filePath, ImportPass::Second);
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error importing CSV file: ") + e.what());
    Notify("Error", e.what());
    Busy(false);
    return;
  }
  Notify("DATA IMPORTED!", "Entries imported: " + std::to_string(count));
  ImportPanel.SetVisible(false);
  links_.LoadtheTrips();
  Busy(false);
}

void ImportRecords::CalculateTrip(const std::string& TripStart, const std::string& TripEnd) {
  const ImportMinutes minutes = CalculateImportMinutes(TripStart, TripEnd);
  tempDayMin = minutes.day;
  tempNightMin = minutes.night;
}

void ImportRecords::DownloadSampleCSV() {
  const std::string path = Files::Join(s_.files.DataFolder(), "SampleData.csv");
  if (auto written = s_.files.WriteText(path, std::string(kSampleCsv)); !written.ok) {
    s_.log.Error("The sample CSV file could not be written: " + written.error);
    Notify("Error", "The sample CSV file could not be written.");
    return;
  }
  s_.log.Info("Sample CSV file generated at: " + path);
}

void ImportRecords::RegisterOperations() {
  const OperationsOf add(s_.ops, "ImportRecords");
  const OperationsOf addMainScript(s_.ops, "MainScript");
  add("PickFilesFromDevice", [this] { PickFilesFromDevice(); });
  add("OpenImportFile", [this] { OpenImportFile(); });
  add("ImportCSV", [this](const OperationArgs& args) {
    ImportCSV(Arg(args, 0, "file path"));
    currentTripID = 0;
    return nlohmann::json();
  });
  add("RequestPermissionAsynchronously", [this](const OperationArgs& args) {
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
