// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/staged_switch.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "backup/archive.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sqlite.h"

namespace kelvaro::backup {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Writes the marker whole, synced, under its final name only when complete.
Expected<void, std::string> WriteMarker(const std::string& dataFolder) {
  const std::string path = dataFolder + "/" + kMarkerName;
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return Unexpected("Cannot write " + temp);
  const std::string text = std::string(kStagingFolderName) + "\n";
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() &&
                       std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  std::fclose(f);
  std::error_code ec;
  if (written) fs::rename(temp, path, ec);
  if (!written || ec) {
    fs::remove(temp, ec);
    return Unexpected("Cannot write " + path);
  }
  return {};
}

// Step 1: the staged database into the live one, in one write of the destination.
void ReplaceDatabase(const std::string& dataFolder, SqliteDb* liveDatabase,
                     const std::string& staged) {
  const std::string livePath = dataFolder + "/" + kDatabaseMember;
  std::unique_ptr<SqliteDb> own;
  SqliteDb* live = liveDatabase;
  // The app's connection only while it is open on this very file (not on one moved aside).
  if (live) {
    const char* open = sqlite3_db_filename(live->handle(), "main");
    std::error_code ec;
    if (!open || !fs::exists(livePath, ec) || !fs::equivalent(open, livePath, ec)) live = nullptr;
  }
  if (!live) {
    own = std::make_unique<SqliteDb>(livePath, SqliteDb::Mode::ReadWriteCreate);
    // The app's connection may be reading at this moment: wait for it rather than fail.
    sqlite3_busy_timeout(own->handle(), 10'000);
    live = own.get();
  }
  SqliteDb source(staged, SqliteDb::Mode::ReadOnly);
  sqlite3_backup* backup = sqlite3_backup_init(live->handle(), "main", source.handle(), "main");
  if (!backup) throw SqliteError(sqlite3_errmsg(live->handle()));
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) throw SqliteError(std::string("replacing the log: ") + sqlite3_errstr(rc));
}

// Step 2.
void ReplacePreferences(const SwitchTarget& target, const std::string& stagedJson) {
  std::ifstream in(stagedJson, std::ios::binary);
  json staged = json::parse(in, nullptr, false);
  if (staged.is_discarded() || !staged.is_object())
    throw std::runtime_error("the staged preferences do not read");
  Preferences& prefs = target.prefs;
  for (const auto& [key, v] : prefs.All()) {
    const std::string value = v.type == PrefType::String ? v.stringValue : "";
    if (!staged.contains(key) && !IsSecretPreference(key, value, target.secrets) &&
        !IsDeviceOnlyPreference(key))
      prefs.DeleteKey(key);
  }
  for (auto& [key, v] : staged.items()) {
    if (IsDeviceOnlyPreference(key)) continue;  // an older backup's sign-in stays out
    const std::string type = v.value("type", "");
    if (type == "int")
      prefs.SetInt(key, v["value"].get<int>());
    else if (type == "float")
      prefs.SetFloat(key, v["value"].get<float>());
    else if (type == "string")
      prefs.SetString(key, v["value"].get<std::string>());
  }
  prefs.Save();
}

// Step 3: rename-based, so each folder is whole at every moment.
void ReplacePhotos(const SwitchTarget& target, const std::string& staging) {
  const fs::path stagedPhotos = fs::path(staging) / kPhotoFolder;
  const fs::path live = fs::path(target.dataFolder) / kPhotoFolder;
  const fs::path old = fs::path(staging) / (std::string(kPhotoFolder) + ".old");
  if (!fs::exists(stagedPhotos)) return;  // moved in before
  if (fs::exists(live)) {
    // The old photos go inside the staging folder and vanish with it. A leftover non-empty folder
    // there would make the rename fail. After a crash between the two renames, the next run finds
    // no live folder and just moves the staged one in.
    fs::remove_all(old);
    fs::rename(live, old);
  }
  fs::rename(stagedPhotos, live);
}

// A step that threw: said in the log and answered.
auto StepFailed(const std::exception& e, Log& log) {
  std::string error = std::string("The log could not be replaced: ") + e.what();
  log.Error(error);
  return Unexpected(std::move(error));
}

Expected<void, std::string> ReplaceDatabaseStep(const std::string& dataFolder, SqliteDb* live,
                                                Log& log) {
  try {
    ReplaceDatabase(dataFolder, live, StagingFolder(dataFolder) + "/" + kDatabaseMember);
  } catch (const std::exception& e) {
    return StepFailed(e, log);
  }
  return {};
}

// Steps 2 to 4; the folder set aside (with `setAside`), or "" when it was removed.
Expected<std::string, std::string> FinishSteps(const SwitchTarget& target, Log& log,
                                               bool setAside = false) {
  const std::string staging = StagingFolder(target.dataFolder);
  try {
    ReplacePreferences(target, staging + "/" + kPreferencesMember);
    ReplacePhotos(target, staging);
  } catch (const std::exception& e) {
    return StepFailed(e, log);
  }
  std::error_code ec;
  fs::remove(fs::path(target.dataFolder) / kMarkerName, ec);
  // What is left (the staged copy, the photos replaced) is only set aside for a caller that
  // removes it off its thread; a new restore's staging folder can then be made at once.
  if (setAside) {
    const std::string leftover = staging + kLeftoverSuffix;
    fs::remove_all(leftover, ec);
    fs::rename(staging, leftover, ec);
    if (!ec) return leftover;
  }
  fs::remove_all(staging, ec);
  return std::string();
}

Expected<void, std::string> RunSteps(const SwitchTarget& target, Log& log) {
  if (auto replaced = ReplaceDatabaseStep(target.dataFolder, target.liveDatabase, log); !replaced)
    return replaced;
  if (auto finished = FinishSteps(target, log); !finished)
    return Unexpected(std::move(finished.error()));
  return {};
}

}  // namespace

std::string StagingFolder(const std::string& dataFolder) {
  return dataFolder + "/" + kStagingFolderName;
}

Expected<void, std::string> SwitchToStaged(const SwitchTarget& target, Log& log) {
  if (auto marked = WriteMarker(target.dataFolder); !marked) {
    log.Error(marked.error());
    return marked;
  }
  return RunSteps(target, log);
}

Expected<void, std::string> SwitchDatabaseToStaged(const std::string& dataFolder, Log& log) {
  if (auto marked = WriteMarker(dataFolder); !marked) {
    log.Error(marked.error());
    return marked;
  }
  return ReplaceDatabaseStep(dataFolder, nullptr, log);
}

Expected<std::string, std::string> FinishSwitchToStaged(const SwitchTarget& target, Log& log,
                                                        bool setAside) {
  return FinishSteps(target, log, setAside);
}

bool CompleteOrRollBack(const SwitchTarget& target, Log& log) {
  const fs::path marker = fs::path(target.dataFolder) / kMarkerName;
  const std::string staging = StagingFolder(target.dataFolder);
  std::error_code ec;
  fs::remove(marker.string() + ".tmp", ec);
  fs::remove_all(staging + kLeftoverSuffix, ec);
  if (fs::exists(marker, ec)) {
    if (!fs::exists(staging, ec)) {
      log.Error("A restore marker without its staging folder was found and removed");
      fs::remove(marker, ec);
      return false;
    }
    log.Warning("A restore was cut short; completing it");
    if (!RunSteps(target, log)) return false;
    log.Info("The restore that was cut short is complete");
    return true;
  }
  if (fs::exists(staging, ec)) {
    log.Warning("An unfinished restore check was left; removing it (the log is unchanged)");
    fs::remove_all(staging, ec);
  }
  return false;
}

}  // namespace kelvaro::backup
