// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "storage/trip_table.h"
#include "storage_fixture.h"

namespace kelvaro {
namespace {

using Store = test::OpenStore;

// Checks how trips are inserted, numbered, edited, appended in bulk and read back, and what the
// caller learns when the database refuses a write. Tests write through the store's connection and
// use a second one from Raw to look at the stored values or to get in the store's way.
// InsertOrUpdateTrip throws when a write fails, while UpdateTrip answers a result that holds
// either the stored row or an error with its kind. Expected numbers such as 1 and 2 rely on a new
// or just dropped table. The last tests cover the JSON form of a record and its number ranges.
TripEntry FullTrip() {
  return test::ATrip("15032024")
      .Details("Harbour to airport")
      .From("21:40", "23:05")
      .Minutes(20.5, 64.25)
      .Fare(6.1f)  // not exact in binary: must come back as the same float
      .Paid()
      .HourCharged("Trip was charged: 90.00 MVR for 60 minuntes")
      .Special("")
      .Extra("Waiting", 12.3f);
}

TEST_F(Store, EveryFieldSurvivesTheRoundTrip) {
  TripEntry trip = FullTrip();
  salat().InsertOrUpdateTrip(trip);
  EXPECT_EQ(trip.TripID, 1);  // written back from the insert

  TripEntry bare;  // every string absent
  salat().InsertOrUpdateTrip(bare);
  EXPECT_EQ(bare.TripID, 2);

  auto trips = salat().GetAllTrips().ToVector();
  ASSERT_EQ(trips.size(), 2u);
  // The inserts wrote the numbers back into both records, so comparing whole records checks TripID
  // as well.
  EXPECT_EQ(trips[0], trip);
  EXPECT_EQ(trips[1], bare);
  EXPECT_EQ(trips[1].Details, std::nullopt);

  auto raw = Raw();
  // SQLite is asked directly, because a record that reads back equal does not show how its values
  // are held in the table.
  SqliteStatement s(
      raw, "SELECT IsPaid, typeof(Amount), Details IS NULL FROM TripEntry ORDER BY TripID");
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Int(0), 1);
  EXPECT_EQ(s.Text(1), "real");
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Int(2), 1);  // absent text is NULL, not ""
}

// Every column as SQLite holds it (quote() tells NULL from '' and 1 from 1.0), row by row, and
// the autoincrement count.
std::vector<std::string> StoredRows(SqliteDb& db) {
  // Joins the columns into one text per row, as in quote(A) || ',' || quote(B). Without quote, a
  // single NULL would make the whole joined text NULL.
  std::string columns;
  for (const auto& column : kTripColumns)
    columns += std::string(columns.empty() ? "" : " || ',' || ") + "quote(" + column.name + ")";
  std::vector<std::string> rows;
  SqliteStatement all(db, "SELECT " + columns + " FROM TripEntry ORDER BY TripID");
  while (all.Step()) rows.push_back(all.Text(0));
  // SQLite keeps a row here only after the first insert into an autoincrement table, so a missing
  // row gets its own text. This line is always added last, which makes the result one longer than
  // the number of trips.
  SqliteStatement count(db, "SELECT seq FROM sqlite_sequence WHERE name = 'TripEntry'");
  rows.push_back(count.Step() ? count.Text(0) : "no count");
  return rows;
}

