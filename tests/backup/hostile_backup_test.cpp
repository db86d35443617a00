// SPDX-License-Identifier: GPL-3.0-or-later
// Backups made to harm: a database that rewrites the log through a trigger or a schema of its
// own, preferences that exhaust the reader or bring another phone's sign-in, manifest numbers
// that wrap. Each is refused whole through the app's restore, with the log and the settings
// byte for byte as they were and no staging folder left.
#include <gtest/gtest.h>

#include <functional>

#include "backup/staged_switch.h"
#include "backup_fixture.h"
#include "platform/sqlite.h"

namespace kelvaro::test {
namespace {

// Each test starts from a backup that a live session made of its own log, read into `original`
// member by member. The helpers don't restore anything: each returns a function that alters the
// members it is given, so a case table can hold the changes and run them one at a time on copies.
// The test then writes the altered members as a zip and restores that.
struct HostileBackup : ::testing::Test {
  void SetUp() override {
    config = WriteConfig(configDir.path());
    session = OpenSession(data.path(), config);
    FillLog(*session, 12, 4, "H");
    const auto written = session->app().backup().CreateNow(work.File("good.zip"));
    ASSERT_TRUE(written) << written.error();
    original = ReadMembers(work.File("good.zip"));
  }
  // Title and message are joined by " / ", so one search can cover both: "RESTORE FAILED / "
  // matches only where the title ends with those words.
  std::string Banner() {
    App& app = session->app();
    return app.mainScript().NotificationText.text() + " / " +
           app.mainScript().NotificationMessage.text();
  }
  // The backup's database with `sql` run on it, hashed again into the manifest.
  std::function<void(Members&)> Database(const std::string& sql) {
    // `sql` is captured by value because the function runs long after Database has returned.
    return [this, sql](Members& m) {
      const std::string path = work.File("hostile.db");
      // The cases share this path, so the database of the case before goes first.
      fs::remove(path);
      WriteAll(path, Member(m, "salat.db"));
      {
        // The block ends the connection before the file is read back below.
        SqliteDb db(path, SqliteDb::Mode::ReadWrite);
        db.Exec(sql);
      }
      Member(m, "salat.db") = ReadAll(path);
      // With the old hash left in the manifest, the restore could refuse the member for the
      // mismatch, and the check that the case is about would not be reached.
      Rehash(m, "salat.db", work.path());
    };
  }
  // The trip table declared again with `from` replaced by `to`, its rows kept.
  std::function<void(Members&)> Redeclared(const std::string& from, const std::string& to) {
    // Unlike the change it returns, this part runs at the call: it reads the declaration from
    // `original`, which SetUp must have filled by then. SQLite keeps the text of the CREATE
    // statement, so `from` has to match it character for character, quotes and case included.
    std::string sql;
    {
      const std::string path = work.File("declared.db");
      WriteAll(path, Member(original, "salat.db"));
      SqliteDb db(path, SqliteDb::Mode::ReadOnly);
      SqliteStatement q(db, "SELECT sql FROM sqlite_master WHERE name = 'TripEntry'");
      EXPECT_TRUE(q.Step());
      sql = q.Text(0);
    }
    const size_t at = sql.find(from);
    // A plain EXPECT, since gtest's ASSERT macros return without a value and don't compile in a
    // function that returns one. Without a match the declaration stays as it was and the failure
    // prints it.
    EXPECT_NE(at, std::string::npos) << sql;
    if (at != std::string::npos) sql.replace(at, from.size(), to);
    // The rename frees the name for the new declaration. SELECT * copies by position, so a
    // replacement must keep the number and order of the columns. Old is dropped last, or the
    // restore would find a table too many as well as the changed declaration.
    return Database("ALTER TABLE TripEntry RENAME TO Old; " + sql +
                    "; INSERT INTO TripEntry SELECT * FROM Old; DROP TABLE Old;");
  }
  // The preferences member replaced by `text`, hashed again.
  std::function<void(Members&)> Preferences(std::function<std::string()> text) {
    // The text is made when the case runs, so a large one is built or copied for its own case and
    // not while the table is put together.
    return [this, text](Members& m) {
      Member(m, "preferences.json") = text();
      Rehash(m, "preferences.json", work.path());
    };
  }
  std::function<void(Members&)> Setting(const std::string& key, const nlohmann::json& entry) {
    // Starts from the preferences in `original`, so the one key is the only difference from a
    // backup that restores.
    return Preferences([this, key, entry] {
      auto j = nlohmann::json::parse(Member(original, "preferences.json"));
      j[key] = entry;
      return j.dump();
    });
  }
  std::function<void(Members&)> ManifestText(std::function<std::string(nlohmann::json&)> change) {
    // The callback returns text instead of a JSON value, so a case can splice in nesting by hand.
    // Nothing is hashed again: the other members are unchanged, and their hashes in the manifest
    // still fit.
    return [change](Members& m) {
      auto j = nlohmann::json::parse(Member(m, "manifest.json"));
      Member(m, "manifest.json") = change(j);
    };
  }

