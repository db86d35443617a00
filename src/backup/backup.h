// SPDX-License-Identifier: GPL-3.0-or-later
// Backup: makes a backup file of the whole log (database, preferences without secrets, bill
// photos) and shares it; restores one after checking it whole and asking; keeps the log as
// an automatic backup before an import or a restore replaces it, and brings that back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backup/archive.h"
#include "backup/backup_work.h"
#include "platform/expected.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "screen/busy_overlay.h"

namespace kelvaro {

class Share;
class SqliteDb;

class Backup {
 public:
  // What Backup needs from the rest of the app.
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    virtual BusyOverlay::Hold HoldBusy() = 0;
    // The app's open connection to salat.db, or nullptr before start-up has opened it.
    virtual SqliteDb* LiveDatabase() = 0;
    // The log and the settings were replaced: reload what shows them.
    virtual void LogReplaced() = 0;
  };

  Backup(Services& services, Share& share, Links& links);
  ~Backup();
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;

  // The setup panel's "Back up now": writes the backup with the progress overlay over the
  // following frames, then offers it to the share sheet.
  void Create();
  // Picks a backup file, then Restore.
  void PickRestoreFile();
  // Checks the file, shows what it holds and asks "Replace your log with this backup?"
  // (dialog kind "restore-confirm", answered "yes" or "no"); on yes keeps the current log as
  // an automatic backup and switches to the backup's.
  void Restore(const std::string& path);
  // Brings back the log kept before the last import or restore; the log it replaces is kept
  // in turn, so the undo can itself be undone.
  void UndoLastReplace();

  // Called before an import (reason "import") or a restore replaces the log. Done when the
  // log was kept, or when there is no log yet to keep; refused with the reason when it could
  // not be kept, and then the replace must not go on.
  Expected<void, std::string> KeepCurrentLog(const std::string& reason);
  // After an import replaced the log just kept: the bill photos, kept in that automatic
  // backup beside the old log, leave the photos folder (they belong to the old entries'
  // numbers). The undo brings them back with the log.
  void SetAsideKeptPhotos();
  // The same keeping as work for a worker thread (an import's): the kept file's path ("" when
  // there was no log to keep), or why it could not be kept; a cancel seen meanwhile leaves no
  // file. LogKept then runs on this thread.
  using LogKeeper = std::function<Expected<std::string, std::string>(WorkerJob&)>;
  LogKeeper KeeperOfCurrentLog(const std::string& reason);
  void LogKept(const std::string& reason, const std::string& keptPath);
  // The newest automatic backup, for the start-up failure screen.
  std::optional<std::string> LatestAutomaticBackup() const;
  // The undo offer's words, or "" when there is nothing to bring back.
  std::string UndoOfferText() const;

  // The command line: the same work at once, without a question; or why it failed.
  Expected<void, std::string> CreateNow(const std::string& target);
  Expected<void, std::string> RestoreNow(const std::string& path);

  // The restore question for a checked backup, in the device culture.
  std::string RestoreQuestion(const backup::Summary& summary) const;
  bool working() const { return working_; }
  // The progress cover's Cancel: true when the work running under it was stopped in time.
  bool CancelWork();

  Button& BackUpNowButton;
  Button& RestoreBackupButton;
  Button& UndoReplaceButton;
  Panel& BackupProgressPanel;
  Text& BackupProgressText;
  Slider& BackupProgressBar;
  Button& BackupCancelButton;
  Text& RestoreSummaryText;

 private:
  Routine CreateRoutine(std::string target);
  Routine RestoreRoutine(std::string path);
  Routine PickRoutine();
  Routine UndoRoutine();
  // Switches to a checked, staged backup after keeping the current log; or why not.
  Expected<void, std::string> KeepAndSwitch(const std::string& reason,
                                            const backup::CheckedBackup& checked);
  backup::BackupSource Source(const std::string& reason) const;
  // A source a worker can read: the preferences taken as text here.
  backup::DetachedSource WorkerSource(const std::string& reason) const;
  std::string NextKeptPath() const;
  // Brings the kept log's switch to its end on this thread; or why it did not end.
  Expected<void, std::string> FinishSwitch(const backup::SwitchedDatabase& switched,
                                           const std::string& reason);
  std::vector<std::string> Secrets() const;
  // The progress cover over work on a worker: shown with `label`, drawn each frame.
  std::shared_ptr<WorkerJob> ShowWork(const std::string& label);
  void HideWork();
  void ShowProgress(double fraction);
  void Notify(const std::string& title, const std::string& message);
  void RegisterOperations();

  Services& s_;
  Share& share_;
  Links& links_;
  bool working_ = false;
  // The automatic backup KeepCurrentLog wrote last, holding the photos of the log it kept.
  std::optional<std::string> keptWithPhotos_;
  std::string progressLabel_ = "Backing up…";
  std::shared_ptr<WorkerJob> job_;  // the work under the progress cover
};

// Start-up, before salat.db is opened: finishes a restore a crash cut short, or clears what
// an unfinished check left. True when a restore was finished.
bool CompleteInterruptedRestore(const std::string& dataFolder, Preferences& prefs,
                                const Settings& settings, Log& log);

}  // namespace kelvaro