TEST_F(Store, AppendedRowsAreStoredAsInsertedRecordsAcrossBatchesAndTheRest) {
  std::vector<TripEntry> trips;
  // Two full batches and five rows over, so that both the full batches and a shorter remainder are
  // compared.
  for (int i = 0; i < 2 * TripAppender::kBatch + 5; ++i) {
    // Three kinds of row take turns: filled texts, absent texts, and an empty date and details. A
    // value left over from the row before, or an empty text stored as NULL, would show up.
    TripEntry trip = i % 3 == 0 ? FullTrip() : i % 3 == 1 ? TripEntry() : test::Trip("", 0, "");
    // The index makes rows differ: row 3 gets "Harbour to airport3" and 0.3, so swapped or
    // repeated rows are noticed.
    if (trip.Details) trip.Details = *trip.Details + std::to_string(i);
    trip.Amount = static_cast<float>(i) / 10;
    trips.push_back(trip);
  }
  // Each trip is copied, so the number written back by the insert does not reach the list used
  // again below.
  for (TripEntry trip : trips) salat().InsertNewTrip(trip);
  auto raw = Raw();
  const auto inserted = StoredRows(raw);

  // Dropping the table also resets the autoincrement count. The appended rows then start at 1
  // again and can match the inserted ones number for number.
  salat().DropTripsTable();
  {
    TripAppender appender(*salat().Connection());
    for (const TripEntry& trip : trips) {
      // The texts last only for the call, as a reader's line does: they are spoiled after it.
      std::vector<std::string> keep;
      auto now = [&](const std::optional<std::string>& text) -> std::optional<std::string_view> {
        if (!text) return std::nullopt;
        keep.push_back(*text);
        return std::string_view(keep.back());
      };
      // A row has eight texts. If keep had to grow while they are added, its strings would move
      // and the views already handed out would point to freed memory.
      keep.reserve(8);  // no view moves
      TripRowView row{now(trip.TripType),
                      now(trip.Date),
                      now(trip.Details),
                      now(trip.TripStart),
                      now(trip.TripEnd),
                      trip.DayMin,
                      trip.NightMin,
                      trip.Amount,
                      trip.Expense,
                      trip.IsPaid,
                      now(trip.IsHourCharged),
                      now(trip.IsSpecialTrip),
                      now(trip.ExtraCharge),
                      trip.ExtraChargeAmount};
      appender.Append(row);
      // Each text is overwritten at the same length, so an appender that kept the views instead of
      // the contents would store # signs.
      for (auto& text : keep) text.assign(text.size(), '#');
    }
    appender.Finish();
  }
  EXPECT_EQ(StoredRows(raw), inserted);
  EXPECT_EQ(inserted.size(), trips.size() + 1);
}

TEST_F(Store, UpdateOverwritesEveryColumnOfTheRowWithTheSameNumber) {
  TripEntry trip = FullTrip();
  salat().InsertOrUpdateTrip(trip);
  TripEntry other = test::Trip("16032024", 50);
  salat().InsertOrUpdateTrip(other);

  TripEntry cleared;  // zero and absent values overwrite too
  // The number alone picks the row to overwrite. All else but TripType stays at its default, so
  // any column the update left out would still show FullTrip's value.
  cleared.TripID = trip.TripID;
  cleared.TripType = "Credit";
  salat().InsertOrUpdateTrip(cleared);
  EXPECT_EQ(cleared.TripID, 1);

  auto trips = salat().GetAllTrips().ToVector();
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(trips[0], cleared);
  EXPECT_EQ(trips[1], other);
}

TEST_F(Store, InsertIgnoresTheGivenNumberAndLetsTheDatabaseChoose) {
  TripEntry first = test::Trip("15032024", 10);
  // No row has number 42, so the store inserts, and the number it writes back is the database's
  // own.
  first.TripID = 42;
  salat().InsertOrUpdateTrip(first);
  EXPECT_EQ(first.TripID, 1);
  first.TripID = 42;
  salat().InsertOrUpdateTrip(first);
  EXPECT_EQ(first.TripID, 2);
}

TEST_F(Store, TripNumbersFollowTheAutoincrementRules) {
  EXPECT_EQ(salat().GetNextTripID(), 0);  // empty table: 0, not 1
  EXPECT_TRUE(salat().NoDataYet());

  for (int i = 0; i < 5; ++i) {
    TripEntry trip = test::Trip("15032024", 10);
    trip.TripID = 0;
    salat().InsertOrUpdateTrip(trip);
    EXPECT_EQ(trip.TripID, i + 1);
  }
  EXPECT_EQ(salat().GetNextTripID(), 6);
  EXPECT_FALSE(salat().NoDataYet());

  salat().DeleteTripEntryID(5);
  salat().DeleteTripEntryID(99);  // no such row: nothing changes
  // Rows 1 to 4 are left, so the answer is 5, yet the insert below gets 6. This number follows the
  // rows now in the table and is no promise of what the database gives out next.
  EXPECT_EQ(salat().GetNextTripID(), 5);
  TripEntry next = test::Trip("15032024", 10);
  next.TripID = 5;
  salat().InsertOrUpdateTrip(next);
  EXPECT_EQ(next.TripID, 6);  // a delete does not lower the count
  EXPECT_EQ(salat().CountTripDataEntry(), 5);

  // The drop takes the autoincrement count with it and leaves a table that can be written at once,
  // so numbering starts at 1 again.
  salat().DropTripsTable();
  EXPECT_EQ(salat().GetNextTripID(), 0);
  EXPECT_TRUE(salat().NoDataYet());
  TripEntry afterDrop = test::Trip("15032024", 10);
  salat().InsertOrUpdateTrip(afterDrop);
  EXPECT_EQ(afterDrop.TripID, 1);
}

