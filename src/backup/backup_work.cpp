// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/backup_work.h"

#include <filesystem>
#include <system_error>

#include "backup/staged_switch.h"
#include "platform/log.h"

namespace kelvaro::backup {

namespace fs = std::filesystem;

WrittenBackup WriteBackupFile(const DetachedSource& source, const std::string& target,
                              WorkerJob& job, double from, double to, bool commit) {
  WrittenBackup result;
  {
    BackupWriter writer(source.source, target);
    writer.UsePreferencesText(source.preferencesJson);
    // Maps the writer's own 0 to 1 onto the caller's span: with 0 to 0.8, a half-written backup
    // reports 0.4. Answering false makes the writer stop.
    writer.Watch([&](double fraction) {
      job.Report(from + (to - from) * fraction);
      return !job.Cancelled();
    });
    writer.RunToEnd();
    // Done, the backup stays unless a cancel came first; from here a cancel is refused.
    if (writer.ok() && commit && !job.Commit()) {
      std::error_code ec;
      fs::remove(target, ec);
      result.cancelled = true;
      return result;
    }
    result.ok = writer.ok();
    result.error = writer.error();
    result.manifest = writer.manifest();
  }  // the writer removes what a write it did not finish left
  // A cancel that comes too late to stop an uncommitted write still gives ok here; the caller's
  // own Commit then has to catch it.
  result.cancelled = !result.ok && job.Cancelled();
  return result;
}

CheckedFile CheckBackupFile(const std::string& zipPath, const std::string& stagingFolder,
                            WorkerJob& job) {
  CheckedFile result;
  // A step per member unpacked and per batch of rows checked; a cancel stops it at the next.
  if (auto checked = CheckAndStage(zipPath, stagingFolder, kMaxTotalBytes, [&job](double fraction) {
        job.Report(fraction);
        return !job.Cancelled();
      }))
    result.checked = std::move(*checked);
  else
    result.reason = std::move(checked.error());
  job.Report(1);
  // Looked at even when the check passed, since a cancel may follow its last step. The result is
  // dropped along with the folder it was staged in.
  if (job.Cancelled()) {
    std::error_code ec;
    fs::remove_all(stagingFolder, ec);
    result.checked.reset();
    result.cancelled = true;
  }
  return result;
}

SwitchedDatabase KeepAndSwitchDatabase(const DetachedSource& keep, const std::string& keptTarget,
                                       WorkerJob& job, Log& log) {
  SwitchedDatabase result;
  const BackupSource& keepSource = keep.source;
  const std::string staging = StagingFolder(keepSource.dataFolder);
  std::error_code ec;
  // Until keptPath is set, this removes only the staging folder.
  auto goBack = [&] {
    if (!result.keptPath.empty()) fs::remove(result.keptPath, ec);
    result.keptPath.clear();
    fs::remove_all(staging, ec);
  };
  if (fs::exists(fs::path(keepSource.dataFolder) / kDatabaseMember, ec)) {
    fs::create_directories(fs::path(keptTarget).parent_path(), ec);
    // No commit yet, so that a cancel is still accepted between keeping the log and replacing it.
    const WrittenBackup kept = WriteBackupFile(keep, keptTarget, job, 0, 0.8, false);
    if (!kept.ok) {
      result.cancelled = kept.cancelled;
      result.error = "The current log could not be kept first: " + kept.error;
      goBack();
      return result;
    }
    result.keptPath = keptTarget;
  }
  // From here the switch only goes forward.
  if (!job.Commit()) {
    result.cancelled = true;
    goBack();
    return result;
  }
  // No goBack on failure: the marker may be written and the live database partly dealt with, and
  // CompleteOrRollBack needs the staging folder to finish. keptPath stays set, so the caller still
  // learns where the old log is.
  if (auto switched = SwitchDatabaseToStaged(keepSource.dataFolder, log); !switched) {
    result.error = switched.error() + " It will be completed at the next start.";
    return result;
  }
  job.Report(0.95);
  result.ok = true;
  return result;
}

}  // namespace kelvaro::backup
