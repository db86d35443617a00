// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/backup.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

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
#include "platform/text_catalog.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

// Runs backup, restore and undo from the settings panel, and keeps a copy of the log before it is
// replaced. The button paths are routines on the loop: a worker does the file work on copies of
// what it needs, while the routine redraws the progress each frame and reports the outcome. A
// replace goes in a fixed order: check and stage the backup, keep the current log, switch the
// database, then finish the switch back on the loop. working_ admits one such routine at a time,
// and job_ is the job the cancel button acts on. CreateNow, RestoreNow and KeepCurrentLog do their
// work before they return.
std::vector<std::string> SecretsOf(const Settings& settings) {
  return {settings.secretCode, settings.apiKey, settings.reviewPin};
}

// Fixed width, zeros in front: 5 March 2024, 05:00:00 gives "20240305-050000".
std::string Stamp(const DateTime& t) {
  auto pad = [](int v, size_t w) {
    std::string s = std::to_string(v);
    // The comparison comes first because w - s.size() is unsigned and would wrap for a text longer
    // than `w`.
    return std::string(s.size() < w ? w - s.size() : 0, '0') + s;
  };
  return pad(t.year, 4) + pad(t.month, 2) + pad(t.day, 2) + "-" + pad(t.hour, 2) +
         pad(t.minute, 2) + pad(t.second, 2);
}

}  // namespace

// Takes its parts as arguments, so it can run before any Backup object exists. The null stands
// where the other switches pass links_.LiveDatabase().
bool CompleteInterruptedRestore(const std::string& dataFolder, Preferences& prefs,
                                const Settings& settings, Log& log) {
  return backup::CompleteOrRollBack({dataFolder, nullptr, prefs, SecretsOf(settings)}, log);
}

// BackupProgressPanel is handed to the text, bar and cancel button made after it, so the class
// must declare it ahead of them: members are initialised in the order of their declaration,
// whatever order this list has.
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
      BackupCancelButton(
          services.ui.Add<Button>("Backup", "BackupCancelButton", &BackupProgressPanel)),
      RestoreSummaryText(services.ui.Add<Text>("Backup", "RestoreSummaryText")),
      s_(services),
      share_(share),
      links_(links) {
  BackUpNowButton.SetText(Tr("Backup", "Back up now"));
  RestoreBackupButton.SetText(Tr("Backup", "Restore from a backup"));
  BackUpNowButton.OnClick([this] { Create(); });
  RestoreBackupButton.OnClick([this] { PickRestoreFile(); });
  UndoReplaceButton.OnClick([this] { UndoLastReplace(); });
  BackupCancelButton.SetText(Tr("Backup", "Cancel"));
  BackupCancelButton.OnClick([this] { CancelWork(); });
  BackupProgressPanel.SetVisible(false);
  // Matches ShowProgress, which sets whole percents. The bar is a slider, so the next line keeps
  // the driver from dragging it.
  BackupProgressBar.SetRange(0, 100, true);
  BackupProgressBar.SetInteractable(false);
  RestoreSummaryText.SetVisible(false);
  // Runs before this object can start a write, so the unfinished files it removes are not those of
  // a backup it has under way.
  backup::PruneAutoBackups(s_.files.DataFolder());
  // What a backup cut short by a crash left beside the data.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(s_.files.DataFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    // Both the prefix and the ending must match, so a finished "Kelvaro-backup-….zip" stays. The
    // ".work" entry is a folder, hence remove_all.
    if (name.starts_with("Kelvaro-backup-") &&
        (name.ends_with(".zip.part") || name.ends_with(".zip.work")))
      fs::remove_all(entry.path(), ec);
  }
  UndoReplaceButton.SetText(UndoOfferText());
  // UndoOfferText answers empty when there is no automatic backup, and that hides the button.
  UndoReplaceButton.SetVisible(!UndoReplaceButton.text().empty());
  RegisterOperations();
}

Backup::~Backup() {
  // Routines are started under `this` and use its members after every wait, so the loop is told
  // before those members are gone.
  s_.loop.Forget(this);
}