TEST_F(Store, NextNumberOfATableThatCannotBeCountedIsZero) {
  TripEntry trip = test::Trip("15032024", 10);
  salat().InsertOrUpdateTrip(trip);
  Raw().Exec("DROP TABLE TripEntry");
  // A failed count gives the same 0 as an empty table and sets NoDataYet too; only the log tells
  // the two apart.
  EXPECT_EQ(salat().GetNextTripID(), 0);
  EXPECT_TRUE(salat().NoDataYet());
  EXPECT_TRUE(log().Contains("Error checking table: no such table: TripEntry"));
}

// The update is refused by the database: the caller hears of it and nothing is written.
TEST_F(Store, FailedUpdateReachesTheCallerAndNeitherChangesNorInserts) {
  TripEntry trip = test::Trip("15032024", 10, "before");
  salat().InsertOrUpdateTrip(trip);
  // The trigger is part of the database file, so it also stops updates made through the store's
  // connection.
  Raw().Exec(
      "CREATE TRIGGER keep BEFORE UPDATE ON TripEntry BEGIN SELECT RAISE(ABORT, 'row is "
      "locked'); END");
  TripEntry changed = trip;
  changed.Details = "after";
  EXPECT_THROW(salat().InsertOrUpdateTrip(changed), SqliteError);
  const StoreResult<TripEntry> edit = salat().UpdateTrip(changed);
  ASSERT_FALSE(edit);
  EXPECT_EQ(edit.error().kind, StoreError::Kind::Failed);
  EXPECT_NE(edit.error().detail.find("row is locked"), std::string::npos);
  auto trips = salat().GetAllTrips().ToVector();
  ASSERT_EQ(trips.size(), 1u);
  EXPECT_EQ(trips[0].Details, "before");
}

// An edit overwrites its own row or nothing: however the write fails, no second entry.
struct EditFault {
  const char* name;
  // own is the store's connection, other the second one, and id the row about to be edited. As a
  // plain function pointer it takes only lambdas without captures, so all it needs is passed in.
  void (*breakIt)(SqliteDb& own, SqliteDb& other, int32_t id);
  StoreError::Kind kind;
};

TEST_F(Store, EditThatCannotBeWrittenStoresNoSecondEntry) {
  const EditFault faults[] = {
      {"row deleted meanwhile",
       [](SqliteDb&, SqliteDb& other, int32_t id) {
         other.Exec("DELETE FROM TripEntry WHERE TripID = " + std::to_string(id));
       },
       StoreError::Kind::NotFound},
      {"database locked by another connection",
       [](SqliteDb&, SqliteDb& other, int32_t) { other.Exec("BEGIN EXCLUSIVE"); },
       StoreError::Kind::Failed},
      {"connection read-only",
       [](SqliteDb& own, SqliteDb&, int32_t) { own.Exec("PRAGMA query_only = 1"); },
       StoreError::Kind::Failed},
  };
  for (const EditFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // Each fault starts from an empty table, so one round's rows cannot be taken for the next
    // one's.
    salat().DropTripsTable();
    TripEntry trip = test::Trip("15032024", 10, "before");
    salat().InsertOrUpdateTrip(trip);
    const std::vector<TripEntry> before = salat().GetAllTrips().ToVector();
    {
      SqliteDb other = Raw();
      fault.breakIt(*salat().Connection(), other, trip.TripID);
      TripEntry changed = trip;
      changed.Details = "after";
      const StoreResult<TripEntry> edit = salat().UpdateTrip(changed);
      ASSERT_FALSE(edit);
      EXPECT_EQ(edit.error().kind, fault.kind);
      // With the row gone, InsertOrUpdateTrip would insert the trip as a new one, so only
      // UpdateTrip is tried in that case.
      if (fault.kind != StoreError::Kind::NotFound) {
        EXPECT_THROW(salat().InsertOrUpdateTrip(changed), SqliteError);
      }
    }  // the other connection's lock goes with it
    salat().Connection()->Exec("PRAGMA query_only = 0");
    const std::vector<TripEntry> after = salat().GetAllTrips().ToVector();
    if (fault.kind == StoreError::Kind::NotFound)
      EXPECT_TRUE(after.empty());
    else
      EXPECT_EQ(after, before);
  }
}

