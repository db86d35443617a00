#include "backup/backup.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "backup/auto_backups.h"
#include "backup/staged_switch.h"
#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/share.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SecretsOf(const Settings& settings) {
  return {settings.secretCode, settings.apiKey, settings.reviewPin};
}

std::string Stamp(const DateTime& t) {
  auto pad = [](int v, size_t w) {
    std::string s = std::to_string(v);
    return std::string(s.size() < w ? w - s.size() : 0, '0') + s;
  };
  return pad(t.year, 4) + pad(t.month, 2) + pad(t.day, 2) + "-" + pad(t.hour, 2) +
         pad(t.minute, 2) + pad(t.second, 2);
}

}  // namespace

bool CompleteInterruptedRestore(const std::string& dataFolder, Preferences& prefs,
                                const Settings& settings, Log& log) {
  return backup::CompleteOrRollBack({dataFolder, nullptr, prefs, SecretsOf(settings)}, log);
}

Backup::Backup(Services& services, Share& share, Links& links)
    : BackUpNowButton(services.ui.Add<Button>("Backup", "BackUpNowButton",
                                              &services.ui.Ensure<Panel>("Trips", "SettingPanel"))),
      RestoreBackupButton(services.ui.Add<Button>(
          "Backup", "RestoreBackupButton", &services.ui.Ensure<Panel>("Trips", "SettingPanel"))),
      UndoReplaceButton(services.ui.Add<Button>(
          "Backup", "UndoReplaceButton", &services.ui.Ensure<Panel>("Trips", "SettingPanel"))),
      BackupProgressPanel(services.ui.Add<Panel>("Backup", "BackupProgressPanel")),
      BackupProgressText(
          services.ui.Add<Text>("Backup", "BackupProgressText", &BackupProgressPanel)),
      BackupProgressBar(
          services.ui.Add<Slider>("Backup", "BackupProgressBar", &BackupProgressPanel)),
      RestoreSummaryText(services.ui.Add<Text>("Backup", "RestoreSummaryText")),
      s_(services),
      share_(share),
      links_(links) {
  BackUpNowButton.SetText("Back up now");
  RestoreBackupButton.SetText("Restore from a backup");
  BackUpNowButton.OnClick([this] { Create(); });
  RestoreBackupButton.OnClick([this] { PickRestoreFile(); });
  UndoReplaceButton.OnClick([this] { UndoLastReplace(); });
  BackupProgressPanel.SetVisible(false);
  BackupProgressBar.SetRange(0, 100, true);
  BackupProgressBar.SetInteractable(false);
  RestoreSummaryText.SetVisible(false);
  backup::PruneAutoBackups(s_.files.DataFolder());
  // What a backup cut short by a crash left beside the data.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(s_.files.DataFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("Kelvaro-backup-") &&
        (name.ends_with(".zip.part") || name.ends_with(".zip.work")))
      fs::remove_all(entry.path(), ec);
  }
  UndoReplaceButton.SetText(UndoOfferText());
  UndoReplaceButton.SetVisible(!UndoReplaceButton.text().empty());
  RegisterOperations();
}

Backup::~Backup() {
  s_.loop.Forget(this);
}

void Backup::Notify(const std::string& title, const std::string& message) {
  links_.ShowNotification(title, message);
}

std::vector<std::string> Backup::Secrets() const {
  return SecretsOf(s_.settings);
}

backup::BackupSource Backup::Source(const std::string& reason) const {
  const Clock& clock = s_.loop.clock();
  return {s_.files.DataFolder(), &s_.prefs,        Secrets(), KELVARO_VERSION,
          clock.UtcNow(),        clock.LocalNow(), reason};
}

void Backup::ShowProgress(double fraction) {
  const int percent = static_cast<int>(std::floor(fraction * 100));
  BackupProgressBar.SetValueWithoutNotify(static_cast<float>(percent));
  BackupProgressText.SetText("Backing up… " + std::to_string(percent) + "%");
}

// --- Backup ----------------------------------------------------------------------------------

void Backup::Create() {
  if (working_) return;
  const std::string target =
      Files::Join(s_.files.DataFolder(), backup::BackupFileName(s_.loop.clock().LocalNow()));
  working_ = true;
  s_.loop.Start(this, CreateRoutine(target));
}

