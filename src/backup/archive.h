// SPDX-License-Identifier: GPL-3.0-or-later
// The backup file: a zip holding a consistent copy of salat.db, the preferences without
// secrets, every bill photo and manifest.json with a SHA-256 of each member. This file knows
// the layout and writes and checks it; it knows nothing of screens.
//
//   manifest.json            format version, app version, created (UTC), counts, sums, hashes
//   salat.db                 made with SQLite's online backup API from the live file
//   preferences.json         {"key": {"type": "int"|"float"|"string", "value": ...}, ...}
//   MarkReceipts/Mark_N.jpg  the bill photos, stored as they are
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/expected.h"

namespace kelvaro {

class Preferences;
class SqliteDb;

namespace backup {

constexpr int kFormatVersion = 1;
constexpr uint64_t kMaxTotalBytes = uint64_t{512} << 20;
constexpr int64_t kMaxMembers = 100'000;
inline constexpr const char* kManifestMember = "manifest.json";
inline constexpr const char* kDatabaseMember = "salat.db";
inline constexpr const char* kPreferencesMember = "preferences.json";
inline constexpr const char* kPhotoFolder = "MarkReceipts";

// What a backup holds, as the restore question shows it.
struct Summary {
  int entries = 0;
  std::optional<DateTime> firstDate;  // entries whose date reads as ddMMyyyy
  std::optional<DateTime> lastDate;
  double income = 0;  // Amount plus ExtraChargeAmount over every entry
  double expense = 0;
  int photos = 0;
};

struct Manifest {
  int formatVersion = kFormatVersion;
  std::string appVersion;
  std::string created;       // ISO 8601 UTC, "2024-03-05T05:00:00Z"
  std::string createdLocal;  // the device's local time then, "2024-03-05T10:00:00"
  std::string reason;        // automatic backups: what replaced the log ("import", "restore")
  int entryCount = 0;
  double income = 0;
  double expense = 0;
  std::map<std::string, std::string> sha256;  // member name -> lowercase hex

  std::string ToJson() const;
  // The reason, in words for the driver, when the text is not a manifest of a known format.
  static Expected<Manifest, std::string> FromJson(const std::string& text);
};

// SHA-256 of a whole file, lowercase hex; nothing when it cannot be read.
std::optional<std::string> Sha256OfFile(const std::string& path);

// Counts and sums of the trip table of a database file (opened read-only). Throws SqliteError.
Summary SummarizeDatabase(const std::string& dbPath);

// Preferences as the backup keeps them: every key except those holding one of `secrets`
// (the shared secret, the weather key, a PIN) or named like one.
std::string PreferencesToJson(const Preferences& prefs, const std::vector<std::string>& secrets);
bool IsSecretPreference(const std::string& key, const std::string& value,
                        const std::vector<std::string>& secrets);
// The sign-in and the push registration belong to the phone they were made on: a backup
// neither carries them nor, restored, replaces or deletes them (the driver signs in as always).
bool IsDeviceOnlyPreference(const std::string& key);

// Caps on what a backup's JSON members may hold, checked before they are parsed.
constexpr uint64_t kMaxJsonMemberBytes = uint64_t{1} << 20;
constexpr int kMaxJsonDepth = 4;
constexpr size_t kMaxJsonKeys = 20'000;
// True when `text` is JSON within the caps above (nesting, keys); reads it without building it.
bool JsonWithinBounds(const std::string& text);

struct BackupSource {
  std::string dataFolder;  // holds salat.db and MarkReceipts/
  const Preferences* prefs = nullptr;
  std::vector<std::string> secrets;
  std::string appVersion;
  DateTime createdUtc;
  DateTime createdLocal;
  std::string reason;
};

// Writes a backup in bounded steps, so a caller on the UI thread can draw its progress
// between them: the database copy a number of pages at a time, then one member's hash at a
// time, then the zip. The zip is written to `target` + ".part" and renamed when complete;
// a failed or abandoned write leaves no file at `target`.
class BackupWriter {
 public:
  // `pagesPerStep`: database pages copied in one step.
  BackupWriter(BackupSource source, std::string target, int pagesPerStep = kPagesPerStep);
  ~BackupWriter();
  BackupWriter(const BackupWriter&) = delete;
  BackupWriter& operator=(const BackupWriter&) = delete;

