// Writes to the trip table and the next trip number.
#include "platform/log.h"
#include "storage/error_text.h"
#include "storage/salat_mv.h"
#include "storage/trip_table.h"

namespace kelvaro {

void SalatMv::InsertOrUpdateTrip(TripEntry& trip) {
  RefuseWhileDamaged();
  SqliteDb& db = Db();
  bool exists = false;
  try {
    StatementCache::Use check(
        statements_.Get(db, "SELECT EXISTS(SELECT 1 FROM TripEntry WHERE TripID = ?)"));
    check->Bind(1, trip.TripID);
    exists = check->Step() && check->Int(0) != 0;
  } catch (const std::exception& e) {
    s_.log.Error(FullErrorText(e));
  }

  if (exists) {
    s_.log.Info("TRIP Exists");
    const bool tracked = BeforeRowChange(trip.TripID);
    try {
      StatementCache::Use update(
          statements_.Get(db,
                          "UPDATE TripEntry SET TripType = ?, Date = ?, Details = ?, "
                          "TripStart = ?, TripEnd = ?, DayMin = ?, NightMin = ?, Amount = ?, "
                          "Expense = ?, IsPaid = ?, IsHourCharged = ?, IsSpecialTrip = ?, "
                          "ExtraCharge = ?, ExtraChargeAmount = ? WHERE TripID = ?"));
      BindTripFields(*update, trip);
      update->Bind(15, trip.TripID);
      update->Run();
    } catch (const std::exception& e) {
      s_.log.Error(e.what());
      running_.reset();
    }
    if (tracked) AfterRowChange(trip.TripID);
    return;
  }
  InsertNewTrip(trip);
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

void SalatMv::DropTripsTable() {
  RefuseWhileDamaged();
  running_.reset();
  DropAndCreateTripTable(Db());
}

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
