// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to the trip table and the next trip number.
#include "platform/log.h"
#include "storage/salat_mv.h"
#include "storage/trip_table.h"

namespace kelvaro {

namespace {

constexpr const char* kFieldList =
    "TripType, Date, Details, TripStart, TripEnd, DayMin, NightMin, Amount, Expense, IsPaid, "
    "IsHourCharged, IsSpecialTrip, ExtraCharge, ExtraChargeAmount";

// One statement, so SQLite runs it as one transaction: the row with the number when there is
// one is overwritten, otherwise the subquery gives NULL and the database chooses the number.
const std::string kSave = std::string("INSERT INTO TripEntry (TripID, ") + kFieldList +
                          ") VALUES ((SELECT TripID FROM TripEntry WHERE TripID = ?15), "
                          "?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14) "
                          "ON CONFLICT(TripID) DO UPDATE SET TripType = excluded.TripType, "
                          "Date = excluded.Date, Details = excluded.Details, "
                          "TripStart = excluded.TripStart, TripEnd = excluded.TripEnd, "
                          "DayMin = excluded.DayMin, NightMin = excluded.NightMin, "
                          "Amount = excluded.Amount, Expense = excluded.Expense, "
                          "IsPaid = excluded.IsPaid, IsHourCharged = excluded.IsHourCharged, "
                          "IsSpecialTrip = excluded.IsSpecialTrip, "
                          "ExtraCharge = excluded.ExtraCharge, "
                          "ExtraChargeAmount = excluded.ExtraChargeAmount RETURNING *";

const std::string kUpdate =
    "UPDATE TripEntry SET TripType = ?, Date = ?, Details = ?, TripStart = ?, TripEnd = ?, "
    "DayMin = ?, NightMin = ?, Amount = ?, Expense = ?, IsPaid = ?, IsHourCharged = ?, "
    "IsSpecialTrip = ?, ExtraCharge = ?, ExtraChargeAmount = ? WHERE TripID = ? RETURNING *";

}  // namespace

StoreResult<TripEntry> SalatMv::WriteOne(const std::string& sql, const TripEntry& trip) {
  // Nothing is written to a log before it has passed its check.
  if (checkPending_) FinishCheck();
  if (writesRefused_)
    return Unexpected(
        StoreError{StoreError::Kind::WritesRefused,
                   "the log is damaged: nothing is written to it until a new log is started"});
  if (!connection_)
    return Unexpected(StoreError{StoreError::Kind::NoConnection, "no database connection is open"});
  const bool tracked = BeforeRowChange(trip.TripID);
  try {
    TripEntry stored;
    {
      StatementCache::Use write(statements_.Get(*connection_, sql));
      BindTripFields(*write, trip);
      write->Bind(15, trip.TripID);
      if (!write->Step()) {
        if (tracked) AfterRowChange(trip.TripID);
        return Unexpected(
            StoreError{StoreError::Kind::NotFound, "no entry " + std::to_string(trip.TripID)});
      }
      stored = TripReader(*write).Read(*write);
      // The row is written once the statement has run to its end.
      while (write->Step()) {
      }
    }
    // A save that made a new row: its old share was none.
    if (tracked) AfterRowChange(stored.TripID);
    return stored;
  } catch (const std::exception& e) {
    running_.reset();
    return Unexpected(StoreError{StoreError::Kind::Failed, e.what()});
  }
}

StoreResult<TripEntry> SalatMv::SaveTrip(const TripEntry& trip) {
  return WriteOne(kSave, trip);
}

StoreResult<TripEntry> SalatMv::UpdateTrip(const TripEntry& trip) {
  return WriteOne(kUpdate, trip);
}

void SalatMv::InsertOrUpdateTrip(TripEntry& trip) {
  StoreResult<TripEntry> stored = SaveTrip(trip);
  if (!stored) throw SqliteError(stored.error().detail);
  trip.TripID = stored->TripID;
}

void SalatMv::InsertNewTrip(TripEntry& trip) {
  SqliteDb& db = Db();
  // Built once: an import runs this for every row.
  static const std::string kInsert =
      "INSERT INTO TripEntry (TripType, Date, Details, TripStart, TripEnd, DayMin, NightMin, "
      "Amount, Expense, IsPaid, IsHourCharged, IsSpecialTrip, ExtraCharge, ExtraChargeAmount) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  const bool tracked = BeforeRowChange(std::nullopt);
  StatementCache::Use insert(statements_.Get(db, kInsert));
  BindTripFields(*insert, trip);
  try {
    insert->Run();
  } catch (const std::exception&) {
    running_.reset();
    throw;
  }
  trip.TripID = static_cast<int32_t>(db.LastInsertRowId());
  if (tracked) AfterRowChange(trip.TripID);
}

void SalatMv::DeleteTripEntryID(int Id) {
  RefuseWhileDamaged();
  SqliteStatement remove(Db(), "DELETE FROM TripEntry WHERE TripID = ?");
  remove.Bind(1, Id);
  const bool tracked = BeforeRowChange(Id);
  try {
    remove.Run();
  } catch (const std::exception&) {
    running_.reset();
    throw;
  }
  if (tracked) AfterRowChange(Id);  // the row is gone: only the version is noted
}

void SalatMv::PutBackTrip(const TripEntry& trip) {
  RefuseWhileDamaged();
  // The number given: a plain insert fails on a number taken since.
  SqliteStatement insert(
      Db(),
      "INSERT INTO TripEntry (TripType, Date, Details, TripStart, TripEnd, DayMin, NightMin, "
      "Amount, Expense, IsPaid, IsHourCharged, IsSpecialTrip, ExtraCharge, ExtraChargeAmount, "
      "TripID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  BindTripFields(insert, trip);
  insert.Bind(15, trip.TripID);
  insert.Run();
}

void SalatMv::DropTripsTable() {
  RefuseWhileDamaged();
  running_.reset();
  DropAndCreateTripTable(Db());
}

// Also refreshes noDataYet_, and SumTakings returns empty takings while that flag is set. It is
// set first, so a failed check leaves it set. An empty table gives 0, while one whose highest
// TripID is 7 gives 8.
int SalatMv::GetNextTripID() {
  noDataYet_ = true;
  bool any = false;
  try {
    // Whether there is a row at all: one step into the table, where COUNT(*) visits every page.
    SqliteStatement exists(Db(), "SELECT EXISTS (SELECT 1 FROM TripEntry)");
    if (exists.Step()) any = exists.Int(0) != 0;
  } catch (const std::exception& e) {
    s_.log.Info(std::string("Error checking table: ") + e.what());
    return 0;
  }
  noDataYet_ = !any;
  if (!any) return 0;

  try {
    SqliteStatement highest(Db(), "SELECT IFNULL(MAX(TripID), 0) FROM TripEntry");
    if (!highest.Step()) throw SqliteError("no result");
    return static_cast<int>(highest.Int(0)) + 1;
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error retrieving next TripID: ") + e.what());
    return 1;
  }
}

}  // namespace kelvaro