  // One piece of work; false once finished (see ok()). A database held by a writer answers
  // busy, and the copy tries again at the next step, up to `kBusySteps` times.
  bool Step();
  // Every step at once; for the command line and automatic backups.
  bool RunToEnd();
  double Progress() const { return progress_; }
  // Called with the progress as it moves, inside the zip's one step too; answering false
  // abandons the write (as failed, with `kAbandoned`), leaving no file at the target.
  void Watch(std::function<bool(double)> watcher) { watcher_ = std::move(watcher); }
  // The preferences' text taken beforehand, for a writer on another thread than the store's:
  // used in place of the source's `prefs`.
  void UsePreferencesText(std::string json) { preferencesText_ = std::move(json); }
  bool ok() const { return phase_ == Phase::Done; }
  const std::string& error() const { return error_; }
  const Manifest& manifest() const { return manifest_; }
  const std::string& target() const { return target_; }

  static constexpr int kPagesPerStep = 2048;
  static constexpr int kBusySteps = 600;
  static constexpr const char* kAbandoned = "The backup was cancelled.";

 private:
  enum class Phase { Snapshot, Members, Hash, Zip, Done, Failed };
  void Fail(const std::string& error);
  void StartSnapshot();
  void SnapshotStep();
  void CollectMembers();
  void WriteZip();
  void Cleanup();

  struct Snapshot;
  BackupSource source_;
  std::string target_;
  std::string work_;  // a folder beside the target for the database copy
  int pagesPerStep_;
  Phase phase_ = Phase::Snapshot;
  double progress_ = 0;
  std::string error_;
  Manifest manifest_;
  std::unique_ptr<Snapshot> snapshot_;
  int busySteps_ = 0;
  struct Member {
    std::string name;  // inside the zip
    std::string path;  // on disk
    bool compress;
  };
  std::vector<Member> members_;
  size_t hashed_ = 0;
  std::string prefsJson_;
  std::function<bool(double)> watcher_;
  std::optional<std::string> preferencesText_;
};

// A backup that passed every check, unpacked into a staging folder.
struct CheckedBackup {
  Manifest manifest;
  Summary summary;
  std::string stagingFolder;
};

// Checks a backup whole and unpacks it into `stagingFolder` (made afresh): the zip reads, the
// manifest's format is known, no member's path leaves its folder, the members together stay
// within `maxTotalBytes`, every member is listed with a matching SHA-256 and every listed one
// is there, the database passes PRAGMA integrity_check, holds only the app's tables as the app
// declares them and is staged as its rows copied into tables the app made (log_check.h), the
// preferences are within the JSON caps and hold values the app itself would store. Nothing
// outside `stagingFolder` is touched; on any failure (an exception too) it is removed again and
// the answer says why, in words for the driver. `progress` (when given) hears how far the check
// has got, a step per member unpacked and per step of the log's check; its false stops the
// check, which then fails.
Expected<CheckedBackup, std::string> CheckAndStage(
    const std::string& zipPath, const std::string& stagingFolder,
    uint64_t maxTotalBytes = kMaxTotalBytes, const std::function<bool(double)>& progress = {});

// The manifest of a backup file, read without unpacking the rest; or why it does not read.
Expected<Manifest, std::string> ReadManifest(const std::string& zipPath);

// The file name of a backup made at a local time: "Kelvaro-backup-YYYYMMDD-HHMM.zip".
std::string BackupFileName(const DateTime& local);
// "2024-03-05T05:00:00Z".
std::string IsoUtc(const DateTime& utc);

}  // namespace backup
}  // namespace kelvaro