void Backup::Notify(const std::string& title, const std::string& message) {
  links_.ShowNotification(title, message);
}

std::vector<std::string> Backup::Secrets() const {
  return SecretsOf(s_.settings);
}

// The source points at the live preferences, so it suits a writer on the calling thread; for a
// worker use WorkerSource.
backup::BackupSource Backup::Source(const std::string& reason) const {
  const Clock& clock = s_.loop.clock();
  return {s_.files.DataFolder(), &s_.prefs,        Secrets(), KELVARO_VERSION,
          clock.UtcNow(),        clock.LocalNow(), reason};
}

// Call this on the loop, before the worker starts. The preferences are turned into text here,
// leaving out the secrets that Source has just filled in, and the pointer is then cleared so that
// the worker has no way to the live store.
backup::DetachedSource Backup::WorkerSource(const std::string& reason) const {
  backup::DetachedSource detached{Source(reason), ""};
  detached.preferencesJson = backup::PreferencesToJson(s_.prefs, detached.source.secrets);
  detached.source.prefs = nullptr;
  return detached;
}

// The number comes from the files there now and nothing is reserved: until a backup is written, a
// second call gives the same number. The stamp is in UTC.
std::string Backup::NextKeptPath() const {
  return backup::NextAutoBackupPath(s_.files.DataFolder(), Stamp(s_.loop.clock().UtcNow()));
}

void Backup::ShowProgress(double fraction) {
  // Rounded down, so 100 shows only once the fraction reaches 1: 0.999 shows as 99.
  const int percent = static_cast<int>(std::floor(fraction * 100));
  BackupProgressBar.SetValueWithoutNotify(static_cast<float>(percent));
  //: The backup's progress: what it does, then how far it is (a percentage)
  BackupProgressText.SetText(texts::Filled(
      Tr("Backup", "%1 %2%"), {Tr("Backup", progressLabel_), std::to_string(percent)}));
}

std::shared_ptr<WorkerJob> Backup::ShowWork(const std::string& label) {
  // Kept untranslated: ShowProgress translates it at each draw, while CancelWork writes it to the
  // log as it is.
  progressLabel_ = label;
  // A new job for each piece of work, so an earlier cancel does not carry over. The caller shares
  // ownership and can go on asking it after HideWork lets go of job_.
  job_ = std::make_shared<WorkerJob>();
  ShowProgress(0);
  // CancelWork may have disabled the button during the work before this one.
  BackupCancelButton.SetInteractable(true);
  BackupProgressPanel.SetVisible(true);
  return job_;
}

void Backup::HideWork() {
  // With no job, CancelWork answers false and does nothing.
  job_.reset();
  BackupProgressPanel.SetVisible(false);
}

bool Backup::CancelWork() {
  // False when no work is shown or when the job does not take the cancel; the screen then stays as
  // it is.
  if (!job_ || !job_->Cancel()) return false;
  // The work goes back on its thread; its result, when it comes, closes the cover.
  BackupCancelButton.SetInteractable(false);
  // This text stays up because the waiting routines stop calling ShowProgress once their job is
  // cancelled.
  BackupProgressText.SetText(Tr("Backup", "Cancelling…"));
  s_.log.Info(progressLabel_ + " cancelled by the driver");
  return true;
}

// --- Backup ----------------------------------------------------------------------------------

void Backup::Create() {
  // The flag is set before the routine starts, so a second click does nothing until the routine
  // clears it.
  if (working_) return;
  const std::string target =
      Files::Join(s_.files.DataFolder(), backup::BackupFileName(s_.loop.clock().LocalNow()));
  working_ = true;
  s_.loop.Start(this, CreateRoutine(target));
}

