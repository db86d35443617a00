// SPDX-License-Identifier: GPL-3.0-or-later
// StartupErrors: the start-up failure screen. When salat.db cannot be put in place or opened,
// or fails its check, start-up stops and this screen says why in words, with the data
// folder's path, instead of leaving the window blank. Nothing is deleted or overwritten: the
// driver retries, starts a new log (the old file is kept beside it under a dated name), or
// starts from the latest automatic backup when there is one.
//
// Its elements live under "MainScript." (the shell's screen) and this class owns them.
#pragma once

#include <optional>
#include <string>

#include "platform/expected.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class SalatMv;

class StartupErrors {
 public:
  // What the failure screen needs from the rest of the app.
  class Links {
   public:
    virtual ~Links() = default;
    // Runs start-up again from its first step.
    virtual void RestartStartup() = 0;
    // The newest automatic backup of the log, or nothing.
    virtual std::optional<std::string> LatestAutomaticBackup() = 0;
    // Puts that backup in place as salat.db (no log is there: the failed one was moved aside
    // first); or why it could not.
    virtual Expected<void, std::string> RestoreBackup(const std::string& path) = 0;
  };

  StartupErrors(Services& services, SalatMv& store, Links& links);
  ~StartupErrors();
  StartupErrors(const StartupErrors&) = delete;
  StartupErrors& operator=(const StartupErrors&) = delete;

  // Start-up's database step: puts salat.db in place or opens it. When it cannot, the
  // screen shows (at once, or when the first-launch copy fails on a later frame).
  void CheckDatabase();
  // The check of the opened log that CheckDatabase left for later: the screen shows when the
  // log fails it.
  void FinishCheck();
  // The screen is up: start-up goes no further.
  bool Stopped() const { return StartupErrorPanel.visible(); }

  void Retry();
  // Keeps the file that failed as salat.db.damaged-YYYYMMDD-HHMMSS and starts afresh.
  void StartNewLog();
  // Keeps the file that failed, then starts from the latest automatic backup.
  void StartFromBackup();

  Panel& StartupErrorPanel;
  Text& StartupErrorTitle;
  Text& StartupErrorText;
  Button& StartupRetryBtn;
  Button& StartupNewLogBtn;
  Button& StartupBackupBtn;

 private:
  void Show();
  void Hide();
  Routine WatchCopy();
  // Moves the file aside; false (said on the screen) when it could not be moved.
  bool KeepFailedFile();
  void RegisterOperations();

  Services& s_;
  SalatMv& store_;
  Links& links_;
  RoutineId watcher_ = 0;  // waits for the first-launch copy
};

}  // namespace kelvaro
