// The TripEntry table: its columns, its creation (an existing table keeps its rows and gains
// the columns it lacks), and reading rows into records.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/sqlite.h"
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

// Binds the 14 columns after TripID, in column order, to parameters first..first+13.
void BindTripFields(SqliteStatement& statement, const TripEntry& trip, int first = 1);

}  // namespace kelvaro