// `target` is taken by value: the routine runs on after Create has returned, and a reference would
// then point at a string that is gone.
Routine Backup::CreateRoutine(std::string target) {
  // The writing runs on a worker; the cover's percentage is drawn each frame meanwhile.
  const std::shared_ptr<WorkerJob> job = ShowWork(KELVARO_TEXT("Backup", "Backing up…"));
  // The captures are filled here on the loop, so WorkerSource reads the preferences before the
  // worker begins. The lambda holds its own copies and does not capture `this`.
  const Future<backup::WrittenBackup> work = s_.loop.Work<backup::WrittenBackup>(
      [source = WorkerSource(""), target](WorkerJob& j) {
        return backup::WriteBackupFile(source, target, j);
      },
      job);
  while (!work.Ready()) {
    if (!job->Cancelled()) ShowProgress(job->Progress());
    co_await NextFrame{};
  }
  const backup::WrittenBackup& written = work.Value();
  HideWork();
  // Cleared before the outcomes are told apart, so every exit below leaves the buttons working
  // again.
  working_ = false;
  // Asked before `ok`, so that a cancel gets its own banner and is not reported as a failure.
  if (written.cancelled) {
    s_.log.Info("Backup cancelled; nothing was written");
    Notify(KELVARO_TEXT("Banner", "CANCELLED"),
           KELVARO_TEXT("Banner", "The backup was cancelled."));
    co_return;
  }
  if (!written.ok) {
    s_.log.Error("Backup failed: " + written.error);
    Notify(KELVARO_TEXT("Banner", "BACKUP FAILED"), written.error);
    co_return;
  }
  const std::string name = fs::path(target).filename().string();
  // The manifest lists a hash for each member but itself. Taking off salat.db and preferences.json
  // leaves the photos: 12 hashes mean 10 photos.
  s_.log.Info("Backup written: " + target + " (" + std::to_string(written.manifest.entryCount) +
              " entries, " + std::to_string(written.manifest.sha256.size() - 2) + " photos)");
  Notify(KELVARO_TEXT("Banner", "BACKED UP"),
         texts::Filled(KELVARO_TEXT("Banner", "Backup saved: %1"), {name}));
  share_.Open({target, "KelvaroApp - Backup", "Kelvaro backup " + name});
}

Expected<void, std::string> Backup::CreateNow(const std::string& target) {
  // The whole write happens inside this call, without the progress panel, so the source can read
  // the live preferences directly.
  backup::BackupWriter writer(Source(""), target);
  if (!writer.RunToEnd()) return Unexpected(writer.error());
  s_.log.Info("Backup written: " + target);
  return {};
}

// --- Automatic backups and undo ----------------------------------------------------------

Expected<void, std::string> Backup::KeepCurrentLog(const std::string& reason) {
  const std::string dataFolder = s_.files.DataFolder();
  // No database means there is nothing to keep, which counts as success: the caller may go on with
  // its replace.
  if (!s_.files.Exists(Files::Join(dataFolder, backup::kDatabaseMember))) return {};
  std::error_code ec;
  // An error here is not looked at; the result of the write below decides.
  fs::create_directories(backup::AutoFolder(dataFolder), ec);
  const std::string target = NextKeptPath();
  backup::BackupWriter writer(Source(reason), target);
  if (!writer.RunToEnd()) {
    std::string error = "The current log could not be kept first: " + writer.error();
    s_.log.Error(error);
    return Unexpected(std::move(error));
  }
  LogKept(reason, target);
  return {};
}

Backup::LogKeeper Backup::KeeperOfCurrentLog(const std::string& reason) {
  const std::string dataFolder = s_.files.DataFolder();
  // The source and the path are fixed now, on the calling thread; the returned function then works
  // on its own copies and can run on a worker. It answers the path of the kept file, or an empty
  // string when there was no database. It neither prunes nor touches the button: that is for
  // LogKept, which takes either answer.
  return [source = WorkerSource(reason), target = NextKeptPath(),
          dataFolder](WorkerJob& job) -> Expected<std::string, std::string> {
    std::error_code ec;
    if (!fs::exists(Files::Join(dataFolder, backup::kDatabaseMember), ec)) return std::string();
    fs::create_directories(backup::AutoFolder(dataFolder), ec);
    const backup::WrittenBackup written =
        backup::WriteBackupFile(source, target, job, 0, 0.3, false);
    if (!written.ok) return Unexpected("The current log could not be kept first: " + written.error);
    return target;
  };
}

