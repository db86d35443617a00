// SPDX-License-Identifier: GPL-3.0-or-later
// Putting salat.db in place and opening it.
#include <cerrno>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text_catalog.h"
#include "storage/salat_mv.h"
#include "storage/trip_table.h"

namespace kelvaro {

SalatMv::SalatMv(Services& services, Links& links) : s_(services), links_(links) {
  RegisterOperations();
}

SalatMv::~SalatMv() {
  // The copy routine is started with this object as its owner and uses its members after it
  // resumes, so the loop has to let go of it before they are destroyed.
  s_.loop.Forget(this);
}

SqliteDb& SalatMv::Db() const {
  if (!connection_) throw SqliteError("no database connection is open");
  return *connection_;
}

bool SalatMv::CheckDatabase() {
  dbPath_ = s_.files.DataFolder() + "/salat.db";
  if (s_.files.Exists(dbPath_)) {
    problem_ = {};
    // A folder that takes no write (read-only, or a full disk) would fail every save later
    // with no reason given: it stops here, where the reason can be shown.
    if (!FolderTakesAWrite()) return false;
    s_.log.Info("SALAT DB EXIST");
    try {
      ContinueNormal();
    } catch (const SqliteError& e) {
      // The file stays exactly as it is; only the driver's choice moves it aside.
      CloseTheConnectionToDB();
      Fail(DatabaseProblem::Kind::CannotOpen, e.what());
    }
    return false;
  }
  if (IsCopying()) return true;  // one copy at a time
  problem_ = {};
  copyRoutine_ = s_.loop.Start(this, CopyDatabaseToPersistentPath(dbPath_));
  return true;
}

bool SalatMv::FolderTakesAWrite() {
  const std::string probe = Files::Join(s_.files.DataFolder(), ".write-check");
  const auto written = s_.files.Write(probe, Bytes{'o', 'k'});
  if (written) {
    s_.files.Delete(probe);
    return true;
  }
  s_.files.Delete(probe);
  Fail(written.error().code == ENOSPC ? DatabaseProblem::Kind::DiskFull
                                      : DatabaseProblem::Kind::FolderNotWritable,
       written.error().message);
  return false;
}

void SalatMv::Fail(DatabaseProblem::Kind kind, const std::string& detail) {
  problem_ = {kind, detail};
  s_.log.Error("Database cannot be used: " + dbPath_ + ": " + detail);
}

// The id stays set after a copy ends, so the loop is asked as well; 0 means no copy was ever
// started.
bool SalatMv::IsCopying() const {
  return copyRoutine_ != 0 && s_.loop.IsRunning(copyRoutine_);
}

Routine SalatMv::CopyDatabaseToPersistentPath(std::string target) {
  // The asset store answers on a later frame, as the phone's does.
  Promise<Expected<Bytes, FileError>> read(s_.loop);
  read.Set(s_.files.Read(Files::Join(s_.files.AssetsFolder(), dbFileName_)));
  const Expected<Bytes, FileError> asset = co_await read.GetFuture();
  if (!asset) {
    s_.log.Error("Failed to copy database: " + asset.error().message);
    problem_ = {DatabaseProblem::Kind::AssetUnreadable, asset.error().message};
    co_return;
  }
  if (auto written = s_.files.Write(target, *asset); !written) {
    const FileError& why = written.error();
    s_.log.Error("Failed to copy database: " + why.message);
    problem_ = {why.code == ENOSPC ? DatabaseProblem::Kind::DiskFull
                                   : DatabaseProblem::Kind::FolderNotWritable,
                why.message};
    co_return;
  }
  s_.log.Info("Database copied successfully to Persistent path.");
  try {
    CreateTripsTableAndContinue();
  } catch (const SqliteError& e) {
    CloseTheConnectionToDB();
    Fail(DatabaseProblem::Kind::CannotOpen, e.what());
  }
}

bool SalatMv::OpenDatabase() {
  if (!s_.files.Exists(dbPath_)) {
    links_.ShowNotification(KELVARO_TEXT("Banner", "DATABASE ERROR"),
                            KELVARO_TEXT("Banner", "Could not connect to database!"));
    return false;
  }
  // No create flag: the existence test above guards a missing file.
  auto opened = std::make_unique<SqliteDb>(dbPath_, SqliteDb::Mode::ReadWrite);
  statements_.Clear();
  running_.reset();
  connection_ = std::move(opened);
  writesRefused_ = false;
  checkPending_ = false;
  return true;
}

void SalatMv::KeepSalatAdjust() {
  if (s_.prefs.HasKey("SalatAdjust")) return;
  s_.prefs.SetInt("SalatAdjust", 0);
}

// Follows a fresh copy. If the check finds damage it returns early with the connection still open,
// so no table is created, DBOK is not set and start-up is not run again.
void SalatMv::CreateTripsTableAndContinue() {
  if (!OpenDatabase()) return;
  if (!PassesCheck()) return;
  KeepSalatAdjust();
  CreateTripsTableOneTime();
  links_.ComputePrayerTimes();
  links_.RestartStartup();
}

void SalatMv::CreateTripsTableOneTime() {
  CreateTripTable(Db());
  // Reached only if CreateTripTable did not throw, so DBOK is not set after a failed creation.
  s_.prefs.SetInt("DBOK", 1);
}

void SalatMv::AddMissingPrayerTable() {
  {
    SqliteStatement present(Db(), "SELECT 1 FROM sqlite_master WHERE name = 'PrayerTimes'");
    if (present.Step()) return;
  }
  // Nothing is written to a file before it has passed its check.
  if (checkPending_ && !FinishCheck()) return;
  const std::string asset = Files::Join(s_.files.AssetsFolder(), dbFileName_);
  if (!s_.files.Exists(asset)) {
    s_.log.Warning("The log has no prayer-times table and the app's own copy is missing");
    return;
  }
  // From the app's first copy, declaration and rows, as a first start has them.
  {
    SqliteStatement attach(Db(), "ATTACH DATABASE ? AS asset");
    attach.Bind(1, asset);
    attach.Run();
  }
  struct Detach {
    SqliteDb& db;
    ~Detach() {
      try {
        db.Exec("DETACH DATABASE asset");
      } catch (const SqliteError&) {
      }
    }
  } detach{Db()};
  SqliteTransaction transaction(Db());
  std::string declaration;
  {
    SqliteStatement sql(Db(),
                        "SELECT sql FROM asset.sqlite_master WHERE type = 'table' AND name = "
                        "'PrayerTimes'");
    if (sql.Step()) declaration = sql.Text(0);
  }
  if (!declaration.empty()) {
    Db().Exec(declaration);
    Db().Exec("INSERT INTO main.PrayerTimes SELECT * FROM asset.PrayerTimes");
  }
  transaction.Commit();
  s_.log.Warning("The log had no prayer-times table; it was added from the app's own copy");
}

void SalatMv::ContinueNormal() {
  if (!OpenDatabase()) return;
  // The check waits for start-up's first screen (FinishCheck), unless the table is to be
  // made or mended here, which writes: nothing is written to an unchecked file.
  checkPending_ = true;
  if (!TripTableComplete(Db()) && !FinishCheck()) return;
  KeepSalatAdjust();
  s_.log.Warning("TRIPS TABEL CREATED");
  CreateTripTable(Db());
  // A log of no bytes (a copy cut short) or one made elsewhere lacks it: a blank Fajr else.
  AddMissingPrayerTable();
  links_.ComputePrayerTimes();
}

void SalatMv::CloseTheConnectionToDB() {
  statements_.Clear();  // they belong to the connection
  running_.reset();
  connection_.reset();
}

}  // namespace kelvaro
