// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "storage/trip_table.h"
#include "storage_fixture.h"

namespace kelvaro {
namespace {

using test::Launch;
using test::TempDir;

// The read-only database the app ships: prayer times and no trip table.
void MakeAsset(const std::string& assetsFolder) {
  std::filesystem::create_directories(assetsFolder);
  SqliteDb db(assetsFolder + "/salat.db", SqliteDb::Mode::ReadWriteCreate);
  db.Exec("CREATE TABLE PrayerTimes (CategoryId integer, Date integer, Fajr integer)");
  db.Exec("INSERT INTO PrayerTimes VALUES (57, 0, 301)");
}

bool HasTable(const std::string& path, const std::string& table) {
  SqliteDb db(path, SqliteDb::Mode::ReadOnly);
  SqliteStatement s(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
  s.Bind(1, table);
  return s.Step() && s.Int(0) == 1;
}

int64_t CountRows(const std::string& path, const std::string& table) {
  SqliteDb db(path, SqliteDb::Mode::ReadOnly);
  SqliteStatement s(db, "SELECT COUNT(*) FROM " + table);
  return s.Step() ? s.Int(0) : -1;
}

struct Bootstrap : ::testing::Test {
  Bootstrap() { std::filesystem::create_directories(data()); }
  std::string data() const { return dir.File("data"); }
  std::string assets() const { return dir.File("assets"); }
  std::string db() const { return dir.File("data/salat.db"); }
  TempDir dir;
};

TEST_F(Bootstrap, FirstLaunchCopiesTheAssetOnceAndLaterLaunchesOpenIt) {
  MakeAsset(assets());
  {
    Launch first(data(), assets());
    // Start-up runs again once the copy is done, as the shell does.
    first.onRestart = [&] {
      ++first.restarts;
      EXPECT_FALSE(first.salat.CheckDatabase());
    };

    EXPECT_TRUE(first.salat.CheckDatabase());
    EXPECT_EQ(first.salat.dbPath(), data() + "/salat.db");
    // The asset read completes on a later frame, not inside CheckDatabase.
    EXPECT_FALSE(first.files.Exists(db()));
    EXPECT_TRUE(first.salat.IsCopying());

    first.Frames(2);
    EXPECT_FALSE(first.salat.IsCopying());
    EXPECT_TRUE(first.log.Contains("Database copied successfully to Persistent path."));
    EXPECT_EQ(first.restarts, 1);
    EXPECT_TRUE(first.log.Contains("SALAT DB EXIST"));  // the second start-up run
    EXPECT_EQ(first.prayerTimeRuns, 2);
    EXPECT_EQ(first.prefs->GetInt("DBOK"), 1);
    EXPECT_TRUE(first.prefs->HasKey("SalatAdjust"));
    EXPECT_EQ(first.prefs->GetInt("SalatAdjust", -1), 0);
    EXPECT_TRUE(first.banners.empty());

    EXPECT_TRUE(HasTable(db(), "TripEntry"));
    EXPECT_EQ(CountRows(db(), "TripEntry"), 0);
    EXPECT_EQ(CountRows(db(), "PrayerTimes"), 1);  // the asset's content came along

    TripEntry trip = test::Trip("15032024", 120);
    first.salat.InsertOrUpdateTrip(trip);
  }

  // A later launch: nothing is copied, the rows stay, "DBOK" is not written again and a
  // stored prayer-time shift is kept.
  {
    Launch setup(data(), assets());
    setup.prefs->DeleteKey("DBOK");
    setup.prefs->SetInt("SalatAdjust", 5);
  }
  std::filesystem::remove(assets() + "/salat.db");  // a copy now would fail loudly
  Launch later(data(), assets());
  EXPECT_FALSE(later.salat.CheckDatabase());
  later.Frames(2);
  EXPECT_TRUE(later.log.Contains("SALAT DB EXIST"));
  EXPECT_TRUE(later.log.Contains("TRIPS TABEL CREATED"));
  EXPECT_FALSE(later.log.Contains("Failed to copy database"));
  EXPECT_FALSE(later.prefs->HasKey("DBOK"));
  EXPECT_EQ(later.prefs->GetInt("SalatAdjust"), 5);
  EXPECT_EQ(later.prayerTimeRuns, 1);
  EXPECT_EQ(later.restarts, 0);
  EXPECT_EQ(later.salat.GetNextTripID(), 2);
  EXPECT_EQ(later.salat.CountTripDataEntry(), 1);
}

TEST_F(Bootstrap, MissingAssetIsLoggedAndStartUpGoesNoFurther) {
  Launch launch(data(), assets());
  EXPECT_TRUE(launch.salat.CheckDatabase());
  launch.Frames(3);
  EXPECT_TRUE(launch.log.Contains("Failed to copy database: "));
  EXPECT_FALSE(launch.files.Exists(db()));
  EXPECT_EQ(launch.salat.Connection(), nullptr);
  EXPECT_EQ(launch.restarts, 0);
  EXPECT_EQ(launch.prayerTimeRuns, 0);
  EXPECT_FALSE(launch.prefs->HasKey("DBOK"));
  EXPECT_TRUE(launch.banners.empty());
}

TEST_F(Bootstrap, DataFolderThatCannotBeWrittenStopsTheCopyWithALogLine) {
  MakeAsset(assets());
  // The data folder's place is taken by a file, so nothing can be written into it.
  std::filesystem::remove(data());
  { std::ofstream(data()) << "not a folder"; }
  Launch launch(data(), assets());
  EXPECT_TRUE(launch.salat.CheckDatabase());
  launch.Frames(2);
  EXPECT_TRUE(launch.log.Contains("Failed to copy database: "));
  EXPECT_EQ(launch.salat.Connection(), nullptr);
  EXPECT_EQ(launch.restarts, 0);
}

// A file that is not a database opens (SQLite reads lazily) and fails its check: the step
// stops with the reason kept for the start-up screen, and the file stays as it was.
TEST_F(Bootstrap, FileThatIsNotADatabaseIsReportedAndLeftAsItIs) {
  const std::string junk(4096, 'x');
  {
    Launch launch(data(), assets());
    launch.files.WriteText(db(), junk);
    EXPECT_FALSE(launch.salat.CheckDatabase());
    EXPECT_EQ(launch.salat.problem().kind, DatabaseProblem::Kind::CannotOpen);
    EXPECT_EQ(launch.salat.problem().detail, "file is not a database");
    EXPECT_EQ(launch.salat.Connection(), nullptr);
    EXPECT_EQ(launch.prayerTimeRuns, 0);
    // Reads answer neutral values and log.
    EXPECT_EQ(launch.salat.GetNextTripID(), 0);
    EXPECT_TRUE(launch.log.Contains("Error checking table: "));
    EXPECT_EQ(launch.files.ReadText(db()).value(), junk);
  }
  // The same asset on a first launch: the copy is made and fails the same way.
  MakeAsset(assets());
  std::filesystem::remove(db());
  { std::ofstream(assets() + "/salat.db", std::ios::trunc) << junk; }
  Launch first(data(), assets());
  EXPECT_TRUE(first.salat.CheckDatabase());
  first.Frames(2);
  EXPECT_TRUE(first.log.Contains("Database copied successfully to Persistent path."));
  EXPECT_EQ(first.salat.problem().kind, DatabaseProblem::Kind::CannotOpen);
  EXPECT_FALSE(first.prefs->HasKey("DBOK"));
  EXPECT_EQ(first.restarts, 0);
}

// The trip table's root page overwritten, as a failing card or a torn write leaves it: the
// open finds it, every write is refused, and keeping the file aside moves it whole.
TEST_F(Bootstrap, DamagedTableIsFoundAtTheOpenAndRefusesWritesUntilMovedAside) {
  int64_t rootPage = 0, pageSize = 0;
  {
    SqliteDb made(db(), SqliteDb::Mode::ReadWriteCreate);
    CreateTripTable(made);
    // A prayer-times table too, so that the open itself has nothing to add.
    made.Exec("CREATE TABLE PrayerTimes (Category INTEGER)");
    made.Exec("INSERT INTO TripEntry (TripType, Details, Amount) VALUES ('Debit', 'Port', 540)");
    SqliteStatement root(made, "SELECT rootpage FROM sqlite_master WHERE name = 'TripEntry'");
    ASSERT_TRUE(root.Step());
    rootPage = root.Int(0);
    SqliteStatement size(made, "PRAGMA page_size");
    ASSERT_TRUE(size.Step());
    pageSize = size.Int(0);
  }
  {
    std::fstream file(db(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((rootPage - 1) * pageSize);
    const std::string zeros(static_cast<size_t>(pageSize), '\0');
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }
  Launch launch(data(), assets());
  const std::string damaged = *launch.files.ReadText(db());
  // The open leaves the check for start-up's first screen; a save asked for before then runs
  // it first, and the file that fails it takes nothing.
  EXPECT_FALSE(launch.salat.CheckDatabase());
  EXPECT_TRUE(launch.salat.CheckPending());
  EXPECT_EQ(launch.salat.problem().kind, DatabaseProblem::Kind::None);
  TripEntry trip = test::ATrip();
  EXPECT_THROW(launch.salat.InsertOrUpdateTrip(trip), SqliteError);
  EXPECT_FALSE(launch.salat.CheckPending());
  EXPECT_EQ(launch.salat.problem().kind, DatabaseProblem::Kind::Damaged);
  EXPECT_FALSE(launch.salat.problem().detail.empty());
  EXPECT_TRUE(launch.salat.WritesRefused());
  EXPECT_FALSE(launch.salat.FinishCheck());

  EXPECT_THROW(launch.salat.InsertOrUpdateTrip(trip), SqliteError);
  EXPECT_THROW(launch.salat.DeleteTripEntryID(1), SqliteError);
  EXPECT_THROW(launch.salat.DropTripsTable(), SqliteError);
  // Not even a statement on the connection itself writes.
  EXPECT_THROW(launch.salat.Connection()->Exec("CREATE TABLE Other (x)"), SqliteError);
  EXPECT_EQ(*launch.files.ReadText(db()), damaged);

  const Expected<std::string, std::string> kept = launch.salat.MoveAsideDamaged();
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(*kept, db() + ".damaged-20240315-090000");
  EXPECT_FALSE(launch.files.Exists(db()));
  EXPECT_EQ(*launch.files.ReadText(*kept), damaged);
  EXPECT_FALSE(launch.salat.WritesRefused());
}

TEST_F(Bootstrap, OpeningWithoutAFileShowsTheDatabaseBanner) {
  Launch launch(data(), assets());
  launch.salat.ContinueNormal();  // dbPath not set: no file there
  launch.salat.CreateTripsTableAndContinue();
  using Banner = std::pair<std::string, std::string>;
  EXPECT_EQ(launch.banners,
            (std::vector<Banner>{{"DATABASE ERROR", "Could not connect to database!"},
                                 {"DATABASE ERROR", "Could not connect to database!"}}));
  EXPECT_EQ(launch.salat.Connection(), nullptr);
  EXPECT_EQ(launch.prayerTimeRuns, 0);
  EXPECT_EQ(launch.restarts, 0);
}

TEST_F(Bootstrap, OldTripTableGainsTheExtraChargeColumnsWithItsRowsIntact) {
  {
    SqliteDb old(db(), SqliteDb::Mode::ReadWriteCreate);
    old.Exec(
        "create table TripEntry(TripID integer primary key autoincrement not null, "
        "TripType varchar, Date varchar, Details varchar, TripStart varchar, TripEnd varchar, "
        "DayMin float, NightMin float, Amount float, Expense float, IsPaid integer, "
        "IsHourCharged varchar, isspecialtrip varchar)");
    old.Exec(
        "insert into TripEntry(TripType, Date, Details, TripStart, TripEnd, DayMin, NightMin, "
        "Amount, Expense, IsPaid, IsHourCharged, IsSpecialTrip) values "
        "('Debit', '15032024', 'Harbour run', '08:00', '09:30', 90, 0, 135.5, 0, 1, '', ''),"
        "('Credit', '16032024', 'Fuel', '', '', 0, 0, 0, 40, 0, '', '')");
  }
  Launch launch(data(), assets());
  launch.salat.CheckDatabase();

  std::vector<std::string> columns;
  {
    SqliteDb check(db(), SqliteDb::Mode::ReadOnly);
    SqliteStatement info(check, "pragma table_info(TripEntry)");
    while (info.Step()) columns.push_back(info.Text(1));
  }
  ASSERT_EQ(columns.size(), kTripColumns.size());
  EXPECT_EQ(columns[12], "isspecialtrip");  // names match without regard to case
  EXPECT_EQ(columns[13], "ExtraCharge");
  EXPECT_EQ(columns[14], "ExtraChargeAmount");

  auto trips = launch.salat.GetAllTrips().ToVector();
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(trips[0].TripID, 1);
  EXPECT_EQ(trips[0].Details, "Harbour run");
  EXPECT_EQ(trips[0].Amount, 135.5f);
  EXPECT_TRUE(trips[0].IsPaid);
  EXPECT_EQ(trips[0].ExtraCharge, std::nullopt);
  EXPECT_EQ(trips[0].ExtraChargeAmount, 0);
  EXPECT_EQ(trips[1].Expense, 40);

  // A second open adds nothing.
  launch.salat.ContinueNormal();
  SqliteDb check(db(), SqliteDb::Mode::ReadOnly);
  SqliteStatement count(check, "SELECT COUNT(*) FROM pragma_table_info('TripEntry')");
  ASSERT_TRUE(count.Step());
  EXPECT_EQ(count.Int(0), 15);
}

}  // namespace
}  // namespace kelvaro