void Backup::LogKept(const std::string& reason, const std::string& keptPath) {
  if (keptPath.empty()) return;
  // Pruning waits until the new file is complete, so a failed write costs no older backup. With
  // three kept already, the new one makes four and the oldest goes.
  backup::PruneAutoBackups(s_.files.DataFolder());
  // Remembered for SetAsideKeptPhotos, which removes the photos only while this file exists.
  keptWithPhotos_ = keptPath;
  s_.log.Info("The log before the " + reason + " was kept in " + keptPath);
  UndoReplaceButton.SetText(UndoOfferText());
  UndoReplaceButton.SetVisible(true);
}

Expected<void, std::string> Backup::FinishSwitch(const backup::SwitchedDatabase& switched,
                                                 const std::string& reason) {
  // Done before the result is looked at: when the switch failed after the log was kept, the kept
  // file is there all the same and has to be pruned for and offered. An empty path is ignored.
  LogKept(reason, switched.keptPath);
  if (!switched.ok) {
    // A log that could not be kept is said here; a failed switch was logged by its step.
    if (switched.keptPath.empty() && !switched.cancelled) s_.log.Error(switched.error);
    return Unexpected(switched.error);
  }
  backup::SwitchTarget target{s_.files.DataFolder(), links_.LiveDatabase(), s_.prefs, Secrets()};
  // The part of the switch that needs the live database and the live preferences, which is why it
  // is done here and not on the worker.
  const Expected<std::string, std::string> finished =
      backup::FinishSwitchToStaged(target, s_.log, true);
  if (!finished) return Unexpected(finished.error() + " It will be completed at the next start.");
  // The old photos and the staged copy go on a worker; start-up removes them if it stops.
  if (const std::string& leftover = *finished; !leftover.empty())
    s_.loop.Work<bool>([leftover](WorkerJob&) {
      // `leftover` is the lambda's own copy, since FinishSwitch may return before the worker gets
      // here.
      std::error_code ec;
      fs::remove_all(leftover, ec);
      return true;
    });
  return {};
}

void Backup::SetAsideKeptPhotos() {
  // Takes the path and clears it in one go, so each kept log allows one removal. A second call
  // without a new LogKept finds nothing and leaves the photos in place.
  const std::optional<std::string> kept = std::exchange(keptWithPhotos_, std::nullopt);
  const fs::path photos = fs::path(s_.files.DataFolder()) / backup::kPhotoFolder;
  std::error_code ec;
  if (!fs::exists(photos, ec)) return;
  // Without a kept copy the photos stay: a wrong bill beside an entry beats a lost one.
  if (!kept || !s_.files.Exists(*kept)) {
    s_.log.Warning("The bill photos were left in place: no automatic backup holds them");
    return;
  }
  fs::remove_all(photos, ec);
  if (ec)
    s_.log.Error("The bill photos of the replaced log could not be removed: " + ec.message());
  else
    s_.log.Info("The bill photos of the replaced log are kept in " + *kept);
}

std::optional<std::string> Backup::LatestAutomaticBackup() const {
  return backup::LatestAutoBackup(s_.files.DataFolder());
}

std::string Backup::UndoOfferText() const {
  auto latest = LatestAutomaticBackup();
  // The empty text is how callers learn that there is nothing to undo.
  if (!latest) return "";
  // The manifest says when and before what it was kept; a file whose manifest does not read
  // is still offered, with its file's own time.
  std::string reason = "replace";
  std::optional<DateTime> when;
  if (auto m = backup::ReadManifest(*latest)) {
    // A manifest without a reason keeps the general word "replace".
    if (!m->reason.empty()) reason = m->reason;
    DateTime local;
    // `when` is set only if the time parses; otherwise the text ends after the reason.
    if (DateTime::FromIso(m->createdLocal, local)) when = local;
  }
  std::string text = "Bring back the log from before the " + reason;
  // A manifest with the reason "import" and the local time "2024-03-05T10:00:00" gives "Bring back
  // the log from before the import of 5 March 2024 10:00".
  if (when) text += " of " + s_.culture.FormatDate(*when, "d MMMM yyyy HH:mm");
  return text;
}

