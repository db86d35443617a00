// SPDX-License-Identifier: GPL-3.0-or-later
// The TripEntry table: its columns, its creation (an existing table keeps its rows and gains
// the columns it lacks), and reading rows into records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sqlite.h"

struct sqlite3_value;
#include "storage/trip_entry.h"

namespace kelvaro {

struct TripColumn {
  const char* name;
  const char* declaration;  // as written after the name in "create table"
};

// In record order; the first is the primary key.
extern const std::array<TripColumn, 15> kTripColumns;

// "create table if not exists" with every column, then "alter table … add column" for each
// column an existing table lacks (names compared without regard to case). Throws SqliteError.
void CreateTripTable(SqliteDb& db);
// Whether the table is there with every column, so that CreateTripTable would write nothing.
// Throws SqliteError.
bool TripTableComplete(SqliteDb& db);

// Drops the table with its rows (the autoincrement count goes with it) and creates it again.
void DropAndCreateTripTable(SqliteDb& db);

// Reads records from a statement over TripEntry columns. Columns are found by name, so a
// table whose columns were added later, in another order, reads the same; a column the
// statement lacks leaves the field as a new record has it.
class TripReader {
 public:
  explicit TripReader(const SqliteStatement& statement);
  TripEntry Read(const SqliteStatement& statement) const;
  // Fills a new record in place (every field as Read gives it).
  void ReadInto(const SqliteStatement& statement, TripEntry& trip) const;
  // The row's Date alone into `date`; empty when NULL or absent, as the grouping reads it.
  void ReadDate(const SqliteStatement& statement, std::string& date) const;

 private:
  std::array<int, 15> index_;  // statement column of each TripEntry column, -1 when absent
};

// Steps the statement to its end, one record per row; room for `expected` rows is made first.
std::vector<TripEntry> ReadTrips(SqliteStatement& statement, size_t expected = 0);

// A stored value's text into `out` (empty for NULL), as the readers above take texts.
void ReadStoredText(sqlite3_value* value, std::string& out);

// Binds the 14 columns after TripID, in column order, to parameters first..first+13.
void BindTripFields(SqliteStatement& statement, const TripEntry& trip, int first = 1);

// The 14 columns after TripID as a record has them, with the texts seen where they lie (an
// absent one is null): a row written from what a reader already holds, without a record.
struct TripRowView {
  std::optional<std::string_view> TripType;
  std::optional<std::string_view> Date;
  std::optional<std::string_view> Details;
  std::optional<std::string_view> TripStart;
  std::optional<std::string_view> TripEnd;
  double DayMin = 0;
  double NightMin = 0;
  float Amount = 0;
  float Expense = 0;
  bool IsPaid = false;
  std::optional<std::string_view> IsHourCharged;
  std::optional<std::string_view> IsSpecialTrip;
  std::optional<std::string_view> ExtraCharge;
  float ExtraChargeAmount = 0;
};

// Adds rows to the table as InsertNewTrip would add records of the same fields, in order; the
// database chooses the numbers. The rows are copied and written `kBatch` at a time by one
// prepared INSERT of that many rows (a statement per row costs SQLite about twice the work),
// so a row is in the table only once its batch is written or Finish is called: call Finish
// before the transaction is committed. Lives no longer than the connection.
class TripAppender {
 public:
  static constexpr int kBatch = 32;

  explicit TripAppender(SqliteDb& db);
  TripAppender(const TripAppender&) = delete;
  TripAppender& operator=(const TripAppender&) = delete;

  // The row's texts need to last only for this call. Throws SqliteError when the batch this
  // row completes cannot be written.
  void Append(const TripRowView& row);
  // Writes the rows not yet written. Throws SqliteError.
  void Finish();

 private:
  struct Held {
    std::array<std::string, 8> texts;  // the row's texts, which its views show
    TripRowView row;
  };
  // What a parameter of the batch statement holds: SQLite keeps bindings from run to run, so
  // a null or a number the row shares with the row bound there last is not bound again.
  struct Bound {
    enum Kind : char { Null, Text, Number } kind = Null;  // an unbound parameter is null
    uint64_t bits = 0;                                    // a number's, as bound
  };
  static void Bind(SqliteStatement& statement, int first, const TripRowView& row, Bound* bound);
  static void Run(SqliteStatement& statement);

  SqliteDb& db_;
  SqliteStatement batch_;
  std::array<Held, kBatch> held_;
  std::array<Bound, 14 * kBatch> bound_{};
  int count_ = 0;
};

}  // namespace kelvaro