  // Members are destroyed in reverse order, so the session ends before the folders it works in.
  TempDir configDir, data, work;
  std::string config;
  std::unique_ptr<DriverSession> session;
  Members original;
};

TEST_F(HostileBackup, EachIsRefusedWithTheLogAndSettingsUnchanged) {
  struct Case {
    const char* name;
    std::function<void(Members&)> change;
    // A part of the message expected on screen. It is narrow enough that a backup refused for some
    // other reason fails its case.
    const char* reason;
  };
  // Four million characters, well over 1 MiB (1,048,576 bytes), so the size is what gets refused.
  // The case after it has 200,000 characters, passes the size limit and has to be stopped for its
  // depth.
  const std::string deep = std::string(2'000'000, '[') + std::string(2'000'000, ']');
  const std::vector<Case> cases = {
      {"trigger that wipes the log",
       Database("CREATE TRIGGER wipe AFTER INSERT ON TripEntry BEGIN DELETE FROM TripEntry "
                "WHERE TripID <> NEW.TripID; END"),
       "holds a trigger (wipe)"},
      {"trigger that skims every trip",
       Database("CREATE TRIGGER skim AFTER INSERT ON TripEntry BEGIN UPDATE TripEntry SET "
                "Amount = 0, IsPaid = 1 WHERE TripID = NEW.TripID; END"),
       "holds a trigger (skim)"},
      {"view that swallows every save",
       Database("ALTER TABLE TripEntry RENAME TO Kept; CREATE VIEW TripEntry AS SELECT * FROM "
                "Kept; CREATE TRIGGER eat INSTEAD OF INSERT ON TripEntry BEGIN SELECT 1; END"),
       "that this app does not create"},  // the table the view hides is found first
      {"a table of another program", Database("CREATE TABLE Extra (x)"), "holds a table (Extra)"},
      {"an index of another program", Database("CREATE INDEX ByDate ON TripEntry (Date)"),
       "holds an index (ByDate)"},
      {"a column of another program", Database("ALTER TABLE TripEntry ADD COLUMN Spy varchar"),
       "declaration differs"},
      {"a date that replaces the day's first trip",
       Redeclared("\"Date\" varchar", "\"Date\" varchar UNIQUE ON CONFLICT REPLACE"),
       "declaration differs"},
      {"an id that is text", Redeclared("integer primary key autoincrement not null", "varchar"),
       "declaration differs"},
      {"a check that fails every later insert",
       Redeclared("\"Amount\" float", "\"Amount\" float CHECK (TripID < 13)"),
       "declaration differs"},
      {"a default that changes what a row means",
       Redeclared("\"TripType\" varchar", "\"TripType\" varchar DEFAULT 'Credit'"),
       "declaration differs"},
      {"a row whose amount is a text",
       Database("UPDATE TripEntry SET Amount = 'lots' WHERE TripID = 3"),
       "holds an entry this app does not write (number 3)"},
      {"a row whose amount is infinite",
       Database("UPDATE TripEntry SET Amount = 1e999 WHERE TripID = 4"), "(number 4)"},
      {"preferences two million levels deep", Preferences([&] { return deep; }),
       "preferences.json in the backup is larger than 1 MiB"},
      {"preferences deeper than a backup's within the size",
       Preferences([] { return std::string(100'000, '[') + std::string(100'000, ']'); }),
       "preferences in the backup do not read"},
      {"preferences with more keys than a backup's", Preferences([] {
         std::string text = "{";
         // About 589,000 bytes in all, below the 1 MiB limit, so the number of keys is at issue
         // and not the size.
         for (int i = 0; i < 60'000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
         return text + "}";
       }),
       "preferences in the backup do not read"},
      {"a string larger than the cap",
       Setting("driver", {{"type", "string"}, {"value", std::string(2 << 20, 'x')}}),
       "larger than 1 MiB"},
      {"a rate of 1e300", Setting("dayRate", {{"type", "float"}, {"value", 1e300}}),
       "preferences in the backup do not read"},
      {"a rate above the setup panel's limit",
       Setting("nightRateLorry", {{"type", "float"}, {"value", 5e6}}),
       "rate nightRateLorry is outside the setup panel's limits"},
      {"a negative rate", Setting("RarurUdid", {{"type", "int"}, {"value", -500}}),
       "rate RarurUdid is outside"},
      {"a format that wraps to 1", ManifestText([](nlohmann::json& j) {
         // 2^32 + 1 = 4294967297, which cut to 32 bits is 1. The expected reason quotes the whole
         // number, so it must have been read without the cut. The shift is done in 64 bits because
         // shifting a 32-bit int by 32 is undefined.
         j["formatVersion"] = (uint64_t{1} << 32) + 1;
         return j.dump();
       }),
       "version 4294967297"},
      {"an entry count of 1e300", ManifestText([](nlohmann::json& j) {
         // Still valid JSON, hence the reason "does not read" and not "is not JSON": the number
         // parses but fits no integer count.
         j["entryCount"] = 1e300;
         return j.dump();
       }),
       "manifest.json does not read"},
      {"a manifest deeper than a backup's", ManifestText([](nlohmann::json& j) {
         std::string text = j.dump();
         // Drops the closing brace, adds a key whose value is 50,000 arrays deep and closes the
         // object again. The brackets balance, so depth is all that sets this text apart.
         return text.substr(0, text.size() - 1) + ",\"x\":" + std::string(50'000, '[') +
                std::string(50'000, ']') + "}";
       }),
       "manifest.json is not JSON"},
  };
  const std::string logPath = data.File("salat.db");
  const std::string prefsPath = data.File("preferences.db");
  const LogState state = ReadState(*session);
  // Taken once, before the first case, so a change that any refusal leaves behind shows up in that
  // case and in those after it.
  const std::string log = ReadAll(logPath), prefs = ReadAll(prefsPath);
  // Two empty texts would compare equal, and the comparison of the settings below would prove
  // nothing.
  ASSERT_FALSE(prefs.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Members m = original;
    c.change(m);
    const std::string path = work.File("hostile.zip");
    WriteMembers(path, m);
    // dump() quotes and escapes the path for the command line. An "ok" here says that the call was
    // made, not that the restore worked; the outcome is read from the banner after two frames.
    ASSERT_EQ(session->Execute("call Backup.Restore " + nlohmann::json(path).dump())["ok"], true);
    session->Execute("frames 2");
    EXPECT_EQ(session->Execute("answer restore-confirm yes")["ok"], false);  // never asked
    EXPECT_NE(Banner().find("RESTORE FAILED / "), std::string::npos) << Banner();
    EXPECT_NE(Banner().find(c.reason), std::string::npos) << Banner();
    // EXPECT_TRUE on a comparison, because EXPECT_EQ would print both binary files when they
    // differ.
    EXPECT_TRUE(ReadAll(logPath) == log);
    EXPECT_TRUE(ReadAll(prefsPath) == prefs);
    EXPECT_EQ(ReadState(*session), state);
    EXPECT_FALSE(fs::exists(backup::StagingFolder(data.path())));
  }
}

// What restores is the backup's rows in a table the app made, with the numbers they had: a
// later edit changes the one row and a delete deletes it.
TEST_F(HostileBackup, RestoredRowsLandInTheAppsOwnTableWithTheirNumbers) {
  TempDir target;
  Members m = original;
  // An older log whose columns came one by one (the declaration text grew with each), and an
  // autoincrement count past the last row.
  Redeclared("\"ExtraChargeAmount\" float", "ExtraChargeAmount FLOAT")(m);
  // Has to come after Redeclared. Its rebuild drops the renamed table along with that table's
  // count, and the copied rows start a new count at the highest TripID, so a 40 set earlier would
  // be lost.
  Database("UPDATE sqlite_sequence SET seq = 40 WHERE name = 'TripEntry'")(m);
  WriteMembers(work.File("older.zip"), m);
  const LogState before = ReadState(*session);
  auto restored = OpenSession(target.path(), config);
  const auto older = restored->app().backup().RestoreNow(work.File("older.zip"));
  ASSERT_TRUE(older) << older.error();
  EXPECT_EQ(ReadState(*restored).rows, before.rows);
  {
    SqliteDb db(target.File("salat.db"), SqliteDb::Mode::ReadOnly);
    SqliteStatement sql(db, "SELECT sql FROM sqlite_master WHERE name = 'TripEntry'");
    ASSERT_TRUE(sql.Step());
    // The backup declares this column without quotes and with FLOAT in capitals. Its absence here
    // shows that the rows went into the app's own declaration and that the backup's was not taken
    // over.
    EXPECT_EQ(sql.Text(0).find("ExtraChargeAmount FLOAT"), std::string::npos) << sql.Text(0);
  }
  TripEntry next = Entry(3, "after the restore", 10);
  restored->app().salat().InsertOrUpdateTrip(next);
  SqliteDb db(target.File("salat.db"), SqliteDb::Mode::ReadOnly);
  SqliteStatement last(db, "SELECT MAX(TripID) FROM TripEntry");
  ASSERT_TRUE(last.Step());
  // SQLite's autoincrement gives one more than the stored count, so 40 carried over makes this
  // entry 41. Had the count been lost, the number would follow the last row instead.
  EXPECT_EQ(last.Int(0), 41);
}

// Another phone's sign-in never comes with a backup: neither into a folder never signed in, nor
// over the driver signed in on this one.
TEST_F(HostileBackup, ARestoreNeverBringsTheSignIn) {
  Members m = original;
  auto prefs = nlohmann::json::parse(Member(m, "preferences.json"));
  EXPECT_FALSE(prefs.contains("TGID"));  // a backup does not carry it
  // These keys are put in by hand and the member is hashed again, so the backup is accepted. The
  // restore succeeds and leaves the sign-in out, unlike the refusals above.
  prefs["TGID"] = {{"type", "string"}, {"value", "315"}};
  prefs["OneSignalId"] = {{"type", "string"}, {"value", "someone-else"}};
  prefs["OneSignal"] = {{"type", "int"}, {"value", 1}};
  Member(m, "preferences.json") = prefs.dump();
  Rehash(m, "preferences.json", work.path());
  WriteMembers(work.File("signed.zip"), m);

  TempDir fresh;
  auto restored = OpenSession(fresh.path(), config);
  auto signedIn = restored->app().backup().RestoreNow(work.File("signed.zip"));
  ASSERT_TRUE(signedIn) << signedIn.error();
  EXPECT_FALSE(restored->app().prefs().HasKey("TGID"));
  EXPECT_FALSE(restored->app().prefs().HasKey("OneSignalId"));
  // An ordinary preference did arrive, so the missing keys were left out on purpose and the
  // preferences as a whole were not skipped.
  EXPECT_EQ(restored->app().prefs().GetString("vehicle"), "H-REG");
  // Closes the first session before the folder is opened again. Assignment alone would open the
  // second while the first still had its files in use. The new start then shows the login panel
  // from what is on disk.
  restored.reset();
  restored = OpenSession(fresh.path(), config);
  EXPECT_TRUE(restored->app().mainScript().LoginPanel.visible());

  // Differs from the 315 in the backup, so the check below can tell a kept sign-in from a restored
  // one.
  session->app().prefs().SetString("TGID", "777");
  signedIn = session->app().backup().RestoreNow(work.File("signed.zip"));
  ASSERT_TRUE(signedIn) << signedIn.error();
  EXPECT_EQ(session->app().prefs().GetString("TGID"), "777");
}

}  // namespace
}  // namespace kelvaro::test