void Backup::UndoLastReplace() {
  if (working_) return;
  working_ = true;
  s_.loop.Start(this, UndoRoutine());
}

Routine Backup::UndoRoutine() {
  // Looked up before the current log is kept, since that newly kept file becomes the latest.
  const auto latest = LatestAutomaticBackup();
  std::string reason;
  bool done = false;
  bool cancelled = false;
  int entries = 0;
  if (!latest) {
    // `done` stays false, so this goes through the same failure ending as a refused check.
    reason = "There is no earlier log to bring back.";
  } else {
    // The check, the keeping of the log it replaces and the database's copy on a worker.
    const std::shared_ptr<WorkerJob> job =
        ShowWork(KELVARO_TEXT("Backup", "Bringing back the log…"));
    const std::string staging = backup::StagingFolder(s_.files.DataFolder());
    const Future<std::pair<backup::CheckedFile, backup::SwitchedDatabase>> work =
        s_.loop.Work<std::pair<backup::CheckedFile, backup::SwitchedDatabase>>(
            [path = *latest, staging, source = WorkerSource("undo"), target = NextKeptPath(),
             &log = s_.log](WorkerJob& j) {
              std::pair<backup::CheckedFile, backup::SwitchedDatabase> result;
              result.first = backup::CheckBackupFile(path, staging, j);
              // Nothing is kept or switched unless the check passed; otherwise the second half of
              // the pair stays at its defaults.
              if (result.first.checked)
                result.second = backup::KeepAndSwitchDatabase(source, target, j, log);
              return result;
            },
            job);
    while (!work.Ready()) {
      if (!job->Cancelled()) ShowProgress(job->Progress());
      co_await NextFrame{};
    }
    HideWork();
    const auto& [check, switched] = work.Value();
    cancelled = check.cancelled || switched.cancelled;
    // The check's reason stands unless the switch gets its turn and fails, which puts its own
    // error here.
    reason = check.reason;
    if (check.checked && !cancelled) {
      entries = check.checked->summary.entries;
      if (auto finished = FinishSwitch(switched, "undo"); !finished) {
        reason = finished.error();
      } else {
        std::error_code ec;
        // The backup is used up only after the switch has finished. Undoing 6 with 4, 5 and 6
        // there keeps the current log as 7, pruning drops 4, and removing 6 leaves 5 and 7. The
        // button then offers 7, the log from before this undo.
        fs::remove(*latest, ec);
        done = true;
      }
    }
  }
  working_ = false;
  // Refreshed whatever the outcome, because the newest automatic backup may have changed or gone.
  UndoReplaceButton.SetText(UndoOfferText());
  UndoReplaceButton.SetVisible(!UndoReplaceButton.text().empty());
  // Comes before the test of `done`, which is false after a cancel too.
  if (cancelled) {
    s_.log.Info("Undo cancelled; the log was left as it was");
    Notify(KELVARO_TEXT("Banner", "CANCELLED"),
           KELVARO_TEXT("Banner", "The log was left as it was."));
    co_return;
  }
  if (!done) {
    s_.log.Error("Undo failed: " + reason);
    Notify(KELVARO_TEXT("Banner", "UNDO FAILED"), reason);
    co_return;
  }
  links_.LogReplaced();
  Notify(KELVARO_TEXT("Banner", "LOG BROUGHT BACK"),
         texts::Filled(KELVARO_TEXT("Banner", "Entries: %1"), {std::to_string(entries)}));
}

// --- Restore -------------------------------------------------------------------------------

