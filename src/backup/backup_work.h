// SPDX-License-Identifier: GPL-3.0-or-later
// The long parts of a backup, a restore and an undo, as work for a worker thread. Each takes
// paths and plain values (no connection, screen or preference store of the loop's thread),
// reports its progress and looks for a cancel through its WorkerJob, and answers one result.
// A cancelled piece of work leaves the log and the files as they were.
#pragma once

#include <optional>
#include <string>

#include "backup/archive.h"
#include "platform/loop.h"

namespace kelvaro {

class Log;

namespace backup {

// What a backup is made of, as a worker can hold it: the preferences taken as text on the
// thread that owns them (the source's `prefs` is not read).
struct DetachedSource {
  BackupSource source;
  std::string preferencesJson;
};

struct WrittenBackup {
  bool ok = false;
  bool cancelled = false;
  std::string error;
  Manifest manifest;
};

// Writes the backup at `target`, the progress going from `from` to `to`. Failed or cancelled,
// nothing is left at the target nor beside it. With `commit`, a whole backup passes the job's
// point of no return (a later cancel is refused); without, the caller goes on to its own.
WrittenBackup WriteBackupFile(const DetachedSource& source, const std::string& target,
                              WorkerJob& job, double from = 0, double to = 1, bool commit = true);

struct CheckedFile {
  std::optional<CheckedBackup> checked;
  std::string reason;  // why it was refused
  bool cancelled = false;
};

// CheckAndStage on a worker: a cancel removes the staging folder again.
CheckedFile CheckBackupFile(const std::string& zipPath, const std::string& stagingFolder,
                            WorkerJob& job);

// What the switch's worker half did.
struct SwitchedDatabase {
  bool ok = false;
  bool cancelled = false;
  std::string keptPath;  // the automatic backup of the log it replaced, "" when none was kept
  std::string error;
};

// Keeps the current log as an automatic backup at `keptTarget` (when there is a log), then,
// unless cancelled by then, writes the restore marker and copies the staged database over the
// live one. A cancel before that removes the automatic backup and the staging folder. The
// preferences and photos follow on the loop's thread (FinishSwitchToStaged).
SwitchedDatabase KeepAndSwitchDatabase(const DetachedSource& keepSource,
                                       const std::string& keptTarget, WorkerJob& job, Log& log);

}  // namespace backup
}  // namespace kelvaro