Routine Backup::CreateRoutine(std::string target) {
  ShowProgress(0);
  BackupProgressPanel.SetVisible(true);
  backup::BackupWriter writer(Source(""), target);
  // One bounded piece of work a frame, so the overlay's percentage is drawn as it moves.
  while (writer.Step()) {
    ShowProgress(writer.Progress());
    co_await NextFrame{};
  }
  BackupProgressPanel.SetVisible(false);
  working_ = false;
  if (!writer.ok()) {
    s_.log.Error("Backup failed: " + writer.error());
    Notify("BACKUP FAILED", writer.error());
    co_return;
  }
  const std::string name = fs::path(target).filename().string();
  s_.log.Info("Backup written: " + target + " (" + std::to_string(writer.manifest().entryCount) +
              " entries, " + std::to_string(writer.manifest().sha256.size() - 2) + " photos)");
  Notify("BACKED UP", "Backup saved: " + name);
  share_.Open({target, "KelvaroApp - Backup", "Kelvaro backup " + name});
}

bool Backup::CreateNow(const std::string& target, std::string& error) {
  backup::BackupWriter writer(Source(""), target);
  if (!writer.RunToEnd()) {
    error = writer.error();
    return false;
  }
  s_.log.Info("Backup written: " + target);
  return true;
}

// --- Automatic backups and undo ----------------------------------------------------------

bool Backup::KeepCurrentLog(const std::string& reason, std::string& error) {
  const std::string dataFolder = s_.files.DataFolder();
  if (!s_.files.Exists(Files::Join(dataFolder, backup::kDatabaseMember))) return true;
  std::error_code ec;
  fs::create_directories(backup::AutoFolder(dataFolder), ec);
  const Clock& clock = s_.loop.clock();
  const std::string target = backup::NextAutoBackupPath(dataFolder, Stamp(clock.UtcNow()));
  backup::BackupWriter writer(Source(reason), target);
  if (!writer.RunToEnd()) {
    error = "The current log could not be kept first: " + writer.error();
    s_.log.Error(error);
    return false;
  }
  backup::PruneAutoBackups(dataFolder);
  s_.log.Info("The log before the " + reason + " was kept in " + target);
  UndoReplaceButton.SetText(UndoOfferText());
  UndoReplaceButton.SetVisible(true);
  return true;
}

std::optional<std::string> Backup::LatestAutomaticBackup() const {
  return backup::LatestAutoBackup(s_.files.DataFolder());
}

std::string Backup::UndoOfferText() const {
  auto latest = LatestAutomaticBackup();
  if (!latest) return "";
  // The manifest says when and before what it was kept; a file whose manifest does not read
  // is still offered, with its file's own time.
  std::string reason = "replace";
  std::optional<DateTime> when;
  std::string why;
  if (auto m = backup::ReadManifest(*latest, why)) {
    if (!m->reason.empty()) reason = m->reason;
    DateTime local;
    if (DateTime::FromIso(m->createdLocal, local)) when = local;
  }
  std::string text = "Bring back the log from before the " + reason;
  if (when) text += " of " + s_.culture.FormatDate(*when, "d MMMM yyyy HH:mm");
  return text;
}

void Backup::UndoLastReplace() {
  if (working_) return;
  working_ = true;
  s_.loop.Start(this, UndoRoutine());
}

Routine Backup::UndoRoutine() {
  BusyOverlay::Hold busy = links_.HoldBusy();
  co_await EndOfFrame{};
  const auto latest = LatestAutomaticBackup();
  std::string reason;
  bool done = false;
  int entries = 0;
  if (!latest) {
    reason = "There is no earlier log to bring back.";
  } else if (auto checked = backup::CheckAndStage(
                 *latest, backup::StagingFolder(s_.files.DataFolder()), reason)) {
    entries = checked->summary.entries;
    if (KeepAndSwitch("undo", *checked, reason)) {
      std::error_code ec;
      fs::remove(*latest, ec);
      done = true;
    }
  }
  busy.reset();
  working_ = false;
  UndoReplaceButton.SetText(UndoOfferText());
  UndoReplaceButton.SetVisible(!UndoReplaceButton.text().empty());
  if (!done) {
    s_.log.Error("Undo failed: " + reason);
    Notify("UNDO FAILED", reason);
    co_return;
  }
  links_.LogReplaced();
  Notify("LOG BROUGHT BACK", "Entries: " + std::to_string(entries));
}

// --- Restore -------------------------------------------------------------------------------

