// SPDX-License-Identifier: GPL-3.0-or-later
// Backups made and restored through the app as the driver uses them: the setup panel's
// operations, the share sheet, the restore question and the undo offer, on real files.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "backup/auto_backups.h"
#include "backup/staged_switch.h"
#include "backup_fixture.h"
#include "platform/sqlite.h"
#include "support/headless_sign_in.h"

namespace kelvaro::test {
namespace {

struct BackupTest : ::testing::Test {
  void SetUp() override { config = WriteConfig(configDir.path()); }

  // Makes a backup of `session` through the setup panel's operation and the share sheet.
  std::string BackUpNow(DriverSession& session) {
    EXPECT_EQ(session.Execute("call Backup.Create")["ok"], true);
    // The cover is up while the worker writes; its result is taken at the next frame.
    EXPECT_TRUE(session.app().backup().BackupProgressPanel.visible());
    EXPECT_TRUE(session.app().backup().BackupCancelButton.visible());
    session.Execute("frames 1");
    EXPECT_FALSE(session.app().backup().working());
    EXPECT_FALSE(session.app().backup().BackupProgressPanel.visible());
    auto shares = session.app().recordedShare()->Take();
    EXPECT_EQ(shares.size(), 1u);
    return shares.empty() ? "" : shares[0].file;
  }
  std::string Banner(DriverSession& session) {
    App& app = session.app();
    return app.mainScript().NotificationText.text() + " / " +
           app.mainScript().NotificationMessage.text();
  }
  // Restore through the operation; `answer` to the question when it is asked.
  void RestoreThrough(DriverSession& session, const std::string& path, const std::string& answer) {
    ASSERT_EQ(session.Execute("call Backup.Restore " + nlohmann::json(path).dump())["ok"], true);
    session.Execute("frames 2");
    if (!answer.empty()) {
      ASSERT_EQ(session.Execute("answer restore-confirm " + answer)["ok"], true) << Banner(session);
      session.Execute("frames 2");
    }
  }