TEST_F(Store, SaveAnswersTheRowAsStored) {
  TripEntry trip = FullTrip();
  const StoreResult<TripEntry> added = salat().SaveTrip(trip);
  ASSERT_TRUE(added);
  // The expected record gets its number by hand, so the answer is compared with a value that did
  // not come from it.
  trip.TripID = 1;
  EXPECT_EQ(*added, trip);
  trip.Details = "changed";
  const StoreResult<TripEntry> edited = salat().UpdateTrip(trip);
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, trip);
  EXPECT_EQ(salat().GetAllTrips().ToVector(), std::vector<TripEntry>{trip});
}

TEST_F(Store, FailedInsertReachesTheCaller) {
  Raw().Exec(
      "CREATE TRIGGER full BEFORE INSERT ON TripEntry BEGIN SELECT RAISE(ABORT, 'disk is "
      "full'); END");
  TripEntry trip = test::Trip("15032024", 10);
  EXPECT_THROW(salat().InsertOrUpdateTrip(trip), SqliteError);
  // A refused insert writes no number back, so the trip still counts as unsaved.
  EXPECT_EQ(trip.TripID, 0);

  salat().CloseTheConnectionToDB();
  EXPECT_THROW(salat().InsertOrUpdateTrip(trip), SqliteError);
  EXPECT_THROW(salat().DeleteTripEntryID(1), SqliteError);
  // The range reads only when it is walked, so begin() is needed to reach the closed connection.
  EXPECT_THROW(salat().GetAllTrips().begin(), SqliteError);
}

TEST_F(Store, AllTripsAreReadAfreshEachWalk) {
  // The same range object is walked before and after the insert; it must run its query again and
  // not keep the first result.
  auto all = salat().GetAllTrips();
  EXPECT_EQ(std::distance(all.begin(), all.end()), 0);
  TripEntry trip = test::Trip("15032024", 10);
  salat().InsertOrUpdateTrip(trip);
  EXPECT_EQ(std::distance(all.begin(), all.end()), 1);
}

// The driver's month query answers rows as JSON: floats in their shortest form, absent text
// as null, and the record reads back the same.
TEST_F(Store, MonthQueryOperationAnswersRowsAsJson) {
  TripEntry trip = FullTrip();
  trip.ExtraCharge.reset();
  salat().InsertOrUpdateTrip(trip);
  const Operation* op = launch->ops.Find("SalatMv.GetTripsForMonthFromAll");
  ASSERT_NE(op, nullptr);
  nlohmann::json rows = (*op)({"March 2024"});
  ASSERT_EQ(rows.size(), 1u);
  // Widened to double, 6.1f would print as 6.0999999 and more digits.
  EXPECT_EQ(rows[0]["Amount"].dump(), "6.1");
  EXPECT_TRUE(rows[0]["ExtraCharge"].is_null());
  EXPECT_EQ(rows[0]["IsPaid"], true);
  EXPECT_EQ(TripEntryFromJson(rows[0]), trip);
}

TEST(TripJson, NumbersOutsideTheirFieldAreRefusedAndTheEdgesRead) {
  // 2147483648 is one past the largest 32-bit number, and 18446744073709551615 would turn into -1
  // if it were simply cast. Floats end near 3.4028e38, so -3.5e38 is just outside.
  for (const char* text :
       {R"({"TripID": 1e10})", R"({"TripID": -1e10})", R"({"TripID": 2147483648})",
        R"({"TripID": 18446744073709551615})", R"({"Amount": 1e300})", R"({"Expense": -3.5e38})",
        R"({"ExtraChargeAmount": 1e39})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(TripEntryFromJson(nlohmann::json::parse(text)), std::out_of_range);
  }
  EXPECT_EQ(TripEntryFromJson(nlohmann::json::parse(R"({"TripID": 2147483647})")).TripID,
            2147483647);
  EXPECT_EQ(TripEntryFromJson(nlohmann::json::parse(R"({"TripID": -2147483648})")).TripID,
            std::numeric_limits<int32_t>::min());
  // A number written with a decimal point is accepted for a whole-number field when its value is
  // whole.
  EXPECT_EQ(TripEntryFromJson(nlohmann::json::parse(R"({"TripID": 7.0})")).TripID, 7);
  EXPECT_EQ(TripEntryFromJson(nlohmann::json::parse(R"({"Amount": 3.4e38})")).Amount, 3.4e38f);
  // DayMin is a double, so the 1e300 refused for Amount fits here.
  EXPECT_EQ(TripEntryFromJson(nlohmann::json::parse(R"({"DayMin": 1e300})")).DayMin, 1e300);
}

}  // namespace
}  // namespace kelvaro
