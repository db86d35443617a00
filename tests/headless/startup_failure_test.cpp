// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up over a data folder where the log cannot be set up, opened or trusted: the whole app
// in the headless driver shows the failure screen instead of a blank one, leaves the file that
// failed exactly as it was, and moves it aside only when the driver chooses a new log.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/driver_session.h"
#include "platform/sqlite.h"
#include "storage/trip_table.h"
#include "support/headless_sign_in.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Overwrites the trip table's root page of the log at `path` with zeros.
void DamageLog(const std::string& path) {
  int64_t rootPage = 0, pageSize = 0;
  {
    SqliteDb log(path, SqliteDb::Mode::ReadOnly);
    SqliteStatement root(log, "SELECT rootpage FROM sqlite_master WHERE name = 'TripEntry'");
    ASSERT_TRUE(root.Step());
    rootPage = root.Int(0);
    SqliteStatement size(log, "PRAGMA page_size");
    ASSERT_TRUE(size.Step());
    pageSize = size.Int(0);
  }
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((rootPage - 1) * pageSize);
  const std::string zeros(static_cast<size_t>(pageSize), '\0');
  file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// A log with one entry, damaged as above.
void WriteDamagedLog(const std::string& path) {
  {
    SqliteDb made(path, SqliteDb::Mode::ReadWriteCreate);
    CreateTripTable(made);
    made.Exec("INSERT INTO TripEntry (TripType, Details, Amount) VALUES ('Debit', 'Port', 540)");
  }
  DamageLog(path);
}

struct HeadlessStartupFailure : ::testing::Test {
  void Start(const std::string& dataFolder) {
    DriverOptions options;
    options.dataFolder = dataFolder;
    options.assetsFolder = test::AssetsDir();
    options.culture = "en-US";
    options.now = DateTime{2024, 3, 10, 8, 0, 0};
    options.configFile = test::WriteOfflineConfig(config.path());
    session = std::make_unique<DriverSession>(options);
    Ok("frames 10");
  }
  json Ok(const std::string& line) {
    json answer = session->Execute(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    return answer;
  }
  json Element(const std::string& path) { return Ok("get " + path)["element"]; }
  std::string Text(const std::string& path) { return Element(path).value("text", ""); }
  bool Visible(const std::string& path) { return Element(path)["visible"]; }
  bool LogHas(const std::string& text) {
    const json log = Ok("log");
    for (const auto& line : log["lines"])
      if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
  }
  // The failure screen is up with this title, and nothing behind it has started.
  void ExpectFailureScreen(const std::string& title, const std::string& dataFolder) {
    EXPECT_TRUE(Visible("MainScript.StartupErrorPanel"));
    EXPECT_EQ(Text("MainScript.StartupErrorTitle"), title);
    EXPECT_NE(Text("MainScript.StartupErrorText").find("Data folder: " + dataFolder),
              std::string::npos)
        << Text("MainScript.StartupErrorText");
    EXPECT_TRUE(Visible("MainScript.StartupRetryBtn"));
    EXPECT_FALSE(Visible("MainScript.LoginPanel"));
    EXPECT_FALSE(Visible("MainScript.MainPanel"));
    EXPECT_TRUE(LogHas("Start-up stopped: " + title));
  }

  test::TempDir dir, config;
  std::unique_ptr<DriverSession> session;
};

TEST_F(HeadlessStartupFailure, EachBlankScreenCaseShowsTheScreenAndLeavesTheFileAsItWas) {
  struct Case {
    const char* name;
    // Prepares the folder; answers the data folder and the file that must stay as it is.
    std::function<std::pair<std::string, std::string>(test::TempDir&)> prepare;
    const char* title;
    const char* reason;  // words the text holds
    bool newLogOffered;
  } cases[] = {
      {"data folder under a plain file",
       [](test::TempDir& d) {
         std::ofstream(d.File("plain-file")) << "not a folder";
         // A folder inside a plain file can never be made, whoever runs the test.
         return std::pair{d.File("plain-file") + "/data", d.File("plain-file")};
       },
       "The app cannot start", "data folder cannot be written", false},
      {"salat.db that is not a database",
       [](test::TempDir& d) {
         std::ofstream(d.File("salat.db")) << "these bytes are no SQLite database";
         return std::pair{d.path(), d.File("salat.db")};
       },
       "Your log cannot be opened", "not a database", true},
      {"damaged trip table",
       [](test::TempDir& d) {
         WriteDamagedLog(d.File("salat.db"));
         return std::pair{d.path(), d.File("salat.db")};
       },
       "Your log is damaged", "failed its check: database disk image is malformed", true},
      // A trigger or view rewrites or swallows every save while each one answers ok.
      {"trigger on the trip table",
       [](test::TempDir& d) {
         SqliteDb made(d.File("salat.db"), SqliteDb::Mode::ReadWriteCreate);
         CreateTripTable(made);
         made.Exec(
             "CREATE TRIGGER wipe AFTER INSERT ON TripEntry BEGIN DELETE FROM TripEntry "
             "WHERE TripID <> NEW.TripID; END");
         return std::pair{d.path(), d.File("salat.db")};
       },
       "Your log is damaged", "holds a trigger (wipe) that this app never creates", true},
      {"view in place of the trip table",
       [](test::TempDir& d) {
         SqliteDb made(d.File("salat.db"), SqliteDb::Mode::ReadWriteCreate);
         CreateTripTable(made);
         made.Exec("ALTER TABLE TripEntry RENAME TO Kept");
         made.Exec("CREATE VIEW TripEntry AS SELECT * FROM Kept");
         return std::pair{d.path(), d.File("salat.db")};
       },
       "Your log is damaged", "holds a view (TripEntry)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir folder;
    const auto [data, kept] = c.prepare(folder);
    const std::string before = Bytes(kept);
    Start(data);
    ExpectFailureScreen(c.title, data);
    EXPECT_NE(Text("MainScript.StartupErrorText").find(c.reason), std::string::npos)
        << Text("MainScript.StartupErrorText");
    EXPECT_EQ(Visible("MainScript.StartupNewLogBtn"), c.newLogOffered);
    EXPECT_FALSE(Visible("MainScript.StartupBackupBtn"));  // none was made in this folder
    // Retrying with nothing mended changes nothing either.
    Ok("tap MainScript.StartupRetryBtn");
    Ok("frames 10");
    EXPECT_TRUE(Visible("MainScript.StartupErrorPanel"));
    Ok("quit");
    session.reset();
    EXPECT_EQ(Bytes(kept), before);
  }
}

TEST_F(HeadlessStartupFailure, DamagedLogRefusesSavesUntilANewLogIsStartedBesideIt) {
  WriteDamagedLog(dir.File("salat.db"));
  const std::string damaged = Bytes(dir.File("salat.db"));
  Start(dir.path());
  ExpectFailureScreen("Your log is damaged", dir.path());

  const std::string trip = json(json{{"TripType", "Debit"}, {"Details", "Fuel"}}.dump()).dump();
  const json refused = session->Execute("call SalatMv.InsertOrUpdateTrip " + trip);
  EXPECT_EQ(refused["ok"], false);
  EXPECT_NE(refused.dump().find("the log is damaged"), std::string::npos) << refused.dump();
  EXPECT_EQ(Bytes(dir.File("salat.db")), damaged);

  Ok("tap MainScript.StartupNewLogBtn");
  Ok("frames 10");
  const std::string keptAs = dir.File("salat.db.damaged-20240310-080000");
  EXPECT_EQ(Bytes(keptAs), damaged);
  EXPECT_FALSE(Visible("MainScript.StartupErrorPanel"));
  EXPECT_TRUE(Visible("MainScript.LoginPanel"));
  EXPECT_EQ(Text("MainScript.LoginStatusText"), "Enter your Telegram ID to continue");
  EXPECT_EQ(Ok("call SalatMv.InsertOrUpdateTrip " + trip)["result"], 1);
  EXPECT_EQ(Bytes(keptAs), damaged);
}

TEST_F(HeadlessStartupFailure, DamagedLogStartsFromTheLatestAutomaticBackup) {
  Start(dir.path());
  const std::string trip =
      json(json{{"TripType", "Debit"}, {"Details", "Harbour"}, {"Amount", 540}}.dump()).dump();
  Ok("call SalatMv.InsertOrUpdateTrip " + trip);
  const auto kept = session->app().backup().KeepCurrentLog("import");
  ASSERT_TRUE(kept) << kept.error();
  const std::string backup = *session->app().backup().LatestAutomaticBackup();
  Ok("quit");
  session.reset();
  DamageLog(dir.File("salat.db"));
  const std::string damaged = Bytes(dir.File("salat.db"));

  Start(dir.path());
  ExpectFailureScreen("Your log is damaged", dir.path());
  EXPECT_TRUE(Visible("MainScript.StartupBackupBtn"));
  const std::string name = std::filesystem::path(backup).filename().string();
  EXPECT_NE(Text("MainScript.StartupErrorText").find(name), std::string::npos);
  Ok("tap MainScript.StartupBackupBtn");
  Ok("frames 10");
  EXPECT_FALSE(Visible("MainScript.StartupErrorPanel"));
  EXPECT_TRUE(Visible("MainScript.LoginPanel"));
  const json trips = Ok("call SalatMv.GetAllTrips")["result"];
  ASSERT_EQ(trips.size(), 1u);
  EXPECT_EQ(trips[0]["Details"], "Harbour");
  EXPECT_EQ(Bytes(dir.File("salat.db.damaged-20240310-080000")), damaged);
}

TEST_F(HeadlessStartupFailure, RetryStartsTheAppOnceTheFolderCanBeWritten) {
  std::ofstream(dir.File("data")) << "a file where the folder should be";
  Start(dir.File("data"));
  ExpectFailureScreen("The app cannot start", dir.File("data"));
  std::filesystem::remove(dir.File("data"));
  std::filesystem::create_directory(dir.File("data"));
  Ok("tap MainScript.StartupRetryBtn");
  Ok("frames 10");
  EXPECT_FALSE(Visible("MainScript.StartupErrorPanel"));
  EXPECT_TRUE(Visible("MainScript.LoginPanel"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("data/salat.db")));
}

// A file system smaller than the first copy of the log, mounted in a mount namespace of this
// test's own process (ctest runs each test alone), so nothing outside it sees the mount.
TEST_F(HeadlessStartupFailure, FullDiskAtFirstStartShowsTheScreen) {
  const std::string data = dir.File("small");
  std::filesystem::create_directory(data);
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", data.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "no mount namespace here to make a small disk";
  Start(data);
  ExpectFailureScreen("The phone's storage is full", data);
  EXPECT_TRUE(LogHas("No space left on device"));
  EXPECT_FALSE(std::filesystem::exists(data + "/salat.db"));
  Ok("quit");
  session.reset();
  umount2(data.c_str(), MNT_DETACH);
}

// A folder that already holds a log but takes no write (read-only, or a full disk) stops at
// the screen with the reason, instead of failing every save later without one.
TEST_F(HeadlessStartupFailure, AFolderWithALogThatTakesNoWriteShowsTheScreen) {
  const std::string data = dir.File("mounted");
  std::filesystem::create_directory(data);
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no mount namespace here to make a read-only or full folder";
  {
    SqliteDb made(data + "/salat.db", SqliteDb::Mode::ReadWriteCreate);
    CreateTripTable(made);
  }
  const std::string log = Bytes(data + "/salat.db");
  ASSERT_EQ(mount("tmpfs", data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=256k"), 0);
  Start(data);
  ExpectFailureScreen("The app cannot start", data);
  EXPECT_NE(Text("MainScript.StartupErrorText").find("data folder cannot be written"),
            std::string::npos)
      << Text("MainScript.StartupErrorText");
  Ok("quit");
  session.reset();
  EXPECT_EQ(Bytes(data + "/salat.db"), log);

  ASSERT_EQ(mount("tmpfs", data.c_str(), nullptr, MS_REMOUNT, "size=256k"), 0);
  {
    std::ofstream filler(data + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  Start(data);
  ExpectFailureScreen("The phone's storage is full", data);
  Ok("quit");
  session.reset();
  EXPECT_EQ(Bytes(data + "/salat.db"), log);
  umount2(data.c_str(), MNT_DETACH);
}

// A log of no bytes is set up as a first start sets it up: the prayer table is there too.
TEST_F(HeadlessStartupFailure, AnEmptyLogIsSetUpAsAtAFirstStart) {
  std::ofstream(dir.File("salat.db")).close();
  Start(dir.path());
  EXPECT_FALSE(Visible("MainScript.StartupErrorPanel"));
  EXPECT_NE(Text("SalatMv.fajrText"), "");
  SqliteDb log(dir.File("salat.db"), SqliteDb::Mode::ReadOnly);
  SqliteStatement prayers(log, "SELECT COUNT(*) FROM PrayerTimes");
  ASSERT_TRUE(prayers.Step());
  EXPECT_GT(prayers.Int(0), 0);
}

}  // namespace
}  // namespace kelvaro