  TempDir configDir;
  std::string config;
};

TEST_F(BackupTest, RestoredIntoAnEmptyFolderGivesTheSameRowsPhotosAndSettingsWithoutSecrets) {
  TempDir source, target, unpacked;
  std::string zip;
  LogState before;
  {
    auto session = OpenSession(source.path(), config);
    FillLog(*session, 40, 7, "A");
    before = ReadState(*session);
    // A link among the photos could name any file of the device; it stays out.
    WriteAll(configDir.File("private.txt"), "not a photo");
    fs::create_symlink(configDir.File("private.txt"), source.File("MarkReceipts/Mark_99.jpg"));
    zip = BackUpNow(*session);
    EXPECT_EQ(fs::path(zip).filename(), "Kelvaro-backup-20240305-1000.zip");
    EXPECT_EQ(Banner(*session), "BACKED UP / Backup saved: Kelvaro-backup-20240305-1000.zip");
  }
  ASSERT_TRUE(fs::exists(zip));
  EXPECT_FALSE(fs::exists(zip + ".part"));

  // The manifest's figures are those of the log, and no member holds a secret.
  auto checked = backup::CheckAndStage(zip, unpacked.path() + "/s");
  ASSERT_TRUE(checked) << checked.error();
  EXPECT_EQ(checked->manifest.entryCount, 40);
  EXPECT_EQ(checked->summary.photos, 6);
  double income = 0, expense = 0;
  for (const TripEntry& e : before.rows) income += double(e.Amount) + e.ExtraChargeAmount;
  for (const TripEntry& e : before.rows) expense += e.Expense;
  EXPECT_NEAR(checked->manifest.income, income, 1e-6);
  EXPECT_NEAR(checked->manifest.expense, expense, 1e-6);
  EXPECT_EQ(checked->summary.firstDate->day, 1);
  for (const auto& entry : fs::recursive_directory_iterator(unpacked.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = ReadAll(entry.path().string());
    EXPECT_EQ(bytes.find(kSecret), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find(kWeatherKey), std::string::npos) << entry.path();
  }

  // From the command line into a folder that holds nothing yet; then the app opens it.
  DriverOptions options = SessionOptions(target.path(), config);
  options.restoreFile = zip;
  std::ostringstream out, err;
  ASSERT_EQ(RunBackupCommand(options, out, err), 0) << err.str();
  auto restored = OpenSession(target.path(), config);
  LogState after = ReadState(*restored);
  EXPECT_EQ(after.rows, before.rows);
  EXPECT_EQ(after.photos, before.photos);
  EXPECT_EQ(after.prefs.at("vehicle"), "A-REG");
  EXPECT_EQ(after.prefs.at("dayRate"), before.prefs.at("dayRate"));
  EXPECT_EQ(after.prefs.count("CachedWeatherData"), 0u);  // it held the weather key
  EXPECT_FALSE(fs::exists(backup::StagingFolder(target.path())));
}

TEST_F(BackupTest, CommandLineSaysWhyAndExitsNonZero) {
  TempDir empty, other;
  DriverOptions options = SessionOptions(empty.path(), config);
  options.backupFile = other.path();  // nothing to back up in an empty folder
  std::ostringstream out, err;
  EXPECT_EQ(RunBackupCommand(options, out, err), 1);
  EXPECT_NE(err.str().find("no log to back up"), std::string::npos) << err.str();
  options.backupFile.clear();
  options.restoreFile = other.File("missing.zip");
  EXPECT_EQ(RunBackupCommand(options, out, err), 1);
  EXPECT_NE(err.str().find("restore refused"), std::string::npos) << err.str();
}

// The copy is made in steps. Saves on the app's connection between them restart the copy
// rather than mix two states; a save on another connection still open while the copy runs is
// not in it. Either way the manifest counts exactly what the backup holds.
TEST_F(BackupTest, BackupTakenWhileASaveIsInProgressIsConsistent) {
  TempDir data, unpacked;
  auto session = OpenSession(data.path(), config);
  FillLog(*session, 300, 1000, "C");
  App& app = session->app();
  backup::BackupSource source{data.path(), &app.prefs(), {}, "t", {2024, 3, 5}, {2024, 3, 5}, ""};
  auto check = [&](const std::string& zip, int entries) {
    auto checked = backup::CheckAndStage(zip, unpacked.File("s"));
    ASSERT_TRUE(checked) << checked.error();  // includes the copy's integrity check
    EXPECT_EQ(checked->manifest.entryCount, entries);
    EXPECT_EQ(checked->summary.entries, entries);
    EXPECT_DOUBLE_EQ(checked->summary.income, checked->manifest.income);
  };
  {
    backup::BackupWriter writer(source, unpacked.File("between.zip"), 1);
    int steps = 0;
    while (writer.Step()) {
      if (++steps <= 3) {
        TripEntry e = Entry(2, "saved meanwhile", 50);
        app.salat().InsertOrUpdateTrip(e);
      }
    }
    ASSERT_TRUE(writer.ok()) << writer.error();
    EXPECT_GT(steps, 3);
  }
  check(unpacked.File("between.zip"), 303);

  SqliteDb saver(data.File("salat.db"), SqliteDb::Mode::ReadWrite);
  saver.Exec("BEGIN IMMEDIATE");
  saver.Exec("INSERT INTO TripEntry (TripType, Date, Amount) VALUES ('Debit', '01032024', 5)");
  {
    backup::BackupWriter writer(source, unpacked.File("during.zip"), 1);
    ASSERT_TRUE(writer.RunToEnd()) << writer.error();
  }
  saver.Exec("COMMIT");
  check(unpacked.File("during.zip"), 303);
}

// Each refused file: the banner says why, and the log, its photos and settings, the
// automatic backups and the data folder's other files are as they were.
TEST_F(BackupTest, EveryFailedCheckChangesNothing) {
  TempDir data, work;
  auto session = OpenSession(data.path(), config);
  FillLog(*session, 12, 4, "D");
  const std::string good = BackUpNow(*session);
  const LogState before = ReadState(*session);
  const Members original = ReadMembers(good);

  struct Case {
    const char* name;
    std::function<void(Members&)> change;  // empty: the file is not a zip at all
    const char* reason;
  };
  auto corrupt = [&](Members& m) {
    std::string& db = Member(m, "salat.db");
    // The trip table's root page claims more cells than it holds: the file still opens.
    const std::string path = work.File("copy.db");
    WriteAll(path, db);
    int64_t root = 0, pageSize = 0;
    {
      SqliteDb copy(path, SqliteDb::Mode::ReadOnly);
      SqliteStatement q(copy, "SELECT rootpage FROM sqlite_master WHERE name = 'TripEntry'");
      ASSERT_TRUE(q.Step());
      root = q.Int(0);
      SqliteStatement size(copy, "PRAGMA page_size");
      ASSERT_TRUE(size.Step());
      pageSize = size.Int(0);
    }
    const size_t header = static_cast<size_t>((root - 1) * pageSize) + (root == 1 ? 100 : 0);
    db[header + 3] = '\x7f';
    db[header + 4] = '\x7f';
    Rehash(m, "salat.db", work.path());
  };
  auto foreign = [&](Members& m) {
    const std::string path = work.File("foreign.db");
    fs::remove(path);
    {
      SqliteDb db(path, SqliteDb::Mode::ReadWriteCreate);
      db.Exec("CREATE TABLE TripEntry (id INTEGER PRIMARY KEY, name TEXT, total REAL)");
      db.Exec("INSERT INTO TripEntry (name, total) VALUES ('x', 1)");
    }
    Member(m, "salat.db") = ReadAll(path);
    Rehash(m, "salat.db", work.path());
  };
  const std::vector<Case> cases = {
      {"not a zip", nullptr, "not a backup that can be read"},
      {"cut short", [](Members&) {}, "not a backup that can be read"},
      {"photo changed", [](Members& m) { Member(m, "MarkReceipts/Mark_1.jpg")[10] ^= 1; },
       "SHA-256 of MarkReceipts/Mark_1.jpg does not match"},
      {"path out of its folder", [](Members& m) { m.emplace_back("../x", "outside"); },
       "leaves its folder: ../x"},
      {"photo path out of its folder",
       [](Members& m) { m.emplace_back("MarkReceipts/../../y.jpg", "outside"); },
       "leaves its folder"},
      {"unknown format",
       [](Members& m) {
         auto j = nlohmann::json::parse(Member(m, "manifest.json"));
         j["formatVersion"] = 7;
         Member(m, "manifest.json") = j.dump();
       },
       "version 7"},
      {"member not in the manifest",
       [](Members& m) { m.emplace_back("MarkReceipts/new.jpg", "x"); },
       "does not list MarkReceipts/new.jpg"},
      {"a setting of the wrong type",
       [&](Members& m) {
         auto j = nlohmann::json::parse(Member(m, "preferences.json"));
         j["dayRate"] = {{"type", "int"}, {"value", "three"}};
         Member(m, "preferences.json") = j.dump();
         Rehash(m, "preferences.json", work.path());
       },
       "preferences in the backup do not read"},
      {"database fails its integrity check", corrupt, "log in the backup"},
      {"foreign schema", foreign, "not this app's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = work.File("bad.zip");
    if (!c.change) {
      WriteAll(path, "PK\x03\x04 not really a zip");
    } else if (std::string(c.name) == "cut short") {
      const std::string bytes = ReadAll(good);
      WriteAll(path, bytes.substr(0, bytes.size() / 2));
    } else {
      Members m = original;
      c.change(m);
      WriteMembers(path, m);
    }
    // The folder above the data folder is the shared temporary folder: only a change counts.
    const fs::path above = fs::path(data.path()).parent_path() / "x";
    const bool aboveBefore = fs::exists(above);
    RestoreThrough(*session, path, "");
    EXPECT_EQ(session->Execute("answer restore-confirm yes")["ok"], false);  // never asked
    EXPECT_NE(Banner(*session).find("RESTORE FAILED / "), std::string::npos) << Banner(*session);
    EXPECT_NE(Banner(*session).find(c.reason), std::string::npos) << Banner(*session);
    EXPECT_EQ(ReadState(*session), before);
    EXPECT_FALSE(fs::exists(backup::StagingFolder(data.path())));
    EXPECT_FALSE(fs::exists(data.File("x")));
    EXPECT_EQ(fs::exists(above), aboveBefore);
    EXPECT_TRUE(backup::ListAutoBackups(data.path()).empty());
    EXPECT_FALSE(session->app().backup().UndoReplaceButton.visible());
  }

  // The size cap counts what the members unpack to, before anything is written.
  const auto capped = backup::CheckAndStage(good, work.File("s"), 1024);
  ASSERT_FALSE(capped);
  EXPECT_NE(capped.error().find("larger than"), std::string::npos) << capped.error();
  EXPECT_FALSE(fs::exists(work.File("s")));
}

TEST_F(BackupTest, RestoreAsksThenKeepsTheOldLogAndUndoBringsItBack) {
  TempDir other, data;
  std::string zip;
  LogState otherState;
  {
    auto session = OpenSession(other.path(), config);
    FillLog(*session, 25, 5, "N");
    otherState = ReadState(*session);
    zip = BackUpNow(*session);
  }
  auto session = OpenSession(data.path(), config, {2024, 3, 5, 10, 0, 0});
  App& app = session->app();
  FillLog(*session, 8, 3, "O");
  const LogState before = ReadState(*session);

  // No: nothing changes and nothing is kept.
  RestoreThrough(*session, zip, "no");
  EXPECT_EQ(ReadState(*session), before);
  EXPECT_TRUE(backup::ListAutoBackups(data.path()).empty());

  RestoreThrough(*session, zip, "");
  const std::string question = app.backup().RestoreSummaryText.text();
  EXPECT_EQ(question,
            "Entries: 25\nDates: 02 March 2024 to 26 March 2024\nIncome: 2,309.25 MVR\n"
            "Expense: 62.50 MVR\nPhotos: 5\n\nReplace your log with this backup?");
  ASSERT_EQ(session->Execute("answer restore-confirm yes")["ok"], true);
  session->Execute("frames 2");
  EXPECT_EQ(Banner(*session), "RESTORED / Entries restored: 25");
  LogState now = ReadState(*session);
  EXPECT_EQ(now.rows, otherState.rows);
  EXPECT_EQ(now.photos, otherState.photos);
  EXPECT_EQ(now.prefs.at("vehicle"), "N-REG");
  // The setup panel shows the restored rates, so saving it keeps them.
  EXPECT_EQ(app.trips().DayPerMinuteInput.text(), "2.75");
  EXPECT_EQ(app.trips().VehicleRegInput.text(), "N-REG");

  ASSERT_TRUE(app.backup().UndoReplaceButton.visible());
  EXPECT_EQ(app.backup().UndoReplaceButton.text(),
            "Bring back the log from before the restore of 5 March 2024 10:00");
  std::string error;
  ASSERT_TRUE(SignInAndOpenTrips(*session, &error)) << error;
  ASSERT_EQ(session->Execute("tap Trips.TripConfigButton")["ok"], true);
  ASSERT_EQ(session->Execute("tap Backup.UndoReplaceButton")["ok"], true);
  session->Execute("frames 2");
  EXPECT_EQ(Banner(*session), "LOG BROUGHT BACK / Entries: 8");
  now = ReadState(*session);
  EXPECT_EQ(now.rows, before.rows);
  EXPECT_EQ(now.photos, before.photos);
  EXPECT_EQ(now.prefs.at("vehicle"), "O-REG");
  EXPECT_EQ(app.trips().DayPerMinuteInput.text(), "3");
  // The log the undo replaced is kept in turn, so the undo can be undone.
  EXPECT_EQ(app.backup().UndoReplaceButton.text(),
            "Bring back the log from before the undo of 5 March 2024 10:00");
  EXPECT_EQ(backup::ListAutoBackups(data.path()).size(), 1u);
}

// Files a cancelled backup, restore or import could leave beside the data.
std::vector<std::string> Leftovers(const std::string& data) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("Kelvaro-backup-") || name.ends_with(".part") || name.ends_with(".work") ||
        name == backup::kStagingFolderName || name == backup::kMarkerName)
      found.push_back(name);
  }
  return found;
}

// Another connection holding salat.db: "EXCLUSIVE" keeps the backup's copy from reading it,
// "IMMEDIATE" only keeps others from writing. Work under it waits, so a cancel surely lands.
struct LogHeld {
  LogHeld(const std::string& data, const std::string& how)
      : db(data + "/salat.db", SqliteDb::Mode::ReadWrite) {
    db.Exec("BEGIN " + how);
  }
  void Release() { db.Exec("ROLLBACK"); }
  SqliteDb db;
};

TEST_F(BackupTest, CancelledWorkLeavesTheLogAndTheFilesAsTheyWere) {
  TempDir other, data;
  std::string zip;
  {
    auto session = OpenSession(other.path(), config);
    FillLog(*session, 12, 4, "N");
    zip = BackUpNow(*session);
  }
  auto session = OpenSession(data.path(), config);
  App& app = session->app();
  FillLog(*session, 9, 3, "O");
  const LogState before = ReadState(*session);
  auto unchanged = [&](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(ReadState(*session), before);
    EXPECT_EQ(Leftovers(data.path()), std::vector<std::string>{});
    EXPECT_TRUE(backup::ListAutoBackups(data.path()).empty());
    EXPECT_FALSE(app.backup().BackupProgressPanel.visible());
    EXPECT_FALSE(app.importRecords().ImportProgressPanel.visible());
  };

  {  // The backup, cancelled while its copy waits for the log.
    LogHeld held(data.path(), "EXCLUSIVE");
    ASSERT_EQ(session->Execute("call Backup.Create")["ok"], true);
    EXPECT_TRUE(app.backup().CancelWork());
    EXPECT_EQ(app.backup().BackupProgressText.text(), "Cancelling…");
    held.Release();
  }
  session->Execute("frames 1");
  EXPECT_EQ(Banner(*session), "CANCELLED / The backup was cancelled.");
  EXPECT_TRUE(app.recordedShare()->Take().empty());
  unchanged("backup");

  // The restore, cancelled during its check: nothing is asked.
  ASSERT_EQ(session->Execute("call Backup.Restore " + nlohmann::json(zip).dump())["ok"], true);
  EXPECT_EQ(app.backup().BackupProgressText.text(), "Checking the backup… 0%");
  EXPECT_TRUE(app.backup().CancelWork());
  session->Execute("frames 2");
  EXPECT_EQ(Banner(*session), "CANCELLED / The log was left as it was.");
  EXPECT_FALSE(app.backup().RestoreSummaryText.visible());
  unchanged("restore check");

  // The restore, cancelled after yes while the log is being kept.
  RestoreThrough(*session, zip, "");
  {
    LogHeld held(data.path(), "EXCLUSIVE");
    ASSERT_EQ(session->Execute("answer restore-confirm yes")["ok"], true);
    session->Execute("frames 1");
    ASSERT_TRUE(app.backup().BackupProgressPanel.visible());
    EXPECT_TRUE(app.backup().CancelWork());
    held.Release();
  }
  session->Execute("frames 2");
  EXPECT_EQ(Banner(*session), "CANCELLED / The log was left as it was.");
  unchanged("restore switch");

  // The import, cancelled while its pass waits to write: the kept log goes again.
  ASSERT_EQ(session->Execute("call MainScript.DownloadSampleCSV")["ok"], true);
  const std::string csv = data.File("SampleData.csv");
  {
    LogHeld held(data.path(), "IMMEDIATE");
    ASSERT_EQ(session->Execute("call ImportRecords.ImportCSV " + nlohmann::json(csv).dump())["ok"],
              true);
    EXPECT_TRUE(app.importRecords().ImportProgressPanel.visible());
    EXPECT_TRUE(app.importRecords().CancelImport());
    held.Release();
  }
  session->Execute("frames 2");
  EXPECT_EQ(Banner(*session), "Cancelled! / Import file operation canceled.");
  fs::remove(csv);
  unchanged("import");

  // Not cancelled, the same work is applied once.
  RestoreThrough(*session, zip, "yes");
  EXPECT_EQ(Banner(*session), "RESTORED / Entries restored: 12");
  EXPECT_FALSE(app.backup().CancelWork());
  session->Execute("frames 1");  // what the switch set aside is removed on a worker
  EXPECT_EQ(backup::ListAutoBackups(data.path()).size(), 1u);
  EXPECT_EQ(Leftovers(data.path()), std::vector<std::string>{});
}

TEST_F(BackupTest, UndoAfterAnImportGivesTheEarlierRowsBack) {
  TempDir data;
  auto session = OpenSession(data.path(), config);
  FillLog(*session, 6, 2, "I");
  const LogState before = ReadState(*session);
  ASSERT_EQ(session->Execute("call MainScript.DownloadSampleCSV")["ok"], true);
  const std::string csv = data.File("SampleData.csv");
  ASSERT_TRUE(fs::exists(csv));
  ASSERT_EQ(session->Execute("call ImportRecords.ImportCSV " + nlohmann::json(csv).dump())["ok"],
            true);
  session->Execute("frames 2");
  session->Execute("answer import-preview replace");  // when the preview asks
  session->Execute("frames 2");
  const LogState imported = ReadState(*session);
  ASSERT_NE(imported.rows, before.rows);
  ASSERT_FALSE(imported.rows.empty());
  // The old log's bills went with it: imported entry 1 shows none, not old entry 1's.
  ASSERT_FALSE(before.photos.empty());
  EXPECT_TRUE(imported.photos.empty());
  auto attachmentShown = [&session] {
    EXPECT_EQ(session->Execute("call Trips.NameMediaFile 1")["ok"], true);
    EXPECT_EQ(session->Execute("call MediaHandle.CheckIfImageExits")["ok"], true);
    // The button's own state: the form it sits on is not open here.
    return session->app().ui().Get<Button>("MediaHandle.TripAttachmentButton")->visible();
  };
  EXPECT_EQ(attachmentShown(), false);

  Backup& backups = session->app().backup();
  ASSERT_TRUE(backups.UndoReplaceButton.visible());
  EXPECT_EQ(backups.UndoReplaceButton.text(),
            "Bring back the log from before the import of 5 March 2024 10:00");
  ASSERT_EQ(session->Execute("call Backup.UndoLastReplace")["ok"], true);
  session->Execute("frames 2");
  EXPECT_EQ(ReadState(*session).rows, before.rows);
  EXPECT_EQ(ReadState(*session).photos, before.photos);
  EXPECT_EQ(attachmentShown(), true);
}

TEST_F(BackupTest, AutomaticBackupsKeepTheNewestThreeForTheImportAndTheFailureScreen) {
  TempDir data;
  auto session = OpenSession(data.path(), config, {2024, 3, 5, 9, 58, 0});
  FillLog(*session, 3, 10, "K");
  Backup& backups = session->app().backup();
  EXPECT_FALSE(backups.LatestAutomaticBackup());
  for (int i = 0; i < 5; ++i) {
    const auto kept = backups.KeepCurrentLog("import");
    ASSERT_TRUE(kept) << kept.error();
    session->Execute("wait 60");
  }
  const auto kept = backup::ListAutoBackups(data.path());
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(fs::path(kept[0]).filename().string().substr(0, 11), "auto-000003");
  EXPECT_EQ(backups.LatestAutomaticBackup(), kept[2]);
  EXPECT_EQ(session->Execute("call Backup.LatestAutomaticBackup")["result"], kept[2]);
  EXPECT_EQ(backups.UndoOfferText(),
            "Bring back the log from before the import of 5 March 2024 10:02");
}

// The switch after its marker is written only goes forward; a staging folder without one is
// an unfinished check and goes away. Start-up decides, before it opens the log.
TEST_F(BackupTest, StartUpCompletesAMarkedSwitchAndDropsAnUnmarkedOne) {
  TempDir other, data;
  std::string zip;
  LogState otherState;
  {
    auto session = OpenSession(other.path(), config);
    FillLog(*session, 9, 2, "M");
    otherState = ReadState(*session);
    zip = BackUpNow(*session);
  }
  LogState before;
  {
    auto session = OpenSession(data.path(), config);
    FillLog(*session, 4, 1, "P");
    before = ReadState(*session);
  }
  auto staged = backup::CheckAndStage(zip, backup::StagingFolder(data.path()));
  ASSERT_TRUE(staged) << staged.error();
  // A backup cut short leaves its parts too.
  WriteAll(data.File("Kelvaro-backup-20240305-0959.zip.part"), "half");
  fs::create_directories(data.File("Kelvaro-backup-20240305-0959.zip.work"));
  {
    auto session = OpenSession(data.path(), config);  // no marker: the check never finished
    EXPECT_EQ(ReadState(*session), before);
    EXPECT_FALSE(fs::exists(backup::StagingFolder(data.path())));
    EXPECT_FALSE(fs::exists(data.File("Kelvaro-backup-20240305-0959.zip.part")));
    EXPECT_FALSE(fs::exists(data.File("Kelvaro-backup-20240305-0959.zip.work")));
  }
  staged = backup::CheckAndStage(zip, backup::StagingFolder(data.path()));
  ASSERT_TRUE(staged) << staged.error();
  WriteAll(data.File(backup::kMarkerName), ".restore-staging\n");
  // As if the photos had already moved when the crash came.
  fs::rename(data.File("MarkReceipts"), backup::StagingFolder(data.path()) + "/MarkReceipts.old");
  fs::rename(backup::StagingFolder(data.path()) + "/MarkReceipts", data.File("MarkReceipts"));
  {
    auto session = OpenSession(data.path(), config);
    LogState now = ReadState(*session);
    EXPECT_EQ(now.rows, otherState.rows);
    EXPECT_EQ(now.photos, otherState.photos);
    EXPECT_EQ(now.prefs.at("vehicle"), "M-REG");
    EXPECT_FALSE(fs::exists(data.File(backup::kMarkerName)));
    EXPECT_FALSE(fs::exists(backup::StagingFolder(data.path())));
  }
}

}  // namespace
}  // namespace kelvaro::test