std::string Backup::RestoreQuestion(const backup::Summary& summary) const {
  const Culture& c = s_.culture;
  //: The restore's question: what the backup holds
  std::string text =
      texts::Filled(Tr("Backup", "Entries: %1"), {std::to_string(summary.entries)}) + "\n";
  // The dates are absent when no entry has one that reads, for example in an empty log; the line
  // is then left out.
  if (summary.firstDate && summary.lastDate)
    text += texts::Filled(Tr("Backup", "Dates: %1 to %2"),
                          {c.FormatDate(*summary.firstDate, "dd MMMM yyyy"),
                           c.FormatDate(*summary.lastDate, "dd MMMM yyyy")}) +
            "\n";
  text += texts::Filled(Tr("Backup", "Income: %1 MVR"), {c.FormatN2(summary.income)}) + "\n";
  text += texts::Filled(Tr("Backup", "Expense: %1 MVR"), {c.FormatN2(summary.expense)}) + "\n";
  text += texts::Filled(Tr("Backup", "Photos: %1"), {std::to_string(summary.photos)}) + "\n\n";
  text += Tr("Backup", "Replace your log with this backup?");
  return text;
}

void Backup::PickRestoreFile() {
  if (working_) return;
  working_ = true;
  s_.loop.Start(this, PickRoutine());
}