std::string Backup::RestoreQuestion(const backup::Summary& summary) const {
  const Culture& c = s_.culture;
  std::string text = "Entries: " + std::to_string(summary.entries) + "\n";
  if (summary.firstDate && summary.lastDate)
    text += "Dates: " + c.FormatDate(*summary.firstDate, "dd MMMM yyyy") + " to " +
            c.FormatDate(*summary.lastDate, "dd MMMM yyyy") + "\n";
  text += "Income: " + c.FormatN2(summary.income) + " MVR\n";
  text += "Expense: " + c.FormatN2(summary.expense) + " MVR\n";
  text += "Photos: " + std::to_string(summary.photos) + "\n\n";
  text += "Replace your log with this backup?";
  return text;
}

void Backup::PickRestoreFile() {
  if (working_) return;
  working_ = true;
  s_.loop.Start(this, PickRoutine());
}

Routine Backup::PickRoutine() {
  const DialogAnswer path = co_await s_.dialogs.Ask("file-picker", "application/zip");
  working_ = false;
  if (!path || path->empty()) {
    s_.log.Info("Restore: no file picked");
    co_return;
  }
  Restore(*path);
}

void Backup::Restore(const std::string& path) {
  if (working_) return;
  working_ = true;
  s_.loop.Start(this, RestoreRoutine(path));
}

bool Backup::KeepAndSwitch(const std::string& reason, const backup::CheckedBackup& checked,
                           std::string& error) {
  if (!KeepCurrentLog(reason, error)) {
    std::error_code ec;
    fs::remove_all(checked.stagingFolder, ec);
    return false;
  }
  backup::SwitchTarget target{s_.files.DataFolder(), links_.LiveDatabase(), s_.prefs, Secrets()};
  if (!backup::SwitchToStaged(target, s_.log, error)) {
    error += " It will be completed at the next start.";
    return false;
  }
  return true;
}

Routine Backup::RestoreRoutine(std::string path) {
  BusyOverlay::Hold busy = links_.HoldBusy();
  co_await EndOfFrame{};
  std::string reason;
  const std::string staging = backup::StagingFolder(s_.files.DataFolder());
  auto checked = backup::CheckAndStage(path, staging, reason);
  busy.reset();
  if (!checked) {
    working_ = false;
    s_.log.Error("Restore refused: " + path + ": " + reason);
    Notify("RESTORE FAILED", reason);
    co_return;
  }
  const std::string question = RestoreQuestion(checked->summary);
  RestoreSummaryText.SetText(question);
  RestoreSummaryText.SetVisible(true);
  const DialogAnswer answer = co_await s_.dialogs.Ask("restore-confirm", question);
  RestoreSummaryText.SetVisible(false);
  if (!answer || *answer != "yes") {
    std::error_code ec;
    fs::remove_all(staging, ec);
    working_ = false;
    s_.log.Info("Restore cancelled; the log was left as it was");
    co_return;
  }
  busy = links_.HoldBusy();
  co_await EndOfFrame{};
  const bool done = KeepAndSwitch("restore", *checked, reason);
  busy.reset();
  working_ = false;
  if (!done) {
    Notify("RESTORE FAILED", reason);
    co_return;
  }
  s_.log.Info("Restored " + path + ": " + std::to_string(checked->summary.entries) + " entries");
  links_.LogReplaced();
  Notify("RESTORED", "Entries restored: " + std::to_string(checked->summary.entries));
}

bool Backup::RestoreNow(const std::string& path, std::string& error) {
  auto checked = backup::CheckAndStage(path, backup::StagingFolder(s_.files.DataFolder()), error);
  if (!checked) return false;
  if (!KeepAndSwitch("restore", *checked, error)) return false;
  s_.log.Info("Restored " + path + ": " + std::to_string(checked->summary.entries) + " entries");
  return true;
}

// --- Operations ------------------------------------------------------------------------------

void Backup::RegisterOperations() {
  OperationsOf ops(s_.ops, "Backup");
  ops("Create", [this] { Create(); });
  ops("PickRestoreFile", [this] { PickRestoreFile(); });
  ops("Restore", [this](const OperationArgs& args) {
    Restore(Arg(args, 0, "file path"));
    return nlohmann::json();
  });
  ops("UndoLastReplace", [this] { UndoLastReplace(); });
  ops("KeepCurrentLog", [this](const OperationArgs& args) {
    std::string error;
    if (!KeepCurrentLog(args.empty() ? "import" : args[0], error)) throw std::runtime_error(error);
    return nlohmann::json();
  });
  ops("LatestAutomaticBackup", [this](const OperationArgs&) {
    auto latest = LatestAutomaticBackup();
    return latest ? nlohmann::json(*latest) : nlohmann::json();
  });
}

}  // namespace kelvaro