Routine Backup::PickRoutine() {
  const DialogAnswer path = co_await s_.dialogs.Ask("file-picker", "application/zip");
  // Cleared before Restore is called, because Restore returns at once while the flag is set. There
  // is no wait between the two, so no other routine can start in the gap.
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

Expected<void, std::string> Backup::KeepAndSwitch(const std::string& reason,
                                                  const backup::CheckedBackup& checked) {
  // The log is kept before anything is switched. If that fails, the staged copy is deleted, as no
  // switch will use it, and the log stays as it was.
  if (auto kept = KeepCurrentLog(reason); !kept) {
    std::error_code ec;
    fs::remove_all(checked.stagingFolder, ec);
    return kept;
  }
  backup::SwitchTarget target{s_.files.DataFolder(), links_.LiveDatabase(), s_.prefs, Secrets()};
  // Does the whole switch in one call, where the routines split it between KeepAndSwitchDatabase
  // on the worker and FinishSwitch on the loop.
  if (auto switched = backup::SwitchToStaged(target, s_.log); !switched)
    return Unexpected(switched.error() + " It will be completed at the next start.");
  return {};
}

Routine Backup::RestoreRoutine(std::string path) {
  std::string reason;
  const std::string staging = backup::StagingFolder(s_.files.DataFolder());
  // Not const, unlike in the other routines: the check and the replace each get a job of their
  // own, with the question between them.
  std::shared_ptr<WorkerJob> job = ShowWork(KELVARO_TEXT("Backup", "Checking the backup…"));
  const Future<backup::CheckedFile> check = s_.loop.Work<backup::CheckedFile>(
      [path, staging](WorkerJob& j) { return backup::CheckBackupFile(path, staging, j); }, job);
  while (!check.Ready()) {
    if (!job->Cancelled()) ShowProgress(job->Progress());
    co_await NextFrame{};
  }
  HideWork();
  if (check.Value().cancelled) {
    working_ = false;
    s_.log.Info("Restore cancelled; the log was left as it was");
    Notify(KELVARO_TEXT("Banner", "CANCELLED"),
           KELVARO_TEXT("Banner", "The log was left as it was."));
    co_return;
  }
  const std::optional<backup::CheckedBackup> checked = check.Value().checked;
  reason = check.Value().reason;
  if (!checked) {
    working_ = false;
    // The path goes to the log only; the banner shows just the reason.
    s_.log.Error("Restore refused: " + path + ": " + reason);
    Notify(KELVARO_TEXT("Banner", "RESTORE FAILED"), reason);
    co_return;
  }
  const std::string question = RestoreQuestion(checked->summary);
  RestoreSummaryText.SetText(question);
  RestoreSummaryText.SetVisible(true);
  // working_ stays set while the driver decides, so no other routine here can start and replace
  // the staged copy the answer is about.
  const DialogAnswer answer = co_await s_.dialogs.Ask("restore-confirm", question);
  RestoreSummaryText.SetVisible(false);
  // Anything but exactly "yes" counts as no, a closed dialog included. The staged copy passed its
  // check, so nothing has removed it yet and it is deleted here.
  if (!answer || *answer != "yes") {
    std::error_code ec;
    fs::remove_all(staging, ec);
    working_ = false;
    s_.log.Info("Restore cancelled; the log was left as it was");
    co_return;
  }
  job = ShowWork(KELVARO_TEXT("Backup", "Restoring…"));
  // The source and the path for the kept log are taken only now, after the answer. The log object
  // is captured by reference, so it has to outlive the worker.
  const Future<backup::SwitchedDatabase> work = s_.loop.Work<backup::SwitchedDatabase>(
      [source = WorkerSource("restore"), target = NextKeptPath(), &log = s_.log](WorkerJob& j) {
        return backup::KeepAndSwitchDatabase(source, target, j, log);
      },
      job);
  while (!work.Ready()) {
    if (!job->Cancelled()) ShowProgress(job->Progress());
    co_await NextFrame{};
  }
  HideWork();
  // Called even when the work was cancelled, so that a log kept before the cancel is still
  // recorded. FinishSwitch goes no further than that unless the switch succeeded.
  const Expected<void, std::string> done = FinishSwitch(work.Value(), "restore");
  working_ = false;
  // Before the test of `done`, which holds an error after a cancel as well.
  if (work.Value().cancelled) {
    s_.log.Info("Restore cancelled; the log was left as it was");
    Notify(KELVARO_TEXT("Banner", "CANCELLED"),
           KELVARO_TEXT("Banner", "The log was left as it was."));
    co_return;
  }
  if (!done) {
    Notify(KELVARO_TEXT("Banner", "RESTORE FAILED"), done.error());
    co_return;
  }
  s_.log.Info("Restored " + path + ": " + std::to_string(checked->summary.entries) + " entries");
  // Reached only when the switch has finished; a cancelled or failed restore returns earlier.
  links_.LogReplaced();
  Notify(KELVARO_TEXT("Banner", "RESTORED"),
         texts::Filled(KELVARO_TEXT("Banner", "Entries restored: %1"),
                       {std::to_string(checked->summary.entries)}));
}

// Does the check, the keeping and the switch before it returns, with no question and no progress
// panel. It neither tests working_ nor calls LogReplaced.
Expected<void, std::string> Backup::RestoreNow(const std::string& path) {
  auto checked = backup::CheckAndStage(path, backup::StagingFolder(s_.files.DataFolder()));
  if (!checked) return Unexpected(std::move(checked.error()));
  if (auto switched = KeepAndSwitch("restore", *checked); !switched) return switched;
  s_.log.Info("Restored " + path + ": " + std::to_string(checked->summary.entries) + " entries");
  return {};
}

// --- Operations ------------------------------------------------------------------------------

void Backup::RegisterOperations() {
  OperationsOf ops(s_.ops, "Backup");
  // Only starts the routine: the operation returns before the backup is written, and the outcome
  // comes as a notification.
  ops("Create", [this] { Create(); });
  ops("PickRestoreFile", [this] { PickRestoreFile(); });
  ops("Restore", [this](const OperationArgs& args) {
    // Skips the file picker, but the driver is still asked before the log is replaced.
    Restore(Arg(args, 0, "file path"));
    return nlohmann::json();
  });
  ops("UndoLastReplace", [this] { UndoLastReplace(); });
  ops("KeepCurrentLog", [this](const OperationArgs& args) {
    // Unlike Create and Restore, this finishes its work before returning, so a failure can reach
    // the caller, as an exception. Without an argument the reason is "import".
    if (auto kept = KeepCurrentLog(args.empty() ? "import" : args[0]); !kept)
      throw std::runtime_error(kept.error());
    return nlohmann::json();
  });
  ops("LatestAutomaticBackup", [this](const OperationArgs&) {
    // Answers JSON null when there is no automatic backup, otherwise its path.
    auto latest = LatestAutomaticBackup();
    return latest ? nlohmann::json(*latest) : nlohmann::json();
  });
}

}  // namespace kelvaro
